#include "drive/protocol.h"

#include "drive/driver.h"

#include <nlohmann/json.hpp>

#include <map>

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

void clock(Driver& driver, const json& request, json&)
{
    driver.set_clock(request.at("now"));
}

void screenshot(Driver& driver, const json& request, json&)
{
    driver.screenshot(request.at("path"));
}

using Handler = void (*)(Driver&, const json& request, json& reply);

const std::map<std::string, Handler> handlers{
    {"clock", clock}, {"key", key}, {"screenshot", screenshot}, {"step", step}, {"touch", touch},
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
    reply["faults"] = driver.faults();
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace bw
