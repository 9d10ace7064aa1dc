// A soft tick while a money counter counts: each time its text shows a new
// amount, at most once every kInterval seconds. Sound only: it never writes
// the text, and plays through its own source with no random pick, so it
// changes nothing of the run.
#pragma once
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace eng {
class AudioSource;
}

namespace ui {

class CounterTick : public eng::ComponentOf<CounterTick> {
 public:
  static constexpr float kInterval = 0.07f;
  static constexpr float kVolume = 0.35f;

  eng::Ref<eng::ui::Text> text;
  eng::Ref<eng::AudioSource> source;
  eng::AudioClipPtr clip;

  void onEnable() override;
  void onLateUpdate() override;
  int ticks() const { return ticks_; }

 private:
  std::string shown_;
  bool watching_ = false;
  float sinceTick_ = kInterval;
  int ticks_ = 0;
};

}  // namespace ui
