// The handlers of the HTTP services' replies, one for each request: they keep the server's clock and tell the windows.
// A body that lacks what its handler needs counts as a failed request.
#pragma once

#include <string>

namespace bw {

void reg_callback_by_http(int net_status, const std::string& body);
void login_callback_by_http(int net_status, const std::string& body);
void connect_callback_by_http(int net_status, const std::string& body);

void play_start_callback_by_http(int net_status, const std::string& body);
void play_end_callback_by_http(int net_status, const std::string& body);
void get_ranking1_callback_by_http(int net_status, const std::string& body);
void get_ranking2_callback_by_http(int net_status, const std::string& body);
void get_tower_callback_by_http(int net_status, const std::string& body);

void buy_item_callback_by_http(int net_status, const std::string& body);
void buy_gold_callback_by_http(int net_status, const std::string& body);
void use_gold_callback_by_http(int net_status, const std::string& body);

void chat_enter_callback_by_http(int net_status, const std::string& body);
void chat_leave_callback_by_http(int net_status, const std::string& body);
void chat_send_callback_by_http(int net_status, const std::string& body);
void chat_getmsg_callback_by_http(int net_status, const std::string& body);

void friend_add_callback_by_http(int net_status, const std::string& body);
void friend_del_callback_by_http(int net_status, const std::string& body);
void friend_list_callback_by_http(int net_status, const std::string& body);
void mail_list_callback_by_http(int net_status, const std::string& body);
void mail_send_callback_by_http(int net_status, const std::string& body);

} // namespace bw
