// The bridge to a phone's own services. A host may install one; the desktop host does not.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace bw {

// Given a result code and a second text, which for a purchase is its pay code.
using PayCallback = std::function<void(const std::string& result, const std::string& data)>;

namespace pay_result {
inline constexpr std::string_view cancelled = "0";
inline constexpr std::string_view paid = "1";
inline constexpr std::string_view failed = "2";
// To an exit request: the game is to ask for itself.
inline constexpr std::string_view confirm_exit = "3";
} // namespace pay_result

class AndroidHelper {
public:
    struct Request {
        // "Pay", "Stat", "Ads", "Share", "sponsor" or "applovin".
        std::string kind;
        std::string code;
        // Further texts, whose meaning depends on the kind.
        std::string a, b, c;
    };

    // For the rest of the run.
    static void install(std::shared_ptr<AndroidHelper> bridge);
    // Null when the host has installed none.
    static AndroidHelper* installed();

    virtual ~AndroidHelper() = default;

    // Answers once, later, on the game's thread.
    virtual void pay(const Request& request, PayCallback callback) = 0;
    virtual void OpenWebURL(const std::string& address) = 0;
    virtual void vibrator(int milliseconds) = 0;
    virtual void blueToothOpend() = 0;
};

} // namespace bw
