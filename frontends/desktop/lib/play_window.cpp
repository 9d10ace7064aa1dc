#include "frontends/desktop/lib/play_window.h"

#include <SDL.h>

#include <cstdio>

#include "app/app.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "frontends/desktop/lib/frame_clock.h"
#include "frontends/desktop/lib/gl_window.h"
#include "frontends/desktop/lib/sdl_input.h"
#include "frontends/openal/mix_stream.h"
#include "render_gl/world_view.h"

namespace desktop {

namespace {

struct LoopState {
  bool running = true;
  bool focused = true;
  bool minimised = false;
  bool paused = false;
  bool resized = true;
};

void handleWindowEvent(const SDL_WindowEvent& w, LoopState& s) {
  switch (w.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      s.resized = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      s.focused = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      s.focused = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      s.minimised = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      s.minimised = false;
      break;
    default:
      break;
  }
}

void handleEvent(const SDL_Event& e, LoopState& s, const PointerSpace& space, eng::Input& input) {
  switch (e.type) {
    case SDL_QUIT:
      s.running = false;
      break;
    case SDL_WINDOWEVENT:
      handleWindowEvent(e.window, s);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      s.minimised = true;
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      s.minimised = false;
      break;
    default:
      if (!s.paused) forwardInput(e, space, input);
      break;
  }
}

// Reads the window's size and puts the game's column in it.
void measure(const GlWindow& window, PointerSpace& space) {
  window.drawableSize(space.drawableWidth, space.drawableHeight);
  window.windowSize(space.windowWidth, space.windowHeight);
  space.area = gameColumn(space.drawableWidth, space.drawableHeight);
}

void fitGame(const PointerSpace& space, eng::World& world, render_gl::WorldView& view) {
  const GameArea& a = space.area;
  if (a.width != world.screen().width || a.height != world.screen().height)
    world.screen().setSize(a.width, a.height);
  view.renderer().setOrigin(a.x, space.drawableHeight - a.y - a.height);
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
  measure(*window, space);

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
    SDL_Event e;
    // While paused, sleep until something happens.
    if (state.paused ? SDL_WaitEventTimeout(&e, 250) : SDL_PollEvent(&e)) {
      do handleEvent(e, state, space, input);
      while (SDL_PollEvent(&e));
    }
    const bool pause = state.minimised || !state.focused;
    if (pause != state.paused) {
      state.paused = pause;
      app.setPaused(pause);
      if (sound) sound->setSuspended(pause);
      clock.reset();
    }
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
    if (options.framesGiven && ++frames >= options.run.frames) state.running = false;
  }
  return 0;
}

}  // namespace desktop
