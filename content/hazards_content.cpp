/*
 * Builds the guillotine side of the scene: templates for the ordinary and the boss guillotines,
 * the bill template, the particles and boss hat that follow the current guillotine, and the gauges
 * and flash on the screen. buildGuillotine is the way in; it makes the controller object, lets the
 * helpers build each piece and stores the results as references on GuillotineController, while the
 * bill template goes to the round steps. Many pieces start inactive, so that the running game can
 * switch them on. Child order under the tables and under the blade carries meaning. The camera,
 * the round steps and the crowd must already be set on the game controller.
 */
#include "content/hazards_content.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/bosses.h"
#include "content/shapes.h"
#include "content/ui_kit.h"
#include "engine/animation/animated_properties.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "hazards/blade_controller.h"
#include "hazards/boss_hat_controller.h"
#include "hazards/bucks_controller.h"
#include "hazards/disco_bucks.h"
#include "hazards/guillotine_controller.h"
#include "hazards/player_stun_controller.h"
#include "hazards/scene_names.h"
#include "hazards/stun_particles_controller.h"
#include "hazards/stunned_indicator_controller.h"
#include "run/game_controller.h"
#include "run/round_steps.h"

using hazards::BladeController;
using hazards::GuillotineController;
using hazards::StunnedIndicatorType;

