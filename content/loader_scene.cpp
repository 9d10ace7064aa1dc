// Build index 0: the loading screen and the persistent global manager.
#include "content/consent_page.h"
#include "content/save_failure_notice.h"
#include "content/scenes.h"
#include "content/ui_kit.h"
#include "core/game_session.h"
#include "core/level_loader.h"
#include "engine/ui/slider.h"
#include "publisher/ads/is_controller.h"
#include "publisher/ads/is_interstitial.h"
#include "publisher/ads/is_rewarded_video.h"
#include "publisher/global_manager.h"
#include "publisher/kit/kit_scene.h"

namespace content {

// Puts the global manager and the three ad components on one object and, between them, ties the
// wallet to the saved preferences.
void addGlobalManager(eng::World& w, const MoneyAssets& money) {
  auto& o = w.createObject("GlobalManager");
  o.addComponent<publisher::GlobalManager>();
  // The wallet receives the two variables that MoneyAssets already holds, not new ones, so a scene
  // built from the same assets refers to the same balances as the wallet.
  core::gameSession(w).wallet.attach(w.prefs(), money.currentMoney, money.totalMoney);
  o.addComponent<publisher::ISController>();
  o.addComponent<publisher::IS_Interstitial>();
  o.addComponent<publisher::IS_RewardedVideo>();
}

void buildLoaderScene(eng::World& w, const MoneyAssets& money, bool askConsentAtFirstLaunch) {
  // The global manager comes first: it starts the services everything else uses.
  addGlobalManager(w, money);
  UPM::ZentropeStarterKit::addKitToScene(w);
  buildConsentPage(w, askConsentAtFirstLaunch);
  buildSaveFailureNotice(w);

  auto& canvas = makeCanvas(w, "LoaderCanvas", 100);
  auto& screen = makePanel(w, "LoadingScreen", canvas, {{0, 0}, {1080, 1920}}, palette::kInk);
  // The whole screen starts hidden. The bar, its fill and the percentage are its descendants, so
  // this one switch covers them too.
  screen.object().setActive(false);
  makeLabel(w, "Title", screen.object(), {{0, 320}, {900, 200}}, "TALVERIN", 120, palette::kGold);
  auto& bar = makePanel(w, "ProgressBar", screen.object(), {{0, -200}, {800, 50}}, {0.2f, 0.22f, 0.28f, 1});
  auto& fill = makePanel(w, "Fill", bar.object(), {{0, 0}, {0, 0}}, palette::kGreen);
  // Both anchors sit on the bar's left edge and span its full height, and the panel adds no size
  // of its own. The fill therefore starts with zero width, which agrees with the "0.00%" label,
  // and the slider is given this rect as the part to fill.
  auto* fillRect = fill.object().getComponent<eng::ui::RectTransform>();
  fillRect->anchorMin = {0, 0};
  fillRect->anchorMax = {0, 1};
  auto& slider = bar.object().addComponent<eng::ui::Slider>();
  slider.fillRect = fillRect;
  auto& percent =
      makeLabel(w, "Progress", screen.object(), {{0, -290}, {800, 80}}, "0.00%", 48, palette::kWhite);

  auto& loaderObject = w.createObject("LevelLoader");
  auto& loader = loaderObject.addComponent<core::LevelLoader>();
  loader.mainSceneIndex = kGameScene;
  loader.loadingScreen = screen.object().ref();
  loader.slider = &slider;
  loader.progressText = &percent;
}

}  // namespace content
