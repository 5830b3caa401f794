#pragma once
// Reads and parses an automation script file; on failure prints why (naming
// the line) to standard error.
#include <optional>
#include <string>

#include "platform/automation/script.h"

namespace zubly {

std::optional<engine::Script> loadScript(const std::string& path);

}  // namespace zubly
