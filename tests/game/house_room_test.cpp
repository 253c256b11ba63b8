// The house room's rules: where a piece may stand, turning it with its slide
// back onto the floor, moving, placing from the backpack, taking back, and
// which piece a cell belongs to.
#include "game/house_room.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_model.h"
#include "game/kinds/object_type.h"
#include "game/player.h"
#include "game/world/house_furniture.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "support/temp_home.h"

namespace {

using game::HouseFurniture;
using game::ItemType;

// The banners checked below all carry this colour, the refusals as well as the notice that a piece
// was taken back, so a change of colour in the rules fails several tests at once.
constexpr std::uint32_t kInfo = 0xffffe650u;

// GoogleTest builds a fresh fixture for each TEST_F, so furniture, backpack and banners do not
// leak from one test to the next. Within a test they do stay, which is why the looped cases assign
// the furniture list anew.
struct HouseRoomTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("house_room")};
    game::WorldObject* house = nullptr;

    // The world must exist before the house, since the house is added to the world's own object
    // list. The plain pointer kept here does not own the house.
    void SetUp() override {
        model.world = std::make_unique<game::World>(32, 32, model.tileSize, game::World::BareGround{});
        model.player = std::make_unique<game::Player>(10, 10);
        house = model.world->objects.add(game::ObjectType::HOUSE, 14, 10);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may
        // dereference house without checking it.
        ASSERT_NE(house, nullptr);
    }
    // Reading also empties the queue, so a call reports only what was raised since the call
    // before. A second call after the same action gives an empty list; store the result if it is
    // needed twice.
    std::vector<std::pair<std::string, std::uint32_t>> banners() {
        std::vector<std::pair<std::string, std::uint32_t>> out;
        for (auto const& b : model.hud.banners) out.emplace_back(b.text, b.colour);
        model.hud.banners.clear();
        return out;
    }
    // Unused sound slots hold null and are skipped; the names keep their slot order. An action
    // without sound therefore compares equal to an empty list.
    static std::vector<std::string> sounds(game::RuleOutcome const& o) {
        std::vector<std::string> s;
        for (char const* name : o.sounds)
            if (name) s.emplace_back(name);
        return s;
    }
};

// The floor has 24 by 24 cells, 0 to 23 each way, and x, y name a piece's top left cell. A bed is
// 2 wide and 3 high, so at column 22 it ends at 23 and fits, while at column 23 it would need
// column 24.
TEST_F(HouseRoomTest, APieceStandsOnTheFloorAndOffEveryOtherOne) {
    struct Case {
        HouseFurniture piece;
        std::vector<HouseFurniture> others;
        bool free;
        char const* what;
    };
    HouseFurniture const bed{ItemType::FURNITURE_BED, 22, 21, 0};  // columns 22..23, rows 21..23
    // Rotations 1 and 3 swap width and height. The turned bed at 21,22 covers columns 21 to 23 and
    // rows 22 to 23. The rug is 3 by 3, so from 20,19 it reaches 22,21, which is the first cell of
    // the bed.
    Case const cases[] = {
        {{ItemType::FURNITURE_BED, 22, 21, 0}, {}, true, "the bed's corner spot"},
        {{ItemType::FURNITURE_BED, 23, 0, 0}, {}, false, "a bed at column 23 pokes out"},
        {{ItemType::FURNITURE_BED, 0, 22, 0}, {}, false, "a bed at row 22 pokes out"},
        {{ItemType::FURNITURE_BED, 21, 22, 1}, {}, true, "turned, the bed is 3 wide and 2 high"},
        {{ItemType::FURNITURE_BED, 22, 22, 1}, {}, false, "turned, it pokes out on the right"},
        {{ItemType::FURNITURE_BED, 22, 21, 2}, {}, true, "a half turn keeps the size"},
        {{ItemType::FURNITURE_CHAIR, -1, 0, 0}, {}, false, "left of the floor"},
        {{ItemType::FURNITURE_CHAIR, 0, -1, 0}, {}, false, "above the floor"},
        {{ItemType::FURNITURE_CHAIR, 23, 23, 0}, {}, true, "the last cell"},
        {{ItemType::FURNITURE_CHAIR, 23, 23, 0}, {bed}, false, "on the bed's last cell"},
        {{ItemType::FURNITURE_CHAIR, 21, 21, 0}, {bed}, true, "beside the bed"},
        {{ItemType::FURNITURE_CHAIR, 22, 20, 0}, {bed}, true, "above the bed"},
        {{ItemType::FURNITURE_RUG, 20, 19, 0}, {bed}, false, "a rug whose last cell is the bed's first"},
        {{ItemType::FURNITURE_BOOKSHELF, 19, 20, 1}, {bed}, true, "a turned shelf 2 wide ends at column 20"},
    };
    // The index -1 skips no piece, as for a new piece that is not in the list yet.
    for (Case const& c : cases) EXPECT_EQ(game::pieceStandsFree(c.others, c.piece, -1), c.free) << c.what;

    // The piece itself is skipped by its index.
    std::vector<HouseFurniture> const list{bed};
    // The bed moved to column 21 still covers column 22 of its old place. Without its own index it
    // would collide with itself, as the next check shows.
    EXPECT_TRUE(game::pieceStandsFree(list, {ItemType::FURNITURE_BED, 21, 21, 0}, 0));
    EXPECT_FALSE(game::pieceStandsFree(list, {ItemType::FURNITURE_BED, 21, 21, 0}, -1));
}

