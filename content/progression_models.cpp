// The boss hats, the boss skins and the tier decorations, from primitives.
#include <memory>
#include <string>

#include "content/outfit_parts.h"
#include "content/progression_content.h"
#include "content/scenery.h"
#include "content/shapes.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "run/scene_names.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec3;

// How much bigger a hat is modelled than its parts below are written: big
// enough to read on top of a boss guillotine and on a trophy tile.
constexpr float kHatModelSize = 1.45f;

// Scales a model about its root: the root's own mesh and its children's places and sizes.
void enlarge(eng::Object& model, float by) {
  // The root's size is baked into a new mesh instead of its transform, because buildBossHat sets
  // the root's local scale afterwards and would overwrite a factor stored there.
  if (auto* filter = model.getComponent<eng::MeshFilter>(); filter && filter->sharedMesh)
    filter->sharedMesh = mergeParts({{filter->sharedMesh, {}, {}, Vec3::one() * by}}, "Hat");
  // Only direct children are touched. A deeper part, such as the bell on a jester's tail, grows
  // through its parent's scale; scaling it here too would apply 1.45 twice and make it about 2.1
  // times as big.
  for (std::size_t i = 0; i < model.childCount(); ++i) {
    eng::Object& part = *model.child(i);
    // The offset grows with the size, so the pieces keep touching: the top hat's crown moves from
    // y = 0.5 to 0.725 while its height goes from 0.9 to 1.305.
    part.setLocalPosition(part.localPosition() * by);
    part.setLocalScale(part.localScale() * by);
  }
}

// The hat's main piece sits on the template's root, so the root has a renderer of its own.
void rootPiece(eng::Object& hat, eng::MeshPtr mesh, const eng::MaterialPtr& material) {
  hat.addComponent<eng::MeshFilter>(std::move(mesh));
  hat.addComponent<eng::MeshRenderer>(material);
}

