/*
 * Leads from the splash to the title. show readies the curtain and goes to fadeOut3 after a 0.1
 * second step, while fadeOut takes the slow way, with two logos through show2 and fadeOut2. Both
 * end in fadeOut3, which closes the splash and shows the next window.
 */
#include "screens/title/splash.h"

#include "ui/transition/curtain.h"
#include "ui/window/game_ui_manager.h"

namespace bw {
namespace {

constexpr double splash_seconds = 0.1;
constexpr double slow_fade_seconds = 1.5;
constexpr double rest_seconds = 0.5;

engine::Action fade_away(Callback then)
{
    // This takes 2.5 seconds in all: 0.5 at rest, 1.5 fading and 0.5 before the callback.
    return act::sequence(
        {act::delay(rest_seconds), act::fade_out(slow_fade_seconds), act::after(rest_seconds, std::move(then))});
}

} // namespace

Loading::Loading(Logos logos)
    : Dlgbase("CUI/Loading.json"), logoNum(logos), logo1(get("logo1_img")), logo2(get("logo2_img"))
{
    // Of two logos the first starts alone and show2 swaps in the second. A single logo uses logo2,
    // and none hides both.
    logo1->set_visible(logoNum == Logos::two);
    logo2->set_visible(logoNum == Logos::one);
}

void Loading::show()
{
    Dlgbase::show();
    Curtain::init();
    logo1->run(act::sequence({act::fade_in(splash_seconds), act::call([this] { fadeOut3(); })}));
}

void Loading::fadeOut()
{
    logo1->run(fade_away([this] { logoNum == Logos::two ? show2() : fadeOut3(); }));
}

void Loading::show2()
{
    logo1->set_visible(false);
    logo2->set_visible(true);
    logo2->set_opacity(0);
    logo2->run(act::sequence({act::fade_in(slow_fade_seconds), act::call([this] { fadeOut2(); })}));
}

void Loading::fadeOut2()
{
    logo2->run(fade_away([this] { fadeOut3(); }));
}

void Loading::fadeOut3()
{
    close();
    GameUIManager::show_window("load");
}

} // namespace bw
