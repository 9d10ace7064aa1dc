/*
 * Turns HTTP requests into calls on the boards service and its answers into JSON responses. A
 * request first spends from its address's bucket; then the route checks the body size or query,
 * and where a player is needed the token is resolved and that player's bucket is spent before the
 * service is called. Refusals made here, exceptions and the library's own errors leave in the same
 * JSON form. Routes and limits are set in the constructor, after which the caller binds, serves
 * and stops from another thread.
 */
#include "server/http/http_api.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>

#include "server/service/rate_limiter.h"
#include "server/wire/requests.h"

namespace server {

namespace {

// A steady clock, so that setting the system time neither fills nor freezes the buckets.
double secondsNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void send(httplib::Response& res, const Answer& answer) {
  res.status = answer.status;
  // A 204 answer carries no content by definition, so its body is left out.
  if (answer.status != 204) res.set_content(answer.body.dump(false), "application/json");
}

void sendError(httplib::Response& res, int status, std::string code, std::string message) {
  send(res, errorAnswer(status, std::move(code), std::move(message)));
}

std::string param(const httplib::Request& req, const char* name) {
  return req.has_param(name) ? req.get_param_value(name) : std::string();
}

}  // namespace

struct HttpApi::Impl {
  BoardsService& service;
  // Declared before the limiters, whose initialisers read it: members are initialised in the order
  // of declaration.
  HttpConfig config;
  httplib::Server http;
  RateLimiter byAddress{config.addressPerSecond, config.addressBurst};
  RateLimiter byPlayer{config.playerPerSecond, config.playerBurst};

  Impl(BoardsService& s, HttpConfig c) : service(s), config(std::move(c)) {}

  // False (with the answer sent) when the bucket is empty.
  static bool allowed(RateLimiter& limiter, std::string_view key, httplib::Response& res) {
    const int wait = limiter.take(key, secondsNow());
    if (wait == 0) return true;
    res.set_header("Retry-After", std::to_string(wait));
    sendError(res, 429, "rate_limited", "Too many requests: try again in a moment.");
    return false;
  }

  // The library's own cap is set to the size of a journal, so the routes with small JSON bodies
  // check the lower limit themselves.
  bool withinBody(const httplib::Request& req, httplib::Response& res) {
    if (req.body.size() <= kMaxBodyBytes) return true;
    sendError(res, 413, "too_large", "The request is too large.");
    return false;
  }

  // Runs a call for the player the token names.
  template <typename Call>
  void authed(const httplib::Request& req, httplib::Response& res, Call call) {
    auto player = service.authenticate(req.get_header_value("Authorization"));
    if (!player)
      return sendError(res, 401, "unauthorized", "Sign in again: the player's token is not known.");
    if (!allowed(byPlayer, player->id, res)) return;
    send(res, call(*player));
  }

