#pragma once
// Which input field takes typed text. At most one field is focused: a tap on
// a field focuses it (the field does that on its own pointer up) and a tap
// anywhere else takes the focus away.
namespace engine {

class Game;
class Object;
class InputField;

// The shown, focused input field, if any.
InputField* focusedInput(const Game& game);
// Unfocuses every input field except the one on `keep` (may be null).
void unfocusInputsExcept(const Game& game, const Object* keep);

}  // namespace engine
