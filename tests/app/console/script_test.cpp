// The console's Lua state: its modules, and the game as Lua sees it.
#include "app/console/script.h"
#include "app/startup/game_state_manager.h"
#include "battle/battle_manager.h"
#include "engine/core/fault.h"
#include "player/util_data.h"
#include "support/game_test.h"
#include "ui/window/game_ui_manager.h"

#include <gmock/gmock.h>

#include <fstream>

namespace bw {
namespace {

using testing::HasSubstr;

class Lua : public GameTest {
protected:
    Lua()
    {
        options.start.show_splash = false;
        start();
    }

    // What Lua prints for the expressions.
    std::string value_of(const std::string& expressions)
    {
        Script::run("values = table.pack(" + expressions + ")");
        log.clear();
        Script::run("print(table.unpack(values, 1, values.n))");
        return log.text().substr(0, log.text().size() - 1);
    }

    static std::string error_of(const std::string& text)
    {
        try {
            Script::run(text);
            return "no error";
        } catch (const engine::Fault& error) {
            return error.what();
        }
    }

    static void download(const std::string& file, const std::string& text)
    {
        std::ofstream(createDownloadDir() / file) << text;
    }
};

TEST_F(Lua, TheCollectorIsTunedAtTheStart)
{
    EXPECT_EQ(value_of("collectgarbage('setpause', 200), collectgarbage('setstepmul', 100)"), "100\t1000");
}

TEST_F(Lua, TheHooksHearOfEachLoadAndReloadOfAModule)
{
    Script::run(R"(heard = ""
        for _, hook in ipairs{"before_require", "after_require", "reload_module"} do
            AppMessages[hook] = function(name) heard = heard .. hook .. ":" .. name .. " " end
        end)");
    download("tool.lua", "return {_NAME = ..., edition = 1}");
    EXPECT_EQ(value_of("require 'tool' == require 'tool', heard"), "true\tbefore_require:tool after_require:tool ");

    download("tool.lua", "return {edition = 2}");
    Script::run("heard = '' reload(require 'tool')");
    EXPECT_EQ(value_of("require('tool').edition, heard"),
              "2\tbefore_require:tool after_require:tool reload_module:tool ");
    EXPECT_THAT(error_of("reload(require 'tool')"), HasSubstr("expected arg #1 string or table got nil"));
}

TEST_F(Lua, AModuleThatIsMissingOrBrokenIsAnError)
{
    download("broken.lua", "return return");
    EXPECT_THAT(error_of("require 'broken'"), HasSubstr("broken.lua:1:"));
    EXPECT_THAT(error_of("require 'absent.tool'"), HasSubstr("no asset 'absent/tool.lua'"));
}

TEST_F(Lua, ReadsAndWritesThePlayerRecord)
{
    Script::run("UtilData:set_gold(40) UtilData.add_gold(2) UtilData:set_tool_nums(5, 3) UtilData:set_bgSong(false)");
    EXPECT_EQ(UtilData::get_gold(), 42);
    EXPECT_EQ(UtilData::get_tool_nums(BallType::iron), 3);
    EXPECT_EQ(value_of("UtilData:get_gold(), GameWorld.game_manager:getBgSongState()"), "42\tfalse");

    EXPECT_THAT(error_of("UtilData:set_gold('lots')"), HasSubstr("number expected"));
    EXPECT_THAT(error_of("UtilData:set_gold(1 << 40)"), HasSubstr("out of range"));
    EXPECT_EQ(UtilData::get_gold(), 42);
}

TEST_F(Lua, ShowsAndHidesWindows)
{
    GameUIManager::window_registry()["note"] = [] {
        return std::make_unique<Dlgbase>("CUI/UpdateUIbg/UpdateUIbg.json");
    };
    GameUIManager::window_registry()["broken"] = []() -> std::unique_ptr<Dlgbase> { throw engine::Fault("no luck"); };

    Script::run("GameUIManager:setshow_window('note', 7)");
    EXPECT_EQ(GameUIManager::find_window("note")->data, 7);
    EXPECT_EQ(value_of("table.unpack(GameUIManager:showing_windows())"), "note");
    Script::run("GameUIManager:hide_window('note')");
    EXPECT_FALSE(GameUIManager::is_showing("note"));
    EXPECT_THAT(error_of("GameUIManager:show_window('broken')"), HasSubstr("no luck"));
}

TEST_F(Lua, ReachesTheBattleForAsLongAsItRuns)
{
    EXPECT_EQ(value_of("BattleManager.battle"), "nil");
    game->enter(8);
    Script::run("BattleManager.shootnum = 99 kept = BattleManager.battle");
    EXPECT_EQ(BattleManager::shootnum(), 99);
    BattleManager::score() = 1200;
    EXPECT_EQ(value_of("GameWorld.battle_manager.score, BattleManager.battleId"), "1200\t8");
    EXPECT_THAT(error_of("BattleManager.topheight = 0"), HasSubstr("topheight cannot be set"));

    Script::run("kept:game_over()");
    EXPECT_THAT(error_of("kept:relive()"), HasSubstr("no battle is running"));
}

} // namespace
} // namespace bw
