// Names the guillotine's scene wiring and the hazards' code share: the objects the code finds,
// animator states, triggers and events, the hand's tag, and the delayed calls cancelled by name.
#pragma once

namespace hazards::names {

// Children of the guillotine template.
inline constexpr const char* kBase = "Base";  // the blade root every lane's blade is copied from
inline constexpr const char* kBlade = "Blade";
inline constexpr const char* kLines = "Lines";
inline constexpr const char* kTables = "Tables";
inline constexpr const char* kBloodDown = "BloodDown";

// A blade's animator: resting and falling; the fall's strike (and a shout's print) is this event.
inline constexpr const char* kBladeIdleState = "BladeIdle";
inline constexpr const char* kBladeFallState = "BladeAnim1";
inline constexpr const char* kPrintEvent = "PrintEvent";
// The hit flash's trigger.
inline constexpr const char* kHitFlashTrigger = "Flash";

// The tag of the hand's trigger body.
inline constexpr const char* kPlayerTag = "Player";

// Delayed calls.
inline constexpr const char* kDeactivate = "Deactivate";
inline constexpr const char* kResumeBlade = "ResumeBlade";
inline constexpr const char* kAppear = "Appear";
inline constexpr const char* kEnableBlades = "EnableBlades";
inline constexpr const char* kHide = "Hide";
inline constexpr const char* kUnpauseStunnedIndicator = "UnpauseStunnedIndicator";

}  // namespace hazards::names
