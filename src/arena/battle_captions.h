/*
 * Holds the battle's fixed texts as Russian and English pairs. The camera draws one word for the
 * win panel and one for the loss panel from the lists of the stored language; the single captions
 * are constants that code picks by language itself or through inLanguage.
 */
#pragma once
// The battle's captions in both languages.
#include <array>
#include <string>

#include "state/save_files.h"

namespace zubly::captions {

using Words = std::array<const char*, 8>;

// Each list must fill all eight places: a shorter one still compiles but ends in null pointers,
// which cannot be made into a std::string. The camera's draw has its bounds 0 and 7 written out,
// so a change of size must be made there too.
inline constexpr Words kWinRu = {"Затащил", "Мститель",  "Красавчик",   "Стиляга",
                                 "В сухую", "Ты крутой", "Ооодаааа...", "Это победа"};
inline constexpr Words kLoseRu = {"Надрали зад", "упс, сорян",     "Потрачено", "Уделали",
                                  "Замочили",    "Хмм... бывает ", "Отомсти",   "Грохнули"};
inline constexpr Words kWinEn = {"Easy",   "You won",     "You're cool", "it was cool",
                                 "Wow...", "like a boss", "Avenger",     "Zubly loves you"};
inline constexpr Words kLoseEn = {"baaad...",       "Seriously?",       "They are cheaters", "Blood & Meat",
                                  "not Tony Stark", "Oops... you died", "Sorry, it happens", "It was difficult"};

inline constexpr const char* kAbortEn = "Abort a fight and accept defeat?";
inline constexpr const char* kAbortRu = "Прервать бой и принять поражение?";
// One text serves both outcome panels: the camera sets it on morecoinfalse and morecointrue alike.
inline constexpr const char* kDoubleCoinsEn = "double coins";
inline constexpr const char* kDoubleCoinsRu = "удвоить монеты";
inline constexpr const char* kReadyEn = "Ready?";
inline constexpr const char* kReadyRu = "Готов?";
inline constexpr const char* kPausedEn = "paused";
inline constexpr const char* kPausedRu = "пауза";
inline constexpr const char* kPlayOnEn = "touch the screen or press a key to play on";
inline constexpr const char* kPlayOnRu = "коснись экрана или нажми клавишу, чтобы продолжить";

// The Russian text for the code "ru", the English one for any other (the
// scene's own texts are the English ones).
inline const char* inLanguage(const std::string& code, const char* en, const char* ru) {
  return code == words::kRussian ? ru : en;
}

}  // namespace zubly::captions
