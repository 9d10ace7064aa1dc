// Asking the player for a new name for the boards: typed on the game's keyboard from an empty
// field, checked there against the boards' rule, then sent; `told` hears how it went, in plain words.
#pragma once
#include <functional>
#include <string>

#include "engine/core/world.h"

namespace ui {

class TextEntry;

inline constexpr const char* kNameTitle = "YOUR NAME";
inline constexpr const char* kNameHint = "3 to 16 letters, digits, spaces, - or _";

// Nothing happens without a boards server.
void askForName(eng::World& world, TextEntry& entry, std::function<void(std::string words)> told);

}  // namespace ui
