// Placing and catching with an item in hand: dock planks, fish traps, the
// traps, the guard dog, wild horses, building items, the house, animals let
// out or packed up, tesla coils, walls and fences. Each rule either takes
// the press or lets it pass to the next one.
#include "game/placing_rules.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/banner_colours.h"
#include "game/build_pieces.h"
#include "game/building_rules.h"
#include "game/free_tiles.h"
#include "game/game_model.h"
#include "game/hotbar.h"
#include "game/items/building_item.h"
#include "game/items/item_type.h"
#include "game/kinds/object_kinds.h"
#include "game/world/count_limits.h"
#include "game/world/critters.h"
#include "game/world/guard_dog.h"
#include "game/world/roaming_animals.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace game {

namespace {


constexpr std::uint32_t kDogColour = 0xff78dc50u;
constexpr std::uint32_t kNearMissColour = 0xffc8a028u;
constexpr std::uint32_t kTooSlowColour = 0xffc86428u;
constexpr std::uint32_t kHorseCaughtColour = 0xffc8a03cu;
constexpr std::uint32_t kDefenceColour = 0xff96c8ffu;

constexpr int kHouseSide = 3;

// A trap or the dog set down leaves the slot, so the next press does not set
// another by accident.
void moveSelectionOff(Player& player) { player.activeSlot = player.activeSlot == 0 ? 1 : 0; }

bool groundWalkable(TileType t) { return tileInfo(t).walkable; }

ChickenColor chickenColour(ItemType item) {
    switch (item) {
    case ItemType::CHICKEN_RED: return ChickenColor::RED;
    case ItemType::CHICKEN_BLACK: return ChickenColor::BLACK;
    case ItemType::CHICKEN_GOLDEN: return ChickenColor::GOLDEN;
    default: return ChickenColor::WHITE;
    }
}

ItemType horseItem(HorseColor colour) {
    switch (colour) {
    case HorseColor::BROWN: return ItemType::HORSE_BROWN;
    case HorseColor::BLACK: return ItemType::HORSE_BLACK;
    case HorseColor::WHITE: return ItemType::HORSE_WHITE;
    default: return ItemType::HORSE_SPOTTED;
    }
}

ObjectType teslaKind(ItemType item) {
    switch (item) {
    case ItemType::TESLA_COIL: return ObjectType::TESLA_COIL;
    case ItemType::TESLA_COIL_2: return ObjectType::TESLA_COIL_2;
    case ItemType::TESLA_COIL_3: return ObjectType::TESLA_COIL_3;
    default: return kNoObjectType;
    }
}

// The item a wall part gives back when it is taken down.
ItemType wallItemOf(ObjectType kind) {
    return isWallPart(kind) ? kindInfo(kind).item : ItemType::WALL_BRICK;
}

// A fence stands anchored on one of the eight tiles around (x, y).
bool besideFence(World const& world, int x, int y) {
    for (auto const& o : world.objects.all()) {
        if (!isFenceOrFenceGate(o->type)) continue;
        int const dx = o->x() - x;
        int const dy = o->y() - y;
        if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1 && (dx != 0 || dy != 0)) return true;
    }
    return false;
}

// The pixel box of a tile-stepping animal on screen, one tile each way,
// edges included.
bool inTileBox(TileStepper const& animal, float sx, float sy, float camX, float camY, float ts) {
    float const left = animal.pixelX - camX;
    float const top = animal.pixelY - camY;
    return sx >= left && sx <= left + ts && sy >= top && sy <= top + ts;
}


// The placement mode for a new object of that kind, its item already taken.
ScreenRequest newBuildingScreen(ObjectType kind) {
    ScreenRequest r;
    r.kind = ScreenKind::Building;
    r.objectType = kind;
    r.fromStock = true;
    return r;
}

// One press being resolved by the item rules; those that may let it pass
// say true when they took it.
class Placer {
public:
    Placer(GameModel& model, int wallVariant, int fenceVariant)
        : model(model), wallVariant(wallVariant), fenceVariant(fenceVariant) {}