// Models the hat at its written size around the root; buildBossHat enlarges it afterwards. Meshes
// are centred on their own origin, so a cylinder 0.9 high at y = 0.5 spans 0.05 to 0.95. Negative
// z is the front, where the star, skull and eyes sit. Each shape calls rootPiece once, since
// enlarge scales a root mesh only if there is one.
void hatParts(eng::World& w, eng::Object& hat, const HatLook& look) {
  auto main = paint("Hat", look.main, 0.5f);
  auto trim = paint("HatTrim", look.trim, 0.6f);
  switch (look.shape) {
    case HatShape::TopHat:
      rootPiece(hat, eng::makeCylinder(0.75f, 0.08f), main);
      part(w, hat, "Crown", eng::makeCylinder(0.45f, 0.9f), main, {0, 0.5f, 0});
      // A band is a hundredth wider than the crown it wraps, 0.46 against 0.45 here; at the same
      // radius the two surfaces would coincide and flicker.
      part(w, hat, "Band", eng::makeCylinder(0.46f, 0.15f), trim, {0, 0.15f, 0});
      break;
    case HatShape::Crown:
      rootPiece(hat, eng::makeCylinder(0.55f, 0.4f), main);
      for (int i = 0; i < 5; ++i) {
        // Five points share the circle, 72 degrees apart, starting at +z. Point 1 lands at x =
        // 0.45 * sin 72 = 0.43 and z = 0.45 * cos 72 = 0.14.
        const float a = static_cast<float>(i) * 72 * eng::kDeg2Rad;
        part(w, hat, "Point" + std::to_string(i), eng::makeCone(0.13f, 0, 0.4f), main,
             {0.45f * std::sin(a), 0.4f, 0.45f * std::cos(a)});
        // The gem's centre lies at 0.56, just outside the rim's radius of 0.55, so about half of
        // the stone shows.
        part(w, hat, "Gem" + std::to_string(i), eng::makeSphere(0.08f), trim,
             {0.56f * std::sin(a), 0.05f, 0.56f * std::cos(a)});
      }
      break;
    case HatShape::Wizard:
      rootPiece(hat, eng::makeCylinder(0.8f, 0.06f), main);
      // The negative turn about x leans the tip toward the front, by about 0.1 over the upper half
      // of the cone.
      part(w, hat, "Cone", eng::makeCone(0.5f, 0, 1.4f), main, {0, 0.72f, 0}, {-8, 0, 0});
      part(w, hat, "Star", eng::makeSphere(0.12f), trim, {0, 0.7f, -0.42f});
      break;
    case HatShape::Cowboy:
      rootPiece(hat, eng::makeCylinder(0.9f, 0.06f), main);
      part(w, hat, "Crown", eng::makeCylinder(0.42f, 0.5f), main, {0, 0.28f, 0}, {}, {1, 1, 0.85f});
      // Takes the same flattening in z as the crown; a round band would stand away from the oval
      // at front and back.
      part(w, hat, "Band", eng::makeCylinder(0.43f, 0.1f), trim, {0, 0.1f, 0}, {}, {1, 1, 0.85f});
      break;
    case HatShape::Horns:
      rootPiece(hat, eng::makeSphere(0.5f, 24, 12), main);
      // A positive turn about z leans a part's top toward -x and a negative one toward +x, so the
      // left and right horns need opposite signs to spread outward.
      part(w, hat, "HornL", eng::makeCone(0.14f, 0, 0.7f), trim, {-0.45f, 0.35f, 0}, {0, 0, 35});
      part(w, hat, "HornR", eng::makeCone(0.14f, 0, 0.7f), trim, {0.45f, 0.35f, 0}, {0, 0, -35});
      break;
    case HatShape::Pirate:
      rootPiece(hat, eng::makeBox({1.4f, 0.35f, 0.55f}), main);
      part(w, hat, "Top", eng::makeSphere(0.42f), main, {0, 0.2f, 0}, {}, {1, 0.8f, 1});
      part(w, hat, "Skull", eng::makeSphere(0.12f), trim, {0, 0.12f, -0.3f});
      break;
    case HatShape::Chef:
      rootPiece(hat, eng::makeCylinder(0.45f, 0.5f), main);
      part(w, hat, "Puff", eng::makeSphere(0.58f), main, {0, 0.7f, 0}, {}, {1, 0.75f, 1});
      part(w, hat, "Band", eng::makeCylinder(0.46f, 0.08f), trim, {0, -0.18f, 0});
      break;
    case HatShape::Beret:
      rootPiece(hat, eng::makeCylinder(0.65f, 0.16f), main);
      part(w, hat, "Stem", eng::makeCylinder(0.05f, 0.15f), trim, {0, 0.15f, 0});
      break;
    case HatShape::Turban:
      rootPiece(hat, eng::makeTorus(0.4f, 0.2f), main);
      part(w, hat, "Dome", eng::makeSphere(0.45f), main, {0, 0.15f, 0});
      part(w, hat, "Gem", eng::makeSphere(0.12f), trim, {0, 0.15f, -0.58f});
      break;
    case HatShape::Helmet:
      rootPiece(hat, eng::makeSphere(0.5f), main);
      part(w, hat, "Visor", eng::makeBox({0.8f, 0.12f, 0.2f}), main, {0, -0.05f, -0.45f});
      // The top radius is larger than the base, so the plume widens upward.
      part(w, hat, "Plume", eng::makeCone(0.1f, 0.2f, 0.6f), trim, {0, 0.7f, 0.1f});
      break;
    case HatShape::Jester:
      rootPiece(hat, eng::makeCylinder(0.5f, 0.2f), main);
      for (int i = 0; i < 3; ++i) {
        // Gives -40, 0 and 40 degrees for the three tails. The sign is flipped when it is applied,
        // so the tail at x = -0.35 leans left and the one at 0.35 leans right.
        const float tilt = -40.0f + 40.0f * static_cast<float>(i);
        auto& horn = part(w, hat, "Tail" + std::to_string(i), eng::makeCone(0.16f, 0, 0.8f), main,
                          {0.35f * static_cast<float>(i - 1), 0.45f, 0}, {0, 0, -tilt});
        // A child of the tail, so it follows the tilt: 0.42 along the tail's own axis is just past
        // the tip at 0.4.
        part(w, horn, "Bell", eng::makeSphere(0.1f), trim, {0, 0.42f, 0});
      }
      break;
    case HatShape::Viking:
      rootPiece(hat, eng::makeSphere(0.5f), main);
      part(w, hat, "HornL", eng::makeCone(0.12f, 0, 0.8f), trim, {-0.55f, 0.25f, 0}, {0, 0, 60});
      part(w, hat, "HornR", eng::makeCone(0.12f, 0, 0.8f), trim, {0.55f, 0.25f, 0}, {0, 0, -60});
      break;
    case HatShape::Bowler:
      rootPiece(hat, eng::makeSphere(0.4f), main);
      part(w, hat, "Brim", eng::makeCylinder(0.6f, 0.05f), main, {0, -0.12f, 0});
      part(w, hat, "Band", eng::makeCylinder(0.41f, 0.08f), trim, {0, -0.05f, 0});
      break;
    case HatShape::Sombrero:
      rootPiece(hat, eng::makeCylinder(1.0f, 0.05f), main);
      part(w, hat, "Crown", eng::makeCone(0.4f, 0.22f, 0.6f), main, {0, 0.32f, 0});
      part(w, hat, "Band", eng::makeTorus(0.36f, 0.06f), trim, {0, 0.1f, 0});
      break;
    case HatShape::Halo:
      // Uses a material of its own instead of the shared main one, because the ring also glows in
      // its own colour.
      rootPiece(hat, eng::makeTorus(0.5f, 0.08f), paint("Halo", look.main, 0.8f, look.main));
      part(w, hat, "Glint", eng::makeSphere(0.08f), trim, {0.5f, 0.05f, 0});
      break;
    case HatShape::Mitre:
      rootPiece(hat, eng::makeCone(0.45f, 0.08f, 1.1f), main);
      // Runs right through the cone from front to back. Its half depth of 0.46 exceeds the base
      // radius of 0.45, so the stripe stands clear of the surface on both sides.
      part(w, hat, "Stripe", eng::makeBox({0.12f, 1.0f, 0.92f}), trim, {0, 0, 0});
      break;
    case HatShape::Propeller:
      rootPiece(hat, eng::makeSphere(0.45f, 24, 12), main);
      part(w, hat, "Stem", eng::makeCylinder(0.04f, 0.3f), trim, {0, 0.55f, 0});
      part(w, hat, "Blades", eng::makeBox({1.0f, 0.03f, 0.16f}), trim, {0, 0.7f, 0});
      break;
    case HatShape::Tiara:
      rootPiece(hat, eng::makeTorus(0.45f, 0.05f), main);
      // Three points at x = -0.25, 0 and 0.25. The middle one is 0.45 high and the outer two 0.3,
      // all centred at the same y, so it rises 0.075 above them.
      for (int i = 0; i < 3; ++i)
        part(w, hat, "Point" + std::to_string(i), eng::makeCone(0.08f, 0, 0.3f + (i == 1 ? 0.15f : 0.0f)),
             main, {0.25f * static_cast<float>(i - 1), 0.18f, -0.4f});
      part(w, hat, "Gem", eng::makeSphere(0.09f), trim, {0, 0.12f, -0.46f});
      break;
    case HatShape::Fez:
      rootPiece(hat, eng::makeCone(0.4f, 0.32f, 0.6f), main);
      part(w, hat, "Tassel", eng::makeCylinder(0.03f, 0.45f), trim, {0.3f, 0.1f, 0}, {0, 0, 20});
      break;
    case HatShape::Hood:
      rootPiece(hat, eng::makeCone(0.55f, 0.12f, 1.0f), main);
      part(w, hat, "EyeL", eng::makeSphere(0.08f), trim, {-0.15f, 0, -0.43f});
      part(w, hat, "EyeR", eng::makeSphere(0.08f), trim, {0.15f, 0, -0.43f});
      break;
  }
}

