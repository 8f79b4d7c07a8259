#include "bake/recording.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace bw::bake {

namespace {

constexpr float silence = 1e-4f;
constexpr double audible_range = 42; // dB below the peak
constexpr double fade_out_seconds = 0.02;
constexpr double longest_ring_seconds = 4;
// The ear sums a sound over about this long, and small loudspeakers give little below this pitch.
constexpr double moment_seconds = 0.1;
constexpr double lowest_heard_hertz = 150;

std::size_t frames_in(double seconds)
{
    return std::lround(seconds * Recording::frames_per_second);
}

double amplitude(double decibels)
{
    return std::pow(10, decibels / 20);
}

} // namespace

Recording::Recording(std::string_view raw) : samples_(raw.size() / sizeof(float))
{
    std::memcpy(samples_.data(), raw.data(), samples_.size() * sizeof(float));
}

std::string_view Recording::raw() const
{
    return {reinterpret_cast<const char*>(samples_.data()), samples_.size() * sizeof(float)};
}

void Recording::mix_in(const Recording& voice, double start_seconds)
{
    const std::size_t start = frames_in(start_seconds) * channels;
    samples_.resize(std::max(samples_.size(), start + voice.samples_.size()));
    for (std::size_t index = 0; index < voice.samples_.size(); ++index)
        samples_[start + index] += voice.samples_[index];
}

void Recording::fold_into_loop(double seconds)
{
    const double heard = static_cast<double>(audible_span(audible_range).second) / frames_per_second;
    if (heard < seconds || heard > seconds + longest_ring_seconds)
        throw std::runtime_error(fmt::format("the loop lasts {:.1f} s but the tune {:.1f} s", seconds, heard));

    const std::size_t length = frames_in(seconds) * channels;
    for (std::size_t index = length; index < samples_.size(); ++index)
        samples_[index % length] += samples_[index];
    samples_.resize(length);
}

void Recording::trim()
{
    const auto [first, end] = audible_span(audible_range);
    samples_.resize(end * channels);
    samples_.erase(samples_.begin(), samples_.begin() + first * channels);

    const std::size_t fade = std::min(frames_in(fade_out_seconds), frames()) * channels;
    for (std::size_t left = 0; left < fade; ++left)
        samples_[samples_.size() - 1 - left] *= static_cast<float>(left) / fade;
}

void Recording::level(double loudness, double ceiling)
{
    const double gain = std::min(amplitude(loudness) / loudest_moment(), amplitude(ceiling) / peak());
    for (float& sample : samples_)
        sample *= gain;
}

float Recording::peak() const
{
    float peak = 0;
    for (const float sample : samples_)
        peak = std::max(peak, std::abs(sample));
    if (peak < silence)
        throw std::runtime_error("it makes no sound");
    return peak;
}

double Recording::loudest_moment() const
{
    const double smoothing = 2 * std::numbers::pi * lowest_heard_hertz / frames_per_second;
    std::vector<double> energy_before(frames() + 1);
    double bass[channels] = {};
    for (std::size_t frame = 0; frame < frames(); ++frame) {
        energy_before[frame + 1] = energy_before[frame];
        for (int channel = 0; channel < channels; ++channel) {
            const double heard = samples_[frame * channels + channel] - bass[channel];
            bass[channel] += smoothing * heard;
            energy_before[frame + 1] += heard * heard;
        }
    }

    const std::size_t moment = frames_in(moment_seconds);
    double most = 0;
    for (std::size_t frame = 0; frame < frames(); ++frame)
        most = std::max(most, energy_before[std::min(frame + moment, frames())] - energy_before[frame]);
    return std::sqrt(most / (moment * channels));
}

std::pair<std::size_t, std::size_t> Recording::audible_span(double range) const
{
    const auto audible = [least = peak() * amplitude(-range)](float sample) { return std::abs(sample) >= least; };
    const auto first = std::find_if(samples_.begin(), samples_.end(), audible) - samples_.begin();
    const auto last = samples_.rend() - std::find_if(samples_.rbegin(), samples_.rend(), audible) - 1;
    return {first / channels, last / channels + 1};
}

} // namespace bw::bake
