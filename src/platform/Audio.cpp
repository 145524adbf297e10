// Both audio backends. Sounds are checked with libvorbisfile on load, so a
// corrupt file is caught the same way with or without a sound card; the
// real backend plays them on SDL2_mixer's channels.
//
// Memory: an effect is decoded once, at load, by the same pass that checks
// it. A looping piece (music) keeps only its Ogg bytes and is decoded when
// it starts playing; the decoded copy goes as soon as no channel plays it,
// so only the piece playing and the one fading in are ever held decoded
// (eight pieces decoded whole took some 65 MiB). Two loads of one file share
// its bytes and its decoded copy.
#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <unordered_map>
#include <vector>

#include "platform/Audio.h"
#include "platform/Backends.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace plat {

namespace {

struct MemReader {
  const std::string* data;
  size_t pos = 0;
};

size_t memRead(void* ptr, size_t size, size_t n, void* src) {
  auto* r = static_cast<MemReader*>(src);
  size_t want = size * n;
  size_t left = r->data->size() - r->pos;
  size_t got = std::min(want, left);
  std::memcpy(ptr, r->data->data() + r->pos, got);
  r->pos += got;
  return size ? got / size : 0;
}

int memSeek(void* src, ogg_int64_t off, int whence) {
  auto* r = static_cast<MemReader*>(src);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(r->pos) : ogg_int64_t(r->data->size());
  ogg_int64_t p = base + off;
  if (p < 0 || p > ogg_int64_t(r->data->size())) return -1;
  r->pos = size_t(p);
  return 0;
}

long memTell(void* src) { return long(static_cast<MemReader*>(src)->pos); }

struct Pcm {
  std::string samples;   // signed 16-bit, native order, interleaved
  int channels = 0, rate = 0;
};

// Opens the stream and decodes it to the end, so a file corrupt in the
// middle is caught at load rather than heard as a glitch. Returns the
// length in seconds, or a negative value with `why` set. The samples are
// kept in `pcm` when one is given.
double checkVorbis(const std::string& bytes, std::string& why, Pcm* pcm = nullptr) {
  if (bytes.size() < 4 || std::memcmp(bytes.data(), "OggS", 4) != 0) {
    why = "not an Ogg file";
    return -1;
  }
  MemReader reader{&bytes};
  OggVorbis_File vf;
  ov_callbacks cb{memRead, memSeek, nullptr, memTell};
  if (ov_open_callbacks(&reader, &vf, nullptr, 0, cb) != 0) {
    why = "not an Ogg Vorbis stream";
    return -1;
  }
  char buf[16384];
  int section = 0;
  long total = 0;
  for (;;) {
    long n = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
    if (n == 0) break;
    if (n < 0 && n != OV_HOLE) {
      ov_clear(&vf);
      why = "corrupt Ogg Vorbis data";
      return -1;
    }
    if (n > 0) {
      total += n;
      if (pcm) pcm->samples.append(buf, size_t(n));
    }
  }
  vorbis_info* info = ov_info(&vf, -1);
  if (pcm && info) {
    pcm->channels = info->channels;
    pcm->rate = int(info->rate);
  }
  double secs = info && info->rate > 0 ? double(total) / (2.0 * info->channels * info->rate) : 0;
  ov_clear(&vf);
  if (total == 0) {
    why = "no audio in the stream";
    return -1;
  }
  return secs;
}

// Opens the stream and reads its length without decoding it; the first
// packet is decoded, so a file that is not Vorbis at all is caught here.
double probeVorbis(const std::string& bytes, std::string& why) {
  if (bytes.size() < 4 || std::memcmp(bytes.data(), "OggS", 4) != 0) {
    why = "not an Ogg file";
    return -1;
  }
  MemReader reader{&bytes};
  OggVorbis_File vf;
  ov_callbacks cb{memRead, memSeek, nullptr, memTell};
  if (ov_open_callbacks(&reader, &vf, nullptr, 0, cb) != 0) {
    why = "not an Ogg Vorbis stream";
    return -1;
  }
  char buf[4096];
  int section = 0;
  long n = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
  double secs = ov_time_total(&vf, -1);
  ov_clear(&vf);
  if (n <= 0 || !(secs > 0)) {
    why = n < 0 ? "corrupt Ogg Vorbis data" : "no audio in the stream";
    return -1;
  }
  return secs;
}

// One file's sound: its Ogg bytes while it is decoded on demand, and its
// samples in the device's format while they are held.
struct Clip {
  std::string path;
  std::string ogg;             // kept only for pieces decoded on demand
  Mix_Chunk* chunk = nullptr;
  bool onDemand = false;
  double seconds = 0;
  ~Clip() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

class LoadedSound : public Sound {
 public:
  LoadedSound(const std::string& path, bool loop, double secs, std::shared_ptr<Clip> clip)
      : clip(std::move(clip)) {
    path_ = path;
    loop_ = loop;
    seconds_ = secs;
  }
  std::shared_ptr<Clip> clip;   // null without a device
};

// Checks a file; a looping piece is only probed (it is decoded when it
// plays), anything else decoded whole, into `pcm` when one is given.
std::shared_ptr<LoadedSound> loadChecked(const std::string& path, bool loop, std::string& bytes,
                                         Pcm* pcm = nullptr) {
  auto data = readBinaryFile(path);
  if (!data) {
    std::cout << "Could not load sound " << path << ": file not found" << std::endl;
    return nullptr;
  }
  std::string why;
  double secs = loop ? probeVorbis(*data, why) : checkVorbis(*data, why, pcm);
  if (secs < 0) {
    std::cout << "Could not load sound " << path << ": " << why << std::endl;
    return nullptr;
  }
  bytes = std::move(*data);
  return std::make_shared<LoadedSound>(path, loop, secs, nullptr);
}

// Samples converted to the open device's format, as a chunk that owns them.
Mix_Chunk* makeChunk(const Pcm& pcm) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&freq, &format, &channels) || pcm.samples.empty() || pcm.channels <= 0 ||
      pcm.channels > 255 || pcm.rate <= 0)
    return nullptr;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(pcm.channels), pcm.rate, format, Uint8(channels), freq) < 0)
    return nullptr;
  cvt.len = int(pcm.samples.size());
  auto* buf = static_cast<Uint8*>(SDL_malloc(size_t(cvt.len) * size_t(std::max(1, cvt.len_mult))));
  if (!buf) return nullptr;
  std::memcpy(buf, pcm.samples.data(), pcm.samples.size());
  int len = cvt.len;
  if (cvt.needed) {
    cvt.buf = buf;
    if (SDL_ConvertAudio(&cvt) != 0) {
      SDL_free(buf);
      return nullptr;
    }
    len = cvt.len_cvt;
  }
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  if (!chunk) {
    SDL_free(buf);
    return nullptr;
  }
  chunk->allocated = 1;   // Mix_FreeChunk frees the samples too
  chunk->abuf = buf;
  chunk->alen = Uint32(len);
  chunk->volume = MIX_MAX_VOLUME;
  return chunk;
}

