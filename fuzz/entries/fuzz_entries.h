// Fuzz entry points: one function per parser, fed arbitrary bytes. Each checks
// the parser's promises (no crash, bounded output, round trips) and reports a
// broken promise through fuzz::check, which aborts under libFuzzer and is
// recorded when the test suite replays the seed corpora.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using EntryFn = void (*)(const std::uint8_t* data, std::size_t size);

struct Entry {
  const char* name;  // also the folder of its seed corpus under fuzz/corpus
  EntryFn run;
};

// Every fuzz entry of the project.
const std::vector<Entry>& entries();
const Entry* findEntry(std::string_view name);

void prefsDecode(const std::uint8_t* data, std::size_t size);
void scriptParse(const std::uint8_t* data, std::size_t size);
void jsonParse(const std::uint8_t* data, std::size_t size);
void bladePattern(const std::uint8_t* data, std::size_t size);
void bossPattern(const std::uint8_t* data, std::size_t size);
void itemId(const std::uint8_t* data, std::size_t size);
void timeStamp(const std::uint8_t* data, std::size_t size);
void journalParse(const std::uint8_t* data, std::size_t size);
void commandLine(const std::uint8_t* data, std::size_t size);
void settingsFiles(const std::uint8_t* data, std::size_t size);
// The boards' server's request parsers (server/fuzz; native builds only, replayed by its tests).
void serverRequests(const std::uint8_t* data, std::size_t size);

// A broken promise. The default handler prints it and aborts, which libFuzzer reports as a crash.
using FailureHandler = std::function<void(const std::string& what)>;
void setFailureHandler(FailureHandler handler);  // nullptr restores the default
void fail(const std::string& what);
inline void check(bool ok, const char* what) {
  if (!ok) fail(what);
}

// Reads fuzz input as a stream of small values, then as the rest of the bytes.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::int32_t int32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | byte();
    return static_cast<std::int32_t>(v);
  }
  // Up to max bytes, stopping after a zero byte (which is not kept).
  std::string_view text(std::size_t max);
  std::string_view rest() {
    std::string_view r(reinterpret_cast<const char*>(data_) + pos_, size_ - pos_);
    pos_ = size_;
    return r;
  }
  bool empty() const { return pos_ >= size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Where the seed corpora live in the source tree.
std::string corpusRoot();

}  // namespace fuzz
