// Animals kept in buildings (hens, cows, pigs, sheep, horses): the shared
// record with its pen position and the five kinds, held by value in their
// buildings and in the player's carrying bags; and the horse colours.
#pragma once

#include <cstdint>
#include <string>

#include "game/items/item_type.h"

namespace core {
class Rng;
}

namespace game {

// The names are the save ids.
enum class HorseColor : int { BROWN, BLACK, WHITE, SPOTTED };

inline constexpr int kHorseColorCount = 4;

struct HorseColorInfo {
    std::uint32_t body;    // ARGB
    std::uint32_t mane;
    std::uint32_t accent;  // legs
    char const* nameKey;
    char const* nameDe;
    float speed;           // riding speed factor
    bool rare;
};

extern const HorseColorInfo kHorseColors[kHorseColorCount];

// Row of a colour; a value outside the table gives the BROWN row.
HorseColorInfo const& horseColorInfo(HorseColor color);
std::string horseColorName(HorseColor color);

// One animal. A new one starts at level 1, age 0, somewhere in its pen box
// (position, timer, direction and facing drawn from the shared generator).
class PenAnimal {
public:
    static constexpr int kMaxLevel = 99;

    virtual ~PenAnimal() = default;
    virtual int xpPerLevel() const = 0;
    virtual int lifespanDays() const = 0;

    // One day's experience: 2 when the animal was fed and watered from the
    // troughs, else 1. True when it reached the next level; nothing happens
    // at the top level.
    bool gainDailyXp(bool tended);
    // One day older; from the lifespan on the animal dies with a chance of
    // 5 % that grows by a point a day up to 50 % (one draw, none before).
    bool rollDeath(core::Rng& rng);

    int level = 1;    // 1..99
    int xp = 0;       // toward the next level
    int ageDays = 0;
    float penX;       // 0..1 of the pen box width
    float penY;       // 0..1 of the pen box height
    int moveState = 0;  // 0 wandering, 1 at hay, 2 at water, 3 walking to a trough
    float stateTimer;   // seconds left in the state
    float dirX;
    float dirY;
    bool facingRight;
    float targetX = 0.0f;
    float targetY = 0.0f;
    int targetState = 1;

protected:
    PenAnimal();
    PenAnimal(PenAnimal const&) = default;
    PenAnimal& operator=(PenAnimal const&) = default;
};

class CoopChicken : public PenAnimal {
public:
    int xpPerLevel() const override { return 30; }
    int lifespanDays() const override { return 600; }
    // The rooster lays nothing; this is a hen's share before the coop's
    // rooster and bonus.
    int baseEggsPerDay() const;
    bool isRooster() const { return chickenType == ItemType::CHICKEN_GOLDEN; }
    ItemType chickenType = ItemType::CHICKEN_WHITE;  // CHICKEN_GOLDEN is the rooster
};

class BarnCow : public PenAnimal {
public:
    int xpPerLevel() const override { return 40; }
    int lifespanDays() const override { return 1500; }
    int baseMilkPerDay() const;
    ItemType itemType = ItemType::COW;  // what the animal becomes in a bag
};

class BarnPig : public PenAnimal {
public:
    int xpPerLevel() const override { return 40; }
    int lifespanDays() const override { return 800; }
    int basePorkPerDay() const;
    ItemType itemType = ItemType::PIG;
};

class PenSheep : public PenAnimal {
public:
    int xpPerLevel() const override { return 35; }
    int lifespanDays() const override { return 1000; }
    int baseWoolPerDay() const;
    int baseMilkPerDay() const;  // 0 below level 6
    ItemType itemType = ItemType::SHEEP_WHITE;
};

class StableHorse : public PenAnimal {
public:
    int xpPerLevel() const override { return 50; }
    int lifespanDays() const override { return 2000; }
    // Riding speed factor: the colour's (BROWN's for a colour outside the
    // table) plus half a percent a level.
    float speedMultiplier() const;
    HorseColor color = HorseColor::BROWN;
};

}  // namespace game
