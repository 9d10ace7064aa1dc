// What the rate-us prompt says, and the store page it sends the player to.
#pragma once

namespace ui::rate_us_texts {

inline constexpr const char* kTitle = "Like this game?";
inline constexpr const char* kMessage = "Please rate to support developers and future updates!";
inline constexpr const char* kRate = "Rate app";
inline constexpr const char* kLater = "Later";
inline constexpr const char* kDecline = "No, thanks";

// The store page is this link followed by the application's package identifier.
inline constexpr const char* kStoreLinkPrefix = "market://details?id=";
inline constexpr const char* kPackageIdentifier = "com.talverin.game";

}  // namespace ui::rate_us_texts
