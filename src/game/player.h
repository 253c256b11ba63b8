// The player of a running game: position and pose, inventory counts with the
// booking observer, hotbar, worn gear and the bag of loose pieces, the stats
// derived from the gear, health, skills, potion buffs, tool wear and watering
// cans, merchant loyalty, riding and the animals carried between buildings.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/item_instance.h"
#include "game/items/crafting_recipe.h"
#include "game/items/item_type.h"
#include "game/kinds/types.h"
#include "game/skills.h"
#include "game/world/pen_animal.h"

namespace game {

// The direction the figure faces; the names are the save ids.
enum class FaceDir : int { DOWN, UP, LEFT, RIGHT };

// Potion effects; the names are the save ids.
enum class BuffType : int { SPEED_BOOST, STRENGTH_BOOST, LUCK_BOOST, DEFENSE_BOOST, GATHER_BOOST, REGEN };

inline constexpr int kBuffTypeCount = 6;

struct BuffInfo {
    char const* nameKey;
    char const* nameDe;
    char const* icon;
    std::uint32_t color;  // ARGB
};

extern const BuffInfo kBuffs[kBuffTypeCount];

// Row of a buff type; values outside the table give the SPEED_BOOST row.
BuffInfo const& buffInfo(BuffType type);
std::string buffName(BuffType type);

// One running buff. The play screen adds them and counts them down.
struct ActiveBuff {
    BuffType type = BuffType::SPEED_BOOST;
    float remaining = 0.0f;  // seconds left
    float value = 0.0f;      // magnitude, e.g. 0.25 for +25 % speed
};

inline constexpr int kHotbarSlots = 40;  // 5 rows of 8
inline constexpr int kHotbarColumns = 8;

// Loose gear and gems come one by one from crafting, chests, the mine and the
// socket bench; ten thousand is far beyond a farm's life, yet keeps the bag's
// lists quick. Play adds no piece past it and a load reads none past it.
inline constexpr std::size_t kMaxBagPieces = 10000;
// Carried animals come out of the buildings' few places each; a thousand of
// one kind is far beyond a farm, yet keeps the lists and pickers small. Play
// takes none out past it and a load reads none past it.
inline constexpr std::size_t kMaxCarriedAnimals = 1000;

// Whether a carried-animal bag takes one more.
template <typename Animal>
bool carriesRoom(std::vector<Animal> const& bag) {
    return bag.size() < kMaxCarriedAnimals;
}

class Player {
public:
    // Books the inventory changes made while it lives under a reason text;
    // the reason in force before comes back when it ends, so guards nest.
    class Reason {
    public:
        Reason(Player& player, std::string reason);
        ~Reason();
        Reason(Reason const&) = delete;
        Reason& operator=(Reason const&) = delete;

        Player* player;
        std::string saved;
    };

    Player(int x, int y);

