/*
 * Checks the player's own bookkeeping on bare Player objects, without a model, a world or a
 * window. Items held as counts, pieces of gear in the bag and worn equipment are separate stores,
 * and the tests follow how things move between them and what each move recalculates or reports.
 * Changes to the counts pass through a callback that names the item, the signed amount and the
 * current reason, so many tests compare the whole list of bookings. The later tests cover the
 * rules derived from that state: damage, tool wear, water, speed, shop levels and the frame
 * timers.
 */
#include "game/player.h"

#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace {

using game::BuffType;
using game::EquipSlot;
using game::ItemType;
using game::Player;
using game::StatRoll;

using Booking = std::tuple<ItemType, int, std::string>;

// Keeps the bookings in the order they arrive. The callback holds a pointer to this object, so the
// recorder must neither move nor go away while the player can still change its inventory.
struct Recorder {
    std::vector<Booking> seen;
    void attach(Player& p) {
        p.onInventoryChange = [this](ItemType t, int n, std::string const& r) { seen.emplace_back(t, n, r); };
    }
};

// Each call makes a new piece. Tests compare the pointers, so two pieces of the same type with the
// same roll still count as different.
std::shared_ptr<game::ItemInstance> gear(ItemType t, StatRoll s) { return game::makeItemInstance(t, s); }

TEST(PlayerTest, StartsAtTheDefaults) {
    Player p(13, 8);
    EXPECT_EQ(p.tileX, 13);
    EXPECT_EQ(p.tileY, 8);
    // The constructor is given no tile size, so the pixel fields start as the plain tile numbers
    // and have to be scaled by whoever places the player in a world.
    EXPECT_EQ(p.pixelX, 13.0f);
    EXPECT_EQ(p.pixelY, 8.0f);
    EXPECT_EQ(p.faceDir, game::FaceDir::DOWN);
    EXPECT_EQ(p.swingTool, -1);
    EXPECT_EQ(p.health, 100);
    EXPECT_TRUE(p.alive);
    EXPECT_EQ(p.ridingColor, game::HorseColor::BROWN);
    for (ItemType slot : p.hotbar) EXPECT_EQ(slot, game::kNoItem);
    EXPECT_TRUE(p.inventory.empty());
    EXPECT_EQ(p.skills.level(game::SkillType::MINING), 0);
    EXPECT_EQ(p.inventoryReason, "");
}

TEST(PlayerTest, AddAndRemoveBookEveryChange) {
    Player p(0, 0);
    Recorder rec;
    rec.attach(p);
    p.addItem(ItemType::WOOD, 0);
    EXPECT_TRUE(rec.seen.empty());
    EXPECT_EQ(p.inventory.count(ItemType::WOOD), 1u);  // an entry of 0 may stand
    EXPECT_TRUE(p.removeItem(ItemType::WOOD, 0));      // ... and goes with a removal of 0
    EXPECT_EQ(p.inventory.count(ItemType::WOOD), 0u);
    EXPECT_TRUE(p.removeItem(ItemType::STONE, 0));     // never held: true, silent
    EXPECT_TRUE(p.inventory.empty());
    EXPECT_TRUE(rec.seen.empty());

    {
        Player::Reason r(p, "gekauft");
        p.addItem(ItemType::STONE, 5);
    }
    // A removal is all or nothing: asking for 6 of 5 takes none, returns false and books nothing,
    // which is why the list below has no entry for it.
    EXPECT_FALSE(p.removeItem(ItemType::STONE, 6));
    EXPECT_EQ(p.itemCount(ItemType::STONE), 5);
    {
        Player::Reason r(p, "verkauft");
        EXPECT_TRUE(p.removeItem(ItemType::STONE, 2));
        EXPECT_TRUE(p.removeItem(ItemType::STONE, 3));
    }
    // Taking 2 and then 3 uses up the 5, and the entry itself is erased rather than left at 0.
    EXPECT_EQ(p.inventory.count(ItemType::STONE), 0u);
    EXPECT_EQ(p.itemCount(ItemType::STONE), 0);
    EXPECT_EQ(rec.seen, (std::vector<Booking>{{ItemType::STONE, 5, "gekauft"},
                                              {ItemType::STONE, -2, "verkauft"},
                                              {ItemType::STONE, -3, "verkauft"}}));
    EXPECT_EQ(p.inventoryReason, "");
}

