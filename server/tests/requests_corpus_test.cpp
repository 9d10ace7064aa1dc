// The request parsers' seed corpus (fuzz/corpus/server_requests) through their fuzz entry, with the
// empty and one-byte inputs: every promise the fuzz target checks holds on each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/entries/fuzz_entries.h"

namespace server_test {
namespace {

TEST(RequestParsers, KeepTheirPromisesOnTheSeedCorpus) {
  std::vector<std::string> failures;
  std::string current;
  fuzz::setFailureHandler([&](const std::string& what) { failures.push_back(current + ": " + what); });
  int seeds = 0;
  for (const auto& file : std::filesystem::directory_iterator(fuzz::corpusRoot() + "/server_requests")) {
    std::ifstream in(file.path(), std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    current = file.path().filename().string();
    fuzz::serverRequests(bytes.data(), bytes.size());
    ++seeds;
  }
  current = "a tiny input";
  fuzz::serverRequests(nullptr, 0);
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    fuzz::serverRequests(&byte, 1);
  }
  fuzz::setFailureHandler(nullptr);
  EXPECT_GT(seeds, 0) << "no seed corpus";
  for (const auto& f : failures) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace server_test
