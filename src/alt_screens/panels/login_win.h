// The one window that UIManager registers itself.
#pragma once

#include "alt_screens/panels/window.h"

namespace bw {

// Greets the player by nickname, which it makes up if there is none. Its button closes it.
class LoginWin final : public ManagedWindow {
public:
    LoginWin(std::string key, const std::string& texture, const Rect& box);
};

} // namespace bw
