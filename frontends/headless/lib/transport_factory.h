// How a front end gives the headless runner its way to the boards server (libcurl natively).
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace services {
class HttpTransport;
}

namespace headless {

// A transport to the server at url; nothing (with *error) when the address is not one it takes.
using TransportFactory =
    std::function<std::unique_ptr<services::HttpTransport>(const std::string& url, std::string* error)>;

}  // namespace headless
