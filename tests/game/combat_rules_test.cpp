// The dice fight's rules: opening, weapon choice, the dice, each choice and
// its resolution with the random draws in their order (checked against a
// second generator of the same seed), the enemy's turn, texts and endings.
// A fresh game whose player holds nothing, stands at 100 of 100 health and
// has no worn gear.
#include "game/combat_rules.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/game_model.h"
#include "game/item_instance.h"
#include "game/items/item_type.h"
#include "support/temp_home.h"

namespace {

using game::Combat;
using game::CombatAction;
using game::CombatChoice;
using game::CombatPhase;
using game::EnemyType;
using game::ItemType;
using game::SkillType;

// Copies the sound names into strings so the tests compare text rather than pointers. Null entries
// in the outcome are skipped, and the rest keep their order.
std::vector<std::string> soundsOf(game::RuleOutcome const& o) {
    std::vector<std::string> out;
    for (char const* s : o.sounds)
        if (s) out.emplace_back(s);
    return out;
}

// The draw tests all work alike: rng and a second generator get the same seed, the rules run on
// rng, and the test repeats the expected draws by hand on the second one. An added, dropped or
// reordered draw in the rules makes the two disagree.
struct CombatRulesTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("combat_rules")};
    // Seed 1 matters to the tests that build a replica with seed 1 without reseeding this one.
    // They need every call made before the compared draw to take nothing from rng.
    core::Rng rng{1};
    Combat fight = game::newCombat("Wolf", 60, 8, 0xff5a5c6au, EnemyType::Wolf, 3, false);

    void SetUp() override {
        model.resetWorld();
        reset();
    }
    // A fresh fight and a bare player, for the cases of a table.
    void reset() {
        // Neither rng nor the model as a whole is touched here, so a case that compares draws has
        // to seed rng itself.
        fight = game::newCombat("Wolf", 60, 8, 0xff5a5c6au, EnemyType::Wolf, 3, false);
        player().skills.levels = {};
        player().toolDurability.clear();
        player().hotbarRow = 0;
        // A lethal hit clears this flag as well as the health, so both are put back.
        player().alive = true;
        player().inventory.clear();
        player().hotbar.fill(game::kNoItem);
        player().equipment.clear();
        // Runs after the equipment is cleared, so stats that a case wrote straight into the player
        // do not leak into the next one. The heal test relies on this: it sets life 20, resets,
        // and then expects the maximum to be 100 again. Cases therefore write life, speed or luck
        // after reset().
        player().recalcStats();
        player().health = 100;
    }
    game::Player& player() { return *model.player; }
    // Where a tag would start on a screen with the player's middle at x 200
    // and the enemy's at x 800.
    static float startX(game::CombatTag const& t) {
        return (t.overPlayer ? 200.0f : 800.0f) + (t.jittered ? t.jitter - 10.0f : 0.0f);
    }
    // The slot counts within the active row, so hotbarRow has to be set first: row 3, slot 0 is
    // index 24. The hotbar entry and the inventory count are separate, and a count of 0 leaves an
    // item that is shown in the slot but not held.
    void hold(int slot, ItemType item, int count = 1) {
        player().hotbar[static_cast<std::size_t>(player().hotbarRow * 8 + slot)] = item;
        if (count > 0) player().addItem(item, count);
    }
    game::RuleOutcome step(float dt) { return game::stepCombat(model, rng, fight, dt); }
    game::RuleOutcome choose(CombatChoice c) { return game::chooseCombat(model, rng, fight, c); }
    // The fight at the moment the player's action resolves on the next step.
    void atPlayerAction(CombatAction action, int die) {
        // Entering the phase directly skips the roll, so the die is the given one and no draw is
        // spent on it. The timer starts at 0, and the 0.8 steps used by the tests are long enough
        // to resolve the action. An attack also needs fight.weapon set beforehand.
        fight.phase = CombatPhase::PlayerAction;
        fight.action = action;
        fight.playerDice = die;
        fight.actionTimer = 0.0f;
    }
    // Choice 0 attacks and 1 blocks. Going past EnemyDecide keeps its block draw out of the
    // sequence, so the first draw after seeding belongs to the action itself.
    void atEnemyAction(int choice) {
        fight.phase = CombatPhase::EnemyAction;
        fight.enemyChoice = choice;
        fight.actionTimer = 0.0f;
    }
    int xp() { return player().skills.get(SkillType::COMBAT).xp; }
};

TEST_F(CombatRulesTest, ANewFightRaisesItsNumbersAndOpensWithTheRightLine) {
    // Health 0 and damage -3 are both raised to 1, so the enemy starts with a point of health left
    // to lose.
    Combat weak = game::newCombat("Biber", 0, -3, 0, EnemyType::Beaver, 1, false);
    EXPECT_EQ(weak.maxHp, 1);
    EXPECT_EQ(weak.damage, 1);
    EXPECT_EQ(weak.enemyHp, 1);

    game::beginCombat(model, fight);
    EXPECT_EQ(fight.log, std::vector<std::string>{"Du stellst dich dem Wolf!"});
    EXPECT_EQ(fight.phase, CombatPhase::Choose);
    EXPECT_FALSE(fight.rolling);
    EXPECT_EQ(fight.enemyHp, 60);
}

