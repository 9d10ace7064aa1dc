// Preference backend that keeps the committed state in a checksummed text file.
//
// File layout (every line ends in '\n'):
//   talverin-prefs 1
//   <type> <key> <value>        one line per entry, type is i (int32), f (float) or s (string)
//   checksum <crc>              CRC-32 of every byte before this line, 8 lowercase hex digits
// Keys and string values are percent-escaped (bytes below 0x21, '%' and above 0x7e become %XX),
// so no field holds a space or newline and any byte string round-trips.
//
// A commit writes prefs.dat.tmp.<process id>, keeps the previous prefs.dat as prefs.dat.bak, then
// renames the new file into place; a link, a folder or other non-file where one of these files goes
// is first moved aside (prefs.dat.not-a-file, -2, ...), and no file is ever read through a link. load() falls
// back to the backup when the current file is missing or damaged; a damaged file is kept aside as
// prefs.dat.damaged (then prefs.dat.damaged-2, ...: an earlier copy is never overwritten).
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/prefs.h"

namespace eng {

// Text form of a state; entries in key order.
std::string encodePrefs(const PrefMap& state);
// Parses the text form. On rejection returns nullopt and, when whyNot is set, a one-line reason.
// Pure and bounded: works on any input, allocating no more than the input's size suggests.
std::optional<PrefMap> decodePrefs(std::string_view text, std::string* whyNot);
// CRC-32 (IEEE 802.3, reflected, as used by zlib and PNG).
std::uint32_t crc32(std::string_view bytes);

class FilePrefsBackend : public PrefsBackend {
 public:
  // Points in commit() where a crash test may stop it.
  enum class CommitStep { AfterTempWrite, BeforeRename, AfterRename };
  // Returning false makes commit() return false at once, leaving the files as they are.
  using FaultHook = std::function<bool(CommitStep)>;

  explicit FilePrefsBackend(std::string dataDir);

  PrefMap load() override;
  bool commit(const PrefMap& state) override;

  void setFaultHook(FaultHook hook) { faultHook_ = std::move(hook); }
  // Asked before every commit; false (with why) refuses it, as when another session owns the folder.
  using SaveGuard = std::function<bool(std::string* why)>;
  void setSaveGuard(SaveGuard guard) { saveGuard_ = std::move(guard); }

  const std::string& currentPath() const { return current_; }
  const std::string& backupPath() const { return backup_; }
  const std::string& tempPath() const { return temp_; }
  // Where the first damaged copy goes; later ones get -2, -3, ... after it.
  const std::string& damagedPath() const { return damaged_; }

 private:
  bool reached(CommitStep step) const { return !faultHook_ || faultHook_(step); }
  bool fail(const char* step, const std::string& path, int err);
  void report(std::string message);  // logs a failure once, until a commit works
  bool keepBackup();
  // Moves whatever stands at path aside when it is not a file; false (logged) when it cannot.
  bool clearWay(const std::string& path);
  void removeStaleTemps();
  bool syncDir();
  // Reads and decodes one file; nullopt when it is missing (sets *missing) or unusable (logged).
  std::optional<PrefMap> tryLoad(const std::string& path, bool moveAsideIfDamaged, bool* missing);

  std::string dir_;
  std::string current_;
  std::string backup_;
  std::string temp_;
  std::string damaged_;
  std::string lastFailure_;      // the failure logged last, until a commit works
  bool currentDamaged_ = false;  // the current file is damaged and could not be moved aside
  FaultHook faultHook_;
  SaveGuard saveGuard_;
};

}  // namespace eng
