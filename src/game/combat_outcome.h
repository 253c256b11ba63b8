// What a fight leaves on the world: the settling of a fight the combat
// screen ended (loot bag, banner, experience, achievements, the kind's
// respawn, the treasure roll, the push away after a flight), and the blows
// at a hunted deer, which are struck on the play screen without a fight.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/combat_rules.h"
#include "game/items/item_type.h"
#include "game/rule_outcome.h"

namespace core {
class Rng;
}

namespace game {

class Creature;
class GameModel;
class NightMob;
class World;

// A deer is struck from at most this far, in tiles: the tap that picks it
// and every blow after.
inline constexpr float kDeerReachTiles = 2.2f;

enum class FightEnd { Win, Flee, Lose };

// A fight a creature or night mob within reach starts: which one, and the
// numbers the fight opens with. Exactly one of the three is set, or none.
struct FightRequest {
    Creature* wild = nullptr;  // a wolf, bear, boar or beaver
    NightMob* skeleton = nullptr;
    NightMob* zombie = nullptr;
    std::string enemyName;
    int maxHp = 1;
    int damage = 1;
    std::uint32_t color = 0;
    EnemyType type = EnemyType::Wolf;
    int level = 1;
    bool enemyFirst = false;

    bool wanted() const { return wild || skeleton || zombie; }
};

// The first living wolf, bear or boar (wolves first), else with the night on
// (game.darknessEnabled) the first skeleton or zombie that is not burning,
// else the first beaver, within 1.8 tiles of the player. Deer never fight. A
// wild creature opens with its scaled numbers and level and strikes first
// while it hunts; a night mob opens with its row's fight numbers (a skeleton
// 25 health and 8 damage at level 1, a zombie 60 and 12 at level 2) and
// strikes first. The enemy's name, colour and picture are its kind's row's.
FightRequest fightInReach(GameModel const& game);
// Settles the requested fight by its kind's rule (settleWildFight,
// settleSkeletonFight, settleZombieFight); no fight, no change.
RuleOutcome settleFight(GameModel& game, core::Rng& rng, FightRequest const& fight, FightEnd end);

// A fight with a wolf, bear, boar or beaver ended. The creature is gone
// whatever the end and one of its kind is queued to come back (base + base
// × U seconds, the base by kind and end). A win leaves the kind's loot in a
// bag, its banner, 40 COMBAT experience, the first-kill achievement of a
// wolf or bear and the treasure roll; a flight pushes the player away. A
// creature the world no longer lists (a new game meanwhile) changes nothing.
RuleOutcome settleWildFight(GameModel& game, core::Rng& rng, Creature* creature, FightEnd end);
// A fight with a night mob ended: after a flight the mob stays and the
// player is pushed away; after a win or a loss it is gone, and a win leaves
// its loot, its banner and 40 COMBAT experience (a zombie also the treasure
// roll).
RuleOutcome settleSkeletonFight(GameModel& game, core::Rng& rng, NightMob* mob, FightEnd end);
RuleOutcome settleZombieFight(GameModel& game, core::Rng& rng, NightMob* mob, FightEnd end);

// Drops the loot as a bag on a free tile near (x, y), clamped to the map;
// no loot, no bag.
void placeLootSafe(World& world, int x, int y, std::map<ItemType, int> const& loot);
// Moves the player 5 tiles straight away from the world pixel point, or as
// far along that line as the player's box finds free ground, and centres the
// camera on the player.
void pushPlayerAway(GameModel& game, float fromX, float fromY);
// A treasure chest for the player at a chance of 15 % after a won fight.
void rollCombatTreasure(GameModel& game, core::Rng& rng);

// One blow at the hunted deer with the weapon of hotbar slot 1 or 2 of the
// shown row, else the worn one: a miss (3 COMBAT experience), or a hit that
// wears the weapon and gives 25 HUNTING experience, and for the kill 25 more,
// the deer's loot, a respawn and the treasure roll. `finished` says the hunt
// is over: the deer died, ran beyond kDeerReachTiles or the player holds no
// weapon.
RuleOutcome strikeDeer(GameModel& game, core::Rng& rng, Creature& deer);

}  // namespace game
