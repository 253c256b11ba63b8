// The player's entries of a save slot: position, health, buffs, tools,
// inventory, hotbar, gear, carried animals, skills and merchant spending.
#include "game/save_player.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/fields.h"
#include "core/saturate.h"
#include "game/game_model.h"
#include "game/hotbar.h"
#include "game/max_health.h"
#include "game/merchant_catalogue.h"
#include "game/merchants.h"
#include "game/save_animals.h"
#include "game/save_ids.h"
#include "game/save_text.h"
#include "game/socketing.h"
#include "game/teleporters.h"
#include "game/world/count_limits.h"

namespace game {

namespace {

using save_text::fmtFloat;
using save_text::join;
using save_text::split;
using save_text::toFloat;
using save_text::toInt;

// Potions run three minutes; a day is far beyond any buff the game gives.
constexpr float kMaxBuffSeconds = 86400.0f;
// The strongest potion gives 4; beyond 100 a buff would break the game.
constexpr float kMaxBuffValue = 100.0f;

std::string itemRecord(ItemType type, int n) { return std::string(itemInfo(type).id) + "," + core::intField(n); }

// "ID,n" records of an item map, in ascending item order.
std::string itemMapText(std::map<ItemType, int> const& map, bool positiveOnly) {
    std::vector<std::string> records;
    for (auto const& [type, n] : map)
        if (!positiveOnly || n > 0) records.push_back(itemRecord(type, n));
    return join(records, '|');
}

// Reads "ID,n" records into the emptied map; `range` gives the values an
// item may hold, anything else reads as 0.
template <typename Range>
void readItemMap(std::string const& text, std::map<ItemType, int>& map, Range range) {
    map.clear();
    for (std::string const& record : split(text, '|')) {
        std::vector<std::string> const fields = split(record, ',');
        if (fields.size() < 2) continue;
        ItemType const type = itemFromId(fields[0]);
        if (type == kNoItem) continue;
        auto const [lo, hi] = range(type);
        map[type] = toInt(fields[1], 0, lo, hi);
    }
}

template <typename Animal, typename Write>
std::string bagText(std::vector<Animal> const& bag, Write write) {
    std::vector<std::string> records;
    records.reserve(bag.size());
    for (Animal const& animal : bag) records.push_back(write(animal));
    return join(records, ';');
}

// Returns how many records the parser took beyond the carried limit.
template <typename Animal, typename Parse>
std::size_t readBag(std::string const& text, std::vector<Animal>& bag, Parse parse) {
    bag.clear();
    std::size_t leftOut = 0;
    Animal animal;  // the parser makes a new one for every record it takes
    for (std::string const& record : split(text, ';')) {
        if (record.empty() || !parse(record, &animal)) continue;
        if (carriesRoom(bag))
            bag.push_back(animal);
        else
            ++leftOut;
    }
    return leftOut;
}

bool isMerchantKey(std::string const& key) {
    for (int kind = 0; kind < kMerchantKindCount; ++kind)
        if (key == merchantDef(static_cast<MerchantKind>(kind)).loyaltyId) return true;
    return false;
}

// The stored pixel position belongs to the tile size of the window it was
// saved in; at another tile size it may lie on another tile than the stored
// one, even in water. Within a tile of the stored tile it is kept exactly.
float pixelNearTile(float pixel, int tile, int tileSize) {
    if (tileSize <= 0) return pixel;
    float const size = static_cast<float>(tileSize);
    if (std::fabs(pixel / size - static_cast<float>(tile)) > 1.0f) return static_cast<float>(tile) * size;
    return pixel;
}

void writePosition(SlotWriter& slot, Player const& p) {
    slot.putInt("px_tile_x", p.tileX);
    slot.putInt("px_tile_y", p.tileY);
    slot.putFloat("px_pixel_x", p.pixelX);
    slot.putFloat("px_pixel_y", p.pixelY);
    slot.putString("px_face_dir", save_ids::faceDirId(p.faceDir));
    slot.putBool("px_riding", p.riding);
    slot.putString("px_riding_color", p.riding ? save_ids::horseColorId(p.ridingColor) : "");
    slot.putInt("px_active_slot", p.activeSlot);
    slot.putInt("px_health", p.health);
    slot.putFloat("hearthstone_cd", p.hearthstoneCooldown);
}

void readPosition(SlotReader const& slot, Player& p, World const& world) {
    // Defaults are the current values, kept within the world the slot loads into.
    int const lastX = std::max(0, world.width - 1);
    int const lastY = std::max(0, world.height - 1);
    p.tileX = slot.getInt("px_tile_x", std::clamp(p.tileX, 0, lastX), 0, lastX);
    p.tileY = slot.getInt("px_tile_y", std::clamp(p.tileY, 0, lastY), 0, lastY);
    p.pixelX = pixelNearTile(slot.getFloat("px_pixel_x", p.pixelX), p.tileX, world.tileSize);
    p.pixelY = pixelNearTile(slot.getFloat("px_pixel_y", p.pixelY), p.tileY, world.tileSize);
    p.faceDir = save_ids::faceDirFromId(slot.getString("px_face_dir"));
    p.riding = slot.getBool("px_riding", false);
    p.ridingColor = save_ids::horseColorFromId(slot.getString("px_riding_color"));
    // The speed of the horse ridden before the load is not the stored one's;
    // 0 rides at the colour's speed.
    p.ridingSpeed = 0.0f;
    p.activeSlot = slot.getInt("px_active_slot", 0, 0, kHotbarColumns - 1);
    // The default is the health of the gear worn before the load; the load
    // caps it once the stored gear is worn. The game never saves a dead
    // player: a health of 0 or below is no health to load, and gives the
    // default, as loading it would end the game at once, every time.
    int const full = std::max(1, maxHealth(p));
    p.health = slot.getInt("px_health", full, 1, INT_MAX);
    p.alive = true;
    p.hearthstoneCooldown = slot.getFloat("hearthstone_cd", 0.0f, 0.0f, kHearthCooldown);
}

void writeBuffs(SlotWriter& slot, Player const& p) {
    std::vector<std::string> records;
    for (ActiveBuff const& b : p.buffs)
        records.push_back(std::string(save_ids::buffTypeId(b.type)) + "," + fmtFloat(b.remaining) + "," +
                          fmtFloat(b.value));
    slot.putString("buffs", join(records, ';'));
}

void readBuffs(SlotReader const& slot, Player& p) {
    p.buffs.clear();
    for (std::string const& record : split(slot.getString("buffs"), ';')) {
        std::vector<std::string> const fields = split(record, ',');
        if (fields.size() < 3) continue;
        ActiveBuff buff;
        buff.type = save_ids::buffTypeFromId(fields[0]);  // an unknown id still gives a buff
        buff.remaining = toFloat(fields[1], 0.0f, 0.0f, kMaxBuffSeconds);
        buff.value = toFloat(fields[2], 0.0f, 0.0f, kMaxBuffValue);
        p.buffs.push_back(buff);
    }
}

void writeHotbar(SlotWriter& slot, Player const& p) {
    std::vector<std::string> records;
    records.reserve(kHotbarSlots);
    for (ItemType type : p.hotbar) records.push_back(type == kNoItem ? "null" : itemInfo(type).id);
    slot.putString("hotbar", join(records, '|'));
    slot.putInt("hotbar_row", p.hotbarRow);
}

void readHotbar(SlotReader const& slot, Player& p) {
    std::vector<std::string> const records = split(slot.getString("hotbar"), '|');
    for (std::size_t i = 0; i < p.hotbar.size(); ++i)
        p.hotbar[i] = i < records.size() ? itemFromId(records[i]) : kNoItem;  // "null" is no id either
    p.hotbarRow = slot.getInt("hotbar_row", 0, 0, kHotbarRows - 1);
}

void writeGear(SlotWriter& slot, Player const& p) {
    std::vector<std::string> bag;
    for (auto const& piece : p.bag)
        if (piece) bag.push_back(piece->serialize());
    slot.putString("equip_bag", join(bag, ';'));
    std::vector<std::string> worn;
    for (auto const& [where, piece] : p.equipment)
        if (piece) worn.push_back(std::string(save_ids::equipSlotId(where)) + ":" + piece->serialize());
    slot.putString("equipment", join(worn, ';'));
}

// Play sets only gems into sockets; a piece holding anything else is none
// the game makes.
bool socketsHoldGems(ItemInstance const& piece) {
    for (auto const& socketed : piece.sockets)
        if (socketed && !isGem(socketed->type)) return false;
    return true;
}

// The slot a piece of that type is worn in: its catalogue slot, and the right
// ring slot for the rings, which all declare the left one.
bool wornIn(ItemType type, EquipSlot where) {
    EquipSlot const own = itemInfo(type).equipSlot;
    return own == where || (own == EquipSlot::RING_LEFT && where == EquipSlot::RING_RIGHT);
}

// The bag holds what play puts there: wearable pieces (crafted, from chests,
// taken off) and gems (the mine, the socket bench), their sockets holding
// gems only, up to kMaxBagPieces. False, leaving the bag alone, for anything
// else.
bool putInBag(Player& p, std::shared_ptr<ItemInstance> piece) {
    bool const kept = itemInfo(piece->type).equipSlot != kNoEquipSlot || isGem(piece->type);
    if (!kept || !socketsHoldGems(*piece) || p.bagRoom() == 0) return false;
    p.bag.push_back(std::move(piece));
    return true;
}

void readGear(SlotReader const& slot, Player& p) {
    p.bag.clear();
    std::size_t leftOut = 0;
    for (std::string const& record : split(slot.getString("equip_bag"), ';')) {
        if (record.empty()) continue;
        // A full bag reads no further piece: counting it is enough.
        if (p.bagRoom() == 0) {
            ++leftOut;
            continue;
        }
        auto piece = ItemInstance::deserialize(record);
        if (piece && !putInBag(p, std::move(piece))) ++leftOut;
    }
    p.equipment.clear();
    for (std::string const& record : split(slot.getString("equipment"), ';')) {
        // The piece's own text holds colons (socketed gems): cut at the first.
        std::size_t const colon = record.find(':');
        if (colon == std::string::npos) continue;
        EquipSlot const where = save_ids::equipSlotFromId(record.substr(0, colon));
        if (where == kNoEquipSlot) continue;
        auto piece = ItemInstance::deserialize(record.substr(colon + 1));
        if (!piece) continue;
        // A piece that cannot be worn there is still the player's: it goes
        // to the bag when the bag would hold it.
        if (!wornIn(piece->type, where) || !socketsHoldGems(*piece)) {
            if (!putInBag(p, std::move(piece))) ++leftOut;
            continue;
        }
        p.equipment[where] = std::move(piece);
    }
    slot.leaveOut(leftOut);
}

void writeAnimals(SlotWriter& slot, Player const& p) {
    auto pen = [](auto const& animal) { return serializePenAnimal(animal); };
    slot.putString("chicken_bag", bagText(p.chickenBag, pen));
    slot.putString("cow_bag", bagText(p.cowBag, pen));
    slot.putString("pig_bag", bagText(p.pigBag, pen));
    slot.putString("sheep_bag", bagText(p.sheepBag, pen));
    slot.putString("horse_bag", bagText(p.horseBag, [](StableHorse const& h) { return serializeHorse(h); }));
}

void readAnimals(SlotReader const& slot, Player& p) {
    auto pen = [](std::string const& record, auto* animal) { return parsePenAnimal(record, animal); };
    slot.leaveOut(readBag(slot.getString("chicken_bag"), p.chickenBag, pen));
    slot.leaveOut(readBag(slot.getString("cow_bag"), p.cowBag, pen));
    slot.leaveOut(readBag(slot.getString("pig_bag"), p.pigBag, pen));
    slot.leaveOut(readBag(slot.getString("sheep_bag"), p.sheepBag, pen));
    slot.leaveOut(readBag(slot.getString("horse_bag"), p.horseBag,
                          [](std::string const& record, StableHorse* horse) { return parseHorse(record, horse); }));
}

void writeProgress(SlotWriter& slot, Player const& p) {
    std::vector<std::string> skills;
    skills.reserve(kSkillCount);
    for (int i = 0; i < kSkillCount; ++i) {
        auto const type = static_cast<SkillType>(i);
        skills.push_back(std::string(save_ids::skillTypeId(type)) + "," + core::intField(p.skills.get(type).xp));
    }
    slot.putString("skills", join(skills, '|'));
    slot.putInt("schnuggel_count", p.schnuggelCount);
    std::vector<std::string> spent;
    for (auto const& [merchant, coins] : p.shopSpent) spent.push_back(merchant + ":" + core::intField(coins));
    slot.putString("shop_spent", join(spent, '|'));
}

void readProgress(SlotReader const& slot, Player& p) {
    // Not reset: a skill the slot does not name keeps what it has.
    for (std::string const& record : split(slot.getString("skills"), '|')) {
        std::vector<std::string> const fields = split(record, ',');
        if (fields.size() < 2) continue;
        SkillType const type = save_ids::skillTypeFromId(fields[0]);
        if (type == static_cast<SkillType>(kSkillCount)) continue;
        p.skills.get(type).xp = toInt(fields[1], 0, 0, kMaxTally);
    }
    p.schnuggelCount = slot.getInt("schnuggel_count", 0, 0, kMaxTally);
    p.shopSpent.clear();
    for (std::string const& record : split(slot.getString("shop_spent"), '|')) {
        // Cut at the last colon: the merchant key may hold colons of its own.
        std::size_t const colon = record.rfind(':');
        if (colon == std::string::npos) continue;
        // Only the merchants keep a tally; another key is no merchant's.
        std::string const key = record.substr(0, colon);
        if (!isMerchantKey(key)) {
            slot.leaveOut(1);
            continue;
        }
        p.shopSpent[key] = toInt(std::string_view(record).substr(colon + 1), 0, 0, kMaxTally);
    }
}

}  // namespace

void writePlayerEntries(SlotWriter& slot, Player const& p, World const& world) {
    writePosition(slot, p);
    writeBuffs(slot, p);
    slot.putString("can_water", itemMapText(p.canWater, false));
    slot.putString("tool_durability", itemMapText(p.toolDurability, false));
    slot.putString("inventory", itemMapText(p.inventory, true));
    writeHotbar(slot, p);
    slot.putBool("has_guard_dog", p.hasGuardDog);
    slot.putInt("guard_dog_home_x", world.guardDogHomeX);
    slot.putInt("guard_dog_home_y", world.guardDogHomeY);
    writeGear(slot, p);
    writeAnimals(slot, p);
    writeProgress(slot, p);
}

void readPlayerEntries(SlotReader const& slot, Player& p, World& world) {
    readPosition(slot, p, world);
    readBuffs(slot, p);
    readItemMap(slot.getString("can_water"), p.canWater,
                [&p](ItemType type) { return std::pair{0, p.maxWaterLevel(type)}; });
    readItemMap(slot.getString("tool_durability"), p.toolDurability,
                [](ItemType type) { return std::pair{0, std::max(0, itemInfo(type).maxDurability)}; });
    // A negative count would break the inventory's rules; it reads as 0.
    readItemMap(slot.getString("inventory"), p.inventory, [](ItemType) { return std::pair{0, INT_MAX}; });
    readHotbar(slot, p);
    p.hasGuardDog = slot.getBool("has_guard_dog", false);
    // -1 leaves the home to the play screen, which takes the player's tile;
    // a slot without these entries must not put the dog at tile (0, 0).
    world.guardDogHomeX = slot.getInt("guard_dog_home_x", -1, -1, world.width - 1);
    world.guardDogHomeY = slot.getInt("guard_dog_home_y", -1, -1, world.height - 1);
    readGear(slot, p);
    readAnimals(slot, p);
    readProgress(slot, p);
}

void settleLoadedPlayer(Player& p) {
    p.recalcStats();
    // The read health is above 0 and no gear adds negative life.
    p.health = std::clamp(p.health, 1, std::max(1, maxHealth(p)));
    p.alive = true;
    // The held item is hotbar slot active + 8 x row; a damaged slot must not
    // point outside the hotbar.
    if (p.activeSlot < 0 || p.activeSlot >= kHotbarColumns) p.activeSlot = 0;
    if (p.hotbarRow < 0 || p.hotbarRow >= kHotbarRows) p.hotbarRow = 0;
}

void writePlayerGroup(SlotWriter& slot, GameModel const& game, SaveStamp const&) {
    writePlayerEntries(slot, *game.player, *game.world);
}

void readPlayerGroup(SlotReader const& slot, GameModel& game, float*) {
    readPlayerEntries(slot, *game.player, *game.world);
}

}  // namespace game