TEST_F(CombatRulesTest, AnEnemyMovingFirstRollsActsAndOnlyThenLetsThePlayerChoose) {
    fight.enemyFirst = true;
    game::beginCombat(model, fight);
    EXPECT_EQ(fight.log, std::vector<std::string>{"Wolf greift dich an!"});
    EXPECT_EQ(fight.phase, CombatPhase::EnemyRoll);
    EXPECT_TRUE(fight.rolling);
    std::vector<CombatPhase> seen;
    // A step of 1/32 is exact in binary, so the timers add up without rounding. The limit of 200
    // steps, 6.25 seconds, makes a stuck fight fail instead of hanging the test.
    for (int i = 0; i < 200 && fight.phase != CombatPhase::Choose; ++i) {
        step(1.0f / 32.0f);
        // Records the phase after each step and folds repeats. EnemyDecide is missing from the
        // expected list because it is entered and left within one update.
        if (seen.empty() || seen.back() != fight.phase) seen.push_back(fight.phase);
    }
    EXPECT_EQ(seen, (std::vector<CombatPhase>{CombatPhase::EnemyRoll, CombatPhase::EnemyAction, CombatPhase::Choose}));
    EXPECT_EQ(fight.playerDice, 3) << "only the enemy rolled";
    EXPECT_EQ(fight.log.size(), 2u) << "the enemy's action came first";
}

// A slot counts only while the player holds its item; a sold sword falls
// through to the worn piece.
TEST_F(CombatRulesTest, TheWeaponComesFromTheFirstTwoHeldSlotsOfTheRowElseTheWornPiece) {
    // held0 and held1 are the counts put into the inventory, so 0 next to a real item means a slot
    // whose item is gone. row selects which eight hotbar slots are looked at.
    struct Case {
        char const* what;
        ItemType slot0;
        int held0;
        ItemType slot1;
        int held1;
        ItemType worn;
        int row;
        ItemType weapon;
    };
    Case const cases[] = {
        {"sword in slot 0", ItemType::SWORD, 1, ItemType::GOLD_BOW, 1, game::kNoItem, 0, ItemType::SWORD},
        {"bow in slot 1", ItemType::BREAD, 1, ItemType::BOW, 1, ItemType::GOLD_SWORD, 0, ItemType::BOW},
        {"sold sword, worn gold sword", ItemType::SWORD, 0, game::kNoItem, 0, ItemType::GOLD_SWORD, 0,
         ItemType::GOLD_SWORD},
        {"weapon in slot 2 only", ItemType::BREAD, 1, ItemType::BREAD, 1, game::kNoItem, 0, game::kNoItem},
        {"another row", ItemType::SILVER_SWORD, 1, game::kNoItem, 0, game::kNoItem, 3, ItemType::SILVER_SWORD},
        {"nothing at all", game::kNoItem, 0, game::kNoItem, 0, game::kNoItem, 0, game::kNoItem},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        // Has to come before hold(), which writes into the row that is active at that moment.
        player().hotbarRow = c.row;
        hold(0, c.slot0, c.held0);
        hold(1, c.slot1, c.held1);
        // Puts a sword just outside the two slots that count, and the expected weapon is still
        // none. The std::string makes this a comparison of text, not of two pointers.
        if (c.what == std::string("weapon in slot 2 only")) hold(2, ItemType::SWORD);
        if (c.worn != game::kNoItem) player().equip(game::makeItemInstance(c.worn, {}));
        EXPECT_EQ(game::combatWeapon(player()), c.weapon);
        // A separate fight shows that beginCombat stores the chosen weapon in the fight, where the
        // later attack reads it.
        Combat f = game::newCombat("Wolf", 60, 8, 0, EnemyType::Wolf, 3, false);
        game::beginCombat(model, f);
        EXPECT_EQ(f.weapon, c.weapon);
    }
}

TEST_F(CombatRulesTest, ARollingDieShowsItsFacesSettlesPast08AndMovesOnPast14) {
    // Without luck the settled die is the plain draw, 1 to 6.
    player().luck = 0;
    fight.weapon = ItemType::SWORD;
    ASSERT_EQ(soundsOf(choose(CombatChoice::Block)), std::vector<std::string>{"combat_block"});
    ASSERT_EQ(fight.phase, CombatPhase::PlayerRoll);
    // Still level with rng here, because choosing Block takes no draw. The tumbling faces below
    // come from the clock and take none either, so the first draw is the settled die.
    core::Rng replica{1};
    // Faces int(t * 14) mod 6 + 1 at t = 0.125, 0.25, ... 0.75.
    int const faces[] = {2, 4, 6, 2, 3, 5};
    // At 0.125 the product is 1.75, cut to 1, which shows face 2. At 0.5 it is 7, which wraps to 1
    // and shows 2 again. The step of an eighth keeps the sums exact, so no face sits on a rounding
    // edge.
    for (int face : faces) {
        EXPECT_EQ(soundsOf(step(0.125f)), std::vector<std::string>{"rock_hit"});
        EXPECT_EQ(fight.diceFace, face);
        EXPECT_TRUE(fight.rolling);
    }
    // The first update past 0.8 still plays the tumbling sound and then the settling one. The die
    // is drawn in this update.
    EXPECT_EQ(soundsOf(step(0.125f)), (std::vector<std::string>{"rock_hit", "complete"})) << "t = 0.875";
    EXPECT_FALSE(fight.rolling);
    int const die = 1 + static_cast<int>(replica.next() % 6);
    EXPECT_EQ(fight.playerDice, die);
    EXPECT_EQ(fight.diceFace, die);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(soundsOf(step(0.125f)).empty());
        EXPECT_EQ(fight.phase, CombatPhase::PlayerRoll) << "t = 1.375 is not past 1.4";
    }
    // Reaches 1.5. The same update that leaves the roll also feeds its time to the action, which
    // is why the action timer already stands at 0.125.
    step(0.125f);
    EXPECT_EQ(fight.phase, CombatPhase::PlayerAction);
    EXPECT_FLOAT_EQ(fight.actionTimer, 0.125f) << "the action's timer runs from the update the roll ended";
}

