// What the dialogs around a level share: playing it again, ending it, and the way back to the map.
#pragma once

#include "ui/window/dlgbase.h"

namespace bw {

namespace level_text {
inline constexpr int stage = 12;
inline constexpr int start = 14;
inline constexpr int retry = 161;
inline constexpr int map = 162;
inline constexpr int endless_mode = 226;
} // namespace level_text

// Writes the number after the word on the dialog's ribbon, and centres the two.
void show_stage_number(const Dlgbase& dialog, const std::string& number);

// For a life, the dialog closes and the level starts afresh.
void retry_level(Dlgbase& dialog);
// These two do nothing when no level runs.
void restart_level();
void end_level();

// Opens the map at the chapter of the level that follows, or at the shut gate before that.
void chapter_after_level(int level);
// Ends the level and closes the dialog and the curtain, behind which `open_map` is given the level's number.
void leave_for_map(Dlgbase& dialog, void (*open_map)(int level) = chapter_after_level);

} // namespace bw
