// A few stored flags, the online services' clock and fight lives, and the font colours.
#pragma once

#include "engine/core/geometry.h"

#include <cstdint>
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

    // The game service's clock as it was last heard, and the fight lives that regrow by it. Both are 0 before the
    // first login, which therefore fills the fight lives.
    static std::int64_t getServertime();
    static void setServertime(std::int64_t seconds);
    static int getUserFightLife();
    static void setUserFightLife(int count);
};

} // namespace bw
