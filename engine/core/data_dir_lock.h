// One session per data folder: an advisory lock on a file in the folder, held while the session
// runs. A second game on the same folder would otherwise save over the first one's progress.
// The lock is on session.lock as it is at the path: a link, folder or other non-file there is
// moved aside, and a file deleted or replaced while the session runs is taken again before the
// next save, or, when another session took it meanwhile, this session saves no more.
#pragma once
#include <string>

namespace eng {

class DataDirLock {
 public:
  // NoLocking: the folder's file system has no locks (the session saves, unguarded).
  enum class Result { Held, InUse, NoLocking, Unavailable };
  static constexpr const char* kFileName = "session.lock";

  DataDirLock() = default;
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  // Makes the folder if needed and takes its lock. InUse when another session holds it;
  // Unavailable (with *why) when the lock file cannot be made or locked at all.
  Result acquire(const std::string& dir, std::string* why);
  void release();

  // Asked before each save: true while the lock is held (taken again first when session.lock was
  // deleted or replaced) and on a file system without locks; false, with *why, when the lock
  // could never be had or another session holds it now.
  bool maySave(std::string* why);

 private:
  Result take(std::string* why);
  bool holdsPath() const;

  std::string path_;
  int fd_ = -1;
  Result state_ = Result::Unavailable;
};

// For a front end: takes the folder's lock, or writes why not to stderr after `program: `.
// False only when another session holds it: the front end then exits (code 3). When no lock can be
// had otherwise, the session runs without saving (lock.maySave says no), and this says so.
bool lockDataDirOrSay(DataDirLock& lock, const std::string& dir, const char* program);

}  // namespace eng
