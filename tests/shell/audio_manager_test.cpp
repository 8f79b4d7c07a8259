/*
 * Checks the switches, the remembered music and the record of effects that AudioManager keeps,
 * partly against what the engine's audio reports. A volume of 0 doubles as the off switch, for
 * music and effects alike: while it holds, requests to play are dropped, not queued.
 */
#include "shell/audio_manager.h"
#include "support/run_test.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

using engine::audio;
using testing::ElementsAre;
using testing::IsEmpty;
using AudioManagerTest = RunTest;

const std::string map_tune = "sounds/game_music.mp3";
const std::string level_tune = "sounds/fight.mp3";
const std::string shot = "sounds/shoot.mp3";

TEST_F(AudioManagerTest, TheMusicSwitchFollowsTheVolume)
{
    AudioManager::playBackgroundMusic(map_tune, true);
    AudioManager::setBackgroundMusicVolume(0);
    EXPECT_FALSE(AudioManager::isBackgroundMusicPlaying());

    AudioManager::playBackgroundMusic(level_tune, true);
    EXPECT_EQ(AudioManager::BackgoundMusic(), map_tune);
    // Raising the volume turns the switch on but starts nothing; the tune has to be asked for
    // again.
    AudioManager::setBackgroundMusicVolume(0.3);
    EXPECT_EQ(AudioManager::getBackgroundMusicVolume(), 0.3);
    EXPECT_FALSE(AudioManager::isBackgroundMusicPlaying());

    AudioManager::playBackgroundMusic(level_tune, true);
    EXPECT_EQ(audio().playing_music(), level_tune);
}

TEST_F(AudioManagerTest, PausingRemembersTheMusicAndStoppingForgetsIt)
{
    AudioManager::playBackgroundMusic(map_tune, true);
    AudioManager::pauseBackgroundMusic();
    EXPECT_FALSE(AudioManager::isBackgroundMusicPlaying());
    // No path means the remembered tune. Pausing keeps it and stopping drops it, so the same call
    // is silent the second time.
    AudioManager::playBackgroundMusic(std::nullopt, true);
    EXPECT_EQ(audio().playing_music(), map_tune);

    AudioManager::stopBackgroundMusic(false);
    AudioManager::playBackgroundMusic(std::nullopt, true);
    EXPECT_FALSE(AudioManager::isBackgroundMusicPlaying());
}

TEST_F(AudioManagerTest, TheEffectsSwitchFollowsTheVolume)
{
    AudioManager::setEffectsVolume(0);
    EXPECT_FALSE(AudioManager::playEffect(shot));
    EXPECT_THAT(audio().recent_effects(), IsEmpty());

    AudioManager::setEffectsVolume(1);
    EXPECT_TRUE(AudioManager::playEffect(shot));
    EXPECT_THAT(audio().recent_effects(), ElementsAre(shot));
}

TEST_F(AudioManagerTest, RecordsOnlyWhatWasPlayed)
{
    const auto first = AudioManager::playEffect(shot);
    const auto second = AudioManager::playEffect(shot);
    // The missing file causes one fault, and stopEffect must accept the result of that failed
    // play.
    AudioManager::stopEffect(AudioManager::playEffect("sounds/absent.mp3"));
    EXPECT_EQ(take_faults(), 1);
    AudioManager::preload({"sounds/hit.mp3"});
    AudioManager::stopEffect(first);
    AudioManager::stopAllEffects();
    // Stopping one effect removes its entry, while stopping them all does not, so second remains.
    // The file is listed once for two plays, and the preloaded one is absent because it was not
    // played.
    EXPECT_THAT(AudioManager::LoadSoundEffects(), ElementsAre(second));
    EXPECT_THAT(AudioManager::LoadEffectFile(), ElementsAre(shot));

    AudioManager::unloadEffect(shot);
    EXPECT_THAT(AudioManager::LoadEffectFile(), IsEmpty());
}

} // namespace
} // namespace bw
