#include "engine/core/capped_log_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/core/owned_files.h"

namespace eng {

CappedLogFile::~CappedLogFile() { close(); }

void CappedLogFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void CappedLogFile::note(const std::string& text) {
  if (text.empty()) return;
  if (!notice_.empty()) notice_ += "; ";
  notice_ += text;
}

std::string CappedLogFile::takeNotice() { return std::exchange(notice_, std::string()); }

bool CappedLogFile::open(std::string* why) {
  std::string moved;
  int err = 0;
  if (!clearWayForFile(path_, &moved, &err))
    return *why = "cannot move aside what stands there: " + std::string(std::strerror(err)), false;
  note(moved);
  fd_ = openForAppend(path_, why);
  if (fd_ < 0) return false;
  struct stat st {};
  if (::fstat(fd_, &st) != 0) {
    *why = std::strerror(errno);
    close();
    return false;
  }
  size_ = static_cast<std::size_t>(st.st_size);
  return true;
}

// The open file's last cap bytes, from the first line that starts in them; read through the
// descriptor, so nothing is reopened by name.
bool CappedLogFile::readTail(std::string* tail, std::string* why) {
  // One byte more than the cap: when it is a newline, the tail starts on a line boundary as it is.
  tail->assign(cap_ + 1, '\0');
  if (::lseek(fd_, static_cast<off_t>(size_ - cap_ - 1), SEEK_SET) < 0)
    return *why = std::strerror(errno), false;
  std::size_t got = 0;
  while (got < tail->size()) {
    const ssize_t n = ::read(fd_, tail->data() + got, tail->size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return *why = std::strerror(errno), false;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  tail->resize(got);
  const std::size_t lineStart = tail->find('\n');
  tail->erase(0, lineStart == std::string::npos ? tail->size() : lineStart + 1);
  return true;
}

bool CappedLogFile::rotate(std::string* why) {
  // An oversized file is kept as its tail, written fresh; one within the cap is renamed whole.
  std::string tail, failure, moved;
  const bool trimmed = size_ > cap_ && readTail(&tail, &failure);
  if (size_ > cap_ && !trimmed) note("cannot trim " + path_ + " (" + failure + "); it is kept whole");
  close();
  int err = 0;
  if (trimmed) {
    if (!writeFileAtomically(olderPath(), tail, &moved, &failure))
      return *why = "cannot keep its last lines as " + olderPath() + ": " + failure, false;
    note(moved);
    if (::unlink(path_.c_str()) != 0 && errno != ENOENT) err = errno;
  } else {
    if (clearWayForFile(olderPath(), &moved, &err) && std::rename(path_.c_str(), olderPath().c_str()) != 0)
      err = errno;
    note(moved);
  }
  if (err != 0) return *why = "cannot rotate it to " + olderPath() + ": " + std::strerror(err), false;
  return open(why);
}

bool CappedLogFile::append(std::string_view text, std::string* why) {
  if (fd_ < 0 && !open(why)) return false;
  if (size_ > 0 && size_ + text.size() > cap_ && !rotate(why)) return false;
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
