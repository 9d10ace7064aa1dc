/*
 * Keeps the table of fuzz entries searched by name, the one failure handler that broken promises
 * go to, and the reader that cuts text fields from the input.
 */
#include <cstdio>
#include <cstdlib>

#include "fuzz/entries/fuzz_entries.h"

namespace fuzz {

namespace {
FailureHandler& handler() {
  static FailureHandler h;
  return h;
}
}  // namespace

const std::vector<Entry>& entries() {
  static const std::vector<Entry> list{
      {"prefs_decode", &prefsDecode},     {"script_parse", &scriptParse},   {"json_parse", &jsonParse},
      {"blade_pattern", &bladePattern},   {"boss_pattern", &bossPattern},   {"item_id", &itemId},
      {"time_stamp", &timeStamp},         {"journal_parse", &journalParse}, {"command_line", &commandLine},
      {"settings_files", &settingsFiles},
  };
  return list;
}

const Entry* findEntry(std::string_view name) {
  for (auto& e : entries())
    if (name == e.name) return &e;
  return nullptr;
}

void setFailureHandler(FailureHandler h) { handler() = std::move(h); }

// With a handler set this returns, so the entry runs on past its failed check; without one it
// aborts.
void fail(const std::string& what) {
  if (handler()) {
    handler()(what);
    return;
  }
  std::fprintf(stderr, "fuzz: broken promise: %s\n", what.c_str());
  std::abort();
}

std::string_view Input::text(std::size_t max) {
  const std::size_t start = pos_;
  while (pos_ < size_ && pos_ - start < max && data_[pos_] != 0) ++pos_;
  std::string_view t(reinterpret_cast<const char*>(data_) + start, pos_ - start);
  // The zero is consumed even when max ended the loop: with max 2, bytes a, b, 0, c give "ab" and
  // the next read starts at c.
  if (pos_ < size_ && data_[pos_] == 0) ++pos_;
  return t;
}

std::string corpusRoot() { return TALVERIN_FUZZ_CORPUS_ROOT; }

}  // namespace fuzz
