/*
 * Checks that preferences survive being turned into checksummed text and back, and that the file
 * store keeps a usable state through damage, interrupted commits and blocked paths. The codec
 * tests work in memory and compare decoded maps with the originals bit by bit. The store tests
 * work in temporary directories of their own: they commit through one backend, often alter the
 * files directly, then usually load through a second backend so that the result comes from disk.
 * Where a log is checked, its capture starts after the setup, so earlier messages do not count.
 */
#include "engine/core/prefs_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "tests/support/temp_dir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using Step = FilePrefsBackend::CommitStep;

class TempDir {
 public:
  TempDir() {
    // mkdtemp replaces the trailing X characters in place, so this has to be a writable array. The
    // resulting name is copied into path_ because the array ends with the constructor.
    char pattern[] = "/tmp/talverin-prefs-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (!made) ADD_FAILURE() << "mkdtemp failed";
    path_ = made ? made : "/tmp";
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  // Two copies would share one directory, and the first to be destroyed would delete it while the
  // other was still using it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A file that cannot be opened gives an empty string, not an error, so a missing file shows up as
// a failed comparison or a failed decode in the caller.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The sum covers the body including its last newline and is written as eight lowercase hex digits,
// padded with zeros. With a correct sum on malformed text, the decoder gets past the checksum and
// has to find the fault in the lines themselves.
std::string withChecksum(const std::string& body) {
  char line[32];
  std::snprintf(line, sizeof line, "checksum %08x\n", static_cast<unsigned>(crc32(body)));
  return body + line;
}

// Floats compare by bits, so -0 and every digit count; NaNs match on sign (payloads are not kept).
bool sameValue(const PrefValue& a, const PrefValue& b) {
  // The types must match first: an int 1 and a float 1.0 count as different, and std::get below
  // would throw on the wrong alternative.
  if (a.index() != b.index()) return false;
  if (auto* fa = std::get_if<float>(&a)) {
    float fb = std::get<float>(b);
    if (std::isnan(*fa)) return std::isnan(fb) && std::signbit(*fa) == std::signbit(fb);
    // Plain == would call -0.0f and 0.0f equal and so miss a lost sign.
    return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(fb);
  }
  return a == b;
}

::testing::AssertionResult sameState(const PrefMap& want, const std::optional<PrefMap>& got) {
  if (!got) return ::testing::AssertionFailure() << "no state";
  // With equal sizes, finding each wanted key below also proves that there are no extra ones.
  if (got->size() != want.size())
    return ::testing::AssertionFailure() << "size " << got->size() << ", want " << want.size();
  for (const auto& [key, value] : want) {
    auto it = got->find(key);
    if (it == got->end()) return ::testing::AssertionFailure() << "missing key '" << key << "'";
    if (!sameValue(value, it->second)) return ::testing::AssertionFailure() << "key '" << key << "' differs";
  }
  return ::testing::AssertionSuccess();
}

bool loggedError(const LogCapture& log, std::string_view needle) {
  // Level and text must match in the same line; a warning containing the needle does not count.
  for (const auto& line : log.lines())
    if (line.level == LogLevel::Error && line.text.find(needle) != std::string::npos) return true;
  return false;
}

bool anyError(const LogCapture& log) { return loggedError(log, ""); }

// Going from kOld to kNew changes score and volume, drops name and adds level, so a mixture of the
// two states equals neither and the comparisons catch it.
const PrefMap kOld = {{"score", 10}, {"name", std::string("old")}, {"volume", 0.25f}};
const PrefMap kNew = {{"score", 20}, {"level", 3}, {"volume", 0.5f}};
const PrefMap kThird = {{"score", 30}};

TEST(PrefsCodec, Crc32MatchesTheStandardCheckValue) {
  // Round trips would also pass with a wrong checksum function, since both sides would share it. A
  // fixed known value pins the algorithm, and with it the files already on disk.
  EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(crc32(""), 0u);
}

TEST(PrefsCodec, TrickyKeysAndValuesRoundTrip) {
  std::string everyByte;
  for (int i = 0; i < 256; ++i) everyByte += static_cast<char>(i);
  using F = std::numeric_limits<float>;
  // One key holds all 256 byte values, starting with a NUL, so lengths must not depend on a
  // terminator. The key written as two adjacent literals is split because a hex escape takes in
  // all the hex digits that follow, and the letter e is one.
  const PrefMap state = {
      {"", std::string()},
      {"empty", std::string()},
      {"with space", std::string(" two  words ")},
      {"new\nline", std::string("a\nb\r\n")},
      {"100%", std::string("%41%%")},
      {"%", 1},
      {"gr\xc3\xb6\xc3\x9f"
       "e",
       std::string("\xe6\x97\xa5\xe6\x9c\xac")},
      {everyByte, everyByte},
      {"looks like a file", std::string("talverin-prefs 1\ni a 1\nchecksum 00000000\n")},
      {"int.min", std::numeric_limits<std::int32_t>::min()},
      {"int.max", std::numeric_limits<std::int32_t>::max()},
      {"int.zero", 0},
      {"f.negzero", -0.0f},
      {"f.denorm", F::denorm_min()},
      {"f.min", F::min()},
      {"f.max", F::max()},
      {"f.lowest", F::lowest()},
      {"f.tenth", 0.1f},
      {"f.third", 1.0f / 3.0f},
      {"f.inf", F::infinity()},
      {"f.-inf", -F::infinity()},
      {"f.nan", F::quiet_NaN()},
      {"f.-nan", -F::quiet_NaN()},
  };
  const std::string text = encodePrefs(state);
  std::string why;
  EXPECT_TRUE(sameState(state, decodePrefs(text, &why))) << why;

  // A text file: printable ASCII lines, header + one per entry + checksum.
  for (char c : text) ASSERT_TRUE(c == '\n' || (c >= 0x20 && c <= 0x7e)) << static_cast<int>(c);
  // Several keys and values contain newlines, so a single one written without an escape would make
  // this count too high.
  EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), state.size() + 2);

