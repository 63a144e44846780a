#include "engine/audio/detail/MixerAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace qx {
namespace {

constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kVoiceChannels = 32;

// SDL_mixer is opened when a window first needs the sound device, not linked: with its decoders and
// sound-server clients it is a fifth of the libraries qx would load, which headless runs never use and
// a window opens on the sound device's own thread.
#define QX_MIXER_FUNCTIONS(X) \
  X(Mix_AllocateChannels)     \
  X(Mix_CloseAudio)           \
  X(Mix_FreeChunk)            \
  X(Mix_GroupAvailable)       \
  X(Mix_HaltChannel)          \
  X(Mix_Init)                 \
  X(Mix_LoadWAV_RW)           \
  X(Mix_OpenAudio)            \
  X(Mix_Pause)                \
  X(Mix_PlayChannel)          \
  X(Mix_Quit)                 \
  X(Mix_Resume)               \
  X(Mix_Volume)

struct MixerApi {
#define QX_MIXER_POINTER(name) decltype(&::name) name = nullptr;
  QX_MIXER_FUNCTIONS(QX_MIXER_POINTER)
#undef QX_MIXER_POINTER
};

constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

Result<MixerApi> LoadMixer() {
  void* library = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) return MakeError(std::string("cannot load ") + kMixerLibrary + ": " + dlerror());
  MixerApi api;
#define QX_MIXER_RESOLVE(name)                                           \
  api.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name)); \
  if (!api.name) {                                                       \
    dlclose(library);                                                    \
    return MakeError(std::string(kMixerLibrary) + " has no " #name);     \
  }
  QX_MIXER_FUNCTIONS(QX_MIXER_RESOLVE)
#undef QX_MIXER_RESOLVE
  return api;  // the library stays loaded for the rest of the run
}

// Loaded once, by whichever thread opens the device first.
const Result<MixerApi>& LoadedMixer() {
  static const Result<MixerApi> api = LoadMixer();
  return api;
}

// Only reached once LoadedMixer succeeded.
const MixerApi& Mixer() { return LoadedMixer().value(); }

int MixerVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

class MixerAudioBackend : public AudioBackend {
 public:
  MixerAudioBackend() : owners_(kVoiceChannels, 0) {}
  ~MixerAudioBackend() override {
    Mixer().Mix_HaltChannel(-1);
    for (auto& [clip, cached] : chunks_) {
      if (cached.chunk) Mixer().Mix_FreeChunk(cached.chunk);
    }
    Mixer().Mix_CloseAudio();
    Mixer().Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  const char* name() const override { return "SDL_mixer"; }

  void Start(VoiceId voice, const VoiceStart& start) override {
    Mix_Chunk* chunk = ChunkFor(start.clip);
    if (!chunk) return;
    const int channel = Mixer().Mix_GroupAvailable(-1);
    if (channel < 0) {
      if (!warnedFull_)
        Log::Warning("audio: all " + std::to_string(kVoiceChannels) + " channels busy, a sound was dropped");
      warnedFull_ = true;
      return;
    }
    // A voice that starts held must not be heard for the moment between starting and pausing it.
    Mixer().Mix_Volume(channel, start.paused ? 0 : MixerVolume(start.volume));
    if (Mixer().Mix_PlayChannel(channel, chunk, start.loop ? -1 : 0) < 0) return;
    if (start.paused) {
      Mixer().Mix_Pause(channel);
      Mixer().Mix_Volume(channel, MixerVolume(start.volume));
    }
    owners_[size_t(channel)] = voice;
    channels_[voice] = channel;
  }

  void Stop(VoiceId voice) override {
    if (const int channel = Release(voice); channel >= 0) Mixer().Mix_HaltChannel(channel);
  }

  void Finished(VoiceId voice) override { Release(voice); }

  void SetPaused(VoiceId voice, bool paused) override {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused) {
      Mixer().Mix_Pause(channel);
    } else {
      Mixer().Mix_Resume(channel);
    }
  }

  void SetVolume(VoiceId voice, float volume) override {
    if (const int channel = ChannelOf(voice); channel >= 0) Mixer().Mix_Volume(channel, MixerVolume(volume));
  }

 private:
  struct CachedChunk {
    std::weak_ptr<const AudioClip> clip;
    Mix_Chunk* chunk = nullptr;
  };

  // The channel still playing this voice, or -1. A channel that finished on its own may have been taken
  // by a newer voice since; that one owns it now.
  int ChannelOf(VoiceId voice) const {
    auto found = channels_.find(voice);
    if (found == channels_.end() || owners_[size_t(found->second)] != voice) return -1;
    return found->second;
  }

  int Release(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) owners_[size_t(channel)] = 0;
    channels_.erase(voice);
    return channel;
  }

  Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip) return nullptr;
    CachedChunk& cached = chunks_[clip.get()];
    if (cached.clip.lock() == clip) return cached.chunk;
    // Either new, or a clip that died and whose address was reused.
    if (cached.chunk) Mixer().Mix_FreeChunk(cached.chunk);
    const auto bytes = clip->encoded();
    cached.clip = clip;
    cached.chunk = Mixer().Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    // A clip that fails keeps its empty entry, so it is reported once and not decoded again.
    if (!cached.chunk) {
      Log::Warning("audio: clip \"" + clip->resourcePath() + "\" cannot be decoded: " + Mix_GetError());
    }
    return cached.chunk;
  }

  std::vector<VoiceId> owners_;  // by channel
  std::unordered_map<VoiceId, int> channels_;
  std::unordered_map<const AudioClip*, CachedChunk> chunks_;
  bool warnedFull_ = false;
};

}  // namespace

Result<std::unique_ptr<AudioBackend>> OpenMixerAudioBackend() {
  if (const auto& loaded = LoadedMixer(); !loaded) return MakeError(loaded.error());
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    return MakeError(std::string("cannot start SDL audio: ") + SDL_GetError());
  Mixer().Mix_Init(MIX_INIT_OGG);
  if (Mixer().Mix_OpenAudio(kOutputRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
    std::string why = std::string("cannot open the sound device: ") + Mix_GetError();
    Mixer().Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return MakeError(why);
  }
  Mixer().Mix_AllocateChannels(kVoiceChannels);
  return std::unique_ptr<AudioBackend>(std::make_unique<MixerAudioBackend>());
}

Result<std::unique_ptr<AudioBackend>> OpenMixerAudioBackendOnOwnThread() {
  Result<std::unique_ptr<AudioBackend>> opened = OpenMixerAudioBackend();
  SDL_TLSCleanup();
  return opened;
}

}  // namespace qx
