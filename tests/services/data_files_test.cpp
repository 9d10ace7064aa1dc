// The settings files of the data folder are read only when they are regular files within the cap:
// a pipe, an endless device, a folder or a huge file is refused at once, logged, and the service
// starts with its defaults.
#include "services/data_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "services/local_ads.h"
#include "services/local_analytics.h"
#include "services/local_game_services.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(DataFiles, APipeADeviceAFolderOrAHugeFileIsRefusedWithoutWaiting) {
  const char* files[] = {"ads.json", "remote_values.json", "game_services.json", "leaderboards.json"};
  struct Kind {
    const char* name;
    const char* reason;
  } kinds[] = {{"pipe", "not a regular file"},
               {"endless device", "a link, which is never followed"},
               {"folder", "not a regular file"},
               {"huge file", "larger than"}};
  for (const char* file : files) {
    for (const auto& kind : kinds) {
      SCOPED_TRACE(std::string(file) + " is a " + kind.name);
      const std::string k = kind.name;
      if (k == "pipe" && !test::kPipesArePipes) continue;
      test::TempDir dir;
      const std::string path = dir.path() + "/" + file;
      bool made = true;
      if (k == "pipe") made = ::mkfifo(path.c_str(), 0644) == 0;
      if (k == "endless device") made = ::symlink("/dev/zero", path.c_str()) == 0;
      if (k == "folder") made = std::filesystem::create_directory(path);
      if (k == "huge file")
        std::ofstream(path) << "{\"a\":\"" << std::string(services::kMaxDataFileBytes, 'x') << "\"}";
      ASSERT_TRUE(made);
      eng::LogCapture log;
      services::LocalAdsConfig::load(dir.path());
      services::LocalAnalytics analytics(dir.path());
      analytics.initialize();
      services::LocalGameServices games(dir.path());
      EXPECT_TRUE(log.contains(path + " is not read (" + kind.reason)) << "the refusal is logged";
    }
  }
}

}  // namespace
