// The game's sound effects, synthesised instead of loaded from files. Each
// recipe takes a variant number that changes its tuning and noise seed, so a
// set of variants never sounds the same twice; the same variant always gives
// the same samples.
#pragma once
#include "engine/audio/audio_clip.h"

namespace content {

eng::AudioClipPtr makeWoosh(int variant);      // a blade cutting the air: swept band of noise
eng::AudioClipPtr makeBladeHit(int variant);   // metal on wood: inharmonic ringing partials
eng::AudioClipPtr makeCut(int variant);        // a short bright slice of noise
eng::AudioClipPtr makeGrab(int variant);       // a paper rustle with a soft pop
eng::AudioClipPtr makeExplosion(int variant);  // a low falling boom under fading noise
eng::AudioClipPtr makeBossSting();             // a short dramatic minor chord
eng::AudioClipPtr makeWheelTick();             // a short click
eng::AudioClipPtr makeCounterTick();           // a soft, low tick: a counter counting

}  // namespace content
