#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "arena/camera.h"
#include "platform/game.h"
#include "platform/log.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/services/desktop_services.h"
#include "platform/ui/widgets.h"
#include "state/save_files.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A camera with its panels and labels, a hero and two bots.
struct CameraFixture : ::testing::Test {
  zubly::test::TempFolder folder{"zubly-cam"};
  fs::path dir = folder.path();
  std::unique_ptr<engine::Game> game;
  zubly::camera* cam = nullptr;
  engine::Object *hero = nullptr, *bot = nullptr, *bot2 = nullptr, *win = nullptr, *gameover = nullptr;
  std::map<std::string, engine::Object*> labels;

  void make(const char* language, uint64_t seed = 3) {
    fs::create_directories(dir);
    if (language) zubly::SaveFiles(dir.string()).replace(zubly::files::kLanguage, std::string(language));
    engine::Services s;
    s.dataFolder = std::make_shared<engine::FixedDataFolder>(dir.string());
    game = std::make_unique<engine::Game>(s, seed);
    game->log().setEcho(false);
    hero = &fighter("hero", "hero", {1, 2, -1});
    bot = &fighter("bot", "bot", {5, 2, -1});
    bot2 = &fighter("bot2", "bot", {8, 2, -1});
    win = &game->create("win");
    gameover = &game->create("gameover");
    win->setActive(false);
    gameover->setActive(false);
    engine::Object& c = game->create("camera");
    c.setTag("MainCamera");
    cam = &c.add<zubly::camera>();
    cam->who = hero->ref();
    cam->bot = bot->ref();
    cam->bot2 = bot2->ref();
    cam->win = win->ref();
    cam->gameover = gameover->ref();
    for (auto [field, name] : {std::pair{&cam->textwin, "textwin"},
                               {&cam->textfalse, "textfalse"},
                               {&cam->canceltext, "canceltext"},
                               {&cam->pobelatext, "pobelatext"},
                               {&cam->proigrtext, "proigrtext"},
                               {&cam->morecoinfalse, "morecoinfalse"},
                               {&cam->morecointrue, "morecointrue"}}) {
      engine::Object& o = game->create(name);
      o.add<engine::TextLabel>("scene text");
      *field = o.ref();
      labels[name] = &o;
    }
    game->frame();
  }
  engine::Object& fighter(const char* name, const char* tag, engine::Vec3 at) {
    engine::Object& o = game->create(name);
    o.setTag(tag);
    o.setPosition(at);
    return o;
  }
  std::string text(const char* name) { return labels[name]->get<engine::TextLabel>()->text; }
};

}  // namespace

using Words = std::set<std::string>;
const Words kWinEn = {"Easy",   "You won",     "You're cool", "it was cool",
                      "Wow...", "like a boss", "Avenger",     "Zubly loves you"};
const Words kLoseEn = {"baaad...",       "Seriously?",       "They are cheaters", "Blood & Meat",
                       "not Tony Stark", "Oops... you died", "Sorry, it happens", "It was difficult"};
const Words kWinRu = {"Затащил", "Мститель",  "Красавчик",   "Стиляга",
                      "В сухую", "Ты крутой", "Ооодаааа...", "Это победа"};
const Words kLoseRu = {"Надрали зад", "упс, сорян",     "Потрачено", "Уделали",
                       "Замочили",    "Хмм... бывает ", "Отомсти",   "Грохнули"};

// Every caption follows the stored language, the win and loss captions
// drawn from that language's eight; any other code leaves the scene's texts.
// Over many battles each of the eight comes up.
TEST_F(CameraFixture, CaptionsFollowTheStoredLanguage) {
  struct Case {
    const char* code;
    const char* abort;
    const char* doubleCoins;
    const Words* win;  // null: the scene's text stays
    const Words* lose;
  };
  for (Case c : {Case{"en", "Abort a fight and accept defeat?", "double coins", &kWinEn, &kLoseEn},
                 Case{"ru", "Прервать бой и принять поражение?", "удвоить монеты", &kWinRu, &kLoseRu},
                 Case{"de", "scene text", "scene text", nullptr, nullptr},
                 Case{nullptr, "scene text", "scene text", nullptr, nullptr}}) {
    SCOPED_TRACE(c.code ? c.code : "no file");
    Words wins, losses;
    for (uint64_t seed = 1; seed <= (c.win ? 40u : 1u); ++seed) {
      fs::remove_all(dir);
      make(c.code, seed);
      EXPECT_EQ(text("canceltext"), c.abort);
      EXPECT_EQ(text("morecointrue"), c.doubleCoins);
      EXPECT_EQ(text("morecoinfalse"), c.doubleCoins);
      wins.insert(text("pobelatext"));
      losses.insert(text("proigrtext"));
      EXPECT_EQ(game->log().contains(std::string("battle language: ") + (c.code ? c.code : "")), true);
    }
    EXPECT_EQ(wins, c.win ? *c.win : Words{"scene text"});
    EXPECT_EQ(losses, c.lose ? *c.lose : Words{"scene text"});
  }
}