    void layDockPlank(TilePress const& p);
    void setOutFishTrap(TilePress const& p);
    bool placeOrCatch(TilePress const& p);

    RuleOutcome out;

private:
    GameModel& model;
    int wallVariant;
    int fenceVariant;

    void faceToward(int x, int y) { game::faceToward(*model.player, x, y); }
    bool placeTrap(TilePress const& p);
    bool placeGuardDog(TilePress const& p);
    bool placeBearTrap(TilePress const& p);
    bool catchWildHorse(TilePress const& p);
    bool openBuildingItem(TilePress const& p);
    bool placeHouse(TilePress const& p);
    bool releaseOrCatchAnimal(TilePress const& p);
    bool placeTeslaCoil(TilePress const& p);
    bool placeWall(TilePress const& p);
    bool placeFence(TilePress const& p);
    // Spends the piece just set at (x, y), or takes it away again when it
    // would leave the player no way out.
    void keepUnlessEnclosed(TilePress const& p, WorldObject* piece);
};

// Docks grow plank by plank from the shore: a bridge tile is walkable, so
// the next plank may lean on the last one.
void Placer::layDockPlank(TilePress const& p) {
    World& world = *model.world;
    Player& player = *model.player;
    bool leans = false;
    for (auto [x, y] : {std::pair{p.tx - 1, p.ty}, {p.tx + 1, p.ty}, {p.tx, p.ty - 1}, {p.tx, p.ty + 1}})
        if (world.ground.isWalkable(x, y, false, false)) {
            leans = true;
            break;
        }
    if (!leans) {
        model.hud.showBanner(i18n::tr("dock.need_shore", "Muss neben dem Ufer oder einem Steg sein!"), kInfoColour);
        return;
    }
    if (!p.within(2)) {
        out.walkBeside(p.tx, p.ty);
        return;
    }
    faceToward(p.tx, p.ty);
    player.removeItem(ItemType::DOCK_PLANK, 1);
    if (!holds(player, ItemType::DOCK_PLANK)) player.hotbar[static_cast<std::size_t>(handSlot(player))] = kNoItem;
    world.ground.setTile(p.tx, p.ty, TileType::Bridge);
    out.playSound("item_place");
    model.hud.showBanner(i18n::tr("dock.placed", "Bootssteg platziert!"), kInfoColour);
}

// The placement mode checks water and shore itself and gives the item back
// when it is cancelled; where the press landed does not matter.
void Placer::setOutFishTrap(TilePress const& p) {
    Player& player = *model.player;
    if (!holds(player, p.hand)) {
        player.hotbar[static_cast<std::size_t>(handSlot(player))] = kNoItem;
        return;
    }
    player.removeItem(p.hand, 1);
    ObjectType const kind =
        p.hand == ItemType::BUILDING_FISH_TRAP_SALMON ? ObjectType::FISH_TRAP_SALMON : ObjectType::FISH_TRAP_CRAB;
    out.openScreen(newBuildingScreen(kind));
}

bool Placer::placeOrCatch(TilePress const& p) {
    return placeTrap(p) || placeGuardDog(p) || placeBearTrap(p) || catchWildHorse(p) || openBuildingItem(p) ||
           placeHouse(p) || releaseOrCatchAnimal(p) || placeTeslaCoil(p) || placeWall(p) || placeFence(p);
}

bool Placer::placeTrap(TilePress const& p) {
    Player& player = *model.player;
    if (p.hand != ItemType::TRAP || p.target || !holds(player, p.hand) || !groundWalkable(p.ground)) return false;
    if (!p.within(1)) {
        // Only brings the player there: nothing stands on the tile to use.
        out.walkBeside(p.tx, p.ty);
        return true;
    }
    faceToward(p.tx, p.ty);
    player.removeItem(ItemType::TRAP, 1);
    model.world->objects.add(ObjectType::TRAP, p.tx, p.ty);
    model.hud.showBanner(i18n::tr("trap.placed", "Falle aufgestellt"), kInfoColour);
    moveSelectionOff(player);
    return true;
}

