// Using a placed object: the one table of what each kind does when the
// player uses it, and the emptying of a fish trap.
#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "core/rng.h"
#include "core/saturate.h"
#include "game/banner_colours.h"
#include "game/hotbar.h"
#include "game/items/item_type.h"
#include "game/merchants.h"
#include "game/states/states.h"
#include "game/substates/gathering_sub_state.h"
#include "game/substates/idle_sub_state.h"
#include "game/view/game_view.h"
#include "game/watering_cans.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace game {

namespace {

using OT = ObjectType;

constexpr std::uint32_t kLootColour = 0xffffdc50u;
constexpr std::uint32_t kWallColour = 0xffc8aa6eu;

void showLevelUp(GameView& view, std::string const& levelUp) {
    if (!levelUp.empty()) view.hud.showBanner("🌟 " + levelUp, kLevelUpColour);
}

// A trap comes back into the backpack whether it caught something or not.
void collectTrap(GameView& view, WorldObject& trap) {
    Player& player = *view.player;
    if (!trap.triggered) {
        player.addItem(ItemType::TRAP, 1);
        view.world->removeObject(&trap);
        view.hud.showBanner(i18n::tr("trap.collected", "Falle eingesammelt"), kInfoColour);
        return;
    }
    int const meat = player.skills.huntingMeatBonus() + static_cast<int>(core::rng().next() & 1u) + 1;
    player.addItem(ItemType::RABBIT_FUR, 1);
    player.addItem(ItemType::RABBIT_MEAT, meat);
    player.addItem(ItemType::TRAP, 1);
    view.world->removeObject(&trap);
    std::string const levelUp = player.skills.addXp(SkillType::HUNTING, 25);
    view.hud.showBanner(
        i18n::tr("trap.caught", "Hase gefangen! Fell +1, Fleisch +{{n}}", {{"n", std::to_string(meat)}}),
        kInfoColour);
    showLevelUp(view, levelUp);
}

void collectBearTrap(GameView& view, WorldObject& trap) {
    Player& player = *view.player;
    if (!trap.triggered) {
        player.addItem(ItemType::BEAR_TRAP, 1);
        view.world->removeObject(&trap);
        view.hud.showBanner(i18n::tr("beartrap.collected", "Bärenfalle eingesammelt"), kInfoColour);
        return;
    }
    std::uint32_t const r1 = core::rng().next();
    std::uint32_t const r2 = core::rng().next();
    player.addItem(ItemType::BEAR_FUR, 2);
    player.addItem(ItemType::BEAR_MEAT, player.skills.huntingMeatBonus() + static_cast<int>(r1 % 3u) + 2);
    player.addItem(ItemType::BEAR_TOOTH, static_cast<int>(r2 & 1u) + 1);
    player.addItem(ItemType::BEAR_TRAP, 1);
    view.world->removeObject(&trap);
    std::string const levelUp = player.skills.addXp(SkillType::HUNTING, 60);
    view.hud.showBanner(i18n::tr("beartrap.caught", "Bär gefangen!"), kInfoColour);
    showLevelUp(view, levelUp);
}

// The first can of the hotbar in the cans' own order, the bucket first.
void fillCanAtWell(GameView& view) {
    Player& player = *view.player;
    for (ItemType can : allWateringCans()) {
        if (!hotbarHolds(player, can)) continue;
        player.fillWateringCan(can);
        std::string const full = std::to_string(player.maxWaterLevel(can));
        view.hud.showBanner(i18n::tr("water.can_filled", "Gießkanne befüllt 💧{{n}}/{{n}}", {{"n", full}}),
                            kInfoColour);
        return;
    }
    view.hud.showBanner(i18n::tr("water.no_can", "Keine Gießkanne in der Hotbar!"), kInfoColour);
}

void emptyLootBag(GameView& view, WorldObject& bag) {
    Player& player = *view.player;
    std::string list;
    {
        Player::Reason reason(player, i18n::tr("log.loot", "Beute"));
        // A bag read from a save may hold rows that are no items or no
        // count; they would take from the backpack instead of giving.
        for (auto const& [item, count] : bag.loot) {
            if (static_cast<int>(item) < 0 || static_cast<int>(item) >= kItemCount || count <= 0) continue;
            player.addItem(item, count);
            if (!list.empty()) list += ", ";
            list += std::string(itemInfo(item).icon) + " " + itemName(item) + " ×" + std::to_string(count);
        }
    }
    view.world->removeObject(&bag);
    view.soundManager.play("complete");
    view.hud.showBanner(i18n::tr("loot.found", "Beute: {{what}}", {{"what", list}}), kLootColour);
}

// Ripe trees are picked, growing ones tell their days, young ones want water.
void useFruitTree(GameView& view, WorldObject& tree) {
    Player& player = *view.player;
    if (tree.growthStage == 3) {
        ItemType const fruit = tree.harvestFruit();
        if (fruit == kNoItem) return;
        int const n = static_cast<int>(core::rng().next() % 3u) + 2;
        player.addItem(fruit, n);
        player.skills.addXp(SkillType::FARMING, 18);  // a level-up here goes without a banner
        view.hud.showBanner(i18n::tr("fruit.harvested", "{{icon}} {{what}} ×{{n}} geerntet!",
                                     {{"icon", itemInfo(fruit).icon}, {"what", itemName(fruit)},
                                      {"n", std::to_string(n)}}),
                            kInfoColour);
        view.soundManager.play("complete");
        return;
    }
    if (tree.growthStage > 1) {
        view.hud.showBanner(i18n::tr("fruit.growing", "Baum wächst… ({{n}} Tage bis zur Ernte)",
                                     {{"n", std::to_string(tree.fruitDaysLeft)}}),
                            kInfoColour);
        return;
    }
    if (tree.fruitWatered) {
        view.hud.showBanner(i18n::tr("fruit.already_watered", "Heute schon gegossen!"), kInfoColour);
        return;
    }
    // Every slot of one kind shares that kind's water, so the first kind in
    // the hotbar that still has some gives the charge.
    for (ItemType can : allWateringCans()) {
        if (!hotbarHolds(player, can) || player.getWaterLevel(can) <= 0) continue;
        player.useWater(can);
        tree.fruitWatered = true;
        view.hud.showBanner(i18n::tr("fruit.watered", "💧 Baum gegossen!"), kInfoColour);
        return;
    }
    view.hud.showBanner(i18n::tr("fruit.no_water", "Gießkanne leer oder nicht in Hotbar!"), kInfoColour);
}

void showWallStrength(GameView& view, WorldObject const& wall) {
    if (buildingIndestructible(wall.type)) {
        view.hud.showBanner(i18n::tr("wall.iron_info", "🧱 Eisenmauer — unzerstörbar"), kWallColour);
    } else {
        view.hud.showBanner(
            i18n::tr("wall.brick_info", "🧱 Ziegelmauer — {{hp}} Leben", {{"hp", std::to_string(wall.buildingHealth)}}),
            kWallColour);
    }
}

void swingWallGate(GameView& view, WorldObject& gate) {
    bool const open = !gate.gateOpen();
    view.world->setGateOpen(gate, open);
    view.soundManager.play(open ? "ui_open" : "ui_close");
    view.hud.showBanner(open ? i18n::tr("wall.gate_opened", "🚪 Mauertor offen")
                             : i18n::tr("wall.gate_closed", "🚪 Mauertor zu"),
                        kWallColour);
}

MerchantKind merchantKind(ObjectType kind) {
    switch (kind) {
    case OT::JEWELER_NPC: return MerchantKind::Jeweler;
    case OT::WOOD_NPC: return MerchantKind::Wood;
    case OT::COOK_NPC: return MerchantKind::Cook;
    case OT::ARMORER_NPC: return MerchantKind::Armorer;
    default: return MerchantKind::Shop;
    }
}

}  // namespace

