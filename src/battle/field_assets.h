// The files of the playing field, and the loading that keeps a level from reading any once it is in play.
#pragma once

#include "shell/engine_names.h"

#include <string>
#include <vector>

namespace bw {
namespace field_asset {

inline constexpr const char* intro_heroine = "armature/bubbleGirl/bubbleGirl.ExportJson";
inline constexpr const char* heroine = "armature/character2/character2.ExportJson";
inline constexpr const char* effects = "armature/effect/effect.ExportJson";

inline constexpr const char* pop_particles = "models/bigbomb.plist";
inline constexpr const char* confetti = "models/zhipian.plist";
inline constexpr const char* star_shower = "models/star_inbattle.plist";

inline constexpr const char* blast_model = "bubblebigbombeff";
inline constexpr const char* blast_action = "bubblebigbomb";
inline constexpr const char* wave_model = "waveff";
inline constexpr const char* wave_action = "waveff";

inline constexpr const char* pop_font = "CUI/images/sadasf.fnt";
inline constexpr const char* drop_font = "CUI/images/sadasf1.fnt";

inline constexpr const char* background = "CUI/images/battleBg.jpg";
// For lettered_picture.
inline constexpr const char* go_sign = "armature/heroine/go";
inline constexpr const char* boss_banner = "CUI/images/bossoon";
inline constexpr const char* boss_life_head = "CUI/images/bbb";
} // namespace field_asset

namespace field_sound {

inline constexpr const char* ready_go = "sounds/ready_go.mp3";
inline constexpr const char* shoot = "sounds/shoot.mp3";
inline constexpr const char* wall = "sounds/hitwall.mp3";
inline constexpr const char* settle = "sounds/hit.mp3";
inline constexpr const char* pop = "sounds/gembomb.wav";
inline constexpr const char* gold = "sounds/gold.mp3";
inline constexpr const char* bomb_loaded = "sounds/holdbomb.mp3";
inline constexpr const char* blast = "sounds/bigbomb.mp3";
inline constexpr const char* boss_entry = "sounds/bosshow.mp3";
inline constexpr const char* boss_hit = "sounds/hitboss.mp3";
inline constexpr const char* fanfare = "sounds/wineff.mp3";

} // namespace field_sound

// The path of a picture of the field, given its file name.
std::string field_picture(const std::string& file);
// The path of a picture with a word on it, in the stored language.
std::string lettered_picture(const std::string& stem);
// One of the four pictures that spell the win in the stored language, from 1.
std::string win_letter_picture(int letter);
inline constexpr int win_letter_count = 4;

// Loads all that may first be seen or heard during play. The pictures stay loaded for as long as the list is kept.
std::vector<engine::Picture> preload_field();

} // namespace bw
