// A file of appended lines that never grows past a cap: when the next text would take it past
// the cap, the file becomes path.1 (replacing the older one there) and a new file starts, so the
// folder holds the latest lines and one older file of them. A file found bigger than the cap (left
// by an older build) keeps only its last cap bytes, from a line's start, when it becomes path.1.
// Nothing but regular files is written: a link or other non-file at either name is moved aside.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

class CappedLogFile {
 public:
  CappedLogFile(std::string path, std::size_t capBytes) : path_(std::move(path)), cap_(capBytes) {}
  ~CappedLogFile();
  CappedLogFile(const CappedLogFile&) = delete;
  CappedLogFile& operator=(const CappedLogFile&) = delete;

  // Appends text (opening, or rotating, the file first when needed). False, with *why set, when
  // any of it could not be written.
  bool append(std::string_view text, std::string* why);
  // What the file moved aside or could not trim since the last call, for the owner to log (the
  // file itself may be the log, so it never logs).
  std::string takeNotice();

  const std::string& path() const { return path_; }
  std::string olderPath() const { return path_ + ".1"; }

 private:
  bool open(std::string* why);
  bool rotate(std::string* why);
  bool readTail(std::string* tail, std::string* why);
  void close();
  void note(const std::string& text);

  std::string path_;
  std::size_t cap_;
  int fd_ = -1;
  std::size_t size_ = 0;
  std::string notice_;
};

}  // namespace eng
