// A card of the map carousel: the map's picture and name, its best score, its stars and, while it is shut, a lock.
#pragma once

#include "alt_screens/list_items/list_item.h"

namespace bw {

class customsItem final : public ListItem {
public:
    static constexpr Size card_size{456, 262};

    customsItem(const std::string& map_picture, const std::string& name_picture, int key);
    // The score and the stars that it shows are those of the map's record, not these.
    static std::shared_ptr<customsItem> create(const std::string& map_picture, const std::string& name_picture,
                                               int score, int stars, int key);
    ~customsItem() override { unregisterScriptTapHandler(); }

    // Keeps its height, and shrinks with its distance from the middle of the screen.
    void setViewPosition(Vec2 position) const override;
    // Enters the map.
    void CallBackFun() const;
    // True when the map is open.
    bool isClose() const;

    // On the map picture, which then keeps its touches from the carousel.
    void registerScriptTapHandler() override;
    void unregisterScriptTapHandler() const override;

    const int Num;

private:
    void add_stars(int half_stars) const;

    WidgetPtr bgimage;
};

} // namespace bw
