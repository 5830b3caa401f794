// The first battle's hints on the real maps: each shows until it is done,
// in the stored language, and none once a battle has been finished.
#include <gtest/gtest.h>

#include <fstream>

#include "arena/first_battle_hints.h"
#include "platform/game.h"
#include "platform/services/desktop_services.h"
#include "platform/ui/widgets.h"
#include "scenes/scene_list.h"
#include "sim/battle_runner.h"
#include "state/save_files.h"
#include "state/vocabulary.h"
#include "support/source_assets.h"
#include "support/temp_folder.h"

namespace {

struct Hints : ::testing::Test {
  zubly::test::TempFolder folder{"zubly-hints"};
  std::unique_ptr<engine::Game> game;

  void start(const char* language = "en", const char* map = "map1") {
    std::ofstream(folder.path() + zubly::files::kLanguage) << language;
    engine::Services s;
    s.assets = zubly::test::sourceAssets();
    s.dataFolder = std::make_shared<engine::FixedDataFolder>(folder.path());
    game = std::make_unique<engine::Game>(s, 8);
    game->log().setEcho(false);
    zubly::registerScenes(*game);
    game->loadSceneNow(map);
  }
  const zubly::FirstBattleHints* hints() const {
    const engine::Object* o = game->findShownByName("firstbattlehints");
    return o ? o->get<zubly::FirstBattleHints>() : nullptr;
  }
  std::string caption() const {
    const engine::Object* o = game->findShownByName("hinttext");
    return o ? o->get<engine::TextLabel>()->text : "";
  }
  bool finishedFile() const { return std::ifstream(folder.path() + zubly::files::kBattleFinished).good(); }
};

}  // namespace

// Run to the portal (an arrow over it), take the gun, press fire: each hint
// stays until the hero has done it, and then the strip goes.
TEST_F(Hints, EachHintShowsUntilItIsDone) {
  start();
  game->frames(120);  // past the freeze
  ASSERT_NE(hints(), nullptr);
  EXPECT_EQ(hints()->step(), zubly::hints::kToPortal);
  EXPECT_EQ(caption(), "Run to the portal");
  game->frames(120);  // standing still does not do it
  EXPECT_EQ(caption(), "Run to the portal");
  const engine::Object* arrow = game->findShownByName("hintarrow");
  ASSERT_NE(arrow, nullptr);
  engine::Object* hero = game->findWithTag(zubly::tags::kHero);
  ASSERT_NE(hero, nullptr);
  // The arrow hangs over the portal nearer the hero.
  const engine::Object* near = nullptr;
  for (const char* name : {"portal", "portal2"}) {
    const engine::Object* p = game->findShownByName(name);
    ASSERT_NE(p, nullptr) << name;
    if (!near || std::abs(p->position().x - hero->position().x) < std::abs(near->position().x - hero->position().x))
      near = p;
  }
  EXPECT_NEAR(arrow->position().x, near->position().x, 1e-3f);
  EXPECT_GT(arrow->position().y, near->position().y + 0.5f);

  // Put the hero at the portal: it takes the gun offered there, and the
  // hint moves on to the fire button.
  hero->setPosition({near->position().x, near->position().y, hero->position().z});
  for (int i = 0; i < 600 && hints()->step() != zubly::hints::kFire; ++i) game->frame();
  ASSERT_EQ(hints()->step(), zubly::hints::kFire);
  EXPECT_EQ(caption(), "Press fire to shoot");
  EXPECT_EQ(game->findShownByName("hintarrow"), nullptr) << "no portal to run to any more";
  game->frames(60);
  EXPECT_EQ(caption(), "Press fire to shoot") << "until fire is pressed";

  engine::Object* fire = game->findShownByName("firebtn");
  ASSERT_NE(fire, nullptr);
  game->pointerDown(1, *fire);
  game->frames(2);
  game->pointerUp(1);
  game->frame();
  EXPECT_EQ(hints()->step(), zubly::hints::kStepCount);
  EXPECT_EQ(game->findShownByName("hint"), nullptr);
  EXPECT_FALSE(finishedFile()) << "the battle is not finished yet";
}

TEST_F(Hints, TheyAreInTheStoredLanguage) {
  start("ru", "map3");
  game->frames(100);
  EXPECT_EQ(caption(), "Беги к порталу");
}

// A decided battle writes the file; the next battle shows no hints.
TEST_F(Hints, AFinishedBattleEndsThemForGood) {
  start();
  game->frames(100);
  ASSERT_NE(hints(), nullptr);
  engine::Object* lost = nullptr;
  for (engine::Object* o : game->objects())
    if (o->name() == "gameover") lost = o;
  ASSERT_NE(lost, nullptr);
  lost->setActive(true);  // the loss panel shows: the battle is decided
  game->frame();
  EXPECT_TRUE(finishedFile());
  EXPECT_EQ(game->findShownByName("hint"), nullptr);

  game->loadSceneNow("map2");
  game->frames(100);
  EXPECT_EQ(hints(), nullptr);
  EXPECT_EQ(game->findShownByName("hint"), nullptr);
}

// The simulator's battles play without them.
TEST_F(Hints, TheSimulatorPlaysWithoutThem) {
  zubly::sim::RunnerDef def;
  def.assets = zubly::test::sourceAssets();
  def.capSeconds = 4;
  zubly::sim::BattleRunner runner(def);
  bool seen = false;
  runner.afterFrame = [&](engine::Game& g) { seen |= g.findShownByName("hint") != nullptr; };
  runner.run(1);
  EXPECT_FALSE(seen);
}

// A screen too narrow to play in asks to be turned in the stored language too.
TEST_F(Hints, TheTurnTheScreenNoticeIsInTheStoredLanguage) {
  start("ru");
  EXPECT_EQ(game->narrowScreenNotice, "Поверни экран");
  game->loadSceneNow(zubly::scenes::kMenu);
  EXPECT_EQ(game->narrowScreenNotice, "Поверни экран");
  std::ofstream(folder.path() + zubly::files::kLanguage) << "en";
  game->loadSceneNow("map2");
  EXPECT_EQ(game->narrowScreenNotice, "Turn the screen");
}
