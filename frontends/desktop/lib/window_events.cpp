/*
 * Turns SDL's window and app events into flags, and works out where the game's column is drawn.
 * The handlers just set flags; the play loop acts on them after its batch of events, so several
 * resizes in a batch cost one measurement. After a resize, measure must run before placeView,
 * which uses the sizes it stored.
 */
#include "frontends/desktop/lib/window_events.h"

#include <SDL.h>

#include "frontends/desktop/lib/gl_window.h"
#include "render_gl/world_view.h"

namespace desktop {

namespace {
// Focus and minimising are separate flags, so a restored window stays paused until it also has the
// focus.
void onWindow(const SDL_WindowEvent& w, LoopState& s) {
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
}  // namespace

// Window events return true even when they change no flag, so the caller does not try them as
// input.
bool handleWindowEvent(const SDL_Event& e, LoopState& s) {
  switch (e.type) {
    case SDL_QUIT:
      s.running = false;
      return true;
    case SDL_WINDOWEVENT:
      onWindow(e.window, s);
      return true;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      s.minimised = true;
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      s.minimised = false;
      return true;
    default:
      return false;
  }
}

void measure(const GlWindow& window, PointerSpace& space) {
  window.drawableSize(space.drawableWidth, space.drawableHeight);
  window.windowSize(space.windowWidth, space.windowHeight);
  space.area = gameColumn(space.drawableWidth, space.drawableHeight);
}

void placeView(const PointerSpace& space, render_gl::WorldView& view) {
  const GameArea& a = space.area;
  // The area counts from the top and the origin from the bottom: a drawable 900 high with an area
  // at 50, 700 high, gives 150.
  view.renderer().setOrigin(a.x, space.drawableHeight - a.y - a.height);
}

}  // namespace desktop
