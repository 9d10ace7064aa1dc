// A component that plays clips from its object: one main clip (play, stop,
// loop) and any number of overlapping one-shots. Volume and pitch apply to
// everything it plays, including one-shots already sounding. Without an
// Audio module in the world, or while the component is not active and
// enabled, it stays silent.
#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/audio/voice_set.h"
#include "engine/core/component.h"

namespace eng {

class Audio;

class AudioSource : public ComponentOf<AudioSource> {
 public:
  AudioClipPtr clip;  // the main clip
  float volume = 1;   // 0..1
  float pitch = 1;    // playback speed; 2 plays an octave higher in half the time
  bool loop = false;  // for the main clip

  void play();
  void stop();  // stops the main clip and every one-shot
  // Plays while the main clip or any one-shot sounds.
  bool isPlaying() const { return voices_.playing(); }
  // Lays the clip over whatever the source is playing, at volume x volumeScale.
  void playOneShot(AudioClipPtr oneShot, float volumeScale = 1);

  void onDisable() override { voices_.stopAll(); }

 protected:
  void attachToWorld() override;
  void detachFromWorld() override;

 private:
  friend class Audio;
  bool canPlay() const;
  float gain() const;
  float effectivePitch() const { return pitch > 0 ? pitch : 0; }

  VoiceSet voices_;
  // The module this source is registered with; a copy has none until it joins a scene.
  struct Registration {
    Audio* audio = nullptr;
    Registration() = default;
    Registration(const Registration&) {}
    Registration& operator=(const Registration&) = delete;
  } registration_;
};

}  // namespace eng
