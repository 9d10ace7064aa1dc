// The fortune wheel on its own: the sector of an angle, a spin's length at
// any frame rate, its ticks, the stop with its flash and pointer dip, and the
// report one second later.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "platform/services.h"
#include "progression/fortune_wheel_controller.h"
#include "progression/wheel_face.h"
#include "services/recording_haptics.h"

using progression::FortuneWheelController;

namespace {

// Builds a wheel with six coloured sectors, a pointer and recording haptics in a bare world, and
// steps it with frames of a chosen length. The controller is wired while disabled, and enabling it
// is what starts a spin. A test then ticks until the wheel stops, which settles the result, and
// about one second further for the completion callback. That callback copies the wheel's state at
// the moment of the report, so tests can tell what is set before it from what is set after it.
class Wheel {
 public:
  Wheel() {
    auto services = std::make_unique<platform::Services>();
    auto recorder = std::make_unique<services::RecordingHaptics>();
    // The raw pointer is taken before the move, which leaves recorder empty; the recorder is then
    // owned through the services module given to the world.
    haptics = recorder.get();
    services->haptics = std::move(recorder);
    world.addModule(std::move(services));
    eng::World::Batch batch(world);
    auto& root = world.createObject("Wheel");
    root.addComponent<eng::ui::RectTransform>();
    wheel = &root.addComponent<FortuneWheelController>();
    // Disabled during the wiring, so that no spin starts before a test asks for one.
    wheel->setEnabled(false);
    wheel->wheel = world.createObject("Disk", &root).ref();
    auto& pointer = world.createObject("Pointer", &root);
    pointer.addComponent<eng::ui::RectTransform>().anchoredPosition = {0,
                                                                       FortuneWheelController::kPointerUpY};
    wheel->pointer = pointer.ref();
    for (int i = 0; i < 6; ++i) {
      auto& image = world.createObject("Sector" + std::to_string(i), &root).addComponent<eng::ui::Image>();
      const eng::Color c{0.1f * static_cast<float>(i), 0.2f, 0.3f, 1};
      image.color = c;
      // sectors and defaultColors share their index. The red part differs for each sector and
      // green is 0.2 in all of them, far below the 0.9 that the flash test asks for.
      wheel->sectors.push_back(&image);
      wheel->defaultColors.push_back(c);
    }
    // The callback captures this, so a Wheel has to stay at the address where it was built.
    wheel->completedCallback = [this] {
      ++reports;
      finishedDuringReport = wheel->isFinished;
      playedTimeDuringReport = wheel->playedTime;
    };
  }
  void frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) world.tick(dt);
  }
  // Frames until the wheel stops; -1 when it does not within a minute.
  int spinToStop(float dt) {
    // Frames count from 1, so the returned number includes the tick that stopped the wheel. At 60
    // frames a second the limit is about 3600 frames.
    for (int frame = 1; frame < static_cast<int>(60 / dt); ++frame) {
      world.tick(dt);
      if (!wheel->spinning()) return frame;
    }
    return -1;
  }
  float pointerY() { return wheel->pointer->getComponent<eng::ui::RectTransform>()->anchoredPosition.y; }

  eng::World world;
  services::RecordingHaptics* haptics = nullptr;
  FortuneWheelController* wheel = nullptr;
  int reports = 0;
  // Both snapshots start with values the report test does not expect, so a callback that never ran
  // cannot pass for a correct one.
  bool finishedDuringReport = true;
  int playedTimeDuringReport = -1;
};

TEST(WheelSector, FollowsTheAngleInSixtyDegreeSteps) {
  struct Case {
    float angle;
    int sector;
  } cases[] = {{0, 0},   {59.99f, 0}, {60.0f, 1},  {119.9f, 1}, {120, 2},   {180, 3},
               {240, 4}, {300, 5},    {359.9f, 5}, {360, 0},    {-0.5f, 5}, {725, 0}};
  // A boundary belongs to the sector it opens: 59.99 is still sector 0 and 60 is sector 1. Angles
  // outside one turn wrap, so -0.5 counts as 359.5 in sector 5 and 725 as 5 in sector 0.
  for (const Case& c : cases) EXPECT_EQ(FortuneWheelController::SectorOf(c.angle), c.sector) << c.angle;
}

