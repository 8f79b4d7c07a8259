// Music and sound effects: one music track, and any number of effects on top of it.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

struct SDL_Thread;

namespace engine {

class Mixer;

// Tells one play of an effect from all others of the run.
using PlayId = int;

// Without a device nothing is read or decoded, but missing files are reported and every question is answered as if
// there were one.
class Audio {
public:
    enum class Output { none, device };

    // The device is opened when the first sound needs it, or ahead.
    explicit Audio(Output output);
    ~Audio();

    // Starts opening the device on a thread of its own, which on some systems takes a good part of a second; the first
    // sound waits for it. For a moment when the game waits on the player.
    void open_ahead();

    // Replaces the music, from its start, even with the same file.
    void play_music(const std::string& path, bool loop);
    // With `release` the file has to be read again for its next play.
    void stop_music(bool release = false);
    void rewind_music();
    bool is_music_playing() const;
    // Empty while none plays.
    std::string playing_music() const { return is_music_playing() ? music_path_ : ""; }

    // An effect stays loaded from its first play or preload until it is unloaded, which also stops its plays.
    void preload_effect(const std::string& path) { load_effect(path); }
    void unload_effect(const std::string& path);
    // Nothing when the file is missing or malformed.
    std::optional<PlayId> play_effect(const std::string& path, bool loop = false);
    void stop_effect(PlayId id);
    void stop_all_effects();
    // The files of the latest plays, oldest first.
    const std::deque<std::string>& recent_effects() const { return recent_effects_; }

    // Volumes run from 0 to 1, and reach what is already playing.
    double music_volume() const { return music_volume_; }
    void set_music_volume(double volume);
    double effects_volume() const { return effects_volume_; }
    void set_effects_volume(double volume);

    // Holds all sound where it is, as for a minimised window.
    void set_suspended(bool suspended);

private:
    void open_device();
    bool load_music(const std::string& path);
    bool load_effect(const std::string& path);
    template <class Decode>
    bool load(const std::string& path, Decode decode);

    struct Opened {
        std::unique_ptr<Mixer> mixer;
        std::string failure;
    };
    static Opened open_mixer();

    bool device_wanted_;
    // Opening ahead, on an SDL thread: SDL frees the error state that it keeps for each of its threads when the
    // thread ends, which it cannot do for others.
    SDL_Thread* opener_ = nullptr;
    Opened opened_;
    std::unique_ptr<Mixer> mixer_;
    std::string music_path_;
    bool music_started_ = false;
    // False for a file that could not be loaded, so that it is reported once.
    std::unordered_map<std::string, bool> effect_loaded_;
    std::deque<std::string> recent_effects_;
    PlayId last_play_ = 0;
    double music_volume_ = 1;
    double effects_volume_ = 1;
    bool suspended_ = false;
};

Audio& audio();

} // namespace engine