// The outfit's pieces keep the hand's geometry, so a full skin fits the arm's animations and cut.
constexpr float kSleeveLength = 4;

// The shirt is centred at z = -3 and 4 long, so it runs from -5 to -1, with the end nearer the
// hand at -1. Trim is parented to the shirt and placed in its local z, from -2 to 2; a change of
// kSleeveLength does not move the trim, whose places are written out below.
void sleeve(eng::World& w, eng::Object& skin, const SkinLook& look) {
  auto cloth = paint("Shirt", look.shirt, 0.25f, look.glow);
  auto trim = paint("ShirtTrim", look.shirtTrim, 0.4f, look.glow);
  auto& shirt = part(w, skin, "Shirt", eng::makeBox({1.5f, 1.5f, kSleeveLength}), cloth, {0, 0, -3});
  switch (look.cut) {
    case SleeveCut::Plain:
      part(w, shirt, "Cuff", eng::makeBox({1.6f, 1.6f, 0.3f}), trim, {0, 0, 1.9f});
      break;
    case SleeveCut::Striped:
      // Stripes sit at local z -1.5, -0.5, 0.5 and 1.5, and are 0.05 wider than the shirt so that
      // they show on its faces.
      for (int i = 0; i < 4; ++i)
        part(w, shirt, "Stripe" + std::to_string(i), eng::makeBox({1.55f, 1.55f, 0.22f}), trim,
             {0, 0, -1.5f + 1.0f * static_cast<float>(i)});
      break;
    case SleeveCut::Armored:
      // Plates 0.9 long every 1.2 leave a gap of 0.3 in which the cloth shows between them.
      for (int i = 0; i < 3; ++i)
        part(w, shirt, "Plate" + std::to_string(i), eng::makeBox({1.7f, 1.7f, 0.9f}), trim,
             {0, 0, -1.2f + 1.2f * static_cast<float>(i)});
      break;
    case SleeveCut::Furry:
      part(w, shirt, "Fur", eng::makeTorus(0.9f, 0.3f), trim, {0, 0, 1.9f}, {90, 0, 0});
      break;
    case SleeveCut::Robe:
      // Turning by -90 about x points the cone's narrow end back along the sleeve and its wide end
      // at the hand. It spans local z 1.0 to 2.2, and the hem goes round the mouth at 2.2.
      part(w, shirt, "Flare", eng::makeCone(1.3f, 0.85f, 1.2f), cloth, {0, 0, 1.6f}, {-90, 0, 0});
      part(w, shirt, "Hem", eng::makeTorus(1.15f, 0.08f), trim, {0, 0, 2.2f}, {90, 0, 0});
      break;
  }
}

