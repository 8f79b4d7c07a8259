/*
 * Shows the login streak and pays for today's place in it. show reads the stored slots, settles
 * which day of the streak today is, and marks the panels from the slots as they stand after that.
 * current_date_index carries the day on to the payment and to the flying picture; at 0 both do
 * nothing.
 */
#include "alt_screens/dialogs/awards_daily.h"

#include "alt_screens/older_game/older_game.h"
#include "engine/storage/store.h"

#include <fmt/format.h>

namespace bw {
namespace {

constexpr int title_text = 16;
constexpr int take_text = 124;
constexpr double flight_seconds = 0.3;

// In order of the streak's days; day_text is what labels the panel.
constexpr DailyRewards older_rewards{{
    {AwardType::gold, 10, 17},
    {AwardType::gold, 20, 18},
    {AwardType::gold, 50, 19},
    {AwardType::bomb, 2, 20},
    {AwardType::gold, 100, 21},
    {AwardType::gold, 500, 22},
    {AwardType::iron, 5, 23},
}};

void set_taken(int day, bool taken)
{
    engine::store().set_bool(fmt::format("awardDaily_{}_isOpend", day), taken);
}

} // namespace

AwardsDaily::AwardsDaily()
    : Dlgbase("CUI/ferrowisp/AwardsDaily.json"), getItem(add_button("getItem", [this] { getaward_over(); }))
{
    add_label("title", title_text);
    add_label("getItem/word", take_text);
    for (int day = 1; const DailyReward& reward : older_rewards) {
        const NodePtr panel = day_panel(day++);
        hold(ComponentUtil::CreateLabelBMFont(panel->get<Label>("day"), reward.day_text));
        panel->get<Label>("amount")->set_number(reward.amount);
    }
}

NodePtr AwardsDaily::day_panel(int day) const
{
    return get(fmt::format("Panel_day_{}", day));
}

void AwardsDaily::show()
{
    Dlgbase::show();
    // Drops a copy whose flight was still under way.
    clone.reset();
    init_data();
    mark_days();
}

void AwardsDaily::init_data()
{
    currentDate = UtilData::get_current_date();
    const LoginSlots slots = stored_login_slots();
    const bool began_today = check_data(slots, 1, currentDate);
    switch (began_today ? StreakMove::start_over : streak_move(slots, currentDate)) {
    case StreakMove::stay: set_date_index(slots); break;
    case StreakMove::advance: add_date_to_xml(slots); break;
    case StreakMove::start_over: set_first_login_date(); break;
    }
}

void AwardsDaily::add_date_to_xml(const LoginSlots& slots)
{
    // No result becomes 0, the value at which getaward_over and goldfly return at once.
    current_date_index = UtilData::add_date_to_xml(slots, login_slot_count, currentDate).value_or(0);
}

void AwardsDaily::set_date_index(const LoginSlots& slots)
{
    current_date_index = UtilData::set_date_index(slots, login_slot_count, currentDate).value_or(0);
}

void AwardsDaily::set_first_login_date()
{
    // Clears every slot and taken flag before today goes into slot 1, so nothing of the old streak
    // counts in the new one.
    for (int day = 1; day <= login_slot_count; ++day) {
        set_taken(day, false);
        UtilData::set_awradDaily(day, no_day);
    }
    current_date_index = 1;
    UtilData::set_awradDaily(current_date_index, currentDate);
}

void AwardsDaily::mark_days() const
{
    for (int day = 1; const DayNumber slot : stored_login_slots()) {
        const NodePtr panel = day_panel(day++);
        // With today as 100 and slots of 99 and 100, the first panel shows day2_2 and the second
        // day2_1. An empty slot never shows day2_2.
        panel->get("day2_1")->set_visible(slot >= currentDate);
        panel->get("day2_2")->set_visible(slot != no_day && slot < currentDate);
    }
}

void AwardsDaily::getaward_over()
{
    if (current_date_index == 0)
        return;
    // Days count from 1 and the table from 0: day 3 reads entry 2, which is 50 gold.
    const DailyReward& reward = older_rewards.at(current_date_index - 1);
    // Any type but gold is cast to a BallType by its number, so bomb and iron must have equal
    // values in both enums.
    if (reward.type == AwardType::gold)
        player_manager::add_gold(reward.amount);
    else
        player_manager::setItemAddCount(static_cast<BallType>(reward.type), reward.amount);
    set_taken(current_date_index, true);
    close();
}

void AwardsDaily::goldfly()
{
    if (current_date_index == 0)
        return;
    // The copy hangs from the view, while the picture and the button may have other parents, so
    // both places are converted to the view's coordinates.
    const auto in_view = [this](const Node& widget) { return view->to_local(widget.box_on_screen().centre()); };
    const NodePtr picture = day_panel(current_date_index)->get("day_1_1");
    clone = picture->clone();
    clone->set_position(in_view(*picture));
    view->add_child(clone.ptr());
    clone->run(
        act::sequence({act::move_to(flight_seconds, in_view(*getItem.button)), act::call([this] { clone.reset(); })}));
}

} // namespace bw
