/*
 * Shapes progress that runs evenly from 0 to 1. One table ties every ease to its name, to a
 * function for its easing-in form and to the side it works on, and each lookup searches that
 * table. The lookups by ease do not check for a miss, so a new ease needs a row, and one that is
 * not Side::both also needs a partner row with the same function on the other side.
 */
#include "engine/action/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using std::numbers::pi;

double linear(double t)
{
    return t;
}

double quad(double t)
{
    return t * t;
}

double sine(double t)
{
    return 1 - std::cos(t * pi / 2);
}

double back(double t)
{
    constexpr double overshoot = 1.70158;
    // Negative until t passes about 0.63, with about -0.09 at 0.5, so eased results can leave the
    // range from 0 to 1.
    return t * t * ((overshoot + 1) * t - overshoot);
}

double exponential(double t)
{
    return std::exp2(10 * (t - 1));
}

double elastic(double t)
{
    constexpr double period = 0.3;
    return exponential(t) * std::cos((t - 1) * 2 * pi / period);
}

// Four parabolas, each a quarter as high as the next.
double bounce(double t)
{
    // Measured back from the landing at t = 1. The parabolas take up 1 + 1 + 0.5 + 0.25 = 2.75 of
    // x, the first being only half of one.
    const double x = (1 - t) * 2.75;
    if (x < 1)
        return 1 - x * x;
    const double half_width = x < 2 ? 0.5 : x < 2.5 ? 0.25 : 0.125;
    const double middle = 3 - 3 * half_width;
    return half_width * half_width - (x - middle) * (x - middle);
}

enum class Side { in, out, both };

// Every curve is written once, easing in; the other two sides follow from it.
struct Curve {
    Ease ease;
    std::string_view name;
    double (*in)(double);
    Side side;
};

constexpr Curve curves[] = {
    {Ease::linear, "linear", linear, Side::both},
    {Ease::quad_in, "quad_in", quad, Side::in},
    {Ease::quad_out, "quad_out", quad, Side::out},
    {Ease::sine_in, "sine_in", sine, Side::in},
    {Ease::sine_out, "sine_out", sine, Side::out},
    {Ease::sine_in_out, "sine_in_out", sine, Side::both},
    {Ease::back_in, "back_in", back, Side::in},
    {Ease::back_out, "back_out", back, Side::out},
    {Ease::back_in_out, "back_in_out", back, Side::both},
    {Ease::elastic_in, "elastic_in", elastic, Side::in},
    {Ease::elastic_out, "elastic_out", elastic, Side::out},
    {Ease::elastic_in_out, "elastic_in_out", elastic, Side::both},
    {Ease::exponential_in, "exponential_in", exponential, Side::in},
    {Ease::exponential_out, "exponential_out", exponential, Side::out},
    {Ease::exponential_in_out, "exponential_in_out", exponential, Side::both},
    {Ease::bounce_in, "bounce_in", bounce, Side::in},
    {Ease::bounce_out, "bounce_out", bounce, Side::out},
};

const Curve& curve_of(Ease ease)
{
    return *std::ranges::find(curves, ease, &Curve::ease);
}

} // namespace

double eased(Ease ease, double progress)
{
    // Pins both ends, which not all curves meet by themselves: exponential(0) is 2 to the power of
    // -10.
    if (progress <= 0 || progress >= 1)
        return std::clamp(progress, 0.0, 1.0);
    const Curve& curve = curve_of(ease);
    if (curve.side == Side::in)
        return curve.in(progress);
    // The easing-in curve, turned half way round: quad_out at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
    if (curve.side == Side::out)
        return 1 - curve.in(1 - progress);
    // Two half-size copies that meet at 0.5: sine_in_out is about 0.146 at 0.25 and about 0.854 at
    // 0.75.
    return progress < 0.5 ? curve.in(2 * progress) / 2 : 1 - curve.in(2 - 2 * progress) / 2;
}

Ease mirrored(Ease ease)
{
    const Curve& curve = curve_of(ease);
    // Such a curve is symmetric about its middle, so it is its own mirror.
    if (curve.side == Side::both)
        return ease;
    const Side other = curve.side == Side::in ? Side::out : Side::in;
    return std::ranges::find_if(curves, [&](const Curve& it) { return it.in == curve.in && it.side == other; })->ease;
}

std::optional<Ease> ease_named(std::string_view name)
{
    const auto* found = std::ranges::find(curves, name, &Curve::name);
    return found != std::end(curves) ? std::optional(found->ease) : std::nullopt;
}

} // namespace engine
