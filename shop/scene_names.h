// Names the shop's scene wiring and the shop's code share.
#pragma once

namespace shop::names {

// The hovering holder of a shop tile, found in each copy of the tile.
inline constexpr const char* kFloating = "Floating";

}  // namespace shop::names
