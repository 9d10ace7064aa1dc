/*
 * Turns a headless run into a line-based journal and back, and boils the end of a run down to one
 * hash by which a replay can be compared with its recording. JournalWriter writes the start of the
 * run, then each input, then the end line; parseJournal reads the same lines, collecting @ entries
 * in a JournalReading and the inputs in a script text. Preferences and inputs are decoded only
 * after the last line has been read. The list of settings file names is shared by the reader and
 * the folder checks, so both agree on what a journal may carry.
 */
#include "frontends/headless/lib/journal.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "app/app.h"
#include "engine/core/byte_escape.h"
#include "engine/core/log.h"
#include "engine/core/owned_files.h"
#include "engine/core/prefs_file.h"
#include "frontends/headless/lib/numbers.h"
#include "platform/clock.h"
#include "services/data_files.h"

namespace headless {

namespace {

// The settings files the local services read from the data folder: the only files a journal carries.
// What the boards' own screens show (the leaderboard screen with its name entry, the settings' boards
// row) comes from the server, which a replay cannot reach.
constexpr std::string_view kBoardsScreens[] = {"LeaderboardScreen/", "BoardsRow/"};
constexpr std::string_view kSettingsFiles[] = {"ads.json", "game_services.json", "leaderboards.json",
                                               "remote_values.json"};

}  // namespace

bool isSettingsFile(std::string_view name) {
  for (std::string_view known : kSettingsFiles)
    if (name == known) return true;
  return false;
}

// Each byte is mixed in before the multiply, and the product wraps modulo 2^64. An empty text
// gives the starting constant itself.
std::uint64_t fnv1a64(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (char c : bytes) {
    // Without the cast, a byte of 0x80 or more would sign-extend where char is signed and change
    // the upper bits too, so the same text would hash differently across platforms.
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  return h;
}

// Pads with zeros because readEnd accepts exactly 16 digits: 255 becomes 00000000000000ff. The
// buffer holds those digits and the terminating zero.
std::string hashText(std::uint64_t hash) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(hash));
  return buf;
}

// Whatever goes into this text decides whether a replay matches, so a change to its content or
// order changes the hash and older journals no longer agree with it.
std::string canonicalEndState(app::App& app) {
  // The layout of what is drawn (its rects, and ink boxes measured only where the front end has
  // the renderer's font) describes the picture, not the run: it stays out of the end state.
  // What the boards' screens show stays out too.
  const eng::Json full = app.state();
  eng::Json state = eng::Json::object();
  for (const auto& [key, value] : full.members()) {
    if (key == "ui" || key == "bands") continue;
    if (key != "texts" || !value.isArray()) {
      state.set(key, value);
      continue;
    }
    // Texts are filtered one by one: an entry is dropped when its path contains a boards screen
    // name anywhere, and the others keep their order. A "texts" value that is not an array was
    // already copied whole above.
    eng::Json texts = eng::Json::array();
    for (const eng::Json& t : value.items()) {
      const std::string& path = t.get("path").asString();
      if (std::none_of(std::begin(kBoardsScreens), std::end(kBoardsScreens),
                       [&](std::string_view screen) { return path.find(screen) != std::string::npos; }))
        texts.push(t);
    }
    state.set(key, std::move(texts));
  }
  return eng::encodePrefs(app.world().prefs().values()) + state.dump(false);
}

std::uint64_t endStateHash(app::App& app) { return fnv1a64(canonicalEndState(app)); }

std::vector<std::pair<std::string, std::string>> settingsFilesOf(const std::string& dataDir) {
  std::vector<std::pair<std::string, std::string>> files;
  // An empty name means there is no data folder; going on would look for "/ads.json" at the root
  // of the file system.
  if (dataDir.empty()) return files;
  for (std::string_view name : kSettingsFiles) {
    if (auto contents = services::readTextFile(dataDir + "/" + std::string(name), "journal"))
      files.emplace_back(name, std::move(*contents));
  }
  return files;
}

