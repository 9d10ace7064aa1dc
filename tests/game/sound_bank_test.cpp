/*
 * Checks the synthesised sound bank by measuring its samples rather than by listening: loudness,
 * length, brightness, likeness between clips and the join of the music loops. One bank is built
 * for the whole suite and serves as the reference. The later tests compare a second build, a build
 * spread over many calls and a build read early against it, sample for sample. These comparisons
 * are exact, so the synthesis has to be deterministic.
 */
#include "content/sound_bank.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Lists the clips in a fixed order, so the lists of two banks can be compared index by index. The
// counter tick and the two music loops are left out; the loops last at least 6 seconds and would
// break the 1.2 second limit checked on this list.
std::vector<eng::AudioClipPtr> allClips(const content::SoundBank& bank) {
  std::vector<eng::AudioClipPtr> all;
  for (const auto* set :
       {&bank.bladeHits, &bank.bladeWooshs, &bank.handCuts, &bank.handGrabs, &bank.guillotineExplosions})
    all.insert(all.end(), set->begin(), set->end());
  all.push_back(bank.bossEncounter);
  all.push_back(bank.wheelSpin);
  return all;
}

// Compares two whole banks, adding the three clips that allClips leaves out. A failed ASSERT here
// returns from this helper only; the calling test goes on.
void expectSameSamples(const content::SoundBank& expected, const content::SoundBank& actual) {
  auto want = allClips(expected);
  auto got = allClips(actual);
  for (auto* list : {&want, &got}) {
    // The loop runs over pointers to the two lists, so the address tells which bank the extra
    // clips must come from.
    const content::SoundBank& b = list == &want ? expected : actual;
    list->insert(list->end(), {b.counterTick, b.menuMusic, b.runMusic});
  }
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    ASSERT_EQ(got[i]->name(), want[i]->name());
    ASSERT_EQ(got[i]->frames(), want[i]->frames());
    for (std::size_t f = 0; f < want[i]->frames(); ++f)
      ASSERT_EQ(got[i]->sample(f), want[i]->sample(f)) << want[i]->name() << " frame " << f;
  }
}

// Root mean square, the clip's average loudness. A clip without frames gives 0 / 0, which is NaN,
// and that fails the greater-than checks below instead of passing them.
double rms(const eng::AudioClip& c) {
  double sum = 0;
  for (std::size_t i = 0; i < c.frames(); ++i) sum += static_cast<double>(c.sample(i)) * c.sample(i);
  return std::sqrt(sum / static_cast<double>(c.frames()));
}

// Normalised correlation over the frames both clips have.
double correlation(const eng::AudioClip& a, const eng::AudioClip& b) {
  // Dividing by both energies takes loudness out of the result: a clip against a louder copy of
  // itself gives 1, and against an inverted copy -1. Callers therefore compare the absolute value.
  // A silent clip gives NaN, which fails their less-than checks.
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < std::min(a.frames(), b.frames()); ++i) {
    ab += static_cast<double>(a.sample(i)) * b.sample(i);
    aa += static_cast<double>(a.sample(i)) * a.sample(i);
    bb += static_cast<double>(b.sample(i)) * b.sample(i);
  }
  return ab / std::sqrt(aa * bb);
}

// Sign changes per second: a rough measure of brightness.
double crossingRate(const eng::AudioClip& c) {
  // Zero counts as positive, so the samples 0.2, -0.1, 0, 0.3 make two crossings: into the
  // negative sample and out of it.
  int crossings = 0;
  for (std::size_t i = 1; i < c.frames(); ++i) crossings += (c.sample(i - 1) < 0) != (c.sample(i) < 0);
  return crossings / static_cast<double>(c.length());
}

// The bank is built once and shared by the tests of the suite, so a test must only read it.
class SoundBankTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { bank = new content::SoundBank(content::buildSoundBank()); }
  static void TearDownTestSuite() { delete bank; }
  static content::SoundBank* bank;
};
content::SoundBank* SoundBankTest::bank = nullptr;

TEST_F(SoundBankTest, EverySetHasVariantsAndEveryClipIsShortAndAudible) {
  for (const auto* set :
       {&bank->bladeHits, &bank->bladeWooshs, &bank->handCuts, &bank->handGrabs, &bank->guillotineExplosions})
    EXPECT_GE(set->size(), 2u);
  for (const auto& clip : allClips(*bank)) {
    ASSERT_TRUE(clip);
    EXPECT_GE(clip->length(), 0.05f) << clip->name();
    EXPECT_LE(clip->length(), 1.2f) << clip->name();
    EXPECT_GT(rms(*clip), 0.05) << clip->name();
    // Samples must stay within full scale, -1 to 1. ASSERT stops at the first bad one rather than
    // reporting thousands.
    for (std::size_t i = 0; i < clip->frames(); ++i)
      ASSERT_LE(std::fabs(clip->sample(i)), 1.0f) << clip->name();
  }
}

