// Journals for the server's tests, recorded as the bot plays.
#pragma once
#include <cstdint>
#include <string>

namespace server_test {

struct MadeJournal {
  std::string text;
  int frames = 0;
};

// One run played by the bot at its lowest skill, saying no to the videos, to its game over (its
// score reported), started with this seed and clock (unix seconds) from a store in its file form
// (empty: a fresh store).
MadeJournal makeJournal(std::uint32_t seed, std::int64_t clockStart, const std::string& store = "");
// The journal with its first line that starts with `prefix` replaced by `line`.
std::string replaceLine(const std::string& journal, const std::string& prefix, const std::string& line);

}  // namespace server_test
