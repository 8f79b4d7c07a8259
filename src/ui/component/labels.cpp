/*
 * Keeps a label's text in step with the stored language. onEnter compares the language last
 * recorded with the stored one, and on a difference has resetlanguage read the row of contentID
 * again; show_row then applies the parts of it that the subclass uses.
 */
#include "ui/component/labels.h"

#include "shell/log.h"

namespace bw {

void TranslatedLabel::show_text(int text_id, const std::vector<int>& numbers)
{
    contentID = text_id;
    // Recorded so that the next onEnter leaves the filled text alone while the language is the
    // same.
    languageID = current_language();
    show_row(text_row(text_id).filled(numbers));
}

void TranslatedLabel::onEnter()
{
    if (const Language stored = current_language(); languageID != stored) {
        languageID = stored;
        resetlanguage();
    }
}

std::shared_ptr<ExtLabelFont> ExtLabelFont::create(LabelPtr widget, const std::string& text, const std::string& font,
                                                   std::optional<float> scale)
{
    // This must come before the widget is moved from below. The widget is asked for its scale even
    // when one is given, so it must not be null.
    const float size = scale.value_or(widget->text_scale());
    logf("content=={} size=={}", text, size);
    auto wrapper = std::make_shared<ExtLabelFont>();
    wrapper->LabelFont = std::move(widget);
    wrapper->fnt = font;
    wrapper->languageID = current_language();
    wrapper->setFnt_Str_Size(font, text, size);
    return wrapper;
}

void ExtLabelFont::setFnt_Str_Size(const std::string& font, const std::string& text, float scale) const
{
    LanguageEntry{text, font, scale}.show_on(*LabelFont);
}

std::shared_ptr<LabelText> LabelText::create(LabelPtr widget, std::string text)
{
    auto wrapper = std::make_shared<LabelText>();
    wrapper->labelTTF = std::move(widget);
    wrapper->setString(std::move(text));
    return wrapper;
}

} // namespace bw
