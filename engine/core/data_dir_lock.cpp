#include "engine/core/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/make_dirs.h"
#include "engine/core/owned_files.h"

namespace eng {

namespace {

// Errors meaning the file system offers no locks at all, rather than that this lock failed.
bool locksUnsupported(int err) {
  return err == ENOLCK || err == EOPNOTSUPP || err == ENOTSUP || err == ENOSYS || err == EINVAL;
}

// Deleted or replaced between the open and the lock: a few more tries, then it counts as unusable.
constexpr int kTakeAttempts = 4;

}  // namespace

DataDirLock::~DataDirLock() { release(); }

void DataDirLock::release() {
  if (fd_ >= 0) ::close(fd_);  // closing drops the lock
  fd_ = -1;
  state_ = Result::Unavailable;
}

bool DataDirLock::holdsPath() const {
  struct stat held {
  }, named{};
  return ::fstat(fd_, &held) == 0 && ::lstat(path_.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

DataDirLock::Result DataDirLock::take(std::string* why) {
  for (int attempt = 0; attempt < kTakeAttempts; ++attempt) {
    std::string notice;
    int err = 0;
    if (!clearWayForFile(path_, &notice, &err))
      return *why = path_ + ": cannot move aside what stands there: " + std::strerror(err),
             Result::Unavailable;
    if (!notice.empty()) Log::warning("session lock: " + notice);
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == ELOOP) continue;  // a link put there since the look: moved aside next time
      return *why = path_ + ": " + std::strerror(errno), Result::Unavailable;
    }
    // flock locks belong to the open file, so a second lock from this process is refused as well.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int lockErr = errno;
      ::close(fd);
      if (lockErr == EWOULDBLOCK) return Result::InUse;
      *why = path_ + ": " + std::strerror(lockErr);
      return locksUnsupported(lockErr) ? Result::NoLocking : Result::Unavailable;
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    if (holdsPath()) return Result::Held;
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  return *why = path_ + " keeps being deleted or replaced", Result::Unavailable;
}

DataDirLock::Result DataDirLock::acquire(const std::string& dir, std::string* why) {
  release();
  int err = 0;
  if (!makeDirs(dir, &err)) return *why = std::strerror(err), Result::Unavailable;
  path_ = dir + "/" + kFileName;
  state_ = take(why);
  return state_;
}

bool DataDirLock::maySave(std::string* why) {
  if (state_ == Result::NoLocking) return true;
  if (state_ == Result::Held) {
    if (holdsPath()) return true;
    Log::warning("session lock: " + path_ +
                 " was deleted or replaced while this session ran; taking it again");
    state_ = take(why);
    if (state_ == Result::Held || state_ == Result::NoLocking) return true;
    if (state_ == Result::InUse)
      *why =
          "another session of the game took the data folder while this one ran; this session saves no more";
    Log::error("session lock: " + *why);
  }
  if (why->empty())
    *why = state_ == Result::InUse ? "another session of the game holds the data folder"
                                   : "the data folder could not be locked, so this session does not save";
  return false;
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
    case DataDirLock::Result::NoLocking:
      std::fprintf(
          stderr, "%s: the data folder's file system has no locks (%s); make sure no other session uses it\n",
          program, why.c_str());
      return true;
    case DataDirLock::Result::Unavailable:
      // It might be another session's folder in a state this one cannot tell: playing on is
      // safe, saving over it is not.
      std::fprintf(stderr, "%s: cannot lock the data folder (%s); this session plays without saving\n",
                   program, why.c_str());
      return true;
  }
  return true;
}

}  // namespace eng
