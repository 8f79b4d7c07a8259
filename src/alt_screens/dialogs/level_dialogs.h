// The alternative dialogs around a level: lost, won, and a start panel. None of their buttons costs a life.
#pragma once

#include "alt_screens/dialogs/zoom_dialog.h"

namespace bw {

// Stands over a battle that is still running.
class DlgLostUI final : public ZoomDialog {
public:
    DlgLostUI();

    void show() override;

private:
    void restarFun();
    void mapFun();

    LabelPtr pointFnt;
    LabelPtr scoreFnt;
};

// Follows a battle that has ended. After the last level it offers no next.
class DlgWinUI final : public ZoomDialog {
public:
    DlgWinUI();

    void show() override;

private:
    void restarFun();
    void nextFun();

    GUIbutton& restarBtn;
    GUIbutton& nextBtn;
    LabelPtr pointFnt;
    LabelPtr scoreFnt;
    // Where the layout has the restart button, beside the next button.
    Vec2 restart_place_;
};

// One button on a faint red veil, which starts level 1.
class DlgmainUI final : public ZoomDialog {
public:
    DlgmainUI();

private:
    void testgo();
};

} // namespace bw