// A turn keeps the top left cell if it can and moves the piece only as far as the floor's edge
// demands. A refused turn must leave position and rotation as they were.
TEST_F(HouseRoomTest, AQuarterTurnStaysPutSlidesBackOrIsRefused) {
    struct Case {
        std::vector<HouseFurniture> list;  // the turned piece is the first
        bool turned;
        int x, y, rotation;
        char const* what;
    };
    // The bed at 22,21 becomes 3 wide and would end at column 24, so it slides to 21. The bed at
    // 5,5 turns onto columns 5 to 7 and meets the chair at 7,5; it is already on the floor, so no
    // slide is tried to get around the chair.
    Case const cases[] = {
        {{{ItemType::FURNITURE_BED, 5, 5, 0}}, true, 5, 5, 1, "room enough in place"},
        {{{ItemType::FURNITURE_BED, 5, 5, 3}}, true, 5, 5, 0, "the fourth turn wraps to 0"},
        {{{ItemType::FURNITURE_BED, 22, 21, 0}}, true, 21, 21, 1, "slid left to stay on the floor"},
        {{{ItemType::FURNITURE_BED, 22, 21, 0}, {ItemType::FURNITURE_CHAIR, 21, 22, 0}}, false, 22, 21, 0,
         "a chair where it would slide"},
        {{{ItemType::FURNITURE_BED, 5, 5, 0}, {ItemType::FURNITURE_CHAIR, 7, 5, 0}}, false, 5, 5, 0,
         "a chair beside it, nowhere to slide"},
        {{{ItemType::FURNITURE_BOOKSHELF, 21, 22, 0}}, true, 21, 21, 1, "slid up"},
        {{{ItemType::FURNITURE_RUG, 21, 21, 0}, {ItemType::FURNITURE_CHAIR, 20, 20, 0}}, true, 21, 21, 1,
         "a rug keeps its square"},
        {{{ItemType::FURNITURE_CHAIR, 23, 23, 2}}, true, 23, 23, 3, "a chair keeps its cell"},
        {{{ItemType::FURNITURE_LAMP, 0, 0, 1}, {ItemType::FURNITURE_CHAIR, 1, 0, 0}}, true, 0, 0, 2,
         "a lamp keeps its cell"},
    };
    for (Case const& c : cases) {
        // The whole list is replaced, so a piece turned by the case before cannot influence this
        // one.
        house->furniture = c.list;
        game::RuleOutcome const out = game::rotateHousePiece(model, *house, 0);
        HouseFurniture const& p = house->furniture[0];
        EXPECT_EQ(out.handled, c.turned) << c.what;
        EXPECT_EQ(p.x, c.x) << c.what;
        EXPECT_EQ(p.y, c.y) << c.what;
        EXPECT_EQ(p.rotation, c.rotation) << c.what;
        EXPECT_EQ(house->furniture.size(), c.list.size()) << c.what;
        if (c.turned) {
            EXPECT_EQ(sounds(out), std::vector<std::string>{"craft_done"}) << c.what;
            // Calling banners() in both branches also drains the queue, so a refusal's text cannot
            // show up in the next case.
            EXPECT_TRUE(banners().empty()) << c.what;
        } else {
            EXPECT_TRUE(sounds(out).empty()) << c.what;
            EXPECT_EQ(banners(), (std::vector<std::pair<std::string, std::uint32_t>>{{"Kein Platz zum Drehen!", kInfo}}))
                << c.what;
        }
    }
}

