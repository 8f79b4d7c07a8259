// Builds and reads the packets of the entity-socket protocol for both socket clients, by the definitions of the
// player's type. Reading a packet that is cut short or holds an unsound value throws a DataError.
#pragma once

#include "online/entity_socket/wire_value.h"

namespace bw::codec {

struct CallReply {
    std::string method;
    WireValues values;
};

// Where message 2 sends the client.
struct BaseServer {
    int port;
    std::string key;
};

engine::Pluto newLoginAppLoginPluto(const std::string& account, const std::string& password);
engine::Pluto newBaseAppLoginPluto(const std::string& key);
// Nothing for an unknown method, or for arguments that do not fit their types.
std::optional<engine::Pluto> client_rpc_req_pluto(const std::string& method, const WireValues& arguments);

BaseServer read_base_server(engine::Pluto& packet);

// Nothing for an unknown method.
std::optional<CallReply> client_rpc_resp_pluto(engine::Pluto& packet);
void client_rpc_resp(engine::Pluto& packet);

// False when the record's width is unknown, so that nothing after it can be read.
bool updatePlayerAttr(engine::Pluto& packet);

} // namespace bw::codec
