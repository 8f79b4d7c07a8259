// The real mixer and the baked sounds, heard through SDL's disk driver.
#include "engine/audio/audio.h"
#include "engine/storage/files.h"
#include "support/run_test.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <span>

namespace engine {
namespace {

// Interleaved stereo, with full scale at 1.
using Sound = std::vector<float>;

constexpr int stereo = 2;
constexpr int frames_per_second = 44100;

// Rounds to whole frames before doubling, so the result is even and a part starts on the left
// channel: 0.01 s is 441 frames or 882 samples.
std::size_t samples_in(double seconds)
{
    return stereo * std::lround(seconds * frames_per_second);
}

// A view into the sound, which must outlive it. The range must lie within the sound, because
// subspan does not check it.
std::span<const float> part(const Sound& sound, double start, double seconds)
{
    return std::span(sound).subspan(samples_in(start), samples_in(seconds));
}

// The largest swing to either side of zero: samples from -0.6 to 0.4 give 0.6. The sound must not
// be empty.
float peak(std::span<const float> sound)
{
    const auto [lowest, highest] = std::ranges::minmax(sound);
    return std::max(-lowest, highest);
}

// Mean power relative to full scale: a steady 0.1 gives -20. Pure silence gives minus infinity,
// which fails any lower limit.
double decibels(std::span<const float> sound)
{
    double energy = 0;
    for (const float sample : sound)
        energy += sample * sample;
    return 10 * std::log10(energy / sound.size());
}

// The device is a pipe, so the mixer runs only as fast as the test listens.
class MixerTest : public RunTest {
protected:
    // The device member is built before this body runs, so the environment set here takes effect
    // because the device is opened later, on demand or by open_ahead.
    MixerTest()
    {
        const std::filesystem::path pipe = data_dir.path() / "speaker";
        mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR);
        // Opening a pipe for reading would wait for a writer that does not exist yet; O_NONBLOCK
        // avoids that. The flag is cleared next, so that later reads wait for sound.
        speaker_ = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        fcntl(speaker_, F_SETFL, 0);
        // Writing to a pipe that nobody reads raises SIGPIPE, which would end the whole test
        // program.
        std::signal(SIGPIPE, SIG_IGN);
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", pipe.c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "0", true);
    }

    // This runs before the device member is destroyed, so a mixer waiting on a full pipe gets an
    // error instead of waiting forever.
    ~MixerTest() override { close(speaker_); }

    Sound listen(double seconds)
    {
        std::vector<std::int16_t> samples(samples_in(seconds));
        // A read may return fewer bytes than asked for, so it goes on until the buffer is full.
        // Zero means that the writing end is closed.
        for (auto rest = std::as_writable_bytes(std::span(samples)); !rest.empty();) {
            const ssize_t count = read(speaker_, rest.data(), rest.size());
            if (count <= 0)
                throw std::runtime_error("the device is closed: " + log.text());
            rest = rest.subspan(count);
        }
        Sound sound(samples.size());
        std::ranges::transform(samples, sound.begin(), [](std::int16_t sample) { return sample / 32768.f; });
        return sound;
    }

    // Lets through what was mixed before now.
    void catch_up() { listen(lag_seconds); }

    // Expects silence beforehand; sound left from an earlier play would be taken for the
    // beginning.
    Sound listen_from_first_sound(double seconds)
    {
        const Sound sound = listen(lag_seconds + seconds);
        const auto first = std::ranges::find_if(sound, [](float sample) { return sample != 0; }) - sound.begin();
        // Steps back to the left channel, so an odd index 1001 becomes 1000. The cap at the lag
        // leaves the requested length available even if no sound came at all.
        const auto start = sound.begin() + std::min<std::size_t>(first - first % stereo, samples_in(lag_seconds));
        return {start, start + samples_in(seconds)};
    }

    bool is_silent()
    {
        catch_up();
        return peak(listen(1)) == 0;
    }

    Audio device{Audio::Output::device};

private:
    // More than the pipe and the buffers before it hold.
    static constexpr double lag_seconds = 0.6;

