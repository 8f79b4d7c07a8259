/*
 * Finds a frame by sheet name and index, and pairs its picture and rectangle with an offset. The
 * sheet's table is parsed through the asset cache, and the picture comes from the texture cache.
 */
#include "ui/script_widgets/ui_frame_table.h"

#include "engine/render/texture_cache.h"
#include "engine/storage/asset.h"
#include "shell/log.h"

namespace bw {
namespace {

UIFrameTable parse_table(const std::string& content)
{
    UIFrameTable table;
    for (const auto& [index, record] : engine::Json::parse(content).members())
        table.frames[index] = EffectFrameTable::Frame::read(record);
    return table;
}

} // namespace

std::optional<UIFrame> UIFrameTable::GetUIFrame(const std::string& sheet, int index)
{
    const auto table = engine::cached_asset<UIFrameTable>(UI_PATH + sheet + ".json", parse_table);
    // The table is keyed by the index as text, just as the JSON members are named.
    const std::string key = std::to_string(index);
    if (!table || !table->frames.contains(key))
        return std::nullopt;
    const EffectFrameTable::Frame& frame = table->frames.at(key);
    // Index 10 of "common", lying on picture 2, gives "ui/common_2.png".
    const std::string path = fmt::format("{}{}_{}.png", UI_PATH, sheet, frame.sheet);
    print(path);
    return UIFrame{{engine::textures().load(path), frame.rect}, frame.offset};
}

SpritePtr UIFrameTable::face(const std::string& sheet, int index)
{
    const std::optional<UIFrame> frame = GetUIFrame(sheet, index);
    if (!frame)
        return nullptr;
    auto sprite = std::make_shared<Sprite>(frame->picture);
    // The frame's offset becomes the sprite's position within its parent.
    sprite->set_position(frame->offset);
    return sprite;
}

} // namespace bw
