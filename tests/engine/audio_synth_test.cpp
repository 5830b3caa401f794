/*
 * Renders envelopes, oscillators, noise, filters, effects and layered sounds in memory and
 * measures the samples, with no audio device involved. Pitch is read from zero crossings and
 * loudness from RMS or peak values. Oscillator and filter tests start from a tone whose envelope
 * stays at full level, so what they measure comes from the one setting they change. The last tests
 * follow float buffers into 16-bit clips.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/audio/synth.h"

namespace {

using engine::AudioClip;
using engine::Envelope;
using engine::FilterMode;
using engine::ToneDef;
using engine::Wave;

constexpr float kRate = AudioClip::kSampleRate;

// Rising zero crossings per second between two times of a mono signal.
double crossingRate(const std::vector<float>& s, double from, double to) {
  size_t a = static_cast<size_t>(from * kRate), b = static_cast<size_t>(to * kRate);
  int n = 0;
  for (size_t i = a + 1; i < b && i < s.size(); ++i)
    if (s[i - 1] < 0 && s[i] >= 0) ++n;
  // One crossing more or less shifts the result by 1 / (to - from): 1 Hz over a full second but 10
  // Hz over 0.1 s. Tolerances in the tests have to allow for that.
  return n / (to - from);
}

// `from` drops the first samples, such as a filter's settling time. It must be less than the size,
// because the divisor is the unsigned difference of the two.
double rms(const std::vector<float>& s, size_t from = 0) {
  double sum = 0;
  for (size_t i = from; i < s.size(); ++i) sum += s[i] * s[i];
  return std::sqrt(sum / static_cast<double>(s.size() - from));
}

ToneDef steady(Wave wave, float hz, float seconds = 1.0f) {
  // No attack, decay or release and a sustain of 1 keep the level flat for the whole gate.
  return {.wave = wave, .gate = seconds, .freq = hz, .env = {0.0f, 0.0f, 1.0f, 0.0f}};
}

}  // namespace

TEST(Audio, EnvelopeRisesDecaysHoldsAndReleases) {
  const Envelope env{.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.3f};
  struct Case {
    float t, gate, level;
  };
  // With a gate of 1 s the stages end at 0.1 (attack), 0.3 (decay), 1.0 (hold) and 1.3 (release).
  // At 1.15 the release is half done and its curve leaves a quarter of the sustain level: 0.5 *
  // 0.25 = 0.125.
  const Case cases[] = {{-0.01f, 1.0f, 0.0f},
                        {0.0f, 1.0f, 0.0f},
                        {0.05f, 1.0f, 0.5f},
                        {0.1f, 1.0f, 1.0f},
                        {0.2f, 1.0f, 0.625f},  // half-way down the curved decay: 0.5 + 0.5 * 0.25
                        {0.3f, 1.0f, 0.5f},
                        {0.9f, 1.0f, 0.5f},
                        {1.15f, 1.0f, 0.125f},
                        {1.3f, 1.0f, 0.0f},
                        {5.0f, 1.0f, 0.0f},
                        // A gate closing mid-attack releases from the level reached then.
                        {0.05f, 0.05f, 0.5f},
                        {0.2f, 0.05f, 0.125f},
                        {0.35f, 0.05f, 0.0f}};
  for (const Case& c : cases) EXPECT_NEAR(env.level(c.t, c.gate), c.level, 1e-4f) << "t=" << c.t << " gate=" << c.gate;
  EXPECT_FLOAT_EQ(env.length(1.0f), 1.3f);
}

TEST(Audio, EnvelopeShapeIsMonotonicInEachStage) {
  const Envelope env{.attack = 0.05f, .decay = 0.1f, .sustain = 0.3f, .release = 0.2f};
  for (float t = 0.001f; t < 0.5f; t += 0.001f) {
    // The gate closes at 0.3, so attack runs to 0.05, decay to 0.15, hold to 0.3 and release to
    // 0.5. Each step is compared with the one 1 ms before it.
    float before = env.level(t - 0.001f, 0.3f), now = env.level(t, 0.3f);
    if (t <= 0.05f)
      EXPECT_GT(now, before) << t;
    else if (t <= 0.15f || t > 0.3f)
      EXPECT_LE(now, before + 1e-6f) << t;
    else
      EXPECT_FLOAT_EQ(now, 0.3f) << t;
  }
}

TEST(Audio, ZeroSustainRingsThroughItsDecayWhateverTheGate) {
  const Envelope env{.attack = 0.01f, .decay = 0.4f, .sustain = 0.0f, .release = 0.05f};
  EXPECT_GT(env.level(0.3f, 0.02f), 0.01f);  // long after the gate closed
  EXPECT_FLOAT_EQ(env.level(0.41f, 0.02f), 0.0f);
  // Attack plus decay gives 0.01 + 0.4 = 0.41 for a short and a long gate alike; the release time
  // adds nothing.
  EXPECT_FLOAT_EQ(env.length(0.02f), 0.41f);
  EXPECT_FLOAT_EQ(env.length(3.0f), 0.41f);
}

TEST(Audio, OscillatorPitchMatchesZeroCrossings) {
  struct Case {
    Wave wave;
    float hz;
  };
  const Case cases[] = {{Wave::Sine, 55},    {Wave::Sine, 440},     {Wave::Sine, 3000},
                        {Wave::Square, 440}, {Wave::Triangle, 220}, {Wave::Saw, 880}};
  for (const Case& c : cases) {
    std::vector<float> s = engine::renderTone(steady(c.wave, c.hz));
    // The window is one second, so the tolerance forgives a single crossing lost or gained at its
    // edges.
    EXPECT_NEAR(crossingRate(s, 0.0, 1.0), c.hz, 1.5) << static_cast<int>(c.wave) << " at " << c.hz;
  }
}

TEST(Audio, SquareDutyAndSineStayWithinFullScaleWithoutOffset) {
  for (float duty : {0.125f, 0.25f, 0.5f}) {
    // 441 Hz gives exactly 100 frames per cycle, so the duty tolerance of 0.025 below is two and a
    // half frames.
    ToneDef t = steady(Wave::Square, 441);
    t.duty = duty;
    std::vector<float> s = engine::renderTone(t);
    double mean = std::accumulate(s.begin(), s.end(), 0.0) / s.size();
    // A zero mean at a narrow duty needs unequal levels: at 0.125 the high part must be seven
    // times as far from zero as the low part.
    EXPECT_NEAR(mean, 0.0, 0.01) << duty;
    // The high part of the cycle takes `duty` of the time.
    double high = std::count_if(s.begin(), s.end(), [&](float v) { return v > 0; }) / double(s.size());
    EXPECT_NEAR(high, duty, 0.025) << duty;
  }
  std::vector<float> sine = engine::renderTone(steady(Wave::Sine, 1000));
  EXPECT_NEAR(*std::max_element(sine.begin(), sine.end()), 1.0f, 1e-3f);
  EXPECT_NEAR(rms(sine), std::sqrt(0.5), 1e-3);
}

TEST(Audio, SlideMovesPitchExponentiallyAndHolds) {
  ToneDef t = steady(Wave::Sine, 200, 1.5f);
  t.freqEnd = 800;
  // The pitch follows 200 * 4^t for one second, then stays at 800 Hz for the remaining half second
  // of the tone.
  t.slide = 1.0f;
  std::vector<float> s = engine::renderTone(t);
  // Half-way through the slide the pitch is the geometric mean, 400 Hz.
  EXPECT_NEAR(crossingRate(s, 0.45, 0.55), 400, 400 * 0.05);
  // The expected value is the pitch at the middle of the window, 200 * 4^0.05, about 214 Hz. One
  // crossing is worth 10 Hz here, hence the wide tolerance.
  EXPECT_NEAR(crossingRate(s, 0.0, 0.1), 200 * std::pow(4.0, 0.05), 15);
  EXPECT_NEAR(crossingRate(s, 1.1, 1.5), 800, 5);
}

TEST(Audio, VibratoWobblesAroundThePitch) {
  ToneDef t = steady(Wave::Sine, 1000, 1.0f);
  t.vibratoHz = 2;
  // 100 cents is one semitone, so the pitch peaks near 1059 Hz. A wobble at 2 Hz lasts 0.5 s, and
  // two whole wobbles average out over the second.
  t.vibratoCents = 100;
  std::vector<float> s = engine::renderTone(t);
  // Rising half of the first wobble is sharp, the falling half flat.
  EXPECT_GT(crossingRate(s, 0.0, 0.25), 1020);
  EXPECT_LT(crossingRate(s, 0.25, 0.5), 980);
  EXPECT_NEAR(crossingRate(s, 0.0, 1.0), 1000, 15);
}

TEST(Audio, NoiseIsCentredBoundedAndSeeded) {
  engine::NoiseSource a(5), b(5), c(6);
  double sum = 0;
  bool differs = false;
  for (int i = 0; i < 100000; ++i) {
    float x = a.next();
    ASSERT_GE(x, -1.0f);
    ASSERT_LE(x, 1.0f);
    sum += x;
    ASSERT_EQ(x, b.next());
    // The |= operator does not short-circuit, so c advances on every pass and stays in step with a
    // and b.
    differs |= x != c.next();
  }
  EXPECT_NEAR(sum / 100000, 0.0, 0.01);
  EXPECT_TRUE(differs);
}

TEST(Audio, FiltersPassTheirBandAndCutTheOther) {
  struct Case {
    FilterMode mode;
    float resonance, keptHz, cutHz;
  };
  const Case cases[] = {{FilterMode::LowPass, 0.707f, 100, 8000},
                        {FilterMode::HighPass, 0.707f, 8000, 100},
                        {FilterMode::BandPass, 2.0f, 1000, 100},
                        {FilterMode::BandPass, 2.0f, 1000, 10000}};
  for (const Case& c : cases) {
    auto level = [&](float hz) {
      ToneDef t = steady(Wave::Sine, hz, 0.5f);
      t.filter = {c.mode, 1000, 0, c.resonance};
      return rms(engine::renderTone(t), 2000);  // after the filter settles
    };
    // An unfiltered full-scale sine has an RMS of about 0.707. Above 0.6 therefore means little
    // was lost, and below 0.1 means a cut to less than a seventh.
    EXPECT_GT(level(c.keptHz), 0.6) << static_cast<int>(c.mode);
    EXPECT_LT(level(c.cutHz), 0.1) << static_cast<int>(c.mode);
  }
}

TEST(Audio, DistortionAndCrushKeepFullScaleAndQuantise) {
  EXPECT_FLOAT_EQ(engine::distort(0.3f, 0), 0.3f);
  EXPECT_NEAR(engine::distort(1.0f, 3), 1.0f, 1e-6f);
  EXPECT_NEAR(engine::distort(-1.0f, 3), -1.0f, 1e-6f);
  EXPECT_GT(engine::distort(0.3f, 3), 0.3f);  // quiet parts pushed up: grit
  engine::Crusher crush(3, 2);                // 4 steps each side, every 2nd frame kept
  const float in[] = {0.3f, 0.9f, -0.55f, 0.1f};
  const float out[] = {0.25f, 0.25f, -0.5f, -0.5f};
  // Steps are 0.25 wide: 0.3 becomes 0.25 and is held over 0.9, then -0.55 becomes -0.5 and is
  // held over 0.1. The crusher carries state between calls, so the order of inputs matters.
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(crush.process(in[i]), out[i]) << i;
}

TEST(Audio, EchoRepeatsAndLoopedEchoWrapsRound) {
  engine::StereoBuffer buf(44100);
  buf.left[100] = buf.right[100] = 1.0f;
  // 0.1 s is 4410 frames. The first repeat has the mix level, 0.5, and each later one is
  // multiplied by the feedback, giving 0.25 for the second.
  engine::applyEcho(buf, {.delay = 0.1f, .feedback = 0.5f, .mix = 0.5f});
  EXPECT_FLOAT_EQ(buf.left[100], 1.0f);
  EXPECT_FLOAT_EQ(buf.left[100 + 4410], 0.5f);
  EXPECT_FLOAT_EQ(buf.left[100 + 8820], 0.25f);
  EXPECT_FLOAT_EQ(buf.left[100 + 4410 - 1], 0.0f);

  engine::StereoBuffer loop(44100);
  loop.left[44000] = 1.0f;  // 100 frames before the end
  // The first repeat falls on 44000 + 4410 = 48410, which wraps to 4310. The eleventh lands there
  // too at 0.5^11, about 0.0005, which the 1e-3 tolerance absorbs.
  engine::applyEchoLooped(loop, {.delay = 0.1f, .feedback = 0.5f, .mix = 0.5f});
  // First repeats came round (plus, faintly, the ones a whole lap later).
  EXPECT_NEAR(loop.left[4410 - 100], 0.5f, 1e-3f);
  EXPECT_NEAR(loop.left[2 * 4410 - 100], 0.25f, 1e-3f);
  // Ten repeats fill the loop: the tenth lands back on the original.
  EXPECT_NEAR(loop.left[44000], 1.0f + 0.5f * std::pow(0.5f, 9), 1e-4f);
}

TEST(Audio, ClipIsNormalisedToItsPeakAndNeverWraps) {
  engine::StereoBuffer buf(4);
  buf.left = {0.0f, 2.0f, -4.0f, 1.0f};
  buf.right = {0.5f, 0.0f, 0.0f, -1.0f};
  // One gain serves both channels: the peak of 4.0 must become 0.5, so everything is multiplied by
  // 0.125. Samples are interleaved, so index 4 is left[2] and index 1 is right[0], where 0.5
  // becomes 0.0625, or 2048 as an integer.
  AudioClip clip = engine::toClip("x", buf, 0.5f);
  ASSERT_EQ(clip.samples().size(), 8u);
  EXPECT_EQ(clip.samples()[4], -16384);  // the loudest sample lands on the peak
  EXPECT_EQ(clip.samples()[2], 8192);
  EXPECT_EQ(clip.samples()[1], 2048);
  EXPECT_DOUBLE_EQ(clip.seconds(), 4.0 / 44100);
  // A silent buffer has a peak of zero, which cannot be used as a divisor, and must come out as
  // plain zeros.
  AudioClip silent = engine::toClip("s", engine::StereoBuffer(10), 0.9f);
  EXPECT_TRUE(std::all_of(silent.samples().begin(), silent.samples().end(), [](int16_t v) { return v == 0; }));
  AudioClip full = engine::toClip("f", buf, 7.0f);  // a peak above full scale is held at full scale
  EXPECT_EQ(*std::min_element(full.samples().begin(), full.samples().end()), -32767);
}

TEST(Audio, SoundIsLayeredAtItsStartsAndRendersTheSameTwice) {
  engine::SoundDef def{
      .layers = {{.wave = Wave::Sine, .gate = 0.1f, .freq = 300, .env = {0.0f, 0.1f}},
                 {.wave = Wave::Noise, .start = 0.3f, .gate = 0.1f, .freq = 44100, .env = {0.0f, 0.1f}, .pan = 1.0f}}};
  engine::StereoBuffer mix = engine::renderLayers(def);
  EXPECT_NEAR(mix.frames() / kRate, 0.4, 0.001);
  // Returns the largest absolute sample between two times; the caller decides what counts as
  // quiet.
  auto quiet = [&](const std::vector<float>& ch, float from, float to) {
    float p = 0;
    for (size_t i = size_t(from * kRate); i < size_t(to * kRate); ++i) p = std::max(p, std::fabs(ch[i]));
    return p;
  };
  EXPECT_LT(quiet(mix.left, 0.11f, 0.29f), 1e-6f);  // the gap between the layers
  EXPECT_GT(quiet(mix.right, 0.3f, 0.35f), 0.1f);
  EXPECT_LT(quiet(mix.left, 0.3f, 0.4f), 1e-6f);  // panned hard right
  // Equal samples under different names show that the name does not affect the sound and that the
  // noise layer repeats exactly on each render.
  EXPECT_EQ(engine::renderSound("a", def).samples(), engine::renderSound("b", def).samples());
}
