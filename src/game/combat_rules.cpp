/*
 * Runs a turn-based fight as a state machine held in Combat, driven by stepCombat with the elapsed
 * time and by chooseCombat with the player's choice. A turn goes from Choose through PlayerRoll
 * and PlayerAction to EnemyRoll, EnemyDecide and EnemyAction, then back to Choose; Won, Lost and
 * Fled end it. newCombat fills in the enemy, and beginCombat must follow to pick the weapon and
 * the first phase. Sounds and the finished flag go back in a RuleOutcome, while log lines and
 * floating texts collect in the Combat.
 */
#include "game/combat_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/rng.h"
#include "core/strings.h"
#include "game/game_model.h"
#include "game/hotbar.h"
#include "game/max_health.h"
#include "game/player.h"
#include "game/skills.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr float kRollSettle = 0.8f;  // a rolling die settles past this
// Counted on the same timer as kRollSettle, so a settled die stays in view for about 0.6 seconds.
constexpr float kRollDone = 1.4f;    // the phase moves on past this
constexpr float kActionTime = 0.8f;
constexpr float kShakeTime = 0.3f;
constexpr float kTextRise = 60.0f;  // pixels a second
constexpr float kWinLoseDelay = 2.0f;
constexpr float kFleeDelay = 1.0f;
constexpr int kMissXp = 3;
constexpr int kHitXp = 12;
constexpr int kMaxBlockPercent = 85;

constexpr std::uint32_t kMissTagColour = 0xffb4b4b4u;
constexpr std::uint32_t kCritColour = 0xffffc828u;
constexpr std::uint32_t kHitColour = 0xffffffffu;
constexpr std::uint32_t kHurtColour = 0xffff3c28u;
constexpr std::uint32_t kBlockTagColour = 0xff50a0ffu;

// A life of 10 blocks 70 percent; from 25 on the cap of 85 holds.
int blockPercent(Player const& player) { return std::min(kMaxBlockPercent, player.life + 60); }

// The enemy's raw hit: damage plus up to a third of it.
int enemyRawHit(Combat const& fight, core::Rng& rng) {
    // A damage of 10 gives a spread of 3 and hits of 10 to 12. For 1 or 2 the spread is 1, which
    // adds nothing and avoids a modulo by zero.
    int const spread = fight.damage > 2 ? fight.damage / 3 : 1;
    // Summed in 64 bits so that a damage near the end of int is capped instead of overflowing.
    long long const raw = static_cast<long long>(fight.damage) + rng.next() % static_cast<std::uint32_t>(spread);
    return static_cast<int>(std::min<long long>(raw, std::numeric_limits<int>::max()));
}

void addText(Combat& fight, std::string text, std::uint32_t colour, bool bold, float x, float y) {
    // The last value is the life in seconds; at kTextRise the text climbs 72 pixels before
    // stepCombat removes it.
    fight.floatingTexts.push_back({std::move(text), colour, bold, x, y, 1.2f});
}

// A red damage number over the player, a little off centre.
void hurtText(Combat& fight, core::Rng& rng, int dealt) {
    float const x = fight.playerAnchor.x + rng.nextFloat() * 20.0f - 10.0f;
    addText(fight, "-" + core::str(dealt), kHurtColour, false, x, fight.playerAnchor.y);
}

// Every roll must begin here: a timer left over from the previous roll would settle the new die at
// once.
void startRoll(Combat& fight, CombatPhase roll) {
    fight.phase = roll;
    fight.diceTimer = 0.0f;
    fight.rolling = true;
}

// Draws the face a rolling die shows at its timer.
int rollingFace(float diceTimer) {
    // The face changes 14 times a second and runs through 1 to 6 in order. At 0.5 seconds 7 steps
    // have passed, 7 mod 6 is 1, and face 2 shows.
    double const steps = std::floor(static_cast<double>(diceTimer) * 14.0);
    return static_cast<int>(std::fmod(std::max(0.0, steps), 6.0)) + 1;
}