  void route() {
    http.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
      // Of several X-Forwarded-For lines the last is taken, the one added nearest to this server:
      // with 2 lines, index 1. The test for none keeps lines - 1 from wrapping round.
      const auto lines = req.get_header_value_count("X-Forwarded-For");
      const std::string forwarded = lines ? req.get_header_value("X-Forwarded-For", lines - 1) : "";
      return allowed(byAddress, clientAddress(req.remote_addr, forwarded, config.trustedProxy), res)
                 ? httplib::Server::HandlerResponse::Unhandled
                 : httplib::Server::HandlerResponse::Handled;
    });
    http.Post("/v1/players", [this](const httplib::Request& req, httplib::Response& res) {
      if (withinBody(req, res)) send(res, service.createPlayer(req.body));
    });
    http.Get("/v1/players/me", [this](const httplib::Request& req, httplib::Response& res) {
      authed(req, res, [&](const Player& p) { return service.me(p); });
    });
    http.Patch("/v1/players/me", [this](const httplib::Request& req, httplib::Response& res) {
      if (withinBody(req, res))
        authed(req, res, [&](const Player& p) { return service.changeMe(p, req.body); });
    });
    http.Delete("/v1/players/me", [this](const httplib::Request& req, httplib::Response& res) {
      authed(req, res, [&](const Player& p) { return service.deleteMe(p); });
    });
    http.Post("/v1/players/me/transfer", [this](const httplib::Request& req, httplib::Response& res) {
      if (withinBody(req, res)) authed(req, res, [&](const Player& p) { return service.offerTransfer(p); });
    });
    http.Post("/v1/players/claim", [this](const httplib::Request& req, httplib::Response& res) {
      if (withinBody(req, res)) send(res, service.claimTransfer(req.body));
    });
    http.Post("/v1/runs", [this](const httplib::Request& req, httplib::Response& res) {
      if (withinBody(req, res)) authed(req, res, [&](const Player& p) { return service.startRun(p); });
    });
    // No withinBody here: a journal may be as large as the library's cap. An id that is not 32
    // lowercase hex digits does not match the route and ends as a 404.
    http.Put(
        R"(/v1/runs/([0-9a-f]{32})/journal)", [this](const httplib::Request& req, httplib::Response& res) {
          authed(req, res,
                 [&](const Player& p) { return service.submitJournal(p, req.matches[1].str(), req.body); });
        });
    http.Get(R"(/v1/boards/(score|round))", [this](const httplib::Request& req, httplib::Response& res) {
      auto span = parseSpan(req.has_param("span") ? param(req, "span") : "all");
      // An absent parameter takes its default, while one that is present has to parse: limit=0 and
      // limit=101 both get 400.
      auto limit = req.has_param("limit") ? parseBoundedInt(param(req, "limit"), 1, 100) : 50;
      if (!span || !limit)
        return sendError(res, 400, "bad_request", "Ask for span all, day or week and 1 to 100.");
      // parseBoard's result is used unchecked because the pattern admits only score and round; a
      // name added to the pattern must be one parseBoard knows.
      send(res, service.board(*parseBoard(req.matches[1].str()), *span, *limit, param(req, "cursor")));
    });
    http.Get(R"(/v1/boards/(score|round)/around)",
             [this](const httplib::Request& req, httplib::Response& res) {
               auto span = parseSpan(req.has_param("span") ? param(req, "span") : "all");
               auto n = req.has_param("n") ? parseBoundedInt(param(req, "n"), 1, 25) : 5;
               if (!span || !n)
                 return sendError(res, 400, "bad_request", "Ask for span all, day or week and 1 to 25.");
               // The query was checked first, so a bad n gets 400 without spending from the
               // player's bucket.
               authed(req, res, [&](const Player& p) {
                 return service.around(p, *parseBoard(req.matches[1].str()), *span, *n);
               });
             });
    // The cause goes to the log only; the client is given a fixed text, whatever was thrown.
    http.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr e) {
      std::string what = "unknown";
      try {
        std::rethrow_exception(std::move(e));
      } catch (const std::exception& ex) {
        what = ex.what();
      } catch (...) {
      }
      std::fprintf(stderr, "talverin-server: %s\n", what.c_str());
      sendError(res, 503, "unavailable", "The boards cannot be reached just now: try again later.");
    });
    http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
      // The library calls this for error statuses, those set by the handlers above included; their
      // JSON is already in place and is kept.
      if (!res.body.empty()) return;
      if (res.status == 413) return sendError(res, 413, "too_large", "The request is too large.");
      sendError(res, res.status, res.status == 404 ? "not_found" : "bad_request", "No such request.");
    });
    // Method, path and status only: no address, no token, no query.
    if (config.logRequests)
      http.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        std::fprintf(stderr, "%s %s %d\n", req.method.c_str(), req.path.c_str(), res.status);
      });
  }
};

HttpApi::HttpApi(BoardsService& service, HttpConfig config)
    : impl_(std::make_unique<Impl>(service, std::move(config))) {
  // One cap for every route, so it has to admit the largest body, a journal.
  impl_->http.set_payload_max_length(kMaxJournalBytes);
  // An answer goes out as soon as it is written: with Nagle's algorithm, its body waited for the
  // client's delayed acknowledgement of its headers on a kept-alive connection (40 ms each).
  impl_->http.set_tcp_nodelay(true);
  // A kept-alive connection serves many requests (the library's default closes it after five, so
  // a client, or the reverse proxy, connected again every few requests).
  impl_->http.set_keep_alive_max_count(1000);
  const int threads = impl_->config.threads;
  // The library owns and deletes the pool it gets here. A worker stays with its connection while
  // that is kept alive, so the thread count also bounds how many connections are served at once.
  impl_->http.new_task_queue = [threads] {
    return new httplib::ThreadPool(static_cast<std::size_t>(threads));
  };
  impl_->route();
}

// Defined here, where Impl is complete; unique_ptr cannot delete the type the header merely
// declares.
HttpApi::~HttpApi() = default;

int HttpApi::bind() {
  if (impl_->config.port == 0) return impl_->http.bind_to_any_port(impl_->config.host);
  return impl_->http.bind_to_port(impl_->config.host, impl_->config.port) ? impl_->config.port : -1;
}

// Needs a successful bind() first, and blocks the calling thread until stop().
void HttpApi::serve() { impl_->http.listen_after_bind(); }

void HttpApi::stop() { impl_->http.stop(); }

}  // namespace server
