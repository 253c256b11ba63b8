#include "game/betting.h"

#include <algorithm>

#include "game/game_model.h"
#include "game/items/item_type.h"
#include "game/items/price.h"
#include "game/player.h"
#include "game/skills.h"
#include "i18n/i18n.h"

namespace game {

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
    double const bestWin = static_cast<double>(amount) * topSymbol * bettingMultiplier(game);
    if (static_cast<double>(player.roomFor(ItemType::COIN)) + amount < bestWin) {
        game.hud.showBanner(i18n::tr("inv.full", "{{icon}} Voll — mehr passt nicht!",
                                     {{"icon", itemInfo(ItemType::COIN).icon}}),
                            kBettingBannerColour);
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
    std::string const levelUp = game.player ? game.player->skills.addXp(SkillType::GAMBLING, xp) : std::string();
    if (!levelUp.empty()) {
        game.hud.showBanner(levelUpPrefix + levelUp, kBettingBannerColour);
    } else if (!ownBanner.empty()) {
        game.hud.showBanner(ownBanner, kBettingBannerColour);
    }
    return levelUp;
}

}  // namespace game