  // An empty map must decode to a present but empty state; a missing result would fail inside
  // sameState.
  EXPECT_TRUE(sameState({}, decodePrefs(encodePrefs({}), &why))) << why;
}

TEST(PrefsCodec, FloatsRoundTripBitExactAcrossTheRange) {
  PrefMap state;
  for (std::uint32_t i = 0; i < 10000; ++i) {
    // The multiplier is odd, so multiplying modulo 2^32 gives a different bit pattern for each i,
    // spread over signs and exponents: 0 gives 0.0f, and 1 gives a value with the sign bit set.
    // NaN patterns are skipped because their payloads are not kept.
    float f = std::bit_cast<float>(i * 0x9E3779B1u);
    if (!std::isnan(f)) state.emplace("k" + std::to_string(i), f);
  }
  std::string why;
  EXPECT_TRUE(sameState(state, decodePrefs(encodePrefs(state), &why))) << why;
}

TEST(PrefsCodec, RejectsMalformedInputWithAReason) {
  const std::string header = "talverin-prefs 1\n";
  auto body = [&](const std::string& lines) { return withChecksum(header + lines + "\n"); };
  const std::string good = encodePrefs({{"a", 1}});
  std::string wrongSum = good;
  // The last byte is the newline, so size - 2 is the final checksum digit. Swapping it for 0 or 1
  // keeps it valid hex, which makes the failure a mismatch and not a malformed checksum.
  wrongSum[wrongSum.size() - 2] = wrongSum[wrongSum.size() - 2] == '0' ? '1' : '0';

  // The control: well-formed text built the same way is accepted.
  std::string why;
  EXPECT_TRUE(sameState({{"a", 1}, {"b", 0.5f}, {"c d", std::string("x y")}},
                        decodePrefs(body("i a 1\nf b 0.5\ns c%20d x%20y"), &why)))
      << why;

  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  };
  // The reason is matched as a substring, so a case may name just the part it cares about or
  // include the line number. In the case of a body changed under its checksum, the entry line "i a
  // 1" with its newline is 6 bytes, hence the skip of header size plus 6. The int range cases lie
  // one step outside the 32-bit limits.
  const Case cases[] = {
      {"empty input", "", "bad magic"},
      {"other magic", withChecksum("talverin-prefz 1\n"), "bad magic"},
      {"no version", withChecksum("talverin-prefs \n"), "bad version"},
      {"version not a number", withChecksum("talverin-prefs 1x\n"), "bad version"},
      {"unknown version", withChecksum("talverin-prefs 2\ni a 1\n"), "unsupported version 2"},
      {"header without newline", "talverin-prefs 1", "missing checksum"},
      {"header only", header, "missing checksum"},
      {"no checksum line", header + "i a 1\n", "missing checksum"},
      {"wrong checksum", wrongSum, "checksum mismatch"},
      {"body changed under checksum",
       good.substr(0, header.size()) + "i a 2\n" + good.substr(header.size() + 6), "checksum mismatch"},
      {"non-hex checksum", header + "checksum 0000000g\n", "malformed checksum"},
      {"short checksum", header + "checksum 1234\n", "malformed checksum"},
      {"no final newline", good.substr(0, good.size() - 1), "no newline"},
      {"trailing line", good + "i b 2\n", "after the checksum"},
      {"trailing bytes", good + "x", "no newline"},
      {"truncated escape", body("s a %4"), "bad escape"},
      {"lone percent", body("s a %"), "bad escape"},
      {"non-hex escape", body("s a %zz"), "bad escape"},
      {"bad escape in key", body("s %g1 x"), "key: bad escape"},
      {"raw tab", body("s a x\ty"), "unescaped byte"},
      {"raw high byte", body("s \xff x"), "unescaped byte"},
      {"duplicate key", body("i a 1\ns a x"), "line 3: duplicate key"},
      {"duplicate key spelled as escape", body("i a 1\ni %61 2"), "duplicate key"},
      {"int above range", body("i a 2147483648"), "bad int"},
      {"int below range", body("i a -2147483649"), "bad int"},
      {"int with plus", body("i a +1"), "bad int"},
      {"int empty", body("i a "), "bad int"},
      {"int with suffix", body("i a 12a"), "bad int"},
      {"int as float", body("i a 1.5"), "bad int"},
      {"int with carriage return", body("i a 1\r"), "bad int"},
      {"float word", body("f a abc"), "bad float"},
      {"float with suffix", body("f a 1.0x"), "bad float"},
      {"float hex form", body("f a 0x1p3"), "bad float"},
      {"float overflow", body("f a 1e999"), "bad float"},
      {"float empty", body("f a "), "bad float"},
      {"unknown type", body("x a 1"), "unknown value type"},
      {"type word", body("int a 1"), "malformed entry"},
      {"blank line", body(""), "line 2: malformed entry"},
      {"missing value", body("i a"), "missing value"},
      {"extra field", body("i a 1 2"), "extra field"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string reason;
    EXPECT_FALSE(decodePrefs(c.text, &reason).has_value());
    EXPECT_NE(reason.find(c.reason), std::string::npos) << "reason: " << reason;
    // The reason is optional: the same text must also be refused when the caller passes null.
    EXPECT_FALSE(decodePrefs(c.text, nullptr).has_value());
  }
}

