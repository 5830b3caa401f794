#pragma once
// The real game binary run headless on an automation script: a scratch
// folder of its own holds the script ("run.txt"), the data folder ("data")
// and whatever the script writes.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "support/game_command.h"
#include "support/temp_folder.h"

namespace zubly::test {

// The small map whose bot drops into the water, for `--map`: a battle won
// within 5.5 s.
inline const std::string kDrownMap = std::string(ZUBLY_ASSET_DIR) + "/../tests/fixtures/maps/drown.tmj";

struct ScriptRun {
  TempFolder folder;
  std::filesystem::path dir;
  int exitCode = -1;
  std::string err;

  explicit ScriptRun(const std::string& name) : folder("zubly-e2e-" + name), dir(folder.path()) {}

  // `more`: further options; `env`: variables set for the game ("LANG=ru_RU.UTF-8").
  void start(const std::string& script, const std::string& seed = "7", const std::string& more = "",
             const std::string& env = "") {
    std::ofstream(dir / "run.txt") << script;
    std::string cmd = "cd '" + dir.string() + "' && " + env + " " + gameCommand() + " --headless --seed " + seed +
                      " --data-dir data --script run.txt " + more + " 2> err.txt";
    int status = std::system(cmd.c_str());
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    err = read("err.txt");
  }
  std::string read(const std::string& file) const {
    std::ifstream in(dir / file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // A scene dump the script wrote, parsed.
  nlohmann::json dump(const std::string& file) const { return nlohmann::json::parse(read(file)); }
  // A save file of the run's data folder; nothing when it is absent.
  std::optional<std::string> save(const std::string& file) const {
    if (!std::filesystem::exists(dir / "data" / file)) return std::nullopt;
    return read("data/" + file);
  }
};

}  // namespace zubly::test
