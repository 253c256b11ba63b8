// The kinds table walked once for its invariants, and the piece predicates
// that used to be written out as kind lists in the play screen and the save.
#include "game/kinds/object_kinds.h"

#include <climits>
#include <set>

#include <gtest/gtest.h>

namespace {

using game::KindFamily;
using game::KindInfo;
using game::ObjectType;

ObjectType ot(int v) { return static_cast<ObjectType>(v); }

bool natural(KindFamily f) {
    return f == KindFamily::Tree || f == KindFamily::Rock || f == KindFamily::OreRock || f == KindFamily::Bush ||
           f == KindFamily::WildCrop || f == KindFamily::Mushroom || f == KindFamily::Flower;
}

bool roofed(KindFamily f) {
    return f == KindFamily::Hut || f == KindFamily::AnimalBuilding || f == KindFamily::BeeHive ||
           f == KindFamily::House || f == KindFamily::Windmill;
}

TEST(ObjectKindsTest, EveryRowKeepsTheTableRules) {
    for (int i = 0; i < game::kObjectTypeCount; ++i) {
        KindInfo const& k = game::kindInfo(ot(i));
        char const* id = game::objectTypeId(ot(i));
        ASSERT_EQ(game::toInt(k.type), i) << "rows in enum order, at " << i;
        EXPECT_NE(k.family, KindFamily::None) << id;

        // Gathering, the tree and plant rules and the mine clearing follow the family.
        EXPECT_EQ(k.gatherable, natural(k.family)) << id;
        EXPECT_GT(k.hits, 0) << id;
        EXPECT_TRUE(!k.gatherable || k.hits < 10) << id;
        EXPECT_TRUE(k.gatherable || !(k.pickedLow || k.winterSensitive)) << id;

        // Health belongs to the damageable buildings, and only they are built over days.
        EXPECT_EQ(k.damageable, k.health != INT_MAX) << id;
        EXPECT_GT(k.health, 0) << id;
        EXPECT_TRUE(k.damageable || !k.indestructible) << id;
        EXPECT_TRUE(k.constructionDays == 0 || (k.damageable && roofed(k.family))) << id;
        EXPECT_GE(k.constructionDays, 0) << id;

        // Gates are fence or wall pieces and block as gates; lamps light and sprinklers water.
        EXPECT_EQ(k.gate, k.block == game::BlockKind::Gate) << id;
        EXPECT_TRUE(!k.gate || k.family == KindFamily::Fence || k.family == KindFamily::Wall) << id;
        EXPECT_EQ(k.light(), k.family == KindFamily::Light) << id;
        EXPECT_EQ(k.sprinkler(), k.family == KindFamily::Sprinkler) << id;

        // A picture reaches at most the three rows a press looks down for it
        // (the drawing test checks each value against the picture itself).
        EXPECT_GE(k.drawnAbove, 0.0f) << id;
        EXPECT_LE(k.drawnAbove, 3.0f) << id;

        EXPECT_TRUE(k.tapPass == 0 || k.tapPass == 2 || k.tapPass == 3) << id;
        EXPECT_TRUE(k.safeZoneHalf == 0 || k.safeZoneHalf == 3 || k.safeZoneHalf == 6) << id;
        EXPECT_TRUE(k.item == game::kNoItem || (static_cast<int>(k.item) >= 0 && static_cast<int>(k.item) < game::kItemCount))
            << id;
    }
}

TEST(ObjectKindsTest, ItemsBackAreOnePerKindSaveTheWallCorners) {
    std::set<int> items;
    int shared = 0;
    for (KindInfo const& k : game::kObjectKinds) {
        if (k.item == game::kNoItem) continue;
        if (!items.insert(static_cast<int>(k.item)).second) ++shared;
    }
    // The iron and brick corners give back the straight piece's item.
    EXPECT_EQ(shared, 2);
    EXPECT_EQ(game::kindInfo(ObjectType::WALL_IRON_CORNER).item, game::ItemType::WALL_IRON);
    EXPECT_EQ(game::kindInfo(ObjectType::WALL_BRICK_CORNER).item, game::ItemType::WALL_BRICK);
    EXPECT_EQ(game::kindInfo(ObjectType::BEAR_TRAP).item, game::ItemType::BEAR_TRAP);
}

// The piece lists as the play screen and the save wrote them out by kind number.
TEST(ObjectKindsTest, PiecePredicatesKeepTheirOldAnswers) {
    int const fence = game::toInt(ObjectType::FENCE);
    int const gate = game::toInt(ObjectType::GATE);
    int const wallGate = game::toInt(ObjectType::WALL_GATE);
    for (int v = -2; v <= game::kObjectTypeCount + 1; ++v) {
        ObjectType const t = ot(v);
        bool const fenceOrGate = v >= fence && v <= gate;
        bool const wallPiece = v > gate && v < wallGate;
        EXPECT_EQ(game::isFenceOrFenceGate(t), fenceOrGate) << v;
        EXPECT_EQ(game::isWallPiece(t), wallPiece) << v;
        EXPECT_EQ(game::isGate(t), v == gate || v == wallGate) << v;
        EXPECT_EQ(game::turns(t), fenceOrGate || wallPiece) << v;
        EXPECT_EQ(game::isFenceOrWallPiece(t), (fenceOrGate && v != gate) || wallPiece) << v;
        EXPECT_EQ(game::isTeslaCoil(t), v >= 64 && v <= 66) << v;
        EXPECT_EQ(game::isMerchant(t), v == 35 || v == 37 || (v >= 75 && v <= 77)) << v;
    }
}

TEST(ObjectKindsTest, ValuesOutsideTheEnumGetTheEmptyRow) {
    for (int v : {-1, game::kObjectTypeCount, INT_MAX, INT_MIN}) {
        KindInfo const& k = game::kindInfo(ot(v));
        EXPECT_EQ(k.type, game::kNoObjectType) << v;
        EXPECT_EQ(k.family, KindFamily::None) << v;
        EXPECT_FALSE(k.gatherable || k.damageable || k.gate || k.light() || k.drawnAbove > 0.0f) << v;
        EXPECT_EQ(k.tapPass, 0) << v;
        EXPECT_EQ(k.item, game::kNoItem) << v;
        EXPECT_EQ(game::blockKind(ot(v)), game::BlockKind::Solid) << v;
    }
}

}  // namespace