// Handles carry a generation so that a handle kept after its sound ended
// never touches the next sound played on the same channel.
constexpr int kChannels = 32;
Channel makeHandle(int ch, int gen) { return (gen << 8) | ch; }
int channelOf(Channel h) { return h & 0xff; }
int genOf(Channel h) { return h >> 8; }

// No device: keeps the bookkeeping (what plays, for how long) on the clock
// so that game logic that waits for a sound behaves the same.
class SilentAudio : public Audio {
 public:
  bool deviceOpen() const override { return false; }
  SoundPtr loadSound(const std::string& path, bool loop) override {
    std::string bytes;
    return loadChecked(path, loop, bytes);
  }
  Channel play(const SoundPtr& s, float volume) override {
    if (!s) return kNoChannel;
    for (int i = 0; i < kChannels; ++i) {
      if (!activeAt(i)) {
        Voice& v = voices_[i];
        v.gen = (v.gen + 1) & 0x7fffff;
        v.sound = s;
        v.start = millisecs();
        v.pausedAt = -1;
        v.volume = std::clamp(volume, 0.0f, 1.0f);
        return makeHandle(i, v.gen);
      }
    }
    return kNoChannel;
  }
  void pause(Channel c) override {
    if (Voice* v = voice(c); v && v->pausedAt < 0) v->pausedAt = millisecs();
  }
  void resume(Channel c) override {
    if (Voice* v = voice(c); v && v->pausedAt >= 0) {
      v->start += millisecs() - v->pausedAt;
      v->pausedAt = -1;
    }
  }
  void stop(Channel c) override {
    if (Voice* v = voice(c)) v->sound.reset();
  }
  bool playing(Channel c) const override {
    const Voice* v = const_cast<SilentAudio*>(this)->voice(c);
    return v && v->pausedAt < 0;
  }
  void setVolume(Channel c, float volume) override {
    if (Voice* v = voice(c)) v->volume = std::clamp(volume, 0.0f, 1.0f);
  }
  void pauseAll() override {
    for (int i = 0; i < kChannels; ++i)
      if (activeAt(i)) pause(makeHandle(i, voices_[i].gen));
  }
  void resumeAll() override {
    for (int i = 0; i < kChannels; ++i)
      if (activeAt(i)) resume(makeHandle(i, voices_[i].gen));
  }
  void stopAll() override {
    for (auto& v : voices_) v.sound.reset();
  }

 private:
  struct Voice {
    int gen = 0;
    SoundPtr sound;
    int start = 0;
    int pausedAt = -1;
    float volume = 1;
  };
  bool activeAt(int i) {
    Voice& v = voices_[i];
    if (!v.sound) return false;
    if (v.sound->loops() || v.pausedAt >= 0) return true;
    if (millisecs() - v.start >= int(v.sound->seconds() * 1000.0)) v.sound.reset();
    return bool(v.sound);
  }
  Voice* voice(Channel c) {
    if (c < 0) return nullptr;
    int i = channelOf(c);
    if (i >= kChannels || voices_[i].gen != genOf(c) || !activeAt(i)) return nullptr;
    return &voices_[i];
  }
  Voice voices_[kChannels];
};

