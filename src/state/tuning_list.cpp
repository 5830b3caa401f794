/*
 * Turns override text into checked changes of the tuning values and applies them for a limited
 * time. The table of rows is generated from the same list that declares the values, and each row
 * carries two functions that parse text for its own type, one storing the result and one only
 * checking it. Text goes through parseOverrides or parseOverride, which look up the row and check
 * the value, and the resulting overrides go to a TunedScope, which parses the text again and
 * stores it.
 */
#include "state/tuning_list.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <type_traits>

#include "platform/decimal_text.h"

namespace zubly::tuning {

namespace {

using enum Range;

bool inRange(double v, Range r) {
  // Every value ends up in a float (doubles are lifetimes): bigger is no value.
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
  switch (r) {
    case kNonNegative: return v >= 0;
    case kPositive: return v > 0;
    default: return true;
  }
}

// `count` comma-separated numbers (spaces around them allowed), each finite
// and in `range`; nothing else.
bool readNumbers(std::string_view text, double* out, int count, Range range) {
  for (int i = 0; i < count; ++i) {
    const bool last = i + 1 == count;
    // The last number takes all the remaining text, so a surplus comma fails the parse: with count
    // 2, "1,2,3" gives the parts "1" and "2,3", and the second stops short of its end.
    const size_t comma = last ? std::string_view::npos : text.find(',');
    if (!last && comma == std::string_view::npos) return false;
    std::string_view part = text.substr(0, comma);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    auto [end, ec] = engine::fromChars(part.data(), part.data() + part.size(), out[i]);
    if (part.empty() || ec != std::errc() || end != part.data() + part.size()) return false;
    // out[i] is already written when a check fails, so callers must pass scratch storage and use
    // it only on success.
    if (!inRange(out[i], range)) return false;
    text = last ? std::string_view() : text.substr(comma + 1);
  }
  return true;
}

bool read(std::string_view t, double& v, Range r) { return readNumbers(t, &v, 1, r); }
bool read(std::string_view t, float& v, Range r) {
  double d = 0;
  if (!readNumbers(t, &d, 1, r)) return false;
  v = static_cast<float>(d);
  return true;
}
// N comes from the field table, so its length sets how many numbers the text must hold and its
// order which field each goes to.
template <class T, int N>
bool readFloats(std::string_view t, T& v, Range r, float T::*const (&fields)[N]) {
  double d[N];
  if (!readNumbers(t, d, N, r)) return false;
  for (int i = 0; i < N; ++i) v.*fields[i] = static_cast<float>(d[i]);
  return true;
}
bool read(std::string_view t, engine::Vec2& v, Range r) {
  static constexpr float engine::Vec2::*fields[] = {&engine::Vec2::x, &engine::Vec2::y};
  return readFloats(t, v, r, fields);
}
bool read(std::string_view t, engine::Vec3& v, Range r) {
  static constexpr float engine::Vec3::*fields[] = {&engine::Vec3::x, &engine::Vec3::y, &engine::Vec3::z};
  return readFloats(t, v, r, fields);
}
bool read(std::string_view t, engine::Color& v, Range r) {
  static constexpr float engine::Color::*fields[] = {&engine::Color::r, &engine::Color::g, &engine::Color::b,
                                                     &engine::Color::a};
  return readFloats(t, v, r, fields);
}

// Must agree with the number of fields the matching read() takes, since parseOverride picks the
// shape in its message by this count.
template <class T>
constexpr int componentsOf() {
  if constexpr (std::is_same_v<T, engine::Vec2>)
    return 2;
  else if constexpr (std::is_same_v<T, engine::Vec3>)
    return 3;
  else if constexpr (std::is_same_v<T, engine::Color>)
    return 4;
  else
    return 1;
}

// Reads into `target`, or only checks when it is null.
template <class T>
bool assign(std::string_view text, T* target, Range range) {
  // Parsing into a local keeps the target whole when a later component is bad, as in "1,x".
  T value{};
  if (!read(text, value, range)) return false;
  if (target) *target = value;
  return true;
}

// T selects the read() overload. The lambdas capture nothing, which lets them convert to the plain
// function pointers in Row.
#define ROW(T, id, name, range, unit, what)                                       \
  Row{name,                                                                       \
      unit,                                                                       \
      what,                                                                       \
      componentsOf<T>(),                                                          \
      [](std::string_view t) { return assign<T>(t, &detail::values.id, range); }, \
      [](std::string_view t) { return assign<T>(t, nullptr, range); }},
#define NUM(T, id, name, value, range, unit, what) ROW(T, id, name, range, unit, what)
#define VEC2(id, name, x, y, range, unit, what) ROW(engine::Vec2, id, name, range, unit, what)
#define VEC3(id, name, x, y, z, range, unit, what) ROW(engine::Vec3, id, name, range, unit, what)
#define COLOR(id, name, r, g, b, a, what) ROW(engine::Color, id, name, kNonNegative, "", what)
// Overrides keep pointers to these elements, which stay valid because the vector is const and
// never grows.
const std::vector<Row> kRows = {
#include "state/tuning_rows.inc"
};
#undef ROW
#undef NUM
#undef VEC2
#undef VEC3
#undef COLOR

}  // namespace

const std::vector<Row>& rows() { return kRows; }

const Row* findRow(std::string_view name) {
  for (const Row& r : kRows)
    if (name == r.name) return &r;
  return nullptr;
}

std::variant<Override, std::string> parseOverride(std::string_view text) {
  // Splits at the first '='; a further one stays in the value and fails the number check.
  const size_t eq = text.find('=');
  if (eq == std::string_view::npos) return "a tuning override is NAME=VALUE, not \"" + std::string(text) + "\"";
  std::string_view name = text.substr(0, eq), value = text.substr(eq + 1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  const Row* row = findRow(name);
  if (!row) return "no tuning value named \"" + std::string(name) + "\"";
  // Checking here is what lets TunedScope ignore the result of set().
  if (!row->check(value)) {
    const char* shape = row->components == 1   ? "a number"
                        : row->components == 2 ? "x,y"
                        : row->components == 3 ? "x,y,z"
                                               : "r,g,b,a";
    return "bad value \"" + std::string(value) + "\" for " + row->name + " (" + shape +
           (row->unit[0] ? std::string(" in ") + row->unit : std::string()) + ")";
  }
  return Override{row, std::string(value)};
}

std::variant<std::vector<Override>, std::string> parseOverrides(std::string_view text) {
  std::vector<Override> out;
  int number = 0;
  while (!text.empty()) {
    // Counted before blank and comment lines are skipped, so the number in a message matches the
    // line in the file.
    ++number;
    const size_t end = text.find_first_of("\r\n");
    std::string_view line = text.substr(0, end);
    if (end == std::string_view::npos)
      text = {};
    else
      text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    if (line.empty()) continue;
    auto parsed = parseOverride(line);
    if (auto* err = std::get_if<std::string>(&parsed)) return "line " + std::to_string(number) + ": " + *err;
    out.push_back(std::get<Override>(parsed));
  }
  return out;
}

std::string describe(const std::vector<Override>& overrides) {
  // Pointers into `overrides`, compared by row: a=1, b=2, a=3 comes out as "a=3, b=2".
  std::vector<const Override*> last;  // one per row, where it was first given
  for (const Override& o : overrides) {
    bool replaced = false;
    for (const Override*& l : last)
      if (l->row == o.row) l = &o, replaced = true;
    if (!replaced) last.push_back(&o);
  }
  std::string out;
  for (const Override* o : last) out += (out.empty() ? "" : ", ") + std::string(o->row->name) + "=" + o->value;
  return out;
}

// Starts from the defaults, then sets in order, so the last override of a row wins. Each must come
// from parseOverride: a default-made Override has a null row. The values are assigned in place, so
// the references declared in the header see them at once.
TunedScope::TunedScope(const std::vector<Override>& overrides) {
  detail::values = detail::Values{};
  for (const Override& o : overrides) o.row->set(o.value);
}

// Goes back to the list's defaults rather than to the values found at construction, so an inner
// scope's end would also undo an outer one.
TunedScope::~TunedScope() { detail::values = detail::Values{}; }

}  // namespace zubly::tuning
