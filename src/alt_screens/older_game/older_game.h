// What the carousel, the list items and the older award need of the game mode that they were made for. The mode itself
// does not exist, so its progress lasts for one run and is whatever an owner fills in.
#pragma once

#include "levels/ball_face.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace bw {

struct MapRecord {
    int score = 0;
    // The carousel counts them as half stars, and a level button as whole ones.
    int stars = 0;
    bool open = false;
};

struct OlderGame {
    // A map without a record is locked.
    MapRecord getFubenDataByKey(int key) const;
    int getAllStar() const;
    int getUserFightLife() const { return fight_lives; }
    void setUserFightLife(int lives) { fight_lives = lives; }
    bool getGunIsCanUse(int gun) const { return usable_guns.contains(gun); }
    // Whether its unlimited bullets are on; nothing for a gun that has no such mode.
    std::optional<bool> getGunIsBigPower(int gun) const;
    const std::vector<double>& getUsingGunData() const { return guns_in_use; }

    std::map<int, MapRecord> maps{{1, {.open = true}}};
    int fight_lives = 5;
    std::set<int> usable_guns{1};
    std::map<int, bool> unlimited_bullets{{1, false}, {2, false}, {3, false}, {4, false}};
    // An entry counts as the gun that it rounds down to.
    std::vector<double> guns_in_use;
};

OlderGame& older_game();

// Adds to the real player record.
struct player_manager {
    static void add_gold(int amount);
    static void setItemAddCount(BallType item, int count);
};

struct gunGamefuben {
    // Plays the first story level of the chapter with the map's number.
    static void enterfuben(int key);
};

} // namespace bw
