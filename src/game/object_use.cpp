// Using a placed object: the one table of what each kind does when the
// player uses it, and the emptying of a fish trap.
#include "game/object_use.h"

#include <climits>
#include <cstdint>
#include <map>
#include <string>

#include "core/rng.h"
#include "core/saturate.h"
#include "game/banner_colours.h"
#include "game/game_model.h"
#include "game/hotbar.h"
#include "game/inventory_full.h"
#include "game/items/item_type.h"
#include "game/kinds/object_kinds.h"
#include "game/merchants.h"
#include "game/watering_cans.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace game {

namespace {

using OT = ObjectType;

constexpr std::uint32_t kLootColour = 0xffffdc50u;
constexpr std::uint32_t kWallColour = 0xffc8aa6eu;

// Fills in only the kind and the object. Callers add what their screen needs, such as merchant,
// index or station, before they hand the request to open. The object stays null for screens that
// belong to no placed object.
ScreenRequest screenOf(ScreenKind kind, WorldObject* object = nullptr) {
    ScreenRequest r;
    r.kind = kind;
    r.object = object;
    return r;
}

// The text comes from addXp, and an empty one posts nothing, so callers can pass the result on
// without a check. They post their own banner first and this one after it.
void showLevelUp(GameModel& game, std::string const& levelUp) {
    if (!levelUp.empty()) game.hud.showBanner("🌟 " + levelUp, kLevelUpColour);
}

// A trap comes back into the backpack whether it caught something or not.
void collectTrap(GameModel& game, core::Rng& rng, WorldObject& trap) {
    // useObject returns early without a world or a player, so both are dereferenced here without a
    // check.
    Player& player = *game.player;
    if (!trap.triggered) {
        player.addItem(ItemType::TRAP, 1);
        game.world->objects.remove(&trap);
        game.hud.showBanner(i18n::tr("trap.collected", "Falle eingesammelt"), kInfoColour);
        return;
    }
    // The low bit of the draw adds 0 or 1 to a base of 1: with a bonus of 2 and a draw of 7 that
    // is 2 + 1 + 1 = 4 meat. The bonus is read before addXp below, so a level gained by this catch
    // cannot raise its own meat.
    int const meat = player.skills.huntingMeatBonus() + static_cast<int>(rng.next() & 1u) + 1;
    player.addItem(ItemType::RABBIT_FUR, 1);
    player.addItem(ItemType::RABBIT_MEAT, meat);
    player.addItem(ItemType::TRAP, 1);
    // Nothing reads the trap after its removal, neither here nor in useObject, which only sets
    // finished. Keep any new use of it above this line.
    game.world->objects.remove(&trap);
    std::string const levelUp = player.skills.addXp(SkillType::HUNTING, 25);
    game.hud.showBanner(
        i18n::tr("trap.caught", "Hase gefangen! Fell +1, Fleisch +{{n}}", {{"n", std::to_string(meat)}}),
        kInfoColour);
    showLevelUp(game, levelUp);
}

void collectBearTrap(GameModel& game, core::Rng& rng, WorldObject& trap) {
    Player& player = *game.player;
    if (!trap.triggered) {
        player.addItem(ItemType::BEAR_TRAP, 1);
        game.world->objects.remove(&trap);
        game.hud.showBanner(i18n::tr("beartrap.collected", "Bärenfalle eingesammelt"), kInfoColour);
        return;
    }
    // Two separate statements fix the order of the draws: the first decides the meat, the second
    // the teeth. Drawing inside the addItem calls in another order would change the results for
    // the same seed. A trap that has not triggered draws nothing.
    std::uint32_t const r1 = rng.next();
    std::uint32_t const r2 = rng.next();
    player.addItem(ItemType::BEAR_FUR, 2);
    // The remainder is 0 to 2, so this gives 2 to 4 meat plus the bonus: a draw of 11 leaves 2,
    // which with a bonus of 1 makes 5.
    player.addItem(ItemType::BEAR_MEAT, player.skills.huntingMeatBonus() + static_cast<int>(r1 % 3u) + 2);
    // An odd draw gives two teeth, an even one gives one.
    player.addItem(ItemType::BEAR_TOOTH, static_cast<int>(r2 & 1u) + 1);
    player.addItem(ItemType::BEAR_TRAP, 1);
    game.world->objects.remove(&trap);
    std::string const levelUp = player.skills.addXp(SkillType::HUNTING, 60);
    game.hud.showBanner(i18n::tr("beartrap.caught", "Bär gefangen!"), kInfoColour);
    showLevelUp(game, levelUp);
}

// The first can of the hotbar in the cans' own order, the bucket first.
void fillCanAtWell(GameModel& game) {
    Player& player = *game.player;
    // The search ends at the first kind found in the hotbar, however much water it already holds.
    // The banner below appears only when the hotbar holds none of the kinds.
    for (ItemType can : allWateringCans()) {
        if (!hotbarHolds(player, can)) continue;
        fillWateringCan(game, can);
        return;
    }
    game.hud.showBanner(i18n::tr("water.no_can", "Keine Gießkanne in der Hotbar!"), kInfoColour);
}

// What the backpack holds of each row leaves the bag; a bag with a rest
// left stays where it is, holding only that rest.
void emptyLootBag(GameModel& game, RuleOutcome& out, WorldObject& bag) {
    Player& player = *game.player;
    std::string list;
    // Ordered by item value, so the item named in the notice at the end is the lowest one left
    // over, not the first one the bag listed.
    std::map<ItemType, int> rest;
    {
        // Lives only for the inner block, so the reason covers the additions of the loop and has
        // ended before any banner is posted.
        Player::Reason reason(player, i18n::tr("log.loot", "Beute"));
        // A bag read from a save may hold rows that are no items or no
        // count; they would take from the backpack instead of giving.
        for (auto const& [item, count] : bag.loot) {
            // A skipped row is not put into the rest either, so it is gone once the bag is removed
            // or its loot replaced.
            if (static_cast<int>(item) < 0 || static_cast<int>(item) >= kItemCount || count <= 0) continue;
            // addWhatFits tells how many were taken: with 10 in the bag and room for 6, 6 go to
            // the player and 4 into the rest.
            int const given = player.addWhatFits(item, count);
            if (given < count) rest[item] = count - given;
            // A row of which nothing fitted is already in the rest and must not appear in the
            // banner. An empty list beside a filled rest therefore means that nothing at all was
            // taken.
            if (given < 1) continue;
            if (!list.empty()) list += ", ";
            list += std::string(itemInfo(item).icon) + " " + itemName(item) + " ×" + std::to_string(given);
        }
    }
    // An empty bag (one read from a save) still goes with its sound and banner.
    if (!list.empty() || rest.empty()) {
        out.playSound("complete");
        game.hud.showBanner(i18n::tr("loot.found", "Beute: {{what}}", {{"what", list}}), kLootColour);
    }
    if (rest.empty()) {
        game.world->objects.remove(&bag);
        return;
    }
    // Read before the move below, after which the contents of the rest can no longer be relied on.
    ItemType const first = rest.begin()->first;
    bag.loot = std::move(rest);
    showInventoryFull(game.hud, first);
}

// Ripe trees are picked, growing ones tell their days, young ones want water.
void useFruitTree(GameModel& game, core::Rng& rng, RuleOutcome& out, WorldObject& tree) {
    if (tree.growthStage == 3) {
        // The harvest returns an outcome of its own, and only its sounds are carried over.
        // useObject sets finished for every use of a tree.
        RuleOutcome const picked = harvestFruitTree(game, rng, tree);
        for (char const* sound : picked.sounds) out.playSound(sound);
        return;
    }
    if (tree.growthStage > 1) {
        game.hud.showBanner(i18n::tr("fruit.growing", "Baum wächst… ({{n}} Tage bis zur Ernte)",
                                     {{"n", std::to_string(tree.fruitDaysLeft)}}),
                            kInfoColour);
        return;
    }
    // The limit of one watering a day is kept here. waterFruitTree does not look at this flag, so
    // a direct caller would spend a charge on a tree that is already watered.
    if (tree.fruitWatered) {
        game.hud.showBanner(i18n::tr("fruit.already_watered", "Heute schon gegossen!"), kInfoColour);
        return;
    }
    // The result can be ignored because the call posts a banner for success and for failure alike.
    waterFruitTree(game, tree);
}

// The type decides whether a wall counts as indestructible; its health is shown only for the
// others.
void showWallStrength(GameModel& game, WorldObject const& wall) {
    if (buildingIndestructible(wall.type)) {
        game.hud.showBanner(i18n::tr("wall.iron_info", "🧱 Eisenmauer — unzerstörbar"), kWallColour);
    } else {
        game.hud.showBanner(
            i18n::tr("wall.brick_info", "🧱 Ziegelmauer — {{hp}} Leben", {{"hp", std::to_string(wall.buildingHealth)}}),
            kWallColour);
    }
}

void swingWallGate(GameModel& game, RuleOutcome& out, WorldObject& gate) {
    // The target state is worked out once, before the change, and then drives the object, the
    // sound and the banner. Calling gateOpen again after setGateOpen would give the new state and
    // turn the messages around.
    bool const open = !gate.gateOpen();
    game.world->objects.setGateOpen(gate, open);
    out.playSound(open ? "ui_open" : "ui_close");
    game.hud.showBanner(open ? i18n::tr("wall.gate_opened", "🚪 Mauertor offen")
                             : i18n::tr("wall.gate_closed", "🚪 Mauertor zu"),
                        kWallColour);
}

MerchantKind merchantKind(ObjectType kind) {
    switch (kind) {
    case OT::JEWELER_NPC: return MerchantKind::Jeweler;
    case OT::WOOD_NPC: return MerchantKind::Wood;
    case OT::COOK_NPC: return MerchantKind::Cook;
    case OT::ARMORER_NPC: return MerchantKind::Armorer;
    // Only the five merchant kinds listed in useObject arrive here, so this stands for SHOP_NPC. A
    // new merchant needs a case both here and there.
    default: return MerchantKind::Shop;
    }
}

}  // namespace

