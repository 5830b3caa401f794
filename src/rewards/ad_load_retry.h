#pragma once
// When to try a failed ad load again. Each failure in a row waits twice as
// long as the one before it — 2, 4, 8, 16, 32 s, then 60 s of game time for
// every further one — as ad networks ask of their apps; a load that fills
// starts the count again. Any load made meanwhile by another way (a video
// closed, an interstitial opened) takes the waiting retry's place, so the
// retry of an older failure never runs early on top of a newer one.
namespace zubly {

class AdLoadRetry {
 public:
  static constexpr double kFirstDelay = 2;     // s of game time after the first failure
  static constexpr double kLongestDelay = 60;  // s, the wait never grows beyond it

  // A load failed at game time `now` (s): the wait before the next attempt, s.
  double failed(double now);
  // A load filled: the next failure waits kFirstDelay again.
  void filled() { failures_ = 0; }
  // A load is made (the retry itself or any other): no retry waits any more.
  void loadStarted() { waiting_ = false; }
  // Whether the waiting retry falls due at game time `now` (s).
  bool due(double now) const;

  // The number of the attempt a due retry makes, 1 for the first after a
  // fill, and the wait that led to it, s.
  int attempt() const { return failures_; }
  double delay() const { return delay_; }

 private:
  int failures_ = 0;  // failed loads in a row since the last fill
  double delay_ = 0;  // the wait after the last failure, s
  double dueAt_ = 0;  // game time the waiting retry falls due, s
  bool waiting_ = false;
};

}  // namespace zubly
