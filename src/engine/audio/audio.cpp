/*
 * Plays music and effects through a Mixer that is opened on demand, and keeps enough state to
 * answer without one. Loading a sound leads to open_device, which takes over the mixer from the
 * opener thread or makes it on the spot. Volumes and suspension are stored here, so they can be
 * set before the device exists.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t remembered_effects = 256;

} // namespace

Audio::Audio(Output output) : device_wanted_(output == Output::device) {}

Audio::~Audio()
{
    // The thread writes to opened_, so it has to end before the members are destroyed.
    if (opener_)
        SDL_WaitThread(opener_, nullptr);
}

Audio::Opened Audio::open_mixer()
{
    // The failure is passed on as text, since an exception must not leave the thread's function.
    try {
        return {std::make_unique<Mixer>(), ""};
    } catch (const MixerError& error) {
        return {nullptr, error.what()};
    }
}

void Audio::open_ahead()
{
    if (!std::exchange(device_wanted_, false))
        return;
    const auto open = [](void* audio) {
        static_cast<Audio*>(audio)->opened_ = open_mixer();
        return 0;
    };
    opener_ = SDL_CreateThread(open, "sound", this);
    // Where no thread can be had, the first sound opens it.
    device_wanted_ = opener_ == nullptr;
}

void Audio::open_device()
{
    // Waiting also makes opened_ readable here. Once neither a thread nor a wish for the device is
    // left, the outcome is settled, so a failed opening is logged once and not tried again.
    if (opener_)
        SDL_WaitThread(std::exchange(opener_, nullptr), nullptr);
    else if (std::exchange(device_wanted_, false))
        opened_ = open_mixer();
    else
        return;
    Opened opened = std::exchange(opened_, {});
    if (!opened.mixer) {
        log_line("playing without sound: {}", opened.failure);
        return;
    }
    mixer_ = std::move(opened.mixer);
    // Brings the new mixer up to what was set before it existed.
    mixer_->set_music_volume(music_volume_);
    mixer_->set_effects_volume(effects_volume_);
    mixer_->set_paused(suspended_);
}

template <class Decode>
bool Audio::load(const std::string& path, Decode decode)
{
    open_device();
    // Without a mixer an existing file counts as loaded. A missing one goes on to the read and
    // fails as it would with a device.
    if (!mixer_ && files().exists(path))
        return true;
    auto content = files().read(path);
    try {
        // Runs only with a mixer, so the callers' lambdas may use mixer_ unchecked.
        if (content && mixer_)
            decode(std::move(*content));
        return content.has_value();
    } catch (const MixerError& error) {
        report_problem(path, error.what());
        return false;
    }
}

bool Audio::load_music(const std::string& path)
{
    if (path != music_path_) {
        const bool loaded = load(path, [&](std::string content) { mixer_->load_music(std::move(content)); });
        // Cleared on failure because the mixer has already dropped the old music. The next call
        // tries the file again.
        music_path_ = loaded ? path : "";
    }
    return !music_path_.empty();
}

bool Audio::load_effect(const std::string& path)
{
    // A new entry starts as false, and the result of its one load stands until unload_effect
    // erases it.
    const auto [effect, is_new] = effect_loaded_.try_emplace(path);
    if (is_new)
        effect->second = load(path, [&](const std::string& content) { mixer_->load_effect(path, content); });
    return effect->second;
}

void Audio::play_music(const std::string& path, bool loop)
{
    stop_music();
    music_started_ = load_music(path);
    if (music_started_ && mixer_)
        mixer_->play_music(loop);
}

void Audio::stop_music(bool release)
{
    music_started_ = false;
    // Has to go along with the mixer's release; a path left here would make load_music skip the
    // read.
    if (release)
        music_path_.clear();
    if (mixer_)
        mixer_->stop_music(release);
}

void Audio::rewind_music()
{
    if (mixer_)
        mixer_->rewind_music();
}

bool Audio::is_music_playing() const
{
    // Without a mixer, music counts as playing from its start until it is stopped.
    return mixer_ ? mixer_->is_music_playing() : music_started_;
}

void Audio::unload_effect(const std::string& path)
{
    effect_loaded_.erase(path);
    if (mixer_)
        mixer_->unload_effect(path);
}

std::optional<PlayId> Audio::play_effect(const std::string& path, bool loop)
{
    if (!load_effect(path))
        return std::nullopt;
    // Ids start at 1, as the mixer's channels hold 0 before their first play.
    ++last_play_;
    if (mixer_)
        mixer_->play_effect(path, loop, last_play_);
    recent_effects_.push_back(path);
    if (recent_effects_.size() > remembered_effects)
        recent_effects_.pop_front();
    return last_play_;
}

void Audio::stop_effect(PlayId id)
{
    if (mixer_)
        mixer_->stop_effect(id);
}

void Audio::stop_all_effects()
{
    if (mixer_)
        mixer_->stop_all_effects();
}

void Audio::set_music_volume(double volume)
{
    music_volume_ = std::clamp(volume, 0.0, 1.0);
    if (mixer_)
        mixer_->set_music_volume(music_volume_);
}

void Audio::set_effects_volume(double volume)
{
    effects_volume_ = std::clamp(volume, 0.0, 1.0);
    if (mixer_)
        mixer_->set_effects_volume(effects_volume_);
}

void Audio::set_suspended(bool suspended)
{
    suspended_ = suspended;
    if (mixer_)
        mixer_->set_paused(suspended);
}

} // namespace engine
