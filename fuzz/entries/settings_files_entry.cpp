// The settings files of a data folder as the local services read them at start-up, any bytes in
// any of them (past the size cap too: a flag repeats the input until it is larger). The services
// start with values in their ranges, the remote values are the file's texts, and the leaderboards
// never save over a file they could not read: its bytes are kept, whole, under another name.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "fuzz/entries/fuzz_entries.h"
#include "services/data_files.h"
#include "services/local_ads.h"
#include "services/local_analytics.h"
#include "services/local_game_services.h"

namespace fuzz {

namespace {

const char* const kFiles[] = {"ads.json", "remote_values.json", "game_services.json", "leaderboards.json"};

// One folder for the whole run, emptied before each input and removed when the process ends
// (the shared fallback folder is only emptied).
struct RunFolder {
  std::string path;
  bool own = false;
  RunFolder() {
    char pattern[] = "/tmp/talverin-fuzz-XXXXXX";
    own = ::mkdtemp(pattern) != nullptr;
    path = own ? pattern : "/tmp/talverin-fuzz";
  }
  ~RunFolder() {
    std::error_code ec;
    if (own) std::filesystem::remove_all(path, ec);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
};

const std::string& dataDir() {
  static const RunFolder folder;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path, ec))
    std::filesystem::remove_all(entry, ec);
  return folder.path;
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace

void settingsFiles(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  const std::string file = kFiles[in.byte() % 4];
  const bool pastTheCap = in.byte() & 1;
  std::string contents(in.rest());
  while (pastTheCap && !contents.empty() && contents.size() <= services::kMaxDataFileBytes)
    contents += contents;
  const std::string& dir = dataDir();
  const std::string path = dir + "/" + file;
  std::ofstream(path, std::ios::binary) << contents;
  std::optional<eng::Json> json;
  if (contents.size() <= services::kMaxDataFileBytes) json = eng::Json::parse(contents);
  const bool readable = json && json->isObject();

  eng::LogCapture log(1);
  const auto ads = services::LocalAdsConfig::load(dir);
  for (float seconds : {ads.loadSeconds, ads.interstitialSeconds, ads.rewardedSeconds})
    check(seconds >= 0 && seconds <= 3600, "an ad time out of range");

  services::LocalAnalytics analytics(dir);
  analytics.initialize();
  if (file == "remote_values.json" && readable)
    for (const auto& [key, value] : json->members())
      if (value.isString())
        check(analytics.remoteValue(key) == value.asString(), "a remote value read wrongly");

  services::LocalGameServices games(dir);
  games.signIn(nullptr);
  games.deliverPending();
  games.reportScore("fuzz", 1);
  if (file != "leaderboards.json") return;
  if (!readable) {
    check(readAll(path + ".damaged") == contents, "an unreadable leaderboards file not kept whole");
    return;
  }
  for (const auto& [board, value] : json->members())
    if (value.isNumber() && value.asNumber() >= 2 && value.asNumber() <= 1e15 &&
        value.asNumber() == static_cast<double>(static_cast<long long>(value.asNumber())))
      check(games.best(board) == static_cast<long long>(value.asNumber()), "a saved best score lost");
}

}  // namespace fuzz
