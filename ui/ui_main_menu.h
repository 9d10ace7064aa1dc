// The main menu: each time it is shown it shows its decorations, hides the
// other screens' panels, and writes the best round, the money and the "new"
// badges of the shop and trophy buttons. While shown, the money text follows
// the balance.
#pragma once
#include <memory>

#include "engine/core/world.h"

namespace eng::ui {
class Text;
}

namespace ui {

class UI_MainMenu : public eng::ComponentOf<UI_MainMenu> {
 public:
  // Written before the stored best round.
  static constexpr const char* kBestRoundPrefix = "round ";

  eng::Ref<eng::ui::Text> main_bestRoundText;
  eng::Ref<eng::ui::Text> main_moneyText;
  eng::Ref<eng::Object> main_showOff;
  eng::Ref<eng::Object> main_overlay;
  eng::Ref<eng::Object> main_background;
  eng::Ref<eng::Object> game_panel;
  eng::Ref<eng::Object> shop_panel;
  eng::Ref<eng::Object> gameOver_panel;
  eng::Ref<eng::Object> trophies_panel;
  eng::Ref<eng::Object> shop_tag;
  eng::Ref<eng::Object> trophies_tag;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void RefreshMoney();

 private:
  void watchMoney(bool watch);
  bool watching_ = false;
};

}  // namespace ui
