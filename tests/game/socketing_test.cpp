// Gems in gear without a window: the bench's lists, the stat texts, the gem
// colours, the break chance and setting a gem into a socket.
#include "game/socketing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/rng.h"
#include "game/game_model.h"
#include "game/player.h"
#include "game/skills.h"
#include "support/gear_pieces.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;
using game::StatRoll;
using Piece = std::shared_ptr<game::ItemInstance>;
using testsupport::gearPiece;

// The first seed whose first uniform draw is below (or, with below false,
// at or above) the chance.
std::uint32_t seedFor(float chance, bool below) {
    // A fresh generator per seed makes the answer depend on the first draw alone. The loop has no
    // end of its own, so the chance must be one that some draw can satisfy.
    for (std::uint32_t s = 1;; ++s) {
        core::Rng r(s);
        if ((r.nextFloat() < chance) == below) return s;
    }
}

TEST(SocketBenchListsTest, GearComesSocketedFirstThenByStarsAndGemsStrongestFirst) {
    game::Player player{0, 0};
    // Bag and equipment are emptied so that the lists can hold only the pieces made here.
    player.bag.clear();
    player.equipment.clear();
    Piece const sixStarsNoSocket = gearPiece(ItemType::SHIRT, {40, 40, 40, 40});
    Piece const oneStarEmptySocket = gearPiece(ItemType::HAT, {1, 0, 0, 0}, 1);
    Piece const threeStarsSockets = gearPiece(ItemType::BOOTS, {10, 10, 10, 10}, 2);
    Piece const wornRing = gearPiece(ItemType::COPPER_RING, {30, 30, 30, 30}, 3);
    Piece const gem7 = gearPiece(ItemType::RUBY, {0, 7, 0, 0});
    Piece const gem12 = gearPiece(ItemType::TOPAZ, {0, 0, 6, 6});
    Piece const gemZero = gearPiece(ItemType::DIAMOND, {0, 0, 0, 0});
    player.bag = {sixStarsNoSocket, gem7, oneStarEmptySocket, gemZero, threeStarsSockets, gem12};
    player.equipment[game::EquipSlot::RING_LEFT] = wornRing;

    game::SocketBenchLists const lists = game::socketBenchLists(player);
    // Having a socket outranks stars: the shirt with a sum of 160 comes last, behind the hat with
    // a sum of 1. Among the socketed pieces the sums 120, 40 and 1 set the order, and the worn
    // ring is listed together with the bag. The pointers are compared, so these must be the same
    // pieces and not copies.
    EXPECT_EQ(lists.gear, (std::vector<Piece>{wornRing, threeStarsSockets, oneStarEmptySocket, sixStarsNoSocket}));
    EXPECT_EQ(lists.gems, (std::vector<Piece>{gem12, gem7})) << "a gem of sum 0 nowhere, never among the gear";
}

TEST(SocketBenchListsTest, OnlyWornGearIsListedInSlotOrder) {
    game::Player player{0, 0};
    player.bag.clear();
    player.equipment.clear();
    Piece const hat = gearPiece(ItemType::HAT, {5, 0, 0, 0});
    Piece const shirt = gearPiece(ItemType::SHIRT, {5, 0, 0, 0});
    // The chest is filled before the head and both pieces have equal stats and no socket, so the
    // expected order must come from the slots and not from insertion. The empty FEET entry must be
    // skipped.
    player.equipment[game::EquipSlot::CHEST] = shirt;
    player.equipment[game::EquipSlot::HEAD] = hat;
    player.equipment[game::EquipSlot::FEET] = nullptr;
    EXPECT_EQ(game::socketBenchLists(player).gear, (std::vector<Piece>{hat, shirt}));
    EXPECT_TRUE(game::isWorn(player, shirt.get()));
    EXPECT_FALSE(game::isWorn(player, gearPiece(ItemType::SHIRT, {5, 0, 0, 0}).get())) << "by identity, not by value";
    // FEET holds a null pointer at this point, so a bare comparison with the slots would find a
    // match; null has to be refused first.
    EXPECT_FALSE(game::isWorn(player, nullptr));
}