// The answer is an index into the list, or -1 for a cell without a piece. The rug covers 2,2 to
// 4,4, so cell 3,3 lies under both rug and chair and gives the chair's index 1.
TEST_F(HouseRoomTest, ACellBelongsToTheLastPieceListedOnIt) {
    // Overlaps come only from a save; the later piece is the one on top.
    std::vector<HouseFurniture> const list{{ItemType::FURNITURE_RUG, 2, 2, 0},
                                           {ItemType::FURNITURE_CHAIR, 3, 3, 0},
                                           {ItemType::FURNITURE_BED, 10, 10, 1}};
    struct Case {
        int x, y, piece;
    };
    // The bed is turned and covers columns 10 to 12 and rows 10 to 11. Cell 12,11 is its own only
    // because of the turn, and 10,12 would be its own only without it.
    for (Case c : {Case{3, 3, 1}, Case{2, 2, 0}, Case{4, 4, 0}, Case{5, 5, -1}, Case{12, 11, 2}, Case{10, 12, -1},
                   Case{-1, 0, -1}})
        EXPECT_EQ(game::housePieceAt(list, c.x, c.y), c.piece) << c.x << "," << c.y;
}

// The item leaves the backpack only when the piece enters the room. Of two beds one is placed and
// two attempts are refused, so one bed must remain.
TEST_F(HouseRoomTest, PlacingTakesOneItemAndRefusalsKeepBoth) {
    model.player->addItem(ItemType::FURNITURE_BED, 2);
    game::RuleOutcome out = game::placeHousePiece(model, *house, ItemType::FURNITURE_BED, 23, 0);
    EXPECT_FALSE(out.handled);
    EXPECT_EQ(banners(), (std::vector<std::pair<std::string, std::uint32_t>>{{"Hier geht das nicht!", kInfo}}));
    out = game::placeHousePiece(model, *house, ItemType::FURNITURE_BED, 22, 21);
    EXPECT_TRUE(out.handled);
    EXPECT_EQ(sounds(out), std::vector<std::string>{"craft_done"});
    // From 21,20 this bed would cover columns 21 to 22 and rows 20 to 22, which takes in the first
    // bed's corner at 22,21.
    out = game::placeHousePiece(model, *house, ItemType::FURNITURE_BED, 21, 20);
    EXPECT_FALSE(out.handled) << "on the first bed";
    // The size is asserted first because indexing an empty vector is undefined behaviour.
    ASSERT_EQ(house->furniture.size(), 1u);
    EXPECT_EQ(house->furniture[0].x, 22);
    EXPECT_EQ(house->furniture[0].rotation, 0);
    EXPECT_EQ(model.player->itemCount(ItemType::FURNITURE_BED), 1);

    model.player->removeItem(ItemType::FURNITURE_BED, 1);
    // Cell 0,0 is free and on the floor, so only the empty backpack can be the reason for this
    // refusal.
    EXPECT_FALSE(game::placeHousePiece(model, *house, ItemType::FURNITURE_BED, 0, 0).handled) << "none held";
    EXPECT_EQ(house->furniture.size(), 1u);

    // The room holds furniture only, as a load reads it.
    model.player->addItem(ItemType::WOOD, 1);
    // The wood is held and the spot is free, so the refusal comes from the item type alone.
    EXPECT_FALSE(game::placeHousePiece(model, *house, ItemType::WOOD, 0, 0).handled);
    EXPECT_EQ(house->furniture.size(), 1u);
    EXPECT_EQ(model.player->itemCount(ItemType::WOOD), 1);
}

