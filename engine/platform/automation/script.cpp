#include "platform/automation/script.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

namespace engine {

using Kind = ScriptCommand::Kind;

static std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// A finite, non-negative number of seconds; the whole text must be the number.
static std::optional<double> parseSeconds(const std::string& text) {
  double v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || p != end || text.empty() || !std::isfinite(v) || v < 0) return std::nullopt;
  return v;
}

// What each command takes after its word.
enum class Takes { Nothing, Name, NameAndSeconds, NameAndOption, Seconds, Text, KeyName, File };

static const std::map<std::string, std::pair<Kind, Takes>>& commandTable() {
  static const std::map<std::string, std::pair<Kind, Takes>> table = {
      {"wait", {Kind::Wait, Takes::Seconds}},
      {"press", {Kind::Press, Takes::Name}},
      {"release", {Kind::Release, Takes::Name}},
      {"tap", {Kind::Tap, Takes::Name}},
      {"hold", {Kind::Hold, Takes::NameAndSeconds}},
      {"type", {Kind::Type, Takes::Text}},
      {"key", {Kind::Key, Takes::KeyName}},
      {"choose", {Kind::Choose, Takes::NameAndOption}},
      {"screenshot", {Kind::Screenshot, Takes::File}},
      {"dump", {Kind::Dump, Takes::File}},
      {"quit", {Kind::Quit, Takes::Nothing}},
  };
  return table;
}

// Fills `c` from the text after the command word; returns an error message
// or an empty string.
static std::string parseArguments(const std::string& word, Takes takes, const std::string& raw, ScriptCommand& c) {
  const std::string rest = trim(raw);
  switch (takes) {
    case Takes::Nothing: return rest.empty() ? "" : word + " takes no argument";
    case Takes::Name:
    case Takes::File:
      c.text = rest;
      return rest.empty() ? word + (takes == Takes::Name ? " needs an object name" : " needs a file name") : "";
    case Takes::NameAndOption: {
      size_t cut = rest.find_last_of(" \t");
      if (cut == std::string::npos) return word + " needs an object name and an option number";
      c.text = trim(rest.substr(0, cut));
      const std::string number = rest.substr(cut + 1);
      const char* end = number.data() + number.size();
      auto [p, ec] = std::from_chars(number.data(), end, c.option);
      if (ec != std::errc() || p != end || c.option < 0) return "bad option number: '" + number + "'";
      return "";
    }
    case Takes::Seconds: {
      auto s = parseSeconds(rest);
      if (!s) return "bad number of seconds: '" + rest + "'";
      c.seconds = *s;
      return "";
    }
    case Takes::NameAndSeconds: {
      size_t cut = rest.find_last_of(" \t");
      if (cut == std::string::npos) return word + " needs an object name and seconds";
      c.text = trim(rest.substr(0, cut));
      auto s = parseSeconds(rest.substr(cut + 1));
      if (!s) return "bad number of seconds: '" + rest.substr(cut + 1) + "'";
      c.seconds = *s;
      return "";
    }
    case Takes::Text: {
      // Everything after the one space that follows the word, kept as typed.
      std::string text = raw.empty() ? raw : raw.substr(1);
      while (!text.empty() && text.back() == '\r') text.pop_back();
      c.text = text;
      return text.empty() ? "type needs text" : "";
    }
    case Takes::KeyName:
      c.text = rest;
      c.key = rest.empty() ? SDLK_UNKNOWN : SDL_GetKeyFromName(rest.c_str());
      return c.key == SDLK_UNKNOWN ? "unknown key name: '" + rest + "'" : "";
  }
  return "";
}

std::variant<Script, ScriptError> parseScript(const std::string& source) {
  Script script;
  std::istringstream in(source);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::string body = trim(line);
    if (body.empty() || body[0] == '#') continue;
    // The word runs to the first blank; the raw remainder keeps its spacing.
    size_t start = line.find_first_not_of(" \t");
    size_t end = line.find_first_of(" \t\r", start);
    std::string word = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::string raw = end == std::string::npos ? std::string() : line.substr(end);
    auto it = commandTable().find(word);
    if (it == commandTable().end()) return ScriptError{number, "unknown command: '" + word + "'"};
    ScriptCommand c{.kind = it->second.first, .line = number};
    if (std::string error = parseArguments(word, it->second.second, raw, c); !error.empty())
      return ScriptError{number, error};
    script.commands.push_back(std::move(c));
  }
  return script;
}

}  // namespace engine
