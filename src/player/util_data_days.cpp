// What the player record counts in days: the VIP cards, the login calendar and the daily share.
#include "player/util_data.h"

#include "engine/core/clock.h"
#include "engine/storage/store.h"
#include "player/stored_text.h"
#include "shell/log.h"

#include <algorithm>

namespace bw {
namespace {

using engine::store;

// The two halves of a card's stored pair, both as yyyymmdd.
struct VipState {
    DayNumber start;
    DayNumber last_claim;
};

// clang-format off
std::string vip_key(VipCard card) { return fmt::format("vip_{}", static_cast<int>(card)); }
std::string first_claim_key(VipCard card) { return fmt::format("first_vip{}_reward", static_cast<int>(card)); }
std::string slot_key(int slot) { return fmt::format("awardDaily_{}", slot); }
// Slot 3 gives "awardDaily_3_is_Opend", beside its day under "awardDaily_3".
std::string slot_taken_key(int slot) { return slot_key(slot) + "_is_Opend"; }
// clang-format on

VipState vip_state(VipCard card)
{
    // Unreadable text comes back as 0:0, which is no_day twice: a card never bought.
    const auto [start, last_claim] = read_pair(vip_key(card));
    return {start, last_claim};
}

// `no_day`, which is before every day, for a card that was never bought.
DayNumber last_active_day(VipCard card, int days)
{
    // A card bought on 20240130 with 7 days lasts through 20240206.
    return add_days(vip_state(card).start, days);
}

} // namespace

DayNumber UtilData::get_current_date()
{
    // The day rules below take today from here, so they all turn over at local midnight by the
    // engine's clock.
    return day_of(engine::wall_clock().now());
}

void UtilData::set_vip_type(VipCard card, DayNumber start, DayNumber last_claim)
{
    write_pair(vip_key(card), {start, last_claim});
}

bool UtilData::get_is_vip(VipCard card, int days)
{
    const DayNumber expiry = last_active_day(card, days);
    logf("vip的到期时间为{}", expiry);
    // The expiry day itself still counts. A card never bought has no_day here, which is below any
    // real date.
    if (get_current_date() <= expiry)
        return true;
    print("不是会员，天数清零");
    // A failed test also writes: it zeroes vip_limit, a single value that is not kept per card.
    save_vip_limit(0);
    return false;
}

int UtilData::get_life_limit()
{
    int limit = get_max_life();
    for (const VipCardRecord& card : vip_cards()) {
        // Compares the days directly, because get_is_vip would zero vip_limit for each inactive
        // card. With a stored maximum of 5, an active golden card gives 6, and an active diamond
        // card 7.
        if (get_current_date() <= last_active_day(card.vip_type, card.tips_tb_1.days))
            limit = std::max(limit, card.tips_tb_1.max_life);
    }
    return limit;
}

bool UtilData::get_has_vip_award(VipCard card)
{
    // Looks only at the claim day, not at whether the card is active; callers need get_is_vip for
    // that. With no_day stored the claim is due.
    return vip_state(card).last_claim < get_current_date();
}

void UtilData::set_vip_award(VipCard card, bool taken)
{
    // Both halves share one text, so the start is read back and written again. Passing false
    // stores no_day, which makes the claim due once more.
    set_vip_type(card, vip_state(card).start, taken ? get_current_date() : no_day);
}

void UtilData::save_vip_limit(int days)
{
    store().set_string("vip_limit", std::to_string(days));
    logf("开通vip: {}天", days);
}

int UtilData::get_vip_limit()
{
    // Missing or malformed text counts as 0 days, and so does a negative number.
    const int days = parse_count(store().get_string("vip_limit")).value_or(0);
    logf("获得vip期限的天数为: {}天", days);
    return days;
}

// clang-format off
bool UtilData::getFirstVipReward(VipCard card) { return store().get_bool(first_claim_key(card)); }
// True means that the first-claim bonus is still to come; init_game_data sets it for every card.
void UtilData::setFirstVipReward(VipCard card, bool due) { store().set_bool(first_claim_key(card), due); }
bool UtilData::get_firstDayTakePopVip() { return store().get_bool("firstDayTakePopVip"); }
void UtilData::set_firstDayTakePopVip(bool flag) { store().set_bool("firstDayTakePopVip", flag); }

DayNumber UtilData::get_awardDaily(int slot) { return store().get_int(slot_key(slot)); }
void UtilData::set_awradDaily(int slot, DayNumber day) { store().set_int(slot_key(slot), day); }
bool UtilData::get_awradDaily_open(int slot) { return store().get_bool(slot_taken_key(slot)); }
void UtilData::set_awradDaily_open(int slot, bool opened) { store().set_bool(slot_taken_key(slot), opened); }
// clang-format on

LoginSlotState UtilData::get_awradDaily_state(int slot)
{
    // Today wins over the taken flag, so today's slot never reads as taken. get_awardDaily_index
    // depends on this to find the slot after its award was claimed.
    if (get_awardDaily(slot) == get_current_date())
        return LoginSlotState::today;
    return get_awradDaily_open(slot) ? LoginSlotState::taken : LoginSlotState::not_taken;
}

int UtilData::get_awardDaily_index()
{
    for (int slot = 1; slot <= login_slot_count; ++slot) {
        if (get_awradDaily_state(slot) == LoginSlotState::today)
            return slot;
    }
    return 0;
}

bool UtilData::get_awardDaily__of_date()
{
    const int slot = get_awardDaily_index();
    // When no slot holds today the answer is false, the same as for an award not yet taken.
    if (slot == 0) {
        print("下标有问题");
        return false;
    }
    logf("当前返回的下标数据是 {}", slot);
    return get_awradDaily_open(slot);
}

void UtilData::set_first_login_date(DayNumber day)
{
    if (day == no_day) {
        print("日期有误。。。。");
        day = get_current_date();
    }
    for (int slot = 1; slot <= login_slot_count; ++slot) {
        // Only slot 1 gets a day. The rest become no_day, which add_date_to_xml recognises as
        // empty.
        set_awradDaily(slot, slot == 1 ? day : no_day);
        set_awradDaily_open(slot, false);
    }
}

std::optional<DayNumber> UtilData::get_last_login_time()
{
    // Slots fill from the front, so the last one in use holds the latest login.
    for (int slot = login_slot_count; slot >= 1; --slot) {
        if (const DayNumber day = get_awardDaily(slot); day != no_day)
            return day;
    }
    print("请检查日期数据_1");
    return std::nullopt;
}

std::optional<int> UtilData::add_date_to_xml(std::span<const DayNumber> slots, int count, DayNumber day)
{
    // Searching for no_day finds the first empty slot: with days in slots 1 and 2 it gives 3. Only
    // the store is changed; the caller's copy keeps its old entry.
    const auto slot = set_date_index(slots, count, no_day);
    if (slot)
        set_awradDaily(*slot, day);
    else
        print("请检查日期数据_2");
    return slot;
}

bool UtilData::check_data(std::span<const DayNumber> slots, int count, DayNumber day)
{
    return set_date_index(slots, count, day).has_value();
}

std::optional<int> UtilData::set_date_index(std::span<const DayNumber> slots, int count, DayNumber day)
{
    // Stops at the shorter of count and the span, so too large a count reads nothing past the end.
    // Slot 1 is entry 0.
    for (int slot = 1; slot <= count && slot <= std::ssize(slots); ++slot) {
        if (slots[slot - 1] == day)
            return slot;
    }
    return std::nullopt;
}

bool UtilData::get_is_share_data()
{
    // Read once, so that the day compared and the day stored are the same even around midnight.
    const DayNumber today = get_current_date();
    if (store().get_int("share_data") == today)
        return false;
    // Asking uses up the day's turn: a second call on the same day gives false, whatever the
    // caller did with the first answer.
    store().set_int("share_data", today);
    return true;
}

} // namespace bw
