/*
 * Runs the map screen from arrival to departure. show() unlocks the view, opens the curtain and
 * brings up the "user" bar and the daily award. Leaving takes two steps: onhide() freezes the map
 * in backdrop_, sends the other windows away and closes the curtain, and finish_leaving() does the
 * real hiding once the curtain calls back. Between the two, leaving_ is set and the view is
 * locked, which also keeps the back key quiet. Callbacks passed to onhide() wait in on_hidden_
 * until the end.
 */
#include "screens/map/home.h"

#include "engine/core/fault.h"
#include "screens/adverts.h"
#include "screens/lives.h"
#include "screens/map/chapters.h"
#include "screens/map/home_controls.h"
#include "screens/map/message_box.h"
#include "shell/audio_manager.h"
#include "ui/transition/curtain.h"

#include <utility>

namespace bw {
namespace {

// A level is built while the map is still leaving, and its HUD must not show before the curtain has closed.
constexpr int leaving_z_order = Dlgbase::usual_z_order + 1;

void raise_over_next_screen(Node& view)
{
    // Only ever raises a view; one that already stands higher keeps its order.
    if (view.z_order() < leaving_z_order)
        view.set_z_order(leaving_z_order);
}

} // namespace

yq_Home::yq_Home()
    : Dlgbase("CUI/yq_Home.json"), chapter_view_(*view), big_cloud(BigCloudLayer::create()),
      task_Item(add_button("task_Item", task_func)), socialityBg(get("socialityBg")), backdrop_(get("backdrop"))
{
    wire_chapter_buttons(*view, [this](int chapter) { level_func(chapter); });
    add_button("sett_Item", sett_func);
    add_button("title_Item", title_func);
    add_button("vip_btn", vip_func);
    add_button("stroe_Item", store_func);
    add_button("Button_facebook", facebook_func);
    add_button("addfriendItem", add_friend_func).button->set_enabled(false);
    add_button("Button_sociality", [this] { sociality_func(); }).button->set_enabled(false);
    for (const auto& [name, text] : home_captions)
        labels_.push_back(&add_label(name, text));

    park_clouds(*view, big_cloud);
}

void yq_Home::show()
{
    translate_endless_button(*task_Item.button);
    if (isShowing) {
        take_back_key();
        setItemLanguage();
        return;
    }

    Dlgbase::show();
    // Undoes the lock set by the last departure; without this the map would come back deaf to
    // taps.
    view->set_touch_locked(false);
    socialityBg->set_visible(false);
    play_map_music();
    AudioManager::setEffectsVolume(UtilData::get_effSong() ? 1 : 0);
    take_back_key();
    Curtain::hide();
    // Repeated at each arrival, because a level played meanwhile may have earned the stars for
    // another chapter.
    set_level_show();
    GameUIManager::show_window("user");
    offer_daily_award();
}

void yq_Home::setItemLanguage()
{
    for (ExtLabelFont* label : labels_)
        label->onEnter();
}

void yq_Home::set_level_show()
{
    enable_open_chapters(*view);
}

void yq_Home::showLimitTips()
{
    uptoTop();
    GameUIManager::show_window("limittips");
}

void yq_Home::take_back_key()
{
    attach_back_key([this] { backFunc2(); });
}

void yq_Home::backFunc2()
{
    // The view is locked for as long as the map is leaving or changing chapter.
    if (!view->touch_locked())
        close([] { GameUIManager::show_window("load"); });
}

void yq_Home::onhide(Callback on_hidden)
{
    // Stored before the test below, so that a second call during a departure still gets its
    // callback run, although it starts nothing new.
    if (on_hidden)
        on_hidden_.push_back(std::move(on_hidden));
    if (std::exchange(leaving_, true))
        return;
    view->stop_all_actions();
    view->set_touch_locked(true);
    // The map's nodes move out of the scroll view, so the picture stands still while the curtain
    // closes.
    chapter_view_.move_content_to(*backdrop_);
    raise_over_next_screen(*view);
    dismiss_other_windows();
    Curtain::show([this] { finish_leaving(); });
}

void yq_Home::dismiss_other_windows()
{
    // The top bar is only locked and raised here. It stays visible until finish_leaving() hides it
    // behind the closed curtain.
    if (Dlgbase* top_bar = GameUIManager::find_window("user")) {
        top_bar->view->set_touch_locked(true);
        raise_over_next_screen(*top_bar->view);
    }
    for (const std::string& key : GameUIManager::showing_windows()) {
        if (key == "home" || key == "user")
            continue;
        // Raised before it is hidden, so that a dialog still on its way out stays above the next
        // screen.
        raise_over_next_screen(*GameUIManager::find_window(key)->view);
        GameUIManager::hide_window(key);
    }
}

void yq_Home::finish_leaving()
{
    leaving_ = false;
    chapter_view_.clear();
    backdrop_->remove_all_children();
    // Gets an empty callback, since the waiting ones are run from the list below.
    Dlgbase::onhide({});
    GameUIManager::hide_window("user");
    // The list is emptied before the first callback runs, so a callback that starts another
    // departure adds to a fresh list and not to the one being walked.
    for (const Callback& callback : std::exchange(on_hidden_, {}))
        engine::guarded(callback);
}

void yq_Home::sett_func()
{
    GameUIManager::show_window("set");
}

void yq_Home::title_func()
{
    GameUIManager::show_window("title");
}

void yq_Home::vip_func()
{
    GameUIManager::show_window("vip");
}

void yq_Home::store_func()
{
    GameUIManager::show_window("store");
}

void yq_Home::task_func()
{
    // Checks for a life without spending one; the window opens only if there is at least one.
    if (has_life_or_offer_more())
        GameUIManager::show_window("enterunlimit");
}

void yq_Home::add_friend_func()
{
    yq_MessgeBox::tell(yq_MessgeBox::more_to_come_text);
}

void yq_Home::facebook_func()
{
    open_social_page();
}

void yq_Home::life_func()
{
    // While an answer is awaited, further taps return here, so one advert is requested at a time.
    if (std::exchange(isClick, true))
        return;
    const auto on_answer = [this](std::optional<int> watched) {
        isClick = false;
        // An empty answer frees the button for another try but leaves the lives as they are.
        if (watched)
            UtilData::set_life(UtilData::get_max_life());
    };
    // When no advert could be shown, the flag is reset here, or later taps would stay blocked.
    if (!show_advert(Advert::sponsor, lifetime_.guard(on_answer)))
        isClick = false;
}

} // namespace bw