// Handles both rolls in two stages on one timer: first the die tumbles and settles, later the
// phase moves on. The faces shown while tumbling have no bearing on the result, which is drawn at
// the moment of settling.
void advanceRoll(GameModel& game, core::Rng& rng, Combat& fight, float dt, RuleOutcome& out) {
    bool const player = fight.phase == CombatPhase::PlayerRoll;
    fight.diceTimer += dt;
    if (fight.rolling) {
        int const face = rollingFace(fight.diceTimer);
        // The sound is tied to a change of face, so its rate does not depend on the frame rate as
        // long as steps are shorter than a face.
        if (face != fight.diceFace) {
            fight.diceFace = face;
            out.playSound("rock_hit");
        }
        if (fight.diceTimer > kRollSettle) {
            fight.rolling = false;
            int const r = static_cast<int>(rng.next() % 6u);
            if (player) {
                int const luck = std::clamp(game.player->luck, -1000, 1000);
                // Every full 20 points of luck shift the die up by one. With 40 luck the draws 0
                // to 5 give 3, 4, 5, 6, 6 and 6; the outer clamp keeps the die within 1 to 6.
                fight.playerDice = std::clamp(luck / 20 + 1 + r, 1, 6);
                fight.diceFace = fight.playerDice;
                out.playSound("complete");
            } else {
                fight.enemyDice = r + 1;
                fight.diceFace = fight.enemyDice;
                out.playSound("combat_hurt");
            }
        }
        // Leaves even if the timer is already past kRollDone, so the settled face lasts until the
        // next step at least.
        return;
    }
    if (fight.diceTimer <= kRollDone) return;
    if (player) {
        fight.phase = CombatPhase::PlayerAction;
        fight.actionTimer = 0.0f;
    } else {
        // stepCombat handles this phase later in the same step, so it is not seen between steps.
        fight.phase = CombatPhase::EnemyDecide;
    }
}

void resolveAttack(GameModel& game, core::Rng& rng, Combat& fight, RuleOutcome& out) {
    Player& player = *game.player;
    float const luck = static_cast<float>(player.luck);
    float const die = static_cast<float>(fight.playerDice - 3);
    // A die of 3 is neutral, and each pip above it takes 5 points off the miss chance. A base of
    // 0.30 with 10 luck and a die of 5 gives 0.30 - 0.05 - 0.10 = 0.15. The chance never drops
    // below 2 percent.
    float const miss = std::max(0.02f, player.skills.combatMissChance() - 0.005f * luck - 0.05f * die);
    int xp = kMissXp;
    if (rng.nextFloat() < miss) {
        fight.log.push_back(i18n::tr("combat.missed", "Verfehlt!"));
        out.playSound("combat_miss");
        addText(fight, i18n::tr("combat.miss_tag", "DANEBEN"), kMissTagColour, false, fight.enemyAnchor.x,
                fight.enemyAnchor.y);
    } else {
        long long const sum = static_cast<long long>(weaponBaseDamage(fight.weapon, rng.next())) +
                              player.skills.combatDamageBonus() + player.combatAttackBonus();
        // Half the sum is dealt, so 21 gives 10, and 5 or less still deals 3. The cap keeps the
        // critical multiplication below within int.
        int dmg = sum > 5 ? static_cast<int>(std::min<long long>(sum / 2, 1000000)) : 3;
        // Ten points of luck make it 25 percent. A critical hit turns 10 damage into 18.
        bool const crit = rng.nextFloat() < 0.05f + 0.02f * luck;
        if (crit) {
            dmg = static_cast<int>(static_cast<float>(dmg) * 1.8f);
            fight.log.push_back(i18n::tr("combat.crit", "KRITISCH! {{a}} Schaden!", {{"a", core::str(dmg)}}));
            out.playSound("combat_crit");
        } else {
            fight.log.push_back(i18n::tr("combat.hit", "Du triffst! {{a}} Schaden.", {{"a", core::str(dmg)}}));
            out.playSound("combat_hit");
        }
        float const x = fight.enemyAnchor.x + rng.nextFloat() * 20.0f - 10.0f;
        addText(fight, "-" + core::str(dmg), crit ? kCritColour : kHitColour, crit, x, fight.enemyAnchor.y);
        // Stops at zero, which resolvePlayerAction reads as a win.
        fight.enemyHp = std::max(0, fight.enemyHp - dmg);
        fight.shakeTimer = kShakeTime;
        // Wear comes with a hit only; a miss costs the weapon nothing.
        player.wearTool(fight.weapon);
        xp = kHitXp;
    }
    player.skills.addXp(SkillType::COMBAT, xp);
}

