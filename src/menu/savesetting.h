#pragma once
// The settings panel's save button: on release it applies and stores all
// three settings at once (music, nickname, language), puts the menu's
// captions into the chosen language with its own copy of the caption
// switch, renames the current and next rank in it, and hides the panel.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "menu/menu_view.h"
#include "platform/behaviour.h"

namespace zubly {

class savesetting : public engine::Behaviour {
 public:
  // The settings widgets, the nickname label, the captions and the rank
  // titles: the menu's view, shared with the menu controller.
  std::shared_ptr<const MenuView> view;
  engine::ObjectRef panel;  // the settings panel, hidden after saving
  // This script's own speech lines, filled at creation.
  std::vector<std::string> rudialog, endialog;

  void onCreate() override;
  void onPointerUp() override;

 private:
  void forsetting();
  void toenglish();
  void torussian();

  std::string pipka;
  int32_t levelup = 0;
};

}  // namespace zubly
