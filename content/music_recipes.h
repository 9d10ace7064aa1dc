// The game's two music loops, synthesised like its effects: a calm one for
// the menu and a livelier one for the run. Each is a few bars of notes laid
// over one another; a note that rings past the loop's end sounds again at its
// start, so the loop joins without a seam.
#pragma once
#include <memory>

#include "content/sound_recipes.h"

namespace content {

std::unique_ptr<SoundSynthesis> menuMusicLoop();  // 96 BPM: soft pad, plucked arpeggio, bass
std::unique_ptr<SoundSynthesis> runMusicLoop();   // 120 BPM: kick, hat, bass and plucks

}  // namespace content