    int speaker_ = -1;
};

TEST_F(MixerTest, TunesRepeatOnTheBeatWithNoGapOrClick)
{
    const struct {
        const char* path;
        double beats, per_minute;
    } tunes[] = {{"sounds/game_music.mp3", 128, 112}, {"sounds/fight.mp3", 160, 126}};
    for (const auto [path, beats, per_minute] : tunes) {
        SCOPED_TRACE(path);
        // 128 beats at 112 a minute last 68.57 s, exactly 3024000 frames, so the repeat can be
        // compared sample by sample.
        const double length = beats * 60 / per_minute;
        device.play_music(path, true);
        const Sound heard = listen_from_first_sound(length + 3);

        EXPECT_TRUE(std::ranges::equal(part(heard, 0, 2), part(heard, length, 2)));
        EXPECT_LT(peak(heard), 0.7);
        EXPECT_NEAR(decibels(heard), -24, 3);
        // Windows of 5 ms around the seam would reveal a short gap.
        for (double start = length - 0.05; start < length + 0.05; start += 0.005)
            EXPECT_GT(decibels(part(heard, start, 0.005)), -55) << "at " << start;
        const std::size_t seam = samples_in(length);
        // Compares one channel with itself a frame earlier; a jump here would be heard as a click.
        EXPECT_NEAR(heard[seam], heard[seam - stereo], 0.01);

        device.stop_music();
        EXPECT_TRUE(is_silent());
    }
}

TEST_F(MixerTest, EffectsAreShortPromptAndLevel)
{
    int heard_count = 0;
    for (const auto& file : std::filesystem::directory_iterator(run.options().asset_dir / "sounds")) {
        const std::string path = "sounds" / file.path().filename();
        if (path == "sounds/game_music.mp3" || path == "sounds/fight.mp3")
            continue;
        SCOPED_TRACE(path);
        ASSERT_TRUE(device.play_effect(path));
        const Sound heard = listen_from_first_sound(5);
        ++heard_count;

        EXPECT_GT(peak(part(heard, 0, 0.01)), 0.01);
        EXPECT_LT(peak(heard), 0.65);
        // The effect is over within 4.5 s, which also gives the next one the silence its listening
        // needs.
        EXPECT_EQ(peak(part(heard, 4.5, 0.5)), 0);
        // The level is that of the loudest tenth of a second, so the quiet tail of an effect does
        // not count.
        double loudest = -100;
        for (double start = 0; start < 3; start += 0.05)
            loudest = std::max(loudest, decibels(part(heard, start, 0.1)));
        EXPECT_NEAR(loudest, -19, 5);
    }
    // Keeps the test from passing on a folder with few or no sounds.
    EXPECT_GE(heard_count, 15);
}

TEST_F(MixerTest, VolumesScaleWhatIsHeard)
{
    device.set_effects_volume(0.5);
    device.play_effect("sounds/gold.mp3");
    const float half = peak(listen(2));
    device.set_effects_volume(1);
    device.play_effect("sounds/gold.mp3");
    EXPECT_NEAR(peak(listen(2)), 2 * half, 0.01);

    device.play_music("sounds/fight.mp3", true);
    const float full = peak(listen_from_first_sound(1));
    device.set_music_volume(0.25);
    // Starting again compares the same opening of the tune; catching up then drops what was mixed
    // at full volume.
    device.rewind_music();
    catch_up();
    EXPECT_NEAR(peak(listen(2)), full / 4, full / 8);
}

TEST_F(MixerTest, ABurstOfOneEffectDoesNotClip)
{
    // Loads the file before the reads are counted, so the forty plays must not touch the disk.
    device.preload_effect("sounds/gembomb.wav");
    const int reads = files().read_count();
    for (int bubble = 0; bubble < 40; ++bubble)
        EXPECT_TRUE(device.play_effect("sounds/gembomb.wav"));
    EXPECT_EQ(files().read_count(), reads);
    EXPECT_LT(peak(listen(1)), 0.99);
}

TEST_F(MixerTest, APlayStopsByItsOwnId)
{
    const auto ended = device.play_effect("sounds/hit.mp3");
    EXPECT_TRUE(is_silent());
    const auto looping = device.play_effect("sounds/shoot.mp3", true);
    // The first play is already over, so stopping its id must leave the later, looping play alone.
    device.stop_effect(*ended);
    EXPECT_FALSE(is_silent());
    device.stop_effect(*looping);
    EXPECT_TRUE(is_silent());

    for (int play = 0; play < 50; ++play)
        device.play_effect("sounds/shoot.mp3", true);
    device.stop_all_effects();
    EXPECT_TRUE(is_silent());

    device.play_effect("sounds/shoot.mp3", true);
    device.unload_effect("sounds/shoot.mp3");
    EXPECT_TRUE(is_silent());
}

TEST_F(MixerTest, SuspendingHoldsEverythingUntilResumed)
{
    device.play_music("sounds/fight.mp3", true);
    device.play_effect("sounds/wave.mp3", true);
    device.set_suspended(true);
    // An effect started during the suspension must be held as well.
    device.play_effect("sounds/hit.mp3", true);
    EXPECT_TRUE(is_silent());
    device.set_suspended(false);
    device.stop_all_effects();
    // With the effects stopped, what is heard is the music going on after the suspension.
    EXPECT_FALSE(is_silent());

    device.play_music("sounds/hit.mp3", false);
    EXPECT_TRUE(is_silent());
    EXPECT_FALSE(device.is_music_playing());
}

TEST_F(MixerTest, AFileThatIsNoSoundIsReported)
{
    for (const char* content : {"", "not a sound at all, though long enough to look for a header in"}) {
        write_asset("broken.mp3", content);
        EXPECT_FALSE(device.play_effect("broken.mp3"));
        device.unload_effect("broken.mp3");
        device.play_music("broken.mp3", true);
        EXPECT_FALSE(device.is_music_playing());
        EXPECT_EQ(take_faults(), 2);
    }
    EXPECT_EQ(log.count("broken.mp3: "), 4);
}

TEST_F(MixerTest, ADeviceOpenedAheadTakesTheVolumesSetMeanwhile)
{
    device.open_ahead();
    device.set_effects_volume(0.5);
    device.play_effect("sounds/gold.mp3");
    const float half = peak(listen(2));
    // Without this, silence would pass the comparison below, as twice nothing is nothing.
    EXPECT_GT(half, 0);
    device.set_effects_volume(1);
    device.play_effect("sounds/gold.mp3");
    EXPECT_NEAR(peak(listen(2)), 2 * half, 0.01);
}

TEST_F(MixerTest, WithoutADeviceItSaysSoOnceAndCarriesOn)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", true);
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "opened ahead" : "opened on demand");
        Audio audio(Audio::Output::device);
        if (ahead)
            audio.open_ahead();
        audio.play_music("sounds/fight.mp3", true);
        EXPECT_TRUE(audio.play_effect("sounds/hit.mp3"));
        EXPECT_EQ(audio.playing_music(), "sounds/fight.mp3");
        // The log is not cleared between rounds: each Audio adds one message, however many sounds
        // it is asked for.
        EXPECT_EQ(log.count("playing without sound"), ahead ? 2 : 1);
    }
}

using SilentAudioTest = RunTest;

TEST_F(SilentAudioTest, ReadsNothingButReportsAMissingFileOnce)
{
    audio().play_music("sounds/fight.mp3", true);
    // Two plays of one file get different ids.
    EXPECT_NE(audio().play_effect("sounds/hit.mp3"), audio().play_effect("sounds/hit.mp3"));
    EXPECT_EQ(files().read_count(), 0);

    EXPECT_FALSE(audio().play_effect("sounds/absent.mp3"));
    EXPECT_FALSE(audio().play_effect("sounds/absent.mp3"));
    EXPECT_EQ(take_faults(), 1);
    // The two failed plays are not listed.
    EXPECT_EQ(audio().recent_effects().size(), 2u);
}

} // namespace
} // namespace engine
