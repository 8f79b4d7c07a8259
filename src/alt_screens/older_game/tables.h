// The tables of the older game mode. Ids count from 1, and one that has no row is a fault.
#pragma once

#include <array>

namespace bw {

struct GunConfig {
    const char* showimagepng1;
    // The stars that switch its unlimited bullets on.
    int wuxian;
};

struct GunLevel {
    const char* buy;
};

struct FubenConfig {
    bool fubenBoss;
};

struct BuyPackage {
    int goldNum;
    int power;
};

inline GunConfig gunConfigs(int gun)
{
    constexpr std::array<GunConfig, 4> rows{{
        {"ImagesVorn/wuqiku/gun_1.png", 10},
        {"ImagesVorn/wuqiku/gun_2.png", 30},
        {"ImagesVorn/wuqiku/gun_3.png", 60},
        {"ImagesVorn/wuqiku/gun_4.png", 90},
    }};
    return rows.at(gun - 1);
}

inline GunLevel data_gunLevels(int gun)
{
    constexpr std::array<GunLevel, 4> rows{{{"100"}, {"500"}, {"1200"}, {"3000"}}};
    return rows.at(gun - 1);
}

inline FubenConfig data_fubenConfigs(int level)
{
    constexpr int levels_to_a_boss = 4;
    return {.fubenBoss = level % levels_to_a_boss == 0};
}

inline BuyPackage buyPackages(int pack)
{
    constexpr std::array<BuyPackage, 3> rows{{{500, 5}, {1500, 15}, {5000, 50}}};
    return rows.at(pack - 1);
}

} // namespace bw