    int tileX;
    int tileY;
    float pixelX;  // world pixels; the game view sets them from the tile size
    float pixelY;
    FaceDir faceDir = FaceDir::DOWN;
    int swingTool = -1;  // -1 none, 0 axe, 1 pickaxe, 2 sickle
    float swingProgress = 0.0f;
    float bobOffset = 0.0f;  // pixels added to the figure's drawing position
    bool hasGuardDog = false;
    std::map<EquipSlot, std::shared_ptr<ItemInstance>> equipment;  // worn gear
    std::vector<std::shared_ptr<ItemInstance>> bag;  // loose pieces and gems, in arrival order
    // Totals of the worn pieces (own rolls plus socketed gems).
    int speed = 0;
    int strength = 0;
    int life = 0;
    int luck = 0;
    int defense = 0;  // strength of the pieces worn on the body
    int statTotal = 0;
    int health = 100;  // ceiling 100 + life
    bool alive = true;
    bool walking = false;
    float walkPhase = 0.0f;  // 0..1
    float coffeeTimer = 0.0f;
    float coffeeCooldown = 0.0f;
    int schnuggelCount = 0;
    std::map<int, float> mineCooldowns;
    std::map<std::string, int> shopSpent;  // coins spent per merchant key
    float healFlashTimer = 0.0f;
    int healFlashAmount = 0;
    std::uint32_t healFlashes = 0;  // heal flashes shown so far: a new one restarts the figure's rise
    bool riding = false;
    HorseColor ridingColor = HorseColor::BROWN;
    float ridingSpeed = 0.0f;  // 0: the colour's speed
    std::map<ItemType, int> inventory;  // money is the COIN count
    int activeSlot = 0;  // column 0..7 of the shown row
    int hotbarRow = 0;   // 0..4
    std::array<ItemType, kHotbarSlots> hotbar;  // row * 8 + column; kNoItem = empty
    Skills skills;
    float hearthstoneCooldown = 0.0f;
    std::vector<ActiveBuff> buffs;
    std::vector<CoopChicken> chickenBag;
    std::vector<BarnCow> cowBag;
    std::vector<BarnPig> pigBag;
    std::vector<PenSheep> sheepBag;
    std::vector<StableHorse> horseBag;
    std::map<ItemType, int> toolDurability;  // uses left; absent = fresh
    std::map<ItemType, int> canWater;        // charges left; absent = full
    // Told of every inventory change: type, signed change, reason in force.
    std::function<void(ItemType, int, std::string const&)> onInventoryChange;
    std::string inventoryReason;

    // Once per frame: walk animation and heal flash.
    void update(float dt);
    void triggerHealFlash(int amount);

    int itemCount(ItemType type) const;
    int totalCount(ItemType type) const;  // inventory plus bag pieces
    bool hasItems(std::vector<Ingredient> const& ingredients) const;
    // Counts stop at the ends of int.
    void addItem(ItemType type, int n);
    // How many more of the type the inventory holds before its count stops.
    int roomFor(ItemType type) const;
    // Adds as many of n as the count still holds (roomFor); returns how many
    // went in. Every hand-over of coins or goods that must not be lost past
    // the end of int goes through here and leaves the rest where it was.
    int addWhatFits(ItemType type, int n);
    // False, changing nothing, when fewer than n are held or n is negative.
    bool removeItem(ItemType type, int n);
    // From the inventory first, then the first matching bag pieces.
    void removeFromAll(ItemType type, int n);

    // How many more pieces the bag takes before kMaxBagPieces.
    std::size_t bagRoom() const;

    ItemType equippedType(EquipSlot slot) const;
    // Wears the piece in its catalogue slot; what was there goes to the end of
    // the bag. False, changing nothing, when that piece finds no room there
    // (the new one did not come out of the bag) or the type has no slot.
    bool equip(std::shared_ptr<ItemInstance> const& piece);
    // Takes the piece off to the end of the bag; false, leaving it worn, when
    // the bag is full or nothing is worn there.
    bool unequip(EquipSlot slot);
    void recalcStats();
    bool hasIceSkates() const;
    // Damage after defence, at least 1; returns what was taken.
    int takeDamage(int amount);
    int combatAttackBonus() const;

    float durabilityFraction(ItemType type) const;
    // One use of a tool; true when a piece broke.
    bool wearTool(ItemType type);
    int maxWaterLevel(ItemType type) const;
    int getWaterLevel(ItemType type) const;
    bool useWater(ItemType type);
    void fillWateringCan(ItemType type);

    bool hasBuff(BuffType type) const;
    float buffValue(BuffType type) const;
    float speedMultiplier() const;
    int shopLevel(std::string const& merchant) const;
    float shopDiscount(std::string const& merchant) const;
    void addShopSpent(std::string const& merchant, int coins);
};

// Turns the player toward tile (x, y); up or down only when that is the
// longer way, so equal distances and the own tile face sideways.
void faceToward(Player& player, int x, int y);

}  // namespace game
