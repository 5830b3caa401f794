/*
 * Builds a game on local services, then lets a test tap its shown objects by name and read its log
 * and labels. The ad network is given the same event queue as the game, so the queue and the
 * network are made first; the house ads and the scenes are registered once the game exists.
 */
#include "support/ad_rig.h"

#include "platform/services/desktop_services.h"
#include "platform/ui/widgets.h"
#include "rewards/house_ad_overlay.h"
#include "scenes/prefabs/house_ad_prefab.h"
#include "scenes/scene_list.h"
#include "support/source_assets.h"

namespace zubly::test {

AdRig::AdRig(double fill) {
  engine::Services s;
  s.assets = sourceAssets();  // the battle maps, for a battle after the menu
  s.dataFolder = std::make_shared<engine::FixedDataFolder>(folder.path());
  s.preferences = std::make_shared<engine::FilePreferenceStore>(folder.path() + "/preferences.txt");
  s.events = std::make_shared<engine::EventQueue>();
  s.app = app = std::make_shared<engine::FlagAppControl>();
  network = makeLocalAdNetwork(s.events, 1, fill);
  s.ads = network;
  audio = new RecordingAudio;
  game = std::make_unique<engine::Game>(s, 1, std::unique_ptr<engine::AudioBackend>(audio));
  game->log().setEcho(false);
  showHouseAdsIn(*game, *network, houseAdBuilders());
  registerScenes(*game);
}

bool AdRig::tap(const std::string& name) {
  engine::Object* o = game->findShownByName(name);
  if (!o) return false;
  game->pointerDown(1, *o);
  game->pointerUp(1);
  return true;
}

std::vector<std::string> AdRig::linesFrom(size_t from) const {
  const auto& all = game->log().lines();
  // A mark beyond the end is cut to the log's size, which gives an empty list instead of an
  // iterator out of range.
  return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
}

std::string AdRig::textOf(const std::string& name) const {
  engine::Object* o = game->findShownByName(name);
  auto* label = o ? o->get<engine::TextLabel>() : nullptr;
  return label ? label->text : "(none)";
}

}  // namespace zubly::test
