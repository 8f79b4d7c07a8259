// The message ids, login results and time-outs of the entity-socket protocol.
#pragma once

#include <chrono>
#include <cstdint>

namespace bw {

enum MessageId : std::uint16_t {
    MSGID_CLIENT_LOGIN_RESP = 1,
    MSGID_CLIENT_NOTIFY_ATTACH_BASEAPP = 2,
    MSGID_CLIENT_ENTITY_ATTACHED = 3,
    MSGID_CLIENT_AVATAR_ATTRI_SYNC = 4,
    MSGID_CLIENT_RPC_RESP = 5,
    MSGID_LOGINAPP_LOGIN = 31,
    MSGID_BASEAPP_CLIENT_LOGIN = 32,
    MSGID_BASEAPP_CLIENT_RPCALL = 33,
};

enum LoginResult : std::uint8_t {
    ENUM_LOGIN_SUCCESS = 0,
    ENUM_LOGIN_RET_ACCOUNT_PASSWD_NOMATCH = 1,
    ENUM_LOGIN_NO_SERVICE = 2,
};

inline constexpr std::chrono::milliseconds TIME_OUT_CONNECT_SELECT{900};
inline constexpr std::chrono::milliseconds TIME_OUT_SEND_PLUTO{900};
inline constexpr std::chrono::milliseconds TIME_OUT_RECV_SELECT{900};
inline constexpr std::chrono::milliseconds TIME_OUT_RECV_PLUTO{900};
// A connection is closed this long after the last call, by the wall clock.
inline constexpr std::chrono::seconds TIME_OUT_AFTER_CONNECT{300};

} // namespace bw
