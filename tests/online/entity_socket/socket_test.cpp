/*
 * Runs the ticking and the blocking client against servers on the loopback address and checks what
 * each side sees. A call makes the client log in at the login server, follow its referral to the
 * base server, wait for the attach and then send the call. Scripts set by the test decide what
 * each server answers; the first packet of a connection goes to one inbox and later calls to
 * another. Servers work on other threads, so tests tick the client until an expected state appears
 * rather than assume it at once. The last test leaves the clients out and drives a bare socket
 * with its receive thread.
 */
#include "engine/core/clock.h"
#include "online/entity_socket/entity_mgr.h"
#include "online/entity_socket/name_mgr.h"
#include "online/entity_socket/socket_mgr.h"
#include "online/entity_socket/socket_mgr2.h"
#include "online/online_test.h"

#include <atomic>

namespace bw {
namespace {

using namespace peer;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Type 1, entity id 12, database id 34, then property 0, the name.
const std::string attached = packet(3, u16(1) + u32(12) + u32(34) + u16(0) + counted("Ann"));

std::string rank_req(int kind)
{
    return packet(33, u16(1) + u8(kind));
}

std::string renaming(std::string_view name)
{
    return packet(4, u16(0) + counted(name));
}

// A login server and a base server. Each answers the first packet of a connection as the test has told it.
class Servers : public OnlineTest {
protected:
    using Script = LoopbackServer::Serve;

    // The server members are built before this body runs, so the login port is already known. Both
    // clients are set up, whichever one a test goes on to use.
    Servers()
    {
        for (SocketClient* client : std::initializer_list<SocketClient*>{&g_socket_mgr(), &g_socket_mgr2()}) {
            client->init();
            client->setHostPort("127.0.0.1", login_server.port());
            client->setAccountPasswd("ann", "pw");
        }
    }

    // It names a host that does not exist, which the clients must not use.
    static std::string referral(int port) { return packet(2, counted("base.invalid") + u16(port) + counted("k1")); }
    // A result of 0 accepts the login. The port is read when this is called, so it has to be
    // called on a running base server.
    std::string welcome() const { return packet(1, u8(0)) + referral(base_server.port()); }

    // Sends the bytes, then keeps what the client sends until it leaves.
    Script says(std::string bytes)
    {
        return [this, bytes = std::move(bytes)](int socket) {
            send_all(socket, bytes);
            while (const auto frame = read_frame(socket))
                calls.add(*frame);
        };
    }

    static Script says_and_closes(std::string bytes)
    {
        return [bytes = std::move(bytes)](int socket) { send_all(socket, bytes); };
    }

    // Takes the lock because server threads read the scripts. A connection that is already being
    // served keeps the script it copied.
    void script(Script at_login, Script at_base)
    {
        const std::scoped_lock lock(mutex_);
        at_login_ = std::move(at_login);
        at_base_ = std::move(at_base);
    }

    void script_a_sound_login() { script(says_and_closes(welcome()), says(attached)); }

    // Ticks before each look at the condition, so the client makes progress while the test waits.
    static bool tick_until(SocketClient& client, const std::function<bool()>& condition)
    {
        return step_until([&] {
            client.updateTick();
            return condition();
        });
    }

    Inbox logins;
    Inbox calls;
    const NetPlayer& player = g_entity_mgr().player;

private:
    void serve(int socket, const Script& script)
    {
        // A connection that closes before sending a packet is not counted as a login and gets no
        // answer.
        const auto first = read_frame(socket);
        if (!first)
            return;
        logins.add(*first);
        // The script is copied under the lock and run without it. It may last as long as the
        // connection, and script() would otherwise block until then.
        std::unique_lock lock(mutex_);
        const Script current = script;
        lock.unlock();
        current(socket);
    }

    std::mutex mutex_;
    Script at_login_;
    Script at_base_;

protected:
    // Declared last, so the servers are built after and destroyed before the inboxes, mutex and
    // scripts that their handlers use.
    LoopbackServer login_server{[this](int socket) { serve(socket, at_login_); }};
    LoopbackServer base_server{[this](int socket) { serve(socket, at_base_); }};
};

// The parameter says whether it is the blocking client.
class BothClients : public Servers, public testing::WithParamInterface<bool> {
protected:
    // The blocking client has finished the login when this returns, so true means more there. With
    // the ticking one, true only says that the call was taken; later ticks carry it out.
    bool call(const std::string& method, const WireValues& arguments)
    {
        return GetParam() ? g_socket_mgr2().rpc_call_loginBlocking(method, arguments)
                          : g_socket_mgr().rpc_call(method, arguments);
    }

    bool until(const std::function<bool()>& condition) { return tick_until(client, condition); }

