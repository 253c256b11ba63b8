// The world's entries of a save slot: mine cooldowns, docks, roaming animals,
// the placed objects and the farm plots.
#include "game/save_world.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "core/fields.h"
#include "core/saturate.h"
#include "game/building_rules.h"
#include "game/game_model.h"
#include "game/kinds/object_kinds.h"
#include "game/player.h"
#include "game/save_animals.h"
#include "game/save_ids.h"
#include "game/save_text.h"
#include "game/world/count_limits.h"
#include "game/world/object_index.h"
#include "game/world/roaming_animals.h"
#include "game/world/store_caps.h"
#include "game/world/world.h"

namespace game {

namespace {

using save_text::split;
using save_text::toFloat;
using save_text::toInt;

// A mine stays shut for a part of a day; a whole day is beyond any of them.
constexpr int kMaxMineCooldownSeconds = 86400;
// The build panels' pieces turn through directions 0 to 7.
constexpr int kMaxFenceDir = 7;
constexpr int kMaxFishCaught = 2;
constexpr int kMaxFruitDays = 7;
// A mine's cooldown is kept under its mine kind: copper, silver or gold.
constexpr int kMineKinds = 3;

// A product store: above its cap (even beyond int) it reads as the cap, so
// only the excess is lost; a negative or unreadable one as empty.
int readStore(std::string_view text, int cap) {
    int value = 0;
    if (core::readInt(text, 0, cap, &value) != core::FieldRead::OutOfRange) return value;
    std::size_t const sign = text.find_first_not_of(" \t\n\v\f\r");
    return sign != std::string_view::npos && text[sign] == '-' ? 0 : cap;
}

bool insideWorld(World const& world, int x, int y) { return x >= 0 && y >= 0 && x < world.width && y < world.height; }

void appendInt(std::string& out, long long n) {
    char buf[24];
    auto const [end, ec] = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, ec == std::errc() ? end : buf);
}

void appendFlag(std::string& out, bool on) { out += on ? '1' : '0'; }

// "ID:n" pieces of an item map in ascending item order, joined by "/".
void appendItems(std::string& out, std::map<ItemType, int> const& items) {
    bool first = true;
    for (auto const& [type, n] : items) {
        if (!first) out += '/';
        first = false;
        out += itemInfo(type).id;
        out += ':';
        appendInt(out, n);
    }
}

// Reads "ID:n" pieces into the map; unknown items and short pieces are
// skipped, a later piece of an item replaces an earlier one.
void readItems(std::string_view text, std::map<ItemType, int>& items) {
    for (std::string const& piece : split(text, '/')) {
        std::vector<std::string> const parts = split(piece, ':');
        if (parts.size() < 2) continue;
        ItemType const type = itemFromId(parts[0]);
        if (type == kNoItem) continue;
        items[type] = toInt(parts[1], 0, 0, INT_MAX);
    }
}

// Adds the second map's counts to the first, stopping at the end of int.
void mergeItems(std::map<ItemType, int>& into, std::map<ItemType, int> const& more) {
    for (auto const& [type, n] : more) into[type] = core::addSaturated(into[type], n);
}

// ---- Mine cooldowns, docks, roaming animals ----------------------------------

std::string mineCooldownsText(Player const& p) {
    std::string out;
    for (auto const& [key, seconds] : p.mineCooldowns) {
        if (!out.empty()) out += '|';
        appendInt(out, key);
        out += ':';
        out += core::fixedField(seconds, 6);
    }
    return out;
}

// Returns how many records name no mine kind.
std::size_t readMineCooldowns(std::string const& text, Player& p) {
    p.mineCooldowns.clear();
    std::size_t leftOut = 0;
    for (std::string const& record : split(text, '|')) {
        std::size_t const colon = record.rfind(':');
        if (colon == std::string::npos) continue;
        int const key = toInt(std::string_view(record).substr(0, colon), -1, 0, kMineKinds - 1);
        if (key < 0) {
            ++leftOut;
            continue;
        }
        // Whole seconds: "12.500000" reads as 12.
        int const seconds = toInt(std::string_view(record).substr(colon + 1), 0, 0, kMaxMineCooldownSeconds);
        p.mineCooldowns[key] = static_cast<float>(seconds);
    }
    return leftOut;
}

std::string docksText(World const& world) {
    std::string out;
    for (auto const& [x, y] : world.ground.bridgeTiles) {
        if (!out.empty()) out += '|';
        appendInt(out, x);
        out += ',';
        appendInt(out, y);
    }
    return out;
}

void readDocks(std::string const& text, World& world) {
    world.ground.bridgeTiles.clear();
    for (std::string const& record : split(text, '|')) {
        std::vector<std::string> const fields = split(record, ',');
        if (fields.size() < 2) continue;
        // The world's setter leaves tiles outside the grid alone.
        world.ground.setTile(toInt(fields[0], 0), toInt(fields[1], 0), TileType::Bridge);
    }
}

std::string roamingChickensText(World const& world) {
    std::string out;
    for (Chicken const& c : world.herd.roamingChickens) {
        if (!out.empty()) out += ';';
        out += save_ids::chickenColorId(c.color);
        for (int n : {c.tileX(), c.tileY(), c.level, c.xp}) {
            out += ',';
            appendInt(out, n);
        }
    }
    return out;
}

// Returns how many records beyond the herd's cap were left out.
std::size_t readRoamingChickens(std::string const& text, World& world) {
    world.herd.roamingChickens.clear();
    std::size_t leftOut = 0;
    for (std::string const& record : split(text, ';')) {
        std::vector<std::string> const fields = split(record, ',');
        if (fields.size() < 3) continue;
        int const x = toInt(fields[1], 0);
        int const y = toInt(fields[2], 0);
        // Built at its tile's pixel corner: a tile off the map is no place
        // for it, and a huge one would not fit the pixel arithmetic.
        if (!insideWorld(world, x, y)) continue;
        if (world.herd.roamingChickens.size() >= kMaxRoamingHerd) {
            ++leftOut;
            continue;
        }
        // Kept: a golden rooster from a save does not run away.
        Chicken chicken(x, y, save_ids::chickenColorFromId(fields[0]), world.surroundings(), true);
        if (fields.size() >= 4) chicken.level = toInt(fields[3], 1, 1, kTopChickenLevel);
        if (fields.size() >= 5) chicken.xp = toInt(fields[4], 0, 0, kMaxTally);
        world.herd.roamingChickens.push_back(chicken);
    }
    return leftOut;
}

template <typename Animal>
std::string roamingHerdText(std::vector<Animal> const& herd) {
    std::string out;
    for (Animal const& a : herd) {
        if (!out.empty()) out += ';';
        appendInt(out, a.tileX);
        out += ',';
        appendInt(out, a.tileY);
        out += ",1,0";  // kept for older readers, never read
    }
    return out;
}

// Returns how many records beyond the herd's cap were left out.
template <typename Animal>
std::size_t readRoamingHerd(std::string const& text, std::vector<Animal>& herd, World& world) {
    herd.clear();
    std::size_t leftOut = 0;
    for (std::string const& record : split(text, ';')) {
        std::vector<std::string> const fields = split(record, ',');
        if (fields.size() < 2) continue;
        int const x = toInt(fields[0], 0);
        int const y = toInt(fields[1], 0);
        if (!insideWorld(world, x, y)) continue;
        if (herd.size() >= kMaxRoamingHerd) {
            ++leftOut;
            continue;
        }
        herd.emplace_back(x, y, world.surroundings());
    }
    return leftOut;
}

// ---- Farm plots ---------------------------------------------------------------

std::string farmText(World const& world) {
    std::string out;
    for (auto const& [key, tile] : world.farmTiles) {
        if (!out.empty()) out += '|';
        appendInt(out, tileKeyX(key));
        out += ',';
        appendInt(out, tileKeyY(key));
        out += ',';
        out += save_ids::farmStateId(tile.state);
        out += ',';
        out += tile.crop == kNoItem ? "null" : itemInfo(tile.crop).id;
        for (int n : {tile.growDays, tile.daysLeft, tile.waterDays}) {
            out += ',';
            appendInt(out, n);
        }
    }
    return out;
}

void readFarm(std::string const& text, World& world) {
    world.farmTiles.clear();
    for (std::string const& record : split(text, '|')) {
        std::vector<std::string> const f = split(record, ',');
        if (f.size() < 7) continue;
        int const x = toInt(f[0], 0);
        int const y = toInt(f[1], 0);
        // Checked before the key is formed: a plot off the map has no ground
        // to show it, and a negative column would not shift into a key.
        if (!insideWorld(world, x, y)) continue;
        FarmTile tile;
        tile.state = save_ids::farmStateFromId(f[2]);
        tile.crop = f[3] == "null" ? kNoItem : itemFromId(f[3]);
        tile.growDays = toInt(f[4], 3, 0, kMaxDays);
        tile.daysLeft = toInt(f[5], 0, 0, kMaxDays);
        tile.waterDays = toInt(f[6], 0, 0, kMaxDays);
        world.farmTiles[tileKey(x, y)] = tile;
    }
    world.refreshFarmTiles();
}

// ---- Object records -----------------------------------------------------------

template <typename Animal, typename Write>
void appendAnimals(std::string& out, std::vector<Animal> const& animals, Write write) {
    out += ',';
    if (animals.empty()) {
        out += '_';
        return;
    }
    for (std::size_t i = 0; i < animals.size(); ++i) {
        if (i > 0) out += '/';
        out += write(animals[i]);
    }
}

void appendAttribute(std::string& out, char const* key, std::initializer_list<long long> values) {
    out += ',';
    out += key;
    out += '=';
    bool first = true;
    for (long long n : values) {
        if (!first) out += ':';
        first = false;
        appendInt(out, n);
    }
}

void appendKindAttribute(std::string& out, WorldObject const& o) {
    auto pen = [](auto const& animal) { return serializePenAnimal(animal); };
    switch (o.type) {
    case ObjectType::CHICKEN_COOP:
        appendAttribute(out, "coop", {o.constructionDaysLeft, o.eggsStored});
        appendAnimals(out, o.chickens, pen);
        return;
    case ObjectType::COW_BARN:
        appendAttribute(out, "barn",
                        {o.constructionDaysLeft, o.milkStored, o.pen.level, o.pen.xp, o.pen.troughs, o.pen.hay,
                         o.pen.water});
        appendAnimals(out, o.cows, pen);
        return;
    case ObjectType::PIG_BARN:
        appendAttribute(out, "pig",
                        {o.constructionDaysLeft, o.porkStored, o.pen.level, o.pen.xp, o.pen.troughs, o.pen.hay,
                         o.pen.water});
        appendAnimals(out, o.pigs, pen);
        return;
    case ObjectType::SHEEP_PEN:
        appendAttribute(out, "sheep",
                        {o.constructionDaysLeft, o.woolStored, o.sheepMilkStored, o.pen.level, o.pen.xp,
                         o.pen.troughs, o.pen.hay, o.pen.water});
        appendAnimals(out, o.sheep, pen);
        return;
    case ObjectType::HORSE_STABLE:
        appendAttribute(out, "horse",
                        {o.constructionDaysLeft, o.pen.level, o.pen.xp, o.pen.troughs, o.pen.hay,
                         o.pen.water});
        appendAnimals(out, o.horses, [](StableHorse const& h) { return serializeHorse(h); });
        return;
    case ObjectType::GATE:
    case ObjectType::WALL_GATE: appendAttribute(out, "gate", {o.gateOpen(), o.fenceDir}); return;
    case ObjectType::HOUSE:
        out += ",house=";
        appendInt(out, o.constructionDaysLeft);
        out += ':';
        if (o.furniture.empty()) out += '_';
        for (std::size_t i = 0; i < o.furniture.size(); ++i) {
            if (i > 0) out += '/';
            out += o.furniture[i].serialize();
        }
        return;
    case ObjectType::BEE_HIVE: appendAttribute(out, "bee", {o.constructionDaysLeft, o.beeCount, o.honeyStored}); return;
    case ObjectType::FISH_TRAP_SALMON:
    case ObjectType::FISH_TRAP_CRAB: appendAttribute(out, "fishtrap", {o.fishCaught}); return;
    case ObjectType::WINDMILL:
        appendAttribute(out, "mill", {o.wheatStored, o.flourStored});
        out += ':';
        out += save_text::fmtFloat(o.grindProgress);
        out += ':';
        appendInt(out, o.windmillLevel);
        out += ':';
        appendInt(out, o.windmillXp);
        return;
    case ObjectType::LOOT_BAG:
        // Loot lying on the map outlasts a quit; a reader that does not
        // know the key ignores it and gets an empty bag.
        if (!o.loot.empty()) {
            out += ",loot=";
            appendItems(out, o.loot);
        }
        return;
    default:
        if (isFenceOrWallPiece(o.type) && o.fenceDir != 0) appendAttribute(out, "fdir", {o.fenceDir});
        return;
    }
}

void appendObjectRecord(std::string& out, WorldObject const& o) {
    out += objectTypeId(o.type);
    for (int n : {o.x(), o.y(), o.hitsLeft, o.growthStage}) {
        out += ',';
        appendInt(out, n);
    }
    out += ',';
    appendFlag(out, o.triggered);
    if (o.ageDays >= 1) appendAttribute(out, "age", {o.ageDays});
    if (!o.storage.empty()) {
        out += ',';
        appendItems(out, o.storage);
    }
    appendKindAttribute(out, o);
    if (isFruitTree(o.type)) appendAttribute(out, "fruit", {o.fruitDaysLeft, o.fruitWatered, o.fruitDryDays});
    if (isDamageableBuilding(o.type) && o.buildingHealth < buildingMaxHealth(o.type))
        appendAttribute(out, "bhp", {o.buildingHealth});
}

// Appends the pieces of an animal list ("_" for none) that the parser takes,
// up to the building's places; returns how many taken pieces found no place.
template <typename Animal, typename Parse>
std::size_t readAnimals(std::string const& text, std::vector<Animal>& animals, std::size_t places, Parse parse) {
    if (text == "_") return 0;
    std::size_t leftOut = 0;
    Animal animal;  // the parser makes a new one for every piece it takes
    for (std::string const& piece : split(text, '/')) {
        if (!parse(piece, &animal)) continue;
        if (animals.size() < places)
            animals.push_back(animal);
        else
            ++leftOut;
    }
    return leftOut;
}

// The five pen fields from p[first] on.
void readPen(std::vector<std::string> const& p, std::size_t first, PenRecord& pen) {
    pen.level = toInt(p[first], 1, 1, kMaxPenLevel);
    pen.xp = toInt(p[first + 1], 0, 0, kMaxTally);
    pen.troughs = p[first + 2] == "1";
    pen.hay = toInt(p[first + 3], 0, 0, kMaxTally);
    pen.water = toInt(p[first + 4], 0, 0, kMaxTally);
}

// Returns how many pieces were refused: play sets down furniture only, each
// piece on cells of its own on the room's floor.
std::size_t readHouse(std::string const& text, WorldObject& o) {
    int const maxDays = constructionDays(o.type);
    std::size_t const colon = text.find(':');
    if (colon == std::string::npos) {
        o.constructionDaysLeft = toInt(text, 0, 0, maxDays);
        return 0;
    }
    o.constructionDaysLeft = toInt(std::string_view(text).substr(0, colon), 0, 0, maxDays);
    std::string const rest = text.substr(colon + 1);
    if (rest == "_") return 0;
    constexpr int kCells = HouseFurniture::kRoomCells;
    std::vector<bool> taken(static_cast<std::size_t>(kCells * kCells));
    auto cover = [&taken](HouseFurniture const& item) {
        for (int y = item.y; y < item.y + item.height(); ++y)
            for (int x = item.x; x < item.x + item.width(); ++x) taken[y * kCells + x] = true;
    };
    // Play writes one field, but a record may carry more: every further one
    // is read against the same room, so none can put a piece on a taken cell.
    for (HouseFurniture const& placed : o.furniture) cover(placed);
    std::size_t leftOut = 0;
    for (std::string const& piece : split(rest, '/')) {
        if (piece.empty()) continue;
        HouseFurniture item;
        // A piece off the room's floor or turned past a full turn is out of
        // range like any other number.
        if (!HouseFurniture::deserialize(piece, &item) || item.rotation < 0 || item.rotation > 3 ||
            !item.fitsRoom()) {
            ++leftOut;
            continue;
        }
        bool free = HouseFurniture::isFurniture(item.type);
        for (int y = item.y; free && y < item.y + item.height(); ++y)
            for (int x = item.x; free && x < item.x + item.width(); ++x) free = !taken[y * kCells + x];
        if (!free) {
            ++leftOut;
            continue;
        }
        cover(item);
        o.furniture.push_back(item);
    }
    return leftOut;
}

// Reads the optional fields from fields[6] on into the object just made;
// returns how many animals found no place in it.
std::size_t readOptionalFields(std::vector<std::string> const& fields, WorldObject& o, World& world) {
    auto pen = [](std::string const& piece, auto* animal) { return parsePenAnimal(piece, animal); };
    auto horse = [](std::string const& piece, StableHorse* h) { return parseHorse(piece, h); };
    int const maxBuildDays = constructionDays(o.type);
    std::size_t leftOut = 0;
    std::size_t i = 6;
    while (i < fields.size()) {
        std::string const& field = fields[i++];
        std::size_t const eq = field.find('=');
        if (eq == std::string::npos) {
            readItems(field, o.storage);
            continue;
        }
        std::string_view const key = std::string_view(field).substr(0, eq);
        std::string const value = field.substr(eq + 1);
        // The field after a building's attribute is its animal list, whatever it holds.
        auto animalList = [&]() -> std::string const* { return i < fields.size() ? &fields[i++] : nullptr; };

        if (key == "age") {
            o.ageDays = toInt(value, 0, 0, kMaxDays);
        } else if (key == "bhp") {
            // A health it cannot have reads as whole, never as a wreck.
            int const full = buildingMaxHealth(o.type);
            o.buildingHealth = toInt(value, full, 0, full);
        } else if (key == "fdir") {
            o.fenceDir = toInt(value, 0, 0, kMaxFenceDir);
        } else if (key == "fishtrap") {
            o.fishCaught = toInt(value, 0, 0, kMaxFishCaught);
        } else if (key == "loot") {
            readItems(value, o.loot);
        } else if (key == "house") {
            std::string text = value;
            while (i < fields.size() && fields[i].find('=') == std::string::npos) {
                text += ',';
                text += fields[i++];
            }
            leftOut += readHouse(text, o);
        } else {
            std::vector<std::string> const p = split(value, ':');
            auto enough = [&p](std::size_t n) { return p.size() >= n; };
            if (key == "gate" && enough(2)) {
                world.objects.setGateOpen(o, p[0] == "1");
                o.fenceDir = toInt(p[1], 0, 0, kMaxFenceDir);
            } else if (key == "fruit" && enough(3)) {
                o.fruitDaysLeft = toInt(p[0], 0, 0, kMaxFruitDays);
                o.fruitWatered = p[1] == "1";
                o.fruitDryDays = toInt(p[2], 0, 0, kMaxDays);
            } else if (key == "bee" && enough(3)) {
                o.constructionDaysLeft = toInt(p[0], 0, 0, maxBuildDays);
                // Clamped, not dropped: a hive holds 0 to 4 colonies and
                // the daily yield runs once for each.
                o.beeCount = std::clamp(toInt(p[1], 0), 0, kMaxBeeColonies);
                o.honeyStored = readStore(p[2], kHoneyCap);
            } else if (key == "mill" && enough(5)) {
                o.windmillLevel = toInt(p[3], 1, 1, kTopWindmillLevel);
                o.windmillXp = toInt(p[4], 0, 0, kWindmillXpPerLevel - 1);
                o.wheatStored = toInt(p[0], 0, 0, o.windmillCapacity());
                o.flourStored = toInt(p[1], 0, 0, kMaxTally);
                o.grindProgress = toFloat(p[2], 0.0f, 0.0f, 1.0f);
            } else if (key == "coop" && enough(2)) {
                o.constructionDaysLeft = toInt(p[0], 0, 0, maxBuildDays);
                o.eggsStored = readStore(p[1], kEggCap);
                if (auto const* list = animalList()) leftOut += readAnimals(*list, o.chickens, kCoopPlaces, pen);
            } else if (key == "barn" && enough(7)) {
                o.constructionDaysLeft = toInt(p[0], 0, 0, maxBuildDays);
                o.milkStored = readStore(p[1], kMilkCap);
                readPen(p, 2, o.pen);
                if (auto const* list = animalList()) leftOut += readAnimals(*list, o.cows, kCowBarnPlaces, pen);
            } else if (key == "pig" && enough(7)) {
                o.constructionDaysLeft = toInt(p[0], 0, 0, maxBuildDays);
                o.porkStored = readStore(p[1], kPorkCap);
                readPen(p, 2, o.pen);
                if (auto const* list = animalList()) leftOut += readAnimals(*list, o.pigs, kPigBarnPlaces, pen);
            } else if (key == "sheep" && enough(8)) {
                o.constructionDaysLeft = toInt(p[0], 0, 0, maxBuildDays);
                o.woolStored = readStore(p[1], kWoolCap);
                o.sheepMilkStored = readStore(p[2], kSheepMilkCap);
                readPen(p, 3, o.pen);
                if (auto const* list = animalList()) leftOut += readAnimals(*list, o.sheep, kSheepPenPlaces, pen);
            } else if (key == "horse" && enough(6)) {
                o.constructionDaysLeft = toInt(p[0], 0, 0, maxBuildDays);
                readPen(p, 1, o.pen);
                if (auto const* list = animalList()) leftOut += readAnimals(*list, o.horses, kStablePlaces, horse);
            }
            // Any other key, or too few values: the field is ignored.
        }
    }
    return leftOut;
}

// How many of a kind play makes at most: the one house, and the city portal
// beside the player's one teleporter; 0 for no limit.
int kindLimit(ObjectType type) {
    switch (type) {
    case ObjectType::HOUSE: return kMaxHouses;
    case ObjectType::TELEPORTER: return kMaxTeleporters;
    default: return 0;
    }
}

// The tiles of a blocking kind's area that every path of play setting it
// down or moving it finds free to walk, so outside every other blocking area
// at that moment: the tiles the placement mode looks at (its footprint and an
// enclosure's pen), which the house's own placing, a planted sapling's 2 x 3
// tiles and the free 3 x 3 block of a respawn or a generated map's tile
// take in too.
TileArea clearedArea(ObjectType type, int x, int y) {
    TileArea const area = blockingArea(type, x, y);
    if (hasEnclosure(type)) return area;
    PlacementFootprint const size = placementFootprint(type);
    TileArea cleared;
    for (int r = 0; r < area.count; ++r) {
        TileRect const& a = area.rects[r];
        TileRect const both{std::max(a.x0, x), std::max(a.y0, y), std::min(a.x1, x + size.w - 1),
                            std::min(a.y1, y + size.h - 1)};
        if (both.x0 <= both.x1 && both.y0 <= both.y1) cleared.rects[cleared.count++] = both;
    }
    return cleared;
}

// Fences, walls, tesla coils and sprinklers go down at a tap on any tile that
// no object answers a tap on, walkable or not: a barn's pen, a smithy's far
// tiles.
bool setDownByTap(ObjectType type) {
    return isFamily(type, KindFamily::Fence) || isFamily(type, KindFamily::Wall) ||
           isFamily(type, KindFamily::TeslaCoil) || isSprinkler(type);
}

// How far blocking areas reach from their anchors, over every kind.
struct Reach {
    int left = 0, right = 0, up = 0, down = 0;
};
Reach const& blockingReach() {
    static Reach const reach = [] {
        Reach r;
        for (KindInfo const& kind : kObjectKinds) {
            TileArea const area = blockingArea(kind.type, 0, 0);
            for (int i = 0; i < area.count; ++i) {
                r.left = std::max(r.left, -area.rects[i].x0);
                r.right = std::max(r.right, area.rects[i].x1);
                r.up = std::max(r.up, -area.rects[i].y0);
                r.down = std::max(r.down, area.rects[i].y1);
            }
        }
        return r;
    }();
    return reach;
}

// What the records read so far take, kept to what play makes: the anchors of
// the blocking objects, the anchor tiles of the kinds that never block, the
// loot bags and the kinds' limits.
//
// Blocking objects may overlap as play sets them down: a new one needs its
// cleared tiles (above) outside every blocking area, or a piece set down by
// a tap its tile outside every tap area, while the rest of its own area may
// reach over what stands there (a workbench's upper row over a rock, a hut
// over a bush to its right, a fruit tree over a mushroom above it, a fence
// in a barn's pen). Every path asks that no object answers on the anchor, so
// a tile anchors one blocking object at most, and of two overlapping ones
// the later could be set down beside the earlier. A pair of which neither
// could follow the other comes from no play, and the later record of it is
// left out; so no store can stack them or put one under a building.
//
// Play sets a trap, a flower, a wild crop, a fish trap or a teleporter only
// on a tile no object answers on, and a stump only where its tree stood, so
// a tile anchors one of the kinds that never block; a loot bag falls on the
// tile itself when none is free nearby, so a tile holds one bag besides, and
// the bags after it give it their loot.
class TakenPlaces {
public:
    explicit TakenPlaces(World const& world)
        : width_(world.width), height_(world.height), anchored_(tileCount(world), kNoObjectType),
          loose_(tileCount(world)), bags_(tileCount(world), nullptr) {}

