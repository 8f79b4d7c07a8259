/*
 * Sells one offer at a time in a sliding dialog: packs of boosters for gold, and extras for a
 * payment or for nothing. setshow picks the offer and fills the widgets from the table, and
 * buyFunc acts on that same choice, held in itemIndex. A pack is stored and paid for at once,
 * while an extra is handed over by pay_over, which may run long after the button was pressed. A
 * completed purchase closes the dialog and resumes the level.
 */
#include "battle/hud/fight_shop.h"

#include "battle/hud/gold_shop.h"
#include "battle/lesson.h"
#include "battle/scenes/battle_scene.h"
#include "engine/core/fault.h"
#include "payment/pay_code.h"
#include "player/exdata.h"
#include "player/util_data.h"
#include "shell/audio_manager.h"

#include <algorithm>

namespace bw {
namespace {

constexpr int boosters_in_a_pack = 5;
// One number serves both extras: 15 seconds for one, 15 shots for the other.
constexpr int extra_shots_or_seconds = 15;

constexpr int free_text = 214;
constexpr double slide_seconds = 0.5;
constexpr double refresh_after_seconds = 1;
constexpr double refresh_seconds = 0.5;

struct Extra {
    std::string_view pay_code;
    PriceItem price;
    // The level that teaches it gives it away.
    Lesson taught_by;
};

struct Offer {
    ShopItem item;
    const char* picture;
    int title_text;
    int description_text;
    // A pack of boosters has a price in gold instead of the terms of an extra.
    int gold = 0;
    // Empty for a pack. The methods below tell the two kinds apart by this field alone, so a new
    // pack must leave it empty.
    std::optional<Extra> extra;
};

// The entries are filled by position, so they must follow the field order of Offer. The first one
// also supplies the texts that the labels are built with, until setshow replaces them.
constexpr Offer offers[] = {
    {ShopItem::bombs, "CUI/images/bomb.png", 65, 70, 200, {}},
    {ShopItem::dyers, "CUI/images/dyer.png", 62, 67, 150, {}},
    {ShopItem::irons, "CUI/images/iron.png", 66, 71, 250, {}},
    {ShopItem::more_seconds, "CUI/fightUI/addtime.png", 61, 73, 0,
     Extra{pay_code::more_seconds, &PriceRecord::add_1, lesson::more_seconds}},
    {ShopItem::more_shots, "CUI/fightUI/abbball.png", 60, 72, 0,
     Extra{pay_code::more_shots, &PriceRecord::add_2, lesson::more_shots}},
    {ShopItem::wave, "CUI/images/wave.png", 63, 68, 0, Extra{pay_code::wave, &PriceRecord::add_3, lesson::wave}},
};

// An item outside the table is a fault. The reference points into the constant table, so it may be
// kept.
const Offer& offer_of(ShopItem item)
{
    const Offer* offer = std::ranges::find(offers, item, &Offer::item);
    engine::require(offer != std::end(offers), "the booster shop has no such item");
    return *offer;
}

// Expects one of the three extras, since whatever is neither seconds nor shots is taken for the
// wave.
void grant(ShopItem extra, BattleScene& scene)
{
    if (extra == ShopItem::more_seconds) {
        BattleManager::beginTime() += extra_shots_or_seconds;
    } else if (extra == ShopItem::more_shots) {
        BattleManager::shootnum() += extra_shots_or_seconds;
    } else {
        scene.showWave();
        AudioManager::playEffect("sounds/wave.mp3");
    }
}

} // namespace

DlgFightShop::DlgFightShop()
    : SlidingDialog("CUI/DlgFightShop.json", "run_view", {.seconds = slide_seconds, .back_key = false}),
      titleFnt(add_label("title_fnt", offers[0].title_text)), disFnt(add_label("dis_fnt", offers[0].description_text))
{
    add_label("free_fnt", free_text);
    add_close_button("close_btn");
    add_button("buy_btn", [this] { buyFunc(); });
    add_button("gold_btn", goldFunc);
}

void DlgFightShop::setshow(int item)
{
    // The lookup checks the number that was cast, so itemIndex only ever takes an item from the
    // table.
    itemIndex = offer_of(static_cast<ShopItem>(item)).item;
    fill_in();
    SlidingDialog::setshow(item);
}

void DlgFightShop::fill_in()
{
    const Offer& offer = offer_of(itemIndex);
    Updata();
    itemImg->set_picture(offer.picture);
    titleFnt.show_text(offer.title_text);
    disFnt.show_text(offer.description_text);
    // The cast is unchecked, so every child of the pack node in the layout must be a widget.
    for (const NodePtr& copy : get("pack")->children())
        std::static_pointer_cast<Widget>(copy)->set_picture(offer.picture);
    get("pack")->set_visible(!offer.extra);
    get("pack_fnt")->set_visible(!offer.extra);

    free_ = offer.extra && offer.extra->taught_by.is_this_level();
    get("free_img")->set_visible(free_);
    goldimg->set_visible(!offer.extra);
    priceFnt->set_text(offer.extra ? Exdata::price_label(offer.extra->price) : std::to_string(offer.gold));
    // With the gold icon hidden, the price of an extra is centred: on a button 200 wide it stands
    // at x 100. A pack's price returns to its stored place beside the icon.
    const float button_middle = priceFnt->parent()->size().width / 2;
    priceFnt->set_position({offer.extra ? button_middle : gold_price_position_.x, gold_price_position_.y});
}

void DlgFightShop::show()
{
    SlidingDialog::show();
    paid_button_.rearm();
    // The gold is read again every half second, starting a second after the dialog is shown, so
    // gold gained while it is open appears. The test keeps a dialog that is already closing from
    // starting the timer.
    after(refresh_after_seconds, [this] {
        if (timer.isIdle() && !is_closing())
            timer.start(refresh_seconds, [this](double) { Updata(); });
    });
}

void DlgFightShop::onhide(Callback on_hidden)
{
    timer.stop();
    SlidingDialog::onhide(std::move(on_hidden));
}

void DlgFightShop::closeFunc()
{
    close(resume_level);
}

void DlgFightShop::Updata()
{
    goldFnt->set_number(UtilData::get_gold());
}

void DlgFightShop::buyFunc()
{
    const Offer& offer = offer_of(itemIndex);
    if (offer.extra) {
        gopayFunc();
        return;
    }
    // Having exactly the price is enough: 200 gold buys the 200 pack and leaves 0. With less, the
    // gold shop opens and this dialog stays as it is.
    if (UtilData::get_gold() < offer.gold) {
        goldFunc();
        if (auto* shop = GameUIManager::find_window<GoldShop>("shop"))
            shop->set_show_tips(true);
        return;
    }
    // Relies on ShopItem and BallType giving the same number to the same booster.
    const auto booster = static_cast<BallType>(itemIndex);
    UtilData::add_tool_nums(booster, boosters_in_a_pack);
    UtilData::sub_gold(offer.gold);
    // The pack is already stored by now, so without a battle only the handing over to the scene is
    // skipped.
    if (BattleScene* scene = BattleManager::battle())
        scene->insert_item(booster);
    closeFunc();
}

void DlgFightShop::gopayFunc()
{
    if (free_)
        pay_over(itemIndex);
    else if (const auto& terms = offer_of(itemIndex).extra)
        paid_button_.buy(terms->pay_code, [this, extra = itemIndex] { pay_over(extra); });
}

void DlgFightShop::pay_over(ShopItem extra)
{
    // The extra is granted before the dialog is looked at, so a late payment still counts when the
    // dialog has closed or shows something else.
    if (BattleScene* scene = BattleManager::battle())
        grant(extra, *scene);
    // A late answer must neither resume a level that is paused for another reason nor close another offer.
    if (isShowing && !is_closing() && itemIndex == extra)
        closeFunc();
}

void DlgFightShop::goldFunc()
{
    GameUIManager::show_window("shop");
}

} // namespace bw
