/*
 * Shows the icon of a collected bubble, flies it to its corner and pays out on arrival. The
 * constructor settles the picture and, for an item, the booster; go_float then runs hover, flight,
 * grant and removal as one sequence. Nothing is credited until the flight has ended.
 */
#include "battle/bubbles/float_item.h"

#include "battle/battle_manager.h"
#include "battle/bubbles/ball.h"
#include "battle/field_assets.h"
#include "engine/core/random.h"
#include "player/util_data.h"
#include "shell/audio_manager.h"

#include <algorithm>

namespace bw {
namespace {

struct Flight {
    Vec2 target;
    double seconds;
};

Flight flight_of(FloatKind kind)
{
    switch (kind) {
    case FloatKind::gold: return {{100, 1136}, 0.5};
    case FloatKind::item: return {{628, 50}, 0.5};
    default: return {{50, 1100}, 1};
    }
}

engine::Picture picture_of(FloatKind kind, BallType booster)
{
    switch (kind) {
    case FloatKind::gold: return engine::Picture(field_picture("gold.png"));
    case FloatKind::item: return BattleManager::getBallNode(item_picture_key(booster));
    default: return BattleManager::getBallNode(BallFace::pudding);
    }
}

BallType getranItem()
{
    constexpr std::array levels_of_bombs{10, 12, 13, 14, 15, 19};
    // The draw is made in the listed levels too, where a bomb replaces its result, so the
    // generator advances alike in all levels.
    const BallType drawn = engine::rng().pick(boosters);
    return std::ranges::count(levels_of_bombs, BattleManager::battleId()) > 0 ? BallType::bomb : drawn;
}

} // namespace

floatItem::floatItem(FloatKind kind, Load load)
    : type_(kind), itemtype_(kind == FloatKind::item ? getranItem() : BallType::normal), load_(std::move(load))
{
    // The booster is drawn once and kept, so the picture matches the reward.
    add<Sprite>(picture_of(kind, itemtype_))->set_scale(0.8f);
}

void floatItem::go_float()
{
    constexpr double hover_seconds = 0.3;
    if (type_ != FloatKind::item)
        AudioManager::playEffect(field_sound::gold);
    const auto [target, seconds] = flight_of(type_);
    run(act::sequence({act::delay(hover_seconds), act::move_to(seconds, target), act::call([this] { grant(); }),
                       act::remove_self()}));
}

void floatItem::grant() const
{
    // A pudding grants nothing here.
    if (type_ == FloatKind::gold) {
        UtilData::add_gold(1);
        BattleManager::addinBattleGold(1);
    } else if (type_ == FloatKind::item) {
        UtilData::add_tool_nums(itemtype_, 1);
        load_(itemtype_);
    }
}

} // namespace bw
