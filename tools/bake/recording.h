// Stereo sound in memory, and the steps that finish it for the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bw::bake {

class Recording {
public:
    static constexpr int frames_per_second = 44100;
    static constexpr int channels = 2;

    Recording() = default;
    // From interleaved 32-bit floats.
    explicit Recording(std::string_view raw);
    std::string_view raw() const;

    void mix_in(const Recording& voice, double start_seconds);

    // Cuts the sound to this length and lays what rings on past it over the start, as a repeat would hear it.
    void fold_into_loop(double seconds);
    // Cuts the silence before the sound and the inaudible end of its tail.
    void trim();
    // Makes the loudest moment this loud, or less if the peak would pass the ceiling. Both are dB of full scale.
    void level(double loudness, double ceiling);

private:
    std::size_t frames() const { return samples_.size() / channels; }
    float peak() const;
    double loudest_moment() const;
    // The first frame that comes within `range` dB of the peak, and the one after the last.
    std::pair<std::size_t, std::size_t> audible_span(double range) const;

    std::vector<float> samples_;
};

} // namespace bw::bake
