// Every sound effect of the game, grouped the way the sound manager picks
// them: sets to draw a random clip from, and single clips.
#pragma once
#include <vector>

#include "engine/audio/audio_clip.h"

namespace eng {

struct SoundBank {
  std::vector<AudioClipPtr> bladeHits;
  std::vector<AudioClipPtr> bladeWooshs;
  std::vector<AudioClipPtr> handCuts;
  std::vector<AudioClipPtr> handGrabs;
  std::vector<AudioClipPtr> guillotineExplosions;
  AudioClipPtr bossEncounter;
  AudioClipPtr wheelSpin;
  AudioClipPtr counterTick;
};

// Synthesises the whole bank: some 30 ms of work in an optimised build, so do it once at start-up.
SoundBank buildSoundBank();

}  // namespace eng
