// A developer's script for the call service: it connects, logs in and chains two more calls, and logs what comes back.
#pragma once

#include "online/rpc/tcp_client_mgr.h"

namespace bw {

struct Settings;

namespace rpctest {

void run(const Settings& settings);

// Further links for the chain. The script does not register them.
void GetGeneralList_response(std::int64_t now_time, int error_code, const RpcBody& body);
void GetGeneralDetail_response(std::int64_t now_time, int error_code, const RpcBody& body);
void SetMainGeneral_response(std::int64_t now_time, int error_code, const RpcBody& body);
void GetBagItems_response(std::int64_t now_time, int error_code, const RpcBody& body);

} // namespace rpctest
} // namespace bw