TEST_F(CombatRulesTest, TheEnemysDieIsItsOwnAndATapSettlesAnyDieAtOnce) {
    fight.phase = CombatPhase::EnemyRoll;
    fight.rolling = true;
    core::Rng replica{1};
    // The skip itself settles nothing. It returns true while a die is rolling, and the next step,
    // however short, does the draw and plays the sound.
    EXPECT_TRUE(game::skipCombatRoll(fight));
    std::vector<std::string> sounds = soundsOf(step(0.01f));
    EXPECT_EQ(sounds.back(), "combat_hurt");
    EXPECT_FALSE(fight.rolling);
    EXPECT_EQ(fight.phase, CombatPhase::EnemyRoll) << "settled, not yet on";
    EXPECT_EQ(fight.enemyDice, 1 + static_cast<int>(replica.next() % 6));
    EXPECT_EQ(fight.playerDice, 3);
    EXPECT_FALSE(game::skipCombatRoll(fight)) << "a settled die is not skipped";
    // A second tiny step leaves the roll, so the skip shortens the pause after settling too, not
    // just the tumbling. EnemyDecide is passed within this update.
    step(0.01f);
    EXPECT_EQ(fight.phase, CombatPhase::EnemyAction) << "decided in the same update";
    fight.phase = CombatPhase::Choose;
    EXPECT_FALSE(game::skipCombatRoll(fight));
}

TEST_F(CombatRulesTest, LuckRaisesThePlayersDieAndFrom100EveryDieIsASix) {
    struct Case {
        int luck;
        int low;
    };
    // Luck adds a whole pip per 20 points and the result is cut to 6. Luck 40 gives 2 + 1 to 6, so
    // 3 is the lowest die; luck 100 gives at least 5 + 1, so the draw no longer matters.
    for (Case c : {Case{0, 1}, Case{40, 3}, Case{100, 6}, Case{500, 6}}) {
        SCOPED_TRACE(c.luck);
        player().luck = c.luck;
        core::Rng replica{1};
        rng = core::Rng{1};
        // Thirty dice come from one seeding, so this also shows that each roll takes exactly one
        // draw: one extra would shift the later values against the replica.
        for (int i = 0; i < 30; ++i) {
            fight.phase = CombatPhase::PlayerRoll;
            fight.rolling = true;
            game::skipCombatRoll(fight);
            step(0.01f);
            int const want = std::min(6, c.luck / 20 + 1 + static_cast<int>(replica.next() % 6));
            EXPECT_EQ(fight.playerDice, want);
            EXPECT_GE(fight.playerDice, c.low);
        }
    }
}

TEST_F(CombatRulesTest, ChoicesStartTheRollWithTheirSoundAndAttackNeedsAWeapon) {
    game::beginCombat(model, fight);
    ASSERT_EQ(fight.weapon, game::kNoItem);
    // A refused attack keeps the phase and adds its line each time it is tried. With the opening
    // line that makes 3 entries.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(soundsOf(choose(CombatChoice::Attack)), std::vector<std::string>{"combat_miss"});
        EXPECT_EQ(fight.phase, CombatPhase::Choose);
        EXPECT_EQ(fight.log.back(), "Keine Waffe! Rüste eine aus.");
    }
    EXPECT_EQ(fight.log.size(), 3u);

    struct Case {
        CombatChoice choice;
        char const* sound;
        CombatAction action;
    };
    Case const cases[] = {{CombatChoice::Attack, "combat_hit", CombatAction::Attack},
                          {CombatChoice::Block, "combat_block", CombatAction::Block},
                          {CombatChoice::Flee, "combat_flee", CombatAction::Flee}};
    // The block flag and a used timer are planted before each choice, so the checks show what
    // choosing really resets. The log stays at 3 lines through the loop, since an accepted choice
    // writes nothing until its action resolves.
    for (Case const& c : cases) {
        fight.phase = CombatPhase::Choose;
        fight.weapon = ItemType::SWORD;
        fight.enemyBlocking = true;
        fight.diceTimer = 3.0f;
        EXPECT_EQ(soundsOf(choose(c.choice)), std::vector<std::string>{c.sound});
        EXPECT_EQ(fight.phase, CombatPhase::PlayerRoll);
        EXPECT_EQ(fight.action, c.action);
        EXPECT_TRUE(fight.rolling);
        EXPECT_FLOAT_EQ(fight.diceTimer, 0.0f);
        EXPECT_EQ(fight.enemyBlocking, c.choice != CombatChoice::Attack) << "only Attack clears the enemy's block";
        // Outside Choose a tap does nothing.
        EXPECT_TRUE(soundsOf(choose(CombatChoice::Block)).empty());
        EXPECT_EQ(fight.action, c.action);
    }
    EXPECT_EQ(fight.log.size(), 3u);
}