bool Placer::placeGuardDog(TilePress const& p) {
    World& world = *model.world;
    Player& player = *model.player;
    if (p.hand != ItemType::GUARD_DOG || p.target || !holds(player, p.hand) || !groundWalkable(p.ground))
        return false;
    if (player.hasGuardDog) {
        // The one dog there is keeps its home; the second item is used up all the same.
        model.hud.showBanner(i18n::tr("dog.already", "🐕 Du hast bereits einen Wachhund!"), kInfoColour);
        player.removeItem(ItemType::GUARD_DOG, 1);
        return true;
    }
    if (!p.within(2)) {
        out.walkBeside(p.tx, p.ty);
        return true;
    }
    faceToward(p.tx, p.ty);
    player.removeItem(ItemType::GUARD_DOG, 1);
    player.hasGuardDog = true;
    world.guardDogHomeX = p.tx;
    world.guardDogHomeY = p.ty;
    world.guardDog = std::make_unique<GuardDog>(p.tx, p.ty, world.surroundings(), world.wildlife);
    out.playSound("dog_bark");
    model.hud.showBanner(i18n::tr("dog.placed", "🐕 Wachhund platziert!"), kDogColour);
    moveSelectionOff(player);
    return true;
}

bool Placer::placeBearTrap(TilePress const& p) {
    World& world = *model.world;
    Player& player = *model.player;
    if (p.hand != ItemType::BEAR_TRAP || p.target || !holds(player, p.hand) || !groundWalkable(p.ground))
        return false;
    if (!p.within(2)) {
        out.walkBeside(p.tx, p.ty);
        return true;
    }
    bool const room = tileFree(world, p.tx, p.ty) && tileFree(world, p.tx + 1, p.ty) &&
                      tileFree(world, p.tx, p.ty + 1) && tileFree(world, p.tx + 1, p.ty + 1);
    if (!room) {
        model.hud.showBanner(i18n::tr("place.no_room_2x2", "Nicht genug Platz! (2×2 Felder nötig)"), kInfoColour);
        return true;
    }
    faceToward(p.tx, p.ty);
    player.removeItem(ItemType::BEAR_TRAP, 1);
    world.objects.add(ObjectType::BEAR_TRAP, p.tx, p.ty);
    model.hud.showBanner(i18n::tr("beartrap.placed", "Bärenfalle aufgestellt"), kInfoColour);
    moveSelectionOff(player);
    return true;
}

// Any item in hand will do: the press lands near a wild horse.
bool Placer::catchWildHorse(TilePress const& p) {
    World& world = *model.world;
    Player& player = *model.player;
    Horse* horse = nullptr;
    for (Horse& h : world.critters.horses) {
        if (h.caught || TilePress::distance(h.tileX, p.tx) > 1 || TilePress::distance(h.tileY, p.ty) > 1) continue;
        horse = &h;
        break;
    }
    // Only the first horse near the tile is tried, even from too far away.
    if (!horse || !p.within(2)) return false;

    faceToward(p.tx, p.ty);
    bool const spedUp = player.coffeeTimer > 0.0f || player.hasBuff(BuffType::SPEED_BOOST);
    Horse::CatchRoll const roll = horse->tryCatch(spedUp, player.skills.level(SkillType::HUNTING));
    out.finished = true;
    if (!roll.success) {
        if (spedUp)
            model.hud.showBanner(i18n::tr("horse.near_miss", "🐴 Knapp daneben! Versuch es nochmal."),
                                kNearMissColour);
        else
            model.hud.showBanner(i18n::tr("horse.too_slow", "🐴 Zu langsam! Brauche Kaffee oder Schnelligkeitstrank!"),
                                kTooSlowColour);
        return true;
    }
    // The herd lets a caught horse go on its next update.
    horse->caught = true;
    player.addItem(horseItem(horse->color), 1);
    out.playSound("complete");
    model.hud.showBanner(i18n::tr("horse.caught", "🐴 {{what}} eingefangen!", {{"what", horseColorName(horse->color)}}),
                        kHorseCaughtColour);
    return true;
}

