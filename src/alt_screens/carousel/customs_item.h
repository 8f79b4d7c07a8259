// A card of the map carousel: the map's picture and name, its best score, its stars and, while it is shut, a lock.
#pragma once

#include "ui/component/abstract_node.h"
#include "ui/widget_names.h"

namespace bw {

class customsItem final : public AbstractNode {
public:
    static constexpr Size card_size{456, 262};

    customsItem(const std::string& map_picture, const std::string& name_picture, int key);
    // The score and the stars that it shows are those of the map's record, not these.
    static std::shared_ptr<customsItem> create(const std::string& map_picture, const std::string& name_picture,
                                               int score, int stars, int key);
    ~customsItem() override { unregisterScriptTapHandler(); }

    void setScaleXY(float scale) const { view->set_scale(scale); }
    // Keeps its height, and shrinks with its distance from the middle of the screen.
    void setViewPosition(Vec2 position) const;
    // Enters the map.
    void CallBackFun() const;
    // True when the map is open.
    bool isClose() const;

    // On the map picture, which then keeps its touches from the carousel.
    void registerScriptTapHandler() override;
    void unregisterScriptTapHandler() const;

    const int Num;

private:
    NodePtr add_part(const NodePtr& part, const char* name, Vec2 position, int z_order = 0) const;
    void add_stars(int half_stars) const;

    WidgetPtr bgimage;
};

} // namespace bw
