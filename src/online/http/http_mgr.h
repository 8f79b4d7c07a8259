// The client of the game service: one request at a time, with a waiting window and a failure window when it is slow.
#pragma once

#include "engine/storage/json.h"

#include <functional>

namespace bw {

class HttpMgr {
public:
    // There is a reply only with net status 0, and then only if the body was not empty. When no connection can be
    // made the failure window shows instead, and the callback is not called.
    using Callback = std::function<void(int net_status, const std::optional<engine::Json>& reply)>;

    static constexpr int showLoadingTime = 1;
    static constexpr int showFailTime = 5;

    static void init();
    static void setUrl(std::string address);
    static void setDeviceId(const std::string& id);

    // A request supersedes the one before, whose reply is dropped.
    static void Reques(const std::string& type, Callback callback);
    static void register_(const std::string& role_name, Callback callback);
    // Repeats the last request, if there was one.
    static void recall();

    static void closeHttpDlg();
    static void showErrorDlg();

    static const std::string& test_call();
    static std::string jsonEncode(const engine::Json& table) { return table.dump(); }

private:
    static void send();
    static void reques_check();
    static void re_callBack(int net_status, const std::string& body);
};

// A developer's probe of the game host. It only writes to the log.
void get_ranking_data();
void get_ranking_data_back(int net_status, const std::string& body);

} // namespace bw
