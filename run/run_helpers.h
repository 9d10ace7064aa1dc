// Small helpers shared by the controller's run files.
#pragma once
#include <string>
#include <string_view>

#include "run/game_controller.h"
#include "run/run_tuning.h"

namespace run {

inline bool shown(const ObjectRef& o) { return o && o->activeSelf(); }

// The root canvas that holds shouts and flashes: the parent of the play screen.
eng::Object* rootCanvas(const GameController& gc);

inline bool isBossStep(int step, int stepsInRound) { return stepsInRound > 0 && step % stepsInRound == 0; }

// "{0}" replaced by the amount as a plain integer.
std::string fillAmount(std::string_view pattern, long long amount);
// Round half to even, as the payout counters show their eased amounts.
long long roundHalfEven(double v);

// Shakes the guillotine's camera for a collect, a strike or a clear.
void shakeCamera(GameController& gc, float duration, float amount);
// Whether the guillotine's current blade has exploded (no strike, no clear shake then).
bool bladeExploded(const GameController& gc);

// The arm's height over a stack of c bills.
float armHeight(int bills);

// The severed part's box collider, from where the blade struck (dist: hand z minus blade z).
struct CutShape {
  eng::Vec3 center;
  eng::Vec3 size;
};
CutShape cutShape(float dist);

// The combo feedback on the floor and in particles, run each frame.
void runComboFeedback(GameController& gc);

// Applies a look to a shout's text object: the text always, the rest where the look sets it.
// Tells the shout feed a blade starts to fall from `bladeTop` (world) down to the stack.
void keepShoutsOffTheBlade(GameController& gc, eng::Vec3 bladeTop);
// Puts a shout on the play screen at its anchored height from the top of the screen's safe area
// (where the play screen's bars are) instead of the screen's middle.
void anchorToTop(GameController& gc, eng::Object& shoutRoot);
void applyShout(eng::Object& shoutText, std::string_view text, const tuning::ShoutLook& look);
// A plain bill's shout: its amount added to the tally still showing, or a new tally, over the
// pile where the bills go (see run/shout_tally.h).
void tallyBill(GameController& gc, const tuning::BillKind& kind);

}  // namespace run
