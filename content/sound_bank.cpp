/*
 * Pairs each clip of the bank with a recipe and queues the pairs, then makes the samples in queue
 * order, a stretch at a time. A clip that is read early finishes its own job, and the queue steps
 * past that job when it gets there because its recipe is gone.
 */
#include "content/sound_bank.h"

#include <chrono>
#include <limits>

#include "content/music_recipes.h"

namespace content {

namespace {

// Samples made between two looks at the clock: about 0.2 ms of the dearest recipe.
constexpr std::size_t kStretch = 2048;

}  // namespace

void SoundBankSynthesis::Job::makeRest() {
  if (!sound) return;
  sound->make(sound->frames());
  clip->setSamples(sound->takeSamples());
  // With the recipe gone, a later call returns at once, whether it comes from the queue or from
  // the clip.
  sound.reset();
}

eng::AudioClipPtr SoundBankSynthesis::add(std::unique_ptr<SoundSynthesis> sound) {
  auto job = std::make_shared<Job>();
  // The callback shares the job, so a clip that outlives the synthesis can still make its samples.
  auto clip = eng::AudioClip::deferred(sound->name(), sound->frames(), [job] { job->makeRest(); });
  job->sound = std::move(sound);
  job->clip = clip.get();
  jobs_.push_back(std::move(job));
  return clip;
}

SoundBankSynthesis::SoundBankSynthesis() {
  for (int v = 0; v < 3; ++v) bank_.handGrabs.push_back(add(grabSound(v)));
  for (int v = 0; v < 3; ++v) bank_.bladeWooshs.push_back(add(wooshSound(v)));
  for (int v = 0; v < 3; ++v) bank_.handCuts.push_back(add(cutSound(v)));
  bank_.counterTick = add(counterTickSound());
  bank_.wheelSpin = add(wheelTickSound());
  for (int v = 0; v < 3; ++v) bank_.bladeHits.push_back(add(bladeHitSound(v)));
  for (int v = 0; v < 2; ++v) bank_.guillotineExplosions.push_back(add(explosionSound(v)));
  bank_.bossEncounter = add(bossStingSound());
  bank_.menuMusic = add(menuMusicLoop());
  bank_.runMusic = add(runMusicLoop());
}

bool SoundBankSynthesis::makeFor(double milliseconds) {
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::duration<double, std::milli>(milliseconds);
  while (next_ < jobs_.size()) {
    Job& job = *jobs_[next_];
    if (job.sound) job.sound->make(kStretch);
    if (!job.sound || job.sound->done()) {
      job.makeRest();
      ++next_;
    }
    // The clock is read after the work, so even a budget of zero gets one stretch made.
    if (Clock::now() >= end) break;
  }
  return done();
}

SoundBank buildSoundBank() {
  SoundBankSynthesis synthesis;
  synthesis.makeFor(std::numeric_limits<double>::infinity());
  return synthesis.bank();
}

}  // namespace content