void IdleSubState::interact(ObjectType kind, int x, int y) {
    if (!view.world || !view.player) return;
    faceToward(x, y);
    WorldObject* const o = view.world->objectAt(x, y);
    // A broken building does nothing but ask for its repair, whatever it is.
    if (o && isDamageableBuilding(o->type) && o->buildingHealth <= 0) {
        openScreen(makeRepairState(view, o));
        return;
    }
    auto pick = [this](WorldObject* object) {
        next.reset();
        pendingScreen.reset();
        selected = object;
        done = true;
    };

    switch (kind) {
    // Screens that need no object.
    case OT::SHOP_NPC:
    case OT::JEWELER_NPC:
    case OT::WOOD_NPC:
    case OT::COOK_NPC:
    case OT::ARMORER_NPC: openScreen(makeMerchantState(view, merchantKind(kind))); return;
    case OT::QUEST_ROBOT: openScreen(makeQuestState(view)); return;
    case OT::JOB_BOARD: openScreen(makeJobBoardState(view)); return;
    case OT::ARCADE: openScreen(makeArcadeState(view)); return;
    case OT::SLOT_MACHINE: openScreen(makeSlotMachineState(view)); return;
    case OT::MORRIS_MACHINE: openScreen(makeMorrisState(view)); return;
    case OT::BASKETBALL_MACHINE: openScreen(makeBasketballState(view)); return;
    case OT::TROPHY_STATUE: openScreen(makeAchievementState(view)); return;
    case OT::MINE_ENTRANCE:
        openScreen(makeMineState(view, o && o->type == OT::MINE_ENTRANCE ? o->growthStage : 0));
        return;
    default: break;
    }

    // Everything else works on the object itself.
    if (!o) return;
    if (kindInfo(kind).gatherable) {
        follow(std::make_unique<GatheringSubState>(view, x, y));
        return;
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
    case OT::ALCHEMY_BENCH:
        openScreen(makeCraftingState(view, o->craftingStation(), o->craftManager.get(), o));
        break;
    case OT::CHEST: openScreen(makeChestState(view, o)); break;
    case OT::TRAP:
        collectTrap(view, *o);
        done = true;
        break;
    case OT::BEAR_TRAP:
        collectBearTrap(view, *o);
        done = true;
        break;
    case OT::WELL:
        fillCanAtWell(view);
        openScreen(makeWellState(view, o));
        break;
    case OT::CHICKEN_COOP: openScreen(makeChickenCoopState(view, o)); break;
    case OT::COW_BARN: openScreen(makeCowBarnState(view, o)); break;
    case OT::PIG_BARN: openScreen(makePigBarnState(view, o)); break;
    case OT::SHEEP_PEN: openScreen(makeSheepPenState(view, o)); break;
    case OT::BEE_HIVE: openScreen(makeBeeHiveState(view, o)); break;
    case OT::HORSE_STABLE: openScreen(makeHorseStableState(view, o)); break;
    case OT::TELEPORTER: openScreen(makeTeleporterState(view, o)); break;
    case OT::SOCKET_BENCH: openScreen(makeSocketBenchState(view, o)); break;
    case OT::WINDMILL: openScreen(makeWindmillState(view, o)); break;
    case OT::LOOT_BAG:
        emptyLootBag(view, *o);
        done = true;
        break;
    case OT::FRUIT_TREE_APPLE:
    case OT::FRUIT_TREE_PEAR:
    case OT::FRUIT_TREE_CHERRY:
    case OT::FRUIT_TREE_PLUM:
        useFruitTree(view, *o);
        done = true;
        break;
    case OT::SPRINKLER:
    case OT::COPPER_SPRINKLER:
    case OT::SILVER_SPRINKLER:
    case OT::BRASS_SPRINKLER:
    case OT::GOLD_SPRINKLER: openScreen(makeFarmTileState(view, o->x(), o->y())); break;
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
        showWallStrength(view, *o);
        pick(o);
        break;
    case OT::WALL_GATE:
        faceToward(o->x(), o->y());
        swingWallGate(view, *o);
        pick(o);
        break;
    case OT::HOUSE:
        if (o->isConstructed()) {
            openScreen(makeHouseMenuState(view, o));
        } else {
            view.hud.showBanner(i18n::tr("house.under_construction", "Haus wird noch gebaut ({{n}} Tage)",
                                         {{"n", std::to_string(o->constructionDaysLeft)}}),
                                kInfoColour);
            done = true;
        }
        break;
    case OT::TORCH:
    case OT::BONFIRE:
    case OT::LANTERN_IRON:
    case OT::LANTERN_GOLD:
        // Picked up to be set down elsewhere: nothing to pay, nothing taken.
        openScreen(makeBuildingState(view, o->type, {}, o, false));
        break;
    default:
        // The hut, the stump and kinds without use; fish traps are emptied
        // from the water.
        break;
    }
}

