// The player record: progress, gold, lives, boosters, cards, the login calendar and the settings. Every call goes
// straight to the store.
#pragma once

#include "levels/battle_config.h"
#include "player/calendar.h"
#include "player/language.h"
#include "player/rewards.h"

#include <array>
#include <optional>
#include <span>

namespace bw {

inline constexpr int levels_per_chapter = 12;
inline constexpr int chapter_count = 8;
// The levels whose results are kept; the catalogue goes a little further.
inline constexpr int tower_count = chapter_count * levels_per_chapter;
inline constexpr int login_slot_count = 7;

enum class LoginSlotState { taken = 1, today = 2, not_taken = 3 };

// Levels, chapters, slots and rows all count from 1.
class UtilData {
public:
    // The totals of stars that open the gates after chapters 1 to 7.
    static constexpr std::array unlockStarList{36, 73, 108, 144, 180, 216, 10000};
    // The total that opens the gate after a chapter. The last chapter shares that of the one before.
    static int gate_stars(int chapter);

    // Writes the first-start values, unless an earlier start has.
    static void init_game_data();
    static bool get_first_login();
    static void set_first_login();

    // Story levels. A stored result that is missing or malformed reads as never won.
    static bool check_tower(int level);
    // How many levels have been won in a row from the first.
    static int get_max_tower();
    static int get_max_level();
    // The chapter that holds the level after `levels`.
    static int get_level(int levels);
    static void init_tower(int level);
    static int get_tower_stars(int level);
    static int get_tower_score(int level);
    static void set_tower_stars_score(int level, int stars, int score);
    static void set_tower_score(int level, int score);
    static void set_tower_stars(int level, int stars);
    static int get_level_stars(int chapter);
    static int get_totals_statrs();
    // Null when the catalogue lacks the level.
    static const BattleConfig* get_battleData(int level);
    // GameMode::shots when the catalogue lacks the level.
    static GameMode get_tower_type(int level);
    // The highest level whose intro has been seen; it only grows.
    static int get_current_tower();
    static void set_current_tower(int level);
    static int getHighsetScore();
    static void saveHighsetScore(int score);

    // Gold and lives have no bounds but those of an int: callers test the balance before they spend.
    static int get_gold();
    static void set_gold(int gold);
    static void add_gold(int gold);
    static void sub_gold(int gold);
    static int get_life();
    static void set_life(int lives);
    static void add_life(int lives);
    static int get_max_life();
    static void set_max_life(int lives);
    // Where lives count as full today: the stored maximum, or the higher one that an active VIP card names.
    static int get_life_limit();

    // Boosters. Adding never takes a stock below 0.
    static int get_tool_nums(BallType type);
    static void set_tool_nums(BallType type, int count);
    static void add_tool_nums(BallType type, int count);
    static void add_tools_of_type(AwardType type, int count);

    static int get_title();
    static void set_title(int title);
    // 0 when the stars earn none.
    static int get_title_of_stars(int stars);

    // VIP cards. A stored state that is missing or malformed reads as never bought.
    static void set_vip_type(VipCard card, DayNumber start, DayNumber last_claim);
    // A card is active on the day of its purchase and on `days` calendar days after it.
    static bool get_is_vip(VipCard card, int days);
    // Whether today's claim is still due.
    static bool get_has_vip_award(VipCard card);
    static void set_vip_award(VipCard card, bool taken);
    static void save_vip_limit(int days);
    static int get_vip_limit();
    static bool getFirstVipReward(VipCard card);
    static void setFirstVipReward(VipCard card, bool due);
    static bool get_firstDayTakePopVip();
    static void set_firstDayTakePopVip(bool flag);

    // The login calendar: the days of one run of logins, and whether each day's award was taken.
    static DayNumber get_current_date();
    static DayNumber get_awardDaily(int slot);
    static void set_awradDaily(int slot, DayNumber day);
    static bool get_awradDaily_open(int slot);
    static void set_awradDaily_open(int slot, bool opened);
    static LoginSlotState get_awradDaily_state(int slot);
    // The slot that holds today, or 0.
    static int get_awardDaily_index();
    // Whether today's award was taken.
    static bool get_awardDaily__of_date(); // NOLINT(bugprone-reserved-identifier)
    // Starts the calendar over.
    static void set_first_login_date(DayNumber day);
    static std::optional<DayNumber> get_last_login_time();
    // These look at the first `count` entries of the caller's copy of the slots.
    // Stores the day in the first empty slot, and gives that slot.
    static std::optional<int> add_date_to_xml(std::span<const DayNumber> slots, int count, DayNumber day);
    static bool check_data(std::span<const DayNumber> slots, int count, DayNumber day);
    // The first slot that holds the day. Writes nothing.
    static std::optional<int> set_date_index(std::span<const DayNumber> slots, int count, DayNumber day);

    static void set_star_award(int row, int level);
    static int get_star_award(int row);
    // True once a day.
    static bool get_is_share_data();
    static bool get_is_firsrtopen_facebook();
    static void set_is_firsrtopen_facebook(bool flag);

    // English unless Chinese is stored.
    static Language get_language();
    static void set_language(Language language);
    static bool get_bgSong();
    static void set_bgSong(bool on);
    static bool get_effSong();
    static void set_effSong(bool on);
};

} // namespace bw
