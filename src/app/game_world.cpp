#include "app/game_world.h"

#include "levels/catalogue.h"
#include "player/exdata.h"
#include "shell/states.h"

namespace bw {

void GameWorld::init()
{
    EntityManager::init();
    ArmatureManager::init();
    CameraManager::init();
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

std::unique_ptr<Model> GameWorld::model(const std::string& model_name)
{
    return std::make_unique<Model>(model_name);
}

std::shared_ptr<FireBall> GameWorld::fireball(const std::string& model_name)
{
    return std::make_shared<FireBall>(model_name);
}

double GameWorld::game_time()
{
    return States::game_time;
}

std::optional<int> GameWorld::create_entity(const std::string& type, const EntityProps& props)
{
    return EntityManager::create_entity(type, props);
}

EntityPtr GameWorld::player(EntityPtr entity)
{
    if (entity)
        EntityManager::set_player(std::move(entity));
    return EntityManager::get_player();
}

std::optional<int> GameWorld::create_armature(const std::string& type, const EntityProps& props)
{
    return ArmatureManager::create_armature(type, props);
}

CameraPtr GameWorld::camera(CameraPtr camera)
{
    if (camera)
        CameraManager::set_current_camera(std::move(camera));
    return CameraManager::get_current_camera();
}

} // namespace bw
