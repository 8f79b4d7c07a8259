/*
 * Turns one line of JSON into a call on the driver and the outcome into one line of JSON. `answer`
 * parses the request, picks a handler from the table by the member "do", and passes it the request
 * and a reply to add to. Handlers check and convert the members, then leave the work to the
 * driver. They report failure by throwing, which `answer` turns into an error reply, so none of
 * them sets "ok" itself.
 */
#include "drive/protocol.h"

#include "drive/driver.h"
#include "engine/storage/json.h"
#include "levels/record_reader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <utility>

namespace bw {
namespace {

// Requests are read with checked types, and replies are built freely.
using engine::Json;
using nlohmann::json;

std::string text_of(const Json& request, std::string_view member)
{
    return request[member].as<std::string>();
}

// Also in the form 30.0, which a script's arithmetic gives.
int whole_number(const Json& value)
{
    // Read as a double so that 30 and 30.0 both pass, while 30.5 differs from its truncation, 30,
    // and is refused.
    const auto number = value.as<double>();
    if (number != std::trunc(number))
        value.fail("expected a whole number");
    return static_cast<int>(number);
}

// Looks up a name in a fixed table, for enumerators and for the request handlers alike. Callers
// with a braced list must spell out `Value`, which cannot be deduced from one.
template <class Value>
Value choose(const Json& name, const std::map<std::string, Value>& choices)
{
    const auto found = choices.find(name.as<std::string>());
    if (found == choices.end())
        name.fail("unknown name " + name.dump());
    return found->second;
}

void step(Driver& driver, const Json& request, json&)
{
    const int frames = whole_number(request["frames"]);
    // The driver's loop would silently run no frames for a negative count, so it is refused here.
    if (frames < 0)
        throw DriveError("time only moves forwards");
    driver.step(frames, request.get("draw", false));
}

void touch(Driver& driver, const Json& request, json&)
{
    using enum engine::TouchPhase;
    const auto phase = choose<engine::TouchPhase>(
        request["phase"], {{"began", began}, {"moved", moved}, {"ended", ended}, {"cancelled", cancelled}});
    driver.touch(phase, {request["x"].as<float>(), request["y"].as<float>()});
}

void key(Driver& driver, const Json& request, json&)
{
    driver.key(choose<engine::Key>(request["key"], {{"back", engine::Key::back}, {"menu", engine::Key::menu}}));
}

void get(Driver& driver, const Json& request, json& reply)
{
    const auto value = driver.get(text_of(request, "key"));
    // A key that was never written gives a null "value", which a script can tell from a stored
    // false, 0 or empty text.
    reply["value"] = value ? std::visit([](const auto& held) { return json(held); }, *value) : json();
}

// The JSON type decides the stored type, so 1 and "1" are stored differently. Null, lists and
// objects are refused.
engine::Store::Value storable(const Json& value)
{
    if (value.is_bool())
        return value.as<bool>();
    if (value.is_text())
        return value.as<std::string>();
    if (!value.is_number())
        value.fail("expected true, false, a whole number or a text");
    return value.as<std::int64_t>();
}

void set(Driver& driver, const Json& request, json&)
{
    driver.set(text_of(request, "key"), storable(request["value"]));
}

void level(Driver& driver, const Json& request, json&)
{
    driver.level(read_battle_config(request["record"]));
}

void pay(Driver& driver, const Json& request, json& reply)
{
    const Json result = request["result"];
    // The driver takes the result as text, so 1, 1.0 and "1" all arrive as "1".
    reply["code"] = driver.pay(result.is_number() ? std::to_string(whole_number(result)) : result.as<std::string>());
}

void clock(Driver& driver, const Json& request, json&)
{
    driver.set_clock(text_of(request, "now"));
}

void screenshot(Driver& driver, const Json& request, json&)
{
    driver.screenshot(text_of(request, "path"));
}

void tap(Driver& driver, const Json& request, json&)
{
    driver.tap(text_of(request, "window"), text_of(request, "widget"));
}

void windows(Driver& driver, const Json&, json& reply)
{
    reply["showing"] = driver.windows();
}

void tree(Driver& driver, const Json& request, json& reply)
{
    // Set before the loop so that a window with nothing to list gives an empty list rather than
    // null.
    reply["widgets"] = json::array();
    // The names bind by position and must follow the order of the fields in `ShownWidget`.
    for (const auto& [name, touchable, box, text] : driver.tree(text_of(request, "window"))) {
        json widget{{"name", name}, {"touchable", touchable}, {"box", {box.x, box.y, box.width, box.height}}};
        if (!text.empty())
            widget["text"] = text;
        reply["widgets"].push_back(std::move(widget));
    }
}

void show(Driver& driver, const Json& request, json&)
{
    driver.show(text_of(request, "window"),
                request.has("data") ? std::optional(whole_number(request["data"])) : std::nullopt);
}

void enter(Driver& driver, const Json& request, json&)
{
    const Json level = request["level"];
    // The text "endless" is the one name accepted; anything else must be the whole number of a
    // level.
    if (level.is_text() && level.as<std::string>() == "endless")
        driver.enter_endless();
    else
        driver.enter(whole_number(level));
}

void battle(Driver& driver, const Json&, json& reply)
{
    // Naming the member already creates it as null, and that is what the reply holds when no
    // battle runs.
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

using Handler = void (*)(Driver&, const Json& request, json& reply);

// The keys are the values that "do" may take. A new request needs a handler above and a row here.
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
        const Json request = Json::parse(request_line);
        choose(request["do"], handlers)(driver, request, reply);
    } catch (const std::exception& error) {
        // Replaces the whole reply, so members that a handler added before it failed are dropped.
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // Runs after failures too, since a request may have changed the record before it threw. It
    // stands outside the `try`, so an exception from saving leaves this function.
    driver.save();
    // Added last so that successes and errors both carry the count.
    reply["faults"] = driver.faults();
    // The indent of -1 keeps the answer on one line, as the protocol needs. Bytes that are not
    // valid UTF-8 become replacement characters, where the default would throw.
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace bw
