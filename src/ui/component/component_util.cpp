#include "ui/component/component_util.h"

#include "shell/log.h"

namespace bw {

std::shared_ptr<ExtLabelFont> ComponentUtil::CreateLabelBMFont(LabelPtr widget, int text_id)
{
    const LanguageEntry row = text_row(text_id);
    auto label = ExtLabelFont::create(std::move(widget), row.string, row.fnt, row.size);
    label->setContentID(text_id);
    return label;
}

std::shared_ptr<LabelText> ComponentUtil::CreateLabelText(LabelPtr widget, int text_id)
{
    auto label = LabelText::create(std::move(widget), text_row(text_id).string);
    label->setContentID(text_id);
    return label;
}

std::shared_ptr<GUIbutton> ComponentUtil::createGUIbutton(ButtonPtr widget, Callback on_tap,
                                                          OptionalAction press_animation, OptionalAction show_animation)
{
    if (!widget) {
        print("guiObj is not null ..............");
        return nullptr;
    }
    return GUIbutton::create(std::move(widget), std::move(on_tap), std::move(press_animation),
                             std::move(show_animation));
}

std::shared_ptr<Scale9GUIbutton> ComponentUtil::createScale9GUIbutton(ButtonPtr widget, Callback on_tap, int text_id,
                                                                      OptionalAction press_animation,
                                                                      OptionalAction show_animation)
{
    auto button = Scale9GUIbutton::create(std::move(widget), std::move(on_tap), text_row(text_id), "",
                                          std::move(press_animation), std::move(show_animation));
    button->setTitileID(text_id);
    return button;
}

} // namespace bw
