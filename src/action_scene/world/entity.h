// A world object that is drawn by a frame-animated model.
#pragma once

#include "action_scene/world/model.h"
#include "action_scene/world/world_object.h"

namespace bw {

class Entity : public WorldObject {
public:
    void take_props(const EntityProps& props) override;
    // Destroys the model.
    void on_leave_world() override;
    void set_position(Vec2 position) override;
    // The registry's tick; see EntityManager::update.
    virtual void update() {}

    // Destroys the current model. A new one is attached to the parent, at the entity's position.
    void set_model(std::unique_ptr<Model> new_model);
    Model* get_model() const { return m_model.get(); }
    // Null without a model.
    SpritePtr get_real_sprite() const { return m_model ? m_model->get_real_sprite() : nullptr; }

    void play_animation(const std::string& action, bool once = false, Callback callback = {});

    std::string m_entity_type;
    // The name of the model that a sprite type builds when it enters the world.
    std::string model;

protected:
    void build_model() { set_model(std::make_unique<Model>(model)); }

private:
    std::unique_ptr<Model> m_model;
};

using EntityPtr = std::shared_ptr<Entity>;

} // namespace bw
