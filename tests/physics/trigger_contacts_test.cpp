// Trigger contacts: enter once, stay while overlapping, exit once, on both sides,
// including when one side is deactivated or destroyed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/physics/physics_scene.h"

namespace {

using physics_test::Scene;
using Journal = std::vector<std::string>;

// Notes every trigger call as "<self>:<phase>:<other>".
struct TriggerLog : eng::ComponentOf<TriggerLog> {
  // Has to be set before the first overlap: note() uses it unchecked. Both sides write to the same
  // journal, so their calls can be compared.
  Journal* journal = nullptr;
  void note(const char* phase, eng::Collider& other) {
    journal->push_back(object().name() + ":" + phase + ":" + other.object().name());
  }
  void onTriggerEnter(eng::Collider& other) override { note("enter", other); }
  void onTriggerStay(eng::Collider& other) override { note("stay", other); }
  void onTriggerExit(eng::Collider& other) override { note("exit", other); }
};

int count(const Journal& j, const std::string& entry) {
  return static_cast<int>(std::count(j.begin(), j.end(), entry));
}

// A blade-like static trigger and a hand-like kinematic box that code moves along x.
struct TriggerScene {
  Journal journal;  // outlives the world, which notifies at shutdown
  Scene s;
  // Both boxes are unit cubes on the x axis, so they overlap while the hand's x is between -1 and
  // 1.
  eng::Object& blade = s.box("blade", {0, 0, 0}, {1, 1, 1});
  eng::Object& hand = s.box("hand", {-3, 0, 0}, {1, 1, 1});

