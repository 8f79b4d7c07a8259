/*
 * Builds the rows of the friend list and of the ranking, and sends their taps on. The constructors
 * settle the look from the values they are given, and tie the buttons to the rows' own methods.
 * Those methods either ask ClientMgr for a change or swap one window for another. They wait for no
 * answer, so a list has to be rebuilt to show a new state.
 */
#include "alt_screens/list_items/social_rows.h"

#include "alt_screens/older_game/windows.h"
#include "online/http/client_mgr.h"
#include "online/windows.h"

#include <fmt/format.h>

namespace bw {
namespace {

constexpr int new_message_text = 305;

constexpr float name_font_size = 45;
constexpr float note_font_size = 35;
constexpr Color name_color{255, 120, 176};
constexpr Color note_color{255, 207, 38};

constexpr Rect friend_name_box{140, 68, 300, 50};
constexpr Rect lone_friend_name_box{140, 43, 300, 50};
constexpr Rect note_box{140, 20, 300, 44};
constexpr Vec2 message_button_place{510, 65};
constexpr Vec2 delete_button_place{614, 65};

constexpr Rect ranking_background{0, 0, 681, 130};
constexpr int ranks_with_medal = 3;
constexpr Rect rank_box{22, 30, 100, 74};
constexpr Rect ranked_name_box{140, 43, 240, 50};
constexpr Rect score_box{390, 40, 170, 56};
constexpr Vec2 add_button_place{614, 65};
constexpr float add_button_scale = 0.6f;

std::string friend_picture(std::string_view name)
{
    return fmt::format("ImagesVorn/friendUI/{}.png", name);
}

} // namespace

// The parameter is called friend_name so that "name" in the body means the member and not the
// string already moved from.
friendItem::friendItem(std::string friend_name, std::int64_t user_id, std::string unread)
    : ListItem(std::make_shared<Sprite>(friend_picture("friendItem"))), name(std::move(friend_name)), DeviceId(user_id),
      Num(std::move(unread)),
      Btn(add_button("message", friend_picture("friendMesBtn"), friend_picture("friendMesBtn"), message_button_place)),
      deleteBtn(add_button("delete", friend_picture("closeBtn1"), friend_picture("closeBtn2"), delete_button_place))
{
    // The count is compared as text, so anything but exactly "0", an empty string included, counts
    // as news.
    const bool has_news = Num != "0";
    // With news, the name moves up from 43 to 68 to make room for the note beneath it.
    add_outlined_text("name", name, name_font_size, has_news ? friend_name_box : lone_friend_name_box, name_color);
    add_outlined_text("note", text_row(new_message_text).string, note_font_size, note_box, note_color)
        ->set_visible(has_news);
    // Both handlers keep a bare pointer to the row, so it must outlive the taps on its buttons.
    Btn->setTouchClickFun([this](AbstractNode&) { SentMesFun(); });
    deleteBtn->setTouchClickFun([this](AbstractNode&) { DeleteFun(); });
}

std::shared_ptr<friendItem> friendItem::create(std::string name, std::int64_t user_id, std::string unread)
{
    return std::make_shared<friendItem>(std::move(name), user_id, std::move(unread));
}

void friendItem::SentMesFun() const
{
    // The window is told whose messages to show before it is shown, and the list is hidden last.
    window_offering<FriendMessageWindow>(MailWindow::key).setfriendData(DeviceId, name);
    GameUIManager::show_window(MailWindow::key);
    GameUIManager::hide_window(FriendsWindow::key);
}

void friendItem::DeleteFun() const
{
    ClientMgr::friend_del(DeviceId);
}

// The inner Picture serves only to get the texture. The outer one takes the 681 by 130 area at its
// origin as the background.
rankingItem::rankingItem(const std::string& name, int score, int rank, int own_rank, std::int64_t user)
    : ListItem(std::make_shared<Sprite>(
          engine::Picture(engine::Picture("ImagesVorn/listrank/fongBg.png").texture, ranking_background))),
      Num(rank), user_id(user),
      Btn(add_button("add", friend_picture("addBtn1"), friend_picture("addBtn2"), add_button_place))
{
    // Ranks 1 to 3 get a picture, so rank 2 uses champion2.png. Any other rank, zero and below
    // included, is written as a number.
    if (rank >= 1 && rank <= ranks_with_medal)
        add_picture("medal", fmt::format("ImagesVorn/listrank/champion{}.png", rank), rank_box.centre());
    else
        add_number("rank", std::to_string(rank), "fonts/ranking.fnt", rank_box);
    add_outlined_text("name", name, name_font_size, ranked_name_box, name_color);
    add_number("score", std::to_string(score), "fonts/star.fnt", score_box)->set_align(engine::Align::right);
    Btn->view->set_scale(add_button_scale);
    // The player's own row is recognised by its rank and not by the user id.
    Btn->view->set_visible(rank != own_rank);
    Btn->setTouchClickFun([this](AbstractNode&) { AddfriendFun(); });
}

std::shared_ptr<rankingItem> rankingItem::create(const std::string& name, int score, int rank, int own_rank,
                                                 std::int64_t user_id)
{
    return std::make_shared<rankingItem>(name, score, rank, own_rank, user_id);
}

void rankingItem::AddfriendFun() const
{
    // The button goes without regard to the outcome, so the row offers the request only once.
    ClientMgr::friend_add(user_id);
    Btn->view->set_visible(false);
}

} // namespace bw
