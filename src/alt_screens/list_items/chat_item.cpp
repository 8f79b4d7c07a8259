/*
 * Lays out one chat message and attaches it to a parent or takes it off. The constructor picks the
 * side by checkName, then sizes the bubble and the text box from a count of characters, not from
 * the drawn text. A change of font size or line length must therefore be carried into both size
 * tables.
 */
#include "alt_screens/list_items/chat_item.h"

#include "online/entity_socket/name_mgr.h"
#include "shell/game_manager.h"
#include "ui/texts.h"

#include <algorithm>

namespace bw {
namespace {

constexpr int me_text = 304;

constexpr float least_height = 185;
constexpr Size name_size{120, 40};
constexpr float name_font_size = 20;
constexpr float other_name_x = 70;
constexpr float own_name_x = 670;
// From the sender's edge of the row.
constexpr float bubble_margin = 130;
constexpr engine::Insets bubble_insets{28, 28, 28, 28};

constexpr float character_size = 30;
constexpr int line_length = 12;

// Centred on x and on the row's middle line: a 120 by 40 box at 70 becomes {10, -20, 120, 40}.
Rect box_at(float x, Size size)
{
    return {x - size.width / 2, -size.height / 2, size.width, size.height};
}

} // namespace

chatItem::chatItem(std::string name, std::string text, std::string time)
    : ListItem(std::make_shared<Sprite>()), namestr(std::move(name)), chatstr(std::move(text)),
      chattime(std::move(time))
{
    const bool own = checkName(namestr);
    const Color black = GameManager::getFontColor();
    namelable = add_text("name", own ? text_row(me_text).string : namestr, name_font_size,
                         box_at(own ? own_name_x : other_name_x, name_size), engine::Align::centre, black);

    const Size bubble = getbgsize(chatstr);
    // The distance from the sender's edge to the bubble's centre. Five characters make a bubble
    // 178 wide, so it is 130 + 89 = 219: x is 219 for another's message and 720 - 219 = 501 for
    // the player's own.
    const float from_edge = bubble_margin + bubble.width / 2;
    const float x = own ? row_width - from_edge : from_edge;
    chatbg = add_picture("bubble", own ? "ImagesVorn/wechat/2.png" : "ImagesVorn/wechat/1.png", {x, 0});
    chatbg->set_insets(bubble_insets);
    chatbg->set_size(bubble);
    chatlable =
        add_text("message", chatstr, character_size, box_at(x, getchatsize(chatstr)), engine::Align::left, black);
}

std::shared_ptr<chatItem> chatItem::create(std::string name, std::string text, std::string time)
{
    return std::make_shared<chatItem>(std::move(name), std::move(text), std::move(time));
}

void chatItem::set_parent(const NodePtr& parent)
{
    if (!parent)
        return;
    // Held weakly, so that the item does not keep its parent alive.
    m_parent = parent;
    parent->add_child(view.ptr());
}

void chatItem::on_remove(bool cleanup) const
{
    // A view that has since moved to another parent stays there.
    if (view->parent() != m_parent.lock().get())
        return;
    if (cleanup)
        view->remove_from_parent();
    else
        view->detach();
}

float chatItem::get_height() const
{
    // getbgsize gives at most 185, the same as the least height, so rows come out equally tall
    // until one of these numbers changes.
    return std::max(least_height, chatbg->size().height);
}

int chatItem::length(std::string_view text)
{
    constexpr std::size_t wide = 3;
    const auto is_high = [](unsigned char byte) { return byte > 127; };
    int characters = 0;
    // Common Chinese characters take three bytes in UTF-8 and count as one. "é" has only two
    // bytes, so alone it counts as two. Fewer than three bytes left are taken singly, which keeps
    // substr and remove_prefix within the text.
    for (; !text.empty(); ++characters)
        text.remove_prefix(text.size() >= wide && std::ranges::all_of(text.substr(0, wide), is_high) ? wide : 1);
    return characters;
}

Size chatItem::getchatsize(std::string_view text)
{
    const int characters = length(text);
    if (characters < 2)
        return {30, 30};
    if (characters <= line_length)
        return {character_size * static_cast<float>(characters), 35};
    // A full line is 12 characters of 30, hence the width of 360. From 13 to 24 characters get the
    // height of two lines, and longer texts get 150 however long they are.
    return characters <= 2 * line_length ? Size{360, 100} : Size{360, 150};
}

Size chatItem::getbgsize(std::string_view text)
{
    const int characters = length(text);
    // The smallest bubble also serves two characters, whose text box is 60 wide and fits in its
    // 79. Three characters give 3 * 30 + 28 = 118.
    if (characters < 3)
        return {79, 85};
    if (characters <= line_length)
        return {character_size * static_cast<float>(characters) + 28, 85};
    return characters <= 2 * line_length ? Size{390, 135} : Size{390, 185};
}

bool chatItem::checkName(const std::string& name)
{
    // An empty name is never the player's, even while the nickname itself is empty.
    return !name.empty() && name == g_name_mgr::get_nick_name();
}

} // namespace bw
