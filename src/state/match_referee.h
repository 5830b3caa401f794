#pragma once
// What a dying fighter calls on the battle camera: a request to count the
// fighters left and decide the match shortly after.
namespace zubly {

class MatchReferee {
 public:
  virtual ~MatchReferee() = default;
  virtual void checking() = 0;
};

}  // namespace zubly
