// What the headless dump reports of the running game.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/money_assets.h"

namespace content {

std::vector<StateProbe> stateProbes(const std::shared_ptr<MoneyAssets>& money);
// The screen a player sees now: menu, play, revive, gameover, shop, trophies, settings, missions, loading.
std::string screenName(eng::World& world);

}  // namespace content
