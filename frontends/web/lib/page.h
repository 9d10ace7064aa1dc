// The game on a web page: a WebGL 1 context on the page's canvas, the app
// with the browser's services, and one game frame per display refresh at the
// rate the game asks for. The canvas follows its CSS size times the device
// pixel ratio; a hidden page pauses the game (and reaches the ad service).
#pragma once
#include <memory>
#include <string>

#include "app/app.h"
#include "frontends/openal/mix_stream.h"
#include "frontends/web/core/canvas_metrics.h"
#include "frontends/web/core/frame_pacer.h"
#include "frontends/web/core/storage_prefs.h"
#include "frontends/web/core/web_services.h"
#include "frontends/web/lib/web_input.h"
#include "render_gl/world_view.h"

namespace web {

// Where the build puts the baked font atlas in the page's files.
inline constexpr const char* kAtlasPath = "/talverin/font.atlas";

class Page {
 public:
  Page();
  ~Page();
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  // Makes the context, the app and the renderer. False, with *error set for the player, when
  // the browser cannot run the game.
  bool start(std::string* error);
  // One display refresh.
  void refresh();
  void setHidden(bool hidden);

  app::App& app() { return *app_; }
  // Clickable controls with their place on the page in CSS pixels (for the page's tests).
  eng::Json controls();
  const LogRelay& log() const { return log_; }

 private:
  bool fitCanvas();
  // The drawing buffer's size in pixels, as [width, height] for the state.
  eng::Json drawingBufferJson() const;

  LogRelay log_;
  int logSink_ = 0;
  int context_ = 0;
  PixelSize pixels_;
  std::shared_ptr<StoragePrefsBackend> prefs_;
  std::unique_ptr<app::App> app_;
  std::unique_ptr<render_gl::WorldView> view_;
  std::unique_ptr<openal::MixStream> audio_;
  InputTarget input_;
  FramePacer pacer_;
  // Milliseconds a game step and a draw take, averaged over the last frames (for the report).
  double stepMs_ = 0, drawMs_ = 0;
  bool hidden_ = false;
  bool drewFirstFrame_ = false;
};

}  // namespace web
