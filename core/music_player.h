// The music: the menu's loop, or the run's while the play screen shows, eased
// from one to the other and ducked while any effect sounds. A loop starts once
// its samples are made (they are synthesised over the first frames), never
// forcing them early. The sound setting pauses it with every other sound.
#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace core {

class MusicPlayer : public eng::ComponentOf<MusicPlayer> {
 public:
  static constexpr float kVolume = 0.32f;
  // The share of kVolume left while an effect sounds.
  static constexpr float kDucked = 0.45f;
  // Volume eased per second toward its target, and how low a loop fades before the other starts.
  static constexpr float kEase = 6;
  static constexpr float kSwitchBelow = 0.02f;

  eng::AudioClipPtr menuLoop;
  eng::AudioClipPtr runLoop;
  eng::Ref<eng::Object> playScreen;  // the run's loop plays while it shows
  eng::Ref<eng::AudioSource> source;

  void onUpdate() override;

 private:
  eng::AudioClipPtr wanted() const;
};

}  // namespace core
