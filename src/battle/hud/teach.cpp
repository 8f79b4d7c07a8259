/*
 * Runs a tutorial overlay whose texts, arrows and portraits come from a table indexed by the
 * overlay's number. A show slides the panel in from below and displays a page; hides are refused
 * until end_opening() runs a second later or cut_opening_short() ends the opening early. goto_()
 * either turns the page or just stores it, as the script's Turn says. A hide slides the panel back
 * and finishes after a delay of its own, when closing_ tells whether the window still has to be
 * hidden.
 */
#include "battle/hud/teach.h"

#include "shell/layer_manager.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace bw {
namespace {

constexpr float below_screen = -1500;
constexpr double slide_seconds = 0.4;
constexpr double opening_seconds = 1;
// This is longer than the slide, so the panel has left before the window is hidden.
constexpr double closing_seconds = 0.6;

// What goto_ does.
enum class Turn {
    // Shows the second page at once. Such an overlay starts over at every show, with no page until it has opened.
    at_once,
    stores_page,
    // Stores 2 whatever page is asked for. These scripts have a single page, so getIndex() changes
    // but the picture does not.
    stores_second_page,
};

std::shared_ptr<FlyDispManager> slide_of(const NodePtr& panel)
{
    return FlyDispManager::createline(panel, {panel->position().x, below_screen}, panel->position(), slide_seconds);
}

} // namespace

struct DlgTeach::Page {
    int text;
    // Arrow n is the widget "arrow_n", with the animation "arrow_na".
    std::vector<int> arrows;
    // The heroine's picture, where the layout's does not stay.
    const char* portrait = nullptr;
};

struct DlgTeach::Script {
    Turn turn;
    // Page n's illustration is the widget "page_n".
    std::vector<Page> pages;
};

const DlgTeach::Script& DlgTeach::script_of(int number)
{
    static const std::array<Script, count> scripts{{
        {Turn::at_once, {{200, {1}}, {201, {2, 3}}}},
        {Turn::stores_page, {{202, {1}}, {203, {2}}}},
        {Turn::stores_second_page, {{204, {1}}}},
        {Turn::stores_second_page, {{205, {1}}}},
        {Turn::stores_second_page, {{206, {1}}}},
        {Turn::stores_second_page, {{207, {}}}},
        {Turn::stores_page, {{208, {1, 2}, "CUI/teaching/02.png"}, {209, {3}, "CUI/teaching/05.png"}}},
        {Turn::stores_page, {{210, {1}}}},
        {Turn::stores_page, {{211, {}}}},
    }};
    // Overlay 1 is entry 0. A number outside the table, 0 included, makes at() throw
    // std::out_of_range.
    return scripts.at(number - 1);
}

DlgTeach::DlgTeach(int number)
    : Dlgbase(fmt::format("CUI/DlgTeach_{}.json", number)), script_(script_of(number)),
      Action(hold(slide_of(run_view))), npc_fnt(add_label("npc_fnt", script_.pages.front().text))
{
    constexpr int tap_to_go_on_text = 215;
    if (view->find("tap_fnt"))
        add_label("tap_fnt", tap_to_go_on_text);
}

void DlgTeach::setshow(int page)
{
    currIndex = page;
    Dlgbase::setshow(page);
}

void DlgTeach::show()
{
    Dlgbase::show();
    isgoing = true;
    closing_ = false;
    Action.start();
    if (script_.turn == Turn::at_once)
        currIndex = 0;
    show_page();
    after(opening_seconds, [this] { end_opening(); });
}

void DlgTeach::end_opening()
{
    // After cut_opening_short() this late call must not set the page back to 1 or start the
    // arrows.
    if (!isgoing)
        return;
    isgoing = false;
    if (script_.turn == Turn::at_once)
        currIndex = 1;
    play_arrows();
}

void DlgTeach::cut_opening_short()
{
    isgoing = false;
}

void DlgTeach::goto_(int page)
{
    if (script_.turn != Turn::at_once) {
        currIndex = script_.turn == Turn::stores_page ? page : 2;
    } else if (page == 2) {
        currIndex = page;
        show_page();
        play_arrows();
    }
}

const DlgTeach::Page& DlgTeach::page() const
{
    // Both 0 and 1 mean the first page, and a script with one page returns it for 2 as well.
    return currIndex == 2 ? script_.pages.back() : script_.pages.front();
}

void DlgTeach::show_page()
{
    int number = 0;
    for (const Page& each : script_.pages) {
        // Comparing addresses works because page() returns a reference into this same vector.
        const bool shown = &each == &page();
        get(fmt::format("page_{}", ++number))->set_visible(shown);
        for (const int arrow : each.arrows)
            get(fmt::format("arrow_{}", arrow))->set_visible(shown);
    }
    npc_fnt.show_text(page().text);
    if (page().portrait)
        get("img_head")->set_picture(page().portrait);
}

void DlgTeach::play_arrows()
{
    for (const int arrow : page().arrows)
        layout().play(fmt::format("arrow_{}a", arrow));
}

// The wait is not the view's own, since the end of an earlier close would call it off.
void DlgTeach::onhide(Callback on_hidden)
{
    if (!isShowing || isgoing)
        return;
    closing_ = true;
    Action.reverse();
    const auto finish = [this, on_hidden = std::move(on_hidden)] { finish_close(on_hidden); };
    LayerManager::get_layer_ui()->run(act::after(closing_seconds, lifetime_.guard(finish)));
}

void DlgTeach::finish_close(const Callback& on_hidden)
{
    // When two hides overlap, the first to finish hides the window and the second only calls back.
    // A show in between clears the flag, so an old wait does not hide the reopened overlay.
    if (std::exchange(closing_, false))
        Dlgbase::onhide({});
    if (on_hidden)
        on_hidden();
}

} // namespace bw
