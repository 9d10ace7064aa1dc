/*
 * Builds the run's objects in code and hands each to the object that will drive it:
 * GameController, CutRevive, RoundSteps or the money display. Those owners are dereferenced
 * without a check, so they must exist before the builders run, and the combo particle list must
 * already be filled. Motion is data: clips address a child by path, or the animator's own object
 * by an empty path, and fades and rises reach UI elements through UiFade. Names taken from
 * run::names are the contract with the code that later looks up a part or fires a trigger, so they
 * must match on both sides.
 */
#include "content/run_content.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/outfit_parts.h"
#include "content/shapes.h"
#include "content/ui_kit.h"
#include "engine/animation/animated_properties.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/outline.h"
#include "engine/ui/shadow.h"
#include "hazards/scene_names.h"
#include "hazards/shout_controller.h"
#include "publisher/global_manager.h"
#include "run/cut_revive.h"
#include "run/game_controller.h"
#include "run/money_display.h"
#include "run/round_steps.h"
#include "run/scene_names.h"

using publisher::GlobalManager;
using run::CutRevive;
using run::GameController;

namespace content {

namespace {

using eng::Color;
using eng::Vec3;

// The default outfit: skin, a long sleeve with its cuff, a gold watch, and the
// bill the fist shows while it holds one.
constexpr Color kSkinTone{1, 0.8f, 0.66f, 1};
constexpr Color kNails{1, 0.9f, 0.84f, 1};
constexpr Color kSleeve{0.22f, 0.45f, 0.92f, 1};
constexpr Color kCuff{0.96f, 0.97f, 1, 1};
constexpr Color kWatch{0.98f, 0.78f, 0.25f, 1};
constexpr Color kWatchFace{0.98f, 0.98f, 0.95f, 1};
constexpr Color kHeldBill{0.3f, 0.78f, 0.36f, 1};
// The sleeve runs back from the wrist far enough to leave the screen's foot.
constexpr float kSleeveLength = 11;
// The wrist block inside is 1 wide, so the sleeve clears it by 0.225 on each side.
constexpr float kSleeveWidth = 1.45f;
// The hand's poses are drawn a little bigger than the arm's collider, so they read at a glance.
constexpr float kHandSize = 1.2f;

// Lets clips fade a UI element ("alpha": text, image and shadow) and move it
// within its place ("rise": the rect's anchored y).
class UiFade : public eng::ComponentOf<UiFade>, public eng::AnimatedProperties {
 public:
  // Returns whether the name is known, not whether something changed: "alpha" on an object with no
  // text, image or shadow still returns true.
  bool setAnimatedProperty(std::string_view name, float value) override {
    if (name == "alpha") {
      if (auto* text = getComponent<eng::ui::Text>()) text->color.a = value;
      if (auto* image = getComponent<eng::ui::Image>()) image->color.a = value;
      // The shadow gets half the element's alpha, so a value of 1 gives back the 0.5 that the
      // shout's shadow is built with.
      if (auto* shadow = getComponent<eng::ui::Shadow>()) shadow->effectColor.a = 0.5f * value;
      return true;
    }
    if (name == "rise") {
      if (auto* rect = getComponent<eng::ui::RectTransform>()) rect->anchoredPosition.y = value;
      return true;
    }
    return false;
  }
};

// A controller with one state and no transitions, for objects that have a single clip to play.
std::shared_ptr<eng::AnimatorController> single(const std::string& state,
                                                std::shared_ptr<eng::AnimationClip> clip) {
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->addState(state, std::move(clip));
  return controller;
}

// The shout: a root placed by the controller, and a text that pops, rises,
// fades and then raises the event that removes the whole shout.
void buildShoutTemplate(eng::World& w, GameController& gc) {
  // The root and the text are separate objects, so the clip's "rise" can overwrite the text's
  // anchored y without disturbing where the root was placed.
  auto& root = w.createTemplate("Shout");
  auto& rect = root.addComponent<eng::ui::RectTransform>();
  rect.anchoredPosition = {0, 150};
  rect.sizeDelta = {1000, 260};
  auto& text = makeGroup(w, "ShoutText", root);
  auto& label = text.addComponent<eng::ui::Text>();
  label.text = "";
  label.fontSize = 56;
  label.color = palette::kWhite;
  label.alignment = eng::ui::Alignment::MiddleCenter;
  auto& shadow = text.addComponent<eng::ui::Shadow>();
  shadow.effectColor = {0, 0, 0, 0.5f};
  shadow.effectDistance = {3, -3};
  text.addComponent<eng::ui::Outline>();
  text.addComponent<UiFade>();
  // The text pops from 0.6 to 1.15 and settles at 1 by 0.22 s, climbs 140 units over the whole
  // second, and stays opaque until 0.6 s. The event sits at 1.0 s, just as alpha reaches 0; an
  // earlier event would cut the fade short.
  auto clip = std::make_shared<eng::AnimationClip>("Shout", 1.0f);
  clip->addScale("", {{0, {0.6f, 0.6f, 1}}, {0.12f, {1.15f, 1.15f, 1}}, {0.22f, {1, 1, 1}}}, eng::Axes::XY)
      .addProperty("", "rise", eng::Curve({{0, 0}, {1, 140}}))
      .addProperty("", "alpha", eng::Curve({{0, 1}, {0.6f, 1}, {1, 0}}))
      .addEvent(1.0f, hazards::names::kPrintEvent);
  text.addComponent<eng::Animator>(single(run::names::kShoutState, clip));
  text.addComponent<hazards::ShoutController>();
  gc.shoutTemplate = root.ref();
}

// The image is built with alpha 0.7, the same value the clip starts from, so the first animated
// frame brings no jump in brightness.
void buildLoseFlash(eng::World& w, GameController& gc) {
  auto& flash = w.createTemplate("LoseFlash");
  fillParent(flash);
  flash.addComponent<eng::ui::Image>().color = {0.85f, 0.05f, 0.05f, 0.7f};
  flash.addComponent<UiFade>();
  auto clip = std::make_shared<eng::AnimationClip>("Flash", 0.6f);
  clip->addProperty("", "alpha", eng::Curve({{0, 0.7f}, {0.6f, 0}}));
  flash.addComponent<eng::Animator>(single("Flash", clip));
  gc.cutRevive()->setLoseFlash(flash);
}

// The decorative rod over the stack: hidden until its "Show" trigger swings it in.
void buildFishRod(eng::World& w, GameController& gc) {
  auto& rod = w.createTemplate("FishRod");
  // Pole, line and bait share this parent, so one scale and one rotation track move them together
  // and the rod's own transform stays free. Both clips find it by the path "Swing".
  auto& swing = w.createObject("Swing", &rod);
  makeProp(w, "Pole", &swing, eng::makeCylinder(0.06f, 5), {0.45f, 0.3f, 0.15f, 1}, {-2, 0.5f, 0},
           {0, 0, -60});
  makeProp(w, "Line", &swing, eng::makeCylinder(0.015f, 3), palette::kWhite, {0.2f, -0.3f, 0});
  // The line is 3 long and centred at y -0.3, so its lower end is at -0.3 - 1.5 = -1.8, where the
  // bait hangs.
  auto& bait = makeProp(w, "Bait", &swing, eng::makeSphere(0.15f), palette::kRed, {0.2f, -1.8f, 0});
  auto& body = bait.addComponent<eng::Rigidbody>();
  // With no gravity and its motion frozen, the body neither falls nor drifts away from the line.
  body.useGravity = false;
  body.constraints = eng::Freeze::All;
  auto hidden = std::make_shared<eng::AnimationClip>("RodHidden", 0.1f, true);
  hidden->addScale("Swing", {{0, {0, 0, 0}}});
  auto shown = std::make_shared<eng::AnimationClip>("RodShow", 2.5f);
  // Starts and ends at scale zero, the scale the hidden clip holds, so neither change of state
  // makes the rod pop. It is full size from 0.3 s to 2.2 s.
  shown->addScale("Swing", {{0, {0, 0, 0}}, {0.3f, {1, 1, 1}}, {2.2f, {1, 1, 1}}, {2.5f, {0, 0, 0}}})
      .addRotation("Swing", {{0, {0, 0, -10}}, {1.2f, {0, 0, 10}}, {2.5f, {0, 0, -10}}}, eng::Axes::Z,
                   eng::Interpolation::Eased);
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->addState("Hidden", hidden).on(run::names::kFishRodShowTrigger, "Shown");
  // Going back to Hidden lets the same trigger show the rod again.
  controller->addState("Shown", shown).then("Hidden");
  rod.addComponent<eng::Animator>(controller);
  gc.roundSteps()->setFishRod(rod);
}

eng::ParticleSystem& particles(eng::World& w, const std::string& name, eng::Object* parent, Vec3 at);

// The position is local to the parent. The system comes back with its default settings, and the
// caller styles it.
eng::ParticleSystem& particles(eng::World& w, const std::string& name, eng::Object* parent, Vec3 at) {
  auto& o = w.createObject(name, parent);
  o.setLocalPosition(at);
  return o.addComponent<eng::ParticleSystem>();
}

// Dresses up to three combo systems, from gold at 20 particles a second to red at 90. A shorter
// list is fine, empty entries are skipped without shifting the tiers of the others, and systems
// past the third keep their own look.
void styleComboParticles(GameController& gc) {
  const Color tiers[] = {{1, 0.85f, 0.3f, 1}, {1, 0.55f, 0.15f, 1}, {1, 0.2f, 0.15f, 1}};
  const float rates[] = {20, 45, 90};
  for (std::size_t i = 0; i < gc.comboParticleSystems.size() && i < 3; ++i) {
    auto& ps = gc.comboParticleSystems[i];
    if (!ps) continue;
    ps->object().setLocalPosition({0, 0.1f, 2});
    ps->object().setLocalEulerAngles({-90, 0, 0});
    ps->duration = 1;
    ps->rateOverTime = rates[i];
    ps->startLifetime = eng::MinMaxFloat(0.4f, 0.8f);
    ps->startSpeed = eng::MinMaxFloat(2, 5);
    ps->startSize = eng::MinMaxFloat(0.15f, 0.3f);
    ps->startColor = eng::MinMaxColor(tiers[i], palette::kWhite);
    ps->shape.type = eng::ShapeType::Cone;
    ps->shape.radius = 2.5f;
    ps->colorOverLifetime = {true, palette::kWhite, Color::clear()};
    // Well above what the tiers need: the busiest has at most about 90 * 0.8 = 72 particles alive.
    ps->maxParticles = 200;
  }
}

}  // namespace

void buildArm(eng::World& w, GameController& gc) {
  eng::Object& arm = gc.object();
  // The outfit hangs under this object, and both arm clips address it by the path "Skin", so
  // renaming it would stop them from moving anything.
  eng::Object* skin = &w.createObject("Skin", &arm);
  // The centre is at z -6.5, so the sleeve spans z -12 to -1 and overlaps the fixed wrist block,
  // which reaches back to -1.4.
  auto& shirt = makeProp(w, "Shirt", skin, eng::makeBox({kSleeveWidth, kSleeveWidth, kSleeveLength}), kSleeve,
                         {0, 0, -1 - kSleeveLength / 2});
  // Placed in the shirt's space: z 5.4 there is -1.1 under the skin, so the cuff wraps the
  // sleeve's front edge at -1.
  makeProp(w, "Cuff", &shirt, eng::makeBox({kSleeveWidth + 0.1f, kSleeveWidth + 0.1f, 0.35f}), kCuff,
           {0, 0, kSleeveLength / 2 - 0.1f});
  auto& armPiece = w.createObject(run::names::kArm, skin);
  auto& fixed =
      makeProp(w, run::names::kArmFixed, &armPiece, eng::makeBox({1, 1, 1.6f}), kSkinTone, {0, 0, -0.6f});
  addStumpBlood(w, fixed);

  // The forearm and both hand poses are children of this part, so they move with it while the
  // fixed block and its stump stay on the arm.
  auto& cuttable = addCuttablePart(w, armPiece);
  makeProp(w, "Forearm", &cuttable, eng::makeCapsule(0.45f, 2.3f, 12, 4), kSkinTone, {0, 1, 0});
  // The open hand: a palm, four fingers spread a little, and the thumb.
  auto& idle = w.createObject(run::names::kHandIdle, &cuttable);
  idle.setLocalPosition({0, 2.3f, 0});
  idle.setLocalScale(eng::Vec3::one() * kHandSize);
  makeProp(w, "Palm", &idle, eng::makeBox({1.15f, 0.8f, 0.38f}), kSkinTone);
  for (int i = 0; i < 4; ++i) {
    // Runs -1.5, -0.5, 0.5, 1.5, which puts the fingers at x -0.42, -0.14, 0.14, 0.42 and tilts
    // them 9, 3, -3, -9 degrees, fanning outward.
    const float spread = static_cast<float>(i) - 1.5f;
    // The outer two fingers are shorter. Adding half the length to 0.4 below keeps each finger's
    // base on the palm's top edge, whatever its length.
    const float length = i == 0 || i == 3 ? 0.55f : 0.68f;
    auto& finger = makeProp(w, "Finger" + std::to_string(i), &idle, eng::makeCapsule(0.12f, length, 8, 3),
                            kSkinTone, {spread * 0.28f, 0.4f + length / 2, 0}, {0, 0, -spread * 6});
    makeProp(w, "Nail", &finger, eng::makeBox({0.14f, 0.12f, 0.04f}), kNails, {0, length / 2 - 0.1f, -0.11f});
  }
  makeProp(w, "Thumb", &idle, eng::makeCapsule(0.13f, 0.6f, 8, 3), kSkinTone, {-0.64f, 0.05f, 0}, {0, 0, 45});
  // The fist, closed on the bill it has taken.
  auto& grab = w.createObject(run::names::kHandGrab, &cuttable);
  grab.setLocalPosition({0, 2.2f, 0});
  grab.setLocalScale(eng::Vec3::one() * kHandSize);
  makeProp(w, "Fist", &grab, eng::makeSphere(0.5f, 12, 8), kSkinTone, {});
  // Child 0 is the fist just added, so it must stay the first child of the group. The knuckles,
  // thumb and bill are its siblings and are not stretched with it.
  grab.child(0)->setLocalScale({1.25f, 1, 0.95f});
  for (int i = 0; i < 4; ++i)
    makeProp(w, "Knuckle" + std::to_string(i), &grab, eng::makeSphere(0.15f, 8, 6), kSkinTone,
             {(static_cast<float>(i) - 1.5f) * 0.27f, 0.4f, -0.12f});
  makeProp(w, "Thumb", &grab, eng::makeCapsule(0.13f, 0.55f, 8, 3), kSkinTone, {-0.45f, 0.15f, -0.3f},
           {0, 0, 70});
  makeProp(w, "HeldBill", &grab, eng::makeBox({1.5f, 0.75f, 0.06f}), kHeldBill, {0.3f, 0.55f, 0.05f},
           {0, 0, -20});
  // Both poses exist from the start and differ by their active flag; the arm begins with the open
  // hand.
  grab.setActive(false);

  // Hung on the skin rather than on the cuttable part, so the watch does not go with the hand.
  auto& accessory = w.createObject("Accessory", skin);
  accessory.setLocalPosition({0, 0, 0.45f});
  makeProp(w, "Watch", &accessory, eng::makeTorus(0.5f, 0.1f, 20, 8), kWatch, {}, {90, 0, 0});
  makeProp(w, "Face", &accessory, eng::makeCylinder(0.26f, 0.12f, 16), kWatchFace, {0, 0.52f, 0});
  // A kinematic body follows its parent's motion instead of falling.
  accessory.addComponent<eng::Rigidbody>().setKinematic(true);

  // The outfit takes its references from this tree's names when it is created.

  // The arm's own animations move the outfit, never the arm the controller eases.
  auto idleClip = std::make_shared<eng::AnimationClip>(run::names::kArmIdleState, 2, true);
  // The first and last keys are equal, so the two-second loop has no visible seam.
  idleClip->addRotation("Skin", {{0, {0, 0, 0}}, {1, {3, 0, 0}}, {2, {0, 0, 0}}}, eng::Axes::X,
                        eng::Interpolation::Eased);
  auto deadClip = std::make_shared<eng::AnimationClip>(run::names::kArmDeadState, 0.8f);
  // A sharp recoil to -12 degrees, then a swing past level that ends at 14, while the sideways
  // turn dies out to 0.
  deadClip->addRotation("Skin", {{0, {0, 0, 0}}, {0.1f, {-12, 6, 0}}, {0.3f, {8, -4, 0}}, {0.8f, {14, 0, 0}}},
                        eng::Axes::XY);
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->addState(run::names::kArmIdleState, idleClip);
  // No transition joins the two states, so whoever drives the animator has to ask for the dead
  // state itself.
  controller->addState(run::names::kArmDeadState, deadClip);
  arm.addComponent<eng::Animator>(controller);

  // A child of the arm, not of the skin, so the clips' sway does not move the emitter.
  auto& stun = particles(w, "StunParticles", &arm, {0, 2, 1.8f});
  stun.duration = 0.7f;
  stun.rateOverTime = 30;
  stun.startColor = eng::MinMaxColor(Color{1, 1, 0.3f, 1}, palette::kWhite);
  stun.startSpeed = eng::MinMaxFloat(0.5f, 1.5f);
  stun.startLifetime = eng::MinMaxFloat(0.3f, 0.6f);
  stun.startSize = eng::MinMaxFloat(0.1f, 0.2f);
  stun.shape.type = eng::ShapeType::Sphere;
  stun.shape.radius = 0.6f;
  stun.object().setActive(false);
  gc.cutRevive()->setStunParticles(stun.object());
}

void buildRunEffects(eng::World& w, GameController& gc) {
  buildShoutTemplate(w, gc);
  buildLoseFlash(w, gc);
  buildFishRod(w, gc);
  styleComboParticles(gc);

  auto& money = particles(w, "CollectMoneyParticles", nullptr, {0, 4, -6});
  money.looping = false;
  money.duration = 1;
  money.rateOverTime = 0;
  // One burst entry at time 0 with a count of zero. As the rate is zero too, the system emits
  // nothing until that count is raised.
  money.bursts = {{0, 0}};
  money.startLifetime = eng::MinMaxFloat(1, 1.6f);
  money.startSpeed = eng::MinMaxFloat(4, 8);
  money.startSize = eng::MinMaxFloat(0.3f, 0.45f);
  money.startColor = eng::MinMaxColor(Color{0.3f, 0.75f, 0.35f, 1}, Color{0.55f, 0.9f, 0.5f, 1});
  money.shape.type = eng::ShapeType::Sphere;
  money.shape.radius = 0.5f;
  // Bills already in the air keep their own path if the emitter is moved.
  money.simulationSpace = eng::SimulationSpace::World;
  money.object().setActive(false);
  gc.moneyDisplay()->setBurst(money);

  // The floor, its renderer and its material are each optional. The colour goes into the shared
  // material, so other renderers using that material change as well.
  if (gc.floor)
    if (auto* renderer = gc.floor->getComponent<eng::MeshRenderer>())
      if (renderer->sharedMaterial()) renderer->sharedMaterial()->color = kFloorStartColor;
}

void buildProgressBars(eng::World& w, eng::Object& playScreen, run::RoundSteps& steps) {
  // One indicator per step of a round; the last stands for the boss step.
  const GlobalManager* gm = GlobalManager::GetInstance(w);
  // Without a manager, the count comes from a default-constructed one. The floor of 1 keeps at
  // least the boss indicator and a bar of non-zero width.
  const int count = std::max(1, gm ? gm->savedGuillotinesInLevel : GlobalManager{}.savedGuillotinesInLevel);
  const float width = 150.0f * static_cast<float>(count);
  auto& stepBar = makePanel(w, "StepBar", playScreen, {{0, 720}, {width, 20}}, kStepToComeColor);
  auto& done = makePanel(w, "RoundProgressBar", stepBar.object(), {{0, -26}, {width, 6}}, kStepDoneColor);
  std::vector<eng::Ref<eng::ui::Image>> indicators;
  for (int i = 0; i < count; ++i) {
    const bool boss = i == count - 1;
    // Each indicator is centred in its own 150-unit slot: four steps make a bar 600 wide with dots
    // at -225, -75, 75 and 225. The first is already in the done colour.
    auto& dot = makePanel(w, "Step" + std::to_string(i + 1), stepBar.object(),
                          {{-width / 2 + 75.0f + 150.0f * static_cast<float>(i), 0},
                           boss ? eng::Vec2{64, 64} : eng::Vec2{44, 44}},
                          i == 0 ? kStepDoneColor : kStepToComeColor);
    indicators.push_back(&dot);
  }
  steps.setStepBar(done.object(), std::move(indicators));

  auto& bossBar = makePanel(w, "BossBar", playScreen, {{0, 700}, {600, 40}}, {0.3f, 0.1f, 0.1f, 1});
  bossBar.object().setActive(false);
  // The fill shrinks toward its left end as bills are taken.
  auto& fill = makePanel(w, "BossProgress", bossBar.object(), {{-300, 0}, {600, 40}}, kBossBarColor);
  // With the pivot on the left edge, x -300 makes the 600-wide fill span -300 to 300, exactly over
  // the bar; a centred pivot would leave it half outside.
  fill.object().getComponent<eng::ui::RectTransform>()->pivot = {0, 0.5f};
  // The two hearts share one place, so just one of them should be active at a time.
  auto& full = makeIcon(w, "HeartFull", bossBar.object(), {{-360, 0}, {80, 80}}, "icon_heart", kBossBarColor);
  auto& broken =
      makeIcon(w, "HeartBroken", bossBar.object(), {{-360, 0}, {80, 80}}, "icon_heart_broken", kBossBarColor);
  broken.object().setActive(false);
  steps.setBossBar(fill.object(), full.object(), broken.object());
}

void buildBossBlade(eng::World& w, eng::Object& playScreen, run::RoundSteps& steps) {
  // A steel band behind the "BOSS!" shout that cuts across the screen, then thins and fades.
  auto& band = makePanel(w, "BossBlade", playScreen, {{0, 80}, {1500, 60}}, kBossBladeColor);
  band.color.a = 0;  // unseen until the slash
  band.object().addComponent<UiFade>();
  auto rest = std::make_shared<eng::AnimationClip>("BossBladeRest", 0.1f, true);
  rest->addProperty("", "alpha", eng::Curve({{0, 0}}));
  auto slash = std::make_shared<eng::AnimationClip>("BossBladeSlash", 0.6f);
  // The band opens to full width in 0.15 s, then thins from 60 units to 6 while it fades out
  // between 0.3 s and 0.6 s.
  slash->addScale("", {{0, {0, 1, 1}}, {0.15f, {1, 1, 1}}, {0.6f, {1, 0.1f, 1}}}, eng::Axes::XY)
      .addProperty("", "alpha", eng::Curve({{0, 1}, {0.3f, 1}, {0.6f, 0}}));
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->addState("Rest", rest).on(run::names::kBossSlashTrigger, "Slash");
  // Back in Rest, alpha is held at 0 and the trigger can start another slash.
  controller->addState("Slash", slash).then("Rest");
  steps.setBossBlade(band.object().addComponent<eng::Animator>(controller));
}

// Controls that CutRevive does not have are skipped. Call this once per CutRevive, since a second
// call would add another click handler to the collect button.
void wireReviveAndGameover(CutRevive& cutRevive) {
  if (eng::Object* offer = cutRevive.reviveOffer())
    if (eng::Object* feature = offer->child(1)) {
      auto clip = std::make_shared<eng::AnimationClip>("Feature", 0.8f, true);
      clip->addScale("", {{0, {1, 1, 1}}, {0.4f, {1.08f, 1.08f, 1}}, {0.8f, {1, 1, 1}}}, eng::Axes::XY,
                     eng::Interpolation::Eased);
      feature->addComponent<eng::Animator>(single("Feature", clip));
    }
  // Shown with the game-over screen; the screen hides it when no best was beaten.
  if (eng::Object* record = cutRevive.newRecordBadge()) record->setActive(true);
  // The decline control shows 2 s into the offer.
  if (eng::Object* skip = cutRevive.reviveSkip()) skip->setActive(false);
  if (auto* revive = cutRevive.reviveButton())
    bindClick(*revive, cutRevive, &CutRevive::AcceptRevive, "CutRevive.AcceptRevive");
  if (auto* noThanks = cutRevive.noThanksButton())
    bindClick(*noThanks, cutRevive, &CutRevive::ReviveToGameover, "CutRevive.ReviveToGameover");
  if (auto* twice = cutRevive.doubleButton())
    bindClick(*twice, cutRevive, &CutRevive::AcceptCollectDouble, "CutRevive.AcceptCollectDouble");
  if (auto* collect = cutRevive.collectButton()) {
    // Collecting disables both buttons, so a second tap cannot pay the run again.
    eng::Ref<CutRevive> ref = &cutRevive;
    collect->operationName = "CutRevive.CollectMoney";
    // Bound by hand because CollectMoney takes an argument. The handler holds a reference that it
    // checks at click time, and does nothing if the object is gone.
    collect->addOnClick([ref] {
      if (CutRevive* c = ref.get()) c->CollectMoney(true);
    });
  }
}

}  // namespace content
