// A fresh folder under /tmp for one test, removed afterwards.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace test {

// Node's file layer under emscripten does not report a pipe as one: tests of pipes run natively only.
// Nor does it lock files: every lock is granted, so a second holder is never refused there.
#ifdef __EMSCRIPTEN__
inline constexpr bool kPipesArePipes = false;
inline constexpr bool kLocksExclude = false;
#else
inline constexpr bool kPipesArePipes = true;
inline constexpr bool kLocksExclude = true;
#endif

class TempDir {
 public:
  TempDir() {
    // Test programs run side by side may draw the same name (under node the random part follows
    // the clock), so a taken name is drawn again.
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
      char pattern[] = "/tmp/talverin-test-XXXXXX";
      if (::mkdtemp(pattern)) path_ = pattern;
    }
    if (path_.empty()) path_ = "/tmp/talverin-test-fallback";
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Writes text to path, replacing what was there.
inline void writeFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

}  // namespace test
