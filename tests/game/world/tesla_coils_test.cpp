// Tesla coils on a bare world at tile 48 with a fixed frame of 1/64 s: which
// coils charge and how fast, the choice of target (zombies first, nearest,
// reach), what a zap leaves on the coil, and the loot bag of a kill. A mob is
// placed by the point the coils aim at, the middle of its figure's tile.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/world/world.h"

namespace {

using game::ItemType;
using game::ObjectType;
using game::Skeleton;
using game::World;
using game::WorldObject;
using game::Zombie;

constexpr int kT = 48;
constexpr float kDt = 1.0f / 64.0f;

struct TeslaTest : ::testing::Test {
    World world{60, 60, kT, World::BareGround{}};

    void SetUp() override { core::rng().engine().seed(3); }

    WorldObject* coil(ObjectType t, int x, int y, float charge = 0.0f) {
        WorldObject* c = world.objects.add(t, x, y);
        c->teslaCharge = charge;
        return c;
    }
    // The coil's aiming point: the top centre of its tile.
    static float pointX(WorldObject const& c) { return (static_cast<float>(c.x()) + 0.5f) * kT; }
    static float pointY(WorldObject const& c) { return static_cast<float>(c.y()) * kT; }
    // A mob whose middle lies (dx, dy) tiles from the coil's point.
    template <class Mob>
    Mob& mobAt(WorldObject const& c, float dx, float dy) {
        float const x = pointX(c) + dx * kT - 0.5f * kT;
        float const y = pointY(c) + dy * kT - 0.5f * kT;
        Mob& m = world.nightMobs.add(
            std::make_unique<Mob>(static_cast<int>(x / kT), static_cast<int>(y / kT), world.surroundings()));
        m.pixelX = x;
        m.pixelY = y;
        return m;
    }
};

TEST_F(TeslaTest, OnlyWorkingCoilsChargeEachAtItsOwnPace) {
    struct Case {
        ObjectType type;
        int health;  // -1: full
        float seconds;
        float charge;
    };
    Case const kCases[] = {
        {ObjectType::TESLA_COIL, -1, 0.75f, 0.625f},
        {ObjectType::TESLA_COIL_2, -1, 0.5f, 0.625f},
        {ObjectType::TESLA_COIL_3, -1, 0.25f, 0.5f},
        {ObjectType::TESLA_COIL_3, -1, 2.0f, 1.0f},
        {ObjectType::TESLA_COIL, 0, 1.0f, 0.0f},  // out of order
    };
    for (Case const& c : kCases) {
        World w(20, 20, kT, World::BareGround{});
        WorldObject* o = w.objects.add(c.type, 5, 5);
        if (c.health >= 0) o->buildingHealth = c.health;
        o->teslaFlash = 0.5f;
        bool zapped = false;
        for (int i = 0, n = static_cast<int>(c.seconds * 64.0f + 0.5f); i < n; ++i) zapped = w.updateTeslaCoils(kDt);
        EXPECT_NEAR(o->teslaCharge, c.charge, 1e-4f) << game::objectTypeId(c.type) << " " << c.seconds;
        EXPECT_EQ(o->teslaFlash, c.health == 0 ? 0.5f : 0.0f) << "the flash fades only on a working coil";
        EXPECT_FALSE(zapped);
    }
}

TEST_F(TeslaTest, AChargedCoilWithNoMobInReachKeepsItsCharge) {
    WorldObject* c = coil(ObjectType::TESLA_COIL, 20, 20, 1.0f);
    mobAt<game::Zombie>(*c, 3.0f, 0.0f);  // the reach is strict
    mobAt<game::Skeleton>(*c, 0.0f, -3.01f);
    mobAt<game::Skeleton>(*c, 1.0f, 0.0f).igniteAndDie();
    mobAt<game::Zombie>(*c, 0.0f, 1.0f).dead = true;
    EXPECT_FALSE(world.updateTeslaCoils(kDt));
    EXPECT_EQ(c->teslaCharge, 1.0f);
    EXPECT_EQ(c->teslaFlash, 0.0f);
    for (auto const& z : world.nightMobs.of(game::NightMobKind::Zombie)) EXPECT_EQ(z->hp, Zombie::kHitPoints);
}

TEST_F(TeslaTest, TheNearestZombieWinsOverAnySkeletonInReach) {
    struct Case {
        ObjectType type;
        bool zombieHit;
    };
    for (Case const& c : {Case{ObjectType::TESLA_COIL_3, true}, Case{ObjectType::TESLA_COIL, false}}) {
        world.nightMobs.clear(game::NightMobKind::Skeleton);
        world.nightMobs.clear(game::NightMobKind::Zombie);
        WorldObject* o = coil(c.type, 20 + 10 * static_cast<int>(c.zombieHit), 20, 1.0f);
        Zombie& z = mobAt<game::Zombie>(*o, 3.5f, 0.0f);
        Skeleton& s = mobAt<game::Skeleton>(*o, -1.0f, 0.0f);
        EXPECT_TRUE(world.updateTeslaCoils(kDt));
        EXPECT_EQ(z.hp < Zombie::kHitPoints, c.zombieHit) << game::objectTypeId(c.type);
        EXPECT_EQ(s.hp < Skeleton::kHitPoints, !c.zombieHit) << game::objectTypeId(c.type);
        world.objects.remove(o);
    }

    // Of two zombies the nearer, of two as near the earlier.
    WorldObject* o = coil(ObjectType::TESLA_COIL_2, 40, 40, 1.0f);
    Zombie& far = mobAt<game::Zombie>(*o, 0.0f, 3.0f);
    Zombie& first = mobAt<game::Zombie>(*o, 2.0f, 0.0f);
    Zombie& second = mobAt<game::Zombie>(*o, -2.0f, 0.0f);
    world.updateTeslaCoils(kDt);
    EXPECT_EQ(far.hp, Zombie::kHitPoints);
    EXPECT_EQ(first.hp, Zombie::kHitPoints - 30);
    EXPECT_EQ(second.hp, Zombie::kHitPoints);
}

TEST_F(TeslaTest, AZapEmptiesTheCoilFlashesAndAimsTheBolt) {
    WorldObject* c = coil(ObjectType::TESLA_COIL_3, 20, 20);
    Zombie& z = mobAt<game::Zombie>(*c, 2.0f, -1.5f);
    std::vector<int> zaps;
    float flashAfter = 0.0f;
    for (int i = 0; i < 64 * 2; ++i) {
        bool const zapped = world.updateTeslaCoils(kDt);
        if (i == 32) flashAfter = c->teslaFlash;
        if (zapped) {
            zaps.push_back(i);
            EXPECT_EQ(c->teslaCharge, 0.0f);
            EXPECT_EQ(c->teslaFlash, 1.0f);
            EXPECT_FLOAT_EQ(c->boltDx, 2.0f * kT);
            EXPECT_FLOAT_EQ(c->boltDy, -1.5f * kT);
        }
    }
    // Twice a second at most, the first once the coil has charged; the
    // third kills, and a burning mob is no target.
    EXPECT_EQ(zaps, (std::vector<int>{31, 63, 95}));
    EXPECT_TRUE(z.burning());
    EXPECT_EQ(z.hp, 0);
    EXPECT_EQ(c->teslaCharge, 1.0f);
    EXPECT_FLOAT_EQ(flashAfter, 1.0f - 2.2f * kDt) << "a frame after a zap";
}

TEST_F(TeslaTest, AKillLeavesTheKindsLootInABagAtTheMobsTile) {
    // Two coils, each killing its own mob in one frame: the first kill's bag
    // joins the object list while the coils are still being gone through.
    WorldObject* left = coil(ObjectType::TESLA_COIL_3, 10, 10, 1.0f);
    WorldObject* right = coil(ObjectType::TESLA_COIL_3, 40, 10, 1.0f);
    Skeleton& s = mobAt<game::Skeleton>(*left, 2.0f, 1.0f);
    s.hp = 40;
    Zombie& z = mobAt<game::Zombie>(*right, -2.0f, 2.0f);
    z.hp = 46;

    core::rng().engine().seed(11);
    std::map<ItemType, int> const skeletonLoot = game::NightMobs::loot(game::NightMobKind::Skeleton);
    std::map<ItemType, int> const zombieLoot = game::NightMobs::loot(game::NightMobKind::Zombie);
    core::rng().engine().seed(11);
    world.updateTeslaCoils(kDt);

    EXPECT_TRUE(s.burning());
    EXPECT_TRUE(z.burning());
    std::vector<WorldObject const*> bags;
    for (auto const& o : world.objects.all())
        if (o->type == ObjectType::LOOT_BAG) bags.push_back(o.get());
    ASSERT_EQ(bags.size(), 2u);
    EXPECT_EQ(bags[0]->x(), s.tileX);
    EXPECT_EQ(bags[0]->y(), s.tileY);
    EXPECT_EQ(bags[0]->loot, skeletonLoot);
    EXPECT_EQ(bags[1]->x(), z.tileX);
    EXPECT_EQ(bags[1]->y(), z.tileY);
    EXPECT_EQ(bags[1]->loot, zombieLoot);
    EXPECT_EQ(left->teslaFlash, 1.0f);
    EXPECT_EQ(right->teslaFlash, 1.0f);

    // A zap that does not kill leaves nothing.
    WorldObject* third = coil(ObjectType::TESLA_COIL, 25, 30, 1.0f);
    mobAt<game::Zombie>(*third, 1.0f, 1.0f);
    world.updateTeslaCoils(kDt);
    EXPECT_EQ(third->teslaFlash, 1.0f);
    int n = 0;
    for (auto const& o : world.objects.all()) n += o->type == ObjectType::LOOT_BAG;
    EXPECT_EQ(n, 2);
}

}  // namespace