void resolveFlee(GameModel& game, core::Rng& rng, Combat& fight, RuleOutcome& out) {
    Player& player = *game.player;
    // With speed 5, luck 10 and a die of 5 the chance is 0.4 + 0.15 + 0.02 + 0.10 = 0.67. However
    // fast the player is, it stops at 0.85.
    float const chance =
        std::min(0.85f, 0.4f + 0.03f * static_cast<float>(player.speed) + 0.002f * static_cast<float>(player.luck) +
                            0.05f * static_cast<float>(fight.playerDice - 3));
    if (rng.nextFloat() < chance) {
        fight.log.push_back(i18n::tr("combat.fled", "Geflohen!"));
        fight.phase = CombatPhase::Fled;
        fight.endTimer = 0.0f;
        out.playSound("combat_flee");
        return;
    }
    fight.log.push_back(i18n::tr("combat.flee_failed", "Flucht fehlgeschlagen!"));
    out.playSound("combat_miss");
    // The log and the floating number use what takeDamage returns, not the raw hit. The phase is
    // left alone, so resolvePlayerAction goes on to the enemy's roll.
    int const dealt = player.takeDamage(enemyRawHit(fight, rng));
    fight.log.push_back(i18n::tr("combat.free_hit", "{{a}} nutzt die Chance! −{{b}} HP",
                                 {{"a", fight.enemyName}, {"b", core::str(dealt)}}));
    hurtText(fight, rng, dealt);
    fight.shakeTimer = kShakeTime;
}

void resolvePlayerAction(GameModel& game, core::Rng& rng, Combat& fight, RuleOutcome& out) {
    switch (fight.action) {
    case CombatAction::Block: {
        // Holds through the enemy's coming action and is cleared when resolveEnemyAction returns
        // to Choose.
        fight.playerBlocking = true;
        int const p = blockPercent(*game.player);
        fight.log.push_back(i18n::tr("combat.you_block", "Du blockst! (−{{a}} % Schaden)", {{"a", core::str(p)}}));
        out.playSound("combat_block");
        break;
    }
    case CombatAction::Flee:
        resolveFlee(game, rng, fight, out);
        break;
    case CombatAction::Attack:
        resolveAttack(game, rng, fight, out);
        break;
    }
    // Tested before the enemy's roll starts, so a beaten enemy does not strike back. A successful
    // flight has already set its own phase and must not be overwritten by that roll.
    if (fight.enemyHp < 1) {
        fight.phase = CombatPhase::Won;
        fight.endTimer = 0.0f;
        out.playSound("combat_win");
    } else if (fight.phase != CombatPhase::Fled) {
        startRoll(fight, CombatPhase::EnemyRoll);
    }
}

void decideEnemy(core::Rng& rng, Combat& fight) {
    float const u = rng.nextFloat();
    // Strong means at least 30 percent health, compared by cross-multiplying to avoid rounding. Of
    // 25 health, 8 gives 80 against 75 and is strong; 7 gives 70 and is not. The 64-bit products
    // cannot overflow.
    bool const strong = static_cast<long long>(fight.enemyHp) * 10 >= static_cast<long long>(fight.maxHp) * 3;
    // 1 is a block and 0 an attack. A strong enemy blocks on 30 percent of draws, a weak one
    // always attacks.
    fight.enemyChoice = strong && u < 0.3f ? 1 : 0;
    fight.phase = CombatPhase::EnemyAction;
    fight.actionTimer = 0.0f;
}

void resolveEnemyAction(GameModel& game, core::Rng& rng, Combat& fight, RuleOutcome& out) {
    Player& player = *game.player;
    if (fight.enemyChoice == 0) {
        int const raw = enemyRawHit(fight, rng);
        if (!fight.playerBlocking) {
            int const dealt = player.takeDamage(raw);
            fight.log.push_back(i18n::tr("combat.enemy_hits", "{{a}} greift an! −{{b}} HP",
                                         {{"a", fight.enemyName}, {"b", core::str(dealt)}}));
            out.playSound("combat_hurt");
            hurtText(fight, rng, dealt);
        } else {
            float const kept = 1.0f - static_cast<float>(blockPercent(player)) / 100.0f;
            // A raw hit of 12 against a 70 percent block leaves 3.6, cut to 3. At least 1 is
            // passed on, so a block does not cancel a small hit.
            int const reduced = std::max(1, static_cast<int>(static_cast<float>(raw) * kept));
            int const dealt = player.takeDamage(reduced);
            fight.log.push_back(
                i18n::tr("combat.blocked", "Block! Nur {{a}} Schaden genommen.", {{"a", core::str(dealt)}}));
            out.playSound("combat_block");
            addText(fight, i18n::tr("combat.block_tag", "BLOCK"), kBlockTagColour, false, fight.playerAnchor.x,
                    fight.playerAnchor.y);
            hurtText(fight, rng, dealt);
        }
        fight.shakeTimer = kShakeTime;
    } else {
        fight.enemyBlocking = true;
        fight.log.push_back(i18n::tr("combat.enemy_block", "{{a}} blockt!", {{"a", fight.enemyName}}));
        out.playSound("combat_block");
    }
    // Checked after both choices, and before the return to Choose, so a dead player gets no
    // further turn.
    if (player.health < 1 || !player.alive) {
        fight.phase = CombatPhase::Lost;
        fight.endTimer = 0.0f;
        return;
    }
    fight.phase = CombatPhase::Choose;
    fight.playerBlocking = false;
    fight.enemyBlocking = false;
}