    // Takes the kind's place at (x, y), an anchor inside the map, unless it
    // is taken or the kind is at its limit; false then.
    bool take(ObjectType type, int x, int y) {
        int const limit = kindLimit(type);
        if (limit > 0 && counts_[type] >= limit) return false;
        if (!takePlace(type, x, y)) return false;
        if (limit > 0) ++counts_[type];
        return true;
    }

    // The loot bag read first with its anchor at (x, y), or null.
    WorldObject*& bagAt(int x, int y) { return bags_[index(x, y)]; }

private:
    static std::size_t tileCount(World const& world) {
        return static_cast<std::size_t>(std::max(0, world.width)) * static_cast<std::size_t>(std::max(0, world.height));
    }

    bool takePlace(ObjectType type, int x, int y) {
        if (type == ObjectType::LOOT_BAG) return bagAt(x, y) == nullptr;
        if (blockKind(type) == BlockKind::None) {
            std::vector<bool>::reference loose = loose_[index(x, y)];
            if (loose) return false;
            loose = true;
            return true;
        }
        if (anchored_[index(x, y)] != kNoObjectType) return false;
        TileArea const area = blockingArea(type, x, y);
        // Every object whose area can meet this one's is anchored within the
        // reach of the kinds around it.
        Reach const& reach = blockingReach();
        for (int r = 0; r < area.count; ++r) {
            TileRect const& a = area.rects[r];
            TileRect const anchors{a.x0 - reach.right, a.y0 - reach.down, a.x1 + reach.left, a.y1 + reach.up};
            bool apart = true;
            forEachTile(anchors, [&](int ox, int oy) {
                ObjectType const other = anchored_[index(ox, oy)];
                if (other == kNoObjectType || !apart) return;
                TileArea const otherArea = blockingArea(other, ox, oy);
                if (!meet(area, otherArea)) return;
                apart = couldFollow(type, x, y, other, ox, oy) || couldFollow(other, ox, oy, type, x, y);
            });
            if (!apart) return false;
        }
        anchored_[index(x, y)] = type;
        return true;
    }

