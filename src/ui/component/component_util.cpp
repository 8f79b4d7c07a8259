/*
 * Turns layout widgets and text ids into ready wrappers, and forwards to the create functions of
 * the script widgets. For a text id it looks up the row, hands its contents to the wrapper and
 * then records the id there, which lets the wrapper find the row again when the language changes.
 * The header only declares the script widgets, so their full types have to be included here.
 */
#include "ui/component/component_util.h"

#include "shell/log.h"
#include "ui/script_widgets/ext_label_ttf.h"
#include "ui/script_widgets/ext_scale9_sprite.h"
#include "ui/script_widgets/menu_buttons.h"
#include "ui/script_widgets/scroll_bar.h"
#include "ui/script_widgets/ui_frame_table.h"

namespace bw {

std::shared_ptr<ExtLabelFont> ComponentUtil::CreateLabelBMFont(LabelPtr widget, int text_id)
{
    const LanguageEntry row = text_row(text_id);
    auto label = ExtLabelFont::create(std::move(widget), row.string, row.fnt, row.size);
    // create has already shown the text and recorded the language, so this displays nothing; it
    // only tells a later resetlanguage which row to read.
    label->setContentID(text_id);
    return label;
}

std::shared_ptr<LabelText> ComponentUtil::CreateLabelText(LabelPtr widget, int text_id)
{
    // Only the row's string is used. create leaves languageID empty, so the first onEnter already
    // reads the row again and needs the id that is set below.
    auto label = LabelText::create(std::move(widget), text_row(text_id).string);
    label->setContentID(text_id);
    return label;
}

std::shared_ptr<GUIbutton> ComponentUtil::createGUIbutton(ButtonPtr widget, Callback on_tap,
                                                          OptionalAction press_animation, OptionalAction show_animation)
{
    // The check has to come before create, because the GUIbutton constructor reads the button's
    // picture and size at once.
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
    // The constructor got the row but not its id; without this call a language change would look
    // up id 0.
    button->setTitileID(text_id);
    return button;
}

std::shared_ptr<ExtSimpleButton> ComponentUtil::createFastRed1()
{
    using namespace common_sheet;
    // The sheet and its frames are named in common_sheet; the frames go in the order normal,
    // selected, disabled.
    return ExtSimpleButton::create(name, button_normal, button_selected, button_disabled);
}

std::shared_ptr<ExtScale9Sprite> ComponentUtil::createScale9Sprite1()
{
    return ExtScale9Sprite::create(common_sheet::name, common_sheet::panel, common_sheet::panel_middle);
}

std::shared_ptr<ExtLabelTTF> ComponentUtil::CreateLabelTTF(std::string text, const std::string& font, float size,
                                                           Color color, Size dimensions)
{
    return ExtLabelTTF::create(std::move(text), font, size, color, dimensions);
}

std::shared_ptr<ExtMenuItemImage>
ComponentUtil::createMenuItemImage(const std::string& normal, const std::string& selected, const std::string& disabled)
{
    return ExtMenuItemImage::create(normal, selected, disabled);
}

std::shared_ptr<ExtMenuItemImage> ComponentUtil::createMenuItemImageWithFrame(SpritePtr normal, SpritePtr selected,
                                                                              SpritePtr disabled)
{
    return ExtMenuItemImage::createWithFrame(std::move(normal), std::move(selected), std::move(disabled));
}

std::shared_ptr<ScrollBar> ComponentUtil::createScrollBar(ScrollViewPtr scroll_view)
{
    return ScrollBar::create(std::move(scroll_view));
}

} // namespace bw
