#include "screens/title/title_screen.h"

#include "battle/field_assets.h"
#include "engine/animation/skeleton.h"
#include "engine/audio/audio.h"
#include "payment/pay_code.h"
#include "payment/sdk_mgr.h"
#include "player/exdata.h"
#include "player/util_data.h"
#include "screens/map/home_screen.h"
#include "shell/log.h"
#include "ui/transition/curtain.h"
#include "ui/window/game_ui_manager.h"

namespace bw {
namespace {

constexpr int start_text = 1;
constexpr Vec2 logo_place{screen_centre.x, screen_size.height - 200};
constexpr int logo_z_order = 2;
constexpr double sound_opening_delay = 0.5;
constexpr double map_preparing_delay = 0.7;

void ask_to_quit()
{
    GameUIManager::show_window("exit");
}

} // namespace

yq_Loading::yq_Loading() : Dlgbase("CUI/yq_Loading.json"), logo1(add_logo("/logo.png")), logo2(add_logo("/login2.png"))
{
    add_label("start_label", start_text);
    add_button("getItem", [this] { getFunc(); });
    get("heroine")->add<engine::Skeleton>(field_asset::heroine)->play("wave");
}

SpritePtr yq_Loading::add_logo(std::string_view file)
{
    auto logo = std::make_shared<Sprite>(fmt::format("CUI/yq_resouces/loading{}", file));
    logo->set_position(logo_place);
    view->add_child(logo, logo_z_order);
    return logo;
}

void yq_Loading::show()
{
    print(Exdata::getID(), Exdata::getData().mtype);
    Dlgbase::show();
    view->set_touch_locked(false);
    logo1->set_visible(false);
    logo2->set_visible(true);
    Curtain::hide();
    reset();
    // The title waits for a tap, which gives the sound device time to open before the map's music wants it. Not at
    // once: the opening held up the title's first frame by a tenth of a second now and then.
    after(sound_opening_delay, [] { engine::audio().open_ahead(); });
    // Meanwhile the map's pictures are decoded and uploaded too, which would otherwise hold up its first frame.
    after(map_preparing_delay, [] { HomeScreen::prepare(UtilData::get_max_level()); });
}

void yq_Loading::reset()
{
    attach_back_key(visit_.guard([this] { exitFunc(); }));
}

void yq_Loading::getFunc()
{
    // A touch that began on the button before the quit question came keeps going to it, but the question stands
    // over the whole screen and must not be left over the map.
    if (GameUIManager::is_showing("exit"))
        return;
    view->set_touch_locked(true);
    visit_.renew();
    Curtain::show([this] {
        close();
        HomeScreen::open().level_func(UtilData::get_max_level());
    });
}

void yq_Loading::exitFunc()
{
    const auto on_answer = [](const std::string& result, const std::string&) {
        if (result == pay_result::confirm_exit)
            ask_to_quit();
    };
    if (!SdkMgr::pay(pay_code::exit, visit_.guard(on_answer)))
        ask_to_quit();
}

} // namespace bw
