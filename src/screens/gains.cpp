/*
 * Builds the short animation for things just gained and keeps gold labels up to date. celebrate
 * places one burst of particles at the source widget, then sends up a tag for each gain, each
 * starting half a second after the one before. The tags and particles live on the UI layer and
 * remove themselves, so callers have nothing to clean up. None of this changes the player record.
 */
#include "screens/gains.h"

#include "engine/animation/particles.h"
#include "player/util_data.h"
#include "shell/audio_manager.h"
#include "shell/layer_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace bw {
namespace {

// By AwardType, from 1.
constexpr std::array<std::string_view, 6> award_icons{"bomb", "ice", "rainbow", "wave", "iron", "coin"};

constexpr int over_every_window = 70;
constexpr float screen_margin = 150;
constexpr float rise = 170;
constexpr double pop_seconds = 0.25;
constexpr double rise_seconds = 1.1;
constexpr double fade_seconds = 0.3;
constexpr double seconds_between_gains = 0.5;
constexpr double gold_refresh_seconds = 0.1;

// Each gain gets its own clone, so its picture, amount and movement are independent of the other
// tags.
NodePtr tag_of(const Gain& gain)
{
    NodePtr tag = Layout::load("CUI/gain.json")->get("tag")->clone();
    tag->get<Widget>("icon")->set_picture(fmt::format("CUI/kit/{}.png", gain.icon));
    tag->get<Label>("amount")->set_text(fmt::format("+{}", gain.amount));
    return tag;
}

engine::Action float_away(double delay)
{
    return act::sequence({
        act::delay(delay),
        act::spawn({
            act::ease(Ease::back_out, act::scale_to(pop_seconds, 1)),
            act::move_by(rise_seconds, {0, rise}),
            act::sequence({act::delay(rise_seconds - fade_seconds), act::fade_out(fade_seconds)}),
        }),
        act::remove_self(),
    });
}

} // namespace

Gain Gain::of(AwardType type, int amount)
{
    // Award types start at 1 and the array at 0. A type outside 1 to 6 makes at() throw, and that
    // includes 0, which wraps round to a huge index.
    return {award_icons.at(static_cast<std::size_t>(type) - 1), amount};
}

void celebrate(const Node& source, const std::vector<Gain>& gains)
{
    if (!source.running())
        return;
    const auto& layer = LayerManager::get_layer_ui();
    const Vec2 place = source.box_on_screen().centre();
    AudioManager::playEffect("sounds/gold.mp3");

    const auto sparks = std::make_shared<engine::Particles>("models/reward.plist");
    sparks->set_position(place);
    layer->add_child(sparks, over_every_window);
    sparks->remove_when_done();

    for (int turn = 0; const Gain& gain : gains) {
        const NodePtr tag = tag_of(gain);
        // Only the sideways position is clamped, which keeps a tag's centre 150 from either edge
        // when the source is close to it.
        tag->set_position({std::clamp(place.x, screen_margin, screen_size.width - screen_margin), place.y});
        // Starting from nothing hides a tag that is still waiting for its turn, until the scale
        // action makes it pop up.
        tag->set_scale(0);
        layer->add_child(tag, over_every_window);
        tag->run(float_away(seconds_between_gains * turn++));
    }
}

void follow_gold(Label& label)
{
    // The label is captured by reference, so the action has to run on that same label and must not
    // outlive it.
    const auto refresh = [&label] { label.set_number(UtilData::get_gold()); };
    // Fills the label at once, since the repeating action first waits for 0.1 seconds.
    refresh();
    label.run(act::forever(act::after(gold_refresh_seconds, refresh)));
}

} // namespace bw