TEST(PlayerTest, ReasonGuardsNest) {
    Player p(0, 0);
    Recorder rec;
    rec.attach(p);
    {
        Player::Reason outer(p, "hergestellt");
        {
            // The inner guard puts back the reason it found, not an empty one, so the bread is
            // booked under the outer reason again. This relies on guards ending in the reverse
            // order of their creation, as scopes ensure.
            Player::Reason inner(p, "gemahlen");
            p.addItem(ItemType::FLOUR, 1);
        }
        EXPECT_EQ(p.inventoryReason, "hergestellt");
        p.addItem(ItemType::BREAD, 1);
    }
    EXPECT_EQ(p.inventoryReason, "");
    EXPECT_EQ(rec.seen, (std::vector<Booking>{{ItemType::FLOUR, 1, "gemahlen"}, {ItemType::BREAD, 1, "hergestellt"}}));
}

TEST(PlayerTest, CountsAndRemovalAcrossInventoryAndBag) {
    Player p(0, 0);
    Recorder rec;
    rec.attach(p);
    p.addItem(ItemType::RUBY, 1);
    auto a = gear(ItemType::RUBY, {});
    auto b = gear(ItemType::RUBY, {});
    auto c = gear(ItemType::RUBY, {});
    auto hat = gear(ItemType::HAT, {});
    // One ruby is held as a count and three as pieces in the bag, hence 1 for itemCount and 4 for
    // totalCount.
    p.bag = {a, hat, b, c};
    EXPECT_EQ(p.itemCount(ItemType::RUBY), 1);
    EXPECT_EQ(p.totalCount(ItemType::RUBY), 4);
    EXPECT_TRUE(p.hasItems({}));
    EXPECT_TRUE(p.hasItems({{ItemType::RUBY, 1}}));
    EXPECT_FALSE(p.hasItems({{ItemType::RUBY, 2}}));  // bag pieces do not count
    EXPECT_FALSE(p.hasItems({{ItemType::RUBY, 1}, {ItemType::HAT, 1}}));

    rec.seen.clear();
    // The counted ruby goes first, then bag pieces from the front: a and b are taken, c stays, and
    // the hat between them is passed over. Only the counted one is booked.
    p.removeFromAll(ItemType::RUBY, 3);
    EXPECT_EQ(p.inventory.count(ItemType::RUBY), 0u);
    EXPECT_EQ(rec.seen, (std::vector<Booking>{{ItemType::RUBY, -1, ""}}));
    EXPECT_EQ(p.bag, (std::vector<std::shared_ptr<game::ItemInstance>>{hat, c}));
    p.removeFromAll(ItemType::RUBY, 5);  // runs out without harm
    EXPECT_EQ(p.bag, (std::vector<std::shared_ptr<game::ItemInstance>>{hat}));
    EXPECT_EQ(rec.seen.size(), 1u);
}

TEST(PlayerTest, NegativeRemovalChangesNothing) {
    Player p(0, 0);
    Recorder rec;
    rec.attach(p);
    EXPECT_FALSE(p.removeItem(ItemType::STONE, -3));  // never held
    p.addItem(ItemType::WOOD, 4);
    // A plain test for enough items would let -3 through, and subtracting it would turn 4 into 7.
    EXPECT_FALSE(p.removeItem(ItemType::WOOD, -3));   // held: a removal never adds
    EXPECT_EQ(p.itemCount(ItemType::WOOD), 4);
    EXPECT_EQ(p.inventory.count(ItemType::STONE), 0u);
    EXPECT_EQ(rec.seen, (std::vector<Booking>{{ItemType::WOOD, 4, ""}}));
}

