/*
 * Places, mirrors and animates a tree of sprites whose root this object owns. The root carries the
 * main slot, which runs the frame actions, and the slot of the effect. Every operation looks first
 * whether the root still exists, so a call after destroy falls through.
 */
#include "action_scene/world/model.h"

namespace bw {
namespace {

constexpr float up_effect_height = 60;
constexpr float up_effect_scale = 0.7f;
// The tag of the action started last.
constexpr int m_cur_action = 1;

} // namespace

Model::Model(std::string model_name) : m_animations(std::move(model_name))
{
    m_up_effect_slot.set_parent(get_real_sprite());
    m_up_effect_slot.set_position(0, up_effect_height);
    m_up_effect_slot.set_scale(up_effect_scale);
}

void Model::remove_sprite()
{
    if (!m_is_destroy())
        m_real_sprite->remove_from_parent();
}

void Model::set_parent(const NodePtr& parent)
{
    if (m_is_destroy())
        return;
    m_real_sprite->detach();
    if (parent)
        parent->add_child(get_real_sprite());
}

void Model::set_position(Vec2 position)
{
    if (!m_is_destroy())
        m_real_sprite->set_position(position);
}

void Model::set_mrror(bool mirrored)
{
    // Sets the horizontal scale to exactly 1 or -1 and leaves the vertical one alone.
    if (!m_is_destroy())
        m_real_sprite->set_scale({mirrored ? -1 : 1, m_real_sprite->scale().y});
}

void Model::play(const std::string& action, bool once, Callback callback)
{
    const engine::Action* animation = m_is_destroy() ? nullptr : m_animations.find(action);
    if (!animation)
        return;
    m_main_model_slot->stop_actions(m_cur_action);
    // The callback belongs to the single run only. A looping action of no duration is not started,
    // though the previous one has been stopped by then.
    if (once)
        m_main_model_slot->run(act::sequence({*animation, act::call(std::move(callback))}), m_cur_action);
    else if (animation->duration() > 0)
        m_main_model_slot->run(act::forever(*animation), m_cur_action);
}

} // namespace bw
