// The real menu laid out on the landscape screens it is made for, 4:3 to
// 21:9: everything on the screen, no button over another, and the hero with
// its hat in view beside the status and the wardrobe.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "platform/ui/canvas.h"

using menutest::MenuRig;

namespace {

struct Screen {
  const char* name;
  int width;  // pixels, 720 high
};
constexpr Screen kScreens[] = {{"4:3", 960}, {"16:9", 1280}, {"21:9", 1680}};

bool overlap(const engine::Rect& a, const engine::Rect& b) {
  return std::abs(a.x - b.x) * 2 < a.w + b.w && std::abs(a.y - b.y) * 2 < a.h + b.h;
}

std::string describe(const engine::Rect& r) {
  return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + " " +
         std::to_string(static_cast<int>(r.w)) + "x" + std::to_string(static_cast<int>(r.h)) + ")";
}

// Every shown UI object but the background and the shades behind panels
// lies within the screen.
void expectAllOnScreen(const MenuRig& rig, const engine::Canvas& canvas) {
  for (const engine::Object* o : rig.game->objects()) {
    const bool spread = o->name() == "background" || o->name().ends_with("shade");  // wider than any screen
    if (!o->shown() || !o->get<engine::UiRect>() || spread) continue;
    const engine::Rect r = canvas.rectOf(*o);
    EXPECT_LE(r.x + r.w / 2, canvas.width() / 2 + 0.5f) << o->name() << " " << describe(r);
    EXPECT_GE(r.x - r.w / 2, -canvas.width() / 2 - 0.5f) << o->name() << " " << describe(r);
    EXPECT_LE(r.y + r.h / 2, canvas.height() / 2 + 0.5f) << o->name() << " " << describe(r);
    EXPECT_GE(r.y - r.h / 2, -canvas.height() / 2 - 0.5f) << o->name() << " " << describe(r);
  }
}

}  // namespace

TEST(MenuLayout, TheScreenFitsFrom4To3To21To9) {
  MenuRig rig;
  rig.start();
  const std::vector<std::string> pieces = {"coinbar", "rankcard", "rating", "bubble",      "nicknameplate",
                                           "podium",  "play",     "spin",   "wardrobebtn", "settings",
                                           "quitbtn", "Facebook", "WatchAd"};
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    engine::Canvas canvas;
    canvas.setScreen(s.width, 720);
    expectAllOnScreen(rig, canvas);
    for (size_t i = 0; i < pieces.size(); ++i)
      for (size_t j = i + 1; j < pieces.size(); ++j) {
        const engine::Rect a = canvas.rectOf(rig.object(pieces[i])), b = canvas.rectOf(rig.object(pieces[j]));
        if (pieces[i] == "podium" && pieces[j] == "nicknameplate") continue;  // the plate sits at its foot
        EXPECT_FALSE(overlap(a, b)) << pieces[i] << " " << describe(a) << " and " << pieces[j] << " " << describe(b);
      }
    // The hero and the hats it can wear stay clear of the status cards.
    for (const std::string& piece : {std::string("hero"), std::string("hat4"), std::string("hat10")})
      for (const char* card : {"rankcard", "rating", "coinbar", "play"})
        EXPECT_FALSE(overlap(canvas.rectOf(rig.object(piece)), canvas.rectOf(rig.object(card))))
            << piece << " and " << card;
  }
}

TEST(MenuLayout, EveryPanelFitsAndTheWardrobeLeavesTheHeroInView) {
  const char* panels[][2] = {{"settings", "Setting"}, {"rankcard", "Shop"},     {"play", "SelectLevel"},
                             {"spin", "Fortune"},     {"quitbtn", "quitpanel"}, {"wardrobebtn", "wardrobe"}};
  for (const auto& [button, panel] : panels) {
    SCOPED_TRACE(panel);
    MenuRig rig;
    rig.start();
    rig.release(button);
    ASSERT_TRUE(rig.shown(panel));
    for (const Screen& s : kScreens) {
      SCOPED_TRACE(s.name);
      engine::Canvas canvas;
      canvas.setScreen(s.width, 720);
      expectAllOnScreen(rig, canvas);
      if (std::string(panel) != "wardrobe") continue;
      for (int hat = 0; hat <= 11; ++hat) {
        const std::string piece = hat == 0 ? "hero" : "hat" + std::to_string(hat);
        EXPECT_FALSE(overlap(canvas.rectOf(rig.object(piece)), canvas.rectOf(rig.object("wardrobe")))) << piece;
      }
    }
  }
}