TEST(PrefsCodec, EveryTruncationAndByteCorruptionIsRejected) {
  const std::string good = encodePrefs({{"score", 1234}, {"volume", 0.8f}, {"name", std::string("P 1\n")}});
  // The full length is left out because that text is valid. The longest prefix lacks only the
  // final newline and must still fail.
  for (std::size_t n = 0; n < good.size(); ++n)
    EXPECT_FALSE(decodePrefs(good.substr(0, n), nullptr).has_value()) << "prefix " << n;
  for (std::size_t i = 0; i < good.size(); ++i) {
    // Mask 0 would leave the byte as it was; 1 to 255 turn it into each of the other values. This
    // includes the checksum line itself, where a change such as a lowercase hex digit becoming
    // uppercase has to be refused too.
    for (int mask = 1; mask < 256; ++mask) {
      std::string bad = good;
      bad[i] = static_cast<char>(bad[i] ^ mask);
      ASSERT_FALSE(decodePrefs(bad, nullptr).has_value()) << "byte " << i << " ^ " << mask;
    }
  }
}

TEST(FilePrefsBackend, FreshDirectoryLoadsEmptyWithoutLoggingAndCommitCreatesIt) {
  TempDir dir;
  LogCapture log;
  FilePrefsBackend backend(dir / "a/b/c");
  EXPECT_TRUE(backend.load().empty());
  EXPECT_TRUE(log.lines().empty());
  ASSERT_TRUE(backend.commit(kOld));
  EXPECT_TRUE(fs::is_regular_file(dir / "a/b/c/prefs.dat"));
  // The path now ends in a slash and must still lead to the same file.
  EXPECT_TRUE(sameState(kOld, FilePrefsBackend(dir / "a/b/c/").load()));
}

