/*
 * Runs the battle's view and its verdict. onStart fills the captions once from the stored
 * language, and onFrame trails the object in who. The verdict starts at checking, which schedules
 * final; final counts the tagged fighters and opens one outcome panel through losegame or wingame.
 * The flag check stays true until a side has won, so later reports change nothing.
 */
#include "arena/camera.h"

#include "arena/battle_captions.h"
#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/ui/widgets.h"
#include "state/save_access.h"
#include "state/vocabulary.h"

namespace zubly {

void camera::setText(const engine::ObjectRef& label, const std::string& text) {
  if (engine::Object* o = label.get())
    if (auto* t = o->get<engine::TextLabel>()) t->text = text;
}

void camera::onStart() {
  audio = object().get<engine::AudioSource>();
  // Starts on the followed object, so the view need not glide in from where the camera was placed.
  // This takes that object's depth too; onFrame then brings z to kDepth.
  if (engine::Object* w = who.get()) object().setPosition(w->position());
  pipka = storedLanguage(game());
  engine::Random& rnd = game().random();
  auto pick = [&](const captions::Words& words) { return std::string(words[rnd.range(0, 7)]); };
  // With a stored word that is neither of the two, the labels keep the text they already have.
  if (pipka == words::kEnglish) {
    setText(canceltext, captions::kAbortEn);
    setText(pobelatext, pick(captions::kWinEn));
    setText(proigrtext, pick(captions::kLoseEn));
    setText(morecoinfalse, captions::kDoubleCoinsEn);
    setText(morecointrue, captions::kDoubleCoinsEn);
  } else if (pipka == words::kRussian) {
    setText(canceltext, captions::kAbortRu);
    setText(pobelatext, pick(captions::kWinRu));
    setText(proigrtext, pick(captions::kLoseRu));
    setText(morecoinfalse, captions::kDoubleCoinsRu);
    setText(morecointrue, captions::kDoubleCoinsRu);
  }
  // The word comes from a file: shown escaped and short, never raw.
  game().log().write("battle language: " + engine::printable(pipka));
}

void camera::onFrame() {
  engine::Object* w = who.get();
  if (!w) return;
  engine::Vec3 target{w->position().x, w->position().y, kDepth};
  object().setPosition(engine::blendTowards(object().position(), target, kFollowRate, game().frameTime()));
}

void camera::onTriggerEnter(engine::Object& other) {
  if (!other.hasTag(tags::kNoJump)) return;
  // Only the box is switched off, not the object, so onTriggerExit can find it and switch it on
  // again.
  if (auto* box = other.get<engine::BoxCollider>()) box->setEnabled(false);
}

void camera::onTriggerExit(engine::Object& other) {
  if (!other.hasTag(tags::kNoJump)) return;
  if (auto* box = other.get<engine::BoxCollider>()) box->setEnabled(true);
}

void camera::checking() { schedule(&camera::final, kFinalDelay); }

void camera::hideBots() {
  for (const engine::ObjectRef* b : {&bot, &bot2})
    if (engine::Object* o = b->get()) o->setActive(false);
}

void camera::final() {
  int heroes = game().countWithTag(tags::kHero);
  int bots = game().countWithTag(tags::kBot);
  // A loss needs no hero and at least one bot: 0 heroes and 2 bots lose, 1 hero and 0 bots win
  // below. With both counts at 0 neither branch runs and check stays true.
  if (check && heroes == 0 && bots > 0) {
    losegame();
    check = false;
    hideBots();
  }
  // Counted afresh after the loss branch, but a loss has already cleared check, so hiding the bots
  // there cannot turn into a win here.
  heroes = game().countWithTag(tags::kHero);
  bots = game().countWithTag(tags::kBot);
  if (check && heroes > 0 && bots == 0) {
    wingame();
    check = false;
    hideBots();
  }
}

void camera::playClip(const engine::ClipPtr& clip) {
  if (!audio) return;
  audio->clip = clip;
  audio->play();
}

void camera::losegame() {
  setText(textfalse, std::to_string(game().random().range(30, 64)));
  if (engine::Object* o = gameover.get()) o->setActive(true);
  playClip(lose);
}

void camera::wingame() {
  setText(textwin, std::to_string(game().random().range(300, 349)));
  if (engine::Object* o = win.get()) o->setActive(true);
  playClip(winer);
}

}  // namespace zubly
