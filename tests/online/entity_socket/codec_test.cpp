/*
 * Checks how entity definitions are numbered and how calls, attaches and replies are turned into
 * bytes and back. Definitions are written as asset files and loaded by initialising the socket
 * manager; the numbers they yield are what the packets carry in place of names. An attach has to
 * come before calls and replies, since the type of the attached player decides which methods a
 * number or name can mean. Received packets go straight into the socket manager without a
 * connection, and their effect is read from the shared player, the log and the recorded window
 * calls.
 */
#include "online/entity_socket/codec.h"

#include "engine/net/xml_parser.h"
#include "online/entity_socket/def_mgr.h"
#include "online/entity_socket/entity_mgr.h"
#include "online/entity_socket/socket_mgr.h"
#include "online/online_test.h"

namespace bw {
namespace {

using namespace peer;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Definitions : public OnlineTest {
protected:
    // The files must be in place before init, which is what loads them into the shared definition
    // manager.
    void define(std::string_view types, std::string_view hero)
    {
        write_asset("entity_defs/entities.xml", types);
        write_asset("entity_defs/Hero.def", hero);
        g_socket_mgr().init();
    }

    // Renders a definition as one text: properties first, then client, base and cell methods, each
    // group opened by a bar. Going through the number maps shows a name once for each number it
    // holds, and at() throws if a number leads to a name without an entry.
    static std::string listing(const EntityDef& entity)
    {
        std::string text;
        for (const auto& [id, name] : entity.propertiesMap.int2str)
            text += fmt::format("{} {}:{}; ", id, name, entity.properties.at(name).type);
        for (const auto& [ids, methods] : {std::tie(entity.clientMethodsMap, entity.clientMethods),
                                           std::tie(entity.baseMethodsMap, entity.baseMethods),
                                           std::tie(entity.cellMethodsMap, entity.cellMethods)}) {
            text += "| ";
            for (const auto& [id, name] : ids.int2str)
                text += fmt::format("{} {}{}; ", id, name, testing::PrintToString(methods.at(name).argsType));
        }
        return text;
    }
};

TEST_F(Definitions, TheShippedAccountIsTheBuiltInOne)
{
    DefMgr built_in;
    built_in.initAccount();
    g_def_mgr().init();
    EXPECT_EQ(g_def_mgr().typeInt2Str, built_in.typeInt2Str);
    EXPECT_EQ(listing(g_def_mgr().entityDefs.at("Account")), listing(built_in.entityDefs.at("Account")));
}

TEST_F(Definitions, NumberNamesInOrderAndLetTheLaterOfTwoWin)
{
    define("<root><Hero/><root/><Account/><Hero/></root>", R"(<root>
        <Properties><hp><type>INT8</type></hp><mp><type>U INT&#9;8</type></mp><hp><type> INT 32</type></hp></Properties>
        <Notes><anything/></Notes>
        <CellMethods><jump><type>U I N T 8</type><type>BLOB</type></jump></CellMethods></root>)");
    // The nested root element takes no number, so Account is 2. Hero is listed twice and keeps
    // both numbers, while the lookup by name gives the later one.
    EXPECT_THAT(g_def_mgr().typeInt2Str, ElementsAre(Pair(1, "Hero"), Pair(2, "Account"), Pair(3, "Hero")));
    EXPECT_EQ(g_def_mgr().typeStr2Int.at("Hero"), 3);
    const EntityDef& hero = g_def_mgr().entityDefs.at("Hero");
    // Numbers 0 and 2 both lead to hp, whose single entry holds the later type, so INT8 shows
    // nowhere. Spaces are dropped from a type name but a tab stays in it.
    EXPECT_EQ(listing(hero), "0 hp:INT32; 1 mp:UINT\t8; 2 hp:INT32; | | | 0 jump{ \"UINT8\", \"BLOB\" }; ");
    EXPECT_EQ(hero.propertiesMap.str2int.at("hp"), 2);
}

TEST_F(Definitions, AnUnsoundFileIsReportedAndCostsOnlyItsOwnType)
{
    const std::string sound = "<root><BaseMethods><run/></BaseMethods></root>";
    // In turn: an empty file, one cut inside the closing BaseMethods tag, a wrong root, a property
    // without a type, and a sound text padded past the size limit. The cut comes after the run
    // element, so the empty baseMethods below also shows that nothing read before the error is
    // kept.
    for (const std::string& file : {std::string(), sound.substr(0, 30), std::string("<other/>"),
                                    std::string("<root><Properties><hp/></Properties></root>"),
                                    sound + std::string(engine::XmlParser::largest_file, ' ')}) {
        define("<root><Hero/><Account/></root>", file);
        EXPECT_EQ(take_faults(), 1) << file.substr(0, 60);
        EXPECT_THAT(g_def_mgr().entityDefs.at("Hero").baseMethods, IsEmpty());
        EXPECT_EQ(g_def_mgr().typeStr2Int.at("Account"), 2);
    }
    define("<root><Missing/></root>", sound);
    EXPECT_EQ(take_faults(), 1);
}

class Codec : public Definitions {
protected:
    Codec()
    {
        // The tests below rely on this order. Properties count name 0, hp 1, speed 2; client
        // methods count every 0, pay_resp 1, get_server_time_resp 2, test_resp 3, set_name 4.
        define("<root><Account/><Hero/></root>", R"(<root>
          <Properties>
            <name><type>STRING</type></name> <hp><type>INT16</type></hp> <speed><type>FLOAT</type></speed>
          </Properties>
          <ClientMethods>
            <every><type>UINT8</type><type>UINT16</type><type>UINT32</type><type>INT8</type><type>INT16</type>
                   <type>INT32</type><type>FLOAT</type><type>BLOB</type><type>NUV_TABLE</type></every>
            <pay_resp/>
            <get_server_time_resp><type>UINT32</type><type>UINT32</type></get_server_time_resp>
            <test_resp><type>FLOAT</type><type>FLOAT</type><type>FLOAT</type><type>FLOAT</type><type>FLOAT</type>
                       <type>FLOAT</type><type>FLOAT</type><type>FLOAT</type><type>FLOAT</type></test_resp>
            <set_name><type>UINT8</type></set_name>
          </ClientMethods>
          <BaseMethods>
            <every><type>UINT16</type><type>BLOB</type><type>INT8</type><type>INT16</type><type>INT32</type></every>
          </BaseMethods></root>)");
    }