RuleOutcome harvestFruitTree(GameModel& game, core::Rng& rng, WorldObject& tree) {
    RuleOutcome out;
    // This call both tests and picks the tree. For a tree with nothing to give it returns kNoItem,
    // and the method leaves before the draw, so rng does not advance.
    ItemType const fruit = tree.harvestFruit();
    if (fruit == kNoItem) return out;
    Player& player = *game.player;
    // The remainder of 0 to 2 plus 2 gives 2 to 4 fruit: a draw of 8 leaves 2 and makes 4.
    int const n = static_cast<int>(rng.next() % 3u) + 2;
    player.addItem(fruit, n);
    player.skills.addXp(SkillType::FARMING, 18);  // a level-up here goes without a banner
    game.hud.showBanner(i18n::tr("fruit.harvested", "{{icon}} {{what}} ×{{n}} geerntet!",
                                 {{"icon", itemInfo(fruit).icon}, {"what", itemName(fruit)}, {"n", std::to_string(n)}}),
                        kInfoColour);
    out.playSound("complete");
    return out;
}

bool waterFruitTree(GameModel& game, WorldObject& tree) {
    Player& player = *game.player;
    // Every slot of one kind shares that kind's water, so the first kind in
    // the hotbar that still has some gives the charge.
    for (ItemType can : allWateringCans()) {
        // An empty can does not end the search: with the first kind at 0 and the second at 3, the
        // second one pays.
        if (!hotbarHolds(player, can) || player.getWaterLevel(can) <= 0) continue;
        player.useWater(can);
        tree.fruitWatered = true;
        game.hud.showBanner(i18n::tr("fruit.watered", "💧 Baum gegossen!"), kInfoColour);
        return true;
    }
    game.hud.showBanner(i18n::tr("fruit.no_water", "Gießkanne leer oder nicht in Hotbar!"), kInfoColour);
    return false;
}

