#include "online/rpc/rpctest.h"

#include "online/rpc/call_modules.h"
#include "shell/log.h"
#include "shell/settings.h"

namespace bw::rpctest {
namespace {

using engine::Json;

Json record(const std::string& key, int value)
{
    return Json::object({{key, Json::number(value)}});
}

void log_outcome(std::string_view listener, int error_code)
{
    if (error_code == 0)
        logf("{}: success", listener);
    else
        logf("{}: error_code {}", listener, error_code);
}

void ConnSuccess_Test(const std::string& test_key)
{
    print("ConnSuccess_Test.");
    RPC_Module_Auth::Login({.user_id = 1,
                            .agent_id = 1,
                            .channel_id = 0,
                            .server_id = 1,
                            .login_time = 1'399'101'090,
                            .login_key = test_key});
}

void ConnFailure_Test(const std::string&)
{
    print("ConnFailure_Test.");
}

void ConnClose_Test(const std::string&)
{
    print("ConnClose_Test.");
}

void Login_response(std::int64_t, int error_code, const RpcBody&)
{
    log_outcome("Login_response", error_code);
    RPC_Module_Role::GetSelf(record("role_id", 1));
}

void GetSelf_response(std::int64_t, int error_code, const RpcBody&)
{
    log_outcome("GetSelf_response", error_code);
    RPC_Module_General::GetGeneralList(Json::object());
}

void CreateRole_response(std::int64_t, int error_code, const RpcBody& body)
{
    const Json* role = std::get_if<Json>(&body);
    if (error_code != 0)
        log_outcome("CreateRole_response", error_code);
    else
        logf("CreateRole_response: role_id {}", role && role->has("role_id") ? (*role)["role_id"].dump() : "missing");
}

void GetOther_response(std::int64_t, int error_code, const RpcBody&)
{
    log_outcome("GetOther_response", error_code);
}

void OnLevel_event(std::int64_t, int error_code, const RpcBody&)
{
    log_outcome("OnLevel_event", error_code);
}

} // namespace

void run(const Settings& settings)
{
    TcpClientMgr::init(settings.test_host, settings.test_port);
    TcpClientMgr::ConnSuccess_Event().Reg(nullptr,
                                          [key = settings.test_key](const std::string&) { ConnSuccess_Test(key); });
    TcpClientMgr::ConnFailure_Event().Reg(nullptr, ConnFailure_Test);
    TcpClientMgr::ConnClose_Event().Reg(nullptr, ConnClose_Test);
    RPC_Module_Auth::Login_Event().Reg(nullptr, Login_response);
    RPC_Module_Role::GetSelf_Event().Reg(nullptr, GetSelf_response);
    RPC_Module_Role::CreateRole_Event().Reg(nullptr, CreateRole_response);
    RPC_Module_Role::GetOther_Event().Reg(nullptr, GetOther_response);
    RPC_Module_Role::OnLevel_Event().Reg(nullptr, OnLevel_event);
}

void GetGeneralList_response(std::int64_t, int error_code, const RpcBody&)
{
    log_outcome("GetGeneralList_response", error_code);
    RPC_Module_General::GetGeneralDetail(record("general_id", 2));
}

void GetGeneralDetail_response(std::int64_t, int error_code, const RpcBody&)
{
    log_outcome("GetGeneralDetail_response", error_code);
    RPC_Module_General::SetMainGeneral(record("general_id", 1));
}

void SetMainGeneral_response(std::int64_t, int error_code, const RpcBody&)
{
    log_outcome("SetMainGeneral_response", error_code);
}

void GetBagItems_response(std::int64_t, int error_code, const RpcBody&)
{
    log_outcome("GetBagItems_response", error_code);
}

} // namespace bw::rpctest
