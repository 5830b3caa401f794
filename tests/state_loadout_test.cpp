// The loadout table as the game uses it: its art exists, both fighter
// prefabs carry exactly its guns and hats, and the portal hands out pickups
// that the fighters recognise as its guns.
#include "state/loadout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/portal.h"
#include "fighters/bot.h"
#include "fighters/bot_pickups.h"
#include "fighters/gun_pickups.h"
#include "fighters/hero.h"
#include "platform/game.h"
#include "platform/render/sprite.h"
#include "platform/services/files.h"
#include "scenes/prefabs/bot_prefab.h"
#include "scenes/prefabs/hero_prefab.h"
#include "scenes/prefabs/portal_prefab.h"
#include "scenes/prefabs/tuning.h"
#include "support/source_assets.h"

namespace loadout = zubly::loadout;

namespace {

// A game with both fighters and a portal, made by a scene's builder. The builder holds this
// object's address and writes into its members, so a Built must stay where it was made. The game
// is declared first and so destroyed last, after the parts that refer to its objects.
struct Built {
  engine::Game game{{}, 3};
  zubly::HeroParts hero;
  zubly::BotParts bot;
  engine::Object* portal = nullptr;

  Built() {
    game.log().setEcho(false);
    game.scenes().add("loadout", [this](engine::Game& g) {
      zubly::tuning::applyWorldTuning(g.physics());
      hero = zubly::buildHero(g, {});
      bot = zubly::buildBot(g, {});
      portal = &zubly::makePortal(g, "portal", {0, 0});
    });
    // Adding the scene only registers its builder. Loading it runs the builder, so hero, bot and
    // portal are set once the constructor returns.
    game.loadSceneNow("loadout");
  }
};

// One carried object against its loadout entry.
void expectCarried(const engine::Object* o, const char* name, const char* art, engine::Vec2 size,
                   const engine::Object* parent) {
  // A failed assertion here leaves only this helper, so the calling test goes on to its next
  // check.
  ASSERT_NE(o, nullptr);
  SCOPED_TRACE(name);
  EXPECT_EQ(o->name(), name);
  EXPECT_FALSE(o->activeSelf()) << "hidden until worn or picked up";
  EXPECT_EQ(o->parent(), parent);
  const auto* sprite = o->get<engine::Sprite>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->image, art);
  EXPECT_EQ(sprite->size, size);
}

}  // namespace

TEST(Loadout, EveryPictureExists) {
  std::vector<std::string> art;
  for (const loadout::Gun& g : loadout::kGuns) art.insert(art.end(), {g.art, g.pickupArt});
  for (const loadout::Hat& h : loadout::kHats) art.push_back(h.art);
  // Two pictures for each gun and one for each hat: 3 guns and 2 hats would make 8. This also
  // checks the count constants, which the loops in the other tests use as bounds, against the
  // tables.
  ASSERT_EQ(art.size(), 2u * loadout::kGunCount + loadout::kHatCount);
  for (const std::string& a : art) EXPECT_TRUE(zubly::test::sourceAssets().has(a)) << a;
}

TEST(Loadout, BothFightersCarryExactlyTheTable) {
  Built b;
  // The hero's guns and hats are objects of their own; the bot's are its children.
  struct Carrier {
    const char* who;
    const std::array<engine::Object*, loadout::kGunCount>& guns;
    const std::array<engine::Object*, loadout::kHatCount>& hats;
    const engine::Object* parent;
    const loadout::GunRefs& gunFields;
    const loadout::HatRefs& hatFields;
  };
  const Carrier carriers[] = {
      {"hero", b.hero.guns, b.hero.hats, nullptr, b.hero.behaviour->guns, b.hero.behaviour->hats},
      {"bot", b.bot.guns, b.bot.hats, b.bot.object, b.bot.behaviour->guns, b.bot.behaviour->hats},
  };
  for (const Carrier& c : carriers) {
    SCOPED_TRACE(c.who);
    for (int i = 0; i < loadout::kGunCount; ++i) {
      const loadout::Gun& g = loadout::kGuns[i];
      expectCarried(c.guns[i], g.name, g.art, g.size, c.parent);
      // Compared by address: field i of the behaviour must refer to the very object the prefab
      // made for row i, not just to one that looks like it.
      EXPECT_EQ(c.gunFields[i].get(), c.guns[i]) << "the behaviour's field of " << g.name;
    }
    for (int i = 0; i < loadout::kHatCount; ++i) {
      const loadout::Hat& h = loadout::kHats[i];
      expectCarried(c.hats[i], h.name, h.art, {h.size, h.size}, c.parent);
      EXPECT_EQ(c.hatFields[i].get(), c.hats[i]) << "the behaviour's field of " << h.name;
    }
  }
}

TEST(Loadout, ThePortalHandsOutEachGunAsAPickupTheFightersKnow) {
  Built b;
  const auto& kinds = b.portal->get<zubly::portal>()->guns;
  for (int i = 0; i < loadout::kGunCount; ++i) {
    const loadout::Gun& g = loadout::kGuns[i];
    SCOPED_TRACE(g.name);
    // Entry i of the portal's list must match row i of the table. The copy's name has the (Clone)
    // ending that the pickup names carry, and the fighters' lookups are given that full name.
    engine::Object& copy = b.game.instantiate(kinds[i], {0, 0, 0});
    EXPECT_EQ(copy.name(), g.pickup);
    EXPECT_EQ(zubly::pickupGunIndex(copy.name()), i);
    std::optional<zubly::BotPickup> forBot = zubly::botPickup(copy.name());
    ASSERT_TRUE(forBot);
    EXPECT_EQ(forBot->index, i);
    EXPECT_EQ(forBot->gun, g.number);
    const auto* sprite = copy.get<engine::Sprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->image, g.pickupArt);
  }
  // The name has the right form, but no row of the table has it as its pickup, so there is no
  // index to give.
  EXPECT_EQ(zubly::pickupGunIndex("gun2portal(Clone)"), -1);
  EXPECT_EQ(zubly::pickupGunIndex("gun1portal"), -1) << "a template's own name is no pickup";
}
