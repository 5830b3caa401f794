/*
 * The audio source is looked up once at creation and reused on every release.
 */
#include "ui/justsound.h"

#include "platform/object.h"
#include "ui/click_sound.h"

namespace zubly {

void justsound::onCreate() { source_ = object().get<engine::AudioSource>(); }

void justsound::onPointerUp() { playClick(source_, click); }

}  // namespace zubly
