// Lifecycle order, deferred destroy and liveness-checked references.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace {

using Journal = std::vector<std::string>;

// Each hook appends one entry of the form id:step@frame, so a whole run can be compared with a
// literal list. The note helper uses the journal pointer unchecked, so the pointer must be set
// before a hook can run, and the journal must outlive the component.
struct Recorder : eng::ComponentOf<Recorder> {
  Journal* journal = nullptr;
  std::string id;
  void note(const char* what) {
    journal->push_back(id + ":" + what + "@" + std::to_string(world().time().frameCount));
  }
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onUpdate() override { note("update"); }
  void onLateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
};

// The batch lives until this function returns. Create and enable are therefore noted after journal
// and id are filled in, yet before the caller goes on. On an inactive object they wait for its
// first activation.
Recorder& addRecorder(eng::Object& o, Journal& j, std::string id) {
  // Fields are set before the object goes live, as scene building does.
  eng::World::Batch batch(o.world());
  auto& r = o.addComponent<Recorder>();
  r.journal = &j;
  r.id = std::move(id);
  return r;
}

constexpr float kDt = 1.0f / 60;

TEST(Lifecycle, OrderAcrossFramesAndDestroyAtFrameEnd) {
  Journal j;  // outlives the world, which notifies at shutdown
  eng::World w;
  auto& obj = w.createObject("a");
  addRecorder(obj, j, "a");
  w.tick(kDt);
  w.tick(kDt);
  // The first tick is frame 1, so what happened before it carries @0. This request comes between
  // frames 2 and 3: the object still runs its whole update and late step in frame 3, then gets
  // disable and destroy with that same number.
  w.destroy(obj);
  EXPECT_TRUE(w.find("a"));  // still there until the end of the frame
  w.tick(kDt);
  EXPECT_EQ(j, (Journal{"a:create@0", "a:enable@0", "a:start@1", "a:update@1", "a:late@1", "a:update@2",
                        "a:late@2", "a:update@3", "a:late@3", "a:disable@3", "a:destroy@3"}));
  EXPECT_FALSE(w.find("a"));
}

struct Spawner : eng::ComponentOf<Spawner> {
  Journal* journal = nullptr;
  bool done = false;
  void onUpdate() override {
    // Without this guard another child would be created every frame. The one made in frame 1 gets
    // create and enable at once, but its start, update and late steps begin in frame 2.
    if (done) return;
    done = true;
    addRecorder(world().createObject("child"), *journal, "b");
  }
};

TEST(Lifecycle, ObjectCreatedDuringFrameUpdatesFromNextFrame) {
  Journal j;  // outlives the world, which notifies at shutdown
  eng::World w;
  {
    eng::World::Batch batch(w);
    w.createObject("spawner").addComponent<Spawner>().journal = &j;
  }
  w.tick(kDt);
  w.tick(kDt);
  EXPECT_EQ(j, (Journal{"b:create@1", "b:enable@1", "b:start@2", "b:update@2", "b:late@2"}));
}

TEST(Lifecycle, DeactivationAndComponentAddedAtRunTime) {
  Journal j;  // outlives the world, which notifies at shutdown
  eng::World w;
  auto& parent = w.createObject("p");
  auto& child = w.createObject("c", &parent);
  // The child is inactive before the recorder is added, so closing the batch does not bring the
  // component to life and the journal stays empty through the tick.
  child.setActive(false);
  addRecorder(child, j, "c");
  w.tick(kDt);
  EXPECT_TRUE(j.empty()) << "no creation step before the object is first active";
  child.setActive(true);
  // The child's own flag stays set here; it only stops being active through its parent. Its
  // recorder is disabled at once, and enabled again when the parent returns, without a second
  // create.
  parent.setActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  parent.setActive(true);
  auto& late = addRecorder(parent, j, "p");
  late.setEnabled(false);
  late.setEnabled(true);
  EXPECT_EQ(j, (Journal{"c:create@1", "c:enable@1", "c:disable@1", "c:enable@1", "p:create@1", "p:enable@1",
                        "p:disable@1", "p:enable@1"}));
}

// A component disabled before its first frame waits, however long, and starts once on
// the first frame after it is enabled again; one with no per-frame step is never stepped.
TEST(Lifecycle, ADisabledComponentStartsOnceWhenEnabledAndStepsAreOnlyThoseItHas) {
  Journal j;
  eng::World w;
  auto& obj = w.createObject("a");
  auto& r = addRecorder(obj, j, "a");
  // Create, enable and disable all fall in frame 0, before any start. Three ticks then move the
  // counter to 3 without a step, so the second enable reads @3 and the only start @4.
  obj.setActive(false);
  for (int i = 0; i < 3; ++i) w.tick(kDt);
  obj.setActive(true);
  w.tick(kDt);
  w.tick(kDt);
  EXPECT_EQ(j, (Journal{"a:create@0", "a:enable@0", "a:disable@0", "a:enable@3", "a:start@4", "a:update@4",
                        "a:late@4", "a:update@5", "a:late@5"}));
  EXPECT_TRUE(r.started());

  struct UpdateOnly : eng::ComponentOf<UpdateOnly> {
    void onUpdate() override {}
  };
  struct Still : eng::ComponentOf<Still> {};
  // These components belong to no object, so no hook runs and the null journal is not touched. The
  // mask reflects which per-frame hooks a type overrides: both for Recorder, one for UpdateOnly,
  // none for Still.
  EXPECT_EQ(Recorder().steps(), eng::Component::kUpdateStep | eng::Component::kLateStep);
  EXPECT_EQ(UpdateOnly().steps(), eng::Component::kUpdateStep);
  EXPECT_EQ(Still().steps(), 0);
}

