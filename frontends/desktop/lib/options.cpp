#include "frontends/desktop/lib/options.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace desktop {

std::string usage() {
  return "usage: talverin [--data-dir DIR] [--seed N] [--screen WxH] [--frames N]\n"
         "       talverin --screenshot FILE --frames N [--script FILE] [--data-dir DIR] [--seed N] [--screen "
         "WxH]\n"
         "       talverin --boards-url URL [--script FILE] [--data-dir DIR] [--frames N] [--screen WxH]\n";
}

std::string defaultDataDir() {
  // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules say: it would move the store
  // with the working folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    return std::string(xdg) + "/talverin";
  const char* home = std::getenv("HOME");
  if (!home || *home != '/') {  // unset, empty or relative: the account's own home
    const passwd* account = ::getpwuid(::getuid());
    home = account && account->pw_dir && *account->pw_dir == '/' ? account->pw_dir : nullptr;
  }
  if (home && *home) return std::string(home) + "/.local/share/talverin";
  return "talverin-data";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string* error) {
  Options o;
  std::vector<std::string> shared;
  bool screenGiven = false, dataDirGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--screenshot") {
      if (i + 1 >= args.size()) return *error = "--screenshot needs a file", std::nullopt;
      o.screenshotPath = args[++i];
      continue;
    }
    if (a == "--dump" || a == "--list-controls")
      return *error = a + " is a talverin-headless option", std::nullopt;
    if (a == "--screen") screenGiven = true;
    if (a == "--frames") o.framesGiven = true;
    if (a == "--data-dir") dataDirGiven = true;
    shared.push_back(a);
  }
  // A window keeps its preferences (and the boards' player) in the account's folder unless told.
  if (o.screenshotPath.empty() && !dataDirGiven)
    shared.insert(shared.end(), {"--data-dir", defaultDataDir()});
  auto run = headless::parseOptions(shared, error);
  if (!run) return std::nullopt;
  o.run = *run;
  if (!screenGiven) {
    o.run.screenWidth = 540;
    o.run.screenHeight = 960;
  }
  if (o.screenshotPath.empty()) {
    // A recorded session takes a script's inputs beside the player's, into its journal.
    if (!o.run.scriptPath.empty() && o.run.boardsUrl.empty())
      return *error = "--script runs only with --screenshot or --boards-url", std::nullopt;
  } else if (!o.framesGiven) {
    return *error = "--screenshot needs --frames N", std::nullopt;
  }
  return o;
}

}  // namespace desktop
