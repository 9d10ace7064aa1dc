/*
 * Builds a SoundBank by calling the procedural makers, one clip per variant number for the sets
 * and one clip for each single sound.
 */
#include "engine/audio/sound_bank.h"

#include "engine/audio/procedural_sounds.h"

namespace eng {

namespace {

std::vector<AudioClipPtr> variants(AudioClipPtr (*make)(int), int count) {
  std::vector<AudioClipPtr> set;
  set.reserve(static_cast<std::size_t>(count));
  // Variant numbers start at 0: a count of 3 calls make(0), make(1) and make(2).
  for (int v = 0; v < count; ++v) set.push_back(make(v));
  return set;
}

}  // namespace

SoundBank buildSoundBank() {
  SoundBank bank;
  bank.bladeHits = variants(makeBladeHit, 3);
  bank.bladeWooshs = variants(makeWoosh, 3);
  bank.handCuts = variants(makeCut, 3);
  bank.handGrabs = variants(makeGrab, 3);
  bank.guillotineExplosions = variants(makeExplosion, 2);
  bank.bossEncounter = makeBossSting();
  bank.wheelSpin = makeWheelTick();
  bank.counterTick = makeCounterTick();
  return bank;
}

}  // namespace eng
