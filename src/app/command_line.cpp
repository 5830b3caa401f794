#include "app/command_line.h"

namespace zubly {

const char* usageText() {
  return "usage: zubly [--headless] [--data-dir DIR] [--scene NAME] [--seed N] [--frames N]\n"
         "             [--script FILE]\n"
         "       zubly --simulate MAP --battles N [--seed N] [--idle]\n";
}

std::variant<CommandLine, engine::UsageError> parseCommandLine(int argc, const char* const* argv) {
  CommandLine c;
  const engine::ExtraOption simulator[] = {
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
         if (!v || !engine::parseWholeNumber(v, n) || n <= 0) return "--battles needs a whole number > 0";
         c.battles = n;
         return "";
       }},
      {.name = "--idle",
       .apply = [&c](const char*) -> std::string {
         c.idleHero = true;
         return "";
       }},
  };
  auto parsed = engine::parseLaunchOptions(argc, argv, simulator);
  if (auto* err = std::get_if<engine::UsageError>(&parsed)) return *err;
  c.launch = std::get<engine::LaunchOptions>(parsed);
  if (!c.simulateMap.empty() && c.battles == 0) return engine::UsageError{"--simulate needs --battles N"};
  if (c.simulateMap.empty() && c.idleHero) return engine::UsageError{"--idle goes with --simulate"};
  if (c.simulateMap.empty() && c.battles != 0) return engine::UsageError{"--battles goes with --simulate"};
  if (!c.simulateMap.empty()) c.launch.headless = true;  // the simulator never opens a window
  return c;
}

}  // namespace zubly
