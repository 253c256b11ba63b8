/*
 * Runs a disenchant in two parts, the show and the commit. A DisenchantRoll draws the die's result
 * when it starts and derives the failure chance from it; advance then only plays faces and sounds
 * as time passes. commitDisenchant is handed a failure chance and makes the draws that decide what
 * comes back. Draws happen in a fixed order in each function, so adding, dropping or swapping one
 * shifts every later result from the same generator. disenchantMostGems bounds what a commit can
 * add to the bag, and that bound is checked before the piece is touched.
 */
#include "game/disenchanting.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/game_model.h"
#include "game/inventory_full.h"
#include "game/player.h"
#include "game/skills.h"
#include "game/socketing.h"

namespace game {

namespace {

int rollDie(core::Rng& rng) { return static_cast<int>(rng.next() % 6u) + 1; }

// Faces 1 and 2 share the last sound.
char const* verdictSound(int face) {
    if (face >= 5) return "slot_jackpot";
    if (face == 4) return "level_up";
    if (face == 3) return "btn_click";
    return "combat_miss";
}

// Takes the very piece away from the player: out of its slot or the bag.
void takeAway(Player& player, ItemInstance const* piece) {
    // Pieces are matched by address, so another piece of the same type and stats stays where it
    // is.
    for (auto it = player.equipment.begin(); it != player.equipment.end(); ++it)
        if (it->second.get() == piece) {
            // Erasing invalidates the iterator, so the loop must be left right after it.
            player.equipment.erase(it);
            player.recalcStats();
            return;
        }
    std::erase_if(player.bag, [&](auto const& p) { return p.get() == piece; });
}

}  // namespace

// Sets every field anew, so one object can serve attempt after attempt. The result has to be drawn
// before the failure chance, which depends on it.
RuleOutcome DisenchantRoll::start(Skills const& skills, ItemInstance const& target, core::Rng& rng) {
    targetStars = target.starCount();
    dieFace = 1;
    dieResult = rollDie(rng);
    failChance = skills.disenchantFailChanceFor(targetStars, dieResult);
    blockSoundPlayed = finalSoundPlayed = false;
    rollTime = 0;
    RuleOutcome out;
    out.playSound("chest_open");
    out.playSound("slot_spin");
    return out;
}

RuleOutcome DisenchantRoll::advance(float dt, core::Rng& rng) {
    RuleOutcome out;
    rollTime += dt;
    float const t = rollTime;
    if (t < kSettle) {
        float const rate = std::min(20.0f, 1.0f / (0.1f * t + 0.05f));
        // Counts whole face changes up to now and up to the last frame, both at the current rate,
        // and draws when the counts differ. With t = 1.2 and dt = 0.05 the rate is 1 / 0.17 =
        // 5.88, the products are 7.06 and 6.76, and a new face is due. However long the frame, one
        // call changes the face at most once.
        if (static_cast<int>(t * rate) != static_cast<int>((t - dt) * rate)) {
            dieFace = rollDie(rng);
            if (t > 0.3f) out.playSound("card_flip");
        }
    } else if (dieFace != dieResult) {
        // Once the faces agree this branch no longer runs, which is what keeps the stop sound to a
        // single play.
        dieFace = dieResult;
        out.playSound("slot_stop");
    }
    // The flags let each sound play once per roll. A long frame that passes both marks plays both,
    // in this order.
    if (!blockSoundPlayed && t >= kBlock) {
        blockSoundPlayed = true;
        out.playSound("combat_block");
    }
    if (!finalSoundPlayed && t >= kVerdict) {
        finalSoundPlayed = true;
        out.playSound(verdictSound(dieResult));
    }
    return out;
}

void stepSparkles(std::vector<DisenchantSparkle>& sparkles, float dt, core::Rng& rng) {
    // This draw is spent every frame, even when no sparkle is born.
    if (rng.nextFloat() < 0.6f) {
        DisenchantSparkle sp;
        float const theta = 2 * std::numbers::pi_v<float> * rng.nextFloat();
        float const v = 30 + 60 * rng.nextFloat();
        sp.x = v * std::cos(theta);
        sp.y = v * std::sin(theta);
        sp.life = sp.maxLife = 0.6f + 0.4f * rng.nextFloat();
        // The pull inwards grows with the distance: at x = 60 it is -18, to which the drift adds
        // between -10 and 10.
        sp.vx = 20 * (rng.nextFloat() - 0.5f) - 0.3f * sp.x;
        sp.vy = -0.3f * sp.y - 30;
        sp.tint = rng.nextFloat();
        sparkles.push_back(sp);
    }
    for (DisenchantSparkle& sp : sparkles) {
        // The position moves before vy changes, so a frame's fall only shows in the next one. A
        // sparkle born in this call already moves and ages here.
        sp.x += sp.vx * dt;
        sp.y += sp.vy * dt;
        sp.vy += 30 * dt;
        sp.life -= dt;
    }
    std::erase_if(sparkles, [](DisenchantSparkle const& sp) { return sp.life <= 0; });
}

ItemType bonusGemType(StatRoll const& own, float u) {
    // Speed wins its ties and strength wins against life: 2 speed, 4 strength and 4 life give
    // Strength. With all stats at 0 the answer is Speed.
    enum { Speed, Strength, Life, Luck } dominant;
    int value;
    if (own.speed >= own.strength && own.speed >= own.life) {
        dominant = Speed;
        value = own.speed;
    } else if (own.strength > own.speed && own.strength >= own.life) {
        dominant = Strength;
        value = own.strength;
    } else {
        dominant = Life;
        value = own.life;
    }
    // Luck must beat the winner outright; 6 strength and 6 luck stay Strength.
    if (own.luck > value) dominant = Luck;
    bool const rare = u < 0.25f;
    switch (dominant) {
        case Life: return rare ? ItemType::TOPAZ : ItemType::EMERALD;
        case Speed: return rare ? ItemType::DIAMOND : ItemType::AMETHYST;
        case Strength: return rare ? ItemType::DIAMOND : ItemType::RUBY;
        case Luck: break;
    }
    return rare ? ItemType::DIAMOND : ItemType::SAPPHIRE;
}

StatRoll bonusGemStats(StatRoll const& own, core::Rng& rng) {
    // Takes 10 to 30 percent of a stat, cut to a whole number but at least 1. With a draw of 0.5,
    // a stat of 12 gives 2.4 and so 2, while a stat of 3 gives 0.6 and is raised to 1. A stat of 0
    // or less costs no draw.
    auto share = [&](int v) {
        if (v <= 0) return 0;
        float const f = (0.1f + 0.2f * rng.nextFloat()) * static_cast<float>(v);
        return std::max(1, static_cast<int>(f));
    };
    StatRoll gem;
    // Separate statements fix the order of the draws.
    gem.speed = share(own.speed);
    gem.strength = share(own.strength);
    gem.life = share(own.life);
    gem.luck = share(own.luck);
    return gem;
}

int disenchantBonusRolls(ItemInstance const& piece) {
    if (piece.socketCount <= 0) return std::max(1, piece.starCount());
    // Three sockets with one gem leave 2 rolls; a fully socketed piece gets none.
    return std::max(0, std::min(piece.socketCount, kMaxSockets) - piece.filledSockets());
}

std::size_t disenchantMostGems(ItemInstance const& piece) {
    std::size_t socketed = 0;
    for (int i = 0; i < std::min(piece.socketCount, kMaxSockets); ++i)
        if (piece.sockets[static_cast<std::size_t>(i)]) ++socketed;
    // Without stats of its own a piece yields no bonus gems in commitDisenchant, so only the
    // socketed ones count.
    if (statTotal(piece.stats) <= 0) return socketed;
    return socketed + static_cast<std::size_t>(disenchantBonusRolls(piece));
}

bool disenchantFits(GameModel& game, ItemInstance const& piece) {
    if (!game.player) return false;
    Player const& player = *game.player;
    bool const inBag =
        std::any_of(player.bag.begin(), player.bag.end(), [&](auto const& p) { return p.get() == &piece; });
    // A piece in the bag frees its own place: with room for 2 more, a piece that may give 3 gems
    // still fits. A worn piece frees none.
    if (disenchantMostGems(piece) <= player.bagRoom() + (inBag ? 1 : 0)) return true;
    showInventoryFull(game.hud, piece.type);
    return false;
}

DisenchantResult commitDisenchant(GameModel& game, std::shared_ptr<ItemInstance> const& target, float failChance,
                                  core::Rng& rng) {
    DisenchantResult result;
    // Nothing to work on returns an empty result with refused still false, so refused alone
    // doesn't tell that a piece was destroyed.
    if (!target || !game.player) return result;
    if (!disenchantFits(game, *target)) {
        result.refused = true;
        return result;
    }
    Player& player = *game.player;
    // takeAway drops the player's own pointer while piece is still read below. The caller must
    // therefore pass a shared_ptr of its own, not a reference to the one in the slot or bag.
    ItemInstance const& piece = *target;
    result.label = std::string(itemInfo(piece.type).icon) + " " + itemName(piece.type);
    takeAway(player, &piece);

    // Bag and result share the same new gem. There is no room check here because disenchantFits
    // has already counted the most gems possible.
    auto gain = [&](ItemType type, StatRoll const& stats) {
        std::shared_ptr<ItemInstance> gem = makeItemInstance(type, stats);
        player.bag.push_back(gem);
        result.gained.push_back(std::move(gem));
    };
    // On failure the socketed gems go with the piece.
    if (rng.nextFloat() >= failChance) {
        float const recover = player.skills.disenchantRecoverChance();
        for (int i = 0; i < std::min(piece.socketCount, kMaxSockets); ++i) {
            auto const& gem = piece.sockets[static_cast<std::size_t>(i)];
            // An empty socket takes no draw, since the pointer is tested first.
            if (gem && rng.nextFloat() < recover) gain(gem->type, gem->stats);
        }
        float const bonus = player.skills.disenchantBonusChance();
        int const rolls = disenchantBonusRolls(piece);
        for (int i = 0; i < rolls; ++i) {
            // The draw stands before the stats test, so each roll costs one even for a piece
            // without stats. A roll that hits then draws for the type and for the stats.
            if (rng.nextFloat() >= bonus || statTotal(piece.stats) <= 0) continue;
            ItemType const type = bonusGemType(piece.stats, rng.nextFloat());
            StatRoll const stats = bonusGemStats(piece.stats, rng);
            if (statTotal(stats) > 0) gain(type, stats);
        }
    }

    int const count = static_cast<int>(result.gained.size());
    // Three gems give 25 + 12 = 37 experience. A failed attempt and a success that returned
    // nothing both count as 0 and give 8.
    std::string const levelUp = player.skills.addXp(SkillType::DISENCHANT, count == 0 ? 8 : 25 + 4 * count);
    if (!levelUp.empty()) game.hud.showBanner(levelUp, kSocketInfoColour);
    result.outcome.playSound(count == 0 ? "arcade_lose" : count <= 2 ? "arcade_win" : "slot_jackpot");
    return result;
}

}  // namespace game
