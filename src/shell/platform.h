// The build flavours, which decide how purchases run and what a few screens offer.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace bw {

enum class Platform_ZRKA { beta = 1, googleplay = 2 };

struct PlatformProfile {
    bool facebook;
    bool guide;
    bool mulit_language;
    // Which variant of the VIP cards is shown, from 1.
    int vip_index;
    bool wexin;
    bool youmeng;
};

const PlatformProfile& Platform_Info(Platform_ZRKA flavour);

class Platform_Id {
public:
    // The flavour in use: beta until the start-up sets it.
    static Platform_ZRKA& tag();

    // Numbers a list of names from base + 1.
    static std::map<std::string, int> creatEnumTable(const std::vector<std::string>& names, int base = 0);
};

} // namespace bw
