// One session per data folder: an advisory lock on a file in the folder, held while the session
// runs. A second game on the same folder would otherwise save over the first one's progress.
#pragma once
#include <string>

namespace eng {

class DataDirLock {
 public:
  enum class Result { Held, InUse, Unavailable };
  static constexpr const char* kFileName = "session.lock";

  DataDirLock() = default;
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  // Makes the folder if needed and takes its lock. InUse when another session holds it;
  // Unavailable (with *why) when the lock file cannot be made or locked at all.
  Result acquire(const std::string& dir, std::string* why);
  void release();

 private:
  int fd_ = -1;
};

// For a front end: takes the folder's lock, or writes why not to stderr after `program: `.
// False only when another session holds it: the front end then exits (code 3).
bool lockDataDirOrSay(DataDirLock& lock, const std::string& dir, const char* program);

}  // namespace eng