// Hangs the accessory on the skin, beside the arm and not under the severable part, so it does not
// follow that part through the hierarchy. At z = 0.5 it sits round the forearm, which starts at
// 0.2. The group is not turned, so +y is up, and faces and stones sit there on the back of the
// hand.
void accessory(eng::World& w, eng::Object& skin, const SkinLook& look) {
  auto metal = paint("Accessory", look.accessoryColor, 0.8f, look.glow);
  auto& acc = w.createObject("Accessory", &skin);
  acc.setLocalPosition({0, 0, 0.5f});
  switch (look.accessory) {
    case AccessoryShape::Watch:
      // A torus lies flat around y; the 90 degree turn about x stands it up around z, the
      // direction of the arm. The other bands and the cuff's cylinder need the same turn.
      part(w, acc, "Watch", eng::makeTorus(0.55f, 0.1f), metal, {}, {90, 0, 0});
      part(w, acc, "Face", eng::makeCylinder(0.2f, 0.08f), paint("Face", {0.95f, 0.95f, 0.9f, 1}, 0.35f),
           {0, 0.6f, 0});
      break;
    case AccessoryShape::Bracelet:
      part(w, acc, "Bracelet", eng::makeTorus(0.56f, 0.07f), metal, {}, {90, 0, 0});
      part(w, acc, "Bracelet2", eng::makeTorus(0.56f, 0.07f), metal, {0, 0, 0.2f}, {90, 0, 0});
      break;
    case AccessoryShape::Ring:
      part(w, acc, "Band", eng::makeTorus(0.55f, 0.05f), metal, {}, {90, 0, 0});
      part(w, acc, "Stone", eng::makeSphere(0.14f), metal, {0, 0.6f, 0});
      break;
    case AccessoryShape::Gem:
      part(w, acc, "Band", eng::makeTorus(0.55f, 0.06f), paint("Band", {0.85f, 0.7f, 0.25f, 1}, 0.8f), {},
           {90, 0, 0});
      // Eight by four segments keep the sphere coarse, like a cut stone. It glows in the
      // accessory's own colour, where the other pieces take the skin's glow.
      part(w, acc, "Gem", eng::makeSphere(0.2f, 8, 4),
           paint("Gem", look.accessoryColor, 0.9f, look.accessoryColor), {0, 0.62f, 0});
      break;
    case AccessoryShape::Spikes:
      part(w, acc, "Band", eng::makeTorus(0.56f, 0.1f), metal, {}, {90, 0, 0});
      for (int i = 0; i < 6; ++i) {
        // Degrees are kept for the Euler turn and radians for the sine and cosine. Spike 1, at 60
        // degrees, lands at x = 0.61, y = 0.35, and the turn of -60 about z points its tip
        // straight away from the arm.
        const float a = static_cast<float>(i) * 60;
        const float r = a * eng::kDeg2Rad;
        part(w, acc, "Spike" + std::to_string(i), eng::makeCone(0.08f, 0, 0.3f), metal,
             {0.7f * std::sin(r), 0.7f * std::cos(r), 0}, {0, 0, -a});
      }
      break;
    case AccessoryShape::Feather:
      part(w, acc, "Band", eng::makeTorus(0.55f, 0.05f), metal, {}, {90, 0, 0});
      part(w, acc, "Feather", eng::makeCapsule(0.08f, 0.9f), metal, {0.3f, 0.8f, 0}, {0, 0, -25});
      break;
    case AccessoryShape::Chain:
      // Three rings at z = -0.15, 0 and 0.15 within the group.
      for (int i = 0; i < 3; ++i)
        part(w, acc, "Link" + std::to_string(i), eng::makeTorus(0.57f, 0.05f), metal,
             {0, 0, -0.15f + 0.15f * static_cast<float>(i)}, {90, 0, 0});
      break;
    case AccessoryShape::Cuff:
      part(w, acc, "Cuff", eng::makeCylinder(0.6f, 0.45f), metal, {}, {90, 0, 0});
      break;
  }
  // The body goes on the group, so all pieces move as one. While it is kinematic, gravity and
  // contacts do not move it off the wrist.
  acc.addComponent<eng::Rigidbody>().setKinematic(true);
}

