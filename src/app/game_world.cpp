#include "app/game_world.h"

#include "levels/catalogue.h"
#include "player/exdata.h"
#include "shell/states.h"

namespace bw {

void GameWorld::init()
{
    States::init();
    game_listener::init();
    game_manager::init();
    game_KeypadMainLayer::init();
    load_catalogue();
    battle_manager::init();
    Exdata::init();
    life_manager::init();
}

std::unique_ptr<Effect> GameWorld::effect(const std::string& model_name)
{
    return std::make_unique<Effect>(model_name);
}

double GameWorld::game_time()
{
    return States::game_time;
}

} // namespace bw
