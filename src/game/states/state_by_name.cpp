#include "game/states/state_by_name.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "game/hotbar.h"
#include "game/view/game_view.h"
#include "game/items/crafting_recipe.h"
#include "game/items/item_type.h"
#include "game/merchants.h"
#include "game/player.h"
#include "game/skill_requirements.h"
#include "game/stat_roll.h"
#include "game/states/scene_saves.h"
#include "game/states/states.h"
#include "game/world/world.h"
#include "game/world/tile_key.h"
#include "game/world/world_object.h"
#include "game/item_instance.h"
#include "i18n/i18n.h"

namespace game {

namespace {

using Factory = std::unique_ptr<GameState> (*)(GameView&);

std::unique_ptr<GameState> saveSlots(GameView& view) { return makeSlotSelectState(view, true); }
std::unique_ptr<GameState> loadSlots(GameView& view) { return makeSlotSelectState(view, false); }
std::unique_ptr<GameState> craftByHand(GameView& view) {
    return makeCraftingState(view, CraftingStation::HAND, nullptr, nullptr);
}
std::unique_ptr<GameState> craftAtWorkbench(GameView& view) {
    return makeCraftingState(view, CraftingStation::WORKBENCH, nullptr, nullptr);
}
std::unique_ptr<GameState> craftAtBlacksmith(GameView& view) {
    return makeCraftingState(view, CraftingStation::BLACKSMITH, nullptr, nullptr);
}
// A storage chest to place, free and not from stock.
std::unique_ptr<GameState> placeChest(GameView& view) {
    return makeBuildingState(view, ObjectType::CHEST, {}, nullptr, false);
}

// The lake north of the village: the shark's water round the player. The
// play screen has centred its camera before the scene runs, so the scene
// centres it again on the new spot.
std::unique_ptr<GameState> sharkLake(GameView& view) {
    if (!view.player || !view.world) return nullptr;
    Player& player = *view.player;
    World& world = *view.world;
    player.tileX = world.width / 2;
    player.tileY = world.height / 2 - 9;
    player.pixelX = static_cast<float>(player.tileX * world.tileSize);
    player.pixelY = static_cast<float>(player.tileY * world.tileSize);
    view.camera.centerOn(world, player.pixelX, player.pixelY, view.viewWidth, view.viewHeight);
    return nullptr;
}

// Four animal buildings in a row above the player, each built, with every
// kind's enclosure bought, hay and water in the cow troughs and one animal of
// each kind, so each building's screen lists one of its own.
std::unique_ptr<GameState> stockedPens(GameView& view) {
    if (!view.world || !view.player) return nullptr;
    ObjectType const kinds[] = {ObjectType::COW_BARN, ObjectType::PIG_BARN, ObjectType::SHEEP_PEN,
                                ObjectType::HORSE_STABLE};
    for (int k = 0; k < 4; ++k) {
        WorldObject* o = view.world->objects.add(kinds[k], view.player->tileX + 7 * k, view.player->tileY - 6);
        if (!o) continue;
        o->constructionDaysLeft = 0;
        o->pen.troughs = true;
        o->pen.hay = 5;
        o->pen.water = 5;
        o->cows.emplace_back();
        o->pigs.emplace_back();
        o->sheep.emplace_back();
        o->horses.emplace_back();
    }
    return nullptr;
}

// Puts the items into the first slots of the current hotbar row, in order,
// and selects the first.
void holdInHotbar(Player& player, std::initializer_list<ItemType> items) {
    int const row = shownHotbarRow(player);
    int slot = 0;
    for (ItemType item : items) player.hotbar[static_cast<std::size_t>(hotbarIndex(row, slot++))] = item;
    player.activeSlot = 0;
}

// Screen position of the tile's centre, as the wall scenes print it.
std::pair<int, int> tileCentreOnScreen(World const& world, Camera const& camera, int x, int y) {
    int const ts = world.tileSize;
    return {static_cast<int>(static_cast<float>(x * ts + ts / 2) - camera.x),
            static_cast<int>(static_cast<float>(y * ts + ts / 2) - camera.y)};
}

// Three brick walls in hand with the wall panel on its remove row, and a
// brick corner right of the player to take down; prints where that tile's
// centre shows on screen and how many bricks the backpack holds.
std::unique_ptr<GameState> wallDemolition(GameView& view) {
    if (!view.player || !view.world) return nullptr;
    Player& player = *view.player;
    World& world = *view.world;
    player.addItem(ItemType::WALL_BRICK, 3);
    holdInHotbar(player, {ItemType::WALL_BRICK});
    view.wallVariant = 7;
    int const x = player.tileX + 1;
    int const y = player.tileY;
    if (WorldObject* corner = world.objects.add(ObjectType::WALL_BRICK_CORNER, x, y)) corner->fenceDir = 2;
    auto const [sx, sy] = tileCentreOnScreen(world, view.camera, x, y);
    std::printf("[ABRISS] ziel %d %d  rucksack %d\n", sx, sy, player.itemCount(ItemType::WALL_BRICK));
    std::fflush(stdout);
    return nullptr;
}

// Bricks, iron walls and wall gates in the first three hotbar slots.
std::unique_ptr<GameState> wallBuildingKit(GameView& view) {
    if (!view.player) return nullptr;
    Player& player = *view.player;
    player.addItem(ItemType::WALL_BRICK, 60);
    player.addItem(ItemType::WALL_IRON, 40);
    player.addItem(ItemType::WALL_GATE, 8);
    holdInHotbar(player, {ItemType::WALL_BRICK, ItemType::WALL_IRON, ItemType::WALL_GATE});
    return nullptr;
}

// A column of brick walls at column x from row y0 to y1, full grown with
// their default hits, facing 1.
void brickColumn(World& world, int x, int y0, int y1) {
    for (int y = y0; y <= y1; ++y)
        if (WorldObject* wall = world.objects.add(ObjectType::WALL_BRICK, x, y)) wall->fenceDir = 1;
}

// Tesla defence on day 14 without the night: the three coils east of the
// player, a brick wall behind them, four zombies and a skeleton beyond it,
// and coils in hand.
std::unique_ptr<GameState> teslaDefence(GameView& view) {
    if (!view.player || !view.world) return nullptr;
    Player& player = *view.player;
    World& world = *view.world;
    int const px = player.tileX;
    int const py = player.tileY;
    view.darknessEnabled = false;
    view.hud.day = 14;
    world.day = 14;
    world.objects.add(ObjectType::TESLA_COIL, px + 4, py - 3);
    world.objects.add(ObjectType::TESLA_COIL_2, px + 4, py);
    world.objects.add(ObjectType::TESLA_COIL_3, px + 4, py + 3);
    brickColumn(world, px + 7, py - 4, py + 4);
    for (int dy : {-3, -1, 1, 3}) world.nightMobs.add(std::make_unique<Zombie>(px + 8, py + dy, world.surroundings()));
    world.nightMobs.add(std::make_unique<Skeleton>(px + 9, py + 4, world.surroundings()));
    player.addItem(ItemType::TESLA_COIL, 5);
    holdInHotbar(player, {ItemType::TESLA_COIL});
    float const ts = static_cast<float>(world.tileSize);
    view.camera.centerOn(world, ts * static_cast<float>(px + 6), ts * static_cast<float>(py), view.viewWidth,
                         view.viewHeight);
    return nullptr;
}

// A night on day 14: a brick wall east of the player with a workbench behind
// it, a zombie at the wall and a skeleton by the bench.
std::unique_ptr<GameState> nightAttack(GameView& view) {
    if (!view.player || !view.world) return nullptr;
    World& world = *view.world;
    int const px = view.player->tileX;
    int const py = view.player->tileY;
    view.pendingTimeOfDay = 2160.0f;
    view.hud.day = 14;
    world.day = 14;
    brickColumn(world, px + 5, py - 2, py + 2);
    if (WorldObject* bench = world.objects.add(ObjectType::WORKBENCH, px + 7, py - 4)) bench->constructionDaysLeft = 0;
    world.nightMobs.add(std::make_unique<Zombie>(px + 6, py, world.surroundings()));
    world.nightMobs.add(std::make_unique<Skeleton>(px + 8, py - 4, world.surroundings()));
    float const ts = static_cast<float>(world.tileSize);
    view.camera.centerOn(world, ts * static_cast<float>(px + 5), ts * static_cast<float>(py), view.viewWidth,
                         view.viewHeight);
    return nullptr;
}

// Deep winter in a heavy snowfall that has an hour to run, over snow that
// already lies thick.
std::unique_ptr<GameState> snowfall(GameView& view) {
    if (!view.world) return nullptr;
    World& world = *view.world;
    view.hud.day = 76;
    world.day = 76;
    world.season = Season::Winter;
    world.weather.snow.cover = 0.6f;
    world.weather.snow.state = 2;
    world.weather.snow.intensity = 0.9f;
    world.weather.snow.timer = 3600.0f;
    return nullptr;
}

// Four wild chickens in a row right of the player, one of each colour; the
// golden rooster leaves after its five minutes as a spawned one does.
std::unique_ptr<GameState> wildChickens(GameView& view) {
    if (!view.player || !view.world) return nullptr;
    World& world = *view.world;
    int const x = view.player->tileX;
    int const y = view.player->tileY;
    ChickenColor const colours[] = {ChickenColor::WHITE, ChickenColor::RED, ChickenColor::BLACK, ChickenColor::GOLDEN};
    for (int k = 0; k < 4; ++k)
        world.critters.wildChickens.emplace_back(x + 2 + 2 * k, y, colours[k], world.surroundings(), false);
    return nullptr;
}

// A sword in hand and a deer right of the player, near enough to strike.
std::unique_ptr<GameState> deerHunt(GameView& view) {
    if (!view.player || !view.world) return nullptr;
    Player& player = *view.player;
    World& world = *view.world;
    holdInHotbar(player, {ItemType::SWORD});
    world.wildlife.add(
        std::make_unique<Creature>(CreatureKind::Deer, player.tileX + 1, player.tileY, world.surroundings(), 1));
    return nullptr;
}

// A guard dog owned with its home two tiles right of the player, and a wolf
// beyond it; the play screen makes the dog on its next frame.
std::unique_ptr<GameState> guardDogScene(GameView& view) {
    if (!view.player || !view.world) return nullptr;
    Player& player = *view.player;
    World& world = *view.world;
    player.hasGuardDog = true;
    world.guardDogHomeX = player.tileX + 2;
    world.guardDogHomeY = player.tileY;
    world.wildlife.add(
        std::make_unique<Creature>(CreatureKind::Wolf, player.tileX + 7, player.tileY + 2, world.surroundings(), 1));
    return nullptr;
}

// The action menu of tile (10, 10), whatever lies there.
std::unique_ptr<GameState> farmTileScene(GameView& view) { return makeFarmTileState(view, 10, 10); }

// A fight with a wolf and one with a zombie, both with nothing to settle.
std::unique_ptr<GameState> wolfFight(GameView& view) {
    return makeCombatState(view, i18n::tr("prey.wolf", "Wolf"), 60, 8, 0xff5a5c6au, EnemyType::Wolf, 3, false, {}, {},
                           {});
}
std::unique_ptr<GameState> zombieFight(GameView& view) {
    return makeCombatState(view, i18n::tr("prey.zombie", "Zombie"), 60, 12, 0xff82b46eu, EnemyType::Zombie, 2, false,
                           {}, {}, {});
}

// The first object of the kind in list order; when the world has none, a new
// full-grown one two tiles right of the player, built at once.
WorldObject* ensureObject(GameView& view, ObjectType type) {
    if (!view.world || !view.player) return nullptr;
    for (auto const& o : view.world->objects.all())
        if (o->type == type) return o.get();
    WorldObject* o = view.world->objects.add(type, view.player->tileX + 2, view.player->tileY);
    if (o) o->constructionDaysLeft = 0;
    return o;
}

// The panel of the first windmill.
std::unique_ptr<GameState> millScene(GameView& view) {
    return makeWindmillState(view, ensureObject(view, ObjectType::WINDMILL));
}

// The socket bench two tiles right of the player, built.
std::unique_ptr<GameState> socketBenchScene(GameView& view) {
    return makeSocketBenchState(view, ensureObject(view, ObjectType::SOCKET_BENCH));
}

// The panel of the first teleporter in the world: the village portal.
std::unique_ptr<GameState> teleporterPanel(GameView& view) {
    return makeTeleporterState(view, ensureObject(view, ObjectType::TELEPORTER));
}

// The panel of the first well, or of a new one beside the player.
std::unique_ptr<GameState> mineScene(GameView& view) { return makeMineState(view, 0); }

std::unique_ptr<GameState> wellScene(GameView& view) { return makeWellState(view, ensureObject(view, ObjectType::WELL)); }

// The chest screen for slot 0 of the current row, whatever the slot holds.
std::unique_ptr<GameState> treasureScene(GameView& view) { return makeTreasureOpenState(view, 0); }

// The repair panel of a windmill that night mobs broke.
std::unique_ptr<GameState> brokenWindmill(GameView& view) {
    WorldObject* mill = ensureObject(view, ObjectType::WINDMILL);
    if (mill) mill->buildingHealth = 0;
    return makeRepairState(view, mill);
}

// The panel of the first house, built at once when there is none.
std::unique_ptr<GameState> houseMenuScene(GameView& view) {
    return makeHouseMenuState(view, ensureObject(view, ObjectType::HOUSE));
}

// The room of that house.
std::unique_ptr<GameState> houseRoomScene(GameView& view) {
    return makeHouseInteriorState(view, ensureObject(view, ObjectType::HOUSE));
}

// The five merchants' shops.
std::unique_ptr<GameState> shopScene(GameView& view) { return makeMerchantState(view, MerchantKind::Shop); }
std::unique_ptr<GameState> jewelerScene(GameView& view) { return makeMerchantState(view, MerchantKind::Jeweler); }
std::unique_ptr<GameState> woodScene(GameView& view) { return makeMerchantState(view, MerchantKind::Wood); }
std::unique_ptr<GameState> cookScene(GameView& view) { return makeMerchantState(view, MerchantKind::Cook); }
std::unique_ptr<GameState> armorerScene(GameView& view) { return makeMerchantState(view, MerchantKind::Armorer); }

// Seven tools with a skill requirement or none, one of each in the backpack;
// prints whether the player may hold each, shows the refusal for the gold
// rod and opens the backpack.
std::unique_ptr<GameState> skillLocks(GameView& view) {
    if (!view.player) return makeInventoryState(view);
    Player& player = *view.player;
    for (ItemType item : {ItemType::GOLD_ROD, ItemType::SILVER_ROD, ItemType::COPPER_ROD, ItemType::FISHING_ROD,
                          ItemType::GOLD_PICKAXE, ItemType::COPPER_WATERING_CAN, ItemType::WATERING_CAN})
        player.addItem(item, 1);
    for (ItemType item : {ItemType::FISHING_ROD, ItemType::COPPER_ROD, ItemType::SILVER_ROD, ItemType::GOLD_ROD,
                          ItemType::GOLD_PICKAXE, ItemType::COPPER_WATERING_CAN, ItemType::WATERING_CAN}) {
        std::printf("[SPERRE] %-22s %s", itemInfo(item).id, meetsRequirement(player.skills, item) ? "frei" : "GESPERRT");
        ItemRequirement const need = itemRequirement(item);
        if (need.found) std::printf("  (braucht Stufe %d, hat %d)", need.level, player.skills.level(need.skill));
        std::printf("\n");
    }
    std::fflush(stdout);
    std::string const hint = requirementHint(player.skills, ItemType::GOLD_ROD);
    if (!hint.empty()) view.hud.showBanner(hint, 0xffdc965au);
    return makeInventoryState(view);
}

// One wall piece, full grown with its default hits.
void placeWall(World& world, ObjectType type, int x, int y, int dir, bool open = false) {
    WorldObject* piece = world.objects.add(type, x, y);
    if (!piece) return;
    piece->fenceDir = dir;
    if (open) world.objects.setGateOpen(*piece, true);
}

// A brick ring and an iron ring right of the player, each with two gates, a
// row of four gates below them and a brick line with a gate; the ground they
// stand on is cleared first. Prints where the iron ring's west gate shows and
// every wall piece's drawn span.
std::unique_ptr<GameState> wallRings(GameView& view) {
    if (!view.player || !view.world) return nullptr;
    World& world = *view.world;
    int const px = view.player->tileX;
    int const py = view.player->tileY;
    world.objects.removeIf([&](WorldObject const& o) {
        return o.x() >= px + 1 && o.x() <= px + 23 && o.y() >= py - 6 && o.y() <= py + 11;
    });

    placeWall(world, ObjectType::WALL_BRICK_CORNER, px + 3, py - 3, 2);
    placeWall(world, ObjectType::WALL_BRICK_CORNER, px + 9, py - 3, 3);
    placeWall(world, ObjectType::WALL_BRICK_CORNER, px + 3, py + 1, 1);
    placeWall(world, ObjectType::WALL_BRICK_CORNER, px + 9, py + 1, 0);
    for (int x = px + 4; x <= px + 8; ++x) {
        placeWall(world, x == px + 6 ? ObjectType::WALL_GATE : ObjectType::WALL_BRICK, x, py + 1, 0);
        placeWall(world, ObjectType::WALL_BRICK, x, py - 3, 0);
    }
    for (int y = py - 2; y <= py; ++y) {
        bool const gates = y == py - 1;
        placeWall(world, gates ? ObjectType::WALL_GATE : ObjectType::WALL_BRICK, px + 3, y, 2);
        placeWall(world, gates ? ObjectType::WALL_GATE : ObjectType::WALL_BRICK, px + 9, y, 3, gates);
    }

    placeWall(world, ObjectType::WALL_IRON_CORNER, px + 12, py - 3, 2);
    placeWall(world, ObjectType::WALL_IRON_CORNER, px + 17, py - 3, 3);
    placeWall(world, ObjectType::WALL_IRON_CORNER, px + 12, py + 1, 1);
    placeWall(world, ObjectType::WALL_IRON_CORNER, px + 17, py + 1, 0);
    for (int x = px + 13; x <= px + 16; ++x) {
        placeWall(world, ObjectType::WALL_IRON, x, py + 1, 0);
        placeWall(world, ObjectType::WALL_IRON, x, py - 3, 0);
    }
    for (int y = py - 2; y <= py; ++y) {
        ObjectType const type = y == py - 1 ? ObjectType::WALL_GATE : ObjectType::WALL_IRON;
        placeWall(world, type, px + 12, y, 2);
        placeWall(world, type, px + 17, y, 3);
    }

    placeWall(world, ObjectType::WALL_GATE, px + 4, py + 4, 0);
    placeWall(world, ObjectType::WALL_GATE, px + 6, py + 4, 0, true);
    placeWall(world, ObjectType::WALL_GATE, px + 8, py + 4, 2);
    placeWall(world, ObjectType::WALL_GATE, px + 10, py + 4, 3, true);
    for (int y = py + 3; y <= py + 7; ++y)
        placeWall(world, y == py + 5 ? ObjectType::WALL_GATE : ObjectType::WALL_BRICK, px + 13, y, 2);

    float const tsf = static_cast<float>(world.tileSize);
    view.camera.centerOn(world, tsf * static_cast<float>(px + 10), tsf * static_cast<float>(py), view.viewWidth,
                         view.viewHeight);
    auto const [gx, gy] = tileCentreOnScreen(world, view.camera, px + 14, py - 1);
    std::printf("[MAUERRING] %d %d\n", gx, gy);
    for (auto const& o : world.objects.all()) {
        if (!isWallPart(o->type)) continue;
        float x0 = 0.0f, x1 = 1.0f;
        o->wallSpanX(&x0, &x1);
        float const tileLeft = static_cast<float>(o->x()) * tsf - view.camera.x;
        float const tileTop = static_cast<float>(o->y()) * tsf - view.camera.y;
        std::printf("[MAUER] %d %d %d %d %d %d\n", static_cast<int>(tileLeft + x0 * tsf), static_cast<int>(tileTop),
                    static_cast<int>((x1 - x0) * tsf), world.tileSize,
                    o->type == ObjectType::WALL_GATE && o->gateOpen() ? 1 : 0, static_cast<int>(tileLeft));
    }
    std::fflush(stdout);
    return nullptr;
}

// The wall rings saved into slot 0 and loaded back: prints every wall piece
// whose kind, direction or gate changed, then the counts.
std::unique_ptr<GameState> wallRoundTrip(GameView& view) {
    makeStateByName(view, "mauern");
    if (!view.world) return nullptr;
    struct Piece {
        ObjectType type;
        int dir;
        bool open;
    };
    std::map<std::pair<int, int>, Piece> before;
    for (auto const& o : view.world->objects.all())
        if (isWallPart(o->type)) before[{o->x(), o->y()}] = Piece{o->type, o->fenceDir, o->gateOpen()};
    SceneSaves saves(view);
    saves.store().save(view, 0.0f, 0, "Mauerprobe");
    float dayTimer = 0.0f;
    if (!saves.store().load(view, 0, &dayTimer) || !view.world) {
        std::printf("[RUNDREISE] FEHLER laden\n");
        std::fflush(stdout);
        return nullptr;
    }
    int unchanged = 0;
    int changed = 0;
    for (auto const& o : view.world->objects.all()) {
        if (!isWallPart(o->type)) continue;
        auto const it = before.find({o->x(), o->y()});
        if (it == before.end()) continue;
        Piece const& was = it->second;
        if (was.type == o->type && was.dir == o->fenceDir && was.open == o->gateOpen()) {
            ++unchanged;
        } else if (++changed <= 8) {
            std::printf("[RUNDREISE] %d,%d: Typ %d->%d  Richtung %d->%d  Tor %d->%d\n", o->x(), o->y(),
                        static_cast<int>(was.type), static_cast<int>(o->type), was.dir, o->fenceDir,
                        was.open ? 1 : 0, o->gateOpen() ? 1 : 0);
        }
        before.erase(it);
    }
    std::printf("[RUNDREISE] %d unveraendert, %d veraendert, %d verschwunden\n", unchanged, changed,
                static_cast<int>(before.size()));
    std::fflush(stdout);
    return nullptr;
}

// A fence and a gate right of the player, built, under the backpack.
std::unique_ptr<GameState> fenceScene(GameView& view) {
    if (view.world && view.player) {
        int const px = view.player->tileX;
        int const py = view.player->tileY;
        if (WorldObject* fence = view.world->objects.add(ObjectType::FENCE, px + 1, py)) fence->constructionDaysLeft = 0;
        if (WorldObject* gate = view.world->objects.add(ObjectType::GATE, px + 2, py)) gate->constructionDaysLeft = 0;
    }
    return makeInventoryState(view);
}

// The player on a brown horse.
std::unique_ptr<GameState> ridingScene(GameView& view) {
    if (!view.player) return nullptr;
    view.player->riding = true;
    view.player->ridingColor = HorseColor::BROWN;
    return nullptr;
}

// Sixteen plots left of and below the player: each column one state, each
// row one crop; short days to watch them change.
std::unique_ptr<GameState> farmFields(GameView& view) {
    if (!view.world || !view.player) return nullptr;
    World& world = *view.world;
    FarmState const states[] = {FarmState::PLANTED, FarmState::DRY, FarmState::WITHERED, FarmState::GROWN};
    ItemType const crops[] = {ItemType::WHEAT, ItemType::CARROT, ItemType::POTATO, ItemType::HAY};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            FarmTile plot;
            plot.state = states[i];
            plot.crop = crops[j];
            plot.growDays = 4;
            plot.daysLeft = states[i] == FarmState::GROWN ? 0 : 2;
            plot.waterDays = states[i] == FarmState::PLANTED ? 1 : 0;
            world.farmTiles[tileKey(view.player->tileX - 3 + i, view.player->tileY - 1 + j)] = plot;
        }
    world.refreshFarmTiles();
    view.dayLength = 300.0f;
    return nullptr;
}

// Deep winter on a frozen lake, with ice skates worn and one more in the
// backpack.
std::unique_ptr<GameState> frozenLake(GameView& view) {
    if (!view.world || !view.player) return nullptr;
    World& world = *view.world;
    view.hud.day = 76;
    world.day = 76;
    world.season = Season::Winter;
    world.weather.snow.cover = 0.9f;
    world.ground.setLakeFrozen(true);
    view.player->addItem(ItemType::ICE_SKATES, 1);
    view.player->equip(makeItemInstance(ItemType::ICE_SKATES, StatRoll{}));
    return nullptr;
}

// Takes the first quest on offer, if any, and saves into slot 0.
std::unique_ptr<GameState> questAccepted(GameView& view) {
    if (!view.quests.offered.empty()) view.quests.accept(view.quests.offered.front());
    SceneSaves(view).store().save(view, 0.0f, 0, "");
    return nullptr;
}

// Prints how many quests are active and how many were handed in.
std::unique_ptr<GameState> questCount(GameView& view) {
    std::fprintf(stderr, "[AUFTRAEGE] aktiv=%d erledigt=%d\n", static_cast<int>(view.quests.active.size()),
                 view.quests.completed);
    return nullptr;
}

// Eight rows of eight crafting stations five tiles apart round the player,
// the kinds shifting by one from row to row; anchors off the map are left to
// the world's clamping.
std::unique_ptr<GameState> manyStations(GameView& view) {
    if (!view.world || !view.player) return nullptr;
    ObjectType const stations[] = {ObjectType::WORKBENCH,     ObjectType::FURNACE,       ObjectType::BLACKSMITH,
                                   ObjectType::CARPENTER,     ObjectType::TEXTILE_BENCH, ObjectType::JEWELRY_BENCH,
                                   ObjectType::WELL,          ObjectType::ALCHEMY_BENCH};
    int const px = view.player->tileX;
    int const py = view.player->tileY;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (WorldObject* o = view.world->objects.add(stations[(r + c) % 8], px - 20 + 5 * c, py - 20 + 5 * r))
                o->constructionDaysLeft = 0;
    return nullptr;
}

// A cow barn, the first one or a new empty one.
std::unique_ptr<GameState> cowBarn(GameView& view) {
    return makeCowBarnState(view, ensureObject(view, ObjectType::COW_BARN));
}

// A pig barn, sheep pen or bee hive: the first one or a new empty one.
std::unique_ptr<GameState> pigBarn(GameView& view) {
    return makePigBarnState(view, ensureObject(view, ObjectType::PIG_BARN));
}
std::unique_ptr<GameState> sheepPen(GameView& view) {
    return makeSheepPenState(view, ensureObject(view, ObjectType::SHEEP_PEN));
}
std::unique_ptr<GameState> beeHive(GameView& view) {
    return makeBeeHiveState(view, ensureObject(view, ObjectType::BEE_HIVE));
}

// A chicken coop or horse stable: the first one or a new empty one.
std::unique_ptr<GameState> chickenCoop(GameView& view) {
    return makeChickenCoopState(view, ensureObject(view, ObjectType::CHICKEN_COOP));
}
std::unique_ptr<GameState> horseStable(GameView& view) {
    return makeHorseStableState(view, ensureObject(view, ObjectType::HORSE_STABLE));
}

// The first chest, or a new one beside the player, holding a few stacks
// of its own.
std::unique_ptr<GameState> chestScene(GameView& view) {
    WorldObject* chest = ensureObject(view, ObjectType::CHEST);
    if (chest) {
        chest->storage[ItemType::WOOD] = 40;
        chest->storage[ItemType::STONE] = 25;
        chest->storage[ItemType::IRON_INGOT] = 6;
        chest->storage[ItemType::CARROT] = 12;
        chest->storage[ItemType::EGG] = 3;
    }
    return makeChestState(view, chest);
}

// The question a right click on hotbar slot 0 asks, with a watering can
// there.
std::unique_ptr<GameState> hotbarQuestion(GameView& view) {
    if (view.player) holdInHotbar(*view.player, {ItemType::WATERING_CAN});
    return makeTakeOutOfHotbarQuestion(view, 0, ItemType::WATERING_CAN);
}

struct Entry {
    char const* name;
    Factory make;
    // The scene is staged on the play screen and opens no screen of its own.
    bool onPlayScreen = false;
};

constexpr Entry kEntries[] = {
    {"menu", makeMenuState},
    {"pause", makePausedState},
    {"inventar", makeInventoryState},
    {"ausruestung", makeCharacterState},
    {"fertigkeiten", makeSkillsState},
    {"erfolge", makeAchievementState},
    {"gesperrt", skillLocks},
    {"abwehr", teslaDefence, true},
    {"nachtangriff", nightAttack, true},
    {"mauerabriss", wallDemolition, true},
    {"mauerbau", wallBuildingKit, true},
    {"mauern", wallRings, true},
    {"mauernrundreise", wallRoundTrip, true},
    {"auftraege", makeQuestState},
    {"jobboerse", makeJobBoardState},
    {"auftragslog", makeQuestLogState},
    {"schatztruhe", treasureScene},
    {"mine", mineScene},
    {"kampf", wolfFight},
    {"kampfzombie", zombieFight},
    {"sockelbank", socketBenchScene},
    {"arcade", makeArcadeState},
    {"bandit", makeSlotMachineState},
    {"zuendschnur", makeMorrisState},
    {"basketball", makeBasketballState},
    {"pixeleditor", makePixelEditorState},
    {"zaun", fenceScene},
    {"reiten", ridingScene, true},
    {"felder", farmFields, true},
    {"reh", deerHunt, true},
    {"schnee", snowfall, true},
    {"eis", frozenLake, true},
    {"auftrag_an", questAccepted, true},
    {"auftrag_zaehlen", questCount, true},
    {"wachhund", guardDogScene, true},
    {"huhn", wildChickens, true},
    {"vielebauten", manyStations, true},
    {"gehege", stockedPens, true},
    {"hai", sharkLake, true},
    {"tod", makeGameOverState},
    {"brunnen", wellScene},
    {"haus", houseMenuScene},
    {"hausinnen", houseRoomScene},
    {"teleporter", teleporterPanel},
    {"bienen", beeHive},
    {"huehnerstall", chickenCoop},
    {"kuhstall", cowBarn},
    {"schweinestall", pigBarn},
    {"schafstall", sheepPen},
    {"pferdestall", horseStable},
    {"muehle", millScene},
    {"reparieren", brokenWindmill},
    {"einstellungen", makeSettingsState},
    {"sprache", makeLanguageState},
    {"speichern", saveSlots},
    {"laden", loadSlots},
    {"acker", farmTileScene},
    {"bauen", placeChest},
    {"freihand", craftByHand},
    {"werkbank", craftAtWorkbench},
    {"schmiede", craftAtBlacksmith},
    {"laden_npc", shopScene},
    {"juwelier", jewelerScene},
    {"holz", woodScene},
    {"koch", cookScene},
    {"ruestung", armorerScene},
    {"truhe", chestScene},
    {"nachrichten", makeMessageLogState},
    {"rueckfrage", hotbarQuestion},
};
static_assert(std::size(kEntries) == 69);

Entry const* findEntry(std::string const& name) {
    for (Entry const& e : kEntries)
        if (name == e.name) return &e;
    return nullptr;
}

}  // namespace

std::vector<std::string> stateNames() {
    std::vector<std::string> names;
    names.reserve(std::size(kEntries));
    for (Entry const& e : kEntries) names.emplace_back(e.name);
    return names;
}

bool stateNameKnown(std::string const& name) { return findEntry(name) != nullptr; }

bool sceneOnPlayScreen(std::string const& name) {
    Entry const* entry = findEntry(name);
    return entry && entry->onPlayScreen;
}

std::unique_ptr<GameState> makeStateByName(GameView& view, std::string const& name) {
    Entry const* entry = findEntry(name);
    if (!entry) return nullptr;
    // The staged riches are no game to keep.
    view.savesOnRequestOnly = true;
    if (view.player) {
        view.player->addItem(ItemType::COIN, 5000);
        for (int t = 1; t < kItemCount; ++t) view.player->addItem(static_cast<ItemType>(t), 5);
    }
    return entry->make(view);
}

}  // namespace game
