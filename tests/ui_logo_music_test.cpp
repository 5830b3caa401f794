#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/audio/audio_source.h"
#include "scenes/scene_list.h"
#include "state/vocabulary.h"
#include "support/clips.h"
#include "support/temp_folder.h"
#include "ui/logoscript.h"
#include "ui/soundforever.h"
#include "ui_glue_support.h"

using glue_test::Rig;

namespace {

// The game's own scenes, with a music clip in the library, started at the logo.
void startAtLogo(Rig& rig) {
  rig.game->clips().add(zubly::test::makeClip("music", 30));
  zubly::registerScenes(*rig.game);
  rig.game->loadSceneNow(zubly::firstScene());
}

engine::Object& shown(Rig& rig, const char* name) {
  engine::Object* o = rig.game->findShownByName(name);
  EXPECT_NE(o, nullptr) << name;
  if (!o) throw std::runtime_error(std::string("no shown object ") + name);
  return *o;
}

int musicPlayersInGame(const engine::Game& game) {
  int n = 0;
  for (const engine::Object* o : game.objects()) n += o->hasTag(zubly::tags::kGameController);
  return n;
}

zubly::soundforever* musicPlayer(const engine::Game& game) {
  engine::Object* o = game.findWithTag(zubly::tags::kGameController);
  return o ? o->get<zubly::soundforever>() : nullptr;
}

}  // namespace

TEST(Glue, LogoReleaseTakesTheMusicPlayerToTheMenu) {
  Rig rig;
  startAtLogo(rig);
  rig.game->frame();
  ASSERT_EQ(musicPlayer(*rig.game), nullptr);  // held inactive in the logo scene

  engine::Object& logo = shown(rig, "logo");
  rig.game->pointerDown(1, logo);
  EXPECT_EQ(musicPlayer(*rig.game), nullptr);  // pressing does nothing
  rig.game->pointerUp(1);
  EXPECT_EQ(rig.game->sceneName(), zubly::scenes::kLogo);
  rig.game->frame();

  EXPECT_EQ(rig.game->sceneName(), zubly::scenes::kMenu);
  EXPECT_EQ(rig.game->findShownByName("logo"), nullptr);
  zubly::soundforever* music = musicPlayer(*rig.game);
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->object().name(), "sou");
  rig.game->frame();              // the menu's start-up, before its first frame
  EXPECT_TRUE(music->playing());  // the menu starts it: no music setting stored yet
}

TEST(Glue, LogoReleaseWithoutCkeckLeavesNoMusicPlayer) {
  Rig rig;
  zubly::registerScenes(*rig.game);
  engine::Object* logo = nullptr;
  rig.build([&](engine::Game& g) {
    engine::Object& sou = g.create("sou");
    sou.setTag(zubly::tags::kGameController);
    sou.add<engine::AudioSource>();
    sou.add<zubly::soundforever>();
    sou.setActive(false);
    logo = &g.create("logo");
    auto& exit = logo->add<zubly::logoscript>();
    exit.ckeck = false;
    exit.sou = sou.ref();
  });
  rig.release(*logo);
  rig.game->frame();
  EXPECT_EQ(rig.game->sceneName(), zubly::scenes::kMenu);
  EXPECT_EQ(musicPlayersInGame(*rig.game), 0);
}

// Nobody touches the logo: the scene leaves by itself at 3 s, once, and
// takes the music player along just as a release would.
TEST(Glue, LoadscreenLeavesAtThreeSecondsWithTheMusic) {
  Rig rig;
  startAtLogo(rig);
  rig.game->frames(180);  // frames at 0 .. 2.983 s
  EXPECT_EQ(rig.game->sceneName(), zubly::scenes::kLogo);
  EXPECT_NE(rig.game->findShownByName("logo"), nullptr);
  rig.game->frame();  // the frame at 3.0 s
  ASSERT_EQ(rig.game->sceneName(), zubly::scenes::kMenu);
  ASSERT_NE(musicPlayer(*rig.game), nullptr);
  rig.game->frame();  // the menu's start-up
  EXPECT_TRUE(musicPlayer(*rig.game)->playing());

  engine::ObjectRef menu = shown(rig, "menucamera").ref();
  rig.game->frames(600);
  EXPECT_TRUE(menu) << "the menu was loaded a second time";
  EXPECT_EQ(musicPlayersInGame(*rig.game), 1);
}

// However the logo scene comes back, it makes no second music player.
TEST(Glue, ReturningToTheLogoKeepsOneMusicPlayer) {
  Rig rig;
  startAtLogo(rig);
  rig.game->frames(182);
  zubly::soundforever* first = musicPlayer(*rig.game);
  ASSERT_NE(first, nullptr);

  rig.game->loadScene(zubly::scenes::kLogo);
  rig.game->frame();
  ASSERT_EQ(rig.game->sceneName(), zubly::scenes::kLogo);
  rig.release(shown(rig, "logo"));
  rig.game->frames(2);
  ASSERT_EQ(rig.game->sceneName(), zubly::scenes::kMenu);
  EXPECT_EQ(musicPlayersInGame(*rig.game), 1);
  EXPECT_EQ(musicPlayer(*rig.game), first);
  EXPECT_TRUE(first->playing());
}

TEST(Glue, StartMusicWhilePlayingChangesNothing) {
  Rig rig;
  zubly::soundforever* music = nullptr;
  rig.build([&](engine::Game& g) {
    engine::Object& player = g.create("sou");
    player.add<engine::AudioSource>().clip = zubly::test::makeClip("music", 10);
    music = &player.add<zubly::soundforever>();
  });
  EXPECT_TRUE(music->object().keepsAcrossScenes());

  music->StartMusic();
  rig.game->frames(30);
  music->StartMusic();
  EXPECT_EQ(rig.audio->played.size(), 1u);
  EXPECT_TRUE(music->playing());

  music->StopMusic();
  EXPECT_FALSE(music->playing());
  music->PlayMusic();  // resumes: no new start
  EXPECT_TRUE(music->playing());
  EXPECT_EQ(rig.audio->played.size(), 1u);
}

// The menu's start-up starts the music only when the setting is on or absent.
TEST(Glue, MenuStartsTheMusicByItsSetting) {
  struct Case {
    std::optional<const char*> stored;  // content of the music file
    bool plays;
  };
  const Case cases[] = {{std::nullopt, true}, {"on", true}, {"off", false}, {"", false}, {"On", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("(absent)"));
    zubly::test::TempFolder folder("zubly-glue-music");
    const std::filesystem::path dir = folder.path();
    if (c.stored) std::ofstream(dir / "toggle.txt") << *c.stored;

    Rig rig;
    rig.dataFolder = std::make_shared<engine::FixedDataFolder>(dir.string());
    rig.reset();
    startAtLogo(rig);
    rig.game->frames(182);
    ASSERT_EQ(rig.game->sceneName(), zubly::scenes::kMenu);
    ASSERT_NE(musicPlayer(*rig.game), nullptr);
    EXPECT_EQ(musicPlayer(*rig.game)->playing(), c.plays);
  }
}
