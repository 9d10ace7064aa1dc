// Bad stored data: every saved-state key, and the preference file itself, holding
// what a broken device, an old version or a meddling player could leave there.
// The whole game must start, reach the menu and play a run with it, and what it
// stores afterwards must still be a whole, readable state that kept the player's
// unlocks.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "content/state_probes.h"
#include "core/saved_state.h"
#include "engine/core/log.h"
#include "engine/core/prefs_file.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "tests/support/game_fixture.h"
#include "tests/support/temp_dir.h"

namespace keys = core::keys;

namespace core::keys {
// Test names and messages show the key.
void PrintTo(const KeyInfo& k, std::ostream* os) { *os << k.name; }
}  // namespace core::keys

namespace {

// A returning player: past the first launch, some money, a level, unlocks, a boss, missions.
eng::PrefMap returningPlayer() {
  return {
      {"firstLaunch", 0},
      {"LaunchCount", 4},
      {"currentMoney", 1500},
      {"totalMoney", 9000},
      {"Level", 1},
      {"round", 1},
      {"bestRound", 3},
      {"bestScore", 2400},
      {"Arms_0", 1},
      {"Arms_1", 1},
      {"Arms_2", 1},
      {"Arms_3", 1},
      {"Arms_5", 1},
      {"boss0", 1},
      {"shine_boss0", 1},
      {"currentArm", std::string("Arms_2")},
      {"isBlood", 1},
      {"isSound", 0},
      {"isHoldToGrab", 0},
      {"gdpr_country", 0},
      {"gdpr_consent", 1},
      {"DailyMissionId1", 0},
      {"DailyMissionProgress1", 100},
      {"DailyMissionClaimed1", 0},
      {"LastDailyMissionsTime", std::string("-8585100000000000000")},
  };
}

// Keys whose unlocked state the player must never lose, whatever else is broken.
const char* const kUnlocks[] = {"Arms_0", "Arms_1", "Arms_2", "Arms_3", "Arms_5", "boss0"};

// Built keys beside the fixed ones (which hold the mission slots): item flags of each page, boss flags and
// skins.
std::vector<keys::KeyInfo> builtKeys() {
  return {{keys::itemName("Arms", 3), false},   {keys::itemName("Arms", 7), false},
          {keys::itemName("Shirts", 0), false}, {keys::itemName("Accessories", 2), false},
          {keys::bossSkinWon(1).name, false},   {keys::bossDefeated(0).name, false},
          {keys::bossDefeated(7).name, false},  {keys::shineBoss(2).name, false}};
}

struct BadValue {
  const char* name;
  bool remove = false;
  std::optional<eng::PrefValue> value;
};

std::vector<BadValue> badValuesFor(const keys::KeyInfo& key) {
  std::vector<BadValue> v{{"missing", true, std::nullopt}};
  if (!key.isString) {
    v.push_back({"-1", false, eng::PrefValue(-1)});
    v.push_back({"INT32_MIN", false, eng::PrefValue(INT32_MIN)});
    v.push_back({"INT32_MAX", false, eng::PrefValue(INT32_MAX)});
    v.push_back({"text", false, eng::PrefValue(std::string("lots"))});
    v.push_back({"float", false, eng::PrefValue(1.5f)});
  } else {
    v.push_back({"empty", false, eng::PrefValue(std::string())});
    v.push_back({"non-numeric", false, eng::PrefValue(std::string("yesterday"))});
    v.push_back({"INT64_MIN", false, eng::PrefValue(std::string("-9223372036854775808"))});
    v.push_back({"INT64_MAX", false, eng::PrefValue(std::string("9223372036854775807"))});
    v.push_back({"too many digits", false, eng::PrefValue(std::string("99999999999999999999999999"))});
    v.push_back({"unknown item", false, eng::PrefValue(std::string("Arms_99999"))});
    v.push_back({"int", false, eng::PrefValue(7)});
  }
  return v;
}

struct Outcome {
  std::string menuMoney;  // the balance the menu shows
  std::string afterPlay;  // the screen after the run
  int errors = 0;
  std::vector<std::string> errorLines;
  eng::PrefMap stored;  // what a later launch loads
  bool storedLoads = false;
};

std::string shownText(eng::World& w, const std::string& path) {
  std::vector<eng::ui::ShownText> texts;
  eng::ui::visibleTexts(w, texts);
  for (auto& t : texts)
    if (t.path == path) return t.text->text;
  return "(not shown)";
}

// Starts the whole game on the data folder, plays a run with taps and quits.
Outcome launchAndPlay(const std::string& dir) {
  Outcome out;
  eng::LogCapture log;
  {
    test::GameApp game(dir);
    game.untilGameScene();
    for (int i = 0; i < 240 && content::screenName(game.world()) != "menu"; ++i) game.frames(1);
    EXPECT_EQ(content::screenName(game.world()), "menu") << "the menu did not come up";
    out.menuMoney = shownText(game.world(), "Canvas/MenuUI/Money");
    if (content::screenName(game.world()) == "menu") {
      game.click("PlayButton");
      auto& input = game.world().module<eng::Input>();
      // Taps at a person's pace for three seconds, wherever the run goes.
      for (int i = 0; i < 18; ++i) {
        input.pointerDown(540, 700);
        game.frames(1);
        input.pointerUp(540, 700);
        game.frames(9);
      }
      out.afterPlay = content::screenName(game.world());
    }
  }
  for (auto& line : log.lines())
    if (line.level == eng::LogLevel::Error) {
      ++out.errors;
      if (out.errorLines.size() < 3) out.errorLines.push_back(line.text);
    }
  std::string why;
  std::ifstream in(dir + "/prefs.dat", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  auto decoded = eng::decodePrefs(text, &why);
  out.storedLoads = decoded.has_value();
  if (decoded) out.stored = *decoded;
  return out;
}

void commitState(const std::string& dir, const eng::PrefMap& state) {
  ASSERT_TRUE(eng::FilePrefsBackend(dir).commit(state));
}

bool unlocked(const eng::PrefMap& state, const std::string& key) {
  auto it = state.find(key);
  if (it == state.end()) return false;
  auto* v = std::get_if<std::int32_t>(&it->second);
  return v && *v != 0;
}

// The player's unlocks survive, except the one key a case broke on purpose.
void expectUnlocksKept(const Outcome& o, const std::string& brokenKey) {
  ASSERT_TRUE(o.storedLoads) << "the store left behind does not load";
  for (const char* key : kUnlocks)
    if (key != brokenKey) {
      EXPECT_TRUE(unlocked(o.stored, key)) << key << " was lost";
    }
}

void report(const std::string& what, const Outcome& o) {
  std::printf("[ bad data ] %-44s menu %-14s after the run: %-9s %d error lines%s%s\n", what.c_str(),
              o.menuMoney.c_str(), o.afterPlay.c_str(), o.errors,
              o.errorLines.empty() ? "" : ", first: ", o.errorLines.empty() ? "" : o.errorLines[0].c_str());
  std::fflush(stdout);
}

void expectPlayed(const Outcome& o) {
  EXPECT_FALSE(o.afterPlay.empty() || o.afterPlay == "loading" || o.afterPlay == "none")
      << "after the run the game shows " << o.afterPlay;
}

eng::PrefMap withValue(eng::PrefMap state, const std::string& key, const BadValue& bad) {
  if (bad.remove) {
    state.erase(key);
  } else {
    state[key] = *bad.value;
  }
  return state;
}

std::vector<keys::KeyInfo> everyKey() {
  std::vector<keys::KeyInfo> all = keys::fixedKeys();
  for (auto& k : builtKeys()) all.push_back(k);
  return all;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderSanitizers = true;
#else
constexpr bool kUnderSanitizers = false;
#endif

// One launch per key and bad value.
class BadKeyValues : public ::testing::TestWithParam<keys::KeyInfo> {};

TEST_P(BadKeyValues, TheGameStartsReachesTheMenuAndPlaysWithEachBadValue) {
  // A launch and a run take seconds under the sanitizers; there the launches below with every key
  // bad at once cover the same readers.
  const char* full = std::getenv("TALVERIN_FULL_TABLES");
  if (kUnderSanitizers && !(full && *full == '1'))
    GTEST_SKIP()
        << "one launch per key and value runs in the release build (TALVERIN_FULL_TABLES=1 runs it here)";
  const keys::KeyInfo& key = GetParam();
  for (const BadValue& bad : badValuesFor(key)) {
    SCOPED_TRACE(key.name + " = " + bad.name);
    test::TempDir dir;
    commitState(dir.path(), withValue(returningPlayer(), key.name, bad));
    Outcome o = launchAndPlay(dir.path());
    report(key.name + " = " + bad.name, o);
    expectPlayed(o);
    expectUnlocksKept(o, key.name);
  }
}

std::string testName(const std::string& key) {
  std::string n;
  for (char c : key) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(EveryKey, BadKeyValues, ::testing::ValuesIn(everyKey()),
                         [](const auto& param) { return testName(param.param.name); });

// Launch n gives every key its n-th bad value at once (by the key's kind); every key's reader meets
// every bad value of its kind in some launch.
TEST(BadValuesEverywhere, TheGameStartsReachesTheMenuAndPlaysWithEveryKeyBadAtOnce) {
  const auto all = everyKey();
  std::size_t launches = 0;
  for (auto& k : all) launches = std::max(launches, badValuesFor(k).size());
  for (std::size_t n = 0; n < launches; ++n) {
    eng::PrefMap state = returningPlayer();
    std::string what;
    for (auto& k : all) {
      const auto values = badValuesFor(k);
      const BadValue& bad = values[n % values.size()];
      state = withValue(std::move(state), k.name, bad);
      if (what.find(bad.name) == std::string::npos)
        what += (what.empty() ? "" : ", ") + std::string(bad.name);
    }
    SCOPED_TRACE("every key: " + what);
    test::TempDir dir;
    commitState(dir.path(), state);
    Outcome o = launchAndPlay(dir.path());
    report("every key: " + what, o);
    expectPlayed(o);
    EXPECT_TRUE(o.storedLoads) << "the store left behind does not load";
  }
}

// The top level takes no more levels: it must not wrap to a negative level (and a title before the table).
TEST(BadLevel, TheTopLevelStartsPlaysAndStaysTheTopLevel) {
  test::TempDir dir;
  commitState(dir.path(),
              withValue(returningPlayer(), "Level", {"INT32_MAX", false, eng::PrefValue(INT32_MAX)}));
  Outcome o = launchAndPlay(dir.path());
  expectPlayed(o);
  expectUnlocksKept(o, "");
  EXPECT_EQ(o.stored["Level"], eng::PrefValue(INT32_MAX));
}

// The file itself damaged: the game says what it found, falls back as far as it must, and plays.
TEST(BadPrefsFile, DamagedFilesAreLoggedAndTheGamePlaysFromTheBackupOrDefaults) {
  const std::string good = eng::encodePrefs(returningPlayer());
  std::string wrongType = good;
  {
    // A key of the wrong type with its checksum made right, as another program might write it.
    const std::string line = "i currentMoney 1500\n";
    auto at = wrongType.find(line);
    ASSERT_NE(at, std::string::npos);
    wrongType.replace(at, line.size(), "s currentMoney 1500\n");
    wrongType.erase(wrongType.rfind("checksum "));
    char sum[32];
    std::snprintf(sum, sizeof sum, "checksum %08x\n", static_cast<unsigned>(eng::crc32(wrongType)));
    wrongType += sum;
  }
  std::string badSum = good;
  badSum[badSum.size() - 2] = badSum[badSum.size() - 2] == '0' ? '1' : '0';
  std::string garbage;
  for (int i = 0; i < 3000; ++i) garbage += static_cast<char>((i * 7919) % 256);

  struct Case {
    const char* name;
    std::string current;  // prefs.dat; "<dir>" makes it a folder
    bool withBackup;      // a good prefs.dat.bak is beside it
    const char* logged;   // what the log must say ("" for nothing in particular)
    bool keepsPlayer;     // the returning player's state is what the game loads
  } cases[] = {
      {"truncated, no backup", good.substr(0, good.size() / 2), false, "is damaged (", false},
      {"truncated, with backup", good.substr(0, good.size() / 2), true, "using the backup", true},
      {"garbage", garbage, false, "is damaged (bad magic)", false},
      {"wrong checksum", badSum, true, "checksum mismatch", true},
      {"empty file", "", false, "is damaged (", false},
      {"key of the wrong type", wrongType, false, "", false},
      {"larger than any real file", std::string(5u << 20, 'x'), true, "larger than", true},
      {"a folder in its place", "<dir>", false, "is a folder, not a file", false},
      {"a folder in its place, with backup", "<dir>", true, "moved aside", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string current = dir.path() + "/prefs.dat";
    if (c.withBackup) std::ofstream(current + ".bak", std::ios::binary) << good;
    if (std::string(c.current) == "<dir>") {
      ::mkdir(current.c_str(), 0755);
    } else {
      std::ofstream(current, std::ios::binary) << c.current;
    }
    eng::LogCapture log;
    Outcome o = launchAndPlay(dir.path());
    report(c.name, o);
    if (*c.logged) {
      EXPECT_TRUE(log.contains(c.logged)) << "the log does not say \"" << c.logged << "\"";
    }
    EXPECT_FALSE(o.afterPlay.empty() || o.afterPlay == "loading" || o.afterPlay == "none");
    if (c.keepsPlayer) {
      EXPECT_EQ(o.menuMoney, "$1,500");
      expectUnlocksKept(o, "");
    }
  }
}

}  // namespace
