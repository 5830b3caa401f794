#pragma once
// A mobile advertising network as the game sees it, with the operations such
// a network's SDK offers: initialise with the application identifier; one
// app-wide rewarded-video object with eight events; interstitials per ad-unit
// identifier with five events; banners as wide as the screen, at its top or
// bottom. The game calls it on the main thread only, and every event reaches
// its handlers on the main thread, from the game's event queue
// (event_queue.h), never inside the call that caused it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ads {

// Targeting of one load. A request made with no fields set is the network's
// default request.
struct AdRequest {
  std::vector<std::string> keywords;
  bool childDirected = false;
};

// What a rewarded video reports as earned (the network's own words).
struct Reward {
  std::string type;
  double amount = 0;
};

// One event's handlers, called in the order they subscribed.
template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(const Args&...)>;
  void subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
  // A handler may subscribe more while this runs; those wait for the next one.
  void fire(const Args&... args) const {
    const std::vector<Handler> now = handlers_;
    for (const Handler& h : now) h(args...);
  }
  size_t subscribers() const { return handlers_.size(); }

 private:
  std::vector<Handler> handlers_;
};

// The app's one rewarded-video object. A video shown to its end earns the
// reward (rewarded, then closed); a video closed early reports only closed.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  AdEvent<> loaded;
  AdEvent<std::string> failedToLoad;  // the network's message
  AdEvent<> opening;
  AdEvent<> started;
  AdEvent<> closed;
  AdEvent<Reward> rewarded;
  AdEvent<> leftApplication;
  AdEvent<> completed;

  virtual void load(const AdRequest& request, const std::string& adUnitId) = 0;
  virtual bool isLoaded() const = 0;
  // Shows the loaded video; nothing when none is loaded.
  virtual void show() = 0;
};

// A full-screen ad for one ad unit.
class Interstitial {
 public:
  virtual ~Interstitial() = default;
  AdEvent<> loaded;
  AdEvent<std::string> failedToLoad;
  AdEvent<> opened;
  AdEvent<> closed;
  AdEvent<> leftApplication;

  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  // Shows the loaded ad; nothing when it is not loaded.
  virtual void show() = 0;
  // Frees the ad; later calls do nothing and it reports nothing more. One
  // already on screen stays until the viewer closes it and still reports its
  // opening and its close.
  virtual void destroy() = 0;
};

// Canvas units; kFullWidth spans the screen.
struct AdSize {
  static constexpr float kFullWidth = -1;
  float width = kFullWidth;
  float height = 50;
};

enum class AdPosition { Top, Bottom };

// A strip ad that shows itself when a load fills and stays until destroyed.
class Banner {
 public:
  virtual ~Banner() = default;
  AdEvent<> loaded;
  AdEvent<std::string> failedToLoad;

  virtual void load(const AdRequest& request) = 0;
  virtual void destroy() = 0;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual void initialize(const std::string& appId) = 0;
  // The one rewarded-video object of the app, the same on every call.
  virtual RewardedVideo& rewardedVideo() = 0;
  virtual std::shared_ptr<Interstitial> createInterstitial(const std::string& adUnitId) = 0;
  virtual std::shared_ptr<Banner> createBanner(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
  // Game time passing (every frame that runs, also while the scene is held);
  // a network that keeps its own time ignores it.
  virtual void advance(double /*seconds*/) {}
};

}  // namespace engine::ads
