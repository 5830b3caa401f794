// Random touches ("monkey"): one to three fingers going down and up at
// random places all over the screen, over the menu and the battles it
// leads to, for a fixed number of frames. However the taps fall, every fee
// taken is a battle entered, and every decided battle left through its
// outcome panel banks the panel's coins once. (In battles the taps spare
// the abort corner, so that battles reach their outcome.)
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/frontend/sdl_input.h"
#include "platform/services/files.h"
#include "platform/ui/widgets.h"
#include "state/save_files.h"
#include "state/vocabulary.h"
#include "support/ad_rig.h"

namespace files = zubly::files;

namespace {

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

struct Books {
  int feesTaken = 0, battlesEntered = 0;
  int battlesFinished = 0, prizesBanked = 0;
};

}  // namespace

TEST(MoneyMonkey, FeesTakenAreBattlesEnteredAndPrizesBankedAreBattlesFinished) {
  constexpr int kFrames = 120000;
  zubly::test::AdRig rig(0.0);
  const std::string dir = rig.folder.path();
  rig.folder.write(files::kCoins, "100000");
  rig.folder.write(files::kLanguage, "en");
  engine::Game& game = *rig.game;
  game.loadSceneNow(zubly::scenes::kMenu);
  engine::SdlInput input{engine::Controls{}};
  std::mt19937 rnd(20);
  std::uniform_real_distribution<float> where(0.0f, 1.0f);
  std::uniform_int_distribution<int> fingers(1, 3), chance(0, 99);
  const zubly::SaveFiles saves(dir);
  auto coins = [&] { return saves.readIntOr(files::kCoins, -1); };
  auto feeHeld = [&] { return engine::fileExists(dir + files::kHeldFee); };
  // The amount a shown outcome panel offers, or -1.
  auto offered = [&]() -> int {
    for (const char* name : {"textwin", "textfalse"})
      if (engine::Object* o = game.findShownByName(name))
        return zubly::parseInt32(o->get<engine::TextLabel>()->text).value_or(-1);
    return -1;
  };
  Books books;
  std::vector<SDL_FingerID> down;
  int battleFrom = 0;  // the frame the battle under way began
  for (int frame = 0; frame < kFrames; ++frame) {
    const std::string scene = game.sceneName();
    const int32_t coinsBefore = coins();
    const bool heldBefore = feeHeld();
    const int offer = offered();
    // Fingers lift and land; now and then several in one frame.
    if (chance(rnd) < 30) {
      for (SDL_FingerID id : down) input.handle(game, finger(SDL_FINGERUP, id, where(rnd), where(rnd)));
      down.clear();
      for (int f = fingers(rnd); f > 0; --f) {
        const SDL_FingerID id = 1 + static_cast<SDL_FingerID>(chance(rnd));
        float x = where(rnd), y = where(rnd);
        // In a battle the abort corner is spared, so battles run on to
        // their outcome instead of all ending in the abort question.
        if (scene.rfind("map", 0) == 0 && x > 0.8f && y < 0.25f) x -= 0.4f;
        input.handle(game, finger(SDL_FINGERDOWN, id, x, y));
        if (chance(rnd) < 50)
          input.handle(game, finger(SDL_FINGERUP, id, x, y));
        else
          down.push_back(id);
      }
    }
    game.frame();
    if (!heldBefore && feeHeld()) ++books.feesTaken;
    const bool leftBattle = scene.rfind("map", 0) == 0 && game.sceneName() == zubly::scenes::kMenu;
    if (scene == zubly::scenes::kMenu && game.sceneName().rfind("map", 0) == 0) {
      ++books.battlesEntered;
      battleFrom = frame;
    }
    if (leftBattle && offer >= 0) {
      const int32_t gained = coins() - coinsBefore;
      if (gained != 0) {
        ++books.battlesFinished;
        books.prizesBanked += gained == offer;
        EXPECT_EQ(gained, offer) << "frame " << frame << ": banked once, as offered";
      }
    }
    // A battle goes on long under random thumbs: it is left after a while.
    if (game.sceneName().rfind("map", 0) == 0 && frame - battleFrom > 90 * 60) game.loadScene(zubly::scenes::kMenu);
    if (HasFailure()) break;
  }
  std::printf("monkey: %d frames, fees taken %d, battles entered %d, battles finished %d, prizes banked %d\n", kFrames,
              books.feesTaken, books.battlesEntered, books.battlesFinished, books.prizesBanked);
  EXPECT_EQ(books.feesTaken, books.battlesEntered + (feeHeld() ? 1 : 0));
  EXPECT_EQ(books.prizesBanked, books.battlesFinished);
  EXPECT_GT(books.battlesEntered, 0) << "the taps never started a battle";
}
