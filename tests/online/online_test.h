// The fixture of the online clients' tests: a run whose online windows write down what they are asked to do.
#pragma once

#include "online/peer.h"
#include "support/run_test.h"

#include <gmock/gmock.h>

#include <utility>

class OnlineTest : public RunTest {
protected:
    using Texts = std::vector<std::string>;

    // Registers the windows; none is made yet.
    OnlineTest();

    void make_windows();
    static void install_phone_bridge();
    // Since it was last called, as "login.netErr" or "loginfial.show".
    Texts take_window_calls() { return std::exchange(window_calls_, {}); }

private:
    Texts window_calls_;
};
