// Every sound effect of the game, grouped the way the sound manager picks
// them: sets to draw a random clip from, and single clips.
#pragma once
#include <memory>
#include <vector>

#include "content/sound_recipes.h"
#include "engine/audio/audio_clip.h"

namespace content {

struct SoundBank {
  std::vector<eng::AudioClipPtr> bladeHits;
  std::vector<eng::AudioClipPtr> bladeWooshs;
  std::vector<eng::AudioClipPtr> handCuts;
  std::vector<eng::AudioClipPtr> handGrabs;
  std::vector<eng::AudioClipPtr> guillotineExplosions;
  eng::AudioClipPtr bossEncounter;
  eng::AudioClipPtr wheelSpin;
  eng::AudioClipPtr counterTick;
  // The music loops (content/music_recipes.h).
  eng::AudioClipPtr menuMusic;
  eng::AudioClipPtr runMusic;
};

// The share of a frame the bank's synthesis takes while it is spread over frames.
inline constexpr double kSoundBankMsPerFrame = 2.0;

// The bank's clips at once, their samples synthesised afterwards a stretch at a
// time (some 17 ms of work in all in an optimised build): the clips can go into a
// scene straight away, and one read before its samples are made makes them then.
// The sounds a player hears first are made first, the long music loops last.
class SoundBankSynthesis {
 public:
  SoundBankSynthesis();
  const SoundBank& bank() const { return bank_; }
  // Synthesises for about `milliseconds` (at least one stretch); true once every clip is made.
  bool makeFor(double milliseconds);
  bool done() const { return next_ == jobs_.size(); }

 private:
  struct Job {
    std::unique_ptr<SoundSynthesis> sound;  // empty once its clip has its samples
    eng::AudioClip* clip = nullptr;         // kept alive by the bank
    void makeRest();
  };
  eng::AudioClipPtr add(std::unique_ptr<SoundSynthesis> sound);
  SoundBank bank_;
  std::vector<std::shared_ptr<Job>> jobs_;
  std::size_t next_ = 0;
};

// The whole bank, synthesised now.
SoundBank buildSoundBank();

}  // namespace content
