/*
 * Streams the engine's mono mix to an OpenAL source through a fixed set of recycled buffers.
 * Opening sets up the device and context, and starting fills and queues every buffer once. After
 * that, pump has to be called regularly: it refills the buffers that have played out and queues
 * them again. The engine's output is set to Device only from start until destruction, and to Null
 * otherwise.
 */
#include "frontends/openal/mix_stream.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cmath>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace openal {

MixStream::MixStream(eng::Audio& audio, Spec spec)
    : audio_(audio), spec_(spec), mix_(spec_.framesPerBuffer), pcm_(spec_.framesPerBuffer) {}

std::unique_ptr<MixStream> MixStream::open(eng::Audio& audio, Spec spec) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    eng::Log::info(spec.noDevice);
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    eng::Log::info(spec.noContext);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  std::unique_ptr<MixStream> out(new MixStream(audio, spec));
  out->device_ = device;
  out->context_ = context;
  alGenSources(1, &out->source_);
  alGenBuffers(kBuffers, out->buffers_);
  audio.setOutput(eng::Audio::Output::Null);
  // With no ready callback playback begins at once, which also keeps pump from ever calling an
  // empty one.
  if (!out->spec_.ready) out->start();
  return out;
}

// The source lets go of its buffers before they are deleted, since OpenAL refuses to delete
// attached ones; the context goes before its device.
MixStream::~MixStream() {
  audio_.setOutput(eng::Audio::Output::Null);
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
  alDeleteBuffers(kBuffers, buffers_);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(static_cast<ALCdevice*>(device_));
}

// Scales samples to 16 bits, so 1.0 becomes 32767 and 0.5 becomes 16384. alBufferData copies them,
// which lets one pcm_ serve every buffer.
void MixStream::fill(unsigned buffer) {
  audio_.mix(mix_.data(), mix_.size(), 1);
  for (std::size_t i = 0; i < mix_.size(); ++i)
    pcm_[i] = static_cast<std::int16_t>(std::lround(mix_[i] * 32767.0f));
  alBufferData(buffer, AL_FORMAT_MONO16, pcm_.data(),
               static_cast<ALsizei>(pcm_.size() * sizeof(std::int16_t)), eng::AudioClip::kSampleRate);
}

void MixStream::start() {
  started_ = true;
  audio_.setOutput(eng::Audio::Output::Device);
  for (ALuint b : buffers_) fill(b);
  alSourceQueueBuffers(source_, kBuffers, buffers_);
  alSourcePlay(source_);
  eng::Log::info("audio: playing");
}

void MixStream::pump() {
  // A paused source is not AL_PLAYING, so going on would let the check at the end restart it.
  if (suspended_) return;
  if (!started_) {
    if (spec_.ready()) start();
    return;
  }
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  while (processed-- > 0) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    fill(buffer);
    alSourceQueueBuffers(source_, 1, &buffer);
  }
  // After a stall every buffer may have played out; start again.
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  if (state != AL_PLAYING) alSourcePlay(source_);
}

void MixStream::setSuspended(bool suspended) {
  if (suspended == suspended_) return;
  suspended_ = suspended;
  // Before start the flag alone is enough: pump will not start playback until it is cleared.
  if (!started_) return;
  if (suspended)
    alSourcePause(source_);
  else
    alSourcePlay(source_);
}

}  // namespace openal
