// The page's JavaScript, as the web front end calls it (EM_JS in browser.cpp).
// Every function copes with a browser that lacks the feature: it does nothing,
// or answers so the caller falls back.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "frontends/web/core/canvas_metrics.h"
#include "frontends/web/core/storage_prefs.h"
#include "frontends/web/core/web_services.h"

namespace web::browser {

// The page's canvas element, as the HTML5 calls name it.
inline constexpr const char* kCanvas = "#canvas";

// window.localStorage; reads and writes that throw (storage disabled, quota
// exceeded) come back as failures with the exception's name and message.
class LocalStorage : public KeyValueStorage {
 public:
  bool get(const std::string& key, std::optional<std::string>& value, std::string* why) override;
  bool set(const std::string& key, const std::string& value, std::string* why) override;
};

// navigator.storage.persist(), so the browser does not clear the store under storage pressure;
// the answer is logged to the console.
void askPersistentStorage();
// navigator.vibrate where it exists.
void vibrate(const VibrationPattern& pattern);
// The Web Share API with the file where the browser can share files, else a download of it.
void offerShare(const ShareOffer& offer);
// A new tab, without handing it this page (noopener).
void openInNewTab(const std::string& url);
void printToConsole(eng::LogLevel level, std::string_view text);

// The canvas's place on the page (getBoundingClientRect), in CSS pixels.
CssRect canvasRect();
double devicePixelRatio();
// The page shows its "turn your phone upright" notice (a phone held sideways).
bool turnedSideways();
// ?seed=N in the page's address, for a run that repeats.
std::optional<std::uint64_t> seedFromAddress();

// The page's loading screen: the game drew its first frame / cannot start (the text is shown).
void firstFrameDrawn();
void startFailed(const std::string& message);

// The Web Audio context behind OpenAL: whether it plays, and a request to resume it
// (honoured inside a user gesture).
bool audioRunning();
void resumeAudio();

}  // namespace web::browser
