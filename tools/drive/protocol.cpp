#include "drive/protocol.h"

#include "drive/driver.h"
#include "engine/storage/json.h"
#include "levels/record_reader.h"

#include <nlohmann/json.hpp>

#include <map>
#include <utility>

namespace bw {
namespace {

using nlohmann::json;

template <class Value>
Value choose(const json& name, const std::map<std::string, Value>& choices)
{
    const auto found = choices.find(name.get<std::string>());
    if (found == choices.end())
        throw DriveError("unknown name " + name.dump());
    return found->second;
}

void step(Driver& driver, const json& request, json&)
{
    const int frames = request.at("frames");
    if (frames < 0)
        throw DriveError("time only moves forwards");
    driver.step(frames, request.value("draw", false));
}

void touch(Driver& driver, const json& request, json&)
{
    using enum engine::TouchPhase;
    const auto phase = choose<engine::TouchPhase>(
        request.at("phase"), {{"began", began}, {"moved", moved}, {"ended", ended}, {"cancelled", cancelled}});
    driver.touch(phase, {request.at("x").get<float>(), request.at("y").get<float>()});
}

void key(Driver& driver, const json& request, json&)
{
    driver.key(choose<engine::Key>(request.at("key"), {{"back", engine::Key::back}, {"menu", engine::Key::menu}}));
}

void get(Driver& driver, const json& request, json& reply)
{
    const auto value = driver.get(request.at("key").get<std::string>());
    reply["value"] = value ? std::visit([](const auto& held) { return json(held); }, *value) : json();
}

engine::Store::Value storable(const json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_unsigned() ? std::in_range<std::int64_t>(value.get<std::uint64_t>())
                                   : value.is_number_integer())
        return value.get<std::int64_t>();
    throw DriveError("a value is a boolean, a 64-bit integer or a text");
}

void set(Driver& driver, const json& request, json&)
{
    driver.set(request.at("key").get<std::string>(), storable(request.at("value")));
}

void level(Driver& driver, const json& request, json&)
{
    driver.level(read_battle_config(engine::Json::parse(request.at("record").dump())));
}

void pay(Driver& driver, const json& request, json& reply)
{
    const json& result = request.at("result");
    reply["code"] = driver.pay(result.is_number_integer() ? result.dump() : result.get<std::string>());
}

void clock(Driver& driver, const json& request, json&)
{
    driver.set_clock(request.at("now"));
}

void screenshot(Driver& driver, const json& request, json&)
{
    driver.screenshot(request.at("path"));
}

void tap(Driver& driver, const json& request, json&)
{
    driver.tap(request.at("window"), request.at("widget"));
}

void windows(Driver& driver, const json&, json& reply)
{
    reply["showing"] = driver.windows();
}

void tree(Driver& driver, const json& request, json& reply)
{
    reply["widgets"] = json::array();
    for (const auto& [name, touchable, box, text] : driver.tree(request.at("window"))) {
        json widget{{"name", name}, {"touchable", touchable}, {"box", {box.x, box.y, box.width, box.height}}};
        if (!text.empty())
            widget["text"] = text;
        reply["widgets"].push_back(std::move(widget));
    }
}

void show(Driver& driver, const json& request, json&)
{
    driver.show(request.at("window"),
                request.contains("data") ? std::optional(request["data"].get<int>()) : std::nullopt);
}

void enter(Driver& driver, const json& request, json&)
{
    const json& level = request.at("level");
    if (level == "endless")
        driver.enter_endless();
    else
        driver.enter(level);
}

void battle(Driver& driver, const json&, json& reply)
{
    json& shown = reply["battle"];
    const auto state = driver.battle();
    if (!state)
        return;
    shown = {{"battleId", state->battleId},   {"score", state->score},         {"isWin", state->isWin},
             {"hitKeyNum", state->hitKeyNum}, {"shootnum", state->shootnum},   {"beginTime", state->beginTime},
             {"combo", state->combo},         {"current_y", state->current_y}, {"canshoot", state->canshoot},
             {"ready", state->ready},         {"current", state->current},     {"next", state->next},
             {"bubbles", json::array()}};
    for (const auto& [centre, face] : state->bubbles)
        shown["bubbles"].push_back({{"x", centre.x}, {"y", centre.y}, {"face", face}});
}

using Handler = void (*)(Driver&, const json& request, json& reply);

const std::map<std::string, Handler> handlers{
    {"battle", battle},         //
    {"clock", clock},           //
    {"enter", enter},           //
    {"get", get},               //
    {"key", key},               //
    {"level", level},           //
    {"pay", pay},               //
    {"screenshot", screenshot}, //
    {"set", set},               //
    {"show", show},             //
    {"step", step},             //
    {"tap", tap},               //
    {"touch", touch},           //
    {"tree", tree},             //
    {"windows", windows},       //
};

} // namespace

std::string answer(Driver& driver, const std::string& request_line)
{
    json reply{{"ok", true}};
    try {
        const json request = json::parse(request_line);
        choose(request.at("do"), handlers)(driver, request, reply);
    } catch (const std::exception& error) {
        reply = {{"ok", false}, {"error", error.what()}};
    }
    driver.save();
    reply["faults"] = driver.faults();
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace bw