TEST(PlayerTest, CountsAndStatsStopAtTheEndsOfInt) {
    // Counts and gear come from saves: a sum on them must not wrap round.
    Player p(0, 0);
    p.addItem(ItemType::COIN, 2147483600);
    // The true sum is 53 above the largest int, so the count stops at 2147483647. Signed overflow
    // would be undefined behaviour in C++.
    p.addItem(ItemType::COIN, 100);
    EXPECT_EQ(p.itemCount(ItemType::COIN), 2147483647);
    p.addItem(ItemType::STONE, -2147483647);
    p.addItem(ItemType::STONE, -100);
    // Written as a subtraction because 2147483648 does not fit an int, so the smallest value
    // cannot be written directly with a minus sign.
    EXPECT_EQ(p.itemCount(ItemType::STONE), -2147483647 - 1);

    p.addItem(ItemType::SHIRT, 2147483647);
    p.bag = {gear(ItemType::SHIRT, {}), gear(ItemType::SHIRT, {})};
    EXPECT_EQ(p.totalCount(ItemType::SHIRT), 2147483647);

    // A roll lists speed, strength, life and luck in that order. Speed would be the maximum plus 1
    // from the gem plus 5 from the boots, so each addition on the way has to stop at the limit,
    // not just the final result.
    auto hat = gear(ItemType::HAT, {2147483647, 0, 2147483647, 0});
    hat->socketCount = 1;
    hat->sockets[0] = gear(ItemType::RUBY, {1, 1, 1, 1});
    auto boots = gear(ItemType::BOOTS, {5, 0, 5, 0});
    p.equip(hat);
    p.equip(boots);
    EXPECT_EQ(p.speed, 2147483647);
    EXPECT_EQ(p.life, 2147483647);
    EXPECT_EQ(p.statTotal, 2147483647);
    EXPECT_EQ(p.strength, 1);
    EXPECT_EQ(p.health, 100);  // the ceiling 100 + life does not wrap below it
}

TEST(PlayerTest, EquipMovesPiecesAndRecalculates) {
    Player p(0, 0);
    auto hat1 = gear(ItemType::HAT, {1, 2, 3, 4});
    auto hat2 = gear(ItemType::WOOL_HAT, {0, 10, 20, 0});
    auto ring = gear(ItemType::GOLD_RING, {0, 7, 0, 1});
    // The first hat is in the bag twice, as the same piece. Equipping it removes both entries, or
    // one piece would be worn and carried at once.
    p.bag = {hat1, hat2, ring, hat1};
    p.equip(hat1);
    EXPECT_EQ(p.bag, (std::vector<std::shared_ptr<game::ItemInstance>>{hat2, ring}));
    // The new hat leaves the bag before the old one is added at the end, so the order becomes
    // ring, then old hat.
    p.equip(hat2);
    EXPECT_EQ(p.bag, (std::vector<std::shared_ptr<game::ItemInstance>>{ring, hat1}));
    EXPECT_EQ(p.equippedType(EquipSlot::HEAD), ItemType::WOOL_HAT);
    p.equip(ring);
    // With both ring slots empty the left one is filled first.
    EXPECT_EQ(p.equippedType(EquipSlot::RING_LEFT), ItemType::GOLD_RING);
    EXPECT_EQ(p.equippedType(EquipSlot::RING_RIGHT), game::kNoItem);
    // Sums over what is worn now: strength 10 + 7, life 20 + 0, and 30 + 8 for the total. The
    // first hat no longer counts.
    EXPECT_EQ(p.strength, 17);
    EXPECT_EQ(p.life, 20);
    EXPECT_EQ(p.luck, 1);
    EXPECT_EQ(p.statTotal, 38);
    EXPECT_EQ(p.defense, 10);  // rings do not protect

    // Unwearable pieces, empty pointers and empty slots change nothing.
    auto gem = gear(ItemType::RUBY, {});
    p.bag.push_back(gem);
    p.equip(gem);
    p.equip(nullptr);
    p.unequip(EquipSlot::CHEST);
    EXPECT_EQ(p.bag.back(), gem);
    EXPECT_EQ(p.equipment.size(), 2u);

    p.unequip(EquipSlot::HEAD);
    EXPECT_EQ(p.bag.back(), hat2);
    EXPECT_EQ(p.equippedType(EquipSlot::HEAD), game::kNoItem);
    EXPECT_EQ(p.strength, 7);
    EXPECT_EQ(p.defense, 0);
}

