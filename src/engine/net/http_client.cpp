#include "engine/net/http_client.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/net/http_transfer.h"

#include <curl/curl.h>

#include <list>

namespace engine {
namespace {

constexpr int unprocessable_content = 422;

struct State {
    std::list<std::optional<HttpTransfer>> transfers;
};

int net_status_of(const HttpReply& reply)
{
    if (reply.ok())
        return net_status::ok;
    if (reply.status == unprocessable_content)
        return net_status::refused_text;
    if (reply.status != 0)
        return reply.status;
    log_line("HTTP request failed: {}", reply.error);
    return reply.connected ? net_status::bad_reply : net_status::no_connection;
}

} // namespace

void HttpClient::get(const std::string& url, Callback callback)
{
    auto& transfers = run_state<State>().transfers;
    const auto place = transfers.emplace(transfers.end());
    place->emplace(HttpRequest{.url = url},
                   [&transfers, place, callback = std::move(callback)](const HttpReply& reply) {
                       transfers.erase(place);
                       callback(net_status_of(reply), reply.ok() ? reply.body : "");
                   });
}

std::string percent_encode(std::string_view text)
{
    // A length of 0 would make libcurl look for the end of the text itself.
    if (text.empty())
        return {};
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

} // namespace engine
