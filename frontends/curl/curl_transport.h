// HTTP through libcurl on a worker thread of its own: send() queues a request and returns at once;
// the worker sends them one after another, and poll() hands the answers over on the caller's
// thread. Only http and https, no redirects, bounded waits and bodies; TLS is checked as libcurl
// does by default.
#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "services/boards/http_transport.h"

namespace curl {

class CurlTransport : public services::HttpTransport {
 public:
  // baseUrl: http://host:port or https://host[/prefix]; nothing when it is not one.
  static std::unique_ptr<CurlTransport> open(const std::string& baseUrl, std::string* error);
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  void send(services::HttpRequest request, std::function<void(services::HttpResponse)> done) override;
  void poll() override;
  int pending() const override { return pending_.load(); }

 private:
  explicit CurlTransport(std::string baseUrl);
  void work();
  services::HttpResponse perform(const services::HttpRequest& request) const;

  using Done = std::function<void(services::HttpResponse)>;
  const std::string base_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<services::HttpRequest, Done>> outbox_;
  std::vector<std::pair<Done, services::HttpResponse>> inbox_;
  std::atomic<int> pending_{0};
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace curl
