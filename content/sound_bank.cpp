#include "content/sound_bank.h"

#include "content/sound_recipes.h"

namespace content {

using eng::AudioClipPtr;

namespace {

std::vector<AudioClipPtr> variants(AudioClipPtr (*make)(int), int count) {
  std::vector<AudioClipPtr> set;
  set.reserve(static_cast<std::size_t>(count));
  for (int v = 0; v < count; ++v) set.push_back(make(v));
  return set;
}

}  // namespace

void buildSoundBankPart(SoundBank& bank, int part) {
  switch (part) {
    case 0:
      bank.bladeHits = variants(makeBladeHit, 3);
      bank.bladeWooshs = variants(makeWoosh, 3);
      break;
    case 1:
      bank.guillotineExplosions = variants(makeExplosion, 2);
      break;
    case 2:
      bank.handCuts = variants(makeCut, 3);
      bank.handGrabs = variants(makeGrab, 3);
      bank.bossEncounter = makeBossSting();
      bank.wheelSpin = makeWheelTick();
      bank.counterTick = makeCounterTick();
      break;
    default:
      break;
  }
}

SoundBank buildSoundBank() {
  SoundBank bank;
  for (int part = 0; part < kSoundBankParts; ++part) buildSoundBankPart(bank, part);
  return bank;
}

}  // namespace content
