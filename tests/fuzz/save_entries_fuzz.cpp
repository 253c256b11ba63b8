// A slot's player, world and progression entries (the input cut at line
// feeds, one value per entry, the last piece the recipe names the older plain
// store keeps for the slot) read into a game and settled as a load ends: any
// values load without harm and within the ranges the game holds (the house's
// furniture, the quests, the gear and a living player among them), nothing
// lands off the map, and what they load saves the same from the second round
// on (the first may round a float to six digits).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "game/craft_manager.h"
#include "game/game_model.h"
#include "game/job_board.h"
#include "game/item_instance.h"
#include "game/player.h"
#include "game/quest_manager.h"
#include "game/save_player.h"
#include "game/save_progression.h"
#include "game/save_world.h"
#include "game/socketing.h"
#include "game/teleporters.h"
#include "game/world/object_index.h"
#include "game/world/roaming_animals.h"
#include "game/world/store_caps.h"
#include "game/world/world.h"
#include "platform/kv_store.h"

namespace {

// The order is the input format: piece i of the input becomes the value of "s0_" plus name i.
// Inserting, removing or moving a name gives the pieces of already collected inputs another
// meaning, and the older store's recipe text is always the piece after the last name.
char const* const kEntries[] = {
    "px_tile_x", "px_tile_y", "px_pixel_x", "px_pixel_y", "px_face_dir", "px_riding", "px_riding_color",
    "px_active_slot", "px_health", "hearthstone_cd", "buffs", "can_water", "tool_durability", "inventory", "hotbar",
    "hotbar_row", "has_guard_dog", "guard_dog_home_x", "guard_dog_home_y", "equip_bag", "equipment", "chicken_bag",
    "cow_bag", "pig_bag", "sheep_bag", "horse_bag", "skills", "schnuggel_count", "shop_spent",
    "achievements", "achievement_counters", "quest_active", "quest_completed", "job_board", "message_log",
    "shop_recipes", "quest_recipes", "jeweler_recipes", "wood_recipes", "craft_jobs", "pending_jobs",
    "building_craft_jobs", "building_pending_jobs", "quests_active", "quests_completed", "jobs",
    "mine_cooldowns", "docks", "roaming_chickens", "roaming_cows", "roaming_sheep", "objects", "farm_data",
};
constexpr std::size_t kEntryCount = std::size(kEntries);
// Valid tiles run from 0 to 79 on both axes.
constexpr int kWorldTiles = 80;
constexpr int kTileSize = 32;

// Copies slot 0's entries into a sorted map, so two stores compare equal whatever order they hand
// their entries out in. A key present in only one of them makes the maps differ.
std::map<std::string, std::string> entries(platform::Prefs const& store) {
    std::map<std::string, std::string> out;
    for (auto const& [k, v] : store.entriesWithPrefix("s0_")) out.emplace(k, v);
    return out;
}

// Takes any container of key and number pairs; an empty one passes.
template <typename Map>
bool noneNegative(Map const& map) {
    for (auto const& [key, n] : map)
        if (n < 0) return false;
    return true;
}

// Kinds that never block stand once of a kind on an anchor tile; one house
// with furniture only, each piece on cells of its own; two teleporters.
void checkOncePerPlace(game::World const& w) {
    // The kind is part of the key, so two different non-blocking kinds may share a tile. Blocking
    // kinds follow the stricter rule in checkCappedLists, where one anchor a tile is the limit
    // whatever the kind.
    std::set<std::pair<std::size_t, game::ObjectType>> anchors;
    int houses = 0;
    int teleporters = 0;
    for (auto const& o : w.objects.all()) {
        if (game::isVillageKind(o->type)) continue;
        std::size_t const tile = static_cast<std::size_t>(o->x()) + static_cast<std::size_t>(o->y()) * w.width;
        if (game::blockKind(o->type) == game::BlockKind::None)
            fuzz::check(anchors.insert({tile, o->type}).second, "two objects of a kind on one anchor");
        houses += o->type == game::ObjectType::HOUSE;
        teleporters += o->type == game::ObjectType::TELEPORTER;
        constexpr int kCells = game::HouseFurniture::kRoomCells;
        // A fresh grid for each object, so only pieces within the same object can collide.
        std::vector<bool> taken(kCells * kCells);
        for (game::HouseFurniture const& f : o->furniture) {
            // This has to come before the cell loops: a failed check ends the process, so the
            // index y * kCells + x below is only formed for a piece that fits the room. A piece 2
            // wide and 1 high at x 2, y 1 takes cells kCells + 2 and kCells + 3.
            fuzz::check(game::HouseFurniture::isFurniture(f.type) && f.fitsRoom(), "a piece no room holds");
            for (int y = f.y; y < f.y + f.height(); ++y)
                for (int x = f.x; x < f.x + f.width(); ++x) {
                    fuzz::check(!taken[y * kCells + x], "two pieces on one cell");
                    taken[y * kCells + x] = true;
                }
        }
    }
    fuzz::check(houses <= 1 && teleporters <= 2, "more of a kind than play builds");
}

// Gear as rolls make it: stats 0 to the top tier's total, up to five sockets.
void checkPiece(game::ItemInstance const& piece) {
    for (int v : {piece.stats.speed, piece.stats.strength, piece.stats.life, piece.stats.luck})
        fuzz::check(v >= 0 && v <= game::statroll::kMaxTotal, "a stat no roll makes");
    fuzz::check(piece.socketCount >= 0 && piece.socketCount <= game::kMaxSockets, "socket count");
    for (auto const& gem : piece.sockets)
        if (gem) checkPiece(*gem);
}

// Blocking objects overlap as play sets them down, never stacked: a tile
// anchors one at most, so it lies under no more than the anchors within the
// widest reach of an area (a barn's pen: 5 x 10 tiles).
constexpr int kMostAreasOverATile = 50;

// The lists are read no longer than play makes them: one blocking object
// anchored on a tile, animals within their places, stores within their caps,
// the herds, the board and the running crafting jobs within theirs.
void checkCappedLists(game::World const& w, game::GameModel const& g) {
    // Both sides are widened before multiplying, and the two grids below are flat, row by row:
    // tile (3, 2) in a world 80 wide is index 163.
    std::size_t const tiles = static_cast<std::size_t>(w.width) * static_cast<std::size_t>(w.height);
    std::vector<bool> anchored(tiles);
    std::vector<int> under(tiles);
    for (auto const& o : w.objects.all()) {
        if (game::isVillageKind(o->type)) continue;
        if (game::blockKind(o->type) != game::BlockKind::None) {
            // The index is only valid because checkRanges has already found each object's anchor
            // on the map before it calls this function.
            std::size_t const a = static_cast<std::size_t>(o->x()) + static_cast<std::size_t>(o->y()) * w.width;
            fuzz::check(!anchored[a], "two blocking objects anchored on one tile");
            anchored[a] = true;
        }
        for (auto const& [x, y] : game::blockingArea(o->type, o->x(), o->y()).tiles()) {
            // An anchor on the map does not keep the whole area on it: a wide area near the edge
            // can reach past it. Those tiles have no place in the grid and are left out.
            if (x < 0 || y < 0 || x >= w.width || y >= w.height) continue;
            std::size_t const i = static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * w.width;
            // The count goes up before the comparison, so the fiftieth area over a tile passes and
            // the fifty-first fails.
            fuzz::check(++under[i] <= kMostAreasOverATile, "blocking objects stacked on a tile");
        }
        fuzz::check(o->chickens.size() <= game::kCoopPlaces && o->cows.size() <= game::kCowBarnPlaces &&
                        o->pigs.size() <= game::kPigBarnPlaces && o->sheep.size() <= game::kSheepPenPlaces &&
                        o->horses.size() <= game::kStablePlaces,
                    "more animals than places");
        fuzz::check(o->eggsStored <= game::kEggCap && o->milkStored <= game::kMilkCap &&
                        o->porkStored <= game::kPorkCap && o->woolStored <= game::kWoolCap &&
                        o->sheepMilkStored <= game::kSheepMilkCap && o->honeyStored <= game::kHoneyCap &&
                        o->eggsStored >= 0 && o->milkStored >= 0 && o->porkStored >= 0 && o->woolStored >= 0 &&
                        o->sheepMilkStored >= 0 && o->honeyStored >= 0,
                    "a store beyond its cap");
        // The pointer is null for objects without a crafting queue. The limit holds for each
        // station's queue by itself, not for their sum.
        if (o->craftManager)
            for (auto const& [station, queue] : o->craftManager->active)
                fuzz::check(queue.size() <= game::CraftManager::kMaxSlots, "more running jobs than slots");
    }
    checkOncePerPlace(w);
    fuzz::check(w.herd.roamingChickens.size() <= game::kMaxRoamingHerd &&
                    w.herd.roamingCows.size() <= game::kMaxRoamingHerd &&
                    w.herd.roamingSheep.size() <= game::kMaxRoamingHerd,
                "a herd beyond its cap");
    // The board's limit depends on the loaded player's management level, so the same board text
    // may be fine for one player and too long for another.
    int const level = g.player->skills.level(game::SkillType::MANAGEMENT);
    fuzz::check(static_cast<long long>(g.jobBoard.jobs.size()) <= game::JobBoard::maxJobs(level),
                "more board jobs than the level allows");
    for (auto const& [station, queue] : g.craftManager.active)
        fuzz::check(queue.size() <= game::CraftManager::kMaxSlots, "more running hand jobs than slots");
}

// Looks at the state after a load has been settled and ends the process at the first broken rule.
// Many limits depend on other loaded values, such as health on life or water on the can's type, so
// the fields have to be judged together and not one entry at a time.
void checkRanges(game::Player const& p, game::World const& w, game::GameModel const& g) {
    fuzz::check(p.tileX >= 0 && p.tileX < w.width && p.tileY >= 0 && p.tileY < w.height, "tile outside the world");
    float const size = static_cast<float>(w.tileSize);
    // One tile of slack on each side: on tile 13 with 32 pixels a tile, pixelX may lie from 384 to
    // 448. The comparisons are written so that NaN fails them, as it does in the other float
    // checks here.
    fuzz::check(p.pixelX / size >= static_cast<float>(p.tileX) - 1.0f &&
                    p.pixelX / size <= static_cast<float>(p.tileX) + 1.0f &&
                    p.pixelY / size >= static_cast<float>(p.tileY) - 1.0f &&
                    p.pixelY / size <= static_cast<float>(p.tileY) + 1.0f,
                "pixel position off its tile");
    fuzz::check(p.activeSlot >= 0 && p.activeSlot < game::kHotbarColumns, "active slot outside the row");
    // It is enough that the row's first slot lies below kHotbarSlots.
    fuzz::check(p.hotbarRow >= 0 && p.hotbarRow * game::kHotbarColumns < game::kHotbarSlots, "hotbar row");
    // The upper limit moves with the life that gear gives: with life 20, health may be up to 120.
    fuzz::check(p.health >= 1 && p.alive && p.health <= 100 + p.life, "a load gave a player dead or beyond health");
    fuzz::check(p.life >= 0 && p.defense >= 0, "negative life or defence from gear");
    // Null places count towards the size, although the loop below has nothing to check in them.
    fuzz::check(p.bag.size() <= game::kMaxBagPieces, "more loose pieces than the bag holds");
    for (auto const& piece : p.bag)
        if (piece) {
            checkPiece(*piece);
            fuzz::check(game::itemInfo(piece->type).equipSlot != game::kNoEquipSlot || game::isGem(piece->type),
                        "a bag piece that is neither gear nor a gem");
        }
    for (auto const& [slot, piece] : p.equipment)
        if (piece) checkPiece(*piece);
    for (auto const& [key, seconds] : p.mineCooldowns) fuzz::check(key >= 0 && key <= 2, "a key of no mine");
    for (std::size_t n : {p.chickenBag.size(), p.cowBag.size(), p.pigBag.size(), p.sheepBag.size(),
                          p.horseBag.size()})
        fuzz::check(n <= game::kMaxCarriedAnimals, "more carried animals than the limit");
    // Only the number of keys is limited here; the amounts are tested with the other counts
    // further down.
    fuzz::check(p.shopSpent.size() <= 5, "a merchant key of no merchant");
    fuzz::check(g.quests.active.size() <= static_cast<std::size_t>(game::QuestManager::kMaxActive),
                "more active quests than play holds");
    for (game::Quest const& q : g.quests.active)
        fuzz::check(!q.requirements.empty() && q.requirements.size() <= game::QuestManager::kMaxRequirements,
                    "a quest asking more than play asks");
    for (game::LogEntry const& e : g.hud.log.entries)
        fuzz::check(e.text.size() <= game::MessageLog::kMaxTextBytes, "a log line beyond its length");
    fuzz::check(p.hearthstoneCooldown >= 0.0f && p.hearthstoneCooldown <= game::kHearthCooldown,
                "hearthstone cooldown");
    for (game::ActiveBuff const& b : p.buffs)
        fuzz::check(b.remaining >= 0.0f && b.value >= 0.0f && b.value <= 100.0f, "buff out of range");
    for (auto const& [type, n] : p.canWater) fuzz::check(n >= 0 && n <= p.maxWaterLevel(type), "can water");
    fuzz::check(noneNegative(p.toolDurability) && noneNegative(p.inventory) && noneNegative(p.shopSpent),
                "a negative count");
    // On each axis -1 is accepted besides the map's own tiles.
    fuzz::check(w.guardDogHomeX >= -1 && w.guardDogHomeX < w.width && w.guardDogHomeY >= -1 &&
                    w.guardDogHomeY < w.height,
                "guard dog home outside the world");
    // Generic because the bags are passed one by one and need not share a container type; what
    // they must share is elements that bind to PenAnimal.
    auto animals = [](auto const& bag) {
        for (game::PenAnimal const& a : bag)
            fuzz::check(a.level >= 1 && a.level <= 99 && a.xp >= 0 && a.ageDays >= 0, "animal out of range");
    };
    animals(p.chickenBag);
    animals(p.cowBag);
    animals(p.pigBag);
    animals(p.sheepBag);
    animals(p.horseBag);
    for (int i = 0; i < game::kSkillCount; ++i)
        fuzz::check(p.skills.get(static_cast<game::SkillType>(i)).xp >= 0, "negative skill xp");
    fuzz::check(g.quests.completed >= 0, "negative quest count");

    auto inside = [&w](int x, int y) { return x >= 0 && y >= 0 && x < w.width && y < w.height; };
    for (auto const& o : w.objects.all()) {
        // Must stay ahead of checkCappedLists, which turns these positions into grid indices
        // without testing them again.
        fuzz::check(inside(o->x(), o->y()), "object off the map");
        fuzz::check(o->beeCount >= 0 && o->beeCount <= 4, "bee colonies beyond a hive");
        fuzz::check(o->hitsLeft >= 0 && noneNegative(o->storage) && noneNegative(o->loot), "a negative count");
        fuzz::check(o->constructionDaysLeft >= 0 && o->buildingHealth >= 0 && o->grindProgress >= 0.0f &&
                        o->grindProgress <= 1.0f,
                    "object field out of range");
    }
    checkCappedLists(w, g);
    // A plot has no position fields of its own here; both coordinates are unpacked from its map
    // key.
    for (auto const& [key, plot] : w.farmTiles)
        fuzz::check(inside(game::tileKeyX(key), game::tileKeyY(key)), "farm plot off the map");
    for (game::Chicken const& c : w.herd.roamingChickens)
        fuzz::check(inside(c.tileX(), c.tileY()), "chicken off the map");
    for (game::RoamingCow const& c : w.herd.roamingCows) fuzz::check(inside(c.tileX, c.tileY), "cow off the map");
    for (game::RoamingSheep const& c : w.herd.roamingSheep) fuzz::check(inside(c.tileX, c.tileY), "sheep off the map");
    for (auto const& [x, y] : w.ground.bridgeTiles) fuzz::check(inside(x, y), "dock off the map");
    for (auto const& [key, seconds] : p.mineCooldowns) fuzz::check(seconds >= 0.0f, "negative mine cooldown");
}

// Reads the slot into the game as a load does (after its recipe reset), checks
// the ranges, and writes the entries of what was read into `out`.
void readAndWrite(platform::Prefs const& in, platform::Prefs const& older, platform::Prefs& out,
                  game::GameModel& game) {
    // The recipe book belongs to the game model, which outlives every input, while world and
    // player are made anew. Without the reset, recipes unlocked by an earlier input or round would
    // still be there and be written out as if this slot had held them.
    game.recipeBook->resetUnlocks();
    // Slot 0 matches the "s0_" prefix used for the input keys and in entries().
    game::SlotReader const slot(in, 0);
    game::readPlayerEntries(slot, *game.player, *game.world);
    game::readWorldEntries(slot, *game.world, *game.player);
    // Gets the whole game and runs last, on a player and world that have already been read.
    game::readProgressionEntries(slot, game, older);
    // Has to run before the checks, which expect a living player with health within the limit set
    // by gear.
    game::settleLoadedPlayer(*game.player);
    checkRanges(*game.player, *game.world, game);
    // Writing starts only after the checks have passed, and goes to a separate store, so the
    // entries being read stay as they were.
    game::SlotWriter writer(out, 0);
    game::writePlayerEntries(writer, *game.player, *game.world);
    game::writeWorldEntries(writer, *game.world, *game.player);
    game::writeProgressionEntries(writer, game);
}

}  // namespace

