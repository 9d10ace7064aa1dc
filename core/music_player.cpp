#include "core/music_player.h"

#include "engine/audio/audio.h"
#include "engine/core/math.h"

namespace core {

eng::AudioClipPtr MusicPlayer::wanted() const {
  return playScreen && playScreen->activeInHierarchy() ? runLoop : menuLoop;
}

void MusicPlayer::onUpdate() {
  eng::AudioSource* s = source.get();
  if (!s) return;
  const eng::AudioClipPtr next = wanted();
  const bool switching = s->clip != next;
  float target = 0;
  if (!switching) {
    const auto* audio = world().findModule<eng::Audio>();
    target = kVolume * (audio && audio->othersPlaying(*s) ? kDucked : 1);
  }
  s->volume += (target - s->volume) * eng::easeFactor(kEase, world().time().unscaledDeltaTime);
  // The old loop fades out first; the new one starts once its samples are made.
  if (switching && (s->volume < kSwitchBelow || !s->isPlaying()) && next && next->samplesMade()) {
    s->clip = next;
    s->loop = true;
    s->volume = 0;
    s->play();
  }
}

}  // namespace core
