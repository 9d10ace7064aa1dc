// The desktop's sound output on OpenAL Soft's null device (it plays in real
// time to nowhere): opening switches the audio module to device output, and
// from then on sources advance by what the queued buffers take from the mix.
#ifdef TALVERIN_HAVE_DESKTOP
#include "frontends/desktop/lib/openal_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace desktop {
namespace {

TEST(OpenAlOutput, StreamsTheMixAndSourcesAdvanceByWhatIsPlayed) {
  ::setenv("ALSOFT_DRIVERS", "null", 1);  // never a real device: tests stay silent
  eng::World world;
  auto& audio = world.addModule(std::make_unique<eng::Audio>());
  auto& source = world.createObject("Speaker").addComponent<eng::AudioSource>();
  auto output = OpenAlOutput::open(audio);
  if (!output) GTEST_SKIP() << "OpenAL Soft's null device is not available";
  EXPECT_EQ(audio.output(), eng::Audio::Output::Device);

  // A tenth of a second of (silent) sound ends once that much has gone through the buffers.
  source.clip =
      eng::AudioClip::fromFloats("beep", std::vector<float>(eng::AudioClip::kSampleRate / 10, 0.0f));
  source.play();
  ASSERT_TRUE(source.isPlaying());
  world.tick(1.0f);  // the game clock alone does not move a device's sources
  EXPECT_TRUE(source.isPlaying());
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (source.isPlaying() && std::chrono::steady_clock::now() < giveUp) {
    output->pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(source.isPlaying()) << "the queued buffers never took the mix";

  // Suspended, nothing is taken from the mix.
  output->setSuspended(true);
  source.play();
  for (int i = 0; i < 40; ++i) {
    output->pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(source.isPlaying());
  output.reset();
  EXPECT_EQ(audio.output(), eng::Audio::Output::Null) << "closing hands sound back to the game clock";
}

}  // namespace
}  // namespace desktop
#endif