TEST(SocketTextsTest, BonusLinesAndStars) {
    struct Case {
        StatRoll roll;
        bool plus;
        std::string line;
    };
    // The four values stand for ⚡, 💪, ❤ and 🍀 in that order. Values of 0 or less are left out
    // together with their sign, so a roll of only -4 gives an empty line.
    Case const cases[] = {
        {{3, 0, 2, 0}, true, "+3⚡ +2❤"}, {{3, 0, 2, 0}, false, "3⚡ 2❤"}, {{1, 2, 3, 4}, true, "+1⚡ +2💪 +3❤ +4🍀"},
        {{0, 5, 0, 0}, false, "5💪"},     {{-4, 0, 0, 0}, true, ""},
    };
    for (Case const& c : cases) EXPECT_EQ(game::bonusLine(c.roll, c.plus), c.line) << c.line;
    EXPECT_EQ(game::starText(3), "★★★");
    EXPECT_EQ(game::starText(0), "");
    EXPECT_EQ(game::starText(-2), "");
}

TEST(SocketTextsTest, GemColoursAndTheirDarkVariants) {
    struct Case {
        ItemType type;
        std::uint32_t colour, dark;
    };
    // The dark variant halves each colour channel, cuts the fraction and keeps the alpha: dc, 28,
    // 2d becomes 6e, 14, 16. A type that is no gem gets grey, so callers receive a usable colour
    // either way.
    Case const cases[] = {
        {ItemType::RUBY, 0xffdc282du, 0xff6e1416u},     {ItemType::SAPPHIRE, 0xff2850dcu, 0xff14286eu},
        {ItemType::EMERALD, 0xff1eb43cu, 0xff0f5a1eu},  {ItemType::DIAMOND, 0xffb4dcffu, 0xff5a6e7fu},
        {ItemType::AMETHYST, 0xffa03cdcu, 0xff501e6eu}, {ItemType::TOPAZ, 0xffe6c828u, 0xff736414u},
        {ItemType::SHIRT, 0xff808080u, 0xff404040u},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(game::gemColour(c.type), c.colour) << static_cast<int>(c.type);
        EXPECT_EQ(game::gemDarkColour(c.type), c.dark) << static_cast<int>(c.type);
        EXPECT_EQ(game::isGem(c.type), c.type != ItemType::SHIRT);
    }
}

TEST(GemInsertionTest, TheBreakChanceFallsWithJewelryToTwoPercent) {
    struct Case {
        int level;
        float chance;
    };
    // The chance is 0.2 - 0.004 * level with a floor of 0.02. Level 20 gives 0.12 and level 44
    // gives 0.024; at 45 the formula reaches the floor, and higher levels change nothing.
    for (Case c : {Case{0, 0.2f}, Case{20, 0.12f}, Case{44, 0.024f}, Case{45, 0.02f}, Case{999, 0.02f}})
        EXPECT_NEAR(game::gemBreakChance(c.level), c.chance, 1e-6f) << c.level;
}

// The player reference is bound to the object that model.player owns, so model must be declared
// first, and a test that replaced model.player would leave the reference dangling. The ring has
// three sockets and no strength of its own, so strength gained can come only from the ruby.
struct GemInsertionModelTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("socketing")};
    game::Player& player = *(model.player = std::make_unique<game::Player>(10, 10));
    Piece ring = gearPiece(ItemType::COPPER_RING, {10, 0, 0, 0}, 3);
    Piece ruby = gearPiece(ItemType::RUBY, {0, 7, 0, 0});

    void SetUp() override {
        // The ruby is in the bag twice on purpose, to show that setting or breaking it removes
        // both entries.
        player.bag = {ruby, ring, ruby};
        model.hud.banners.clear();
    }
    int jewelryXp() const { return player.skills.get(game::SkillType::JEWELRY).xp; }
};

TEST_F(GemInsertionModelTest, ASetGemIsTheVeryPieceTakenFromTheBag) {
    // At jewelry level 0 the break chance is 0.2, and the seed makes the first draw miss it. This
    // works only while insertGem takes its break draw before any other from the generator.
    core::rng().engine().seed(seedFor(0.2f, false));
    game::GemInsertion const done = game::insertGem(model, ring.get(), 1, ruby, core::rng());
    EXPECT_TRUE(done.tried);
    EXPECT_FALSE(done.broke);
    EXPECT_EQ(ring->sockets[1], ruby);
    EXPECT_EQ(player.bag, std::vector<Piece>{ring}) << "every entry of the gem leaves the bag";
    EXPECT_STREQ(done.outcome.sounds[0], "craft_done");
    EXPECT_EQ(done.flashColour, 0xffdc282du);
    EXPECT_EQ(jewelryXp(), 20);
    // 20 xp is just enough for jewelry level 1, yet the one banner is the gem's own.
    ASSERT_EQ(model.hud.banners.size(), 1u);
    EXPECT_EQ(model.hud.banners.back().text, "🔴 Rubin eingesetzt! (💪7)");
    EXPECT_EQ(model.hud.banners.back().colour, 0xffffe650u);
    EXPECT_EQ(player.strength, 0) << "a piece in the bag leaves the worn stats alone";
}