TEST_F(CombatRulesTest, HealNeedsTheRowsFirstFoodHeldAndMissingHealth) {
    struct Case {
        char const* what;
        ItemType first;
        int held;
        int health;
    };
    // Each row breaks one condition and leaves the others met where it can. The second has bread
    // in stock in a later slot, yet the empty apple slot blocks the heal.
    Case const cases[] = {{"no food in the row", game::kNoItem, 0, 50},
                          {"the first food not held", ItemType::APPLE, 0, 50},
                          {"full health", ItemType::BREAD, 2, 100}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        hold(0, ItemType::SWORD);
        if (c.first != game::kNoItem) {
            hold(2, c.first, c.held);
            hold(5, ItemType::BREAD, 3);  // a later food never counts
        }
        player().health = c.health;
        // Unlike an attack without a weapon, a refused heal is silent: no sound, no log line, and
        // the player keeps the turn.
        game::RuleOutcome const o = choose(CombatChoice::Heal);
        EXPECT_TRUE(soundsOf(o).empty());
        EXPECT_EQ(fight.phase, CombatPhase::Choose);
        EXPECT_EQ(player().health, c.health);
        EXPECT_TRUE(fight.log.empty());
    }
}

TEST_F(CombatRulesTest, HealHealsByTheDrawCutToTheMissingHealthAndPassesTheTurn) {
    bool tiers[3] = {false, false, false};
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        reset();
        // With a maximum of 120 and health 10, at most 110 can be healed. The three expected
        // amounts are that whole gap, 80 as two thirds of the maximum, and 40 as one third, which
        // is more than the bread's own 30.
        player().life = 20;  // maximum 120
        hold(1, ItemType::HONEY_BREAD, 2);  // food 30
        player().health = 10;
        rng = core::Rng{seed};
        core::Rng replica{seed};
        float const u = replica.nextFloat();
        // One draw picks the amount: below 0.15 the full heal, from there to below 0.4 the middle
        // one, otherwise the small one.
        int const tier = u < 0.15f ? 0 : u < 0.4f ? 1 : 2;
        tiers[tier] = true;
        int const want = tier == 0 ? 110 : tier == 1 ? 80 : 40;
        fight.log.clear();
        EXPECT_EQ(soundsOf(choose(CombatChoice::Heal)), std::vector<std::string>{"complete"});
        EXPECT_EQ(player().health, 10 + want) << "seed " << seed;
        EXPECT_EQ(player().healFlashAmount, want);
        EXPECT_EQ(fight.log, std::vector<std::string>{"🍞 +" + std::to_string(want) + " HP geheilt!"});
        EXPECT_EQ(player().itemCount(ItemType::HONEY_BREAD), 1);
        // Healing needs no player roll; the turn goes straight to the enemy's die.
        EXPECT_EQ(fight.phase, CombatPhase::EnemyRoll);
        EXPECT_TRUE(fight.rolling);
    }
    EXPECT_TRUE(tiers[0] && tiers[1] && tiers[2]) << "the seeds reach all three amounts";

    // Nearly full: cut to what is missing. The last piece clears its slot.
    reset();
    hold(3, ItemType::BREAD, 1);
    player().hotbar[12] = ItemType::BREAD;  // another row keeps its slot
    // The smallest heal at this maximum is 33, so with 3 points missing each draw ends in the same
    // +3. That is why rng needs no seed here.
    player().health = 97;
    choose(CombatChoice::Heal);
    EXPECT_EQ(player().health, 100);
    EXPECT_EQ(fight.log, std::vector<std::string>{"🍞 +3 HP geheilt!"});
    EXPECT_EQ(player().hotbar[3], game::kNoItem);
    EXPECT_EQ(player().hotbar[12], ItemType::BREAD);
}

