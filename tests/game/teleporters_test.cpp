// The teleporters' rules on a bare 32 x 32 world, whose village portal
// stands on (13, 18): the own teleporter, the call home with its cooldown,
// the paid jump, the move, where a teleport may set the player down, and the
// pause menu's teleport home.
#include "game/teleporters.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/building_rules.h"
#include "game/game_model.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;
using game::ObjectType;

constexpr int kSize = 32;
// For a world of 32 tiles these are 32 / 2 - 3 and 32 / 2 + 2. The tests expect a teleporter here
// to count as the village portal, so a change of kSize has to move them too.
constexpr int kPortalX = 13, kPortalY = 18;

// A model that reports a 640 x 360 view, so the camera has a size to centre.
class ViewedModel : public game::GameModel {
public:
    using GameModel::GameModel;
    ViewSize viewSize() const override { return {640.0f, 360.0f}; }
};

struct TeleportersTest : ::testing::Test {
    // One test saves the game through this model and first requires the slot to be empty, hence a
    // temporary directory.
    ViewedModel model{testsupport::makeTempDir("teleporters")};
    // Refers to an object in the current world, so it is only good until the next SetUp, which
    // replaces the world and this pointer together.
    game::WorldObject* portal = nullptr;

    // One test calls this again for each of its cases, so it must rebuild whatever a case changes:
    // the world, the player with its coins and cooldown, and the banners. The start tile (3, 3)
    // doubles as the sign that a refused teleport left the player alone.
    void SetUp() override {
        model.world = std::make_unique<game::World>(kSize, kSize, model.tileSize, game::World::BareGround{});
        model.player = std::make_unique<game::Player>(3, 3);
        model.hud.banners.clear();
        portal = world().objects.add(ObjectType::TELEPORTER, kPortalX, kPortalY);
    }
    game::World& world() { return *model.world; }
    game::Player& player() { return *model.player; }
    // Without a banner this gives an empty text, and lastColour gives 0, so a missing banner shows
    // up as a failed comparison instead of a read from an empty list.
    std::string lastBanner() const { return model.hud.banners.empty() ? "" : model.hud.banners.back().text; }
    std::uint32_t lastColour() const { return model.hud.banners.empty() ? 0u : model.hud.banners.back().colour; }
};

TEST_F(TeleportersTest, TheOwnTeleporterIsTheFirstThatIsNotTheVillagePortal) {
    EXPECT_TRUE(game::isCityPortal(world(), *portal));
    EXPECT_EQ(game::findHomeTeleporter(world()), nullptr);
    world().objects.add(ObjectType::WELL, 4, 4);
    game::WorldObject* own = world().objects.add(ObjectType::TELEPORTER, 25, 2);
    // This one is nearer to the player on (3, 3) than the one on (25, 2), but was added later.
    // Expecting the other shows that the order of adding decides, not the distance; the well
    // before them is passed over because of its type.
    world().objects.add(ObjectType::TELEPORTER, 6, 6);
    EXPECT_FALSE(game::isCityPortal(world(), *own));
    EXPECT_EQ(game::findHomeTeleporter(world()), own);
    // The jump's target is the first teleporter anchored elsewhere, the
    // village portal included.
    EXPECT_EQ(game::teleportTarget(world(), *own), portal);
    EXPECT_EQ(game::teleportTarget(world(), *portal), own);
}

