// Fire-and-forget GET requests whose outcome is one number and a body.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Any other net status is an HTTP status outside 200 to 299.
namespace net_status {
inline constexpr int ok = 0;
// The service's HTTP status 422: it refused the characters of a value.
inline constexpr int refused_text = 1;
// Also a certificate that is not trusted, and an address that is not http or https.
inline constexpr int no_connection = -1;
// The reply was cut short, too long, too slow or not of the expected form.
inline constexpr int bad_reply = -2;
} // namespace net_status

class HttpClient {
public:
    // The body is empty unless the status is `ok`.
    using Callback = std::function<void(int status, const std::string& body)>;

    // The callback is called once, from a later step, unless the run ends first. The URL is never logged.
    static void get(const std::string& url, Callback callback);
};

// Makes a text safe as a value in a URL's query.
std::string percent_encode(std::string_view text);

} // namespace engine
