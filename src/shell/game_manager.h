// A few stored flags, and the font colours.
#pragma once

#include "engine/core/geometry.h"

#include <optional>

namespace bw {

class GameManager {
public:
    static void init();

    static void setflag(bool value);
    static bool getflage();
    static void setOpenGameFirst(bool value);
    static bool getOpenGameFirst();
    static void setOpened();
    static bool getOpened();

    // The player's switches for music and sound effects.
    static void setBgSongState(bool on);
    static bool getBgSongState();
    static void setEffSongState(bool on);
    static bool getEffSongState();

    static constexpr engine::Color getFontColor() { return {0, 0, 0}; }
    static constexpr engine::Color getFontColor2() { return {2, 90, 108}; }
    static constexpr engine::Color getGray() { return {128, 128, 128}; }

    static void setUInum(int number);
    static std::optional<int> getUInum();
};

} // namespace bw
