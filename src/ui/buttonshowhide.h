#pragma once
// Keeps the main menu's social-network and watch-an-ad buttons out of the
// way of the menu's panels: every frame, the two buttons are shown exactly
// when none of the four panels is active.
#include "platform/behaviour.h"

namespace zubly {

class ButtonShowHide : public engine::Behaviour {
 public:
  // The panels: battle-mode selection, shop, settings, lucky spin.
  engine::ObjectRef SelectLevel, Shop, Setting, Fortune;
  // The buttons they cover.
  engine::ObjectRef Facebook, WatchAd;

  void onFrame() override;
};

}  // namespace zubly
