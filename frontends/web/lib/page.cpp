/*
 * Sets up what a web page needs to run the game and keeps it in step with the browser. start()
 * makes the WebGL context, loads the font atlas and opens the stores before it calls the
 * subclass's startGame(), because appConfig() and attach() use them. After that refresh() runs
 * once per display refresh, settles whether the page is paused and, if not, calls the subclass's
 * advance(), which steps the game and calls draw(). attach() and detach() tie the view, sound and
 * input to an app, so a subclass can replace the app while the page stays.
 */
#include "frontends/web/lib/page.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <ctime>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform_hooks/url_opener.h"
#include "engine/ui/button.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_queries.h"
#include "frontends/web/lib/browser.h"
#include "platform/services.h"
#include "render_gl/font_atlas.h"

namespace web {

namespace {

using browser::kCanvas;

// Reads until fread returns 0 and leaves it to deserialize() to judge the bytes, so both a missing
// and a damaged atlas come back as nullopt with *error set.
std::optional<render_gl::FontAtlas> readAtlas(std::string* error) {
  std::FILE* f = std::fopen(kAtlasPath, "rb");
  if (!f) {
    *error = "the font atlas is missing from the build";
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[1 << 16];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  std::fclose(f);
  return render_gl::FontAtlas::deserialize(bytes, error);
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
  static_cast<Page*>(user)->setHidden(e->hidden != 0);
  return EM_FALSE;
}

// Cancelling the main loop ends stepping and drawing for good; only a reload starts the game
// again.
EM_BOOL onContextLost(int, const void*, void*) {
  browser::startFailed("The graphics context was lost. Reload the page to play on.");
  emscripten_cancel_main_loop();
  return EM_TRUE;
}

}  // namespace

std::uint64_t Page::sessionSeed() {
  if (auto seed = browser::seedFromAddress()) return *seed;
  // The clock counts whole seconds, so the microseconds since the page loaded are mixed in to tell
  // apart sessions begun within the same second.
  return static_cast<std::uint64_t>(std::time(nullptr)) * 1000003u ^
         static_cast<std::uint64_t>(emscripten_get_now() * 1000.0);
}

Page::Page() : log_(browser::printToConsole) {
  // The sink holds this page's pointer, so the destructor has to remove it before log_ goes away.
  logSink_ =
      eng::Log::addSink([this](eng::LogLevel level, std::string_view text) { log_.write(level, text); });
}

Page::~Page() { eng::Log::removeSink(logSink_); }

eng::Json Page::drawingBufferJson() const {
  eng::Json size = eng::Json::array();
  size.push(static_cast<double>(pixels_.width));
  size.push(static_cast<double>(pixels_.height));
  return size;
}

bool Page::fitCanvas() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  const PixelSize want = canvasPixels(cssWidth, cssHeight, browser::devicePixelRatio());
  // Setting a canvas's size clears it even when the size is unchanged, so an equal size is left
  // alone.
  if (want == pixels_) return false;
  pixels_ = want;
  emscripten_set_canvas_element_size(kCanvas, want.width, want.height);
  return true;
}

bool Page::start(std::string* error) {
  // First, because appConfig() gives pixels_ to the app as its screen size.
  fitCanvas();
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.majorVersion = 1;
  attrs.minorVersion = 0;
  attrs.alpha = EM_FALSE;
  attrs.depth = EM_TRUE;
  attrs.stencil = EM_FALSE;
  attrs.antialias = EM_TRUE;
  attrs.premultipliedAlpha = EM_FALSE;
  // The buffer's contents do not survive being shown, so every draw has to paint the whole
  // picture.
  attrs.preserveDrawingBuffer = EM_FALSE;
  attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_DEFAULT;
  attrs.failIfMajorPerformanceCaveat = EM_FALSE;
  attrs.enableExtensionsByDefault = EM_FALSE;  // the renderer needs none
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attrs);
  // Errors are negative handles and 0 means no context.
  if (context <= 0) {
    *error = "This game needs WebGL, which this browser does not offer (or has turned off).";
    return false;
  }
  context_ = static_cast<int>(context);
  // GL calls go to the current context, so this comes before attach() creates the view.
  emscripten_webgl_make_context_current(context);
  emscripten_set_webglcontextlost_callback(
      kCanvas, this, EM_FALSE,
      [](int type, const void* e, void* user) -> EM_BOOL { return onContextLost(type, e, user); });

  std::string why;
  atlas_ = readAtlas(&why);
  if (!atlas_) {
    *error = "The game's files are damaged (" + why + "). Reload the page.";
    return false;
  }

  auto storage = std::make_shared<browser::LocalStorage>();
  prefs_ = std::make_shared<StoragePrefsBackend>(storage);
  browser::askPersistentStorage();
  // The leaderboards beside the preferences, kept with the same care.
  deviceBests_ =
      std::make_shared<StoragePrefsBackend>(storage, StoragePrefsBackend::kBoardsKey, "leaderboards");
  // These callbacks must be set before listen(), since a subclass may copy them there, as
  // RecordedPage does. input_.input is filled in separately by attach().
  input_.pixels = [this] { return pixels_; };
  input_.onGesture = [] {
    if (!browser::audioRunning()) browser::resumeAudio();
  };
  input_.ignore = [this] { return paused_; };
  if (!startGame(error)) return false;
  listen(input_);
  // Registered only after startGame(), because setHidden() can reach pauseGame(), and FreePage's
  // version uses the game it has just made.
  emscripten_set_visibilitychange_callback(this, EM_FALSE, onVisibility);
  EmscriptenVisibilityChangeEvent visibility;
  // The callback reports changes only, so a page opened in a background tab has to be asked once.
  if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS && visibility.hidden)
    setHidden(true);
  return true;
}

