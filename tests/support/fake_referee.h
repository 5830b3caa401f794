#pragma once
// The battle camera's side of a fighter's death report: it only counts them.
#include "platform/behaviour.h"
#include "state/match_referee.h"

namespace zubly::test {

struct FakeReferee : engine::Behaviour, zubly::MatchReferee {
  int calls = 0;
  void checking() override { ++calls; }
};

}  // namespace zubly::test
