// A second home screen on the live one's layout. It has no gate, builds any chapter that it is asked for, starts the
// endless mode at a tap, and leaves without a curtain.
#pragma once

#include "alt_screens/map/level_btn.h"
#include "screens/map/chapter_view.h"
#include "screens/map/home_screen.h"
#include "ui/window/dlgbase.h"

namespace bw {

class Dlghome final : public Dlgbase, public HomeScreen {
public:
    Dlghome();

    // Refreshes all that surrounds the chapter, also while it is on screen, but builds none.
    void show() override;
    // At once, with the top bar. The chapter stays built.
    void onhide(Callback on_hidden) override;
    void hide() {}

    void level_func(int chapter) override;
    void uptoTop() override { chapter_view_.scroll_to_top(); }
    void showLimitTips() override;
    void set_level_show() override { showBigLevelBtn(); }

    void setdata(int chapter);
    // Adds an arrow to the next chapter, which setdata does not.
    void preBigLevel(int chapter);
    static void open_star(int level);
    static void showAwardDaily();

    // Whether the up arrow refuses.
    bool is_lock = false;

private:
    static void sett_func();
    static void title_func();
    static void vip_func();
    static void add_friend_func();
    static void facebook_func();
    void task_func();
    void sociality_func() { socialityBg->set_visible(!socialityBg->visible()); }

    void showBigLevelBtn();
    void addCloud();
    static void setBGM();
    void showUnlimitBtn() const;
    void setUnlimitLevel(int levels_needed) const;
    void showPower();

    void showSorllView(int chapter);
    void showLevel(int chapter) { levelInit(chapter); }
    void levelInit(int chapter);
    void add_marker(int level, Vec2 place);
    void showHand(Vec2 marker_place) const { chapter_view_.add_hand(marker_place); }
    void scrollToPercentLevel() const;
    void nextBigLevel(int chapter);
    void next_func(int chapter) { setdata(chapter); }
    void pre_func(int chapter);

    ChapterView chapter_view_;
    std::vector<levelBtn> map_Item_List;
    GUIbutton& task_Item;
    NodePtr socialityBg;
    OwnedNode<> big_cloud;
    // Whether the endless button has been tapped.
    bool click = false;
};

} // namespace bw
