#pragma once
// A message over a panel, hidden until something shows it: a caption on
// its ribbon, a text, and an OK button ("<name>ok") that puts it away; with
// `goIcon`, an icon button beside it ("<name>go") that leads on, which the
// caller wires. The battle modes, the rank shop and the lucky spin use them.
#include "menu/menu_captions.h"
#include "platform/object.h"

namespace engine {
class Game;
}

namespace zubly::menu_ui {

enum class MessageArt { NewRank, NoCoins, SpinResult, Dialog };

struct MessageDef {
  const char* name = "";
  MessageArt art = MessageArt::NoCoins;
  engine::ObjectRef CaptionLabels::*title = nullptr;  // on the ribbon; none on the no-coins and dialog art
  engine::ObjectRef CaptionLabels::*text = nullptr;
  // Instead of a caption: a text of the game's own, in both languages.
  const char* english = nullptr;
  const char* russian = nullptr;
  // Or a value the caller sets (a prize, in gold), on a label of this name.
  const char* valueName = nullptr;
  float valueSize = 28;
  const char* goIcon = nullptr;
};

struct MessagePanel {
  engine::ObjectRef panel, title, text, ok, go;
};

MessagePanel buildMessagePanel(engine::Game& game, engine::Object& parent, const MessageDef& def);

}  // namespace zubly::menu_ui
