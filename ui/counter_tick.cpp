#include "ui/counter_tick.h"

#include "engine/audio/audio_source.h"

namespace ui {

void CounterTick::onEnable() {
  watching_ = false;
  sinceTick_ = kInterval;
}

void CounterTick::onLateUpdate() {
  sinceTick_ += world().time().unscaledDeltaTime;
  if (!text) return;
  // What the counter shows on its first frame shown is where it starts, not a count.
  if (!watching_) {
    shown_ = text->text;
    watching_ = true;
    return;
  }
  if (text->text == shown_) return;
  shown_ = text->text;
  if (sinceTick_ < kInterval) return;
  sinceTick_ = 0;
  ++ticks_;
  if (source && clip) source->playOneShot(clip, kVolume);
}

}  // namespace ui
