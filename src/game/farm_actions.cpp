/*
 * Carries out a farm action on a tile and reports the sound to play. applyFarmAction checks that
 * world and player exist and then picks till, plant, water or harvest, which use both without
 * checking again. Tilling, planting and harvesting change the plot in farmTiles together with the
 * ground tile, and the two must stay in step; watering changes plots only. Tools in the hotbar
 * shorten some actions and raise experience or yield. Experience is granted before the action's
 * banner is shown, but its level-up text is held back to follow that banner.
 */
#include "game/farm_actions.h"

#include <cstdint>
#include <string>

#include "core/rng.h"
#include "game/banner_colours.h"
#include "game/game_model.h"
#include "game/hotbar.h"
#include "game/watering_cans.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// Chance that a harvest also gives one seed of its crop.
constexpr float kSeedBonusChance = 0.4f;

// The table is read both ways, by seed in cropOfSeed and by crop in seedOfCrop. The first match
// wins, so a seed or crop listed twice would hide its later row.
struct SeedRow {
    ItemType seed;
    ItemType crop;
    int days;
};

constexpr SeedRow kSeeds[] = {
    {ItemType::SEED_WHEAT, ItemType::WHEAT, 3},        {ItemType::SEED_CARROT, ItemType::CARROT, 4},
    {ItemType::SEED_POTATO, ItemType::POTATO, 5},      {ItemType::SEED_HAY, ItemType::HAY, 3},
    {ItemType::SEED_COFFEE, ItemType::COFFEE_BEAN, 5}, {ItemType::SEED_GARLIC, ItemType::GARLIC, 4},
    {ItemType::SEED_ONION, ItemType::ONION, 3},        {ItemType::SEED_LEEK, ItemType::LEEK, 4},
};

// The level-up a grant of experience reported, as the banner after the action's own.
void levelUpBanner(GameModel& game, std::string const& levelUp) {
    if (!levelUp.empty()) game.hud.showBanner("🌟 " + levelUp, kLevelUpColour);
}

FarmOutcome till(GameModel& game, int x, int y) {
    Player const& player = *game.player;
    World& world = *game.world;
    world.ground.setTile(x, y, TileType::Tilled);
    FarmTile& plot = world.farmTiles[tileKey(x, y)];
    // Tilling an existing plot starts it afresh: its crop, days and water are gone.
    plot = FarmTile{};
    plot.state = FarmState::TILLED;

    bool const spaten = hasFarmTool(player, ItemType::SPATEN);
    bool const hoe = hasFarmTool(player, ItemType::HOE);
    std::string text = i18n::tr("farm.tilled", "Feld umgegraben");
    if (spaten)
        text += " " + i18n::tr("farm.by_spaten", "⚡Spaten");
    else if (hoe)
        text += " " + i18n::tr("farm.by_hoe", "⚡Hacke");
    // The SPATEN is tested before the HOE here as in the banner, so a player with both gets 10,
    // not 7.
    std::string const levelUp = game.player->skills.addXp(SkillType::FARMING, spaten ? 10 : hoe ? 7 : 5);
    game.hud.showBanner(text, kInfoColour);
    levelUpBanner(game, levelUp);
    return {"farm_till"};
}

FarmOutcome plant(GameModel& game, int x, int y, std::optional<ItemType> seed) {
    FarmOutcome const outcome{"farm_plant"};
    // Without a seed, or when the player has none left, the planting sound is still returned
    // although the field stays as it was.
    if (!seed) return outcome;
    Player& player = *game.player;
    // The seed is taken before the plot is touched, so a failure here leaves no half-planted tile.
    if (!player.removeItem(*seed, 1)) {
        game.hud.showBanner(i18n::tr("farm.no_seeds", "Keine Samen!"), kInfoColour);
        return outcome;
    }
    World& world = *game.world;
    SeedCrop const grows = cropOfSeed(*seed);
    // Creates the plot when the tile has none; planting doesn't ask whether the ground was tilled.
    FarmTile& plot = world.farmTiles[tileKey(x, y)];
    plot.state = FarmState::PLANTED;
    plot.crop = grows.crop;
    plot.growDays = grows.days;
    plot.daysLeft = grows.days;  // the water a watering left stays
    world.ground.setTile(x, y, TileType::Planted);

    std::string const levelUp = player.skills.addXp(SkillType::FARMING, hasFarmTool(player, ItemType::HOE) ? 7 : 5);
    game.hud.showBanner(i18n::tr("farm.planted", "{{what}} gepflanzt", {{"what", itemName(*seed)}}), kInfoColour);
    levelUpBanner(game, levelUp);
    return outcome;
}

