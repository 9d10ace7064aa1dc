/*
 * Builds the shop's 3D models from simple meshes: arms, shirts, accessories, whole outfits and the
 * tile that shows an item on a page. A look, holding shapes, colours and a name, goes to a build
 * function, which makes a root through pieceRoot and passes it to the matching "Under" helper;
 * that helper paints the materials and picks the parts in a switch. Outfits run the same helpers
 * beneath one shared root, so a piece looks the same alone or in a set. The default set uses
 * plainer helpers for its shirt and accessory, but the ordinary one for its arm.
 */
#include "content/shop_models.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/outfit_parts.h"
#include "content/shapes.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "hazards/boss_hat_controller.h"
#include "run/scene_names.h"
#include "shop/scene_names.h"

using core::ItemType;
using core::kindIndex;

namespace content {

namespace {

using eng::Color;
using eng::MaterialPtr;
using eng::Vec3;

// Integer arithmetic inside the argument finishes before the conversion, and the row and column
// layouts below depend on that: f(3 / 2) is 1, not 1.5.
float f(int i) { return static_cast<float>(i); }

// A colour's light at a strength, for emission.
Color glowOf(Color c, float strength) { return {c.r * strength, c.g * strength, c.b * strength, 1}; }

// ---- Arms ----------------------------------------------------------------

void forearm(eng::World& w, eng::Object& cuttable, ForearmShape shape, const MaterialPtr& skin) {
  // The shapes stand on y 0 and rise to about 2: a box 2 high centred at y 1 spans 0 to 2. The
  // hand heights in armUnder are fixed to match, so a longer or shorter forearm needs those
  // changed as well.
  switch (shape) {
    case ForearmShape::Block:
      part(w, cuttable, "Forearm", eng::makeBox({0.9f, 2, 0.9f}), skin, {0, 1, 0});
      break;
    case ForearmShape::Round:
      part(w, cuttable, "Forearm", eng::makeCylinder(0.45f, 2), skin, {0, 1, 0});
      break;
    case ForearmShape::Capsule:
      part(w, cuttable, "Forearm", eng::makeCapsule(0.45f, 2.1f), skin, {0, 1, 0});
      break;
    case ForearmShape::Slim:
      part(w, cuttable, "Forearm", eng::makeBox({0.65f, 2, 0.65f}), skin, {0, 1, 0});
      break;
    case ForearmShape::Bulky:
      part(w, cuttable, "Forearm", eng::makeBox({1.05f, 2, 1.05f}), skin, {0, 1, 0});
      // The sphere is squashed to 0.4 deep and centred at z -0.3, so its back reaches -0.7. The
      // box ends at -0.525, which leaves a bulge of 0.175 on that side.
      part(w, cuttable, "Muscle", eng::makeSphere(0.5f), skin, {0, 0.8f, -0.3f}, {}, {1, 1.3f, 0.8f});
      break;
    case ForearmShape::Segmented:
      part(w, cuttable, "Core", eng::makeCylinder(0.3f, 2), skin, {0, 1, 0});
      // Blocks 0.55 high are centred at y 0.35, 1.0 and 1.65. The step of 0.65 leaves gaps of 0.1
      // between them, through which the thin core shows.
      for (int i = 0; i < 3; ++i)
        part(w, cuttable, "Segment" + std::to_string(i), eng::makeBox({0.9f, 0.55f, 0.9f}), skin,
             {0, 0.35f + 0.65f * f(i), 0});
      break;
  }
}

// Adds surface decoration to a forearm already built under the same object. The offsets are
// constants of roughly 0.45 to 0.56 from the axis and do not depend on the ForearmShape, so a
// change to either side has to be checked against the other.
void armDetail(eng::World& w, eng::Object& cuttable, ArmDetail detail, const MaterialPtr& m) {
  switch (detail) {
    case ArmDetail::None:
      break;
    case ArmDetail::Tattoo:
      part(w, cuttable, "TattooBand", eng::makeTorus(0.47f, 0.04f), m, {0, 1.3f, 0});
      part(w, cuttable, "TattooMark", eng::makeBox({0.35f, 0.35f, 0.02f}), m, {0, 0.8f, 0.47f}, {0, 0, 45});
      break;
    case ArmDetail::Stripes:
      for (int i = 0; i < 3; ++i)
        part(w, cuttable, "Stripe" + std::to_string(i), eng::makeTorus(0.5f, 0.05f), m,
             {0, 0.5f + 0.5f * f(i), 0});
      break;
    case ArmDetail::Bolts:
      // The parity of i picks the side and i < 2 picks the height: 0 and 1 are the left and right
      // bolts at y 0.6, 2 and 3 the same pair at 1.4.
      for (int i = 0; i < 4; ++i)
        part(w, cuttable, "Bolt" + std::to_string(i), eng::makeSphere(0.09f, 10, 6), m,
             {i % 2 ? 0.47f : -0.47f, i < 2 ? 0.6f : 1.4f, 0});
      break;
    case ArmDetail::Spikes:
      for (int i = 0; i < 4; ++i)
        part(w, cuttable, "Spike" + std::to_string(i), eng::makeCone(0.09f, 0, 0.35f), m,
             {0, 0.4f + 0.45f * f(i), 0.55f}, {90, 0, 0});
      break;
    case ArmDetail::Scales:
      // Two columns by three rows: i % 2 gives x and i / 2 the row, so i = 5 lands at x 0.17, y
      // 1.4. The 45 degree turn about z makes the squares into diamonds.
      for (int i = 0; i < 6; ++i)
        part(w, cuttable, "Scale" + std::to_string(i), eng::makeBox({0.28f, 0.28f, 0.05f}), m,
             {i % 2 ? 0.17f : -0.17f, 0.4f + 0.5f * f(i / 2), 0.47f}, {0, 0, 45});
      break;
    case ArmDetail::Hair:
      // x runs evenly from -0.3 to 0.3 while y cycles through 0.5, 0.7 and 0.9, which scatters the
      // hairs without random numbers, so the model comes out the same on each build.
      for (int i = 0; i < 6; ++i)
        part(w, cuttable, "Hair" + std::to_string(i), eng::makeCylinder(0.03f, 0.3f), m,
             {-0.3f + 0.12f * f(i), 0.5f + 0.2f * f(i % 3), 0.56f}, {60, 0, 0});
      break;
    case ArmDetail::Bandage:
      // f(i - 1) tilts the three wraps by -8, 0 and 8 degrees, so they do not look like parallel
      // rings.
      for (int i = 0; i < 3; ++i)
        part(w, cuttable, "Bandage" + std::to_string(i), eng::makeTorus(0.5f, 0.08f), m,
             {0, 0.4f + 0.5f * f(i), 0}, {8.0f * f(i - 1), 0, 6});
      break;
    case ArmDetail::Glow:
      part(w, cuttable, "GlowRing", eng::makeTorus(0.5f, 0.06f), m, {0, 1.9f, 0});
      part(w, cuttable, "GlowCore", eng::makeSphere(0.12f, 12, 8), m, {0, 1, 0.47f});
      break;
  }
}

// Models the hand around the origin of idle, with the palm near the centre and the fingers about
// 0.5 to 0.6 above it; armUnder sets how high that origin sits. Finger rows are centred on x 0:
// four fingers from -0.42 in steps of 0.28 end at 0.42.
void openPose(eng::World& w, eng::Object& idle, HandShape hand, const MaterialPtr& m) {
  switch (hand) {
    case HandShape::Open:
      part(w, idle, "Palm", eng::makeBox({1.2f, 0.7f, 0.35f}), m);
      for (int i = 0; i < 4; ++i)
        part(w, idle, "Finger" + std::to_string(i), eng::makeCapsule(0.1f, 0.6f), m,
             {-0.42f + 0.28f * f(i), 0.6f, 0});
      break;
    case HandShape::Mitten:
      part(w, idle, "Palm", eng::makeCapsule(0.45f, 1.3f), m, {0, 0.2f, 0}, {}, {1.3f, 1, 0.6f});
      part(w, idle, "Thumb", eng::makeCapsule(0.14f, 0.5f), m, {-0.65f, 0, 0}, {0, 0, 40});
      break;
    case HandShape::Claw:
      part(w, idle, "Palm", eng::makeBox({1.1f, 0.6f, 0.35f}), m);
      for (int i = 0; i < 4; ++i)
        part(w, idle, "Claw" + std::to_string(i), eng::makeCone(0.1f, 0, 0.6f), m,
             {-0.39f + 0.26f * f(i), 0.6f, 0.05f}, {-15, 0, 0});
      break;
    case HandShape::Robot:
      part(w, idle, "Palm", eng::makeBox({1.2f, 0.6f, 0.5f}), m);
      for (int i = 0; i < 3; ++i)
        part(w, idle, "Digit" + std::to_string(i), eng::makeBox({0.22f, 0.6f, 0.3f}), m,
             {-0.38f + 0.38f * f(i), 0.6f, 0});
      part(w, idle, "Joint", eng::makeCylinder(0.2f, 1.1f), m, {0, -0.35f, 0}, {0, 0, 90});
      break;
    case HandShape::Paw:
      part(w, idle, "Pad", eng::makeSphere(0.55f), m, {}, {}, {1, 0.8f, 0.6f});
      for (int i = 0; i < 4; ++i)
        part(w, idle, "Toe" + std::to_string(i), eng::makeSphere(0.18f, 12, 8), m,
             {-0.42f + 0.28f * f(i), 0.5f, 0});
      break;
    case HandShape::Skeleton:
      part(w, idle, "Palm", eng::makeBox({1.1f, 0.5f, 0.2f}), m);
      for (int i = 0; i < 4; ++i)
        part(w, idle, "Bone" + std::to_string(i), eng::makeCylinder(0.06f, 0.7f), m,
             {-0.39f + 0.26f * f(i), 0.6f, 0});
      part(w, idle, "Knuckles", eng::makeCylinder(0.08f, 1.0f), m, {0, 0.25f, 0}, {0, 0, 90});
      break;
    case HandShape::Tentacle:
      part(w, idle, "Base", eng::makeSphere(0.45f), m);
      // f(1 - i) gives leans of 25, 0 and -25 degrees. A positive turn about z tips the top
      // towards negative x, so the outer two spread away from the middle one.
      for (int i = 0; i < 3; ++i)
        part(w, idle, "Tentacle" + std::to_string(i), eng::makeCapsule(0.12f, 0.9f), m,
             {-0.35f + 0.35f * f(i), 0.55f, 0}, {0, 0, 25.0f * f(1 - i)});
      break;
  }
}

// The closed counterpart of openPose, using the same HandShape and material. Four shapes share a
// plain sphere; a new shape needs a case in both functions, since one without a case would leave
// that pose empty.
void fistPose(eng::World& w, eng::Object& grab, HandShape hand, const MaterialPtr& m) {
  switch (hand) {
    case HandShape::Robot:
      part(w, grab, "Fist", eng::makeBox({1.0f, 1.0f, 1.0f}), m);
      break;
    case HandShape::Claw:
      part(w, grab, "Fist", eng::makeSphere(0.55f), m);
      for (int i = 0; i < 3; ++i)
        part(w, grab, "Tip" + std::to_string(i), eng::makeCone(0.08f, 0, 0.3f), m,
             {-0.25f + 0.25f * f(i), 0.55f, 0.2f});
      break;
    case HandShape::Skeleton:
      part(w, grab, "Fist", eng::makeSphere(0.5f, 12, 8), m);
      break;
    case HandShape::Open:
    case HandShape::Mitten:
    case HandShape::Paw:
    case HandShape::Tentacle:
      part(w, grab, "Fist", eng::makeSphere(0.6f), m);
      break;
  }
}

// Assembles a complete arm under a root the caller has already made, so it serves both a lone arm
// template and the arm inside an outfit. The fixed block stays outside the cuttable object, while
// the forearm, its detail and both hand poses go under it and follow it as one.
void armUnder(eng::World& w, eng::Object& arm, const ArmLook& look) {
  const bool glows = look.detail == ArmDetail::Glow;
  // With the Glow detail the skin also emits the detail colour at 0.35 strength, so the arm seems
  // lit by its ring; the detail itself emits at full strength. For other details the emission is
  // black, which adds no light.
  auto skin =
      paint(look.name + "/Skin", look.skin, 0.3f, glows ? glowOf(look.detailColor, 0.35f) : Color::black());
  auto glove = paint(look.name + "/Hand", look.glove, 0.35f);
  auto detail =
      paint(look.name + "/Detail", look.detailColor, 0.6f, glows ? look.detailColor : Color::black());
  auto& fixed = part(w, arm, run::names::kArmFixed, eng::makeBox({1, 1, 1.6f}), skin, {0, 0, -0.6f});
  addStumpBlood(w, fixed);
  auto& cuttable = addCuttablePart(w, arm);
  forearm(w, cuttable, look.forearm, skin);
  armDetail(w, cuttable, look.detail, detail);
  // Both poses are children of the cuttable object, not of the arm root, so they keep their place
  // at the end of the forearm whatever is done to that object.
  auto& idle = w.createObject(run::names::kHandIdle, &cuttable);
  idle.setLocalPosition({0, 2.3f, 0});
  openPose(w, idle, look.hand, glove);
  auto& grab = w.createObject(run::names::kHandGrab, &cuttable);
  grab.setLocalPosition({0, 2.2f, 0});
  fistPose(w, grab, look.hand, glove);
  // Both poses occupy the same spot, so just one should be active at a time. A new arm starts with
  // the open hand showing.
  grab.setActive(false);
}

// ---- Shirts --------------------------------------------------------------

constexpr float kSleeveLength = 4;

// Lays the sleeve along z, centred on the shirt's origin: with a length of 4 it runs from -2 to 2,
// and the cuffs sit at the positive end. Its faces are 0.75 from the axis, so trim is made
// slightly larger than 1.5 or placed just beyond 0.75; flush surfaces would flicker against the
// cloth.
void shirtUnder(eng::World& w, eng::Object& shirt, const ShirtLook& look) {
  auto cloth = paint(look.name + "/Cloth", look.main, 0.25f);
  auto trim = paint(look.name + "/Trim", look.trim, 0.4f);
  part(w, shirt, "Sleeve", eng::makeBox({1.5f, 1.5f, kSleeveLength}), cloth);
  switch (look.cut) {
    case ShirtCut::Plain:
      part(w, shirt, "Cuff", eng::makeBox({1.6f, 1.6f, 0.3f}), trim, {0, 0, 1.9f});
      break;
    case ShirtCut::Striped:
      // Bands at z -1.5, -0.5, 0.5 and 1.5; at 1.55 wide they stand 0.025 proud of the cloth on
      // each side.
      for (int i = 0; i < 4; ++i)
        part(w, shirt, "Stripe" + std::to_string(i), eng::makeBox({1.55f, 1.55f, 0.22f}), trim,
             {0, 0, -1.5f + f(i)});
      break;
    case ShirtCut::Checked:
      for (int i = 0; i < 3; ++i)
        part(w, shirt, "Band" + std::to_string(i), eng::makeBox({1.54f, 1.54f, 0.15f}), trim,
             {0, 0, -1.2f + 1.2f * f(i)});
      for (int i = 0; i < 2; ++i)
        part(w, shirt, "Line" + std::to_string(i), eng::makeBox({0.15f, 1.54f, 4.02f}), trim,
             {i ? 0.4f : -0.4f, 0, 0});
      break;
    case ShirtCut::Armored:
      for (int i = 0; i < 3; ++i)
        part(w, shirt, "Plate" + std::to_string(i), eng::makeBox({1.7f, 1.7f, 0.9f}), trim,
             {0, 0, -1.2f + 1.2f * f(i)});
      break;
    case ShirtCut::Furry:
      part(w, shirt, "Fur", eng::makeTorus(0.9f, 0.3f), trim, {0, 0, 1.9f}, {90, 0, 0});
      part(w, shirt, "Collar", eng::makeTorus(0.9f, 0.25f), trim, {0, 0, -1.9f}, {90, 0, 0});
      break;
    case ShirtCut::Robe:
      // Turning by -90 degrees about x points the cone's narrow end back along the sleeve and its
      // wide end towards the cuff. It spans z 1.0 to 2.2, so the hem ring sits exactly at its open
      // end.
      part(w, shirt, "Flare", eng::makeCone(1.3f, 0.85f, 1.2f), cloth, {0, 0, 1.6f}, {-90, 0, 0});
      part(w, shirt, "Hem", eng::makeTorus(1.15f, 0.08f), trim, {0, 0, 2.2f}, {90, 0, 0});
      break;
    case ShirtCut::Rolled:
      part(w, shirt, "Roll", eng::makeCylinder(0.85f, 0.5f), trim, {0, 0, 1.75f}, {90, 0, 0});
      part(w, shirt, "Fold", eng::makeTorus(0.86f, 0.06f), cloth, {0, 0, 1.45f}, {90, 0, 0});
      break;
    case ShirtCut::Buttoned:
      part(w, shirt, "Cuff", eng::makeBox({1.58f, 1.58f, 0.4f}), trim, {0, 0, 1.8f});
      // The last button is at z 1.0, short of the cuff, which begins at 1.6.
      for (int i = 0; i < 4; ++i)
        part(w, shirt, "Button" + std::to_string(i), eng::makeCylinder(0.09f, 0.05f), trim,
             {0, 0.77f, -1.4f + 0.8f * f(i)});
      break;
    case ShirtCut::Spiked:
      // Pairs of spikes on the top face: i % 2 picks the side and i / 2 the row, giving rows at z
      // -1.5, -0.5 and 0.5.
      for (int i = 0; i < 6; ++i)
        part(w, shirt, "Spike" + std::to_string(i), eng::makeCone(0.12f, 0, 0.45f), trim,
             {i % 2 ? 0.4f : -0.4f, 0.95f, -1.5f + 1.0f * f(i / 2)});
      break;
    case ShirtCut::Hooded:
      part(w, shirt, "Hood", eng::makeSphere(0.95f), cloth, {0, 0.3f, -1.9f}, {}, {1, 1, 0.8f});
      part(w, shirt, "Cord", eng::makeCylinder(0.04f, 0.6f), trim, {0.3f, -0.9f, 1.2f});
      part(w, shirt, "Cord2", eng::makeCylinder(0.04f, 0.6f), trim, {-0.3f, -0.9f, 1.2f});
      break;
    case ShirtCut::Ruffled:
      part(w, shirt, "Ruffle", eng::makeTorus(1.0f, 0.15f), trim, {0, 0, 2.0f}, {90, 0, 0});
      part(w, shirt, "Ruffle2", eng::makeTorus(0.95f, 0.12f), trim, {0, 0, 1.75f}, {90, 0, 0});
      break;
    case ShirtCut::Zipped:
      part(w, shirt, "Zip", eng::makeBox({0.12f, 0.06f, kSleeveLength}), trim, {0, 0.77f, 0});
      part(w, shirt, "Pull", eng::makeBox({0.2f, 0.1f, 0.3f}), trim, {0, 0.82f, 1.2f});
      part(w, shirt, "Cuff", eng::makeBox({1.56f, 1.56f, 0.25f}), trim, {0, 0, 1.9f});
      break;
    case ShirtCut::Patched:
      part(w, shirt, "Patch", eng::makeBox({0.6f, 0.03f, 0.6f}), trim, {0.2f, 0.76f, -0.5f}, {0, 15, 0});
      part(w, shirt, "Patch2", eng::makeBox({0.03f, 0.5f, 0.7f}), trim, {0.76f, 0.1f, 0.8f});
      break;
    case ShirtCut::Laced:
      // Alternating yaws of -30 and 30 degrees make the short bars read as one zigzag lace.
      for (int i = 0; i < 5; ++i)
        part(w, shirt, "Lace" + std::to_string(i), eng::makeBox({0.5f, 0.04f, 0.06f}), trim,
             {0, 0.77f, -1.6f + 0.8f * f(i)}, {0, i % 2 ? 30.0f : -30.0f, 0});
      break;
    case ShirtCut::Studded:
      for (int i = 0; i < 8; ++i)
        part(w, shirt, "Stud" + std::to_string(i), eng::makeSphere(0.08f, 10, 6), trim,
             {i % 2 ? 0.45f : -0.45f, 0.77f, -1.6f + 0.45f * f(i)});
      break;
    case ShirtCut::Tuxedo:
      part(w, shirt, "Shirtcuff", eng::makeBox({1.58f, 1.58f, 0.35f}), trim, {0, 0, 1.85f});
      // The link's colour is fixed rather than taken from the look, but its material name still
      // carries the look's name to keep it apart from other shirts' materials.
      part(w, shirt, "Cufflink", eng::makeSphere(0.1f, 10, 6),
           paint(look.name + "/Link", {0.98f, 0.78f, 0.2f, 1}, 0.9f), {0.8f, 0, 1.85f});
      break;
    case ShirtCut::Logo:
      part(w, shirt, "Logo", eng::makeCylinder(0.5f, 0.04f), trim, {0, 0.76f, 0});
      part(w, shirt, "LogoMark", eng::makeBox({0.5f, 0.05f, 0.12f}), cloth, {0, 0.8f, 0}, {0, 45, 0});
      part(w, shirt, "Cuff", eng::makeBox({1.6f, 1.6f, 0.25f}), trim, {0, 0, 1.9f});
      break;
    case ShirtCut::Camo:
      for (int i = 0; i < 5; ++i)
        part(w, shirt, "Blot" + std::to_string(i), eng::makeSphere(0.35f, 12, 8), trim,
             {-0.4f + 0.2f * f(i), 0.7f, -1.5f + 0.75f * f(i)}, {}, {1, 0.15f, 1.3f});
      break;
    case ShirtCut::Sporty:
      part(w, shirt, "SideStripe", eng::makeBox({0.03f, 0.2f, kSleeveLength}), trim, {0.76f, 0.2f, 0});
      part(w, shirt, "SideStripe2", eng::makeBox({0.03f, 0.2f, kSleeveLength}), trim, {0.76f, -0.2f, 0});
      break;
    case ShirtCut::Scaled:
      // A three by three grid: i % 3 is the column and i / 3 the row, so i = 5 goes to x 0.45, z
      // -0.2.
      for (int i = 0; i < 9; ++i)
        part(w, shirt, "Scale" + std::to_string(i), eng::makeWedge({0.4f, 0.12f, 0.4f}), trim,
             {-0.45f + 0.45f * f(i % 3), 0.8f, -1.2f + 1.0f * f(i / 3)});
      break;
  }
}

// ---- Accessories ---------------------------------------------------------

// A ring around the wrist: a torus about the arm's axis.
eng::Object& wristRing(eng::World& w, eng::Object& acc, const std::string& name, float radius, float tube,
                       const MaterialPtr& m, float z = 0) {
  // The torus mesh lies flat around y; a quarter turn about x stands it around z. The z argument
  // slides it along the arm, so that several rings can sit side by side.
  return part(w, acc, name, eng::makeTorus(radius, tube), m, {0, 0, z}, {90, 0, 0});
}

// Most shapes are a ring of radius about 0.55 around z with an ornament on top, at y 0.6 or more
// so that it clears the band. Note that main colours the band in some shapes and the ornament in
// others.
void accessoryUnder(eng::World& w, eng::Object& acc, const AccessoryLook& look) {
  auto main = paint(look.name + "/Main", look.main, 0.8f);
  auto trim = paint(look.name + "/Trim", look.trim, 0.6f);
  switch (look.shape) {
    case TrinketShape::Watch:
      wristRing(w, acc, "Strap", 0.55f, 0.1f, main);
      part(w, acc, "Face", eng::makeCylinder(0.22f, 0.1f), trim, {0, 0.62f, 0});
      break;
    case TrinketShape::Bracelet:
      wristRing(w, acc, "Strand", 0.56f, 0.06f, main, -0.05f);
      wristRing(w, acc, "Strand2", 0.56f, 0.06f, trim, 0.08f);
      break;
    case TrinketShape::Ring:
      wristRing(w, acc, "Band", 0.55f, 0.05f, main);
      part(w, acc, "Stone", eng::makeSphere(0.14f), trim, {0, 0.6f, 0});
      break;
    case TrinketShape::Gem:
      wristRing(w, acc, "Band", 0.55f, 0.06f, trim);
      // Uses the main colour again but under its own material name, because the gem needs a glow
      // of 0.3 strength that the plain main material lacks.
      part(w, acc, "Gem", eng::makeSphere(0.22f, 8, 4),
           paint(look.name + "/Gem", look.main, 0.9f, glowOf(look.main, 0.3f)), {0, 0.62f, 0});
      break;
    case TrinketShape::Spikes:
      wristRing(w, acc, "Band", 0.56f, 0.1f, main);
      // Angles start at the top and go round in steps of 60 degrees. Sine for x and cosine for y
      // match a turn of -a about z, so the spikes point straight outwards: at 90 degrees a point
      // would sit at positive x and lean the same way.
      for (int i = 0; i < 6; ++i) {
        const float a = f(i) * 60;
        const float r = a * eng::kDeg2Rad;
        part(w, acc, "Spike" + std::to_string(i), eng::makeCone(0.08f, 0, 0.3f), trim,
             {0.7f * std::sin(r), 0.7f * std::cos(r), 0}, {0, 0, -a});
      }
      break;
    case TrinketShape::Feather:
      wristRing(w, acc, "Band", 0.55f, 0.05f, trim);
      part(w, acc, "Quill", eng::makeCapsule(0.09f, 0.9f), main, {0.3f, 0.8f, 0}, {0, 0, -25}, {1, 1, 0.4f});
      break;
    case TrinketShape::Chain:
      for (int i = 0; i < 3; ++i)
        wristRing(w, acc, "Link" + std::to_string(i), 0.57f, 0.05f, main, -0.15f + 0.15f * f(i));
      break;
    case TrinketShape::Cuff:
      part(w, acc, "Cuff", eng::makeCylinder(0.6f, 0.45f), main, {}, {90, 0, 0});
      wristRing(w, acc, "Inlay", 0.61f, 0.04f, trim);
      break;
    case TrinketShape::Bangles:
      for (int i = 0; i < 3; ++i)
        wristRing(w, acc, "Bangle" + std::to_string(i), 0.58f, 0.05f, i % 2 ? trim : main,
                  -0.18f + 0.18f * f(i));
      break;
    case TrinketShape::Beads:
      // Ten beads at 36 degrees close the circle. The count is even, so the two colours still
      // alternate where the last bead meets the first; an odd count would put two alike together.
      for (int i = 0; i < 10; ++i) {
        const float r = f(i) * 36 * eng::kDeg2Rad;
        part(w, acc, "Bead" + std::to_string(i), eng::makeSphere(0.12f, 10, 6), i % 2 ? trim : main,
             {0.56f * std::sin(r), 0.56f * std::cos(r), 0});
      }
      break;
    case TrinketShape::Bell:
      wristRing(w, acc, "Band", 0.55f, 0.05f, trim);
      part(w, acc, "Bell", eng::makeCone(0.22f, 0.06f, 0.3f), main, {0, -0.78f, 0}, {180, 0, 0});
      part(w, acc, "Clapper", eng::makeSphere(0.06f, 8, 6), trim, {0, -0.98f, 0});
      break;
    case TrinketShape::Star:
      wristRing(w, acc, "Band", 0.55f, 0.06f, main);
      part(w, acc, "StarCore", eng::makeSphere(0.1f, 10, 6), trim, {0, 0.75f, 0});
      // Same outward layout as the spikes, but with 72 degree steps around the star's core at y
      // 0.75 instead of around the wrist.
      for (int i = 0; i < 5; ++i) {
        const float a = f(i) * 72;
        const float r = a * eng::kDeg2Rad;
        part(w, acc, "Point" + std::to_string(i), eng::makeCone(0.07f, 0, 0.22f), trim,
             {0.12f * std::sin(r), 0.75f + 0.12f * std::cos(r), 0}, {0, 0, -a});
      }
      break;
    case TrinketShape::Skull:
      wristRing(w, acc, "Band", 0.55f, 0.05f, trim);
      part(w, acc, "Skull", eng::makeSphere(0.25f), main, {0, 0.72f, 0});
      part(w, acc, "EyeL", eng::makeSphere(0.06f, 8, 6), trim, {-0.09f, 0.74f, 0.21f});
      part(w, acc, "EyeR", eng::makeSphere(0.06f, 8, 6), trim, {0.09f, 0.74f, 0.21f});
      break;
    case TrinketShape::Heart:
      wristRing(w, acc, "Band", 0.55f, 0.05f, trim);
      part(w, acc, "LobeL", eng::makeSphere(0.13f, 12, 8), main, {-0.09f, 0.78f, 0});
      part(w, acc, "LobeR", eng::makeSphere(0.13f, 12, 8), main, {0.09f, 0.78f, 0});
      part(w, acc, "Tip", eng::makeCone(0.19f, 0, 0.25f), main, {0, 0.62f, 0}, {180, 0, 0});
      break;
    case TrinketShape::Bow:
      wristRing(w, acc, "Band", 0.55f, 0.05f, trim);
      // The opposite quarter turns aim both cone tips at the knot, so the wings widen outwards.
      // Each cone is 0.3 long and centred 0.17 out, leaving its tip 0.02 from the middle.
      part(w, acc, "WingL", eng::makeCone(0.16f, 0, 0.3f), main, {-0.17f, 0.7f, 0}, {0, 0, -90});
      part(w, acc, "WingR", eng::makeCone(0.16f, 0, 0.3f), main, {0.17f, 0.7f, 0}, {0, 0, 90});
      part(w, acc, "Knot", eng::makeSphere(0.07f, 8, 6), main, {0, 0.7f, 0});
      break;
    case TrinketShape::Compass:
      wristRing(w, acc, "Strap", 0.55f, 0.08f, main);
      part(w, acc, "Dial", eng::makeCylinder(0.25f, 0.08f), trim, {0, 0.62f, 0});
      part(w, acc, "Needle", eng::makeBox({0.04f, 0.02f, 0.36f}),
           paint(look.name + "/Needle", {0.85f, 0.15f, 0.2f, 1}), {0, 0.67f, 0}, {0, 30, 0});
      break;
    case TrinketShape::Band:
      part(w, acc, "Band", eng::makeCylinder(0.58f, 0.25f), main, {}, {90, 0, 0});
      part(w, acc, "Buckle", eng::makeBox({0.25f, 0.08f, 0.3f}), trim, {0, 0.6f, 0});
      break;
    case TrinketShape::Shield:
      wristRing(w, acc, "Band", 0.55f, 0.06f, main);
      part(w, acc, "Shield", eng::makeBox({0.5f, 0.1f, 0.6f}), main, {0, 0.65f, 0});
      part(w, acc, "Boss", eng::makeSphere(0.1f, 10, 6), trim, {0, 0.72f, 0});
      break;
    case TrinketShape::Horseshoe:
      wristRing(w, acc, "Band", 0.55f, 0.05f, trim);
      part(w, acc, "Shoe", eng::makeTorus(0.18f, 0.05f), main, {0, 0.75f, 0}, {90, 0, 0});
      part(w, acc, "Nail", eng::makeSphere(0.04f, 8, 6), trim, {0, 0.93f, 0.05f});
      break;
    case TrinketShape::Flower:
      wristRing(w, acc, "Band", 0.55f, 0.05f, paint(look.name + "/Stem", {0.3f, 0.6f, 0.3f, 1}));
      part(w, acc, "Centre", eng::makeSphere(0.08f, 10, 6), trim, {0, 0.72f, 0});
      for (int i = 0; i < 5; ++i) {
        const float r = f(i) * 72 * eng::kDeg2Rad;
        part(w, acc, "Petal" + std::to_string(i), eng::makeSphere(0.09f, 10, 6), main,
             {0.15f * std::sin(r), 0.72f + 0.15f * std::cos(r), 0});
      }
      break;
  }
  // Kinematic, so gravity and collisions do not move the accessory and it stays where its parent
  // or a script puts it. It goes on the root, so the parts follow as one body.
  acc.addComponent<eng::Rigidbody>().setKinematic(true);
}

// A null parent makes a standalone template; otherwise the piece becomes an ordinary child of that
// parent. The offset is set in both cases, so a lone piece carries the same local position it has
// inside an outfit.
eng::Object& pieceRoot(eng::World& w, eng::Object* parent, const char* name, Vec3 at) {
  eng::Object& o = parent ? w.createObject(name, parent) : w.createTemplate(name);
  o.setLocalPosition(at);
  return o;
}

// Offsets shared by single pieces and outfits; changing one moves both alike. The sleeve, 4 long
// and centred at z -3, ends at -1, which overlaps the arm's fixed block (z -1.4 to 0.2) by 0.4 and
// hides the join.
constexpr Vec3 kShirtPlace{0, 0, -3};
constexpr Vec3 kAccessoryPlace{0, 0, 0.5f};

}  // namespace

eng::Object& buildArmTemplate(eng::World& w, const ArmLook& look) {
  eng::Object& arm = pieceRoot(w, nullptr, run::names::kArm, {});
  armUnder(w, arm, look);
  return arm;
}

eng::Object& buildShirtTemplate(eng::World& w, const ShirtLook& look) {
  eng::Object& shirt = pieceRoot(w, nullptr, "Shirt", kShirtPlace);
  shirtUnder(w, shirt, look);
  return shirt;
}

eng::Object& buildAccessoryTemplate(eng::World& w, const AccessoryLook& look) {
  eng::Object& acc = pieceRoot(w, nullptr, "Accessory", kAccessoryPlace);
  accessoryUnder(w, acc, look);
  return acc;
}

// Builds fresh copies of the three pieces beneath one root instead of reusing the single
// templates, so changing an outfit's objects leaves those templates alone. The child names match
// those of the single pieces.
eng::Object& buildOutfitTemplate(eng::World& w, const ShirtLook& shirt, const ArmLook& arm,
                                 const AccessoryLook& accessory) {
  eng::Object& outfit = w.createTemplate("Skin");
  shirtUnder(w, pieceRoot(w, &outfit, "Shirt", kShirtPlace), shirt);
  armUnder(w, pieceRoot(w, &outfit, run::names::kArm, {}), arm);
  accessoryUnder(w, pieceRoot(w, &outfit, "Accessory", kAccessoryPlace), accessory);
  return outfit;
}

namespace {

// The default pieces, as plain as the scene's own outfit: a sleeve, a bare hand, a watch.
void defaultShirtUnder(eng::World& w, eng::Object& shirt, const ShirtLook& look) {
  // The mesh goes on the shirt object itself, not on a child part as in shirtUnder. Only the main
  // colour of the look is read; its cut, trim and name have no effect here.
  shirt.addComponent<eng::MeshFilter>(eng::makeBox({1.5f, 1.5f, kSleeveLength}));
  shirt.addComponent<eng::MeshRenderer>(paint("Default/Shirt", look.main));
}

// Reads just the main colour, whatever shape the look names. The body must be kinematic here too,
// since accessoryUnder is not run for this piece.
void defaultAccessoryUnder(eng::World& w, eng::Object& acc, const AccessoryLook& look) {
  wristRing(w, acc, "Watch", 0.55f, 0.1f, paint("Default/Watch", look.main));
  acc.addComponent<eng::Rigidbody>().setKinematic(true);
}

}  // namespace

// Makes one template per item kind and files it under kindIndex, so callers look pieces up by
// ItemType and not by build order. The outfit and the single pieces are separate objects built
// from the same look.
DefaultTemplates buildDefaultTemplates(eng::World& w, const DefaultLook& look) {
  // Starts with empty slots. The four kinds are filled below; an item kind added later would stay
  // null until it gets a template here.
  DefaultTemplates out{};
  eng::Object& outfit = w.createTemplate("Skin");
  defaultShirtUnder(w, pieceRoot(w, &outfit, "Shirt", kShirtPlace), look.shirt);
  armUnder(w, pieceRoot(w, &outfit, run::names::kArm, {}), look.arm);
  defaultAccessoryUnder(w, pieceRoot(w, &outfit, "Accessory", kAccessoryPlace), look.accessory);
  out[kindIndex(ItemType::Skin)] = &outfit;
  eng::Object& shirt = pieceRoot(w, nullptr, "Shirt", kShirtPlace);
  defaultShirtUnder(w, shirt, look.shirt);
  out[kindIndex(ItemType::Shirt)] = &shirt;
  // The default arm is an ordinary ArmLook, so it needs no plain helper and has the same cuttable
  // part and hand poses as the others.
  out[kindIndex(ItemType::Arm)] = &buildArmTemplate(w, look.arm);
  eng::Object& accessory = pieceRoot(w, nullptr, "Accessory", kAccessoryPlace);
  defaultAccessoryUnder(w, accessory, look.accessory);
  out[kindIndex(ItemType::Accessory)] = &accessory;
  return out;
}

// Unlike the pieces above, the tile is a live child of the page rather than a template. It has
// three branches: the floating item holder, the plinth and the selected frame.
eng::Object& buildShopTile(eng::World& w, eng::Object& page) {
  auto& tile = w.createObject("Tile", &page);
  auto& floating = w.createObject(shop::names::kFloating, &tile);
  // At y 1.1 the placeholder, of radius 0.3, hangs down to 0.8, clear of the plinth's top at 0.3.
  floating.setLocalPosition({0, 1.1f, 0});
  floating.addComponent<hazards::BossHatController>();
  part(w, floating, "Placeholder", eng::makeSphere(0.3f), paint("TilePlaceholder", {0.5f, 0.5f, 0.55f, 1}));
  auto& plinth = w.createObject("Plinth", &tile);
  part(w, plinth, "Base", eng::makeCylinder(0.75f, 0.3f), paint("TilePlinth", {0.3f, 0.3f, 0.38f, 1}),
       {0, 0.15f, 0});
  plinth.setActive(false);  // the tiles show it once they are laid out
  // Its base has the same size and place as the plinth's, so showing both at once would make their
  // surfaces coincide. It starts hidden, so a new tile does not look selected.
  auto& frame = w.createObject("Selected", &tile);
  part(w, frame, "Base", eng::makeCylinder(0.75f, 0.3f), paint("TileFrame", {0.98f, 0.9f, 0.6f, 1}),
       {0, 0.15f, 0});
  part(w, frame, "Ring", eng::makeTorus(0.95f, 0.08f), paint("TileFrameRing", {1, 1, 1, 1}), {0, 0.32f, 0});
  frame.setActive(false);
  return tile;
}

}  // namespace content
