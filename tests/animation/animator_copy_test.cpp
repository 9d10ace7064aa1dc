// Copies of an animated template play on their own, with their own handlers.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animation_module.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"

namespace {

// Removes the whole shout when its animation ends, as a shout text does.
struct ShoutEnd : eng::ComponentOf<ShoutEnd> {
  // Counted per component, so the test can tell whether a handler of the other copy or of the
  // template ran by mistake.
  int ended = 0;
  void onCreate() override {
    // The lambda holds this component's `this`, so a copy is only independent if it subscribes for
    // itself. The animator has to be on the object already, because the pointer is used unchecked.
    getComponent<eng::Animator>()->onEvent("End", *this, [this] {
      ++ended;
      // Destroys the parent, which is the whole instantiated "Shout", while the animator is still
      // in its event call. The object needs a parent, since the pointer is dereferenced directly.
      world().destroy(*object().parent());
    });
  }
};

TEST(AnimatorCopies, EachCopyAnimatesAndEndsOnItsOwn) {
  eng::World world;
  world.addModule(std::make_unique<eng::AnimationModule>());
  auto clip = std::make_shared<eng::AnimationClip>("Rise", 1);
  clip->addPosition("", {{0, {0, 0, 0}}, {1, {0, 10, 0}}}, eng::Axes::Y).addEvent(1, "End");
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->addState("Rise", clip);

  auto& tpl = world.createTemplate("Shout");
  auto& text = world.createObject("Text", &tpl);
  text.addComponent<eng::Animator>(controller);
  text.addComponent<ShoutEnd>();
  auto& canvas = world.createObject("Canvas");

  auto& first = world.instantiate(tpl, &canvas);
  eng::Ref<eng::Object> firstRef = first.ref();
  eng::Object* firstText = first.child(0);
  // The first copy gets a 0.5 s head start. After the shared third tick it stands at 0.75 s, so y
  // is 7.5, while the second has moved 0.25 * 0.5 = 0.125 s, so y is 1.25.
  for (int i = 0; i < 2; ++i) world.tick(0.25f);
  auto& second = world.instantiate(tpl, &canvas);
  eng::Object* secondText = second.child(0);
  second.child(0)->getComponent<eng::Animator>()->setSpeed(0.5f);
  world.tick(0.25f);

  EXPECT_NEAR(firstText->localPosition().y, 7.5f, 1e-5f);
  EXPECT_NEAR(secondText->localPosition().y, 1.25f, 1e-5f);
  EXPECT_EQ(text.localPosition().y, 0) << "the template never animates";
  EXPECT_EQ(first.child(0)->getComponent<eng::Animator>()->speed(), 1);

  world.tick(0.25f);  // the first copy reaches its end
  EXPECT_FALSE(firstRef) << "its own handler removed the first shout";
  EXPECT_EQ(secondText->getComponent<ShoutEnd>()->ended, 0);
  EXPECT_EQ(text.getComponent<ShoutEnd>()->ended, 0);
  EXPECT_NEAR(secondText->localPosition().y, 2.5f, 1e-5f);

  eng::Ref<eng::Object> secondRef = second.ref();
  // The second copy stands at 0.25 s and gains 0.125 s a tick, so it reaches its end at 1 s on the
  // sixth.
  for (int i = 0; i < 6; ++i) world.tick(0.25f);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(canvas.childCount(), 0u);
}

}  // namespace