// Each attack resolution against a second generator of the same seed: miss
// U, base r, critical U, text U; a miss draws nothing more.
TEST_F(CombatRulesTest, AnAttackDrawsInItsOrderAndHitsByTheTables) {
    struct Case {
        int luck;
        int die;
        ItemType weapon;
        int level;  // COMBAT
        bool missesSeen;  // the miss chance is high enough for 40 seeds to show one
    };
    Case const cases[] = {{0, 3, ItemType::SWORD, 1, true},
                          {0, 1, ItemType::BOW, 1, true},
                          {10, 6, ItemType::GOLD_SWORD, 60, false},
                          {48, 4, ItemType::COPPER_BOW, 1, true},
                          {1000, 6, ItemType::BRASS_SWORD, 99, false}};
    for (Case const& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.weapon));
        bool missed = false;
        bool hit = false;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            reset();
            // Turns the table's level into the skill's total experience, 20 times the level
            // squared: level 60 needs 72000. The gain is therefore checked as a difference further
            // down.
            player().skills.get(SkillType::COMBAT).xp = 20 * c.level * c.level;
            player().addItem(c.weapon, 1);
            player().luck = c.luck;
            fight.weapon = c.weapon;
            atPlayerAction(CombatAction::Attack, c.die);
            rng = core::Rng{seed};
            core::Rng replica{seed};
            int const xpBefore = xp();
            game::RuleOutcome const o = step(0.8f);

            // Luck and the die shift the skill's miss chance. Luck 48 with die 4 takes off 0.24 +
            // 0.05 = 0.29, while die 1 without luck adds 0.10. The chance stops at 0.02, so even
            // the luckiest attack can miss.
            float const miss = std::max(0.02f, player().skills.combatMissChance() - 0.005f * c.luck -
                                                   0.05f * static_cast<float>(c.die - 3));
            if (replica.nextFloat() < miss) {
                missed = true;
                EXPECT_EQ(fight.log, std::vector<std::string>{"Verfehlt!"});
                EXPECT_EQ(soundsOf(o), std::vector<std::string>{"combat_miss"});
                ASSERT_EQ(fight.tags.size(), 1u);
                EXPECT_EQ(fight.tags[0].text, "DANEBEN");
                EXPECT_EQ(fight.tags[0].color, 0xffb4b4b4u);
                EXPECT_FLOAT_EQ(startX(fight.tags[0]), 800.0f);
                EXPECT_EQ(fight.enemyHp, 60);
                EXPECT_EQ(xp() - xpBefore, 3);
            } else {
                hit = true;
                int const base = game::weaponBaseDamage(c.weapon, replica.next());
                int const sum = base + player().skills.combatDamageBonus() + player().combatAttackBonus();
                // The sum is halved in whole numbers, 17 giving 8, and a sum of 5 or less gives 3.
                // A hit therefore deals at least 3.
                int dmg = sum > 5 ? sum / 2 : 3;
                // Drawn after the base damage and before the tag's offset. At luck 48 the chance
                // is 0.05 + 0.96 = 1.01, above any draw.
                bool const crit = replica.nextFloat() < 0.05f + 0.02f * static_cast<float>(c.luck);
                // Cut, not rounded: 8 becomes 14.4 and then 14.
                if (crit) dmg = static_cast<int>(static_cast<float>(dmg) * 1.8f);
                float const x = 800.0f + replica.nextFloat() * 20.0f - 10.0f;
                std::string const line = crit ? "KRITISCH! " + std::to_string(dmg) + " Schaden!"
                                              : "Du triffst! " + std::to_string(dmg) + " Schaden.";
                EXPECT_EQ(fight.log, std::vector<std::string>{line});
                EXPECT_EQ(soundsOf(o), std::vector<std::string>{crit ? "combat_crit" : "combat_hit"});
                ASSERT_EQ(fight.tags.size(), 1u);
                EXPECT_EQ(fight.tags[0].text, "-" + std::to_string(dmg));
                EXPECT_EQ(fight.tags[0].color, crit ? 0xffffc828u : 0xffffffffu);
                EXPECT_EQ(fight.tags[0].bold, crit);
                EXPECT_FLOAT_EQ(startX(fight.tags[0]), x);
                // The enemy has to survive the blow for this and for the EnemyRoll check below. If
                // a weapon in the table ever reached 60 damage, the fight would be won and the
                // case would need more enemy health.
                EXPECT_EQ(fight.enemyHp, 60 - dmg);
                EXPECT_FLOAT_EQ(fight.shakeTimer, 0.3f);
                EXPECT_EQ(xp() - xpBefore, 12);
                EXPECT_TRUE(crit || c.luck < 48) << "from luck 48 every hit is critical";
            }
            // Comparing one further value shows that both generators stand at the same place, so
            // the rules took exactly the draws repeated above.
            EXPECT_EQ(rng.next(), replica.next()) << "seed " << seed << ": no further draw";
            EXPECT_EQ(fight.phase, CombatPhase::EnemyRoll);
            EXPECT_TRUE(fight.rolling);
        }
        // Keeps the loop from passing without having gone through both branches. Rows with a tiny
        // miss chance are excused from showing a miss.
        EXPECT_TRUE(hit);
        EXPECT_TRUE(missed || !c.missesSeen);
    }
}

TEST_F(CombatRulesTest, AFallenEnemyIsWonAtOnceAndAWornOutWeaponFightsOn) {
    player().luck = 1000;  // misses only below 0.02
    player().addItem(ItemType::SWORD, 1);
    player().toolDurability[ItemType::SWORD] = 1;
    fight.weapon = ItemType::SWORD;
    // A hit deals at least 3, so 2 points fall to any hit. Seed 3 has to give a first draw that is
    // not a miss; if the draw order changes, this seed may need changing too.
    fight.enemyHp = 2;
    rng = core::Rng{3};
    atPlayerAction(CombatAction::Attack, 6);
    game::RuleOutcome const o = step(0.8f);
    ASSERT_EQ(fight.phase, CombatPhase::Won);
    EXPECT_EQ(fight.enemyHp, 0) << "never below 0";
    EXPECT_EQ(soundsOf(o).back(), "combat_win");
    EXPECT_EQ(player().itemCount(ItemType::SWORD), 0) << "the last use broke it";
    // The fight keeps its own note of the weapon, so the item breaking in the inventory does not
    // disarm the player before the fight is over. The forced return to Choose below shows that
    // attacking still works.
    EXPECT_EQ(fight.weapon, ItemType::SWORD);
    fight.phase = CombatPhase::Choose;
    EXPECT_EQ(soundsOf(choose(CombatChoice::Attack)), std::vector<std::string>{"combat_hit"});
}

