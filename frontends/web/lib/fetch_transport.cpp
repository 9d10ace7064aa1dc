/*
 * Passes HTTP requests to the browser's fetch and gives each answer to the callback filed with it.
 * send() stores the callback under a new id and hands that id to JavaScript; when the fetch
 * settles, the id comes back with the answer in a queue on Module, and poll() drains the queue and
 * matches ids to callbacks. Callbacks therefore run inside poll(), not when the browser finishes.
 * A failed request arrives the same way, with status 0.
 */
#include "frontends/web/lib/fetch_transport.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
// The answer (or status 0 for none: unreachable, timed out, refused by the page) waits in
// Module.tvFetched as [id, status, retryAfterSeconds, body].
EM_JS(void, tv_fetch, (int id, const char* method, const char* url, const char* body, int bodyLength,
                       const char* type, const char* bearer), {
  var done = function(status, retry, text) {
    (Module.tvFetched = Module.tvFetched || []).push([id, status, retry, text]);
  };
  try {
    // A path resolves against the page's address, but "//host/x" would name another host; the
    // origin check turns that into status 0.
    var target = new URL(UTF8ToString(url), location.href);
    if (target.origin !== location.origin) throw new Error("not this page's origin");
    var verb = UTF8ToString(method);
    var headers = {};
    var token = UTF8ToString(bearer);
    if (token) headers["Authorization"] = "Bearer " + token;
    var init = {method: verb, headers: headers, credentials: "omit", cache: "no-store", redirect: "error"};
    if (bodyLength > 0 || verb === "POST" || verb === "PUT" || verb === "PATCH") {
      headers["Content-Type"] = UTF8ToString(type);
      init.body = UTF8ToString(body, bodyLength);
    }
    var abort = typeof AbortController === "function" ? new AbortController() : null;
    if (abort) init.signal = abort.signal;
    var timer = setTimeout(function() { if (abort) abort.abort(); }, 30000);
    fetch(target.href, init).then(function(r) {
      // A Retry-After given as a date parses to NaN, which fails the "retry > 0" test below and is
      // reported as 0.
      var retry = parseInt(r.headers.get("Retry-After") || "0", 10);
      return r.text().then(function(text) {
        clearTimeout(timer);
        if (text.length > 1048576) done(0, 0, ""); else done(r.status, retry > 0 ? retry : 0, text);
      });
    }).catch(function() {
      clearTimeout(timer);
      done(0, 0, "");
    });
  } catch (e) {
    done(0, 0, "");
  }
});

// The next answer's body (malloc'd), its id, status and Retry-After in out[0..2]; null when none.
EM_JS(char*, tv_fetch_next, (int* out), {
  var q = Module.tvFetched;
  if (!q || !q.length) return 0;
  var a = q.shift();
  HEAP32[out >> 2] = a[0];
  HEAP32[(out >> 2) + 1] = a[1];
  HEAP32[(out >> 2) + 2] = a[2];
  var n = lengthBytesUTF8(a[3]) + 1;
  var p = _malloc(n);
  stringToUTF8(a[3], p, n);
  return p;
});
// clang-format on

namespace web {

void FetchTransport::send(services::HttpRequest request, std::function<void(services::HttpResponse)> done) {
  const int id = nextId_++;
  waiting_.emplace(id, std::move(done));
  const std::string url = base_ + request.path;
  // The pointers need to hold only during this call: tv_fetch copies the strings before it
  // returns.
  tv_fetch(id, request.method.c_str(), url.c_str(), request.body.data(),
           static_cast<int>(request.body.size()), request.contentType.c_str(), request.bearer.c_str());
}

void FetchTransport::poll() {
  int answer[3];
  while (char* body = tv_fetch_next(answer)) {
    services::HttpResponse response;
    response.status = answer[1];
    response.retryAfterSeconds = answer[2];
    response.body = body;
    std::free(body);
    auto it = waiting_.find(answer[0]);
    if (it == waiting_.end()) continue;
    // Out of the map before the call, so pending() no longer counts it and the callback may send()
    // again.
    auto done = std::move(it->second);
    waiting_.erase(it);
    done(std::move(response));
  }
}

}  // namespace web