FarmOutcome water(GameModel& game, int x, int y) {
    Player& player = *game.player;
    std::optional<ItemType> const can = bestWateringCan(player);
    // An empty outcome carries a null sound, so the view plays nothing.
    if (!can) return {};
    // This comes before the plots are looked at, so a use that reaches no plot in need of water
    // still goes through and its banner shows 0.
    if (!player.useWater(*can)) {
        game.hud.showBanner(i18n::tr("farm.can_empty", "Gießkanne leer! Fülle sie an Wasser oder Brunnen."),
                            kInfoColour);
        return {};
    }
    World& world = *game.world;
    int watered = 0;
    for (CanOffset const& o : wateringCanOffsets(*can)) {
        // Looks plots up with find, because operator[] would create plots on bare tiles within the
        // can's reach.
        auto it = world.farmTiles.find(tileKey(x + o.dx, y + o.dy));
        if (it == world.farmTiles.end() || !it->second.takesWater()) continue;
        FarmTile& plot = it->second;
        plot.water();
        // Only a plot still DRY after water() is set growing again; other states are kept.
        if (plot.state == FarmState::DRY) plot.state = FarmState::GROWING;
        ++watered;
    }
    // One grant per use, however many plots drank; its level-up goes unsaid.
    if (watered > 0) player.skills.addXp(SkillType::FARMING, 4);
    game.hud.showBanner(i18n::tr("farm.watered", "Gegossen ({{n}}) 💧{{left}}/{{max}}",
                                 {{"n", std::to_string(watered)},
                                  {"left", std::to_string(player.getWaterLevel(*can))},
                                  {"max", std::to_string(player.maxWaterLevel(*can))}}),
                        kInfoColour);
    return {"farm_water"};
}

FarmOutcome harvest(GameModel& game, int x, int y) {
    FarmOutcome const outcome{"farm_harvest"};
    World& world = *game.world;
    auto it = world.farmTiles.find(tileKey(x, y));
    if (it == world.farmTiles.end()) return outcome;
    // Read before harvest() runs, so the seed lookup below doesn't depend on what harvest() leaves
    // in the plot.
    ItemType const crop = it->second.crop;
    ItemType const got = it->second.harvest();
    // Nothing to reap: no draw is made and the ground stays as it is.
    if (got == kNoItem) return outcome;

    Player& player = *game.player;
    bool const scythe = hasFarmTool(player, ItemType::SCYTHE);
    std::uint32_t const r = core::rng().next();
    // A scythe gives 2 to 5, bare hands 2 to 4. For r = 7 that is 3 + 2 = 5 with the scythe and 1
    // + 2 = 3 without.
    int const n = scythe ? static_cast<int>(r & 3u) + 2 : static_cast<int>(r % 3u) + 2;

    // Lives until the function returns, so it covers the crop and the bonus seed alike.
    Player::Reason reason(player, i18n::tr("log.harvested", "geerntet"));
    player.addItem(got, n);
    world.ground.setTile(x, y, TileType::Tilled);
    std::string bonus;
    ItemType const seed = seedOfCrop(crop);
    // A crop without a seed skips the draw, so harvests don't all use the same number of random
    // values.
    if (seed != kNoItem && core::rng().nextFloat() < kSeedBonusChance) {
        player.addItem(seed, 1);
        bonus = "  +1 " + itemName(seed);
    }
    std::string const levelUp = player.skills.addXp(SkillType::FARMING, scythe ? 27 : 18);
    std::string text = i18n::tr("farm.harvested", "{{what}} +{{n}} geerntet",
                                {{"what", itemName(got)}, {"n", std::to_string(n)}});
    if (scythe) text += " " + i18n::tr("farm.by_scythe", "⚡Sichel");
    game.hud.showBanner(text + bonus, kInfoColour);
    levelUpBanner(game, levelUp);
    game.achievements.unlock("first_harvest");
    game.achievements.increment("harvests_100", 1);
    return outcome;
}

}  // namespace

SeedCrop cropOfSeed(ItemType seed) {
    for (SeedRow const& row : kSeeds)
        if (row.seed == seed) return {row.crop, row.days};
    // An item missing from the table grows into itself in 3 days, so planting needs no error path.
    return {seed, 3};
}

ItemType seedOfCrop(ItemType crop) {
    for (SeedRow const& row : kSeeds)
        if (row.crop == crop) return row.seed;
    return kNoItem;
}

bool hasFarmTool(Player const& player, ItemType tool) { return hotbarHolds(player, tool); }

float farmActionDuration(Player const& player, FarmAction action) {
    switch (action) {
    case FarmAction::Till:
        // Tested first, so the SPATEN's 0.5 s wins when both tools are in the hotbar.
        if (hasFarmTool(player, ItemType::SPATEN)) return 0.5f;
        return hasFarmTool(player, ItemType::HOE) ? 0.7f : 1.1f;
    case FarmAction::Plant:
        return hasFarmTool(player, ItemType::HOE) || hasFarmTool(player, ItemType::SPATEN) ? 0.6f : 0.8f;
    case FarmAction::Water:
        return 1.4f;
    case FarmAction::Harvest:
        return hasFarmTool(player, ItemType::SCYTHE) ? 1.4f : 1.8f;
    }
    // Reached only by a value that is none of the four actions; applyFarmAction does nothing for
    // such a value.
    return 1.0f;
}

FarmOutcome applyFarmAction(GameModel& game, int x, int y, FarmAction action, std::optional<ItemType> seed) {
    if (!game.world || !game.player) return {};
    switch (action) {
    case FarmAction::Till: return till(game, x, y);
    case FarmAction::Plant: return plant(game, x, y, seed);
    case FarmAction::Water: return water(game, x, y);
    case FarmAction::Harvest: return harvest(game, x, y);
    }
    return {};
}

}  // namespace game