// Equipping what is already worn keeps one piece, not a worn one and a copy in the bag.
TEST(PlayerTest, EquippingTheWornPieceAgainDuplicatesNothing) {
    Player p(0, 0);
    auto hat = gear(ItemType::HAT, {5, 5, 5, 5});
    p.equip(hat);
    p.equip(hat);
    EXPECT_TRUE(p.bag.empty());
    EXPECT_EQ(p.equipment.at(EquipSlot::HEAD), hat);
    // Four stats of 5 make 20; a piece counted twice would give 40.
    EXPECT_EQ(p.statTotal, 20);
}

TEST(PlayerTest, DefenceCountsBodySlotsWithGems) {
    Player p(0, 0);
    auto coat = gear(ItemType::BEAR_COAT, {0, 10, 0, 0});
    coat->socketCount = 1;
    // The ruby made with an empty roll adds 5 strength here, so the coat counts 10 + 5 = 15, for
    // defence as well.
    coat->sockets[0] = gear(ItemType::RUBY, {});
    p.equip(coat);
    // Each piece goes to a slot of its own, so none replaces another. The body slots use powers of
    // two, so a slot left out or counted twice changes the sum by an amount that names it. The
    // 1500 from necklace, scarf, sword and ring adds strength but no defence.
    for (auto [t, s] : {std::pair{ItemType::HAT, 1}, {ItemType::PANTS, 2}, {ItemType::BOOTS, 4},
                        {ItemType::WOODEN_BUCKLER, 8}, {ItemType::LEATHER_GLOVES, 16},
                        {ItemType::LEATHER_BRACER, 32}, {ItemType::COPPER_NECKLACE, 100},
                        {ItemType::WOOL_SCARF, 200}, {ItemType::SWORD, 400}, {ItemType::TUSK_RING, 800}})
        p.equip(gear(t, {0, s, 0, 0}));
    EXPECT_EQ(p.defense, 15 + 1 + 2 + 4 + 8 + 16 + 32);
    EXPECT_EQ(p.strength, 15 + 63 + 1500);
    // The sword's 400 counts in full and the gloves' 16 by half, giving 408; the other worn pieces
    // add nothing.
    EXPECT_EQ(p.combatAttackBonus(), 400 + 16 / 2);  // own rolls only
}

TEST(PlayerTest, HealthIsCappedAtEveryGearChange) {
    Player p(0, 0);
    auto vest = gear(ItemType::WOOL_VEST, {0, 0, 50, 0});
    p.equip(vest);
    p.health = 150;
    p.equip(gear(ItemType::FUR_VEST, {0, 0, 20, 0}));
    // The cap is applied once the new vest is on: 100 + 20. Capping between taking off the old one
    // and putting on the new one would have left 100.
    EXPECT_EQ(p.health, 120);
    p.unequip(EquipSlot::CHEST);
    EXPECT_EQ(p.health, 100);
    p.health = 40;
    p.equip(vest);
    // The higher maximum gives room but does not heal.
    EXPECT_EQ(p.health, 40);
}

