#include "menu/menucamera.h"

#include <set>
#include <string>

#include "menu/connectivity_probe.h"
#include "menu/hat_display.h"
#include "menu/rank_ladder.h"
#include "platform/game.h"
#include "platform/ui/widgets.h"
#include "state/save_access.h"
#include "state/save_defaults.h"
#include "state/vocabulary.h"
#include "ui/refs.h"
#include "ui/soundforever.h"

namespace zubly {

namespace {

std::string deviceLanguage(const engine::Game& game) {
  const auto& language = game.services().language;
  return defaultLanguageCode(language ? language->preferred() : std::vector<std::string>{});
}

// The draws of the rating base around the scene's: one of three ways, each
// equally likely, the third keeping the base as it is.
int32_t drawnBase(int32_t base, engine::Random& random) {
  switch (random.range(1, 3)) {
    case 1: return saturatingAdd(base, random.range(-137, 136));
    case 2: return saturatingAdd(base, random.range(-107, 176));
    default: return base;
  }
}

}  // namespace

void menucamera::onCreate() {
  endialog = captions::speech(CaptionCopy::Menu, Language::English);
  rudialog = captions::speech(CaptionCopy::Menu, Language::Russian);
}

void menucamera::onStart() {
  const SaveFiles saves = saveFilesOf(game());
  // A probe started ahead and still under way is not waited for: the rating
  // shows offline until its answer comes (onFrame).
  if (probe && probe->url() == probeAddress && !probe->done())
    pendingProbe_ = std::move(probe);
  else
    wifi = !GetHtmlFromUri(probeAddress).empty();

  // Which files get their defaults, told before they are written.
  std::set<std::string> absent;
  for (const char* file : kStartupOrder)
    if (!saves.exists(file)) absent.insert(file);
  writeAbsentDefaults(saves, deviceLanguage(game()), topscore, &game().log());

  showCoins(saves, absent.count(files::kCoins));
  startMusic(saves, absent.count(files::kMusic));
  setLanguage(saves, absent.count(files::kLanguage));
  showRank(saves, absent.count(files::kRank));
  drawRatingBase(saves, absent.count(files::kRating));
  showHatOffer(saves, absent.count(files::kHatAd));
  showNickname(saves, absent.count(files::kNickname));
  showStoredHat(saves, absent.count(files::kHat));
}

// The coin label shows the file's line as stored. A line that is no number
// shows the balance every coin change counts from then: the default.
void menucamera::showCoins(const SaveFiles& saves, bool absent) {
  std::optional<std::string> line = absent ? std::nullopt : saves.readFirstLine(files::kCoins);
  setLabel(view->text1, line && parseInt32(*line) ? *line : std::to_string(defaults::kCoins));
}

void menucamera::startMusic(const SaveFiles& saves, bool absent) {
  if (!absent) pipka = saves.readFirstLine(files::kMusic).value_or("");
  const std::string word = absent ? words::kOn : pipka;
  if (word != words::kOn && word != words::kOff) return;
  if (auto* toggle = componentOf<engine::Toggle>(view->checkbox)) toggle->isOn = word == words::kOn;
  if (word == words::kOn)
    if (soundforever* music = findMusicPlayer(game())) music->StartMusic();
}

// A stored language is applied as stored. A new one follows the device, and
// the rank labels get rank 1's titles in it, as a first start has rank 1.
void menucamera::setLanguage(const SaveFiles& saves, bool absent) {
  if (!absent) {
    pipka = saves.readFirstLine(files::kLanguage).value_or("");
    if (std::optional<Language> language = languageOf(pipka)) applyLanguage(*language);
    return;
  }
  const Language language = *languageOf(deviceLanguage(game()));
  applyLanguage(language);
  showRankTitles(view->ranks, ladder::kLowest, language, NextTitle::AsNext);
  // The rank's titles follow in the same language even when the rank file
  // was kept: a rank above 1 must not wear rank 1's titles.
  pipka = codeOf(language);
}

void menucamera::applyLanguage(Language language) {
  if (auto* drop = componentOf<engine::Dropdown>(view->Drop)) drop->value = optionOf(language);
  language == Language::English ? toenglish() : torussian();
}

void menucamera::showRank(const SaveFiles& saves, bool absent) {
  levelup = absent ? defaults::kRank : ladder::heldRank(saves.readInt(files::kRank));
  showRankNumbers(view->ranks, levelup);
  if (std::optional<Language> language = languageOf(pipka))
    showRankTitles(view->ranks, levelup, *language, NextTitle::AsNext);
}

// Each visit draws the stored base afresh around the scene's, so it never
// drifts; a first visit stores the scene's base itself.
void menucamera::drawRatingBase(const SaveFiles& saves, bool absent) {
  if (!absent) saves.replace(files::kRating, drawnBase(topscore, game().random()));
  refreshtop();
}

void menucamera::showHatOffer(const SaveFiles& saves, bool absent) {
  forhat = absent ? defaults::kHatAd : saves.readInt(files::kHatAd).value_or(-1);
  if (forhat == 0 || forhat == 1) setShown(adhat, forhat == 0);
}

// The nickname field holds one line of valid UTF-8 of at most 16
// characters; the label shows what the field holds.
void menucamera::showNickname(const SaveFiles& saves, bool absent) {
  const std::string name = absent ? defaults::kNickname : saves.readFirstLine(files::kNickname).value_or("");
  auto* field = componentOf<engine::InputField>(view->InputF);
  if (field) field->setText(name);
  setLabel(view->text2, field ? field->text() : name);
}

void menucamera::showStoredHat(const SaveFiles& saves, bool absent) {
  hat = absent ? defaults::kHat : saves.readInt(files::kHat).value_or(0);
  sethat();
}

void menucamera::sethat() { showOnlyHat(*this, hat); }

void menucamera::toenglish() {
  applyCaptions(view->captions, Language::English, CaptionCopy::Menu, endialog, game().random());
}
void menucamera::torussian() {
  applyCaptions(view->captions, Language::Russian, CaptionCopy::Menu, rudialog, game().random());
}

void menucamera::onFrame() {
  if (!pendingProbe_ || !pendingProbe_->done()) return;
  wifi = !probe::pageStart(pendingProbe_->wait()).empty();
  pendingProbe_.reset();
  refreshtop();
}

std::string menucamera::GetHtmlFromUri(const std::string& resource) {
  std::shared_ptr<engine::BackgroundFetch> fetch = std::move(probe);
  if (!fetch || fetch->url() != resource)
    fetch = std::make_shared<engine::BackgroundFetch>(*game().services().ahead, game().services().http,
                                                      probe::requestFor(resource));
  return probe::pageStart(fetch->wait());
}

// The place is the base minus the coins on the coin label, in 64 bits, so
// no coin count can wrap it. Within 99 of the base the player is in the
// TOP100; further down, a player with fewer than 800 coins gets a sad face
// instead of a number.
void menucamera::refreshtop() {
  if (std::optional<int32_t> base = saveFilesOf(game()).readInt(files::kRating)) topscore = *base;
  const std::optional<std::string> coinText = labelOf(view->text1);
  const std::optional<int32_t> coins = coinText ? parseInt32(*coinText) : std::nullopt;
  if (coins) {
    const int64_t place = int64_t{topscore} - *coins;
    std::string word = place <= 99 ? "TOP100" : *coins >= 800 ? std::to_string(place) : ":(";
    setLabel(top, wifi ? word : "???");
  }
  setLabel(wini, coinText.value_or(""));
}

void menucamera::showCoins(int32_t coins) {
  setLabel(view->text1, std::to_string(coins));
  refreshtop();
}

void refreshRating(const engine::Game& game) {
  if (engine::Object* camera = game.findWithTag(tags::kMainCamera))
    if (auto* controller = camera->get<menucamera>()) controller->refreshtop();
}

void showCoins(const engine::Game& game, int32_t coins) {
  if (engine::Object* camera = game.findWithTag(tags::kMainCamera))
    if (auto* controller = camera->get<menucamera>()) controller->showCoins(coins);
}

}  // namespace zubly
