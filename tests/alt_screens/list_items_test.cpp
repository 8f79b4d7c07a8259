/*
 * Builds the rows, cards and buttons of the older lists through ListItemUtil, taps them on screen
 * and checks what they show and which windows or requests follow. Most tests put an item on the UI
 * layer, tap the centre of one of its buttons and read the result from its named parts, from the
 * noting windows of the base fixture or from a local server. Records, lives and language are set
 * before the item or tap that depends on them.
 */
#include "alt_screens/list_item_util.h"
#include "alt_screens/older_game_test.h"
#include "battle/field_assets.h"
#include "online/entity_socket/name_mgr.h"
#include "shell/settings.h"
#include "support/loopback_server.h"

#include <sys/socket.h>

namespace bw {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Make = ListItemUtil;

class ListItems : public OlderGameTest {
protected:
    // Adds the view straight to the UI layer without telling the item of a parent, a difference
    // that the removal test relies on.
    template <class Item>
    std::shared_ptr<Item> on_screen(std::shared_ptr<Item> item)
    {
        item->setPosition(screen_centre);
        LayerManager::get_layer_ui()->add_child(item->view.ptr());
        return item;
    }

    // Aims at the box as it stands on screen, so the button's item must already be on a layer.
    void tap_on(const MenuButton& button) { tap(button.image->box_on_screen().centre()); }
    static std::string text(const ListItem& item, const char* name) { return item.view->get<Label>(name)->text(); }
};

TEST(ChatSizes, FollowTheCountOfCharacters)
{
    EXPECT_EQ(chatItem::length("你好"), 2);
    // The total is 1 + 2 + 1: a plain letter and a Chinese character count one each, but é counts
    // two.
    EXPECT_EQ(chatItem::length("aé你"), 4);
    const struct {
        std::size_t length;
        Size label, bubble;
    } cases[] = {{1, {30, 30}, {79, 85}},     {2, {60, 35}, {79, 85}},      {3, {90, 35}, {118, 85}},
                 {12, {360, 35}, {388, 85}},  {13, {360, 100}, {390, 135}}, {24, {360, 100}, {390, 135}},
                 {25, {360, 150}, {390, 185}}};
    // A line holds 12 characters of 30 points, so 13 start a second line and 25 a third, each 50
    // high once the text wraps. From three characters on, the bubble of a single line is 28 wider
    // than its label: 90 + 28 = 118. Wrapped text has a fixed width of 390 and a bubble 35 higher
    // than the label.
    for (const auto& [length, label, bubble] : cases) {
        EXPECT_EQ(chatItem::getchatsize(std::string(length, 'a')), label) << length;
        EXPECT_EQ(chatItem::getbgsize(std::string(length, 'a')), bubble) << length;
    }
}

TEST_F(ListItems, ThePlayersOwnMessagesStandOnTheRight)
{
    // Checked before a nick name is set: an empty sender still stands on the left.
    EXPECT_EQ(Make::createChatItem("", "abcd", "")->chatbg->position().x, 204);
    g_name_mgr::set_nick_name("Toffee");
    const auto own = Make::createChatItem("Toffee", "abcd", "");
    EXPECT_EQ(text(*own, "name"), "我");
    // The right side mirrors the left across a width of 720, so the label lies at 516.
    EXPECT_EQ(own->chatlable->position().x, 720 - 204);
    EXPECT_EQ(text(*Make::createChatItem("Fudge", "abcd", ""), "name"), "Fudge");
}

TEST_F(ListItems, AChatRowLeavesOnlyTheParentThatItWasGiven)
{
    const auto row = on_screen(Make::createChatItem("Fudge", "abcd", ""));
    // No parent was given through set_parent(), so on_remove() leaves the view where it is.
    row->on_remove();
    EXPECT_TRUE(row->view->running());

    row->view->detach();
    // A pending action shows whether the removal also clears actions. The pass without cleanup
    // comes first, so that the action is still there for the second one.
    row->view->run(act::delay(1));
    for (const bool cleanup : {false, true}) {
        row->set_parent(LayerManager::get_layer_ui());
        row->on_remove(cleanup);
        EXPECT_FALSE(row->view->running());
        EXPECT_EQ(row->view->has_actions(), !cleanup);
    }
}

TEST_F(ListItems, AWindowOfTheWrongKindIsAFaultThatHidesNothing)
{
    // Plain dialogs offer none of the interfaces that the items look for, so each of the three
    // taps below ends in one fault.
    for (const char* key : {"shop", "buygoods", "friendMes"})
        GameUIManager::window_registry()[key] = Dlgbase::create<>;
    // These are the windows that a successful tap would hide; all must still show at the end.
    for (const char* key : {"chooseguan", "friendlist", "user"})
        GameUIManager::show_window(key);

    const auto level = on_screen(Make::createmapButton(1));
    tap_on(*level->Item);
    // Without a life the same button turns to the shop, so both of its ways are tried.
    older_game().setUserFightLife(0);
    tap_on(*level->Item);
    tap_on(*on_screen(Make::createfrienditem("Toffee", 42, "3"))->Btn);
    EXPECT_EQ(take_faults(), 3);
    EXPECT_THAT(GameUIManager::showing_windows(), ElementsAre("chooseguan", "friendlist", "user"));
}

TEST_F(ListItems, AFriendsRowOpensTheMessagesInPlaceOfTheList)
{
    // A count of "0" hides the note, and "3" shows it.
    EXPECT_EQ(shown(*Make::createfrienditem("Fudge", 1, "0"), "note"), 0);
    GameUIManager::show_window("friendlist");
    const auto row = on_screen(Make::createfrienditem("Toffee", 42, "3"));
    EXPECT_EQ(shown(*row, "note"), 1);
    tap_on(*row->Btn);
    EXPECT_EQ(window("friendMes").asked, "Toffee 42;");
    EXPECT_THAT(GameUIManager::showing_windows(), ElementsAre("friendMes"));
}

TEST_F(ListItems, SocialRowsSendTheirRequestsToTheService)
{
    // Declared before the server, so they are destroyed after it, since its handler refers to
    // both. The lock keeps the handler and the test from touching the list at the same time.
    std::mutex mutex;
    std::vector<std::string> requests;
    const LoopbackServer server([&](int socket) {
        std::string request;
        // Reads byte by byte up to the first carriage return, so only the request line is kept. A
        // closed or failed socket ends the loop too.
        for (char byte = 0; recv(socket, &byte, 1, 0) == 1 && byte != '\r';)
            request += byte;
        const std::lock_guard lock(mutex);
        requests.push_back(request);
    });
    settings().game_host = server.url("http");
    // Counts from one and waits until that many requests have come. It copies the line under the
    // lock, and gives "none" if the wait runs out, so that the matcher fails with a readable
    // value.
    const auto request_number = [&](std::size_t number) {
        const bool arrived = step_until([&] {
            const std::lock_guard lock(mutex);
            return requests.size() >= number;
        });
        const std::lock_guard lock(mutex);
        return arrived ? requests[number - 1] : "none";
    };

    EXPECT_EQ(shown(*Make::createRankingItem("Me", 10, 3, 3, 1), "add"), 0);
    // Rank 3 shows a medal, while rank 4 below shows its number.
    EXPECT_EQ(shown(*Make::createRankingItem("Me", 10, 3, 3, 1), "medal"), 1);
    const auto ranked = on_screen(Make::createRankingItem("Toffee", 900, 4, 3, 42));
    EXPECT_EQ(text(*ranked, "rank"), "4");
    tap_on(*ranked->Btn);
    // The button to add a friend goes as soon as it is tapped.
    EXPECT_EQ(shown(*ranked, "add"), 0);
    EXPECT_THAT(request_number(1), AllOf(HasSubstr("friend_add"), HasSubstr("user_id=42")));

    tap_on(*on_screen(Make::createfrienditem("Fudge", 7, "0"))->deleteBtn);
    EXPECT_THAT(request_number(2), AllOf(HasSubstr("friend_del"), HasSubstr("user_id=7")));
}

TEST_F(ListItems, AShopRowHandsItsCallbackToTheBuyButton)
{
    const auto row = on_screen(Make::createshopitem("goods_bomb.png", 3, "6"));
    std::vector<AbstractNode*> callers;
    row->setTouchClickFun([&](AbstractNode& caller) { callers.push_back(&caller); });
    // A tap on the row outside its button must not reach the callback, which is why just one
    // caller is expected.
    tap(screen_centre);
    tap_on(*row->buyBtn);
    EXPECT_THAT(callers, ElementsAre(row->buyBtn.get()));
    EXPECT_EQ(text(*giftItem::create("CUI/kit/gold_2.png", 2, "18"), "gold"), "金币X 1500");
}

// The older screens and the field pair their worded pictures the other way round, and each keeps its own pairing in a
// program that holds both.
TEST_F(ListItems, AWordedPictureIsTheOneOfTheStoredLanguage)
{
    const struct {
        Language language;
        const char *buy_button, *field_banner;
    } cases[] = {{Language::chinese, "ImagesVorn/shop/buy1.png", "CUI/images/bossoon_chinese.png"},
                 {Language::english, "ImagesVorn/shop/buy1_en.png", "CUI/images/bossoon.png"}};
    // The shop's plain file name is the Chinese picture, while the field's plain name is the
    // English one. The row is made anew in each pass, after the language is set.
    for (const auto& [language, buy_button, field_banner] : cases) {
        UtilData::set_language(language);
        const auto row = Make::createshopitem("goods_bomb.png", 3, "6");
        // The worded picture is the first child of the button's image. Casting to a reference
        // throws if it is not a sprite, rather than going on with null.
        const auto& face = dynamic_cast<const Sprite&>(*row->buyBtn->image->children().front());
        EXPECT_EQ(face.picture().path(), buy_button);
        EXPECT_EQ(engine::Picture(lettered_picture("CUI/images/bossoon")).path(), field_banner);
    }
}

TEST_F(ListItems, ATabIsChosenBeforeItsOwnerHears)
{
    const auto tabs =
        on_screen(Make::createTabBtn("ImagesVorn/shop/tab1.png", "ImagesVorn/shop/tab2.png", {"a", "b", "c"}));
    // A tap before any click function is set must still choose the tab. Tabs count from one, so
    // BtnData[1] gives 2.
    tap_on(*tabs->BtnData[1]);
    EXPECT_EQ(tabs->getMaker(), 2);
    int heard = 0;
    // The function reads the choice while it is being called: 3 proves that the choice was changed
    // first, as it would otherwise hear 2.
    tabs->setClickFun([&] { heard = tabs->getMaker(); });
    tap_on(*tabs->BtnData[2]);
    EXPECT_EQ(heard, 3);
    // The marker moves by its own width and a gap of 10 per tab, so the third tab puts it two such
    // strides along.
    EXPECT_EQ(tabs->MakerBtn->position().x, 2 * (tabs->MakerBtn->size().width + 10));
}

TEST_F(ListItems, AGunCardStartsInItsGunsStateAndTogglesRound)
{
    // The stars of both maps add up to the 5 of "5/10". The gun in use is stored as 3.7 and counts
    // as gun 3, so the fraction is dropped, not rounded.
    older_game() = {.maps = {{1, {.stars = 3}}, {2, {.stars = 2}}},
                    .usable_guns = {1, 3},
                    .unlimited_bullets = {{1, false}, {2, true}},
                    .guns_in_use = {3.7}};
    const struct {
        int gun;
        GunState state;
        const char* progress;
    } cases[] = {{1, GunState::equip, "无限子弹:获得5/10颗星星"},
                 {2, GunState::unlock, "已开启无限子弹模式"},
                 {3, GunState::cancel, ""}};
    // Gun 1 is usable but not in use, gun 2 is not usable though its bullets are unlimited, and
    // gun 3 is in use and has no entry for bullets, so its text is empty.
    for (const auto& [gun, state, progress] : cases) {
        const auto card = Make::createArsenalItem(gun);
        EXPECT_EQ(card->getSelectedIndex(), state) << gun;
        EXPECT_EQ(text(*card, "progress"), progress);
    }

    const auto card = on_screen(Make::createArsenalItem(1));
    std::vector<GunState> states;
    // The function reads the state after the toggle, so the first tap from equip notes cancel, and
    // the third comes back to equip.
    card->setgunBtnFun([&] { states.push_back(card->getSelectedIndex()); });
    for (int taps = 0; taps < 3; ++taps)
        tap_on(*card->gunBtn);
    EXPECT_THAT(states, ElementsAre(GunState::cancel, GunState::unlock, GunState::equip));
}

TEST_F(ListItems, ALevelButtonLeadsIntoItsLevelOrToTheShop)
{
    GameUIManager::show_window("chooseguan");
    GameUIManager::show_window("user");
    const auto button = on_screen(Make::createmapButton(4));
    // Level 4 has no record, so the button is red, has no number and its tap changes no window.
    tap_on(*button->Item);
    EXPECT_EQ(text(*button, "number"), "");
    EXPECT_EQ(shown(*button, "red"), 1);
    EXPECT_THAT(GameUIManager::showing_windows(), ElementsAre("chooseguan", "user"));

    older_game().maps[5] = {.stars = 2, .open = true};
    // The same button is pointed at another level and must redraw itself from that record.
    button->set_index(5);
    EXPECT_EQ(shown(*button, "star"), 2);
    older_game().setUserFightLife(0);
    tap_on(*button->Item);
    EXPECT_THAT(GameUIManager::showing_windows(), ElementsAre("shop"));
    EXPECT_EQ(window("shop").asked, "tab 2;");
    window("shop").close();
    // The noting window only keeps the function it was given, so the test calls it to bring back
    // the two hidden windows.
    window("shop").on_close();
    EXPECT_THAT(GameUIManager::showing_windows(), ElementsAre("chooseguan", "user"));

    older_game().setUserFightLife(1);
    tap_on(*button->Item);
    EXPECT_THAT(GameUIManager::showing_windows(), ElementsAre("buygoods"));
    EXPECT_EQ(window("buygoods").asked, "type 1;map 5;");

    // The held pointer keeps the view alive past remove(), which empties it but leaves it on its
    // parent.
    const NodePtr view = button->view.ptr();
    button->remove();
    EXPECT_TRUE(view->running() && view->children().empty());
}

} // namespace
} // namespace bw
