// The settings: music, sound effects and the language. Each takes effect and is stored at once.
#pragma once

#include "ui/window/sliding_dialog.h"

namespace bw {

class yq_Set final : public SlidingDialog {
public:
    yq_Set();

    void show() override;

private:
    void Musicfun(bool selected);
    void Efffun(bool selected);
    void openlist();
    void choose(Language language);
    void show_stored_settings();
    void on_closed() override;

    ExtLabelFont& language_lable;
    ListViewPtr languages_;
};

} // namespace bw
