#include "engine/core/prefs_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>

#if !defined(__cpp_lib_to_chars)
#include <clocale>
#include <cstdlib>
#endif

#include "engine/core/byte_escape.h"
#include "engine/core/log.h"
#include "engine/core/make_dirs.h"
#include "engine/core/move_aside.h"
#include "engine/core/owned_files.h"
#include "engine/core/read_file.h"

namespace eng {

namespace {

// The trailing space is part of the match; the version digits follow directly.
constexpr std::string_view kMagic = "talverin-prefs ";
constexpr std::uint32_t kVersion = 1;
// encodePrefs() spells this prefix out in its format string, so the two must change together.
constexpr std::string_view kChecksumPrefix = "checksum ";
// Far above any real preference file; a bigger one is treated as damaged rather than read.
constexpr std::size_t kMaxFileBytes = 4u << 20;

// One entry per byte value, each the result of eight shift steps of the reflected CRC-32. For i =
// 128, seven plain shifts bring the bit down to 1 and the eighth step gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}
constexpr auto kCrcTable = makeCrcTable();

// The whole text must be consumed: "12x" stops at the x and fails, as do an empty string, a
// leading '+' and a value outside 32 bits.
bool parseInt(std::string_view s, std::int32_t* out) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, *out);
  return r.ec == std::errc() && r.ptr == end;
}

bool parseVersion(std::string_view s, std::uint32_t* out) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, *out);
  return r.ec == std::errc() && r.ptr == end;
}

// Requires exactly eight digits, matching the zero-padded %08x of the encoder.
bool parseHex8(std::string_view s, std::uint32_t* out) {
  if (s.size() != 8) return false;
  std::uint32_t v = 0;
  for (char c : s) {
    // The encoder writes lowercase only; anything else is not one of our files.
    int d = c >= '0' && c <= '9' ? c - '0' : (c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1);
    if (d < 0) return false;
    v = v << 4 | static_cast<std::uint32_t>(d);
  }
  *out = v;
  return true;
}

#if defined(__cpp_lib_to_chars)

// Shortest text that reads back as the same float; "inf", "-inf", "nan" and "-nan" for the rest.
void appendFloat(std::string& out, float v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

bool parseFloat(std::string_view s, float* out) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, *out);
  return r.ec == std::errc() && r.ptr == end;
}

#else

// Standard libraries without float charconv: printf/strtof, which follow the C locale's decimal
// point, so it is swapped for the '.' the file always uses.
std::string_view localeDecimalPoint() {
  const char* p = std::localeconv()->decimal_point;
  return (p && *p) ? std::string_view(p) : std::string_view(".");
}

