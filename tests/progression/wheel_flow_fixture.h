// The whole app with helpers for the reward wheels: run a wheel to its stop,
// choose its result before it reports, and wait for the report.
#pragma once
#include <gtest/gtest.h>

#include "core/saved_state.h"
#include "progression/fortune_wheel_controller.h"
#include "progression/trophies_controller.h"
#include "tests/support/game_fixture.h"

namespace test {

// Frames until the wheel stops (at most ten seconds); false when it never does.
inline bool untilStopped(GameApp& app, progression::FortuneWheelController& wheel) {
  for (int i = 0; i < 600; ++i) {
    if (wheel.enabled() && wheel.object().activeInHierarchy() && !wheel.spinning()) return true;
    app.frames(1);
  }
  return false;
}

// Lets the stopped wheel report `result` (the stop's draw replaced before the
// report), then the frames the controller needs to take it in.
inline void reportResult(GameApp& app, progression::FortuneWheelController& wheel, int result) {
  ASSERT_TRUE(untilStopped(app, wheel));
  wheel.result = result;
  for (int i = 0; i < 120 && !wheel.isFinished; ++i) app.frames(1);
  ASSERT_TRUE(wheel.isFinished);
  app.frames(2);
}

}  // namespace test
