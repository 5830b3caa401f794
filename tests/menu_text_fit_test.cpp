// Every text the menu can show fits its box, in English and in Russian:
// each label is drawn, as the game draws it, with every text that the
// captions, the speech lists, the rank ladder and the status can put there.
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "arena/battle_captions.h"
#include "arena/hint_captions.h"
#include "menu/menu_captions.h"
#include "menu/rank_ladder.h"
#include "menu_fixture.h"
#include "platform/game.h"
#include "platform/render/text_box.h"
#include "platform/render/text_renderer.h"
#include "platform/services/desktop_services.h"
#include "platform/ui/canvas.h"
#include "scenes/scene_list.h"
#include "state/language.h"
#include "support/source_assets.h"
#include "support/temp_folder.h"
#include "ui/language_text.h"

using menutest::MenuRig;
using zubly::CaptionCopy;
using zubly::Language;
namespace captions = zubly::captions;
namespace ladder = zubly::ladder;

namespace {

using Texts = std::vector<std::string>;

std::map<std::string, Texts> possibleTexts() {
  std::map<std::string, Texts> t;
  for (const captions::Row& row : captions::kRows)
    for (CaptionCopy copy : {CaptionCopy::Menu, CaptionCopy::Settings})
      for (Language l : {Language::English, Language::Russian}) t[row.name].push_back(captions::text(row, l, copy));
  for (CaptionCopy copy : {CaptionCopy::Menu, CaptionCopy::Settings})
    for (Language l : {Language::English, Language::Russian})
      for (const std::string& line : captions::speech(copy, l)) t["zublytext"].push_back(line);
  for (const ladder::Rank& r : ladder::kRanks) {
    for (const char* name : {"nameuro", "zvanopis2"}) t[name].insert(t[name].end(), {r.english, r.russian});
    if (r.number > ladder::kLowest)
      t["zvan2opis2"].insert(t["zvan2opis2"].end(), {r.english, r.russian, r.russianAsNext});
    t["zvannum"].push_back(std::to_string(r.number));
    t["zvannum2"].push_back(std::to_string(r.number));
    t["price"].push_back(std::to_string(r.price));
  }
  t["highlevel"] = {ladder::kHighestRankEnglish, ladder::kHighestRankRussian};
  // Coins are any 32-bit number; a place that shows is below 2^31.
  t["text1"] = t["wini"] = {"-2147483648", "2147483647"};
  t["top"] = {"???", "TOP100", ":(", "2147483647"};
  // Sixteen of the widest letters.
  t["text2"] = {std::string(16, 'W'), "ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ", "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ"};
  return t;
}

class Drawing {
 public:
  Drawing() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    text_ = std::make_unique<engine::TextRenderer>(sdl_, zubly::test::sourceAssets());
  }
  ~Drawing() {
    text_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  // The drawn size of `text` in a box `width` wide, as the label draws it
  // at 1 pixel per canvas unit (a 1280 × 720 screen).
  // A label that keeps to one line is drawn at the size that fits its width,
  // never below its least size.
  engine::TextImage draw(const std::string& text, const engine::TextLabel& style, float width, bool wrap) {
    engine::TextStyle st;
    st.pixelSize = static_cast<int>(std::lround(style.fontSize));
    st.outline = style.outline;
    st.bold = style.bold;
    if (style.minFontSize > 0) {
      const int least = static_cast<int>(std::lround(style.minFontSize));
      st.pixelSize = engine::fittedPixelSize(*text_, text, st, width, least);
      EXPECT_GE(st.pixelSize, least);
      wrap = false;
    }
    const int rim = st.outline ? 2 * engine::TextRenderer::outlinePixels(st.pixelSize) : 0;
    st.wrapPixels = wrap ? std::max(1, static_cast<int>(width) - rim) : 0;
    return text_->render(text, st);
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<engine::TextRenderer> text_;
};

}  // namespace

TEST(MenuText, EveryTextFitsItsBoxInBothLanguages) {
  MenuRig rig;
  rig.start();
  Drawing drawing;
  const std::map<std::string, Texts> possible = possibleTexts();
  int checked = 0;
  for (const engine::Object* o : rig.game->objects()) {
    const auto* label = o->get<engine::TextLabel>();
    const auto* rect = o->get<engine::UiRect>();
    if (!label || !rect) continue;
    Texts texts = {label->text};
    bool wrap = true;
    float width = rect->size.x;
    if (auto it = possible.find(o->name()); it != possible.end()) texts = it->second;
    if (const auto* own = o->get<zubly::LanguageText>()) texts = {own->english, own->russian};
    if (o->get<engine::Dropdown>()) {
      texts = {zubly::kLanguageOptions.begin(), zubly::kLanguageOptions.end()};
      wrap = false;
      width -= rect->size.y * 0.92f;  // the arrow's room and the padding
    } else if (o->get<engine::InputField>()) {
      texts = {std::string(16, 'W'), "ЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩЩ"};
      wrap = false;
      width -= rect->size.y * 0.5f + 4;  // the padding and the caret
    }
    for (const std::string& text : texts) {
      const engine::TextImage img = drawing.draw(text, *label, width, wrap);
      EXPECT_LE(img.w, width) << o->name() << ": '" << text << "' is too wide";
      EXPECT_LE(img.h, rect->size.y) << o->name() << ": '" << text << "' is too high";
      ++checked;
    }
  }
  EXPECT_GT(checked, 230) << "the texts of every caption, line and title were drawn";
}

// The battle modes' names are drawn at one size in both languages: a long
// name takes a second line of its box, never a smaller face than the rest.
TEST(MenuText, TheModeNamesShareOneSize) {
  MenuRig rig;
  rig.start();
  const engine::TextLabel& first = *rig.object("modename1").get<engine::TextLabel>();
  for (int n = 1; n <= 5; ++n) {
    const engine::TextLabel& name = *rig.object("modename" + std::to_string(n)).get<engine::TextLabel>();
    EXPECT_EQ(name.fontSize, first.fontSize) << n;
    EXPECT_EQ(name.minFontSize, 0) << n << ": not shrunk to fit";
  }
}

// Every text a battle's screen can show fits its box in both languages: the
// outcome titles (all sixteen of each side), the coins, the abort question,
// the double-coins caption, the intro's and the pause's words and the first
// battle's hints. The boxes are canvas units, so a text that fits fits at
// every window size.
TEST(BattleText, EveryTextFitsItsBoxInBothLanguages) {
  namespace bc = zubly::captions;
  std::map<std::string, Texts> possible;
  for (const bc::Words* words : {&bc::kWinEn, &bc::kWinRu})
    possible["pobelatext"].insert(possible["pobelatext"].end(), words->begin(), words->end());
  for (const bc::Words* words : {&bc::kLoseEn, &bc::kLoseRu})
    possible["proigrtext"].insert(possible["proigrtext"].end(), words->begin(), words->end());
  possible["textwin"] = {"698", "349"};  // doubled at most
  possible["textfalse"] = {"128", "64"};
  possible["canceltext"] = {bc::kAbortEn, bc::kAbortRu};
  possible["morecointrue"] = possible["morecoinfalse"] = {bc::kDoubleCoinsEn, bc::kDoubleCoinsRu};
  possible["readytext"] = {bc::kReadyEn, bc::kReadyRu};
  possible["pausedtext"] = {bc::kPausedEn, bc::kPausedRu};
  possible["pausedhint"] = {bc::kPlayOnEn, bc::kPlayOnRu};
  possible["heroHealthText"] = {"180", "0"};
  for (const auto* list : {&zubly::hints::kEnglish, &zubly::hints::kRussian})
    possible["hinttext"].insert(possible["hinttext"].end(), list->begin(), list->end());

  zubly::test::TempFolder folder{"zubly-battle-text"};
  engine::Services s;
  s.assets = zubly::test::sourceAssets();
  s.dataFolder = std::make_shared<engine::FixedDataFolder>(folder.path());
  engine::Game game(s, 2);
  game.log().setEcho(false);
  zubly::registerScenes(game);
  game.loadSceneNow("map1");
  game.frames(2);
  Drawing drawing;
  int checked = 0;
  for (const engine::Object* o : game.objects()) {
    const auto* label = o->get<engine::TextLabel>();
    const auto* rect = o->get<engine::UiRect>();
    if (!label || !rect) continue;
    auto it = possible.find(o->name());
    const Texts texts = it != possible.end() ? it->second : Texts{label->text};
    for (const std::string& text : texts) {
      const engine::TextImage img = drawing.draw(text, *label, rect->size.x, true);
      EXPECT_LE(img.w, rect->size.x) << o->name() << ": '" << text << "' is too wide";
      EXPECT_LE(img.h, rect->size.y) << o->name() << ": '" << text << "' is too high";
      ++checked;
    }
  }
  EXPECT_GT(checked, 40) << "the battle's texts were drawn";
}
