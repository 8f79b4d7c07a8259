// The world facade: the long-lived managers under one name, and factories for what lives in the world.
#pragma once

#include "battle/battle_manager.h"
#include "player/life_manage.h"
#include "shell/effect.h"
#include "shell/game_listener.h"
#include "shell/game_manager.h"
#include "shell/keypad_main_layer.h"

#include <memory>
#include <string>

namespace bw {

class GameWorld {
public:
    using battle_manager = BattleManager;
    using game_listener = GameListener;
    using game_manager = GameManager;
    using game_KeypadMainLayer = KeypadMainLayer;
    using life_manager = LifeManage;

    // Sets the managers up, in the order in which they depend on each other.
    static void init();

    static std::unique_ptr<Effect> effect(const std::string& model_name);
    static double game_time();
};

} // namespace bw
