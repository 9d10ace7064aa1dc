// The browser's preference store: the whole state under one storage key in the
// file backend's text form, flushed at the end of a frame that wrote; damaged,
// unreadable and full storage are logged and the game goes on.
#include "frontends/web/core/storage_prefs.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/log.h"
#include "engine/core/prefs_file.h"
#include "engine/core/world.h"

namespace web {
namespace {

// localStorage as a map; it can be told to refuse reads or writes as browsers do.
class FakeStorage : public KeyValueStorage {
 public:
  // Open to the tests, which plant and inspect entries here directly, past the refusal flags and
  // the write count.
  std::map<std::string, std::string> items;
  bool refuseReads = false;
  bool refuseWrites = false;
  // Counts attempts, refused ones included, so a test can tell a retry from silence.
  int writes = 0;

  // A missing key is a successful read that yields nullopt; only a refusal returns false. The
  // comma expression fills in the reason before yielding false, so why must not be null here.
  bool get(const std::string& key, std::optional<std::string>& value, std::string* why) override {
    if (refuseReads) return *why = "SecurityError: The operation is insecure.", false;
    auto it = items.find(key);
    value = it == items.end() ? std::nullopt : std::optional<std::string>(it->second);
    return true;
  }
  // The attempt is counted before the refusal check, and a refused write leaves the old value
  // under the key.
  bool set(const std::string& key, const std::string& value, std::string* why) override {
    ++writes;
    if (refuseWrites) return *why = "QuotaExceededError: The quota has been exceeded.", false;
    items[key] = value;
    return true;
  }
};

// Matches the level exactly and the needle anywhere in the text, over everything captured since
// the log was created.
int countLines(const eng::LogCapture& log, eng::LogLevel level, std::string_view needle) {
  int n = 0;
  for (const auto& l : log.lines())
    if (l.level == level && l.text.find(needle) != std::string::npos) ++n;
  return n;
}

TEST(StoragePrefs, AFrameThatWritesStoresTheWholeStateUnderOneKeyAndAReloadReadsItBack) {
  auto storage = std::make_shared<FakeStorage>();
  {
    // The inner scope destroys this world before the storage is examined, while the shared pointer
    // keeps the storage itself alive.
    eng::World world({.seed = 1, .prefsBackend = std::make_shared<StoragePrefsBackend>(storage)});
    world.tick(1.0f / 60);
    EXPECT_EQ(storage->writes, 0) << "nothing written, nothing stored";
    world.prefs().setInt("currentMoney", 100);
    world.prefs().setString("equiped_Arms", "Arms_2");
    world.prefs().setFloat("volume", 0.5f);
    EXPECT_EQ(storage->writes, 0) << "writes wait for the end of the frame";
    world.tick(1.0f / 60);
    EXPECT_EQ(storage->writes, 1);
    world.tick(1.0f / 60);
    EXPECT_EQ(storage->writes, 1) << "a frame without changes stores nothing";
  }
  ASSERT_EQ(storage->items.size(), 1u);
  const std::string& text = storage->items.at(StoragePrefsBackend::kKey);
  std::string why;
  auto decoded = eng::decodePrefs(text, &why);
  ASSERT_TRUE(decoded) << why;
  // Variants are equal only when they hold the same type, so this also checks that the int, the
  // string and the float each kept their kind.
  EXPECT_EQ(*decoded, eng::PrefMap({{"currentMoney", 100}, {"equiped_Arms", std::string("Arms_2")},
                                    {"volume", 0.5f}}));

  // A new backend and world share only the storage with the first pair, so these values can have
  // come from nowhere else.
  eng::World reloaded({.seed = 2, .prefsBackend = std::make_shared<StoragePrefsBackend>(storage)});
  EXPECT_EQ(reloaded.prefs().getInt("currentMoney"), 100);
  EXPECT_EQ(reloaded.prefs().getString("equiped_Arms"), "Arms_2");
  EXPECT_EQ(reloaded.prefs().getFloat("volume"), 0.5f);
}

TEST(StoragePrefs, ADamagedStateIsLoggedKeptAsideAndTheGameStartsFromDefaults) {
  auto storage = std::make_shared<FakeStorage>();
  eng::PrefMap state{{"currentMoney", 900}};
  std::string text = eng::encodePrefs(state);
  // Turns 900 into 800: the text keeps its length and form, and just the checksum can give the
  // change away.
  text[text.find("900")] = '8';  // the checksum no longer matches
  storage->items[StoragePrefsBackend::kKey] = text;
  eng::LogCapture log;
  StoragePrefsBackend backend(storage);
  EXPECT_TRUE(backend.load().empty());
  EXPECT_EQ(countLines(log, eng::LogLevel::Warning, "damaged"), 1);
  EXPECT_EQ(storage->items.at(StoragePrefsBackend::kDamagedKey), text) << "kept for a look, not overwritten";
  // A later save goes to the main key and must leave the copy set aside as it was.
  EXPECT_TRUE(backend.commit({{"currentMoney", 5}}));
  EXPECT_EQ(storage->items.at(StoragePrefsBackend::kDamagedKey), text);
}

TEST(StoragePrefs, UnreadableStorageStartsFromDefaultsWithAWarning) {
  auto storage = std::make_shared<FakeStorage>();
  // A valid state is planted first, so an empty result can only come from the refused read.
  storage->items[StoragePrefsBackend::kKey] = eng::encodePrefs({{"currentMoney", 7}});
  storage->refuseReads = true;
  eng::LogCapture log;
  EXPECT_TRUE(StoragePrefsBackend(storage).load().empty());
  EXPECT_EQ(countLines(log, eng::LogLevel::Warning, "SecurityError"), 1);
}

TEST(StoragePrefs, FullStorageIsLoggedOnceThePlayGoesOnAndTheNextFlushThatFitsStoresTheLatestState) {
  auto storage = std::make_shared<FakeStorage>();
  auto backend = std::make_shared<StoragePrefsBackend>(storage);
  eng::LogCapture log;
  eng::World world({.seed = 1, .prefsBackend = backend});
  storage->refuseWrites = true;
  world.prefs().setInt("currentMoney", 100);
  // One change stays pending over 30 frames. The checks below want more than one attempt but a
  // single error line, without fixing how often a flush retries.
  for (int i = 0; i < 30; ++i) world.tick(1.0f / 60);
  EXPECT_TRUE(backend->failing());
  EXPECT_EQ(world.time().frameCount, 30u) << "the frames went on";
  EXPECT_EQ(world.prefs().getInt("currentMoney"), 100) << "the state stays in memory";
  EXPECT_EQ(countLines(log, eng::LogLevel::Error, "QuotaExceededError"), 1) << "one line for the whole run of failures";
  EXPECT_GT(storage->writes, 1) << "each flush tries again";
  EXPECT_TRUE(storage->items.empty());

  // Changed while the store is still failing: the flush that succeeds must carry 250, not the 100
  // that was refused earlier.
  world.prefs().setInt("currentMoney", 250);
  storage->refuseWrites = false;
  world.tick(1.0f / 60);
  EXPECT_FALSE(backend->failing());
  EXPECT_EQ(countLines(log, eng::LogLevel::Info, "takes them again"), 1);
  auto stored = eng::decodePrefs(storage->items.at(StoragePrefsBackend::kKey), nullptr);
  ASSERT_TRUE(stored);
  EXPECT_EQ(std::get<std::int32_t>(stored->at("currentMoney")), 250);
  // Refused attempts are in this total too, so the test compares against a snapshot instead of a
  // fixed number.
  const int writes = storage->writes;
  world.tick(1.0f / 60);
  EXPECT_EQ(storage->writes, writes) << "stored: no more retries";

  storage->refuseWrites = true;
  world.prefs().setInt("currentMoney", 300);
  world.tick(1.0f / 60);
  // The capture spans the whole test: one line from the first run of failures plus one from this
  // run makes 2.
  EXPECT_EQ(countLines(log, eng::LogLevel::Error, "QuotaExceededError"), 2) << "a new run of failures is logged again";
}

}  // namespace
}  // namespace web
