// What any home screen does around its map: the chapter buttons, the music, the daily award and the social page.
#pragma once

#include "shell/engine_names.h"

#include <string_view>

namespace bw {

class BigCloudLayer;

// The labels of the buttons in "CUI/yq_Home.json".
struct HomeCaption {
    std::string_view name;
    int text;
};
inline constexpr HomeCaption home_captions[] = {
    {"title_lab", 150}, {"vip_lab", 151}, {"store_lab", 152}, {"set_lab", 153}, {"LabelBMFont_12197", 89},
};

// These two take a tree of "CUI/yq_Home.json".
void wire_chapter_buttons(const Node& home, const std::function<void(int chapter)>& on_tap);
void enable_open_chapters(const Node& home);

// Its picture carries its name.
void translate_endless_button(Sprite& button);
// Adds the clouds to the view, out of sight.
void park_clouds(Node& home, const BigCloudLayer& clouds);

inline constexpr double map_music_volume = 0.3;
// Or silence, by the player's setting.
void play_map_music(double volume = map_music_volume);
void offer_daily_award();
// Only with a phone bridge. The first visit earns gold.
void open_social_page();

} // namespace bw
