// Game over: bests, leaderboards, analytics and missions; the payout of the
// run's earnings, once or doubled by a video.
#include "core/game_session.h"
#include "core/saved_state.h"
#include "daily/daily_missions.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "hazards/guillotine_controller.h"
#include "platform/services.h"
#include "progression/progress_controller.h"
#include "publisher/global_manager.h"
#include "run/collaborators.h"
#include "run/game_controller.h"
#include "run/money_display.h"
#include "run/run_helpers.h"
#include "run/run_tuning.h"

namespace keys = core::keys;

namespace {

namespace tuning = run_tuning;

}  // namespace

// Closes a failed run and pays out its score. GameToGameover swaps play for the game-over screen,
// stores new bests and passes the result to analytics, missions and leaderboards. CollectMoney
// then pays the score and starts the way back to the menu, while AcceptCollectDouble only asks for
// a video and leaves the payment to its answer. The run's score and round step are read throughout
// and not changed here.
void GameController::GameToGameover() {
  auto& prefs = world().prefs();
  if (guillotine) guillotine->object().setActive(false);
  show(overlayUI, true);
  // Only the arm's children are switched off; the arm itself carries this controller, which still
  // has the payout to run.
  for (std::size_t i = 0; i < object().childCount(); ++i) object().child(i)->setActive(false);
  show(gameUI, false);
  show(gameoverUI, true);
  show(gameoverUI_Revive, false);
  if (money_) money_->RefreshScoreField();

  // Equal values are no record.
  if (runState().roundStep > keys::bestRoundAtGameOver.read(prefs)) {
    keys::bestRoundAtGameOver.write(prefs, runState().roundStep);
    runState().newRecord = true;
  }
  if (runState().score > keys::bestScore.read(prefs)) {
    keys::bestScore.write(prefs, runState().score);
    runState().newRecord = true;
  }

  if (gameoverUI_Round) gameoverUI_Round->text = "ROUND " + std::to_string(runState().roundStep);
  eng::Log::info("Round failed : " + std::to_string(runState().roundStep));
  if (auto* analytics = platform::services(world()).analytics.get())
    analytics->progressionEvent(platform::ProgressionStatus::Fail, "Game",
                                "Stage" + std::to_string(runState().roundStep), runState().score);
  if (_dailyMissions) {
    _dailyMissions->ProgressByType(QuestCondition::Type::RoundRun, runState().roundStep);
    _dailyMissions->ProgressByType(QuestCondition::Type::MoneyRun, runState().score);
  }
  // Either best, round or score, is enough for the salute. The badge is not switched on here, only
  // hidden when there is no record.
  if (runState().newRecord)
    run::requestSalute(*this, tuning::kNewRecordSalutes);
  else
    show(gameoverUI_NewRecord, false);
  MoveCollectedMoneySpot({-6.45f, 8.9f, 0});
  if (runState().score <= 0) {
    // Nothing to double: collecting just restarts.
    if (moneyEarnedUI)
      if (eng::Object* twice = moneyEarnedUI->findChild("claimDouble")) twice->setActive(false);
    if (gameoverUI_ClaimText) gameoverUI_ClaimText->text = std::string(tuning::kRestartLabel);
  }
  // Comes after the bests are stored, since ReportScore sends the stored best score and not this
  // run's.
  ReportScore();
  if (progressController) progressController->Setup(false);
  int& showSquareCrossPromo = core::gameSession(world()).showSquareCrossPromo;
  eng::Log::info("showSquareCrossPromo = " + std::to_string(showSquareCrossPromo));
  // With a squareRate of 5, a counter at 5 goes back to 1, and the next run start makes it 2.
  if (_globalManager && showSquareCrossPromo >= _globalManager->squareRate) showSquareCrossPromo = 1;
  show(moneyEarnedUI, true);
  if (money_) money_->showEarned(runState().score);
}

void GameController::ReportScore() {
  auto* services = platform::services(world()).gameServices.get();
  if (!services || !services->isSignedIn()) return;
  auto& prefs = world().prefs();
  services->reportScore(tuning::kScoreBoard, keys::bestScore.read(prefs));
  services->reportScore(tuning::kStageBoard, keys::round.read(prefs));
}

void GameController::GainMoney(int gain) { wallet().earn(gain); }

void GameController::CollectMoney(bool reset) {
  eng::Log::info("progress in mission money by " + std::to_string(runState().score));
  // Read before GainMoney, so the overlay counts from the old amount: with 200 in the wallet and a
  // score of 50 it is given 200 and 50, and the wallet then earns the 50.
  const int balance = wallet().balance();
  if (money_) money_->countOverlayUp(balance, runState().score);
  GainMoney(runState().score);
  startRoutine(PreGameoverToMenu());
  if (reset) DisableGameOverButtons();
  startRoutine(SetupProgressLine(0.5f));
}

void GameController::AcceptCollectDouble() {
  askForVideo(RewardedAdsRequest::COLLECT_DOUBLE);
  DisableGameOverButtons();
}

// Keeps a second tap from collecting again or asking for another video while the first choice is
// carried out. Either button may be missing.
void GameController::DisableGameOverButtons() {
  if (gameoverCollectBtn) gameoverCollectBtn->setInteractable(false);
  if (gameoverDoubleBtn) gameoverDoubleBtn->setInteractable(false);
}

void GameController::AcceptGetMoney() {
  askForVideo(RewardedAdsRequest::GET_MONEY);
  // Tested right after asking, with the money stored before any reward.
  run::refreshShopBuyButton(*this);
}

void GameController::AcceptNewMissions() { askForVideo(RewardedAdsRequest::NEW_MISSION); }
