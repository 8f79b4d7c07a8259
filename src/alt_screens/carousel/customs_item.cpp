/*
 * Builds one map card from pictures and labels laid over a frame, and turns taps on the map
 * picture into clicks. The constructor reads the map's record once, so the lock, the score and the
 * stars show that moment, while isClose asks for the record again at each call. Moving the card
 * through setViewPosition also sets its scale.
 */
#include "alt_screens/carousel/customs_item.h"

#include "alt_screens/lettered_picture.h"
#include "alt_screens/older_game/older_game.h"

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

constexpr Size map_picture_size{1280, 720};
constexpr float frame_width = 15;
constexpr int behind_frame = -1;

constexpr Vec2 name_place{228, 262};
constexpr Vec2 caption_place{128, -20};
constexpr Vec2 score_place{228, -45};

constexpr int star_slots = 5;
constexpr Vec2 first_star_place{258, 36};
constexpr Vec2 star_step{40, 0};

constexpr float smallest_scale = 0.8f;

} // namespace

customsItem::customsItem(const std::string& map_picture, const std::string& name_picture, int key)
    : ListItem(std::make_shared<Sprite>("uiimages/waikuang.png")), Num(key),
      bgimage(std::make_shared<Widget>(map_picture + ".jpg"))
{
    // Leaves a frame of 15 on each side: 426 by 232 remain of the card, which gives scales of
    // about 0.333 and 0.322.
    bgimage->set_scale({(card_size.width - 2 * frame_width) / map_picture_size.width,
                        (card_size.height - 2 * frame_width) / map_picture_size.height});
    bgimage->set_z_order(behind_frame);
    add_part("bgimage", bgimage, card_size.centre());

    const MapRecord record = older_game().getFubenDataByKey(key);
    add_picture("closeimage", "uiimages/suo.png", card_size.centre())->set_visible(!record.open);
    add_picture("nameimage", picture_in_language("uiimages/" + name_picture), name_place);
    add_picture("caption", picture_in_language("uiimages/highscore1"), caption_place);
    add_part("score", std::make_shared<Label>(std::to_string(record.score), "fonts/zuigaofen.fnt"), score_place);
    add_stars(record.stars);
}

std::shared_ptr<customsItem> customsItem::create(const std::string& map_picture, const std::string& name_picture,
                                                 int /*score*/, int /*stars*/, int key)
{
    return std::make_shared<customsItem>(map_picture, name_picture, key);
}

void customsItem::add_stars(int half_stars) const
{
    // Two halves fill a slot. With 5 half stars the slots see 5, 3, 1, -1 and -3: two full stars,
    // one half, two empty.
    for (int slot = 0; slot < star_slots; ++slot) {
        const Vec2 place = first_star_place + star_step * static_cast<float>(slot);
        add_picture("star_slot", "uiimages/star1.png", place);
        if (const int halves = half_stars - 2 * slot; halves >= 2)
            add_picture("full_star", "uiimages/userUI/star3.png", place);
        else if (halves == 1)
            add_picture("half_star", "uiimages/userUI/star2.png", place);
    }
}

void customsItem::setViewPosition(Vec2 position) const
{
    view->set_position({position.x, view->position().y});
    // The scale falls in a straight line with the distance: 0.9 at a tenth of screen_centre.x from
    // the middle, and 0.8 from a fifth onwards.
    setScaleXY(std::max(1 - std::abs(position.x - screen_centre.x) / screen_centre.x, smallest_scale));
}

void customsItem::CallBackFun() const
{
    gunGamefuben::enterfuben(Num);
}

bool customsItem::isClose() const
{
    return older_game().getFubenDataByKey(Num).open;
}

void customsItem::registerScriptTapHandler()
{
    bgimage->set_touch_enabled(true);
    // The handler holds a bare this, which is why the destructor unregisters it.
    bgimage->on_tap([this] { raise_click(); });
}

void customsItem::unregisterScriptTapHandler() const
{
    bgimage->set_touch_enabled(false);
    bgimage->on_tap({});
}

} // namespace bw
