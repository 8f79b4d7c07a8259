#include "online/rpc/tcp_client_mgr.h"

#include "engine/core/clock.h"
#include "engine/net/message_set.h"
#include "engine/storage/asset.h"
#include "online/rpc/call_modules.h"
#include "payment/android_helper.h"
#include "shell/log.h"

namespace bw {
namespace {

using engine::TcpEvent;

struct State {
    TcpClientMgr::Modules game_modules = loaded_call_modules();
    TcpClientMgr::ConnectionEvent success;
    TcpClientMgr::ConnectionEvent failure;
    TcpClientMgr::ConnectionEvent close;
    std::optional<engine::MessageSet> messages;
    engine::TcpClient tcp;
};

State& state()
{
    return engine::run_state<State>();
}

engine::MessageSet& messages()
{
    if (!state().messages)
        throw engine::DataError("no descriptor set is registered");
    return *state().messages;
}

template <class Value>
std::optional<Value> field(const engine::MessageFields& fields, const std::string& path)
{
    const auto found = fields.find(path);
    const Value* value = found == fields.end() ? nullptr : std::get_if<Value>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
}

RpcMessage decode_response(std::string_view bytes)
{
    const engine::MessageFields fields = messages().decode("game.common.response_msg", bytes);
    const auto number = [&](const std::string& path) { return field<std::int64_t>(fields, path).value_or(0); };
    const auto text = field<std::string>(fields, "body_data");
    RpcMessage message{.msg_type = static_cast<MsgType>(number("head_data.msg_type")),
                       .module_id = static_cast<int>(number("head_data.module_id")),
                       .function_id = static_cast<int>(number("head_data.function_id")),
                       .now_time = number("head_data.now_time"),
                       .error_code = static_cast<int>(number("error_code")),
                       .body = text.value_or("")};
    if (message.error_code == 0 && text) {
        if (const auto decoded = engine::Json::try_parse(*text))
            message.body = *decoded;
        else
            message.error_code = RpcMessage::unreadable_body;
    }
    return message;
}

void take_packet(std::string_view bytes)
{
    RpcMessage message{};
    try {
        message = decode_response(bytes);
    } catch (const engine::DataError& error) {
        return logf("TcpClientMgr: a packet was dropped: {}", error.what());
    }
    const auto entry = state().game_modules.find(message.module_id);
    if (entry == state().game_modules.end() || !entry->second.dispatch)
        return logf("TcpClientMgr: nothing dispatches module_id {}", message.module_id);
    entry->second.dispatch(message);
}

} // namespace

void TcpClientMgr::init(const std::string& host, int port)
{
    logf("TcpClientMgr.init: {}:{}", host, port);
    State& client = state();
    const std::string path = AndroidHelper::installed() ? "assets/scripts/rpc/game.pb" : "scripts/rpc/game.pb";
    client.messages = engine::load_asset(path, [](const std::string& bytes) { return engine::MessageSet(bytes); });
    client.success = client.failure = client.close = ConnectionEvent::New();
    client.tcp.init(host, port, callback_by_tcp);
}

void TcpClientMgr::call(int module_id, int function_id, const engine::Json& argument)
{
    logf("TcpClientMgr.call: module_id {}, function_id {}", module_id, function_id);
    const engine::MessageFields request{{"head_data.msg_type", static_cast<int>(MsgType::request)},
                                        {"head_data.module_id", module_id},
                                        {"head_data.function_id", function_id},
                                        {"head_data.now_time", engine::wall_clock().now()},
                                        {"body_data", argument.dump()}};
    try {
        state().tcp.call(messages().encode("game.common.request_msg", request));
    } catch (const engine::DataError& error) {
        logf("TcpClientMgr: the call was dropped: {}", error.what());
    }
}

void TcpClientMgr::close()
{
    state().tcp.close();
}

void TcpClientMgr::again()
{
    state().tcp.again();
}

void TcpClientMgr::status()
{
    logf("TcpClientMgr.status: {}", state().tcp.status());
}

void TcpClientMgr::callback_by_tcp(TcpEvent event, const std::string& data)
{
    switch (event) {
    case TcpEvent::packet: return take_packet(data);
    case TcpEvent::connected: return ConnSuccess_Event()("test");
    case TcpEvent::connect_failed: return ConnFailure_Event()("test");
    case TcpEvent::closed: return ConnClose_Event()("test");
    default: logf("TcpClientMgr: event {}: {}", static_cast<int>(event), data);
    }
}

// clang-format off
TcpClientMgr::Modules& TcpClientMgr::game_modules() { return state().game_modules; }
TcpClientMgr::ConnectionEvent& TcpClientMgr::ConnSuccess_Event() { return state().success; }
TcpClientMgr::ConnectionEvent& TcpClientMgr::ConnFailure_Event() { return state().failure; }
TcpClientMgr::ConnectionEvent& TcpClientMgr::ConnClose_Event() { return state().close; }
// clang-format on

} // namespace bw
