/*
 * Redraws the whole menu on enable, then subscribes RefreshMoney to the wallet so that a later
 * balance change rewrites the money text alone. The best round and badges come from the prefs and
 * are read again only at the next enable. Both disable and destroy drop the subscription, and
 * watching_ turns the second call into a no-op.
 */
#include "ui/ui_main_menu.h"

#include <string>

#include "core/game_session.h"
#include "core/money_text.h"
#include "core/saved_state.h"
#include "engine/ui/text.h"

namespace ui {

namespace keys = core::keys;

void UI_MainMenu::onEnable() {
  show(main_showOff, true);
  show(main_overlay, true);
  show(main_background, true);
  show(game_panel, false);
  show(shop_panel, false);
  show(gameOver_panel, false);
  show(trophies_panel, false);
  const auto& prefs = world().prefs();
  if (main_bestRoundText)
    main_bestRoundText->text = kBestRoundPrefix + std::to_string(keys::bestRoundInMenu.read(prefs));
  RefreshMoney();
  show(trophies_tag, keys::newTrophy.isOn(prefs));
  show(shop_tag, keys::newShop.isOn(prefs));
  watchMoney(true);
}

void UI_MainMenu::onDisable() {
  watchMoney(false);
  // Either may be gone already while the scene unloads.
  show(main_overlay, false);
  show(main_showOff, false);
}

void UI_MainMenu::onDestroy() { watchMoney(false); }

void UI_MainMenu::RefreshMoney() {
  if (main_moneyText) main_moneyText->text = core::formatMoney(core::gameSession(world()).wallet.balance());
}

void UI_MainMenu::watchMoney(bool watch) {
  if (watch == watching_) return;
  core::Wallet& wallet = core::gameSession(world()).wallet;
  // Both branches bind the same object and method, so the removal names the callback that was
  // added.
  const core::Action callback = core::Action::bind(this, &UI_MainMenu::RefreshMoney);
  if (watch)
    wallet.watchBalance(callback);
  else
    wallet.unwatchBalance(callback);
  watching_ = watch;
}

}  // namespace ui