    // Whether play could set the kind down at (x, y) beside the other kind's
    // object at (ox, oy).
    bool couldFollow(ObjectType type, int x, int y, ObjectType other, int ox, int oy) const {
        if (setDownByTap(type)) return !tapArea(other, ox, oy).contains(x, y);
        return !meet(clearedArea(type, x, y), blockingArea(other, ox, oy));
    }

    // Whether the two areas share a tile of the map.
    bool meet(TileArea const& a, TileArea const& b) const {
        for (int i = 0; i < a.count; ++i)
            for (int j = 0; j < b.count; ++j) {
                TileRect const& p = a.rects[i];
                TileRect const& q = b.rects[j];
                int const x0 = std::max({p.x0, q.x0, 0});
                int const x1 = std::min({p.x1, q.x1, width_ - 1});
                int const y0 = std::max({p.y0, q.y0, 0});
                int const y1 = std::min({p.y1, q.y1, height_ - 1});
                if (x0 <= x1 && y0 <= y1) return true;
            }
        return false;
    }

    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }

    template <typename Fn>
    void forEachTile(TileRect const& rect, Fn fn) const {
        for (int ty = std::max(rect.y0, 0); ty <= std::min(rect.y1, height_ - 1); ++ty)
            for (int tx = std::max(rect.x0, 0); tx <= std::min(rect.x1, width_ - 1); ++tx) fn(tx, ty);
    }

