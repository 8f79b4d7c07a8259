#include "online/rpc/call_modules.h"

#include "engine/core/run_state.h"
#include "shell/log.h"

namespace bw {
namespace {

using engine::Json;

constexpr RpcFunction heartbeat{RPC_Module_Auth::id, 1, "Heartbeat"};
constexpr RpcFunction login{RPC_Module_Auth::id, 2, "Login"};
constexpr int on_level_push = 2;
constexpr int battle_module = 5;
constexpr int map_module = 4;

struct State {
    std::map<std::pair<int, int>, ReplyEvent> by_module_and_function;
    ReplyEvent on_level;
};

void log_head(std::string_view module, const RpcMessage& message)
{
    logf("{}.dispatch: msg_type {}, module_id {}, function_id {}, now_time {}, error_code {}", module,
         static_cast<int>(message.msg_type), message.module_id, message.function_id, message.now_time,
         message.error_code);
}

void fire(const ReplyEvent& event, const RpcMessage& message)
{
    event(message.now_time, message.error_code, message.body);
}

// A module's functions are numbered from 1 to its last, without gaps.
void fire_up_to(const RpcFunction& last, const RpcMessage& message)
{
    if (message.function_id >= 1 && message.function_id <= last.function_id)
        fire(RpcFunction{last.module_id, message.function_id}.event(), message);
    else
        print("function_id is error", message.function_id);
}

} // namespace

void RpcFunction::operator()(const Json& argument) const
{
    print(name);
    TcpClientMgr::call(module_id, function_id, argument);
}

ReplyEvent& RpcFunction::event() const
{
    return engine::run_state<State>().by_module_and_function[{module_id, function_id}];
}

void RPC_Module_Auth::Heartbeat()
{
    heartbeat(Json::text(""));
}

void RPC_Module_Auth::Login(const LoginRecord& record)
{
    logf("user_id {}, agent_id {}, server_id {}, login_time {}", record.user_id, record.agent_id, record.server_id,
         record.login_time);
    login(Json::object({{"user_id", Json::number(record.user_id)},
                        {"agent_id", Json::number(record.agent_id)},
                        {"channel_id", Json::number(record.channel_id)},
                        {"server_id", Json::number(record.server_id)},
                        {"login_time", Json::number(record.login_time)},
                        {"login_key", Json::text(record.login_key)}}));
}

void RPC_Module_Auth::Logout()
{
    print("Logout");
}

void RPC_Module_Auth::ReLogin(const std::string&)
{
    print("ReLogin");
}

ReplyEvent& RPC_Module_Auth::Heartbeat_Event()
{
    return heartbeat.event();
}

ReplyEvent& RPC_Module_Auth::Login_Event()
{
    return login.event();
}

void RPC_Module_Auth::dispatch(const RpcMessage& message)
{
    log_head("auth", message);
    if (message.function_id == heartbeat.function_id)
        fire(Heartbeat_Event(), message);
    else if (message.function_id == login.function_id)
        fire(Login_Event(), message);
}

ReplyEvent& RPC_Module_Role::OnLevel_Event()
{
    return engine::run_state<State>().on_level;
}

void RPC_Module_Role::dispatch(const RpcMessage& message)
{
    log_head("role", message);
    if (message.msg_type == MsgType::reply)
        fire_up_to(GetOther, message);
    else if (message.msg_type != MsgType::push)
        print("msg_type is error.", static_cast<int>(message.msg_type));
    else if (message.function_id == on_level_push)
        fire(OnLevel_Event(), message);
}

void RPC_Module_General::dispatch(const RpcMessage& message)
{
    log_head("general", message);
    fire_up_to(MergeGeneral, message);
}

void RPC_Module_Instance::dispatch(const RpcMessage& message)
{
    log_head("instance", message);
    fire_up_to(ChallengePoint, message);
}

void RPC_Module_Bag::dispatch(const RpcMessage& message)
{
    log_head("bag", message);
    fire_up_to(SellItem, message);
}

void RPC_Module_Formation::dispatch(const RpcMessage& message)
{
    log_head("formation", message);
    fire_up_to(MovePosition, message);
}

TcpClientMgr::Modules loaded_call_modules()
{
    return {{RPC_Module_Auth::id, {RPC_Module_Auth::dispatch}},
            {RPC_Module_Role::id, {RPC_Module_Role::dispatch}},
            {RPC_Module_General::id, {RPC_Module_General::dispatch}},
            {RPC_Module_Bag::id, {RPC_Module_Bag::dispatch}},
            {RPC_Module_Formation::id, {RPC_Module_Formation::dispatch}},
            {RPC_Module_Instance::id, {RPC_Module_Instance::dispatch}}};
}

void declare_battle_module()
{
    TcpClientMgr::game_modules().try_emplace(battle_module);
}

void declare_map_module()
{
    TcpClientMgr::game_modules().try_emplace(map_module);
}

} // namespace bw
