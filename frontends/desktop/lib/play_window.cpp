/*
 * Runs the live game loop, or hands over to playRecorded when a boards address is set. Each pass
 * takes in events, settles whether the game is paused, applies a pending resize, and then steps,
 * sounds, draws and paces one frame. LoopState carries what the events found to the later steps,
 * and PointerSpace ties the window's measurements to both input and view.
 */
#include "frontends/desktop/lib/play_window.h"

#include <SDL.h>

#include <cstdio>

#include "app/app.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "frontends/desktop/lib/frame_clock.h"
#include "frontends/desktop/lib/gl_window.h"
#include "frontends/desktop/lib/recorded_play.h"
#include "frontends/desktop/lib/sdl_input.h"
#include "frontends/desktop/lib/window_events.h"
#include "frontends/openal/mix_stream.h"
#include "render_gl/world_view.h"

namespace desktop {

namespace {

// Window events are handled even while paused, or the game could not resume; input is forwarded
// only when it is not paused.
void handleEvent(const SDL_Event& e, LoopState& s, const PointerSpace& space, eng::Input& input) {
  if (!handleWindowEvent(e, s) && !s.paused) forwardInput(e, space, input);
}

void fitGame(const PointerSpace& space, eng::World& world, render_gl::WorldView& view) {
  const GameArea& a = space.area;
  if (a.width != world.screen().width || a.height != world.screen().height)
    world.screen().setSize(a.width, a.height);
  // Needed even when the size is unchanged: widening a window can move the area sideways without
  // resizing it.
  placeView(space, view);
}

}  // namespace

int playInWindow(const Options& options) {
  std::string error;
  WindowSpec spec;
  spec.width = options.run.screenWidth;
  spec.height = options.run.screenHeight;
  auto window = GlWindow::open(spec, &error);
  if (!window) {
    std::fprintf(stderr, "talverin: %s\n", error.c_str());
    return 1;
  }
  PointerSpace space;
  // Comes before the app is made, because the config takes its screen size from the measured area,
  // not from the requested window.
  measure(*window, space);
  // With a boards server every session is recorded at a fixed step, so the server can replay it.
  if (!options.run.boardsUrl.empty()) return playRecorded(options, *window, space);

  app::AppConfig config;
  config.dataDir = options.run.dataDir;
  config.maySave = options.run.maySave;
  config.seed = options.run.seed;
  config.screenWidth = space.area.width;
  config.screenHeight = space.area.height;
  config.simulatedClock = false;
  config.askConsentAtFirstLaunch = true;  // no promotion library here: the game asks the player
  app::App app(config);
  eng::World& world = app.world();
  // Locals are destroyed in reverse order, so the sound and view go before the app whose world
  // they were given, and the window with its GL context outlasts them all.
  auto view = render_gl::WorldView::create(world, &error);
  if (!view) {
    std::fprintf(stderr, "talverin: %s\n", error.c_str());
    return 1;
  }
  auto sound = openal::MixStream::open(
      world.module<eng::Audio>(),
      {.framesPerBuffer = 768,  // about 17 ms at 44.1 kHz
       .noDevice = "audio: no sound device; playing silently",
       .noContext = "audio: the sound device has no usable context; playing silently"});
  auto& input = world.module<eng::Input>();

  LoopState state;
  FrameClock clock;
  int frames = 0;
  while (state.running) {
    // The paused wait ends after 250 ms at the latest, so the loop still comes round; a running
    // game only polls and never blocks here.
    SDL_Event e;
    // While paused, sleep until something happens.
    if (state.paused ? SDL_WaitEventTimeout(&e, 250) : SDL_PollEvent(&e)) {
      do handleEvent(e, state, space, input);
      while (SDL_PollEvent(&e));
    }
    const bool pause = state.shouldPause();
    // Acts only when the state changes. The clock is reset so that the first step after a pause
    // doesn't span it.
    if (pause != state.paused) {
      state.paused = pause;
      app.setPaused(pause);
      if (sound) sound->setSuspended(pause);
      clock.reset();
    }
    // A resize during a pause stays flagged and is applied on the first running pass.
    if (!state.running || state.paused) continue;
    if (state.resized) {
      state.resized = false;
      measure(*window, space);
      fitGame(space, world, *view);
    }
    app.frame(clock.nextStep());
    if (sound) sound->pump();
    view->render();
    window->swap();
    const int fps = world.time().targetFrameRate;
    clock.pace(fps > 0 ? fps : 60);
    // Passes spent paused are not counted, since they never get this far.
    if (options.framesGiven && ++frames >= options.run.frames) state.running = false;
  }
  return 0;
}

}  // namespace desktop
