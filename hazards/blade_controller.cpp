/*
 * Drives a blade through a repeating list of signed frame counts, where a positive entry starts a
 * fall and any other only waits. ConfigurePeriods chooses the list and Reset arms it; onUpdate
 * then counts it down, the fall animation calls back into PrintEvent, and a hand's contact ends in
 * a stun or a cut. Damage pauses the blade and bends its frame, and the next hit that is not a
 * mere stun goes to Boom, which schedules Deactivate. Boss blades take their lists from one
 * pattern kept in the game session.
 */
#include "hazards/blade_controller.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/game_session.h"
#include "core/saved_state.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/rect_transform.h"
#include "hazards/boss_hat_controller.h"
#include "hazards/guillotine_controller.h"
#include "hazards/hand_under_blades.h"
#include "hazards/player_stun_controller.h"
#include "hazards/scene_names.h"
#include "hazards/stunned_indicator_controller.h"
#include "publisher/global_manager.h"

namespace hazards {

namespace {

constexpr float kResumeSeconds = 1;
constexpr float kDeactivateSeconds = 1.5f;
constexpr float kBendDegrees = 3.5f;
// The explosion that throws the parts away from the player.
constexpr float kBoomForce = 30;
constexpr eng::Vec3 kBoomPoint{0, 1.24f, -4};
constexpr float kBoomRadius = 10;
constexpr float kBoomUpwards = 5;
constexpr eng::Vec3 kBoomPush{0, 0, 15};
constexpr float kBloodPoolHeight = 1.08f;

// Kinematic is cleared first because a kinematic body does not react to forces.
void blowAway(eng::Rigidbody& body, eng::Vec3 center) {
  body.setKinematic(false);
  body.addExplosionForce(kBoomForce, center, kBoomRadius, kBoomUpwards, eng::ForceMode::Impulse);
  body.addForce(kBoomPush, eng::ForceMode::Impulse);
}

// How far up the screen an indicator sits for a blade root of this height.
float indicatorHeight(float rootScaleY) {
  // A scale of 0.7 or less gives 110, 0.8 about 170.9, and 0.9 or more 231.7.
  return eng::lerp(110.0f, 231.7f, eng::clamp01((rootScaleY - 0.7f) / 0.2f));
}

}  // namespace

eng::Object* BladeController::root() const { return object().parent(); }

eng::Animator* BladeController::animator() const { return getComponent<eng::Animator>(); }

void BladeController::onCreate() {
  if (auto* a = animator()) a->onEvent(names::kPrintEvent, *this, [this] { PrintEvent(); });
}

int BladeController::drawShortGap() {
  const auto& gaps = blade_patterns::kShortGaps;
  return gaps[static_cast<std::size_t>(world().random().range(0, static_cast<int>(gaps.size())))];
}

std::vector<int> BladeController::ParsePattern(const std::string& pattern) {
  return blade_patterns::parsePattern(pattern, core::keys::round.read(world().prefs()),
                                      [this] { return drawShortGap(); });
}

// One short gap serves the whole pattern. With a gap of 10 and a cycle of 90, "1,2-" gives the
// lanes {10, -90} and {-10, 90}: the second lane falls 10 frames after the first, and both last
// 100 frames.
std::vector<std::vector<int>> BladeController::ParseBossPattern(const std::string& pattern) {
  return blade_patterns::parseBossPattern(pattern, currentTimeBetweenBlades,
                                          [this] { return drawShortGap(); });
}

void BladeController::ConfigurePeriods(int round, int roundStep, int bossId, int bossPeriodId) {
  _currentBossId = bossId;
  if (!gc) {
    eng::Object* o = object().parent();
    // Ends at the blade's third ancestor. If the chain is shorter, gc stays null and an ordinary
    // blade uses step 1.
    for (int up = 1; o && up < 3; ++up) o = o->parent();
    if (o) gc = o->getComponent<GuillotineController>();
  }
  SetPeriods();
  // Puts the gauge offset 22.5 frames short of the cycle time: 0.75 for 90 frames, 0.5 for 45. The
  // test keeps zero out of the division.
  if (currentTimeBetweenBlades > 0)
    _timeoutStartPercentage = 1 - 0.25f / (static_cast<float>(currentTimeBetweenBlades) / 90.0f);
}

void BladeController::SetPeriods() {
  core::GameSession& session = core::gameSession(world());
  if (_currentBossId < 0) {
    const int step = gc ? gc->gameRoundStep : 1;
    session.selectedPeriod = blade_patterns::normalPatternIndex(step, static_cast<int>(patterns.size()));
    _defaultPeriods = session.selectedPeriod >= 0
                          ? ParsePattern(patterns[static_cast<std::size_t>(session.selectedPeriod)])
                          : std::vector<int>{};
    return;
  }
  const auto& table = _bossPatterns[_currentBossId > 0 ? 1 : 0];
  eng::Random& rng = world().random();
  // Only a count of 0 draws a new pattern; later calls reuse it. With two lanes the count goes 0,
  // 1 and back to 0, so the third call draws again.
  if (session.lockEditingPeriod == 0) {
    const int round = core::keys::round.read(world().prefs());
    const int bound = std::min(blade_patterns::bossPatternBound(round), static_cast<int>(table.size()));
    session.selectedPeriod = rng.range(0, bound);
    session.sharedBoss = table.empty()
                             ? std::vector<std::vector<int>>{}
                             : ParseBossPattern(table[static_cast<std::size_t>(session.selectedPeriod)]);
  }
  session.lockEditingPeriod += 1;
  if (session.lockEditingPeriod >= static_cast<int>(session.sharedBoss.size())) session.lockEditingPeriod = 0;
  const int lane = rng.range(0, static_cast<int>(session.sharedBoss.size()));
  _defaultPeriods =
      session.sharedBoss.empty() ? std::vector<int>{} : session.sharedBoss[static_cast<std::size_t>(lane)];
}

void BladeController::Reset() {
  bladeActive = true;
  _period = 0;
  // Standing on the last entry with no frames left makes the next update wrap to entry 0, which
  // also sets the indicator for the first pass.
  _periodCounter = static_cast<int>(_defaultPeriods.size()) - 1;
  if (auto* a = animator()) {
    a->setEnabled(true);
    a->play(names::kBladeIdleState);
  }
}

void BladeController::onUpdate() {
  if (!bladeActive || _defaultPeriods.empty()) return;
  // An entry of 10 ends on the tenth update after it starts. An entry of 0 drops below zero on the
  // next update, so it lasts one frame.
  _period -= 1;
  if (_period > 0) return;
  if (bladeTrail) {
    bladeTrail->setEnabled(true);
    bladeTrail->emitting = true;
  }
  eng::Animator* a = animator();
  if (a) a->setEnabled(true);
  _periodCounter += 1;
  if (_periodCounter >= static_cast<int>(_defaultPeriods.size()) || _periodCounter < 0) {
    _periodCounter = 0;
    placeInActionIndicator();
  }
  const int e = _defaultPeriods[static_cast<std::size_t>(_periodCounter)];
  if (e >= 1) {
    _period = e;
    if (a) a->play(names::kBladeFallState);
    if (gc) gc->BladeStarted();
  } else {
    _period = -e;
  }
}

void BladeController::onLateUpdate() {
  if (exploded || !bladeLine) return;
  eng::Vec3 s = bladeLine->localScale();
  // The line has full length with the blade at height 0, half at 4.585, and none at kLineTop or
  // above.
  s.y = eng::clamp01((kLineTop - object().localPosition().y) / kLineTop);
  bladeLine->setLocalScale(s);
}

void BladeController::placeInActionIndicator() {
  if (!gc || !gc->stunnedIndicator3) return;
  eng::Object& indicator = *gc->stunnedIndicator3;
  if (auto* gauge = indicator.getComponent<StunnedIndicatorController>()) {
    const long long offset = static_cast<long long>(
        std::floor(_timeoutStartPercentage * static_cast<float>(currentTimeBetweenBlades)));
    // With a cycle time of 90 the offset is floor(67.5) = 67, so a list of 90 frames sets the
    // gauge to 23. The sum is a long long and is clamped before the cast, as large entries can add
    // up past the int range.
    gauge->Reset(static_cast<int>(std::clamp(blade_patterns::cycleLength(_defaultPeriods) - offset,
                                             static_cast<long long>(INT_MIN / 2),
                                             static_cast<long long>(INT_MAX / 2))));
  }
  if (auto* rect = indicator.getComponent<eng::ui::RectTransform>()) {
    const float rootScale = root() ? root()->localScale().y : 1;
    rect->anchoredPosition.y = indicatorHeight(rootScale) + 86;
  }
}

void BladeController::onTriggerEnter(eng::Collider& other) {
  if (exploded || !bladeActive) return;
  eng::Object& hand = other.object();
  if (hand.tag() != names::kPlayerTag || !hand.parent()) return;
  HandUnderBlades* underBlades = core::offered<HandUnderBlades>(world());
  // Contact during such a stun goes to StunPlayer instead of Cut, and the early return also skips
  // the blood and the cut sound.
  if (psc && psc->isStun && underBlades && !core::gameSession(world()).run.grabbed && psc->stunsCount <= 1) {
    underBlades->StunPlayer();
    return;
  }
  publisher::GlobalManager* settings = publisher::GlobalManager::GetInstance(world());
  if (!settings || settings->isBlood) {
    if (bladeBlood) bladeBlood->setActive(true);
    if (gc && gc->guillotineBloodDown) {
      const float z = gc->baseMovable ? gc->baseMovable->position().z : object().position().z;
      gc->guillotineBloodDown->setPosition({0, kBloodPoolHeight, z});
      gc->guillotineBloodDown->setActive(true);
    }
  }
  if (underBlades) underBlades->Cut(hand.position().z - object().position().z);
  if (gc) gc->CutSound();
}

void BladeController::Damage(bool onlyStun) {
  if (damaged && !onlyStun) {
    Boom();
    return;
  }
  bladeActive = false;
  if (auto* a = animator()) a->play(names::kBladeIdleState);
  // Dropping the pending resume gives a repeated hit its full second; the earlier timer would end
  // the pause too soon. _period is left alone, so the list goes on where it stopped.
  cancelInvoke(names::kResumeBlade);
  invoke(names::kResumeBlade, kResumeSeconds, [this] { ResumeBlade(); });
  if (onlyStun) return;
  damaged = true;
  eng::Object* r = root();
  if (!r) return;
  for (std::size_t i = 0; i < r->childCount(); ++i) {
    eng::Object* part = r->child(i);
    if (part == &object()) continue;
    // The random vector has length 3.5, so no Euler angle changes by more than 3.5 degrees.
    part->setLocalEulerAngles(part->localEulerAngles() + world().random().onUnitSphere() * kBendDegrees);
  }
}

void BladeController::ResumeBlade() { bladeActive = true; }

void BladeController::Boom() {
  if (gc) {
    if (gc->stunnedIndicator) gc->stunnedIndicator->setActive(false);
    if (gc->stunnedIndicator3) gc->stunnedIndicator3->setActive(false);
  }
  if (bladeLine) bladeLine->setActive(false);
  // Kept apart from bladeActive, which a resume still pending from Damage could turn back on; this
  // flag goes on shutting out hand contacts.
  exploded = true;
  if (auto* a = animator()) a->stop();
  setEnabled(false);

  eng::Object* r = root();
  const eng::Vec3 center = r ? r->transformPoint(kBoomPoint) : object().position() + kBoomPoint;
  if (gc && gc->bossHat && gc->bossHat->object().activeInHierarchy()) {
    // The hat's own update writes its position and would override the throw, so it is switched off
    // first.
    gc->bossHat->setEnabled(false);
    if (auto* body = gc->bossHat->getComponent<eng::Rigidbody>()) blowAway(*body, center);
  }
  if (r) {
    for (std::size_t i = 0; i < r->childCount(); ++i)
      if (auto* body = r->child(i)->getComponent<eng::Rigidbody>()) blowAway(*body, center);
  }
  invoke(names::kDeactivate, kDeactivateSeconds, [this] { Deactivate(); });
}

void BladeController::Deactivate() {
  if (eng::Object* r = root())
    for (std::size_t i = 0; i < r->childCount(); ++i) r->child(i)->setActive(false);
  if (gc && gc->bossHat) gc->bossHat->object().setActive(false);
}

void BladeController::PrintEvent() {
  if (gc) gc->BladeHit();
}

}  // namespace hazards
