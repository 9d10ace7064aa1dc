// The window's way to the boards server: libcurl on a worker thread.
#pragma once
#include "frontends/headless/lib/transport_factory.h"

namespace desktop {

headless::TransportFactory curlTransports();

}  // namespace desktop
