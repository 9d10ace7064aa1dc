// The API over HTTP/1.1 (cpp-httplib; the only file that includes it): routes, the bearer token,
// body caps (413), token buckets per address and per player (429 with Retry-After), and JSON errors.
// Plain HTTP on a loopback or private address: TLS ends at the reverse proxy in front.
#pragma once
#include <memory>
#include <string>

#include "server/service/boards_service.h"

namespace server {

struct HttpConfig {
  std::string host = "127.0.0.1";
  int port = 0;  // 0: any free port
  int threads = 8;
  double addressPerSecond = 20, addressBurst = 60;
  double playerPerSecond = 5, playerBurst = 30;
  bool logRequests = true;
  // The reverse proxy's address: its requests are limited by the client address it forwards.
  std::string trustedProxy;
};

class HttpApi {
 public:
  HttpApi(BoardsService& service, HttpConfig config);
  ~HttpApi();
  HttpApi(const HttpApi&) = delete;
  HttpApi& operator=(const HttpApi&) = delete;

  // Binds the address; the port bound (the free one found for 0), or -1 when it cannot.
  int bind();
  // Serves until stop() (from another thread or a signal's watcher).
  void serve();
  void stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace server
