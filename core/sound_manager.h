// Plays short effects with a random pick, pitch and volume, so repeated sounds never sound the same.
#pragma once
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"

namespace eng {
class AudioSource;
}

namespace core {

class SoundManager : public eng::ComponentOf<SoundManager> {
 public:
  using Clips = std::vector<eng::AudioClipPtr>;

  float _volLowRange = 0.5f;
  float _volHighRange = 1.0f;
  float _pitchLowRange = 0.75f;
  float _pitchHighRange = 1.25f;
  Clips bladeHits;
  Clips bladeWooshs;
  Clips handCuts;
  Clips handGrabs;
  Clips guillotineExposions;
  eng::AudioClipPtr bossEncounter;
  eng::AudioClipPtr wheelSpin;

  float GetRandomPitch();
  float GetRandomVol(bool lowVol);
  eng::AudioClipPtr GetRandomClip(const Clips& clips);
  void PlayRandomClip(eng::AudioSource& source, const Clips& clips, bool lowVol);
  void PlaySingleClip(eng::AudioSource& source, const eng::AudioClipPtr& clip, bool lowVol, bool randomPitch);
};

// The sound manager of the loaded scene, found by its object name "SoundManager".
SoundManager* findSoundManager(eng::World& world);

}  // namespace core
