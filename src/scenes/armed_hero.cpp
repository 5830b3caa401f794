#include "scenes/armed_hero.h"

#include "platform/audio/audio_source.h"
#include "platform/game.h"
#include "platform/physics/collider.h"
#include "scenes/map_objects.h"
#include "scenes/prefabs/hero_prefab.h"
#include "scenes/prefabs/shot_prefabs.h"
#include "scenes/prefabs/tuning.h"
#include "state/vocabulary.h"
#include "weapons/gun1.h"
#include "weapons/gun3.h"
#include "weapons/gun4.h"
#include "weapons/gun5.h"
#include "weapons/gun7.h"

namespace zubly {

namespace {

// Gun `number` of the hero's loadout, with its sound source, its shots and
// the fire button and reload indicator it answers to.
template <class Gun>
Gun& arm(MapContext& c, const HeroParts& parts, int number) {
  engine::Object& gunObject = *parts.guns[loadout::gunIndex(number)];
  gunObject.add<engine::AudioSource>();
  Gun& g = gunObject.add<Gun>();
  GunTemplates t = gunTemplates(c.game, Side::Hero, number);
  g.bulletLeft = t.bulletLeft;
  g.bulletRight = t.bulletRight;
  g.fireBall = t.fireBall;
  g.fireBall2 = t.fireBall2;
  g.firebtn = c.hud.firebtn;
  g.reloadgun = parts.reload->ref();
  return g;
}

// The blade hurts by touch: a trigger on the hero's shot layer, tagged as
// gun 7's shot.
void armBlade(MapContext& c, engine::Object& blade) {
  auto layers = tuning::physicsLayers(c.game.physics());
  blade.setTag(shotTag(Side::Hero, 7));
  engine::ColliderDef d;
  // A trigger reports overlaps without pushing bodies apart, so the blade can pass through what it
  // touches.
  d.trigger = true;
  d.layer = layers.heroShots;
  blade.add<engine::CircleCollider>(tuning::kBladeRadius, d);
  blade.add<engine::AudioSource>();
  auto& g = blade.add<gun7>();
  g.firebtn = c.hud.firebtn;
  g.boom1 = c.game.clips().get("swing");
}

}  // namespace

engine::ObjectRef buildArmedHero(MapContext& c, engine::Vec2 at) {
  HeroPrefabDef def;
  def.position = {at.x, at.y, -1};
  def.lvl = c.lvl;
  def.firebtn = c.hud.firebtn;
  def.jumpbtn = c.hud.jumpbtn;
  def.btnleft = c.hud.btnleft;
  def.btnright = c.hud.btnright;
  def.camera = c.camera;
  def.waterwool = waterSplash(c.game);
  HeroParts parts = buildHero(c.game, def);
  // Each gun's clips, as its row names them.
  const engine::ClipLibrary& clips = c.game.clips();
  auto clip = [&clips](int number) { return clips.get(loadout::gunRow(number).clip); };
  arm<gun1>(c, parts, 1).gun1boom = clip(1);
  arm<gun3>(c, parts, 3).gun3boom = clip(3);
  arm<gun4>(c, parts, 4).gun4boom = clip(4);
  auto& g5 = arm<gun5>(c, parts, 5);
  g5.boom1 = clip(5);
  g5.boom2 = clips.get(loadout::gunRow(5).clip2);
  armBlade(c, *parts.guns[loadout::gunIndex(7)]);
  return parts.object->ref();
}

}  // namespace zubly
