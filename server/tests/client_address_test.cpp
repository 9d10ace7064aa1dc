// The address requests are limited by, with and without a trusted reverse proxy in front.
#include <gtest/gtest.h>

#include "server/service/rate_limiter.h"

namespace server_test {
namespace {

TEST(ClientAddress, IsTheForwardedOneOnlyFromTheTrustedProxy) {
  const std::string tooLong(100, '1');
  struct Case {
    const char *peer, *forwardedFor, *trusted, *address;
  };
  const Case cases[] = {
      {"10.0.0.5", "203.0.113.7", "", "10.0.0.5"},                           // no proxy trusted
      {"10.0.0.5", "203.0.113.7", "10.0.0.1", "10.0.0.5"},                   // not from the proxy
      {"10.0.0.1", "203.0.113.7", "10.0.0.1", "203.0.113.7"},                // from the proxy
      {"10.0.0.1", "198.51.100.9, 203.0.113.7", "10.0.0.1", "203.0.113.7"},  // the proxy's entry is last
      {"10.0.0.1", " 2001:db8::7 ", "10.0.0.1", "2001:db8::7"},
      {"10.0.0.1", "", "10.0.0.1", "10.0.0.1"},              // none forwarded
      {"10.0.0.1", "203.0.113.7,", "10.0.0.1", "10.0.0.1"},  // an empty last entry
      {"10.0.0.1", "not an address", "10.0.0.1", "10.0.0.1"},
      {"10.0.0.1", tooLong.c_str(), "10.0.0.1", "10.0.0.1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(server::clientAddress(c.peer, c.forwardedFor, c.trusted), c.address) << c.forwardedFor;
}

}  // namespace
}  // namespace server_test
