/*
 * Picks a default language from the system's preferences and fills in absent save files, gathering
 * the defaults as text first and then writing them one by one.
 */
#include "state/save_defaults.h"

#include <cctype>
#include <map>

#include "platform/log.h"
#include "platform/services/files.h"

namespace zubly {

const char* defaultLanguageCode(const std::vector<std::string>& preferredLanguages) {
  if (preferredLanguages.empty()) return words::kEnglish;
  std::string code;
  // Only the part before the region counts, in lower case: "uk-UA" becomes "uk" and gives Russian,
  // while "rus" matches none of the three codes and gives English.
  for (char c : preferredLanguages.front()) {
    if (c == '_' || c == '-') break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return code == "ru" || code == "uk" || code == "be" ? words::kRussian : words::kEnglish;
}

std::vector<const char*> writeAbsentDefaults(const SaveFiles& saves, const std::string& languageCode,
                                             int32_t ratingBase, engine::Log* log) {
  const std::map<std::string, std::string> value = {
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
  if (!saves.hasFolder()) return written;
  for (const char* file : kStartupOrder) {
    if (saves.exists(file)) continue;
    if (!engine::nothingAt(saves.pathOf(file))) {
      if (log)
        log->write("save file " + std::string(file) + " is not a regular file; its default is used for this run");
      continue;
    }
    // at() throws std::out_of_range for a name the map lacks, so a file added to kStartupOrder
    // needs an entry in the map above too.
    if (saves.replace(file, value.at(file))) written.push_back(file);
  }
  return written;
}

}  // namespace zubly
