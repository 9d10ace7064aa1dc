// The shop's layout and look numbers in one place: where tiles and pages lie,
// how each kind of item sits on its tile, the rarity colours, the buy button's
// sizes and the page slide.
#pragma once
#include <iterator>

#include "core/item_kinds.h"
#include "engine/core/math.h"

namespace shop::tuning {

// Tile i of a page lies at column × kColumnStep + row × kRowStep (column = i mod 4, row = i div 4).
inline constexpr int kColumns = 4;
inline constexpr eng::Vec3 kColumnStep{1, 0, 2};
inline constexpr eng::Vec3 kRowStep{4, 0, -2};

// Page i lies at the start position + i × kPageStep; a page slide moves every page by one step.
inline constexpr eng::Vec3 kPageStep{4, 0, 8.5f};
inline constexpr float kSlideSpeed = 8;        // of the slide's progress, per second at first
inline constexpr float kSlideSlowdown = 0.1f;  // taken off the speed each frame
inline constexpr float kSlideMinSpeed = 1;     // the slide never stalls, whatever the frame rate

// Each kind of item sits on its tile's hover holder at an offset, at a scale.
// The offsets bring each kind's model (built around the hand's own origin) over the
// holder's turning axis. Indexed by the item type: skin, shirt, arm, accessory.
inline constexpr eng::Vec3 kTileOffset[] = {{0, 0, 0.2f}, {0, 0, 0}, {0, 0, -0.22f}, {0, 0, 0}};
inline constexpr float kTileScale[] = {0.2f, 0.3f, 0.3f, 0.9f};
static_assert(std::size(kTileOffset) == core::kItemKindCount && std::size(kTileScale) == core::kItemKindCount,
              "every kind of item has its place on a tile");

// The selection frame's colour by rarity; rarity 0 keeps the frame's own colour.
inline constexpr eng::Color kRarityFrame[] = {{1, 1, 1, 1}, {0, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}};

// The buy button's size (before its holder's scale) when it buys and when it follows.
inline constexpr eng::Vec2 kBuySize{140, 70};
inline constexpr eng::Vec2 kFollowSize{200, 70};

// The random unlock: frames flashed before the draw, and how long each shows.
inline constexpr int kRandomFlashes = 10;
inline constexpr float kRandomFlashTime = 0.15f;
// The follow flow waits this long after opening the link before it unlocks.
inline constexpr float kFollowUnlockDelay = 0.1f;

}  // namespace shop::tuning