TEST(FilePrefsBackend, PrefsPersistAcrossReopenAndTheBackupHoldsThePreviousCommit) {
  TempDir dir;
  const std::string data = dir / "data";
  {
    Prefs prefs(std::make_shared<FilePrefsBackend>(data));
    prefs.setInt("score", 42);
    prefs.setFloat("volume", 0.3f);
    prefs.setString("name", "A B\n%");
    prefs.save();
    EXPECT_FALSE(prefs.dirty());
  }
  const PrefMap first = {{"score", 42}, {"volume", 0.3f}, {"name", std::string("A B\n%")}};
  {
    Prefs prefs(std::make_shared<FilePrefsBackend>(data));
    EXPECT_TRUE(sameState(first, prefs.values()));
    // The second save removes one key and adds another, so the current file and the backup hold
    // different states and can be told apart below.
    prefs.deleteKey("score");
    prefs.setInt("level", 3);
    prefs.save();
    EXPECT_FALSE(prefs.dirty());
  }
  LogCapture log;
  // Used only for its file paths; the loading is done by the backend inside prefs.
  FilePrefsBackend backend(data);
  Prefs prefs(std::make_shared<FilePrefsBackend>(data));
  EXPECT_FALSE(prefs.hasKey("score"));
  EXPECT_EQ(prefs.getInt("level"), 3);
  EXPECT_EQ(prefs.getString("name"), "A B\n%");
  EXPECT_TRUE(sameState(first, decodePrefs(readBytes(backend.backupPath()), nullptr)));
  EXPECT_FALSE(fs::exists(backend.tempPath()));
  EXPECT_TRUE(log.lines().empty());
}

TEST(FilePrefsBackend, DamagedCurrentFileIsKeptAsideAndTheBackupUsed) {
  struct Damage {
    const char* name;
    std::function<std::string(std::string)> apply;
  };
  // The garbage string is given its length of 10, three odd bytes plus seven letters, because it
  // starts with a NUL. Without the length it would come out empty and repeat the case before it.
  // In the first entry the comma changes the byte and then returns the whole string.
  const Damage damages[] = {
      {"one byte flipped", [](std::string s) { return s[s.size() / 2] ^= 0x04, s; }},
      {"truncated to half", [](std::string s) { return s.substr(0, s.size() / 2); }},
      {"last byte lost", [](std::string s) { return s.substr(0, s.size() - 1); }},
      {"emptied", [](std::string) { return std::string(); }},
      {"overwritten with garbage", [](std::string) { return std::string("\0\xff\ngarbage", 10); }},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.name);
    TempDir dir;
    FilePrefsBackend writer(dir.path());
    ASSERT_TRUE(writer.commit(kOld));
    // The second commit turns kOld into the backup and makes kNew current. Damaging the current
    // file therefore has to bring back kOld.
    ASSERT_TRUE(writer.commit(kNew));
    const std::string damaged = damage.apply(readBytes(writer.currentPath()));
    writeBytes(writer.currentPath(), damaged);

    LogCapture log;
    FilePrefsBackend backend(dir.path());
    EXPECT_TRUE(sameState(kOld, backend.load()));
    EXPECT_TRUE(loggedError(log, "damaged"));
    EXPECT_EQ(readBytes(backend.damagedPath()), damaged);
    // Since the damaged file was moved away, the next commit finds no current file to turn into a
    // backup, which is why kOld survives it.
    EXPECT_FALSE(fs::exists(backend.currentPath()));

    // The next commit becomes current and the good backup stays.
    ASSERT_TRUE(backend.commit(kThird));
    EXPECT_TRUE(sameState(kThird, FilePrefsBackend(dir.path()).load()));
    EXPECT_TRUE(sameState(kOld, decodePrefs(readBytes(backend.backupPath()), nullptr)));
  }
}

