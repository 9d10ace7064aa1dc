// Replays every fuzz target's seed corpus through its entry, so each run of the
// suite (release and asan) re-checks the inputs fuzzing found interesting.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "fuzz/entries/fuzz_entries.h"

namespace fuzz {
// Test names and messages show the target's name.
void PrintTo(const Entry& e, std::ostream* os) { *os << e.name; }
}  // namespace fuzz

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> corpusFiles(const std::string& name) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(fs::path(fuzz::corpusRoot()) / name, ec))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

class FuzzCorpus : public ::testing::TestWithParam<fuzz::Entry> {};

TEST_P(FuzzCorpus, EverySeedKeepsTheParsersPromises) {
  const fuzz::Entry& entry = GetParam();
  auto files = corpusFiles(entry.name);
  ASSERT_FALSE(files.empty()) << "no seed corpus in " << fuzz::corpusRoot() << "/" << entry.name;
  std::vector<std::string> failures;
  std::string current;
  fuzz::setFailureHandler([&](const std::string& what) { failures.push_back(current + ": " + what); });
  for (auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    current = file.filename().string();
    entry.run(bytes.data(), bytes.size());
  }
  fuzz::setFailureHandler(nullptr);
  for (auto& f : failures) ADD_FAILURE() << f;
}

// Empty and one-byte inputs reach every early exit of the parsers.
TEST_P(FuzzCorpus, TinyInputsKeepThePromises) {
  std::vector<std::string> failures;
  fuzz::setFailureHandler([&](const std::string& what) { failures.push_back(what); });
  GetParam().run(nullptr, 0);
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    GetParam().run(&byte, 1);
  }
  fuzz::setFailureHandler(nullptr);
  for (auto& f : failures) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(AllTargets, FuzzCorpus, ::testing::ValuesIn(fuzz::entries()),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