    int width_;
    int height_;
    std::vector<ObjectType> anchored_;  // the blocking kind anchored on each tile
    std::vector<bool> loose_;           // a kind that never blocks, other than a bag, is anchored here
    std::vector<WorldObject*> bags_;
    std::map<ObjectType, int> counts_;
};

// The loot of a bag record's "loot=" fields.
std::map<ItemType, int> recordLoot(std::vector<std::string> const& fields) {
    std::map<ItemType, int> loot;
    for (std::size_t i = 6; i < fields.size(); ++i)
        if (fields[i].starts_with("loot=")) readItems(std::string_view(fields[i]).substr(5), loot);
    return loot;
}

// Reads one record; returns how many things of it were left out for lying
// beyond what play makes (the object itself counts one).
std::size_t readObjectRecord(std::string const& record, World& world, TakenPlaces& taken) {
    std::vector<std::string> const fields = split(record, ',');
    if (fields.size() < 5) return 0;
    ObjectType const type = objectTypeFromId(fields[0].c_str());
    if (type == kNoObjectType) return 0;
    int const x = toInt(fields[1], 0);
    int const y = toInt(fields[2], 0);
    // The world places what it is given without a look at the tiles; an
    // anchor off the map would be an object nobody can reach or draw.
    if (!insideWorld(world, x, y)) return 0;
    if (!taken.take(type, x, y)) {
        // A second bag on a tile gives its loot to the first, which keeps it
        // for the player; only the bag itself is left out.
        if (type == ObjectType::LOOT_BAG)
            if (WorldObject* bag = taken.bagAt(x, y)) mergeItems(bag->loot, recordLoot(fields));
        return 1;
    }
    WorldObject* o = world.objects.add(type, x, y, toInt(fields[4], 4));  // the stage is clamped there
    if (type == ObjectType::LOOT_BAG) taken.bagAt(x, y) = o;
    o->hitsLeft = toInt(fields[3], o->hitsLeft, 0, INT_MAX);
    if (fields.size() >= 6) o->triggered = fields[5] == "1";
    return readOptionalFields(fields, *o, world);
}

}  // namespace

