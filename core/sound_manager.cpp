/*
 * Picks a pitch, a volume and, from a list, a clip at random, and plays the result as a one-shot
 * on the source the caller passes in. The pitch is written to the source before the clip starts,
 * while the volume goes with the single call.
 */
#include "core/sound_manager.h"

#include "core/scene_names.h"
#include "engine/audio/audio_source.h"

namespace core {

float SoundManager::GetRandomPitch() { return world().random().range(_pitchLowRange, _pitchHighRange); }

// With the default ranges, low gives about 0.25 to 0.75 and high about 0.75 to 1.25.
float SoundManager::GetRandomVol(bool lowVol) {
  return (lowVol ? _volLowRange : _volHighRange) + world().random().range(-0.25f, 0.25f);
}

eng::AudioClipPtr SoundManager::GetRandomClip(const Clips& clips) {
  // Null tells PlayRandomClip to play nothing.
  if (clips.empty()) return nullptr;
  return clips[static_cast<std::size_t>(world().random().range(0, static_cast<int>(clips.size())))];
}

void SoundManager::PlayRandomClip(eng::AudioSource& source, const Clips& clips, bool lowVol) {
  source.pitch = GetRandomPitch();
  auto clip = GetRandomClip(clips);
  float volume = GetRandomVol(lowVol);
  if (clip) source.playOneShot(clip, volume);
}

void SoundManager::PlaySingleClip(eng::AudioSource& source, const eng::AudioClipPtr& clip, bool lowVol,
                                  bool randomPitch) {
  source.pitch = randomPitch ? GetRandomPitch() : 1.0f;
  float volume = GetRandomVol(lowVol);
  if (clip) source.playOneShot(clip, volume);
}

SoundManager* findSoundManager(eng::World& world) {
  eng::Object* o = world.find(names::kSoundManager);
  return o ? o->getComponent<SoundManager>() : nullptr;
}

}  // namespace core
