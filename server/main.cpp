// talverin-server: the shared boards' API. Every score on them is one the server played again.
//   talverin-server --data-dir DIR [--host 127.0.0.1] [--port 8787]
//                   [--postgres CONNINFO [--postgres-read CONNINFO]] [--redis HOST:PORT]
//                   [--settings-dir DIR] [--threads N] [--trusted-proxy ADDRESS] [--quiet]
// Prints "listening on HOST:PORT" once it serves; SIGTERM or SIGINT stops it.
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <thread>

#include "server/app/server_setup.h"
#include "server/http/http_api.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = server::parseServerOptions(std::vector<std::string>(argv + 1, argv + argc), &error);
  if (!options) {
    std::cerr << "talverin-server: " << error << "\n" << server::serverUsage();
    return 2;
  }
  // The watcher below takes the stop signals; every thread made after this leaves them to it.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
  try {
    server::ServerParts parts = server::makeServerParts(*options);
    server::BoardsService service(*parts.writes, *parts.reads, *parts.ranks, std::move(parts.signer),
                                  std::move(parts.config),
                                  [] { return static_cast<std::int64_t>(std::time(nullptr)); });
    server::HttpApi api(service, options->http);
    const int port = api.bind();
    if (port < 0) {
      std::cerr << "talverin-server: cannot listen on " << options->http.host << ":" << options->http.port
                << "\n";
      return 1;
    }
    std::thread watcher([&] {
      int signal = 0;
      sigwait(&stopSignals, &signal);
      api.stop();
    });
    std::cout << "listening on " << options->http.host << ":" << port << std::endl;
    api.serve();
    // Stopped by a signal, or the listener failed: wake the watcher either way.
    ::kill(::getpid(), SIGTERM);
    watcher.join();
  } catch (const std::exception& e) {
    std::cerr << "talverin-server: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
