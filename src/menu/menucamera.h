#pragma once
// The main menu's controller, on the menu camera (tag "MainCamera"). Before
// the menu's first frame it probes whether the device is online, writes the
// default of every absent save file, and fills the menu with the player's
// status: coins, music switch, language, rank, rating, hat offer, nickname
// and hat. It also owns the rating display, which the rank purchase and the
// lucky spin ask it to redraw, and shows the coins a rewarded video pays.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "menu/menu_captions.h"
#include "menu/menu_view.h"
#include "platform/behaviour.h"
#include "platform/services/background_fetch.h"
#include "state/coin_display.h"
#include "state/loadout.h"

namespace zubly {

class SaveFiles;

class menucamera : public engine::Behaviour, public CoinDisplay {
 public:
  // The hero's speech lines, filled at creation.
  std::vector<std::string> rudialog, endialog;
  // The hats on the menu's picture of the hero.
  loadout::HatRefs hats;  // hat1 ... hat11
  // The menu's captions, rank labels, settings widgets, coin and nickname
  // labels, which the rank purchase and the settings panel fill too.
  std::shared_ptr<const MenuView> view;
  // Rating label, the rating's coin label, hat offer.
  engine::ObjectRef top, wini, adhat;
  // The rating base: the scene's value until a rating refresh reads the file.
  int32_t topscore = 0;
  // The connectivity probe's page (a setting), and the probe of it that the
  // scene's load started ahead, if any.
  std::string probeAddress;
  std::shared_ptr<engine::BackgroundFetch> probe;

  void onCreate() override;
  // The start-up.
  void onStart() override;
  // Takes the answer of a probe the start-up did not wait for, once it is in.
  void onFrame() override;

  // The start of the page at `resource`: 80 characters, or empty when it
  // cannot be fetched. Takes the probe started ahead when it is of that page.
  std::string GetHtmlFromUri(const std::string& resource);
  // Reads the rating base again and redraws the rating labels.
  void refreshtop();
  // The coin label shows `coins`, and the rating is redrawn for them.
  void showCoins(int32_t coins) override;

  // What the start-up found.
  bool online() const { return wifi; }
  // Whether the probe started ahead is still awaited (the rating shows offline meanwhile).
  bool probing() const { return pendingProbe_ != nullptr; }
  const std::string& lastWord() const { return pipka; }

 private:
  void showCoins(const SaveFiles& saves, bool absent);
  void startMusic(const SaveFiles& saves, bool absent);
  void setLanguage(const SaveFiles& saves, bool absent);
  void showRank(const SaveFiles& saves, bool absent);
  void drawRatingBase(const SaveFiles& saves, bool absent);
  void showHatOffer(const SaveFiles& saves, bool absent);
  void showNickname(const SaveFiles& saves, bool absent);
  void showStoredHat(const SaveFiles& saves, bool absent);
  void applyLanguage(Language language);
  void sethat();
  void toenglish();
  void torussian();

  std::shared_ptr<engine::BackgroundFetch> pendingProbe_;  // under way when the start-up ran
  int32_t levelup = 0;
  int32_t hat = 0;
  int32_t forhat = 0;
  bool wifi = false;
  std::string pipka;
};

// Asks the menu controller (on the shown object tagged "MainCamera") to
// redraw the rating, as the rank purchase and the lucky spin do after the
// coins change; nothing without one.
void refreshRating(const engine::Game& game);
// Shows `coins` on the menu's coin label and redraws the rating (which
// repeats them): what every money move in the menu does the moment the
// coin file changes.
void showCoins(const engine::Game& game, int32_t coins);

}  // namespace zubly
