/*
 * Plays each frame's voices through OpenAL. Play narrows them to the loudest audible ones, and the
 * Mixer matches those by id to a fixed set of channels: known voices are retuned, new ones
 * started, and absent ones faded out. Fades are counted in calls to Play, so it has to be called
 * each frame, even with no voices. A loopback device renders only when Capture asks for it.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <list>

#include "engine/audio/audio_clip.h"

namespace ks::inline engine {
namespace {

// Set by the constructor and cleared by the destructor. OpenMixer asserts that it is null, so two
// devices cannot be open together.
AudioDevice* currentDevice = nullptr;

constexpr float kInaudibleGain = 0.001f;
/// A mono clip straight ahead reaches each speaker at 0.596. This makes it as loud as a stereo one.
constexpr float kMonoGain = 1.f / 0.596f;
/// How far to the side a voice can go, as the sine of the angle. The speakers stand at 30 degrees.
constexpr float kWidestPan = 0.8f;
/// A channel that is let go is turned down, and stopped this many frames later: stopping it at once clicks.
constexpr int kFadeFrames = 8;

/// A clip's samples, in the library's hands.
struct Buffer {
  // Weak, so that a clip can free its samples. Once this has expired, DropUnloadedBuffers may
  // delete the library's copy.
  std::weak_ptr<const Pcm> pcm;
  ALuint name = 0;
};

struct Channel {
  ALuint source = 0;
  // Points into the mixer's list, whose elements stay in place as others come and go. Null while
  // the channel is free.
  const Buffer* buffer = nullptr;
  // Evens out mono and stereo: `kMonoGain` for a mono clip, 1 for a stereo one. Tune multiplies
  // the voice's gain by it.
  float gain = 1.f;
  uint64_t voice = 0;  ///< 0 once it is let go.
  int fadeFramesLeft = 0;
};

/// The loudest audible voices, moved to the front.
std::span<Voice> Loudest(std::span<Voice> voices) {
  // A voice at pitch 0 or less stands still, so it takes up no channel.
  const auto isAudible = [](const Voice& voice) { return voice.gain > kInaudibleGain && voice.pitch > 0.f; };
  voices = voices.first(std::partition(voices.begin(), voices.end(), isAudible) - voices.begin());
  // Among equals the older wins, so that they do not take turns.
  std::ranges::sort(voices, {}, [](const Voice& voice) { return std::pair(-voice.gain, voice.id); });
  return voices.first(std::min(voices.size(), AudioDevice::kMaxVoices));
}

}  // namespace

// Owns the OpenAL device and context, and the sources and buffers made in them.
class AudioDevice::Mixer {
 public:
  Mixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcMakeContextCurrent(context_);
    // Voices come with their final gain, so the library must not fade them by distance as well.
    alDistanceModel(AL_NONE);
    for (Channel& channel : channels_) {
      alGenSources(1, &channel.source);
      // Sends the two sides of a stereo clip straight to their speakers, whatever the position of
      // the source.
      alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
      // The library's usual limit of 1 would cut off the mono correction, which goes up to about
      // 1.68.
      alSourcef(channel.source, AL_MAX_GAIN, kMonoGain);
    }
  }
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer() {
    // Sources go first, because a buffer cannot be deleted while a source holds it. The context
    // must no longer be current when it is destroyed.
    for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
    for (const Buffer& buffer : buffers_) alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  void Play(std::span<const Voice> voices) {
    // Letting go comes before starting, so that new voices find channels to take. A fading channel
    // has voice 0, which no voice uses as its id, so it lands in LetGo on each call until it is
    // cleared.
    for (Channel& channel : channels_) {
      if (channel.buffer && std::ranges::find(voices, channel.voice, &Voice::id) == voices.end())
        LetGo(channel);
    }
    for (const Voice& voice : voices) {
      // A compressed clip gives null while it unpacks. Its voice is skipped then, and tried again
      // on the next call.
      const auto playing = std::ranges::find(channels_, voice.id, &Channel::voice);
      if (playing != channels_.end()) {
        Tune(*playing, voice);
      } else if (const std::shared_ptr<const Pcm> pcm = voice.clip->Data()) {
        Start(voice, pcm);
      }
    }
    DropUnloadedBuffers();
  }

  void Render(std::span<float> stereo) {
    alcRenderSamplesSOFT(device_, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
  }

 private:
  void Start(const Voice& voice, const std::shared_ptr<const Pcm>& pcm) {
    // Free channels have no fade frames left and come first, then the one nearest the end of its
    // fade. At most 32 of the 48 channels hold a voice, so a busy one is never taken.
    Channel& channel = *std::ranges::min_element(
        channels_, {}, [](const Channel& each) { return each.voice != 0 ? INT32_MAX : each.fadeFramesLeft; });
    Clear(channel);
    channel.voice = voice.id;
    channel.buffer = &BufferOf(pcm);
    channel.gain = pcm->channels == 1 ? kMonoGain : 1.f;
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(channel.buffer->name));
    alSourcef(channel.source, AL_SEC_OFFSET, voice.time);
    // Tuned before it plays, so that the first samples already have the right gain and place.
    Tune(channel, voice);
    alSourcePlay(channel.source);
  }

  static void Tune(const Channel& channel, const Voice& voice) {
    const float side = kWidestPan * voice.pan;
    alSourcef(channel.source, AL_GAIN, voice.gain * channel.gain);
    alSourcef(channel.source, AL_PITCH, voice.pitch);
    // A point on the unit circle ahead of the listener, so panning changes the direction but not
    // the distance. Pan 1 gives a side of 0.8 and a depth of -0.6.
    alSource3f(channel.source, AL_POSITION, side, 0.f, -std::sqrt(1.f - side * side));
    alSourcei(channel.source, AL_LOOPING, voice.loop);
  }

  static void LetGo(Channel& channel) {
    // The first call silences the channel and sets the count to 8; the eighth call after that
    // clears it.
    if (std::exchange(channel.voice, 0) != 0) {
      alSourcef(channel.source, AL_GAIN, 0.f);
      channel.fadeFramesLeft = kFadeFrames;
    } else if (--channel.fadeFramesLeft == 0) {
      Clear(channel);
    }
  }

  static void Clear(Channel& channel) {
    alSourceStop(channel.source);
    alSourcei(channel.source, AL_BUFFER, AL_NONE);
    channel = {.source = channel.source};
  }

  const Buffer& BufferOf(const std::shared_ptr<const Pcm>& pcm) {
    // An expired entry locks to null, so it cannot match new samples that happen to lie at the old
    // address.
    const auto known =
        std::ranges::find(buffers_, pcm, [](const Buffer& buffer) { return buffer.pcm.lock(); });
    if (known != buffers_.end()) return *known;
    Buffer& buffer = buffers_.emplace_back(Buffer{pcm});
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, pcm->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm->samples.data(),
                 static_cast<ALsizei>(std::span(pcm->samples).size_bytes()), pcm->sampleRate);
    return buffer;
  }

  void DropUnloadedBuffers() {
    buffers_.remove_if([&](const Buffer& buffer) {
      // A channel that is fading out still plays its buffer, even when the clip has already freed
      // the samples.
      const bool unused =
          buffer.pcm.expired() && std::ranges::find(channels_, &buffer, &Channel::buffer) == channels_.end();
      if (unused) alDeleteBuffers(1, &buffer.name);
      return unused;
    });
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::array<Channel, kMaxVoices + kMaxVoices / 2> channels_;  ///< The spare ones are for fading out.
  std::list<Buffer> buffers_;
};

Result<std::unique_ptr<AudioDevice>> AudioDevice::Open() { return OpenMixer(false); }

Result<std::unique_ptr<AudioDevice>> AudioDevice::OpenLoopback() { return OpenMixer(true); }

Result<std::unique_ptr<AudioDevice>> AudioDevice::OpenMixer(bool loopback) {
  KS_ASSERT(!currentDevice);
  ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  if (!device) return Error{"No sound device could be opened"};

  // Pairs of name and value, ended by the 0 pushed below. A loopback context must also be told its
  // output format.
  std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
  if (loopback) {
    attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
  }
  attributes.push_back(0);
  ALCcontext* context = alcCreateContext(device, attributes.data());
  if (!context) {
    alcCloseDevice(device);
    return Error{"The sound device could not be started"};
  }
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::make_unique<Mixer>(device, context)));
}

AudioDevice::AudioDevice(std::unique_ptr<Mixer> mixer) : mixer_(std::move(mixer)) { currentDevice = this; }

AudioDevice::~AudioDevice() { currentDevice = nullptr; }

AudioDevice* AudioDevice::Current() { return currentDevice; }

void AudioDevice::Play(std::span<Voice> voices) { mixer_->Play(Loudest(voices)); }

std::vector<float> AudioDevice::Capture(float seconds) {
  // Two floats a frame: half a second is 22,050 frames, or 44,100 floats.
  std::vector<float> stereo(2 * static_cast<size_t>(std::lround(seconds * kLoopbackRate)));
  mixer_->Render(stereo);
  return stereo;
}

}  // namespace ks::inline engine
