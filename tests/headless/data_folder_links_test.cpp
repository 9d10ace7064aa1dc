// Links planted in the data folder, as anyone who made the folder could: at every name the game
// writes or reads there, a link to a file outside, or to a name outside that does not exist yet.
// Nothing outside is ever written or made; a link at a name the game writes is moved aside with a
// logged reason and the game's own file takes the name; a link at a name it only reads is not read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/capture/capture.h"
#include "engine/capture/png.h"
#include "engine/core/data_dir_lock.h"
#include "engine/core/log.h"
#include "frontends/headless/lib/runner.h"
#include "services/boards/boards_store.h"
#include "services/local_game_services.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const std::string kPid = std::to_string(::getpid());

// What makes the game touch the name.
enum class Writer { Session, Replay, Boards, CachedImage, Screenshot, Lock, BoardsFiles, Recording };

struct Name {
  std::string name;
  Writer writer;
  bool written;  // false: a settings file the game only reads
};

const std::vector<Name>& names() {
  static const std::vector<Name> all = {
      {"log.txt", Writer::Session, true},
      {"log.txt.1", Writer::Session, true},  // the session starts with a log past its cap
      {"analytics.jsonl", Writer::Session, true},
      {"analytics.jsonl.1", Writer::Session, true},
      {"prefs.dat", Writer::Session, true},
      {"prefs.dat.bak", Writer::Session, true},
      {"prefs.dat.tmp." + kPid, Writer::Session, true},
      {"ads.json", Writer::Session, false},
      {"game_services.json", Writer::Session, false},
      {"remote_values.json", Writer::Session, false},
      {"leaderboards.json", Writer::Boards, true},
      {"leaderboards.json.tmp." + kPid, Writer::Boards, true},
      {"ads.json", Writer::Replay, true},  // a replay writes the settings files it carries
      {"remote_values.json", Writer::Replay, true},
      {"remote_values.json.tmp." + kPid, Writer::Replay, true},
      {"cache", Writer::CachedImage, true},
      {"cache/shared img.png", Writer::CachedImage, true},
      {"cache/shared img.png.tmp." + kPid, Writer::CachedImage, true},
      {"demo.png", Writer::Screenshot, true},
      {"session.lock", Writer::Lock, true},
      {"boards", Writer::BoardsFiles, true},
      {"boards/player", Writer::BoardsFiles, true},
      {"boards/player.tmp." + kPid, Writer::BoardsFiles, true},
      {"boards/recording.journal", Writer::Recording, true},
  };
  return all;
}

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

bool nonLink(const std::string& path) { return !fs::is_symlink(path); }

void touchTheName(Writer writer, const std::string& dir) {
  switch (writer) {
    case Writer::Session:
    case Writer::Replay: {
      std::string year;
      while (year.size() < headless::kLogFileBytes) year += "a line from an older build\n";
      for (const char* log : {"/log.txt", "/analytics.jsonl"})
        if (nonLink(dir + log)) std::ofstream(dir + log) << year;
      headless::Options o;
      o.dataDir = dir;
      o.frames = 2;
      o.quiet = true;
      headless::Journal journal;
      journal.startFiles = {{"ads.json", "{}"}, {"remote_values.json", "{\"square_rate\": 3}"}};
      headless::Runner r(o, writer == Writer::Replay ? &journal : nullptr);
      r.run();
      break;
    }
    case Writer::Boards: {
      services::LocalGameServices games(dir);
      games.signIn([](bool) {});
      games.deliverPending();
      games.reportScore("best", 5);
      break;
    }
    case Writer::CachedImage: {
      eng::Capture capture;
      capture.setDataDir(dir);
      eng::writePng(capture.cachePath("shared img.png"), eng::RgbImage::blank(2, 2));
      break;
    }
    case Writer::Screenshot:
      eng::writePng(dir + "/demo.png", eng::RgbImage::blank(2, 2));
      break;
    case Writer::Lock: {
      eng::DataDirLock lock;
      std::string why;
      EXPECT_EQ(lock.acquire(dir, &why), eng::DataDirLock::Result::Held) << why;
      break;
    }
    case Writer::BoardsFiles: {
      services::FolderBoardsStore store(dir + "/boards");
      EXPECT_TRUE(store.write("player", "token"));
      break;
    }
    case Writer::Recording: {
      headless::JournalWriter journal;
      std::string why;
      EXPECT_TRUE(journal.open(dir + "/boards/recording.journal", headless::Journal{}, &why)) << why;
      journal.end(0, 0);
      break;
    }
  }
}

TEST(DataFolderLinks, NothingOutsideTheFolderIsWrittenThroughALinkAtAnyOfItsNames) {
  for (const Name& n : names()) {
    for (const bool dangling : {false, true}) {
      SCOPED_TRACE(n.name + (dangling ? ", a link to nothing yet" : ", a link to a file outside"));
      test::TempDir dir, outside;
      const std::string at = dir.path() + "/" + n.name;
      fs::create_directories(fs::path(at).parent_path());
      // A folder's link points at a folder outside; a file's at a file outside.
      const bool folder = n.name == "cache" || n.name == "boards";
      const std::string target = outside.path() + (folder ? "/elsewhere" : "/victim");
      if (!dangling && folder) fs::create_directory(target);
      if (!dangling && !folder) std::ofstream(target) << "not the game's";
      ASSERT_EQ(::symlink(target.c_str(), at.c_str()), 0);

      eng::LogCapture log;
      touchTheName(n.writer, dir.path());

      if (dangling) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << "made outside the folder";
      } else if (folder) {
        EXPECT_TRUE(fs::is_empty(target)) << "written into the folder outside";
      } else {
        EXPECT_EQ(contents(target), "not the game's") << "written through";
      }
      if (n.written) {
        EXPECT_TRUE(fs::is_symlink(at + ".not-a-file")) << "the link is kept aside";
        EXPECT_TRUE(log.contains(at + " was a link, not a " + std::string(folder ? "folder" : "file") +
                                 "; moved aside to " + at + ".not-a-file"));
        EXPECT_FALSE(fs::is_symlink(at)) << "the game's own file or folder takes the name";
      } else {
        EXPECT_TRUE(log.contains(at + " is not read (a link, which is never followed)"));
        EXPECT_TRUE(fs::is_symlink(at)) << "a file the game only reads is left as it is";
      }
    }
  }
}

}  // namespace
