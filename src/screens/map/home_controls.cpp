/*
 * Serves the controls around the map with free functions that keep no state of their own.
 * Settings, awards and progress are read from UtilData at each call, so a caller has to call again
 * after a change to see its effect.
 */
#include "screens/map/home_controls.h"

#include "payment/android_helper.h"
#include "screens/map/chapters.h"
#include "shell/audio_manager.h"
#include "shell/settings.h"
#include "ui/transition/clouds.h"
#include "ui/window/game_ui_manager.h"

#include <fmt/format.h>

namespace bw {
namespace {

constexpr int first_visit_gold = 200;

constexpr int cloud_z_order = 100;
constexpr Vec2 cloud_parking{-80, -2500};

ButtonPtr chapter_button(const Node& home, int chapter)
{
    return home.get<Button>(fmt::format("level_{}_Item", chapter));
}

} // namespace

void wire_chapter_buttons(const Node& home, const std::function<void(int chapter)>& on_tap)
{
    // Each handler keeps its own copy of on_tap, because the reference is not sure to outlive this
    // call, while the buttons do.
    for (int chapter = 1; chapter <= chapter_count; ++chapter)
        ComponentUtil::createGUIbutton(chapter_button(home, chapter), [on_tap, chapter] { on_tap(chapter); });
}

void enable_open_chapters(const Node& home)
{
    const int last_open = last_open_chapter();
    for (int chapter = 1; chapter <= chapter_count; ++chapter) {
        const ButtonPtr button = chapter_button(home, chapter);
        // A closed chapter is both deaf to touch and dimmed; setting both flags each time also
        // opens a button that was closed before.
        button->set_touch_enabled(chapter <= last_open);
        button->set_bright(chapter <= last_open);
    }
}

void translate_endless_button(Sprite& button)
{
    const bool chinese = current_language() == Language::chinese;
    button.set_picture(chinese ? "CUI/yq_resouces/home/47.png" : "CUI/yq_resouces/home/71.png");
}

void park_clouds(Node& home, const BigCloudLayer& clouds)
{
    home.add_child(clouds.view, cloud_z_order);
    clouds.setPosition(cloud_parking);
}

void play_map_music(double volume)
{
    // Volume 0 also stops the music and keeps it from starting.
    AudioManager::setBackgroundMusicVolume(UtilData::get_bgSong() ? volume : 0);
    AudioManager::playBackgroundMusic("sounds/game_music.mp3", true);
}

void offer_daily_award()
{
    // The window opens only while today's award is not yet marked as taken.
    if (!UtilData::get_awardDaily__of_date())
        GameUIManager::show_window("award");
}

void open_social_page()
{
    AndroidHelper* bridge = AndroidHelper::installed();
    // Without a bridge no page opens, so the gold is not given and the first visit remains to be
    // made.
    if (!bridge)
        return;
    bridge->OpenWebURL(settings().social_page);
    // The flag is set together with the gift, so later visits open the page but add no gold.
    if (!UtilData::get_is_firsrtopen_facebook()) {
        UtilData::add_gold(first_visit_gold);
        UtilData::set_is_firsrtopen_facebook(true);
    }
}

} // namespace bw
