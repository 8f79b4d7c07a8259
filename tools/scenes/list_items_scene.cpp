// Every list item, under a strip of tabs in a view with a scroll bar. The argument is the first tab's number.
#include "alt_screens/list_item_util.h"
#include "alt_screens/older_game/older_game.h"
#include "engine/core/run_state.h"
#include "online/entity_socket/name_mgr.h"
#include "scenes/scenes.h"
#include "scenes/stand_in_window.h"
#include "shell/layer_manager.h"
#include "ui/script_widgets/scroll_bar.h"

#include <cstdlib>

namespace bw {
namespace {

using Make = ListItemUtil;

// The items stand in a grid of cells, at a scale that fits the screen.
struct Page {
    // The page shares ownership of its items, so replacing the page lets go of the former ones.
    std::vector<std::shared_ptr<ListItem>> items;
    float scale = 0.78f;
    // Together with cell_height this decides how far the list scrolls; turn_to_tab works out the
    // rows from it.
    int columns = 1;
    float cell_height = 110;
    // Where in its cell an item's view stands, as a share of the width.
    float anchor = 0.5f;
};

Page friends()
{
    Page page{{Make::createfrienditem("Toffee", 11, "3"), Make::createfrienditem("小布丁", 12, "0")}};
    const char* names[] = {"Marzipan", "糖果骑士", "Liquorice Allsort III", "Bubbler", "Sherbet", "Nougat", "Fudge"};
    constexpr int own_rank = 4;
    // Scores fall as the rank grows, by whole division: rank 3 gets 986500 / 3 = 328833. Rank 4,
    // marked as the player's own, is "Bubbler", the nickname that open_list_items sets.
    for (int rank = 1; const char* name : names) {
        page.items.push_back(Make::createRankingItem(name, 986500 / rank, rank, own_rank, rank));
        ++rank;
    }
    return page;
}

// An anchor of 0 stands each message at the left edge of its cell instead of the middle.
Page chat()
{
    return {.items = {Make::createChatItem("Toffee", "Hi", "12:00"),
                      Make::createChatItem("Bubbler", "你好，一起玩吧！", "12:01"),
                      Make::createChatItem("小布丁", "第十六关的布丁藏得好深，我试了三次", "12:02"),
                      Make::createChatItem("Bubbler", "Bounce one off the left wall, then use the bomb.", "12:03"),
                      Make::createChatItem("Toffee", "It worked!", "12:09")},
            .scale = 0.76f,
            .cell_height = 141,
            .anchor = 0};
}

Page shop()
{
    return {{Make::createshopitem("goods_bomb.png", 3, "6"), Make::createshopitem("goods_rainbow.png", 5, "12"),
             Make::createshopitem("goods_iron.png", 10, "18"), Make::createshopitem("goods_heart.png", 20, "30"),
             giftItem::create("CUI/kit/gold_2.png", 1, "￥6"), giftItem::create("CUI/kit/gold_4.png", 2, "￥18"),
             giftItem::create("CUI/kit/gold_6.png", 3, "￥60")}};
}

// Four items in two columns make two rows, so the content is 640 high.
Page arsenal()
{
    return {.items = {Make::createArsenalItem(1), Make::createArsenalItem(2), Make::createArsenalItem(3),
                      Make::createArsenalItem(4)},
            .scale = 0.8f,
            .columns = 2,
            .cell_height = 320};
}

// Eighteen buttons in three columns make six rows, 1224 high in all.
Page levels()
{
    constexpr int level_count = 18;
    Page page{.scale = 1, .columns = 3, .cell_height = 204};
    for (int level = 1; level <= level_count; ++level)
        page.items.push_back(Make::createmapButton(level));
    return page;
}

// Indexed by tab number, so the order must match both lists in tab_names. A new page needs a name
// in each of them.
constexpr Page (*pages[])() = {friends, chat, shop, arsenal, levels};
constexpr Vec2 first_tab_place{96, 1040};
constexpr Vec2 scroll_bar_place{612, 72};

// Read once, when the gallery is built, so the language must be set before the scene opens.
std::vector<std::string> tab_names()
{
    if (current_language() == Language::chinese)
        return {"好友", "聊天", "商店", "武器库", "关卡"};
    return {"Friends", "Chat", "Shop", "Arsenal", "Levels"};
}

// Holds the tabs, the list and the page on show. The click handler captures this object's address,
// so a gallery must not be moved or copied once built.
struct Gallery {
    Gallery()
    {
        view->add_child(tabs->view.ptr());
        tabs->setPosition(first_tab_place);
        tabs->setClickFun([this] { turn_to_tab(); });
        view->add_child(bar->view.ptr());
        bar->setPosition(scroll_bar_place);
        LayerManager::get_layer_ui()->add_child(view.ptr());
    }

