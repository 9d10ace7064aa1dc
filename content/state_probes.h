// What the headless dump reports of the running game.
#pragma once
#include <memory>

#include "app/app.h"
#include "content/money_assets.h"

namespace content {

void addStateProbes(app::App& app, const std::shared_ptr<MoneyAssets>& money);
// The screen a player sees now: menu, play, revive, gameover, shop, trophies, settings, missions, loading.
std::string screenName(eng::World& world);

}  // namespace content
