// The trophy room of beaten bosses; its scene object is the room. The room
// shows every boss's hat on a floating tile (beaten ones in colour, the others
// in the locked look) with the count of beaten bosses, lets the player pick a
// tile (the trophy wheel is offered for a beaten boss whose skin is not won
// yet), and shares a screenshot of the room. It also keeps the boss list and
// draws the boss of each boss step.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "hazards/boss_roster.h"

namespace eng {
class Material;
namespace ui {
class Canvas;
class Text;
}  // namespace ui
}  // namespace eng

namespace ui {
class Toast;
}  // namespace ui

namespace progression {

class ProgressController;

class TrophiesController : public eng::ComponentOf<TrophiesController, hazards::BossRoster> {
 public:
  struct Boss {
    eng::Ref<eng::Object> hat;  // template: the hat model (tile and guillotine)
    std::string name;
    int rarity = 0;                // 0 common, 1 uncommon, 2 rare, 3 epic
    eng::Ref<eng::Object> reward;  // template: the boss's whole outfit
  };

  // Hats of bosses below this id are shown at kHatScale; later ones keep their template's scale.
  static constexpr int kScaledHats = 12;
  static constexpr float kHatScale = 0.6f;
  static constexpr int kColumns = 4;
  static constexpr int kTileButtons = 20;
  // Where tile i lies in the room: column × kColumnStep + row × kRowStep.
  static constexpr eng::Vec3 kColumnStep{1, 0, 2};
  static constexpr eng::Vec3 kRowStep{4, 0, -2};
  static constexpr const char* kShareFile = "shared img.png";
  static constexpr const char* kShareSubject = "Talverin Trophies";
  static constexpr const char* kShareText = "Check out my trophies in Talverin!";

  std::vector<Boss> bosses;  // index = boss id
  std::shared_ptr<eng::Material> lockedMaterial;
  // The plinth of a beaten boss's tile (child 1 of the tile), lit; unset leaves the template's.
  std::shared_ptr<eng::Material> litPlinthMaterial;
  // The picked tile's boss: its name, and its rarity with whether its skin is won.
  eng::Ref<eng::ui::Text> selectedName;
  eng::Ref<eng::ui::Text> selectedDetail;
  struct RarityLook {
    std::string text;
    eng::Color color;
  };
  std::vector<RarityLook> rarityLooks;  // index = rarity
  eng::Ref<eng::ui::Text> progressText;
  int selectedRandomBossId = 0;
  eng::Ref<ProgressController> pc;
  eng::Ref<eng::ui::Button> spinWheelBtn;
  eng::Ref<eng::Object> shareBtnObj;
  std::vector<eng::Ref<eng::ui::Button>> buttons;  // button i selects tile i
  eng::Ref<eng::Object> screenshotOverlay;
  eng::Ref<eng::Object> notInScreenshot;
  eng::Ref<eng::ui::Text> levelText;
  eng::Ref<eng::ui::Text> titleText;
  eng::Ref<eng::ui::Text> moneyScreenshotText;
  eng::Ref<eng::ui::Canvas> topMoneyCanvas;
  eng::Ref<ui::Toast> toast;  // tells the player the share happened
  int currentSelection = 0;

  void onEnable() override;

  bool hasBosses() const override { return !bosses.empty(); }
  int RequestRandomBoss() override;
  // The boss of the current boss step (an empty record when the list is empty).
  const Boss& GetSelectedBoss() const;
  std::string selectedBossName() const override { return GetSelectedBoss().name; }
  eng::Object* SpawnBossHatOnTransform(eng::Object& t, int i) override;
  void OnTrophyClicked(int i);
  void SetSelected(int i, bool selected);
  void SetupButtonsCallbacks();
  void OnShareClicked();
  eng::Routine Screenshot();
  eng::Routine TakeSSAndShare();

  static eng::Vec3 tilePosition(int i);
  static constexpr const char* kSkinWon = "skin won";
  static constexpr const char* kSkinToWin = "skin to win";
  static constexpr const char* kNotBeaten = "not beaten yet";
  // Bosses stored as defeated.
  int defeatedCount() const;
  // The PNG written by the latest share, in the cache folder.
  std::string sharedImagePath() const;

 private:
  void buildTiles();
  void showPicked(int i);
  std::vector<eng::ui::Button::HandlerId> handlerIds_;
};

}  // namespace progression
