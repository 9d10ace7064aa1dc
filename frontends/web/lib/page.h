// The game on a web page: a WebGL 1 context on the page's canvas, the app
// with the browser's services, and the world's view, sound and input. The
// canvas follows its CSS size times the device pixel ratio; a hidden page
// pauses the game (and reaches the ad service). How the game is made and
// stepped is the kind of page's: FreePage plays at the display's pace,
// RecordedPage records every session for a boards server.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/app.h"
#include "frontends/openal/mix_stream.h"
#include "frontends/web/core/canvas_metrics.h"
#include "frontends/web/core/storage_prefs.h"
#include "frontends/web/core/web_services.h"
#include "frontends/web/lib/web_input.h"
#include "render_gl/font_atlas.h"
#include "render_gl/world_view.h"

namespace web {

// Where the build puts the baked font atlas in the page's files.
inline constexpr const char* kAtlasPath = "/talverin/font.atlas";

class Page {
 public:
  Page();
  virtual ~Page();
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  // Makes the context, the store and the game. False, with *error set for the player, when the
  // browser cannot run the game.
  bool start(std::string* error);
  // One display refresh.
  void refresh();
  void setHidden(bool hidden);

  // The app in play (none between two recorded sessions).
  app::App* app() { return app_; }
  // Clickable controls with their place on the page in CSS pixels (for the page's tests).
  eng::Json controls();
  // The page's own part of the state its tests read.
  virtual eng::Json webState();
  const LogRelay& log() const { return log_; }

 protected:
  // The game's first app, or nothing yet; false with *error when it cannot start.
  virtual bool startGame(std::string* error) = 0;
  // Input reaches the game from here on (target lives as long as the page).
  virtual void listen(InputTarget& target) = 0;
  // A refresh while the game is not paused.
  virtual void advance() = 0;
  // The page was hidden or turned sideways (true), or is back.
  virtual void pauseGame(bool paused) = 0;

  // The world's view, sound and input for the app now in play.
  bool attach(app::App& app, std::string* error);
  void detach();
  void draw();
  // True when the canvas took a new size (pixels()).
  bool fitCanvas();
  PixelSize pixels() const { return pixels_; }
  // The seed of a session the page starts itself (?seed=N, or the moment).
  static std::uint64_t sessionSeed();
  // A new app's settings: the page's size, store and services.
  app::AppConfig appConfig(std::uint64_t seed);
  openal::MixStream* audio() { return audio_.get(); }
  void timeStep(double ms) { stepMs_ += 0.05 * (ms - stepMs_); }

 private:
  void applyPause();
  // The drawing buffer's size in pixels, as [width, height] for the state.
  eng::Json drawingBufferJson() const;

  LogRelay log_;
  int logSink_ = 0;
  int context_ = 0;
  PixelSize pixels_;
  std::shared_ptr<StoragePrefsBackend> prefs_;
  std::shared_ptr<StoragePrefsBackend> deviceBests_;
  std::optional<render_gl::FontAtlas> atlas_;
  app::App* app_ = nullptr;
  std::unique_ptr<render_gl::WorldView> view_;
  std::unique_ptr<openal::MixStream> audio_;
  InputTarget input_;
  // Milliseconds a game step and a draw take, averaged over the last frames (for the report).
  double stepMs_ = 0, drawMs_ = 0;
  bool hidden_ = false;    // the page is not on screen
  bool sideways_ = false;  // a phone held sideways: the page asks to turn it upright
  bool paused_ = false;    // either of the two: the game waits
  bool drewFirstFrame_ = false;
};

}  // namespace web
