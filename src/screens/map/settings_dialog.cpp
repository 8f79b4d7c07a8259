/*
 * Shows the sound and language settings and applies each change at once, with UtilData holding the
 * state. A handler stores the new value first and then calls show_stored_settings, so the controls
 * are drawn from what is stored and not from the tap. Choosing a language also closes the dialog,
 * and closing leads back to the map.
 */
#include "screens/map/settings_dialog.h"

#include "player/util_data.h"
#include "screens/map/home_controls.h"
#include "screens/numbered_widgets.h"
#include "shell/audio_manager.h"
#include "shell/platform.h"

#include <fmt/format.h>

namespace bw {
namespace {

constexpr int title_text = 41;
constexpr int music_text = 42;
constexpr int effects_text = 43;
constexpr int choose_text = 44;
constexpr int language_text = 45;
constexpr float slide_from_y = -600;
constexpr double full_volume = 1;

std::string name_of(Language language)
{
    // Languages count from 1 and the names from 0, so language 2 reads entry 1.
    return std::string(languageConfigString.at(static_cast<std::size_t>(language) - 1));
}

} // namespace

yq_Set::yq_Set()
    : SlidingDialog("CUI/yq_Set.json", "bg", {.from_y = slide_from_y}),
      language_lable(add_label("language_lable", language_text)), languages_(get<ListView>("ListView"))
{
    add_label("title_lable", title_text);
    add_label("music_lable", music_text);
    add_label("eff_lable", effects_text);
    add_label("choose_label", choose_text);
    add_close_button("back_Item");
    add_button("language_Item", [this] { openlist(); });
    get<CheckBox>("CheckBox_music")->on_switch([this](bool selected) { Musicfun(selected); });
    get<CheckBox>("CheckBox_eff")->on_switch([this](bool selected) { Efffun(selected); });
}

void yq_Set::show()
{
    SlidingDialog::show();
    if (!Platform_Info(Platform_Id::tag()).mulit_language) {
        for (const char* name : {"choose_label", "language_lable", "language_Item", "ImageView_9358"})
            get(name)->set_visible(false);
    }
    // A list left open last time starts closed, so the first tap on "language_Item" opens it.
    languages_->set_visible(false);
    show_stored_settings();
}

void yq_Set::show_stored_settings()
{
    get<CheckBox>("CheckBox_music")->set_selected(UtilData::get_bgSong());
    get("music_check_bg")->set_visible(!UtilData::get_bgSong());
    get<CheckBox>("CheckBox_eff")->set_selected(UtilData::get_effSong());
    get("eff_check_bg")->set_visible(!UtilData::get_effSong());
    language_lable.setText(name_of(UtilData::get_language()));
}

void yq_Set::Musicfun(bool selected)
{
    UtilData::set_bgSong(selected);
    show_stored_settings();
    // Runs for off as well as on, and after the new setting has been stored.
    play_map_music(full_volume);
}

void yq_Set::Efffun(bool selected)
{
    UtilData::set_effSong(selected);
    show_stored_settings();
    // The volume is set before the sample shot, which could otherwise play at the old volume of 0.
    AudioManager::setEffectsVolume(selected ? full_volume : 0);
    if (selected)
        AudioManager::playEffect("sounds/shoot.mp3");
}

void yq_Set::openlist()
{
    // A second tap closes the list again; rows are built only on opening, so the "chosen" mark is
    // current.
    languages_->set_visible(!languages_->visible());
    if (!languages_->visible())
        return;
    languages_->clear();
    for (int id = 1; id <= std::ssize(languageConfigString); ++id) {
        const auto language = static_cast<Language>(id);
        const NodePtr row = held_copy(*get("Button_language"), fmt::format("language_{}", id));
        row->get<Label>("language")->set_text(name_of(language));
        row->get("chosen")->set_visible(language == UtilData::get_language());
        // Looked up inside the row, so this is the copy's button and not the model of the same
        // name.
        row->get<Button>("Button_language")->on_tap([this, language] { choose(language); });
        // Each row goes in at the front, so ids 1, 2 and 3 end up in the order 3, 2, 1.
        languages_->insert_row(row, 0);
    }
}

void yq_Set::choose(Language language)
{
    UtilData::set_language(language);
    show_stored_settings();
    close();
}

void yq_Set::on_closed()
{
    GameUIManager::show_window("home");
}

} // namespace bw