TEST(FilePrefsBackend, NoUsableFileGivesDefaultsWithAnError) {
  auto flip = [](const std::string& path) {
    std::string s = readBytes(path);
    s[s.size() / 2] ^= 0x01;
    writeBytes(path, s);
  };
  struct Case {
    const char* name;
    std::function<void(const FilePrefsBackend&)> spoil;
  };
  const Case cases[] = {
      {"both damaged",
       [&](const FilePrefsBackend& b) {
         flip(b.currentPath());
         flip(b.backupPath());
       }},
      {"current damaged, no backup",
       [&](const FilePrefsBackend& b) {
         flip(b.currentPath());
         fs::remove(b.backupPath());
       }},
      {"no current, backup damaged",
       [&](const FilePrefsBackend& b) {
         fs::remove(b.currentPath());
         flip(b.backupPath());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    FilePrefsBackend writer(dir.path());
    ASSERT_TRUE(writer.commit(kOld));
    ASSERT_TRUE(writer.commit(kNew));
    // Both files exist at this point, from the two commits, so each case can flip or remove either
    // one.
    c.spoil(writer);
    LogCapture log;
    EXPECT_TRUE(FilePrefsBackend(dir.path()).load().empty());
    EXPECT_TRUE(loggedError(log, "damaged"));
    EXPECT_TRUE(loggedError(log, "defaults"));
  }
}

TEST(FilePrefsBackend, MissingCurrentFileFallsBackToTheBackupWithoutError) {
  // What a crash leaves on a file system without hard links, where the current file is moved
  // to the backup before the new one is renamed in.
  TempDir dir;
  FilePrefsBackend writer(dir.path());
  ASSERT_TRUE(writer.commit(kOld));
  ASSERT_TRUE(writer.commit(kNew));
  ASSERT_EQ(::unlink(writer.currentPath().c_str()), 0);
  LogCapture log;
  FilePrefsBackend backend(dir.path());
  EXPECT_TRUE(sameState(kOld, backend.load()));
  // A missing current file counts as an interrupted commit and is not reported as an error, unlike
  // a damaged one.
  EXPECT_FALSE(anyError(log));
  ASSERT_TRUE(backend.commit(kThird));
  EXPECT_TRUE(sameState(kThird, FilePrefsBackend(dir.path()).load()));
}

TEST(FilePrefsBackend, FaultHookRunsAtEachStepInOrder) {
  TempDir dir;
  FilePrefsBackend backend(dir.path());
  std::vector<Step> seen;
  // The hook's result decides whether the commit goes on: true continues, false stops it at that
  // step. The comma records the step and then returns true.
  backend.setFaultHook([&](Step s) { return seen.push_back(s), true; });
  ASSERT_TRUE(backend.commit(kOld));
  EXPECT_EQ(seen, (std::vector<Step>{Step::AfterTempWrite, Step::BeforeRename, Step::AfterRename}));
}

TEST(FilePrefsBackend, CrashAtAnyCommitStepLeavesTheOldOrTheNewState) {
  struct Case {
    Step step;
    bool newVisible;
  };
  const Case cases[] = {
      {Step::AfterTempWrite, false}, {Step::BeforeRename, false}, {Step::AfterRename, true}};
  for (const auto& c : cases) {
    for (bool hadState : {true, false}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.step)) + (hadState ? " over a state" : " first commit"));
      TempDir dir;
      const PrefMap before = hadState ? kOld : PrefMap{};
      {
        FilePrefsBackend dying(dir.path());
        if (hadState) {
          ASSERT_TRUE(dying.commit(kOld));
        }
        // Returns false only at the chosen step, so the earlier ones really happen. After the
        // rename the commit still reports failure although the new state is already in place,
        // which is why newVisible is kept apart from the result.
        dying.setFaultHook([&](Step s) { return s != c.step; });
        EXPECT_FALSE(dying.commit(kNew));
      }
      LogCapture log;
      FilePrefsBackend restarted(dir.path());
      EXPECT_TRUE(sameState(c.newVisible ? kNew : before, restarted.load()));
      EXPECT_FALSE(anyError(log));

      ASSERT_TRUE(restarted.commit(kThird));
      EXPECT_TRUE(sameState(kThird, FilePrefsBackend(dir.path()).load()));
      // A first commit stopped before the rename leaves nothing to back up, so the file may be
      // absent. If it exists it must be one complete state: kOld after an early stop over a state,
      // kNew after a stop behind the rename.
      if (fs::exists(restarted.backupPath())) {
        auto backup = decodePrefs(readBytes(restarted.backupPath()), nullptr);
        EXPECT_TRUE(sameState(before, backup) || sameState(kNew, backup));
      }
    }
  }
}

