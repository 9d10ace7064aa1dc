#include "engine/core/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/make_dirs.h"

namespace eng {

DataDirLock::~DataDirLock() { release(); }

void DataDirLock::release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing drops the lock
  fd_ = -1;
}

DataDirLock::Result DataDirLock::acquire(const std::string& dir, std::string* why) {
  release();
  int err = 0;
  if (!makeDirs(dir, &err)) return *why = std::strerror(err), Result::Unavailable;
  const std::string path = dir + "/" + kFileName;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return *why = path + ": " + std::strerror(errno), Result::Unavailable;
  // flock locks belong to the open file, so a second lock from this process is refused as well.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int lockErr = errno;
    ::close(fd);
    if (lockErr == EWOULDBLOCK) return Result::InUse;
    return *why = path + ": " + std::strerror(lockErr), Result::Unavailable;
  }
  fd_ = fd;
  return Result::Held;
}

bool lockDataDirOrSay(DataDirLock& lock, const std::string& dir, const char* program) {
  std::string why;
  switch (lock.acquire(dir, &why)) {
    case DataDirLock::Result::Held:
      return true;
    case DataDirLock::Result::InUse:
      std::fprintf(stderr,
                   "%s: the data folder %s is in use by another session of the game; close that one first "
                   "(or give another --data-dir)\n",
                   program, dir.c_str());
      return false;
    case DataDirLock::Result::Unavailable:
      // No lock to be had (a read-only or unusual file system): the session runs, and the store
      // logs whatever it cannot save.
      std::fprintf(stderr, "%s: cannot lock the data folder (%s); make sure no other session uses it\n",
                   program, why.c_str());
      return true;
  }
  return true;
}

}  // namespace eng
