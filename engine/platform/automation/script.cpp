/*
 * Turns the text of a script into a list of commands, or into the first error found together with
 * its line number. The text is cut into lines, the first word of a line is looked up in a table
 * giving its kind and the shape of its arguments, and one function then reads the arguments by
 * that shape, so commands with the same shape share one case. The helpers report trouble as a
 * returned message, where empty means success, and the parser adds the line number. Nothing is
 * carried out here: object names are stored without checking that they exist.
 */
#include "platform/automation/script.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>

#include "platform/decimal_text.h"
#include "platform/log.h"

namespace engine {

using Kind = ScriptCommand::Kind;

static std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  // Text of blanks alone ends here, so the search from the back below always finds a character.
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// A finite number of seconds from 0 to kMaxWaitSeconds; the whole text must
// be the number. Returns an error message or an empty string.
static std::string parseSeconds(const std::string& text, double& seconds) {
  double v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = fromChars(text.data(), end, v);
  // A number followed by anything else is refused: "1.5s" reads as 1.5 but stops before the "s",
  // so p is not end.
  if (ec != std::errc() || p != end || text.empty() || !std::isfinite(v) || v < 0)
    return "bad number of seconds: " + inQuotes(text);
  if (v > kMaxWaitSeconds) return "more seconds than a day of game time: " + inQuotes(text);
  // Written only once every check has passed; on an error the caller's value is unchanged.
  seconds = v;
  return "";
}

// The lines of `source`, each without its end (LF, CRLF or a lone CR), and
// without a leading UTF-8 byte-order mark.
static std::vector<std::string_view> splitLines(std::string_view source) {
  if (source.starts_with("\xEF\xBB\xBF")) source.remove_prefix(3);
  // The views point into the caller's text, which must outlive this list.
  std::vector<std::string_view> lines;
  while (!source.empty()) {
    size_t end = source.find_first_of("\r\n");
    // Empty lines are kept too, because the parser counts entries to number the lines.
    lines.push_back(source.substr(0, end));
    if (end == std::string_view::npos) break;
    size_t next = end + (source.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    source.remove_prefix(next);
  }
  return lines;
}

// What each command takes after its word.
enum class Takes { Nothing, Name, NameAndSeconds, NameAndOption, Seconds, Text, KeyName, File };

// Words match exactly, case included. The second value picks the case in parseArguments, and so
// which fields of the command get filled.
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
      // Cutting at the last blank lets names contain blanks: "choose Level List 2" gives the name
      // "Level List" and option 2.
      size_t cut = rest.find_last_of(" \t");
      if (cut == std::string::npos) return word + " needs an object name and an option number";
      c.text = trim(rest.substr(0, cut));
      const std::string number = rest.substr(cut + 1);
      const char* end = number.data() + number.size();
      auto [p, ec] = std::from_chars(number.data(), end, c.option);
      // Catches overflow through ec, and a number such as "2.5" because reading stops at the
      // point.
      if (ec != std::errc() || p != end || c.option < 0) return "bad option number: " + inQuotes(number);
      return "";
    }
    case Takes::Seconds: return parseSeconds(rest, c.seconds);
    case Takes::NameAndSeconds: {
      size_t cut = rest.find_last_of(" \t");
      if (cut == std::string::npos) return word + " needs an object name and seconds";
      c.text = trim(rest.substr(0, cut));
      return parseSeconds(rest.substr(cut + 1), c.seconds);
    }
    case Takes::Text: {
      // Everything after the one space that follows the word, kept as typed.
      std::string text = raw.empty() ? raw : raw.substr(1);
      // Taken from raw, not rest, so blanks count as text: "type" and three spaces types two
      // spaces, while a single space leaves nothing and is an error.
      c.text = text;
      return text.empty() ? "type needs text" : "";
    }
    case Takes::KeyName:
      c.text = rest;
      c.key = rest.empty() ? SDLK_UNKNOWN : SDL_GetKeyFromName(rest.c_str());
      return c.key == SDLK_UNKNOWN ? "unknown key name: " + inQuotes(rest) : "";
  }
  return "";
}

std::variant<Script, ScriptError> parseScript(const std::string& source) {
  Script script;
  int number = 0;
  for (std::string_view view : splitLines(source)) {
    ++number;
    const std::string line(view);
    std::string body = trim(line);
    // Skipped lines have already been counted, so error numbers match the file. Only a leading '#'
    // makes a comment; a later one belongs to the argument.
    if (body.empty() || body[0] == '#') continue;
    // The word runs to the first blank; the raw remainder keeps its spacing.
    size_t start = line.find_first_not_of(" \t");
    size_t end = line.find_first_of(" \t\r", start);
    std::string word = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Keeps the blank that ended the word: "hold Jump 0.5" gives "hold" and " Jump 0.5".
    std::string raw = end == std::string::npos ? std::string() : line.substr(end);
    auto it = commandTable().find(word);
    if (it == commandTable().end()) return ScriptError{number, "unknown command: " + inQuotes(word)};
    ScriptCommand c{.kind = it->second.first, .line = number};
    if (std::string error = parseArguments(word, it->second.second, raw, c); !error.empty())
      return ScriptError{number, error};
    script.commands.push_back(std::move(c));
  }
  return script;
}

}  // namespace engine