std::vector<std::string> settingsNamesTaken(const std::string& dataDir) {
  std::vector<std::string> names;
  for (std::string_view name : kSettingsFiles) {
    struct stat st {};
    // lstat looks at the entry itself instead of following it, so a link whose target is gone
    // still counts as a taken name.
    if (!dataDir.empty() && ::lstat((dataDir + "/" + std::string(name)).c_str(), &st) == 0)
      names.emplace_back(name);
  }
  return names;
}

// Matches by prefix, so "prefs.dat" and any name that continues it count. A folder that cannot be
// opened, such as one not created yet, counts as holding no store.
bool holdsAStore(const std::string& dataDir) {
  if (dataDir.empty()) return false;
  DIR* dir = ::opendir(dataDir.c_str());
  if (!dir) return false;
  bool found = false;
  while (dirent* e = ::readdir(dir)) found = found || std::string_view(e->d_name).rfind("prefs.dat", 0) == 0;
  ::closedir(dir);
  return found;
}

namespace {

// What the entry lines of a journal have said so far.
struct JournalReading {
  Journal journal;
  std::string prefs;  // the @pref entries as the body of a preference file
  bool haveSeed = false, haveScreen = false;
};

// Each reader returns why its entry cannot be read, or nothing.
std::string readScreen(std::string_view rest, Journal& j) {
  // Splits at the first x, so "1080x1920" gives 1080 and 1920, while in "10x20x30" the second part
  // is "20x30" and is refused as not a number.
  const auto x = rest.find('x');
  auto w = x == std::string_view::npos ? std::nullopt : parseInt(rest.substr(0, x));
  auto h = x == std::string_view::npos ? std::nullopt : parseInt(rest.substr(x + 1));
  if (!w || !h || *w < 16 || *h < 16 || *w > 16384 || *h > 16384) return "@screen takes WIDTHxHEIGHT";
  j.screenWidth = *w;
  j.screenHeight = *h;
  return {};
}

std::string readNow(std::string_view rest, Journal& j) {
  std::int64_t ticks = 0;
  // from_chars stops quietly at the first character it cannot use, so the end pointer is compared
  // too: "12ab" parses as 12 but is refused because two characters remain.
  const auto r = std::from_chars(rest.data(), rest.data() + rest.size(), ticks);
  if (rest.empty() || r.ec != std::errc() || r.ptr != rest.data() + rest.size() || ticks < 0 ||
      ticks > platform::kMaxUtcTicks)
    return "@now takes the clock's start in ticks, 0 to " + std::to_string(platform::kMaxUtcTicks);
  j.clockStartUtcTicks = ticks;
  return {};
}

// Name and contents are split at the first space and unescaped separately. An entry without a
// space is a file with empty contents. The name is checked after unescaping, so it is the real
// name that has to be in the list.
std::string readFile(std::string_view rest, Journal& j) {
  const auto sep = rest.find(' ');
  std::string name, contents;
  const bool read = eng::unescape(rest.substr(0, sep), &name) &&
                    (sep == std::string_view::npos || eng::unescape(rest.substr(sep + 1), &contents));
  if (!read) return "@file takes a file name and its contents";
  if (!isSettingsFile(name)) {
    std::string known;
    for (std::string_view k : kSettingsFiles) known += (known.empty() ? "" : ", ") + std::string(k);
    return "@file names a settings file (" + known + "), not \"" + name + "\"";
  }
  j.startFiles.emplace_back(std::move(name), std::move(contents));
  return {};
}

std::string readEnd(std::string_view rest, Journal& j) {
  const auto sep = rest.find(' ');
  auto frames = parseInt(rest.substr(0, sep));
  if (!frames || *frames < 0 || *frames > kMostFrames || sep == std::string_view::npos)
    return "@end takes FRAMES HASH, with at most " + std::to_string(kMostFrames) + " frames";
  const std::string_view hex = rest.substr(sep + 1);
  // Sixteen hex digits are exactly 64 bits, so after this check stoull can neither overflow nor
  // meet a bad character, and it does not throw.
  if (hex.size() != 16 || hex.find_first_not_of("0123456789abcdef") != std::string_view::npos)
    return "@end takes a hash of 16 lowercase hex digits";
  j.endFrames = *frames;
  j.endHash = std::stoull(std::string(hex), nullptr, 16);
  return {};
}

// Splits "@seed 7" into "@seed" and "7"; an entry with no space gets an empty rest. A repeated
// @seed, @screen, @now or @end replaces the earlier value, while @pref and @file lines add up.
std::string readEntry(std::string_view line, JournalReading& r) {
  const auto space = line.find(' ');
  const std::string_view what = line.substr(0, space);
  const std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
  if (what == "@seed") {
    auto n = parseUnsigned(rest);
    if (!n) return "@seed takes a whole number";
    r.journal.seed = *n;
    r.haveSeed = true;
    return {};
  }
  if (what == "@screen") {
    std::string why = readScreen(rest, r.journal);
    r.haveScreen = why.empty();
    return why;
  }
  if (what == "@now") return readNow(rest, r.journal);
  if (what == "@pref") {
    // Kept as written: a preference line is not checked here but in decodeStartPrefs, once all of
    // them are together.
    r.prefs.append(rest);
    r.prefs += '\n';
    return {};
  }
  if (what == "@file") return readFile(rest, r.journal);
  if (what == "@ask-consent") {
    r.journal.asksConsent = true;
    return rest.empty() ? std::string() : "@ask-consent takes nothing";
  }
  if (what == "@boards") {
    r.journal.withBoards = true;
    return rest.empty() ? std::string() : "@boards takes nothing";
  }
  if (what == "@end") return readEnd(rest, r.journal);
  return "unknown entry \"" + std::string(what) + "\"";
}

// The store: the same lines as the preference file, so it is checked by the same decoder.
bool decodeStartPrefs(const std::string& prefs, Journal& j, std::string* error) {
  // The header goes in before the checksum is taken, because the sum covers it as well as the
  // entries. With no @pref lines the body is the header alone.
  std::string body = "talverin-prefs 1\n" + prefs;
  char sum[32];
  std::snprintf(sum, sizeof sum, "checksum %08x\n", static_cast<unsigned>(eng::crc32(body)));
  std::string why;
  auto store = eng::decodePrefs(body + sum, &why);
  if (!store) {
    *error = "journal: bad @pref entries (" + why + ")";
    return false;
  }
  j.startPrefs = std::move(*store);
  return true;
}

bool parseEvents(const std::string& script, const VerbTable& verbs, Journal& j, std::string* error) {
  std::string scriptError;
  auto events = parseScript(script, verbs, &scriptError);
  if (!events) {
    // parseScript names "script line N"; in a journal it is the journal's line N.
    const std::string prefix = "script line ";
    if (scriptError.rfind(prefix, 0) == 0) scriptError = "journal line " + scriptError.substr(prefix.size());
    *error = scriptError;
    return false;
  }
  j.events = std::move(*events);
  // An input on the end frame itself is allowed: with an end of 1800, frame 1800 passes and 1801
  // is refused. Only the last event is compared, which relies on the events being in frame order.
  if (j.endFrames && !j.events.empty() && j.events.back().frame > *j.endFrames) {
    *error = "journal: an input after the end frame";
    return false;
  }
  return true;
}

}  // namespace

