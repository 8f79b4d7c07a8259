// The client of the call service: it wraps calls in envelopes and routes what comes back to the call modules.
#pragma once

#include "engine/net/tcp_client.h"
#include "engine/storage/json.h"
#include "online/rpc/rpc_event.h"

#include <map>
#include <variant>

namespace bw {

enum class MsgType { request = 1, reply = 2, push = 3 };

// Decoded on success. With an error code, or when the service sent no body, it is the text as it came.
using RpcBody = std::variant<std::string, engine::Json>;

struct RpcMessage {
    // The error code that the client gives to a success whose body is not JSON.
    static constexpr int unreadable_body = -1;

    MsgType msg_type;
    int module_id;
    int function_id;
    std::int64_t now_time;
    int error_code;
    RpcBody body;
};

struct ModuleEntry {
    // May be empty.
    std::function<void(const RpcMessage&)> dispatch;
};

class TcpClientMgr {
public:
    using Modules = std::map<int, ModuleEntry>;
    using ConnectionEvent = RpcEvent<const std::string&>;

    // Makes the three connection events anew, so listen to them after this.
    static void init(const std::string& host, int port);
    static void call(int module_id, int function_id, const engine::Json& argument);
    static void close();
    // The client never connects again by itself.
    static void again();
    // Writes the state of the connection to the log.
    static void status();
    static void callback_by_tcp(engine::TcpEvent event, const std::string& data);

    static Modules& game_modules();
    static ConnectionEvent& ConnSuccess_Event();
    static ConnectionEvent& ConnFailure_Event();
    static ConnectionEvent& ConnClose_Event();
};

} // namespace bw
