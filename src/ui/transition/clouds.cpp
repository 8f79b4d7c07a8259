/*
 * Animates two kinds of cloud. The bank is one tall node of three pictures that sweeps vertically
 * past the screen, with the "user" window hidden until the sweep's last action shows it again. The
 * drifting clouds come from a table, and each runs an endless loop of its own. That table also
 * yields the list of their pictures.
 */
#include "ui/transition/clouds.h"

#include "shell/log.h"
#include "ui/window/game_ui_manager.h"

namespace bw {
namespace {

constexpr std::string_view folder = "CUI/yq_resouces/colud";

constexpr Size bank_size{800, 2227};
constexpr float bank_x = -80;
constexpr float bank_below = -2000;
constexpr float bank_above = 2000;
constexpr float bank_parked = 3000;
constexpr double sweep_seconds = 2;

// The centres of its top edge, middle and bottom edge. The top edge's picture holds only what lies below the bank's
// top, so that while the bank is parked below the map none of it reaches the screen.
constexpr struct {
    std::string_view picture;
    float y;
} bank_parts[] = {{"yun_5.png", 1871}, {"yun_1.jpg", 1114}, {"yun_4.png", 82}};

constexpr float pulse_scale = 0.8f;
constexpr double pulse_seconds = 2;

constexpr struct {
    int picture;
    Vec2 start;
    float drift;
    double seconds;
    int z_order;
} drifting_clouds[] = {
    {2, {0, 300}, 900, 23, 1},     {1, {100, 650}, 1200, 29, 2},  {3, {-80, 1060}, 1000, 40, 4},
    {1, {-120, 1450}, 900, 15, 2}, {2, {-80, 1670}, 1000, 18, 2}, {3, {-100, 1940}, 1100, 30, 2},
    {1, {-10, 2100}, 800, 18, 2},
};

std::string cloud_path(int picture)
{
    // Picture 2 gives "CUI/yq_resouces/colud/02.png".
    return fmt::format("{}/0{}.png", folder, picture);
}

} // namespace

BigCloudLayer BigCloudLayer::create()
{
    BigCloudLayer bank{std::make_shared<Node>(bank_size)};
    for (const auto& [picture, y] : bank_parts)
        bank.view->add<Sprite>(fmt::format("{}/{}", folder, picture))->set_position({bank_size.centre().x, y});
    return bank;
}

void BigCloudLayer::run_to_buttom() const
{
    // Downwards the bank starts with its position at the screen's height and ends at -2000;
    // upwards it goes from -2000 to 2000.
    sweep(screen_size.height, bank_below);
}

void BigCloudLayer::run_to_top() const
{
    sweep(bank_below, bank_above);
}

void BigCloudLayer::sweep(float from_y, float to_y) const
{
    print("播放云动画");
    GameUIManager::hide_window("user");
    view->set_position({bank_x, from_y});
    // Stopping an earlier sweep also drops its closing call, so the window stays hidden until the
    // new sweep is done. The bank is then parked at 3000, whichever way it went.
    view->stop_all_actions();
    view->run(act::sequence({act::move_to(sweep_seconds, {bank_x, to_y}), act::place({bank_x, bank_parked}),
                             act::call([] { GameUIManager::show_window("user"); })}));
}

cloudlayer cloudlayer::create()
{
    // The layer is one screen wide and two high, and the starting points in the table are spread
    // over that height.
    return {std::make_shared<Node>(Size{screen_size.width, 2 * screen_size.height})};
}

void cloudlayer::init_clouds() const
{
    for (const auto& cloud : drifting_clouds)
        view->add_child(create_clouds(cloud.picture, cloud.start, {cloud.drift, 0}, cloud.seconds), cloud.z_order);
}

// One entry for each cloud, so pictures repeat: the seven entries name three different files.
std::vector<engine::Picture> cloudlayer::pictures()
{
    std::vector<engine::Picture> pictures;
    for (const auto& cloud : drifting_clouds)
        pictures.emplace_back(cloud_path(cloud.picture));
    return pictures;
}

SpritePtr cloudlayer::create_clouds(int picture, Vec2 start, Vec2 drift, double seconds)
{
    const std::string path = cloud_path(picture);
    print(path);
    auto cloud = std::make_shared<Sprite>(path);
    cloud->set_position(start);
    const engine::Action shrink = act::scale_by(pulse_seconds, pulse_scale);
    // Shrinking to 0.8 and back takes two seconds each way, so a cloud has its full size again
    // after four.
    const engine::Action pulse = act::sequence({shrink, shrink.reverse()});
    // The drift is relative, so without the return to the start each round would begin further
    // right. The first cloud goes from x 0 to 900 in 23 seconds, then jumps back to 0. The pulse
    // runs beside the drift, once a round.
    cloud->run(
        act::forever(act::sequence({act::spawn({act::move_by(seconds, {drift.x, 0}), pulse}), act::place(start)})));
    return cloud;
}

} // namespace bw
