/*
 * Passes requests on to the engine's audio and keeps its own record beside it: the two switches,
 * the music file, the effect files and the started plays. The volume setters turn the switches,
 * and playBackgroundMusic and playEffect check them before anything else. The record belongs to
 * the run, and both switches start on.
 */
#include "shell/audio_manager.h"

#include "engine/core/run_state.h"

namespace bw {
namespace {

using engine::audio;

struct AudioState {
    bool music_on = true;
    bool effects_on = true;
    std::optional<std::string> music;
    std::set<std::string> effect_files;
    std::set<engine::PlayId> plays;
};

AudioState& state()
{
    return engine::run_state<AudioState>();
}

} // namespace

void AudioManager::playBackgroundMusic(const std::optional<std::string>& path, bool loop)
{
    // A path given while music is off is not remembered either; setBackgoundMusic keeps one
    // regardless of the switch.
    if (!state().music_on)
        return;
    if (path)
        state().music = path;
    if (state().music)
        audio().play_music(*state().music, loop);
}

void AudioManager::setBackgoundMusic(const std::string& path)
{
    state().music = path;
}

void AudioManager::stopBackgroundMusic(bool release)
{
    audio().stop_music(release);
    state().music.reset();
}

void AudioManager::pauseBackgroundMusic()
{
    // The file stays in the state, so playBackgroundMusic without a path can start it again.
    audio().stop_music();
}

void AudioManager::rewindBackgroundMusic()
{
    audio().rewind_music();
}

bool AudioManager::isBackgroundMusicPlaying()
{
    return audio().is_music_playing();
}

double AudioManager::getBackgroundMusicVolume()
{
    return audio().music_volume();
}

void AudioManager::setBackgroundMusicVolume(double volume)
{
    audio().set_music_volume(volume);
    // Only exactly 0 counts as off: 0.01 leaves the switch on.
    state().music_on = volume != 0;
    if (!state().music_on)
        pauseBackgroundMusic();
}

void AudioManager::setEffectsVolume(double volume)
{
    audio().set_effects_volume(volume);
    state().effects_on = volume != 0;
}

std::optional<engine::PlayId> AudioManager::playEffect(const std::string& path, bool loop)
{
    if (!state().effects_on)
        return std::nullopt;
    const auto id = audio().play_effect(path, loop);
    // A play that failed to start leaves no trace in either set.
    if (id) {
        state().plays.insert(*id);
        state().effect_files.insert(path);
    }
    return id;
}

void AudioManager::stopEffect(std::optional<engine::PlayId> id)
{
    if (!id)
        return;
    state().plays.erase(*id);
    audio().stop_effect(*id);
}

void AudioManager::stopAllEffects()
{
    audio().stop_all_effects();
}

void AudioManager::preloadEffect(const std::string& path)
{
    // The insertion tells whether the path is new, so a file already on record is not preloaded
    // again.
    if (state().effect_files.insert(path).second)
        audio().preload_effect(path);
}

void AudioManager::preload(const std::vector<std::string>& paths)
{
    // A path loaded only here is not on record, so a later preloadEffect for it still reaches the
    // engine.
    for (const std::string& path : paths)
        audio().preload_effect(path);
}

void AudioManager::unloadEffect(const std::string& path)
{
    audio().unload_effect(path);
    state().effect_files.erase(path);
}

const std::optional<std::string>& AudioManager::BackgoundMusic()
{
    return state().music;
}

const std::set<std::string>& AudioManager::LoadEffectFile()
{
    return state().effect_files;
}

const std::set<engine::PlayId>& AudioManager::LoadSoundEffects()
{
    return state().plays;
}

} // namespace bw
