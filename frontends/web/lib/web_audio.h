// The game's mix through emscripten's OpenAL, which plays on Web Audio. A few
// short buffers stay queued on one source and each frame the played ones are
// refilled from Audio::mix, as on the desktop. Browsers keep the audio context
// suspended until the player touches the page: until it runs, the module stays
// on its null output (voices advance by the clock, as without a device), so
// nothing piles up; the first frame it runs the queue starts.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {
class Audio;
}

namespace web {

class WebAudioOutput {
 public:
  static constexpr int kBuffers = 4;
  static constexpr int kFramesPerBuffer = 1024;  // about 23 ms at 44.1 kHz

  // Null, after one info line, when the browser has no Web Audio.
  static std::unique_ptr<WebAudioOutput> open(eng::Audio& audio);
  WebAudioOutput(const WebAudioOutput&) = delete;
  WebAudioOutput& operator=(const WebAudioOutput&) = delete;
  ~WebAudioOutput();

  // Once a frame: starts the queue when the context runs, refills the played buffers.
  void pump();
  // While the page is hidden.
  void setSuspended(bool suspended);
  bool playing() const { return started_ && !suspended_; }

 private:
  explicit WebAudioOutput(eng::Audio& audio) : audio_(audio) {}
  void fill(unsigned buffer);
  void start();

  eng::Audio& audio_;
  void* device_ = nullptr;
  void* context_ = nullptr;
  unsigned source_ = 0;
  unsigned buffers_[kBuffers] = {};
  std::vector<float> mix_;
  std::vector<std::int16_t> pcm_;
  bool started_ = false;
  bool suspended_ = false;
};

}  // namespace web
