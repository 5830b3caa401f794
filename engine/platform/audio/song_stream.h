#pragma once
// A song's loop rendered a block of frames at a time. The arithmetic is that
// of renderSongBuffer, in the same order, so the samples are the very same;
// but only one block, the echo's delay lines and one rendering of each
// distinct note are held, instead of the whole loop in floating point (a
// half-minute track: a few megabytes instead of some thirty).
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ahead/stop_token.h"
#include "platform/audio/sequencer.h"

namespace engine {

class SongStream {
 public:
  static constexpr size_t kBlockFrames = 4096;
  using Block = std::function<void(const float* left, const float* right, size_t frames)>;

  explicit SongStream(const Song& song);
  size_t frames() const { return frames_; }
  // Hands the loop to `block` in consecutive blocks from its first frame.
  // Returns false when `stop` was requested before the end.
  bool play(const Block& block, const StopToken& stop);

 private:
  struct Note {
    size_t at, tone;
    PanGains mix, send;
    bool sends;
  };
  // Adds the notes sounding at loop frames [from, from + count), the mix or
  // the echo's send, into left and right.
  void addNotes(size_t from, size_t count, bool send, float* left, float* right);
  // The send at loop frames from `from` on, wrapping at the loop's end.
  void sendAt(size_t from, size_t count, float* left, float* right);
  const std::vector<float>& tone(size_t index);

  size_t frames_;
  EchoDef echo_;
  std::vector<Note> notes_;
  std::vector<ToneDef> toneDefs_;                // each distinct tone once
  std::vector<std::vector<float>> toneRenders_;  // rendered on first use
};

// The song's loop as interleaved 16-bit stereo normalised to its peak: one
// pass finds the loudest sample, a second writes them all. Nothing when
// `stop` is requested meanwhile.
std::optional<std::vector<int16_t>> renderSongSamples(const Song& song, const StopToken& stop = {});
// The song's loop made on first use (its length is known at once).
ClipPtr deferredSong(std::string name, Song song);

}  // namespace engine
