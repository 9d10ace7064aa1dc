// A save that fails shows "Progress could not be saved" over the game without stopping play, and
// the notice goes with the first save that works.
#include "ui/save_failure_notice.h"

#include <gtest/gtest.h>

#include <string>

#include "frontends/headless/lib/runner.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(SaveFailureNotice, ShownWhileSavesFailPlayGoesOnAndItGoesWhenASaveWorks) {
  test::TempDir dir;
  bool diskFull = true;
  headless::Options o;
  o.dataDir = dir.path();
  o.quiet = true;
  o.maySave = [&diskFull](std::string* why) {
    *why = "the disk is full";
    return !diskFull;
  };
  headless::Runner r(o);
  std::string error;
  ASSERT_TRUE(r.loadScript("40 click PlayButton\n", &error)) << error;
  auto shown = [&r] {
    eng::Object* plate = r.app().world().find("SaveFailureNotice");
    return plate && plate->activeInHierarchy();
  };
  EXPECT_FALSE(shown()) << "nothing has failed yet";
  for (int i = 0; i < 60; ++i) r.step();
  EXPECT_TRUE(shown());
  const eng::Json state = r.dump().get("state");
  EXPECT_EQ(state.get("screenName").asString(), "play") << "the notice takes no touch";
  EXPECT_NE(state.get("texts").dump().find(ui::SaveFailureNotice::kText), std::string::npos);

  diskFull = false;
  for (int i = 0; i < 3; ++i) r.step();
  EXPECT_FALSE(shown());
}

}  // namespace
