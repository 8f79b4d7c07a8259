/*
 * Gives names to a few entries of the key-value store, each getter reading the key that its setter
 * writes. The UI number is the exception: it lives in the run state, so it is gone when the run
 * ends. Renaming a key would lose the value that is already stored under it.
 */
#include "shell/game_manager.h"

#include "engine/core/run_state.h"
#include "engine/storage/store.h"

#include <algorithm>

namespace bw {
namespace {

using engine::store;

struct State {
    // Empty until a number is set, which tells "none yet" apart from 0.
    std::optional<int> UINum;
};

} // namespace

// clang-format off
void GameManager::init() { engine::run_state<State>().UINum.reset(); }
void GameManager::setUInum(int number) { engine::run_state<State>().UINum = number; }
std::optional<int> GameManager::getUInum() { return engine::run_state<State>().UINum; }

void GameManager::setflag(bool value) { store().set_bool("bool", value); }
bool GameManager::getflage() { return store().get_bool("bool"); }
void GameManager::setOpenGameFirst(bool value) { store().set_bool("GameFirst", value); }
bool GameManager::getOpenGameFirst() { return store().get_bool("GameFirst"); }
// Takes no value, so the flag can be raised here but not lowered.
void GameManager::setOpened() { store().set_bool("isOpened", true); }
bool GameManager::getOpened() { return store().get_bool("isOpened"); }
void GameManager::setBgSongState(bool on) { store().set_bool("BgSong", on); }
bool GameManager::getBgSongState() { return store().get_bool("BgSong"); }
void GameManager::setEffSongState(bool on) { store().set_bool("EffSong", on); }
bool GameManager::getEffSongState() { return store().get_bool("EffSong"); }
// clang-format on

std::int64_t GameManager::getServertime()
{
    // A negative stored value reads as 0: -5 gives 0, and 120 stays 120.
    return std::max<std::int64_t>(0, store().get_int64("stime"));
}

void GameManager::setServertime(std::int64_t seconds)
{
    store().set_int("stime", seconds);
}

int GameManager::getUserFightLife()
{
    return std::max(0, store().get_int("fight_life"));
}

void GameManager::setUserFightLife(int count)
{
    // Stored as given, even below zero; the limit is applied on reading.
    store().set_int("fight_life", count);
}

} // namespace bw
