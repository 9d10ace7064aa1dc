/*
 * Streams the game's mix through a small ring of buffers queued on one OpenAL source. open() fills
 * and queues them all before starting playback; pump() then refills those that have been played.
 * It has to be called often enough that the queue does not run dry, which would leave a gap in the
 * sound.
 */
#include "frontends/desktop/lib/openal_output.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace desktop {

std::unique_ptr<OpenAlOutput> OpenAlOutput::open(eng::Audio& audio) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    eng::Log::info("audio: no sound device; playing silently");
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    eng::Log::info("audio: the sound device has no usable context; playing silently");
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  std::unique_ptr<OpenAlOutput> out(new OpenAlOutput(audio));
  out->device_ = device;
  out->context_ = context;
  out->mix_.resize(kFramesPerBuffer);
  out->pcm_.resize(kFramesPerBuffer);
  alGenSources(1, &out->source_);
  alGenBuffers(kBuffers, out->buffers_);
  audio.setOutput(eng::Audio::Output::Device);
  for (ALuint b : out->buffers_) out->fill(b);
  alSourceQueueBuffers(out->source_, kBuffers, out->buffers_);
  alSourcePlay(out->source_);
  return out;
}

OpenAlOutput::~OpenAlOutput() {
  audio_.setOutput(eng::Audio::Output::Null);
  alSourceStop(source_);
  // Detaches the buffers from the source; OpenAL refuses to delete a buffer that is still
  // attached.
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
  alDeleteBuffers(kBuffers, buffers_);
  // A context must not be current when it is destroyed, and the device can close only after its
  // contexts are gone.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(static_cast<ALCdevice*>(device_));
}

void OpenAlOutput::fill(unsigned buffer) {
  audio_.mix(mix_.data(), mix_.size(), 1);
  // Scales to 16 bits, rounding to nearest: 0.5 becomes 16384.
  for (std::size_t i = 0; i < mix_.size(); ++i)
    pcm_[i] = static_cast<std::int16_t>(std::lround(mix_[i] * 32767.0f));
  alBufferData(buffer, AL_FORMAT_MONO16, pcm_.data(),
               static_cast<ALsizei>(pcm_.size() * sizeof(std::int16_t)), eng::AudioClip::kSampleRate);
}

void OpenAlOutput::pump() {
  // A paused source is not in the playing state, so without this return the check at the end would
  // start it again.
  if (suspended_) return;
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  while (processed-- > 0) {
    ALuint buffer = 0;
    // Only played buffers can be unqueued, and the oldest comes out first, so requeuing at the
    // back keeps the sound in order.
    alSourceUnqueueBuffers(source_, 1, &buffer);
    fill(buffer);
    alSourceQueueBuffers(source_, 1, &buffer);
  }
  // After a stall every buffer may have played out; start again.
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  if (state != AL_PLAYING) alSourcePlay(source_);
}

void OpenAlOutput::setSuspended(bool suspended) {
  // Repeated calls change nothing, so the source is not restarted while it plays.
  if (suspended == suspended_) return;
  suspended_ = suspended;
  if (suspended)
    alSourcePause(source_);
  else
    alSourcePlay(source_);
}

}  // namespace desktop
