// The browser's preference store: the whole state under one storage key in the
// file backend's text form, flushed at the end of a frame that wrote, with a backup
// key of the last stored state; damaged states come back from the backup and are
// kept aside, never overwritten; unreadable and full storage are logged and the
// game goes on.
#include "frontends/web/core/storage_prefs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "engine/core/log.h"
#include "engine/core/prefs_file.h"
#include "engine/core/world.h"
#include "frontends/web/core/storage_boards_store.h"
#include "services/local_game_services.h"

namespace web {
namespace {

// localStorage as a map; it can be told to refuse reads or writes as browsers do, or to hold
// no more than a quota of bytes.
class FakeStorage : public KeyValueStorage {
 public:
  // Public, so a test can plant damage or read a key directly without adding to writes.
  std::map<std::string, std::string> items;
  bool refuseReads = false;
  bool refuseWrites = false;
  std::size_t quota = SIZE_MAX;
  // Counts every call to set, refused ones included, so a test can see retries that store nothing.
  int writes = 0;

  // Keeps two cases apart: an absent key succeeds with nullopt, while a refused read returns false
  // and fills why. The comma expression assigns the message first and then returns false, so why
  // must not be null.
  bool get(const std::string& key, std::optional<std::string>& value, std::string* why) override {
    if (refuseReads) return *why = "SecurityError: The operation is insecure.", false;
    auto it = items.find(key);
    value = it == items.end() ? std::nullopt : std::optional<std::string>(it->second);
    return true;
  }
  bool set(const std::string& key, const std::string& value, std::string* why) override {
    ++writes;
    // The new value replaces the old one under the same key, so the old size is left out of the
    // sum. Only values count against the quota, not the key names.
    std::size_t total = value.size();
    for (const auto& [k, v] : items)
      if (k != key) total += v.size();
    if (refuseWrites || total > quota)
      return *why = "QuotaExceededError: The quota has been exceeded.", false;
    // Reached only when the write is accepted; a refused write leaves the former value in place.
    items[key] = value;
    return true;
  }
};

// Counts the captured lines of exactly this level that contain needle, so a test can tell a
// message logged once from one logged on every frame.
int countLines(const eng::LogCapture& log, eng::LogLevel level, std::string_view needle) {
  int n = 0;
  for (const auto& l : log.lines())
    if (l.level == level && l.text.find(needle) != std::string::npos) ++n;
  return n;
}

TEST(StoragePrefs, AFrameThatWritesStoresTheWholeStateUnderOneKeyAndAReloadReadsItBack) {
  auto storage = std::make_shared<FakeStorage>();
  {
    // The inner scope ends this world before the reload below, so the second world can get the
    // values only from storage.
    eng::World world({.seed = 1, .prefsBackend = std::make_shared<StoragePrefsBackend>(storage)});
    world.tick(1.0f / 60);
    EXPECT_EQ(storage->writes, 0) << "nothing written, nothing stored";
    world.prefs().setInt("currentMoney", 100);
    world.prefs().setString("equiped_Arms", "Arms_2");
    world.prefs().setFloat("volume", 0.5f);
    EXPECT_EQ(storage->writes, 0) << "writes wait for the end of the frame";
    world.tick(1.0f / 60);
    EXPECT_EQ(storage->writes, 2) << "the state, then its backup";
    world.tick(1.0f / 60);
    EXPECT_EQ(storage->writes, 2) << "a frame without changes stores nothing";
  }
  // Two keys exactly: the state and its backup. A healthy run leaves no damaged copy behind.
  ASSERT_EQ(storage->items.size(), 2u);
  const std::string& text = storage->items.at(StoragePrefsBackend::kKey);
  EXPECT_EQ(storage->items.at(StoragePrefsBackend::kBackupKey), text) << "the backup follows a stored commit";
  std::string why;
  auto decoded = eng::decodePrefs(text, &why);
  ASSERT_TRUE(decoded) << why;
  // The comparison covers the value types too: the int, the string and the float each come back as
  // what they were set as.
  EXPECT_EQ(*decoded,
            eng::PrefMap({{"currentMoney", 100}, {"equiped_Arms", std::string("Arms_2")}, {"volume", 0.5f}}));

  eng::World reloaded({.seed = 2, .prefsBackend = std::make_shared<StoragePrefsBackend>(storage)});
  EXPECT_EQ(reloaded.prefs().getInt("currentMoney"), 100);
  EXPECT_EQ(reloaded.prefs().getString("equiped_Arms"), "Arms_2");
  EXPECT_EQ(reloaded.prefs().getFloat("volume"), 0.5f);
}

// Encodes a state and spoils only its checksum. "checksum " is 9 characters long, so +9 lands on
// the first character of the value, and flipping its lowest bit turns a '4' into a '5', for
// example. The rest of the text stays readable, so only the checksum check can reject it.
std::string damaged(const eng::PrefMap& state) {
  std::string text = eng::encodePrefs(state);
  text[text.find("checksum ") + 9] ^= 1;  // the checksum no longer matches
  return text;
}

TEST(StoragePrefs, ADamagedStateComesBackFromTheBackupAndEveryDamagedCopyIsKept) {
  auto storage = std::make_shared<FakeStorage>();
  {
    // This visit stores 900 under both the main and the backup key, so the damage planted next
    // spoils the main key alone.
    StoragePrefsBackend first(storage);
    first.load();
    ASSERT_TRUE(first.commit({{"currentMoney", 900}}));
  }
  const std::string firstDamage = damaged({{"currentMoney", 900}});
  storage->items[StoragePrefsBackend::kKey] = firstDamage;
  {
    eng::LogCapture log;
    StoragePrefsBackend backend(storage);
    EXPECT_EQ(backend.load(), eng::PrefMap({{"currentMoney", 900}})) << "the last stored state is back";
    EXPECT_TRUE(log.contains("using the backup talverin.prefs.bak"));
    EXPECT_EQ(storage->items.at(StoragePrefsBackend::kDamagedKey), firstDamage);
    // This commit puts 950 under both keys again. The second round of damage then differs from the
    // first, which lets the checks below tell the kept copies apart.
    ASSERT_TRUE(backend.commit({{"currentMoney", 950}}));
  }
  const std::string secondDamage = damaged({{"currentMoney", 950}});
  storage->items[StoragePrefsBackend::kKey] = secondDamage;
  // With the backup spoiled as well, load has nothing left to fall back on.
  storage->items[StoragePrefsBackend::kBackupKey] = "not a store";
  eng::LogCapture log;
  StoragePrefsBackend backend(storage);
  EXPECT_TRUE(backend.load().empty()) << "nothing usable: defaults";
  EXPECT_EQ(countLines(log, eng::LogLevel::Warning, "no usable stored state"), 1);
  EXPECT_EQ(storage->items.at(StoragePrefsBackend::kDamagedKey), firstDamage)
      << "an earlier copy is never overwritten";
  // The plain damaged key is already taken, so the copies get numbered names: the main key's text
  // goes to -2 and the backup's text to -3.
  EXPECT_EQ(storage->items.at(std::string(StoragePrefsBackend::kDamagedKey) + "-2"), secondDamage);
  EXPECT_EQ(storage->items.at(std::string(StoragePrefsBackend::kDamagedKey) + "-3"), "not a store");
}

TEST(StoragePrefs, ADamagedStateTooBigToCopyIsNeverOverwrittenAndSavingGoesOnInTheBackup) {
  auto storage = std::make_shared<FakeStorage>();
  const std::string big = damaged({{"notes", std::string(4000, 'n')}});
  storage->items[StoragePrefsBackend::kKey] = big;
  // The planted state is a little over 4000 bytes, so two copies would pass 6000, while one copy
  // plus a small backup still fits.
  storage->quota = 6000;  // no room for a second copy of it
  {
    eng::LogCapture log;
    StoragePrefsBackend backend(storage);
    EXPECT_TRUE(backend.load().empty());
    EXPECT_TRUE(log.contains("could not be kept aside"));
    // The commit reports success although the main key is left alone, because the state went to
    // the backup key. The second commit shows that the backup can be replaced again and again in
    // this condition.
    ASSERT_TRUE(backend.commit({{"currentMoney", 40}}));
    ASSERT_TRUE(backend.commit({{"currentMoney", 41}}));
  }
  EXPECT_EQ(storage->items.at(StoragePrefsBackend::kKey), big) << "still there, not overwritten";
  {
    // A new visit under the same quota: the main key is still damaged and still cannot be copied,
    // so load answers from the backup.
    StoragePrefsBackend backend(storage);
    EXPECT_EQ(backend.load(), eng::PrefMap({{"currentMoney", 41}})) << "what was played since comes back";
    // The quota is lifted only after load, so it is the commit that copies the damaged text aside
    // and then writes the main key. In the other order the only copy of that text would be lost.
    storage->quota = SIZE_MAX;
    ASSERT_TRUE(backend.commit({{"currentMoney", 42}}));
  }
  EXPECT_EQ(storage->items.at(StoragePrefsBackend::kDamagedKey), big) << "copied aside once there was room";
  EXPECT_EQ(eng::decodePrefs(storage->items.at(StoragePrefsBackend::kKey), nullptr),
            eng::PrefMap({{"currentMoney", 42}}));
}

TEST(StoragePrefs, UnreadableStorageStartsFromDefaultsWithAWarning) {
  auto storage = std::make_shared<FakeStorage>();
  storage->items[StoragePrefsBackend::kKey] = eng::encodePrefs({{"currentMoney", 7}});
  storage->refuseReads = true;
  eng::LogCapture log;
  StoragePrefsBackend backend(storage);
  EXPECT_TRUE(backend.load().empty());
  EXPECT_EQ(countLines(log, eng::LogLevel::Warning, "SecurityError"), 1);
  // Storage can be read again, yet the commit below must fail: the backend remembers that its load
  // failed. Writing now would replace the stored 7 with a state that began from defaults.
  storage->refuseReads = false;
  EXPECT_FALSE(backend.commit({{"currentMoney", 1}})) << "what could not be read is not written over";
  EXPECT_EQ(eng::decodePrefs(storage->items.at(StoragePrefsBackend::kKey), nullptr),
            eng::PrefMap({{"currentMoney", 7}}));
}

TEST(StoragePrefs, FullStorageIsLoggedOnceThePlayGoesOnAndTheNextFlushThatFitsStoresTheLatestState) {
  auto storage = std::make_shared<FakeStorage>();
  auto backend = std::make_shared<StoragePrefsBackend>(storage);
  eng::LogCapture log;
  eng::World world({.seed = 1, .prefsBackend = backend});
  storage->refuseWrites = true;
  world.prefs().setInt("currentMoney", 100);
  // The value is set once, but the flush at the end of each frame tries again while the state is
  // unstored. The error is logged at the first failure and not repeated.
  for (int i = 0; i < 30; ++i) world.tick(1.0f / 60);
  EXPECT_TRUE(backend->failing());
  EXPECT_EQ(world.time().frameCount, 30u) << "the frames went on";
  EXPECT_EQ(world.prefs().getInt("currentMoney"), 100) << "the state stays in memory";
  EXPECT_EQ(countLines(log, eng::LogLevel::Error, "QuotaExceededError"), 1)
      << "one line for the whole run of failures";
  EXPECT_GT(storage->writes, 1) << "each flush tries again";
  EXPECT_TRUE(storage->items.empty());

  world.prefs().setInt("currentMoney", 250);
  storage->refuseWrites = false;
  // One flush that fits ends the run of failures: failing() turns false, one Info line is logged,
  // and the stored value is the latest 250, not the 100 that was refused.
  world.tick(1.0f / 60);
  EXPECT_FALSE(backend->failing());
  EXPECT_EQ(countLines(log, eng::LogLevel::Info, "takes them again"), 1);
  auto stored = eng::decodePrefs(storage->items.at(StoragePrefsBackend::kKey), nullptr);
  ASSERT_TRUE(stored);
  EXPECT_EQ(std::get<std::int32_t>(stored->at("currentMoney")), 250);
  // The failed attempts above were counted too, so the check compares against the count at this
  // point and not a fixed number.
  const int writes = storage->writes;
  world.tick(1.0f / 60);
  EXPECT_EQ(storage->writes, writes) << "stored: no more retries";

  // The success in between ended the first run of failures, so this refusal brings the total of
  // error lines to 2.
  storage->refuseWrites = true;
  world.prefs().setInt("currentMoney", 300);
  world.tick(1.0f / 60);
  EXPECT_EQ(countLines(log, eng::LogLevel::Error, "QuotaExceededError"), 2)
      << "a new run of failures is logged again";
}

TEST(StoragePrefs, TheLeaderboardsKeepTheirBestsAcrossVisitsBesideThePreferencesWithTheSameCare) {
  auto storage = std::make_shared<FakeStorage>();
  // Each call builds a new backend over the same storage, as a new page visit would, so nothing
  // carries over in memory.
  auto boards = [&] {
    return std::make_shared<StoragePrefsBackend>(storage, StoragePrefsBackend::kBoardsKey, "leaderboards");
  };
  {
    services::LocalGameServices games("", boards());
    games.signIn(nullptr);
    games.deliverPending();
    games.reportScore("score", 4800);
    games.reportScore("stage", 3);
  }
  const std::string key = StoragePrefsBackend::kBoardsKey;
  // The backup and damaged keys take their names from the main key, with ".bak" and ".damaged"
  // added, so each store has its own set.
  ASSERT_TRUE(storage->items.count(key) && storage->items.count(key + ".bak"));
  EXPECT_FALSE(storage->items.count(StoragePrefsBackend::kKey)) << "the preferences keep their own key";

  services::LocalGameServices nextVisit("", boards());
  EXPECT_EQ(nextVisit.best("score"), 4800);
  ASSERT_EQ(nextVisit.boardEntries("score").size(), 1u);
  EXPECT_EQ(nextVisit.boardEntries("score")[0].score, 4800);
  EXPECT_EQ(nextVisit.best("stage"), 3);

  // The damaged text holds 4800 as well, so the score alone could not show where it came from; the
  // log line checked below does.
  const std::string damage = damaged({{"score", std::string("4800")}});
  storage->items[key] = damage;
  eng::LogCapture log;
  services::LocalGameServices afterDamage("", boards());
  EXPECT_EQ(afterDamage.best("score"), 4800) << "back from the backup";
  EXPECT_TRUE(log.contains("leaderboards: using the backup talverin.leaderboards.bak"));
  EXPECT_EQ(storage->items.at(key + ".damaged"), damage);
}

// The boards client's player and waiting runs in the page's storage: a journal (any text) comes
// back whole at the next visit, in name order; a damaged key comes back from its backup.
TEST(StorageBoardsStore, RunsWaitAcrossVisitsAndADamagedKeyComesBackFromItsBackup) {
  eng::LogCapture log;
  auto storage = std::make_shared<FakeStorage>();
  // The line breaks, the two-byte UTF-8 letter and the literal "%20" must all come back unchanged.
  // A store that escapes its text and decodes it carelessly would turn "%20" into a space.
  const std::string journal =
      "talverin-journal 1\n@seed 7\n@pref s name caf\xc3\xa9 %20 x\n5 press 1 2\n@end 9 0a\n";
  auto open = [&] {
    return StorageBoardsStore(std::make_shared<StoragePrefsBackend>(storage, "talverin.boards", "boards"));
  };
  {
    auto store = open();
    // Written in reverse name order, so the names checked below show sorting and not the order of
    // writing.
    EXPECT_TRUE(store.write("run-00000002-b", "second"));
    EXPECT_TRUE(store.write("run-00000001-a", journal));
    EXPECT_TRUE(store.write("player", "{}"));
    // A removal has to last as well: the next visit must find no "player" entry.
    store.remove("player");
  }
  auto again = open();
  EXPECT_EQ(again.names(), (std::vector<std::string>{"run-00000001-a", "run-00000002-b"}));
  EXPECT_EQ(again.read("run-00000001-a"), journal);
  EXPECT_FALSE(again.read("player"));

  // All entries share this one key, so flipping one bit in its last character damages the whole
  // store, and both runs depend on the backup.
  storage->items["talverin.boards"].back() ^= 1;
  auto restored = open();
  EXPECT_EQ(restored.read("run-00000002-b"), "second");
  EXPECT_TRUE(storage->items.count("talverin.boards.damaged"));
}

}  // namespace
}  // namespace web
