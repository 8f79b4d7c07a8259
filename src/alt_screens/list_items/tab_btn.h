// A strip of tabs with a marker on the chosen one. Tabs count from 1, and the view stands on the first one's centre.
#pragma once

#include "alt_screens/list_items/list_item.h"

namespace bw {

class tabBtn final : public ListItem {
public:
    tabBtn(const std::string& normal, const std::string& selected, const std::vector<std::string>& names);
    // There must be a name or more.
    static std::shared_ptr<tabBtn> create(const std::string& normal, const std::string& selected,
                                          const std::vector<std::string>& names);

    void tabFunCall(int tab);
    int getMaker() const { return maker; }
    void setMaker(int tab) { tabFunCall(tab); }
    // Called after a tap has chosen its tab.
    void setClickFun(const Callback& callback);

    std::vector<ExtMenuItemImagePtr> BtnData;
    SpritePtr MakerBtn;

private:
    int maker = 1;
};

} // namespace bw