// The table reaches at least one cell right and down of its corner, so from 4,4 it would cover the
// stove's corner at 5,5.
TEST_F(HouseRoomTest, AMovedPieceLandsOnAFreeSpotOrStaysWhereItWas) {
    house->furniture = {{ItemType::FURNITURE_TABLE, 0, 0, 0}, {ItemType::FURNITURE_STOVE, 5, 5, 0}};
    game::RuleOutcome out = game::moveHousePiece(model, *house, 0, 4, 4);
    EXPECT_FALSE(out.handled);
    EXPECT_EQ(banners(), (std::vector<std::pair<std::string, std::uint32_t>>{{"Hier geht das nicht!", kInfo}}));
    EXPECT_EQ(house->furniture[0].x, 0);
    EXPECT_FALSE(game::moveHousePiece(model, *house, 0, 23, 0).handled) << "off the floor";
    // The table's old and new places share column 1. The move passes only if the piece's own entry
    // is left out of the overlap test.
    out = game::moveHousePiece(model, *house, 0, 1, 0);
    EXPECT_TRUE(out.handled) << "overlapping its own old cells is fine";
    EXPECT_EQ(sounds(out), std::vector<std::string>{"craft_done"});
    EXPECT_EQ(house->furniture[0].x, 1);
    EXPECT_EQ(house->furniture[0].y, 0);
}

// Later pieces move down one index, so the chair goes from 2 to 1 and an index remembered from
// before is stale. The order of the rest is kept, which matters because the later piece counts as
// the one on top.
TEST_F(HouseRoomTest, TakingBackGivesTheItemAndShiftsTheLaterPieces) {
    house->furniture = {{ItemType::FURNITURE_LAMP, 0, 0, 0},
                        {ItemType::FURNITURE_WARDROBE, 3, 0, 1},
                        {ItemType::FURNITURE_CHAIR, 6, 0, 0}};
    game::RuleOutcome const out = game::takeBackHousePiece(model, *house, 1);
    EXPECT_TRUE(out.handled);
    EXPECT_EQ(sounds(out), std::vector<std::string>{"ui_close"});
    ASSERT_EQ(house->furniture.size(), 2u);
    EXPECT_EQ(house->furniture[0].type, ItemType::FURNITURE_LAMP);
    EXPECT_EQ(house->furniture[1].type, ItemType::FURNITURE_CHAIR);
    EXPECT_EQ(model.player->itemCount(ItemType::FURNITURE_WARDROBE), 1);
    EXPECT_EQ(banners(), (std::vector<std::pair<std::string, std::uint32_t>>{
                             {std::string(game::itemInfo(ItemType::FURNITURE_WARDROBE).icon) + " " +
                                  game::itemName(ItemType::FURNITURE_WARDROBE) + " zurückgenommen",
                              kInfo}}));
    // An index the list no longer has changes nothing.
    EXPECT_FALSE(game::takeBackHousePiece(model, *house, 2).handled);
    // housePieceAt gives -1 for an empty cell, so an index like this can reach the rules and has
    // to be refused before the list is accessed.
    EXPECT_FALSE(game::rotateHousePiece(model, *house, -1).handled);
    EXPECT_EQ(house->furniture.size(), 2u);
}

}  // namespace
