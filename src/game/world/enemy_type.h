// The picture a fight draws of its enemy, named where the creature and night
// mob kinds' rows and the fight's rules both reach it.
#pragma once

namespace game {

// The kind of a fight's enemy: it picks the enemy's picture, name colour and
// hint, never the fight's numbers.
enum class EnemyType : int { Wolf = 0, Bear = 1, Boar = 2, Beaver = 3, Goblin = 4, Skeleton = 5, Zombie = 6 };

}  // namespace game
