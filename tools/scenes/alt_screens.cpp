// The alternative map, its dialogs and the map carousel, for a player who has come some way.
#include "alt_screens/alt_windows.h"
#include "alt_screens/carousel/customs_layer.h"
#include "alt_screens/older_game/older_game.h"
#include "battle/battle_windows.h"
#include "battle/scenes/battle.h"
#include "engine/core/run_state.h"
#include "player/util_data.h"
#include "scenes/scenes.h"
#include "scenes/stand_in_window.h"
#include "screens/map/home_screen.h"
#include "shell/layer_manager.h"

namespace bw {
namespace {

constexpr int levels_won = 15;
constexpr int sample_score = 48200;
constexpr int days_of_streak = 2;
constexpr int above_dialogs = 200;

void prepare_player()
{
    register_alt_windows();
    for (int level = 1; level <= levels_won; ++level)
        UtilData::set_tower_stars_score(level, level <= levels_per_chapter ? max_stars : 1 + level % max_stars, 1);
    for (int day = 1; day <= days_of_streak; ++day)
        UtilData::set_awradDaily(day, add_days(UtilData::get_current_date(), day - days_of_streak - 1));
}

void show_map()
{
    HomeScreen::open().level_func(UtilData::get_max_level());
}

// Over a paused level.
void show_alone(const std::string& key)
{
    for (const std::string& showing : GameUIManager::showing_windows())
        GameUIManager::hide_window(showing);
    BattleManager::battleId() = levels_won + 1;
    battle::enter();
    BattleManager::battle()->pause(true);
    BattleManager::score() = sample_score;
    start_hud();
    GameUIManager::show_window(key);
}

void show_carousel()
{
    auto& carousel = engine::run_state<CustomsLayer>();
    carousel.init();
    carousel.addChild(*LayerManager::get_layer_ui());
}

} // namespace

void open_alt_map(const SceneArguments&)
{
    prepare_player();
    show_map();
}

// The argument is the key of the dialog to open with. The switches at the bottom lead to the others.
void open_alt_dialogs(const SceneArguments& arguments)
{
    prepare_player();
    // The lost dialog returns to the chapter that was built last.
    show_map();
    const LayoutPtr switches = Layout::load("scripts/alt_dialogs.json");
    LayerManager::get_layer_ui()->add_child(switches, above_dialogs);
    for (const char* key : {"lost", "win", "mainUI", "awardaily"})
        switches->get<Button>(key)->on_tap([key] { show_alone(key); });
    show_alone(arguments.empty() ? "lost" : arguments.front());
}

void open_carousel(const SceneArguments&)
{
    older_game().maps = {{1, {48200, 7, true}}, {2, {31050, 10, true}}, {3, {900, 1, true}}, {4, {0, 0, true}}};
    const LayoutPtr backdrop = Layout::load("scripts/carousel.json");
    const bool chinese = current_language() == Language::chinese;
    backdrop->get<Label>("hint")->set_text(chinese ? "滑动查看地图，\n点一下就出发！"
                                                   : "Swipe for more,\ntap a map to go!");
    LayerManager::get_layer_ui()->add_child(backdrop);
    GameUIManager::window_registry()["shop"] = Dlgbase::create<StandInWindow>;
    window_offering<TabbedShopWindow>("shop").setClosefun(show_carousel);
    show_carousel();
}

} // namespace bw