TEST_F(CombatRulesTest, ABlockCutsTheEnemysNextHitAndEndsWithTheExchange) {
    struct Case {
        int life;
        int percent;
        int damage;
    };
    // The percentages fit 60 plus life with a ceiling of 85: life 10 gives 70, and life 40 would
    // give 100 but stays at 85. The last row also covers the smallest hit.
    for (Case c : {Case{0, 60, 9}, Case{10, 70, 30}, Case{40, 85, 1}}) {
        SCOPED_TRACE(c.life);
        reset();
        fight.damage = c.damage;
        player().life = c.life;
        atPlayerAction(CombatAction::Block, 3);
        EXPECT_EQ(soundsOf(step(0.8f)), std::vector<std::string>{"combat_block"});
        EXPECT_TRUE(fight.playerBlocking);
        EXPECT_EQ(fight.log.back(), "Du blockst! (−" + std::to_string(c.percent) + " % Schaden)");
        EXPECT_EQ(fight.phase, CombatPhase::EnemyRoll);

        // Seeded after the block has resolved, so the sequence starts with the enemy's hit.
        rng = core::Rng{5};
        core::Rng replica{5};
        atEnemyAction(0);
        EXPECT_EQ(soundsOf(step(0.8f)), std::vector<std::string>{"combat_block"});
        // The spread is a third of the damage, but 1 for damage of 2 or less, which keeps the
        // modulo from dividing by 0. A draw is taken even then.
        int const spread = c.damage > 2 ? c.damage / 3 : 1;
        int const raw = c.damage + static_cast<int>(replica.next() % static_cast<std::uint32_t>(spread));
        // With 60 percent blocked, 11 becomes 4.4 and is cut to 4. With damage 1 and 85 percent,
        // 0.15 would be cut to 0, and the lower limit lifts it to 1. The float steps matter
        // because the cut can turn a tiny rounding difference into a whole point.
        int const dealt =
            std::max(1, static_cast<int>(static_cast<float>(raw) * (1.0f - static_cast<float>(c.percent) / 100.0f)));
        float const x = 200.0f + replica.nextFloat() * 20.0f - 10.0f;
        EXPECT_EQ(player().health, 100 - dealt);
        EXPECT_EQ(fight.log.back(), "Block! Nur " + std::to_string(dealt) + " Schaden genommen.");
        // The BLOCK tag stands still and costs no draw; the damage tag takes one for its offset,
        // after the damage draw.
        ASSERT_EQ(fight.tags.size(), 2u);
        EXPECT_EQ(fight.tags[0].text, "BLOCK");
        EXPECT_EQ(fight.tags[0].color, 0xff50a0ffu);
        EXPECT_FLOAT_EQ(startX(fight.tags[0]), 200.0f);
        EXPECT_EQ(fight.tags[1].text, "-" + std::to_string(dealt));
        EXPECT_EQ(fight.tags[1].color, 0xffff3c28u);
        EXPECT_FLOAT_EQ(startX(fight.tags[1]), x);
        EXPECT_EQ(rng.next(), replica.next());
        EXPECT_EQ(fight.phase, CombatPhase::Choose);
        EXPECT_FALSE(fight.playerBlocking);
    }
}

TEST_F(CombatRulesTest, TheEnemyHitsDamagePlusAThirdAndLosesThePlayerOnlyAtItsEnd) {
    struct Case {
        int damage;
        int low, high;
    };
    // Damage 9 has a spread of 3 and so deals 9 to 11; damage 30 has 10 and deals 30 to 39. For 2
    // and 1 the spread is 1, so the hit is fixed.
    for (Case c : {Case{9, 9, 11}, Case{2, 2, 2}, Case{1, 1, 1}, Case{30, 30, 39}}) {
        SCOPED_TRACE(c.damage);
        // One flag per possible amount, checked after the seeds have run, so both ends of the
        // range are shown to occur and not merely to be allowed.
        std::vector<bool> seen(static_cast<std::size_t>(c.high - c.low + 1), false);
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            reset();
            fight.damage = c.damage;
            // Planted so that the check at the end shows the enemy's block being dropped after its
            // turn.
            fight.enemyBlocking = true;
            rng = core::Rng{seed};
            core::Rng replica{seed};
            atEnemyAction(0);
            EXPECT_EQ(soundsOf(step(0.8f)), std::vector<std::string>{"combat_hurt"});
            int const raw = 100 - player().health;  // no defence: taken as dealt
            // These stop the test on failure because the difference is used as an index into seen
            // right after.
            ASSERT_GE(raw, c.low);
            ASSERT_LE(raw, c.high);
            seen[static_cast<std::size_t>(raw - c.low)] = true;
            int const spread = c.damage > 2 ? c.damage / 3 : 1;
            EXPECT_EQ(raw, c.damage + static_cast<int>(replica.next() % static_cast<std::uint32_t>(spread)));
            EXPECT_EQ(fight.log.back(), "Wolf greift an! −" + std::to_string(raw) + " HP");
            ASSERT_EQ(fight.tags.size(), 1u);
            EXPECT_FLOAT_EQ(startX(fight.tags[0]), 200.0f + replica.nextFloat() * 20.0f - 10.0f);
            EXPECT_FLOAT_EQ(fight.shakeTimer, 0.3f);
            EXPECT_EQ(fight.phase, CombatPhase::Choose);
            EXPECT_FALSE(fight.enemyBlocking);
        }
        for (bool s : seen) EXPECT_TRUE(s);
    }

    reset();
    // The smallest hit is 9, so any draw is lethal here. Health stops at 0 instead of going
    // negative.
    player().health = 5;
    fight.damage = 9;
    atEnemyAction(0);
    step(0.8f);
    EXPECT_EQ(player().health, 0);
    EXPECT_EQ(fight.phase, CombatPhase::Lost);
}

