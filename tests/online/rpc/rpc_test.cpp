/*
 * Runs the RPC client against loopback servers, dead ports and hand-built packets, and compares
 * what it sends and reports with bytes and texts written out by hand. Calls leave through the
 * RPC_Module functions, and a server's thread stores the frames it reads in requests. Replies and
 * connection events come back through listeners that add one line each to heard, which hear waits
 * for and empties. Listeners have to be registered after connect, because those from before init
 * are no longer heard.
 */
#include "engine/core/clock.h"
#include "online/online_test.h"
#include "online/rpc/call_modules.h"
#include "online/rpc/rpctest.h"
#include "shell/settings.h"

#include <atomic>

namespace bw {
namespace {

using namespace peer;
using namespace std::chrono_literals;
using engine::Json;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// For numbers and lengths below 128, which protocol buffers write as one byte. The time stamp is 99.
std::string response(int msg_type, int module, int function, int error, std::optional<std::string> body = "{}")
{
    // Each number follows its field's tag byte. A reply of type 2 for module 1, function 2 gets
    // the eight bytes 08 02 10 01 18 02 20 63.
    const std::string head = "\x08" + u8(msg_type) + "\x10" + u8(module) + "\x18" + u8(function) + "\x20" + u8(99);
    // Without a body the third field is left out entirely, while an empty body is still written
    // with length 0; the client reports the two differently. With the default body and an
    // eight-byte head the packet is 2 + 8 + 2 + 2 + 2 = 16 bytes.
    return "\x0a" + u8(head.size()) + head + "\x10" + u8(error) + (body ? "\x1a" + u8(body->size()) + *body : "");
}

// The fixture owns both records. A test reads them only after stepping the client until enough has
// arrived.
class Calls : public OnlineTest {
protected:
    void connect(int port)
    {
        TcpClientMgr::init("127.0.0.1", port);
        const auto noting = [this](const char* name) {
            // The inner parentheses matter: name + ' ' alone would move the pointer by 32
            // characters instead of joining texts.
            return [this, name](const std::string& value) { heard.push_back(name + (' ' + value)); };
        };
        // Registered after init, since a listener added before it does not hear the new
        // connection's events.
        TcpClientMgr::ConnSuccess_Event().Reg(this, noting("success"));
        TcpClientMgr::ConnFailure_Event().Reg(this, noting("failure"));
        TcpClientMgr::ConnClose_Event().Reg(this, noting("close"));
    }

    void listen(ReplyEvent& event, const std::string& name)
    {
        // A body that was decoded is noted as its JSON, one that was not as its raw text behind
        // "text:", so the expected lines also show which of the two the client delivered.
        event.Reg(this, [this, name](std::int64_t time, int error, const RpcBody& body) {
            const Json* decoded = std::get_if<Json>(&body);
            heard.push_back(fmt::format("{} {} {} {}", name, time, error,
                                        decoded ? decoded->dump() : "text:" + std::get<std::string>(body)));
        });
    }

    Texts hear(std::size_t count)
    {
        // At least count lines, not exactly: a surplus one that came in the same step is returned
        // too and fails the caller's comparison.
        EXPECT_TRUE(step_until([&] { return heard.size() >= count; }));
        // Leaves heard empty, so the next hear counts from zero.
        return std::exchange(heard, {});
    }

    // Runs on the server's thread, which is why it writes to the locked Inbox and not to heard. It
    // returns once the client has gone.
    void keep_requests(int socket)
    {
        while (const auto frame = read_frame(socket))
            requests.add(*frame);
    }

