// A placed object: everything on the map that is neither ground nor a
// creature. One record serves all 86 kinds: common fields plus one group per
// family of kinds; a field outside an object's family keeps its default.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/craft_manager.h"
#include "game/items/crafting_recipe.h"
#include "game/items/item_type.h"
#include "game/world/house_furniture.h"
#include "game/kinds/object_kinds.h"
#include "game/world/pen_animal.h"

namespace game {

// The pen of an animal building: its level and experience, whether it has
// troughs, and the hay and water in them.
struct PenRecord {
    int level = 1;
    int xp = 0;
    bool troughs = false;
    int hay = 0;
    int water = 0;
};

inline constexpr int kPenXpPerLevel = 60;  // days with animals per pen level
inline constexpr int kMaxPenLevel = 99;

// The extra units each animal of a pen at this level makes a day: one per
// five levels above the first (a level outside 1..99 counts as the nearer end).
int penYieldBonus(int penLevel);

class WorldObject {
public:
    // hits < 0 takes objectMaxHealth(type); growthStage is clamped to 0..4.
    WorldObject(ObjectType type, int x, int y, int hits = -1, int growthStage = 4);
    WorldObject(const WorldObject&) = delete;
    WorldObject& operator=(const WorldObject&) = delete;

    // The anchor tile and the gate's state feed the world's caches, so only
    // the object store changes them (ObjectStore::move, setGateOpen).
    int x() const { return x_; }
    int y() const { return y_; }
    bool gateOpen() const { return gateOpen_; }  // GATE / WALL_GATE
    // Given by the object store when the object is placed, never the same
    // twice in a run; 0 before. Screens hold it instead of a pointer that
    // the day's jobs may free (ObjectStore::byId).
    std::uint64_t id() const { return id_; }

    // The crafting station the kind stands for; HAND for every other kind.
    CraftingStation craftingStation() const;
    bool isCraftingStation() const;
    // Kinds with a construction time are finished once its days ran out.
    bool isConstructed() const;
    // A damageable building with no health left: it does nothing until
    // repaired.
    bool outOfOrder() const;
    // One blow of n; true only when this blow destroyed the building.
    bool damageBuilding(int n);
    void repairFully();

    int windmillCapacity() const;
    float windmillGrindSeconds() const;  // seconds per wheat
    float windmillBonusChance() const;

    // Full hit count as tree growth, the tree drawings and gathering see it.
    int maxHealth() const;
    bool isMature() const;
    float growDuration() const;  // days of the current growth stage
    void advanceGrowth();        // one day of TREE / FIR_TREE growth
    void advanceFruitTreeDay();  // one day of a fruit tree
    // The fruit of a ripe fruit tree, which goes back to grown; kNoItem otherwise.
    ItemType harvestFruit();

    // The sway of a crown about its trunk top, in degrees (positive turns
    // clockwise): the shake of a hit while it lasts, otherwise a lean with the
    // wind plus a flutter whose phase follows the tile; 0 in a wind below 0.02.
    float crownAngle(float windStrength, float windDir) const;
    // How far the object has wilted: 0 up to `startDay` days of age, rising
    // to 1 over the next `spanDays` days.
    float wiltFrac(int startDay, int spanDays) const;
    // The part of its tile a wall piece or wall gate covers across, as
    // fractions of the tile: a wall corner always the whole tile, otherwise
    // by fenceDir 0 the whole tile, 2 the left half, 3 the right half and any
    // other value the centred half.
    void wallSpanX(float* start, float* end) const;

    void triggerWobble(float dir);
    void triggerFall(float dir);
    // Per-frame step; true when the fall animation has finished, which tells
    // the world to remove the object.
    bool update(float dt);
    // Moves a pen's animals: speed in pen widths per second, the pen's x range,
    // and the chances to head for the hay trough (pHay) or for either trough
    // (pHayOrWater) when an animal picks its next move. An animal that is not
    // at a trough faces the way its heading points once |dirX| passes 0.1.
    void updatePenAnimals(float dt, const std::vector<PenAnimal*>& animals, float speed, float xMin, float xMax,
                          float pHay, float pHayOrWater);

    // Common fields
    ObjectType type;
    int hitsLeft;  // hits to fell, mine or break; a fish trap's uses left
    int variant;   // looks variant 0..2 from the position
    std::map<ItemType, int> storage;              // CHEST contents
    std::unique_ptr<CraftManager> craftManager;   // crafting stations only
    bool triggered = false;  // TRAP / BEAR_TRAP has gone off
    float teslaCharge = 0.0f;
    float teslaFlash = 0.0f;
    float boltDx = 0.0f;  // coil top centre to the last target, pixels
    float boltDy = 0.0f;
    int fenceDir = 0;  // orientation of fence and wall pieces and gates
    float animClock = 0.0f;
    bool stationBusy = false;
    int constructionDaysLeft;

    // Coop, bee hive, fish trap, loot bag
    std::vector<CoopChicken> chickens;
    int eggsStored = 0;  // at most 50
    int beeCount = 0;
    int honeyStored = 0;  // at most 40
    int fishCaught = 0;   // 0 empty, else 1 or 2
    std::map<ItemType, int> loot;
    int buildingHealth;  // 0 = destroyed (out of order)

    // Cow barn, pig barn, sheep pen and horse stable: the pen, and each
    // kind's animals and stores
    PenRecord pen;
    std::vector<BarnCow> cows;
    int milkStored = 0;  // at most 30
    std::vector<BarnPig> pigs;
    int porkStored = 0;  // at most 30
    std::vector<PenSheep> sheep;
    int woolStored = 0;       // at most 80
    int sheepMilkStored = 0;  // at most 20
    std::vector<StableHorse> horses;

    // House, windmill, plants and felling
    std::vector<HouseFurniture> furniture;
    int wheatStored = 0;
    int flourStored = 0;
    float grindProgress = 0.0f;
    int windmillLevel = 1;  // 1..20
    int windmillXp = 0;     // 0..49
    int ageDays = 0;
    bool fruitWatered = false;
    int fruitDryDays = 0;
    int fruitDaysLeft;
    int growthStage;  // trees 0..4, fruit trees 0..3, a mine entrance's mine kind
    bool falling = false;
    float fallProgress = 0.0f;
    float fallDir = 1.0f;
    float wobbleTimer = 0.0f;
    float wobbleDir = 1.0f;
    float growthDaysLeft;
    bool showPenAnimals = true;

private:
    friend class ObjectStore;

    int x_;  // anchor tile
    int y_;
    bool gateOpen_ = false;
    std::uint64_t id_ = 0;
};

// How many times faster than one wheat per windmillGrindSeconds a mill
// grinds in a wind of this strength: 0.4 in still air, 2.15 at strength 1.
float windmillWindFactor(float windStrength);

// Days from placement until the kind is finished; 0 for kinds built at once.
inline int constructionDays(ObjectType t) { return kindInfo(t).constructionDays; }

}  // namespace game
