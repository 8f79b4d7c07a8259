// Forty walkers in a hedge maze, who find their ways to the tile that is touched.
#include "action_scene/geometry/jump_point_finder.h"
#include "app/game_world.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "scenes/scenes.h"
#include "ui/component/abstract_node.h"

#include <deque>

namespace bw {
namespace {

// Each walker polls its own timer and moves its sprite one tile at a time along a queue of tiles.
// A touch replaces every queue with a fresh search from where that walker's sprite is now. The
// walkers sit in a run-state list, which the setup fills and the touch handler reads back.
constexpr int walker_count = 40;
constexpr float walker_scale = 0.3f;

class moveDisp final : public AbstractNode {
public:
    static std::shared_ptr<moveDisp> create(Node& parent)
    {
        auto walker = std::make_shared<moveDisp>();
        walker->view = parent.add<Sprite>("CUI/kelmary/soldiers/head/1.png");
        walker->view->set_scale(walker_scale);
        // A tile's position is its top left corner, so this sets the picture in the tile.
        walker->setAnchorPoint({0, 1});
        // Captures a raw pointer, because a shared one stored in the walker's own timer would keep
        // the walker alive for good.
        walker->time.start(0, [self = walker.get()](double) { self->move(); });
        return walker;
    }

    // The step in hand is finished first.
    void setPath(const TilePath& nodes) { path.assign(nodes.begin(), nodes.end()); }
    void changpath() {}

    // Does nothing until the last step's closing call sets stepone again, so steps never overlap
    // however often the timer fires.
    void move()
    {
        if (path.empty() || !stepone)
            return;
        stepone = false;
        view->stop_all_actions();
        const Vec2 target = MapManager::PositionFortileCoord(path.front());
        path.pop_front();
        // Drawn afresh for each step, whatever its length: a draw of 3 gives 0.1 + 0.3 = 0.4
        // seconds.
        const double seconds = 0.1 + engine::rng().between(0, 5) / 10.0;
        view->run(act::sequence({act::move_to(seconds, target), act::call([this] { stepone = true; })}));
    }

private:
    timer time;
    std::deque<TileCoord> path;
    bool stepone = true;
};

using Walkers = std::vector<std::shared_ptr<moveDisp>>;

void send_walkers(const JumpPointFinder& finder, Vec2 point)
{
    const TileCoord end = MapManager::tileCoordForPosition(point);
    for (const auto& walker : engine::run_state<Walkers>()) {
        const TileCoord start = MapManager::tileCoordForPosition(walker->view->position());
        // With no route the queue becomes empty, so the walker halts after its current step.
        walker->setPath(finder.find_path(start, end).value_or(TilePath{}));
    }
}

} // namespace

void open_walkers(const SceneArguments&)
{
    Node& layer = *LayerManager::get_layer_model();
    GameWorld::game_gamemap::init(layer, "A");
    Walkers& walkers = engine::run_state<Walkers>();
    for (int made = 0; made < walker_count; ++made) {
        walkers.push_back(moveDisp::create(layer));
        walkers.back()->setPosition({100 + engine::rng().between(-50, 10), 100 + engine::rng().between(-50, 50)});
    }
    // Built after the map's init, and copied into the handler because this local ends with the
    // function.
    const JumpPointFinder finder(MapManager::get_blockmap(), MapManager::free_cell);
    walkers.front()->view->set_touch_handler([finder](const Touch& touch) {
        if (touch.phase == TouchPhase::began)
            send_walkers(finder, touch.point);
        return true;
    });
}

} // namespace bw
