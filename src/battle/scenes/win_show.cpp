/*
 * Plays a win celebration in two strands, both started by the constructor. The letters fly in one
 * after another until an action on the last one removes them and calls the callback, while each
 * firework starts its successor through its end event. Both strands capture `this`, so the object
 * must not move while they run.
 */
#include "battle/scenes/win_show.h"

#include "battle/field_assets.h"
#include "battle/place.h"
#include "engine/animation/skeleton.h"
#include "engine/core/random.h"

namespace bw {

WinShow::WinShow(Node& stage, Node& background, Callback over) : background_(&background), over_(std::move(over))
{
    constexpr double stagger = 0.3;
    constexpr double jump_seconds = 0.5;
    for (int index = 0; index < win_letter_count; ++index) {
        const float x = 100 + 150 * index;
        letters_.emplace_back(place(stage, {x, -200}, 5, win_letter_picture(index + 1)));
        // With four letters the last sets off after 0.9 s and lands at 1.4 s; the closing action
        // below comes at 2.3 s.
        const auto jump = act::ease(Ease::back_out, act::move_to(jump_seconds, {x, screen_centre.y}));
        letters_.back()->run(act::sequence({act::delay(stagger * index), jump}));
    }
    // The last letter stands for as long as it waited.
    letters_.back()->run(act::after(2 * stagger * (win_letter_count - 1) + jump_seconds, [this] { win_effover(); }));
    showFireWork();
}

void WinShow::win_effover()
{
    letters_.clear();
    over_();
}

void WinShow::showFireWork()
{
    constexpr int fireworks = 5;
    // The old firework goes before the count is tested, so the sixth call clears the fifth and
    // places nothing.
    firework_.reset();
    if (++firenum_ > fireworks)
        return;
    const Vec2 position{engine::cosmetic_rng().between(150, 490), engine::cosmetic_rng().between(150, 300)};
    const auto firework = place<engine::Skeleton>(*background_, position, 10, field_asset::effects);
    firework->set_frame_handler([this](engine::Skeleton&, const std::string& event, int) {
        if (event == "fireword_end")
            showFireWork();
    });
    firework->play("yanhua");
    firework_ = firework;
}

} // namespace bw
