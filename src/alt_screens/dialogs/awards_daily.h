// The older daily award. It keeps its streak in the live award's day slots, with taken flags and rewards of its own.
#pragma once

#include "screens/rewards/login_streak.h"
#include "ui/window/dlgbase.h"

namespace bw {

class AwardsDaily final : public Dlgbase {
public:
    AwardsDaily();

    // Also moves the streak on to today.
    void show() override;
    // Pays today's reward, whether or not it has been taken: that is for whoever opens the dialog to check.
    void getaward_over();
    void getfun() { goldfly(); }
    // Flies a copy of today's picture to the take button.
    void goldfly();
    void get_dataOver(int /*status*/, const std::string& /*reply*/) {}

    // The day slots are the player record's, and so are the searches through them.
    static constexpr auto check_data = UtilData::check_data;
    static constexpr auto get_last_login_time = UtilData::get_last_login_time;

private:
    void init_data();
    // Each of these three sets today's streak day: to the first empty slot, to today's slot, or to 1 in a new streak.
    void add_date_to_xml(const LoginSlots& slots);
    void set_date_index(const LoginSlots& slots);
    void set_first_login_date();
    void mark_days() const;
    NodePtr day_panel(int day) const;

    GUIbutton& getItem;
    // From 1; 0 before the first show.
    int current_date_index = 0;
    DayNumber currentDate = no_day;
    OwnedNode<> clone;
};

} // namespace bw
