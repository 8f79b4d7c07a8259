// The game's one way to music and sound effects, with an on/off switch for each that follows its volume.
#pragma once

#include "engine/audio/audio.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace bw {

// It reads no stored setting: the screens apply those, and everything else just asks it to play.
class AudioManager {
public:
    // Does nothing while music is off. Without a path it starts the remembered file, if there is one.
    static void playBackgroundMusic(const std::optional<std::string>& path, bool loop);
    // Remembers a file without playing it.
    static void setBackgoundMusic(const std::string& path);
    // Both stop the music. Stopping forgets its file; pausing remembers it.
    static void stopBackgroundMusic(bool release = false);
    static void pauseBackgroundMusic();
    static void rewindBackgroundMusic();
    static bool isBackgroundMusicPlaying();

    static double getBackgroundMusicVolume();
    // 0 stops the music and switches it off. Any other volume switches it on, but starts nothing.
    static void setBackgroundMusicVolume(double volume);
    // 0 switches the effects off, any other volume on.
    static void setEffectsVolume(double volume);

    // Nothing while effects are off, or when the file cannot be played.
    static std::optional<engine::PlayId> playEffect(const std::string& path, bool loop = false);
    static void stopEffect(std::optional<engine::PlayId> id);
    static void stopAllEffects();

    static void preloadEffect(const std::string& path);
    // Leaves no record in LoadEffectFile.
    static void preload(const std::vector<std::string>& paths);
    static void unloadEffect(const std::string& path);

    // The music last played or set.
    static const std::optional<std::string>& BackgoundMusic();
    // The effect files preloaded or played, and not unloaded.
    static const std::set<std::string>& LoadEffectFile();
    // The plays started and not given to stopEffect, whether or not they have ended.
    static const std::set<engine::PlayId>& LoadSoundEffects();
};

} // namespace bw
