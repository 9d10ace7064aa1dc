// The game on a web page: a WebGL 1 context on the page's canvas, the app
// with the browser's services, and one game frame per display refresh at the
// rate the game asks for. The canvas follows its CSS size times the device
// pixel ratio; a hidden page pauses the game (and reaches the ad service).
// A page that records its sessions (a SessionRecorder) plays each life at the fixed step instead,
// its input as script actions, and starts the next life after a game over.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/app.h"
#include "frontends/openal/mix_stream.h"
#include "frontends/web/core/canvas_metrics.h"
#include "frontends/web/core/frame_pacer.h"
#include "frontends/web/core/storage_prefs.h"
#include "frontends/web/core/web_services.h"
#include "frontends/web/lib/session_recorder.h"
#include "frontends/web/lib/web_input.h"
#include "render_gl/font_atlas.h"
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

  // Before start: every session is recorded by this recorder.
  void recordWith(std::unique_ptr<SessionRecorder> recorder) { recorder_ = std::move(recorder); }
  // Makes the context, the app and the renderer. False, with *error set for the player, when
  // the browser cannot run the game.
  bool start(std::string* error);
  // One display refresh.
  void refresh();
  void setHidden(bool hidden);

  // No app between two recorded lives, while the next one waits for its ticket.
  app::App* app() { return app_; }
  // Clickable controls with their place on the page in CSS pixels (for the page's tests).
  eng::Json controls();
  // The page's own part of the state its tests read.
  eng::Json webState();
  const LogRelay& log() const { return log_; }

 private:
  bool fitCanvas();
  // The world's view, sound and input for the app now in play.
  bool attach(std::string* error);
  void startLife();
  void endLife();
  void refreshRecorded();
  void draw();
  // Pauses the game (and its sound) while the page is hidden or turned sideways.
  void applyPause();
  // The drawing buffer's size in pixels, as [width, height] for the state.
  eng::Json drawingBufferJson() const;

  LogRelay log_;
  int logSink_ = 0;
  int context_ = 0;
  PixelSize pixels_;
  std::shared_ptr<StoragePrefsBackend> prefs_;
  std::shared_ptr<StoragePrefsBackend> deviceBests_;
  std::function<void(eng::World&)> prepareWorld_;
  std::unique_ptr<app::App> ownApp_;  // the app when the page records nothing
  app::App* app_ = nullptr;
  std::unique_ptr<SessionRecorder> recorder_;
  std::optional<render_gl::FontAtlas> atlas_;
  std::unique_ptr<render_gl::WorldView> view_;
  std::unique_ptr<openal::MixStream> audio_;
  InputTarget input_;
  FramePacer pacer_;
  // Milliseconds a game step and a draw take, averaged over the last frames (for the report).
  double stepMs_ = 0, drawMs_ = 0;
  bool hidden_ = false;    // the page is not on screen
  bool sideways_ = false;  // a phone held sideways: the page asks to turn it upright
  bool paused_ = false;    // either of the two: the game waits
  bool drewFirstFrame_ = false;
  double lastRefresh_ = -1;  // seconds; a recorded life steps 1/60 s for each 1/60 s of these
  double lag_ = 0;
  double pausedAt_ = 0;
};

}  // namespace web
