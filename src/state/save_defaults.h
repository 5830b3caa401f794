#pragma once
// The defaults of the eight save files, written on the menu's start-up for
// the files that are absent. A present file is never rewritten, whatever it
// holds; nor is anything else that stands at a save file's name (a folder, a
// FIFO, a device, a link that leads nowhere, say to an unmounted drive): the
// readers then use the default in memory.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/save_files.h"

namespace engine {
class Log;
}

namespace zubly {

// "ru" when the most preferred system language is Russian, Ukrainian or
// Belarusian, else "en". Codes are ISO 639 ("ru"), optionally with a region
// ("ru_RU", "uk-UA"), in any case; no language at all gives "en".
const char* defaultLanguageCode(const std::vector<std::string>& preferredLanguages);

// The eight save files in the order the menu's start-up takes them, and
// writes the defaults of those that are absent.
inline constexpr std::array<const char*, 8> kStartupOrder = {files::kCoins,    files::kMusic,  files::kLanguage,
                                                             files::kRank,     files::kRating, files::kHatAd,
                                                             files::kNickname, files::kHat};

// Writes the default of every absent save file, one at a time in the order
// of kStartupOrder.
// `languageCode` and `ratingBase` are the defaults of the language and rating
// files. Returns the files written, in that order; a file whose write failed
// is left out and the others are still written. A name held by something
// that is no regular file gets one line in `log`, when given.
std::vector<const char*> writeAbsentDefaults(const SaveFiles& saves, const std::string& languageCode,
                                             int32_t ratingBase, engine::Log* log = nullptr);

}  // namespace zubly
