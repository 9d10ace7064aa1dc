// Bonus bills: the disco look and its glow, and the bonus object that turns the stack.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "hazards/bucks_controller.h"
#include "hazards/disco_bucks.h"
#include "hazards/guillotine_controller.h"
#include "run/round_steps.h"
#include "tests/support/game_fixture.h"

using hazards::BucksController;

namespace {

using test::kFrame;

// Checks how a bill takes on and drops the disco look, how its hue moves, and how the bonus object
// gives that look to a whole stack. Bill sets up one bill in a bare world, with a plain and a
// disco material and a sparkles child that starts hidden. The tests of a single bill switch it
// with SetDisco and read the colour back from its renderer. The last two tests run the whole game,
// because they need its bill template, its stack and the guillotine's table pieces.
struct Bill {
  eng::World world;
  eng::Object& object = world.createObject("Bill");
  eng::Object& sparkles = world.createObject("Sparkles", &object);
  eng::MaterialPtr plain = std::make_shared<eng::Material>();
  eng::MaterialPtr disco = std::make_shared<eng::Material>();
  BucksController* bucks = nullptr;
  eng::MeshRenderer* renderer = nullptr;

  Bill() {
    plain->color = {0.4f, 0.8f, 0.4f, 1};
    disco->color = {1, 0.3f, 0.9f, 1};
    object.addComponent<eng::MeshFilter>(eng::makeBox());
    renderer = &object.addComponent<eng::MeshRenderer>(plain);
    bucks = &object.addComponent<BucksController>();
    bucks->defaultMaterial = plain;
    bucks->discoMaterial = disco;
    bucks->discoParticles = sparkles.ref();
    sparkles.setActive(false);
  }
  float hue() const { return eng::toHsv(renderer->sharedMaterial()->color).h; }
};

TEST(BucksDisco, DiscoBillOwnsItsGlowingMaterialAndSparkles) {
  Bill b;
  // Turning disco on gives the renderer a material private to this bill, so changing its hue
  // cannot recolour other bills that use the same disco material.
  b.bucks->SetDisco(true);
  EXPECT_TRUE(b.bucks->isDisco);
  EXPECT_TRUE(b.sparkles.activeSelf());
  EXPECT_NE(b.renderer->sharedMaterial(), b.disco) << "a copy of its own";
  EXPECT_NE(b.renderer->sharedMaterial(), b.plain);
  EXPECT_EQ(b.disco->color, (eng::Color{1, 0.3f, 0.9f, 1})) << "the template's material is untouched";
  b.bucks->SetDisco(false);
  EXPECT_FALSE(b.bucks->isDisco);
  EXPECT_FALSE(b.sparkles.activeSelf());
  EXPECT_EQ(b.renderer->sharedMaterial(), b.plain);
}

TEST(BucksDisco, HueTurnsAThirdAndAnEighthOfTheCirclePerSecond) {
  Bill b;
  b.bucks->SetDisco(true);
  b.world.tick(kFrame);
  // The glow is set up by the first frame after SetDisco. The starting hue is random, so the
  // colour seen now is the baseline and only later changes are measured.
  EXPECT_TRUE(b.bucks->_init);
  const eng::Color first = b.renderer->sharedMaterial()->color;
  const eng::Hsv firstHsv = eng::toHsv(first);
  EXPECT_NEAR(firstHsv.s, 0.85f, 1e-4f);
  EXPECT_NEAR(firstHsv.v, 0.85f, 1e-4f);
  float unwrapped = firstHsv.h, last = firstHsv.h;
  for (int i = 0; i < 240; ++i) {
    b.world.tick(kFrame);
    const float h = b.hue();
    float step = h - last;
    // Hue runs from 0 to 1 and starts over. Going from 0.997 to 0.00325 gives -0.99375, and adding
    // 1 restores the true step of 0.00625, which is 0.375 / 60.
    if (step < -0.5f) step += 1;  // wrapped from 1 to 0
    EXPECT_NEAR(step, kFrame * 0.375f, 1e-4f);
    unwrapped += step;
    last = h;
  }
  // 240 frames are 4 seconds, so the hue makes 1.5 turns; the sum of the steps is needed because
  // the raw hue cannot exceed one turn.
  EXPECT_NEAR(unwrapped - firstHsv.h, 4 * 0.375f, 1e-3f);
}

TEST(BucksDisco, EachBillStartsFromItsOwnRandomHue) {
  test::GameApp app;
  app.untilGameScene();
  run::GameController& gc = app.gc();
  eng::Object* container = gc.guillotine->bucksContainer.get();
  std::vector<BucksController*> bills;
  for (int i = 0; i < 4; ++i) {
    auto& bill = app.world().instantiate(*gc.roundSteps()->billTemplate(), container, true);
    bills.push_back(bill.getComponent<BucksController>());
    bills.back()->SetDisco(true);
  }
  app.frames(1);
  int distinct = 0;
  for (std::size_t i = 1; i < bills.size(); ++i)
    distinct += bills[i]->discoMaterial->color == bills[0]->discoMaterial->color ? 0 : 1;
  // The three later bills are each compared with the first. The colours can differ only if
  // discoMaterial is by now each bill's own copy, not the template's shared material.
  EXPECT_EQ(distinct, 3);
}

TEST(BucksBonusObject, TouchTurnsTheStackDiscoAndHidesForTwoSeconds) {
  test::GameApp app;
  app.untilGameScene();
  run::GameController& gc = app.gc();
  gc.guillotine->ResetGuillotine(3, 2, 0, false);
  gc.roundSteps()->layBills(3);
  // The bonus object dresses the table as one of its pieces.
  hazards::DiscoBucks* bonus = nullptr;
  eng::Object* tables = gc.guillotine->_guillotineTables.get();
  // A reset leaves some table pieces hidden, so each one is activated in turn until the piece
  // carrying the bonus component is found.
  for (std::size_t i = 0; i < tables->childCount() && !bonus; ++i) {
    tables->child(i)->setActive(true);
    bonus = tables->child(i)->getComponent<hazards::DiscoBucks>();
  }
  ASSERT_NE(bonus, nullptr);
  auto& holder = app.world().createObject("TestArm");
  auto& hand = app.world().createObject("TestHand", &holder);
  hand.setTag("Player");
  auto& touch = hand.addComponent<eng::BoxCollider>();
  // The trigger handler is called directly, so the result does not depend on the hand reaching the
  // object through physics.
  bonus->onTriggerEnter(touch);
  for (auto& bill : gc.roundSteps()->bills()) EXPECT_TRUE(bill->getComponent<BucksController>()->isDisco);
  EXPECT_FALSE(bonus->_mr->enabled());
  EXPECT_FALSE(bonus->_joinerMr->enabled());
  // Touching it while hidden turns the stack again.
  gc.roundSteps()->bills().front()->getComponent<BucksController>()->SetDisco(false);
  bonus->onTriggerEnter(touch);
  EXPECT_TRUE(gc.roundSteps()->bills().front()->getComponent<BucksController>()->isDisco);
  // 110 frames are about 1.83 s, still inside the two seconds; 15 more make about 2.08 s, just
  // past them. Both touches came before any frame ran, so they share one starting moment.
  app.frames(110);
  EXPECT_FALSE(bonus->_mr->enabled());
  app.frames(15);
  EXPECT_TRUE(bonus->_mr->enabled());
  EXPECT_TRUE(bonus->_joinerMr->enabled());
  // Bills stacked afterwards are plain.
  gc.roundSteps()->layBills(1);
  EXPECT_FALSE(gc.roundSteps()->bills().back()->getComponent<BucksController>()->isDisco);
}

}  // namespace
