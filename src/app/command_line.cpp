/*
 * Turns the arguments into one CommandLine or a UsageError. The game's own options go to the
 * engine's parser as a table of callbacks, each checking its value and writing it into the
 * CommandLine being built; an empty string means accepted, other text is the error. Once every
 * option is known, parseCommandLine checks the combinations, so the order in which options were
 * typed does not matter to those checks. A non-empty simulateMap is what selects the simulator.
 */
#include "app/command_line.h"

#include <charconv>
#include <cstring>
#include <string>
#include <utility>

#include "platform/decimal_text.h"
#include "platform/services/files.h"

namespace zubly {

const char* usageText() {
  return "usage: zubly [--headless] [--data-dir DIR] [--assets DIR] [--scene NAME] [--seed N]\n"
         "             [--frames N] [--script FILE] [--ad-fill always|never|RATE] [--map FILE [--hints]]\n"
         "       zubly --simulate MAP --battles N [--seed N] [--idle | --skill novice|average|expert]\n"
         "             [--assets DIR] [--tune NAME=VALUE]... [--tune-file FILE]...\n";
}

// Empty means refused, so a caller can tell a bad value from a rate of 0.
std::optional<double> parseAdFill(const char* text) {
  if (!text) return std::nullopt;
  if (std::strcmp(text, "always") == 0) return 1.0;
  if (std::strcmp(text, "never") == 0) return 0.0;
  double rate = 0;
  const char* end = text + std::strlen(text);
  auto [p, ec] = engine::fromChars(text, end, rate, std::chars_format::fixed);
  // The whole text must be the number: "0.25" gives 0.25, while "0.5x" stops at the x and is
  // refused, as is "1.5" for its range. The range test is written negated so that NaN, which fails
  // every comparison, is refused too.
  if (ec != std::errc() || p != end || p == text || !(rate >= 0 && rate <= 1)) return std::nullopt;
  return rate;
}

std::variant<CommandLine, engine::UsageError> parseCommandLine(int argc, const char* const* argv) {
  CommandLine c;
  // The callbacks hold c by reference, so the table must not be used after this function returns.
  const engine::ExtraOption options[] = {
      {.name = "--ad-fill",
       .takesValue = true,
       .apply = [&c](const char* v) -> std::string {
         c.adFill = parseAdFill(v);
         return c.adFill ? "" : "--ad-fill needs always, never or a share from 0 to 1";
       }},
      {.name = "--map",
       .takesValue = true,
       .apply = [&c](const char* v) -> std::string {
         if (!v || !*v) return "--map needs a Tiled map file";
         c.mapFile = v;
         return "";
       }},
      {.name = "--hints",
       .apply = [&c](const char*) -> std::string {
         c.hints = true;
         return "";
       }},
      {.name = "--simulate",
       .takesValue = true,
       .apply = [&c](const char* v) -> std::string {
         if (!v || !*v) return "--simulate needs a value";
         c.simulateMap = v;
         return "";
       }},
      {.name = "--battles",
       .takesValue = true,
       .apply = [&c](const char* v) -> std::string {
         int n;
         // n has no value until parseWholeNumber succeeds, so that test comes before n <= 0.
         // Refusing 0 here lets battles == 0 mean "not given" in the checks below.
         if (!v || !engine::parseWholeNumber(v, n) || n <= 0) return "--battles needs a whole number > 0";
         c.battles = n;
         return "";
       }},
      {.name = "--tune",
       .takesValue = true,
       .apply = [&c](const char* v) -> std::string {
         if (!v) return "--tune needs NAME=VALUE";
         auto parsed = tuning::parseOverride(v);
         if (auto* err = std::get_if<std::string>(&parsed)) return "--tune: " + *err;
         c.tuning.push_back(std::get<tuning::Override>(parsed));
         return "";
       }},
      {.name = "--tune-file",
       .takesValue = true,
       .apply = [&c](const char* v) -> std::string {
         if (!v || !*v) return "--tune-file needs a file";
         auto text = engine::readWholeFile(v);
         if (!text) return std::string("--tune-file ") + v + ": cannot be read";
         auto parsed = tuning::parseOverrides(*text);
         if (auto* err = std::get_if<std::string>(&parsed)) return std::string("--tune-file ") + v + " " + *err;
         // Appended only after the whole file has parsed, to the same list --tune fills, so the
         // two options share one order.
         for (tuning::Override& o : std::get<std::vector<tuning::Override>>(parsed)) c.tuning.push_back(std::move(o));
         return "";
       }},
      {.name = "--skill",
       .takesValue = true,
       .apply = [&c](const char* v) -> std::string {
         auto skill = v ? sim::parseSkill(v) : std::nullopt;
         if (!skill) return "--skill needs novice, average or expert";
         c.skill = *skill;
         // Skill defaults to Average, so the value alone cannot show whether --skill was typed;
         // the checks below need to know.
         c.skillGiven = true;
         return "";
       }},
      {.name = "--idle",
       .apply = [&c](const char*) -> std::string {
         c.idleHero = true;
         return "";
       }},
  };
  auto parsed = engine::parseLaunchOptions(argc, argv, options);
  if (auto* err = std::get_if<engine::UsageError>(&parsed)) return *err;
  // Replaces only the engine's part; the callbacks have already filled the other fields.
  c.launch = std::get<engine::LaunchOptions>(parsed);
  if (!c.simulateMap.empty() && c.battles == 0) return engine::UsageError{"--simulate needs --battles N"};
  if (c.simulateMap.empty() && c.idleHero) return engine::UsageError{"--idle goes with --simulate"};
  if (c.hints && c.mapFile.empty()) return engine::UsageError{"--hints goes with --map"};
  if (c.simulateMap.empty() && c.skillGiven) return engine::UsageError{"--skill goes with --simulate"};
  if (c.idleHero && c.skillGiven) return engine::UsageError{"--skill has no effect with --idle"};
  if (c.simulateMap.empty() && c.battles != 0) return engine::UsageError{"--battles goes with --simulate"};
  if (c.simulateMap.empty() && !c.tuning.empty()) return engine::UsageError{"--tune goes with --simulate"};
  if (!c.simulateMap.empty()) {
    // The simulator plays games of its own, headless, on throwaway data
    // folders: these options would change nothing, so they are refused
    // rather than silently ignored.
    const std::pair<bool, const char*> unused[] = {
        {c.launch.frames.has_value(), "--frames"},
        {!c.launch.scene.empty(), "--scene"},
        {!c.launch.script.empty(), "--script"},
        {!c.launch.dataDir.empty(), "--data-dir"},
        {!c.mapFile.empty(), "--map"},
        {c.adFill.has_value(), "--ad-fill"},
    };
    // The first given option in table order is the one reported: with both --map and --frames, the
    // message names --frames. --hints needs no row, since it is refused above without --map and
    // --map is refused here.
    for (auto [given, name] : unused)
      if (given) return engine::UsageError{std::string(name) + " has no effect with --simulate"};
    c.launch.headless = true;  // the simulator never opens a window
  }
  return c;
}

}  // namespace zubly
