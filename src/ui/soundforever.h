#pragma once
// The music player: the one object besides the ad service that lives through
// every scene load. Other scenes find it by the tag "GameController".
#include "platform/audio/audio_source.h"
#include "platform/behaviour.h"

namespace zubly {

class soundforever : public engine::Behaviour {
 public:
  // First shown: takes the object's audio source (the music) and keeps the
  // object's root across scene loads.
  void onCreate() override;
  // Plays the music from the start unless it is already playing.
  void StartMusic();
  // Continues the paused music.
  void PlayMusic();
  void StopMusic();
  bool playing() const { return music_ && music_->isPlaying(); }

 private:
  engine::AudioSource* music_ = nullptr;
};

// The music player on the shown object tagged "GameController", if any.
soundforever* findMusicPlayer(const engine::Game& game);

}  // namespace zubly
