// A fresh folder under /tmp for one test, removed afterwards.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

namespace test {

// Node's file layer under emscripten does not report a pipe as one: tests of pipes run natively only.
#ifdef __EMSCRIPTEN__
inline constexpr bool kPipesArePipes = false;
#else
inline constexpr bool kPipesArePipes = true;
#endif

class TempDir {
 public:
  TempDir() {
    char pattern[] = "/tmp/talverin-test-XXXXXX";
    path_ = ::mkdtemp(pattern) ? pattern : "/tmp/talverin-test-fallback";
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

}  // namespace test
