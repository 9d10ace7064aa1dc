// Names the scenes' wiring and the core code share.
#pragma once

namespace core::names {

// The object the scene's sound manager sits on, found by this name.
inline constexpr const char* kSoundManager = "SoundManager";

}  // namespace core::names
