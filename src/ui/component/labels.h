// The wrappers that keep a layout's label in the stored language.
#pragma once

#include "ui/component/abstract_node.h"
#include "ui/texts.h"
#include "ui/widget_names.h"

namespace bw {

// A text that the dialog sets itself stays until the language changes.
class TranslatedLabel : public AbstractNode {
public:
    void setContentID(int text_id) { contentID = text_id; }
    // Shows the row of contentID.
    void resetlanguage() { show_row(text_row(contentID, languageID.value_or(current_language()))); }
    // Switches to another text, with its number fields filled.
    void show_text(int text_id, const std::vector<int>& numbers = {});

    void onEnter();
    void onExit() {}

    int contentID = 0;
    std::optional<Language> languageID;

private:
    virtual void show_row(const LanguageEntry& row) = 0;
};

// Takes a row's text, font and scale.
class ExtLabelFont final : public TranslatedLabel {
public:
    static std::shared_ptr<ExtLabelFont> create(LabelPtr widget, const std::string& text, const std::string& font,
                                                std::optional<float> scale = {});

    void setText(std::string text) const { LabelFont->set_text(std::move(text)); }
    void setFnt_Str_Size(const std::string& font, const std::string& text, float scale) const;
    void setAlignment(engine::Align align) const { LabelFont->set_align(align); }
    void setWidth(float width) const { LabelFont->set_box({width, LabelFont->box().height}); }
    void setLineBreakWithoutSpace(bool breaks) const { LabelFont->set_breaks_words(breaks); }
    void setScale(float scale) const { LabelFont->set_text_scale(scale); }
    void setScaleX(float scale) const { LabelFont->set_scale({scale, LabelFont->scale().y}); }
    void setScaleY(float scale) const { LabelFont->set_scale({LabelFont->scale().x, scale}); }
    void setPosition(Vec2 position) override { LabelFont->set_position(position); }
    std::optional<Vec2> getPosition() const override { return LabelFont->position(); }

    LabelPtr LabelFont;
    std::string fnt;

private:
    void show_row(const LanguageEntry& row) override { row.show_on(*LabelFont); }
};

// Takes only a row's text; font and scale stay as the layout has them.
class LabelText final : public TranslatedLabel {
public:
    static std::shared_ptr<LabelText> create(LabelPtr widget, std::string text);

    void setString(std::string text) const { labelTTF->set_text(std::move(text)); }

    LabelPtr labelTTF;

private:
    void show_row(const LanguageEntry& row) override { setString(row.string); }
};

} // namespace bw
