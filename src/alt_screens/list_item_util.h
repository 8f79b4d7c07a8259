// The factories of the carousel's cards and the list items, added to those of ComponentUtil.
#pragma once

#include "alt_screens/carousel/customs_item.h"
#include "alt_screens/list_items/arsenal_item.h"
#include "alt_screens/list_items/chat_item.h"
#include "alt_screens/list_items/map_button.h"
#include "alt_screens/list_items/shop_rows.h"
#include "alt_screens/list_items/social_rows.h"
#include "alt_screens/list_items/tab_btn.h"
#include "ui/component/component_util.h"

namespace bw {

// Gathers the list items' factories under one roof. Each member is a constant pointer to a class's
// own static create, so a call through it takes the same arguments and returns the same shared
// pointer. A create whose signature changes therefore changes its alias too, and the callers with
// it.
class ListItemUtil : public ComponentUtil {
public:
    static constexpr auto createCustomsItem = customsItem::create;
    static constexpr auto createRankingItem = rankingItem::create;
    static constexpr auto createTabBtn = tabBtn::create;
    static constexpr auto createArsenalItem = arsenalItem::create;
    static constexpr auto createshopitem = shopItem::create;
    static constexpr auto createfrienditem = friendItem::create;
    static constexpr auto createmapButton = mapButton::create;
    static constexpr auto createChatItem = chatItem::create;
};

} // namespace bw
