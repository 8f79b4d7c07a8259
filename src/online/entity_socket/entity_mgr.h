// The one entity that a base server attaches: the logged-in player.
#pragma once

#include "online/entity_socket/wire_value.h"

namespace bw {

class NetPlayer {
public:
    // It throws a DataError when the values are not those that it takes.
    using Operation = void (*)(NetPlayer&, const WireValues&);

    // What a server may call by name: a client method, or "set_" and a property. Null for any other name.
    static Operation operation(std::string_view name);

    void init();
    void onInit() const;
    void onDestroy() const;

    void set_name(const std::string& text) { name = text; }
    // The local nick name wins: a server that has another is told so.
    void set_nick_name(const std::string& text);

    void test_resp(const WireValues& values) const;
    void rank_resp(int kind, const std::string& list_text, std::int64_t first, std::int64_t second) const;
    void pay_resp(const WireValues& values) const;
    void get_server_time_resp(std::int64_t client_time, std::int64_t server_time);

    int id = 0;
    std::string type;
    std::uint32_t dbid = 0;
    std::uint32_t entity_id = 0;
    std::string name;
    std::string nick_name;
    std::int64_t clienttime = 0;
    std::int64_t servertime = 0;
};

class EntityMgr {
public:
    void init() { player = {}; }
    void changePlayer(const std::string& type_name, std::uint32_t entity_id, std::uint32_t dbid);
    // Only announces the player's end; its fields stay.
    void clearPlayer() const { player.onDestroy(); }

    // The last attached player's, kept across runs.
    static std::int64_t get_dbid();
    static void set_dbid(std::int64_t dbid);

    // The client keeps no entity but the player.
    void createEntity(const std::string&, std::uint32_t, std::uint32_t) {}
    void destroyEntity(std::uint32_t) {}

    NetPlayer player;
};

EntityMgr& g_entity_mgr();

} // namespace bw
