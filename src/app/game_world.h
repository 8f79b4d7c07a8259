// The world facade: the long-lived managers under one name, and factories for what lives in the world.
#pragma once

#include "action_scene/ground/map_manager.h"
#include "action_scene/spells/fire_ball.h"
#include "action_scene/world/camera.h"
#include "action_scene/world/entity_manager.h"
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
    using Entity = bw::Entity;
    using Armature = bw::Armature;
    using battle_manager = BattleManager;
    using game_gamemap = MapManager;
    using game_listener = GameListener;
    using game_manager = GameManager;
    using game_KeypadMainLayer = KeypadMainLayer;
    using life_manager = LifeManage;

    // Sets the managers up, in the order in which they depend on each other.
    static void init();

    static std::unique_ptr<Effect> effect(const std::string& model_name);
    static std::unique_ptr<Model> model(const std::string& model_name);
    static std::shared_ptr<FireBall> fireball(const std::string& model_name);
    static double game_time();

    static std::optional<int> create_entity(const std::string& type, const EntityProps& props);
    static void destroy_entity(int id) { EntityManager::destroy_entity(id); }
    static void destroy_allentity() { EntityManager::destroy_all_entity(); }
    static const std::map<int, EntityPtr>& entities() { return EntityManager::entities(); }
    // Given an entity, it first makes that the player.
    static EntityPtr player(EntityPtr entity = nullptr);

    static std::optional<int> create_armature(const std::string& type, const EntityProps& props);
    static void destroy_armature(int id) { ArmatureManager::destroy_armature(id); }
    static const std::map<int, ArmaturePtr>& armatures() { return ArmatureManager::armatures(); }

    static CameraPtr create_camera() { return CameraManager::create_camera(); }
    // Given a camera, it first makes that the current one.
    static CameraPtr camera(CameraPtr camera = nullptr);
};

} // namespace bw
