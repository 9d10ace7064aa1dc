// The scene builders.
#pragma once
#include "content/money_assets.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"

namespace content {

inline constexpr int kLoaderScene = 0;
inline constexpr int kGameScene = 1;

// askConsentAtFirstLaunch: a first launch waits for the player's answer on the game's consent page.
void buildLoaderScene(eng::World& w, const MoneyAssets& money, bool askConsentAtFirstLaunch);
void buildGameScene(eng::World& w, const MoneyAssets& money);
// What the game scene's first build needs made, a piece per loading frame: its sounds and scenery.
eng::ScenePreparation gameScenePreparation();
// What may be finished after it is built, a share of each frame: the rest of its sounds.
eng::SceneFinishing gameSceneFinishing();
// The persistent global manager with its ad placements (both scenes hold one).
void addGlobalManager(eng::World& w, const MoneyAssets& money);

}  // namespace content