TEST_F(TeleportersTest, CallingHomeNeedsAnOwnTeleporterAndNoCooldown) {
    game::RuleOutcome out = game::callHome(model);
    EXPECT_FALSE(out.finished);
    EXPECT_EQ(lastBanner(), "Du hast noch keinen eigenen Teleporter!");
    EXPECT_EQ(lastColour(), 0xffc8503cu);
    EXPECT_EQ(game::hearthState(model), game::HearthState::Absent);

    world().objects.add(ObjectType::TELEPORTER, 20, 8);
    struct Case {
        float left;
        char const* text;
    };
    for (Case c : {Case{25.4f, "Noch 0:25 bis zum nächsten Ruf"}, Case{9.0f, "Noch 0:09 bis zum nächsten Ruf"},
                   Case{65.4f, "Noch 1:05 bis zum nächsten Ruf"}}) {
        // The text splits the seconds into minutes and two-digit seconds: 65.4 becomes 1:05 and
        // 9.0 becomes 0:09. A refused call plays no sound, leaves the player where it is and must
        // not restart or shorten the cooldown.
        player().hearthstoneCooldown = c.left;
        EXPECT_EQ(game::hearthState(model), game::HearthState::Cooling);
        out = game::callHome(model);
        EXPECT_FALSE(out.finished);
        EXPECT_EQ(out.sounds[0], nullptr);
        EXPECT_EQ(lastBanner(), c.text);
        EXPECT_EQ(lastColour(), 0xffc8963cu);
        EXPECT_EQ(player().tileX, 3);
        EXPECT_FLOAT_EQ(player().hearthstoneCooldown, c.left);
    }
    // The time is capped at 99 minutes and 59 seconds, so a huge value cannot stretch the text.
    EXPECT_EQ(game::cooldownText(1e9f), "99:59") << "a loaded cooldown stays readable";
}

TEST_F(TeleportersTest, ACallHomeSetsThePlayerBelowTheOwnTeleporter) {
    world().objects.add(ObjectType::TELEPORTER, 20, 8);
    player().hearthstoneCooldown = 0.0f;
    EXPECT_EQ(game::hearthState(model), game::HearthState::Ready);
    game::RuleOutcome const out = game::callHome(model);
    EXPECT_TRUE(out.finished);
    EXPECT_STREQ(out.sounds[0], "complete");
    EXPECT_EQ(player().tileX, 20);
    EXPECT_EQ(player().tileY, 9);
    // Tile and pixel position have to change together, or the player would be drawn in one place
    // and counted in another.
    EXPECT_FLOAT_EQ(player().pixelX, 20.0f * static_cast<float>(model.tileSize));
    EXPECT_FLOAT_EQ(player().pixelY, 9.0f * static_cast<float>(model.tileSize));
    EXPECT_FLOAT_EQ(player().hearthstoneCooldown, 30.0f);
    EXPECT_EQ(lastBanner(), "✨ Nach Hause gerufen");
    EXPECT_EQ(lastColour(), 0xff50c8ffu);
    // The camera centres the player's tile in the 640 x 360 view.
    float const ts = static_cast<float>(model.tileSize);
    // Adding half the view, 320 and 180, turns the camera's top left corner into the centre of the
    // view. That centre may be up to half a tile away from the middle of the player's tile.
    EXPECT_NEAR(model.camera.x + 320.0f, 20.0f * ts + ts / 2.0f, ts / 2.0f + 0.01f);
    EXPECT_NEAR(model.camera.y + 180.0f, 9.0f * ts + ts / 2.0f, ts / 2.0f + 0.01f);
}