// Advances a PlayerAction or EnemyAction timer; true when the action resolves now.
bool actionDue(Combat& fight, float dt) {
    // The timer starts at 0 when the phase is entered, which leaves the action on screen for 0.8
    // seconds before it takes effect.
    fight.actionTimer += dt;
    if (fight.actionTimer < kActionTime) return false;
    fight.actionTimer = 0.0f;
    return true;
}

void heal(GameModel& game, core::Rng& rng, Combat& fight, RuleOutcome& out) {
    Player& player = *game.player;
    ItemType const item = findHealItem(player);
    int const most = maxHealth(player);
    // All refusals come before the item is removed, so a failed heal costs neither food nor the
    // turn.
    if (item == kNoItem || !holds(player, item) || player.health >= most) return;
    player.removeItem(item, 1);
    // When the last one is eaten, the first slot of the shown row that names it is emptied, so the
    // row does not go on offering food that is gone.
    if (!holds(player, item)) {
        int const row = shownHotbarRow(player);
        for (int i = hotbarIndex(row, 0); i < hotbarIndex(row + 1, 0); ++i) {
            ItemType& slot = player.hotbar[static_cast<std::size_t>(i)];
            if (slot == item) {
                slot = kNoItem;
                break;
            }
        }
    }
    // One draw picks the tier: 15 percent heal fully, 25 percent two thirds, the rest a third or
    // the item's food value, whichever is larger. With a maximum of 100 and food 20 that is 100,
    // 66 or 33.
    float const u = rng.nextFloat();
    int amount = 0;
    if (u < 0.15f)
        amount = most;
    else if (u < 0.4f)
        amount = 2 * most / 3;
    else
        amount = std::max(most / 3, itemInfo(item).food);
    // Cut to what is missing, so the flash and the log name the real gain: at 80 of 100 a roll of
    // 66 heals 20.
    amount = std::max(0, std::min(amount, most - player.health));
    player.health = std::min(most, player.health + amount);
    player.triggerHealFlash(amount);
    fight.log.push_back(std::string(itemInfo(item).icon) + " " +
                        i18n::tr("combat.healed", "+{{a}} HP geheilt!", {{"a", core::str(amount)}}));
    out.playSound("complete");
    // Healing uses up the turn without a player roll, and the enemy acts next.
    startRoll(fight, CombatPhase::EnemyRoll);
}

}  // namespace

Combat newCombat(std::string const& enemyName, int maxHp, int damage, std::uint32_t color, EnemyType type, int level,
                 bool enemyFirst) {
    Combat fight;
    fight.enemyName = enemyName;
    // At least 1 health keeps a new enemy from counting as beaten before the first blow.
    fight.maxHp = std::max(1, maxHp);
    fight.damage = std::max(1, damage);
    fight.color = color;
    fight.type = type;
    fight.level = level;
    fight.enemyFirst = enemyFirst;
    fight.enemyHp = fight.maxHp;
    return fight;
}

// Relies on the weapons standing together in ItemType from SWORD to GOLD_BOW; an item inserted
// between them would count as a weapon.
bool isWeapon(ItemType item) {
    auto const v = static_cast<int>(item);
    return v >= static_cast<int>(ItemType::SWORD) && v <= static_cast<int>(ItemType::GOLD_BOW);
}

