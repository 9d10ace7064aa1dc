// The sound stream on OpenAL Soft's null device (it plays in real time to
// nowhere): once started, the audio module is on device output and sources
// advance by what the queued buffers take from the mix; until its gate opens
// (the web page's suspended audio context) the module stays on the game clock.
#ifdef TALVERIN_HAVE_OPENAL
#include "frontends/openal/mix_stream.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace openal {
namespace {

class MixStreamTest : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("ALSOFT_DRIVERS", "null", 1); }  // never a real device: tests stay silent

  std::unique_ptr<MixStream> open(bool (*ready)() = nullptr) {
    return MixStream::open(
        audio, {.framesPerBuffer = 512, .noDevice = "no device", .noContext = "no context", .ready = ready});
  }
  // A tenth of a second of (silent) sound.
  void playBeep() {
    source.clip =
        eng::AudioClip::fromFloats("beep", std::vector<float>(eng::AudioClip::kSampleRate / 10, 0.0f));
    source.play();
  }
  // Pumps until the beep ends or five seconds have passed.
  void pumpUntilQuiet(MixStream& stream) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (source.isPlaying() && std::chrono::steady_clock::now() < giveUp) {
      stream.pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  eng::World world;
  eng::Audio& audio = world.addModule(std::make_unique<eng::Audio>());
  eng::AudioSource& source = world.createObject("Speaker").addComponent<eng::AudioSource>();
};

TEST_F(MixStreamTest, StreamsTheMixAndSourcesAdvanceByWhatIsPlayed) {
  auto stream = open();
  if (!stream) GTEST_SKIP() << "OpenAL Soft's null device is not available";
  EXPECT_EQ(audio.output(), eng::Audio::Output::Device);
  EXPECT_TRUE(stream->playing());

  playBeep();
  ASSERT_TRUE(source.isPlaying());
  world.tick(1.0f);  // the game clock alone does not move a device's sources
  EXPECT_TRUE(source.isPlaying());
  pumpUntilQuiet(*stream);
  EXPECT_FALSE(source.isPlaying()) << "the queued buffers never took the mix";

  // Suspended, nothing is taken from the mix.
  stream->setSuspended(true);
  EXPECT_FALSE(stream->playing());
  source.play();
  for (int i = 0; i < 40; ++i) {
    stream->pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(source.isPlaying());
  stream.reset();
  EXPECT_EQ(audio.output(), eng::Audio::Output::Null) << "closing hands sound back to the game clock";
}

bool gateOpen = false;

TEST_F(MixStreamTest, StartsOnTheFirstPumpAfterItsGateOpensAndNotWhileSuspended) {
  gateOpen = false;
  auto stream = open([] { return gateOpen; });
  if (!stream) GTEST_SKIP() << "OpenAL Soft's null device is not available";
  stream->pump();
  EXPECT_EQ(audio.output(), eng::Audio::Output::Null);
  EXPECT_FALSE(stream->playing());
  playBeep();
  world.tick(1.0f);
  EXPECT_FALSE(source.isPlaying()) << "before the stream starts, sources go by the game clock";

  // Hidden before the gate opened: it waits for the page to show again.
  stream->setSuspended(true);
  gateOpen = true;
  stream->pump();
  EXPECT_EQ(audio.output(), eng::Audio::Output::Null);
  stream->setSuspended(false);
  EXPECT_FALSE(stream->playing());
  stream->pump();
  EXPECT_EQ(audio.output(), eng::Audio::Output::Device);
  EXPECT_TRUE(stream->playing());

  playBeep();
  world.tick(1.0f);
  EXPECT_TRUE(source.isPlaying());
  pumpUntilQuiet(*stream);
  EXPECT_FALSE(source.isPlaying()) << "the queue started but never took the mix";
}

}  // namespace
}  // namespace openal
#endif
