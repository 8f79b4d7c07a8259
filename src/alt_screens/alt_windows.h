// Puts the alternative dialogs into the window registry.
#pragma once

namespace bw {

// Adds "win", "mainUI" and "awardaily", and replaces the live "home" and "lost". Call it before those are first shown.
void register_alt_windows();

} // namespace bw
