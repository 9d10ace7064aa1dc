// The run's tunable data in one place: what each bill pays and how its shout
// looks, the chain and cheer shouts, the boss announcement, the rarity labels,
// the shout looks of the step and reward moments, and the payout pacing.
// Designers edit the tables here; the code only reads them.
#pragma once
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "engine/core/math.h"

namespace run::tuning {

// A shout's look. A font size or speed of 0 keeps the template's value; a
// colour is applied only when `setColor` is on.
struct ShoutLook {
  int fontSize = 0;
  float speed = 0;
  bool setColor = false;
  eng::Color color;
  bool rainbow = false;     // the colour keeps cycling through the hues
  bool tintShadow = false;  // the shadow takes the text colour
};

// The look SetupShout gives: text colour, font size and speed, with the shadow tinted by the colour.
constexpr ShoutLook setupLook(int fontSize, float speed, eng::Color color) {
  return {fontSize, speed, true, color, false, true};
}

// What a collected bill pays and shows. "{0}" in the text is the amount.
struct BillKind {
  int amount;
  std::string_view text;
  ShoutLook look;
};

inline constexpr eng::Color kGreen{0, 1, 0, 1};
inline constexpr eng::Color kRed{1, 0, 0, 1};
inline constexpr eng::Color kMagenta{1, 0, 1, 1};
inline constexpr eng::Color kWhite{1, 1, 1, 1};

inline constexpr BillKind kBonusBill{200, "+$ {0}", {40, 0, true, kMagenta, true, false}};
inline constexpr BillKind kNearMissBill{1000, "NEAR MISS!\n+$ {0}", setupLook(40, 0.75f, kGreen)};
inline constexpr BillKind kPlainBill{100, "+$ {0}", {}};

// Chain shouts by the chain length after the collect; other lengths show an empty text.
struct ChainShout {
  int chain;
  std::string_view text;
};
inline constexpr ChainShout kChainShouts[] = {{2, "WOW! x3"},   {4, "OMG! x5"},   {9, "INSANE! x10"},
                                              {14, "LIT! x15"}, {19, "HOT! x20"}, {29, "GOD! x30"}};
inline constexpr std::string_view chainShoutText(int chain) {
  for (const auto& c : kChainShouts)
    if (c.chain == chain) return c.text;
  return {};
}
// The chain shout turns from green to red as the chain grows to 5, round the colour wheel
// (through yellow and orange) so that it stays bright: a straight mix passes through olive
// and brown, which do not read over the floor.
inline eng::Color chainColor(int chain) {
  const float t = std::min(1.0f, static_cast<float>(chain) / 5.0f);
  return eng::Color::hsv(eng::toHsv(kGreen).h * (1 - t), 1, 1);
}
inline constexpr int kChainBaseFontSize = 35;
inline constexpr int kChainFontSizeStep = 2;
// Both shouts of a chain start this many canvas units lower for each bill the stack has lost.
inline constexpr float kChainDropPerBill = 3.5f;
inline constexpr float kBillShoutChainY = -100;
inline constexpr float kChainShoutY = -50;

// Camera shakes: (duration, amount).
inline constexpr float kChainShakeDuration = 0.25f;
inline constexpr float kChainShakePerLink = 0.035f;
inline constexpr float kStrikeShakeDuration = 0.15f;
inline constexpr float kStrikeShakeAmount = 1;
inline constexpr float kClearShakeDuration = 0.1f;
inline constexpr float kClearShakeAmount = 0.5f;

// Cheers after a normal step, picked at random.
inline constexpr std::string_view kCheers[] = {"great!", "cool!", "nice!", "sweet!", "awesome!"};
inline constexpr ShoutLook kCheerLook = setupLook(85, 0.85f, kGreen);
inline constexpr int kCheerSalutes = 4;
inline constexpr std::string_view kVictoryText = "VICTORY";
inline constexpr ShoutLook kVictoryLook = setupLook(90, 0.5f, kGreen);
inline constexpr int kVictorySalutes = 10;
inline constexpr std::string_view kLevelUpText = "LEVEL UP!";
inline constexpr int kLevelUpColorIndex = 4;  // sector colour of the boss wheel
inline constexpr int kLevelUpFontSize = 80;
inline constexpr float kLevelUpSpeed = 0.4f;
inline constexpr float kCheerY = 75;
inline constexpr float kLevelUpY = 50;

// The boss announcement, under the boss bar and over the guillotine's beam, so the blade stays in
// sight (canvas units from the screen's top); its name stands where the boss bar's name does, which
// makes way while the announcement shows.
inline constexpr std::string_view kBossText = "BOSS!";
inline constexpr ShoutLook kBossLook = setupLook(90, 0.5f, kRed);
inline constexpr float kBossY = -335;
inline constexpr ShoutLook kBossNameLook = setupLook(80, 0.5f, kWhite);
inline constexpr float kBossNameY = -455;
inline constexpr float kRarityY = -560;
inline constexpr float kBossIntroSeconds = 2;  // the announcement's life at its speed
inline constexpr int kRarityFontSize = 70;
inline constexpr float kRaritySpeed = 0.5f;
struct Rarity {
  std::string_view text;
  eng::Color color;
};
inline constexpr Rarity kRarities[] = {{"(common)", {0.5f, 0.5f, 0.5f, 1}},
                                       {"(uncommon)", {0.12f, 1, 0, 1}},
                                       {"(rare)", {0, 0.63f, 0.95f, 1}},
                                       {"(epic)", {0.66f, 0.29f, 0.93f, 1}}};
inline constexpr std::size_t kRarityCount = sizeof(kRarities) / sizeof(kRarities[0]);

inline constexpr std::string_view kStunText = "Stun !";

// Step timing, in seconds.
inline constexpr float kNextStepDelay = 0.75f;
inline constexpr float kCheerDelay = 0.1f;
inline constexpr float kBossAppearDelay = 1.25f;
inline constexpr float kStepAppearDelay = 0.5f;

// The floor's new hue moves by at least this much of the colour wheel each step.
inline constexpr float kFloorMinHueShift = 0.2f;

// The fishing rod: chance per step out of 100 (a roll of 0..99 at most this shows it).
inline constexpr int kRodShowRoll = 10;
inline constexpr float kRodShowDelay = 0.25f;
inline constexpr float kRodHeight = 8;
inline constexpr float kRodDepth = 7;

// The stack: each bill lies this much above the one below; the arm rises with it.
inline constexpr float kBillSpacing = 0.1f;
// The tally of plain bills over the pile: its middle this far above the pile's top, its right
// end this far right of the pile's middle, and at least this far in from the screen's edge
// (canvas units).
inline constexpr float kTallyOverPile = 110;
inline constexpr float kTallyPastPile = 40;
inline constexpr float kTallyEdgeMargin = 70;
inline constexpr float kArmRisePerBill = 0.075f;

// Cut, revive and game over, in seconds.
inline constexpr float kCutToReviveDelay = 1.5f;
inline constexpr float kReviveTimeout = 5;
inline constexpr float kReviveSkipDelay = 2;
inline constexpr float kReviveTapGuard = 0.5f;  // the offer ignores presses this long after it shows
inline constexpr float kSeveredPartLifetime = 1.5f;
inline constexpr float kAccessoryLifetime = 1;
inline constexpr float kLoseFlashLifetime = 1;
inline constexpr float kStunTime = 0.7f;
inline constexpr int kNewRecordSalutes = 10;
inline constexpr int kShopMoneyReward = 5000;
inline constexpr std::string_view kRestartLabel = "Restart";

// Leaderboards of the game-services client.
inline constexpr std::string_view kScoreBoard = "talverin.best_score";
inline constexpr std::string_view kStageBoard = "talverin.best_round";

// Payout: one particle per this much money, and the overlay's count-up step per frame.
inline constexpr int kMoneyPerParticle = 200;
inline constexpr int kCountUpStep = 100;
inline constexpr float kPayoutSecondPhaseDelay = 0.75f;
inline constexpr float kPayoutParticlesLinger = 1;

}  // namespace run::tuning
