// The map's store: boosters for gold, singly in any quantity or in packs. Short of gold, it opens the gold shop.
#pragma once

#include "screens/shop/goods.h"
#include "ui/window/sliding_dialog.h"

namespace bw {

class yq_Store final : public SlidingDialog {
public:
    enum class Tab { tools = 1, packs = 2 };

    yq_Store();

    void show() override;
    void onhide(Callback on_hidden) override;
    // Rebuilds both lists, which puts every quantity back to 1.
    void set_tab(Tab tab);

private:
    struct Page {
        Tab tab;
        CheckBoxPtr check;
        ListViewPtr list;
        // Where the layout has the list.
        Vec2 place;
    };

    Page make_page(Tab tab, const std::string& check, const std::string& list, int label_text);
    void fill_scorllview_tools();
    void fill_scorllview_packs();
    void add_tool_row(const BoosterOffer& offer);
    void add_pack_row(const BoosterPack& pack);
    void buy_tools(const BoosterOffer& offer, int quantity, const Node& button);
    void buy_pack(const BoosterPack& pack, const Node& button);
    void on_closed() override;

    Page tools_;
    Page packs_;
};

} // namespace bw
