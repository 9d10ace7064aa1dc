// The two blade pattern parsers on arbitrary patterns, rounds and short gap draws.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "fuzz/entries/fuzz_entries.h"
#include "hazards/blade_patterns.h"

namespace blade_patterns = hazards::blade_patterns;

namespace fuzz {

namespace {

constexpr long long kEntryLimit = INT_MAX / 2;

// Draws come from the input: mostly the real short gaps, sometimes any gap a designer might set
// (up to a million frames either way; the parsers saturate what they add, not what they are given).
constexpr int kWildDrawLimit = 1000000;

class Draws {
 public:
  Draws(Input& in, bool wild) : in_(in), wild_(wild) {}
  int next() {
    ++count_;
    if (wild_ && in_.byte() >= 192) return in_.int32() % (kWildDrawLimit + 1);
    return blade_patterns::kShortGaps[in_.byte() % blade_patterns::kShortGaps.size()];
  }
  int count() const { return count_; }

 private:
  Input& in_;
  bool wild_;
  int count_ = 0;
};

bool bounded(const blade_patterns::Timeline& t) {
  for (int e : t)
    if (e > kEntryLimit || e < -kEntryLimit) return false;
  return true;
}

}  // namespace

void bladePattern(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  const bool wild = in.byte() & 1;
  // Rounds stay above -1,000,000: bossPatternBound turns round x 1.4 from float into int, which
  // overflows below about -1.5e9. The game's rounds start at 1.
  const int round = std::max(in.int32(), -1000000);
  const std::string pattern(in.text(512));
  Draws draws(in, wild);
  const auto timeline = blade_patterns::parsePattern(pattern, round, [&] { return draws.next(); });

  check(draws.count() == static_cast<int>(pattern.size()), "not one short gap per character");
  std::size_t falls = 0;
  for (char c : pattern) falls += c != '-';
  check(timeline.size() == falls, "not one entry per character other than '-'");
  check(bounded(timeline), "an entry beyond the saturation limit");
  const long long length = blade_patterns::cycleLength(timeline);
  check(length >= 0 && length <= static_cast<long long>(timeline.size()) * kEntryLimit,
        "cycle length out of range");
  if (!wild) {
    // Real draws: every entry is a fall of at least one short gap.
    for (int e : timeline)
      check(e >= blade_patterns::kShortGaps[0], "a real pattern gave an entry below a short gap");
  }

  const int gap = blade_patterns::roundGap(round);
  check(gap == blade_patterns::kRoundGaps[0] || gap == blade_patterns::kRoundGaps[1] ||
            gap == blade_patterns::kRoundGaps[2],
        "a round gap outside the table");
  const int tableSize = static_cast<int>(in.byte() % 20);
  const int index = blade_patterns::normalPatternIndex(round, tableSize);
  check(tableSize == 0 ? index == -1 : index >= 0 && index < tableSize, "a pattern index outside the table");
  const int bound = blade_patterns::bossPatternBound(round);
  check(bound <= 10, "a boss pattern bound above the table");
  if (round >= 1) check(bound >= 4, "a boss pattern bound below 4 for a real round");
}

void bossPattern(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  const bool wild = in.byte() & 1;
  const int cycle = wild ? in.int32() : blade_patterns::kBossCycleFrames;
  const std::string pattern(in.text(512));
  Draws draws(in, wild);
  const auto lanes = blade_patterns::parseBossPattern(pattern, cycle, [&] { return draws.next(); });

  check(draws.count() == 1, "not one short gap for the whole pattern");
  const bool three = pattern.find('3') != std::string::npos;
  check(lanes.size() == (three ? 3u : 2u), "wrong lane count");
  std::size_t total = 0;
  for (auto& lane : lanes) {
    check(bounded(lane), "an entry beyond the saturation limit");
    total += lane.size();
  }
  // Each character adds at most one entry to every lane.
  check(total <= pattern.size() * lanes.size(), "more entries than characters allow");
  // Outside comma lists only the named lane moves; in lists every lane moves together.
  if (pattern.find(',') == std::string::npos && pattern.find('_') == std::string::npos) {
    std::size_t digits = 0;
    for (char c : pattern) digits += c >= '1' && c <= static_cast<char>('0' + lanes.size());
    check(total == digits, "a lone digit did not add exactly one entry to its lane");
  }
}

}  // namespace fuzz
