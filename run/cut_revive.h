// How a run ends or goes on: the cut and the stun, the revive offer and the
// revive itself, the game-over screen and the payout of the run's earnings,
// once or doubled by a video. It sits on the arm's object beside the game
// controller, which takes the blades' calls and the rewarded videos' answers
// and passes them here.
#pragma once
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace eng {
class ParticleSystem;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace eng
namespace run {

class GameController;

class CutRevive : public eng::ComponentOf<CutRevive> {
 public:
  // What content gives it: the revive offer with its decline control and buttons, the game-over
  // screen with its parts, the overlay over it, the flash of a cut, the revive and stun effects,
  // and the controller whose run it ends.
  void setReviveOffer(eng::Object& offer, eng::Object& skip, eng::ui::Button& revive,
                      eng::ui::Button& noThanks);
  void setGameOverScreen(eng::Object& screen, eng::Object& newRecord, eng::ui::Text& round,
                         eng::Object& moneyEarned, eng::ui::Button& collect, eng::ui::Text& claimText,
                         eng::ui::Button& twice);
  void setOverlay(eng::Object& overlay);
  void setLoseFlash(eng::Object& flashTemplate);
  void setReviveParticles(eng::ParticleSystem& particles);
  void setStunParticles(eng::Object& particles);
  void setController(GameController& gc);

  void Cut(float dist);
  eng::Routine StuntPlayer();
  void GameplayToRevive();
  void SetupRevive();
  void ReviveSkipSuggest();
  void AcceptRevive();
  void Revive();
  void ReviveToGame();
  void ReviveToGameover();
  void SkipRevive();
  void DisableReviveButtons();
  void GameToGameover();
  void ReportScore();
  void CollectMoney(bool reset);
  void AcceptCollectDouble();
  void DisableGameOverButtons();
  // A new run: the revive effect of the last one goes.
  void hideReviveEffect();

  // The screens and controls, for those who look.
  eng::Object* reviveOffer() const { return gameoverUI_Revive_.get(); }
  eng::Object* reviveSkip() const { return gameoverUI_ReviveSkip_.get(); }
  eng::ui::Button* reviveButton() const { return reviveReviveBtn_.get(); }
  eng::ui::Button* noThanksButton() const { return reviveNoThxBtn_.get(); }
  eng::Object* gameOverScreen() const { return gameoverUI_.get(); }
  eng::Object* newRecordBadge() const { return gameoverUI_NewRecord_.get(); }
  eng::ui::Text* roundText() const { return gameoverUI_Round_.get(); }
  eng::ui::Text* claimText() const { return gameoverUI_ClaimText_.get(); }
  eng::Object* moneyEarned() const { return moneyEarnedUI_.get(); }
  eng::ui::Button* collectButton() const { return gameoverCollectBtn_.get(); }
  eng::ui::Button* doubleButton() const { return gameoverDoubleBtn_.get(); }
  eng::Object* overlay() const { return overlayUI_.get(); }

 private:
  void playArm(const char* state);

  eng::Ref<GameController> controller_;
  eng::Ref<eng::Object> gameoverUI_;
  eng::Ref<eng::Object> gameoverUI_NewRecord_;
  eng::Ref<eng::Object> gameoverUI_Revive_;
  eng::Ref<eng::Object> gameoverUI_ReviveSkip_;
  eng::Ref<eng::ui::Text> gameoverUI_Round_;
  eng::Ref<eng::ui::Text> gameoverUI_ClaimText_;
  eng::Ref<eng::ui::Button> gameoverCollectBtn_;
  eng::Ref<eng::ui::Button> gameoverDoubleBtn_;
  eng::Ref<eng::ui::Button> reviveReviveBtn_;
  eng::Ref<eng::ui::Button> reviveNoThxBtn_;
  eng::Ref<eng::Object> overlayUI_;
  eng::Ref<eng::Object> moneyEarnedUI_;
  eng::Ref<eng::Object> loseFlashTemplate_;
  eng::Ref<eng::ParticleSystem> reviveParticles_;
  eng::Ref<eng::Object> stunParticles_;
};

}  // namespace run
