#include "engine/core/owned_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/move_aside.h"

namespace eng {

namespace {

const char* kindOfMode(mode_t mode) {
  if (S_ISLNK(mode)) return "a link";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISREG(mode)) return "a file";
  return "not a regular file";
}

// Moves path aside under path.not-a-file when it is not of the wanted kind.
bool moveAsideUnless(bool (*wanted)(mode_t), const std::string& path, const char* whatBelongs,
                     std::string* notice, int* err) {
  notice->clear();
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;
    return *err = errno, false;
  }
  if (wanted(st.st_mode)) return true;
  const std::string aside = moveAside(path, ".not-a-file", err);
  if (aside.empty()) return false;
  *notice = path + " was " + kindOfMode(st.st_mode) + ", not " + whatBelongs + "; moved aside to " + aside;
  return true;
}

bool isRegular(mode_t mode) { return S_ISREG(mode); }
bool isFolder(mode_t mode) { return S_ISDIR(mode); }

void addNotice(std::string* notice, const std::string& more) {
  if (more.empty()) return;
  if (!notice->empty()) *notice += "; ";
  *notice += more;
}

}  // namespace

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string nonFileKind(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? "" : "something unreadable";
  return S_ISREG(st.st_mode) ? "" : kindOfMode(st.st_mode);
}

bool clearWayForFile(const std::string& path, std::string* notice, int* err) {
  return moveAsideUnless(isRegular, path, "a file", notice, err);
}

bool ensureOwnedFolder(const std::string& path, std::string* notice, int* err, unsigned mode) {
  if (!moveAsideUnless(isFolder, path, "a folder", notice, err)) return false;
  if (::mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0) return true;
  if (errno != EEXIST) return *err = errno, false;
  // Made by another hand between the look and the mkdir: only a real folder will do.
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
  return *err = ENOTDIR, false;
}

namespace {

// Opens with the flags given plus no link, no terminal and no wait; only a regular file will do.
int openRegular(const std::string& path, int flags, std::string* why) {
  // Non-blocking, so a pipe put where the file goes cannot stall the game; it is refused below.
  const int fd = ::open(path.c_str(), flags | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) {
    *why = errno == ELOOP ? "it is a link, which is never followed" : std::strerror(errno);
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    *why = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    *why = "not a regular file";
  } else {
    return fd;
  }
  ::close(fd);
  return -1;
}

}  // namespace

int openForAppend(const std::string& path, std::string* why) {
  return openRegular(path, O_RDWR | O_APPEND, why);
}

int openForWriting(const std::string& path, std::string* notice, std::string* why) {
  int err = 0;
  if (!clearWayForFile(path, notice, &err)) return *why = std::strerror(err), -1;
  const int fd = openRegular(path, O_WRONLY, why);
  // Emptied only once it is known to be a file of the game's.
  if (fd >= 0 && ::ftruncate(fd, 0) != 0) {
    *why = std::strerror(errno);
    ::close(fd);
    return -1;
  }
  return fd;
}

bool writeFileAtomically(const std::string& path, std::string_view text, std::string* notice,
                         std::string* why, unsigned mode) {
  // One temporary name per process: two writers never write into each other's half-written file.
  const std::string temp = path + ".tmp." + std::to_string(::getpid());
  notice->clear();
  std::string moved;
  int err = 0;
  if (!clearWayForFile(path, &moved, &err)) return *why = path + ": " + std::strerror(err), false;
  addNotice(notice, moved);
  if (!clearWayForFile(temp, &moved, &err)) return *why = temp + ": " + std::strerror(err), false;
  addNotice(notice, moved);
  // A file left by an earlier process of the same id is a half-written copy: it goes.
  if (::unlink(temp.c_str()) != 0 && errno != ENOENT) return *why = temp + ": " + std::strerror(errno), false;
  const int fd =
      ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(mode));
  if (fd < 0) return *why = temp + ": " + std::strerror(errno), false;
  err = writeAll(fd, text) ? 0 : errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
  if (err == 0) return true;
  *why = path + ": " + std::strerror(err);
  ::unlink(temp.c_str());
  return false;
}

}  // namespace eng
