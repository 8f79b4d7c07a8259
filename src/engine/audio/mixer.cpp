#include "engine/audio/mixer.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int frames_per_second = 44100;
constexpr int stereo = 2;
constexpr int buffer_frames = 1024;
constexpr int every_channel = -1;
constexpr int forever = -1;

// Copies of one effect that start this close together are heard as a single one, only loud enough to clip.
constexpr std::chrono::milliseconds same_moment(30);

// On a machine without a sound card the system's sound libraries print a page of complaints. The device may be
// opened on another thread; the log goes on to standard error as it was.
class MutedStderr {
public:
    MutedStderr()
    {
        log_stream();
        saved_ = dup(STDERR_FILENO);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStderr()
    {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = -1;
};

SDL_RWops* stream_of(std::string_view content)
{
    return SDL_RWFromConstMem(content.data(), static_cast<int>(content.size()));
}

int mixer_volume(double volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

void Mixer::Free::operator()(Mix_Chunk* chunk) const
{
    Mix_FreeChunk(chunk);
}

void Mixer::Free::operator()(Mix_Music* music) const
{
    Mix_FreeMusic(music);
}

Mixer::Mixer()
{
    const MutedStderr muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw MixerError(SDL_GetError());
    // Mixing is always in the format of the files. SDL converts the finished mix if the device wants another.
    constexpr int no_changes = 0;
    if (Mix_OpenAudioDevice(frames_per_second, AUDIO_S16SYS, stereo, buffer_frames, nullptr, no_changes) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw MixerError(reason);
    }
    Mix_AllocateChannels(channel_count);
}

Mixer::~Mixer()
{
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::load_music(std::string content)
{
    music_.reset();
    music_content_ = std::move(content);
    music_.reset(Mix_LoadMUS_RW(stream_of(music_content_), SDL_TRUE));
    if (!music_)
        throw MixerError(Mix_GetError());
}

void Mixer::play_music(bool loop)
{
    Mix_PlayMusic(music_.get(), loop ? forever : 1);
    if (paused_)
        Mix_PauseMusic();
}

void Mixer::stop_music(bool release)
{
    Mix_HaltMusic();
    if (release) {
        music_.reset();
        music_content_ = std::string();
    }
}

void Mixer::rewind_music()
{
    Mix_RewindMusic();
}

bool Mixer::is_music_playing() const
{
    return Mix_PlayingMusic() != 0;
}

void Mixer::load_effect(const std::string& name, std::string_view content)
{
    std::unique_ptr<Mix_Chunk, Free> samples(Mix_LoadWAV_RW(stream_of(content), SDL_TRUE));
    if (!samples)
        throw MixerError(Mix_GetError());
    effects_[name].samples = std::move(samples);
}

void Mixer::play_effect(const std::string& name, bool loop, PlayId id)
{
    Effect& effect = effects_.at(name);
    const auto now = std::chrono::steady_clock::now();
    const bool just_started = now - effect.last_start < same_moment && Mix_Playing(effect.last_channel) &&
                              Mix_GetChunk(effect.last_channel) == effect.samples.get();
    if (just_started && !loop)
        return;

    const int channel = spare_channel();
    Mix_PlayChannel(channel, effect.samples.get(), loop ? forever : 0);
    if (paused_)
        Mix_Pause(channel);
    play_on_channel_[channel] = id;
    effect.last_start = now;
    effect.last_channel = channel;
}

// When all are busy, the oldest play gives way.
int Mixer::spare_channel() const
{
    const int idle = Mix_GroupAvailable(every_channel);
    return idle >= 0 ? idle : static_cast<int>(std::ranges::min_element(play_on_channel_) - play_on_channel_.begin());
}

void Mixer::stop_effect(PlayId id)
{
    for (int channel = 0; channel < channel_count; ++channel) {
        if (play_on_channel_[channel] == id)
            Mix_HaltChannel(channel);
    }
}

void Mixer::stop_all_effects()
{
    Mix_HaltChannel(every_channel);
}

void Mixer::set_music_volume(double volume)
{
    Mix_VolumeMusic(mixer_volume(volume));
}

void Mixer::set_effects_volume(double volume)
{
    Mix_Volume(every_channel, mixer_volume(volume));
}

void Mixer::set_paused(bool paused)
{
    paused_ = paused;
    if (paused) {
        Mix_PauseMusic();
        Mix_Pause(every_channel);
    } else {
        Mix_ResumeMusic();
        Mix_Resume(every_channel);
    }
}

} // namespace engine
