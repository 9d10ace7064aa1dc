/*
 * Creates a folder path one ancestor at a time, from the top down, and reports the errno of the
 * step that failed.
 */
#include "engine/core/make_dirs.h"

#include <sys/stat.h>

#include <cerrno>

namespace eng {

bool makeDirs(const std::string& dir, int* err) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    *err = ENOTDIR;
    return false;
  }
  for (std::size_t i = 1; i <= dir.size(); ++i) {
    if (i < dir.size() && dir[i] != '/') continue;
    // Skips the root and doubled slashes: a/b//c tries a, a/b and a/b//c.
    if (dir[i - 1] == '/') continue;
    std::string part = dir.substr(0, i);
    if (::mkdir(part.c_str(), 0755) == 0 || errno == EEXIST) continue;
    int e = errno;
    // Some platforms refuse mkdir on existing ancestors the app cannot write; those are fine.
    if (::stat(part.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
    *err = e;
    return false;
  }
  // EEXIST above also covers a plain file, so the result is checked once more.
  if (::stat(dir.c_str(), &st) != 0) {
    *err = errno;
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    *err = ENOTDIR;
    return false;
  }
  return true;
}

}  // namespace eng
