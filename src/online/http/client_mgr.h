// The client of the account service, and the sender of the game service's requests that have reply handlers.
#pragma once

#include "engine/net/http_client.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace bw {

class ClientMgr {
public:
    using Callback = engine::HttpClient::Callback;
    using Query = std::vector<std::pair<std::string_view, std::string>>;

    static void init();
    static void setDeviceId(std::string id);
    static const std::string& user_name();

    // The password travels in the query, so the account host must be https or on a trusted network.
    static void reg(const std::string& name, const std::string& password, Callback callback);
    static void login(const std::string& name, const std::string& password, Callback callback);

    // A request to the game service in the name of this device. The handlers of client_data.h fit as callbacks.
    static void request(std::string_view type, const Query& query, Callback callback);
    static void friend_add(std::int64_t user_id);
    static void friend_del(std::int64_t user_id);
    static void friend_list();
};

} // namespace bw
