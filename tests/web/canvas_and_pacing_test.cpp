// The page's canvas sizing and pointer mapping, and its frame pacing on
// displays of every refresh rate.
#include <gtest/gtest.h>

#include <cmath>

#include "frontends/web/core/canvas_metrics.h"
#include "frontends/web/core/frame_pacer.h"

namespace web {
namespace {

TEST(CanvasMetrics, DrawingBufferIsTheCssSizeTimesTheRatioCappedWithItsShapeKept) {
  EXPECT_EQ(canvasPixels(540, 960, 1.0), (PixelSize{540, 960}));
  EXPECT_EQ(canvasPixels(390, 844, 2.0), (PixelSize{780, 1688}));
  // A 3x phone draws at 2x: 780x1688, not 1170x2532.
  EXPECT_EQ(canvasPixels(390, 844, 3.0), (PixelSize{780, 1688}));
  // A 2x tablet: 2048x2732 would cost more than 1080x1920, so it shrinks to that area, same shape.
  const PixelSize dense = canvasPixels(1024, 1366, 2.0);
  EXPECT_LE(static_cast<double>(dense.width) * dense.height, kMaxCanvasPixels * 1.001);
  EXPECT_GT(static_cast<double>(dense.width) * dense.height, kMaxCanvasPixels * 0.99);
  EXPECT_NEAR(static_cast<double>(dense.width) / dense.height, 1024.0 / 1366.0, 0.002);
  // Degenerate layouts still give a drawable canvas.
  EXPECT_EQ(canvasPixels(0, 0, 2.0), (PixelSize{1, 1}));
  EXPECT_EQ(canvasPixels(300, 500, 0.0), (PixelSize{300, 500})) << "a missing ratio counts as 1";
  EXPECT_EQ(canvasPixels(300, 500, std::nan("")), (PixelSize{300, 500}));
}

TEST(CanvasMetrics, PagePointsMapToDrawingBufferPixelsAndControlsMapBack) {
  // A canvas centred in a wide window: 405 CSS pixels wide from x = 100, drawn at 2x.
  const CssRect canvas{100, 0, 405, 720};
  const PixelSize pixels{810, 1440};
  eng::Vec2 p = pageToCanvas(100, 0, canvas, pixels);
  EXPECT_FLOAT_EQ(p.x, 0);
  EXPECT_FLOAT_EQ(p.y, 0);
  p = pageToCanvas(505, 720, canvas, pixels);
  EXPECT_FLOAT_EQ(p.x, 810);
  EXPECT_FLOAT_EQ(p.y, 1440);
  p = pageToCanvas(302.5, 180, canvas, pixels);
  EXPECT_FLOAT_EQ(p.x, 405);
  EXPECT_FLOAT_EQ(p.y, 360) << "window pixels from the upper left, as the input module takes them";

  // A control 200x100 pixels with its lower-left corner at (10, 20) of the game's screen.
  const CssRect back = canvasToPage(10, 20, 200, 100, canvas, pixels);
  EXPECT_DOUBLE_EQ(back.left, 105);
  EXPECT_DOUBLE_EQ(back.width, 100);
  EXPECT_DOUBLE_EQ(back.height, 50);
  EXPECT_DOUBLE_EQ(back.top, (1440.0 - 120.0) / 2.0) << "the top edge, measured from the top";
  // Its centre taps back onto the control's centre in screen pixels (y from the bottom).
  const eng::Vec2 centre =
      pageToCanvas(back.left + back.width / 2, back.top + back.height / 2, canvas, pixels);
  EXPECT_FLOAT_EQ(centre.x, 110);
  EXPECT_FLOAT_EQ(1440 - centre.y, 70);
}

// Counts the game frames a display at `hz` gets in `seconds`, and their steps.
struct DisplayRun {
  int frames = 0;
  double stepped = 0;
};
DisplayRun runDisplay(double hz, double seconds, int fps, double jitter = 0) {
  FramePacer pacer;
  DisplayRun run;
  const int callbacks = static_cast<int>(seconds * hz);
  for (int i = 0; i <= callbacks; ++i) {
    const double wobble = jitter * ((i * 7919) % 11 - 5) / 5.0;
    if (auto step = pacer.next(i / hz + wobble, fps)) {
      ++run.frames;
      run.stepped += *step;
    }
  }
  return run;
}

TEST(FramePacer, KeepsTheGamesRateOnDisplaysOfEveryRefreshRate) {
  for (double hz : {60.0, 90.0, 120.0, 144.0}) {
    const DisplayRun run = runDisplay(hz, 10, 60);
    EXPECT_NEAR(run.frames, 600, 6) << hz << " Hz";
    EXPECT_NEAR(run.stepped, 10.0, 0.1) << hz << " Hz: the steps add up to the time that passed";
  }
  EXPECT_NEAR(runDisplay(60, 10, 60, 0.002).frames, 600, 6) << "callbacks a little early or late still run";
  EXPECT_NEAR(runDisplay(30, 10, 60).frames, 300, 3) << "a slow display runs the game once per callback";
  EXPECT_NEAR(runDisplay(120, 10, 0).frames, 1200, 2) << "no rate asked for: every callback";
}

TEST(FramePacer, StepsAreClampedAndAResetForgetsThePause) {
  FramePacer pacer;
  EXPECT_FLOAT_EQ(*pacer.next(100.0, 60), 1.0f / 60.0f) << "the first frame";
  EXPECT_FLOAT_EQ(*pacer.next(100.5, 60), static_cast<float>(FramePacer::kMaxStep)) << "a stall moves 1/20 s";
  pacer.reset();
  EXPECT_FLOAT_EQ(*pacer.next(160.0, 60), 1.0f / 60.0f) << "after a pause: not the pause's length";
  const auto next = pacer.next(160.0 + 1.0 / 60.0, 60);
  ASSERT_TRUE(next);
  EXPECT_NEAR(*next, 1.0 / 60.0, 1e-5);
}

}  // namespace
}  // namespace web