bool Placer::openBuildingItem(TilePress const& p) {
    Player& player = *model.player;
    ObjectType const kind = buildingObjectType(p.hand);
    if (kind == kNoObjectType || kind == ObjectType::HOUSE || !holds(player, p.hand)) return false;
    player.removeItem(p.hand, 1);
    out.openScreen(newBuildingScreen(kind));
    return true;
}

bool Placer::placeHouse(TilePress const& p) {
    World& world = *model.world;
    Player& player = *model.player;
    if (p.hand != ItemType::HOUSE || p.target || !holds(player, p.hand) || p.ground != TileType::Grass) return false;
    auto const houses = std::count_if(world.objects.all().begin(), world.objects.all().end(),
                                      [](auto const& o) { return o->type == ObjectType::HOUSE; });
    if (houses >= kMaxHouses) {
        model.hud.showBanner(i18n::tr("house.already", "Du hast bereits ein Haus!"), kInfoColour);
        return true;
    }
    if (!p.within(2)) {
        out.walkBeside(p.tx, p.ty);
        return true;
    }
    bool room = true;
    for (int y = p.ty; y < p.ty + kHouseSide && room; ++y)
        for (int x = p.tx; x < p.tx + kHouseSide && room; ++x)
            room = tileFree(world, x, y) && world.ground.tileAt(x, y) == TileType::Grass;
    if (!room) {
        model.hud.showBanner(i18n::tr("place.no_room_3x3", "Nicht genug Platz! (3×3 Felder Gras nötig)"), kInfoColour);
        return true;
    }
    faceToward(p.tx, p.ty);
    player.removeItem(ItemType::HOUSE, 1);
    world.objects.add(ObjectType::HOUSE, p.tx, p.ty);
    out.playSound("item_place");
    model.hud.showBanner(i18n::tr("house.building", "🏠 Haus wird gebaut! (2 Tage)"), kInfoColour);

    // Out of the walls at once, up first; with nowhere free the player stays.
    stepOutOf(world, player, p.tx, p.ty, kHouseSide, kHouseSide);
    return true;
}

