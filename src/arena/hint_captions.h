#pragma once
// The first battle's three hints, in the order they come, in both languages.
#include <array>
#include <string_view>

namespace zubly::hints {

enum Step { kToPortal, kTakeGun, kFire, kStepCount };

inline constexpr std::array<const char*, kStepCount> kEnglish{
    "Run to the portal",
    "Grab the gun in the portal",
    "Press fire to shoot",
};
inline constexpr std::array<const char*, kStepCount> kRussian{
    "Беги к порталу",
    "Возьми оружие в портале",
    "Жми огонь, чтобы стрелять",
};

// The hints in the stored language: Russian for "ru", else English.
inline const std::array<const char*, kStepCount>& inLanguage(std::string_view code) {
  return code == "ru" ? kRussian : kEnglish;
}

}  // namespace zubly::hints
