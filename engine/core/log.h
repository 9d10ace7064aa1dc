// Plain-text log lines at three levels, sent to replaceable sinks.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/recent.h"

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void info(std::string_view text) { write(LogLevel::Info, text); }
  static void warning(std::string_view text) { write(LogLevel::Warning, text); }
  static void error(std::string_view text) { write(LogLevel::Error, text); }
  static void write(LogLevel level, std::string_view text);

  // Adds a sink; returns its id for removeSink. With no sinks, lines go to stderr.
  static int addSink(Sink sink);
  static void removeSink(int id);
  static const char* levelName(LogLevel level);
};

// Keeps the last `keep` lines written while it lives and counts them all; used by tests and the
// headless dump.
class LogCapture {
 public:
  explicit LogCapture(std::size_t keep = 10000);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<LogLine>& lines() const { return lines_.items(); }
  std::size_t total() const { return lines_.total(); }
  // Among the kept lines.
  bool contains(std::string_view needle) const;
  void clear() { lines_.clear(); }

 private:
  Recent<LogLine> lines_;
  int sinkId_;
};

}  // namespace eng
