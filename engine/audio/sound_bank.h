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

// The bank is synthesised in parts so a loader can spread the work over frames.
inline constexpr int kSoundBankParts = 3;
void buildSoundBankPart(SoundBank& bank, int part);
// Synthesises the whole bank: some 12 ms of work in an optimised build, so do it once per process.
SoundBank buildSoundBank();

}  // namespace eng