TEST_F(CombatRulesTest, TheEnemyBlocksOnlyFrom30PercentHealthAtADrawBelow03) {
    struct Case {
        int hp;
        bool mayBlock;
    };
    // 30 percent of 60 is exactly 18, so 18 may still block and 17 may not.
    for (Case c : {Case{60, true}, Case{18, true}, Case{17, false}}) {
        SCOPED_TRACE(c.hp);
        int blocks = 0;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            reset();
            fight.enemyHp = c.hp;
            fight.phase = CombatPhase::EnemyDecide;
            rng = core::Rng{seed};
            core::Rng replica{seed};
            // A step of no time is enough, since the decision waits on no timer. It leaves the
            // action timer at 0 for the step that follows.
            step(0.0f);
            ASSERT_EQ(fight.phase, CombatPhase::EnemyAction);
            // Below the health limit the replica takes no draw. This test compares the choice
            // alone, not how many draws were taken.
            bool const block = c.mayBlock && replica.nextFloat() < 0.3f;
            EXPECT_EQ(fight.enemyChoice, block ? 1 : 0);
            if (!block) continue;
            ++blocks;
            EXPECT_EQ(soundsOf(step(0.8f)), std::vector<std::string>{"combat_block"});
            EXPECT_EQ(fight.log.back(), "Wolf blockt!");
            EXPECT_EQ(player().health, 100);
            EXPECT_EQ(fight.phase, CombatPhase::Choose);
            EXPECT_FALSE(fight.enemyBlocking) << "cleared at the end of its turn";
        }
        EXPECT_EQ(blocks > 0, c.mayBlock);
    }
}

TEST_F(CombatRulesTest, FleeingSucceedsBelowItsChanceElseTheEnemyHitsForFree) {
    struct Case {
        int speed, luck, die;
        float chance;
    };
    // Each pip is worth 0.05: die 1 gives 0.3 and die 3 gives 0.4. In the third row speed and luck
    // add 0.20 to the 0.45 of die 4. The last row stands at the ceiling of 0.85.
    Case const cases[] = {{0, 0, 1, 0.3f}, {0, 0, 3, 0.4f}, {5, 25, 4, 0.65f}, {20, 100, 6, 0.85f}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.chance);
        bool fled = false;
        bool caught = false;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            reset();
            player().speed = c.speed;
            player().luck = c.luck;
            atPlayerAction(CombatAction::Flee, c.die);
            rng = core::Rng{seed};
            core::Rng replica{seed};
            game::RuleOutcome const o = step(0.8f);
            if (replica.nextFloat() < c.chance) {
                fled = true;
                EXPECT_EQ(fight.log, std::vector<std::string>{"Geflohen!"});
                EXPECT_EQ(soundsOf(o), std::vector<std::string>{"combat_flee"});
                EXPECT_EQ(fight.phase, CombatPhase::Fled);
                EXPECT_EQ(player().health, 100);
            } else {
                caught = true;
                // Damage 8 has a spread of 8 / 3 = 2, so the free hit deals 8 or 9. It follows the
                // same draw order as a normal hit, damage first and then the tag's offset.
                int const dealt = 8 + static_cast<int>(replica.next() % 2);
                EXPECT_EQ(fight.log, (std::vector<std::string>{"Flucht fehlgeschlagen!",
                                                               "Wolf nutzt die Chance! −" + std::to_string(dealt) +
                                                                   " HP"}));
                // The free hit brings no combat_hurt of its own, unlike the hit in the enemy's
                // turn.
                EXPECT_EQ(soundsOf(o), std::vector<std::string>{"combat_miss"});
                EXPECT_EQ(player().health, 100 - dealt);
                ASSERT_EQ(fight.tags.size(), 1u);
                EXPECT_FLOAT_EQ(startX(fight.tags[0]), 200.0f + replica.nextFloat() * 20.0f - 10.0f);
                // The free hit does not replace the enemy's turn, which still follows with its own
                // roll.
                EXPECT_EQ(fight.phase, CombatPhase::EnemyRoll);
            }
            EXPECT_EQ(rng.next(), replica.next());
        }
        EXPECT_TRUE(fled);
        // At 0.85 about 6 of the 40 seeds would be caught, so that row is not required to show
        // one.
        EXPECT_TRUE(caught || c.chance > 0.8f);
    }
}