bool Placer::releaseOrCatchAnimal(TilePress const& p) {
    World& world = *model.world;
    Player& player = *model.player;
    if (isAnimalItem(p.hand)) {
        // An animal in hand is let out, never swapped for one under the pointer.
        if (p.target || !holds(player, p.hand) || !groundWalkable(p.ground)) return false;
        if (!besideFence(world, p.px, p.py)) {
            model.hud.showBanner(i18n::tr("animal.need_fence", "Stell dich neben einen Zaun!"), kInfoColour);
            return true;
        }
        if (!p.within(3) || p.ownTile()) return true;
        std::size_t const herd = p.hand == ItemType::COW           ? world.herd.roamingCows.size()
                                 : p.hand == ItemType::SHEEP_WHITE ? world.herd.roamingSheep.size()
                                                                   : world.herd.roamingChickens.size();
        if (herd >= kMaxRoamingHerd) {
            model.hud.showBanner(i18n::tr("animal.herd_full", "Hier laufen schon genug Tiere frei herum!"),
                                 kInfoColour);
            return true;
        }
        faceToward(p.tx, p.ty);
        player.removeItem(p.hand, 1);
        if (p.hand == ItemType::COW)
            world.herd.roamingCows.emplace_back(p.tx, p.ty, world.surroundings());
        else if (p.hand == ItemType::SHEEP_WHITE)
            world.herd.roamingSheep.emplace_back(p.tx, p.ty, world.surroundings());
        else
            world.herd.roamingChickens.emplace_back(p.tx, p.ty, chickenColour(p.hand), world.surroundings(), true);
        out.playSound("item_place");
        return true;
    }

    // Packing up works anywhere on screen; the first animal hit wins.
    std::string const packed = i18n::tr("animal.packed", " eingepackt");
    float const camX = model.camera.x;
    float const camY = model.camera.y;
    for (auto it = world.herd.roamingChickens.begin(); it != world.herd.roamingChickens.end(); ++it) {
        if (!it->hitTest(p.sx, p.sy, camX, camY)) continue;
        ItemType const item = it->itemType();
        world.herd.roamingChickens.erase(it);
        player.addItem(item, 1);
        model.hud.showBanner(std::string(itemInfo(item).icon) + packed, kInfoColour);
        return true;
    }
    float const ts = static_cast<float>(world.tileSize);
    for (auto it = world.herd.roamingCows.begin(); it != world.herd.roamingCows.end(); ++it) {
        if (!inTileBox(*it, p.sx, p.sy, camX, camY, ts)) continue;
        world.herd.roamingCows.erase(it);
        player.addItem(ItemType::COW, 1);
        model.hud.showBanner("🐄" + packed, kInfoColour);
        return true;
    }
    for (auto it = world.herd.roamingSheep.begin(); it != world.herd.roamingSheep.end(); ++it) {
        if (!inTileBox(*it, p.sx, p.sy, camX, camY, ts)) continue;
        world.herd.roamingSheep.erase(it);
        player.addItem(ItemType::SHEEP_WHITE, 1);
        model.hud.showBanner("🐑" + packed, kInfoColour);
        return true;
    }
    return false;
}

bool Placer::placeTeslaCoil(TilePress const& p) {
    World& world = *model.world;
    Player& player = *model.player;
    ObjectType const kind = teslaKind(p.hand);
    if (kind == kNoObjectType || p.object || !holds(player, p.hand) || !groundWalkable(p.ground)) return false;
    if (!p.within(2) || p.ownTile()) return true;
    faceToward(p.tx, p.ty);
    world.objects.add(kind, p.tx, p.ty);
    player.removeItem(p.hand, 1);
    out.playSound("item_place");
    TeslaSpec const spec = teslaSpec(kind);
    model.hud.showBanner(i18n::tr("tesla.placed", "⚡ Abwehr steht — {{r}} Kacheln, {{d}} Schaden",
                                 {{"r", std::to_string(static_cast<int>(spec.rangeTiles))},
                                  {"d", std::to_string(spec.damage)}}),
                        kDefenceColour);
    return true;
}

bool Placer::placeWall(TilePress const& p) {
    World& world = *model.world;
    Player& player = *model.player;
    bool const gate = p.hand == ItemType::WALL_GATE;
    if (!gate && p.hand != ItemType::WALL_BRICK && p.hand != ItemType::WALL_IRON) return false;
    // game::wallVariant clamps the index to the pieces the item offers.
    WallPiece const& row = game::wallVariant(wallVariant < 0 ? 0 : wallVariant, gate);

    if (row.kind == WallPiece::Remove) {
        if (!p.object || !isWallPart(p.object->type) || !p.within(2)) return true;
        faceToward(p.tx, p.ty);
        ItemType const back = wallItemOf(p.object->type);
        {
            Player::Reason reason(player, i18n::tr("wall.removed_reason", "Mauer abgerissen"));
            player.addItem(back, 1);
        }
        // Night mobs that were heading for this piece look for another.
        world.objects.remove(p.object);
        out.playSound("item_place");
        model.hud.showBanner(i18n::tr("wall.removed", "{{name}} zurück im Rucksack", {{"name", itemName(back)}}),
                            kDefenceColour);
        return true;
    }

    if (p.object || !holds(player, p.hand) || !groundWalkable(p.ground)) return false;
    if (!p.within(2) || p.ownTile()) return true;
    faceToward(p.tx, p.ty);
    bool const corner = row.kind == WallPiece::Corner;
    ObjectType kind = ObjectType::WALL_GATE;
    if (p.hand == ItemType::WALL_IRON) kind = corner ? ObjectType::WALL_IRON_CORNER : ObjectType::WALL_IRON;
    if (p.hand == ItemType::WALL_BRICK) kind = corner ? ObjectType::WALL_BRICK_CORNER : ObjectType::WALL_BRICK;
    WorldObject* piece = world.objects.add(kind, p.tx, p.ty);
    piece->fenceDir = row.connection;
    keepUnlessEnclosed(p, piece);
    return true;
}

