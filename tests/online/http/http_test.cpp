#include "online/http/client_data.h"
#include "online/http/client_mgr.h"
#include "online/http/http_mgr.h"
#include "online/http/server_time.h"
#include "online/online_test.h"
#include "shell/game_manager.h"
#include "shell/settings.h"

#include <semaphore>

namespace bw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace status = engine::net_status;

std::string ok(std::string_view body)
{
    return fmt::format("HTTP/1.0 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
}

// The service holds each request until the test has given it a response.
class HttpTest : public OnlineTest {
protected:
    HttpTest()
    {
        settings().account_host = settings().game_host = server.url("http");
        HttpMgr::init();
    }

    ~HttpTest() override { respond(""); }

    void respond(std::string response)
    {
        responses.add(std::move(response));
        ready.release();
    }

    HttpMgr::Callback noting(const std::string& name)
    {
        return [this, name](int net_status, const std::optional<engine::Json>& reply) {
            replies.push_back(fmt::format("{} {} {}", name, net_status, reply ? reply->dump() : "nothing"));
        };
    }

    // Steps while the service answers, and gives what the callback got.
    std::string reply_to(std::string response)
    {
        replies.clear();
        respond(std::move(response));
        return step_until([&] { return !replies.empty(); }) ? replies.front() : "no reply";
    }

    Texts replies;
    peer::Inbox requests;
    peer::Inbox responses;
    std::counting_semaphore<> ready{0};
    LoopbackServer server{[this](int socket) {
        requests.add(peer::read_request(socket));
        ready.acquire();
        send_all(socket, responses.items().at(requests.size() - 1));
    }};
};

TEST_F(HttpTest, AccountRequestsEncodeTheirValuesAndReachTheLoginWindow)
{
    make_windows();
    Texts calls;
    const auto answered = [&] { return !(calls = take_window_calls()).empty(); };

    ClientMgr::reg("小 &name", "p=ss/1", reg_callback_by_http);
    respond("HTTP/1.0 422 Unprocessable Content\r\n\r\n");
    ASSERT_TRUE(step_until(answered));
    EXPECT_THAT(calls, ElementsAre("login.nameErr"));

    ClientMgr::login("ann", "", login_callback_by_http);
    respond(ok(R"({"user": {"role_name": "Ann"}, "stime": 4102444800})"));
    ASSERT_TRUE(step_until(answered));
    EXPECT_THAT(calls, ElementsAre("login.initGamedata"));
    EXPECT_EQ(GameManager::getServertime(), 4'102'444'800);
    EXPECT_EQ(GameManager::getUserFightLife(), 20);

    EXPECT_THAT(requests.items(),
                ElementsAre("/kelmar/api.php?type=reg&user_name=%E5%B0%8F%20%26name&agent_id=tavrin&channel_id=test"
                            "&user_pass=p%3Dss%2F1",
                            "/kelmar/api.php?type=getloginkey&user_name=ann&agent_id=tavrin&channel_id=test"
                            "&user_pass="));
}

TEST_F(HttpTest, OnlyAWholeJsonReplyCountsAsSuccess)
{
    const struct {
        std::string response, reply;
        std::int64_t server_time;
    } cases[] = {
        {ok(R"({"stime": 100})"), R"(got 0 {"stime":100})", 100},
        {ok(R"({"stime": "200"})"), R"(got 0 {"stime":"200"})", 200},
        {ok(R"({"stime": ""})"), R"(got 0 {"stime":""})", 200},
        {ok(""), "got 0 nothing", 200},
        {ok(R"({"stime": 300)"), "got -2 nothing", 200},
        {ok(std::string(100'000, '[')), "got -2 nothing", 200},
        {ok(std::string(5 << 20, '1')), "got -2 nothing", 200},
        {"HTTP/1.0 200 OK\r\nContent-Length: 50\r\n\r\n{}", "got -2 nothing", 200},
        {"", "got -2 nothing", 200},
        {"HTTP/1.0 503 Busy\r\n\r\n{\"stime\": 400}", "got 503 nothing", 200},
    };
    for (const auto& [response, reply, server_time] : cases) {
        HttpMgr::Reques("rank", noting("got"));
        EXPECT_EQ(reply_to(response), reply) << response.substr(0, 60);
        EXPECT_EQ(GameManager::getServertime(), server_time) << response.substr(0, 60);
    }
    EXPECT_EQ(requests.items().front(), "/dreb/api.php?type=rank");
}

TEST_F(HttpTest, ASlowReplyMeetsTheWaitingWindowAndThenTheFailureWindow)
{
    HttpMgr::Reques("slow", noting("got"));
    step(59);
    EXPECT_THAT(take_window_calls(), IsEmpty());
    step(1);
    EXPECT_THAT(take_window_calls(), ElementsAre("httploading.show"));
    step(239);
    EXPECT_THAT(take_window_calls(), IsEmpty());
    step(1);
    EXPECT_THAT(take_window_calls(), ElementsAre("httploading.hide", "loginfial.show"));
    wait(2);

    EXPECT_EQ(reply_to(ok("[7]")), "got 0 [7]");
    wait(6);
    EXPECT_THAT(take_window_calls(), ElementsAre("loginfial.hide"));
}

TEST_F(HttpTest, ALateReplyToASupersededRequestIsDropped)
{
    HttpMgr::Reques("first", noting("first"));
    ASSERT_TRUE(step_until([&] { return requests.size() == 1; }));
    HttpMgr::Reques("second", noting("second"));
    respond(ok(R"({"stime": 1})"));
    ASSERT_TRUE(step_until([&] { return requests.size() == 2; }));
    step(5);
    EXPECT_THAT(replies, IsEmpty());
    EXPECT_EQ(reply_to(ok("[2]")), "second 0 [2]");
    EXPECT_EQ(GameManager::getServertime(), 0);
}

TEST_F(HttpTest, WithoutAConnectionTheFailureWindowStaysUntilRecallSendsTheRoleAgain)
{
    const peer::DeadPort nobody(peer::DeadPort::refusing);
    const std::string service = HttpMgr::test_call();
    HttpMgr::setUrl(fmt::format("http://127.0.0.1:{}/?type=", nobody.port()));
    HttpMgr::setDeviceId("a b");
    HttpMgr::register_("Sir&Role", noting("got"));
    ASSERT_TRUE(step_until([&] { return log.contains("HTTP request failed"); }));
    wait(6);
    EXPECT_EQ(take_window_calls().back(), "loginfial.show");
    EXPECT_THAT(replies, IsEmpty());

    HttpMgr::setUrl(service);
    HttpMgr::recall();
    EXPECT_THAT(take_window_calls(), ElementsAre("loginfial.hide"));
    EXPECT_EQ(reply_to(ok("{}")), "got 0 {}");
    EXPECT_THAT(requests.items(), ElementsAre("/dreb/api.php?type=reg&user=a%20b&role=Sir%26Role"));
}

TEST_F(HttpTest, DeletingAFriendAsksForTheListAgain)
{
    make_windows();
    ClientMgr::setDeviceId("42");
    ClientMgr::friend_del(7);
    respond(ok("done"));
    respond(ok(R"({"friends": [{"user_id": 8}]})"));
    ASSERT_TRUE(step_until([&] { return log.contains("friend_list_callback_by_http"); }));
    EXPECT_THAT(take_window_calls(), ElementsAre(R"(friendlist.updataList [{"user_id":8}])"));
    EXPECT_THAT(requests.items(), ElementsAre("/dreb/api.php?type=friend_del&user=42&user_id=7",
                                              "/dreb/api.php?type=friend_list&user=42"));
}

class ReplyHandlers : public OnlineTest {
protected:
    struct Case {
        void (*handler)(int, const std::string&);
        // Null when the handler does not decode its reply.
        const char* body;
        Texts on_success, on_failure;
    };

    static constexpr const char* timed = R"({"stime":77})";
    const Texts shown{"loginfial.show"};
    const std::vector<Case> cases{
        {reg_callback_by_http, nullptr, {"login.initGamedata"}, {"login.netErr"}},
        {login_callback_by_http, timed, {"login.initGamedata"}, {"login.netErr"}},
        {connect_callback_by_http, nullptr, {}, {"loginfial.connectFial"}},
        {play_start_callback_by_http, timed, {"buygoods.enter"}, shown},
        {play_end_callback_by_http, timed, {}, shown},
        {get_ranking1_callback_by_http, timed, {R"(ranklist.updataList 1 {"stime":77})"}, shown},
        {get_ranking2_callback_by_http, timed, {R"(ranklist.updataList 2 {"stime":77})"}, shown},
        {get_tower_callback_by_http, timed, {}, {}},
        {buy_item_callback_by_http, timed, {}, {}},
        {buy_gold_callback_by_http, timed, {}, {}},
        {use_gold_callback_by_http, timed, {}, {}},
        {chat_enter_callback_by_http, nullptr, {}, shown},
        {chat_leave_callback_by_http, nullptr, {}, {}},
        {chat_send_callback_by_http, "[1]", {"Wechat.get_chatOver [1]", "Wechat.sendOver 0 [1]"}, shown},
        {chat_getmsg_callback_by_http, "[]", {"Wechat.get_chatOver []"}, shown},
        {friend_add_callback_by_http, nullptr, {}, shown},
        {friend_list_callback_by_http, R"({"friends":[2]})", {"friendlist.updataList [2]"}, shown},
        {mail_list_callback_by_http, R"({"mails":[3]})", {"friendMes.updataList [3]"}, shown},
        {mail_send_callback_by_http, nullptr, {"friendMes.senUpdata"}, shown},
    };
};

TEST_F(ReplyHandlers, TellTheirWindowsAndTakeAnUnreadableBodyForAFailure)
{
    make_windows();
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases.data());
        GameManager::setServertime(5);
        const std::string body = test.body ? test.body : "not JSON";
        test.handler(500, body);
        EXPECT_EQ(take_window_calls(), test.on_failure);
        for (const char* unreadable : {"", "{\"stime\": 77", "7", R"({"stime": [], "friends": 1, "mails": {}})"}) {
            test.handler(status::ok, unreadable);
            EXPECT_EQ(take_window_calls(), test.body ? test.on_failure : test.on_success) << unreadable;
        }
        EXPECT_EQ(GameManager::getServertime(), 5);

        test.handler(status::ok, body);
        EXPECT_EQ(take_window_calls(), test.on_success);
        EXPECT_EQ(GameManager::getServertime(), body == timed ? 77 : 5);
    }
}

TEST_F(ReplyHandlers, CallNothingOnAWindowThatHasNotBeenMade)
{
    for (const Case& test : cases)
        test.handler(status::ok, test.body ? test.body : "");
    connect_callback_by_http(status::no_connection, "");
    login_callback_by_http(status::no_connection, "");
    EXPECT_THAT(take_window_calls(), IsEmpty());
}

TEST_F(ReplyHandlers, LetNoReplyForgeOrFloodTheLog)
{
    friend_add_callback_by_http(status::ok, "done\nforged\x1b[2J");
    EXPECT_TRUE(log.contains("friend_add_callback_by_http: done forged [2J"));

    std::string rows = "[0";
    for (int row = 1; row < 5000; ++row)
        rows += ",0";
    chat_getmsg_callback_by_http(status::ok, rows + ']');
    EXPECT_EQ(log.count("msg="), 200);
}

TEST_F(ReplyHandlers, ALoginRegrowsFightLivesAndNeverTakesAny)
{
    constexpr int stored = 1'000'000;
    const struct {
        int lives, minutes, expected;
    } logins[] = {{5, 90, 8}, {5, 45, 6}, {5, 29, 5}, {19, 90, 20}, {0, 660, 20}, {23, 90, 23}, {5, -90, 5}};
    for (const auto [lives, minutes, expected] : logins) {
        GameManager::setServertime(stored);
        GameManager::setUserFightLife(lives);
        login_callback_by_http(status::ok, fmt::format(R"({{"stime": {}}})", stored + minutes * 60));
        EXPECT_EQ(GameManager::getUserFightLife(), expected) << lives << " lives, " << minutes << " minutes";
        EXPECT_EQ(GameManager::getServertime(), stored + minutes * 60);
    }
}

} // namespace
} // namespace bw
