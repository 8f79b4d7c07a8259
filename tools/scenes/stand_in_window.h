// Stands in for the windows that the carousel and the list items open, and shows what it was asked for.
#pragma once

#include "alt_screens/older_game/windows.h"
#include "ui/window/sliding_dialog.h"

#include <fmt/format.h>

namespace bw {

class StandInWindow final : public SlidingDialog,
                            public MapEntryWindow,
                            public TabbedShopWindow,
                            public FriendMessageWindow {
public:
    StandInWindow() : SlidingDialog("scripts/stand_in_shop.json", "panel") { add_close_button("close"); }

    void setType(int /*type*/) override {}
    void setfubenID(int key) override { say(fmt::format("Supplies for map {}", key)); }
    void setTabBtnMaker(int tab) override { say(fmt::format("The shop at tab {}", tab)); }
    void setClosefun(Callback on_close) override { on_close_ = std::move(on_close); }
    void setfriendData(std::int64_t user_id, const std::string& name) override
    {
        say(fmt::format("Messages from {} ({})", name, user_id));
    }

private:
    void say(std::string text) const { get<Label>("asked")->set_text(std::move(text)); }
    void on_closed() override
    {
        if (on_close_)
            on_close_();
    }

    Callback on_close_;
};

} // namespace bw