// The language file's line goes to the log escaped and short: escape
// sequences in it never reach the terminal, a long line is no long log line.
TEST_F(CameraFixture, TheLoggedLanguageIsEscapedAndCutShort) {
  struct Case {
    std::string stored;
    std::string logged;
  };
  const std::vector<Case> cases = {
      {"\x1b[2J\x1b]0;owned\x07", "battle language: \\x1b[2J\\x1b]0;owned\\x07"},
      {std::string(4000, 'r'), "battle language: " + std::string(engine::kMaxShownTextBytes, 'r') + "..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    fs::remove_all(dir);
    make(c.stored.c_str());
    EXPECT_TRUE(game->log().contains(c.logged));
  }
}

TEST_F(CameraFixture, LastBotDownWinsWithCoinsFrom300To349) {
  make("en");
  game->destroy(*bot);
  game->destroy(*bot2);
  cam->checking();
  game->frames(11);  // 0.183 s: not yet
  EXPECT_FALSE(win->activeSelf());
  game->frames(2);
  EXPECT_TRUE(win->activeSelf());
  EXPECT_FALSE(gameover->activeSelf());
  int coins = std::stoi(text("textwin"));
  EXPECT_GE(coins, 300);
  EXPECT_LE(coins, 349);
  EXPECT_FALSE(cam->open());
}

TEST_F(CameraFixture, HeroDownWithABotStandingLosesAndHidesTheBots) {
  make("en");
  game->destroy(*hero);
  cam->checking();
  game->frames(13);
  EXPECT_TRUE(gameover->activeSelf());
  int coins = std::stoi(text("textfalse"));
  EXPECT_GE(coins, 30);
  EXPECT_LE(coins, 64);
  EXPECT_FALSE(bot->activeSelf());
  EXPECT_FALSE(bot2->activeSelf());
  // A later report changes nothing.
  cam->checking();
  game->frames(13);
  EXPECT_FALSE(win->activeSelf());
}

TEST_F(CameraFixture, ReportsWithBothSidesLeftOrNoneLeftDecideNothing) {
  make("en");
  game->destroy(*bot);  // one bot down, one bot and the hero stand
  cam->checking();
  game->frames(13);
  EXPECT_TRUE(cam->open());
  // Hero and last bot report within 0.2 s of each other: both gone when
  // either decision runs, so the match stays open with no panel.
  game->destroy(*hero);
  cam->checking();
  game->frames(3);
  game->destroy(*bot2);
  cam->checking();
  game->frames(20);
  EXPECT_TRUE(cam->open());
  EXPECT_FALSE(win->activeSelf());
  EXPECT_FALSE(gameover->activeSelf());
}

TEST_F(CameraFixture, LastBotReportingBeforeTheDeadHeroIsRemovedIsAWin) {
  make("en");
  game->destroy(*bot);
  game->destroy(*bot2);
  cam->checking();   // the last bot's report
  game->frames(13);  // the dead hero is still present
  EXPECT_TRUE(win->activeSelf());
  game->destroy(*hero);  // its own report later changes nothing
  cam->checking();
  game->frames(13);
  EXPECT_FALSE(gameover->activeSelf());
}

TEST_F(CameraFixture, FollowsTheHeroAndSettlesAtDepthMinus10) {
  make("en");
  hero->setPosition({20, 4, -1});
  game->frames(300);
  engine::Vec3 p = cam->object().position();
  EXPECT_NEAR(p.x, 20, 1e-3);
  EXPECT_NEAR(p.y, 4, 1e-3);
  EXPECT_NEAR(p.z, -10, 1e-3);
  game->destroy(*hero);
  game->frames(10);  // hero gone: the camera stays put
  EXPECT_NEAR(cam->object().position().x, 20, 1e-3);
}

TEST_F(CameraFixture, NoJumpPiecesLoseTheirBoxWhileInsideTheCameraArea) {
  make("en");
  // The camera's area: a kinematic trigger; the piece: a static box with a
  // trigger outline that stays on.
  engine::Object& c = cam->object();
  c.add<engine::Body>(engine::BodyDef{engine::BodyType::Kinematic});
  c.add<engine::BoxCollider>(engine::Vec2{4, 4}, engine::ColliderDef{.trigger = true});
  engine::Object& piece = game->create("nojump");
  piece.setTag("nojump");
  piece.setPosition({30, 4, 0});
  auto& box = piece.add<engine::BoxCollider>(engine::Vec2{2, 0.4f});
  piece.add<engine::PolygonCollider>(std::vector<engine::Vec2>{{-1, -0.2f}, {1, -0.2f}, {1, 0.2f}, {-1, 0.2f}},
                                     engine::ColliderDef{.trigger = true});
  game->frames(5);
  EXPECT_TRUE(box.enabled());
  hero->setPosition({30, 4, -1});
  game->frames(200);
  EXPECT_FALSE(box.enabled());
  hero->setPosition({-30, 4, -1});
  game->frames(200);
  EXPECT_TRUE(box.enabled());
}
