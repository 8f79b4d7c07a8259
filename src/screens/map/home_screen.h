// What the other screens need of the window "home", whichever map stands under that key.
#pragma once

namespace bw {

class HomeScreen {
public:
    // Shows "home" and opens the curtain. No chapter is drawn until level_func is called.
    static HomeScreen& open();
    // For a dialog that has closed: gives the back key back to the map, if that is on screen.
    static void return_back_key();

    virtual ~HomeScreen() = default;

    virtual void level_func(int chapter) = 0;
    virtual void uptoTop() = 0;
    // Scrolls to the top and announces the endless mode.
    virtual void showLimitTips() = 0;
    // Enables the buttons of the chapters that are open.
    virtual void set_level_show() = 0;
};

} // namespace bw
