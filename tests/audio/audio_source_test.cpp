/*
 * Checks how sources start, mix and end their sounds, by reading the mixed samples and by timing
 * how long a source keeps playing. Each fixture holds a world with an audio module and one source.
 * Tests on the device output pull frames through mix(), which moves the voices on. Those on the
 * null output call world.tick() instead, and there real frame time does so. Most clips hold one
 * constant level, so an expected sample is plain arithmetic on levels and volumes.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/world.h"

namespace {

constexpr int kRate = eng::AudioClip::kSampleRate;

// The frame count is rounded down. A constant level means a sample does not depend on where in the
// clip it was read.
eng::AudioClipPtr constantClip(float seconds, float level) {
  return eng::AudioClip::fromFloats("dc",
                                    std::vector<float>(static_cast<std::size_t>(seconds * kRate), level));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  // `audio` must be set up before `source`, as without an audio module a source stays silent. The
  // order of the members below ensures this, not the order of this list.
  explicit AudioSourceTest(eng::Audio::Output output = eng::Audio::Output::Null)
      : audio(world.addModule(std::make_unique<eng::Audio>(output))),
        source(world.createObject("speaker").addComponent<eng::AudioSource>()) {}

  // Mixes `frames` mono frames and returns them.
  std::vector<float> mix(std::size_t frames) {
    // Filled with a value no test expects, so frames that mix() left unwritten stand out.
    std::vector<float> out(frames, -9.0f);
    audio.mix(out.data(), frames);
    return out;
  }
  // Mixes in blocks until the source falls silent; returns the frames mixed.
  std::size_t framesUntilSilent() {
    std::size_t total = 0;
    // Gives up after ten seconds of sound, so a voice that never ends fails the test instead of
    // hanging it.
    while (source.isPlaying() && total < 10u * kRate) {
      // Whole blocks are mixed, so the result can be up to 64 frames too long; callers compare it
      // with a tolerance.
      mix(64);
      total += 64;
    }
    return total;
  }

  eng::World world;
  eng::Audio& audio;
  eng::AudioSource& source;
};

class MixedAudioSourceTest : public AudioSourceTest {
 protected:
  MixedAudioSourceTest() : AudioSourceTest(eng::Audio::Output::Device) {}
};

TEST_F(MixedAudioSourceTest, OneShotsOverlapAndTheSourcePlaysUntilTheLongerEnds) {
  source.playOneShot(constantClip(0.1f, 0.25f));
  source.playOneShot(constantClip(0.3f, 0.5f));
  EXPECT_FLOAT_EQ(mix(1)[0], 0.75f);  // both audible together
  // With the frame mixed above, this goes one frame past the end of the 0.1 s clip. The later
  // kRate / 5 frames pass the 0.3 s end in the same way.
  mix(kRate / 10);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(mix(1)[0], 0.5f);  // the short one has ended
  mix(kRate / 5);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FLOAT_EQ(mix(1)[0], 0.0f);
}

TEST_F(MixedAudioSourceTest, PitchChangesHowLongAClipLasts) {
  struct Case {
    float pitch;
    float seconds;
  };
  // A clip lasts its length divided by the pitch: 0.2 s at pitch 0.5 takes 0.4 s.
  for (Case c : {Case{1.0f, 0.2f}, Case{2.0f, 0.1f}, Case{0.5f, 0.4f}}) {
    source.pitch = c.pitch;
    source.playOneShot(constantClip(0.2f, 0.5f));
    EXPECT_NEAR(static_cast<float>(framesUntilSilent()) / kRate, c.seconds, 0.002f) << "pitch " << c.pitch;
  }
}

TEST_F(MixedAudioSourceTest, PitchResamplesBetweenFrames) {
  std::vector<float> ramp(100);
  // Each sample is its own index over 100, so an output value tells which position was read.
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 100.0f;
  source.pitch = 0.5f;
  source.playOneShot(eng::AudioClip::fromFloats("ramp", ramp));
  auto out = mix(4);
  EXPECT_FLOAT_EQ(out[1], 0.005f);  // halfway between frames 0 and 1
  EXPECT_FLOAT_EQ(out[2], 0.01f);
  // Without this the slow voice would go on and add its samples to the second mix.
  source.stop();
  source.pitch = 2.0f;
  source.playOneShot(eng::AudioClip::fromFloats("ramp", ramp));
  out = mix(4);
  // At pitch 2, output frame 3 reads clip frame 6.
  EXPECT_FLOAT_EQ(out[3], 0.06f);  // every other frame
}

TEST_F(MixedAudioSourceTest, VolumesMultiplyAndTheMixIsClamped) {
  source.volume = 0.5f;
  // Source volume 0.5, clip level 0.8 and one-shot volume 0.5 multiply to 0.2.
  source.playOneShot(constantClip(0.1f, 0.8f), 0.5f);
  EXPECT_FLOAT_EQ(mix(1)[0], 0.2f);
  source.volume = 1;
  // These three voices alone sum to 2.4, well over the limit of 1.
  for (int i = 0; i < 3; ++i) source.playOneShot(constantClip(0.1f, 0.8f));
  EXPECT_FLOAT_EQ(mix(1)[0], 1.0f);
}

TEST_F(MixedAudioSourceTest, EveryChannelOfAFrameGetsTheSameSample) {
  source.playOneShot(constantClip(0.1f, 0.3f));
  // Four frames of two channels, stored side by side, make eight samples.
  std::vector<float> stereo(8, -9.0f);
  audio.mix(stereo.data(), 4, 2);
  for (float s : stereo) EXPECT_FLOAT_EQ(s, 0.3f);
}

TEST_F(MixedAudioSourceTest, PauseHaltsEveryVoiceAndSilencesTheMix) {
  source.playOneShot(constantClip(0.1f, 0.5f));
  // Plays half of the clip. The 0.05 s left must still be there after a full second of paused
  // mixing and a paused tick.
  mix(kRate / 20);
  audio.setPaused(true);
  EXPECT_FLOAT_EQ(mix(kRate)[kRate - 1], 0.0f);
  world.tick(1.0f);
  EXPECT_TRUE(source.isPlaying());
  audio.setPaused(false);
  EXPECT_NEAR(static_cast<float>(framesUntilSilent()) / kRate, 0.05f, 0.002f);
}

TEST_F(MixedAudioSourceTest, MainClipLoopsUntilStoppedAndPlayRestartsIt) {
  source.clip = constantClip(0.05f, 0.5f);
  source.loop = true;
  source.play();
  // One second is twenty passes of the 0.05 s clip.
  mix(kRate);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(mix(1)[0], 0.5f);
  source.playOneShot(constantClip(1.0f, 0.25f));
  source.stop();  // stops one-shots too
  EXPECT_FALSE(source.isPlaying());
  source.loop = false;
  source.play();
  EXPECT_NEAR(static_cast<float>(framesUntilSilent()) / kRate, 0.05f, 0.002f);
}

TEST_F(AudioSourceTest, NullOutputAdvancesVoicesByRealFrameTime) {
  source.playOneShot(constantClip(0.1f, 0.5f));
  source.playOneShot(constantClip(0.3f, 0.5f));
  world.time().timeScale = 0;  // a paused game clock does not hold sounds
  // 15 frames are 0.25 s: the first sound has ended and the 0.3 s one is still playing. Four more
  // make about 0.317 s, past both.
  for (int i = 0; i < 15; ++i) world.tick(1.0f / 60);
  EXPECT_TRUE(source.isPlaying());
  for (int i = 0; i < 4; ++i) world.tick(1.0f / 60);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, GlobalPauseHoldsVoicesOnTheNullOutput) {
  source.playOneShot(constantClip(0.1f, 0.5f));
  audio.setPaused(true);
  world.tick(1.0f);
  EXPECT_TRUE(source.isPlaying());
  audio.setPaused(false);
  world.tick(0.11f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, InactiveOrDisabledSourcesStaySilent) {
  source.playOneShot(constantClip(1.0f, 0.5f));
  source.setEnabled(false);
  EXPECT_FALSE(source.isPlaying());
  // Disabling ended the running sound, and a disabled source must also refuse a new one.
  source.playOneShot(constantClip(1.0f, 0.5f));
  EXPECT_FALSE(source.isPlaying());
  source.setEnabled(true);
  // The component is enabled again here, so only the inactive object keeps play() silent.
  source.object().setActive(false);
  source.play();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ACopyOfAPlayingSourceStartsSilentAndRegistersItself) {
  source.playOneShot(constantClip(1.0f, 0.5f));
  eng::Object& copy = world.instantiate(source.object());
  auto* copied = copy.getComponent<eng::AudioSource>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FALSE(copied->isPlaying());
  EXPECT_EQ(audio.sourceCount(), 2u);
  world.destroy(copy);
  // The count is read after a tick, so the copy may leave the module either at once or during the
  // frame.
  world.tick(0.01f);
  EXPECT_EQ(audio.sourceCount(), 1u);
}

// With no module there is nothing to play on. The calls must do nothing, and a tick must still
// work.
TEST(AudioWithoutModule, SourcesAreSilentAndNothingFails) {
  eng::World world;
  auto& source = world.createObject("speaker").addComponent<eng::AudioSource>();
  source.clip = constantClip(0.1f, 0.5f);
  source.play();
  source.playOneShot(source.clip);
  EXPECT_FALSE(source.isPlaying());
  world.tick(0.2f);
}

}  // namespace