TEST(Lifecycle, ReferencesToDestroyedTargetsReadAsEmpty) {
  Journal j;  // outlives the world, which notifies at shutdown
  eng::World w;
  auto& obj = w.createObject("gone");
  eng::Ref<Recorder> comp = &addRecorder(obj, j, "g");
  eng::Ref<eng::Object> ref = obj.ref();
  auto& child = w.createObject("kid", &obj);
  eng::Ref<eng::Object> childRef = child.ref();
  w.destroy(obj);
  // Destroy only queues the object, so the reference still holds until the tick ends. The child
  // and the component are never destroyed by name here; they go with the object.
  EXPECT_TRUE(ref);
  w.tick(kDt);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(comp);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(w.objectCount(), 0u);
}

TEST(Lifecycle, DestroyingOneComponentKeepsTheObject) {
  Journal j;  // outlives the world, which notifies at shutdown
  eng::World w;
  auto& obj = w.createObject("o");
  auto& r = addRecorder(obj, j, "r");
  eng::Ref<Recorder> ref = &r;
  w.destroy(r);
  EXPECT_EQ(obj.getComponent<Recorder>(), nullptr) << "a component being destroyed is no longer found";
  w.tick(kDt);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(w.find("o"));
  EXPECT_EQ(obj.componentCount(), 0u);
}

// Destroys the next object, or a component of it, when its own object goes.
struct DestroysNext : eng::ComponentOf<DestroysNext> {
  eng::Ref<eng::Object> next;
  bool componentOnly = false;
  void onDestroy() override {
    // The target may already be gone when this notice arrives; the reference then gives null and
    // there is nothing to queue.
    eng::Object* o = next.get();
    if (!o) return;
    if (componentOnly)
      world().destroy(*o->getComponent<Recorder>());
    else
      world().destroy(*o);
  }
};

TEST(Lifecycle, DestroysQueuedByDestroyNoticesGoInTheSameFrameRoundAfterRound) {
  Journal j;  // outlives the world, which notifies at shutdown
  eng::World w;
  for (int round = 0; round < 3; ++round) {
    // first -> second (with a child) -> the recorder of third, which stays.
    auto& first = w.createObject("first");
    auto& second = w.createObject("second");
    auto& third = w.createObject("third");
    addRecorder(w.createObject("kid", &second), j, "kid");
    addRecorder(third, j, "third");
    first.addComponent<DestroysNext>().next = second.ref();
    auto& last = second.addComponent<DestroysNext>();
    last.next = third.ref();
    last.componentOnly = true;
    w.tick(kDt);
    // Drops the create, enable, start and step entries of the setup frame, leaving only what
    // follows the destroy of first.
    j.clear();
    w.destroy(first);
    w.tick(kDt);
    const std::string at = "@" + std::to_string(w.time().frameCount);
    // Both recorders still update in the frame that destroys them, because removal waits for its
    // end. Those entries are filtered out so that the comparison covers only the teardown order.
    std::erase_if(
        j, [](const std::string& e) { return e.find(":update@") != e.npos || e.find(":late@") != e.npos; });
    EXPECT_EQ(j,
              (Journal{"kid:disable" + at, "kid:destroy" + at, "third:disable" + at, "third:destroy" + at}))
        << "round " << round;
    EXPECT_FALSE(w.find("first"));
    EXPECT_FALSE(w.find("second"));
    EXPECT_FALSE(w.find("kid"));
    ASSERT_TRUE(w.find("third"));
    EXPECT_EQ(third.componentCount(), 0u);
    w.destroy(third);
    w.tick(kDt);
    EXPECT_EQ(w.objectCount(), 0u) << "round " << round;
  }
}

TEST(Lifecycle, FindByNameAndPathSkipsInactive) {
  eng::World w;
  auto& root = w.createObject("Root");
  auto& a = w.createObject("A", &root);
  w.createObject("B", &a);
  EXPECT_EQ(w.find("B"), root.findChild("A/B"));
  EXPECT_EQ(w.find("Root/A/B"), root.findChild("A/B"));
  a.setActive(false);
  // B was not deactivated itself; its inactive parent A is enough to hide it from the world's
  // search.
  EXPECT_EQ(w.find("B"), nullptr);
  EXPECT_NE(root.findChild("A/B"), nullptr) << "children are found whether active or not";
}

}  // namespace
