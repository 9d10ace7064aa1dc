// Pieces every outfit shares, whatever it looks like: the stump's blood and
// the severable part's collider, so a cut works the same in every outfit.
#pragma once
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"

namespace content {

// "Blood" under the fixed part: a short burst at the stump.
eng::ParticleSystem& addStumpBlood(eng::World& w, eng::Object& fixed);
// "ArmCuttable" under the arm piece: the hand's trigger body, turned to point at the stack.
eng::Object& addCuttablePart(eng::World& w, eng::Object& armPiece);

}  // namespace content