// Sends one input through three rounds of reading and writing: input to first, first to second,
// second to third. Range checks run in each round, while only the last two results are compared.
extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    // Built on the first input and kept for the life of the process, so the model and its scratch
    // folder are set up once and not for each input.
    static auto* game = [] {
        auto* g = new game::GameModel(fuzz::scratchDir());
        g->world = std::make_unique<game::World>(kWorldTiles, kWorldTiles, kTileSize, game::World::BareGround{});
        g->player = std::make_unique<game::Player>(13, 8);
        return g;
    }();
    // Every input starts from the same bare world and player, so no run
    // depends on the last (a load keeps the village objects it finds).
    game->world = std::make_unique<game::World>(kWorldTiles, kWorldTiles, kTileSize, game::World::BareGround{});
    game->player = std::make_unique<game::Player>(13, 8);
    // Puts the pixel position on the starting tile, at 416 and 256, so that it agrees with tile
    // (13, 8) before anything is read.
    game->player->pixelX = 13.0f * kTileSize;
    game->player->pixelY = 8.0f * kTileSize;

    // All the stores below are given this path and each must start empty. A file appearing there
    // could carry one store's values into the next.
    std::string const none = fuzz::scratchDir() + "/never-written.txt";
    // A short input is padded with empty pieces, and the last piece keeps any further line feeds.
    auto parts = fuzz::split(fuzz::text(data, size), '\n', kEntryCount + 1);
    platform::Prefs input(none, platform::Prefs::PLAIN);
    // Each key is set even when its piece is empty, so the first round meets blank values but
    // never a missing entry.
    for (std::size_t i = 0; i < kEntryCount; ++i) input.putString(std::string("s0_") + kEntries[i], parts[i]);
    platform::Prefs older(none, platform::Prefs::PLAIN);
    older.putString("s0_shop_recipes", parts[kEntryCount]);

    // The later rounds get no older recipes: whatever the first round took from that store has to
    // survive through the entries it wrote.
    platform::Prefs const noOlder(none, platform::Prefs::PLAIN);
    platform::Prefs first(none, platform::Prefs::PLAIN);
    readAndWrite(input, older, first, *game);
    platform::Prefs second(none, platform::Prefs::PLAIN);
    // World and player are not replaced between rounds, so this also tests loading over a game
    // that is already filled.
    readAndWrite(first, noOlder, second, *game);
    platform::Prefs third(none, platform::Prefs::PLAIN);
    readAndWrite(second, noOlder, third, *game);
    // The first result is left out because writing may shorten a float: at six digits 12.3456789
    // becomes 12.3457, which then reads and writes unchanged.
    fuzz::check(entries(second) == entries(third), "the entries changed after a round");
    return 0;
}
