#include "platform/audio/sdl_mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr uint16_t kFormat = AUDIO_S16SYS;

bool openMixer(const SdlMixerOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  const char* name = SDL_GetCurrentAudioDriver();
  const bool dummy = name && std::strcmp(name, "dummy") == 0;
  // A driver that lists no output device at all (ALSA without a sound card)
  // would only fail the open, slowly: leave it at once. (A driver that
  // cannot list its devices answers -1 and is tried.)
  if (!dummy && SDL_GetNumAudioDevices(0) == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  const int chunk = dummy ? options.dummyChunkFrames : options.chunkFrames;
  if (Mix_OpenAudio(AudioClip::kSampleRate, kFormat, AudioClip::kChannels, chunk) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open(const SdlMixerOptions& options, std::string* error) {
  if (!openMixer(options)) {
    // No sound card (ALSA has none on headless machines): SDL's dummy driver
    // keeps real-time playback semantics with no output. Override priority,
    // because an SDL_AUDIODRIVER variable would otherwise win over the hint.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!openMixer(options)) {
      if (error) *error = SDL_GetError();
      return nullptr;
    }
  }
  // The mixer marks a channel paused with the current SDL_GetTicks(), so a
  // pause in SDL's very first millisecond would be lost: let it pass.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio(options));
}

SdlMixerAudio::SdlMixerAudio(const SdlMixerOptions& options) : options_(options) {
  const char* name = SDL_GetCurrentAudioDriver();
  driver_ = name ? name : "";
  Mix_QuerySpec(&deviceRate_, &deviceFormat_, &deviceChannels_);
  int n = Mix_AllocateChannels(std::max(1, options_.channels));
  options_.maxChannels = std::max(options_.maxChannels, n);
  channelOwner_.assign(n, 0);
  channelStart_.assign(n, 0);
}

SdlMixerAudio::~SdlMixerAudio() {
  Mix_HaltChannel(-1);
  for (auto& [key, chunk] : chunks_) freeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudio::freeChunk(Chunk& chunk) {
  if (chunk.chunk) Mix_FreeChunk(chunk.chunk);  // quick-loaded: the samples stay ours
  chunk.chunk = nullptr;
}

Mix_Chunk* SdlMixerAudio::chunkFor(const ClipPtr& clip) {
  auto [it, added] = chunks_.try_emplace(clip.get());
  Chunk& c = it->second;
  if (!added) return c.chunk;
  c.clip = clip;
  // The mixer only reads quick-loaded memory, so handing it the clip's
  // const samples is safe.
  // A clip not yet synthesised is made here (or its making waited for).
  const std::vector<int16_t>& samples = clip->samples();
  auto* bytes = reinterpret_cast<uint8_t*>(const_cast<int16_t*>(samples.data()));
  uint32_t length = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
  length -= length % (AudioClip::kChannels * sizeof(int16_t));  // whole frames only
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, kFormat, AudioClip::kChannels, AudioClip::kSampleRate, deviceFormat_, deviceChannels_,
                        deviceRate_) > 0) {
    // The device opened with another rate or layout: convert once, keep it.
    c.converted.resize(static_cast<size_t>(length) * cvt.len_mult);
    std::memcpy(c.converted.data(), bytes, length);
    cvt.buf = c.converted.data();
    cvt.len = static_cast<int>(length);
    SDL_ConvertAudio(&cvt);
    c.converted.resize(static_cast<size_t>(cvt.len_cvt));
    bytes = c.converted.data();
    length = static_cast<uint32_t>(c.converted.size());
  }
  c.chunk = Mix_QuickLoad_RAW(bytes, length);
  return c.chunk;
}

int SdlMixerAudio::startChannel(Mix_Chunk* chunk, bool loop) {
  const int loops = loop ? -1 : 0;
  int channel = Mix_PlayChannel(-1, chunk, loops);
  int count = static_cast<int>(channelOwner_.size());
  if (channel < 0 && count < options_.maxChannels) {
    count = Mix_AllocateChannels(std::min(options_.maxChannels, count + 16));
    channelOwner_.resize(count, 0);
    channelStart_.resize(count, 0);
    channel = Mix_PlayChannel(-1, chunk, loops);
  }
  if (channel < 0 && count > 0) {
    // Every channel busy: the newest sound matters more than the oldest.
    auto oldest = std::min_element(channelStart_.begin(), channelStart_.end());
    channel = static_cast<int>(oldest - channelStart_.begin());
    Mix_HaltChannel(channel);
    channel = Mix_PlayChannel(channel, chunk, loops);
  }
  if (channel >= 0 && channel < count) channelStart_[channel] = ++starts_;
  return channel < count ? channel : -1;
}

int SdlMixerAudio::channelOf(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return -1;
  int ch = it->second.channel;
  return channelOwner_[ch] == voice ? ch : -1;
}

VoiceId SdlMixerAudio::play(const ClipPtr& clip, bool loop, VoiceId previous) {
  stop(previous);
  if (!clip || clip->frames() == 0) return 0;
  Mix_Chunk* chunk = chunkFor(clip);
  if (!chunk) return 0;
  int channel = startChannel(chunk, loop);
  if (channel < 0) return 0;
  if (allPaused_) Mix_Pause(channel);  // starts held until the game resumes
  VoiceId id = next_++;
  channelOwner_[channel] = id;
  voices_[id] = Voice{channel};
  return id;
}

void SdlMixerAudio::pause(VoiceId voice) {
  int ch = channelOf(voice);
  if (ch < 0) return;
  Mix_Pause(ch);
  voices_[voice].paused = true;
}

void SdlMixerAudio::resume(VoiceId voice) {
  int ch = channelOf(voice);
  if (ch < 0) return;
  voices_[voice].paused = false;
  if (!allPaused_) Mix_Resume(ch);
}

void SdlMixerAudio::stop(VoiceId voice) {
  int ch = channelOf(voice);
  if (ch >= 0) {
    Mix_HaltChannel(ch);
    channelOwner_[ch] = 0;
  }
  voices_.erase(voice);
}

bool SdlMixerAudio::isPlaying(VoiceId voice) const {
  int ch = channelOf(voice);
  return ch >= 0 && !allPaused_ && Mix_Playing(ch) && !Mix_Paused(ch);
}

void SdlMixerAudio::pauseAll() {
  allPaused_ = true;
  Mix_Pause(-1);
}

void SdlMixerAudio::resumeAll() {
  allPaused_ = false;
  // Voices paused on their own stay paused.
  for (size_t ch = 0; ch < channelOwner_.size(); ++ch) {
    auto it = voices_.find(channelOwner_[ch]);
    if (it == voices_.end() || !it->second.paused) Mix_Resume(static_cast<int>(ch));
  }
}

void SdlMixerAudio::setMuted(bool muted) {
  AudioBackend::setMuted(muted);
  Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

void SdlMixerAudio::update(double /*seconds*/) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    int ch = channelOf(it->first);
    bool over = ch < 0 || !Mix_Playing(ch);
    if (over && ch >= 0) channelOwner_[ch] = 0;
    it = over ? voices_.erase(it) : std::next(it);
  }
  for (auto it = chunks_.begin(); it != chunks_.end();) {
    bool inUse = it->second.clip.use_count() > 1;
    for (size_t ch = 0; !inUse && ch < channelOwner_.size(); ++ch) {
      int c = static_cast<int>(ch);
      inUse = Mix_Playing(c) && Mix_GetChunk(c) == it->second.chunk;
    }
    if (inUse) {
      ++it;
      continue;
    }
    freeChunk(it->second);
    it = chunks_.erase(it);
  }
}

std::unique_ptr<AudioBackend> openDeviceAudio(std::string* error) {
  if (auto device = SdlMixerAudio::open({}, error)) return device;
  return std::make_unique<SilentAudio>();
}

}  // namespace engine
