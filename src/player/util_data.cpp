// The first start, the player's belongings and the settings.
#include "player/util_data.h"

#include "engine/storage/store.h"
#include "shell/game_manager.h"
#include "shell/log.h"

#include <algorithm>
#include <limits>

namespace bw {
namespace {

using engine::store;

// Serves as both the starting lives and the starting maximum.
constexpr int first_lives = 5;
constexpr int first_gold = 100;

// Brings a 64-bit sum back to an int by stopping at the limits instead of wrapping round.
int nearest_int(std::int64_t number)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

std::string tool_key(BallType type)
{
    // The enum's number is part of the stored key, so renumbering BallType would detach players
    // from their saved boosters.
    return fmt::format("itemCount{}", static_cast<int>(type));
}

std::string star_award_key(int row)
{
    return fmt::format("star_award_{}", row);
}

} // namespace

// It all happens within one step, so it is stored together or not at all.
void UtilData::init_game_data()
{
    // Without this test every start would put gold, lives and progress back to their first values.
    if (get_first_login()) {
        print("游戏数据已经初始化过一次了");
        return;
    }
    print("初始化游戏数据");
    set_effSong(true);
    set_bgSong(true);
    set_language(Language::english);
    store().set_int("bubblelife", first_lives);
    set_gold(first_gold);
    set_max_life(first_lives);
    set_title(first_title);
    // Adding 0 writes each stock without losing boosters already there; a negative stock becomes
    // 0.
    for (const BallType type : {BallType::bomb, BallType::ice, BallType::dyer, BallType::wave, BallType::iron})
        add_tool_nums(type, 0);
    for (const VipCardRecord& card : vip_cards()) {
        // Two no_day values mean never bought and never claimed.
        set_vip_type(card.vip_type, no_day, no_day);
        setFirstVipReward(card.vip_type, true);
    }
    save_vip_limit(0);
    saveHighsetScore(0);
    set_firstDayTakePopVip(false);
    // Puts today in slot 1 and empties the other login slots.
    set_first_login_date(get_current_date());
    for (int row = 1; row <= std::ssize(data_starsAwardConfig); ++row)
        set_star_award(row, 0);
    for (int level = 1; level <= tower_count; ++level)
        init_tower(level);
    // From now on the test at the top returns early.
    set_first_login();
}

// clang-format off
bool UtilData::get_first_login() { return store().get_bool("is_first_login"); }
// True means that the first start is already done, not that this is the first login.
void UtilData::set_first_login() { store().set_bool("is_first_login", true); }

int UtilData::get_gold() { return store().get_int("bubblegold"); }
void UtilData::set_gold(int gold) { store().set_int("bubblegold", gold); }
// The balance is widened before the addition, so adding 1 to 2147483647 leaves it there.
void UtilData::add_gold(int gold) { set_gold(nearest_int(std::int64_t{get_gold()} + gold)); }
void UtilData::sub_gold(int gold) { set_gold(nearest_int(std::int64_t{get_gold()} - gold)); }

int UtilData::get_life() { return store().get_int("bubblelife"); }
int UtilData::get_max_life() { return store().get_int("maxlife"); }
void UtilData::set_max_life(int lives) { store().set_int("maxlife", lives); }

int UtilData::get_tool_nums(BallType type) { return store().get_int(tool_key(type)); }
void UtilData::set_tool_nums(BallType type, int count) { store().set_int(tool_key(type), count); }

// A damaged record may hold a title that no row names: that reads as the first.
int UtilData::get_title()
{
    const int title = store().get_int("bubbletitle");
    // The fallback also covers a stored first_title, which has no row but reads back unchanged.
    return get_award_title_data(title) ? title : first_title;
}

void UtilData::set_title(int title) { store().set_int("bubbletitle", title); }

int UtilData::get_star_award(int row) { return store().get_int(star_award_key(row)); }
void UtilData::set_star_award(int row, int level) { store().set_int(star_award_key(row), level); }

bool UtilData::get_is_firsrtopen_facebook() { return store().get_bool("firstopenfacebook"); }
void UtilData::set_is_firsrtopen_facebook(bool flag) { store().set_bool("firstopenfacebook", flag); }

// The two sound settings go through GameManager, not through a key named here.
bool UtilData::get_bgSong() { return GameManager::getBgSongState(); }
void UtilData::set_bgSong(bool on) { GameManager::setBgSongState(on); }
bool UtilData::get_effSong() { return GameManager::getEffSongState(); }
void UtilData::set_effSong(bool on) { GameManager::setEffSongState(on); }
// clang-format on

void UtilData::set_life(int lives)
{
    print("设置体力");
    store().set_int("bubblelife", lives);
}

void UtilData::add_life(int lives)
{
    print("增加体力");
    // Not capped at get_life_limit: 5 lives and 3 more make 8. LifeManage::lifetimeUp caps its own
    // sum, and adds nothing while lives are at or above the limit.
    store().set_int("bubblelife", nearest_int(std::int64_t{get_life()} + lives));
}

void UtilData::add_tool_nums(BallType type, int count)
{
    // A negative count takes boosters away: 3 with -5 gives -2, which is stored as 0.
    set_tool_nums(type, std::max(0, nearest_int(std::int64_t{get_tool_nums(type)} + count)));
}

void UtilData::add_tools_of_type(AwardType type, int count)
{
    // Gold must be split off first because it has no booster stock. The cast below relies on the
    // other AwardType numbers matching BallType.
    if (type == AwardType::gold)
        add_gold(count);
    else
        add_tool_nums(static_cast<BallType>(type), count);
}

int UtilData::get_title_of_stars(int stars)
{
    int title = 0;
    for (const TitleRecord& row : data_awardConfig) {
        // Rows rise in stars, so the last one reached wins: 60 stars pass 29 and 58 but not 87,
        // which gives 1002. Below 29 the result stays 0, not first_title.
        if (row.msg_info <= stars)
            title = row.title;
    }
    return title;
}

Language UtilData::get_language()
{
    // Any stored number other than that of Chinese, even an unknown one, reads as English.
    return store().get_int("language") == static_cast<int>(Language::chinese) ? Language::chinese : Language::english;
}

void UtilData::set_language(Language language)
{
    store().set_int("language", static_cast<int>(language));
}

} // namespace bw
