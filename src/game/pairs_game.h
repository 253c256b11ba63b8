// The pairs memory game of the arcade machine as rules: what a level deals,
// the dealing, the timers and turning a card, with the payout, experience
// and banner at the end of a game. The arcade screen lays out and draws it.
#pragma once

#include <vector>

#include "game/rule_outcome.h"

namespace core {
class Rng;
}

namespace game {

class GameModel;

inline constexpr int kPairsMaxPairs = 10;
inline constexpr float kPairsFlipBackSeconds = 0.8f;

// Pairs dealt at a level: min(10, level + 3).
int pairsForLevel(int level);
// The look at the open cards: 1.5 s up to level 7, 1.0 s to 10, 0.7 s to 15,
// then 0.5 s.
float pairsPreviewSeconds(int level);
// The mismatch that loses: 3 + GAMBLING level / 25; 3 without a player.
int pairsMaxMistakes(GameModel const& game);

struct PairsGame {
    std::vector<int> cards;  // face number per card position
    std::vector<bool> revealed;
    std::vector<bool> matched;
    int firstPick = -1;
    int secondPick = -1;
    int mistakes = 0;
    int pairsFound = 0;
    float flipBackTimer = 0.0f;
    float previewTimer = 0.0f;
    int stake = 0;
    int maxMistakes = 3;

    int pairCount() const { return static_cast<int>(cards.size()) / 2; }
};

enum class PairsEnd { None, Won, Lost };

// Deals pairs pairs (1..10) shuffled from the back with one draw per
// position, all face up for previewSeconds.
void dealPairs(PairsGame& game, int pairs, float previewSeconds, int stake, int maxMistakes, core::Rng& rng);

// The preview, then the turn-back of a mismatched pair.
void advancePairs(PairsGame& game, float dt);

// Whether a tap may turn a card now: no preview, no mismatch on show and no
// second card open.
bool pairsAcceptsTaps(PairsGame const& game);

struct PairsTurn {
    RuleOutcome outcome;  // sounds; handled: a card turned
    PairsEnd end = PairsEnd::None;
    int payout = 0;
};

// Turns card (a position) face up. A finished pair that completes the board
// pays trunc(stake x multiplier) under "gewonnen" with 25 experience; the
// losing mismatch books 8. Ignored, silently, when taps are not accepted or
// the card is out of range, matched or open.
PairsTurn turnPairsCard(GameModel& model, PairsGame& game, int card);

}  // namespace game
