// The bot's start-up, steering, motion, jumping, facing and portal choice.
#include "fighters/bot.h"

#include "fighters/bot_damage.h"
#include "fighters/fighter_steps.h"
#include "platform/game.h"
#include "platform/physics/body.h"
#include "state/loadout.h"
#include "state/vocabulary.h"

namespace zubly {

namespace {

// Every chance of the steering is a draw of 1 to N compared with one value;
// the draw is made each time the test is reached, before its conditions.
constexpr int kGapDraw = 5;
constexpr int kJumpDraw = 5;
constexpr int kChaseDraw = 6;  // give-up, retreat and hop

float distanceBetween(engine::Vec3 a, engine::Vec3 b) {
  engine::Vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

const FighterRules kRules{.startLive = bot::kStartLive,
                          .jumpImpulse = bot::kJumpImpulse,
                          .damage = botDamage(),
                          .starSeconds = delays::kBotStarStop,
                          .splashCopies = bot::kSplashCopies,
                          .mirrorCarried = false};

}  // namespace

bot::bot() : FighterCore(kRules) {}

// Start-up ------------------------------------------------------------------

void bot::onStart() {
  attach();
  engine::Random& rnd = game().random();
  schedule(&bot::Startmove,
           rnd.range(static_cast<float>(delays::kBotStartmoveMin), static_cast<float>(delays::kBotStartmoveMax)));
  randomjump = rnd.range(30, 104);
  distance = rnd.range(6.0f, 23.0f);
  choosePortal(false);  // the nearer one; `havegun` is still false
  wearHat(rnd.range(1, loadout::kHatCount));
  placeByMap();  // the bots share the hero's bands
}

// Per frame -----------------------------------------------------------------

void bot::onFrame() {
  if (starMan) tint();
  if (!canmove) return;
  redrawGap();
  randomJump();
  fireTests();
  if (!havegun) {
    seekPortal();
    if (!havegun) return;  // a give-up this frame goes straight on to the chase
  }
  chaseHero();
}

void bot::redrawGap() {
  engine::Random& rnd = game().random();
  bool blade = rnd.oneIn(59, kGapDraw);
  if (blade && gun == 7 && gr && !starMan) distance = rnd.range(0.6f, 2.2f);
  bool shooter = rnd.oneIn(79, kGapDraw);
  if (shooter && gun != 7 && gr && !starMan) distance = rnd.range(3.0f, 19.0f);
  bool star = rnd.oneIn(59, kGapDraw);
  if (star && starMan && gr) distance = rnd.range(1.0f, 4.0f);
}

// A 1-in-(randomjump - 1) chance per frame.
void bot::randomJump() {
  bool win = game().random().range(1, randomjump - 1) == kJumpDraw;
  if (win && gr && !death) jump();
}

void bot::seekPortal() {
  bool giveUp = game().random().oneIn(284, kChaseDraw);
  if (giveUp && gun != 7 && gun != 0 && !starMan) havegun = true;
  const engine::Object* target = (needportal ? portal2 : portal).get();
  if (!target) return;
  const float tx = target->position().x, bx = object().position().x;
  if (tx > bx + kPortalReach)
    runTowards(true);
  else if (tx < bx - kPortalReach)
    runTowards(false);
  else
    stand();  // at the portal: no turn, guns and hats stay as placed
}

// Skipped while the hero is gone: the bot keeps its last run speed.
void bot::chaseHero() {
  const engine::Object* h = hero.get();
  if (!h) return;
  const engine::Vec3 hp = h->position(), bp = object().position();
  bool retreat = game().random().oneIn(179, kChaseDraw);
  if (retreat && bp.x - kRetreatReach < hp.x && hp.x < bp.x + kRetreatReach) needbacktoportal();
  if (hp.x < bp.x - kTurnGap) {
    flipbot = false;
    Flip();
  }
  if (hp.x > bp.x + kTurnGap) {
    flipbot = true;
    Flip();
  }
  if (hp.x > bp.x + distance)
    runTowards(true);
  else if (hp.x < bp.x - distance)
    runTowards(false);
  else
    stand();
  if (hp.y < bp.y - kHeightGap) needbacktoportal();
  hopTowards(hp.y);
}

void bot::hopTowards(float heroY) {
  engine::Random& rnd = game().random();
  bool win = rnd.oneIn(29, kChaseDraw);
  if (win && heroY > object().position().y + kHeightGap && gr) {
    distance = rnd.range(3.0f, 5.0f);
    fighter::knockUp(rb, kHopImpulse);
  }
}

void bot::runTowards(bool right) {
  flipbot = right;
  Flip();
  run = right ? kRunSpeed : -kRunSpeed;
  fighter::setAnim(anim, anim::kRun);
}

void bot::stand() {
  run = 0;
  fighter::setAnim(anim, anim::kStand);
}

// Physics step --------------------------------------------------------------

void bot::onPhysicsStep() {
  probeGround();
  if (canmove && rb) rb->setVelocity({run, rb->velocity().y});
}

// Facing --------------------------------------------------------------------

// The guns and hats are children of the bot (the rules say so), so the bot
// is turned first and they are then put at their world places for the new
// facing.
void bot::Flip() {
  if (!canmove) return;
  object().setRotation({0, flipbot ? 180.0f : 0.0f, 0});
  carry(flipbot);
}

// Portal choice -------------------------------------------------------------

void bot::needbacktoportal() {
  choosePortal(false);
  havegun = false;
}

void bot::reverseneedbacktoportal() {
  choosePortal(true);
  havegun = false;
}

// Equal distances (or a missing portal) leave the choice as it was.
void bot::choosePortal(bool farther) {
  const engine::Object* a = portal.get();
  const engine::Object* b = portal2.get();
  if (!a || !b) return;
  const engine::Vec3 p = object().position();
  dist1 = distanceBetween(a->position(), p);
  dist2 = distanceBetween(b->position(), p);
  if (dist1 < dist2) needportal = farther;
  if (dist2 < dist1) needportal = !farther;
}

}  // namespace zubly