bool isVillageKind(ObjectType type) {
    switch (type) {
    case ObjectType::SHOP_NPC:
    case ObjectType::QUEST_ROBOT:
    case ObjectType::JEWELER_NPC:
    case ObjectType::ARCADE:
    case ObjectType::SLOT_MACHINE:
    case ObjectType::MORRIS_MACHINE:
    case ObjectType::BASKETBALL_MACHINE:
    case ObjectType::TROPHY_STATUE:
    case ObjectType::JOB_BOARD:
    case ObjectType::WOOD_NPC:
    case ObjectType::COOK_NPC:
    case ObjectType::ARMORER_NPC:
    case ObjectType::MINE_ENTRANCE: return true;
    default: return false;
    }
}

std::string objectsEntryText(World const& world) {
    std::string out;
    out.reserve(world.objects.all().size() * 32);
    bool first = true;
    for (auto const& o : world.objects.all()) {
        if (isVillageKind(o->type)) continue;
        if (!first) out += '|';
        first = false;
        appendObjectRecord(out, *o);
    }
    return out;
}

std::size_t readObjectsEntry(std::string_view text, World& world) {
    world.objects.removeIf([](WorldObject const& o) { return !isVillageKind(o.type); });
    TakenPlaces taken(world);
    std::size_t leftOut = 0;
    for (std::string const& record : split(text, '|'))
        if (!record.empty()) leftOut += readObjectRecord(record, world, taken);
    return leftOut;
}

