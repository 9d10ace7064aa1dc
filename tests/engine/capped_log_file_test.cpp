// Appended log files stay under their cap: the latest lines and one older file of them, whatever
// was there before; what cannot be written is reported, never waited on.
#include "engine/core/capped_log_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(CappedLogFile, PastTheCapTheFileBecomesTheOlderOneAndANewOneStarts) {
  test::TempDir dir;
  const std::string path = dir.path() + "/log.txt";
  std::ofstream(path) << std::string(5000, 'y');  // a year of lines from before the cap
  std::ofstream(path + ".1") << "oldest";
  eng::CappedLogFile file(path, 100);
  std::string why;
  for (int i = 0; i < 25; ++i) ASSERT_TRUE(file.append("line " + std::to_string(10 + i) + "\n", &why)) << why;
  // 8 bytes a line, 12 lines a file: lines 10..21 went to the first new file, 22..33 to the next.
  EXPECT_EQ(contents(path), "line 34\n");
  EXPECT_EQ(contents(file.olderPath()).substr(0, 8), "line 22\n");
  EXPECT_EQ(contents(file.olderPath()).size(), 96u);
  std::size_t files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file();
  EXPECT_EQ(files, 2u) << "the latest file and one older one";

  // A text longer than the cap still goes in whole, into a file of its own.
  ASSERT_TRUE(file.append(std::string(300, 'z'), &why)) << why;
  EXPECT_EQ(contents(path), std::string(300, 'z'));
}

// A pipe or a folder at the name is moved aside without waiting on it, said, and the lines go
// to a new file of their own.
TEST(CappedLogFile, WhatIsNotARegularFileIsMovedAsideWithoutWaiting) {
  test::TempDir dir;
  const std::string fifo = dir.path() + "/pipe", folder = dir.path() + "/folder";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  std::filesystem::create_directory(folder);
  for (const std::string& path : {fifo, folder}) {
    if (path == fifo && !test::kPipesArePipes) continue;
    eng::CappedLogFile file(path, 1000);
    std::string why;
    EXPECT_TRUE(file.append("x\n", &why)) << path << ": " << why;
    EXPECT_EQ(contents(path), "x\n");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path + ".not-a-file"))) << path;
    EXPECT_NE(file.takeNotice().find("moved aside to " + path + ".not-a-file"), std::string::npos) << path;
  }
}

// A file bigger than the cap (an older build's) keeps only its last cap bytes, from a line's start,
// when it becomes the older file.
TEST(CappedLogFile, AnOversizedFileIsCutToItsLastLinesWhenKept) {
  test::TempDir dir;
  const std::string path = dir.path() + "/log.txt";
  for (std::size_t cap : {std::size_t{100}, std::size_t{98}}) {  // a cut inside a line, and at one's start
    SCOPED_TRACE(cap);
    {
      std::ofstream big(path, std::ios::trunc);
      for (int i = 0; i < 1000; ++i) big << "old line " << 1000 + i << "\n";  // 14 bytes a line
    }
    eng::CappedLogFile file(path, cap);
    std::string why;
    ASSERT_TRUE(file.append("new\n", &why)) << why;
    EXPECT_EQ(contents(path), "new\n");
    const std::string kept = contents(file.olderPath());
    EXPECT_EQ(kept.size(), 98u) << "7 whole lines";
    EXPECT_EQ(kept.substr(0, 14), "old line 1993\n");
    EXPECT_EQ(kept.substr(kept.size() - 14), "old line 1999\n");
  }
}

}  // namespace
