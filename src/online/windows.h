// What the online clients ask of the windows of an online game. An owner registers dialogs that offer these under the
// keys below; the clients call nothing on a window that has not been made.
#pragma once

#include "engine/storage/json.h"

#include <cstdint>
#include <string>

namespace bw {

// Any dialog will do for this one.
inline constexpr const char* waiting_window_key = "httploading";

struct LoginWindow {
    static constexpr const char* key = "login";
    virtual ~LoginWindow() = default;
    virtual void initGamedata() = 0;
    virtual void nameErr() = 0;
    virtual void netErr() = 0;
};

struct FailureWindow {
    static constexpr const char* key = "loginfial";
    virtual ~FailureWindow() = default;
    virtual void connectFial() = 0;
};

struct GoodsWindow {
    static constexpr const char* key = "buygoods";
    virtual ~GoodsWindow() = default;
    virtual void enter() = 0;
};

struct RankingWindow {
    static constexpr const char* key = "ranklist";
    virtual ~RankingWindow() = default;
    // From the HTTP service.
    virtual void updataList(int kind, const engine::Json& reply) = 0;
    // From the base server.
    virtual void updataList(int kind, const engine::Json& list, std::int64_t first, std::int64_t second) = 0;
};

struct ChatWindow {
    static constexpr const char* key = "Wechat";
    virtual ~ChatWindow() = default;
    virtual void sendOver(int net_status, const std::string& body) = 0;
    virtual void get_chatOver(int net_status, const engine::Json& messages) = 0;
};

struct FriendsWindow {
    static constexpr const char* key = "friendlist";
    virtual ~FriendsWindow() = default;
    virtual void updataList(const engine::Json& friends) = 0;
};

struct MailWindow {
    static constexpr const char* key = "friendMes";
    virtual ~MailWindow() = default;
    virtual void updataList(const engine::Json& mails) = 0;
    virtual void senUpdata() = 0;
};

} // namespace bw