    // Has no lock, so only listeners and the test's own thread may touch it.
    Texts heard;
    Inbox requests;
};

// The frame lengths count everything behind them. For GetSelf that is 11 bytes of head, 2 of tag
// and length and 13 of JSON, 26 or 1a in all. Heartbeat has no arguments and sends an empty JSON
// string, the two quotes 22 22.
TEST_F(Calls, GoOutInTheDocumentedEnvelopeAlsoBeforeTheConnectionIsUp)
{
    const LoopbackServer server([this](int socket) { keep_requests(socket); });
    // Set before the calls, which carry it as their time stamp. 300 needs two bytes as a protocol
    // buffer number: ac 02 is 44 + 2 * 128.
    engine::wall_clock().set(300);
    connect(server.port());
    // The three calls are made before the client is stepped, so they have to be kept until the
    // connection is up and then go out in this order.
    RPC_Module_Role::GetSelf(Json::object({{"role_id", Json::number(1)}}));
    RPC_Module_Auth::Heartbeat();
    RPC_Module_Formation::MovePosition(Json::object());
    ASSERT_TRUE(step_until([&] { return requests.size() == 3; }));
    EXPECT_THAT(requests.items(), ElementsAre(hex("0000001a 0a09 0801 1002 1802 20ac02 120d") + R"({"role_id":1})",
                                              hex("0000000f 0a09 0801 1001 1801 20ac02 1202 2222"),
                                              hex("0000000f 0a09 0801 1007 1804 20ac02 1202 7b7d")));
}

TEST_F(Calls, RepliesAreRoutedToTheirEventsAndUnsoundOnesAreDropped)
{
    // No server is needed, as each packet is handed straight to the client's callback, without the
    // length that frames it on the wire. The client is not stepped either, so the refused
    // connection adds nothing to heard.
    const DeadPort nobody(DeadPort::refusing);
    connect(nobody.port());
    declare_battle_module();
    declare_map_module();
    listen(RPC_Module_Auth::Login_Event(), "Login");
    listen(RPC_Module_Role::GetSelf_Event(), "GetSelf");
    listen(RPC_Module_Role::OnLevel_Event(), "OnLevel");
    listen(RPC_Module_General::MergeGeneral_Event(), "MergeGeneral");
    listen(RPC_Module_Instance::GetAreaList_Event(), "GetAreaList");
    listen(RPC_Module_Bag::SellItem_Event(), "SellItem");
    listen(RPC_Module_Formation::OffFormation_Event(), "OffFormation");
    // Type 2 answers a call and type 3 is a push, so module 2, function 2 reaches GetSelf or
    // OnLevel by type alone. A body that is not JSON turns error 0 into -1, whereas error 5 keeps
    // its code and leaves even a sound body as text. The packet cut to 15 of its 16 bytes promises
    // a body of two bytes and holds one.
    const struct {
        std::string packet;
        Texts events;
        const char* logged = "";
    } cases[] = {
        {hex("0a09 0802 1001 1802 20ac02 1000 1a07") + R"({"a":1})", {R"(Login 300 0 {"a":1})"}},
        {response(2, 1, 2, 5, "{}"), {"Login 99 5 text:{}"}},
        {response(2, 1, 2, 0, "{oops"), {"Login 99 -1 text:{oops"}},
        {response(2, 1, 2, 0, ""), {"Login 99 -1 text:"}},
        {response(2, 1, 2, 0, std::nullopt), {"Login 99 0 text:"}},
        {response(2, 1, 5, 0), {}},
        {response(2, 2, 2, 0), {"GetSelf 99 0 {}"}},
        {response(3, 2, 2, 0), {"OnLevel 99 0 {}"}},
        {response(3, 2, 9, 0), {}},
        {response(2, 2, 4, 0), {}, "function_id is error\t4"},
        {response(4, 2, 2, 0), {}, "msg_type is error.\t4"},
        {response(3, 3, 6, 0), {"MergeGeneral 99 0 {}"}},
        {response(2, 3, 7, 0), {}, "function_id is error\t7"},
        {response(2, 4, 1, 0), {"GetAreaList 99 0 {}"}},
        {response(2, 6, 4, 0), {"SellItem 99 0 {}"}},
        {response(2, 7, 3, 0), {"OffFormation 99 0 {}"}},
        {response(2, 5, 1, 0), {}, "nothing dispatches module_id 5"},
        {response(2, 9, 1, 0), {}, "nothing dispatches module_id 9"},
        {response(2, 1, 2, 0).substr(0, 15), {}, "cannot parse"},
        {hex("1000"), {}, "missing required fields: head_data"},
    };
    for (const auto& [packet, events, logged] : cases) {
        log.clear();
        TcpClientMgr::callback_by_tcp(engine::TcpEvent::packet, packet);
        EXPECT_EQ(std::exchange(heard, {}), events) << log.text();
        EXPECT_THAT(log.text(), HasSubstr(logged));
        // HasSubstr accepts any log when a row expects no message. This line closes that gap for
        // routing errors: "is error" must be logged exactly when the row names it.
        EXPECT_EQ(log.contains("is error"), std::string_view(logged).find("is error") != std::string_view::npos);
    }
}

TEST_F(Calls, RepliesSurviveBeingSplitAndJoinedAtAnyByte)
{
    // Two replies of 4 + 17 bytes with an empty frame of 4 between them, 46 bytes in all. The
    // empty frame must neither raise an event nor disturb the reply behind it.
    const std::string stream =
        counted(response(2, 1, 1, 0, "[1]")) + counted("") + counted(response(2, 1, 1, 0, "[2]"));
    const LoopbackServer server([&](int socket) {
        // Each round is paced by two heartbeats: the first releases the bytes before the cut, the
        // second the rest. The server thus never sends the tail before the client has been
        // stepped.
        for (std::size_t cut = 0; cut < stream.size() && read_frame(socket); ++cut) {
            send_all(socket, stream.substr(0, cut));
            read_frame(socket);
            send_all(socket, stream.substr(cut));
        }
    });
    connect(server.port());
    listen(RPC_Module_Auth::Heartbeat_Event(), "beat");
    EXPECT_THAT(hear(1), ElementsAre("success test"));
    for (std::size_t cut = 0; cut + 1 < stream.size(); ++cut) {
        RPC_Module_Auth::Heartbeat();
        // Gives the server's thread time to send the first part, so that the step after it can
        // read that part alone.
        std::this_thread::sleep_for(2ms);
        step();
        RPC_Module_Auth::Heartbeat();
        ASSERT_THAT(hear(2), ElementsAre("beat 99 0 [1]", "beat 99 0 [2]")) << "cut at " << cut;
    }
}

TEST_F(Calls, LargeCallsArriveWholeThoughTheSocketTakesThemInParts)
{
    // Atomic because the test's thread sets it while the server's thread polls it.
    std::atomic<bool> reading = false;
    const LoopbackServer server([&](int socket) {
        while (!reading)
            std::this_thread::sleep_for(1ms);
        keep_requests(socket);
    });
    connect(server.port());
    const auto text = [](int number) { return std::string(1'000'000, static_cast<char>('a' + number)); };
    for (int number = 0; number < 8; ++number)
        RPC_Module_Bag::SellItem(Json::text(text(number)));
    // Waits for the success event. The steps after it push eight calls of a million letters at a
    // server that does not read yet, so the socket soon accepts only part of what is offered.
    hear(1);
    step(20);
    reading = true;
    ASSERT_TRUE(step_until([&] { return requests.size() == 8; }));
    // Call 0 is all 'a', call 1 all 'b' and so on, so a lost, repeated or reordered piece shows at
    // the end of some request.
    for (int number = 0; const std::string& request : requests.items())
        EXPECT_TRUE(request.ends_with('"' + text(number++) + '"'));
}

TEST_F(Calls, TheConnectionEventsTellOfEveryEndAndNothingReconnectsByItself)
{
    // The connect below calls init, after which this listener must be silent; otherwise "too
    // early" would join the failure line.
    TcpClientMgr::ConnFailure_Event().Reg(this, [this](const std::string&) { heard.emplace_back("too early"); });
    const DeadPort nobody(DeadPort::refusing);
    connect(nobody.port());
    EXPECT_THAT(hear(1), ElementsAre("failure test"));

    // The first visit ends at once and so closes the connection. The second announces a frame of
    // 7fffffff bytes, which makes the client hang up, and the third stays open until the client
    // closes it.
    const LoopbackServer server([this, visit = 0](int socket) mutable {
        requests.add("visit");
        if (++visit == 2)
            send_all(socket, hex("7fffffff"));
        if (visit > 1)
            wait_for_close(socket);
    });
    connect(server.port());
    EXPECT_THAT(hear(2), ElementsAre("success test", "close test"));
    // A call after the close is dropped with a message. It does not bring the connection back:
    // after the wait the server still counts one visit.
    RPC_Module_Auth::Heartbeat();
    wait(1);
    EXPECT_TRUE(log.contains("there is no connection"));
    EXPECT_EQ(requests.size(), 1u);

    TcpClientMgr::again();
    EXPECT_THAT(hear(2), ElementsAre("success test", "close test"));
    EXPECT_TRUE(log.contains("too long"));

    TcpClientMgr::again();
    EXPECT_THAT(hear(1), ElementsAre("success test"));
    // A close asked for by the client itself is reported like one from the server.
    TcpClientMgr::close();
    EXPECT_THAT(hear(1), ElementsAre("close test"));
}

TEST_F(Calls, ConnectingAgainSettlesBesideAListenerThatReconnectsOnEveryClose)
{
    const LoopbackServer server([this](int socket) { keep_requests(socket); });
    connect(server.port());
    // This listener calls again from inside the close event, so a close event raised by again
    // itself would start an endless exchange.
    TcpClientMgr::ConnClose_Event().Reg(this, [](const std::string&) { TcpClientMgr::again(); });
    EXPECT_THAT(hear(1), ElementsAre("success test"));

    // Replacing an open connection reports only the new success, with no close for the old one.
    TcpClientMgr::again();
    EXPECT_THAT(hear(1), ElementsAre("success test"));
    // The close makes the listener reconnect, and the next line asks once more. The later attempt
    // replaces the earlier, so one success is heard, and ten further steps bring nothing.
    TcpClientMgr::close();
    TcpClientMgr::again();
    EXPECT_THAT(hear(2), ElementsAre("close test", "success test"));
    step(10);
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(Calls, ThePhoneHasItsOwnDescriptorSetAndABrokenOneOnlyDropsCalls)
{
    const DeadPort nobody(DeadPort::refusing);
    // Has to be written before connect, which loads the descriptors and reports the fault. The
    // connection attempt goes on, and only the call is dropped.
    write_asset("scripts/rpc/game.pb", "\xff rubbish");
    connect(nobody.port());
    EXPECT_EQ(take_faults(), 1);
    RPC_Module_Auth::Heartbeat();
    EXPECT_EQ(log.count("the call was dropped"), 1);

    // With the bridge installed, the next connect reads another descriptor set. The log is not
    // cleared, so a count still at 1 means that this second call was accepted.
    install_phone_bridge();
    connect(nobody.port());
    RPC_Module_Auth::Heartbeat();
    EXPECT_EQ(log.count("the call was dropped"), 1);
}

TEST_F(Calls, TheTestScriptChainsThreeCallsEvenAfterARefusedLogin)
{
    const LoopbackServer server([this](int socket) {
        // Each reply waits for a request, so the three requests prove that the script goes on from
        // one reply to the next. The first reply carries error 7.
        for (const std::string& reply : {response(2, 1, 2, 7), response(2, 2, 2, 0), response(2, 3, 1, 0)}) {
            requests.add(read_frame(socket).value_or(""));
            send_all(socket, counted(reply));
        }
        keep_requests(socket);
    });
    rpctest::run({.test_host = "127.0.0.1", .test_port = server.port(), .test_key = "0123456789abcdef"});
    ASSERT_TRUE(step_until([&] { return log.contains("general.dispatch"); }));

    // The ids are the tags and values of module and function: 1001 1802 is module 1, function 2.
    // In the last request the byte 02 before {} is the body's length, which shows that nothing
    // else is in it.
    const auto request = [](const char* ids, const char* body) { return AllOf(HasSubstr(hex(ids)), EndsWith(body)); };
    EXPECT_THAT(requests.items(),
                ElementsAre(request("1001 1802", R"({"agent_id":1,"channel_id":0,"login_key":"0123456789abcdef",)"
                                                 R"("login_time":1399101090,"server_id":1,"user_id":1})"),
                            request("1002 1802", R"({"role_id":1})"), request("1003 1801", "\x02{}")));
    EXPECT_TRUE(log.contains("Login_response: error_code 7"));
    EXPECT_EQ(log.count("TcpClientMgr.call"), 3);
}

// A plain function, registered below under two owners to show that the owner is part of an entry's
// identity.
void append_plain(std::string& text)
{
    text += 'p';
}

TEST_F(Calls, UnRegRemovesTheEntryThatItNamesAlsoDuringAFiring)
{
    using Event = RpcEvent<std::string&>;
    Event event;
    const auto fired = [&] {
        std::string text;
        event(text);
        return text;
    };
    const Event::Function closure = [](std::string& text) { text += 'c'; };
    event.Reg(nullptr, append_plain);
    event.Reg(this, closure);
    event.Reg(this, append_plain);
    // Names an owner that never registered the closure, so nothing is removed and all three
    // entries still run in order.
    event.UnReg(nullptr, closure);
    EXPECT_EQ(fired(), "pcp");
    event.UnReg(this, append_plain);
    EXPECT_EQ(fired(), "pc");
    event.UnReg(this, closure);
    EXPECT_EQ(fired(), "p");

    // This entry runs before the closure and removes it in the middle of the firing. The closure
    // must then be skipped although the firing had already begun, so only the first 'p' is left.
    event.Reg(nullptr, [&](std::string&) { event.UnReg(this, closure); });
    event.Reg(this, closure);
    EXPECT_EQ(fired(), "p");
}

} // namespace
} // namespace bw
