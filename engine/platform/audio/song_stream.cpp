#include "platform/audio/song_stream.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/effects.h"

namespace engine {

namespace {

// What renderTone depends on: its start, level and pan are the mixer's.
ToneDef renderedPart(ToneDef t) {
  t.start = 0;
  t.gain = 1;
  t.pan = 0;
  return t;
}

}  // namespace

SongStream::SongStream(const Song& song) : frames_(loopFrames(song)), echo_(song.echo) {
  for (const PlacedNote& p : placeNotes(song)) {
    ToneDef key = renderedPart(p.tone);
    size_t index = std::find(toneDefs_.begin(), toneDefs_.end(), key) - toneDefs_.begin();
    if (index == toneDefs_.size()) toneDefs_.push_back(key);
    notes_.push_back({p.at, index, panGains(p.tone.gain, p.tone.pan), panGains(p.tone.gain * p.echoSend, p.tone.pan),
                      p.echoSend > 0});
  }
  toneRenders_.resize(toneDefs_.size());
}

const std::vector<float>& SongStream::tone(size_t index) {
  std::vector<float>& r = toneRenders_[index];
  if (r.empty()) r = renderTone(toneDefs_[index]);
  return r;
}

void SongStream::addNotes(size_t from, size_t count, bool send, float* left, float* right) {
  const size_t to = from + count;
  for (const Note& note : notes_) {
    if (send && !note.sends) continue;
    const std::vector<float>& mono = tone(note.tone);
    const PanGains g = send ? note.send : note.mix;
    const size_t end = note.at + mono.size();
    // A note that rings past the loop's end goes on at its start: look at
    // the block one loop later too (and further, for a note longer than the loop).
    for (size_t base = 0; from + base < end; base += frames_) {
      size_t u0 = std::max(from + base, note.at), u1 = std::min(to + base, end);
      for (size_t u = u0; u < u1; ++u) {
        left[u - base - from] += g.left * mono[u - note.at];
        right[u - base - from] += g.right * mono[u - note.at];
      }
    }
  }
}

void SongStream::sendAt(size_t from, size_t count, float* left, float* right) {
  while (count > 0) {
    size_t n = std::min(count, frames_ - from);
    addNotes(from, n, true, left, right);
    left += n, right += n, count -= n;
    from = 0;
  }
}

bool SongStream::play(const Block& block, const StopToken& stop) {
  const size_t n = frames_;
  if (n == 0) return true;
  const bool echo = echo_.mix > 0;
  const float fb = echoFeedback(echo_);
  std::vector<float> mixL(kBlockFrames), mixR(kBlockFrames), dryL(kBlockFrames), dryR(kBlockFrames);
  std::vector<float> inL(kBlockFrames), inR(kBlockFrames);

  // The echo on each channel is the loop's recursion wet(g) = send(g - D) +
  // fb * wet(g - D) run over `passes` loops from silence, of which the last
  // is heard (as applyEchoLooped does over a whole buffer).
  struct Line {
    size_t delay;            // D, frames
    size_t warmUp;           // frames of the loops before the one heard
    std::vector<float> wet;  // the last D values of the recursion
    size_t g = 0;            // frames of the recursion run
  };
  Line lines[2];
  for (int c = 0; c < 2 && echo; ++c) {
    size_t d = echoDelayFrames(echo_, c);
    Line& line = lines[c];
    line.delay = d % n ? d % n : n;
    line.warmUp = static_cast<size_t>(loopedEchoPasses(n, d, fb) - 1) * n;
    line.wet.assign(line.delay, 0.0f);
  }
  // Runs the recursion of channel c over `count` frames; wet values to `out`.
  auto advance = [&](int c, size_t count, float* out) {
    Line& line = lines[c];
    std::fill(inL.begin(), inL.begin() + count, 0.0f);
    std::fill(inR.begin(), inR.begin() + count, 0.0f);
    sendAt((line.g % n + n - line.delay) % n, count, inL.data(), inR.data());
    const float* in = c == 0 ? inL.data() : inR.data();
    for (size_t i = 0; i < count; ++i, ++line.g) {
      float& past = line.wet[line.g % line.delay];
      float w = in[i] + fb * (line.g >= line.delay ? past : 0.0f);
      past = w;
      if (out) out[i] = w;
    }
  };
  for (int c = 0; c < 2 && echo; ++c)
    for (size_t done = 0; done < lines[c].warmUp; done += kBlockFrames) {
      if (stop.stop_requested()) return false;
      advance(c, std::min(kBlockFrames, lines[c].warmUp - done), nullptr);
    }

  std::vector<float> wet(kBlockFrames);
  for (size_t from = 0; from < n; from += kBlockFrames) {
    if (stop.stop_requested()) return false;
    const size_t count = std::min(kBlockFrames, n - from);
    std::fill(mixL.begin(), mixL.begin() + count, 0.0f);
    std::fill(mixR.begin(), mixR.begin() + count, 0.0f);
    addNotes(from, count, false, mixL.data(), mixR.data());
    if (echo) {
      std::fill(dryL.begin(), dryL.begin() + count, 0.0f);
      std::fill(dryR.begin(), dryR.begin() + count, 0.0f);
      addNotes(from, count, true, dryL.data(), dryR.data());
      for (int c = 0; c < 2; ++c) {
        advance(c, count, wet.data());
        float* mix = c == 0 ? mixL.data() : mixR.data();
        const float* dry = c == 0 ? dryL.data() : dryR.data();
        for (size_t i = 0; i < count; ++i) {
          // Only the repeats: (dry + mix * wet) - dry, as the buffer form computes it.
          float sent = dry[i] + echo_.mix * wet[i];
          sent += -1.0f * dry[i];
          mix[i] += 1.0f * sent;
        }
      }
    }
    block(mixL.data(), mixR.data(), count);
  }
  return true;
}

std::optional<std::vector<int16_t>> renderSongSamples(const Song& song, const StopToken& stop) {
  SongStream stream(song);
  float loudest = 0;
  auto findPeak = [&](const float* l, const float* r, size_t count) {
    for (size_t i = 0; i < count; ++i) loudest = std::max({loudest, std::fabs(l[i]), std::fabs(r[i])});
  };
  if (!stream.play(findPeak, stop)) return std::nullopt;
  const float scale = peakScale(loudest, song.peak);
  std::vector<int16_t> samples;
  samples.reserve(stream.frames() * AudioClip::kChannels);
  auto write = [&](const float* l, const float* r, size_t count) {
    for (size_t i = 0; i < count; ++i) {
      samples.push_back(toPcm(l[i], scale));
      samples.push_back(toPcm(r[i], scale));
    }
  };
  if (!stream.play(write, stop)) return std::nullopt;
  return samples;
}

ClipPtr deferredSong(std::string name, Song song) {
  const size_t frames = loopFrames(song);
  return std::make_shared<const AudioClip>(std::move(name), frames, [song = std::move(song)](const StopToken& stop) {
    return renderSongSamples(song, stop);
  });
}

}  // namespace engine
