#include "engine/core/move_aside.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace eng {

namespace {
// Far more copies than a folder ever gathers; past it the move is refused rather than searched on.
constexpr int kMostCopies = 1000;
}  // namespace

std::string moveAside(const std::string& path, std::string_view suffix, int* err) {
  for (int n = 1; n <= kMostCopies; ++n) {
    std::string name = path + std::string(suffix);
    if (n > 1) name += "-" + std::to_string(n);
    struct stat st {};
    if (::lstat(name.c_str(), &st) == 0) continue;
    if (errno != ENOENT) return *err = errno, std::string();
    if (std::rename(path.c_str(), name.c_str()) == 0) return name;
    *err = errno;
    return std::string();
  }
  *err = EEXIST;
  return std::string();
}

}  // namespace eng
