/*
 * Adapts CurlTransport::open to the headless runner's factory type; a refused address yields a
 * null transport and the error text.
 */
#include "frontends/desktop/lib/curl_transports.h"

#include "frontends/curl/curl_transport.h"

namespace desktop {

headless::TransportFactory curlTransports() {
  return [](const std::string& url, std::string* error) {
    return std::unique_ptr<services::HttpTransport>(curl::CurlTransport::open(url, error));
  };
}

}  // namespace desktop