std::optional<Journal> parseJournal(std::string_view text, const VerbTable& verbs, std::string* error) {
  JournalReading r;
  std::string script;  // the event lines, at their own line numbers
  int lineNo = 0;
  auto fail = [&](const std::string& why) -> std::optional<Journal> {
    *error = "journal line " + std::to_string(lineNo) + ": " + eng::printable(why);
    return std::nullopt;
  };
  while (!text.empty()) {
    ++lineNo;
    const auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNo == 1) {
      if (line != kJournalMagic)
        return fail("not a journal (expected \"" + std::string(kJournalMagic) + "\")");
      script += '\n';
      continue;
    }
    if (line.empty() || line[0] != '@') {
      // Blank lines may follow the end line, but any other line without an @ is refused, even one
      // that a script would ignore.
      if (r.journal.endFrames && line.find_first_not_of(" \t") != std::string_view::npos)
        return fail("input after the end line");
      script.append(line);
      script += '\n';
      continue;
    }
    script += '\n';
    if (std::string why = readEntry(line, r); !why.empty()) return fail(why);
  }
  if (lineNo == 0) return fail("empty journal");
  // Seed and screen have defaults in Journal, so their absence has to be tracked by flags. A
  // missing @end is accepted and leaves endFrames and endHash unset.
  if (!r.haveSeed || !r.haveScreen) return fail("the journal has no @seed or @screen line");
  if (!decodeStartPrefs(r.prefs, r.journal, error) || !parseEvents(script, verbs, r.journal, error))
    return std::nullopt;
  // The move is needed because a member of a local is not moved implicitly on return; without it
  // the whole journal would be copied.
  return std::move(r.journal);
}

