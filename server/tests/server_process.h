// A talverin-server started for a test: bound to a free port on 127.0.0.1, in its own data folder,
// stopped by its PID when the test ends (passed or not).
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace server_test {

class ServerProcess {
 public:
  // Starts the server (TALVERIN_SERVER names it) with these arguments after --data-dir; waits
  // until it listens.
  ServerProcess(const std::string& dataDir, const std::vector<std::string>& args = {});
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int port() const { return port_; }
  bool running() const { return pid_ > 0; }
  // Ends it at once, as a crash or the OOM killer would.
  void kill();

 private:
  pid_t pid_ = -1;
  int port_ = -1;
};

// A fresh folder under the system's temporary one, removed with the object.
struct TempFolder {
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string path;
};

}  // namespace server_test
