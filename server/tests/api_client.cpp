/*
 * Sends one HTTP request to a server on the local machine and turns the answer into a Reply, using
 * a new connection for each call.
 */
#include "server/tests/api_client.h"

#include <httplib.h>

namespace server_test {

Reply ApiClient::call(const std::string& method, const std::string& path, const std::string& body,
                      const std::string& token, const std::string& forwardedFor) const {
  httplib::Client client("127.0.0.1", port_);
  client.set_read_timeout(60, 0);
  httplib::Headers headers;
  if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
  if (!forwardedFor.empty()) headers.emplace("X-Forwarded-For", forwardedFor);
  // A method not named here is sent as DELETE; GET and DELETE ignore the body.
  httplib::Result r = method == "GET"     ? client.Get(path, headers)
                      : method == "POST"  ? client.Post(path, headers, body, "application/json")
                      : method == "PATCH" ? client.Patch(path, headers, body, "application/json")
                      : method == "PUT"   ? client.Put(path, headers, body, "text/plain")
                                          : client.Delete(path, headers);
  Reply reply;
  // Without an answer the status stays 0, which tells a failed connection from an HTTP error.
  if (!r) return reply;
  reply.status = r->status;
  // A body that is not JSON leaves reply.body at its default.
  if (auto json = eng::Json::parse(r->body)) reply.body = std::move(*json);
  reply.retryAfter = r->get_header_value("Retry-After");
  return reply;
}

}  // namespace server_test
