// A ball and a pyramid of sweets that fall and can be dragged, with a switch for the physics world's debug drawing.
#include "app/startup/game_state_manager.h"
#include "engine/core/random.h"
#include "engine/physics/physics_world.h"
#include "engine/widget/menu.h"
#include "scenes/scenes.h"
#include "shell/layer_manager.h"

#include <algorithm>

namespace bw {
namespace {

using engine::Motion;
using engine::physics_world;
namespace shape = engine::shape;

constexpr Vec2 gravity{0, -1000};
constexpr float floor_height = 50;
// A single bit of the tag, tested with &, so that a toy's tag could carry other bits beside it.
constexpr int draggable_bit = 128;
// The finger's greatest force, for each unit of the mass that it holds.
constexpr float finger_strength = 5000;

constexpr Vec2 ball_place{screen_centre.x, 60};
constexpr float ball_scale = 0.5f;
constexpr float ball_radius = 38;

constexpr int pyramid_rows = 6;
constexpr float box_scale = 0.2f;
constexpr Size sheet_cell{105, 96};
constexpr int sheet_columns = 4;
constexpr int sheet_rows = 3;

// Builds its floor and toys on entering the scene, then turns touches into a pull on the toy under
// the finger.
class Playground final : public Node {
public:
    Playground() : Node(screen_size) {}

    void toggleDebug() { physics_world().set_debug_draw(!physics_world().debug_draw()); }

private:
    void on_enter() override
    {
        set_touch_handler([this](const Touch& touch) { return drag(touch); });
        // A fixed line across the screen on a bare node. Without it the toys would fall out of
        // sight.
        physics_world().add_body(add(), shape::Edge{{0, floor_height}, {screen_size.width, floor_height}},
                                 Motion::fixed);
        add_toy(engine::Picture("ImagesVorn/mainUI/rankingItem.png"), ball_place, ball_scale,
                shape::Circle{ball_radius});
        // Row 0 is the top with one box, and each row below has one more, 21 in all.
        for (int row = 0; row < pyramid_rows; ++row) {
            // Dividing by 2.0 keeps odd rows centred: the two boxes of row 1 stand 5.5 to either
            // side. Row 0 lies at 14 * 23 + 100 = 422 and row 5 at 307.
            for (int column = 0; column <= row; ++column)
                add_box({screen_centre.x + (row / 2.0 - column) * 11, (14 - row) * 23 + 100}, box_scale);
        }
    }

    void add_box(Vec2 point, float scale)
    {
        // Cuts a random cell from the sheet: 137.6 becomes 137, and 137 % 4 picks column 1.
        const int column = static_cast<int>(engine::cosmetic_rng().real(0, 200)) % sheet_columns;
        const int row = static_cast<int>(engine::cosmetic_rng().real(0, 100)) % sheet_rows;
        const auto [width, height] = sheet_cell;
        // The outline gets the scaled size, 21 by 19.2 at a scale of 0.2, because add_toy applies
        // the scale to the picture only.
        add_toy({spriteTexture, {column * width, row * height, width, height}}, point, scale,
                shape::Box{{width * scale, height * scale}});
    }

    void add_toy(engine::Picture picture, Vec2 point, float scale, const engine::Shape& outline)
    {
        const SpritePtr toy = add<Sprite>(std::move(picture));
        toy->set_position(point);
        toy->set_scale(scale);
        // grab passes over bodies without this bit, such as the floor.
        toy->set_tag(draggable_bit);
        physics_world().add_body(toy, outline);
    }

    // The result says whether the touch was taken. Moving relies on finger_, which exists only
    // after grab has succeeded; every phase but began and moved lets it go.
    bool drag(const Touch& touch)
    {
        if (touch.phase == TouchPhase::began)
            return grab(touch.point);
        if (touch.phase == TouchPhase::moved)
            finger_->set_position(touch.point);
        else
            finger_.reset();
        return true;
    }

    bool grab(Vec2 point)
    {
        const std::vector<NodePtr> touched = physics_world().nodes_at(point);
        const auto toy = std::ranges::find_if(touched, [](const NodePtr& node) { return node->tag() & draggable_bit; });
        // Nothing draggable lies here, so the touch is declined before a finger is made.
        if (toy == touched.end())
            return false;
        finger_ = add();
        finger_->set_position(point);
        // The finger is a fixed point that follows the touch, and the pin draws the toy towards
        // it. Its body must exist before the pin can join the two.
        physics_world().add_body(finger_.ptr(), shape::Point{}, Motion::fixed);
        // With the limit in proportion to the mass, heavy and light toys follow alike. At 5000 for
        // each unit, it is five times the pull of gravity, enough to lift them.
        physics_world().add_pin(*finger_, **toy, finger_strength * physics_world().mass_of(**toy));
        return true;
    }

    // Loaded once and shared by all boxes, which differ only in the cell they show.
    engine::TexturePtr spriteTexture = engine::Picture("ImagesVorn/mainUI/more.png").texture;
    // Set only while a toy is held.
    OwnedNode<> finger_;
};

} // namespace

void open_physics(const SceneArguments&)
{
    constexpr float font_size = 18;
    LayerManager::get_layer_terrain()->add<Sprite>("ImagesVorn/mainUI/playground.jpg")->set_position(screen_centre);
    physics_world().set_gravity(gravity);
    const auto playground = GameStateManager::get_game_root()->add<Playground>();

    const auto item = std::make_shared<engine::MenuItemText>("Toogle debug", font_size);
    // Centred, its last letter would touch the edge of the screen.
    item->set_anchor({0.6f, 0.5f});
    // A plain pointer is enough, because the item's menu is a child of the playground; an owning
    // one would make the playground keep itself alive.
    item->set_tap_handler([layer = playground.get()] { layer->toggleDebug(); });
    const auto menu = playground->add<engine::Menu>(std::vector<engine::MenuItemPtr>{item});
    menu->set_position({screen_size.width - 50, screen_size.height - 10});
}

} // namespace bw
