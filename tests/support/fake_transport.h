// A transport the test answers by hand: requests wait until the test responds, and answers are
// handed over at the next poll, as a real transport hands them over between frames.
#pragma once
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "services/boards/http_transport.h"

namespace test {

class FakeTransport : public services::HttpTransport {
 public:
  struct Sent {
    services::HttpRequest request;
    std::function<void(services::HttpResponse)> done;
  };
  void send(services::HttpRequest request, std::function<void(services::HttpResponse)> done) override {
    log.push_back(request);
    waiting.push_back({std::move(request), std::move(done)});
  }
  void poll() override {
    auto due = std::move(answered_);
    answered_.clear();
    for (auto& [done, response] : due) done(response);
  }
  int pending() const override { return static_cast<int>(waiting.size() + answered_.size()); }
  // Answers the oldest waiting request.
  void respond(int status, std::string body = {}, int retryAfter = 0) {
    Sent s = std::move(waiting.front());
    waiting.pop_front();
    answered_.emplace_back(std::move(s.done), services::HttpResponse{status, std::move(body), retryAfter});
  }
  const services::HttpRequest& next() const { return waiting.front().request; }

  std::deque<Sent> waiting;
  std::vector<services::HttpRequest> log;  // every request ever sent

 private:
  std::vector<std::pair<std::function<void(services::HttpResponse)>, services::HttpResponse>> answered_;
};

}  // namespace test
