#pragma once
// What a screen too narrow to play in says (engine::Game::narrowScreenNotice),
// in the stored language; every scene sets it as it is built.
namespace engine {
class Game;
}

namespace zubly {

inline constexpr const char* kTurnScreenEn = "Turn the screen";
inline constexpr const char* kTurnScreenRu = "Поверни экран";

void noteNarrowScreen(engine::Game& game);

}  // namespace zubly
