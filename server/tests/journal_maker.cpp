/*
 * Makes journals for tests by having a bot play one run in a throwaway folder, then reading back
 * what it recorded. A second helper alters one line of such a text.
 */
#include "server/tests/journal_maker.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "server/service/periods.h"
#include "server/service/secrets.h"
#include "tools/bot/lib/bot.h"

namespace server_test {

MadeJournal makeJournal(std::uint32_t seed, std::int64_t clockStart, const std::string& store) {
  // The process id and random part keep parallel tests out of each other's folders.
  const auto folder = std::filesystem::temp_directory_path() /
                      ("talverin-journal-" + std::to_string(::getpid()) + "-" + server::randomHex(4));
  std::filesystem::create_directories(folder / "data");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // bot starts.
  if (!store.empty()) std::ofstream(folder / "data" / "prefs.dat", std::ios::binary) << store;
  bot::Options options;
  options.runs = 1;
  options.skill = 0;
  options.declineVideos = true;  // the run ends at its first fall: the tests that wait it out wait less
  options.seed = seed;
  options.dataDir = (folder / "data").string();
  options.recordPath = (folder / "journal").string();
  options.clockStartUtcTicks = server::utcTicksOf(clockStart);
  bot::Session session;
  std::string why;
  int frames = 0;
  {
    bot::Bot player(options);
    player.play(session, &why);
    frames = player.runner().frame();
  }
  std::ifstream in(options.recordPath, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::filesystem::remove_all(folder);
  return MadeJournal{text.str(), frames};
}

// Replaces only the first line that starts with prefix: "a1, b2, b3" with prefix "b" and line "c"
// becomes "a1, c, b3", one item per line. Without a match the lines stay as they are, though the
// last one always ends in a newline.
std::string replaceLine(const std::string& journal, const std::string& prefix, const std::string& line) {
  std::string out;
  std::istringstream in(journal);
  bool done = false;
  for (std::string l; std::getline(in, l);) {
    if (!done && l.rfind(prefix, 0) == 0) {
      out += line + "\n";
      done = true;
    } else {
      out += l + "\n";
    }
  }
  return out;
}

}  // namespace server_test