// Builds the arm in two halves that meet at z = 0.2: the fixed piece, 1.6 long and centred at
// -0.6, ends there, and the severable part has its origin there. Keep the two in step, or a gap or
// overlap shows before any cut. The blood sits 0.8 from the fixed piece's centre, on that same end
// face.
void arm(eng::World& w, eng::Object& skin, const SkinLook& look) {
  auto flesh = paint("Hand", look.hand, 0.3f, look.glow);
  auto glove = paint("Glove", look.glove, 0.35f, look.glow);
  auto& armPiece = w.createObject(run::names::kArm, &skin);
  auto& fixed = part(w, armPiece, run::names::kArmFixed, eng::makeBox({1, 1, 1.6f}), flesh, {0, 0, -0.6f});
  addStumpBlood(w, fixed);

  auto& cuttable = addCuttablePart(w, armPiece);
  // In the severable part's frame y runs along the arm, so a length of 2 centred at y = 1 begins
  // exactly at the cut and reaches the hand.
  part(w, cuttable, "Forearm", eng::makeBox({0.9f, 2, 0.9f}), flesh, {0, 1, 0});
  // Both hand poses are children of the severable part, so whichever is showing leaves with it.
  auto& idle = w.createObject(run::names::kHandIdle, &cuttable);
  idle.setLocalPosition({0, 2.3f, 0});
  part(w, idle, "Palm", eng::makeBox({1.2f, 0.7f, 0.35f}), glove);
  // Fingers stand at x = -0.42, -0.14, 0.14 and 0.42, evenly about the middle of a palm 1.2 wide.
  for (int i = 0; i < 4; ++i)
    part(w, idle, "Finger" + std::to_string(i), eng::makeCapsule(0.1f, 0.6f), glove,
         {-0.42f + 0.28f * static_cast<float>(i), 0.6f, 0});
  auto& grab = w.createObject(run::names::kHandGrab, &cuttable);
  grab.setLocalPosition({0, 2.2f, 0});
  part(w, grab, "Fist", eng::makeSphere(0.6f), glove);
  // The fist takes up nearly the same place as the open hand, so the two must not be active
  // together; the template starts with the open one.
  grab.setActive(false);
}

}  // namespace

