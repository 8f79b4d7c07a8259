/*
 * Ties a particle list to a node's place in the scene. The node keeps only its list, a seed and
 * the step in which it first entered; each draw turns the steps since then into an age and asks
 * the emitters for their particles at that age. Nothing else changes between draws.
 */
#include "engine/animation/particles.h"

#include "engine/action/actions.h"
#include "engine/animation/particle_list.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/storage/asset.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Far enough apart that no two emitters of a list draw the same particles.
constexpr std::uint64_t seeds_per_emitter = std::uint64_t{1} << 40;

std::shared_ptr<const ParticleList> load(const std::string& path)
{
    const auto list =
        cached_asset<ParticleList>(path, [&](const std::string& text) { return ParticleList::parse(path, text); });
    // An empty list stands in for a failed load, so list_ is never null.
    return list ? list : std::make_shared<const ParticleList>();
}

void draw_particle(Renderer& renderer, const Emitter& emitter, const Particle& particle, const DrawState& state)
{
    const Size size = emitter.picture.size();
    const float scale = particle.width / size.width;
    // Facing scales only the height, so a fluttering particle narrows to a line and then shows
    // upside down.
    const Affine own =
        Affine::placing(particle.position, {scale, scale * particle.facing}, particle.rotation, size.centre());
    emitter.picture.draw(renderer, Rect::of(size), {state.transform * own, state.color * particle.color},
                         emitter.blend);
}

} // namespace

void Particles::preload(const std::string& path)
{
    load(path);
}

Particles::Particles(const std::string& path)
    : list_(load(path)), seed_(cosmetic_rng().between(0, std::numeric_limits<int>::max()))
{
}

void Particles::remove_when_done()
{
    // Counts only the time that is left, and none if the particles have already gone. For a
    // looping list nothing is scheduled.
    if (const auto seconds = list_->duration())
        run(act::sequence({act::delay(std::max(0.0, *seconds - age())), act::remove_self()}));
}

void Particles::on_enter()
{
    // Entering again keeps the first start, so the age does not begin anew.
    started_in_ = started_in_.value_or(runtime().step_count());
}

double Particles::age() const
{
    return started_in_ ? static_cast<double>(runtime().step_count() - *started_in_) * step_seconds : 0;
}

void Particles::draw(Renderer& renderer, const DrawState& state)
{
    const double seconds = age();
    std::uint64_t seed = seed_;
    for (const Emitter& emitter : list_->emitters) {
        // An emitter without a picture is skipped, which also keeps draw_particle from dividing by
        // a width of 0.
        for (int index = 0; emitter.picture && index < emitter.count; ++index) {
            if (const auto particle = emitter.particle(seed, index, seconds))
                draw_particle(renderer, emitter, *particle, state);
        }
        // Advances past skipped emitters too, so each emitter's seed depends only on its place in
        // the list.
        seed += seeds_per_emitter;
    }
}

} // namespace engine
