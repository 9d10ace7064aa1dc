// An SDL window with an OpenGL ES 2.0 context current on the calling thread.
// Offscreen windows use SDL's offscreen video driver (EGL underneath), so they
// work without any display; they must be the first use of SDL video in the
// process.
#pragma once
#include <memory>
#include <string>

struct SDL_Window;

namespace desktop {

struct WindowSpec {
  int width = 540;
  int height = 960;
  bool offscreen = false;
  int samples = 0;  // multisampled edges (costly in software GL); falls back to none when refused
  std::string title = "Talverin";
};

class GlWindow {
 public:
  // Null, with *error set, when no window or no ES 2.0 context can be made.
  static std::unique_ptr<GlWindow> open(const WindowSpec& spec, std::string* error);
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow();

  // Pixels of the framebuffer (may differ from window units on high-density screens).
  void drawableSize(int& width, int& height) const;
  // Window units, as mouse events report them.
  void windowSize(int& width, int& height) const;
  void swap();
  SDL_Window* sdlWindow() const { return window_; }

 private:
  GlWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace desktop