TEST(WheelSector, AStopAtAnAngleReportsItsSector) {
  for (float angle : {60.0f, 359.9f}) {
    Wheel w;
    w.wheel->setEnabled(true);
    // Speed and angle are set after enabling, because the start of a spin sets both itself and
    // would overwrite them.
    w.wheel->_rotationSpeed = 0.01f;  // the next step stops it where it is
    w.wheel->setAngle(angle);
    w.frames(1);
    ASSERT_FALSE(w.wheel->spinning());
    EXPECT_EQ(w.wheel->result, angle < 100 ? 1 : 5) << angle;
  }
}

TEST(WheelFace, TheSectorUnderThePointerIsTheOneReported) {
  const float r = 100;
  for (int sector = 0; sector < 6; ++sector) {
    // The middle of the sector, for example 150 degrees for sector 2, where its badge must be
    // straight above the centre: x near 0 and y near the radius.
    const float angle = 60.0f * static_cast<float>(sector) + 30;
    const eng::Vec2 p = progression::WheelFace::badgePosition(sector, angle, r);
    EXPECT_NEAR(p.x, 0, 1e-3f) << sector;
    EXPECT_NEAR(p.y, r, 1e-3f) << "sector " << sector << " is at the top";
    EXPECT_EQ(FortuneWheelController::SectorOf(angle), sector);
  }
}

TEST(WheelSpin, LastsAboutFiveAndAHalfSecondsWhateverTheFrameRate) {
  struct Case {
    float dt;
    int frames;
  } cases[] = {{1.0f / 30, 163}, {1.0f / 60, 328}, {1.0f / 144, 0}};
  for (const Case& c : cases) {
    Wheel w;
    w.wheel->setEnabled(true);
    const int frames = w.spinToStop(c.dt);
    ASSERT_GT(frames, 0);
    // Frames times their length gives comparable seconds: 163 frames at 30 a second are about 5.43
    // s and 328 at 60 about 5.47 s.
    const float seconds = static_cast<float>(frames) * c.dt;
    EXPECT_GT(seconds, 5.3f) << c.dt;
    EXPECT_LT(seconds, 5.6f) << c.dt;
    // A frame count of 0 marks a rate that is held only to the range of seconds above.
    if (c.frames > 0) {
      EXPECT_NEAR(frames, c.frames, 1) << c.dt;
    }
  }
}

TEST(WheelSpin, StartsFromAWholeDegreeAtFullSpeed) {
  Wheel w;
  w.wheel->setEnabled(true);
  EXPECT_EQ(w.wheel->_rotationSpeed, FortuneWheelController::MaxSpeed);
  EXPECT_FALSE(w.wheel->isFinished);
  const float a = w.wheel->angle();
  // A cast to int and back changes any number with a fraction, so equality proves a whole degree.
  EXPECT_EQ(a, static_cast<float>(static_cast<int>(a)));
  EXPECT_GE(a, 0);
  EXPECT_LT(a, 360);
}

TEST(WheelSpin, TicksInMostFastFramesAndOnlyAtTheMarksNearTheEnd) {
  Wheel w;
  w.wheel->setEnabled(true);
  std::vector<int> ticks;  // ticks of each frame of the spin
  int before = 0;
  // The cap of 1000 frames ends the loop even if the wheel never stops; a normal spin takes about
  // 328.
  while (w.wheel->spinning() && ticks.size() < 1000) {
    w.frames(1);
    // The recorder's count runs on through the spin, so the ticks of one frame are the difference
    // from the count before it.
    const int now = w.haptics->count("impact:medium");
    ticks.push_back(now - before);
    before = now;
  }
  // More than 90 frames keep the first 30 and the last 60 from overlapping, and keep the unsigned
  // size() - 60 from wrapping around.
  ASSERT_GT(ticks.size(), 90u);
  int first = 0, last = 0;
  for (std::size_t i = 0; i < 30; ++i) first += ticks[i];
  for (std::size_t i = ticks.size() - 60; i < ticks.size(); ++i) last += ticks[i];
  EXPECT_GE(first, 20) << "turning 60 degrees a frame, nearly every frame passes a mark";
  EXPECT_LE(last, 1) << "the last second turns less than 60 degrees";
  EXPECT_EQ(w.haptics->count("notification:success"), 1) << "the stop";
}