namespace content {

namespace {

using eng::Color;
using eng::Vec3;
namespace look = hazard_look;
namespace layout = hazard_layout;

// Lets a clip fade the image on its object ("alpha").
class ImageFade : public eng::ComponentOf<ImageFade>, public eng::AnimatedProperties {
 public:
  // Returns false for a name it does not handle, and true for "alpha" even when the object has no
  // image to change. Only the alpha is written, so the image keeps the colour it was given.
  bool setAnimatedProperty(std::string_view name, float value) override {
    if (name != "alpha") return false;
    if (auto* image = getComponent<eng::ui::Image>()) image->color.a = value;
    return true;
  }
};

// A frame part that flies apart when its blade explodes.
eng::Object& solidPart(eng::World& w, const std::string& name, eng::Object& parent, Vec3 size,
                       eng::MaterialPtr look, Vec3 at) {
  // The collider takes the same size as the mesh, so the two must change together. The kinematic
  // body keeps the part in place against gravity and pushes while the frame stands.
  auto& o = part(w, parent, name, eng::makeBox(size), std::move(look), at);
  o.addComponent<eng::BoxCollider>().size = size;
  o.addComponent<eng::Rigidbody>().setKinematic(true);
  return o;
}

// Shared starting point for the effects: a child at the given spot that neither starts by itself
// nor loops, with at most 120 particles. Callers override what differs, as the stars and the
// bill's sparkles do.
eng::ParticleSystem& effect(eng::World& w, const std::string& name, eng::Object& parent, Vec3 at) {
  auto& o = w.createObject(name, &parent);
  o.setLocalPosition(at);
  auto& ps = o.addComponent<eng::ParticleSystem>();
  ps.playOnAwake = false;
  ps.looping = false;
  ps.maxParticles = 120;
  return ps;
}

// The controller is built on the first call and then shared by the Animators of all blades, so a
// change to its clips or states reaches the ordinary and the boss guillotines alike.
std::shared_ptr<eng::AnimatorController> bladeAnimations() {
  static const std::shared_ptr<eng::AnimatorController> controller = [] {
    const BladeFall& fall = kBladeFall;
    const float rest = layout::kBladeRestY;
    // The blade's centre sits above its edge by the body's half height and the edge.
    const float low = layout::kBladeLowY + 0.85f;
    // The 0.85 is half of the 1.1 tall body, 0.55, plus the 0.3 tall edge below it. Resizing
    // either in buildBladeRoot means changing both offsets here.
    const float strike = layout::kStrikeY + 0.85f;
    // Finds when the blade passes the strike height, taking the fall at constant speed. With rest
    // at 10, strike at 4, low at 2 and a fall of 0.2 seconds, that is 0.2 * 6 / 8 = 0.15 seconds.
    // The strike height must lie between low and rest, or the clip's keys fall out of order.
    const float strikeTime = fall.fallSeconds * (rest - strike) / (rest - low);
    // These are times from the clip's start, not lengths: a fall of 0.2, a rest of 0.1 and a rise
    // of 0.5 seconds give 0.2, 0.3 and 0.8.
    const float down = fall.fallSeconds, up = down + fall.restSeconds, end = up + fall.riseSeconds;
    auto idle = std::make_shared<eng::AnimationClip>(hazards::names::kBladeIdleState, 0.5f, true);
    // A single key holds the blade at its rest height for the whole loop. The empty path means the
    // animated object itself, and the Y axis limit leaves x and z alone.
    idle->addPosition("", {{0, {0, rest, 0}}}, eng::Axes::Y);
    auto drop = std::make_shared<eng::AnimationClip>("BladeFall", end);
    // The strike key lies on the straight line from rest to low, so it does not bend the fall; it
    // marks the moment at which the event below fires. Two equal keys at the low height keep the
    // blade down for the rest time.
    drop->addPosition("",
                      {{0, {0, rest, 0}},
                       {strikeTime, {0, strike, 0}},
                       {down, {0, low, 0}},
                       {up, {0, low, 0}},
                       {end, {0, rest, 0}}},
                      eng::Axes::Y)
        .addEvent(strikeTime, hazards::names::kPrintEvent);
    auto c = std::make_shared<eng::AnimatorController>();
    c->addState(hazards::names::kBladeIdleState, idle);
    // The fall clip ends at the rest height where the idle clip holds the blade, so going back to
    // idle shows no jump.
    c->addState(hazards::names::kBladeFallState, drop).then(hazards::names::kBladeIdleState);
    return c;
  }();
  return controller;
}

// The blade root: two posts with the rails the blade runs in, a beam with its
// crest and pulley, two feet, the line and the blade with its stun sensor.
void buildBladeRoot(eng::World& w, eng::Object& guillotine, const GuillotineLook& d) {
  // The look's height stretches the base along y, and with it everything below: posts, blade and
  // triggers. Heights inside the base are therefore in stretched units.
  auto& base = w.createObject(hazards::names::kBase, &guillotine);
  base.setLocalScale({1, d.height, 1});
  const auto glowOf = [](Color c) {
    return Color{c.r * look::kFrameGlow, c.g * look::kFrameGlow, c.b * look::kFrameGlow, 1};
  };
  auto frame = paint("Frame", d.frame, 0.15f, glowOf(d.frame));
  auto trim = paint("Trim", d.trim, 0.4f, glowOf(d.trim));
  auto iron = paint("Iron", look::kIron, 0.6f);
  const float postHeight = BladeController::kLineTop + 0.6f;
  // The table stands outside the stretched base, so its height is divided by the stretch to line
  // up. With a table top at 1.2 and a height of 1.5, the local value is 0.8, which the base scales
  // back to 1.2.
  const float tableTop = layout::kTableTop / d.height;
  for (float side : {-1.0f, 1.0f}) {
    // The post's centre is at half its height, so it stands on the base's zero. Its children are
    // placed from that centre: the rail's length and offset make it run from 0.2 above the table
    // to the post's top, and the side's sign puts it on the inner face.
    auto& post = solidPart(w, side < 0 ? "PostLeft" : "PostRight", base, {0.55f, postHeight, 0.6f}, frame,
                           {side * layout::kFrameHalfWidth, postHeight / 2, 0});
    // The rail on the post's inner face, and a cap on its top.
    part(w, post, "Rail", eng::makeBox({0.1f, postHeight - tableTop - 0.2f, 0.22f}), trim,
         {-side * 0.29f, tableTop / 2 + 0.1f, 0});
    part(w, post, "Cap", eng::makeBox({0.7f, 0.3f, 0.74f}), trim, {0, postHeight / 2 + 0.15f, 0});
  }
  // The extra 0.9 of width carries the beam 0.45 past each post's centre, so it covers both posts,
  // which are 0.55 wide.
  auto& beam = solidPart(w, "Beam", base, {2 * layout::kFrameHalfWidth + 0.9f, 0.75f, 0.7f}, trim,
                         {0, BladeController::kLineTop + 0.3f, 0});
  part(w, beam, "Crest", eng::makeBox({2, 0.4f, 0.55f}), frame, {0, 0.55f, 0});
  part(w, beam, "Pulley", eng::makeCylinder(0.22f, 0.3f, 12), iron, {0, -0.3f, -0.1f}, {0, 0, 90});
  // The feet reach 0.025 below the table's surface, in the base's units, so no gap shows between
  // them and the board.
  for (float side : {-1.0f, 1.0f})
    solidPart(w, side < 0 ? "FootLeft" : "FootRight", base, {1, 0.35f, 1.4f}, trim,
              {side * layout::kFrameHalfWidth, tableTop + 0.15f, 0});

  // The pivot sits at the top and the rope hangs down from it by its full length, so changing this
  // object's y scale lengthens the rope from the beam downwards. At 0.1 it shows a tenth of its
  // length; at 1 it would reach the base's zero.
  auto& line = w.createObject("Line", &base);
  line.setLocalPosition({0, BladeController::kLineTop, 0});
  line.setLocalScale({1, 0.1f, 1});
  part(w, line, "Rope", eng::makeCylinder(0.07f, BladeController::kLineTop, 8), paint("Rope", look::kRope),
       {0, -BladeController::kLineTop / 2, 0});

  // The blade itself gets no collider: the triggers sit on its children. The children are made in
  // a set order, back bar first and edge second, so new parts belong after those two.
  auto& blade = part(w, base, hazards::names::kBlade, eng::makeBox({layout::kBladeWidth, 1.1f, 0.12f}),
                     paint("Blade", d.steel, 0.9f, look::kSteelShine), {0, layout::kBladeRestY, 0});
  // The body is kinematic because the Animator moves the blade, not gravity.
  blade.addComponent<eng::Rigidbody>().setKinematic(true);
  blade.addComponent<eng::Animator>(bladeAnimations());
  auto& trail = blade.addComponent<eng::TrailRenderer>();
  trail.time = 0.12f;
  trail.width = 0.5f;
  trail.color = {1, 1, 1, 0.45f};
  auto& bc = blade.addComponent<BladeController>();

  // Child 0: the iron back bar, which carries the stun sensor so the sensor hears the hand first.
  auto& back =
      part(w, blade, "Back", eng::makeBox({layout::kBladeWidth + 0.1f, 0.28f, 0.22f}), iron, {0, 0.55f, 0});
  // Looks that do not stun get no sensor, and psc on the blade controller keeps its default value.
  if (d.stuns) {
    auto& sensor = w.createObject("StunSensor", &back);
    auto& box = sensor.addComponent<eng::BoxCollider>();
    box.isTrigger = true;
    // Reaches a little lower and wider than the cutting trigger, so a falling blade's sensor meets the hand
    // first; it is also touched first when both meet the hand in one physics step.
    box.center = {0, -0.9f, 0};
    // Measured from the blade's centre, the box spans y from -1.25 to 0.55, since the back bar
    // sits at 0.55. The cutting trigger ends at -0.85, so the sensor leads it by 0.4 before the
    // base's stretch.
    box.size = {layout::kBladeWidth, 1.8f, 0.8f};
    sensor.addComponent<eng::Rigidbody>().setKinematic(true);
    bc.psc = &sensor.addComponent<hazards::PlayerStunController>();
  }
  // Child 1: the cutting edge with the blade's trigger. The wedge is turned over so its edge slants
  // down from left to right; the trigger is placed so that, turned with it, it lies just above the edge.
  auto& edge = part(w, blade, "Edge", eng::makeWedge({layout::kBladeWidth, 0.3f, 0.12f}),
                    paint("Edge", look::kEdge, 1.0f, look::kEdgeShine), {0, -0.7f, 0}, {0, 0, 180});
  auto& cutter = edge.addComponent<eng::BoxCollider>();
  cutter.isTrigger = true;
  // The half turn flips the offset: -0.55 here becomes +0.55 above the edge's place at -0.7, which
  // puts the centre at -0.15. With a height of 1.4 the trigger spans y from -0.85 to 0.55 on the
  // blade. A positive offset would move it below the edge.
  cutter.center = {0, -0.55f, 0};
  cutter.size = {layout::kBladeWidth - 0.1f, 1.4f, 0.6f};
  auto& blood = part(w, blade, "Blood", eng::makeBox({1.3f, 0.55f, 0.14f}),
                     paint("BladeBlood", look::kBlood, 0.6f), {0.45f, -0.25f, 0});
  blood.setActive(false);
  for (float side : {-1.0f, 1.0f})
    part(w, blade, "Rivet", eng::makeCylinder(0.1f, 0.16f, 10), iron, {side * 1.4f, 0.22f, 0}, {90, 0, 0});

  // The references can be set only now, once the line, the blood and the trail exist.
  bc.bladeLine = line.ref();
  bc.bladeBlood = blood.ref();
  bc.bladeTrail = &trail;
  // With the base inactive, a guillotine shows its table and guide lines without a frame or blade
  // until the base is switched on.
  base.setActive(false);
}

// Each case adds exactly one direct child to the tables object and nests the rest under it, so a
// child's index matches its place in the list of pieces. Keep this for a new piece, or the indexes
// shift.
void buildTablePiece(eng::World& w, eng::Object& tables, TablePiece piece) {
  const float top = layout::kTableTop;
  switch (piece) {
    case TablePiece::Plain: {
      // The board is 0.3 thick and centred 0.15 below the top height, which puts its surface
      // exactly at that height. The other pieces stand on it.
      auto& table = part(w, tables, "Table", eng::makeBox({layout::kTableWidth, 0.3f, layout::kTableLength}),
                         paint("Table", look::kTable, 0.2f), {0, top - 0.15f, -1});
      // A darker rim under the top's edge, so the table reads as a thick board.
      part(w, table, "Rim", eng::makeBox({layout::kTableWidth + 0.2f, 0.22f, layout::kTableLength + 0.2f}),
           paint("TableRim", look::kTableRim, 0.2f), {0, -0.22f, 0});
      // The legs are placed from the board's centre and are as long as the table is high, so they
      // end 0.15 below the template's zero.
      auto legs = paint("TableLegs", look::kTableLegs, 0.2f);
      for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
          part(w, table, "Leg", eng::makeBox({0.45f, top, 0.45f}), legs,
               {x * (layout::kTableWidth / 2 - 0.4f), -top / 2, z * (layout::kTableLength / 2 - 0.5f)});
      return;
    }
    case TablePiece::Candles: {
      auto& group = w.createObject("Candles", &tables);
      group.setLocalPosition({-2.3f, top, 1.5f});
      auto wax = paint("Wax", {0.98f, 0.95f, 0.85f, 1});
      auto flame = paint("Flame", {1, 0.75f, 0.2f, 1}, 0.1f, {1, 0.6f, 0.1f, 1});
      // The heights are 0.5, 0.75 and 1. Each candle is raised by half its height to stand on the
      // table, and the middle one is set 0.25 further along z.
      for (int i = 0; i < 3; ++i) {
        const float h = 0.5f + 0.25f * static_cast<float>(i);
        auto& candle = part(w, group, "Candle", eng::makeCylinder(0.12f, h, 10), wax,
                            {0.3f * static_cast<float>(i), h / 2, 0.25f * static_cast<float>(i % 2)});
        part(w, candle, "Flame", eng::makeSphere(0.09f, 8, 6), flame, {0, h / 2 + 0.1f, 0});
      }
      return;
    }
    case TablePiece::Books: {
      auto& group = w.createObject("Books", &tables);
      group.setLocalPosition({2.2f, top, -1.5f});
      const Color covers[] = {{0.8f, 0.2f, 0.2f, 1}, {0.2f, 0.45f, 0.8f, 1}, {0.25f, 0.65f, 0.3f, 1}};
      // Each cover is 0.22 thick, so the centres at 0.11, 0.33 and 0.55 make a stack without gaps.
      // The turns are -12, 0 and 12 degrees.
      for (int i = 0; i < 3; ++i)
        part(w, group, "Book", eng::makeBox({0.9f, 0.22f, 1.2f}), paint("Cover", covers[i]),
             {0, 0.11f + 0.22f * static_cast<float>(i), 0}, {0, 12.0f * static_cast<float>(i - 1), 0});
      return;
    }
    case TablePiece::Goblets: {
      auto& group = w.createObject("Goblets", &tables);
      group.setLocalPosition({2.3f, top, 2});
      auto gold = paint("Gold", {0.95f, 0.75f, 0.25f, 1}, 0.9f);
      // Each stem is 0.4 tall and centred at 0.2, so it stands on the table; the second goblet is
      // 0.45 to the side.
      for (int i = 0; i < 2; ++i) {
        auto& stem = part(w, group, "Goblet", eng::makeCylinder(0.06f, 0.4f, 8), gold,
                          {0.45f * static_cast<float>(i), 0.2f, 0});
        part(w, stem, "Cup", eng::makeCone(0.1f, 0.25f, 0.35f, 12), gold, {0, 0.35f, 0});
      }
      return;
    }
    case TablePiece::DiscoBall: {
      // Hangs in the hand's way: touching it turns the stack into bonus bills.
      auto& ball =
          part(w, tables, "DiscoBall", eng::makeSphere(0.38f, 16, 10),
               paint("DiscoBall", {0.9f, 0.9f, 1, 1}, 1.0f, {0.45f, 0.2f, 0.5f, 1}), {0, 3.0f, -2.5f});
      // The string starts 0.3 above the ball's centre, inside its radius of 0.38, so the two look
      // joined.
      part(w, ball, "String", eng::makeCylinder(0.02f, 3.2f, 6), paint("String", look::kRope), {0, 1.9f, 0});
      // The trigger is a cube of side 1.2 around a ball 0.76 across, so a near pass counts as a
      // touch, and being a trigger it does not block the hand.
      auto& trigger = ball.addComponent<eng::BoxCollider>();
      trigger.isTrigger = true;
      trigger.size = {1.2f, 1.2f, 1.2f};
      ball.addComponent<hazards::DiscoBucks>();
      return;
    }
  }
}

eng::Object& buildGuillotineTemplate(eng::World& w, const std::string& name, const GuillotineLook& d) {
  auto& g = w.createTemplate(name);
  g.setLocalPosition({0, 0, layout::kBladeDepth});
  auto& tables = w.createObject(hazards::names::kTables, &g);
  // The list must begin with the plain table, because the loop below leaves child 0 on and
  // switches off the rest.
  for (TablePiece piece : tablePieces()) buildTablePiece(w, tables, piece);
  // Only the plain table shows until a step picks an extra piece, so leftovers copied before that are plain.
  for (std::size_t i = 1; i < tables.childCount(); ++i) tables.child(i)->setActive(false);
  // The offset of 5 along z is taken back by the parts' own offsets: the guides centre on the
  // blade's plane and run 3.5 to either side of it.
  auto& lines = w.createObject(hazards::names::kLines, &g);
  lines.setLocalPosition({0, 0, 5});
  auto guide = paint("GuideLine", look::kGuideLine, 0.1f);
  for (float x : {-1.3f, 1.3f})
    part(w, lines, "Guide", eng::makeBox({0.12f, 0.02f, 7}), guide, {x, layout::kTableTop + 0.01f, -5});
  // Closes the guides at their near end: -8.5 plus the parent's 5 is -3.5, where they stop. The
  // width of 2.72 is the 2.6 between their centres plus one guide's 0.12, so it reaches both outer
  // sides.
  part(w, lines, "Stop", eng::makeBox({2.72f, 0.02f, 0.12f}), guide, {0, layout::kTableTop + 0.01f, -8.5f});
  // Red stripes across the lane where the blades come down.
  auto danger = paint("DangerStripe", look::kDangerStripe, 0.1f);
  // With the parent's offset the stripes lie at -0.35, 0 and 0.35, centred under the blade. Their
  // width of 2.48 just fills the space between the guides.
  for (int i = 0; i < 3; ++i)
    part(w, lines, "Danger", eng::makeBox({2.48f, 0.02f, 0.16f}), danger,
         {0, layout::kTableTop + 0.01f, -5.35f + 0.35f * static_cast<float>(i)});
  // The height of 1.08 is subtracted again in the pool's offset, which leaves the pool 0.02 above
  // the table top. Change both numbers together.
  auto& blood = w.createObject(hazards::names::kBloodDown, &g);
  blood.setLocalPosition({0, 1.08f, 0});
  // The pool lies on the table, below the pool object's own height.
  part(w, blood, "Pool", eng::makeCylinder(0.9f, 0.02f, 16), paint("Pool", look::kBlood, 0.7f),
       {0, layout::kTableTop - 1.08f + 0.02f, 0});
  blood.setActive(false);
  buildBladeRoot(w, g, d);
  return g;
}

// The boss's hat as the guillotine shows it until the trophy room dresses the hat itself.
void buildHatModel(eng::World& w, eng::Object& hat, const BossDesign& boss) {
  // The model carries the boss's name, the same string that buildGuillotine puts into bossNames,
  // so the two can be matched by name.
  auto& model = w.createObject(boss.name, &hat);
  auto main = paint("Hat", boss.hat.main, 0.5f);
  auto band = paint("HatBand", boss.hat.trim, 0.6f);
  switch (boss.hat.shape) {
    case HatShape::Crown:
    case HatShape::Tiara:
      part(w, model, "Ring", eng::makeCylinder(0.8f, 0.5f, 20), main, {0, 0.25f, 0});
      // Five points stand 72 degrees apart. Each jewel shares its point's angle but sits at 0.8,
      // the ring's own radius, so half of it stands out from the ring.
      for (int i = 0; i < 5; ++i) {
        const float a = eng::kPi * 2 * static_cast<float>(i) / 5;
        part(w, model, "Point", eng::makeCone(0.18f, 0, 0.5f, 8), main,
             {0.72f * std::cos(a), 0.75f, 0.72f * std::sin(a)});
        part(w, model, "Jewel", eng::makeSphere(0.1f, 8, 6), band,
             {0.8f * std::cos(a), 0.25f, 0.8f * std::sin(a)});
      }
      break;
    case HatShape::Wizard:
    case HatShape::Jester:
    case HatShape::Mitre:
    case HatShape::Hood:
      part(w, model, "Brim", eng::makeCylinder(1.2f, 0.08f, 20), main);
      part(w, model, "Cone", eng::makeCone(0.75f, 0.05f, 2.2f, 20), main, {0, 1.1f, 0}, {8, 0, 6});
      part(w, model, "Star", eng::makeSphere(0.16f, 8, 6), band, {0.3f, 0.9f, -0.55f});
      break;
    case HatShape::Cowboy:
    case HatShape::Sombrero:
      part(w, model, "Brim", eng::makeCylinder(1.4f, 0.1f, 20), main);
      part(w, model, "Crown", eng::makeCapsule(0.6f, 1.3f, 16, 6), main, {0, 0.55f, 0});
      part(w, model, "Band", eng::makeCylinder(0.62f, 0.18f, 20), band, {0, 0.2f, 0});
      break;
    case HatShape::Horns:
    case HatShape::Viking:
    case HatShape::Helmet:
      part(w, model, "Cap", eng::makeSphere(0.8f, 16, 10), main, {0, 0.1f, 0});
      // The side's sign mirrors both the place and the tilt, so each horn leans 35 degrees
      // outwards.
      for (float side : {-1.0f, 1.0f})
        part(w, model, "Horn", eng::makeCone(0.22f, 0, 1.1f, 10), band, {side * 0.75f, 0.7f, 0},
             {0, 0, -side * 35});
      break;
    case HatShape::Halo:
      part(w, model, "Halo", eng::makeTorus(0.8f, 0.12f), main, {0, 0.6f, 0});
      break;
    // A shape without a case of its own ends up here as well, so a new one still gets a hat.
    default:
      // Top hats and every other tall hat: a brim, a crown and a band.
      part(w, model, "Brim", eng::makeCylinder(1.1f, 0.1f, 20), main);
      part(w, model, "Crown", eng::makeCylinder(0.7f, 1.3f, 20), main, {0, 0.7f, 0});
      part(w, model, "Band", eng::makeCylinder(0.72f, 0.25f, 20), band, {0, 0.25f, 0});
      break;
  }
}

// The particles and the boss hat ride on the movable base, with the current guillotine.
void buildBaseMovable(eng::World& w, eng::Object& controller, GuillotineController& g) {
  auto& base = w.createObject("BaseMovable", &controller);
  g.baseMovable = base.ref();

  auto& sparks = effect(w, "BladeHitParticles", base, {0, layout::kTableTop + 0.1f, layout::kBladeDepth});
  sparks.startLifetime = eng::MinMaxFloat(0.25f, 0.5f);
  sparks.startSpeed = eng::MinMaxFloat(4, 8);
  sparks.startSize = eng::MinMaxFloat(0.12f, 0.25f);
  sparks.startColor = eng::MinMaxColor(look::kSpark, look::kEdge);
  sparks.gravityModifier = 1.5f;
  sparks.shape.type = eng::ShapeType::Cone;
  sparks.shape.angle = 35;
  sparks.shape.radius = 1.2f;
  // Sparks already in the air stay where they were thrown instead of moving along with the base.
  sparks.simulationSpace = eng::SimulationSpace::World;
  sparks.object().setLocalEulerAngles({25, 0, 0});
  g.bladeHitParticles = &sparks;

  auto& stars = effect(w, "StunnedParticles", base, {0, 10.25f, 0});
  // Unlike the other effects on this base, the stars start by themselves. Their object is
  // inactive, so switching it on is what sets off the burst.
  stars.playOnAwake = true;
  stars.duration = 1;
  stars.rateOverTime = 0;
  // With a rate of zero the burst is the whole effect: ten stars at the start and none after.
  stars.bursts = {{0, 10}};
  stars.startLifetime = eng::MinMaxFloat(0.8f, 1);
  stars.startSpeed = eng::MinMaxFloat(0.5f, 1.2f);
  stars.startSize = eng::MinMaxFloat(0.25f, 0.4f);
  stars.startColor = eng::MinMaxColor(Color{1, 0.95f, 0.3f, 1}, look::kEdge);
  stars.shape.type = eng::ShapeType::Sphere;
  stars.shape.radius = 1.2f;
  stars.object().addComponent<hazards::StunParticlesController>();
  stars.object().setActive(false);
  g.stunnedParticles = &stars;

  // This object stays active but does not start by itself, so the explosion has to be played by a
  // call.
  auto& boom = effect(w, "BoomParticles", base, {0, 10.25f, 0});
  boom.duration = 0.5f;
  boom.rateOverTime = 0;
  boom.bursts = {{0, 24}};
  boom.startLifetime = eng::MinMaxFloat(0.4f, 0.8f);
  boom.startSpeed = eng::MinMaxFloat(3, 7);
  boom.startSize = eng::MinMaxFloat(0.2f, 0.45f);
  boom.startColor = eng::MinMaxColor(look::kWood, Color{1, 0.8f, 0.3f, 1});
  boom.gravityModifier = 1;
  boom.shape.type = eng::ShapeType::Sphere;
  boom.shape.radius = 0.5f;
  // The tint goes from white to clear, so the pieces keep their start colour at first and fade out
  // instead of vanishing at once.
  boom.colorOverLifetime = {true, Color::white(), Color::clear()};
  g.boomParticles = &boom;

  auto& hat = w.createObject("BossHat", &base);
  hat.setLocalPosition({layout::kHatRest.x, layout::kHatRest.y, layout::kBladeDepth});
  hat.addComponent<eng::BoxCollider>().size = {1.8f, 1.6f, 1.8f};
  hat.addComponent<eng::Rigidbody>().setKinematic(true);
  auto& bob = hat.addComponent<hazards::BossHatController>();
  bob.shouldScaleup = true;
  // One hat object holds a model for each boss. Switching the hat off below hides them together.
  for (const auto& boss : bossList()) buildHatModel(w, hat, boss);
  hat.setActive(false);
  g.bossHat = &bob;
}

eng::Object& buildBillTemplate(eng::World& w) {
  auto& bill = w.createTemplate("Buck");
  const Vec3 size = layout::kBillSize;
  // The renderer and the bill's defaultMaterial get this same material, which gives the bill a way
  // back from the disco look.
  auto plain = paint("Bill", look::kBill, 0.2f, look::kBillGlow);
  bill.addComponent<eng::MeshFilter>(eng::makeBox(size));
  bill.addComponent<eng::MeshRenderer>(plain);
  bill.addComponent<eng::BoxCollider>().size = size;
  bill.addComponent<eng::Rigidbody>().setKinematic(true);
  // The print is 0.02 thick and centred 0.005 above the bill's upper face, so it stands out by
  // 0.015 and does not flicker against the paper.
  auto& print = part(w, bill, "Print", eng::makeBox({size.x * 0.68f, 0.02f, size.z * 0.62f}),
                     paint("BillPrint", look::kBillPrint, 0.1f), {0, size.y / 2 + 0.005f, 0});
  part(w, print, "Seal", eng::makeCylinder(size.z * 0.22f, 0.02f, 12),
       paint("BillSeal", look::kBillSeal, 0.1f), {0, 0.01f, 0});
  // Turns the one-shot defaults into a steady sparkle. At 6 a second, living at most 0.6 seconds,
  // about 4 are alive at once, well under the limit of 16 set for each bill.
  auto& sparkle = effect(w, "Sparkles", bill, {0, 0.1f, 0});
  sparkle.playOnAwake = true;
  sparkle.looping = true;
  sparkle.duration = 1;
  sparkle.rateOverTime = 6;
  sparkle.startLifetime = eng::MinMaxFloat(0.3f, 0.6f);
  sparkle.startSpeed = eng::MinMaxFloat(0.2f, 0.6f);
  sparkle.startSize = eng::MinMaxFloat(0.08f, 0.16f);
  sparkle.startColor = eng::MinMaxColor(look::kSpark, Color::white());
  sparkle.shape.type = eng::ShapeType::Box;
  sparkle.shape.boxSize = size;
  sparkle.maxParticles = 16;
  // The sparkle's object starts off; because it plays on awake and loops, switching the object on
  // is enough to run it.
  sparkle.object().setActive(false);
  auto& bucks = bill.addComponent<hazards::BucksController>();
  bucks.defaultMaterial = plain;
  bucks.discoMaterial = paint("DiscoBill", look::kDisco, 0.8f, {0.35f, 0.1f, 0.3f, 1});
  bucks.discoParticles = sparkle.object().ref();
  return bill;
}

eng::Object& gaugeObject(eng::World& w, const std::string& name, eng::Object& canvas,
                         StunnedIndicatorType type, Color from, Color to) {
  auto& o = w.createObject(name, &canvas);
  o.addComponent<eng::ui::RectTransform>().sizeDelta = {kGaugeSize, kGaugeSize};
  auto& face = makeGroup(w, "Face", o);
  // The recharge gauge is an exclamation mark drawn as text; the other types get a radially filled
  // image that can show a share of time. Both kinds sit on the Face child, so the controller's own
  // object stays free of graphics.
  if (type == StunnedIndicatorType::RECHARGE) {
    auto& text = face.addComponent<eng::ui::Text>();
    text.text = "!";
    text.fontSize = 96;
    text.alignment = eng::ui::Alignment::MiddleCenter;
    text.color = from;
  } else {
    auto& image = face.addComponent<eng::ui::Image>();
    image.fillMethod = eng::ui::FillMethod::Radial;
    image.color = from;
  }
  auto& g = o.addComponent<hazards::StunnedIndicatorController>();
  g.type = type;
  g.rechargeStartColor = from;
  g.rechargeEndColor = to;
  // Eases from 0 at the start to 1 at the end, to go with the start and end colours above.
  g.rechargeCurve = eng::Curve({{0, 0}, {1, 1}}, eng::Interpolation::Eased);
  o.setActive(false);
  return o;
}

void buildGaugesAndFlash(eng::World& w, GuillotineController& g) {
  auto& canvas = makeCanvas(w, "HazardCanvas", 1);
  g.stunnedIndicator = gaugeObject(w, "StunnedIndicator", canvas, StunnedIndicatorType::STUNNED,
                                   {1, 0.9f, 0.3f, 1}, palette::kWhite)
                           .ref();
  g.stunnedIndicator2 = gaugeObject(w, "DamageIndicator", canvas, StunnedIndicatorType::RECHARGE,
                                    {1, 0.85f, 0.2f, 1}, palette::kRed)
                            .ref();
  g.stunnedIndicator3 = gaugeObject(w, "InActionIndicator", canvas, StunnedIndicatorType::INACTION,
                                    palette::kGreen, palette::kRed)
                            .ref();

  auto& flash = makeGroup(w, "HitFlash", canvas);
  // The flash starts fully transparent, so nothing covers the screen before the first hit.
  // ImageFade must be on this same object, since the clips below animate its "alpha" with an empty
  // path.
  flash.addComponent<eng::ui::Image>().color = {1, 1, 1, 0};
  flash.addComponent<ImageFade>();
  auto idle = std::make_shared<eng::AnimationClip>("FlashIdle", 0.5f, true);
  // Holds the alpha at 0 while idle, which keeps the flash invisible between hits.
  idle->addProperty("", "alpha", eng::Curve({{0, 0}}));
  auto shine = std::make_shared<eng::AnimationClip>("Flash", 0.25f);
  // Jumps to an alpha of 0.45 and fades to 0 within a quarter of a second, ending on the value
  // that the idle clip holds.
  shine->addProperty("", "alpha", eng::Curve({{0, 0.45f}, {0.25f, 0}}));
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->addState("Idle", idle).on(hazards::names::kHitFlashTrigger, "Flash");
  controller->addState("Flash", shine).then("Idle");
  g.hitFlash = &flash.addComponent<eng::Animator>(controller);
}

// The guillotine scrolls the crowd backdrop along x in its parent's space with
// y and z at 0, so a backdrop standing on its own gets a holder at its place.
void holdCrowd(eng::World& w, run::GameController& gc) {
  // Does nothing without a crowd, or when the crowd already has a parent, so a second call would
  // not add another holder.
  eng::Object* crowd = gc.background.get();
  if (!crowd || crowd->parent()) return;
  auto& holder = w.createObject("Crowd");
  // The holder takes up the rest offset so that the crowd does not move on screen. With a crowd at
  // x 0 and a rest x of 4, the holder goes to -4 and the crowd's local x of 4 brings it back to 0.
  holder.setLocalPosition(crowd->localPosition() - eng::Vec3{layout::kCrowdRestX, 0, 0});
  // The false lets the crowd's place change with the new parent; the next line then sets its local
  // position outright.
  crowd->setParent(&holder, false);
  crowd->setLocalPosition({layout::kCrowdRestX, 0, 0});
}

}  // namespace

// Call it after the camera, the round steps and the crowd are set on the game controller: the
// first is copied here, the second is used without a null check, and the third is given its
// holder.
GuillotineController& buildGuillotine(eng::World& w, run::GameController& gc) {
  auto& controller = w.createObject("Guillotine");
  controller.setLocalPosition(GuillotineController::kStartPosition);
  auto& g = controller.addComponent<GuillotineController>();
  g.mainCam = gc.mainCam;

  g.basicGuillotine = buildGuillotineTemplate(w, "BasicGuillotine", ordinaryGuillotine()).ref();
  const auto& looks = bossGuillotineLooks();
  for (std::size_t i = 0; i < bossList().size(); ++i) {
    // Looks repeat when there are more bosses than looks: with 3 looks, bosses 0 to 4 get looks 0,
    // 1, 2, 0 and 1. The list of looks must not be empty while there are bosses, or the remainder
    // divides by zero.
    const GuillotineLook& look = looks[i % looks.size()];
    // Templates and names are pushed in the same pass, so index i means the same boss in both
    // lists.
    g.guillotinePrefabs.push_back(
        buildGuillotineTemplate(w, "BossGuillotine" + std::to_string(i), look).ref());
    g.bossNames.push_back(bossList()[i].name);
  }
  buildBaseMovable(w, controller, g);

  auto& bills = w.createObject("BucksContainer");
  bills.setLocalPosition(layout::kStackSpot);
  g.bucksContainer = bills.ref();
  gc.roundSteps()->setBillTemplate(buildBillTemplate(w));

  buildGaugesAndFlash(w, g);
  holdCrowd(w, gc);
  // The game controller learns of the guillotine last, when its references are filled in.
  gc.guillotine = &g;
  return g;
}

}  // namespace content
