// Copies of templates, and finding shown objects by tag and name.
#include <gtest/gtest.h>

#include "engine_test_helpers.h"

using namespace enginetest;
using engine::Object;

namespace {

// Each test starts on its own quiet game, fills it either with copies of templates or with plain
// tagged objects, and then checks what comes back. The copy tests show that a template's function
// runs afresh for each copy, so no state leaks between them. The lookup tests change what is shown
// and ask again, which pins down that results follow the current state and come in creation order.
struct Speed : engine::Behaviour {
  float value = 0;  // m/s
};

struct EngineFind : ::testing::Test {
  std::unique_ptr<engine::Game> game = quietGame();
  Object& tagged(const std::string& name, const std::string& tag, Object* parent = nullptr) {
    Object& o = game->create(name, parent);
    o.setTag(tag);
    return o;
  }
};

}  // namespace

TEST_F(EngineFind, CopiesAreNamedCloneAndCarryTheirTemplatesValues) {
  engine::ObjectTemplate slow{"gun1portal", [](Object& o) {
                                o.add<Speed>().value = 2;
                                o.setRotation({0, 180, 45});  // the copy is made with no rotation
                              }};
  engine::ObjectTemplate fast{"bullet", [](Object& o) { o.add<Speed>().value = 9; }};
  Object& a = game->instantiate(slow, {1, 2, 3});
  Object& b = game->instantiate(fast, {});
  Object& c = game->instantiate(slow, {});
  EXPECT_EQ(a.name(), "gun1portal(Clone)");
  EXPECT_EQ(b.name(), "bullet(Clone)");
  EXPECT_EQ(c.name(), "gun1portal(Clone)");  // not "(Clone)(Clone)" nor numbered
  EXPECT_EQ(a.get<Speed>()->value, 2);
  EXPECT_EQ(b.get<Speed>()->value, 9);
  // The place comes from the instantiate call, not from the template, so one template can serve
  // many positions.
  EXPECT_EQ(a.position(), (engine::Vec3{1, 2, 3}));
  EXPECT_EQ(a.rotation(), (engine::Vec3{0, 0, 0}));
  a.get<Speed>()->value = 5;  // copies share nothing
  EXPECT_EQ(c.get<Speed>()->value, 2);
}

TEST_F(EngineFind, CopyOfATemplateWithChildrenKeepsThemRelativeToTheCopy) {
  engine::ObjectTemplate gun{"gun", [](Object& o) {
                               // Children are made through the copy's own game with the copy as
                               // parent, so each copy gets its own muzzle.
                               Object& muzzle = o.game().create("muzzle", &o);
                               muzzle.setLocalPosition({0.5f, 0.1f, 0});
                             }};
  Object& copy = game->instantiate(gun, {10, 5, -1});
  ASSERT_EQ(copy.children().size(), 1u);
  // Parent and local offset add up: 10 + 0.5 gives 10.5, and below it 5 + 0.1 gives 5.1.
  EXPECT_FLOAT_EQ(copy.children()[0]->position().x, 10.5f);
  EXPECT_FLOAT_EQ(copy.children()[0]->position().y, 5.1f);
}

TEST_F(EngineFind, OnlyShownObjectsAreFoundOrCounted) {
  Object& a = tagged("a", "bot");
  Object& b = tagged("b", "bot");
  Object& holder = game->create("holder");
  Object& inner = tagged("inner", "bot", &holder);
  EXPECT_EQ(game->countWithTag("bot"), 3);
  b.setActive(false);
  holder.setActive(false);  // hides its child although the child stays active
  // Of the three tagged objects, b is hidden itself and inner is hidden through its holder, which
  // leaves a.
  EXPECT_EQ(game->countWithTag("bot"), 1);
  EXPECT_EQ(game->findWithTag("bot"), &a);
  EXPECT_EQ(game->findAllWithTag("bot"), std::vector<Object*>{&a});
  EXPECT_EQ(game->findShownByName("inner"), nullptr);
  holder.setActive(true);
  // b is still hidden and stays out; a comes before inner because it was made first.
  EXPECT_EQ(game->findAllWithTag("bot"), (std::vector<Object*>{&a, &inner}));
  EXPECT_EQ(game->findShownByName("inner"), &inner);
  a.setActive(false);
  EXPECT_EQ(game->findWithTag("bot"), &inner);
}

TEST_F(EngineFind, TagsAndNamesMatchExactly) {
  tagged("Hero", "hero");
  // The misses differ from the tag by letter case, by a missing letter or by a space at one end,
  // so neither folding, prefix matching nor trimming may creep in.
  for (const char* miss : {"Hero", "HERO", "her", "hero ", " hero", ""})
    EXPECT_EQ(game->countWithTag(miss), 0) << '"' << miss << '"';
  EXPECT_EQ(game->countWithTag("hero"), 1);
  // The object's tag is "hero" but its name is "Hero", so a lookup by name must not fall back on
  // the tag.
  EXPECT_EQ(game->findShownByName("hero"), nullptr);
  EXPECT_NE(game->findShownByName("Hero"), nullptr);
}

TEST_F(EngineFind, NothingFoundYieldsNoObject) {
  EXPECT_EQ(game->findWithTag("MainCamera"), nullptr);
  EXPECT_TRUE(game->findAllWithTag("MainCamera").empty());
  EXPECT_EQ(game->countWithTag("MainCamera"), 0);
}