    // Rebuilds the page of the selected tab from scratch, so nothing done to its items survives a
    // change of tab.
    void turn_to_tab()
    {
        // Tabs count from 1, the table from 0.
        page = pages[tabs->getMaker() - 1]();
        // Rounds up, so that a last row that is only partly filled still gets its height: 19 items
        // in three columns need (19 + 2) / 3 = 7 rows.
        const int rows = (static_cast<int>(page.items.size()) + page.columns - 1) / page.columns;
        // The size must be set before it is read back below, because the items are placed down
        // from the content's top.
        list->set_content_size({0, static_cast<float>(rows) * page.cell_height});
        list->scroll_to_percent(0);
        const Size room = list->content().size();
        // The negative height makes later rows go down from the top, as y grows upwards.
        const Vec2 cell{room.width / static_cast<float>(page.columns), -page.cell_height};
        for (int index = 0; const auto& item : page.items) {
            // Whole division gives the row and the remainder the column. Index 4 of three columns,
            // with the anchor at 0.5, yields (1.5, 1.5); at a cell height of 204 that is 306 below
            // the top.
            const Vec2 place = Vec2{index % page.columns, index / page.columns} + Vec2{page.anchor, 0.5f};
            item->setScaleXY(page.scale);
            item->setPosition(Vec2{0, room.height} + place * cell);
            list->content().add_child(item->view.ptr());
            ++index;
        }
    }

    // Members are initialised in the order they are declared: the list is looked up in the view,
    // and the bar is made for the list. Keep these three in this order.
    OwnedNode<> view = Layout::load("scripts/list_items.json");
    ScrollViewPtr list = view->get<ScrollView>("list");
    std::shared_ptr<ScrollBar> bar = Make::createScrollBar(list);
    std::shared_ptr<tabBtn> tabs =
        Make::createTabBtn("ImagesVorn/shop/tab1.png", "ImagesVorn/shop/tab2.png", tab_names());
    Page page;
};

} // namespace

void open_list_items(const SceneArguments& arguments)
{
    g_name_mgr::set_nick_name("Bubbler");
    OlderGame& game = older_game();
    // Opens levels 1 to 7 with these stars, the seventh with none yet. The levels page has buttons
    // up to 18, and this loop leaves the rest alone.
    for (int level = 1; const int stars : {3, 3, 2, 3, 1, 2, 0})
        game.maps[level++] = {.stars = stars, .open = true};
    game.usable_guns = {1, 2};
    game.guns_in_use = {1};
    game.unlimited_bullets[1] = true;
    for (const char* key : {"shop", "buygoods", "friendMes"})
        GameUIManager::window_registry()[key] = Dlgbase::create<StandInWindow>;

    auto& gallery = engine::run_state<Gallery>();
    // The gallery's constructor builds no page, so the tab is selected first and its page is then
    // built by hand.
    gallery.tabs->setMaker(arguments.empty() ? 1 : std::atoi(arguments.front().c_str()));
    gallery.turn_to_tab();
}

} // namespace bw