void fillWateringCan(GameModel& game, ItemType can) {
    // Unlike the helpers above, this is also open to callers outside useObject, so it checks the
    // player itself.
    if (!game.player) return;
    Player& player = *game.player;
    player.fillWateringCan(can);
    // The can was just filled to its maximum, so one number serves both places in the text: a
    // maximum of 10 reads 10/10.
    std::string const full = std::to_string(player.maxWaterLevel(can));
    game.hud.showBanner(i18n::tr("water.can_filled", "Gießkanne befüllt 💧{{n}}/{{n}}", {{"n", full}}), kInfoColour);
}

// Decides in three stages: a broken building, then the kinds that need no object, then those that
// work on the object found. The caller's kind steers both switches and may differ from the type of
// the object on the tile.
UseOutcome useObject(GameModel& game, core::Rng& rng, ObjectType kind, int x, int y) {
    UseOutcome out;
    if (!game.world || !game.player) return out;
    // Happens before any decision, so the player turns even when the use then does nothing.
    faceToward(*game.player, x, y);
    WorldObject* const o = game.world->objects.objectAt(x, y);
    // Sets the screen and finished together. Branches that open no screen and pick nothing have to
    // set finished themselves.
    auto open = [&out](ScreenRequest request) {
        out.openScreen(request);
        out.finished = true;
    };
    // A broken building does nothing but ask for its repair, whatever it is.
    if (o && isDamageableBuilding(o->type) && o->buildingHealth <= 0) {
        // Judged by the object's own type, not by the kind passed in. It has to stay ahead of the
        // switches, or a station or gate with no health left could still be used.
        open(screenOf(ScreenKind::Repair, o));
        return out;
    }
    auto pick = [&out](WorldObject* object) {
        out.selected = object;
        out.finished = true;
    };

    // Each case returns, because the object may still be null here; the null check follows only
    // after this switch.
    switch (kind) {
    // Screens that need no object.
    case OT::SHOP_NPC:
    case OT::JEWELER_NPC:
    case OT::WOOD_NPC:
    case OT::COOK_NPC:
    case OT::ARMORER_NPC: {
        ScreenRequest r = screenOf(ScreenKind::Merchant);
        r.merchant = merchantKind(kind);
        open(r);
        return out;
    }
    case OT::QUEST_ROBOT: open(screenOf(ScreenKind::Quest)); return out;
    case OT::JOB_BOARD: open(screenOf(ScreenKind::JobBoard)); return out;
    case OT::ARCADE: open(screenOf(ScreenKind::Arcade)); return out;
    case OT::SLOT_MACHINE: open(screenOf(ScreenKind::SlotMachine)); return out;
    case OT::MORRIS_MACHINE: open(screenOf(ScreenKind::Morris)); return out;
    case OT::BASKETBALL_MACHINE: open(screenOf(ScreenKind::Basketball)); return out;
    case OT::TROPHY_STATUE: open(screenOf(ScreenKind::Achievements)); return out;
    case OT::MINE_ENTRANCE: {
        ScreenRequest r = screenOf(ScreenKind::Mine);
        // growthStage is read only from a real entrance, since other objects use it differently, a
        // fruit tree for its ripeness. Without an entrance on the tile the index is 0.
        r.index = o && o->type == OT::MINE_ENTRANCE ? o->growthStage : 0;
        open(r);
        return out;
    }
    default: break;
    }

    // Everything else works on the object itself.
    if (!o) return out;
    // Only asks for gathering and changes nothing in the world. A gatherable kind leaves here, so
    // a case for it in the switch below would never run.
    if (kindInfo(kind).gatherable) {
        out.gather = true;
        out.finished = true;
        return out;
    }
    switch (kind) {
    case OT::WORKBENCH:
    case OT::FURNACE:
    case OT::TEXTILE_BENCH:
    case OT::BLACKSMITH:
    case OT::CAMPFIRE:
    case OT::CARPENTER:
    case OT::ROASTERY:
    case OT::JEWELRY_BENCH:
    case OT::ALCHEMY_BENCH: {
        ScreenRequest r = screenOf(ScreenKind::Crafting, o);
        r.station = o->craftingStation();
        // The object keeps the manager and the screen gets a plain pointer, which is valid only as
        // long as the object stands.
        r.craftManager = o->craftManager.get();
        open(r);
        break;
    }
    case OT::CHEST: open(screenOf(ScreenKind::Chest, o)); break;
    case OT::TRAP:
        collectTrap(game, rng, *o);
        out.finished = true;
        break;
    case OT::BEAR_TRAP:
        collectBearTrap(game, rng, *o);
        out.finished = true;
        break;
    case OT::WELL:
        // The can is filled during this call, so the requested screen already finds it full.
        fillCanAtWell(game);
        open(screenOf(ScreenKind::Well, o));
        break;
    case OT::CHICKEN_COOP: open(screenOf(ScreenKind::ChickenCoop, o)); break;
    case OT::COW_BARN: open(screenOf(ScreenKind::CowBarn, o)); break;
    case OT::PIG_BARN: open(screenOf(ScreenKind::PigBarn, o)); break;
    case OT::SHEEP_PEN: open(screenOf(ScreenKind::SheepPen, o)); break;
    case OT::BEE_HIVE: open(screenOf(ScreenKind::BeeHive, o)); break;
    case OT::HORSE_STABLE: open(screenOf(ScreenKind::HorseStable, o)); break;
    case OT::TELEPORTER: open(screenOf(ScreenKind::Teleporter, o)); break;
    case OT::SOCKET_BENCH: open(screenOf(ScreenKind::SocketBench, o)); break;
    case OT::WINDMILL: open(screenOf(ScreenKind::Windmill, o)); break;
    case OT::LOOT_BAG:
        // The bag may have been removed when this returns, so the object must not be used after
        // it.
        emptyLootBag(game, out, *o);
        out.finished = true;
        break;
    case OT::FRUIT_TREE_APPLE:
    case OT::FRUIT_TREE_PEAR:
    case OT::FRUIT_TREE_CHERRY:
    case OT::FRUIT_TREE_PLUM:
        useFruitTree(game, rng, out, *o);
        out.finished = true;
        break;
    case OT::SPRINKLER:
    case OT::COPPER_SPRINKLER:
    case OT::SILVER_SPRINKLER:
    case OT::BRASS_SPRINKLER:
    case OT::GOLD_SPRINKLER: {
        ScreenRequest r = screenOf(ScreenKind::FarmTile);
        // The cell comes from the object itself, not from the x and y that were passed in.
        r.x = o->x();
        r.y = o->y();
        open(r);
        break;
    }
    case OT::FENCE:
    case OT::FENCE_CORNER:
    case OT::GATE:
    case OT::TESLA_COIL:
    case OT::TESLA_COIL_2:
    case OT::TESLA_COIL_3: pick(o); break;
    case OT::WALL_IRON:
    case OT::WALL_IRON_CORNER:
    case OT::WALL_BRICK:
    case OT::WALL_BRICK_CORNER:
        showWallStrength(game, *o);
        pick(o);
        break;
    case OT::WALL_GATE:
        // The turn at the top was toward the used tile; this one is toward the gate's own cell.
        faceToward(*game.player, o->x(), o->y());
        swingWallGate(game, out, *o);
        pick(o);
        break;
    case OT::HOUSE:
        if (o->isConstructed()) {
            open(screenOf(ScreenKind::HouseMenu, o));
        } else {
            game.hud.showBanner(i18n::tr("house.under_construction", "Haus wird noch gebaut ({{n}} Tage)",
                                         {{"n", std::to_string(o->constructionDaysLeft)}}),
                                kInfoColour);
            // No screen is opened for an unfinished house, so finished is set by hand to mark the
            // press as handled.
            out.finished = true;
        }
        break;
    case OT::TORCH:
    case OT::BONFIRE:
    case OT::LANTERN_IRON:
    case OT::LANTERN_GOLD: {
        // Picked up to be set down elsewhere: nothing to pay, nothing taken.
        ScreenRequest r = screenOf(ScreenKind::Building, o);
        r.objectType = o->type;
        r.fromStock = false;
        open(r);
        break;
    }
    default:
        // The hut, the stump and kinds without use; fish traps are emptied
        // from the water.
        break;
    }
    // For a kind that fell to the default, neither a screen, gathering nor a selection has been
    // asked for, and finished was not set.
    return out;
}

