#include "platform/services/local_ad_network.h"

#include <algorithm>
#include <utility>

namespace engine::ads {

// Delays are sums of frame times: allow for their rounding.
constexpr double kTimeSlack = 1e-6;

// What every format shares: the load delay and its answer, the showing on the
// screen, and events posted to the game's queue.
class LocalAdNetwork::Ad {
 public:
  Ad(LocalAdNetwork& network, AdFormat format, std::string adUnitId)
      : network_(network.weak_from_this()), format_(format), adUnitId_(std::move(adUnitId)) {}
  virtual ~Ad() = default;

  void bind(std::weak_ptr<Ad> self) { self_ = std::move(self); }
  AdFormat format() const { return format_; }
  bool onScreen() const { return showId_ != 0; }

  void advance(double seconds) {
    if (loading_ && !destroyed_) {
      loadLeft_ -= seconds;
      if (loadLeft_ <= kTimeSlack) {
        loading_ = false;
        auto net = network_.lock();
        std::string error = net ? net->answerLoad(adUnitId_) : kNotInitialised;
        answered(error);
      }
    }
    if (onScreen()) runOnScreen(seconds);
  }

 protected:
  // The load's answer: an empty error when filled.
  virtual void answered(const std::string& error) = 0;
  // Every frame while on screen.
  virtual void runOnScreen(double /*seconds*/) {}
  // The viewer's close.
  virtual void viewerClosed() {}

  // Starts a load; a load that cannot start reports its failure at once.
  // Returns whether the load started.
  bool startLoad(const std::function<void(const std::string&)>& failed) {
    auto net = network_.lock();
    if (destroyed_ || !net) return false;
    std::string error = !net->initialized_ ? kNotInitialised : adUnitId_.empty() ? kNoAdUnit : "";
    if (!error.empty()) {
      post([failed, error] { failed(error); });
      return false;
    }
    loading_ = true;
    loadLeft_ = net->def_.loadSeconds;
    return true;
  }

  // Runs `what` from the game's event queue, on the main thread. An ad
  // destroyed by then reports nothing, unless it is on screen. `what` may
  // use `this`: it runs only while the ad lives.
  void post(std::function<void()> what) {
    auto net = network_.lock();
    if (!net) return;
    net->events_->post([self = self_, what = std::move(what)] {
      if (auto a = self.lock(); a && (!a->destroyed_ || a->onScreen())) what();
    });
  }
  // The close of an ad taken off screen: reported even when the game had
  // destroyed or let go of the ad while it was shown, which it outlives
  // until then.
  void postClose(std::function<void()> what) {
    auto net = network_.lock();
    if (!net) return;
    net->events_->post([self = self_.lock(), what = std::move(what)] { what(); });
  }
  void setAdUnit(std::string adUnitId) { adUnitId_ = std::move(adUnitId); }
  // A load's answer through the format's two load events.
  void report(const std::string& error, AdEvent<>& loadedEvent, AdEvent<std::string>& failedEvent) {
    if (error.empty())
      post([&loadedEvent] { loadedEvent.fire(); });
    else
      post([&failedEvent, error] { failedEvent.fire(error); });
  }

  void putOnScreen(HouseAd ad) {
    auto net = network_.lock();
    if (!net) return;
    showId_ = net->nextShowId();
    ad.id = showId_;
    ad.format = format_;
    ad.adUnitId = adUnitId_;
    ad.close = [self = self_] {
      if (auto a = self.lock()) a->viewerClosed();
    };
    net->onScreen_.push_back(self_.lock());  // kept alive until it is closed
    if (net->screen_) net->screen_->show(ad);
  }

  void takeOffScreen() {
    if (!onScreen()) return;
    const int id = std::exchange(showId_, 0);
    auto net = network_.lock();
    if (!net) return;
    if (net->screen_) net->screen_->hide(id);
    // Last: this may drop the final hold on the ad.
    auto self = self_.lock();
    std::erase(net->onScreen_, self);
  }

  std::shared_ptr<LocalAdNetwork> network() const { return network_.lock(); }
  double videoSeconds() const {
    auto net = network_.lock();
    return net ? net->def_.videoSeconds : 0;
  }
  void countdown(double secondsLeft) {
    auto net = network_.lock();
    if (net && net->screen_) net->screen_->countdown(showId_, secondsLeft);
  }

  bool loaded_ = false;
  bool destroyed_ = false;
  bool loading_ = false;

 private:
  std::weak_ptr<LocalAdNetwork> network_;
  std::weak_ptr<Ad> self_;
  AdFormat format_;
  std::string adUnitId_;
  double loadLeft_ = 0;
  int showId_ = 0;
};

namespace {

using Ad = LocalAdNetwork::Ad;

class LocalInterstitial : public Interstitial, public Ad {
 public:
  LocalInterstitial(LocalAdNetwork& network, const std::string& adUnitId)
      : Ad(network, AdFormat::Interstitial, adUnitId) {}

  void load(const AdRequest& /*request*/) override {
    if (onScreen()) return;
    loaded_ = false;
    startLoad([this](const std::string& e) { failedToLoad.fire(e); });
  }
  bool isLoaded() const override { return loaded_ && !destroyed_; }
  void show() override {
    auto net = network();
    if (!isLoaded() || !net || net->showingFullScreen()) return;
    loaded_ = false;
    putOnScreen({});
    post([this] { opened.fire(); });
  }
  void destroy() override {
    destroyed_ = true;
    loading_ = loaded_ = false;
  }

