// Scene loads: when they take effect and what survives them.
#include <gtest/gtest.h>

#include "engine_test_helpers.h"

using namespace enginetest;
using engine::Object;

namespace {

struct EngineScene : ::testing::Test {
  std::unique_ptr<engine::Game> game = quietGame();
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();

  void SetUp() override {
    game->scenes().add("Scene1", [this](engine::Game& g) {
      Object& o = g.create("menu");
      o.setTag("MainCamera");
      o.add<Recorder>(journal, "menu");
    });
    game->scenes().add("map1", [this](engine::Game& g) {
      Object& o = g.create("camera");
      o.setTag("MainCamera");
      o.add<Recorder>(journal, "camera");
    });
  }
};

}  // namespace

TEST_F(EngineScene, LoadTakesEffectAfterTheFrame) {
  game->loadSceneNow("Scene1");
  engine::ObjectRef menu = game->findWithTag("MainCamera")->ref();
  Object& caller = game->create("caller");
  auto& r = caller.add<Recorder>(std::make_shared<Journal>(), "caller");
  bool oldSceneStillThere = false;
  r.whenFrame = [&] {
    game->loadScene("map1");
    oldSceneStillThere = menu && game->sceneName() == "Scene1" && game->findWithTag("MainCamera") == menu.get();
  };
  game->frame();
  EXPECT_TRUE(oldSceneStillThere);
  EXPECT_FALSE(menu);
  EXPECT_EQ(game->sceneName(), "map1");
  ASSERT_NE(game->findWithTag("MainCamera"), nullptr);
  EXPECT_EQ(game->findWithTag("MainCamera")->name(), "camera");
  EXPECT_EQ(game->objects().size(), 1u);  // the caller belonged to the old scene
  // The new scene's behaviours were created at the load; they start next frame.
  EXPECT_EQ(countOf(*journal, "camera:create"), 1);
  game->frame();
  EXPECT_EQ(countOf(*journal, "camera:start"), 1);
}

TEST_F(EngineScene, KeptObjectSurvivesWithItsChildrenAndPendingCalls) {
  game->loadSceneNow("Scene1");
  Object& music = game->create("soundforever");
  music.setTag("GameController");
  Object& child = game->create("speaker", &music);
  Ticker& t = child.add<Ticker>();
  game->keepAcrossScenes(child);  // marks the root
  t.later(0.5);                   // frame 30
  game->frames(5);
  game->loadScene("map1");
  game->frame();
  ASSERT_EQ(game->sceneName(), "map1");
  EXPECT_EQ(game->findWithTag("GameController"), &music);
  EXPECT_EQ(music.children(), std::vector<Object*>{&child});
  game->loadScene("Scene1");
  game->frames(30);
  EXPECT_EQ(t.ranInFrames, std::vector<int64_t>{30});
  EXPECT_EQ(game->countWithTag("GameController"), 1);
}

TEST_F(EngineScene, CallsOfTheOldSceneEndWithIt) {
  game->loadSceneNow("map1");
  Ticker& t = game->create("gun").add<Ticker>();
  int ran = 0;
  t.then = [&] { ++ran; };
  t.later(0.1);
  game->loadScene("Scene1");
  game->frames(20);
  EXPECT_EQ(ran, 0);
}

TEST_F(EngineScene, UnknownSceneIsLoggedAndChangesNothing) {
  game->loadSceneNow("Scene1");
  game->loadScene("map9");
  game->frame();
  EXPECT_EQ(game->sceneName(), "Scene1");
  EXPECT_NE(game->findWithTag("MainCamera"), nullptr);
  EXPECT_TRUE(game->log().contains("unknown scene: map9"));
}

// A scene's preparation runs the moment its load is asked for, while the old
// scene still stands, and again at every request; an immediate load runs it
// too. Other scenes' loads do not.
TEST_F(EngineScene, PreparationRunsWhenTheLoadIsAskedFor) {
  std::vector<std::string> prepared;  // the scene current at each preparation
  game->scenes().prepare("Scene1", [&](engine::Game& g) { prepared.push_back(g.sceneName()); });
  game->loadSceneNow("Scene1");
  ASSERT_EQ(prepared, std::vector<std::string>{""});

  game->loadScene("map1");
  game->frame();
  EXPECT_EQ(prepared.size(), 1u);

  game->loadScene("Scene1");
  EXPECT_EQ(prepared, (std::vector<std::string>{"", "map1"})) << "before the frame ends";
  EXPECT_EQ(game->sceneName(), "map1");
  game->frame();
  EXPECT_EQ(game->sceneName(), "Scene1");
  EXPECT_EQ(prepared.size(), 2u) << "the load itself does not prepare again";
}

namespace {
struct Player : engine::Behaviour {};
struct Service : engine::Behaviour {};
}  // namespace

// The lookup of kept objects by behaviour type: only what survives scene
// loads counts, hidden or not, children included, first kept first.
TEST_F(EngineScene, KeptObjectsAreFoundByBehaviourType) {
  game->loadSceneNow("Scene1");
  Object& sceneOnly = game->create("scene player");
  sceneOnly.add<Player>();
  EXPECT_EQ(game->findKept<Player>(), nullptr) << "not kept";

  Object& holder = game->create("holder");
  Player& nested = game->create("nested", &holder).add<Player>();
  game->keepAcrossScenes(holder);
  Object& later = game->create("later");
  Player& second = later.add<Player>();
  later.add<Service>();
  game->keepAcrossScenes(later);
  EXPECT_EQ(game->findKept<Player>(), &nested);
  EXPECT_EQ(game->findKept<Service>(), later.get<Service>());

  holder.setActive(false);
  EXPECT_EQ(game->findKept<Player>(), &nested) << "hidden objects count";
  game->destroy(holder);
  EXPECT_EQ(game->findKept<Player>(), &second) << "an object being removed does not";
  game->loadScene("map1");
  game->frame();
  EXPECT_EQ(game->findKept<Player>(), &second);
  EXPECT_EQ(game->findKept<Recorder>(), nullptr) << "the map's camera is not kept";
}

// A removed behaviour is inert at once: no hooks, no scheduled calls, not
// found; its object and the object's other behaviours go on.
TEST_F(EngineScene, RemovedBehaviourGetsNothingMoreAndIsNotFound) {
  game->loadSceneNow("Scene1");
  auto log = std::make_shared<Journal>();
  Object& o = game->create("service");
  auto& first = o.add<Recorder>(log, "first");
  Ticker& ticker = o.add<Ticker>();
  auto& other = o.add<Recorder>(log, "other");
  first.whenFrame = [&] { game->removeBehaviour(first); };
  int ticks = 0;
  ticker.then = [&] { ++ticks; };
  ticker.later(0.1);
  game->frame();  // start, first frame: removes itself
  game->removeBehaviour(ticker);
  game->frames(10);
  game->pointerDown(1, o);
  game->pointerUp(1);
  EXPECT_EQ(countOf(*log, "first:frame"), 1);
  EXPECT_EQ(countOf(*log, "first:down"), 0);
  EXPECT_EQ(countOf(*log, "other:frame"), 11);
  EXPECT_EQ(countOf(*log, "other:down"), 1);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(o.get<Recorder>(), &other);
  EXPECT_EQ(o.get<Ticker>(), nullptr);
  EXPECT_TRUE(first.removed());
}
