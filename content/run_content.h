// The run's scene content: the arm with its outfit, the shout template and
// its animation, the floor colour, the step and boss bars, the boss slash,
// the combo and payout particles, the lose flash, the fishing rod, the stun
// effect, and the revive and game-over controls.
#pragma once
#include "engine/core/world.h"

namespace run {
class CutRevive;
class GameController;
class RoundSteps;
}  // namespace run

namespace content {

// The floor's colour at the start of a run; each later step turns its hue.
inline constexpr eng::Color kFloorStartColor{0.42f, 0.76f, 0.93f, 1};
// Steps to come and steps done on the step bar; the boss bar's fill.
inline constexpr eng::Color kStepToComeColor{0.32f, 0.33f, 0.4f, 1};
inline constexpr eng::Color kStepDoneColor{0.27f, 0.74f, 0.38f, 1};
inline constexpr eng::Color kBossBarColor{0.9f, 0.2f, 0.25f, 1};
// The steel of the slash that opens a boss step.
inline constexpr eng::Color kBossBladeColor{0.86f, 0.89f, 0.93f, 1};

// The outfit tree under the controller's object, with the default pieces, and the arm's animations.
void buildArm(eng::World& w, run::GameController& gc);
// Templates and effects of the run: shouts, lose flash, fishing rod, stun and payout particles, combo looks.
void buildRunEffects(eng::World& w, run::GameController& gc);
// The step bar with one indicator per step of a round, and the boss bar with its hearts, on the play screen.
void buildProgressBars(eng::World& w, eng::Object& playScreen, run::RoundSteps& steps);
// The slash across the play screen that the boss announcement plays ("PlayAnim").
void buildBossBlade(eng::World& w, eng::Object& playScreen, run::RoundSteps& steps);
// The revive offer's animation and controls, and the game-over buttons.
void wireReviveAndGameover(run::CutRevive& cutRevive);

}  // namespace content
