// Two apps in one process share nothing: each world has its own start-up object, publisher kit
// manager and main-thread executer, and one going away leaves the other's in place.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "publisher/global_manager.h"
#include "publisher/kit/main_thread_executer.h"
#include "publisher/kit/zentrope_sdk_manager.h"
#include "tests/support/game_fixture.h"

using publisher::GlobalManager;

namespace {

namespace zsk = UPM::ZentropeStarterKit;

// Looks the executer up by name within one world only; the result is null when that world has
// none.
eng::Object* executerObject(eng::World& w) {
  return w.find(std::string(zsk::MainThreadExecuter::ObjectName));
}

TEST(TwoWorlds, EachHasItsOwnStartUpKitAndExecuter) {
  // Started before either app, so a duplicate warning from either start-up would be caught.
  eng::LogCapture capture;
  // Held by pointer so that the first app can be ended while the second, made later, keeps
  // running.
  auto first = std::make_unique<test::GameApp>();
  first->untilGameScene();
  test::GameApp second;
  second.untilGameScene();

  GlobalManager* firstManager = GlobalManager::GetInstance(first->world());
  GlobalManager* secondManager = GlobalManager::GetInstance(second.world());
  ASSERT_TRUE(firstManager && secondManager);
  EXPECT_NE(firstManager, secondManager);
  EXPECT_EQ(&secondManager->world(), &second.world()) << "the second world started its own services";

  zsk::ZentropeSdkManager* firstKit = zsk::ZentropeSdkManager::liveInstance(first->world());
  zsk::ZentropeSdkManager* secondKit = zsk::ZentropeSdkManager::liveInstance(second.world());
  ASSERT_TRUE(firstKit && secondKit);
  EXPECT_NE(firstKit, secondKit);
  EXPECT_TRUE(secondKit->isAwoken());
  EXPECT_FALSE(capture.contains("already exists")) << "neither kit manager took the other for a duplicate";

  // The second world is initialised last, and the static Instance() is expected to reach that one.
  // Swapping these two calls would change what the checks below ask.
  zsk::MainThreadExecuter::Initialize(first->world());
  zsk::MainThreadExecuter::Initialize(second.world());
  ASSERT_TRUE(executerObject(first->world()));
  ASSERT_TRUE(executerObject(second.world()));
  auto live = zsk::MainThreadExecuter::Instance();
  ASSERT_TRUE(live);
  EXPECT_EQ(&live.value()->object(), executerObject(second.world())) << "the static API reaches the live kit";

  // Ends the first world, then gives the second two frames in which a wrongly shared teardown
  // could show. The manager, kit and executer must be the very same objects as before, not
  // replacements.
  first.reset();
  second.frames(2);
  EXPECT_EQ(GlobalManager::GetInstance(second.world()), secondManager);
  EXPECT_EQ(zsk::ZentropeSdkManager::liveInstance(second.world()), secondKit);
  live = zsk::MainThreadExecuter::Instance();
  ASSERT_TRUE(live);
  EXPECT_EQ(&live.value()->object(), executerObject(second.world()));
}

}  // namespace
