// Render cost of a frame at 540x960 in the software GL renderer, for the menu
// and for play: the time from building the passes to the finished picture
// (render + glFinish), with the CPU part (building and submitting, which in a
// software renderer includes its vertex work) apart, the heap allocations and
// the GL buffer storage made per frame. Apart again, the renderer's own CPU
// work without GL: collecting the draws and building the streamed batches.
#ifdef TALVERIN_HAVE_DESKTOP
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/app.h"
#include "bench/alloc_counter.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_queries.h"
#include "frontends/desktop/lib/gl_window.h"
#include "render_gl/effects_pass.h"
#include "render_gl/font_file.h"
#include "render_gl/gl.h"
#include "render_gl/mesh_pass.h"
#include "render_gl/renderer.h"
#include "render_gl/ui_pass.h"

namespace {

// Window, app screen and render calls share this size, so the layout matches the picture that is
// measured.
constexpr int kWidth = 540, kHeight = 960;

// The window opens on the first call and is then shared by later ones. A failed open is remembered
// as null too, so it is not tried again and each caller must check the result.
desktop::GlWindow* context() {
  static std::unique_ptr<desktop::GlWindow> window = [] {
    desktop::WindowSpec spec;
    spec.width = kWidth;
    spec.height = kHeight;
    spec.offscreen = true;
    return desktop::GlWindow::open(spec, nullptr);
  }();
  return window.get();
}

// Runs 150 frames of 1/60 s (2.5 s) to reach the menu. For play it then clicks the button and runs
// 90 more (1.5 s); if no such button is found, the frames still run without a click.
std::unique_ptr<app::App> gameAt540(bool playing) {
  app::AppConfig config;
  config.screenWidth = kWidth;
  config.screenHeight = kHeight;
  auto game = std::make_unique<app::App>(config);
  for (int i = 0; i < 150; ++i) game->frame(1.0f / 60);
  if (playing) {
    if (auto* play = eng::ui::findButton(game->world(), "PlayButton"))
      game->world().module<eng::ui::EventSystem>().click(*play);
    for (int i = 0; i < 90; ++i) game->frame(1.0f / 60);
  }
  return game;
}

// The order of the setup matters: the context must exist before the renderer makes GL calls, and
// the game is built last, so a failed setup costs no game start. The world is not stepped while
// timing, so every iteration draws the same moment.
void renderFrames(benchmark::State& state, bool playing) {
  if (!context()) {
    state.SkipWithError("no OpenGL ES 2.0 context");
    return;
  }
  std::string error;
  std::unique_ptr<render_gl::Renderer> renderer;
  // Baking and creating report into the same string, so one check of the renderer covers both
  // failures.
  if (auto atlas = render_gl::bakeGameAtlas(render_gl::gameFontPaths(), &error))
    renderer = render_gl::Renderer::create(std::move(*atlas), &error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto game = gameAt540(playing);
  for (int i = 0; i < 10; ++i) renderer->render(game->world(), kWidth, kHeight);  // buffers grown
  // Waits for the warm-up's GL work, which would otherwise be charged to the first timed frame.
  glFinish();
  double cpuSeconds = 0;
  std::int64_t frames = 0;
  double buffersMade = 0;
  const std::uint64_t allocsBefore = bench::allocationCount();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    renderer->render(game->world(), kWidth, kHeight);
    // Taken before glFinish, so waiting for the picture counts only in the benchmark's own time.
    cpuSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    glFinish();
    buffersMade += renderer->stats().buffersFilled;
    ++frames;
  }
  // Falls back to 1 so that a loop without frames divides by one, not zero. As an example, 0.6 s
  // over 200 frames gives 3 ms.
  const double n = frames ? static_cast<double>(frames) : 1;
  state.counters["cpu_ms"] = cpuSeconds / n * 1000;
  // Draw calls and triangles are read once, as the last render left them, while the buffers are
  // summed over the loop and averaged.
  state.counters["draw_calls"] = renderer->stats().drawCalls;
  state.counters["triangles"] = static_cast<double>(renderer->stats().triangles);
  state.counters["buffers_made_per_frame"] = buffersMade / n;
  state.counters["allocs_per_frame"] = static_cast<double>(bench::allocationCount() - allocsBefore) / n;
}

void BM_RenderMenu540x960(benchmark::State& state) { renderFrames(state, false); }
void BM_RenderPlay540x960(benchmark::State& state) { renderFrames(state, true); }
// Wall time is the measure because rendering may run on other threads; the CPU column then covers
// the whole process, not just this thread.
BENCHMARK(BM_RenderMenu540x960)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_RenderPlay540x960)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_RenderPassesPlay540x960(benchmark::State& state) {
  std::string error;
  auto atlas = render_gl::bakeGameAtlas(render_gl::gameFontPaths(), &error);
  if (!atlas) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto game = gameAt540(true);
  // The pointer is fetched once and stays usable because the game is not stepped after this.
  const eng::Camera* camera = eng::Camera::main(game->world());
  if (!camera) {
    state.SkipWithError("no main camera");
    return;
  }
  render_gl::MeshPass meshes;
  render_gl::EffectsPass effects;
  render_gl::UiPass ui(*atlas);
  const auto build = [&] {
    // The cast keeps this a float division: 540 / 960 gives 0.5625, where whole numbers would give
    // 0.
    const render_gl::View view = render_gl::View::of(*camera, static_cast<float>(kWidth) / kHeight);
    meshes.build(game->world(), view);
    effects.build(game->world(), view);
    ui.build(game->world());
  };
  // One build outside the timing lets the passes grow their storage, so the count below shows
  // steady frames.
  build();
  state.counters["allocs_per_frame"] = bench::allocationsPerIteration(state, build);
}
BENCHMARK(BM_RenderPassesPlay540x960)->Unit(benchmark::kMicrosecond);

}  // namespace
#endif