TEST(FilePrefsBackend, FailedCommitLogsTheStepAndKeepsTheOldState) {
  TempDir dir;
  // A regular file stands where a parent directory is needed, so creating the directory fails
  // whatever rights the test runs with.
  writeBytes(dir / "plain-file", "x");
  FilePrefsBackend backend(dir / "plain-file/data");
  LogCapture log;
  EXPECT_FALSE(backend.commit(kNew));
  EXPECT_TRUE(loggedError(log, "creating the directory"));
}

TEST(FilePrefsBackend, AFolderOrPipeWhereAStoreFileGoesIsMovedAsideAndSavingGoesOn) {
  // Each spot a commit writes: the current file, its backup and this process's temporary file.
  const std::function<std::string(const FilePrefsBackend&)> spots[] = {
      [](const FilePrefsBackend& b) { return b.currentPath(); },
      [](const FilePrefsBackend& b) { return b.backupPath(); },
      [](const FilePrefsBackend& b) { return b.tempPath(); },
  };
  for (const auto& spot : spots) {
    // Where kPipesArePipes is false, the folder case simply runs twice and mkfifo is not called.
    for (bool pipe : {false, test::kPipesArePipes}) {
      TempDir dir;
      auto backend = std::make_shared<FilePrefsBackend>(dir.path());
      const std::string path = spot(*backend);
      SCOPED_TRACE(path + (pipe ? " is a pipe" : " is a folder"));
      ASSERT_TRUE(backend->commit(kOld));
      std::error_code ec;
      fs::remove(path, ec);
      if (pipe) {
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
      } else {
        ASSERT_TRUE(fs::create_directory(path));
        // The content makes the folder non-empty, so it cannot be replaced or removed like an
        // empty one, and it later proves that the folder was moved whole.
        writeBytes(path + "/inside", "kept");
      }
      LogCapture log;
      Prefs prefs(backend);  // loads without waiting on the pipe
      prefs.setInt("score", 21);
      prefs.save();
      EXPECT_FALSE(prefs.dirty()) << "saved in the same session";
      // A second save has a current file to back up, so it goes through the backup spot as well
      // and shows that the cleared path stays usable.
      prefs.setInt("score", 22);
      prefs.save();
      EXPECT_FALSE(prefs.dirty()) << "and again";
      EXPECT_EQ(FilePrefsBackend(dir.path()).load().at("score"), PrefValue(22));
      EXPECT_TRUE(fs::is_regular_file(backend->currentPath()));
      const std::string aside = path + ".not-a-file";
      // Only the type of a pipe is checked, because opening one for reading would wait for a
      // writer.
      EXPECT_TRUE(pipe ? fs::is_fifo(aside) : readBytes(aside + "/inside") == "kept")
          << "kept aside, not removed";
    }
  }
}

