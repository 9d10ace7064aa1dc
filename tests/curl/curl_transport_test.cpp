/*
 * Exercises the curl transport over real loopback sockets, and is built only when curl support is
 * defined. A one-shot server on its own thread records the request and returns a canned response,
 * while a helper sends through the transport and keeps polling until the callback has run. The
 * server's request text belongs to its thread until that thread is joined. Besides a full
 * exchange, the tests cover refused addresses, a dead port and a transport destroyed with a
 * request in flight.
 */
#ifdef TALVERIN_HAVE_CURL
#include "frontends/curl/curl_transport.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

// One connection on a loopback port: reads the request, answers with a fixed response.
class OneAnswerServer {
 public:
  explicit OneAnswerServer(std::string response) : response_(std::move(response)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, so the system picks a free one; getsockname then
    // tells which.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    ::listen(fd_, 1);
    // Started only once the socket listens and the other members are set, as the thread uses them
    // at once.
    thread_ = std::thread([this] {
      const int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      // The loop ends early only after both the blank line and "body!" have arrived, so a request
      // to this server needs a body containing that text; otherwise it reads until the client
      // closes.
      char buf[4096];
      // The request's head and its short body arrive together or in a few reads.
      while (request_.find("\r\n\r\n") == std::string::npos || request_.find("body!") == std::string::npos) {
        const ssize_t n = ::read(c, buf, sizeof buf);
        if (n <= 0) break;
        request_.append(buf, static_cast<std::size_t>(n));
      }
      (void)!::write(c, response_.data(), response_.size());
      ::close(c);
    });
  }
  // The shutdown wakes a thread still blocked in accept, so the join can return. The descriptor is
  // closed last, when the thread no longer uses it.
  ~OneAnswerServer() {
    ::shutdown(fd_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    ::close(fd_);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // Read after the answer arrived (the thread has finished with it).
  const std::string& request() {
    // The join also makes the thread's writes to request_ visible here. Later calls and the
    // destructor skip it.
    if (thread_.joinable()) thread_.join();
    return request_;
  }

 private:
  std::string response_;
  std::string request_;
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
};

services::HttpResponse sendAndWait(services::HttpTransport& t, services::HttpRequest request) {
  services::HttpResponse got;
  bool answered = false;
  t.send(std::move(request), [&](services::HttpResponse r) {
    got = std::move(r);
    answered = true;
  });
  // The request counts as pending until poll() hands over the answer, even if the worker has
  // already finished.
  EXPECT_EQ(t.pending(), 1);
  // Gives up after 5000 waits of 2 ms, about 10 seconds.
  for (int i = 0; i < 5000 && !answered; ++i) {
    t.poll();
    if (!answered) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(answered);
  EXPECT_EQ(t.pending(), 0);
  return got;
}

TEST(CurlTransport, SendsTheRequestOnItsThreadAndAnswersInPoll) {
  OneAnswerServer server(
      "HTTP/1.1 429 Too Many Requests\r\nRetry-After: 17\r\nContent-Length: 4\r\n\r\nslow");
  std::string error;
  // The base ends in a slash and the path starts with one; the request line checked below must
  // hold just one.
  auto transport = curl::CurlTransport::open(server.url() + "/", &error);
  ASSERT_TRUE(transport) << error;
  const auto r = sendAndWait(*transport, {"PUT", "/v1/runs/ab/journal", "the body!", "text/plain", "tok"});
  EXPECT_EQ(r.status, 429);
  EXPECT_EQ(r.body, "slow");
  EXPECT_EQ(r.retryAfterSeconds, 17);
  const std::string& seen = server.request();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(seen.rfind("PUT /v1/runs/ab/journal HTTP/1.1\r\n", 0), 0u) << seen;
  EXPECT_NE(seen.find("Authorization: Bearer tok\r\n"), std::string::npos);
  EXPECT_NE(seen.find("Content-Type: text/plain\r\n"), std::string::npos);
}

TEST(CurlTransport, AnUnreachableServerIsNoAnswerAndABadAddressIsRefused) {
  std::string error;
  for (const char* bad :
       {"ftp://127.0.0.1", "127.0.0.1:80", "http://", "http://host/a b", "file:///etc/passwd"})
    EXPECT_FALSE(curl::CurlTransport::open(bad, &error)) << bad;
  // A port nobody listens on: the bound socket is closed before the request.
  int port = 0;
  {
    OneAnswerServer gone("");
    port = std::stoi(gone.url().substr(gone.url().rfind(':') + 1));
  }
  auto transport = curl::CurlTransport::open("http://127.0.0.1:" + std::to_string(port), &error);
  ASSERT_TRUE(transport) << error;
  // Status 0 means no HTTP answer came; the callback still runs.
  EXPECT_EQ(sendAndWait(*transport, {"GET", "/v1/boards/score", "", "application/json", ""}).status, 0);
  // Going away with a request in flight waits for the worker and drops the answer.
  transport->send({"GET", "/v1/boards/score", "", "application/json", ""}, [](const services::HttpResponse&) {
    ADD_FAILURE() << "no answer after the transport is gone";
  });
  transport.reset();
}

}  // namespace
#endif
