#pragma once
// An ad network that needs no network: loads finish after a short delay of
// game time and fill at a configured rate; filled ads are house ads shown on
// a screen that the game supplies (house_ad_screen.h). It keeps the load,
// fill and show state of every ad and a rewarded video's countdown, and
// reports every event through the game's event queue, as a real network's
// SDK would from its own threads.
//
// Failed loads report a message: "No fill" when the draw misses, "The ad
// network is not initialised" before initialize() with an application
// identifier, "No ad unit identifier" for an empty one. Only one full-screen
// ad is on screen at a time: a show while one is up does nothing.
// Make it with std::make_shared: its ads hold weak references to it.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/services/ad_network.h"
#include "platform/services/event_queue.h"
#include "platform/services/house_ad_screen.h"

namespace engine::ads {

// How often a load is filled: 1 always, 0 never, anything between a chance.
struct AdFill {
  double rate = 1.0;
  static AdFill always() { return {1.0}; }
  static AdFill never() { return {0.0}; }
};

struct LocalAdDef {
  AdFill fill;
  double loadSeconds = 1.0;   // s of game time from a load to its answer
  double videoSeconds = 5.0;  // s a rewarded video runs before it pays
  uint64_t seed = 1;          // the fill draws, apart from the game's randomness
};

inline constexpr const char* kNoFill = "No fill";
inline constexpr const char* kNotInitialised = "The ad network is not initialised";
inline constexpr const char* kNoAdUnit = "No ad unit identifier";

class LocalAdNetwork : public AdNetwork, public std::enable_shared_from_this<LocalAdNetwork> {
 public:
  LocalAdNetwork(LocalAdDef def, std::shared_ptr<EventQueue> events);
  ~LocalAdNetwork() override;

  // Without a screen the ads run their course unseen.
  void setScreen(std::shared_ptr<HouseAdScreen> screen) { screen_ = std::move(screen); }
  // The fill of every load answered from now on (a network that comes back
  // after a dry spell, or goes dry).
  void setFill(AdFill fill) { def_.fill = fill; }

  void initialize(const std::string& appId) override;
  RewardedVideo& rewardedVideo() override;
  std::shared_ptr<Interstitial> createInterstitial(const std::string& adUnitId) override;
  std::shared_ptr<Banner> createBanner(const std::string& adUnitId, AdSize size, AdPosition position) override;
  void advance(double seconds) override;

  // Whether a full-screen ad is on screen now.
  bool showingFullScreen() const;

  class Ad;  // the state every format shares

 private:
  friend class Ad;
  // The load's answer: the empty string when filled, else why not.
  std::string answerLoad(const std::string& adUnitId);
  int nextShowId() { return ++shows_; }

  LocalAdDef def_;
  std::shared_ptr<EventQueue> events_;
  std::shared_ptr<HouseAdScreen> screen_;
  std::mt19937_64 rng_;
  bool initialized_ = false;
  int shows_ = 0;
  std::shared_ptr<RewardedVideo> video_;
  // Every ad made; an ad the game has let go of is dropped unless on screen.
  std::vector<std::weak_ptr<Ad>> ads_;
  std::vector<std::shared_ptr<Ad>> onScreen_;
};

}  // namespace engine::ads
