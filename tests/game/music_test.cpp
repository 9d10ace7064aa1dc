// The music: the menu's loop once its samples are made, the run's loop in
// play, and the loop ducked while an effect sounds.
#include <gtest/gtest.h>

#include "core/music_player.h"
#include "core/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "run/game_controller.h"
#include "tests/support/game_fixture.h"

using core::MusicPlayer;

namespace {

using test::GameApp;

TEST(Music, TheMenusLoopThenTheRunsDuckedUnderTheEffects) {
  GameApp game;
  auto& gc = game.untilGameScene();
  auto* music = game.world().findComponent<MusicPlayer>();
  ASSERT_NE(music, nullptr);
  eng::AudioSource& source = *music->source;
  for (int i = 0; i < 600 && !source.isPlaying(); ++i) game.frames(1);
  ASSERT_TRUE(source.isPlaying()) << "the menu's loop starts once made";
  EXPECT_EQ(source.clip, music->menuLoop);
  EXPECT_TRUE(source.loop);
  game.frames(60);
  EXPECT_NEAR(source.volume, MusicPlayer::kVolume, 0.01f);

  game.click("PlayButton");
  game.frames(90);
  EXPECT_EQ(source.clip, music->runLoop) << "the run has its own loop";
  EXPECT_TRUE(source.isPlaying());

  ASSERT_TRUE(gc.source && gc.sm);
  gc.source->playOneShot(gc.sm->bossEncounter);
  game.frames(20);
  EXPECT_NEAR(source.volume, MusicPlayer::kVolume * MusicPlayer::kDucked, 0.02f) << "ducked under an effect";
}

}  // namespace
