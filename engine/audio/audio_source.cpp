/*
 * Connects a source to the world's audio module and passes play requests to its voice set,
 * dropping them while the source cannot play.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/core/math.h"
#include "engine/core/world.h"

namespace eng {

void AudioSource::attachToWorld() {
  // The pointer is kept so that detaching leaves the same module that was joined; while it is
  // null, canPlay is false.
  registration_.audio = world().findModule<Audio>();
  if (registration_.audio) registration_.audio->add(*this);
}

void AudioSource::detachFromWorld() {
  if (registration_.audio) registration_.audio->remove(*this);
  registration_.audio = nullptr;
  voices_.stopAll();
}

bool AudioSource::canPlay() const { return registration_.audio && enabled() && object().activeInHierarchy(); }

float AudioSource::gain() const { return clamp01(volume); }

void AudioSource::play() {
  if (canPlay()) voices_.startMain(clip);
}

void AudioSource::stop() { voices_.stopAll(); }

void AudioSource::playOneShot(AudioClipPtr oneShot, float volumeScale) {
  // A negative or NaN scale becomes 0.
  if (canPlay()) voices_.addOneShot(std::move(oneShot), volumeScale > 0 ? volumeScale : 0);
}

}  // namespace eng
