// The splash: the first window of a run, which prepares the curtain and hands over to the title screen.
#pragma once

#include "ui/window/dlgbase.h"

namespace bw {

class Loading final : public Dlgbase {
public:
    // Which logos the splash presents.
    enum class Logos { one = 1, two = 2, none = 3 };

    explicit Loading(Logos logos = Logos::none);

    void show() override;
    // The slow way on, for a splash with logos: the first fades away, and then the second comes and goes.
    void fadeOut();

private:
    void show2();
    void fadeOut2();
    void fadeOut3();

    Logos logoNum;
    NodePtr logo1;
    NodePtr logo2;
};

} // namespace bw
