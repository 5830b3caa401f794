#pragma once
// The lucky spin's pointer. When a prize sector's trigger enters the
// pointer's, the sector's coins are added to the coin file at once (one
// read-add-write per sector, saturating), the coin label shows the new
// balance, the prize label the prize, and the menu redraws its rating. A
// pointer that stops on the border of two sectors meets both and pays both.
// Sectors are known by their object's name, the prize in decimal. A prize
// that cannot be written (a full disk) shows as 0 with `saveerror`.
#include <cstdint>

#include "platform/behaviour.h"

namespace zubly {

class finalfort : public engine::Behaviour {
 public:
  engine::ObjectRef mon1;     // the coin label
  engine::ObjectRef Adpanel;  // hidden by HideAdPanel
  engine::ObjectRef text2;    // the prize label
  engine::ObjectRef saveerror;  // the result's line that says the coins could not be saved
  int32_t score = 0;          // the prize being credited, coins
  int32_t coin = 0;           // the coin balance last written

  // The prizes in the order the sector names are compared.
  static constexpr const char* kPrizeOrder[] = {"80", "110", "140", "170", "200", "250", "20", "50"};
  // What RewardCoin adds to `coin`.
  static constexpr int32_t kRewardCoin = 300;

  void onTriggerEnter(engine::Object& other) override;
  // Adds 300 to `coin` and shows it on the coin label; the coin file is not
  // written. Logs "Coin Value" followed by the number.
  void RewardCoin();
  void HideAdPanel();
};

}  // namespace zubly
