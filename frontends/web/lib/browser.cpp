/*
 * Joins the C++ side to the browser: each EM_JS function holds the JavaScript, and the wrappers in
 * web::browser give it C++ types. Strings and arrays cross as addresses in the program's memory,
 * which the JavaScript reads through the HEAP views. Text coming back is allocated with _malloc
 * and freed on the C++ side. The storage calls return a browser exception as text, so callers can
 * log why a read or write failed.
 */
#include "frontends/web/lib/browser.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// Strings made by JavaScript come back in malloc'd memory, owned by the caller.
std::string takeString(char* text) {
  // Null becomes an empty string, and free accepts null as well.
  std::string s = text ? text : "";
  std::free(text);
  return s;
}

}  // namespace

// clang-format off
// status: 1 found, 0 absent, -1 the read threw (the text is the exception).
EM_JS(char*, tv_storage_get, (const char* key, int* status), {
  var copy = function(s) {
    // Counts UTF-8 bytes, not JavaScript characters, plus the closing zero: "é" needs 3.
    var n = lengthBytesUTF8(s) + 1;
    var p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
  };
  try {
    // The access to localStorage is inside the try because a browser that blocks storage throws
    // right there.
    var v = window.localStorage.getItem(UTF8ToString(key));
    // HEAP32 is indexed in 4-byte steps, so address 1024 is index 256. The test is against null
    // because an empty string is a stored value too.
    HEAP32[status >> 2] = v === null ? 0 : 1;
    return v === null ? 0 : copy(v);
  } catch (e) {
    HEAP32[status >> 2] = -1;
    // Anything can be thrown in JavaScript, so a missing name or message has a fallback.
    return copy(String((e && e.name) || "Error") + ": " + String((e && e.message) || e));
  }
});

// Null when stored, else the exception.
EM_JS(char*, tv_storage_set, (const char* key, const char* value), {
  try {
    // Throws when the quota is used up, among other reasons. Both strings are read up to their
    // first zero byte.
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 0;
  } catch (e) {
    var s = String((e && e.name) || "Error") + ": " + String((e && e.message) || e);
    var n = lengthBytesUTF8(s) + 1;
    var p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
  }
});

EM_JS(void, tv_persist_storage, (), {
  try {
    // Not every browser or page has this interface. The answer comes later through the promise, so
    // the window flag is unset until then.
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then(function(granted) {
        window.talverinStoragePersistent = granted;
        console.info("storage: " + (granted ? "kept by the browser" : "best effort; the browser may clear it"));
      }, function() {});
    }
  } catch (e) {}
});

EM_JS(void, tv_vibrate, (const int* pattern, int count), {
  try {
    // The shift turns the byte address into an int index, and count is in ints. Array.from makes a
    // plain array of the view into the program's memory.
    if (navigator.vibrate) navigator.vibrate(Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count)));
  } catch (e) {}
});

// Tries the share sheet and falls back to a download. The bytes are copied with slice at the start
// because both may read them after this call has returned, when the caller's buffer can be gone.
// Each outcome is added to window.talverinShares.
EM_JS(void, tv_share, (const unsigned char* bytes, int size, const char* name, const char* type,
                       const char* subject, const char* text), {
  var data = HEAPU8.slice(bytes, bytes + size);
  var fileName = UTF8ToString(name), mime = UTF8ToString(type);
  var title = UTF8ToString(subject), message = UTF8ToString(text);
  var record = function(via) {
    (window.talverinShares = window.talverinShares || []).push({name: fileName, size: size, via: via});
  };
  var download = function() {
    var url = URL.createObjectURL(new Blob([data], {type: mime}));
    var a = document.createElement("a");
    a.href = url;
    // The download attribute makes the click save the file under this name instead of leaving the
    // page.
    a.download = fileName;
    document.body.appendChild(a);
    a.click();
    a.remove();
    // The click only starts the download, so the URL stays valid for another minute; revoking it
    // at once could cut the download off.
    setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
    record("download");
  };
  try {
    // Where File cannot be constructed this throws, and the download below takes over.
    var file = new File([data], fileName, {type: mime});
    var shared = {files: [file], title: title, text: message};
    // canShare is asked with the very object to be shared, since a browser may share text but not
    // files.
    if (navigator.share && navigator.canShare && navigator.canShare(shared)) {
      navigator.share(shared).then(function() { record("share"); }, function(e) {
        // Closing the sheet is the player's answer; anything else falls back to the download.
        if (e && e.name === "AbortError") record("cancelled"); else download();
      });
      // The promise handlers finish the job from here; without the return the file would be
      // downloaded as well.
      return;
    }
  } catch (e) {}
  download();
});

// With noopener the new tab gets no handle on the game's page.
EM_JS(void, tv_open_tab, (const char* url), {
  try { window.open(UTF8ToString(url), "_blank", "noopener"); } catch (e) {}
});

