// Names the game scene's wiring and the run's code share: the objects the code finds, animator
// states and triggers, and the delayed calls cancelled by name.
#pragma once
#include "core/item_kinds.h"

namespace run::names {

// The object the game controller sits on, found by this name.
inline constexpr const char* kGameController = "Game Controller";

// The arm's animator states.
inline constexpr const char* kArmIdleState = "ArmAnim";
inline constexpr const char* kArmDeadState = "ArmDeadAnim";

// An outfit's arm: "Arm" > "ArmFixed" > "Blood", and "Arm" > "ArmCuttable" > "Idle", "Grab".
inline constexpr const char* kArm = core::itemTypeName(core::ItemType::Arm);
inline constexpr const char* kArmFixed = "ArmFixed";
inline constexpr const char* kArmBlood = "Blood";
inline constexpr const char* kArmCuttable = "ArmCuttable";
inline constexpr const char* kHandIdle = "Idle";
inline constexpr const char* kHandGrab = "Grab";

// The shout's one animator state: pop, rise, fade, then the event that removes it.
inline constexpr const char* kShoutState = "Shout";

// Triggers of the boss announcement's slash and of the fishing rod over the stack.
inline constexpr const char* kBossSlashTrigger = "PlayAnim";
inline constexpr const char* kFishRodShowTrigger = "Show";

// Delayed calls.
inline constexpr const char* kAwesomeShout = "AwesomeShout";
inline constexpr const char* kRoundShout = "RoundShout";
inline constexpr const char* kInitRoundStep = "InitRoundStep";
inline constexpr const char* kGameplayToRevive = "GameplayToRevive";
inline constexpr const char* kReviveGuard = "ReviveGuard";
inline constexpr const char* kReviveSkipSuggest = "ReviveSkipSuggest";
inline constexpr const char* kReviveToGameover = "ReviveToGameover";
inline constexpr const char* kStopAutograb = "StopAutograb";
inline constexpr const char* kResetArmReferences = "ResetArmReferences";
inline constexpr const char* kShowBossName = "ShowBossName";

}  // namespace run::names