TEST_F(GemInsertionModelTest, AGemSetIntoAWornPieceCountsAtOnce) {
    player.bag = {ruby};
    player.equipment[game::EquipSlot::RING_LEFT] = ring;
    // Brings the worn ring into the stats first, so that the later difference is the gem's 7
    // alone. The test does not recalculate afterwards; insertGem has to do that.
    player.recalcStats();
    int const before = player.strength;
    core::rng().engine().seed(seedFor(0.2f, false));
    ASSERT_TRUE(game::insertGem(model, ring.get(), 0, ruby, core::rng()).tried);
    EXPECT_EQ(player.strength, before + 7);
}

TEST_F(GemInsertionModelTest, ABrokenGemIsGoneAndTheSocketStaysEmpty) {
    core::rng().engine().seed(seedFor(0.2f, true));
    game::GemInsertion const done = game::insertGem(model, ring.get(), 0, ruby, core::rng());
    EXPECT_TRUE(done.tried);
    // tried and broke are separate answers: a broken gem still counts as a try, costs the gem and
    // earns 6 xp in place of 20.
    EXPECT_TRUE(done.broke);
    EXPECT_EQ(ring->sockets[0], nullptr);
    EXPECT_EQ(player.bag, std::vector<Piece>{ring});
    EXPECT_STREQ(done.outcome.sounds[0], "miss");
    EXPECT_EQ(done.flashColour, 0xffff3228u);
    EXPECT_EQ(jewelryXp(), 6);
    ASSERT_EQ(model.hud.banners.size(), 1u);
    EXPECT_EQ(model.hud.banners.back().text, "🔴 Rubin zerbrochen!");
    EXPECT_EQ(model.hud.banners.back().colour, 0xffff503cu);
}

TEST_F(GemInsertionModelTest, FromLevel45OnlyTwoPercentOfDrawsBreak) {
    player.skills.get(game::SkillType::JEWELRY).xp = 20 * 45 * 45;
    // Stops here if the curve changes, since the seed chosen below proves something only at a
    // chance of 0.02.
    ASSERT_EQ(player.skills.level(game::SkillType::JEWELRY), 45);
    // A draw that breaks at level 0 but not at 45.
    for (std::uint32_t s = 1;; ++s) {
        core::Rng r(s);
        float const u = r.nextFloat();
        if (u >= 0.02f && u < 0.2f) {
            core::rng().engine().seed(s);
            break;
        }
    }
    EXPECT_FALSE(game::insertGem(model, ring.get(), 0, ruby, core::rng()).broke);
}

TEST_F(GemInsertionModelTest, NoSocketToFillChangesNothing) {
    ring->sockets[2] = gearPiece(ItemType::TOPAZ, {0, 0, 1, 1});
    // Filled, and past socketCount though the array holds five.
    for (int socket : {-1, 2, 3, 4}) {
        game::GemInsertion const done = game::insertGem(model, ring.get(), socket, ruby, core::rng());
        EXPECT_FALSE(done.tried) << socket;
        // The first sound is null when nothing was tried, so whoever plays the sounds must allow
        // for that.
        EXPECT_EQ(done.outcome.sounds[0], nullptr) << socket;
    }
    EXPECT_FALSE(game::insertGem(model, nullptr, 0, ruby, core::rng()).tried);
    // A gem not in the bag (one set in another piece, or none the player
    // has) and a piece that is no gem do not go in either.
    Piece const elsewhere = gearPiece(ItemType::SAPPHIRE, {0, 0, 0, 6});
    Piece hat = gearPiece(ItemType::WOOL_HAT, {1, 1, 1, 1});
    // The hat goes into the bag so that being no gem is the one reason left to refuse it; the two
    // gems in the list below fail because they are not in the bag.
    player.bag.push_back(hat);
    for (Piece const& other : {elsewhere, ring->sockets[2], hat}) {
        game::GemInsertion const done = game::insertGem(model, ring.get(), 0, other, core::rng());
        EXPECT_FALSE(done.tried) << game::itemInfo(other->type).id;
        EXPECT_EQ(ring->sockets[0], nullptr);
    }
    player.bag.pop_back();
    // The ruby twice and the ring: refused tries took nothing out.
    EXPECT_EQ(player.bag.size(), 3u);
    EXPECT_EQ(jewelryXp(), 0);
    EXPECT_TRUE(model.hud.banners.empty());
}

}  // namespace
