// What the other screens need of the window "home", whichever map stands under that key.
#pragma once

namespace bw {

class HomeScreen {
public:
    // Shows "home" and opens the curtain. No chapter is drawn until level_func is called.
    static HomeScreen& open();
    // Makes the map, with the chapter drawn, and its top bar without showing them, so that their pictures are ready
    // when the map first shows. Does nothing once the map has been made.
    static void prepare(int chapter);
    // For a dialog that has closed: gives the back key back to the map, if that is on screen.
    static void return_back_key();

    virtual ~HomeScreen() = default;

    virtual void level_func(int chapter) = 0;
    // Draws the chapter that level_func would draw, without showing the map. A map that shows itself does nothing.
    virtual void draw_ahead(int /*chapter*/) {}
    virtual void uptoTop() = 0;
    // Scrolls to the top and announces the endless mode.
    virtual void showLimitTips() = 0;
    // Enables the buttons of the chapters that are open.
    virtual void set_level_show() = 0;
};

} // namespace bw