  TriggerScene() {
    blade.getComponent<eng::BoxCollider>()->isTrigger = true;
    hand.addComponent<eng::Rigidbody>().setKinematic(true);
    blade.addComponent<TriggerLog>().journal = &journal;
    hand.addComponent<TriggerLog>().journal = &journal;
  }
  void moveHandTo(float x) {
    // A jump, not a sweep: the hand is then held there for 0.1 s so that several steps see the new
    // place.
    hand.setPosition({x, 0, 0});
    s.run(0.1f);
  }
};

TEST(TriggerContacts, EnterOnceStayThenExitOnBothSides) {
  TriggerScene t;
  t.moveHandTo(-1.5f);  // close, not touching
  EXPECT_TRUE(t.journal.empty());
  // Three overlapping places in a row: moving inside the trigger must not count as entering again.
  t.moveHandTo(-0.5f);
  t.moveHandTo(0.0f);
  t.moveHandTo(0.5f);
  EXPECT_EQ(count(t.journal, "blade:enter:hand"), 1);
  EXPECT_EQ(count(t.journal, "hand:enter:blade"), 1);
  // The number of stays depends on how many steps run, so it gets a loose lower bound, while the
  // two sides must agree exactly.
  EXPECT_GT(count(t.journal, "blade:stay:hand"), 5);
  EXPECT_EQ(count(t.journal, "blade:stay:hand"), count(t.journal, "hand:stay:blade"));
  EXPECT_EQ(count(t.journal, "blade:exit:hand"), 0);
  t.moveHandTo(1.5f);
  t.moveHandTo(3.0f);
  EXPECT_EQ(count(t.journal, "blade:exit:hand"), 1);
  EXPECT_EQ(count(t.journal, "hand:exit:blade"), 1);
  t.journal.clear();
  t.s.run(0.2f);
  EXPECT_TRUE(t.journal.empty()) << "nothing after the exit";
}

TEST(TriggerContacts, DynamicBodyFallingThroughATrigger) {
  TriggerScene t;
  // Starts above the blade with no floor set, then turns dynamic, so gravity carries it in at the
  // top and out below.
  t.hand.setPosition({0, 3, 0});
  t.hand.getComponent<eng::Rigidbody>()->setKinematic(false);
  t.s.run(1.5f);
  EXPECT_EQ(count(t.journal, "blade:enter:hand"), 1);
  EXPECT_EQ(count(t.journal, "blade:exit:hand"), 1);
  EXPECT_LT(t.hand.position().y, -2.0f) << "a trigger does not stop bodies";
}

TEST(TriggerContacts, DeactivatedSideEndsTheContactAndComesBack) {
  TriggerScene t;
  t.moveHandTo(0.0f);
  t.hand.setActive(false);
  t.s.run(0.1f);
  EXPECT_EQ(count(t.journal, "blade:exit:hand"), 1);
  EXPECT_EQ(count(t.journal, "hand:exit:blade"), 0) << "an inactive object hears nothing";
  t.journal.clear();
  t.s.run(0.2f);
  EXPECT_TRUE(t.journal.empty());
  // The hand still stands at x = 0, so coming back counts as a new contact and both sides hear an
  // enter, the hand included.
  t.hand.setActive(true);
  t.s.run(0.1f);
  EXPECT_EQ(count(t.journal, "blade:enter:hand"), 1);
  EXPECT_EQ(count(t.journal, "hand:enter:blade"), 1);
}

TEST(TriggerContacts, DestroyedSideEndsTheContactWithoutCallsIntoIt) {
  for (const char* doomed : {"hand", "blade"}) {
    TriggerScene t;
    t.moveHandTo(0.0f);
    eng::Object& gone = std::string(doomed) == "hand" ? t.hand : t.blade;
    const std::string survivor = std::string(doomed) == "hand" ? "blade" : "hand";
    t.s.world.destroy(gone);
    // The object is not gone yet, so clearing here drops the enter and the stays but not the exit
    // still to come.
    t.journal.clear();
    t.s.run(0.2f);  // the destroy happens at the end of the first frame
    // Compares the whole journal: one exit to the survivor. A stay, or a call into the destroyed
    // side, would fail.
    EXPECT_EQ(t.journal, (Journal{survivor + ":exit:" + doomed})) << doomed;
    EXPECT_EQ(t.s.physics.triggerContactCount(), 0u);
  }
}

TEST(TriggerContacts, HandlerMayDestroyEitherSide) {
  struct DestroyOnEnter : eng::ComponentOf<DestroyOnEnter> {
    // Destroys the hand from inside the delivery of its own enter event. The blade must still get
    // the matching exit.
    void onTriggerEnter(eng::Collider& other) override { world().destroy(other.object()); }
  };
  TriggerScene t;
  t.blade.addComponent<DestroyOnEnter>();
  t.moveHandTo(0.0f);
  t.s.run(0.2f);
  EXPECT_FALSE(t.s.world.find("hand"));
  EXPECT_EQ(count(t.journal, "blade:enter:hand"), 1);
  EXPECT_EQ(count(t.journal, "blade:exit:hand"), 1);
}

TEST(TriggerContacts, HandlerMayAddCollidersAndBothSidesStillHear) {
  // Every collider joining makes room in the step's lists, the trigger events among them.
  struct SpawnOnEnter : eng::ComponentOf<SpawnOnEnter> {
    physics_test::Scene* scene = nullptr;
    // Adds 200 boxes in the middle of delivery, at x = 100, 102 and so on up to 498: far from the
    // blade and 1 apart, so they add no contacts.
    void onTriggerEnter(eng::Collider&) override {
      for (int i = 0; i < 200; ++i)
        scene->box("spawned", {100.0f + 2.0f * static_cast<float>(i), 0, 0}, {1, 1, 1});
    }
  };
  TriggerScene t;
  t.blade.addComponent<SpawnOnEnter>().scene = &t.s;
  t.moveHandTo(0.0f);
  EXPECT_EQ(count(t.journal, "blade:enter:hand"), 1);
  EXPECT_EQ(count(t.journal, "hand:enter:blade"), 1);
  t.moveHandTo(3.0f);
  EXPECT_EQ(count(t.journal, "blade:exit:hand"), 1);
  EXPECT_EQ(count(t.journal, "hand:exit:blade"), 1);
  // The blade, the hand and 200 boxes; a second enter would have made it 402.
  EXPECT_EQ(t.s.physics.colliderCount(), 202u);
}

}  // namespace
