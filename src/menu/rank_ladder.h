#pragma once
// The rank ladder: ten ranks, each with an English and a Russian title and,
// from rank 2 on, the price in coins that buys it from the rank below. The
// menu's start-up, the rank purchase and the settings panel read their
// titles and prices here.
#include <array>
#include <cstdint>
#include <optional>

namespace zubly::ladder {

struct Rank {
  int number = 0;
  const char* english = "";
  const char* russian = "";
  // The Russian title as the next-rank label spells it after a menu start-up
  // or a purchase; the settings panel uses `russian` for both labels.
  const char* russianAsNext = "";
  int32_t price = 0;  // coins; 0 for rank 1, which is never bought
};

inline constexpr int kLowest = 1;
inline constexpr int kHighest = 10;

inline constexpr std::array<Rank, kHighest> kRanks{{
    {1, "Lazy warrior", "Ленивый воин", "Ленивый воин", 0},
    {2, "Shorty", "коротышка", "коротышка", 3000},
    {3, "Tarvo fan", "фанат бринс", "фанат Бринс", 4500},
    {4, "Darth Vader", "Дарт Вейдер", "Дарт Вейдер", 6000},
    {5, "Dad of Zarmon", "Отец Зармона", "Отец Зармона", 8500},
    {6, "Spongebob", "Губка Боб", "Губка Боб", 10000},
    {7, "Sweetheart", "Сладкоешка", "Сладкоешка", 12000},
    {8, "Stark 3000", "Старк 3000", "Старк 3000", 14000},
    {9, "Peppa pig", "Пеппа", "Пеппа", 16000},
    {10, "Illuminati", "Иллюминат", "Иллюминат", 32000},
}};

// The highest-rank label's text at rank 10.
inline constexpr const char* kHighestRankEnglish = "Highest rank";
inline constexpr const char* kHighestRankRussian = "Высшее звание";

// The rank of that number, or null outside 1 to 10.
constexpr const Rank* rank(int number) {
  return number >= kLowest && number <= kHighest ? &kRanks[static_cast<size_t>(number - 1)] : nullptr;
}

// The rank the menu shows and the shop sells from for what the rank file
// holds: the stored rank, or rank 1 for a number the ladder does not hold
// (or none). The file itself stays as stored until a purchase writes it.
constexpr int heldRank(std::optional<int32_t> stored) { return stored && rank(*stored) ? *stored : kLowest; }

// The rank from 2 to 10 that costs exactly `price`, if any.
std::optional<int> rankPriced(int64_t price);

}  // namespace zubly::ladder
