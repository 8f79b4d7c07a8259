// The addresses of the two HTTP services, each up to where the request type goes.
#pragma once

#include "engine/net/http_client.h"
#include "shell/settings.h"

namespace bw {

inline std::string account_service_url()
{
    return settings().account_host + "/kelmar/api.php?type=";
}

inline std::string game_service_url()
{
    return settings().game_host + "/dreb/api.php?type=";
}

inline std::string query_item(std::string_view key, std::string_view value)
{
    return std::string("&").append(key) + '=' + engine::percent_encode(value);
}

} // namespace bw
