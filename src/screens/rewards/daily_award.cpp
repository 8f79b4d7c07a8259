/*
 * Runs the login award dialog. Each show first moves the stored streak to today through init_data
 * and then fills the rows with setdata, in that order, so that the rows are read after the move.
 * While filling them, setdata remembers what today's slot pays, and the take button works from
 * that memory instead of asking again.
 */
#include "screens/rewards/daily_award.h"

#include "screens/gains.h"
#include "screens/numbered_widgets.h"
#include "ui/window/game_ui_manager.h"

#include <fmt/format.h>

namespace bw {
namespace {

constexpr int title_text = 16;
constexpr int taken_text = 24;
constexpr int take_text = 124;
constexpr int vip_text = 125;

} // namespace

yq_AwardsDaily::yq_AwardsDaily() : Dlgbase("CUI/yq_AwardsDaily.json")
{
    add_label("DailyTitle_img", title_text);
    add_button("TakeAwards_btn", [this] { takeAwardsFun(); });
    add_label("TakeAwards_btn/Take_lab", take_text);
    add_button("VipBag_btn", takeVipBagFun);
    add_label("VipBag_btn/Take_lab", vip_text);
}

void yq_AwardsDaily::show()
{
    Dlgbase::show();
    init_data();
    setdata(daily_rewards);
    attach_back_key([this] { closeFun(); });
    get("Vip_img")->set_visible(current_language() == Language::chinese);
    get("Vip_img2")->set_visible(current_language() == Language::english);
}

void yq_AwardsDaily::init_data()
{
    const LoginSlots slots = stored_login_slots();
    const DayNumber today = UtilData::get_current_date();
    // For StreakMove::stay neither branch below runs, so opening the dialog again on the same day
    // stores nothing.
    const StreakMove move = streak_move(slots, today);
    if (move == StreakMove::advance)
        UtilData::add_date_to_xml(slots, login_slot_count, today);
    else if (move == StreakMove::start_over)
        UtilData::set_first_login_date(today);
}

NodePtr yq_AwardsDaily::row_of(int slot) const
{
    return get(fmt::format("Day/Day{}", slot));
}

void yq_AwardsDaily::setdata(const DailyRewards& rows)
{
    // Cleared first, so that an offer from an earlier show cannot be paid again once its slot has
    // been opened.
    tool_num = 0;
    for (int slot = 1; slot <= login_slot_count; ++slot) {
        // Slots count from 1 and rewards from 0: slot 7 reads rows.at(6), which is 120 gold.
        const DailyReward& reward = rows.at(slot - 1);
        const NodePtr row = row_of(slot);
        text_row(reward.day_text).show_on(*row->get<Label>("Day_lab"));
        row->get<Label>("Gold_lab")->set_number(reward.amount);
        show_only(*row->get("Tools_Panel"), "Tool", static_cast<int>(reward.type), "_img");

        const LoginSlotState state = UtilData::get_awradDaily_state(slot);
        row->get("DayTook_img")->set_visible(state == LoginSlotState::taken);
        row->get("DayTaking_img")->set_visible(state == LoginSlotState::today);
        row->get("DayTake_img")->set_visible(state == LoginSlotState::not_taken);
        row->get("taken_stamp")->set_visible(state == LoginSlotState::taken);
        row->get<Label>("IsTaken_lab")->set_text(text_row(taken_text).string);
        // The state tells which slot is today's, and the open flag whether its reward has been
        // taken; an offer needs both.
        if (state == LoginSlotState::today && !UtilData::get_awradDaily_open(slot)) {
            tool_type = reward.type;
            tool_num = reward.amount;
            offered_slot_ = slot;
        }
    }
}

void yq_AwardsDaily::takeAwardsFun()
{
    // With nothing due, the button still closes the dialog and goes on to the check below.
    if (tool_num != 0) {
        // The slot that was shown, which is no longer today's if midnight has passed since.
        UtilData::set_awradDaily_open(offered_slot_, true);
        UtilData::add_tools_of_type(tool_type, tool_num);
        celebrate(*row_of(offered_slot_), {Gain::of(tool_type, tool_num)});
    }
    close();
    // While the flag is unset, a press only sets it; once it is set, a press also opens "vip".
    if (UtilData::get_firstDayTakePopVip())
        takeVipBagFun();
    else
        UtilData::set_firstDayTakePopVip(true);
}

void yq_AwardsDaily::takeVipBagFun()
{
    GameUIManager::show_window("vip");
}

} // namespace bw
