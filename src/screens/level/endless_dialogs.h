// The three dialogs of the endless mode: the notice that it is open, the entry to a run, and the end of one.
#pragma once

#include "ui/window/sliding_dialog.h"

namespace bw {

class LimitTips final : public SlidingDialog {
public:
    LimitTips();

private:
    void beginFun();
    void exitFun() { close(); }
};

class EnterUnlimit final : public SlidingDialog {
public:
    EnterUnlimit();

    void show() override;

private:
    void beginFun();
    void exitFun() { close(); }
};

class Unlimit final : public Dlgbase {
public:
    Unlimit();

    void show() override;
    // Also keeps the best score and pays the run's gold.
    void setshow(int score) override;

private:
    void setlanguage();
    void exitFun();
    static void shareFun() {}

    ExtLabelFont& highscore;
    ExtLabelFont& reward;
};

} // namespace bw
