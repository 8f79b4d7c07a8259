/*
 * Tests the purchase button through a bridge that records each request and keeps its callback
 * instead of answering. buy goes through the button to the bridge, answer later runs the kept
 * callback with a result code, and what the button then grants is collected in granted. A test
 * therefore decides when, in which order and how often an answer comes.
 */
#include "payment/paid_button.h"

#include "payment/sdk_mgr.h"
#include "shell/platform.h"
#include "support/run_test.h"

namespace {

using namespace bw;
using Texts = std::vector<std::string>;

// Keeps every callback, so that a test can answer out of order or twice.
struct RecordingBridge final : AndroidHelper {
    void pay(const Request& request, PayCallback callback) override
    {
        // Both lists grow together, so the index of a request is also that of its callback.
        requests.push_back(request.kind + " " + request.code);
        answers.push_back(std::move(callback));
    }
    void OpenWebURL(const std::string&) override {}
    void vibrator(int) override {}
    void blueToothOpend() override {}

    Texts requests;
    std::vector<PayCallback> answers;
};

class PaidButtonTest : public RunTest {
protected:
    PaidButtonTest()
    {
        // A store platform, because beta grants without asking the bridge.
        Platform_Id::tag() = Platform_ZRKA::googleplay;
        AndroidHelper::install(bridge);
    }

    void buy(const std::string& code)
    {
        button->buy(code, [this, code] { granted.push_back(code); });
    }

    // at throws if the request was never made, so a missing request fails the test.
    void answer(int request, const std::string& result) { bridge->answers.at(request)(result, ""); }

    std::shared_ptr<RecordingBridge> bridge = std::make_shared<RecordingBridge>();
    // Optional so that a test can destroy the button while a request is still open.
    std::optional<PaidButton> button{std::in_place};
    Texts granted;
};

TEST_F(PaidButtonTest, GrantsAtOnceOnBetaOrWithoutABridge)
{
    Platform_Id::tag() = Platform_ZRKA::beta;
    buy("1");
    Platform_Id::tag() = Platform_ZRKA::googleplay;
    AndroidHelper::install(nullptr);
    buy("13");
    buy("16");
    EXPECT_EQ(granted, (Texts{"1", "13", "16"}));
    EXPECT_EQ(bridge->requests, Texts{});
}

TEST_F(PaidButtonTest, TakesOneRequestAtATimeAndGrantsOnceAndOnlyWhenPaid)
{
    int request = 0;
    // Only "1" means paid. Each request is answered twice, and the second "1" must count for
    // nothing: six answers, one grant.
    for (const char* result : {"0", "2", "1"}) {
        buy("14");
        buy("ignored");
        EXPECT_EQ(granted, Texts{});
        answer(request, result);
        answer(request++, "1");
    }
    EXPECT_EQ(bridge->requests, Texts(3, "Pay 14"));
    EXPECT_EQ(granted, Texts{"14"});
}

TEST_F(PaidButtonTest, ALateAnswerGrantsWhatWasAskedForThenAndLeavesANewerRequestWaiting)
{
    buy("18");
    // Allows a new purchase while the first is still unanswered. The late answer grants "18", the
    // code of its own request, and isClick stays true for "1".
    button->rearm();
    buy("1");
    answer(0, "1");
    EXPECT_EQ(granted, Texts{"18"});
    EXPECT_TRUE(button->isClick());

    button.reset();
    answer(1, "1");
    EXPECT_EQ(granted, Texts{"18"}) << "a callback does not outlive its owner";
}

TEST_F(PaidButtonTest, TheGatewaySendsOnlyCompleteRequests)
{
    EXPECT_FALSE(SdkMgr::pay("", SdkMgr::log_answer));
    EXPECT_FALSE(SdkMgr::pay("1", nullptr));
    SdkMgr::stat("");
    SdkMgr::share(nullptr);
    SdkMgr::stat("activate");
    SdkMgr::ads();
    SdkMgr::share(SdkMgr::log_answer);
    // The refused calls leave no trace. Ads and shares have no code, hence the blank at the end.
    EXPECT_EQ(bridge->requests, (Texts{"Stat activate", "Ads ", "Share "}));
}

} // namespace
