// Streams the game's mix through OpenAL: a few short buffers stay queued on
// one source, and each frame the ones played are refilled from Audio::mix.
// The desktop plays it on the default sound device, the web page on Web Audio
// (emscripten's OpenAL). Without a device the game runs silently.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {
class Audio;
}

namespace openal {

class MixStream {
 public:
  static constexpr int kBuffers = 4;

  struct Spec {
    int framesPerBuffer = 0;
    // The info lines when there is no device, or the device gives no context.
    const char* noDevice = "";
    const char* noContext = "";
    // Until this says yes the module stays on its null output (voices advance by the clock,
    // so nothing piles up) and the first pump after it does starts the queue. Empty: the
    // queue starts on opening.
    bool (*ready)() = nullptr;
  };

  // Null, after one info line, when there is no device.
  static std::unique_ptr<MixStream> open(eng::Audio& audio, Spec spec);
  MixStream(const MixStream&) = delete;
  MixStream& operator=(const MixStream&) = delete;
  // Hands the module back to its null output.
  ~MixStream();

  // Once a frame on the main thread: starts the queue once ready, refills the played buffers.
  void pump();
  // While the app is in the background or the page is hidden.
  void setSuspended(bool suspended);
  bool playing() const { return started_ && !suspended_; }

 private:
  MixStream(eng::Audio& audio, Spec spec);
  void fill(unsigned buffer);
  void start();

  eng::Audio& audio_;
  Spec spec_;
  void* device_ = nullptr;
  void* context_ = nullptr;
  unsigned source_ = 0;
  unsigned buffers_[kBuffers] = {};
  std::vector<float> mix_;
  std::vector<std::int16_t> pcm_;
  bool started_ = false;
  bool suspended_ = false;
};

}  // namespace openal
