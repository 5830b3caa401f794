#include "rewards/ad_load_retry.h"

#include <algorithm>
#include <cmath>

namespace zubly {

double AdLoadRetry::failed(double now) {
  ++failures_;
  // 2^(n-1) × the first delay, capped; the exponent is capped first so that
  // a long run of failures cannot overflow it.
  delay_ = std::min(kLongestDelay, kFirstDelay * std::exp2(std::min(failures_ - 1, 16)));
  dueAt_ = now + delay_;
  waiting_ = true;
  return delay_;
}

bool AdLoadRetry::due(double now) const { return waiting_ && now >= dueAt_; }

}  // namespace zubly