TEST(PlayerTest, DamageAfterDefence) {
    struct Case { int defense; int amount; int taken; };
    // No defence below 0 makes a hit stronger (at -100 the formula divides by 0).
    for (Case c : {Case{100, 10, 5}, Case{1000, 1, 1}, Case{0, 7, 7}, Case{0, 0, 1}, Case{50, 10, 6},
                   Case{300, 99, 24}, Case{-50, 10, 10}, Case{-100, 10, 10}, Case{-150, 10, 10}}) {
        Player p(0, 0);
        p.defense = c.defense;
        EXPECT_EQ(p.takeDamage(c.amount), c.taken) << c.defense << " " << c.amount;
        EXPECT_EQ(p.health, 100 - c.taken);
    }
    Player p(0, 0);
    p.health = 3;
    // The return value is the full hit, not the 3 points that were left; health itself stops at 0
    // and the alive flag goes off in the same call.
    EXPECT_EQ(p.takeDamage(10), 10);
    EXPECT_EQ(p.health, 0);
    EXPECT_FALSE(p.alive);
}

TEST(PlayerTest, ToolWear) {
    Player p(0, 0);
    EXPECT_FALSE(p.wearTool(ItemType::WOOD));  // no durability
    EXPECT_TRUE(p.toolDurability.empty());
    EXPECT_EQ(p.durabilityFraction(ItemType::AXE), 1.0f);
    EXPECT_EQ(p.durabilityFraction(ItemType::WOOD), 1.0f);
    // False means that the tool did not break. A tool has no entry until its first use, which
    // writes 120 - 1; until then it counts as new, with a fraction of 1.
    EXPECT_FALSE(p.wearTool(ItemType::AXE));
    EXPECT_EQ(p.toolDurability.at(ItemType::AXE), 119);
    EXPECT_EQ(p.durabilityFraction(ItemType::AXE), 119.0f / 120.0f);
}

// A breaking tool takes one piece of the stack, booked like any removal; the
// next piece starts fresh and stays in the hotbar.
TEST(PlayerTest, BreakingToolRemovesOnePieceOnly) {
    Player p(0, 0);
    Recorder rec;
    rec.attach(p);
    p.addItem(ItemType::COPPER_AXE, 2);
    p.hotbar[3] = ItemType::COPPER_AXE;
    p.hotbar[17] = ItemType::COPPER_AXE;
    p.hotbar[4] = ItemType::HOE;
    p.toolDurability[ItemType::COPPER_AXE] = 1;
    rec.seen.clear();
    {
        // The break is booked under its own reason even though another is set, and the outer one
        // must be back in place afterwards.
        Player::Reason r(p, "gesammelt");
        EXPECT_TRUE(p.wearTool(ItemType::COPPER_AXE));
        EXPECT_EQ(p.inventoryReason, "gesammelt");
    }
    EXPECT_EQ(p.itemCount(ItemType::COPPER_AXE), 1);
    EXPECT_EQ(rec.seen, (std::vector<Booking>{{ItemType::COPPER_AXE, -1, "kaputt gegangen"}}));
    // The used-up value is erased, so the next axe starts from its full 240 and shows 239 after
    // one use.
    EXPECT_EQ(p.toolDurability.count(ItemType::COPPER_AXE), 0u);
    EXPECT_EQ(p.hotbar[3], ItemType::COPPER_AXE);
    EXPECT_EQ(p.hotbar[17], ItemType::COPPER_AXE);
    EXPECT_FALSE(p.wearTool(ItemType::COPPER_AXE));
    EXPECT_EQ(p.toolDurability.at(ItemType::COPPER_AXE), 239);

    p.toolDurability[ItemType::COPPER_AXE] = 1;
    EXPECT_TRUE(p.wearTool(ItemType::COPPER_AXE));
    EXPECT_EQ(p.inventory.count(ItemType::COPPER_AXE), 0u);
    // With the last axe gone, all slots that pointed to it are emptied, not just the first one
    // found; the hoe's slot is left alone.
    EXPECT_EQ(p.hotbar[3], game::kNoItem);
    EXPECT_EQ(p.hotbar[17], game::kNoItem);
    EXPECT_EQ(p.hotbar[4], ItemType::HOE);
    EXPECT_EQ(rec.seen.size(), 2u);
}

