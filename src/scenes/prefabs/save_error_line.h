#pragma once
// The line a panel shows when a money move made there could not be written
// (a full or read-only disk): the coins could not be saved and nothing was
// taken or paid, in the stored language. It stands in the place of another
// label of the panel (`instead`: a caption or a description), which it hides
// while shown. Hidden until the move fails; the behaviour that made the move
// shows it.
#include <string>

namespace engine {
class Game;
class Object;
}  // namespace engine

namespace zubly {

engine::Object& buildSaveErrorLine(engine::Game& game, const std::string& name, engine::Object& instead,
                                   float fontSize);

}  // namespace zubly