RuleOutcome emptyFishTrap(GameModel& game, core::Rng& rng, WorldObject& trap) {
    RuleOutcome out;
    if (!game.world || !game.player) return out;
    faceToward(*game.player, trap.x(), trap.y());
    bool const salmon = trap.type == OT::FISH_TRAP_SALMON;
    // Any type but the two traps is turned away here, before its catch is touched, though the
    // player has already turned toward it.
    if (!salmon && trap.type != OT::FISH_TRAP_CRAB) return out;
    if (trap.fishCaught < 1) {
        game.hud.showBanner(i18n::tr("fishtrap.empty", "Noch nichts gefangen..."), kInfoColour);
        return out;
    }
    Player& player = *game.player;
    // Kept in a local because the trap's own count is cleared next, while the items, the banner
    // and the experience still need it.
    int const n = trap.fishCaught;
    trap.fishCaught = 0;
    std::string const count = std::to_string(n);
    if (salmon) {
        // One draw decides for the whole catch, not for each fish: with 4 caught, a hit gives 1
        // FISH_RARE and 3 FISH_MEDIUM, a miss 4 FISH_MEDIUM. The crab trap draws nothing.
        if (rng.nextFloat() < 0.15f) {
            player.addItem(ItemType::FISH_RARE, 1);
            if (n > 1) player.addItem(ItemType::FISH_MEDIUM, n - 1);
        } else {
            player.addItem(ItemType::FISH_MEDIUM, n);
        }
        game.hud.showBanner(i18n::tr("fishtrap.salmon", "Lachskorb: {{n}} Fisch(e)! 🐟", {{"n", count}}),
                            kInfoColour);
    } else {
        player.addItem(ItemType::CRAB, n);
        game.hud.showBanner(i18n::tr("fishtrap.crab", "Krebskorb: {{n}} Krebs(e)! 🦀", {{"n", count}}),
                            kInfoColour);
    }
    out.playSound("complete");
    // The catch of a trap read from a save is not bounded.
    long long const xp = 10LL * n;
    // Each animal is worth 10 experience, so 3 give 30. A count of 300,000,000 would make
    // 3,000,000,000, which is cut to INT_MAX before the cast.
    showLevelUp(game, player.skills.addXp(SkillType::FISHING, xp > INT_MAX ? INT_MAX : static_cast<int>(xp)));

    // Only an emptying that yielded something wears the trap, as an empty one returned earlier.
    // The saturated sum keeps a count already at the lowest int from wrapping round to a large
    // positive one.
    trap.hitsLeft = core::addSaturated(trap.hitsLeft, -1);
    if (trap.hitsLeft > 0) return out;
    std::string const name =
        salmon ? i18n::tr("fishtrap.name_salmon", "Lachskorb") : i18n::tr("fishtrap.name_crab", "Krebskorb");
    // The last use of the trap. The name for the banner was chosen from the local flag, so nothing
    // needs the object any more.
    game.world->objects.remove(&trap);
    game.hud.showBanner(i18n::tr("fishtrap.broken", "{{what}} ist kaputt gegangen!", {{"what", name}}),
                        kInfoColour);
    return out;
}

}  // namespace game
