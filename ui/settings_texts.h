// The settings screen's labels, on and off, for each of its five settings.
#pragma once

namespace ui::settings_texts {

struct OnOff {
  const char* on;
  const char* off;
};

inline constexpr OnOff kHoldToGrab{"hold to grab", "tap to grab"};
inline constexpr OnOff kHaptic{"vibrations", "no vibrations"};
inline constexpr OnOff kBlood{"blood", "no blood"};
inline constexpr OnOff kScreenShake{"screenshake", "no screenshake"};
inline constexpr OnOff kSound{"sound", "no sound"};

}  // namespace ui::settings_texts