// Takes a length because a string_view need not end in a zero. level is the number of the
// eng::LogLevel value.
EM_JS(void, tv_console, (int level, const char* text, int length), {
  var line = UTF8ToString(text, length);
  if (level === 2) console.error(line); else if (level === 1) console.warn(line); else console.log(line);
});

// Writes four doubles, so out needs room for 32 bytes; HEAPF64 counts in steps of 8. The rectangle
// is relative to the viewport, like an event's clientX and clientY. Without a canvas it is 1x1,
// which keeps later divisions off zero.
EM_JS(void, tv_canvas_rect, (double* out), {
  var c = document.getElementById("canvas");
  var r = c ? c.getBoundingClientRect() : {left: 0, top: 0, width: 1, height: 1};
  HEAPF64[out >> 3] = r.left;
  HEAPF64[(out >> 3) + 1] = r.top;
  HEAPF64[(out >> 3) + 2] = r.width;
  HEAPF64[(out >> 3) + 3] = r.height;
});

EM_JS(double, tv_device_pixel_ratio, (), { return window.devicePixelRatio || 1; });

EM_JS(int, tv_turned_sideways, (), { return document.body.classList.contains("sideways") ? 1 : 0; });

// -1 when the address has no usable seed.
EM_JS(double, tv_seed_from_address, (), {
  try {
    var s = new URLSearchParams(window.location.search).get("seed");
    // Digits only, so "-5" and "1e3" are refused. Fifteen digits stay below 2^53, up to which a
    // double holds each integer exactly.
    if (s !== null && /^[0-9]{1,15}$/.test(s)) return Number(s);
  } catch (e) {}
  return -1;
});

// The time counts from the page's own start, and the hook is optional.
EM_JS(void, tv_first_frame, (), {
  window.talverinFirstFrameMs = performance.now();
  if (Module.onFirstFrame) Module.onFirstFrame();
});

EM_JS(void, tv_start_failed, (const char* message), {
  var text = UTF8ToString(message);
  if (Module.onStartFailed) Module.onStartFailed(text); else console.error(text);
});

// Also 0 before OpenAL has a current context.
EM_JS(int, tv_audio_running, (), {
  var ctx = typeof AL !== "undefined" && AL.currentCtx ? AL.currentCtx.audioCtx : null;
  return ctx && ctx.state === "running" ? 1 : 0;
});

// A browser may refuse to start sound before the player has touched the page; the rejection is
// swallowed, so this can be called again on a later input.
EM_JS(void, tv_audio_resume, (), {
  var ctx = typeof AL !== "undefined" && AL.currentCtx ? AL.currentCtx.audioCtx : null;
  if (ctx && ctx.state !== "running" && ctx.resume) ctx.resume().catch(function() {});
});
// clang-format on

namespace web::browser {

bool LocalStorage::get(const std::string& key, std::optional<std::string>& value, std::string* why) {
  int status = 0;
  std::string text = takeString(tv_storage_get(key.c_str(), &status));
  if (status < 0) {
    if (why) *why = text;
    return false;
  }
  // status, not the text, tells an empty value from an absent key, as both arrive as "".
  value = status > 0 ? std::optional<std::string>(std::move(text)) : std::nullopt;
  return true;
}

bool LocalStorage::set(const std::string& key, const std::string& value, std::string* why) {
  char* failure = tv_storage_set(key.c_str(), value.c_str());
  if (!failure) return true;
  // The message is freed on either path, by takeString or directly.
  if (why)
    *why = takeString(failure);
  else
    std::free(failure);
  return false;
}

void askPersistentStorage() { tv_persist_storage(); }

void vibrate(const VibrationPattern& pattern) {
  // An empty pattern would tell the browser to stop a vibration still running.
  if (!pattern.empty()) tv_vibrate(pattern.data(), static_cast<int>(pattern.size()));
}

void offerShare(const ShareOffer& offer) {
  tv_share(offer.bytes.data(), static_cast<int>(offer.bytes.size()), offer.fileName.c_str(),
           offer.mimeType.c_str(), offer.subject.c_str(), offer.text.c_str());
}

void openInNewTab(const std::string& url) { tv_open_tab(url.c_str()); }

void printToConsole(eng::LogLevel level, std::string_view text) {
  tv_console(static_cast<int>(level), text.data(), static_cast<int>(text.size()));
}

CssRect canvasRect() {
  double r[4];
  // The order written is that of CssRect's fields: left, top, width, height.
  tv_canvas_rect(r);
  return {r[0], r[1], r[2], r[3]};
}

double devicePixelRatio() { return tv_device_pixel_ratio(); }

bool turnedSideways() { return tv_turned_sideways() != 0; }

std::optional<std::uint64_t> seedFromAddress() {
  const double s = tv_seed_from_address();
  if (s < 0) return std::nullopt;
  return static_cast<std::uint64_t>(s);
}

void firstFrameDrawn() { tv_first_frame(); }
void startFailed(const std::string& message) { tv_start_failed(message.c_str()); }
bool audioRunning() { return tv_audio_running() != 0; }
void resumeAudio() { tv_audio_resume(); }

}  // namespace web::browser
