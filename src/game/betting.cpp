/*
 * Moves coins between the purse and a bet, and turns the result of a round into experience,
 * banners and achievements. takeStake makes all its checks before it removes a coin, so a refused
 * bet leaves the purse as it was. Paying, booking and climbing keep no record of the stake: the
 * caller passes payout, experience, level and result to each.
 */
#include "game/betting.h"

#include <algorithm>
#include <climits>

#include "game/game_model.h"
#include "game/inventory_full.h"
#include "game/items/item_type.h"
#include "game/items/price.h"
#include "game/player.h"
#include "game/skills.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// The achievements of the level ladders, each from its level on.
struct LadderAchievement {
    RoundGame round;
    int level;
    char const* id;
};
constexpr LadderAchievement kLadderAchievements[] = {
    {RoundGame::Pairs, 10, "memory_10"},
    {RoundGame::Fuse, 5, "fuse_5"},
    {RoundGame::Fuse, 10, "fuse_10"},
};

}  // namespace

float bettingMultiplier(GameModel const& game) {
    return game.player ? game.player->skills.gamblingWinMultiplier() : 2.0f;
}

RuleOutcome takeStake(GameModel& game, int amount, std::string const& noCoins, char const* takenSound) {
    RuleOutcome out;
    if (!game.player || amount <= 0) return out;
    Player& player = *game.player;
    if (player.itemCount(ItemType::COIN) < amount) {
        game.hud.showBanner(noCoins, kBettingBannerColour);
        return out;
    }
    // The best win of any game, the slot machine's top symbol, must fit in
    // the purse: a win only partly paid would lose the rest.
    float topSymbol = 0.0f;
    for (price::SlotSymbol const& row : price::kSLOT_MULTIPLIERS) topSymbol = std::max(topSymbol, row.multiplier);
    // Computed in double, so a large stake cannot overflow int. With a top symbol of 20 and a
    // betting multiplier of 2, for example, a stake of 10 could win 400.
    double const bestWin = static_cast<double>(amount) * topSymbol * bettingMultiplier(game);
    // The stake leaves the purse before a win comes in, so its coins count as room: with room for
    // 390 and a stake of 10, a best win of 400 still passes.
    if (static_cast<double>(player.roomFor(ItemType::COIN)) + amount < bestWin) {
        showInventoryFull(game.hud, ItemType::COIN, kBettingBannerColour);
        return out;
    }
    {
        Player::Reason reason(player, i18n::tr("log.bet", "Einsatz"));
        player.removeItem(ItemType::COIN, amount);
    }
    out.playSound(takenSound);
    out.handled = true;
    return out;
}

void payWinnings(GameModel& game, int payout) {
    if (!game.player || payout <= 0) return;
    Player::Reason reason(*game.player, i18n::tr("log.won", "gewonnen"));
    game.player->addItem(ItemType::COIN, payout);
}

std::string bookGamblingResult(GameModel& game, int xp, std::string const& ownBanner,
                               std::string const& levelUpPrefix) {
    // Without a player the text stays empty, so ownBanner is still shown.
    std::string const levelUp = game.player ? game.player->skills.addXp(SkillType::GAMBLING, xp) : std::string();
    if (!levelUp.empty()) {
        game.hud.showBanner(levelUpPrefix + levelUp, kBettingBannerColour);
    } else if (!ownBanner.empty()) {
        game.hud.showBanner(ownBanner, kBettingBannerColour);
    }
    return levelUp;
}

RoundLadderStep climbRoundLadder(GameModel& game, RoundGame round, int level, bool won) {
    if (!won) return {};
    // A level below 1 counts as 1, so winning there leads to 2. INT_MAX stays put, since adding
    // one would overflow.
    RoundLadderStep step{level < INT_MAX ? std::max(1, level) + 1 : INT_MAX, true};
    // Rows already passed match again on every later win: a Fuse win at level 9 gives 10 and
    // unlocks both fuse_5 and fuse_10.
    for (LadderAchievement const& a : kLadderAchievements)
        if (a.round == round && step.level >= a.level) game.achievements.unlock(a.id);
    return step;
}

}  // namespace game
