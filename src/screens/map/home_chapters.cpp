// The home screen's drawing of a chapter, and its ways from one chapter to another.
#include "screens/map/chapters.h"
#include "screens/map/home.h"
#include "screens/map/message_box.h"

namespace bw {
namespace {

// When the clouds cover the screen, and when they have passed.
constexpr double wipe_cover_seconds = 1;
// Counted from the same start as the cover time: the new chapter is drawn after 1 second, and
// touch returns after 2, one second later.
constexpr double wipe_seconds = 2;

// Only the gates of chapters 2 to 5 answer a tap with the notice; the others stay silent.
void tap_gate(int chapter)
{
    constexpr int first_with_notice = 2;
    constexpr int last_with_notice = 5;
    if (chapter >= first_with_notice && chapter <= last_with_notice)
        yq_MessgeBox::tell(yq_MessgeBox::more_to_come_text);
}

} // namespace

void yq_Home::level_func(int chapter)
{
    // Chapter 1 has no gate before it. Asking for chapter 3 while the stars fall short of the gate
    // behind chapter 2 draws chapter 2; the step back is a single one, and the gate before that
    // chapter is not checked.
    setdata(chapter == 1 || gate_is_open_after(chapter - 1) ? chapter : chapter - 1);
}

void yq_Home::setdata(int chapter)
{
    // The markers of the previous drawing are released before the list forgets them and
    // draw_scenery() empties the content.
    for (yq_Home_Item& marker : map_Item_List)
        marker.release();
    map_Item_List.clear();
    chapter_view_.draw_scenery(chapter);

    const int levels_won = UtilData::get_max_tower();
    for (int place = 1; place <= levels_per_chapter; ++place) {
        add_level_marker(chapter, place);
        // True in one chapter at most, the one that holds the next level. With 15 won that is
        // level 16, place 4 of chapter 2. Elsewhere no hand appears, and the view stays at the
        // bottom, where draw_scenery() scrolled it.
        if (level_at(chapter, place) == levels_won + 1) {
            chapter_view_.add_hand(chapter_view_.place(place));
            chapter_view_.scroll_past(levels_won);
        }
    }
    add_ways_out(chapter);
    task_Item.button->set_enabled(levels_won >= endless_opening_level);
}

void yq_Home::add_level_marker(int chapter, int place)
{
    const int level = level_at(chapter, place);
    // The first place of a chapter is open without a look at the level before it, which for
    // chapter 1 would be level 0. The other places need a star on their predecessor.
    const bool reached = place == 1 || UtilData::get_tower_stars(level - 1) > 0;
    const MarkerKind kind = reached ? marker_kind(UtilData::get_tower_type(level)) : MarkerKind::unreached;
    const int stars = reached ? UtilData::get_tower_stars(level) : 0;
    const Callback on_tap = [level] { open_star(level); };

    const yq_Home_Item marker = yq_Home_Item::create(chapter_view_.marker_model(), kind, on_tap, stars, level);
    marker.set_position(chapter_view_.place(place));
    chapter_view_.add_marker(marker.view);
    map_Item_List.push_back(marker);
}

void yq_Home::add_ways_out(int chapter)
{
    const bool open = gate_is_open_after(chapter);

    const Callback on_tap = [chapter] { tap_gate(chapter); };
    const yq_Home_Item gate = yq_Home_Item::create(chapter_view_.marker_model(), MarkerKind::gate, on_tap, 0, 0);
    gate.set_position(chapter_view_.place(ChapterView::gate_place));
    // An open gate is still added to the map, but hidden and disabled, so it neither shows nor
    // takes taps.
    gate.view->set_visible(!open);
    gate.lock_Item->button->set_enabled(!open);
    // A toll that cannot be earned would only tease.
    if (const int toll = UtilData::gate_stars(chapter); toll <= max_stars * last_level_of(chapter))
        gate.show_toll(UtilData::get_totals_statrs(), toll);
    chapter_view_.add_marker(gate.view);

    // The star is looked up at the tap, not when the chapter is drawn. The arrow can thus be
    // enabled by an open gate and still answer with a message.
    const Callback go_up = [this, chapter] {
        if (UtilData::get_tower_stars(last_level_of(chapter)) == 0)
            yq_MessgeBox::tell(yq_MessgeBox::last_level_needs_star_text);
        else
            pre_func(chapter + 1);
    };
    const Callback go_down = [this, chapter] { next_func(chapter - 1); };
    chapter_view_.add_arrow(ChapterView::Arrow::up, go_up)->set_enabled(open);
    chapter_view_.add_arrow(ChapterView::Arrow::down, go_down)->set_enabled(chapter > 1);
}

void yq_Home::open_star(int level)
{
    GameUIManager::setshow_window("start", level);
}

void yq_Home::wipe_to(int chapter, void (BigCloudLayer::*sweep)() const)
{
    // The up arrow of the last chapter asks for one beyond chapter_count, which ends here before
    // anything is locked.
    if (chapter < 1 || chapter > chapter_count)
        return;
    // Keeps taps and the back key from acting on a chapter that is about to be replaced.
    view->set_touch_locked(true);
    (big_cloud.*sweep)();
    // Draws through setdata(), without the gate check of level_func(): the up arrow is enabled
    // only with an open gate, and the down arrow leads to a lower chapter.
    after(wipe_cover_seconds, [this, chapter] { setdata(chapter); });
    after(wipe_seconds, [this] { view->set_touch_locked(false); });
}

} // namespace bw
