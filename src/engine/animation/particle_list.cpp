/*
 * Reads emitters from XML and works out their particles as a pure function of seed, index and
 * time. No particle is stored or moved on step by step: its birth, age and random traits are
 * computed afresh in each call, so any moment can be asked for in any order. The checks made while
 * reading are what the arithmetic relies on, such as a count and a life above 0.
 */
#include "engine/animation/particle_list.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "engine/storage/xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Also the distance between the seeds of two rounds of a loop. An index stays below it, so no two
// rounds of an emitter share a seed.
constexpr int most_particles = 2000;
constexpr double full_turn = 360;

Emitter::Range read_range(const Xml& source, const char* name, std::string_view fallback = "0")
{
    const auto numbers = source.numbers_in(source.text(name, fallback));
    // A single number is both front and back, so "5" gives the range 5 to 5, from which every draw
    // is the same.
    if (numbers.empty() || numbers.size() > 2 || numbers.front() > numbers.back())
        source.fail(fmt::format("\"{}\" needs a number, or a low and a high one", name));
    return {numbers.front(), numbers.back()};
}

std::vector<Color> read_colors(const Xml& source)
{
    std::vector<Color> colors;
    const std::string list = source.text("colors", "#ffffff");
    for (const std::string_view word : words_in(list)) {
        const auto color = parse_color(std::string(word));
        if (!color)
            source.fail(fmt::format("expected a colour, not \"{}\"", word));
        colors.push_back(*color);
    }
    if (colors.empty())
        source.fail("\"colors\" needs a colour");
    return colors;
}

Emitter read_emitter(const std::string& path, const Xml& source)
{
    Emitter emitter;
    emitter.count = source.whole("count", 1, most_particles);
    emitter.loops = source.text("loop", "") == "true";
    emitter.blend = source.text("blend", "") == "additive" ? Blend::additive : Blend::normal;
    emitter.drag = source.number("drag", 0);
    emitter.gravity = source.number("gravity", 0);
    emitter.fade_in = source.number("fade_in", 0);
    emitter.fade_out = source.number("fade_out", 0.3);
    emitter.delay = read_range(source, "delay");
    emitter.life = read_range(source, "life", "1");
    emitter.x = read_range(source, "x");
    emitter.y = read_range(source, "y");
    emitter.radius = read_range(source, "radius");
    emitter.angle = read_range(source, "angle", "0 360");
    emitter.speed = read_range(source, "speed");
    emitter.size = read_range(source, "size", "16");
    emitter.growth = read_range(source, "growth", "1");
    emitter.turn = read_range(source, "turn");
    emitter.spin = read_range(source, "spin");
    emitter.flutter = read_range(source, "flutter");
    emitter.colors = read_colors(source);
    // Ages are divided by the life, so it must not be 0.
    if (emitter.life.low < step_seconds || emitter.delay.low < 0 || emitter.drag < 0)
        source.fail("a life needs to last a step, and no delay or drag can be below 0");
    emitter.picture = Picture(sibling_path(path, source.text("picture")));
    return emitter;
}

// How much of a fade that takes `length` of the life is behind a particle at `progress`.
double ramp(double progress, double length)
{
    // A length of 0 takes the second branch and so is never divided by. With a fade_out of 0.3, a
    // particle at 0.85 of its life has ramp(0.15, 0.3) = 0.5 of its alpha left.
    return progress < length ? progress / length : 1;
}

} // namespace

std::optional<Particle> Emitter::particle(std::uint64_t seed, int index, double seconds) const
{
    const double share = static_cast<double>(index) / count;
    // In a loop the particles take turns, each being born anew once in the longest life.
    const double first_birth = loops ? delay.low + share * life.high : std::lerp(delay.low, delay.high, share);
    if (seconds < first_birth)
        return std::nullopt;
    // With 4 particles, no delay and a longest life of 2, index 1 is first born at 0.5. At 5
    // seconds it is in round 2, at age 0.5.
    const double round = loops ? std::floor((seconds - first_birth) / life.high) : 0;
    // Rounding in the subtraction could otherwise leave an age just below 0.
    const double age = std::max(0.0, seconds - first_birth - round * life.high);

    // Seeded anew in each call, so a particle gets the same values for as long as it lives, and
    // new ones in its next round. This needs the draws below to keep their order and number: one
    // added in the middle changes all that follow it.
    Random random(seed + static_cast<std::uint64_t>(round) * most_particles + index);
    const auto draw = [&](Range range) { return random.real(range.low, range.high); };
    const double progress = age / draw(life);
    // In a loop, a particle with a shorter life than the longest is absent until its next round.
    if (progress >= 1)
        return std::nullopt;

    // A burst gives each particle a slice of the fan, so that a few of them never bunch on one side.
    const bool burst = !loops && delay.low == delay.high;
    // Index 1 of 4 in a fan from 0 to 360 stays in the slice from 90 to 180; a draw of 0.5 gives
    // 135.
    const double degrees = burst ? std::lerp(angle.low, angle.high, share + random.real() / count) : draw(angle);
    const float heading = to_radians(static_cast<float>(degrees));
    const bool drags = drag > time_tolerance;
    // Speed decays exponentially under drag, so the distance per unit of speed nears 1 / drag:
    // with drag 2 it is about 0.43 after one second. The fall uses the same decay, and without
    // drag both are the plain formulas, which avoids dividing by 0.
    const double coasted = drags ? -std::expm1(-drag * age) / drag : age;
    const double fallen = gravity * (drags ? (age - coasted) / drag : age * age / 2);
    const double start = draw(radius);
    const auto distance = static_cast<float>(start + draw(speed) * coasted);
    const double first_width = draw(size);
    const double first_turn = draw(turn);
    const double flips = draw(flutter) * age;

    Particle made{};
    made.position = Vec2{draw(x), draw(y) - fallen} + distance * Vec2{std::cos(heading), std::sin(heading)};
    // Growth is the final width as a multiple of the first, and most of it comes early: a width of
    // 16 with growth 2 is already 28 at half the life.
    made.width = static_cast<float>(first_width * std::lerp(1.0, draw(growth), progress * (2 - progress)));
    made.rotation = static_cast<float>(first_turn + draw(spin) * age);
    made.facing = std::cos(to_radians(static_cast<float>(flips * full_turn)));
    made.color = random.pick(colors);
    made.color.a = static_cast<std::uint8_t>(made.color.a * ramp(progress, fade_in) * ramp(1 - progress, fade_out));
    return made;
}

ParticleList ParticleList::parse(const std::string& path, const std::string& content)
{
    const Xml root = Xml::parse(content);
    ParticleList list;
    for (const Xml& emitter : root.children("emitter"))
        list.emitters.push_back(read_emitter(path, emitter));
    if (list.emitters.empty())
        root.fail("<emitter> is missing");
    return list;
}

std::optional<double> ParticleList::duration() const
{
    double longest = 0;
    for (const Emitter& emitter : emitters) {
        if (emitter.loops)
            return std::nullopt;
        // An upper bound, as the last particle may be born sooner or draw a shorter life.
        longest = std::max(longest, emitter.delay.high + emitter.life.high);
    }
    return longest;
}

} // namespace engine
