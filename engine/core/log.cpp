/*
 * Hands each log line to the registered sinks in the order they were added, or to stderr when
 * there are none. The sink list and the id counter are shared by the whole process. LogCapture is
 * an ordinary sink that registers itself when built, so the stderr output stops while one lives.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace eng {

namespace {
struct SinkEntry {
  int id;
  Log::Sink sink;
};
std::vector<SinkEntry>& sinks() {
  // Built on first use, so a line logged while other globals are still being constructed finds a
  // working list.
  static std::vector<SinkEntry> s;
  return s;
}
// Ids only count up, so a removed sink's id is not handed to a later one.
int nextSinkId = 1;
}  // namespace

const char* Log::levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void Log::write(LogLevel level, std::string_view text) {
  if (sinks().empty()) {
    std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(text.size()), text.data());
    return;
  }
  // Copy so a sink may add or remove sinks while being called.
  auto current = sinks();
  // A sink removed during this loop still gets the current line; one added starts with the next.
  for (auto& s : current) s.sink(level, text);
}

int Log::addSink(Sink sink) {
  int id = nextSinkId++;
  sinks().push_back({id, std::move(sink)});
  return id;
}

void Log::removeSink(int id) {
  auto& s = sinks();
  for (auto it = s.begin(); it != s.end(); ++it) {
    if (it->id == id) {
      s.erase(it);
      return;
    }
  }
}

LogCapture::LogCapture(std::size_t keep) : lines_(keep) {
  sinkId_ = Log::addSink([this](LogLevel l, std::string_view t) { lines_.push({l, std::string(t)}); });
}

LogCapture::~LogCapture() { Log::removeSink(sinkId_); }

bool LogCapture::contains(std::string_view needle) const {
  for (auto& l : lines_.items())
    if (l.text.find(needle) != std::string::npos) return true;
  return false;
}

}  // namespace eng
