/*
 * Turns a model's JSON file into animations ready to run. ModelAnimations::find gets the table
 * from the asset cache, resolves the action's frame numbers to pictures and keeps the built
 * animation under the action's name. Later calls return the kept one, so its frame time is fixed
 * when it is built.
 */
#include "shell/effect_frame_table.h"

#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "engine/storage/asset.h"

#include <fmt/core.h>

namespace bw {

EffectFrameTable::Frame EffectFrameTable::Frame::read(const engine::Json& record)
{
    const auto number = [&](std::size_t index) { return record.at(index).as<float>(); };
    return {record.at(0).as<int>(), {number(1), number(2), number(3), number(4)}, {number(5), number(6)}};
}

std::shared_ptr<const EffectFrameTable> EffectFrameTable::of(const std::string& model_name)
{
    return engine::cached_asset<EffectFrameTable>("models/" + model_name + ".json", [&](const std::string& content) {
        const auto json = engine::Json::parse(content);
        EffectFrameTable table{model_name};
        for (const engine::Json& record : json["frames"].items())
            table.frames.push_back(Frame::read(record));
        // Without an action map the table still loads, but no action is found in it.
        if (json.has("action_map")) {
            for (const auto& [action, numbers] : json["action_map"].members())
                table.action_map[action] = numbers.list_of<int>();
        }
        return table;
    });
}

std::optional<std::vector<engine::Picture>> EffectFrameTable::pictures_of(const std::string& action) const
{
    const auto numbers = action_map.find(action);
    if (numbers == action_map.end())
        return std::nullopt;
    // An action with an empty list gives an empty vector, which find does not take for a missing
    // action.
    std::vector<engine::Picture> pictures;
    for (const int number : numbers->second) {
        // One bad number ends the list: with 3 records, the numbers 1, 2, 5, 3 give pictures for 1
        // and 2 only.
        if (number < 1 || number > std::ssize(frames))
            break;
        const Frame& frame = frames[number - 1];
        pictures.emplace_back(engine::textures().load(fmt::format("models/{}_{}.png", model_name, frame.sheet)),
                              frame.rect);
    }
    return pictures;
}

const engine::Action* ModelAnimations::find(const std::string& action)
{
    if (!built_.contains(action)) {
        const auto table = EffectFrameTable::of(m_model_name);
        auto pictures = table ? table->pictures_of(action) : std::nullopt;
        if (!pictures)
            return nullptr;
        built_.emplace(action, engine::act::animate(std::move(*pictures), seconds_per_frame));
    }
    // Map elements stay in place when others are added, so the pointer holds as long as this
    // object does.
    return &built_.at(action);
}

} // namespace bw
