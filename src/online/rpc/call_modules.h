// The named calls of the call service, module by module, and the events that their replies fire.
#pragma once

#include "online/rpc/tcp_client_mgr.h"

namespace bw {

// Fired with the message's time stamp, error code and body.
using ReplyEvent = RpcEvent<std::int64_t, int, const RpcBody&>;

// One function of a module: call it to send the request.
struct RpcFunction {
    int module_id;
    int function_id;
    std::string_view name;

    void operator()(const engine::Json& argument) const;
    ReplyEvent& event() const;
};

struct LoginRecord {
    std::int64_t user_id = 0;
    int agent_id = 0;
    int channel_id = 0;
    int server_id = 0;
    std::int64_t login_time = 0;
    std::string login_key;
};

struct RPC_Module_Auth {
    static constexpr int id = 1;

    static void Heartbeat();
    static void Login(const LoginRecord& record);
    // These two only write to the log.
    static void Logout();
    static void ReLogin(const std::string& login_key);

    static ReplyEvent& Heartbeat_Event();
    static ReplyEvent& Login_Event();

    static void dispatch(const RpcMessage& message);
};

struct RPC_Module_Role {
    static constexpr int id = 2;

    static constexpr RpcFunction CreateRole{id, 1, "CreateRole"};
    static constexpr RpcFunction GetSelf{id, 2, "GetSelf"};
    static constexpr RpcFunction GetOther{id, 3, "GetOther"};

    static ReplyEvent& CreateRole_Event() { return CreateRole.event(); }
    static ReplyEvent& GetSelf_Event() { return GetSelf.event(); }
    static ReplyEvent& GetOther_Event() { return GetOther.event(); }
    // The service pushes it.
    static ReplyEvent& OnLevel_Event();

    static void dispatch(const RpcMessage& message);
};

struct RPC_Module_General {
    static constexpr int id = 3;

    static constexpr RpcFunction GetGeneralList{id, 1, "GetGeneralList"};
    static constexpr RpcFunction GetGeneralDetail{id, 2, "GetGeneralDetail"};
    static constexpr RpcFunction SetMainGeneral{id, 3, "SetMainGeneral"};
    static constexpr RpcFunction LearnSkill{id, 4, "LearnSkill"};
    static constexpr RpcFunction UpgradeSkill{id, 5, "UpgradeSkill"};
    static constexpr RpcFunction MergeGeneral{id, 6, "MergeGeneral"};

    static ReplyEvent& GetGeneralList_Event() { return GetGeneralList.event(); }
    static ReplyEvent& GetGeneralDetail_Event() { return GetGeneralDetail.event(); }
    static ReplyEvent& SetMainGeneral_Event() { return SetMainGeneral.event(); }
    static ReplyEvent& LearnSkill_Event() { return LearnSkill.event(); }
    static ReplyEvent& UpgradeSkill_Event() { return UpgradeSkill.event(); }
    static ReplyEvent& MergeGeneral_Event() { return MergeGeneral.event(); }

    static void dispatch(const RpcMessage& message);
};

struct RPC_Module_Instance {
    static constexpr int id = 4;

    static constexpr RpcFunction GetInstanceList{id, 1, "GetInstanceList"};
    static constexpr RpcFunction GetAreaAward{id, 2, "GetAreaAward"};
    static constexpr RpcFunction GetAreaPoint{id, 3, "GetAreaPoint"};
    static constexpr RpcFunction AutoPoint{id, 4, "AutoPoint"};
    static constexpr RpcFunction ChallengePoint{id, 5, "ChallengePoint"};

    static ReplyEvent& GetAreaList_Event() { return GetInstanceList.event(); }
    static ReplyEvent& GetAreaAward_Event() { return GetAreaAward.event(); }
    static ReplyEvent& GetAreaPoint_Event() { return GetAreaPoint.event(); }
    static ReplyEvent& AutoPoint_Event() { return AutoPoint.event(); }
    static ReplyEvent& ChallengePoint_Event() { return ChallengePoint.event(); }

    static void dispatch(const RpcMessage& message);
};

struct RPC_Module_Bag {
    static constexpr int id = 6;

    static constexpr RpcFunction GetEquipInfo{id, 1, "GetEquipInfo"};
    static constexpr RpcFunction GetItemInfo{id, 2, "GetItemInfo"};
    static constexpr RpcFunction AddBagMax{id, 3, "AddBagMax"};
    static constexpr RpcFunction SellItem{id, 4, "SellItem"};

    static ReplyEvent& GetEquipInfo_Event() { return GetEquipInfo.event(); }
    static ReplyEvent& GetItemInfo_Event() { return GetItemInfo.event(); }
    static ReplyEvent& AddBagMax_Event() { return AddBagMax.event(); }
    static ReplyEvent& SellItem_Event() { return SellItem.event(); }

    static void dispatch(const RpcMessage& message);
};

struct RPC_Module_Formation {
    static constexpr int id = 7;

    static constexpr RpcFunction GetFormation{id, 1, "GetFormation"};
    static constexpr RpcFunction OnFormation{id, 2, "OnFormation"};
    static constexpr RpcFunction OffFormation{id, 3, "OffFormation"};
    static constexpr RpcFunction MovePosition{id, 4, "MovePosition"};

    static ReplyEvent& GetFormation_Event() { return GetFormation.event(); }
    static ReplyEvent& OnFormation_Event() { return OnFormation.event(); }
    static ReplyEvent& OffFormation_Event() { return OffFormation.event(); }
    static ReplyEvent& MovePosition_Event() { return MovePosition.event(); }

    static void dispatch(const RpcMessage& message);
};

// The six modules above, by their ids.
TcpClientMgr::Modules loaded_call_modules();

// Two modules without functions, which the client does not load. Neither displaces a module that has its id.
void declare_battle_module();
void declare_map_module();

} // namespace bw
