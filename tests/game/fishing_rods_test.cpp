// The rods: which one the hotbar offers, how long each casts, and the one
// table of what a cast lands, at its edges and in single precision, and a
// cast landing on a model without a window.
#include "game/fishing_rods.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/game_model.h"
#include "game/player.h"
#include "game/skills.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;

TEST(FishingRodsTest, TheBestHeldRodOfTheHotbarWinsBrassRightAboveThePlainRod) {
    struct Case {
        char const* what;
        std::vector<ItemType> held;    // in the hotbar and in the backpack
        std::vector<ItemType> sold;    // in the hotbar only
        std::vector<ItemType> stored;  // in the backpack only
        std::optional<ItemType> best;
    };
    Case const cases[] = {
        {"no rod at all", {ItemType::AXE}, {}, {}, std::nullopt},
        {"the plain rod", {ItemType::FISHING_ROD}, {}, {}, ItemType::FISHING_ROD},
        {"brass beats plain", {ItemType::FISHING_ROD, ItemType::BRASS_ROD}, {}, {}, ItemType::BRASS_ROD},
        {"copper beats brass", {ItemType::BRASS_ROD, ItemType::COPPER_ROD}, {}, {}, ItemType::COPPER_ROD},
        {"silver beats copper", {ItemType::COPPER_ROD, ItemType::SILVER_ROD}, {}, {}, ItemType::SILVER_ROD},
        {"gold beats all", {ItemType::FISHING_ROD, ItemType::BRASS_ROD, ItemType::GOLD_ROD, ItemType::SILVER_ROD},
         {}, {}, ItemType::GOLD_ROD},
        {"a sold gold rod's slot does not count", {ItemType::COPPER_ROD}, {ItemType::GOLD_ROD}, {},
         ItemType::COPPER_ROD},
        {"a gold rod in the backpack only does not count", {ItemType::FISHING_ROD}, {}, {ItemType::GOLD_ROD},
         ItemType::FISHING_ROD},
        {"only a sold rod", {}, {ItemType::SILVER_ROD}, {}, std::nullopt},
    };
    for (Case const& c : cases) {
        game::Player player(0, 0);
        int slot = 39;  // from the last row down: any of the 40 slots counts
        for (ItemType rod : c.held) {
            player.hotbar[static_cast<std::size_t>(slot--)] = rod;
            player.addItem(rod, 1);
        }
        for (ItemType rod : c.sold) player.hotbar[static_cast<std::size_t>(slot--)] = rod;
        for (ItemType rod : c.stored) player.addItem(rod, 2);
        EXPECT_EQ(game::bestRod(player), c.best) << c.what;
    }
    EXPECT_EQ(game::fishingRods(), (std::vector<ItemType>{ItemType::GOLD_ROD, ItemType::SILVER_ROD,
                                                          ItemType::COPPER_ROD, ItemType::BRASS_ROD,
                                                          ItemType::FISHING_ROD}));
}

TEST(FishingRodsTest, CastTimesByRod) {
    EXPECT_EQ(game::baseCastTime(ItemType::GOLD_ROD), 1.8f);
    EXPECT_EQ(game::baseCastTime(ItemType::SILVER_ROD), 2.5f);
    EXPECT_EQ(game::baseCastTime(ItemType::COPPER_ROD), 3.5f);
    EXPECT_EQ(game::baseCastTime(ItemType::BRASS_ROD), 5.0f);
    EXPECT_EQ(game::baseCastTime(ItemType::FISHING_ROD), 5.0f);
    EXPECT_EQ(game::baseCastTime(ItemType::AXE), 5.0f);
}

