// One message of a chat: the sender's name and a speech bubble, on the right for the player's own.
#pragma once

#include "alt_screens/list_items/list_item.h"

#include <string_view>

namespace bw {

// Its view stands on the middle of the row's left edge.
class chatItem final : public ListItem {
public:
    static constexpr float row_width = 720;

    chatItem(std::string name, std::string text, std::string time);
    static std::shared_ptr<chatItem> create(std::string name, std::string text, std::string time);

    void set_parent(const NodePtr& parent);
    void set_position(Vec2 position) const { view->set_position(position); }
    // Takes it off the parent that set_parent gave it. With cleanup its actions end too.
    void on_remove(bool cleanup = false) const;
    float get_height() const;

    // Three bytes in a row above 127 count as one character, and any other byte as one.
    static int length(std::string_view text);
    static Size getchatsize(std::string_view text);
    static Size getbgsize(std::string_view text);
    // Whether it is the player's nickname.
    static bool checkName(const std::string& name);

    const std::string namestr;
    const std::string chatstr;
    // Not shown.
    const std::string chattime;
    LabelPtr namelable;
    SpritePtr chatbg;
    LabelPtr chatlable;

private:
    std::weak_ptr<Node> m_parent;
};

} // namespace bw
