/*
 * Reports the running game as JSON, through functions that each add their keys to a shared state
 * object. One gives the screen size; the other reads the controller, the money, the saved level,
 * the texts and elements in view, the layout bands and the analytics events. screenName() reduces
 * the many panels to one word by asking about them in a fixed order.
 */
#include "content/state_probes.h"

#include "content/daily_content.h"
#include "content/layout_bands.h"
#include "core/saved_state.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_elements.h"
#include "engine/ui/ui_queries.h"
#include "platform/services.h"
#include "run/cut_revive.h"
#include "run/game_controller.h"
#include "run/reward_wheels.h"
#include "run/round_steps.h"
#include "services/local_analytics.h"
#include "ui/consent_screen.h"

namespace content {

namespace {
// An empty reference counts as not shown, and so does an object that is switched off through one
// of its parents.
bool shown(const run::ObjectRef& o) { return o && o->activeInHierarchy(); }

eng::Json rectJson(const eng::ui::Rect& r) {
  return eng::Json(eng::Json::Array{r.x, r.y, r.width, r.height});
}

// Every UI element drawn this frame with its screen rect (see engine/ui/ui_elements.h).
eng::Json describeUi(eng::World& w) {
  std::vector<eng::ui::UiElement> elements;
  eng::ui::drawnElements(w, elements);
  eng::Json list = eng::Json::array();
  for (const auto& e : elements) {
    eng::Json entry = eng::Json::object()
                          .with("path", e.path)
                          .with("kind", eng::ui::kindName(e.kind))
                          .with("rect", rectJson(e.rect));
    if (e.kind == eng::ui::ElementKind::Button) entry.set("interactable", e.interactable);
    // Fields that do not apply are left out, so a reader has to take a missing "hidden" as false.
    if (e.hidden) entry.set("hidden", true);
    if (e.inkRect) entry.set("inkRect", rectJson(*e.inkRect));
    if (!e.art.empty()) entry.set("art", e.art);
    list.push(std::move(entry));
  }
  return list;
}
}  // namespace

std::string screenName(eng::World& world) {
  run::GameController* gc = run::findGameController(world);
  if (!gc) return "loading";
  // Several screens can be active at once and the first match wins, so the order of the checks
  // matters: with both the settings and the menu active, the answer is "settings". A new screen
  // has to be asked about before those it can cover.
  if (const auto& popup = platform::services(world).ratePopup; popup && popup->showing()) return "rateus";
  if (eng::Object* missions = world.find(kMissionsPanelName); missions) return "missions";
  if (world.find(kRewardsPanelName)) return "dailyrewards";
  if (shown(gc->rewardWheels()->bossPanel())) return "bossreward";
  if (shown(gc->settingsUI)) return "settings";
  if (shown(gc->shopUI)) return "shop";
  if (shown(gc->trophiesUI)) return "trophies";
  if (shown(gc->cutRevive()->reviveOffer())) return "revive";
  if (shown(gc->cutRevive()->gameOverScreen())) return "gameover";
  if (shown(gc->gameUI)) return "play";
  if (shown(gc->menuUI)) return "menu";
  return "none";
}

std::vector<StateProbe> stateProbes(const std::shared_ptr<MoneyAssets>& money) {
  std::vector<StateProbe> probes;
  probes.emplace_back([](eng::World& w, eng::Json& state) {
    state.set("screen",
              eng::Json::object().with("width", w.screen().width).with("height", w.screen().height));
  });
  // The probe holds its own share of the money assets, so they live as long as it does.
  probes.emplace_back([money](eng::World& w, eng::Json& state) {
    run::GameController* gc = run::findGameController(w);
    state.set("screenName", screenName(w));
    const ui::ConsentScreen* consent = w.findComponent<ui::ConsentScreen>();
    state.set("consentPageOpen", consent && consent->isOpen());
    // Without a controller these fields get zero or false, so the same keys are there while the
    // game loads.
    state.set("roundStep", gc ? gc->roundStep() : 0);
    state.set("score", gc ? gc->score() : 0);
    state.set("isPlaying", gc && gc->runState().isPlaying);
    state.set("isDead", gc && gc->runState().isDead);
    state.set("fastCombo", gc ? gc->runState().fastCombo : 0);
    state.set("stackCount", gc ? gc->roundSteps()->billCount() : 0);
    state.set("reviveUsed", gc && gc->runState().reviveUsed);
    state.set("money", money->currentMoney->Value());
    state.set("totalMoney", money->totalMoney->Value());
    state.set("level", core::keys::level.read(w.prefs()));
    std::vector<eng::ui::ShownText> texts;
    eng::ui::visibleTexts(w, texts);
    eng::Json list = eng::Json::array();
    for (auto& t : texts) list.push(eng::Json::object().with("path", t.path).with("text", t.text->text));
    state.set("texts", std::move(list));
    state.set("ui", describeUi(w));
    const LayoutBands bands = layoutBands(w);
    state.set("bands", eng::Json::object()
                           .with("levelBar", rectJson(bands.levelBar))
                           .with("banner", rectJson(bands.banner))
                           .with("safeArea", rectJson(bands.safeArea)));
    // The latest analytics events, and how many there were in all.
    eng::Json events = eng::Json::array();
    std::size_t eventCount = 0;
    // The events can be read just from the local analytics. With another service, or none, the
    // list is empty and the count is 0, but both keys are still written.
    if (auto* analytics = dynamic_cast<services::LocalAnalytics*>(platform::services(w).analytics.get())) {
      for (auto& e : analytics->events()) events.push(e.describe());
      eventCount = analytics->eventCount();
    }
    state.set("events", std::move(events));
    state.set("eventCount", static_cast<double>(eventCount));
  });
  return probes;
}

}  // namespace content