ItemType combatWeapon(Player const& player) {
    int const row = shownHotbarRow(player);
    for (int column = 0; column < 2; ++column) {
        ItemType const item = player.hotbar[static_cast<std::size_t>(hotbarIndex(row, column))];
        // A slot can name an item the player no longer has, hence the holds test. The first column
        // wins over the second, and both over the worn weapon.
        if (isWeapon(item) && holds(player, item)) return item;
    }
    ItemType const worn = player.equippedType(EquipSlot::WEAPON);
    return isWeapon(worn) ? worn : kNoItem;
}

// Maps a random number to a base plus 0 up to the divisor less one: BOW gives 7 to 11, GOLD_SWORD
// 34 to 43. The default, 10 to 15, serves SWORD and whatever has no case of its own.
int weaponBaseDamage(ItemType weapon, std::uint32_t r) {
    switch (weapon) {
    case ItemType::BOW: return 7 + static_cast<int>(r % 5);
    case ItemType::COPPER_SWORD: return 16 + static_cast<int>(r % 7);
    case ItemType::COPPER_BOW: return 12 + static_cast<int>(r % 7);
    case ItemType::BRASS_SWORD: return 20 + static_cast<int>(r % 8);
    case ItemType::BRASS_BOW: return 15 + static_cast<int>(r % 7);
    case ItemType::SILVER_SWORD: return 24 + static_cast<int>(r % 9);
    case ItemType::SILVER_BOW: return 18 + static_cast<int>(r % 8);
    case ItemType::GOLD_SWORD: return 34 + static_cast<int>(r % 10);
    case ItemType::GOLD_BOW: return 26 + static_cast<int>(r % 10);
    default: return 10 + static_cast<int>(r % 6);
    }
}

// Picks the leftmost food in the shown row without checking that the player still has it; heal and
// combatPreview make that check themselves.
ItemType findHealItem(Player const& player) {
    int const row = shownHotbarRow(player);
    for (int i = hotbarIndex(row, 0); i < hotbarIndex(row + 1, 0); ++i) {
        ItemType const item = player.hotbar[static_cast<std::size_t>(i)];
        if (item != kNoItem && itemInfo(item).food > 0) return item;
    }
    return kNoItem;
}

CombatPreview combatPreview(Combat const& fight, Player const& player) {
    CombatPreview p;
    int const die = fight.playerDice;
    float const miss = player.skills.combatMissChance() - 0.05f * static_cast<float>(die - 3);
    // Kept between 10 and 98 percent. A miss chance of 0.25 shows as 75.
    p.hit = miss < 0.02f ? 98 : miss <= 0.9f ? static_cast<int>((1.0f - miss) * 100.0f) : 10;
    p.bonus = player.skills.combatDamageBonus() + player.strength + (die > 4 ? die : 0);
    p.block = std::clamp(35 + 5 * die, 20, 80);
    float const flee = 0.4f + 0.03f * static_cast<float>(player.speed) + 0.002f * static_cast<float>(player.luck) +
                       0.05f * static_cast<float>(die - 3);
    p.flee = flee > 0.85f ? 85 : static_cast<int>(100.0f * flee);
    p.food = findHealItem(player);
    int const most = maxHealth(player);
    // The amount of heal's most frequent tier, before it is cut to the health that is missing.
    p.heal = p.food == kNoItem ? 0 : std::max(itemInfo(p.food).food, most / 3);
    p.canHeal = fight.phase == CombatPhase::Choose && holds(player, p.food) && player.health < most;
    return p;
}

void beginCombat(GameModel& game, Combat& fight) {
    // Chosen once for the whole fight: chooseCombat, resolveAttack and the wear all use this
    // stored weapon.
    fight.weapon = game.player ? combatWeapon(*game.player) : kNoItem;
    if (fight.enemyFirst) {
        fight.log.push_back(i18n::tr("combat.enemy_attacks", "{{a}} greift dich an!", {{"a", fight.enemyName}}));
        // An enemy that strikes first skips Choose, so the player's first choice comes after its
        // action.
        startRoll(fight, CombatPhase::EnemyRoll);
    } else {
        fight.log.push_back(i18n::tr("combat.you_face", "Du stellst dich dem {{a}}!", {{"a", fight.enemyName}}));
        fight.phase = CombatPhase::Choose;
    }
}

