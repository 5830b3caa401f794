/*
 * Applies the panel's widgets on release: music first, then nickname, then language, each stored
 * in its own file. The language step also switches the captions, and the rank titles follow, in
 * the language whose code pipka holds.
 */
#include "menu/savesetting.h"

#include "menu/rank_ladder.h"
#include "platform/game.h"
#include "platform/ui/widgets.h"
#include "state/save_access.h"
#include "ui/refs.h"
#include "ui/soundforever.h"

namespace zubly {

void savesetting::onCreate() {
  endialog = captions::speech(CaptionCopy::Settings, Language::English);
  rudialog = captions::speech(CaptionCopy::Settings, Language::Russian);
}

void savesetting::onPointerUp() {
  const SaveFiles saves = saveFilesOf(game());

  // A missing checkbox counts as music off: the player is stopped and the off word stored.
  const auto* toggle = componentOf<engine::Toggle>(view->checkbox);
  const bool musicOn = toggle && toggle->isOn;
  if (soundforever* music = findMusicPlayer(game())) {
    if (musicOn) {
      music->StartMusic();
      music->PlayMusic();
    } else {
      music->StopMusic();
    }
  }
  saves.replace(files::kMusic, musicOn ? words::kOn : words::kOff);

  const auto* field = componentOf<engine::InputField>(view->InputF);
  const std::string name = field ? field->text() : std::string();
  saves.replace(files::kNickname, name);
  setLabel(view->text2, name);

  const auto* drop = componentOf<engine::Dropdown>(view->Drop);
  // An option that maps to no language leaves pipka, the language file and the captions as they
  // were.
  if (std::optional<Language> language = languageOfOption(drop ? drop->value : -1)) {
    pipka = codeOf(*language);
    saves.replace(files::kLanguage, pipka);
    *language == Language::English ? toenglish() : torussian();
  }

  // Must follow the language step, which sets the pipka that the titles are chosen by.
  forsetting();
  setShown(panel, false);
}

// The settings panel spells the next rank's Russian title plainly.
void savesetting::forsetting() {
  // No stored rank, or one off the ladder such as 12, becomes 1, so showRankTitles gets a rank
  // from 1 to 10.
  levelup = ladder::heldRank(saveFilesOf(game()).readInt(files::kRank));
  if (std::optional<Language> language = languageOf(pipka))
    showRankTitles(view->ranks, levelup, *language, NextTitle::Plain);
}

void savesetting::toenglish() {
  applyCaptions(view->captions, Language::English, CaptionCopy::Settings, endialog, game().random());
}
void savesetting::torussian() {
  applyCaptions(view->captions, Language::Russian, CaptionCopy::Settings, rudialog, game().random());
}

}  // namespace zubly
