/*
 * Forks and executes the server binary named by the environment, its standard output on a pipe,
 * and learns the port from the first line printed there. The constructor returns only once that
 * line gave a port, so a client can connect at once; otherwise it ends the child and throws. Both
 * ways of ending the child wait for it, so its data folder can be reopened by a next process.
 */
#include "server/tests/server_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace server_test {

ServerProcess::ServerProcess(const std::string& dataDir, const std::vector<std::string>& args) {
  const char* program = std::getenv("TALVERIN_SERVER");
  if (!program) throw std::runtime_error("TALVERIN_SERVER does not name the server");
  int out[2];
  if (::pipe(out) != 0) throw std::runtime_error("pipe");
  std::vector<std::string> argv = {program, "--data-dir", dataDir, "--port", "0", "--quiet"};
  argv.insert(argv.end(), args.begin(), args.end());
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    std::vector<char*> raw;
    raw.reserve(argv.size() + 1);
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    ::execv(program, raw.data());
    ::_exit(127);
  }
  ::close(out[1]);
  // The first line it prints is "listening on 127.0.0.1:PORT" (or it ends first).
  FILE* lines = ::fdopen(out[0], "r");
  char line[256] = {};
  if (lines && std::fgets(line, sizeof line, lines)) {
    const char* colon = std::strrchr(line, ':');
    // A line ending in ":40123" gives port 40123; without the expected prefix port_ stays -1,
    // which counts as a failed start.
    if (std::strncmp(line, "listening on ", 13) == 0 && colon) port_ = std::atoi(colon + 1);
  }
  if (lines) std::fclose(lines);
  if (port_ <= 0) {
    kill();
    throw std::runtime_error("the server did not start: " + std::string(line));
  }
}

void ServerProcess::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  // Once the child is reaped its PID may be given to another process, so neither a second call nor
  // the destructor may signal it.
  pid_ = -1;
}

ServerProcess::~ServerProcess() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "talverin-server-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
  path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
}

}  // namespace server_test
