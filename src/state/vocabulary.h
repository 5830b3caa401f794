#pragma once
// The words through which behaviours meet: tags, compared object names,
// animation parameters, scene names, and the delays of the fighters' and
// the guns' scheduled calls.
// Tags and names are compared exactly and case-sensitively.

namespace zubly {

namespace tags {
inline constexpr const char* kHero = "hero";
inline constexpr const char* kBot = "bot";
inline constexpr const char* kBullet = "bullet";
inline constexpr const char* kBulletForEnemy = "bulletforenemy";
inline constexpr const char* kBullet3 = "bullet3";
inline constexpr const char* kBullet4 = "bullet4";
inline constexpr const char* kBullet5 = "bullet5";
inline constexpr const char* kBullet7 = "bullet7";
inline constexpr const char* kEnemy = "enemy";
inline constexpr const char* kWater = "water";
inline constexpr const char* kStar = "star";
inline constexpr const char* kBox = "box";
inline constexpr const char* kJumpPointLeft = "jumppointleft";
inline constexpr const char* kJumpPointRight = "jumppointright";
inline constexpr const char* kFlag = "flag";
inline constexpr const char* kNoJump = "nojump";
inline constexpr const char* kActive = "active";
inline constexpr const char* kMainCamera = "MainCamera";
inline constexpr const char* kGameController = "GameController";
inline constexpr const char* kAdPanel = "Adpanel";
inline constexpr const char* kCoin = "coin";
}  // namespace tags

// Object names that readers compare instead of tags.
namespace names {
inline constexpr const char* kGun1Pickup = "gun1portal(Clone)";
inline constexpr const char* kGun3Pickup = "gun3portal(Clone)";
inline constexpr const char* kGun4Pickup = "gun4portal(Clone)";
inline constexpr const char* kGun5Pickup = "gun5portal(Clone)";
inline constexpr const char* kGun7Pickup = "gun7portal(Clone)";
inline constexpr const char* kJumperBasic = "JumperBasic";
// The battle panels' double-coins button.
inline constexpr const char* kDoubleCoins = "doublecoins";
// The prize sectors of the lucky-spin wheel, named by their coins.
inline constexpr const char* kPrizeSectors[] = {"20", "50", "80", "110", "140", "170", "200", "250"};
}  // namespace names

// Animation parameters and the values the behaviours set.
namespace anim {
inline constexpr const char* kAnim = "Anim";  // hero, bot, starthero
inline constexpr const char* kFly = "fly";    // birdfly
inline constexpr const char* kBam = "Bam";    // bochka
inline constexpr const char* kBoom = "Boom";  // bulGun3
inline constexpr const char* kBomb = "Bomb";  // bulGun4
inline constexpr int kStand = 1;              // standing or airborne
inline constexpr int kRun = 2;
inline constexpr int kDead = 3;
inline constexpr int kBurst = 2;  // fly, Bam, Boom, Bomb
}  // namespace anim

// Why a rewarded video is shown: the reward its close pays (compared
// exactly, case-sensitively).
namespace reasons {
inline constexpr const char* kGame = "game";      // hide the hat-advertisement panels
inline constexpr const char* kCoin = "Coin";      // the "coin" preference grows
inline constexpr const char* kDouble = "double";  // the battle panel's coins double
}  // namespace reasons

// Keys of the preference store.
namespace prefs {
inline constexpr const char* kCoin = "coin";
}  // namespace prefs

namespace scenes {
inline constexpr const char* kLogo = "logo";
inline constexpr const char* kMenu = "Scene1";
inline constexpr const char* kMaps[] = {"map1", "map2", "map3", "map4", "map5"};
}  // namespace scenes

// Delays of the fighters' and the guns' scheduled calls, seconds. Every
// other behaviour names its own delays beside its methods.
namespace delays {
inline constexpr double kHeroStartmove = 1.5;
inline constexpr double kHeroRestartJump = 0.3;
inline constexpr double kColorNorm = 0.1;
inline constexpr double kHeroStarStop = 2.5;
inline constexpr double kRespawnHero = 2.3;
inline constexpr double kBotStartmoveMin = 1.2, kBotStartmoveMax = 1.5;
inline constexpr double kBotStarStop = 4.0;
inline constexpr double kPlusikAfterHit = 1.0, kPlusikAfterWater = 0.7;
inline constexpr double kPlusikOff = 2.0;
inline constexpr double kMah2 = 0.3;
inline constexpr double kStopFireMin = 0.5, kStopFireMax = 3.0;
inline constexpr double kBang = 1.1;
}  // namespace delays

}  // namespace zubly
