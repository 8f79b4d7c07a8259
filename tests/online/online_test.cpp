#include "online/online_test.h"

#include "online/windows.h"
#include "payment/android_helper.h"
#include "shell/keypad_main_layer.h"
#include "ui/window/game_ui_manager.h"

namespace {

using namespace bw;
using engine::Json;

constexpr const char* window_keys[] = {"httploading", "loginfial", "login",      "buygoods",
                                       "ranklist",    "Wechat",    "friendlist", "friendMes"};

class RecordingWindow final : public Dlgbase,
                              public LoginWindow,
                              public FailureWindow,
                              public GoodsWindow,
                              public RankingWindow,
                              public ChatWindow,
                              public FriendsWindow,
                              public MailWindow {
public:
    RecordingWindow(std::string name, std::vector<std::string>& calls) : name_(std::move(name)), calls_(calls) {}

    void show() override { note("show"); }
    void onhide(Callback) override { note("hide"); }
    void initGamedata() override { note("initGamedata"); }
    void nameErr() override { note("nameErr"); }
    void netErr() override { note("netErr"); }
    void connectFial() override { note("connectFial"); }
    void enter() override { note("enter"); }
    void senUpdata() override { note("senUpdata"); }
    void sendOver(int status, const std::string& body) override { note(fmt::format("sendOver {} {}", status, body)); }
    void get_chatOver(int, const Json& messages) override { note("get_chatOver " + messages.dump()); }
    void updataList(const Json& list) override { note("updataList " + list.dump()); }
    void updataList(int kind, const Json& reply) override { note(fmt::format("updataList {} {}", kind, reply.dump())); }

    void updataList(int kind, const Json& list, std::int64_t first, std::int64_t second) override
    {
        note(fmt::format("updataList {} {} {} {}", kind, list.dump(), first, second));
    }

private:
    void note(const std::string& call) { calls_.push_back(name_ + '.' + call); }

    std::string name_;
    std::vector<std::string>& calls_;
};

struct IdlePhone final : AndroidHelper {
    void pay(const Request&, PayCallback) override {}
    void OpenWebURL(const std::string&) override {}
    void vibrator(int) override {}
    void blueToothOpend() override {}
};

} // namespace

OnlineTest::OnlineTest()
{
    KeypadMainLayer::init();
    for (const char* key : window_keys)
        GameUIManager::window_registry()[key] = [this, key] {
            return std::make_unique<RecordingWindow>(key, window_calls_);
        };
}

void OnlineTest::make_windows()
{
    for (const char* key : window_keys)
        GameUIManager::create_window(key);
}

void OnlineTest::install_phone_bridge()
{
    AndroidHelper::install(std::make_shared<IdlePhone>());
}
