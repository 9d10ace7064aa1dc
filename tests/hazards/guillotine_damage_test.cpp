// Combo damage over the blades of a guillotine, and the explosion of a step's end.
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/rect_transform.h"
#include "hazards/boss_hat_controller.h"
#include "tests/hazards/guillotine_fixture.h"

namespace {

using hazards_test::GuillotineGame;

using GuillotineDamage = GuillotineGame;

// Checks how combos wear a guillotine down and how its explosion clears it away. Damage bends the
// current blade, pauses the others with it and moves on to the next; once no straight blade is
// left, the following call blows them all up. Explode does the same at once and also throws off
// the boss hat. Frames are run between calls so that the timed effects can finish.
TEST_F(GuillotineDamage, EachComboBendsOneMoreBladeAndTheLastBlowsItUp) {
  reset(1, 4, true, 3);
  bringIn(90);
  struct After {
    std::vector<bool> damaged;
    int current;
    bool warning;
  };
  const After steps[] = {
      {{true, false, false}, 1, true},
      {{true, true, false}, 2, true},
      {{true, true, true}, 2, true},
  };
  for (const After& a : steps) {
    g->Damage();
    EXPECT_EQ(damaged(), a.damaged);
    EXPECT_EQ(currentBladeIndex(), a.current);
    EXPECT_EQ(g->stunnedIndicator2->activeSelf(), a.warning);
    for (auto& b : g->blades) {
      EXPECT_FALSE(b->bladeActive) << "every blade pauses";
      EXPECT_FALSE(b->exploded);
    }
    // 70 frames are about 1.17 s, just past the one-second pause.
    app.frames(70);
    for (auto& b : g->blades) EXPECT_TRUE(b->bladeActive) << "and runs again a second later";
  }
  g->Damage();
  for (auto& b : g->blades) EXPECT_TRUE(b->exploded);
  EXPECT_FALSE(g->stunnedIndicator2->activeSelf()) << "no warning for a bent blade";
}

TEST_F(GuillotineDamage, CombosToDestroyAreOneMoreThanItsBlades) {
  for (int blades = 1; blades <= 3; ++blades) {
    if (blades == 1)
      reset(1, 2);
    else
      reset(1, 4, true, blades);
    bringIn(60);
    int combos = 0;
    while (combos < 10 && !g->blade->exploded) {
      g->Damage();
      ++combos;
      app.frames(70);
    }
    // One combo bends each blade and one more sets off the explosion: 2 for a single blade, 4 for
    // three. The limit of 10 ends the loop if it never explodes.
    EXPECT_EQ(combos, blades + 1) << blades << " blades";
  }
}

TEST_F(GuillotineDamage, DamageWarningSitsByTheBladeCountAndHeight) {
  reset(1, 4, true, 3);
  bringIn(60);
  g->Damage();
  auto* rect = g->stunnedIndicator2->getComponent<eng::ui::RectTransform>();
  ASSERT_NE(rect, nullptr);
  EXPECT_NEAR(rect->anchoredPosition.x, -31, 1e-3f);
  const float scale = g->blades[0]->root()->localScale().y;
  // A blade scale of 0.7 gives 110 and 0.9 gives 231.7, with 0.8 halfway at 170.85; scales outside
  // that range are held at its ends.
  EXPECT_NEAR(rect->anchoredPosition.y, eng::lerp(110.0f, 231.7f, eng::clamp01((scale - 0.7f) / 0.2f)),
              1e-3f);
  EXPECT_TRUE(g->stunnedParticles->object().activeSelf());
  EXPECT_NEAR(g->stunnedParticles->object().localPosition().y, scale / 0.9f * 10.25f, 1e-3f);
}

TEST_F(GuillotineDamage, ExplodeBlowsEveryBladeAndTheHatAway) {
  reset(1, 4, true);
  bringIn(90);
  hazards::BossHatController& hat = *g->bossHat;
  EXPECT_TRUE(hat.object().activeSelf());
  auto* hatBody = hat.getComponent<eng::Rigidbody>();
  ASSERT_NE(hatBody, nullptr);
  EXPECT_TRUE(hatBody->isKinematic());
  g->Explode();
  for (auto& b : g->blades) EXPECT_TRUE(b->exploded);
  EXPECT_FALSE(hat.enabled());
  EXPECT_FALSE(hatBody->isKinematic());
  // 40 frames are about 0.67 s, past the half second; the 60 that follow bring the total to about
  // 1.67 s, past the hat's 1.5 s.
  app.frames(40);
  EXPECT_TRUE(g->hide) << "the guillotine leaves half a second later";
  app.frames(60);
  EXPECT_FALSE(hat.object().activeSelf()) << "the hat goes 1.5 s after the blast";
  for (auto& b : g->blades) EXPECT_FALSE(b->object().activeSelf());

  // The next boss step puts the hat back; an ordinary step hides it.
  reset(1, 8, true);
  // The reference taken before the blast is still used, so this shows that the same hat object is
  // restored, not replaced by a new one.
  EXPECT_TRUE(hat.object().activeSelf());
  EXPECT_TRUE(hat.enabled());
  EXPECT_TRUE(hatBody->isKinematic());
  EXPECT_EQ(hat.object().localPosition(), hat._startPosition);
  reset(1, 9);
  EXPECT_FALSE(hat.object().activeSelf());
}

}  // namespace
