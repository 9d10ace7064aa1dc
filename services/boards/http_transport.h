// The one way the boards client reaches its server: an HTTP request sent now, answered later.
// Answers are handed over only inside poll(), on the thread that calls it (the main thread), so
// the protocol code never runs on a transport's own thread. Desktop and headless send through
// libcurl on a worker thread, the web page through its fetch, the tests through a fake.
#pragma once
#include <functional>
#include <string>

namespace services {

struct HttpRequest {
  std::string method;  // GET, POST, PUT, PATCH, DELETE
  std::string path;    // from the server's root: "/v1/runs"
  std::string body;
  std::string contentType = "application/json";
  std::string bearer;  // the player's token; never logged
};

struct HttpResponse {
  int status = 0;  // 0: no answer (unreachable, timed out, cut off)
  std::string body;
  int retryAfterSeconds = 0;  // from a Retry-After header, 0 when none
};

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual void send(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
  // Hands over the answers that arrived since the last call.
  virtual void poll() = 0;
  // Requests sent and not yet handed over.
  virtual int pending() const = 0;
};

}  // namespace services
