#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "game/player.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace {

using game::ItemType;
using game::ObjectType;
using game::Player;
using game::World;
using game::WorldObject;

using Booking = std::tuple<ItemType, int, std::string>;

struct MillWorkerTest : ::testing::Test {
    World world{16, 16, 16, World::BareGround{}};
    Player player{1, 1};
    std::vector<Booking> bookings;

    void SetUp() override {
        i18n::setLanguage("xx");
        player.onInventoryChange = [this](ItemType t, int n, std::string const& r) { bookings.emplace_back(t, n, r); };
    }
    WorldObject* add(ObjectType t, int x, int y) {
        world.addObject(std::make_unique<WorldObject>(t, x, y));
        return world.objects().back().get();
    }
};

TEST_F(MillWorkerTest, FillsUpToCapacityAndTakesAllFlour) {
    WorldObject* first = add(ObjectType::WINDMILL, 2, 2);  // level 1: capacity 50
    first->wheatStored = 45;
    first->flourStored = 7;
    add(ObjectType::HOUSE, 6, 2);
    WorldObject* second = add(ObjectType::WINDMILL, 10, 2);
    second->windmillLevel = 3;  // capacity 54
    second->flourStored = 4;
    player.addItem(ItemType::WHEAT, 30);
    bookings.clear();

    EXPECT_EQ(world.processWindmillWorkers(player), 11);
    EXPECT_EQ(first->wheatStored, 50);
    EXPECT_EQ(second->wheatStored, 25);  // all that was left
    EXPECT_EQ(first->flourStored, 0);
    EXPECT_EQ(second->flourStored, 0);
    EXPECT_EQ(player.itemCount(ItemType::WHEAT), 0);
    EXPECT_EQ(player.itemCount(ItemType::FLOUR), 11);
    EXPECT_EQ(bookings, (std::vector<Booking>{{ItemType::WHEAT, -5, ""},
                                              {ItemType::FLOUR, 7, "gemahlen"},
                                              {ItemType::WHEAT, -25, ""},
                                              {ItemType::FLOUR, 4, "gemahlen"}}));
    EXPECT_EQ(player.inventoryReason, "");
}

TEST_F(MillWorkerTest, NothingToMoveGivesZero) {
    EXPECT_EQ(world.processWindmillWorkers(player), 0);
    WorldObject* full = add(ObjectType::WINDMILL, 2, 2);
    full->wheatStored = 50;
    player.addItem(ItemType::WHEAT, 3);
    bookings.clear();
    EXPECT_EQ(world.processWindmillWorkers(player), 0);
    EXPECT_EQ(full->wheatStored, 50);
    EXPECT_EQ(player.itemCount(ItemType::WHEAT), 3);
    EXPECT_TRUE(bookings.empty());
}

}  // namespace
