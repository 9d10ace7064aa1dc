// talverin-bot: plays the game headless as a person would and says how it went.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/capture/png.h"
#include "frontends/headless/lib/numbers.h"
#include "tools/bot/lib/bot.h"
#include "tools/bot/lib/report.h"

namespace {

const char* kUsage =
    "usage: talverin-bot [--runs N] [--skill S] [--seed N] [--data-dir DIR] [--record JOURNAL] [--trace]\n"
    "                    [--soak]      sizes of the world and resident memory after every run\n"
    "                    [--balance S1,S2,... [--plot FILE.png] [--table FILE]]\n"
    "  S is a skill from 0 (first time) to 1 (expert). --balance plays --runs runs at each skill.\n";

// Appends the skills in the order given. On failure the ones already read stay in the list, which
// does no harm because the caller exits.
bool parseSkills(const std::string& text, std::vector<double>& out) {
  std::size_t start = 0;
  // The bound includes the end of the text, so a trailing comma hands an empty last part to the
  // parser instead of being passed over.
  while (start <= text.size()) {
    const std::size_t comma = text.find(',', start);
    const std::string part =
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    auto v = headless::parseFloat(part);
    if (!v || *v < 0 || *v > 1) return false;
    out.push_back(*v);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return !out.empty();
}

}  // namespace

int main(int argc, char** argv) {
  bot::Options o;
  bool soak = false;
  std::vector<double> balance;
  std::string plotPath, tablePath;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves the loop's index past it, even if it looks like an option.
    // The name in the message stays right because it was bound before the index moved.
    auto value = [&]() -> std::string {
      if (i + 1 >= args.size()) {
        std::cerr << "talverin-bot: " << a << " needs a value\n" << kUsage;
        std::exit(2);
      }
      return args[++i];
    };
    // Never returns, which is why the callers can use the parsed value right after their check.
    auto bad = [&](const std::string& v) {
      std::cerr << "talverin-bot: bad value \"" << v << "\" for " << a << "\n" << kUsage;
      std::exit(2);
    };
    if (a == "--runs") {
      const std::string v = value();
      auto n = headless::parseInt(v);
      if (!n || *n < 1) bad(v);
      o.runs = *n;
    } else if (a == "--skill") {
      const std::string v = value();
      auto s = headless::parseFloat(v);
      if (!s || *s < 0 || *s > 1) bad(v);
      o.skill = *s;
    } else if (a == "--seed") {
      const std::string v = value();
      auto n = headless::parseUnsigned(v);
      if (!n) bad(v);
      o.seed = *n;
    } else if (a == "--data-dir") {
      o.dataDir = value();
    } else if (a == "--record") {
      o.recordPath = value();
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--soak") {
      soak = true;
      o.sampleMemory = true;
    } else if (a == "--balance") {
      const std::string v = value();
      // Skills are appended, so giving the option twice plays both lists.
      if (!parseSkills(v, balance)) bad(v);
    } else if (a == "--plot") {
      plotPath = value();
    } else if (a == "--table") {
      tablePath = value();
    } else if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else {
      std::cerr << "talverin-bot: unknown option \"" << a << "\"\n" << kUsage;
      return 2;
    }
  }
  // Checked after the loop so that the options can come in any order.
  if (balance.empty() && (!plotPath.empty() || !tablePath.empty())) {
    std::cerr << "talverin-bot: --plot and --table go with --balance\n";
    return 2;
  }

  if (balance.empty()) {
    bot::Bot player(o);
    bot::Session session;
    std::string error;
    if (!player.play(session, &error)) {
      std::cerr << "talverin-bot: " << error << "\n";
      return 2;
    }
    std::cout << bot::sessionSummary(o, session);
    if (soak) std::cout << bot::soakSummary(session);
    // Exit status 1 means the session ran but logged errors or got stuck; 2 is for bad usage or a
    // session that could not start.
    return session.errors.empty() && session.stuck == 0 ? 0 : 1;
  }

  std::vector<bot::SkillResult> results;
  // Each skill gets a new bot with the same seed and number of runs, so the rows differ by skill
  // and not by settings.
  for (double s : balance) {
    bot::Options each = o;
    each.skill = s;
    // The directory is named after the skill in hundredths: 0.5 gives skill-50.
    if (!o.dataDir.empty()) each.dataDir = o.dataDir + "/skill-" + std::to_string(static_cast<int>(s * 100));
    // One journal path cannot serve several sessions, so nothing is recorded in this mode.
    each.recordPath.clear();
    bot::Bot player(each);
    bot::SkillResult r;
    r.skill = s;
    std::string error;
    if (!player.play(r.session, &error)) {
      std::cerr << "talverin-bot: " << error << "\n";
      return 2;
    }
    // Progress goes to the error stream, which leaves the table on standard output. It must come
    // before the move below empties the session.
    std::cerr << "skill " << s << ": " << r.session.runs.size() << " runs, " << r.session.frames
              << " frames\n";
    results.push_back(std::move(r));
  }
  const std::string table = bot::balanceTable(results);
  std::cout << table;
  if (!tablePath.empty()) std::ofstream(tablePath) << table;
  if (!plotPath.empty()) {
    // The table is already out by now, so a chart that cannot be written costs only the exit
    // status.
    if (!eng::writePng(plotPath, bot::balancePlot(results))) return 1;
    std::cout << "plot: " << plotPath << "\n";
  }
  return 0;
}