void writeWorldEntries(SlotWriter& slot, World const& world, Player const& player) {
    slot.putString("mine_cooldowns", mineCooldownsText(player));
    slot.putString("docks", docksText(world));
    slot.putString("roaming_chickens", roamingChickensText(world));
    slot.putString("roaming_cows", roamingHerdText(world.herd.roamingCows));
    slot.putString("roaming_sheep", roamingHerdText(world.herd.roamingSheep));
    slot.putString("objects", objectsEntryText(world));
    slot.putString("farm_data", farmText(world));
}

void readWorldEntries(SlotReader const& slot, World& world, Player& player) {
    slot.leaveOut(readMineCooldowns(slot.getString("mine_cooldowns"), player));
    slot.leaveOut(readObjectsEntry(slot.getString("objects"), world));
    readFarm(slot.getString("farm_data"), world);
    readDocks(slot.getString("docks"), world);
    slot.leaveOut(readRoamingChickens(slot.getString("roaming_chickens"), world));
    slot.leaveOut(readRoamingHerd(slot.getString("roaming_cows"), world.herd.roamingCows, world));
    slot.leaveOut(readRoamingHerd(slot.getString("roaming_sheep"), world.herd.roamingSheep, world));
}

void writeWorldGroup(SlotWriter& slot, GameModel const& game, SaveStamp const&) {
    writeWorldEntries(slot, *game.world, *game.player);
}

void readWorldGroup(SlotReader const& slot, GameModel& game, float*) {
    readWorldEntries(slot, *game.world, *game.player);
}

}  // namespace game
