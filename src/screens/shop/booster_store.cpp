/*
 * Sells boosters singly and in packs for gold. Each tab is a Page with a check box and a list, and
 * set_tab brings one list into view, moves the other away and rebuilds the rows of both. A
 * purchase first goes through spend_gold_or_offer_more; only if that took the price are the
 * boosters added and celebrated. It ends in set_tab, so that the counts on screen are current.
 */
#include "screens/shop/booster_store.h"

#include "player/util_data.h"
#include "screens/gains.h"
#include "screens/numbered_widgets.h"

#include <fmt/format.h>

namespace bw {
namespace {

constexpr int title_text = 108;
constexpr int tools_tab_text = 109;
constexpr int packs_tab_text = 107;
constexpr int owned_text = 132;
constexpr float out_of_view_y = 2000;

// Gives true only after the price has been taken, so callers must grant nothing on false. With 50
// gold a price of 50 passes and leaves 0.
bool spend_gold_or_offer_more(int price)
{
    if (UtilData::get_gold() < price) {
        GameUIManager::show_window("shop");
        return false;
    }
    UtilData::sub_gold(price);
    return true;
}

std::string contents_of(const BoosterPack& pack)
{
    std::string lines;
    // itemId, itemStrId and the pack's t_tb run in parallel: the same index means the same booster
    // in each. Boosters with a count of 0 get no line.
    for (std::size_t kind = 0; kind < itemId.size(); ++kind) {
        if (const int count = pack.t_tb.at(kind); count > 0)
            lines += fmt::format("{} x {}\n", text_row(itemStrId.at(kind)).string, count);
    }
    return lines;
}

} // namespace

yq_Store::yq_Store()
    : SlidingDialog("CUI/yq_Store.json", "run_view"),
      tools_(make_page(Tab::tools, "tool_check", "scrollview_tools", tools_tab_text)),
      packs_(make_page(Tab::packs, "pack_check", "scrollview_packs", packs_tab_text))
{
    add_label("titleLable", title_text);
    add_label("Panel_Tool_Item/Image_28", owned_text);
    add_close_button("closeItem");
    follow_gold(*get<Label>("balance"));
}

yq_Store::Page yq_Store::make_page(Tab tab, const std::string& check, const std::string& list, int label_text)
{
    // The list's position is recorded while the store is being constructed, before set_tab first
    // moves it, so that it can be put back later.
    Page page{tab, get<CheckBox>(check), get<ListView>(list), get(list)->position()};
    add_label(check + "/label", label_text);
    page.check->on_switch([this, tab](bool selected) {
        if (selected)
            set_tab(tab);
    });
    return page;
}

void yq_Store::show()
{
    SlidingDialog::show();
    set_tab(Tab::tools);
}

void yq_Store::set_tab(Tab tab)
{
    for (const Page* page : {&tools_, &packs_}) {
        page->check->set_selected(page->tab == tab);
        // onhide makes both lists invisible, so both are switched on again here; the position
        // decides which one is seen.
        page->list->set_visible(true);
        page->list->set_position({page->place.x, page->tab == tab ? page->place.y : out_of_view_y});
    }
    // Both lists are filled whichever tab is chosen, because a pack also changes the owned counts
    // in the list of tools.
    fill_scorllview_tools();
    fill_scorllview_packs();
}

void yq_Store::fill_scorllview_tools()
{
    tools_.list->clear();
    for (const BoosterOffer& offer : tools_tb)
        add_tool_row(offer);
}

void yq_Store::fill_scorllview_packs()
{
    packs_.list->clear();
    for (const BoosterPack& pack : packs_tb)
        add_pack_row(pack);
}

void yq_Store::add_tool_row(const BoosterOffer& offer)
{
    // A bare pointer, because the row's own buttons store callbacks that use it; an owning one
    // would keep the row alive through itself.
    Node* row = add_numbered_row(*tools_.list, *get("Panel_Tool_Item")).get();
    show_only_tool(*row->get("Panel_Tool"), static_cast<int>(offer.t_index));
    row->get<Label>("numsLabel")->set_number(UtilData::get_tool_nums(offer.t_index));
    text_row(offer.info_id).show_on(*row->get<Label>("infoLabel"));

    // Shared by this row's three buttons, so the price shown and the number bought follow the same
    // value. Each rebuild makes a new one, so the quantity is back at 1 after a purchase or a
    // change of tab.
    const auto quantity = std::make_shared<int>(1);
    const auto step = [row, offer, quantity](int by) {
        *quantity = stepped_quantity(*quantity, by);
        row->get<Label>("num_fnt")->set_number(*quantity);
        row->get<Label>("priceLabel")->set_number(total_price(offer, *quantity));
    };
    // Fills in the first quantity and price through the same code as the plus and minus buttons.
    step(0);
    row->get<Button>("add_btn")->on_tap([step] { step(1); });
    row->get<Button>("sub_btn")->on_tap([step] { step(-1); });
    Button* button = row->get<Button>("getItem").get();
    button->on_tap([this, offer, quantity, button] { buy_tools(offer, *quantity, *button); });
}

void yq_Store::add_pack_row(const BoosterPack& pack)
{
    const NodePtr row = add_numbered_row(*packs_.list, *get("Panel_Pack_Item"));
    show_only_tool(*row->get("Panel_pack"), pack.p_index);
    row->get<Label>("tipsLabel")->set_text(fmt::format("{} {}", text_row(pack.t_id).string, pack.p_index));
    // Only the string of the first booster's entry is replaced; whatever else the entry holds
    // still applies when it is shown.
    LanguageEntry contents = text_row(itemStrId.front());
    contents.string = contents_of(pack);
    contents.show_on(*row->get<Label>("infoLabel"));
    row->get<Label>("priceLabel")->set_number(pack.price);
    Button* button = row->get<Button>("getItem").get();
    button->on_tap([this, pack, button] { buy_pack(pack, *button); });
}

void yq_Store::buy_tools(const BoosterOffer& offer, int quantity, const Node& button)
{
    if (!spend_gold_or_offer_more(total_price(offer, quantity)))
        return;
    UtilData::add_tool_nums(offer.t_index, quantity);
    celebrate(button, {Gain::of(offer.t_index, quantity)});
    // Comes last, because it clears the row that holds the button, and with it the callback that
    // holds the offer.
    set_tab(Tab::tools);
}

void yq_Store::buy_pack(const BoosterPack& pack, const Node& button)
{
    if (!spend_gold_or_offer_more(pack.price))
        return;
    std::vector<Gain> gains;
    for (std::size_t kind = 0; kind < itemId.size(); ++kind) {
        // Kinds that the pack lacks are skipped, so the celebration lists only what was added.
        if (const int count = pack.t_tb.at(kind); count > 0) {
            UtilData::add_tool_nums(itemId.at(kind), count);
            gains.push_back(Gain::of(itemId.at(kind), count));
        }
    }
    celebrate(button, gains);
    set_tab(Tab::packs);
}

void yq_Store::onhide(Callback on_hidden)
{
    // The lists go before the dialog starts to hide; the next show brings them back through
    // set_tab.
    tools_.list->set_visible(false);
    packs_.list->set_visible(false);
    SlidingDialog::onhide(std::move(on_hidden));
}

void yq_Store::on_closed()
{
    GameUIManager::show_window("home");
}

} // namespace bw