void IdleSubState::interactFishTrap(WorldObject& trap) {
    if (!view.world || !view.player) return;
    faceToward(trap.x(), trap.y());
    bool const salmon = trap.type == OT::FISH_TRAP_SALMON;
    if (!salmon && trap.type != OT::FISH_TRAP_CRAB) return;
    if (trap.fishCaught < 1) {
        view.hud.showBanner(i18n::tr("fishtrap.empty", "Noch nichts gefangen..."), kInfoColour);
        return;
    }
    Player& player = *view.player;
    int const n = trap.fishCaught;
    trap.fishCaught = 0;
    std::string const count = std::to_string(n);
    if (salmon) {
        if (core::rng().nextFloat() < 0.15f) {
            player.addItem(ItemType::FISH_RARE, 1);
            if (n > 1) player.addItem(ItemType::FISH_MEDIUM, n - 1);
        } else {
            player.addItem(ItemType::FISH_MEDIUM, n);
        }
        view.hud.showBanner(i18n::tr("fishtrap.salmon", "Lachskorb: {{n}} Fisch(e)! 🐟", {{"n", count}}),
                            kInfoColour);
    } else {
        player.addItem(ItemType::CRAB, n);
        view.hud.showBanner(i18n::tr("fishtrap.crab", "Krebskorb: {{n}} Krebs(e)! 🦀", {{"n", count}}),
                            kInfoColour);
    }
    view.soundManager.play("complete");
    // The catch of a trap read from a save is not bounded.
    long long const xp = 10LL * n;
    showLevelUp(view, player.skills.addXp(SkillType::FISHING, xp > INT_MAX ? INT_MAX : static_cast<int>(xp)));

    trap.hitsLeft = core::addSaturated(trap.hitsLeft, -1);
    if (trap.hitsLeft > 0) return;
    std::string const name =
        salmon ? i18n::tr("fishtrap.name_salmon", "Lachskorb") : i18n::tr("fishtrap.name_crab", "Krebskorb");
    view.world->removeObject(&trap);
    view.hud.showBanner(i18n::tr("fishtrap.broken", "{{what}} ist kaputt gegangen!", {{"what", name}}),
                        kInfoColour);
}

}  // namespace game
