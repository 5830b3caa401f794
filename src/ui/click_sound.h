#pragma once
// Playing a button's click: the clip goes onto the object's own audio
// source, which then plays it. A missing source or clip plays nothing.
#include "platform/audio/audio_source.h"

namespace zubly {

inline void playClick(engine::AudioSource* source, const engine::ClipPtr& click) {
  if (!source || !click) return;
  source->clip = click;
  source->play();
}

}  // namespace zubly
