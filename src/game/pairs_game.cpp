/*
 * Plays one round of a card-matching game on a PairsGame the caller owns. dealPairs resets the
 * whole state, advancePairs runs its two timers down, and turnPairsCard turns cards and settles a
 * win or a loss. The timers and secondPick form one gate, pairsAcceptsTaps, so a mismatch blocks
 * taps until advancePairs has turned the pair back. Dealing only stores the stake; no coins are
 * taken for it here.
 */
#include "game/pairs_game.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/rng.h"
#include "core/strings.h"
#include "game/betting.h"
#include "game/game_model.h"
#include "game/player.h"
#include "game/skills.h"
#include "i18n/i18n.h"

namespace game {

// Level 1 deals 4 pairs and level 7 reaches the cap of 10; the lower bound still deals one pair at
// level -3 or below.
int pairsForLevel(int level) { return std::clamp(level + 3, 1, kPairsMaxPairs); }

float pairsPreviewSeconds(int level) {
    if (level <= 7) return 1.5f;
    if (level <= 10) return 1.0f;
    if (level <= 15) return 0.7f;
    return 0.5f;
}

int pairsMaxMistakes(GameModel const& game) {
    return 3 + (game.player ? game.player->skills.gamblingExtraMistakes() : 0);
}

void dealPairs(PairsGame& game, int pairs, float previewSeconds, int stake, int maxMistakes, core::Rng& rng) {
    pairs = std::clamp(pairs, 1, kPairsMaxPairs);
    game.cards.clear();
    for (int face = 0; face < pairs; ++face) {
        game.cards.push_back(face);
        game.cards.push_back(face);
    }
    // Shuffles in place: with i = 7 the draw picks a position from 0 to 7, the card itself
    // included. At least one pair is dealt, so size() - 1 cannot wrap around below zero.
    for (std::size_t i = game.cards.size() - 1; i >= 1; --i) {
        std::uint32_t const r = rng.next();
        std::swap(game.cards[i], game.cards[r % static_cast<std::uint32_t>(i + 1)]);
    }
    game.revealed.assign(game.cards.size(), true);
    game.matched.assign(game.cards.size(), false);
    game.firstPick = game.secondPick = -1;
    game.mistakes = game.pairsFound = 0;
    game.flipBackTimer = 0.0f;
    // Must be above zero: advancePairs hides the cards only when this timer runs out, and open
    // cards cannot be turned.
    game.previewTimer = previewSeconds;
    game.stake = stake;
    game.maxMistakes = maxMistakes;
}

void advancePairs(PairsGame& game, float dt) {
    if (game.previewTimer > 0.0f) {
        game.previewTimer -= dt;
        if (game.previewTimer <= 0.0f) {
            game.previewTimer = 0.0f;
            std::fill(game.revealed.begin(), game.revealed.end(), false);
        }
    }
    if (game.flipBackTimer > 0.0f) {
        game.flipBackTimer -= dt;
        if (game.flipBackTimer <= 0.0f) {
            game.flipBackTimer = 0.0f;
            // Clearing the picks as well as hiding the cards is what lets taps through again.
            for (int pick : {game.firstPick, game.secondPick})
                if (pick >= 0 && pick < static_cast<int>(game.revealed.size())) game.revealed[pick] = false;
            game.firstPick = game.secondPick = -1;
        }
    }
}

bool pairsAcceptsTaps(PairsGame const& game) {
    return game.flipBackTimer <= 0.0f && game.previewTimer <= 0.0f && game.secondPick < 0;
}

PairsTurn turnPairsCard(GameModel& model, PairsGame& game, int card) {
    PairsTurn turn;
    if (!pairsAcceptsTaps(game)) return turn;
    if (card < 0 || card >= static_cast<int>(game.cards.size())) return turn;
    // The revealed check also stops the first pick from being tapped again and matching itself.
    if (game.matched[card] || game.revealed[card]) return turn;
    game.revealed[card] = true;
    turn.outcome.playSound("card_flip");
    turn.outcome.handled = true;
    if (game.firstPick < 0) {
        game.firstPick = card;
        return turn;
    }
    game.secondPick = card;
    if (game.cards[game.firstPick] == game.cards[card]) {
        game.matched[game.firstPick] = game.matched[card] = true;
        ++game.pairsFound;
        turn.outcome.playSound("card_match");
        game.firstPick = game.secondPick = -1;
        if (game.pairsFound >= game.pairCount()) {
            turn.end = PairsEnd::Won;
            // The cast drops the fraction: a stake of 5 at a multiplier of 1.5 pays 7.
            turn.payout = static_cast<int>(static_cast<float>(game.stake) * bettingMultiplier(model));
            payWinnings(model, turn.payout);
            bookGamblingResult(model, kGamblingWinXp,
                               i18n::tr("arcade.win_banner", "Memory gewonnen! +{{n}} G",
                                        {{"n", core::str(turn.payout)}}));
            turn.outcome.playSound("arcade_win");
        }
        return turn;
    }
    ++game.mistakes;
    turn.outcome.playSound("miss");
    // On a loss the flip-back timer stays at zero and secondPick stays set, so the pair remains
    // open and taps are refused until the next deal.
    if (game.mistakes >= game.maxMistakes) {
        turn.end = PairsEnd::Lost;
        bookGamblingResult(model, kGamblingLossXp,
                           i18n::tr("arcade.lose_banner", "Memory verloren! -{{n}} G", {{"n", core::str(game.stake)}}));
        turn.outcome.playSound("arcade_lose");
    } else {
        game.flipBackTimer = kPairsFlipBackSeconds;
    }
    return turn;
}

}  // namespace game