TEST(FishingRodsTest, TheCatchTableAtItsEdges) {
    using F = ItemType;
    struct Case {
        ItemType rod;
        int level;
        float u;
        ItemType fish;
    };
    Case const cases[] = {
        // Silver at level 0: rare below 0.05, large below 0.3, medium below 0.7.
        {F::SILVER_ROD, 0, 0.0f, F::FISH_RARE},
        {F::SILVER_ROD, 0, 0.0499f, F::FISH_RARE},
        {F::SILVER_ROD, 0, 0.05f, F::FISH_LARGE},
        {F::SILVER_ROD, 0, 0.2999f, F::FISH_LARGE},
        {F::SILVER_ROD, 0, 0.3f, F::FISH_MEDIUM},
        {F::SILVER_ROD, 0, 0.6999f, F::FISH_MEDIUM},
        {F::SILVER_ROD, 0, 0.7f, F::FISH_SMALL},
        // Level 100 adds 0.2 to rare and large, nothing to medium.
        {F::SILVER_ROD, 100, 0.2499f, F::FISH_RARE},
        {F::SILVER_ROD, 100, 0.4999f, F::FISH_LARGE},
        {F::SILVER_ROD, 100, 0.5f, F::FISH_MEDIUM},
        {F::SILVER_ROD, 100, 0.7f, F::FISH_SMALL},
        // Gold: rare below 0.15 + 0.003 L, large below 0.5 + 0.003 L,
        // medium below 0.8; at level 100 the large fish reach 0.8, so no
        // medium fish is left.
        {F::GOLD_ROD, 0, 0.1499f, F::FISH_RARE},
        {F::GOLD_ROD, 0, 0.15f, F::FISH_LARGE},
        {F::GOLD_ROD, 0, 0.5f, F::FISH_MEDIUM},
        {F::GOLD_ROD, 0, 0.8f, F::FISH_SMALL},
        {F::GOLD_ROD, 100, 0.4499f, F::FISH_RARE},
        {F::GOLD_ROD, 100, 0.7999f, F::FISH_LARGE},
        {F::GOLD_ROD, 100, 0.8f, F::FISH_SMALL},
        // Copper: never rare; large below 0.05 + 0.001 L, medium below 0.4 + 0.002 L.
        {F::COPPER_ROD, 0, 0.0f, F::FISH_LARGE},
        {F::COPPER_ROD, 999, 0.0f, F::FISH_LARGE},
        {F::COPPER_ROD, 0, 0.05f, F::FISH_MEDIUM},
        {F::COPPER_ROD, 0, 0.4f, F::FISH_SMALL},
        {F::COPPER_ROD, 50, 0.0999f, F::FISH_LARGE},
        {F::COPPER_ROD, 50, 0.4999f, F::FISH_MEDIUM},
        {F::COPPER_ROD, 50, 0.5f, F::FISH_SMALL},
        // The plain rod, and the brass rod with it: medium below 0.1 + 0.002 L,
        // else small; even where that limit passes 1 nothing bigger bites.
        {F::FISHING_ROD, 0, 0.0f, F::FISH_MEDIUM},
        {F::FISHING_ROD, 0, 0.1f, F::FISH_SMALL},
        {F::FISHING_ROD, 999, 0.99999f, F::FISH_MEDIUM},
        {F::BRASS_ROD, 0, 0.0f, F::FISH_MEDIUM},
        {F::BRASS_ROD, 0, 0.1f, F::FISH_SMALL},
        {F::BRASS_ROD, 999, 0.0f, F::FISH_MEDIUM},
        // Single precision: at silver level 6 the limit 0.05f + 0.002f * 6 is
        // exactly the float 0.062f, which the decimal 0.062 lies above; at
        // gold level 26 the float limit lies above the float 0.228f, which
        // the decimal 0.228 does not.
        {F::SILVER_ROD, 6, 0.062f, F::FISH_LARGE},
        {F::GOLD_ROD, 26, 0.228f, F::FISH_RARE},
    };
    for (Case const& c : cases)
        EXPECT_EQ(game::fishCaught(c.rod, c.level, c.u), c.fish)
            << game::itemInfo(c.rod).id << " level " << c.level << " u " << c.u;
}

TEST(FishingRodsTest, ExperienceByFish) {
    EXPECT_EQ(game::fishingXp(ItemType::FISH_RARE), 60);
    EXPECT_EQ(game::fishingXp(ItemType::FISH_LARGE), 35);
    EXPECT_EQ(game::fishingXp(ItemType::FISH_MEDIUM), 20);
    EXPECT_EQ(game::fishingXp(ItemType::FISH_SMALL), 10);
}

TEST(FishingRodsTest, ALandedCastGivesTheFishItsExperienceAndBannerAndWearsTheRod) {
    game::GameModel model{testsupport::makeTempDir("fishing")};
    model.resetWorld();
    game::Player& player = *model.player;
    player.addItem(ItemType::FISHING_ROD, 1);
    model.hud.banners.clear();
    // The plain rod at level 1 lands the small fish for a draw below its
    // threshold; the seed gives such a draw.
    core::Rng rng(1);
    ItemType const fish = game::fishCaught(ItemType::FISHING_ROD, 1, core::Rng(1).nextFloat());
    int const before = player.itemCount(fish);
    int const xp = player.skills.get(game::SkillType::FISHING).xp;
    game::RuleOutcome const out = game::landFish(model, rng, ItemType::FISHING_ROD, 1, 3);
    EXPECT_FALSE(out.finished);
    EXPECT_EQ(player.itemCount(fish), before + 1);
    EXPECT_EQ(player.skills.get(game::SkillType::FISHING).xp, xp + game::fishingXp(fish));
    ASSERT_EQ(model.hud.banners.size(), 1u);
    std::string const& text = model.hud.banners[0].text;
    EXPECT_EQ(text.substr(text.size() - 5), "(2/3)");
    EXPECT_NE(text.find(game::itemName(fish) + " gefangen!"), std::string::npos) << text;
    EXPECT_EQ(model.hud.banners[0].colour, 0xffffe650u);

    player.toolDurability[ItemType::FISHING_ROD] = 1;
    EXPECT_TRUE(game::landFish(model, rng, ItemType::FISHING_ROD, 2, 3).finished);
    EXPECT_EQ(model.hud.banners.back().text, "Angel kaputt!");
    EXPECT_EQ(player.itemCount(ItemType::FISHING_ROD), 0);
}

}  // namespace
