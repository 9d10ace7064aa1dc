#include <gtest/gtest.h>

#include <string>

#include "engine/core/scenes.h"
#include "engine/core/world.h"

namespace {

// A scene's preparation takes one piece per loading frame, never adds a frame to
// the load, finishes before the first build, and is not done again on a reload.
TEST(ScenePreparation, OnePiecePerLoadingFrameAllBeforeTheBuildAndOnlyOnce) {
  eng::World w;
  std::string log;
  w.scenes().add(0, "Start", [](eng::World&) {});
  w.scenes().add(1, "Game", [&](eng::World&) { log += "build;"; },
                 {[&] { log += "a;"; }, [&] { log += "b;"; }, [&] { log += "c;"; }, [&] { log += "d;"; }});
  w.scenes().activate(w, 0);
  auto load = w.scenes().loadAsync(1);
  w.tick(1.0f / 60);
  EXPECT_EQ(log, "a;");
  int frames = 1;
  while (!load->isDone() && frames < 10) {
    w.tick(1.0f / 60);
    ++frames;
  }
  EXPECT_EQ(frames, 4) << "the load takes as many frames as one with nothing to prepare";
  EXPECT_EQ(log, "a;b;c;d;build;");
  w.scenes().load(1);
  w.tick(1.0f / 60);
  EXPECT_EQ(log, "a;b;c;d;build;build;");
}

// A scene's finishing work starts the frame after its build, runs once a frame until it
// says it is done, and starts again with the next build of the scene.
TEST(ScenePreparation, FinishingRunsAFrameAtATimeAfterEachBuildUntilDone) {
  eng::World w;
  std::string log;
  int calls = 0;
  w.scenes().add(0, "Start", [](eng::World&) {});
  w.scenes().add(
      1, "Game", [&](eng::World&) { log += "build;"; }, {},
      [&] {
        log += "finish;";
        return ++calls >= 2;
      });
  w.scenes().activate(w, 0);
  w.scenes().loadAsync(1);
  for (int frame = 0; frame < 4; ++frame) w.tick(1.0f / 60);
  EXPECT_EQ(log, "build;");
  for (int frame = 0; frame < 4; ++frame) w.tick(1.0f / 60);
  EXPECT_EQ(log, "build;finish;finish;");
  w.scenes().load(1);
  for (int frame = 0; frame < 4; ++frame) w.tick(1.0f / 60);
  EXPECT_EQ(log, "build;finish;finish;build;finish;");
}

}  // namespace
