/*
 * Shows one animation at a time on a sprite that the effect makes for itself. A call to play looks
 * the action up, stops the animation under the tag and runs the new one in a loop or once. After
 * destroy gives up the sprite, play and the setters return without doing anything.
 */
#include "shell/effect.h"

#include <utility>

namespace bw {
namespace {

// Marks the animation that is playing among the sprite's actions.
constexpr int animation_tag = 1;

} // namespace

void Effect::set_parent(const NodePtr& parent)
{
    if (m_is_destroy())
        return;
    if (m_real_sprite->parent())
        m_real_sprite->remove_from_parent();
    if (parent)
        parent->add_child(m_real_sprite, 0);
}

void Effect::set_position(float x, float y)
{
    if (!m_is_destroy())
        m_real_sprite->set_position({x, y});
}

void Effect::set_scale(float factor)
{
    if (!m_is_destroy())
        m_real_sprite->set_scale(factor);
}

void Effect::play(const std::string& action, bool once, std::optional<float> angle, bool hide_only)
{
    if (m_is_destroy())
        return;
    m_real_sprite->set_visible(true);
    const engine::Action* animation = m_animations.find(action);
    if (!animation)
        return;
    // An unknown action has returned by now, so it leaves the running animation alone.
    m_real_sprite->stop_actions(animation_tag);
    if (angle)
        m_real_sprite->set_rotation(*angle);
    if (once) {
        // The sprite can outlive the effect, so destroy is guarded by the effect's lifetime and
        // remove_self takes the sprite off by itself.
        const auto leave = act::sequence({act::call(lifetime_.guard([this] { destroy(); })), act::remove_self()});
        m_real_sprite->run(act::sequence({*animation, hide_only ? act::hide() : leave}), animation_tag);
    } else if (animation->duration() > 0) {
        m_real_sprite->run(act::forever(*animation), animation_tag);
    }
}

void Effect::destroy()
{
    // The member is emptied first, so a repeated call finds null and does nothing.
    if (const SpritePtr sprite = std::exchange(m_real_sprite, nullptr))
        sprite->remove_from_parent();
}

} // namespace bw