// A loop is heard over and over: its end must run into its start as smoothly as any two
// neighbouring samples do.
TEST_F(SoundBankTest, TheMusicLoopsAreLongAudibleAndJoinWithoutASeam) {
  for (const auto& loop : {bank->menuMusic, bank->runMusic}) {
    ASSERT_TRUE(loop);
    EXPECT_GE(loop->length(), 6.0f) << loop->name();
    EXPECT_GT(rms(*loop), 0.05) << loop->name();
    double steps = 0;
    for (std::size_t i = 1; i < loop->frames(); ++i)
      steps += std::fabs(loop->sample(i) - loop->sample(i - 1));
    // The mean step between neighbours; n frames have n - 1 steps. With a typical step of 0.01,
    // the jump from the last sample back to the first must stay below 0.06.
    const double typical = steps / static_cast<double>(loop->frames() - 1);
    EXPECT_LT(std::fabs(loop->sample(0) - loop->sample(loop->frames() - 1)), 6 * typical) << loop->name();
  }
  EXPECT_LT(std::fabs(correlation(*bank->menuMusic, *bank->runMusic)), 0.5);
}

TEST_F(SoundBankTest, ClipsDifferFromEachOther) {
  auto all = allClips(*bank);
  for (std::size_t i = 0; i < all.size(); ++i)
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      EXPECT_NE(all[i]->name(), all[j]->name());
      // The absolute value also catches a clip that is merely another one turned upside down.
      EXPECT_LT(std::fabs(correlation(*all[i], *all[j])), 0.9) << all[i]->name() << " vs " << all[j]->name();
    }
}

TEST_F(SoundBankTest, TheBoomIsDarkerThanTheSliceAndTheTick) {
  // The boom must cross zero less than a quarter as often: at 300 crossings a second, the other
  // clip needs more than 1200.
  const double boom = crossingRate(*bank->guillotineExplosions[0]);
  EXPECT_LT(boom * 4, crossingRate(*bank->handCuts[0]));
  EXPECT_LT(boom * 4, crossingRate(*bank->wheelSpin));
}

TEST_F(SoundBankTest, BuildingAgainGivesTheSameSamples) {
  // The temporary bank is gone after this statement, so the clip pointers in the list have to keep
  // their clips alive.
  auto again = allClips(content::buildSoundBank());
  auto first = allClips(*bank);
  ASSERT_EQ(again.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    ASSERT_EQ(again[i]->frames(), first[i]->frames());
    for (std::size_t f = 0; f < first[i]->frames(); ++f)
      ASSERT_EQ(again[i]->sample(f), first[i]->sample(f)) << first[i]->name() << " frame " << f;
  }
}

// Spread over frames, a stretch at a time, or read before its turn (a sound played
// early), every clip has its full length at once and the same samples as a whole build.
TEST_F(SoundBankTest, SpreadOverFramesOrReadEarlyTheBankHasTheSameSamples) {
  content::SoundBankSynthesis spread;
  // Starts at 1 because the last call, the one that returns true, does not enter the loop body. A
  // budget of 0 still makes progress on each call.
  int frames = 1;
  while (!spread.makeFor(0)) ++frames;
  EXPECT_GT(frames, 20) << "each call makes one short stretch";
  expectSameSamples(*bank, spread.bank());

  content::SoundBankSynthesis early;
  early.makeFor(0);
  // A reference, not a copy: the same bank is compared again once the remaining calls have
  // finished it.
  const content::SoundBank& unfinished = early.bank();
  EXPECT_EQ(unfinished.bossEncounter->frames(), bank->bossEncounter->frames());
  EXPECT_FALSE(unfinished.bossEncounter->samplesMade());
  // Reading one sample makes the clip's samples on demand. The checks before and after depend on
  // this order, since the first must run while nothing has read the clip.
  EXPECT_EQ(unfinished.bossEncounter->sample(100), bank->bossEncounter->sample(100));
  EXPECT_TRUE(unfinished.bossEncounter->samplesMade());
  while (!early.makeFor(0)) {
  }
  expectSameSamples(*bank, unfinished);
}

}  // namespace
