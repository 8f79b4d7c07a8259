// The rows of the friend list and of the ranking, each 681 by 130.
#pragma once

#include "alt_screens/list_items/list_item.h"

#include <cstdint>

namespace bw {

class friendItem final : public ListItem {
public:
    friendItem(std::string friend_name, std::int64_t user_id, std::string unread);
    // It tells of new messages unless their count is "0".
    static std::shared_ptr<friendItem> create(std::string name, std::int64_t user_id, std::string unread);

    // Opens the friend's messages in place of the list.
    void SentMesFun() const;
    // Asks the service; the row stays as it is.
    void DeleteFun() const;

    const std::string name;
    const std::int64_t DeviceId;
    const std::string Num;
    const ExtMenuItemImagePtr Btn;
    const ExtMenuItemImagePtr deleteBtn;
};

class rankingItem final : public ListItem {
public:
    rankingItem(const std::string& name, int score, int rank, int own_rank, std::int64_t user);
    // The row of the player's own rank offers no friend request.
    static std::shared_ptr<rankingItem> create(const std::string& name, int score, int rank, int own_rank,
                                               std::int64_t user_id);

    // Sends the request and hides the button.
    void AddfriendFun() const;

    const int Num;
    const std::int64_t user_id;
    const ExtMenuItemImagePtr Btn;
};

} // namespace bw