TEST(PlayerTest, WateringCans) {
    Player p(0, 0);
    struct Case { ItemType can; int full; };
    // A can never used counts as full, without an entry. An item that is no can falls back to 5.
    for (Case c : {Case{ItemType::EIMER, 3}, Case{ItemType::WATERING_CAN, 5}, Case{ItemType::COPPER_WATERING_CAN, 10},
                   Case{ItemType::BRASS_WATERING_CAN, 15}, Case{ItemType::SILVER_WATERING_CAN, 20},
                   Case{ItemType::GOLD_WATERING_CAN, 25}, Case{ItemType::WOOD, 5}}) {
        EXPECT_EQ(p.maxWaterLevel(c.can), c.full);
        EXPECT_EQ(p.getWaterLevel(c.can), c.full);
    }
    EXPECT_TRUE(p.useWater(ItemType::GOLD_WATERING_CAN));
    EXPECT_EQ(p.canWater.at(ItemType::GOLD_WATERING_CAN), 24);
    // The bucket holds 3, so the fourth use fails and leaves the level at 0 instead of going below
    // it.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(p.useWater(ItemType::EIMER));
    EXPECT_FALSE(p.useWater(ItemType::EIMER));
    EXPECT_EQ(p.getWaterLevel(ItemType::EIMER), 0);
    p.fillWateringCan(ItemType::EIMER);
    EXPECT_EQ(p.getWaterLevel(ItemType::EIMER), 3);
}

TEST(PlayerTest, BuffsAndSpeed) {
    Player p(0, 0);
    EXPECT_FALSE(p.hasBuff(BuffType::LUCK_BOOST));
    EXPECT_EQ(p.buffValue(BuffType::LUCK_BOOST), 0.0f);
    EXPECT_EQ(p.speedMultiplier(), 1.0f);
    p.speed = 100;
    // Each point of speed adds 0.005, up to 0.35 in all: 100 points would give 0.5 and are capped,
    // while 20 points give 0.1.
    EXPECT_EQ(p.speedMultiplier(), 1.35f);
    p.speed = 20;
    EXPECT_EQ(p.speedMultiplier(), 1.0f + 20.0f * 0.005f);
    p.speed = 0;
    p.buffs = {{BuffType::LUCK_BOOST, 10, 0.25f}, {BuffType::SPEED_BOOST, 10, 0.25f}, {BuffType::SPEED_BOOST, 99, 1.0f}};
    EXPECT_TRUE(p.hasBuff(BuffType::SPEED_BOOST));
    EXPECT_EQ(p.buffValue(BuffType::SPEED_BOOST), 0.25f);  // the first one counts
    EXPECT_EQ(p.speedMultiplier(), 1.25f);
    p.coffeeTimer = 5;
    // The factors multiply: 1.3 for coffee and 1.25 for the buff. The comparison is exact, so a
    // different order of multiplication in the player could change the last bit and fail here.
    EXPECT_EQ(p.speedMultiplier(), 1.3f * 1.25f);
    p.riding = true;
    p.ridingColor = game::HorseColor::SPOTTED;
    EXPECT_EQ(p.speedMultiplier(), 1.3f * 1.25f * 1.6f);
    // A riding speed that has been set replaces the 1.6 of the horse's colour; the two are not
    // multiplied.
    p.ridingSpeed = 2.0f;
    EXPECT_EQ(p.speedMultiplier(), 1.3f * 1.25f * 2.0f);

    EXPECT_EQ(game::buffInfo(BuffType::REGEN).color, 0xffdc5078u);
    EXPECT_EQ(game::buffName(BuffType::DEFENSE_BOOST), "Schutz");
    // Values outside the table, above it or negative, give the first entry instead of reading past
    // the array. Comparing addresses shows that it is that very entry and not a copy.
    EXPECT_EQ(&game::buffInfo(static_cast<BuffType>(6)), &game::kBuffs[0]);
    EXPECT_EQ(game::buffName(static_cast<BuffType>(-1)), "Schnelligkeit");
}

