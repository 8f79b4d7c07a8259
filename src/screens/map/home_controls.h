// What any home screen does around its map: the chapter buttons, the music, the daily award and the social page.
#pragma once

#include "shell/engine_names.h"

namespace bw {

// These two take a tree of "CUI/yq_Home.json".
void wire_chapter_buttons(const Node& home, const std::function<void(int chapter)>& on_tap);
void enable_open_chapters(const Node& home);

// Or silence, by the player's setting.
void play_map_music();
void offer_daily_award();
// Only with a phone bridge. The first visit earns gold.
void open_social_page();

} // namespace bw
