#pragma once
// The menu's two languages and the words that store them in the language
// file. Any other word names no language: texts then stay as they are.
#include <array>
#include <optional>
#include <string_view>

#include "state/save_files.h"

namespace zubly {

enum class Language { English, Russian };

constexpr std::optional<Language> languageOf(std::string_view code) {
  if (code == words::kEnglish) return Language::English;
  if (code == words::kRussian) return Language::Russian;
  return std::nullopt;
}

constexpr const char* codeOf(Language language) {
  return language == Language::English ? words::kEnglish : words::kRussian;
}

// The language drop-down's options, in their order (0 English, 1 Russian),
// each named in its own language.
inline constexpr std::array<const char*, 2> kLanguageOptions = {"English", "Русский"};

constexpr int optionOf(Language language) { return language == Language::English ? 0 : 1; }

constexpr std::optional<Language> languageOfOption(int option) {
  if (option == 0) return Language::English;
  if (option == 1) return Language::Russian;
  return std::nullopt;
}

}  // namespace zubly
