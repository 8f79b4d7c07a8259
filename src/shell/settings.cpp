/*
 * Builds the settings in layers: the defaults, then the asset file, then the data folder's own
 * file, each changing only the keys it names. A problem in the own file is reported and leaves the
 * values from the asset in force. The result is read once and kept for the run, so a later edit of
 * the file shows in the next run.
 */
#include "shell/settings.h"

#include "engine/core/runtime.h"
#include "engine/storage/asset.h"

#include <map>
#include <variant>

namespace bw {
namespace {

using Member = std::variant<std::string Settings::*, int Settings::*>;

// A new setting needs a row here, or its key is refused as unknown. The pointer's type decides
// whether the value is read as text or as a number.
const std::map<std::string_view, Member> members{
    {"account_host", &Settings::account_host},    {"game_host", &Settings::game_host},
    {"update_host", &Settings::update_host},      {"_CONFIG_HOST", &Settings::config_host},
    {"_CONFIG_PORT", &Settings::config_port},     {"_CONFIG_ACCOUNT", &Settings::config_account},
    {"_CONFIG_PASSWD", &Settings::config_passwd}, {"test_host", &Settings::test_host},
    {"test_port", &Settings::test_port},          {"test_key", &Settings::test_key},
    {"social_page", &Settings::social_page},
};

// Works on its own copy, so a file with one good key and one unknown key changes nothing for the
// caller.
Settings overridden(Settings values, std::string_view text)
{
    // The parser's own message would quote the file, which may hold a password.
    const auto file = engine::Json::try_parse(text);
    if (!file)
        throw engine::DataError("not valid JSON");
    for (const auto& setting : file->members()) {
        const engine::Json& value = setting.second;
        const auto member = members.find(setting.first);
        if (member == members.end())
            value.fail("no such setting");
        std::visit([&]<class Value>(Value Settings::*field) { values.*field = value.as<Value>(); }, member->second);
    }
    return values;
}

struct State {
    Settings values = read_settings(engine::runtime().options().data_dir);
};

} // namespace

Settings read_settings(const std::filesystem::path& data_dir)
{
    const auto parse = [](const std::string& text) { return overridden({}, text); };
    Settings values = engine::load_asset("data/settings.json", parse).value_or(Settings{});

    const std::filesystem::path own_file = data_dir / "settings.json";
    try {
        // A missing file gives no text and is passed over without a report.
        if (const auto text = engine::read_file(own_file))
            values = overridden(values, *text);
    } catch (const engine::DataError& error) {
        engine::report_problem(own_file.string(), error.what());
    }
    return values;
}

Settings& settings()
{
    return engine::run_state<State>().values;
}

} // namespace bw
