/*
 * Reads a whole file into a string under a byte cap and words a refusal for a log line. The path
 * is opened first, then type and size are checked on the descriptor, so checks and reads concern
 * the same file even if the path is replaced meanwhile. The read loop runs only while the status
 * is Ok.
 */
#include "engine/core/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

ReadStatus readRegularFile(const std::string& path, std::size_t maxBytes, std::string* out, int* err,
                           Links links) {
  out->clear();
  *err = 0;
  // Non-blocking, so opening a pipe with no writer returns at once instead of waiting for one.
  const int noFollow = links == Links::Refuse ? O_NOFOLLOW : 0;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | noFollow);
  if (fd < 0) {
    *err = errno;
    // With O_NOFOLLOW, open reports a link in the last path component as ELOOP; *err keeps it,
    // which lets readRefusal tell a link from a folder or pipe.
    if (errno == ELOOP && noFollow) return ReadStatus::NotRegular;
    return errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
  }
  struct stat st {};
  ReadStatus status = ReadStatus::Ok;
  if (::fstat(fd, &st) != 0) {
    *err = errno;
    status = ReadStatus::Failed;
  } else if (!S_ISREG(st.st_mode)) {
    status = ReadStatus::NotRegular;
  } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    status = ReadStatus::TooLarge;
  }
  // The size is only a hint (a file may grow, /proc files say 0): the cap holds while reading too.
  char buf[16384];
  while (status == ReadStatus::Ok) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      *err = errno;
      status = ReadStatus::Failed;
    } else if (n == 0) {
      break;
    } else if (out->size() + static_cast<std::size_t>(n) > maxBytes) {
      // With a cap of 20000, a first read of 16384 bytes passes and a second of 4000 would make
      // 20384, so the file is refused; exactly 20000 is accepted.
      status = ReadStatus::TooLarge;
    } else {
      out->append(buf, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  if (status != ReadStatus::Ok) out->clear();
  return status;
}

std::string readRefusal(ReadStatus status, std::size_t maxBytes, int err) {
  switch (status) {
    case ReadStatus::NotRegular:
      return err == ELOOP ? "a link, which is never followed" : "not a regular file";
    case ReadStatus::TooLarge:
      return "larger than " + std::to_string(maxBytes) + " bytes";
    case ReadStatus::Failed:
      return std::strerror(err);
    case ReadStatus::Ok:
      return "empty";
    case ReadStatus::Missing:
      break;
  }
  return "missing";
}

}  // namespace eng