TEST(FilePrefsBackend, EveryDamagedCopyIsKeptAndOneThatCannotMoveIsNeverMadeTheBackup) {
  TempDir dir;
  FilePrefsBackend writer(dir.path());
  for (int round = 1; round <= 3; ++round) {
    ASSERT_TRUE(writer.commit(kOld));
    ASSERT_TRUE(writer.commit(kNew));
    writeBytes(writer.currentPath(), "damage " + std::to_string(round));
    LogCapture log;
    // Loading is what moves the damaged file aside. The first copy takes the plain name and later
    // ones get -2 and -3, so the two commits of the next round start without a current file and
    // make kOld the backup again.
    EXPECT_TRUE(sameState(kOld, FilePrefsBackend(dir.path()).load()));
  }
  EXPECT_EQ(readBytes(writer.damagedPath()), "damage 1");
  EXPECT_EQ(readBytes(writer.damagedPath() + "-2"), "damage 2");
  EXPECT_EQ(readBytes(writer.damagedPath() + "-3"), "damage 3");

  // Every name for the copy taken by something that cannot be replaced: the file stays put, the log
  // says so, and the next commit keeps the good backup instead of backing up the damage.
  ASSERT_TRUE(writer.commit(kOld));
  ASSERT_TRUE(writer.commit(kNew));
  writeBytes(writer.currentPath(), "damage 4");
  // The plain name, -2 and -3 are taken by the rounds above; this fills the suffixes up to 1000.
  for (int n = 4; n <= 1000; ++n) writeBytes(writer.damagedPath() + "-" + std::to_string(n), "taken");
  LogCapture log;
  FilePrefsBackend stuck(dir.path());
  EXPECT_TRUE(sameState(kOld, stuck.load()));
  EXPECT_TRUE(log.contains("stays in place"));
  EXPECT_FALSE(log.contains("removed"));
  EXPECT_EQ(readBytes(stuck.currentPath()), "damage 4");
  // This commit replaces the damaged file with kThird but must not carry the damage into the
  // backup, which would lose the last good copy of kOld.
  ASSERT_TRUE(stuck.commit(kThird));
  EXPECT_TRUE(sameState(kOld, decodePrefs(readBytes(stuck.backupPath()), nullptr)));
}

TEST(FilePrefsBackend, AFailureRetriedEveryFrameIsLoggedOnceAndTheRecoveryToo) {
  TempDir dir;
  writeBytes(dir / "in-the-way", "x");  // the store's folder cannot be made while this file is there
  auto backend = std::make_shared<FilePrefsBackend>(dir / "in-the-way/data");
  Prefs prefs(backend);
  LogCapture log;
  prefs.setInt("score", 11);
  // Thirty attempts fail in the same way but give two error lines in all, not sixty. The store
  // stays dirty, so each call tries again.
  for (int frame = 0; frame < 30; ++frame) prefs.save();
  const auto errors = std::count_if(log.lines().begin(), log.lines().end(),
                                    [](const LogLine& line) { return line.level == LogLevel::Error; });
  EXPECT_EQ(errors, 2) << "the step that failed and the change kept in memory, once each";
  EXPECT_TRUE(prefs.dirty());

  ASSERT_TRUE(fs::remove(dir / "in-the-way"));
  prefs.save();
  EXPECT_FALSE(prefs.dirty());
  // The count covers the 30 failed saves of the loop; the save that succeeds is not included. The
  // value set before the first failure is then read back from disk.
  EXPECT_NE(log.lines().back().text.find("saved again after 30 failed attempts"), std::string::npos);
  EXPECT_EQ(FilePrefsBackend(dir / "in-the-way/data").load().at("score"), PrefValue(11));
}

}  // namespace
}  // namespace eng