TEST_F(CombatRulesTest, AFreeHitMayDropThePlayerYetTheEnemyActsOnceMoreBeforeTheLoss) {
    player().health = 1;
    // Looks for a seed whose first draw fails a flee at 0.4, the chance for die 3 without speed or
    // luck. rng is built anew from that seed because the probe has already used up the draw.
    for (std::uint32_t seed = 1;; ++seed) {
        core::Rng probe{seed};
        if (probe.nextFloat() >= 0.4f) {
            rng = core::Rng{seed};
            break;
        }
    }
    atPlayerAction(CombatAction::Flee, 3);
    step(0.8f);
    ASSERT_EQ(player().health, 0);
    EXPECT_FALSE(player().alive);
    EXPECT_EQ(fight.phase, CombatPhase::EnemyRoll);
    std::size_t const lines = fight.log.size();
    for (int i = 0; i < 200 && fight.phase != CombatPhase::Lost; ++i) {
        // A player at 0 health must not be offered a choice on the way to the loss, which is
        // decided at the end of the enemy's turn and not at the free hit.
        EXPECT_NE(fight.phase, CombatPhase::Choose);
        step(1.0f / 32.0f);
    }
    EXPECT_EQ(fight.phase, CombatPhase::Lost);
    EXPECT_EQ(fight.log.size(), lines + 1) << "the enemy's last action was logged";
}

TEST_F(CombatRulesTest, AnimationClocksRunAndEachEndWaitsItsDelay) {
    step(0.5f);
    EXPECT_FLOAT_EQ(fight.animTime, 0.5f);
    // The enemy's clock runs 1.3 times as fast as the fight's: 0.5 becomes 0.65.
    EXPECT_FLOAT_EQ(fight.enemyAnimTime, 0.65f);

    struct Case {
        CombatPhase phase;
        float delay;
    };
    for (Case c : {Case{CombatPhase::Won, 2.0f}, Case{CombatPhase::Lost, 2.0f}, Case{CombatPhase::Fled, 1.0f}}) {
        fight.phase = c.phase;
        fight.endTimer = 0.0f;
        // Stops an eighth short of the delay, and the next step lands on it exactly, so reaching
        // the delay is enough to finish. The end timer is cleared for each case because the fight
        // is shared.
        EXPECT_FALSE(step(c.delay - 0.125f).finished);
        EXPECT_TRUE(step(0.125f).finished);
    }
}

// The buttons' numbers follow their own formulas, not the rules' chances.
TEST_F(CombatRulesTest, PreviewsShowTheButtonsOwnEstimates) {
    struct Case {
        char const* what;
        int level, die, strength, speed, luck;
        int hit, bonus, block, flee;
    };
    // In the third row the bonus 10 is strength 4 plus the die's 6, while dice 3 and 1 add
    // nothing. Luck 7 leaves the shown hit at 65, though the real attack would miss less often
    // with it. Block moves 5 points per pip and ignores the level.
    Case const cases[] = {
        // miss 0.5 - 0.05 (die - 3)
        {"level 1, die 3", 1, 3, 0, 0, 0, 50, 0, 50, 40},
        {"die 1", 1, 1, 0, 0, 0, 40, 0, 40, 30},
        {"die 6 adds itself to the bonus", 1, 6, 4, 2, 7, 65, 10, 65, 62},
        {"miss below 0.02 shows 98, flee caps at 85", 99, 6, 0, 30, 0, 98, 9, 65, 85},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        player().skills.get(SkillType::COMBAT).xp = 20 * c.level * c.level;
        player().strength = c.strength;
        player().speed = c.speed;
        player().luck = c.luck;
        // The preview reads the die already stored in the fight, which is 3 in a fresh one.
        fight.playerDice = c.die;
        game::CombatPreview const p = game::combatPreview(fight, player());
        EXPECT_EQ(p.hit, c.hit);
        EXPECT_EQ(p.bonus, c.bonus);
        EXPECT_EQ(p.block, c.block);
        EXPECT_EQ(p.flee, c.flee);
    }

    // Heal: the row's first food, at least a third of the maximum; usable
    // only in Choose with the food held and health missing.
    reset();
    EXPECT_EQ(game::combatPreview(fight, player()).food, game::kNoItem);
    EXPECT_FALSE(game::combatPreview(fight, player()).canHeal);
    // The apple's slot comes first, so the preview names it although none is held and a held bread
    // follows. Its 10 points are below a third of 100, so the amount shown is 33.
    hold(4, ItemType::APPLE, 0);  // food 10, none held
    hold(6, ItemType::HONEY_BREAD, 1);
    player().health = 50;
    game::CombatPreview p = game::combatPreview(fight, player());
    EXPECT_EQ(p.food, ItemType::APPLE);
    EXPECT_EQ(p.heal, 33);
    EXPECT_FALSE(p.canHeal) << "a count of 0";
    player().addItem(ItemType::APPLE, 1);
    EXPECT_TRUE(game::combatPreview(fight, player()).canHeal);
    player().life = 100;  // maximum 200: a third is 66
    EXPECT_EQ(game::combatPreview(fight, player()).heal, 66);
    // Puts the maximum back to 100, so that health 100 really is full for the next check.
    player().life = 0;
    player().health = 100;
    EXPECT_FALSE(game::combatPreview(fight, player()).canHeal) << "full health";
    player().health = 50;
    fight.phase = CombatPhase::EnemyRoll;
    EXPECT_FALSE(game::combatPreview(fight, player()).canHeal) << "not in Choose";
}

}  // namespace
