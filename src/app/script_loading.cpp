/*
 * Turns a path into a parsed script in two steps, reading and then parsing, and reduces a failure
 * of either to one printed message and an empty result.
 */
#include "app/script_loading.h"

#include <cstdio>
#include <variant>

#include "platform/services/files.h"

namespace zubly {

std::optional<engine::Script> loadScript(const std::string& path) {
  auto source = engine::readWholeFile(path);
  if (!source) {
    std::fprintf(stderr, "zubly: script %s: cannot be read\n", path.c_str());
    return std::nullopt;
  }
  auto parsed = engine::parseScript(*source);
  // Only a parse error has a line to name; an unreadable file is reported above without one.
  if (auto* err = std::get_if<engine::ScriptError>(&parsed)) {
    std::fprintf(stderr, "zubly: script %s line %d: %s\n", path.c_str(), err->line, err->message.c_str());
    return std::nullopt;
  }
  return std::get<engine::Script>(std::move(parsed));
}

}  // namespace zubly
