// The nine tutorial overlays: a panel with the heroine's advice, and arrows that point at a control.
#pragma once

#include "battle/battle_windows.h"
#include "engine/core/lifetime.h"
#include "ui/transition/fly_disp_manager.h"
#include "ui/window/dlgbase.h"

namespace bw {

// An overlay takes no touches: the scene and the HUD close it when the player uses what it teaches. It ignores a hide
// while it opens, and unlike a SlidingDialog it gives every later hide a wait of its own.
class DlgTeach : public Dlgbase, public TeachOverlay {
public:
    // From 1 to 9.
    explicit DlgTeach(int number);

    void show() override;
    void setshow(int page) override;
    void onhide(Callback on_hidden) override;
    void closeFunc() { close(); }

    int getIndex() const override { return currIndex; }
    void goto_(int page) override;
    void cut_opening_short() override;

private:
    struct Page;
    struct Script;

    static const Script& script_of(int number);
    const Page& page() const;
    void show_page();
    void play_arrows();
    void end_opening();
    void finish_close(const Callback& on_hidden);

    const Script& script_;
    NodePtr run_view = get<Node>("run_view");
    FlyDispManager& Action;
    ExtLabelFont& npc_fnt;
    int currIndex = 1;
    bool isgoing = false;
    bool closing_ = false;
    engine::Lifetime lifetime_;
};

template <int number>
class NumberedTeach final : public DlgTeach {
public:
    NumberedTeach() : DlgTeach(number) {}
};

using DlgTeach_1 = NumberedTeach<1>;
using DlgTeach_2 = NumberedTeach<2>;
using DlgTeach_3 = NumberedTeach<3>;
using DlgTeach_4 = NumberedTeach<4>;
using DlgTeach_5 = NumberedTeach<5>;
using DlgTeach_6 = NumberedTeach<6>;
using DlgTeach_7 = NumberedTeach<7>;
using DlgTeach_8 = NumberedTeach<8>;
using DlgTeach_9 = NumberedTeach<9>;

} // namespace bw
