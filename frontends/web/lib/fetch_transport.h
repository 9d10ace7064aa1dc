// HTTP to the boards server through the page's fetch. send() starts the request and returns at
// once; the browser keeps the answer until poll() takes it, on the main loop, so nothing waits.
// Requests go only to the page's own origin (a path on it, behind the proxy that serves the
// page), never to an address from elsewhere: a token is never sent to another host. No cookies,
// no redirects, no HTTP cache, 30 s at most, answers over 1 MiB dropped.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "services/boards/http_transport.h"

namespace web {

class FetchTransport : public services::HttpTransport {
 public:
  // basePath: where the server's API is on this origin ("" for its root, or "/boards").
  explicit FetchTransport(std::string basePath) : base_(std::move(basePath)) {}
  void send(services::HttpRequest request, std::function<void(services::HttpResponse)> done) override;
  void poll() override;
  int pending() const override { return static_cast<int>(waiting_.size()); }

 private:
  std::string base_;
  int nextId_ = 1;
  std::map<int, std::function<void(services::HttpResponse)>> waiting_;
};

}  // namespace web