TEST(WheelSpin, TheStopFlashesTheWinnerAndDipsThePointer) {
  Wheel w;
  w.wheel->setEnabled(true);
  ASSERT_GT(w.spinToStop(1.0f / 60), 0);
  const int winner = w.wheel->result;
  EXPECT_EQ(winner, FortuneWheelController::SectorOf(w.wheel->angle()));
  // Copied in the frame of the stop, before the fade has taken the colour back.
  const eng::Color flash = w.wheel->sectors[static_cast<std::size_t>(winner)]->color;
  EXPECT_GT(flash.g, 0.9f) << "the winner turns white, fading from the stop's frame";
  EXPECT_NEAR(w.pointerY(), FortuneWheelController::kPointerDipY, 1e-3f);
  w.frames(120);
  const eng::Color rest = w.wheel->defaultColors[static_cast<std::size_t>(winner)];
  const eng::Color now = w.wheel->sectors[static_cast<std::size_t>(winner)]->color;
  EXPECT_NEAR(now.r, rest.r, 0.05f);
  EXPECT_NEAR(now.g, rest.g, 0.05f);
  EXPECT_NEAR(w.pointerY(), FortuneWheelController::kPointerUpY, 0.5f) << "the pointer rises back";
}

TEST(WheelSpin, ReportsOneSecondAfterTheStopThenCountsAsFinished) {
  Wheel w;
  w.wheel->setEnabled(true);
  ASSERT_GT(w.spinToStop(1.0f / 60), 0);
  // 55 frames are about 0.92 s and the next 10 bring it to 1.08 s, so the two checks enclose the
  // one second with a few frames to spare.
  w.frames(55);
  EXPECT_EQ(w.reports, 0);
  EXPECT_FALSE(w.wheel->isFinished);
  w.frames(10);
  EXPECT_EQ(w.reports, 1);
  EXPECT_FALSE(w.finishedDuringReport) << "finished is set after the callback returns";
  EXPECT_EQ(w.playedTimeDuringReport, 1) << "the callback sees the spin counted";
  EXPECT_TRUE(w.wheel->isFinished);
}

TEST(WheelSpin, ASecondSpinCountsOnUnlessReset) {
  Wheel w;
  w.wheel->setEnabled(true);
  w.spinToStop(1.0f / 60);
  w.frames(65);
  ASSERT_EQ(w.wheel->playedTime, 1);
  w.wheel->setEnabled(false);
  // Switching the controller off and on starts another spin. playedTime is left alone by this, so
  // the second report raises it from 1 to 2.
  w.wheel->setEnabled(true);
  EXPECT_FALSE(w.wheel->isFinished) << "from the moment the second spin starts";
  EXPECT_TRUE(w.wheel->spinning());
  w.spinToStop(1.0f / 60);
  w.frames(65);
  EXPECT_EQ(w.wheel->playedTime, 2);
  EXPECT_EQ(w.reports, 2);
}

TEST(WheelSpin, DisablingFreezesTheWheel) {
  Wheel w;
  w.wheel->setEnabled(true);
  w.frames(10);
  w.wheel->setEnabled(false);
  // Read after disabling, so the ten frames that follow are all spent with the wheel switched off.
  const float a = w.wheel->angle();
  w.frames(10);
  EXPECT_EQ(w.wheel->angle(), a);
}

}  // namespace
