// The map of any chapter as a player who has come that far sees it, whether or not its gate can be opened.
#include "engine/core/fault.h"
#include "player/util_data.h"
#include "scenes/scenes.h"
#include "screens/map/chapters.h"
#include "screens/map/home.h"
#include "ui/window/game_ui_manager.h"

#include <algorithm>
#include <cstdlib>

namespace bw {
namespace {

int number_or(const SceneArguments& arguments, std::size_t at, int otherwise, int least, int most)
{
    return at < arguments.size() ? std::clamp(std::atoi(arguments[at].c_str()), least, most) : otherwise;
}

} // namespace

// The arguments are the chapter and the place of the level to play next in it, so that the map scrolls there.
void open_map(const SceneArguments& arguments)
{
    const int chapter = number_or(arguments, 0, 1, 1, chapter_count);
    const int next_place = number_or(arguments, 1, 1, 1, levels_per_chapter);
    const int levels_won = last_level_of(chapter - 1) + next_place - 1;
    for (int level = 1; level <= levels_won; ++level) {
        const int stars = chapter_of(level) < chapter ? max_stars : 1 + level % max_stars;
        UtilData::set_tower_stars_score(level, stars, 1);
    }
    HomeScreen::open();
    // Today's login award taken, so that its window does not stand over the map.
    if (const int today = UtilData::get_awardDaily_index())
        UtilData::set_awradDaily_open(today, true);
    GameUIManager::hide_window("award");
    auto* home = GameUIManager::find_window<yq_Home>("home");
    engine::require(home != nullptr, "the map is not the chapter map");
    home->setdata(chapter);
}

} // namespace bw
