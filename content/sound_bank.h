// Every sound effect of the game, grouped the way the sound manager picks
// them: sets to draw a random clip from, and single clips.
#pragma once
#include <vector>

#include "engine/audio/audio_clip.h"

namespace content {

struct SoundBank {
  std::vector<eng::AudioClipPtr> bladeHits;
  std::vector<eng::AudioClipPtr> bladeWooshs;
  std::vector<eng::AudioClipPtr> handCuts;
  std::vector<eng::AudioClipPtr> handGrabs;
  std::vector<eng::AudioClipPtr> guillotineExplosions;
  eng::AudioClipPtr bossEncounter;
  eng::AudioClipPtr wheelSpin;
  eng::AudioClipPtr counterTick;
};

// The bank is synthesised in parts so a loader can spread the work over frames.
inline constexpr int kSoundBankParts = 3;
void buildSoundBankPart(SoundBank& bank, int part);
// Synthesises the whole bank: some 12 ms of work in an optimised build, so do it once per process.
SoundBank buildSoundBank();

}  // namespace content