    // Whether a call now gets through to a sound server.
    bool recovers()
    {
        script_a_sound_login();
        // The kind 99 tells this call from earlier ones, which may still stand in the inbox. The
        // size is checked first because back() needs an element.
        return call("rank_req", {99}) &&
               until([&] { return calls.size() > 0 && calls.items().back() == rank_req(99); });
    }

    SocketClient& client = GetParam() ? static_cast<SocketClient&>(g_socket_mgr2()) : g_socket_mgr();
};

INSTANTIATE_TEST_SUITE_P(Online, BothClients, testing::Bool(),
                         [](const auto& info) { return info.param ? "Blocking" : "Ticking"; });

TEST_P(BothClients, WalkTheLoginRoadAndSendTheirCallsInOrder)
{
    script(says_and_closes(welcome()), says(attached + renaming("Bea")));
    client.setHostPort("localhost", login_server.port());
    EXPECT_TRUE(call("rank_req", {1}));
    // Only the blocking client has finished its login by now.
    EXPECT_EQ(client.logged_in(), GetParam());
    EXPECT_TRUE(call("rank_req", {2}));
    ASSERT_TRUE(until([&] { return calls.size() == 2 && player.name == "Bea"; }));

    // The first packet carries the account and password to the login server, the second the key
    // from the referral to the base server.
    EXPECT_THAT(logins.items(),
                ElementsAre(hex("0000000f 001f 5a5a5a59 3b3434 5a5a5a58 2a2d"), hex("00000008 0020 5a5a5a58 316b")));
    EXPECT_THAT(calls.items(), ElementsAre(hex("00000005 0021 5a5b 5b"), hex("00000005 0021 5a5b 58")));
    EXPECT_EQ(EntityMgr::get_dbid(), 34);
    EXPECT_THAT(take_window_calls(), IsEmpty());
}

TEST_P(BothClients, TakePacketsThatArriveByteByByte)
{
    const auto trickles = [](const std::string& bytes) -> Script {
        return [bytes](int socket) {
            // The pause makes it likely that a read ends inside a length or a body, so the client
            // has to join the parts.
            for (const char byte : bytes) {
                send_all(socket, {&byte, 1});
                std::this_thread::sleep_for(200us);
            }
            // Returning at once would end the connection under the client.
            wait_for_close(socket);
        };
    };
    script(trickles(welcome()), trickles(attached + renaming("Bea")));
    EXPECT_TRUE(call("rank_req", {1}));
    EXPECT_TRUE(until([&] { return player.name == "Bea"; }));
}

TEST_P(BothClients, DropTheCallOfARefusedLoginAndTryAgainOnTheSameConnection)
{
    // serve has already read the first login. The script refuses it, reads the second login from
    // the same socket, records it itself and only then accepts.
    script(
        [this](int socket) {
            send_all(socket, packet(1, u8(1)));
            logins.add(read_frame(socket).value_or(""));
            send_all(socket, welcome());
        },
        says(attached));
    EXPECT_EQ(call("rank_req", {1}), !GetParam());
    ASSERT_TRUE(until([&] { return log.contains("login result 1"); }));
    EXPECT_TRUE(client.connected());
    EXPECT_FALSE(client.logged_in());

    EXPECT_TRUE(call("rank_req", {2}));
    ASSERT_TRUE(until([&] { return calls.size() > 0; }));
    // Call 1 is gone for good and is not sent after the later login.
    EXPECT_THAT(calls.items(), ElementsAre(rank_req(2)));
    EXPECT_EQ(logins.items().at(1), logins.items().at(0));
}

TEST_P(BothClients, DisconnectFromAPeerThatClosesOrBreaksTheFraming)
{
    const Script sound_login = says_and_closes(welcome());
    // The 12 bytes hold the 7 of the login result and 5 of the referral. The base server's bad
    // lengths are 1, too short for a message number, and 1048577, and the last peer stops 9 bytes
    // into a packet. An empty script stands where the client should not reach the base server,
    // since calling it would throw.
    const std::pair<Script, Script> peers[] = {
        {says_and_closes(""), {}},
        {says_and_closes(welcome().substr(0, 12)), {}},
        {says(hex("ffffffff")), {}},
        {sound_login, says_and_closes("")},
        {sound_login, says(attached + hex("00000001 00"))},
        {sound_login, says(attached + hex("00100001"))},
        {sound_login, says_and_closes(attached + renaming("Bea").substr(0, 9))},
    };
    for (const auto& [at_login, at_base] : peers) {
        script(at_login, at_base);
        call("rank_req", {1});
        ASSERT_TRUE(until([&] { return !client.connected(); }));
        EXPECT_FALSE(client.logged_in());
        // Only the blocking client shows the window, and once for each peer.
        EXPECT_EQ(take_window_calls(), GetParam() ? Texts{"loginfial.show"} : Texts{});
    }
    EXPECT_TRUE(recovers());
}

TEST_P(BothClients, GiveUpOnAServerThatCannotBeReached)
{
    for (const auto kind : {DeadPort::refusing, DeadPort::silent}) {
        const DeadPort nobody(kind);
        client.setHostPort("127.0.0.1", nobody.port());
        // Fails for the ticking client too, unlike a call to a server that accepts the connection
        // and stays silent.
        EXPECT_FALSE(call("rank_req", {1}));

        client.setHostPort("127.0.0.1", login_server.port());
        // Now the login succeeds and the base server is the one that cannot be reached.
        script(says(packet(1, u8(0)) + referral(nobody.port())), {});
        call("rank_req", {1});
        ASSERT_TRUE(until([&] { return !client.connected(); }));
    }
    EXPECT_THAT(take_window_calls(), IsEmpty());
    EXPECT_TRUE(recovers());
}

TEST_P(BothClients, CloseAfterFiveIdleMinutesWhetherThePeerIsSilentOrLoggedIn)
{
    const auto idle_for = [&](int seconds) {
        engine::wall_clock().set(engine::wall_clock().now() + seconds);
        client.updateTick();
    };
    script(says(""), {});
    // Silence fails the blocking call but leaves its connection open, as the check after 299
    // seconds shows.
    EXPECT_EQ(call("rank_req", {1}), !GetParam());
    idle_for(299);
    EXPECT_TRUE(client.connected());
    ASSERT_TRUE(step_until([&] { return logins.size() == 1; }));
    // More than five minutes, whether the count began with the call or with the tick above.
    idle_for(301);
    EXPECT_FALSE(client.connected());

    ASSERT_TRUE(recovers());
    EXPECT_THAT(calls.items(), ElementsAre(rank_req(99)));
    // Exactly 300 seconds is enough to close, while 299 was not.
    idle_for(300);
    EXPECT_FALSE(client.logged_in());
    EXPECT_THAT(take_window_calls(), IsEmpty());
}

TEST_P(BothClients, KeepTheirPlaceInAPacketThatTheSocketTakesInParts)
{
    // Shared with the script, which runs on a server thread and holds its own reference.
    const auto reading = std::make_shared<std::atomic<bool>>(false);
    script(says_and_closes(welcome()), [this, reading](int socket) {
        send_all(socket, attached);
        while (!*reading)
            std::this_thread::sleep_for(1ms);
        says("")(socket);
    });
    // Twelve names of a million characters each, meant to be more than the socket takes while the
    // server does not read. The full stop marks the end of a name, so a lost or shifted tail would
    // show.
    Texts expected;
    for (char letter = 'a'; letter < 'm'; ++letter) {
        std::string name(1'000'000, letter);
        name.back() = '.';
        expected.push_back(packet(33, u16(2) + counted(name)));
        call("set_nick_name", {name});
    }
    EXPECT_TRUE(until([&] { return client.partly_sent() > 0; }));
    // Ticks that find the socket full must neither skip bytes nor send them twice.
    for (int tick = 0; tick < 50; ++tick)
        client.updateTick();
    *reading = true;
    ASSERT_TRUE(until([&] { return calls.size() == expected.size(); }));
    // A plain comparison, because a failed matcher would print megabytes of text.
    EXPECT_TRUE(calls.items() == expected);
}

TEST_P(BothClients, HandleOnePacketATickAndLoseNoneOfAFlood)
{
    constexpr int flood = 300;
    std::string bytes = attached;
    for (int number = 1; number <= flood; ++number)
        bytes += renaming(std::to_string(number));
    // The 300 renamings are sent twice. The first run is checked one by one, the second is left
    // over to fill the receive queue.
    script(says_and_closes(welcome()), says(bytes + bytes.substr(attached.size())));
    call("rank_req", {1});
    ASSERT_TRUE(until([&] { return player.name == "1"; }));
    for (int number = 2; number <= flood; ++number) {
        const std::string before = player.name;
        // The name is looked at after each tick. A tick that handled two packets would jump from 1
        // to 3, and the next check would fail.
        ASSERT_TRUE(until([&] { return player.name != before; }));
        ASSERT_EQ(player.name, std::to_string(number));
    }
    // The receive thread is now waiting for room in its queue.
    client.finit();
    EXPECT_TRUE(recovers());
}

TEST_P(BothClients, OnThePhoneTakeAServerThatSpeaksFirstForAFailedConnect)
{
    install_phone_bridge();
    // This server has its script directly and not through serve, so it speaks without waiting for
    // the client's first packet.
    const LoopbackServer hasty(says("hello"));
    client.setHostPort("127.0.0.1", hasty.port());
    EXPECT_FALSE(call("rank_req", {1}));
    EXPECT_FALSE(client.connected());
    client.setHostPort("127.0.0.1", login_server.port());
    EXPECT_TRUE(recovers());
}

using BlockingClient = Servers;

TEST_F(BlockingClient, StopsAtAMessageOutOfTurnAndDisconnectsFromOneThatStalls)
{
    // A referral without the login result before it. The single login shows that the client did
    // not follow it.
    script(says(referral(base_server.port())), {});
    EXPECT_FALSE(g_socket_mgr2().rpc_call_loginBlocking("rank_req", {1}));
    EXPECT_TRUE(g_socket_mgr2().connected());
    EXPECT_EQ(logins.size(), 1u);

    g_socket_mgr2().finit();
    // Five bytes are a whole length and only one byte of the body, so the rest of the packet never
    // comes.
    script(says(welcome().substr(0, 5)), {});
    EXPECT_FALSE(g_socket_mgr2().rpc_call_loginBlocking("rank_req", {1}));
    EXPECT_THAT(take_window_calls(), ElementsAre("loginfial.show"));
}

TEST_F(BlockingClient, TellsTheServerTheLocalNickNameWheneverItHasAnother)
{
    // Number 2 is the nick name among the properties and set_nick_name among the methods, so the
    // same bytes serve as a record in packets 3 and 4 and as a call in packet 33.
    const auto nick = [](std::string_view name) { return u16(2) + counted(name); };
    NameMgr::set_nick_name("Local");
    // The empty nick in the attach brings the first correction and "Other" the second. "Local"
    // matches and brings none, and the stray referral is only logged.
    script(says_and_closes(welcome()), says(packet(3, u16(1) + u32(1) + u32(1) + nick("")) + packet(4, nick("Local")) +
                                            referral(1) + packet(4, nick("Other"))));
    EXPECT_TRUE(g_socket_mgr2().rpc_call_loginBlocking("rank_req", {1}));
    ASSERT_TRUE(tick_until(g_socket_mgr2(), [&] { return calls.size() == 3; }));
    EXPECT_THAT(calls.items(), ElementsAre(packet(33, nick("Local")), rank_req(1), packet(33, nick("Local"))));
    EXPECT_EQ(player.nick_name, "Other");
    EXPECT_TRUE(log.contains("unexpected message 2"));

    // With both names empty the client must still end up with a local one and send it.
    NameMgr::set_nick_name("");
    g_entity_mgr().player.set_nick_name("");
    ASSERT_TRUE(tick_until(g_socket_mgr2(), [&] { return calls.size() == 4; }));
    EXPECT_TRUE(NameMgr::has_nick_name());
    EXPECT_EQ(calls.items().back(), packet(33, nick(NameMgr::get_nick_name())));
}

using ReceiveThread = OnlineTest;

TEST_F(ReceiveThread, JoinsAStreamThatIsCutAtAnyByteAndReportsItsEndLast)
{
    const std::string stream = renaming("Ann") + packet(9) + renaming("Bea");
    // The server sends up to the cut that the client names, and the rest when the client speaks again.
    const LoopbackServer server([&](int socket) {
        // The last byte of the prompt carries the cut, which fits because the stream is only a few
        // dozen bytes long.
        const std::size_t cut = read_frame(socket).value_or("?").back();
        send_all(socket, stream.substr(0, cut));
        if (read_frame(socket))
            send_all(socket, stream.substr(cut));
    });
    engine::ODSocket socket;
    // Both ends are included: at 0 nothing comes before the second prompt, at the full size
    // nothing comes after it.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        engine::Pluto prompt;
        prompt.encode(cut);
        prompt.endPluto();
        socket.create();
        socket.setNonBlocking();
        socket.connect("127.0.0.1", server.port());
        ASSERT_EQ(socket.sendPlutoBlocking(prompt, 30s), engine::PlutoStatus::ok);
        socket.createThread();
        // Gives the receive thread time to take the first part before the second prompt releases
        // the rest.
        std::this_thread::sleep_for(3ms);
        ASSERT_EQ(socket.sendPlutoBlocking(prompt, 30s), engine::PlutoStatus::ok);

        std::string gathered;
        ASSERT_TRUE(step_until([&] {
            auto next = socket.getPlutoFromThread();
            if (next.packet) {
                // Turns the packet back into the form in which it was sent, so it can be compared
                // with the stream.
                next.packet->cryto();
                gathered += next.packet->bytes();
            }
            // Waiting stops here, so an end reported before the last packet would leave the
            // gathered text short.
            return next.status == engine::PlutoStatus::peer_closed;
        }));
        EXPECT_EQ(gathered, stream) << "cut at " << cut;
        socket.quitThread();
        EXPECT_EQ(socket.getPlutoFromThread().status, engine::PlutoStatus::no_thread);
    }
}

} // namespace
} // namespace bw
