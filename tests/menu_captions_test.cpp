// The caption tables: both copies of the switch and their speech lists.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "menu/menu_captions.h"
#include "platform/game.h"
#include "platform/ui/widgets.h"

using zubly::CaptionCopy;
using zubly::Language;
namespace captions = zubly::captions;

// The settings panel's copy differs from the controller's in exactly four
// captions, and its speech lists in lines 4 and 9 only.
TEST(MenuCaptions, TheTwoCopiesDifferWhereTheySayAndNowhereElse) {
  std::set<std::string> differing;
  for (const captions::Row& row : captions::kRows)
    for (Language l : {Language::English, Language::Russian})
      if (std::string(captions::text(row, l, CaptionCopy::Menu)) != captions::text(row, l, CaptionCopy::Settings))
        differing.insert(row.name);
  EXPECT_EQ(differing, (std::set<std::string>{"firsttextfortune", "hats", "ranktext", "nocoin"}));
  EXPECT_EQ(std::string(captions::text(captions::kRows[12], Language::English, CaptionCopy::Settings)),
            "Not enough coins. Use a lucky spin to get more coins");

  for (Language l : {Language::English, Language::Russian}) {
    const auto menu = captions::speech(CaptionCopy::Menu, l);
    const auto settings = captions::speech(CaptionCopy::Settings, l);
    ASSERT_EQ(menu.size(), 10u);
    ASSERT_EQ(settings.size(), 10u);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(menu[i] != settings[i], i == 3 || i == 8) << "line " << i + 1;
  }
}

// A switch sets every caption label and draws the bubble's line, each of
// the ten equally likely: over many calls every line shows.
TEST(MenuCaptions, TheSwitchSetsEveryLabelAndDrawsEveryLine) {
  engine::Game game;
  zubly::CaptionLabels labels;
  for (const captions::Row& row : captions::kRows)
    labels.*row.label = game.create(row.name).add<engine::TextLabel>().object().ref();
  labels.zublytext = game.create("zublytext").add<engine::TextLabel>().object().ref();
  const auto text = [&](const engine::ObjectRef& ref) { return ref->get<engine::TextLabel>()->text; };

  for (CaptionCopy copy : {CaptionCopy::Menu, CaptionCopy::Settings})
    for (Language l : {Language::English, Language::Russian}) {
      const auto lines = captions::speech(copy, l);
      std::set<std::string> seen;
      for (int i = 0; i < 300; ++i) {
        zubly::applyCaptions(labels, l, copy, lines, game.random());
        seen.insert(text(labels.zublytext));
      }
      EXPECT_EQ(seen, std::set<std::string>(lines.begin(), lines.end()));
      for (const captions::Row& row : captions::kRows) EXPECT_EQ(text(labels.*row.label), captions::text(row, l, copy));
    }
}