bool Placer::placeFence(TilePress const& p) {
    Player& player = *model.player;
    if (p.hand != ItemType::FENCE || p.object || !holds(player, p.hand) || !groundWalkable(p.ground)) return false;
    if (!p.within(2) || p.ownTile()) return true;
    faceToward(p.tx, p.ty);
    FencePiece const& row = fencePiece(fenceVariant);
    WorldObject* piece = model.world->objects.add(row.type, p.tx, p.ty);
    piece->fenceDir = row.connection;
    keepUnlessEnclosed(p, piece);
    return true;
}

// Only the four sides count: a diagonal gap is no way out.
void Placer::keepUnlessEnclosed(TilePress const& p, WorldObject* piece) {
    World& world = *model.world;
    bool open = false;
    for (auto [x, y] : {std::pair{p.px, p.py - 1}, {p.px, p.py + 1}, {p.px - 1, p.py}, {p.px + 1, p.py}})
        if (world.ground.isWalkable(x, y, false, false)) {
            open = true;
            break;
        }
    if (open) {
        model.player->removeItem(p.hand, 1);
        out.playSound("item_place");
        return;
    }
    world.objects.remove(piece);
    model.hud.showBanner(i18n::tr("fence.would_trap", "Nicht möglich — du wärst eingesperrt!"), kInfoColour);
}

}  // namespace

RuleOutcome layDockPlank(GameModel& game, TilePress const& press) {
    Placer placer(game, 0, 0);
    if (game.world && game.player) placer.layDockPlank(press);
    placer.out.handled = true;
    return placer.out;
}

RuleOutcome setOutFishTrap(GameModel& game, TilePress const& press) {
    Placer placer(game, 0, 0);
    if (game.world && game.player) placer.setOutFishTrap(press);
    placer.out.handled = true;
    return placer.out;
}

RuleOutcome placeOrCatch(GameModel& game, TilePress const& press, int wallVariant, int fenceVariant) {
    Placer placer(game, wallVariant, fenceVariant);
    if (game.world && game.player) placer.out.handled = placer.placeOrCatch(press);
    return placer.out;
}

namespace {

// Placeable items that swallow a press even when none is left; the animals
// and building items of which none is left drop out of their slot instead.
bool swallowsWhenGone(ItemType item) {
    switch (item) {
    case ItemType::TRAP:
    case ItemType::BEAR_TRAP:
    case ItemType::FENCE:
    case ItemType::DOCK_PLANK:
    case ItemType::HOUSE:
    case ItemType::WALL_BRICK:
    case ItemType::WALL_IRON:
    case ItemType::WALL_GATE:
    case ItemType::TESLA_COIL:
    case ItemType::TESLA_COIL_2:
    case ItemType::TESLA_COIL_3:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool isPlaceable(ItemType item) {
    return isAnimalItem(item) || swallowsWhenGone(item) || buildingObjectType(item) != kNoObjectType;
}

NothingPlaced afterNothingPlaced(GameModel& game, ItemType hand) {
    if (!isPlaceable(hand) || !game.player) return NothingPlaced::NotPlaceable;
    Player& player = *game.player;
    if (holds(player, hand) || swallowsWhenGone(hand)) return NothingPlaced::Swallowed;
    player.hotbar[static_cast<std::size_t>(handSlot(player))] = kNoItem;
    return NothingPlaced::HandCleared;
}

}  // namespace game