// The parts must exist before enlarge runs, as it only scales what it finds. The final size is
// 1.45 times the design's templateScale.
eng::Object& buildBossHat(eng::World& w, const BossDesign& boss, int id) {
  auto& hat = w.createTemplate("BossHat" + std::to_string(id));
  hatParts(w, hat, boss.hat);
  enlarge(hat, kHatModelSize);
  hat.setLocalScale(Vec3::one() * boss.hat.templateScale);
  return hat;
}

// The id goes unused because each skin's root has the same name, "Skin". The name cannot tell one
// boss's skin from another's, so keep the returned reference.
eng::Object& buildBossSkin(eng::World& w, const BossDesign& boss, int) {
  auto& skin = w.createTemplate("Skin");
  sleeve(w, skin, boss.skin);
  arm(w, skin, boss.skin);
  accessory(w, skin, boss.skin);
  return skin;
}

namespace {

// Carries the world and the parent so that estateOf can list its pieces briefly. It holds
// references only, so it must not outlive either; buildShowOff uses it as a local.
struct Estate {
  eng::World& w;
  eng::Object& root;
  eng::Object& add(const std::string& name, eng::MeshPtr mesh, Color color, Vec3 at, Vec3 euler = {},
                   float shininess = 0.3f, Color glow = Color::black()) {
    return part(w, root, name, std::move(mesh), paint(name, color, shininess, glow), at, euler);
  }
  // Takes the centre of the house on the ground, not of the walls. With a height of 1.5 the walls
  // span 0 to 1.5 and the roof, 1.05 high, spans 1.5 to 2.55.
  void house(Vec3 at, Vec3 size, Color walls, Color roof) {
    add("Walls", eng::makeBox(size), walls, at + Vec3{0, size.y / 2, 0});
    // A cone with four sides is a pyramid; turned by 45 degrees, its flat sides and not its
    // corners line up with the walls.
    add("Roof", eng::makeCone(size.x * 0.8f, 0, size.y * 0.7f, 4), roof,
        at + Vec3{0, size.y + size.y * 0.35f, 0}, {0, 45, 0});
    // Half as high as the walls and centred at a quarter, so it stands on the ground. The extra
    // 0.02 brings it out of the front wall, which would otherwise hide half its thickness.
    add("Door", eng::makeBox({size.x * 0.22f, size.y * 0.5f, 0.05f}), {0.35f, 0.2f, 0.1f, 1},
        at + Vec3{0, size.y * 0.25f, -size.z / 2 - 0.02f});
  }
};

constexpr Color kCardboard{0.72f, 0.55f, 0.35f, 1};
constexpr Color kCanvas{0.35f, 0.55f, 0.3f, 1};
constexpr Color kPlank{0.55f, 0.4f, 0.25f, 1};
constexpr Color kLog{0.45f, 0.28f, 0.15f, 1};
constexpr Color kBrick{0.75f, 0.35f, 0.28f, 1};
constexpr Color kSlate{0.3f, 0.32f, 0.38f, 1};
constexpr Color kStucco{0.95f, 0.9f, 0.8f, 1};
constexpr Color kTerracotta{0.8f, 0.4f, 0.22f, 1};
constexpr Color kPool{0.3f, 0.7f, 0.95f, 1};
constexpr Color kMarble{0.93f, 0.93f, 0.95f, 1};
constexpr Color kGlass{0.55f, 0.75f, 0.9f, 1};
constexpr Color kStone{0.6f, 0.6f, 0.62f, 1};
constexpr Color kGoldLeaf{0.98f, 0.78f, 0.2f, 1};
constexpr Color kBill{0.42f, 0.72f, 0.42f, 1};

// Pieces are placed around the ground centre, with y = 0 as the ground and negative z as the
// front. The default case serves tier 11, the last of kShowOffTiers, and also any number outside 0
// to 10, so raising the count without adding a case repeats the money heap.
void estateOf(Estate& e, int tier) {
  switch (tier) {
    case 0:  // a cardboard box
      e.add("Box", eng::makeBox({1.4f, 1, 1.2f}), kCardboard, {0, 0.5f, 0});
      e.add("Flap", eng::makeBox({1.4f, 0.04f, 0.6f}), kCardboard, {0, 1.1f, -0.75f}, {-35, 0, 0});
      break;
    case 1:  // a tent
      e.add("Tent", eng::makeCone(1.1f, 0, 1.5f, 4), kCanvas, {0, 0.75f, 0}, {0, 45, 0});
      // The pole is 1.8 high and the tent 1.5, so 0.3 of it sticks out at the top.
      e.add("Pole", eng::makeCylinder(0.04f, 1.8f), kLog, {0, 0.9f, 0});
      break;
    case 2:  // a shack
      e.house({}, {1.6f, 1.1f, 1.3f}, kPlank, kSlate);
      break;
    case 3:  // a log cabin with its chimney
      e.house({}, {1.9f, 1.2f, 1.5f}, kLog, {0.3f, 0.2f, 0.15f, 1});
      // Reaches y = 2.15, a little above the roof's peak at 2.04.
      e.add("Chimney", eng::makeBox({0.3f, 0.9f, 0.3f}), kBrick, {0.55f, 1.7f, 0.2f});
      break;
    case 4:  // a brick house
      e.house({}, {2, 1.5f, 1.6f}, kBrick, kSlate);
      e.add("Window", eng::makeBox({0.4f, 0.4f, 0.05f}), kGlass, {0.6f, 0.9f, -0.82f}, {}, 0.9f);
      break;
    case 5:  // a house with its garage
      e.house({}, {2, 1.5f, 1.6f}, kStucco, kTerracotta);
      e.add("Garage", eng::makeBox({1.1f, 0.9f, 1.4f}), kStucco, {1.6f, 0.45f, 0});
      break;
    case 6:  // a villa with a pool
      e.house({}, {2.4f, 1.4f, 1.8f}, kStucco, kTerracotta);
      e.add("Pool", eng::makeBox({1.6f, 0.08f, 1}), kPool, {0, 0.04f, -1.6f}, {}, 0.9f);
      break;
    case 7:  // a mansion with columns
      e.add("Hall", eng::makeBox({2.6f, 1.6f, 1.6f}), kMarble, {0, 0.8f, 0.2f});
      // Columns stand at x = -0.9, -0.3, 0.3 and 0.9, as high as the hall and just clear of its
      // front at z = -0.6.
      for (int i = 0; i < 4; ++i)
        e.add("Column" + std::to_string(i), eng::makeCylinder(0.12f, 1.6f), kMarble,
              {-0.9f + 0.6f * static_cast<float>(i), 0.8f, -0.75f});
      e.add("Pediment", eng::makeWedge({2.7f, 0.5f, 1.7f}), kMarble, {0, 1.85f, 0.1f}, {0, 90, 0});
      break;
    case 8:  // a glass tower
      e.add("Tower", eng::makeBox({1.1f, 3.2f, 1.1f}), kGlass, {0, 1.6f, 0}, {}, 0.95f);
      e.add("Top", eng::makeCylinder(0.1f, 0.6f), kStone, {0, 3.5f, 0});
      break;
    case 9:  // a castle
      e.add("Keep", eng::makeBox({2, 1.4f, 1.4f}), kStone, {0, 0.7f, 0});
      for (int i = 0; i < 2; ++i) {
        // The towers stand over the keep's ends at x = -1 and 1, covering its corners in part, and
        // each spire starts at the tower's top, 2.2.
        const float x = i == 0 ? -1.1f : 1.1f;
        e.add("Tower" + std::to_string(i), eng::makeCylinder(0.4f, 2.2f), kStone, {x, 1.1f, 0});
        e.add("Spire" + std::to_string(i), eng::makeCone(0.5f, 0, 0.8f), {0.25f, 0.3f, 0.7f, 1},
              {x, 2.6f, 0});
      }
      break;
    case 10:  // a golden palace
      e.add("Palace", eng::makeBox({2.4f, 1.4f, 1.6f}), kGoldLeaf, {0, 0.7f, 0}, {}, 0.9f);
      // Centred just above the palace's roof at 1.4, so little more than the upper half shows. The
      // finial starts at 2.2, sunk 0.1 into the dome's top so that no gap appears.
      e.add("Dome", eng::makeSphere(0.8f), kGoldLeaf, {0, 1.5f, 0}, {}, 0.9f, {0.15f, 0.12f, 0.02f, 1});
      e.add("Finial", eng::makeCone(0.15f, 0, 0.6f), kGoldLeaf, {0, 2.5f, 0}, {}, 0.9f);
      break;
    default:  // a mountain of money with a golden hand on top
      e.add("Heap", eng::makeCone(1.5f, 0.2f, 1.6f), kBill, {0, 0.8f, 0});
      // Each bundle is turned 20 degrees more than the last, from 0 to 80, so the row looks
      // dropped and not stacked.
      for (int i = 0; i < 5; ++i)
        e.add("Bundle" + std::to_string(i), eng::makeBox({0.6f, 0.15f, 0.3f}), kBill,
              {-1.0f + 0.5f * static_cast<float>(i), 0.1f, -1.2f}, {0, 20.0f * static_cast<float>(i), 0});
      e.add("Statue", eng::makeCapsule(0.25f, 1.1f), kGoldLeaf, {0, 2.1f, 0}, {}, 0.95f,
            {0.2f, 0.15f, 0.02f, 1});
      break;
  }
}

}  // namespace

// The place, turn and size go on the inner "Estate" object, not on the root. The root is put at
// the world origin when shown, and the decoration still lands on its spot on the table.
eng::Object& buildShowOff(eng::World& w, int tier) {
  auto& root = w.createTemplate("ShowOff" + std::to_string(tier));
  auto& estate = w.createObject("Estate", &root);
  estate.setLocalPosition(kShowOffSpot);
  estate.setLocalEulerAngles({0, -25, 0});
  // Scales the places of the pieces as well as their sizes: a house written 2 wide stands 1.5
  // wide.
  estate.setLocalScale(Vec3::one() * kShowOffSize);
  Estate e{w, estate};
  estateOf(e, tier);
  return root;
}

}  // namespace content