// Where both teleports set the player down. The call home wants the tile
// below the anchor, the jump the one two below; when it is not free, the
// first free tile round the anchor (below, above, right, left, then the
// corners) that is not the teleporter's own footprint, which covers the
// anchor's row and the two above, three wide. None free: a banner, nothing
// paid and no cooldown.
TEST_F(TeleportersTest, TeleportsLandOnlyOnFreeTilesBesideTheirTarget) {
    using Tile = std::pair<int, int>;
    Tile const none{-1, -1};
    struct Case {
        char const* what;
        int x, y;                 // the own teleporter
        std::vector<Tile> water;  // tiles made water
        Tile home;                // where the call home lands
        Tile jump;                // where a jump to it lands
    };
    // With the anchor on (20, 8) the footprint covers columns 19 to 21 and rows 6 to 8. If (20, 9)
    // is water, the tiles above, right and left fall into that footprint, so the first free
    // corner, (21, 9), is taken. On row 30 the jump's wish, row 32, lies outside the world and it
    // falls back to row 31; on row 31 nothing below the footprint is left.
    Case const cases[] = {
        {"on open ground", 20, 8, {}, {20, 9}, {20, 10}},
        {"water below", 20, 8, {{20, 9}}, {21, 9}, {20, 10}},
        {"water two below", 20, 8, {{20, 10}}, {20, 9}, {20, 9}},
        {"water on the row below", 20, 8, {{19, 9}, {20, 9}, {21, 9}, {20, 10}}, none, none},
        {"on the last but one row", 20, kSize - 2, {}, {20, kSize - 1}, {20, kSize - 1}},
        {"on the last row", 20, kSize - 1, {}, none, none},
    };
    for (Case const& c : cases) {
        // A fresh world and player for each case; otherwise earlier teleporters, water and coins
        // would carry over. It has to come before the new teleporter is added, as it replaces the
        // world.
        SetUp();
        world().objects.add(ObjectType::TELEPORTER, c.x, c.y);
        for (auto [wx, wy] : c.water) world().ground.setTile(wx, wy, game::TileType::Water);
        player().hearthstoneCooldown = 0.0f;
        player().addItem(ItemType::COIN, 200);

        bool const homeLands = c.home != none;
        EXPECT_EQ(game::callHome(model).finished, homeLands) << c.what;
        EXPECT_EQ(Tile(player().tileX, player().tileY), homeLands ? c.home : Tile(3, 3)) << c.what;
        EXPECT_FLOAT_EQ(player().hearthstoneCooldown, homeLands ? 30.0f : 0.0f) << c.what;

        bool const jumpLands = c.jump != none;
        // The jump starts at the village portal, so the case's teleporter is the only possible
        // target. It runs in the same world right after the call home, and the result does not
        // depend on where that call put the player.
        EXPECT_EQ(game::teleportJump(model, *portal).finished, jumpLands) << c.what;
        Tile asked = none;
        // Taking the request also clears it, which matters because SetUp does not: a request left
        // over from one case would show up in the next. When there is none, the two outputs must
        // stay untouched, so asked still equals none.
        EXPECT_EQ(model.takeTeleportRequest(&asked.first, &asked.second), jumpLands) << c.what;
        EXPECT_EQ(asked, c.jump) << c.what;
        // The fare is 150, so 200 coins leave 50 after a jump; a jump that finds no free tile must
        // not charge.
        EXPECT_EQ(player().itemCount(ItemType::COIN), jumpLands ? 50 : 200) << c.what;
        if (!jumpLands) {
            EXPECT_EQ(lastBanner(), "Kein freier Platz am Ziel-Teleporter!") << c.what;
            EXPECT_EQ(lastColour(), 0xffffe650u) << c.what;
        }
    }
}

TEST_F(TeleportersTest, AJumpNeedsATargetAndTheFare) {
    std::vector<std::pair<int, std::string>> booked;
    // Records coin changes only, with their amount and reason. The callback is also called for
    // coins the test itself hands out, which is why booked is cleared after each addItem.
    player().onInventoryChange = [&booked](ItemType type, int n, std::string const& reason) {
        if (type == ItemType::COIN) booked.emplace_back(n, reason);
    };
    player().addItem(ItemType::COIN, 149);
    booked.clear();
    // The 149 coins are one short of the fare as well, but the banner names the missing target:
    // the target is looked for before the price is checked.
    game::RuleOutcome out = game::teleportJump(model, *portal);
    EXPECT_FALSE(out.finished);
    EXPECT_EQ(lastBanner(), "Kein Ziel-Teleporter gefunden!");

    game::WorldObject* own = world().objects.add(ObjectType::TELEPORTER, 25, 2);
    out = game::teleportJump(model, *own);
    EXPECT_FALSE(out.finished);
    EXPECT_EQ(lastBanner(), "Teleport kostet 150 G (du hast 149)");
    EXPECT_EQ(lastColour(), 0xffffe650u);
    EXPECT_TRUE(booked.empty());
    int x = 0, y = 0;
    EXPECT_FALSE(model.takeTeleportRequest(&x, &y));

    // Brings the purse to exactly 150, the lowest amount that must be enough.
    player().addItem(ItemType::COIN, 1);
    booked.clear();
    out = game::teleportJump(model, *own);
    EXPECT_TRUE(out.finished);
    EXPECT_STREQ(out.sounds[0], "level_up");
    // The jump does not move the player itself; it leaves the landing tile in the model for
    // someone else to fetch. From (25, 2) the target is the portal on (13, 18), and two tiles
    // below it is (13, 20).
    ASSERT_TRUE(model.takeTeleportRequest(&x, &y));
    EXPECT_EQ(x, kPortalX);  // (W/2 - 3, H/2 + 4)
    EXPECT_EQ(y, kPortalY + 2);
    EXPECT_EQ(booked, (std::vector<std::pair<int, std::string>>{{-150, "Teleporter"}}));
    EXPECT_EQ(player().tileX, 3) << "the play screen moves the player";
}

