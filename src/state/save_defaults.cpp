#include "state/save_defaults.h"

#include <cctype>

namespace zubly {

const char* defaultLanguageCode(const std::vector<std::string>& preferredLanguages) {
  if (preferredLanguages.empty()) return words::kEnglish;
  std::string code;
  for (char c : preferredLanguages.front()) {
    if (c == '_' || c == '-') break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return code == "ru" || code == "uk" || code == "be" ? words::kRussian : words::kEnglish;
}

std::vector<const char*> writeAbsentDefaults(const SaveFiles& saves, const std::string& languageCode,
                                             int32_t ratingBase) {
  const std::pair<const char*, std::string> table[] = {
      {files::kCoins, std::to_string(defaults::kCoins)},
      {files::kMusic, defaults::kMusic},
      {files::kLanguage, languageCode},
      {files::kRank, std::to_string(defaults::kRank)},
      {files::kRating, std::to_string(ratingBase)},
      {files::kHatAd, std::to_string(defaults::kHatAd)},
      {files::kNickname, defaults::kNickname},
      {files::kHat, std::to_string(defaults::kHat)},
  };
  std::vector<const char*> written;
  for (const auto& [file, value] : table)
    if (!saves.exists(file) && saves.replace(file, value)) written.push_back(file);
  return written;
}

}  // namespace zubly
