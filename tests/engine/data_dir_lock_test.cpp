// One session saves into a data folder at a time, whatever happens to session.lock: deleted or
// replaced while a session runs, or something other than a file at its name from the start.
#include "engine/core/data_dir_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/prefs_file.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Result = eng::DataDirLock::Result;

struct Tampering {
  const char* what;
  std::function<void(const std::string& lockPath)> done;
};

const Tampering kTamperings[] = {
    {"deleted", [](const std::string& p) { fs::remove(p); }},
    {"replaced by another file",
     [](const std::string& p) {
       std::ofstream(p + ".new") << "";
       fs::rename(p + ".new", p);
     }},
    {"replaced by a folder",
     [](const std::string& p) {
       fs::remove(p);
       fs::create_directory(p);
     }},
    {"replaced by a link to nothing",
     [](const std::string& p) {
       fs::remove(p);
       fs::create_symlink(p + ".gone", p);
     }},
};

bool maySave(eng::DataDirLock& lock) {
  std::string why;
  return lock.maySave(&why);
}

// A second session started after the tampering gets the folder; the first one saves no more.
TEST(DataDirLock, TamperedWhileHeldASecondSessionTakesItAndTheFirstStopsSaving) {
  if (!test::kLocksExclude) GTEST_SKIP() << "no file locks here";
  for (const Tampering& t : kTamperings) {
    SCOPED_TRACE(t.what);
    test::TempDir dir;
    const std::string path = dir.path() + "/" + eng::DataDirLock::kFileName;
    eng::DataDirLock first, second;
    std::string why;
    ASSERT_EQ(first.acquire(dir.path(), &why), Result::Held) << why;
    t.done(path);
    eng::LogCapture log;
    ASSERT_EQ(second.acquire(dir.path(), &why), Result::Held) << why;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_FALSE(maySave(first));
    EXPECT_TRUE(log.contains("another session of the game took the data folder while this one ran"));
    EXPECT_TRUE(maySave(second));
    EXPECT_FALSE(maySave(first)) << "and stays so";
  }
}

// The session that notices first takes the lock again, and a later one finds the folder in use.
TEST(DataDirLock, TamperedWhileHeldTheSessionTakesItAgainBeforeItsNextSave) {
  if (!test::kLocksExclude) GTEST_SKIP() << "no file locks here";
  for (const Tampering& t : kTamperings) {
    SCOPED_TRACE(t.what);
    test::TempDir dir;
    eng::DataDirLock first, second;
    std::string why;
    ASSERT_EQ(first.acquire(dir.path(), &why), Result::Held) << why;
    t.done(dir.path() + "/" + eng::DataDirLock::kFileName);
    EXPECT_TRUE(maySave(first));
    EXPECT_EQ(second.acquire(dir.path(), &why), Result::InUse);
    EXPECT_TRUE(maySave(first));
  }
}

// What is not a file at the lock's name from the start is moved aside, and the lock is taken.
TEST(DataDirLock, ANonFileAtTheNameIsMovedAsideAndTheLockTaken) {
  if (!test::kLocksExclude) GTEST_SKIP() << "no file locks here";
  for (const char* kind : {"folder", "link to nothing", "link to a file outside"}) {
    SCOPED_TRACE(kind);
    test::TempDir dir, outside;
    const std::string path = dir.path() + "/" + eng::DataDirLock::kFileName;
    const std::string victim = outside.path() + "/victim";
    if (std::string(kind) == "folder") fs::create_directory(path);
    if (std::string(kind) == "link to a file outside") std::ofstream(victim) << "theirs";
    if (std::string(kind) != "folder") fs::create_symlink(victim, path);
    eng::LogCapture log;
    eng::DataDirLock lock, other;
    std::string why;
    ASSERT_EQ(lock.acquire(dir.path(), &why), Result::Held) << why;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".not-a-file")));
    EXPECT_TRUE(log.contains("moved aside to " + path + ".not-a-file"));
    EXPECT_EQ(other.acquire(dir.path(), &why), Result::InUse);
    EXPECT_TRUE(maySave(lock));
  }
}

// The case that lost a player's money: the first session's later saves went over the second's.
TEST(DataDirLock, AFirstSessionThatLostTheLockNeverSavesOverTheSecond) {
  if (!test::kLocksExclude) GTEST_SKIP() << "no file locks here";
  test::TempDir dir;
  auto session = [&](eng::DataDirLock& lock) {
    auto store = std::make_shared<eng::FilePrefsBackend>(dir.path());
    store->setSaveGuard([&lock](std::string* why) { return lock.maySave(why); });
    return std::make_unique<eng::Prefs>(store);
  };
  eng::DataDirLock firstLock, secondLock;
  std::string why;
  ASSERT_EQ(firstLock.acquire(dir.path(), &why), Result::Held) << why;
  auto first = session(firstLock);
  first->setInt("currentMoney", 100);
  first->save();
  fs::remove(dir.path() + "/" + eng::DataDirLock::kFileName);

  ASSERT_EQ(secondLock.acquire(dir.path(), &why), Result::Held) << why;
  auto second = session(secondLock);
  EXPECT_EQ(second->getInt("currentMoney"), 100);
  second->setInt("currentMoney", 1200100);
  second->save();
  eng::LogCapture log;
  first->setInt("currentMoney", 150);
  first->save();
  EXPECT_TRUE(first->dirty()) << "the first session's change stays unsaved";
  EXPECT_TRUE(log.contains("preferences: not saved: another session of the game took the data folder"));

  eng::FilePrefsBackend reader(dir.path());
  EXPECT_EQ(std::get<std::int32_t>(reader.load().at("currentMoney")), 1200100);
}

// No lock to be had at all (a folder where nothing can be made): the session may not save.
TEST(DataDirLock, WithoutAnyLockTheSessionDoesNotSave) {
  if (!fs::exists("/proc/self/status")) GTEST_SKIP() << "no /proc here";
  eng::DataDirLock lock;
  std::string why;
  EXPECT_EQ(lock.acquire("/proc/self", &why), Result::Unavailable);
  EXPECT_FALSE(why.empty());
  why.clear();
  EXPECT_FALSE(lock.maySave(&why));
  EXPECT_NE(why.find("could not be locked"), std::string::npos) << why;
}

}  // namespace
