#include "online/http/client_mgr.h"

#include "engine/core/run_state.h"
#include "online/http/client_data.h"
#include "online/http/urls.h"
#include "shell/log.h"

namespace bw {
namespace {

struct State {
    std::string user_name = "28463451726";
};

void account_request(std::string_view type, const std::string& name, const std::string& password,
                     ClientMgr::Callback callback)
{
    engine::HttpClient::get(account_service_url().append(type) + query_item("user_name", name) +
                                query_item("agent_id", "tavrin") + query_item("channel_id", "test") +
                                query_item("user_pass", password),
                            std::move(callback));
}

} // namespace

void ClientMgr::init()
{
    print("ClientMgr.init");
    engine::run_state<State>() = {};
}

void ClientMgr::setDeviceId(std::string id)
{
    engine::run_state<State>().user_name = std::move(id);
}

const std::string& ClientMgr::user_name()
{
    return engine::run_state<State>().user_name;
}

void ClientMgr::reg(const std::string& name, const std::string& password, Callback callback)
{
    account_request("reg", name, password, std::move(callback));
}

void ClientMgr::login(const std::string& name, const std::string& password, Callback callback)
{
    account_request("getloginkey", name, password, std::move(callback));
}

void ClientMgr::request(std::string_view type, const Query& query, Callback callback)
{
    std::string url = game_service_url().append(type) + query_item("user", user_name());
    for (const auto& [key, value] : query)
        url += query_item(key, value);
    engine::HttpClient::get(url, std::move(callback));
}

void ClientMgr::friend_add(std::int64_t user_id)
{
    request("friend_add", {{"user_id", std::to_string(user_id)}}, friend_add_callback_by_http);
}

void ClientMgr::friend_del(std::int64_t user_id)
{
    request("friend_del", {{"user_id", std::to_string(user_id)}}, friend_del_callback_by_http);
}

void ClientMgr::friend_list()
{
    request("friend_list", {}, friend_list_callback_by_http);
}

} // namespace bw
