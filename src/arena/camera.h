#pragma once
// The battle camera: follows the hero, switches the "nojump" platform pieces
// off while they are in view, sets the battle's captions in the stored
// language, and decides the match when a dying fighter reports.
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/object_ref.h"
#include "state/match_referee.h"

namespace engine {
class AudioSource;
}

namespace zubly {

class camera : public engine::Behaviour, public MatchReferee {
 public:
  static constexpr float kFollowRate = 3.2f;  // 1/s
  static constexpr float kDepth = -10.0f;
  // s from a fighter's death report to the count of the sides (final).
  static constexpr double kFinalDelay = 0.2;

  engine::ObjectRef bot, bot2;
  engine::ObjectRef gameover, win;       // loss and win panels
  engine::ObjectRef textwin, textfalse;  // coin labels
  engine::ObjectRef canceltext, pobelatext, proigrtext;
  engine::ObjectRef morecoinfalse, morecointrue;
  engine::ClipPtr winer, lose;
  engine::ObjectRef who;  // followed

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(engine::Object& other) override;
  void onTriggerExit(engine::Object& other) override;

  void checking() override;
  void final();
  void wingame();
  void losegame();

  bool open() const { return check; }
  const std::string& language() const { return pipka; }

 private:
  void setText(const engine::ObjectRef& label, const std::string& text);
  void hideBots();
  void playClip(const engine::ClipPtr& clip);

  engine::AudioSource* audio = nullptr;
  std::string pipka;
  bool check = true;
};

}  // namespace zubly
