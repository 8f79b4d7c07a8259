// The game's hub: the map of one chapter, the ways to the others, and the buttons to the shops and the settings.
#pragma once

#include "engine/core/lifetime.h"
#include "screens/map/chapter_view.h"
#include "screens/map/home_screen.h"
#include "screens/map/level_marker.h"
#include "ui/transition/clouds.h"
#include "ui/window/dlgbase.h"

namespace bw {

class yq_Home final : public Dlgbase, public HomeScreen {
public:
    yq_Home();

    // While it is on screen, a show only takes the back key again and refreshes the texts.
    void show() override;
    // Behind the curtain, which stays closed. The top bar and every dialog over the map go with it.
    void onhide(Callback on_hidden) override;

    // Draws the chapter, or the one before it when the gate between them is shut.
    void level_func(int chapter) override;
    void draw_ahead(int chapter) override { level_func(chapter); }
    void uptoTop() override { chapter_view_.scroll_to_top(); }
    void showLimitTips() override;
    void set_level_show() override;

    // Draws the chapter, whatever the stars.
    void setdata(int chapter);
    // Full lives for an advert. No control is bound to it.
    void life_func();

private:
    void add_level_marker(int chapter, int place);
    void add_ways_out(int chapter);
    static void open_star(int level);

    void pre_func(int chapter) { wipe_to(chapter, &BigCloudLayer::run_to_top); }
    void next_func(int chapter) { wipe_to(chapter, &BigCloudLayer::run_to_buttom); }
    void wipe_to(int chapter, void (BigCloudLayer::*sweep)() const);

    void setItemLanguage();
    void take_back_key();
    void backFunc2();
    void dismiss_other_windows();
    void finish_leaving();

    static void sett_func();
    static void title_func();
    static void vip_func();
    static void store_func();
    static void task_func();
    static void add_friend_func();
    static void facebook_func();
    void sociality_func() { socialityBg->set_visible(!socialityBg->visible()); }

    ChapterView chapter_view_;
    std::vector<yq_Home_Item> map_Item_List;
    BigCloudLayer big_cloud;
    GUIbutton& task_Item;
    NodePtr socialityBg;
    NodePtr backdrop_;
    std::vector<ExtLabelFont*> labels_;

    bool leaving_ = false;
    std::vector<Callback> on_hidden_;
    // Whether the advert's answer is awaited.
    bool isClick = false;
    engine::Lifetime lifetime_;
};

} // namespace bw
