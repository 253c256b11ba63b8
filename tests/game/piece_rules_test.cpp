// The object bar's rules on a selected piece without a window: turning a
// fence through all its shapes and a wall through its own with its damage
// kept, taking pieces down (and nothing else), and a gate opened and closed.
#include "game/piece_rules.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_model.h"
#include "game/kinds/object_type.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "support/outcome_sounds.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;
using game::ObjectType;
using Sounds = std::vector<std::string>;

// SetUp swaps the world made by the reset for bare ground of 32 by 32 tiles, so the fixed tiles
// the tests build on are free. The swap has to follow resetWorld, which sets up the model first.
struct PieceRulesTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("pieces")};

    void SetUp() override {
        model.resetWorld();
        model.world = std::make_unique<game::World>(32, 32, model.tileSize, game::World::BareGround{});
        model.player->inventory.clear();
        model.hud.banners.clear();
    }
    game::World& world() { return *model.world; }
};

TEST_F(PieceRulesTest, AFenceTurnsThroughItsEightShapesAndAWallThroughItsSix) {
    using Shape = std::pair<ObjectType, int>;
    // The list holds what each turn leads to, starting after a fence with direction 0. Its last
    // entry is that same fence, so eight turns close the circle, with the four corners and the two
    // gate directions in between.
    std::vector<Shape> const fence = {{ObjectType::FENCE, 1},        {ObjectType::FENCE_CORNER, 0},
                                      {ObjectType::FENCE_CORNER, 1}, {ObjectType::FENCE_CORNER, 2},
                                      {ObjectType::FENCE_CORNER, 3}, {ObjectType::GATE, 0},
                                      {ObjectType::GATE, 1},         {ObjectType::FENCE, 0}};
    game::WorldObject* piece = world().objects.add(ObjectType::FENCE, 5, 5);
    piece->fenceDir = 0;
    for (Shape const& next : fence) {
        game::TurnOutcome const turned = turnPiece(model, *piece);
        ASSERT_NE(turned.piece, nullptr);
        // A turn can change the kind of object, so the piece is taken anew from the outcome each
        // time. Going on with the old pointer would rely on an object that may have been replaced.
        piece = turned.piece;
        EXPECT_EQ(piece->type, next.first);
        EXPECT_EQ(piece->fenceDir, next.second);
        EXPECT_EQ(piece->x(), 5);
        EXPECT_EQ(piece->y(), 5);
        EXPECT_TRUE(piece->isConstructed());
        EXPECT_EQ(world().objects.objectAt(5, 5), piece) << "one piece stands there";
        EXPECT_EQ(testsupport::soundNames(turned), Sounds{"ui_click"});
    }

    // A damaged brick wall keeps its damage through a change of kind.
    game::WorldObject* wall = world().objects.add(ObjectType::WALL_BRICK, 8, 8);
    // Direction 1 is the last of the straight wall, so a single turn already crosses over to the
    // corner kind. This is the step where the health has to be carried over to the new kind;
    // otherwise turning a wall would repair it.
    wall->fenceDir = 1;
    wall->buildingHealth = 300;
    game::TurnOutcome const turned = turnPiece(model, *wall);
    EXPECT_EQ(turned.piece->type, ObjectType::WALL_BRICK_CORNER);
    EXPECT_EQ(turned.piece->fenceDir, 0);
    EXPECT_EQ(turned.piece->buildingHealth, 300);
}

TEST_F(PieceRulesTest, PiecesAreTakenDownIntoTheBackpackOtherKindsStay) {
    struct Case {
        ObjectType kind;
        ItemType item;  // kNoItem: the object stays
    };
    Case const cases[] = {{ObjectType::FENCE, ItemType::FENCE},
                          {ObjectType::WALL_BRICK, ItemType::WALL_BRICK},
                          {ObjectType::TESLA_COIL, ItemType::TESLA_COIL},
                          {ObjectType::CHEST, game::kNoItem}};
    for (Case const& c : cases) {
        // Each kind stands alone on the same tile with an empty backpack and no banners, so the
        // counts below belong to this one object.
        world().objects.clear();
        model.player->inventory.clear();
        model.hud.banners.clear();
        game::WorldObject* object = world().objects.add(c.kind, 4, 4);
        game::RuleOutcome const outcome = dismantlePiece(model, *object);
        bool const piece = c.item != game::kNoItem;
        // After a successful call the object is gone from the world, so the tile is asked and the
        // old pointer is not used again. The chest must still stand there, with no sound and no
        // banner.
        EXPECT_EQ(world().objects.objectAt(4, 4) == nullptr, piece) << static_cast<int>(c.kind);
        EXPECT_EQ(piece ? model.player->itemCount(c.item) : 0, piece ? 1 : 0);
        EXPECT_EQ(testsupport::soundNames(outcome), piece ? Sounds{"item_place"} : Sounds{});
        EXPECT_EQ(model.hud.banners.size(), piece ? 1u : 0u);
    }
}

TEST_F(PieceRulesTest, AGateOpensAndCloses) {
    game::WorldObject* gate = world().objects.add(ObjectType::GATE, 6, 6);
    // The test reads the gate's first state instead of assuming it, and expects the sound of the
    // change made: a closed gate gives ui_open first, then ui_close. Two toggles must lead back to
    // where it began.
    bool const wasOpen = gate->gateOpen();
    EXPECT_EQ(testsupport::soundNames(toggleGate(model, *gate)), Sounds{wasOpen ? "ui_close" : "ui_open"});
    EXPECT_NE(gate->gateOpen(), wasOpen);
    EXPECT_EQ(testsupport::soundNames(toggleGate(model, *gate)), Sounds{wasOpen ? "ui_open" : "ui_close"});
    EXPECT_EQ(gate->gateOpen(), wasOpen);
}

}  // namespace