TEST(PlayerTest, MerchantLoyalty) {
    Player p(0, 0);
    EXPECT_EQ(p.shopLevel("baker"), 0);
    EXPECT_EQ(p.shopDiscount("baker"), 0.0f);
    struct Case { int spent; int level; float discount; };
    // One level per 500 spent, up to 999, and 0.005 off per level, up to half the price. Level 160
    // would give 0.8 and is held at 0.5; 500000 would be level 1000 and stays at 999.
    for (Case c : {Case{499, 0, 0.0f}, Case{500, 1, 0.005f}, Case{50000, 100, 0.5f}, Case{80000, 160, 0.5f},
                   Case{499999, 999, 0.5f}, Case{500000, 999, 0.5f}, Case{2000000000, 999, 0.5f}}) {
        p.shopSpent.clear();
        p.addShopSpent("baker", c.spent);
        EXPECT_EQ(p.shopLevel("baker"), c.level) << c.spent;
        EXPECT_FLOAT_EQ(p.shopDiscount("baker"), c.discount) << c.spent;
    }
    // Neither 300 reaches a level alone. The sums are added before dividing, so 600 gives level 1;
    // levels counted per purchase would stay at 0.
    p.addShopSpent("smith", 300);
    p.addShopSpent("smith", 300);
    EXPECT_EQ(p.shopLevel("smith"), 1);
}

TEST(PlayerTest, FrameUpdateAndHealFlash) {
    Player p(0, 0);
    p.walking = true;
    p.update(0.2f);
    // The phase grows by 3.5 a second and wraps at 1: 0.2 s gives 0.7, another 0.2 s gives 1.4,
    // which becomes 0.4. Standing still sets it back to 0.
    EXPECT_FLOAT_EQ(p.walkPhase, 0.7f);
    p.update(0.2f);
    EXPECT_FLOAT_EQ(p.walkPhase, 0.4f);
    p.walking = false;
    p.update(0.1f);
    EXPECT_EQ(p.walkPhase, 0.0f);

    p.triggerHealFlash(12);
    EXPECT_EQ(p.healFlashTimer, 0.8f);
    EXPECT_EQ(p.healFlashAmount, 12);
    EXPECT_EQ(p.healFlashes, 1u);
    p.update(0.5f);
    EXPECT_FLOAT_EQ(p.healFlashTimer, 0.3f);
    p.update(0.5f);
    // 0.3 - 0.5 stops at 0, so this timer never turns negative.
    EXPECT_EQ(p.healFlashTimer, 0.0f);
    p.triggerHealFlash(3);
    EXPECT_EQ(p.healFlashes, 2u) << "each flash counts";
}

TEST(PlayerTest, IceSkatesAndCarriedAnimals) {
    Player p(0, 0);
    EXPECT_FALSE(p.hasIceSkates());
    p.equip(gear(ItemType::ICE_SKATES, {}));
    EXPECT_TRUE(p.hasIceSkates());
    // Boots and skates share a slot, so putting on boots takes the skates off; carrying them in
    // the bag is not enough.
    p.equip(gear(ItemType::BOOTS, {}));
    EXPECT_FALSE(p.hasIceSkates());

    game::StableHorse horse;
    horse.color = game::HorseColor::WHITE;
    p.horseBag.push_back(horse);
    p.chickenBag.emplace_back();
    // Copying a player copies the carried animals too, with their properties, so none is lost when
    // a whole player is duplicated.
    Player copy = p;
    EXPECT_EQ(copy.horseBag.at(0).color, game::HorseColor::WHITE);
    EXPECT_EQ(copy.chickenBag.size(), 1u);
}

}  // namespace