void replaceAll(std::string& s, std::string_view from, std::string_view to) {
  if (from == to) return;
  // The search resumes after the inserted text, so a replacement that contains the searched text
  // cannot loop.
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

void appendFloat(std::string& out, float v) {
  char buf[64];
  // Nine significant digits are enough for any finite float to read back unchanged.
  int n = std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  std::string text(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
  replaceAll(text, localeDecimalPoint(), ".");
  out += text;
}

bool parseFloat(std::string_view s, float* out) {
  // strtof also takes leading blanks, '+', hex and nan(...) forms; accept only what appendFloat writes.
  if (s.empty() || s.size() > 64 || s[0] == '+') return false;
  for (char c : s) {
    // strchr also matches the terminating zero of its list, so a zero byte in the input has to be
    // refused separately.
    if (!std::strchr("0123456789+-.eEinfatyINFATY", c) || c == '\0') return false;
  }
  std::string copy(s);
  replaceAll(copy, ".", localeDecimalPoint());
  errno = 0;
  char* end = nullptr;
  float v = std::strtof(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return false;
  // "1e999" overflows to infinity with ERANGE and is refused, while a written "inf" sets no error
  // and passes. Tiny values that underflow also pass.
  if (errno == ERANGE && std::isinf(v)) return false;
  // Some C libraries (musl, on the web) read "-nan" without its sign.
  if (std::isnan(v)) v = std::copysign(v, s[0] == '-' ? -1.0f : 1.0f);
  *out = v;
  return true;
}

#endif

std::string errnoText(int err) { return std::strerror(err); }

// Errors meaning the file system has no hard links (rather than that linking went wrong).
bool linkUnsupported(int err) {
  return err == EPERM || err == ENOSYS || err == EOPNOTSUPP || err == ENOTSUP || err == EXDEV ||
         err == EMLINK;
}

}  // namespace

// Starts from all ones and inverts at the end, as standard CRC-32 does; "123456789" gives
// 0xCBF43926.
std::uint32_t crc32(std::string_view bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (char ch : bytes) c = kCrcTable[(c ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// One line per entry: type letter, escaped key, value, parted by single spaces. decodePrefs()
// splits on raw spaces and newlines, so escaped text must contain neither. The map is sorted,
// which gives equal states the same entry order.
std::string encodePrefs(const PrefMap& state) {
  std::string out(kMagic);
  out += std::to_string(kVersion);
  out += '\n';
  for (const auto& [key, value] : state) {
    if (auto* i = std::get_if<std::int32_t>(&value)) {
      out += "i ";
      appendEscaped(out, key);
      out += ' ';
      out += std::to_string(*i);
    } else if (auto* f = std::get_if<float>(&value)) {
      out += "f ";
      appendEscaped(out, key);
      out += ' ';
      appendFloat(out, *f);
    } else {
      out += "s ";
      appendEscaped(out, key);
      out += ' ';
      appendEscaped(out, std::get<std::string>(value));
    }
    out += '\n';
  }
  char line[32];
  // The checksum covers everything written so far, header and final newline included.
  std::snprintf(line, sizeof line, "checksum %08x\n", static_cast<unsigned>(crc32(out)));
  out += line;
  return out;
}

// All or nothing: one bad line rejects the whole text, so a caller never gets a partial state.
// whyNot may be null.
std::optional<PrefMap> decodePrefs(std::string_view text, std::string* whyNot) {
  auto reject = [whyNot](std::string reason) -> std::optional<PrefMap> {
    if (whyNot) *whyNot = std::move(reason);
    return std::nullopt;
  };

  const std::size_t headerEnd = text.find('\n');
  const std::string_view header = text.substr(0, headerEnd);
  if (header.substr(0, kMagic.size()) != kMagic) return reject("bad magic");
  std::uint32_t version = 0;
  if (!parseVersion(header.substr(kMagic.size()), &version)) return reject("bad version field");
  // Checked before the checksum, so a file in another version's format is reported as such and not
  // as corrupt.
  if (version != kVersion) return reject("unsupported version " + std::to_string(version));
  if (headerEnd == std::string_view::npos) return reject("missing checksum line");
  if (text.back() != '\n') return reject("truncated: no newline at the end");

  // The last line holds the checksum of everything before it.
  const std::size_t lastStart = text.rfind('\n', text.size() - 2) + 1;
  const std::string_view last = text.substr(lastStart, text.size() - 1 - lastStart);
  // In a file holding only the header "talverin-prefs 1\n", headerEnd is 16 and the backward
  // search finds no earlier newline, so lastStart wraps to 0 and the test catches it. An empty map
  // gives lastStart 17, which passes and leaves the entry loop nothing to do.
  if (lastStart <= headerEnd || last.substr(0, kChecksumPrefix.size()) != kChecksumPrefix) {
    // A checksum line further up means something was appended after it; otherwise the line is
    // absent. Only the reported reason differs.
    std::string_view before = text.substr(0, lastStart);
    if (before.find(std::string("\n").append(kChecksumPrefix)) != std::string_view::npos)
      return reject("data after the checksum line");
    return reject("missing checksum line");
  }
  std::uint32_t stored = 0;
  if (!parseHex8(last.substr(kChecksumPrefix.size()), &stored)) return reject("malformed checksum line");
  if (stored != crc32(text.substr(0, lastStart))) return reject("checksum mismatch");

  PrefMap state;
  std::string why;
  int lineNo = 1;
  for (std::size_t pos = headerEnd + 1; pos < lastStart;) {
    ++lineNo;
    const std::size_t end = text.find('\n', pos);  // found: text[lastStart - 1] is '\n'
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    const std::string where = "line " + std::to_string(lineNo) + ": ";

    if (line.size() < 2 || line[1] != ' ') return reject(where + "malformed entry");
    // For "i hp 3" the fields are "hp 3": the key ends at the first space and the value is "3".
    const std::string_view fields = line.substr(2);
    const std::size_t space = fields.find(' ');
    if (space == std::string_view::npos) return reject(where + "missing value");
    const std::string_view keyText = fields.substr(0, space);
    const std::string_view valueText = fields.substr(space + 1);
    if (valueText.find(' ') != std::string_view::npos) return reject(where + "extra field");

    std::string key;
    if (!unescape(keyText, &key, &why)) return reject(where + "key: " + why);
    // The encoder writes from a map and cannot repeat a key. Without this test, emplace would
    // silently keep the first value.
    if (state.find(key) != state.end()) return reject(where + "duplicate key");

    switch (line[0]) {
      case 'i': {
        std::int32_t v = 0;
        if (!parseInt(valueText, &v)) return reject(where + "bad int value");
        state.emplace(std::move(key), v);
        break;
      }
      case 'f': {
        float v = 0;
        if (!parseFloat(valueText, &v)) return reject(where + "bad float value");
        state.emplace(std::move(key), v);
        break;
      }
      case 's': {
        std::string v;
        if (!unescape(valueText, &v, &why)) return reject(where + "value: " + why);
        state.emplace(std::move(key), std::move(v));
        break;
      }
      default:
        return reject(where + "unknown value type");
    }
  }
  return state;
}

FilePrefsBackend::FilePrefsBackend(std::string dataDir) : dir_(std::move(dataDir)) {
  if (dir_.empty()) dir_ = ".";
  while (dir_.size() > 1 && dir_.back() == '/') dir_.pop_back();
  const std::string base = (dir_ == "/" ? "" : dir_) + "/prefs.dat";
  current_ = base;
  backup_ = base + ".bak";
  // One temporary name per process, so two writers never write into each other's file.
  temp_ = base + ".tmp." + std::to_string(::getpid());
  damaged_ = base + ".damaged";
}

bool FilePrefsBackend::fail(const char* step, const std::string& path, int err) {
  // A commit is retried every frame until it works: the same failure is logged once.
  report(std::string("preferences: commit failed ") + step + " " + path + ": " + errnoText(err));
  ::unlink(temp_.c_str());
  return false;
}

void FilePrefsBackend::report(std::string message) {
  if (message != lastFailure_) Log::error(message);
  lastFailure_ = std::move(message);
}

bool FilePrefsBackend::clearWay(const std::string& path) {
  std::string notice;
  int err = 0;
  if (!clearWayForFile(path, &notice, &err))
    return fail("moving what is not a file out of the way of", path, err);
  if (!notice.empty()) Log::warning("preferences: " + notice);
  return true;
}

void FilePrefsBackend::removeStaleTemps() {
  DIR* dir = ::opendir(dir_.c_str());
  if (!dir) return;
  const std::string prefix = current_.substr(current_.rfind('/') + 1) + ".tmp";
  while (dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name.rfind(prefix, 0) != 0) continue;
    const std::string path = dir_ + "/" + name;
    struct stat st {};
    // Half-written commits of sessions that ended before renaming them; only plain files go.
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
  }
  ::closedir(dir);
}

// Turns the current file, if any, into the backup.
bool FilePrefsBackend::keepBackup() {
  struct stat st {};
  if (::lstat(current_.c_str(), &st) != 0) {
    // No current file (first commit, or a crash after the backup was made): the backup, if
    // any, is the last committed state and stays.
    if (errno == ENOENT) return true;
    return fail("checking", current_, errno);
  }
  // A damaged file that could not be kept aside is never made the backup: the good backup stays.
  if (currentDamaged_) return true;
  if (::unlink(backup_.c_str()) != 0 && errno != ENOENT)
    return fail("removing the old backup", backup_, errno);
  if (::link(current_.c_str(), backup_.c_str()) == 0) return true;
  const int err = errno;
  if (err == ENOENT) return true;
  if (!linkUnsupported(err)) return fail("linking the backup", backup_, err);
  // No hard links on this file system: move the file instead. Until the new file is renamed in,
  // only the backup exists, and load() uses it.
  if (::rename(current_.c_str(), backup_.c_str()) != 0) return fail("moving to the backup", backup_, errno);
  return true;
}

// Syncing the file covers its bytes but not its name; the rename is recorded in the directory,
// which needs its own sync.
bool FilePrefsBackend::syncDir() {
  int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return fail("opening the directory", dir_, errno);
  const int rc = ::fsync(fd);
  // Saved before close(), which may overwrite errno.
  const int err = errno;
  ::close(fd);
  // Some file systems cannot sync a directory; the rename is then as durable as they make it.
  if (rc != 0 && err != EINVAL && err != ENOTSUP && err != EOPNOTSUPP)
    return fail("syncing the directory", dir_, err);
  return true;
}

bool FilePrefsBackend::commit(const PrefMap& state) {
  if (std::string why; saveGuard_ && !saveGuard_(&why)) {
    report("preferences: not saved: " + why);
    return false;
  }
  const std::string text = encodePrefs(state);
  int err = 0;
  if (!makeDirs(dir_, &err)) return fail("creating the directory", dir_, err);

  // Anything that is not a file where the store's files go is moved aside first, so saving works
  // again in this session; a leftover temp file of this process is removed.
  if (!clearWay(current_) || !clearWay(backup_) || !clearWay(temp_)) return false;
  if (::unlink(temp_.c_str()) != 0 && errno != ENOENT) return fail("removing", temp_, errno);
  const int fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return fail("opening", temp_, errno);
  const char* step = nullptr;
  if (!writeAll(fd, text)) {
    step = "writing";
    err = errno;
  } else if (::fsync(fd) != 0) {
    step = "syncing";
    err = errno;
  }
  if (::close(fd) != 0 && !step) {
    step = "closing";
    err = errno;
  }
  if (step) return fail(step, temp_, err);
  if (!reached(CommitStep::AfterTempWrite)) return false;

  if (!keepBackup()) return false;
  if (!reached(CommitStep::BeforeRename)) return false;

  if (::rename(temp_.c_str(), current_.c_str()) != 0) return fail("renaming into", current_, errno);
  if (!reached(CommitStep::AfterRename)) return false;

  currentDamaged_ = false;
  if (!syncDir()) return false;
  lastFailure_.clear();
  return true;
}

std::optional<PrefMap> FilePrefsBackend::tryLoad(const std::string& path, bool moveAsideIfDamaged,
                                                 bool* missing) {
  std::string text;
  int err = 0;
  std::string why;
  switch (const ReadStatus status = readRegularFile(path, kMaxFileBytes, &text, &err, Links::Refuse)) {
    case ReadStatus::Missing:
      *missing = true;
      return std::nullopt;
    case ReadStatus::Failed:
      Log::error("preferences: could not read " + path + ": " + errnoText(err));
      return std::nullopt;
    case ReadStatus::NotRegular:
      // Not a store file at all; the next commit moves it aside.
      Log::error("preferences: " + path + " is " + nonFileKind(path) + ", not a file; ignored");
      return std::nullopt;
    case ReadStatus::TooLarge:
      why = readRefusal(status, kMaxFileBytes, err);
      break;
    case ReadStatus::Ok:
      if (auto state = decodePrefs(text, &why)) return state;
      break;
  }
  std::string message = "preferences: " + path + " is damaged (" + why + ")";
  if (moveAsideIfDamaged) {
    const std::string aside = moveAside(path, ".damaged", &err);
    if (!aside.empty()) {
      message += "; kept as " + aside;
    } else {
      // It stays where it is, and the next commit replaces it without making it the backup.
      currentDamaged_ = true;
      message +=
          "; could not keep it aside (" + errnoText(err) + "), so it stays in place until the next save";
    }
  }
  Log::error(message);
  return std::nullopt;
}

PrefMap FilePrefsBackend::load() {
  removeStaleTemps();
  bool currentMissing = false;
  bool backupMissing = false;
  if (auto state = tryLoad(current_, true, &currentMissing)) return *state;
  if (auto state = tryLoad(backup_, false, &backupMissing)) {
    Log::warning("preferences: using the backup " + backup_ +
                 (currentMissing ? " (no current file)" : " (current file unusable)"));
    return *state;
  }
  if (currentMissing && backupMissing) return {};  // fresh install
  Log::error("preferences: no usable saved state; starting from defaults");
  return {};
}

}  // namespace eng