bool JournalWriter::open(const std::string& path, const Journal& start, std::string* error) {
  // Never through a link at the name: what is not a file there is moved aside first.
  std::string notice, why;
  const int fd = eng::openForWriting(path, &notice, &why);
  if (!notice.empty()) eng::Log::warning("journal: " + notice);
  // Once fdopen succeeds the stream owns the descriptor and fclose closes both. On failure the
  // descriptor is still ours to close, and errno is read first because close may overwrite it.
  if (fd >= 0 && !(file_ = ::fdopen(fd, "wb"))) {
    why = std::strerror(errno);
    ::close(fd);
  }
  if (!file_) {
    *error = "cannot write the journal \"" + path + "\": " + why;
    return false;
  }
  line(std::string(kJournalMagic));
  line("@seed " + std::to_string(start.seed));
  line("@screen " + std::to_string(start.screenWidth) + "x" + std::to_string(start.screenHeight));
  if (start.clockStartUtcTicks) line("@now " + std::to_string(*start.clockStartUtcTicks));
  if (start.asksConsent) line("@ask-consent");
  if (start.withBoards) line("@boards");
  // The store's entry lines, taken from its file form between the header and the checksum.
  const std::string store = eng::encodePrefs(start.startPrefs);
  // For a store of "talverin-prefs 1", "i LaunchCount 3" and a checksum line, pos starts at 17,
  // just past the header. The loop writes "@pref i LaunchCount 3" and moves pos to 33, where the
  // checksum begins, and stops. readEntry strips the "@pref " again.
  std::size_t pos = store.find('\n') + 1;
  const std::size_t checksum = store.rfind("checksum ");
  while (pos < checksum) {
    const std::size_t end = store.find('\n', pos);
    line("@pref " + store.substr(pos, end - pos));
    pos = end + 1;
  }
  for (auto& [name, contents] : start.startFiles) {
    // Both fields are escaped, so the first plain space is the separator readFile looks for and
    // the contents stay on one line.
    std::string entry = "@file ";
    eng::appendEscaped(entry, name);
    entry += ' ';
    eng::appendEscaped(entry, contents);
    line(entry);
  }
  return true;
}

void JournalWriter::event(int frame, const ScriptAction& action) {
  if (!file_) return;
  std::string text = std::to_string(frame) + " " + action.verb;
  for (auto& a : action.args) text += " " + a;
  line(text);
}

// Call it once, after open has succeeded. Clearing the pointer turns later event calls into no-ops
// and keeps the destructor from closing the file again.
void JournalWriter::end(int frames, std::uint64_t hash) {
  line("@end " + std::to_string(frames) + " " + hashText(hash));
  std::fclose(file_);
  file_ = nullptr;
}

void JournalWriter::line(const std::string& text) {
  if (!file_) return;
  std::fwrite(text.data(), 1, text.size(), file_);
  std::fputc('\n', file_);
  // The flush hands the line to the system, so it outlives a crash of this process.
  std::fflush(file_);
}

// Closes a run that never reached end without writing an end line, so parseJournal sees it as cut
// short.
JournalWriter::~JournalWriter() {
  if (file_) std::fclose(file_);
}

}  // namespace headless
