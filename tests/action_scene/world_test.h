// The fixture for the action scene: the layers, a model whose frames tell which action plays, and small drawn maps.
#pragma once

#include "action_scene/creatures/hero.h"
#include "action_scene/ground/map_manager.h"
#include "action_scene/pools/pools.h"
#include "action_scene/world/action_config.h"
#include "action_scene/world/entity_manager.h"
#include "support/run_test.h"
#include "support/swatches.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace bw {

// Passes when both coordinates lie strictly within 0.02 of x and y, so small rounding in a moving
// position does not fail a test. The listener prints the actual point, since the empty description
// leaves gtest only its default wording.
MATCHER_P2(IsNear, x, y, "")
{
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) < 0.02 && std::abs(arg.y - y) < 0.02;
}

// Replaces the hook of Hero by a bare build_model(), so the override itself picks no other look
// for the avatar.
struct Avatar final : Hero {
    void set_avatar_model() override { build_model(); }
};

class WorldTest : public RunTest {
protected:
    // Each action of the model "doll" has a square of the sheet to itself, and lasts 0.2 seconds.
    WorldTest()
    {
        // The layers come first: load_map(), shown() and damage_shown() all fetch theirs from
        // LayerManager.
        LayerManager::init(scene());
        EntityManager::define_type("PlayerAvatar", [] { return std::make_shared<Avatar>(); });
        std::vector<std::string> frames;
        std::vector<std::string> lists;
        // Seven states by five facings make 35 actions, in the order that playing() later relies
        // on.
        for (const char* state : {"stand", "walk", "garb", "attack", "attack1", "attack2", "attack3"}) {
            for (const char* facing : {"down", "rightup", "right", "rightdown", "up"}) {
                // Read before the push, size() is the index from zero, so "walk_down", the sixth
                // action, has its square at x = 100.
                frames.push_back(fmt::format("[1, {}, 0, 20, 20, 0, 0]", 20 * actions_.size()));
                actions_.push_back(fmt::format("{}_{}", state, facing));
                // Read after the push, size() counts from one, so the same "walk_down" lists frame
                // 6 twice.
                lists.push_back(fmt::format(R"("{0}": [{1}, {1}])", actions_.back(), actions_.size()));
            }
        }
        write_asset("models/doll.json", fmt::format(R"({{"frames": [{}], "action_map": {{{}}}}})",
                                                    fmt::join(frames, ","), fmt::join(lists, ",")));
        // All squares are red: the tests tell actions apart by where the picture is cut from the
        // sheet, not by its colour.
        engine::add_swatch("models/doll_1.png", std::vector(actions_.size(), engine::red));
    }

    // Overwrites the model and position in its own copy of the props, so a caller sets only the
    // other fields. The type must be one that EntityManager can build, and the result is null when
    // the entity is not a Kind.
    template <class Kind = Entity>
    std::shared_ptr<Kind> create(const std::string& type, Vec2 position, EntityProps props = {})
    {
        props.model = "doll";
        props.m_position = position;
        return std::dynamic_pointer_cast<Kind>(EntityManager::get_entity(*EntityManager::create_entity(type, props)));
    }

    // Works back from the left edge of the current picture to the name: x = 100 gives 100 / 20 =
    // 5, "walk_down". An x beyond the last square makes at() throw.
    std::string playing(const Entity& entity) const
    {
        return actions_.at(static_cast<std::size_t>(entity.get_model()->get_main_model_slot()->picture().source.x) /
                           20);
    }

    // In the rows, '#' is collidable, 't' has the property in lower case, and '.' has no tile.
    void load_map(const std::vector<std::string>& rows, int tile, const std::vector<Vec2>& homes = {})
    {
        // The position of a sign in ".#t" is its tile number: {".#", "t."} becomes 0,1,2,0. Zero
        // means no tile, and 1 and 2 match the two tiles because the set starts at firstgid 1.
        std::vector<std::size_t> gids;
        for (const std::string& row : rows) {
            for (const char sign : row)
                gids.push_back(std::string_view(".#t").find(sign));
        }
        std::string points;
        // Homes are given with y from the bottom, but the map file counts from the top. With 3
        // rows of 40, a home at y = 30 is written as 120 - 30 = 90.
        for (const Vec2 home : homes)
            points += fmt::format(R"(<object x="{}" y="{}"><point/></object>)", home.x, rows.size() * tile - home.y);
        const auto tile_with = [](int id, const char* value) {
            return fmt::format(R"(<tile id="{}"><properties><property name="Collidable" value="{}"/></properties>
                                  <image source="tiles/blocked.png"/></tile>)",
                               id, value);
        };
        // The width comes from the first row, so there must be at least one row and all must be
        // equally long.
        const std::string map = fmt::format(
            R"(<map orientation="orthogonal" width="{0}" height="{1}" tilewidth="{2}" tileheight="{2}">
               <tileset firstgid="1">{3}{4}</tileset>
               <layer name="Mata" width="{0}" height="{1}"><data encoding="csv">{5}</data></layer>
               <objectgroup name="homes">{6}</objectgroup></map>)",
            rows.front().size(), rows.size(), tile, tile_with(0, "True"), tile_with(1, "true"), fmt::join(gids, ","),
            points);
        // Both files get the same map, and both are written before init() is given their common
        // name.
        write_asset("CUI/map/test.tmx", map);
        write_asset("CUI/map/test_barrier.tmx", map);
        MapManager::init(*LayerManager::get_layer_model(), "test");
    }

    // The visible sprites of the effect layer whose picture has that in its path.
    static std::vector<SpritePtr> shown(std::string_view picture)
    {
        std::vector<SpritePtr> sprites;
        for (const NodePtr& node : LayerManager::get_layer_effect()->children()) {
            const auto sprite = std::dynamic_pointer_cast<Sprite>(node);
            // A child of another kind casts to null and is skipped before its picture is asked
            // for.
            if (sprite && sprite->visible() && sprite->picture().path().find(picture) != std::string::npos)
                sprites.push_back(sprite);
        }
        return sprites;
    }

    // Gathers the text of each visible label on the effect layer, in child order, whatever put it
    // there.
    static std::vector<std::string> damage_shown()
    {
        std::vector<std::string> texts;
        for (const NodePtr& node : LayerManager::get_layer_effect()->children()) {
            if (const auto label = std::dynamic_pointer_cast<engine::Label>(node); label && label->visible())
                texts.push_back(label->text());
        }
        return texts;
    }

private:
    // The index of a name here is the number of its square on the sheet, which ties the
    // constructor to playing().
    std::vector<std::string> actions_;
};

} // namespace bw
