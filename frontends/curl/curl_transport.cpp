/*
 * Carries requests between the caller's thread and one worker through two queues under a single
 * mutex. send() fills outbox_, work() takes one job at a time and runs it through perform(), and
 * the answer waits in inbox_ until poll() calls its callback. Callbacks therefore run only inside
 * poll(), so a caller that stops polling gets no answers.
 */
#include "frontends/curl/curl_transport.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace curl {

namespace {

constexpr std::size_t kMostAnswerBytes = 1u << 20;
constexpr long kConnectSeconds = 5;
constexpr long kRequestSeconds = 30;

struct Reading {
  std::string body;
  int retryAfter = 0;
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* r = static_cast<Reading*>(user);
  const std::size_t n = size * count;
  // An answer of exactly 1 MiB still passes. Returning less than n makes libcurl abort, so
  // perform() leaves the status unset and drops the partial body.
  if (r->body.size() + n > kMostAnswerBytes) return 0;  // ends the transfer as failed
  r->body.append(data, n);
  return n;
}

// libcurl hands over header data without a terminating zero, hence the copy before atoi. A value
// of 7200 becomes 3600, and a date instead of seconds reads as 0. Returning anything but n would
// fail the transfer.
std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
  const std::size_t n = size * count;
  constexpr std::string_view kName = "retry-after:";
  std::string line(data, n);
  if (line.size() > kName.size() && strncasecmp(line.c_str(), kName.data(), kName.size()) == 0)
    static_cast<Reading*>(user)->retryAfter = std::clamp(std::atoi(line.c_str() + kName.size()), 0, 3600);
  return n;
}

bool isHttpUrl(const std::string& url) {
  return (url.rfind("http://", 0) == 0 && url.size() > 7) ||
         (url.rfind("https://", 0) == 0 && url.size() > 8);
}

}  // namespace

std::unique_ptr<CurlTransport> CurlTransport::open(const std::string& baseUrl, std::string* error) {
  std::string base = baseUrl;
  while (!base.empty() && base.back() == '/') base.pop_back();
  if (!isHttpUrl(base) || base.find_first_of(" \t\r\n?#") != std::string::npos) {
    *error = "the boards' address takes http://HOST:PORT or https://HOST, not \"" + baseUrl + "\"";
    return nullptr;
  }
  // Being static, this runs once per process, before the first worker starts; later calls reuse
  // the result, even a failed one.
  static const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (init != CURLE_OK) {
    *error = std::string("libcurl does not start: ") + curl_easy_strerror(init);
    return nullptr;
  }
  return std::unique_ptr<CurlTransport>(new CurlTransport(std::move(base)));
}

// The thread starts using the mutex, queues and flag at once, so worker_ has to stay the last
// member declared.
CurlTransport::CurlTransport(std::string baseUrl) : base_(std::move(baseUrl)), worker_([this] { work(); }) {}

// The join waits for the request in progress to end. Requests still queued are not sent, and
// answers not yet polled are dropped without calling their callbacks.
CurlTransport::~CurlTransport() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

void CurlTransport::send(services::HttpRequest request, Done done) {
  // Counts a request from here until poll() takes up its answer, so pending() covers queued,
  // running and answered ones.
  ++pending_;
  {
    std::lock_guard lock(mutex_);
    outbox_.emplace_back(std::move(request), std::move(done));
  }
  wake_.notify_one();
}

void CurlTransport::poll() {
  std::vector<std::pair<Done, services::HttpResponse>> answers;
  {
    std::lock_guard lock(mutex_);
    // Swapping under the lock lets the callbacks run without it, so one may call send() without
    // deadlocking on mutex_.
    answers.swap(inbox_);
  }
  for (auto& [done, response] : answers) {
    --pending_;
    if (done) done(std::move(response));
  }
}

void CurlTransport::work() {
  for (;;) {
    std::pair<services::HttpRequest, Done> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !outbox_.empty(); });
      // Stopping wins over a filled outbox_.
      if (stopping_) return;
      job = std::move(outbox_.front());
      outbox_.pop_front();
    }
    // Runs unlocked, so send() and poll() never wait for the network.
    services::HttpResponse response = perform(job.first);
    std::lock_guard lock(mutex_);
    inbox_.emplace_back(std::move(job.second), std::move(response));
  }
}

// A transfer that fails returns the default response. An HTTP error such as 404 counts as a
// completed transfer and arrives with its status and body.
services::HttpResponse CurlTransport::perform(const services::HttpRequest& request) const {
  services::HttpResponse response;
  CURL* easy = curl_easy_init();
  if (!easy) return response;
  Reading reading;
  const std::string url = base_ + request.path;
  curl_slist* headers = nullptr;
  headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
  if (!request.bearer.empty())
    headers = curl_slist_append(headers, ("Authorization: Bearer " + request.bearer).c_str());
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps libcurl from using signals for its timeouts, which is unsuitable in a threaded program.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, kRequestSeconds);
  curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  if (request.method != "GET" && request.method != "DELETE") {
    // libcurl keeps only the pointer, so the request's body has to stay unchanged until
    // curl_easy_perform returns.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reading);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &reading);
  if (curl_easy_perform(easy) == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.body = std::move(reading.body);
    response.retryAfterSeconds = reading.retryAfter;
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(easy);
  return response;
}

}  // namespace curl
