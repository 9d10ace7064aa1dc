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

TEST(CappedLogFile, WhatIsNotARegularFileIsRefusedWithoutWaiting) {
  test::TempDir dir;
  const std::string fifo = dir.path() + "/pipe", folder = dir.path() + "/folder";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  std::filesystem::create_directory(folder);
  for (const std::string& path : {fifo, folder}) {
    if (path == fifo && !test::kPipesArePipes) continue;
    eng::CappedLogFile file(path, 1000);
    std::string why;
    EXPECT_FALSE(file.append("x\n", &why)) << path;
    EXPECT_FALSE(why.empty()) << path;
  }
}

}  // namespace
