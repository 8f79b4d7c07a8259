// The context's shared fields and pictures. Its grid is in battle_manager_grid.cpp.
#include "battle/battle_manager.h"

#include "battle/field_assets.h"
#include "engine/core/run_state.h"

#include <unordered_map>

namespace bw {
namespace {

struct State {
    int battleId = 1;
    int score = 0;
    WinState isWin = WinState::playing;
    int hitKeyNum = 0;
    int shootnum = 0;
    double beginTime = 0;
    std::vector<BallFace> ranballist;
    bool isbegin = false;
    bool isUnlimit = false;
    int inBattleGold = 0;
    BattleScene* battle = nullptr;
    bw::boss* boss = nullptr;
    FightUI* fightUI = nullptr;
    std::unordered_map<std::string, engine::Picture> ballNote;
};

State& state()
{
    return engine::run_state<State>();
}

} // namespace

// clang-format off
int& BattleManager::battleId() { return state().battleId; }
int& BattleManager::score() { return state().score; }
WinState& BattleManager::isWin() { return state().isWin; }
int& BattleManager::hitKeyNum() { return state().hitKeyNum; }
int& BattleManager::shootnum() { return state().shootnum; }
double& BattleManager::beginTime() { return state().beginTime; }
std::vector<BallFace>& BattleManager::ranballist() { return state().ranballist; }
bool& BattleManager::isbegin() { return state().isbegin; }
bool& BattleManager::isUnlimit() { return state().isUnlimit; }
int BattleManager::inBattleGold() { return state().inBattleGold; }
BattleScene*& BattleManager::battle() { return state().battle; }
boss*& BattleManager::boss() { return state().boss; }
FightUI*& BattleManager::fightUI() { return state().fightUI; }
// clang-format on

void BattleManager::init()
{
    hitKeyNum() = 0;
    shootnum() = 0;
    beginTime() = 0;
    initBallNode();
}

void BattleManager::initBallNode()
{
    const auto keep = [](const std::string& key, const char* suffix) {
        state().ballNote[key] = engine::Picture(field_picture(key + suffix));
    };
    for (const int face : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 21, 22, 23, 24, 25, 26, 27})
        keep(std::to_string(face), ".png");
    for (const char* key : {"bomb", "ice", "dyer", "wave", "iron", "freeze"})
        keep(key, ".png");
    for (const char* key : {"boss1", "boss2", "hitboss1", "hitboss2"})
        keep(key, ".jpg");
}

const engine::Picture& BattleManager::getBallNode(const std::string& key)
{
    auto& pictures = state().ballNote;
    const auto found = pictures.find(key);
    return found != pictures.end() ? found->second : pictures["0"];
}

const engine::Picture& BattleManager::getBallNode(BallFace face)
{
    return getBallNode(std::to_string(code_of(face)));
}

void BattleManager::addinBattleGold(int gold)
{
    state().inBattleGold = gold == -1 ? 0 : inBattleGold() + gold;
}

} // namespace bw
