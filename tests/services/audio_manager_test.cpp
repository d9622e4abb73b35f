/*
 * Plays sounds from a three-entry table and checks which sources exist, what they hold and whether
 * they sound. The preloaded "click" has a source of its own from the start, while other sounds
 * share sources that are added on demand, reused when idle and removed one per pass. Sources turns
 * all this into a list of names, so timing matters: clips last one second and passes fall at 3, 6,
 * 9 and 12 seconds.
 */
#include "services/audio/audio_manager.h"

#include "platform/audio/audio_listener.h"
#include "platform/storage/prefs.h"
#include "tests/support/media_test.h"

namespace quorin::gameplay::service {
namespace {

class AudioManagerTest : public MediaTest {
 protected:
  AudioManagerTest() { Start(); }

  /// Every clip lasts a second, and the life-cycle pass comes every three.
  void Start() {
    manager = Spawn<AudioManager>([&](AudioManager& it) {
      it.lifeCycleCheckDuration = 3;
      it.audio = {{.volumn = 0.4f, .audioClip = Tone("pop", 1), .IsSoundFX = true},
                  {.audioClip = Tone("theme", 1)},
                  {.usePreloadedAudioSource = true, .audioClip = Tone("click", 1), .IsSoundFX = true}};
    });
  }

  /// The clip of each source, in brackets when it is silent.
  Lines Sources() const {
    Lines clips;
    // Reads the clip's name even when a source is silent, so no source may be without a clip when
    // this is called.
    for (const Ref<AudioSource>& source : manager->object().GetAllInChildren<AudioSource>()) {
      clips.push_back(source->IsPlaying() ? source->clip->name : "(" + source->clip->name + ")");
    }
    return clips;
  }

  Ref<AudioManager> manager;
};

TEST_F(AudioManagerTest, PoolPlaysOverlapAndReuseIdleSourcesWhileAPreloadedOneRestarts) {
  // At 0.6 seconds the first pop is still playing, so the second gets a new source, while click
  // restarts on its own. At 1.2 the first pop has run out and the second has not. Theme then takes
  // over the idle source instead of adding a third.
  for (int play = 0; play < 2; ++play) {
    manager->PlaySound("pop");
    manager->PlaySound(manager->audio[2].audioClip);
    RunSeconds(0.6f);
  }
  EXPECT_EQ(Sources(), (Lines{"click", "(pop)", "pop"}));
  manager->PlaySound("theme");
  EXPECT_EQ(Sources(), (Lines{"click", "theme", "pop"}));
  EXPECT_EQ(manager->object().Find("Audio Source (2)")->Get<AudioSource>()->volume, 0.4f);
  EXPECT_TRUE(manager->object().Get<AudioListener>());
}

TEST_F(AudioManagerTest, EachPassRemovesOneRunOutSourceButNoLoopingOne) {
  manager->PlaySound("theme", true);
  manager->PlaySound("pop");
  manager->PlaySound("pop");
  RunSeconds(3);
  EXPECT_EQ(Sources(), (Lines{"(click)", "theme", "(pop)"}));
  // True although the pop is silent by now: a source that still holds the clip is enough. The next
  // pass removes that source, and the answer becomes false.
  EXPECT_TRUE(manager->IsSoundAlreadyPlayingInAnyAudioSource(manager->audio[0].audioClip));
  RunSeconds(3);
  EXPECT_FALSE(manager->IsSoundAlreadyPlayingInAnyAudioSource(manager->audio[0].audioClip));

  RunSeconds(2);
  // At 8 seconds this adds a second theme beside the looping one, and DisableMusic stops both. The
  // passes at 9 and 12 then remove one apiece, so a loop that was stopped is no longer spared.
  manager->PlaySound("theme");
  manager->DisableMusic();
  RunSeconds(1);
  EXPECT_EQ(Sources(), (Lines{"(click)", "(theme)"}));
  RunSeconds(3);
  EXPECT_EQ(Sources(), Lines{"(click)"});
}

TEST_F(AudioManagerTest, ASwitchStopsAndBlocksItsOwnKindAndSurvivesARestart) {
  // All three are looped, so a silent source in these checks was stopped and did not simply run
  // out.
  const auto playAll = [&] {
    for (const char* name : {"click", "pop", "theme"}) manager->PlaySound(name, true);
  };
  playAll();
  manager->DisableSoundFX();
  EXPECT_EQ(Sources(), (Lines{"(click)", "(pop)", "theme"}));
  manager->DisableMusic();
  // Allows sound effects again but does not resume those that were stopped.
  manager->EnableSoundFX();
  EXPECT_EQ(Sources(), (Lines{"(click)", "(pop)", "(theme)"}));

  Restart();
  Start();
  playAll();
  EXPECT_EQ(Sources(), (Lines{"click", "pop"}));
  EXPECT_EQ(prefs::GetInt("GAME_MUSIC_CONTROLLER"), 1);
  // A switched-off kind is stored as 1 and an allowed one as 0. The default of -1 tells a stored 0
  // from a missing key.
  EXPECT_EQ(prefs::GetInt("GAME_SOUNDFX_CONTROLLER", -1), 0);
  manager->EnableMusic();
  manager->PlaySound("theme");
  manager->StopSound("pop");
  EXPECT_EQ(Sources(), (Lines{"click", "(pop)", "theme"}));
}

TEST_F(AudioManagerTest, ASceneChangeResetsNothingAndAResetKeepsPreloadedSoundsPlayable) {
  manager->PlaySound("theme", true);
  scenes::Load("second");
  RunFrames();
  EXPECT_EQ(Sources(), (Lines{"(click)", "theme"}));

  // Drops the pooled theme even though it is looping, but keeps the preloaded source, so click can
  // still be played.
  manager->ResetAudioSource();
  manager->PlaySound("click");
  manager->PlaySound("pop");
  RunFrames();
  EXPECT_EQ(Sources(), (Lines{"click", "pop"}));
}

TEST_F(AudioManagerTest, ASoundThatIsNotInTheTableIsAnError) {
  manager->PlaySound("boom");
  manager->StopSound("boom");
  EXPECT_FALSE(manager->IsSoundAlreadyPlayingInAnyAudioSource(Tone("boom", 0.1)));
  EXPECT_EQ(
      TakeErrors(),
      (Lines{"Invalid AudioClip name : boom",
             "boom : The following sound clip wasn't added to AudioManager, please add it to audio manager",
             "Invalid AudioSource"}));
}

}  // namespace
}  // namespace quorin::gameplay::service