TEST_F(TeleportersTest, TheVillagePortalStaysAndTheOwnOneGoesToThePlacementFromStock) {
    game::RuleOutcome out = game::moveTeleporter(model, *portal);
    EXPECT_FALSE(out.finished);
    EXPECT_FALSE(out.screen.wanted());
    EXPECT_EQ(lastBanner(), "Das Stadtportal lässt sich nicht versetzen!");
    EXPECT_EQ(world().objects.all().size(), 1u);

    game::WorldObject* own = world().objects.add(ObjectType::TELEPORTER, 25, 2);
    // The teleporter leaves the world at once, before a new place is chosen, so the count falls
    // back to 1 and own is not used again. The screen request therefore carries the type and a
    // null object.
    out = game::moveTeleporter(model, *own);
    EXPECT_TRUE(out.finished);
    EXPECT_STREQ(out.sounds[0], "ui_close");
    EXPECT_EQ(out.screen.kind, game::ScreenKind::Building);
    EXPECT_EQ(out.screen.objectType, ObjectType::TELEPORTER);
    EXPECT_EQ(out.screen.object, nullptr);
    EXPECT_TRUE(out.screen.fromStock) << "a cancel gives the teleporter back as an item";
    EXPECT_EQ(world().objects.all().size(), 1u);
    EXPECT_EQ(game::findHomeTeleporter(world()), nullptr);

    // Placed again, the moved teleporter costs nothing more: no item is
    // taken (the placement's cancel alone gives one back).
    game::BuildOrder order;
    order.type = ObjectType::TELEPORTER;
    // At (6, 6) the footprint covers columns 5 to 7 and rows 4 to 6, which leaves the player's
    // tile (3, 3) clear.
    game::PlacementResult const placed = game::placeBuilding(model, order, 6, 6);
    EXPECT_EQ(placed.end, game::PlacementEnd::Done);
    EXPECT_EQ(player().itemCount(ItemType::TELEPORTER), 0);
    game::WorldObject const* home = game::findHomeTeleporter(world());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->x(), 6);
    EXPECT_EQ(home->y(), 6);
}

TEST_F(TeleportersTest, HomeIsBesideTheNearestHutOrWorkbenchAndTheGameIsSavedThere) {
    EXPECT_FALSE(game::teleportHome(model).finished);
    EXPECT_EQ(lastBanner(), "Keine Hütte/Werkbank gefunden!");
    EXPECT_EQ(player().tileX, 3);

    // The hut is added first but lies 22 tiles away on both axes, the workbench only 5 and 6.
    // Landing on (8, 10), just below the workbench, shows that distance decides and not the order
    // or the type.
    world().objects.add(ObjectType::HUT, 25, 25);
    world().objects.add(ObjectType::WORKBENCH, 8, 9);
    model.saveSlot = 2;
    // Without this check, a save already in the slot would make the last expectation pass even if
    // teleportHome saved nothing.
    ASSERT_FALSE(model.saveManager.hasSave(2));
    EXPECT_TRUE(game::teleportHome(model).finished);
    EXPECT_EQ(player().tileX, 8);
    EXPECT_EQ(player().tileY, 10);
    EXPECT_FLOAT_EQ(player().pixelY, 10.0f * static_cast<float>(model.tileSize));
    EXPECT_FLOAT_EQ(model.camera.x, player().pixelX + 0.5f * static_cast<float>(model.tileSize) - 320.0f)
        << "the view follows";
    EXPECT_EQ(lastBanner(), "🏠 Teleportiert!");
    EXPECT_TRUE(model.saveManager.hasSave(2));
}

}  // namespace
