// Plays the game's mix on the default sound device through OpenAL: a few
// short buffers stay queued on one source, and each frame the ones played
// are refilled from Audio::mix. Without a device the game runs silently.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {
class Audio;
}

namespace desktop {

class OpenAlOutput {
 public:
  static constexpr int kBuffers = 4;
  static constexpr int kFramesPerBuffer = 768;  // about 17 ms at 44.1 kHz

  // Opens the default device and switches the module to device output. Null,
  // after one info line, when there is no device.
  static std::unique_ptr<OpenAlOutput> open(eng::Audio& audio);
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;
  ~OpenAlOutput();

  // Refills the played buffers; call once a frame on the main thread.
  void pump();
  // Stops the device's playback while the app is in the background.
  void setSuspended(bool suspended);

 private:
  explicit OpenAlOutput(eng::Audio& audio) : audio_(audio) {}
  void fill(unsigned buffer);

  eng::Audio& audio_;
  void* device_ = nullptr;
  void* context_ = nullptr;
  unsigned source_ = 0;
  unsigned buffers_[kBuffers] = {};
  std::vector<float> mix_;
  std::vector<std::int16_t> pcm_;
  bool suspended_ = false;
};

}  // namespace desktop
