/*
 * Holds the attached player and carries out what a server asks of it by name. The codec looks a
 * name up in the operations table and calls the entry with the decoded values; the entry unpacks
 * them by position and calls the NetPlayer method. EntityMgr::changePlayer puts a newly attached
 * player in place and stores its dbid.
 */
#include "online/entity_socket/entity_mgr.h"

#include "engine/core/run_state.h"
#include "engine/storage/store.h"
#include "online/entity_socket/name_mgr.h"
#include "online/entity_socket/socket_mgr2.h"
#include "online/windows.h"
#include "shell/log.h"
#include "ui/window/game_ui_manager.h"

namespace bw {
namespace {

constexpr auto number = value_at<std::int64_t>;
constexpr auto text = value_at<std::string>;

// The lambdas capture nothing, so they convert to the plain function pointer Operation. Positions
// must agree with the argument order in the entity definition: rank_resp takes UINT8, STRING,
// UINT32, UINT32 as kind, list, first and second.
constexpr std::pair<std::string_view, NetPlayer::Operation> operations[] = {
    {"onInit", [](NetPlayer& player, const WireValues&) { player.onInit(); }},
    {"onDestroy", [](NetPlayer& player, const WireValues&) { player.onDestroy(); }},
    {"set_name", [](NetPlayer& player, const WireValues& values) { player.set_name(text(values, 0)); }},
    {"set_nick_name", [](NetPlayer& player, const WireValues& values) { player.set_nick_name(text(values, 0)); }},
    {"test_resp", [](NetPlayer& player, const WireValues& values) { player.test_resp(values); }},
    {"pay_resp", [](NetPlayer& player, const WireValues& values) { player.pay_resp(values); }},
    {"rank_resp",
     [](NetPlayer& player, const WireValues& values) {
         player.rank_resp(static_cast<int>(number(values, 0)), text(values, 1), number(values, 2), number(values, 3));
     }},
    {"get_server_time_resp",
     [](NetPlayer& player, const WireValues& values) {
         player.get_server_time_resp(number(values, 0), number(values, 1));
     }},
};

} // namespace

NetPlayer::Operation NetPlayer::operation(std::string_view name)
{
    for (const auto& [known, call] : operations) {
        if (known == name)
            return call;
    }
    return nullptr;
}

// Clears these three fields alone, unlike EntityMgr::init, which replaces the whole player.
void NetPlayer::init()
{
    id = 0;
    type.clear();
    dbid = 0;
}

void NetPlayer::onInit() const
{
    logf("NetPlayer.onInit: id {}, type {}, dbid {}", id, type, dbid);
}

void NetPlayer::onDestroy() const
{
    logf("NetPlayer.onDestroy: id {}, type {}, dbid {}", id, type, dbid);
}

void NetPlayer::set_nick_name(const std::string& text)
{
    // Without this, a device that has no name yet would send an empty one below.
    if (!g_name_mgr::has_nick_name())
        g_name_mgr::set_nick_name(g_name_mgr::create_name());
    if (const std::string local = g_name_mgr::get_nick_name(); text != local)
        g_socket_mgr2().rpc_call_loginBlocking("set_nick_name", {local});
    // Keeps the server's text even when the local name was just sent, so the field can differ from
    // the stored name.
    nick_name = text;
}

void NetPlayer::test_resp(const WireValues& values) const
{
    logf("NetPlayer.test_resp({})", describe(values));
}

void NetPlayer::rank_resp(int kind, const std::string& list_text, std::int64_t first, std::int64_t second) const
{
    // Decoded before the window is sought, so a malformed list is reported even with no ranking
    // window open; a sound one is then dropped.
    const auto list = engine::ODSocket::unpickle(list_text);
    if (!list)
        throw engine::DataError("the ranking is not a table");
    if (auto* window = GameUIManager::find_window<RankingWindow>(RankingWindow::key))
        window->updataList(kind, *list, first, second);
}

void NetPlayer::pay_resp(const WireValues& values) const
{
    logf("NetPlayer.pay_resp({})", describe(values));
}

void NetPlayer::get_server_time_resp(std::int64_t client_time, std::int64_t server_time)
{
    engine::store().set_int("clienttime", client_time);
    engine::store().set_int("servertime", server_time);
    clienttime = client_time;
    servertime = server_time;
}

void EntityMgr::changePlayer(const std::string& type_name, std::uint32_t entity_id, std::uint32_t dbid)
{
    // onDestroy has to come before init to log the old player's values. The type must be set
    // before any property is read, since the codec finds the definition by it.
    player.onDestroy();
    player.init();
    player.type = type_name;
    player.entity_id = entity_id;
    player.dbid = dbid;
    set_dbid(dbid);
}

std::int64_t EntityMgr::get_dbid()
{
    return engine::store().get_int64("dbid");
}

void EntityMgr::set_dbid(std::int64_t dbid)
{
    engine::store().set_int("dbid", dbid);
}

EntityMgr& g_entity_mgr()
{
    return engine::run_state<EntityMgr>();
}

} // namespace bw
