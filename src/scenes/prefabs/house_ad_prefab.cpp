/*
 * Builds the ads as trees of screen objects. Both builders start from adRoot, then hang pictures,
 * captions and buttons under the root or under the poster, badge and timer, so an inner Place is
 * measured from its parent's centre, with y growing upwards. What callers need later comes back as
 * object references: the root, and for a video the countdown text. Prize amounts are worked out
 * from the wheel's sectors at build time, so the captions follow the wheel.
 */
#include "scenes/prefabs/house_ad_prefab.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/game.h"
#include "platform/scene_hold.h"
#include "platform/ui/widgets.h"
#include "scenes/prefabs/ui_kit.h"
#include "state/vocabulary.h"

namespace zubly {

namespace {

using engine::Anchor;
using ui::Place;

// Above every scene's screen objects (the battle's panels sit at 20).
constexpr int kAdLayer = 1000;
// Canvas units. The dim layer and the banner are as wide as the veils laid
// over the whole screen; the poster is the art's own size.
constexpr engine::Vec2 kBackdropSize{ui::kCoverAll.x, 720};
constexpr engine::Vec2 kPosterSize{880, 560};
constexpr float kBannerWidth = ui::kCoverAll.x;

struct Captions {
  std::string title, line;
};

// The lucky wheel's best prize, from its sectors.
int bestPrize() {
  // Sectors are texts, so they are compared as numbers: "9" against "10" gives 10, where comparing
  // texts would pick "9". std::stoi throws on a sector that doesn't begin with a number.
  int best = 0;
  for (const char* sector : names::kPrizeSectors) best = std::max(best, std::stoi(sector));
  return best;
}

Captions captionsFor(HouseAdCreative creative, bool russian) {
  const std::string prize = std::to_string(bestPrize());
  // Whatever isn't Arenas gets the wheel's words. posterArt falls back the same way, so a new
  // creative needs a branch in both or its picture and words will disagree.
  if (creative == HouseAdCreative::Arenas)
    return russian ? Captions{"Тебя ждут новые арены", "Побеждай, покупай ранги и открывай все карты"}
                   : Captions{"New arenas are waiting", "Win battles, buy ranks and open every map"};
  return russian ? Captions{"Крути колесо удачи!", "До " + prize + " монет за один поворот в главном меню"}
                 : Captions{"Spin the lucky wheel!", "Up to " + prize + " coins a spin, in the main menu"};
}

const char* posterArt(HouseAdCreative creative) {
  return creative == HouseAdCreative::Arenas ? "art/ads/ad_arenas.svg" : "art/ads/ad_spin.svg";
}

// Hands the object back so that the caller can keep a reference to it or recolour its label.
engine::Object& text(engine::Game& game, const char* name, const std::string& caption, float size, const Place& at,
                     engine::Object& parent, bool bold = false) {
  engine::Object& o = ui::label(game, name, caption, size, at, &parent);
  o.get<engine::TextLabel>()->bold = bold;
  return o;
}

// A root that lives above every scene: kept across loads, running and
// taking touches while the scene is held.
engine::Object& adRoot(engine::Game& game, const char* name, const char* art, const Place& place) {
  engine::Object& root = ui::image(game, name, art, place);
  game.keepAcrossScenes(root);
  game.putInOverlay(root);
  return root;
}

}  // namespace

std::string countdownCaption(bool russian, double secondsLeft) {
  // Negative time counts as 0. The tiny subtraction absorbs rounding noise: 2.3 gives 3, but
  // 2.0000000005 gives 2, where a bare ceil would give 3. At 0 the result is still 0.
  const std::string n = std::to_string(static_cast<int>(std::ceil(std::max(0.0, secondsLeft) - 1e-9)));
  return russian ? "Награда через " + n + " с" : "Reward in " + n + " s";
}

FullScreenAd buildFullScreenAd(engine::Game& game, const FullScreenAdDef& def) {
  FullScreenAd ad;
  engine::Object& root = adRoot(game, def.video ? "adrewarded" : "adinterstitial", "art/ads/ad_backdrop.svg",
                                Place{{0, 0}, kBackdropSize, Anchor::Center, kAdLayer});
  root.add<engine::SceneHold>();
  ad.root = root.ref();

  engine::Object& poster = ui::image(game, "adposter", posterArt(def.creative),
                                     Place{{0, 0}, kPosterSize, Anchor::Center, kAdLayer}, &root);
  const Captions words = captionsFor(def.creative, def.russian);
  // The title covers y from -188 to -132 and the line below it -228 to -188, so they touch without
  // overlapping; a taller title box needs the line moved down.
  text(game, "adtitle", words.title, 44, Place{{0, -160}, {780, 56}, Anchor::Center, kAdLayer}, poster, true);
  text(game, "adline", words.line, 26, Place{{0, -208}, {780, 40}, Anchor::Center, kAdLayer}, poster);

  engine::Object& badge = ui::image(game, "adbadge", "art/ads/ad_badge.svg",
                                    Place{{-340, 236}, {140, 42}, Anchor::Center, kAdLayer}, &poster);
  text(game, "adbadgetext", def.russian ? "Реклама" : "Ad", 22, Place{{0, 2}, {130, 34}, Anchor::Center, kAdLayer},
       badge, true);

  // For an interstitial ad.countdown stays as FullScreenAd initialises it. The plate spans x from
  // 20 to 340 on the poster, which leaves 22 units before the close button begins at 362.
  if (def.video) {
    engine::Object& timer = ui::image(game, "adtimer", "art/ads/ad_timer.svg",
                                      Place{{180, 236}, {320, 64}, Anchor::Center, kAdLayer}, &poster);
    ad.countdown = text(game, "adcountdown", countdownCaption(def.russian, def.seconds), 22,
                        Place{{20, 0}, {260, 44}, Anchor::Center, kAdLayer}, timer)
                       .ref();
  }

  // The centre lies near the poster's top right corner, so the button's edges reach 446 and 286, 6
  // units past the poster's 440 and 280.
  engine::Object& close = ui::button(game, "adclose", "art/ads/ad_close.svg",
                                     Place{{404, 244}, {84, 84}, Anchor::Center, kAdLayer}, "", &poster);
  close.get<engine::Button>()->onRelease = def.close;
  close.add<engine::BackButton>();
  return ad;
}

engine::ObjectRef buildBannerAd(engine::Game& game, const BannerAdDef& def) {
  const Anchor anchor = def.top ? Anchor::Top : Anchor::Bottom;
  // Shifts the centre inwards by half the height, so the strip lies flush with its screen edge: a
  // height of 50 gives -25 at the top and 25 at the bottom.
  const float y = def.top ? -def.height / 2 : def.height / 2;
  engine::Object& root = adRoot(game, "adbanner", "art/ads/ad_banner.svg",
                                Place{{0, y}, {kBannerWidth, def.height}, anchor, kAdLayer});
  // Takes the taps on the strip, so nothing under it is pressed by them.
  ui::element(game, "adbannertouch", Place{{0, 0}, {kBannerWidth, def.height}, Anchor::Center, kAdLayer}, &root)
      .add<engine::Button>();
  // Sizes scale with the height but x positions are fixed. At 50 the icon is 40 wide and the badge
  // 96 by 30, with a gap between them; from a height of about 66 they meet.
  const float iconSize = def.height * 0.8f;
  engine::Object& badge = ui::image(game, "adbannerbadge", "art/ads/ad_badge.svg",
                                    Place{{-420, 0}, {iconSize * 2.4f, iconSize * 0.75f}, Anchor::Center, kAdLayer},
                                    &root);
  text(game, "adbannerbadgetext", def.russian ? "Реклама" : "Ad", def.height * 0.3f,
       Place{{0, 1}, {iconSize * 2.2f, iconSize * 0.6f}, Anchor::Center, kAdLayer}, badge, true);
  ui::image(game, "adbannericon", "art/ui/coin.svg", Place{{-330, 0}, {iconSize, iconSize}, Anchor::Center, kAdLayer},
            &root);
  const std::string prize = std::to_string(bestPrize());
  text(game, "adbannertext",
       def.russian ? "Колесо удачи: до " + prize + " монет за поворот!"
                   : "Lucky spin: up to " + prize + " coins a spin!",
       def.height * 0.5f, Place{{20, 0}, {640, def.height}, Anchor::Center, kAdLayer}, root, true)
      .get<engine::TextLabel>()
      ->color = {1.0f, 0.86f, 0.35f, 1};
  return root.ref();
}

HouseAdBuilders houseAdBuilders() {
  return {.fullScreen = buildFullScreenAd, .banner = buildBannerAd, .countdownCaption = countdownCaption};
}

}  // namespace zubly
