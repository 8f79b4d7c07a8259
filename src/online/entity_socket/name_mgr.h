// The nick name that this device plays under. It outlasts the run.
#pragma once

#include <string>

namespace bw {

class NameMgr {
public:
    static bool has_nick_name() { return !get_nick_name().empty(); }
    static std::string create_name();
    static void set_nick_name(std::string name);
    static std::string get_nick_name();
};

using g_name_mgr = NameMgr;

} // namespace bw
