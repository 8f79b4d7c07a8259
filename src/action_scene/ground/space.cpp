/*
 * Shows a large background through the few chunks near the camera. Each update asks wanted_chunks
 * which ones the view needs, drops the loaded ones that are not among them and loads one that is
 * lacking, so a view fills up over several calls. The chunk sprites hang under one node behind
 * everything else; once destroy has let go of it, update does nothing.
 */
#include "action_scene/ground/space.h"

#include "action_scene/ground/ground_order.h"
#include "action_scene/world/camera.h"

#include <fmt/core.h>

#include <algorithm>

namespace bw {
namespace {

int key_of(TileCoord chunk)
{
    constexpr int most_rows = 1000;
    // Column 3, row 12 gives 3012. Keys stay distinct while a space has no more than 1000 rows.
    return chunk.x * most_rows + chunk.y;
}

} // namespace

std::vector<TileCoord> wanted_chunks(const SpaceSetting& setting, Vec2 view_centre, Size view)
{
    const auto column_at = [&](float x) { return static_cast<int>(x / setting.chunkw); };
    // Rows count from the top and y from the bottom: with 13 rows of 256, a y of 300 gives 11.8
    // and so row 11. A y of 0 gives 13, which the loop below limits to 12.
    const auto row_at = [&](float y) { return static_cast<int>(setting.spacech - y / setting.chunkh); };
    const Vec2 corner = view_centre - view.centre();
    const int last_column = std::min(column_at(corner.x + view.width) + 1, setting.spacecw - 1);
    const int top_row = std::max(row_at(corner.y + view.height) - 1, 0);

    std::vector<TileCoord> chunks;
    for (int column = std::max(column_at(corner.x), 0); column <= last_column; ++column) {
        for (int row = std::min(row_at(corner.y), setting.spacech - 1); row >= top_row; --row)
            chunks.emplace_back(column, row);
    }
    return chunks;
}

Space::Space(Node& parent, const SpaceSetting& setting) : m_setting(setting), m_space_sprite(parent.add())
{
    m_space_sprite->set_z_order(ground_z_order);
}

void Space::update()
{
    if (!m_space_sprite)
        return;
    m_cur_cam_center = CameraManager::current().get_view_position();
    const std::vector<TileCoord> wanted = wanted_chunks(m_setting, m_cur_cam_center, screen_size);
    std::erase_if(m_chunks,
                  [&](const auto& loaded) { return std::ranges::find(wanted, loaded.first, key_of) == wanted.end(); });
    const auto lacking =
        std::ranges::find_if(wanted, [&](TileCoord chunk) { return !m_chunks.contains(key_of(chunk)); });
    // The first lacking chunk in the order of the list, so columns fill from the left and each
    // from the bottom up.
    if (lacking != wanted.end())
        load_chunk(*lacking);
}

// A chunk without a picture stays empty, and so is reported once and not in every frame.
void Space::load_chunk(TileCoord chunk)
{
    const SpritePtr sprite = m_space_sprite->add<Sprite>(
        fmt::format("spaces/{0}/{0}_{1}_{2}.{3}", m_setting.resname, chunk.x, chunk.y, m_setting.filetype));
    // The middle of the chunk: column 0 in the last of 13 rows, 256 each way, is centred at
    // 128,128.
    sprite->set_position({(chunk.x + 0.5) * m_setting.chunkw, (m_setting.spacech - chunk.y - 0.5) * m_setting.chunkh});
    m_chunks.emplace(key_of(chunk), sprite);
}

void Space::destroy()
{
    m_chunks.clear();
    m_space_sprite.reset();
}

} // namespace bw
