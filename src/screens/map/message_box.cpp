/*
 * Fills one reusable dialog with texts and up to two functions, and shows a button only if it has
 * a function to run. Each set_data replaces both functions, so nothing from an earlier message can
 * still be called.
 */
#include "screens/map/message_box.h"

#include "screens/common_texts.h"
#include "screens/map/home_screen.h"

namespace bw {

void yq_MessgeBox::tell(int message_text)
{
    GameUIManager::show_window("msg");
    if (auto* box = GameUIManager::find_window<yq_MessgeBox>("msg"))
        box->set_data({}, message_text, [box] { box->close(); }, {});
}

yq_MessgeBox::yq_MessgeBox()
    : SlidingDialog("CUI/yq_MessgeBox.json", "run_view"), infoLable(add_label("infoLable", common_text::your_reward)),
      tipsLabel(add_label("tipsLabel", common_text::gold_amount)), close_Item(add_close_button("close_Item")),
      getItem(add_titled_button("getItem", common_text::claim, [this] { getFunc(); }))
{
}

void yq_MessgeBox::set_data(std::optional<int> title_text, int message_text, Callback on_close, Callback on_confirm)
{
    on_close_ = std::move(on_close);
    on_confirm_ = std::move(on_confirm);
    // Tested on the members, because the parameters have just been moved from.
    close_Item.setVisible(on_close_ != nullptr);
    getItem.setVisible(on_confirm_ != nullptr);
    // Without a title the label keeps its old text, so it has to be hidden.
    tipsLabel.LabelFont->set_visible(title_text.has_value());
    if (title_text)
        tipsLabel.show_text(*title_text);
    infoLable.show_text(message_text);
}

// Both call through a copy, because the function may fill the box anew.
void yq_MessgeBox::closeFunc()
{
    // With no function stored, the box closes itself; getFunc does nothing in that case.
    if (const Callback on_close = on_close_)
        on_close();
    else
        close();
}

void yq_MessgeBox::getFunc()
{
    if (const Callback on_confirm = on_confirm_)
        on_confirm();
}

void yq_MessgeBox::on_closed()
{
    HomeScreen::return_back_key();
}

} // namespace bw
