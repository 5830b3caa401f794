#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "sound/sound_bank.h"

namespace {

struct AudioSoundBank : ::testing::Test {
  // Rendered once for the whole suite, as the game does at start-up.
  static const engine::ClipLibrary& clips() {
    static const engine::ClipLibrary library = [] {
      engine::ClipLibrary l;
      zubly::addGameSounds(l);
      return l;
    }();
    return library;
  }
};

int peak(const engine::AudioClip& c) {
  int p = 0;
  for (int16_t s : c.samples()) p = std::max(p, std::abs(static_cast<int>(s)));
  return p;
}

double rms(const engine::AudioClip& c) {
  double sum = 0;
  for (int16_t s : c.samples()) sum += double(s) * s;
  return std::sqrt(sum / c.samples().size()) / 32767.0;
}

// Sample-to-sample step of one channel, between frames i and i + 1 (mod n).
int stepAt(const engine::AudioClip& c, size_t i, int channel) {
  size_t n = c.samples().size() / 2;
  return std::abs(c.samples()[((i + 1) % n) * 2 + channel] - c.samples()[i * 2 + channel]);
}

struct Expected {
  const char* name;
  double minSeconds, maxSeconds;
};

// Each sound's length as the game uses it: short UI and weapon blips,
// the blade shorter than its 0.3 s repeat, longer jingles and phrases.
const Expected kExpected[] = {
    {"click", 0.02, 0.1},     {"damage", 0.1, 0.4},       {"dead", 0.6, 1.6},      {"splash", 0.2, 0.8},
    {"starsound", 0.5, 1.6},  {"endstarsound", 0.4, 1.6}, {"winer", 1.0, 3.0},     {"lose", 1.0, 3.0},
    {"gun1boom", 0.05, 0.3},  {"gun3boom", 0.1, 0.5},     {"gun4boom", 0.15, 0.6}, {"gun5boom1", 0.05, 0.3},
    {"gun5boom2", 0.05, 0.3}, {"swing", 0.08, 0.3},       {"botswing", 0.08, 0.3}, {"blast1", 0.3, 1.2},
    {"blast2", 0.3, 1.2},     {"blast3", 0.3, 1.2},       {"blast4", 0.3, 1.2},    {"blast5", 0.3, 1.2},
    {"kick", 0.05, 0.3},      {"kolo", 0.3, 1.5},         {"coin", 0.2, 0.8},      {"spin", 0.01, 0.08}};

}  // namespace

TEST_F(AudioSoundBank, EverySoundIsAudibleUnclippedAndOfItsLength) {
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(e.name);
    engine::ClipPtr clip = clips().get(e.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, e.name);
    EXPECT_GE(clip->seconds(), e.minSeconds);
    EXPECT_LE(clip->seconds(), e.maxSeconds);
    EXPECT_EQ(clip->samples().size() % 2, 0u);
    EXPECT_GT(rms(*clip), 0.03);           // clearly audible (above -30 dBFS)
    EXPECT_LE(peak(*clip), 0.95 * 32767);  // headroom: nothing at full scale
    EXPECT_GE(peak(*clip), 0.3 * 32767);
    // Ends on silence, so stopping or finishing never clicks.
    EXPECT_LE(std::abs(clip->samples().end()[-1]), 100);
    EXPECT_LE(std::abs(clip->samples().end()[-2]), 100);
  }
}

TEST_F(AudioSoundBank, TheListNamesEveryClipAndEachSoundsDifferent) {
  EXPECT_EQ(std::size(kExpected), zubly::kGameSounds.size());
  for (const char* name : zubly::kGameSounds) EXPECT_TRUE(clips().has(name)) << name;
  EXPECT_EQ(clips().size(), zubly::kGameSounds.size() + 1);  // and the music
  std::set<std::vector<int16_t>> distinct;
  for (const char* name : zubly::kGameSounds) distinct.insert(clips().get(name)->samples());
  EXPECT_EQ(distinct.size(), zubly::kGameSounds.size());
}

TEST_F(AudioSoundBank, MusicIsACheerfulLengthAndTempo) {
  engine::Song song = zubly::gameMusic();
  double bars = double(song.steps) / song.stepsPerBeat / 4;
  EXPECT_GE(bars, 16);
  EXPECT_LE(bars, 32);
  EXPECT_GE(song.bpm, 120);
  EXPECT_LE(song.bpm, 140);
  engine::ClipPtr music = clips().get(zubly::kMusic);
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->samples().size(), engine::loopFrames(song) * 2);
  EXPECT_GT(rms(*music), 0.03);
  EXPECT_LE(peak(*music), 0.95 * 32767);
}

TEST_F(AudioSoundBank, MusicLoopsWithoutAJump) {
  engine::ClipPtr music = clips().get(zubly::kMusic);
  ASSERT_NE(music, nullptr);
  size_t frames = music->samples().size() / 2;
  for (int ch = 0; ch < 2; ++ch) {
    std::vector<int> steps;
    for (size_t i = 0; i + 1 < frames; ++i) steps.push_back(stepAt(*music, i, ch));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    int typical = steps[steps.size() * 99 / 100];
    // From the last frame back to the first is no bigger a step than 99% of
    // the steps inside the loop.
    EXPECT_LE(stepAt(*music, frames - 1, ch), typical) << "channel " << ch;
  }
}
