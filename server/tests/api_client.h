// A small client of the boards' API for the tests that talk to a real server process.
#pragma once
#include <string>

#include "engine/core/json.h"

namespace server_test {

struct Reply {
  int status = 0;
  eng::Json body;
  std::string retryAfter;
};

class ApiClient {
 public:
  explicit ApiClient(int port) : port_(port) {}
  // METHOD PATH with a body, the player's token and an X-Forwarded-For line (each when not empty).
  Reply call(const std::string& method, const std::string& path, const std::string& body = "",
             const std::string& token = "", const std::string& forwardedFor = "") const;

 private:
  int port_;
};

}  // namespace server_test
