#include "engine/core/capped_log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace eng {

CappedLogFile::~CappedLogFile() { close(); }

void CappedLogFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool CappedLogFile::open(std::string* why) {
  // Non-blocking, so a pipe put where the file goes cannot stall the game; it is refused below.
  fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd_ < 0) return *why = std::strerror(errno), false;
  struct stat st {};
  if (::fstat(fd_, &st) != 0) {
    *why = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    *why = "not a regular file";
  } else {
    size_ = static_cast<std::size_t>(st.st_size);
    return true;
  }
  close();
  return false;
}

bool CappedLogFile::append(std::string_view text, std::string* why) {
  if (fd_ < 0 && !open(why)) return false;
  if (size_ > 0 && size_ + text.size() > cap_) {
    close();
    if (std::rename(path_.c_str(), olderPath().c_str()) != 0) {
      *why = "cannot rotate it to " + olderPath() + ": " + std::strerror(errno);
      return false;
    }
    if (!open(why)) return false;
  }
  while (!text.empty()) {
    const ssize_t n = ::write(fd_, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return *why = n < 0 ? std::strerror(errno) : "nothing written", false;
    size_ += static_cast<std::size_t>(n);
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace eng
