// The rules of the turn-based dice fight: the player's choice, the dice, the
// player's action, the enemy's decision and blow, and the end delays. The
// combat screen holds one Combat, routes its taps here and plays what the
// rules return; where the buttons stand and how the tags rise is its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/items/item_type.h"
#include "game/rule_outcome.h"
#include "game/world/enemy_type.h"

namespace core {
class Rng;
}

namespace game {

class GameModel;
class Player;

enum class CombatPhase : int {
    Choose = 0,
    PlayerRoll = 1,
    PlayerAction = 2,
    EnemyRoll = 3,
    EnemyDecide = 4,
    EnemyAction = 5,
    Won = 6,
    Lost = 7,
    Fled = 8,
};

// What the player's roll resolves; Heal is carried out at the tap.
enum class CombatAction : int { Attack = 0, Block = 1, Flee = 2 };

// The four buttons, in the order a tap tests them.
enum class CombatChoice : int { None = -1, Attack = 0, Block = 1, Heal = 2, Flee = 3 };

// A number or word the fight puts over a fighter as it happens; the view
// shows it rising from the fighter.
struct CombatTag {
    std::string text;
    std::uint32_t color = 0xffffffffu;
    bool bold = false;
    bool overPlayer = false;  // else over the enemy
    // A damage number starts a little off the fighter's middle: jitter is
    // 0..20 pixels drawn by the rule, and the text starts jitter - 10 pixels
    // to the right of the middle. Other tags start on the middle.
    bool jittered = false;
    float jitter = 0.0f;
};

struct Combat {
    std::string enemyName;
    int maxHp = 1;
    int damage = 1;
    std::uint32_t color = 0;  // the goblin's body; the other kinds have fixed palettes
    EnemyType type = EnemyType::Wolf;
    int level = 1;  // shown only
    bool enemyFirst = false;

    CombatPhase phase = CombatPhase::Choose;
    int enemyHp = 1;  // 0..maxHp
    bool playerBlocking = false;
    bool enemyBlocking = false;
    float actionTimer = 0.0f;
    CombatAction action = CombatAction::Attack;
    int enemyChoice = 0;  // 0 attack, 1 block
    std::vector<std::string> log;  // newest last, never trimmed
    float endTimer = 0.0f;
    float shakeTimer = 0.0f;
    std::vector<CombatTag> tags;  // new since the view took them, oldest first
    float animTime = 0.0f;
    float enemyAnimTime = 0.0f;
    int playerDice = 3;
    int enemyDice = 3;  // shown only
    float diceTimer = 0.0f;
    bool rolling = false;
    int diceFace = 1;
    ItemType weapon = kNoItem;  // fixed for the fight, even once it broke
};

// A fight as opened: maxHp and damage below 1 count as 1, the enemy at full
// health, the player to choose.
Combat newCombat(std::string const& enemyName, int maxHp, int damage, std::uint32_t color, EnemyType type, int level,
                 bool enemyFirst);

// The weapon the player fights with: slot 0 of the shown hotbar row, else
// slot 1, else the worn WEAPON piece; a slot counts only while the player
// still holds one of its item. kNoItem without a weapon.
ItemType combatWeapon(Player const& player);
bool isWeapon(ItemType item);
// A weapon's base damage for the random number r (SWORD for anything else).
int weaponBaseDamage(ItemType weapon, std::uint32_t r);
// The first slot of the shown hotbar row that names an edible item; kNoItem
// for none.
ItemType findHealItem(Player const& player);

// The numbers the buttons show. They are estimates of their own, not the
// rules' chances: the hit chance leaves out luck, the bonus adds strength
// and a die above 4, and the block follows the die where the rules use life.
struct CombatPreview {
    int hit = 0;    // percent
    int bonus = 0;  // damage
    int block = 0;  // percent
    int flee = 0;   // percent
    ItemType food = kNoItem;  // the heal item, kNoItem without one in the row
    int heal = 0;
    bool canHeal = false;  // in Choose, the food held and health missing
};
CombatPreview combatPreview(Combat const& fight, Player const& player);

// The fight begins: the player turns right, toward the enemy, the weapon is
// chosen and the opening line written; with enemyFirst the enemy's die
// starts rolling.
void beginCombat(GameModel& game, Combat& fight);
// A choice tapped in Choose; in any other phase nothing happens. A refused
// Attack (no weapon) or Heal keeps the turn.
RuleOutcome chooseCombat(GameModel& game, core::Rng& rng, Combat& fight, CombatChoice choice);
// A touch while a die rolls: it settles on the next step and the phase moves
// on at the one after. False when no die rolls.
bool skipCombatRoll(Combat& fight);
// One frame of the fight. `finished` once the end delay of Won, Lost or Fled
// has passed: the screen then runs the phase's callback and closes.
RuleOutcome stepCombat(GameModel& game, core::Rng& rng, Combat& fight, float dt);

}  // namespace game