CombatChoice combatButtonAt(Combat const& fight, float x, float y) {
    // Without a positive width there are no buttons to hit. Written as a negation so that a NaN
    // width is turned away too.
    if (!(fight.btnW > 0.0f)) return CombatChoice::None;
    struct Button {
        Combat::Point const& corner;
        CombatChoice choice;
    };
    Button const buttons[] = {{fight.attackBtn, CombatChoice::Attack},
                              {fight.blockBtn, CombatChoice::Block},
                              {fight.healBtn, CombatChoice::Heal},
                              {fight.fleeBtn, CombatChoice::Flee}};
    for (Button const& b : buttons)
        if (x >= b.corner.x && x <= b.corner.x + fight.btnW && y >= b.corner.y && y <= b.corner.y + fight.btnH)
            return b.choice;
    return CombatChoice::None;
}

RuleOutcome chooseCombat(GameModel& game, core::Rng& rng, Combat& fight, CombatChoice choice) {
    RuleOutcome out;
    // A choice made during a roll or an action is dropped with handled left false.
    if (fight.phase != CombatPhase::Choose || !game.player) return out;
    switch (choice) {
    case CombatChoice::None:
        return out;
    case CombatChoice::Attack:
        if (fight.weapon == kNoItem) {
            fight.log.push_back(i18n::tr("combat.no_weapon_equip", "Keine Waffe! Rüste eine aus."));
            out.playSound("combat_miss");
            // The phase stays Choose, so trying to attack unarmed does not cost the turn, yet the
            // input counts as handled.
            break;
        }
        fight.enemyBlocking = false;
        // Only noted here; resolvePlayerAction carries it out once the die has settled, because
        // the die affects the odds.
        fight.action = CombatAction::Attack;
        out.playSound("combat_hit");
        startRoll(fight, CombatPhase::PlayerRoll);
        break;
    case CombatChoice::Block:
        fight.action = CombatAction::Block;
        out.playSound("combat_block");
        startRoll(fight, CombatPhase::PlayerRoll);
        break;
    case CombatChoice::Flee:
        fight.action = CombatAction::Flee;
        out.playSound("combat_flee");
        startRoll(fight, CombatPhase::PlayerRoll);
        break;
    case CombatChoice::Heal:
        heal(game, rng, fight, out);
        break;
    }
    out.handled = true;
    return out;
}

bool skipCombatRoll(Combat& fight) {
    bool const roll = fight.phase == CombatPhase::PlayerRoll || fight.phase == CombatPhase::EnemyRoll;
    if (!roll || !fight.rolling) return false;
    // Beyond both roll limits: the next step settles the die and the one after moves the phase on.
    // The result is still drawn by advanceRoll, so skipping does not bypass it.
    fight.diceTimer = 10.0f;
    return true;
}

RuleOutcome stepCombat(GameModel& game, core::Rng& rng, Combat& fight, float dt) {
    RuleOutcome out;
    if (!game.player) return out;
    // Everything below may rely on game.player, which the helpers dereference without a test of
    // their own.
    if (fight.shakeTimer > 0.0f) fight.shakeTimer = std::max(0.0f, fight.shakeTimer - dt);
    fight.animTime += dt;
    fight.enemyAnimTime += 1.3f * dt;
    if (fight.phase == CombatPhase::PlayerRoll || fight.phase == CombatPhase::EnemyRoll)
        advanceRoll(game, rng, fight, dt, out);
    // Texts age before the actions run, so one added in this step starts with its full life.
    for (Combat::FloatingText& t : fight.floatingTexts) {
        t.life -= dt;
        t.y -= kTextRise * dt;
    }
    std::erase_if(fight.floatingTexts, [](Combat::FloatingText const& t) { return t.life <= 0.0f; });

    // The tests run in turn order, so one step can pass from EnemyDecide into EnemyAction. An
    // enemy roll started here waits for the next step, since the rolls were advanced above.
    if (fight.phase == CombatPhase::PlayerAction && actionDue(fight, dt)) resolvePlayerAction(game, rng, fight, out);
    if (fight.phase == CombatPhase::EnemyDecide) decideEnemy(rng, fight);
    if (fight.phase == CombatPhase::EnemyAction && actionDue(fight, dt)) resolveEnemyAction(game, rng, fight, out);
    if (fight.phase == CombatPhase::Won || fight.phase == CombatPhase::Lost || fight.phase == CombatPhase::Fled) {
        fight.endTimer += dt;
        float const delay = fight.phase == CombatPhase::Fled ? kFleeDelay : kWinLoseDelay;
        // Stays true on later steps as well, because the timer keeps growing while the phase no
        // longer changes.
        out.finished = fight.endTimer >= delay;
    }
    return out;
}

}  // namespace game
