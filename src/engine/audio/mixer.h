// The open sound device and the sounds that are decoded for it. Only Audio uses it.
#pragma once

#include "engine/audio/audio.h"

#include <array>
#include <chrono>
#include <stdexcept>

struct Mix_Chunk;
struct _Mix_Music; // NOLINT(bugprone-reserved-identifier): SDL_mixer's name

namespace engine {

// There is no device, or a file is no sound.
struct MixerError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A process has at most one at a time.
class Mixer {
public:
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void load_music(std::string content);
    void play_music(bool loop);
    void stop_music(bool release);
    void rewind_music();
    bool is_music_playing() const;

    void load_effect(const std::string& name, std::string_view content);
    void unload_effect(const std::string& name) { effects_.erase(name); }
    void play_effect(const std::string& name, bool loop, PlayId id);
    void stop_effect(PlayId id);
    void stop_all_effects();

    void set_music_volume(double volume);
    void set_effects_volume(double volume);
    void set_paused(bool paused);

private:
    static constexpr int channel_count = 32;

    struct Free {
        void operator()(Mix_Chunk* chunk) const;
        void operator()(_Mix_Music* music) const;
    };
    struct Effect {
        std::unique_ptr<Mix_Chunk, Free> samples;
        std::chrono::steady_clock::time_point last_start;
        int last_channel = 0;
    };

    int spare_channel() const;

    // The music is decoded from this as it plays.
    std::string music_content_;
    std::unique_ptr<_Mix_Music, Free> music_;
    std::unordered_map<std::string, Effect> effects_;
    std::array<PlayId, channel_count> play_on_channel_{};
    bool paused_ = false;
};

} // namespace engine