// Each app made from this config shares the same two stores, so what one session saves is there
// for the next. The beforeStart hook captures this page, which must therefore still exist when the
// app runs it.
app::AppConfig Page::appConfig(std::uint64_t seed) {
  app::AppConfig config;
  config.boardsStore = deviceBests_;
  config.seed = seed;
  config.screenWidth = pixels_.width;
  config.screenHeight = pixels_.height;
  config.askConsentAtFirstLaunch = true;  // no promotion library here: the game asks the player
  config.beforeStart = [this](eng::World& world) {
    // The store from the browser, before the loader scene reads any setting.
    world.prefs() = eng::Prefs(prefs_);
    auto& services = platform::services(world);
    services.haptics = std::make_unique<VibrationHaptics>(browser::vibrate);
    services.shareSheet = std::make_unique<BrowserShareSheet>(browser::offerShare);
    world.module<eng::UrlOpener>().setOpener([](const std::string& url) {
      if (opensInBrowser(url))
        browser::openInNewTab(url);
      else
        eng::Log::info("links of this kind open only in the phone app: " + url.substr(0, 120));
    });
  };
  return config;
}

// Needs the atlas and a current GL context. A missing view is an error, but missing sound is not:
// audio_ may be null and its users check for that.
bool Page::attach(app::App& app, std::string* error) {
  app_ = &app;
  eng::World& world = app.world();
  std::string why;
  view_ = render_gl::WorldView::create(world, *atlas_, &why);
  if (!view_) {
    *error = "The game cannot draw in this browser (" + why + ").";
    return false;
  }
  // Browsers keep the audio context suspended until the player touches the page (the first
  // gesture asks it to resume); the queue starts the first frame it runs.
  audio_ = openal::MixStream::open(world.module<eng::Audio>(),
                                   {.framesPerBuffer = 1024,  // about 23 ms at 44.1 kHz
                                    .noDevice = "audio: this browser has no Web Audio; playing silently",
                                    .noContext = "audio: no audio context; playing silently",
                                    .ready = browser::audioRunning});
  // applyPause() acts only on a change, so a stream opened during a pause must be suspended here.
  if (audio_ && paused_) audio_->setSuspended(true);
  input_.input = &world.module<eng::Input>();
  return true;
}

// The view and sound are built on the app's world, so this must run before the app is destroyed.
// FreePage calls it in its destructor, because its game is gone by the time Page's own members are
// torn down.
void Page::detach() {
  audio_.reset();
  view_.reset();
  input_.input = nullptr;
  app_ = nullptr;
}

eng::Json Page::webState() {
  return eng::Json::object()
      .with("frames", app_ ? static_cast<double>(app_->world().time().frameCount) : 0.0)
      .with("hidden", hidden_)
      .with("sideways", sideways_)
      .with("audio", audio_ && audio_->playing())
      .with("pointerHeld", app_ && app_->world().module<eng::Input>().pointerHeld())
      .with("stepMs", stepMs_)
      .with("drawMs", drawMs_)
      .with("drawingBuffer", drawingBufferJson())
      .with("devicePixelRatio", browser::devicePixelRatio())
      .with("storageFailing", prefs_ && prefs_->failing());
}

void Page::setHidden(bool hidden) {
  hidden_ = hidden;
  applyPause();
}

// Two causes share one pause, and the subclass hears only when the combined state flips. A page
// hidden while sideways pauses once, and showing it again changes nothing until the phone is
// upright too.
void Page::applyPause() {
  const bool paused = hidden_ || sideways_;
  if (paused == paused_) return;
  paused_ = paused;
  if (audio_) audio_->setSuspended(paused);
  pauseGame(paused);
}

void Page::refresh() {
  // Checked every frame the browser offers: turning the phone has no event every browser sends.
  sideways_ = browser::turnedSideways();
  applyPause();
  if (!paused_) advance();
}

void Page::draw() {
  const double start = emscripten_get_now();
  view_->render();
  // A running average that gives each new draw a weight of 5%. It starts at 0, so with steady 10
  // ms draws it reads 0.5 after the first and about 6.4 after twenty.
  drawMs_ += 0.05 * ((emscripten_get_now() - start) - drawMs_);
  if (!drewFirstFrame_) {
    drewFirstFrame_ = true;
    browser::firstFrameDrawn();
  }
}

eng::Json Page::controls() {
  eng::Json list = eng::Json::array();
  if (!app_) return list;
  std::vector<eng::ui::Button*> buttons;
  eng::ui::clickableButtons(app_->world(), buttons);
  // Read once for the whole list, so all the buttons are placed against the same canvas position.
  const CssRect canvas = browser::canvasRect();
  for (auto* b : buttons) {
    const eng::ui::Rect r = eng::ui::screenRect(b->object());
    const CssRect page = canvasToPage(r.x, r.y, r.width, r.height, canvas, pixels_);
    list.push(eng::Json::object()
                  .with("path", b->object().path())
                  .with("operation", b->operationName)
                  .with("x", page.left)
                  .with("y", page.top)
                  .with("width", page.width)
                  .with("height", page.height));
  }
  return list;
}

}  // namespace web
