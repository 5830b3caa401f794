#pragma once
// The tuning list: the values of ours that the battle maps are built with
// (bodies, jump feel, sizes, depths, the camera's view, lifetimes of
// effects), each a row of state/tuning_rows.inc with its name, unit and what
// it does. Code reads a row as `tuning::kName` (a constant reference); the
// values are set before a battle is built and stay fixed while it runs.
//
// The battle simulator overrides rows without a rebuild
// (`--tune NAME=VALUE`, `--tune-file FILE`): parseOverride() checks one
// override, TunedScope applies a set of them for its lifetime.
//
// To add a row, add one line to state/tuning_rows.inc (its header says how).
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math.h"

namespace zubly::tuning {

// What values a row takes, checked on every component.
enum class Range { kAny, kNonNegative, kPositive };

namespace detail {
// Where the values live; only TunedScope writes them.
struct Values {
#define NUM(T, id, name, value, range, unit, what) T id = value;
#define VEC2(id, name, x, y, range, unit, what) engine::Vec2 id{x, y};
#define VEC3(id, name, x, y, z, range, unit, what) engine::Vec3 id{x, y, z};
#define COLOR(id, name, r, g, b, a, what) engine::Color id{r, g, b, a};
#include "state/tuning_rows.inc"
#undef NUM
#undef VEC2
#undef VEC3
#undef COLOR
};
inline constinit Values values;
}  // namespace detail

#define NUM(T, id, ...) inline const T& id = detail::values.id;
#define VEC2(id, ...) inline const engine::Vec2& id = detail::values.id;
#define VEC3(id, ...) inline const engine::Vec3& id = detail::values.id;
#define COLOR(id, ...) inline const engine::Color& id = detail::values.id;
#include "state/tuning_rows.inc"
#undef NUM
#undef VEC2
#undef VEC3
#undef COLOR

// Values that follow from rows.
// The bots share the hero's outline and drawn size.
inline const float& kBotWidth = kHeroWidth;
inline const float& kBotHeight = kHeroHeight;
inline const float& kBotCornerCut = kHeroCornerCut;
inline const engine::Vec2& kBotSpriteSize = kHeroSpriteSize;
inline float heroFeetY() { return -kHeroHeight / 2; }           // m below the centre: the soles
inline float botFeetY() { return -kBotHeight / 2; }             // m below the centre
inline float shotArtHeight() { return kShotHeight * 1.6f; }     // m: the glow is taller than the box
inline float shellArtSize() { return kShellRadius * 2.6f; }     // m across: the picture hides the ball
inline float fragmentArtSize() { return kFragmentRadius * 3; }  // m across

// One row as the command line sees it.
struct Row {
  const char* name;  // on the command line, "hero.mass"
  const char* unit;
  const char* what;
  int components;  // 1 for a number, 2 for "x,y", 3, or 4 for a colour
  // Reads `text` into the row's value; false, changing nothing, for a
  // value that is not `components` finite numbers in the row's range.
  bool (*set)(std::string_view text);
  // Checks `text` as set() would, changing nothing.
  bool (*check)(std::string_view text);
};

// Every row, in the list's order.
const std::vector<Row>& rows();
const Row* findRow(std::string_view name);

struct Override {
  const Row* row = nullptr;
  std::string value;  // as given, checked
};

// "NAME=VALUE" -> the override, or a message naming what is wrong.
std::variant<Override, std::string> parseOverride(std::string_view text);
// The lines of an overrides file: one NAME=VALUE a line, blank lines and
// `#` comments skipped, LF, CRLF or CR line ends. A message names the first
// bad line by its number.
std::variant<std::vector<Override>, std::string> parseOverrides(std::string_view text);

// "hero.mass=4.2, bot.mass=6" for the report lines; a later override of the
// same row replaces the earlier one. Empty for none.
std::string describe(const std::vector<Override>& overrides);

// Applies the overrides while it lives and restores the list's defaults
// after. Scopes do not nest: the values are the game's, one set at a time.
class TunedScope {
 public:
  explicit TunedScope(const std::vector<Override>& overrides);
  ~TunedScope();
  TunedScope(const TunedScope&) = delete;
  TunedScope& operator=(const TunedScope&) = delete;
};

}  // namespace zubly::tuning