class MixerAudio : public Audio {
 public:
  MixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      std::cout << "No audio device (" << SDL_GetError() << "); the game runs without sound." << std::endl;
      return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
  }
  ~MixerAudio() override {
    if (open_) {
      Mix_HaltChannel(-1);
      Mix_CloseAudio();
    }
  }
  bool deviceOpen() const override { return open_; }
  SoundPtr loadSound(const std::string& path, bool loop) override {
    if (!open_) return silent_.loadSound(path, loop);
    // A file loaded before (one piece listed under two names) shares its
    // bytes and its decoded copy.
    auto known = clips_.find(path);
    if (known != clips_.end())
      if (auto clip = known->second.lock()) return std::make_shared<LoadedSound>(path, loop, clip->seconds, clip);
    std::string bytes;
    Pcm pcm;
    auto s = loadChecked(path, loop, bytes, loop ? nullptr : &pcm);
    if (!s) return nullptr;
    auto clip = std::make_shared<Clip>();
    clip->path = path;
    clip->seconds = s->seconds();
    if (loop) {
      clip->onDemand = true;
      clip->ogg = std::move(bytes);
    } else {
      clip->chunk = makeChunk(pcm);
      if (!clip->chunk) {
        std::cout << "Could not load sound " << path << ": " << SDL_GetError() << std::endl;
        return nullptr;
      }
    }
    clips_[path] = clip;
    s->clip = clip;
    return s;
  }
  Channel play(const SoundPtr& s, float volume) override {
    if (!open_) return silent_.play(s, volume);
    auto* ls = dynamic_cast<LoadedSound*>(s.get());
    if (!ls || !ls->clip) return kNoChannel;
    releaseIdle();
    Clip& clip = *ls->clip;
    if (!clip.chunk && clip.onDemand) {
      Pcm pcm;
      std::string why;
      if (checkVorbis(clip.ogg, why, &pcm) < 0) {
        std::cout << "Could not play sound " << clip.path << ": " << why << std::endl;
        return kNoChannel;
      }
      clip.chunk = makeChunk(pcm);
    }
    if (!clip.chunk) return kNoChannel;
    int ch = Mix_PlayChannel(-1, clip.chunk, ls->loops() ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return kNoChannel;
    Mix_Volume(ch, toMix(volume));
    gens_[ch] = (gens_[ch] + 1) & 0x7fffff;
    playingClip_[ch] = ls->clip;
    return makeHandle(ch, gens_[ch]);
  }
  void pause(Channel c) override {
    if (!open_) return silent_.pause(c);
    if (valid(c)) Mix_Pause(channelOf(c));
  }
  void resume(Channel c) override {
    if (!open_) return silent_.resume(c);
    if (valid(c)) Mix_Resume(channelOf(c));
  }
  void stop(Channel c) override {
    if (!open_) return silent_.stop(c);
    if (valid(c)) Mix_HaltChannel(channelOf(c));
    releaseIdle();
  }
  bool playing(Channel c) const override {
    if (!open_) return silent_.playing(c);
    return valid(c) && Mix_Playing(channelOf(c)) && !Mix_Paused(channelOf(c));
  }
  void setVolume(Channel c, float volume) override {
    if (!open_) return silent_.setVolume(c, volume);
    if (valid(c)) Mix_Volume(channelOf(c), toMix(volume));
  }
  void pauseAll() override {
    if (!open_) return silent_.pauseAll();
    Mix_Pause(-1);
  }
  void resumeAll() override {
    if (!open_) return silent_.resumeAll();
    Mix_Resume(-1);
  }
  void stopAll() override {
    if (!open_) return silent_.stopAll();
    Mix_HaltChannel(-1);
    releaseIdle();
  }

 private:
  // Frees the decoded copy of every piece decoded on demand that no channel
  // plays any more (a paused channel still holds its piece).
  void releaseIdle() {
    for (int ch = 0; ch < kChannels; ++ch)
      if (playingClip_[ch] && !Mix_Playing(ch)) playingClip_[ch].reset();
    for (auto it = clips_.begin(); it != clips_.end();) {
      auto clip = it->second.lock();
      if (!clip) {
        it = clips_.erase(it);
        continue;
      }
      if (clip->onDemand && clip->chunk) {
        bool inUse = false;
        for (const auto& p : playingClip_) inUse = inUse || p == clip;
        if (!inUse) {
          Mix_FreeChunk(clip->chunk);
          clip->chunk = nullptr;
        }
      }
      ++it;
    }
  }
  std::unordered_map<std::string, std::weak_ptr<Clip>> clips_;
  std::shared_ptr<Clip> playingClip_[kChannels];
  static int toMix(float v) { return int(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
  bool valid(Channel c) const {
    return c >= 0 && channelOf(c) < kChannels && gens_[channelOf(c)] == genOf(c);
  }
  bool open_ = false;
  int gens_[kChannels] = {};
  SilentAudio silent_;
};

}  // namespace

namespace detail {
std::unique_ptr<Audio> createMixerAudio() { return std::make_unique<MixerAudio>(); }
std::unique_ptr<Audio> createSilentAudio() { return std::make_unique<SilentAudio>(); }
}  // namespace detail

}  // namespace plat
