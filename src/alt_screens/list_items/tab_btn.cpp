/*
 * Lays tabs out from left to right and keeps a marker on the chosen one. A tap runs tabFunCall,
 * which moves the marker and records the tab, and then the callback. The first tab is chosen at
 * the start, since the marker begins at its centre and maker begins at 1.
 */
#include "alt_screens/list_items/tab_btn.h"

#include "engine/core/fault.h"

namespace bw {
namespace {

constexpr float gap = 10;
constexpr float font_size = 25;
// What a name leaves free of its tab on either side.
constexpr float name_margin = 8;
// The marker lies over the tabs' buttons but under their names, which stay readable on the chosen
// tab.
constexpr int marker_z_order = 1;
constexpr int name_z_order = 2;

} // namespace

tabBtn::tabBtn(const std::string& normal, const std::string& selected, const std::vector<std::string>& names)
    : ListItem(std::make_shared<Node>())
{
    engine::require(!names.empty(), "a strip needs a tab");
    const auto [width, height] = engine::Picture(normal).size();
    for (const std::string& name : names) {
        // The number of tabs made so far gives the place: with a width of 100 they stand at 0, 110
        // and 220.
        const float x = (width + gap) * static_cast<float>(BtnData.size());
        BtnData.push_back(add_button("tab", normal, selected, {x, 0}));
        // Read after the push, the size is the tab's number counted from 1.
        BtnData.back()->setID(static_cast<int>(BtnData.size()));
        const Rect name_box{x - width / 2 + name_margin, -height / 2, width - 2 * name_margin, height};
        add_text("name", name, font_size, name_box, engine::Align::centre, Color{})->set_z_order(name_z_order);
    }
    MakerBtn = add_picture("marker", selected, {0, 0});
    MakerBtn->set_z_order(marker_z_order);
    // Even without a callback, the taps must be wired to move the marker.
    setClickFun({});
}

std::shared_ptr<tabBtn> tabBtn::create(const std::string& normal, const std::string& selected,
                                       const std::vector<std::string>& names)
{
    return std::make_shared<tabBtn>(normal, selected, names);
}

void tabBtn::tabFunCall(int tab)
{
    // at() throws for a number outside the strip, 0 included, before the marker or maker has
    // changed.
    MakerBtn->set_position(BtnData.at(tab - 1)->view->position());
    maker = tab;
}

void tabBtn::setClickFun(const Callback& callback)
{
    for (const ExtMenuItemImagePtr& button : BtnData) {
        button->setTouchClickFun([this, callback, tab = button->getID()](AbstractNode&) {
            // The choice is recorded first, so a callback that asks getMaker gets the new tab.
            tabFunCall(tab);
            if (callback)
                callback();
        });
    }
}

} // namespace bw
