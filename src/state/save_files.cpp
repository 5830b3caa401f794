#include "state/save_files.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "platform/services/files.h"

namespace zubly {

bool SaveFiles::exists(const char* file) const { return hasFolder() && engine::fileExists(pathOf(file)); }

std::optional<std::string> SaveFiles::readFirstLine(const char* file) const {
  if (!hasFolder()) return std::nullopt;
  // One byte past the limit tells a value that is too long from one that
  // fits; a line end there still ends a value that fits.
  auto content = engine::readFilePrefix(pathOf(file), kMaxSaveValueBytes + 1);
  if (!content) return std::nullopt;
  return firstLineOf(*content);
}

std::optional<std::string> firstLineOf(const std::string& bytes) {
  if (bytes.empty()) return std::nullopt;
  size_t end = bytes.find_first_of("\r\n");
  if (end == std::string::npos) {
    if (bytes.size() > kMaxSaveValueBytes) return std::nullopt;
    return bytes;
  }
  if (end > kMaxSaveValueBytes) return std::nullopt;
  return bytes.substr(0, end);
}

std::optional<int32_t> parseInt32(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  // from_chars takes a '-' but not a '+'; allow one sign of either kind.
  if (b < e && text[b] == '+') {
    ++b;
    if (b < e && text[b] == '-') return std::nullopt;
  }
  if (b == e || text[b] == '+') return std::nullopt;
  int32_t v = 0;
  auto [p, ec] = std::from_chars(text.data() + b, text.data() + e, v);
  if (ec != std::errc() || p != text.data() + e) return std::nullopt;
  return v;
}

std::optional<int32_t> SaveFiles::readInt(const char* file) const {
  auto line = readFirstLine(file);
  if (!line) return std::nullopt;
  return parseInt32(*line);
}

int32_t SaveFiles::readIntOr(const char* file, int32_t fallback) const { return readInt(file).value_or(fallback); }

bool SaveFiles::replace(const char* file, const std::string& value) const {
  if (!hasFolder()) return false;
  return engine::replaceFileAtomically(pathOf(file), value, durability_);
}

int32_t saturatingAdd(int32_t a, int64_t b) {
  constexpr int64_t lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t hi = std::numeric_limits<int32_t>::max();
  // Compared before adding, so no int64 sum can overflow either.
  if (b > hi - a) return static_cast<int32_t>(hi);
  if (b < lo - a) return static_cast<int32_t>(lo);
  return static_cast<int32_t>(a + b);
}

int32_t SaveFiles::addCoins(int64_t delta) const {
  int32_t before = readIntOr(files::kCoins, defaults::kCoins);
  int32_t after = saturatingAdd(before, delta);
  return replace(files::kCoins, after) ? after : before;
}

}  // namespace zubly
