// The general message dialog: a message, and optionally a title, a close button and a confirm button.
#pragma once

#include "ui/window/sliding_dialog.h"

#include <optional>

namespace bw {

class yq_MessgeBox final : public SlidingDialog {
public:
    static constexpr int more_to_come_text = 111;
    static constexpr int last_level_needs_star_text = 92;

    // Shows "msg" with a message and a button that closes it.
    static void tell(int message_text);

    yq_MessgeBox();

    // Whatever is not given is hidden. The buttons leave it to their functions to close the dialog.
    void set_data(std::optional<int> title_text, int message_text, Callback on_close, Callback on_confirm);
    void closeFunc() override;
    void getFunc();

private:
    void on_closed() override;

    ExtLabelFont& infoLable;
    ExtLabelFont& tipsLabel;
    GUIbutton& close_Item;
    Scale9GUIbutton& getItem;
    Callback on_close_;
    Callback on_confirm_;
};

} // namespace bw