    // Drops the four length bytes, so the length written in a frame plays no part here. The result
    // is dereferenced unchecked, so the frame must be one that is accepted.
    static engine::Pluto received(const std::string& frame) { return *engine::Pluto::received(frame.substr(4)); }

    static void receive(const std::string& frame)
    {
        engine::Pluto arrived = received(frame);
        g_socket_mgr().process_pluto(arrived);
    }

    static void attach(int type, const std::string& records = {})
    {
        // The entity id does not fit 16 bits and the database id does not fit a signed 32-bit
        // number, so a field read too narrow or with a sign would show. Property records, if
        // given, follow as number and value.
        receive(packet(3, u16(type) + u32(70'000) + u32(4'000'000'000) + records));
    }

    static std::string call(const std::string& method, const WireValues& arguments)
    {
        const auto built = codec::client_rpc_req_pluto(method, arguments);
        return built ? std::string(built->bytes()) : "nothing";
    }

    static constexpr int account = 1;
    static constexpr int hero = 2;
    const NetPlayer& player = g_entity_mgr().player;
};

TEST_F(Codec, WritesTheDocumentedBytes)
{
    // The length counts what follows it: 2 bytes of message number, 4 and 3 for the account, 4 and
    // 2 for the password make 15, or 0f.
    EXPECT_EQ(codec::newLoginAppLoginPluto("ann", "pw").bytes(), hex("0000000f 001f 5a5a5a59 3b3434 5a5a5a58 2a2d"));
    EXPECT_EQ(codec::newBaseAppLoginPluto("k1").bytes(), hex("00000008 0020 5a5a5a58 316b"));
    attach(account);
    EXPECT_EQ(call("rank_req", {1}), hex("00000005 0021 5a5b 5b"));
    EXPECT_EQ(call("test_pay_req", {0x01020304}), hex("00000008 0021 5a5e 5b58595e"));
    attach(hero);
    // The BLOB argument adds no bytes: 2 for the message, 2 for the method, then 2, 1, 2 and 4 for
    // the numbers make 13, or 0d.
    EXPECT_EQ(call("every", {65535, "left out", -128, -2, -65536}), hex("0000000d 0021 5a5a a5a5 da a5a4 a5a55a5a"));
}

TEST_F(Codec, ReadsTheDocumentedBytes)
{
    attach(account);
    receive(hex("00000009 0005 5a58 5b 5a5a5b76"));
    EXPECT_TRUE(log.contains("NetPlayer.pay_resp(1, 300)")) << log.text();

    attach(hero);
    engine::Pluto every =
        received(hex("00000022 0005 5a5a a5 a5a4 a5a5a5a7 a5 a5a4 a5a5a5a7 5a5a5a58 5a1b 5a5a5a58 0107"));
    // The FLOAT has no bytes in the frame and reads as nothing, and the BLOB after it still starts
    // at the right place. The isEnd check shows that no byte is left over.
    EXPECT_EQ(describe(codec::client_rpc_resp_pluto(every)->values),
              R"(255, 65534, 4294967293, -1, -2, -3, nothing, "\u0000A", [])");
    EXPECT_TRUE(every.isEnd());
}

TEST_F(Codec, BuildsNoCallThatTheServerWouldMisread)
{
    EXPECT_EQ(call("rank_req", {1}), "nothing") << "before any attach";
    attach(account);
    // Besides an unknown method and a missing argument, these are numbers just outside UINT8 on
    // both sides, a text for a number, a number for a text, and a name too long for a packet.
    const std::pair<const char*, WireValues> calls[] = {
        {"no_such_req", {}},
        {"rank_req", {}},
        {"rank_req", {256}},
        {"rank_req", {-1}},
        {"rank_req", {"text"}},
        {"set_nick_name", {7}},
        {"set_nick_name", {std::string(1 << 20, 'n')}},
    };
    for (const auto& [method, arguments] : calls)
        EXPECT_EQ(call(method, arguments), "nothing") << method;
}

TEST_F(Codec, AnAttachReplacesThePlayerOnlyForAKnownType)
{
    EXPECT_EQ(EntityMgr::get_dbid(), 0);
    attach(9);
    EXPECT_TRUE(g_socket_mgr().logged_in());
    EXPECT_EQ(player.type, "");

    // hp has no setter, yet its two bytes must be consumed for the name behind it to be read.
    attach(hero, u16(1) + u16(50) + u16(0) + counted("Ann"));
    EXPECT_TRUE(log.contains("no setter for hp"));
    attach(account);
    attach(9);
    EXPECT_EQ(player.type, "Account");
    // The attach as Account carried no records, so the name is still the one given to the Hero.
    EXPECT_EQ(player.name, "Ann");
    EXPECT_EQ(player.entity_id, 70'000u);
    EXPECT_EQ(EntityMgr::get_dbid(), 4'000'000'000);
    // One for the Hero and one for the Account; the two attaches of type 9 add none.
    EXPECT_EQ(log.count("NetPlayer.onInit"), 2);
}

TEST_F(Codec, NothingIsReadAfterARecordOfUnknownWidth)
{
    const std::string looks_like_a_record = u16(0) + counted("Mallory");
    // A property that does not exist, the FLOAT speed, and a text whose length runs past the
    // packet. If reading went on after one of them, the record behind it could change the name.
    for (const std::string& broken : {u16(99), u16(2), u16(0) + u32(0xffffffff)}) {
        log.clear();
        attach(hero, u16(0) + counted("Ann") + broken + looks_like_a_record);
        EXPECT_EQ(player.name, "Ann");
        EXPECT_TRUE(log.contains("NetPlayer.onInit"));
    }
}

TEST_F(Codec, RepliesReachThePlayerWithUpToEightValues)
{
    attach(hero);
    receive(packet(5, u16(1)));
    EXPECT_TRUE(log.contains("NetPlayer.pay_resp()"));
    receive(packet(5, u16(2) + u32(11) + u32(22)));
    EXPECT_EQ(std::pair(player.clienttime, player.servertime), std::pair(11L, 22L));
    // test_resp is defined with nine values, one more than can be handed to the player.
    receive(packet(5, u16(3)));
    EXPECT_FALSE(log.contains("NetPlayer.test_resp"));
    receive(packet(5, u16(4) + u8(1)));
    EXPECT_TRUE(log.contains("not of the expected type"));
}

TEST_F(Codec, AnUnsoundReplyIsLoggedAndReachesNobody)
{
    make_windows();
    attach(account);
    const auto ranking = [](std::string_view list) { return u16(1) + u8(2) + counted(list) + u32(3) + u32(4); };
    const std::string sound = ranking(R"([[1,"Ann",900]])");
    std::vector<std::string> packets{packet(5, ranking("[[1,")), packet(5, ranking("os.exit()")),
                                     packet(5, ranking("7")), packet(5, u16(3)), packet(77, sound)};
    // Each proper prefix of the sound reply, from the empty one to the one that lacks only its
    // last byte.
    for (std::size_t size = 0; size < sound.size(); ++size)
        packets.push_back(packet(5, sound.substr(0, size)));
    for (const std::string& unsound : packets) {
        log.clear();
        receive(unsound);
        EXPECT_NE(log.text(), "");
    }
    EXPECT_THAT(take_window_calls(), IsEmpty());

    // The same reply in full still gets through, so the empty list above is not due to a window
    // that cannot be reached.
    receive(packet(5, sound));
    EXPECT_THAT(take_window_calls(), ElementsAre(R"(ranklist.updataList 2 [[1,"Ann",900]] 3 4)"));
}

TEST(Unpickle, TakesTheLargestTableThatFitsAPacketAndCountsOnlyRealNesting)
{
    std::string rows = "[{}";
    while (rows.size() < engine::largest_message)
        rows += ",{}";
    EXPECT_TRUE(engine::ODSocket::unpickle(rows + ']'));

    const std::string open(100, '[');
    // The escaped quote does not end the string, so the hundred brackets are plain text inside it.
    EXPECT_TRUE(engine::ODSocket::unpickle(R"(["\")" + open + R"("])"));
    // Here the backslash is the escaped one and the string ends, so the brackets count: with the
    // outer one they nest 101 deep. The text is balanced and is refused for its depth alone.
    EXPECT_FALSE(engine::ODSocket::unpickle(R"(["\\",)" + open + std::string(101, ']')));
}

} // namespace
} // namespace bw
