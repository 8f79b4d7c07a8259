#include "online/http/http_mgr.h"

#include "engine/core/lifetime.h"
#include "engine/core/run_state.h"
#include "online/http/server_time.h"
#include "online/http/urls.h"
#include "online/windows.h"
#include "shell/game_manager.h"
#include "shell/log.h"
#include "shell/timer.h"
#include "ui/window/game_ui_manager.h"

namespace bw {
namespace {

namespace status = engine::net_status;

struct Request {
    std::string requestStr;
    // What follows the device id in the query.
    std::string rest;
    HttpMgr::Callback callback;
};

struct State {
    std::string baseUrl = game_service_url();
    std::string userStr;
    std::optional<Request> last;
    engine::Lifetime in_flight;
    timer retime;
    int waitCount = 0;
    bool isLoadingShown = false;
    bool isFailShown = false;
};

State& state()
{
    return engine::run_state<State>();
}

void stop_watchdog()
{
    state().retime.stop();
    state().waitCount = 0;
}

void hide_if_shown(const char* key, bool& shown)
{
    if (std::exchange(shown, false))
        GameUIManager::hide_window(key);
}

} // namespace

void HttpMgr::init()
{
    State& client = state();
    client.baseUrl = game_service_url();
    client.userStr.clear();
    client.last.reset();
    stop_watchdog();
}

void HttpMgr::setUrl(std::string address)
{
    state().baseUrl = std::move(address);
}

void HttpMgr::setDeviceId(const std::string& id)
{
    state().userStr = query_item("user", id);
}

void HttpMgr::Reques(const std::string& type, Callback callback)
{
    state().last = Request{type, "", std::move(callback)};
    send();
}

void HttpMgr::register_(const std::string& role_name, Callback callback)
{
    state().last = Request{"reg", query_item("role", role_name), std::move(callback)};
    send();
}

void HttpMgr::recall()
{
    closeHttpDlg();
    if (state().last)
        send();
}

void HttpMgr::send()
{
    State& client = state();
    closeHttpDlg();
    stop_watchdog();
    client.retime.start(1, [](double) { reques_check(); });
    client.in_flight.renew();
    engine::HttpClient::get(client.baseUrl + client.last->requestStr + client.userStr + client.last->rest,
                            client.in_flight.guard(re_callBack));
}

void HttpMgr::closeHttpDlg()
{
    hide_if_shown(waiting_window_key, state().isLoadingShown);
    hide_if_shown(FailureWindow::key, state().isFailShown);
}

void HttpMgr::showErrorDlg()
{
    if (!std::exchange(state().isFailShown, true))
        GameUIManager::show_window(FailureWindow::key);
}

const std::string& HttpMgr::test_call()
{
    return state().baseUrl;
}

void HttpMgr::reques_check()
{
    State& client = state();
    ++client.waitCount;
    if (client.waitCount >= showLoadingTime && !client.isLoadingShown && !client.isFailShown) {
        client.isLoadingShown = true;
        GameUIManager::show_window(waiting_window_key);
    } else if (client.waitCount >= showFailTime) {
        hide_if_shown(waiting_window_key, client.isLoadingShown);
        showErrorDlg();
    }
}

void HttpMgr::re_callBack(int net_status, const std::string& body)
{
    // A copy, because the callback may send the next request.
    const Callback callback = state().last ? state().last->callback : nullptr;
    stop_watchdog();
    closeHttpDlg();
    if (net_status == status::no_connection)
        return showErrorDlg();

    std::optional<engine::Json> reply;
    if (net_status == status::ok && callback && !body.empty()) {
        reply = engine::Json::try_parse(body);
        if (!reply)
            net_status = status::bad_reply;
        else if (const auto server_time = server_time_of(*reply))
            GameManager::setServertime(*server_time);
    }
    if (net_status != status::ok)
        logf("HttpMgr: net status {}", net_status);
    if (callback)
        callback(net_status, reply);
}

void get_ranking_data()
{
    engine::HttpClient::get(settings().game_host + "/pelgo/api.php?type=ranking", get_ranking_data_back);
}

void get_ranking_data_back(int net_status, const std::string& body)
{
    const auto reply = engine::Json::try_parse(body);
    logf("get_ranking_data_back: net status {}, reply {}", net_status, reply ? reply->dump() : "unreadable");
}

} // namespace bw
