// The money display: money earned anywhere (the run's payout, rewards and
// prizes straight into the wallet) flies in with particles and counters, and
// every change of the balance is eased into the top text. It sits on the arm's
// object beside the game controller, whose per-frame step runs its counters.
#pragma once
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace eng {
class ParticleSystem;
namespace ui {
class Text;
}
}  // namespace eng
namespace core {
class Wallet;
}  // namespace core

namespace run {

class MoneyDisplay : public eng::ComponentOf<MoneyDisplay> {
 public:
  // What content gives it: the balance at the top of the screen, the balance over the game-over
  // screen, the run's earnings on it, the money burst and the spot its particles fly to.
  void setTopText(eng::ui::Text& text);
  void setOverlayText(eng::ui::Text& text);
  void setEarnedText(eng::ui::Text& text);
  void setCollectedSpot(eng::Object& spot);
  void setBurst(eng::ParticleSystem& burst);

  void onCreate() override;
  void onDestroy() override;

  void onMoneyChanged();
  eng::Routine AnimMoneyText();
  // Counts the overlay's balance up from `current` by `earned`.
  eng::Routine IncreaseMoneyText(int current, int earned);
  void countOverlayUp(int current, int earned) { startRoutine(IncreaseMoneyText(current, earned)); }
  void SetupMoneyTween(int money);
  eng::Routine ActivateCollectedMoneySpot();
  eng::Routine ActivateSecondMoneyTween();
  void RefreshScoreField();
  // The earned and balance counters of a payout, one frame on.
  void runPayoutCounters();
  // Shows the run's earnings on the game-over screen.
  void showEarned(int score);

  // Where reward money flies to (each screen has its own place), and where the burst starts.
  void MoveCollectedMoneySpot(eng::Vec3 position);
  void moveBurst(eng::Vec3 position);

  // What the display shows and flies, for those who look.
  const eng::ui::Text* topText() const { return topMoneyText_.get(); }
  const eng::ui::Text* overlayText() const { return overlayMoneyText_.get(); }
  const eng::ui::Text* earnedText() const { return earnedText_.get(); }
  eng::ParticleSystem* burst() const { return collectMoneyParticles_.get(); }
  eng::Object* collectedSpot() const { return collectedMoneySpot_.get(); }
  // A payout's counters are running.
  bool counting() const { return moneyTweenPhase_ > 0; }

 private:
  core::Wallet& wallet() const;

  eng::Ref<eng::ui::Text> topMoneyText_;
  eng::Ref<eng::ui::Text> overlayMoneyText_;
  eng::Ref<eng::ui::Text> earnedText_;
  eng::Ref<eng::ParticleSystem> collectMoneyParticles_;
  eng::Ref<eng::Object> collectedMoneySpot_;
  float tempMoneyCounter_ = 0;   // the balance the overlay counts toward
  float tempMoneyCounter2_ = 0;  // the earned amount counting down
  int moneyTweenPhase_ = 0;
};

}  // namespace run
