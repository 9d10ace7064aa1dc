/*
 * Opens the window and its context together, trying weaker framebuffer settings until one works. A
 * GlWindow handed to the caller has both, and its destructor releases them along with the video
 * subsystem.
 */
#include "frontends/desktop/lib/gl_window.h"

#include <SDL.h>

#include <algorithm>

namespace desktop {

namespace {

// Shrinks a window that would not fit the display, keeping its shape.
void fitToDisplay(int& width, int& height) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  // The 1.0 means a window is never enlarged. With 1280 by 720 usable, 540 by 960 is scaled by
  // 0.7125 to about 384 by 684.
  const float scale = std::min({1.0f, 0.95f * static_cast<float>(usable.w) / static_cast<float>(width),
                                0.95f * static_cast<float>(usable.h) / static_cast<float>(height)});
  width = static_cast<int>(static_cast<float>(width) * scale);
  height = static_cast<int>(static_cast<float>(height) * scale);
}

// SDL reads these attributes when the window and context are created, so they must be set before
// each attempt; the reset drops whatever was set earlier.
void requestEs2(int depthBits, int samples) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
}

struct Attempt {
  int depthBits, samples;
};

}  // namespace

std::unique_ptr<GlWindow> GlWindow::open(const WindowSpec& spec, std::string* error) {
  // The driver is chosen when the video subsystem starts, so this hint has to come before
  // SDL_InitSubSystem.
  if (spec.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // ES contexts through EGL on X11 too, as on Wayland and the offscreen driver.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = std::string("SDL video: ") + SDL_GetError();
    return nullptr;
  }
  // Created only after SDL has started: from here on each return of null runs the destructor,
  // whose SDL_QuitSubSystem balances the init above.
  std::unique_ptr<GlWindow> w(new GlWindow());
  int width = spec.width, height = spec.height;
  if (!spec.offscreen) fitToDisplay(width, height);
  Uint32 flags = SDL_WINDOW_OPENGL | (spec.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
  // Multisampling is given up first, then depth precision.
  const Attempt attempts[] = {{24, spec.samples}, {24, 0}, {16, 0}};
  for (const Attempt& a : attempts) {
    requestEs2(a.depthBits, a.samples);
    w->window_ = SDL_CreateWindow(spec.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, flags);
    if (!w->window_) continue;
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (w->context_) break;
    // The window goes too, since its pixel format was fixed at creation and the next attempt asks
    // for another.
    SDL_DestroyWindow(w->window_);
    w->window_ = nullptr;
  }
  if (!w->context_) {
    // The message is copied before the return destroys w, whose SDL calls could replace it.
    if (error) *error = std::string("OpenGL ES 2.0 context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  if (!spec.offscreen) SDL_GL_SetSwapInterval(1);
  return w;
}

GlWindow::~GlWindow() {
  // The context goes before the window it was made for; either may be null after a failed open().
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::drawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
}

void GlWindow::windowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

void GlWindow::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace desktop