 private:
  void answered(const std::string& error) override {
    loaded_ = error.empty();
    report(error, loaded, failedToLoad);
  }
  void viewerClosed() override {
    if (!onScreen()) return;
    postClose([this] { closed.fire(); });
    takeOffScreen();
  }
};

class LocalRewardedVideo : public RewardedVideo, public Ad {
 public:
  explicit LocalRewardedVideo(LocalAdNetwork& network) : Ad(network, AdFormat::RewardedVideo, "") {}

  void load(const AdRequest& /*request*/, const std::string& adUnitId) override {
    if (onScreen()) return;
    loaded_ = false;
    setAdUnit(adUnitId);
    startLoad([this](const std::string& e) { failedToLoad.fire(e); });
  }
  bool isLoaded() const override { return loaded_; }
  void show() override {
    auto net = network();
    if (!loaded_ || !net || net->showingFullScreen()) return;
    loaded_ = false;
    left_ = videoSeconds();
    HouseAd ad;
    ad.seconds = left_;
    putOnScreen(ad);
    post([this] { opening.fire(); });
    post([this] { started.fire(); });
  }

 private:
  void answered(const std::string& error) override {
    loaded_ = error.empty();
    report(error, loaded, failedToLoad);
  }
  // Run to its end, the video pays: completed, rewarded, then closed.
  void runOnScreen(double seconds) override {
    left_ -= seconds;
    if (left_ > kTimeSlack) {
      countdown(left_);
      return;
    }
    countdown(0);
    post([this] { completed.fire(); });
    post([this] { rewarded.fire(Reward{"reward", 1}); });
    post([this] { closed.fire(); });
    takeOffScreen();
  }
  // Closed early: no reward.
  void viewerClosed() override {
    if (!onScreen()) return;
    post([this] { closed.fire(); });
    takeOffScreen();
  }

  double left_ = 0;  // s until the reward
};

class LocalBanner : public Banner, public Ad {
 public:
  LocalBanner(LocalAdNetwork& network, const std::string& adUnitId, AdSize size, AdPosition position)
      : Ad(network, AdFormat::Banner, adUnitId), size_(size), position_(position) {}

  // A banner on screen stays there while a new load runs.
  void load(const AdRequest& /*request*/) override {
    startLoad([this](const std::string& e) { failedToLoad.fire(e); });
  }
  void destroy() override {
    destroyed_ = true;
    loading_ = false;
    takeOffScreen();
  }

 private:
  // A filled banner shows itself.
  void answered(const std::string& error) override {
    if (error.empty() && !onScreen()) {
      HouseAd ad;
      ad.size = size_;
      ad.position = position_;
      putOnScreen(ad);
    }
    report(error, loaded, failedToLoad);
  }

  AdSize size_;
  AdPosition position_;
};

}  // namespace

LocalAdNetwork::LocalAdNetwork(LocalAdDef def, std::shared_ptr<EventQueue> events)
    : def_(def), events_(std::move(events)), rng_(def.seed) {}

LocalAdNetwork::~LocalAdNetwork() = default;

// Without an application identifier there is nothing to serve ads for.
void LocalAdNetwork::initialize(const std::string& appId) { initialized_ = !appId.empty(); }

template <class T>
static std::shared_ptr<T> track(std::shared_ptr<T> ad, std::vector<std::weak_ptr<LocalAdNetwork::Ad>>& list) {
  ad->bind(ad);
  list.push_back(ad);
  return ad;
}

RewardedVideo& LocalAdNetwork::rewardedVideo() {
  if (!video_) video_ = track(std::make_shared<LocalRewardedVideo>(*this), ads_);
  return *video_;
}

std::shared_ptr<Interstitial> LocalAdNetwork::createInterstitial(const std::string& adUnitId) {
  return track(std::make_shared<LocalInterstitial>(*this, adUnitId), ads_);
}

std::shared_ptr<Banner> LocalAdNetwork::createBanner(const std::string& adUnitId, AdSize size, AdPosition position) {
  return track(std::make_shared<LocalBanner>(*this, adUnitId, size, position), ads_);
}

void LocalAdNetwork::advance(double seconds) {
  std::erase_if(ads_, [](const std::weak_ptr<Ad>& a) { return a.expired(); });
  // A copy: an ad's step may drop it or make another.
  std::vector<std::shared_ptr<Ad>> live;
  for (auto& w : ads_)
    if (auto a = w.lock()) live.push_back(std::move(a));
  for (auto& a : live) a->advance(seconds);
}

bool LocalAdNetwork::showingFullScreen() const {
  return std::any_of(onScreen_.begin(), onScreen_.end(),
                     [](const std::shared_ptr<Ad>& a) { return a->format() != AdFormat::Banner; });
}

std::string LocalAdNetwork::answerLoad(const std::string& /*adUnitId*/) {
  // One draw per answer, so the fill rate holds over many loads.
  double draw = std::uniform_real_distribution<double>(0.0, 1.0)(rng_);
  return draw < def_.fill.rate ? "" : kNoFill;
}

}  // namespace engine::ads
