#include "online/http/client_data.h"

#include "online/http/client_mgr.h"
#include "online/http/server_time.h"
#include "online/windows.h"
#include "shell/game_manager.h"
#include "shell/log.h"
#include "ui/window/game_ui_manager.h"

#include <algorithm>

namespace bw {
namespace {

using engine::Json;
using Fields = std::initializer_list<std::string_view>;
namespace status = engine::net_status;

template <class Window>
Window* window()
{
    return GameUIManager::find_window<Window>(Window::key);
}

void show_failure()
{
    GameUIManager::show_window(FailureWindow::key);
}

// So that a peer cannot forge lines of the log, or steer the terminal that shows it.
std::string on_one_line(std::string_view text)
{
    std::string line(text);
    std::ranges::replace_if(
        line, [](unsigned char byte) { return byte < ' '; }, ' ');
    return line;
}

// Writes the handler's log line.
bool succeeded(std::string_view request, int net_status, std::string_view body)
{
    if (net_status == status::ok)
        logf("{}_callback_by_http: {}", request, on_one_line(body));
    else
        logf("{}_callback_by_http: net status {}", request, net_status);
    return net_status == status::ok;
}

void log_fields(const Json& record, Fields fields)
{
    std::string line;
    for (const std::string_view field : fields)
        line += fmt::format(" {}={}", field, record.has(field) ? record[field].dump() : "null");
    print(line);
}

void log_rows(const Json& list, Fields fields)
{
    // A reply has room for two million rows, and a line for each would hold the game for seconds.
    constexpr std::size_t most_rows = 200;
    for (std::size_t row = 0; row < std::min(list.size(), most_rows); ++row)
        log_fields(list.at(row), fields);
}

bool has_list(const Json& reply, std::string_view key)
{
    return reply.has(key) && reply[key].is_list();
}

// Nothing when the request failed, or its body is not JSON of the wanted form.
template <class Wanted>
std::optional<Json> decoded(std::string_view request, int net_status, const std::string& body, Wanted wanted)
{
    std::optional<Json> reply = Json::try_parse(body);
    if (net_status == status::ok && !(reply && wanted(*reply)))
        net_status = status::bad_reply;
    return succeeded(request, net_status, body) ? reply : std::nullopt;
}

// For the replies that carry the server's clock, which it stores.
std::optional<Json> timed_reply(std::string_view request, int net_status, const std::string& body, Fields fields)
{
    std::optional<Json> reply = decoded(request, net_status, body, server_time_of);
    if (reply) {
        log_fields(*reply, fields);
        GameManager::setServertime(*server_time_of(*reply));
    }
    return reply;
}

void take_ranking(int kind, int net_status, const std::string& body)
{
    const auto reply = timed_reply(fmt::format("get_ranking{}", kind), net_status, body, {"stime"});
    if (!reply)
        return show_failure();
    if (has_list(*reply, "rank"))
        log_rows((*reply)["rank"], {"sn", "role_name", "point"});
    if (auto* ranking = window<RankingWindow>())
        ranking->updataList(kind, *reply);
}

template <class Window>
void take_list(std::string_view request, int net_status, const std::string& body, std::string_view key, Fields fields)
{
    const auto reply = decoded(request, net_status, body, [key](const Json& json) { return has_list(json, key); });
    if (!reply)
        return show_failure();
    log_rows((*reply)[key], fields);
    if (auto* list = window<Window>())
        list->updataList((*reply)[key]);
}

bool take_chat_messages(int net_status, const std::string& body)
{
    const auto messages = decoded("chat_getmsg", net_status, body, std::mem_fn(&Json::is_list));
    if (!messages) {
        show_failure();
        return false;
    }
    log_rows(*messages, {"name", "time", "msg"});
    if (auto* chat = window<ChatWindow>())
        chat->get_chatOver(net_status, *messages);
    return true;
}

// The account service's replies carry the login key, so this stands in the log for their bodies.
constexpr std::string_view account_success = "success";

} // namespace

void reg_callback_by_http(int net_status, const std::string&)
{
    const bool registered = succeeded("reg", net_status, account_success);
    auto* login = window<LoginWindow>();
    if (!login)
        return;
    if (registered)
        login->initGamedata();
    else if (net_status == status::refused_text)
        login->nameErr();
    else
        login->netErr();
}

void login_callback_by_http(int net_status, const std::string& body)
{
    const auto reply = Json::try_parse(body);
    const auto server_time = reply ? server_time_of(*reply) : std::nullopt;
    if (net_status == status::ok && !server_time)
        net_status = status::bad_reply;

    auto* login = window<LoginWindow>();
    if (!succeeded("login", net_status, account_success)) {
        if (login)
            login->netErr();
        return;
    }
    if (login)
        login->initGamedata();
    GameManager::setUserFightLife(
        regrown_fight_lives(GameManager::getUserFightLife(), GameManager::getServertime(), *server_time));
    GameManager::setServertime(*server_time);
}

void connect_callback_by_http(int net_status, const std::string& body)
{
    if (succeeded("connect", net_status, body))
        return;
    if (auto* failure = window<FailureWindow>())
        failure->connectFial();
}

void play_start_callback_by_http(int net_status, const std::string& body)
{
    if (!timed_reply("play_start", net_status, body, {"gold", "stime"}))
        show_failure();
    else if (auto* goods = window<GoodsWindow>())
        goods->enter();
}

void play_end_callback_by_http(int net_status, const std::string& body)
{
    if (!timed_reply("play_end", net_status, body, {"tower_max", "stime"}))
        show_failure();
}

void get_ranking1_callback_by_http(int net_status, const std::string& body)
{
    take_ranking(1, net_status, body);
}

void get_ranking2_callback_by_http(int net_status, const std::string& body)
{
    take_ranking(2, net_status, body);
}

void get_tower_callback_by_http(int net_status, const std::string& body)
{
    const auto reply = timed_reply("get_tower", net_status, body, {"stime"});
    if (reply && has_list(*reply, "tower"))
        log_rows((*reply)["tower"], {"id", "star", "point"});
}

void buy_item_callback_by_http(int net_status, const std::string& body)
{
    timed_reply("buy_item", net_status, body, {"stime"});
}

void buy_gold_callback_by_http(int net_status, const std::string& body)
{
    timed_reply("buy_gold", net_status, body, {"stime", "gold"});
}

void use_gold_callback_by_http(int net_status, const std::string& body)
{
    timed_reply("use_gold", net_status, body, {"stime", "gold"});
}

void chat_enter_callback_by_http(int net_status, const std::string& body)
{
    if (!succeeded("chat_enter", net_status, body))
        show_failure();
}

void chat_leave_callback_by_http(int net_status, const std::string& body)
{
    succeeded("chat_leave", net_status, body);
}

void chat_send_callback_by_http(int net_status, const std::string& body)
{
    if (!succeeded("chat_send", net_status, body))
        return show_failure();
    if (!take_chat_messages(net_status, body))
        return;
    if (auto* chat = window<ChatWindow>())
        chat->sendOver(net_status, body);
}

void chat_getmsg_callback_by_http(int net_status, const std::string& body)
{
    take_chat_messages(net_status, body);
}

void friend_add_callback_by_http(int net_status, const std::string& body)
{
    if (!succeeded("friend_add", net_status, body))
        show_failure();
}

void friend_del_callback_by_http(int net_status, const std::string& body)
{
    if (succeeded("friend_del", net_status, body))
        ClientMgr::friend_list();
    else
        show_failure();
}

void friend_list_callback_by_http(int net_status, const std::string& body)
{
    take_list<FriendsWindow>("friend_list", net_status, body, "friends", {"user_id", "role_name", "newmsg"});
}

void mail_list_callback_by_http(int net_status, const std::string& body)
{
    take_list<MailWindow>("mail_list", net_status, body, "mails", {"f_role_name", "t_role_name", "msg", "add_time"});
}

void mail_send_callback_by_http(int net_status, const std::string& body)
{
    if (!succeeded("mail_send", net_status, body))
        show_failure();
    else if (auto* mail = window<MailWindow>())
        mail->senUpdata();
}

} // namespace bw
