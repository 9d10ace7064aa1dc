// Round steps: a step's set-up (flags, guillotine, the stack of bills), the
// progress display (step indicators or boss bar, the round labels), the floor
// colour of each step, the boss announcement, the fishing rod, and the level
// bar's delayed refresh. It keeps the stack the hand takes from; it sits on the
// arm's object beside the game controller.
#pragma once
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace eng {
class Animator;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace eng
namespace run {

class GameController;

class RoundSteps : public eng::ComponentOf<RoundSteps> {
 public:
  // What content gives it: the bill template and where the stack's bottom bill lies, the step
  // bar (its steps-done bar and one indicator per step), the boss bar with its hearts, the round
  // labels and the boss name, the slash of a boss step, the fishing rod, the bonus label, and
  // the controller whose run it steps.
  void setBillTemplate(eng::Object& billTemplate);
  void setStackBottom(eng::Object& bottom);
  void setStepBar(eng::Object& doneBar, std::vector<eng::Ref<eng::ui::Image>> indicators);
  void setBossBar(eng::Object& fill, eng::Object& heartFull, eng::Object& heartBroken);
  void setLabels(eng::ui::Text& round, eng::ui::Text& nextRound, eng::ui::Text& bossName);
  void setBossBlade(eng::Animator& slash);
  void setFishRod(eng::Object& rodTemplate);
  void setFever(eng::Object& label);
  void setController(GameController& gc);

  void InitRoundStep();
  void PreGuillotineAppear();
  void RefreshRoundProgressBar();
  void RefreshBg();
  void BossShout();
  void BossDescShout();
  // The bar's boss name: shown on boss steps only.
  void ShowBossName();
  void SetBossNameText(std::string_view name);
  eng::Routine UnlockFishRod();
  eng::Routine ShowFishRod();
  eng::Routine SetupProgressLine(float delay);
  // Turns the stack into bonus bills, from the top down, and shows the bonus label.
  void SetDiscoBucks();

  // The stack, bottom first; the top bill is the last.
  const std::vector<eng::Ref<eng::Object>>& bills() const { return targetStack_; }
  int billCount() const { return static_cast<int>(targetStack_.size()); }
  // Takes the top bill off the stack (it stays in its step's set); none on an empty stack.
  eng::Object* takeTopBill();
  // Lays n fresh bills from the bottom up, each with a new random turn.
  void layBills(int n);
  // Sends the stack's bills flying (a cut), or lays them back in place as still bodies (a revive).
  void scatterStack();
  void restack();
  // The bill sets of the latest steps, oldest first (at most two).
  std::size_t billSetCount() const { return bucksList_.size(); }

  // Shows the boss bar on a boss step and the step bar otherwise; empties the boss bar.
  void showProgressGroups();
  void emptyBossBar();
  // The step bar group (parent of the steps-done bar) and the boss bar group (parent of its fill).
  eng::Object* stepBarGroup() const;
  eng::Object* bossBarGroup() const;
  eng::Object* bossBarFill() const { return bossProgressBar_.get(); }
  eng::ui::Text* bossName() const { return gameUI_BossName_.get(); }
  eng::ui::Text* roundLabel() const { return roundLabelField_.get(); }
  eng::Object* stackBottom() const { return targetStackPosition_.get(); }
  eng::Object* billTemplate() const { return bucksTemplate_.get(); }
  eng::Animator* bossBlade() const { return bossBladeAnimator_.get(); }
  eng::Object* feverLabel() const { return feverText_.get(); }

  // The decorative rod over the stack: shown or hidden, and placed over c bills.
  void showRod(bool on);
  void placeRod();
  // The colour the floor fades toward: the floor material's own at first, then each step's.
  eng::Color floorColor() const { return startFloorColor_; }
  void setFloorColor(eng::Color color) { startFloorColor_ = color; }

 private:
  eng::Object& newBill(int index);

  eng::Ref<GameController> controller_;
  eng::Ref<eng::Object> bucksTemplate_;
  eng::Ref<eng::Object> targetStackPosition_;
  eng::Ref<eng::Object> roundProgressBar_;
  std::vector<eng::Ref<eng::ui::Image>> stepIndicators_;
  eng::Ref<eng::Object> bossProgressBar_;
  eng::Ref<eng::Object> bossHeartFull_;
  eng::Ref<eng::Object> bossHeartBroken_;
  eng::Ref<eng::ui::Text> roundLabelField_;
  eng::Ref<eng::ui::Text> nextRoundNumberField_;
  eng::Ref<eng::ui::Text> gameUI_BossName_;
  eng::Ref<eng::Animator> bossBladeAnimator_;
  eng::Ref<eng::Object> fishRodTemplate_;
  eng::Ref<eng::Object> fishRodInstance_;
  eng::Ref<eng::Object> feverText_;
  std::vector<eng::Ref<eng::Object>> targetStack_;
  std::vector<std::vector<eng::Ref<eng::Object>>> bucksList_;
  eng::Color startFloorColor_;
};

}  // namespace run
