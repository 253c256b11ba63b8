// The scene registry's names, look-ups and start gift, and the scenes that
// prepare walls, fields, the frozen lake, quests and the stations, each in a
// fresh game as the entry point prepares it.
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/hotbar.h"
#include "game/item_instance.h"
#include "game/items/item_type.h"
#include "game/skill_requirements.h"
#include "game/states/pixel_editor_state.h"
#include "game/states/state_by_name.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/tile_key.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/input.h"
#include "i18n/i18n.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;
using game::ObjectType;

// Every test gets its own view over a fresh temporary directory, so saves and gifts do not carry
// over from one test to another.
struct SceneTest : ::testing::Test {
    game::GameView view{testsupport::makeTempDir("data"), nullptr};
    // The player's tile at the start. Scene positions are given relative to it, and it is not
    // updated if the player moves later.
    int px = 0, py = 0;

    void SetUp() override {
        // The language is process-wide, so another test may have left a different one behind.
        i18n::setLanguage("de");
        view.onResize(1280.0f, 720.0f);
        view.resetWorld();
        view.states.replaceAll(game::makePlayingState(view));
        // The player's tile can be read only after resetWorld has prepared the game.
        px = view.player->tileX;
        py = view.player->tileY;
    }
    // This and player() go through the view on each call, so they stay right even if a scene swaps
    // the world or the player.
    game::World& world() { return *view.world; }
    game::Player& player() { return *view.player; }
    // Runs the scene and returns what it printed to standard output.
    std::string run(char const* scene, std::unique_ptr<game::GameState>* screen = nullptr) {
        // Captures standard output alone; a scene that writes to standard error needs its own
        // capture. The state is not pushed: it is moved to the caller if asked for, and otherwise
        // destroyed on return. A scene without a screen leaves the caller's pointer null.
        testing::internal::CaptureStdout();
        std::unique_ptr<game::GameState> s = game::makeStateByName(view, scene);
        std::string out = testing::internal::GetCapturedStdout();
        if (screen) *screen = std::move(s);
        return out;
    }
    // Compares the object's own x and y, so a building that spans several tiles is found at that
    // one tile and not at the others. Gives the first match in list order, or null.
    game::WorldObject const* objectOn(int x, int y, ObjectType type) {
        for (auto const& o : world().objects.all())
            if (o->x() == x && o->y() == y && o->type == type) return o.get();
        return nullptr;
    }
};

// A line counts only when a newline ends it: "a\nb" gives just "a", and empty text gives nothing.
// Blank lines in between are kept as empty strings.
std::vector<std::string> lines(std::string const& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        out.push_back(text.substr(start, nl - start));
    return out;
}

TEST_F(SceneTest, NamesComeInTableOrderAndMatchByteForByte) {
    std::vector<std::string> const names = game::stateNames();
    // The table size is fixed here, so adding or removing a scene means updating both 69s and any
    // row number below that shifts.
    ASSERT_EQ(names.size(), 69u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 69u);
    // Row numbers count from 1 while the vector counts from 0, so row 1, "menu", is names[0]. The
    // listed rows pin the order at fifteen places.
    std::map<int, char const*> const rows = {{1, "menu"},        {7, "gesperrt"},    {12, "mauern"},
                                             {13, "mauernrundreise"}, {26, "pixeleditor"}, {27, "zaun"},
                                             {29, "felder"},      {33, "auftrag_an"}, {34, "auftrag_zaehlen"},
                                             {37, "vielebauten"}, {62, "laden_npc"},  {66, "ruestung"},
                                             {67, "truhe"},       {68, "nachrichten"}, {69, "rueckfrage"}};
    for (auto const& [row, name] : rows) EXPECT_EQ(names[static_cast<std::size_t>(row - 1)], name) << row;
    for (std::string const& n : names) EXPECT_TRUE(game::stateNameKnown(n)) << n;

    int const coins = player().itemCount(ItemType::COIN);
    int const wood = player().itemCount(ItemType::WOOD);
    // Near misses of real names: other case, a blank before or after, the empty string, and an
    // underscore that "pixeleditor" does not have.
    for (char const* unknown : {"?", "Menu", "menu ", " menu", "", "MAUERN", "pixel_editor"}) {
        EXPECT_FALSE(game::stateNameKnown(unknown)) << unknown;
        EXPECT_FALSE(game::makeStateByName(view, unknown)) << unknown;
    }
    EXPECT_EQ(player().itemCount(ItemType::COIN), coins) << "no gift for an unknown name";
    EXPECT_EQ(player().itemCount(ItemType::WOOD), wood);
}

// The gift comes before the row: 5000 coins and five of every other item;
// "reiten" adds nothing of its own.
TEST_F(SceneTest, AKnownNameGivesTheStartGiftThenRunsItsRow) {
    // Counts are taken first because a new player may already hold items; the checks below look at
    // the increase, not at the total.
    std::vector<int> before;
    for (int t = 0; t < game::kItemCount; ++t) before.push_back(player().itemCount(static_cast<ItemType>(t)));
    EXPECT_EQ(run("reiten"), "");
    // Coins have index 0 among the item types, which is why the loop over the others starts at 1.
    EXPECT_EQ(player().itemCount(ItemType::COIN), before[0] + 5000);
    for (int t = 1; t < game::kItemCount; ++t)
        EXPECT_EQ(player().itemCount(static_cast<ItemType>(t)), before[static_cast<std::size_t>(t)] + 5) << t;
    EXPECT_TRUE(player().riding);
    EXPECT_EQ(player().ridingColor, game::HorseColor::BROWN);
}

// The chest panel over a chest of a few stacks, the message log, and the
// question a right click on the hotbar asks: a yes empties the slot.
TEST_F(SceneTest, TruheNachrichtenAndRueckfrageOpenTheirScreens) {
    std::unique_ptr<game::GameState> screen;
    EXPECT_EQ(run("truhe", &screen), "");
    ASSERT_TRUE(screen);
    EXPECT_STREQ(screen->name(), "Chest");
    game::WorldObject const* chest = objectOn(px + 2, py, ObjectType::CHEST);
    ASSERT_NE(chest, nullptr);
    // The chest must count as finished, not as a building site.
    EXPECT_TRUE(chest->isConstructed());
    // The whole map is compared, so an extra stack fails the test just as a missing one does.
    EXPECT_EQ(chest->storage, (std::map<ItemType, int>{{ItemType::WOOD, 40},
                                                       {ItemType::STONE, 25},
                                                       {ItemType::IRON_INGOT, 6},
                                                       {ItemType::CARROT, 12},
                                                       {ItemType::EGG, 3}}));

    EXPECT_EQ(run("nachrichten", &screen), "");
    ASSERT_TRUE(screen);
    EXPECT_STREQ(screen->name(), "MessageLog");

    EXPECT_EQ(run("rueckfrage", &screen), "");
    ASSERT_TRUE(screen);
    EXPECT_STREQ(screen->name(), "Confirm");
    // The scene fills a slot in the row the hotbar currently shows, so the row is asked for
    // instead of being assumed to be 0.
    int const row = game::shownHotbarRow(player());
    EXPECT_EQ(player().hotbar[static_cast<std::size_t>(game::hotbarIndex(row, 0))], ItemType::WATERING_CAN);
    // The question has to be on the stack before a key can reach it; run only handed it over.
    view.states.push(std::move(screen));
    EXPECT_TRUE(view.onKeyDown(input::kKeyEnter));
    // Confirming closes the question as well as emptying the slot, so play is on top again.
    EXPECT_STREQ(view.states.top()->name(), "Playing");
    EXPECT_EQ(player().hotbar[static_cast<std::size_t>(game::hotbarIndex(row, 0))], game::kNoItem);
}

TEST_F(SceneTest, GesperrtListsTheSevenLocksShowsTheGoldRodHintAndOpensTheBackpack) {
    int const rods = player().itemCount(ItemType::GOLD_ROD);
    std::unique_ptr<game::GameState> screen;
    std::string const out = run("gesperrt", &screen);
    ASSERT_TRUE(screen);
    EXPECT_STREQ(screen->name(), "Inventory");
    EXPECT_EQ(player().itemCount(ItemType::GOLD_ROD), rods + 6) << "the gift's five and one";
    EXPECT_EQ(player().itemCount(ItemType::WATERING_CAN), rods + 6);

    std::string expected;
    // The expected text is rebuilt from the requirement table and the player's levels, so changing
    // a level in that table does not break this check. The order of the seven items is fixed.
    for (ItemType item : {ItemType::FISHING_ROD, ItemType::COPPER_ROD, ItemType::SILVER_ROD, ItemType::GOLD_ROD,
                          ItemType::GOLD_PICKAXE, ItemType::COPPER_WATERING_CAN, ItemType::WATERING_CAN}) {
        game::ItemRequirement const need = game::itemRequirement(item);
        char line[128];
        // The id is padded to 22 characters, so the 11 letters of FISHING_ROD are followed by 11
        // blanks and the separating one. An item is locked only if it has a requirement and the
        // skill is below it.
        std::snprintf(line, sizeof line, "[SPERRE] %-22s %s", game::itemInfo(item).id,
                      need.found && player().skills.level(need.skill) < need.level ? "GESPERRT" : "frei");
        expected += line;
        // The bracket depends on having a requirement, not on being locked, so an item already
        // unlocked prints it too.
        if (need.found) {
            std::snprintf(line, sizeof line, "  (braucht Stufe %d, hat %d)", need.level,
                          player().skills.level(need.skill));
            expected += line;
        }
        expected += "\n";
    }
    EXPECT_EQ(out, expected);
    // A new player has level 1 everywhere: the plain rod and can are free,
    // the gold rod is locked.
    std::vector<std::string> const l = lines(out);
    ASSERT_EQ(l.size(), 7u);
    // No bracket follows, which means that the plain rod has no requirement at all.
    EXPECT_EQ(l[0], "[SPERRE] FISHING_ROD            frei");
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test that leaves the level open.
    EXPECT_EQ(l[3].rfind("[SPERRE] GOLD_ROD               GESPERRT  (braucht Stufe ", 0), 0u) << l[3];

    ASSERT_FALSE(view.hud.banners.empty());
    EXPECT_EQ(view.hud.banners.back().text, game::requirementHint(player().skills, ItemType::GOLD_ROD));
    // Keeps the comparison above from passing on two empty texts.
    EXPECT_FALSE(view.hud.banners.back().text.empty());
    EXPECT_EQ(view.hud.banners.back().colour, 0xffdc965au);
}

// The walls of "mauern" by tile, relative to the player: kind, direction and
// whether the gate stands open.
struct Wall {
    ObjectType type;
    int dir;
    bool open;
    // Lets whole maps of walls be compared at once, so a missing, extra, turned or wrongly opened
    // part makes them unequal.
    bool operator==(Wall const&) const = default;
};
// Builds 47 parts: a brick ring of 20, an iron ring of 18, four gates standing alone and a column
// of five. Other tests use this count, so a change to the scene has to be made here too.
std::map<std::pair<int, int>, Wall> expectedWalls() {
    std::map<std::pair<int, int>, Wall> w;
    auto put = [&](ObjectType t, int x, int y, int dir, bool open = false) { w[{x, y}] = Wall{t, dir, open}; };
    // Corner directions around a ring: 2 at the top left, 3 at the top right, 1 at the bottom left
    // and 0 at the bottom right. The iron ring uses the same ones.
    put(ObjectType::WALL_BRICK_CORNER, 3, -3, 2);
    put(ObjectType::WALL_BRICK_CORNER, 9, -3, 3);
    put(ObjectType::WALL_BRICK_CORNER, 3, 1, 1);
    put(ObjectType::WALL_BRICK_CORNER, 9, 1, 0);
    for (int x = 4; x <= 8; ++x) {
        // The lower side has its gate in the middle, at x 6; the upper side has none.
        put(x == 6 ? ObjectType::WALL_GATE : ObjectType::WALL_BRICK, x, 1, 0);
        put(ObjectType::WALL_BRICK, x, -3, 0);
    }
    for (int y = -2; y <= 0; ++y) {
        put(y == -1 ? ObjectType::WALL_GATE : ObjectType::WALL_BRICK, 3, y, 2);
        // The last argument is true at y -1 alone, which opens the east gate and leaves the bricks
        // beside it closed. The west gate stays shut.
        put(y == -1 ? ObjectType::WALL_GATE : ObjectType::WALL_BRICK, 9, y, 3, y == -1);
    }
    // The iron ring runs from x 12 to 17 and y -3 to 1. Its two gates sit in the left and right
    // sides, both closed.
    put(ObjectType::WALL_IRON_CORNER, 12, -3, 2);
    put(ObjectType::WALL_IRON_CORNER, 17, -3, 3);
    put(ObjectType::WALL_IRON_CORNER, 12, 1, 1);
    put(ObjectType::WALL_IRON_CORNER, 17, 1, 0);
    for (int x = 13; x <= 16; ++x) {
        put(ObjectType::WALL_IRON, x, 1, 0);
        put(ObjectType::WALL_IRON, x, -3, 0);
    }
    for (int y = -2; y <= 0; ++y) {
        put(y == -1 ? ObjectType::WALL_GATE : ObjectType::WALL_IRON, 12, y, 2);
        put(y == -1 ? ObjectType::WALL_GATE : ObjectType::WALL_IRON, 17, y, 3);
    }
    // Gates without walls beside them: direction 0 shut and open, direction 2 shut, direction 3
    // open.
    put(ObjectType::WALL_GATE, 4, 4, 0);
    put(ObjectType::WALL_GATE, 6, 4, 0, true);
    put(ObjectType::WALL_GATE, 8, 4, 2);
    put(ObjectType::WALL_GATE, 10, 4, 3, true);
    // A vertical brick line from y 3 to 7 with a closed gate in its middle.
    for (int y = 3; y <= 7; ++y) put(y == 5 ? ObjectType::WALL_GATE : ObjectType::WALL_BRICK, 13, y, 2);
    return w;
}

// Takes in wall parts from the whole world, so a stray one far from the scene also breaks the
// comparison. Two parts on one tile would leave a single entry, the later one.
std::map<std::pair<int, int>, Wall> wallsRelativeTo(game::World const& world, int px, int py) {
    std::map<std::pair<int, int>, Wall> w;
    for (auto const& o : world.objects.all())
        if (game::isWallPart(o->type)) w[{o->x() - px, o->y() - py}] = Wall{o->type, o->fenceDir, o->gateOpen()};
    return w;
}

TEST_F(SceneTest, MauernClearsItsGroundFirst) {
    // One object inside the cleared block (at its far corner) and one just
    // beyond it.
    world().objects.add(ObjectType::WORKBENCH, px + 23, py + 11);
    world().objects.add(ObjectType::WORKBENCH, px + 24, py + 11);
    run("mauern");
    // Looked up by tile again, since a pointer kept from add might not outlive the clearing.
    EXPECT_EQ(objectOn(px + 23, py + 11, ObjectType::WORKBENCH), nullptr);
    EXPECT_NE(objectOn(px + 24, py + 11, ObjectType::WORKBENCH), nullptr);
}

TEST_F(SceneTest, MauernPrintsTheIronGateAndEachWallPartsSpan) {
    std::unique_ptr<game::GameState> screen;
    std::string const out = run("mauern", &screen);
    // This scene changes the world and opens no screen of its own.
    EXPECT_FALSE(screen);
    std::map<std::pair<int, int>, Wall> const walls = wallsRelativeTo(world(), px, py);
    EXPECT_EQ(walls, expectedWalls());

    game::World const& w = world();
    int const ts = w.tileSize;
    // The camera is centred on tile (px + 10, py).
    int cx = 0, cy = 0;
    // (640, 360) is the middle of the 1280 x 720 view, so the tile found there is the one the
    // camera is centred on.
    view.camera.screenToTile(640.0f, 360.0f, w.tileSize, cx, cy);
    EXPECT_EQ(cx, px + 10);
    EXPECT_EQ(cy, py);

    std::vector<std::string> const l = lines(out);
    // One line for the ring and one for each wall part: 1 + 47 = 48.
    ASSERT_EQ(l.size(), 1u + expectedWalls().size());
    char line[160];
    // The ring line gives the middle of tile (px + 14, py - 1), which lies inside the iron ring,
    // in screen pixels: world pixels less the camera's position.
    std::snprintf(line, sizeof line, "[MAUERRING] %d %d",
                  static_cast<int>(static_cast<float>((px + 14) * ts + ts / 2) - view.camera.x),
                  static_cast<int>(static_cast<float>((py - 1) * ts + ts / 2) - view.camera.y));
    EXPECT_EQ(l[0], line);
    std::size_t i = 1;
    for (auto const& o : w.objects.all()) {
        if (!game::isWallPart(o->type)) continue;
        float x0 = 0.0f, x1 = 0.0f;
        // The span comes back as fractions of a tile, hence the multiplication by the tile size
        // below.
        o->wallSpanX(&x0, &x1);
        float const left = static_cast<float>(o->x() * ts) - view.camera.x;
        // In order: left edge of the drawn part, top, width, height, open flag and left edge of
        // the tile. The width is cut to a whole number by itself, so it can differ by a pixel from
        // the difference of two cut edges.
        std::snprintf(line, sizeof line, "[MAUER] %d %d %d %d %d %d", static_cast<int>(left + x0 * ts),
                      static_cast<int>(static_cast<float>(o->y() * ts) - view.camera.y), static_cast<int>((x1 - x0) * ts),
                      ts, o->gateOpen() ? 1 : 0, static_cast<int>(left));
        ASSERT_LT(i, l.size());
        // Lines are matched one after another, so the scene has to print the walls in the order of
        // the world's object list.
        EXPECT_EQ(l[i++], line);
    }
    // The open east gate of the brick ring: a left-hand or right-hand piece
    // is drawn over half a tile.
    std::snprintf(line, sizeof line, " %d 1 ", ts);
    // The pattern is the height followed by an open flag of 1. The open gates are those at (9,
    // -1), (6, 4) and (10, 4) relative to the player.
    int openGates = 0;
    for (std::string const& s : l)
        if (s.find(line) != std::string::npos) ++openGates;
    EXPECT_EQ(openGates, 3);
}

TEST_F(SceneTest, MauernrundreiseKeepsEveryWallThroughSlotZeroAndGivesTheGiftTwice) {
    int const coins = player().itemCount(ItemType::COIN);
    std::string const out = run("mauernrundreise");
    EXPECT_TRUE(view.saveManager.hasSave(0));
    // 10000 is two gifts of 5000, and the coins are still there after the save and load.
    EXPECT_EQ(view.player->itemCount(ItemType::COIN), coins + 10000);
    // The walls are read from the world after the round trip, independently of what the scene
    // reports about itself.
    EXPECT_EQ(wallsRelativeTo(*view.world, px, py), expectedWalls());
    std::vector<std::string> const l = lines(out);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.back(), "[RUNDREISE] " + std::to_string(expectedWalls().size()) +
                            " unveraendert, 0 veraendert, 0 verschwunden");
    // First and last occurrence are the same place, so the summary is the only line with this tag;
    // each difference would have added another.
    EXPECT_EQ(out.find("[RUNDREISE] ") , out.rfind("[RUNDREISE] ")) << "no difference line:\n" << out;
}

// A scene staged on a view over the player's store (a scene run plays on
// a copy, but a view may be made over it): the scenes' own round trips go
// through a store of their own, and still hold what they held.
TEST(SceneOverAPlayersGameTest, TheScenesOwnSavesLeaveThePlayersStoreAlone) {
    std::string const players = paths::dataDir();
    // Deletes the saves and backups in the process's data directory, so the tests must run with a
    // directory that may be emptied. The error code is ignored because the files may not exist
    // yet.
    auto clear = [&players] {
        std::error_code ec;
        std::filesystem::remove(players + "/saves.dat", ec);
        std::filesystem::remove_all(players + "/slot_backups", ec);
    };
    // Also called up front, because a failed ASSERT below returns early and skips the call at the
    // end.
    clear();
    {
        game::GameView view{players, nullptr};
        view.onResize(1280.0f, 720.0f);
        view.resetWorld();
        view.states.replaceAll(game::makePlayingState(view));
        // The player's own game uses slot 1 while the scenes save to slot 0, so a stray write
        // would show up as a new slot.
        view.saveSlot = 1;
        ASSERT_TRUE(view.saveManager.save(view, 0.0f, 1, "Hof"));
        // The store's complete bytes, to be compared after both scenes have run.
        std::string before;
        ASSERT_TRUE(platform::fs::readFile(players + "/saves.dat", &before));

        testing::internal::CaptureStdout();
        EXPECT_FALSE(game::makeStateByName(view, "mauernrundreise"));
        std::vector<std::string> const l = lines(testing::internal::GetCapturedStdout());
        ASSERT_FALSE(l.empty());
        // The number of walls is left open here; what counts is that none changed or vanished.
        EXPECT_NE(l.back().find(" unveraendert, 0 veraendert, 0 verschwunden"), std::string::npos) << l.back();

        ASSERT_FALSE(view.quests.offered.empty());
        EXPECT_FALSE(game::makeStateByName(view, "auftrag_an"));
        EXPECT_EQ(view.quests.active.size(), 1u) << "the quest is still taken";

        // In a view over a temporary directory the same scenes do leave a save in slot 0; here it
        // must stay empty.
        EXPECT_FALSE(view.saveManager.hasSave(0));
        std::string after;
        ASSERT_TRUE(platform::fs::readFile(players + "/saves.dat", &after));
        // Compared inside EXPECT_TRUE so that a failure does not print two whole save files.
        EXPECT_TRUE(after == before) << "the player's store was written";
        EXPECT_TRUE(view.saveManager.backups.listBackups(0).empty());
    }
    clear();
}

TEST_F(SceneTest, ZaunPlacesABuiltFenceAndGateUnderTheBackpack) {
    std::unique_ptr<game::GameState> screen;
    run("zaun", &screen);
    ASSERT_TRUE(screen);
    EXPECT_STREQ(screen->name(), "Inventory");
    game::WorldObject const* fence = objectOn(px + 1, py, ObjectType::FENCE);
    game::WorldObject const* gate = objectOn(px + 2, py, ObjectType::GATE);
    ASSERT_TRUE(fence);
    ASSERT_TRUE(gate);
    EXPECT_TRUE(fence->isConstructed());
    EXPECT_TRUE(gate->isConstructed());
    // objectOn walks the object list, while objectAt asks by tile; both have to give the same
    // gate.
    EXPECT_EQ(world().objects.objectAt(px + 2, py), gate) << "the object grid sees the gate";
}

TEST_F(SceneTest, FelderLaysSixteenPlotsByStateAndCrop) {
    EXPECT_EQ(run("felder"), "");
    // The state changes from column to column and the crop from row to row. The block runs from
    // (px - 3, py - 1) to (px, py + 2), so it includes the tile the player started on.
    game::FarmState const states[] = {game::FarmState::PLANTED, game::FarmState::DRY, game::FarmState::WITHERED,
                                      game::FarmState::GROWN};
    ItemType const crops[] = {ItemType::WHEAT, ItemType::CARROT, ItemType::POTATO, ItemType::HAY};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            SCOPED_TRACE(testing::Message() << i << "," << j);
            auto const it = world().farmTiles.find(game::tileKey(px - 3 + i, py - 1 + j));
            // ASSERT rather than EXPECT, because the iterator is dereferenced next.
            ASSERT_NE(it, world().farmTiles.end());
            game::FarmTile const& plot = it->second;
            EXPECT_EQ(plot.state, states[i]);
            EXPECT_EQ(plot.crop, crops[j]);
            EXPECT_EQ(plot.growDays, 4);
            // The grown column has no days left, the other three have 2 of their 4; only the
            // planted column counts a day of water.
            EXPECT_EQ(plot.daysLeft, i == 3 ? 0 : 2);
            EXPECT_EQ(plot.waterDays, i == 0 ? 1 : 0);
            EXPECT_NE(world().ground.tileAt(px - 3 + i, py - 1 + j), game::TileType::Grass) << "the ground follows";
        }
    EXPECT_EQ(view.dayLength, 300.0f);
}

TEST_F(SceneTest, EisFreezesTheLakeInDeepWinterWithSkatesOn) {
    int const skates = player().itemCount(ItemType::ICE_SKATES);
    EXPECT_EQ(run("eis"), "");
    EXPECT_EQ(view.hud.day, 76);
    // The day is kept both in the display and in the world, and the scene has to set the two
    // alike.
    EXPECT_EQ(world().day, 76);
    EXPECT_EQ(world().season, game::Season::Winter);
    EXPECT_EQ(world().weather.snow.cover, 0.9f);
    EXPECT_TRUE(world().ground.lakeFrozen());
    // The walk cache must be marked stale after freezing, or paths would still treat the ice as
    // water.
    EXPECT_FALSE(world().cacheState().walk) << "water turned walkable";
    // Five from the gift and one from the scene.
    EXPECT_EQ(player().itemCount(ItemType::ICE_SKATES), skates + 6);
    EXPECT_EQ(player().equippedType(game::EquipSlot::FEET), ItemType::ICE_SKATES);
    auto const worn = player().equipment.find(game::EquipSlot::FEET);
    ASSERT_NE(worn, player().equipment.end());
    // The worn skates carry a default roll, so the scene gives the same result each time it is
    // run.
    EXPECT_EQ(worn->second->stats, game::StatRoll{});
}

// "auftrag_an" takes the first quest on offer and saves into slot 0;
// "auftrag_zaehlen" reports the active and handed-in counts on standard
// error.
TEST_F(SceneTest, AuftragAnAcceptsTheFirstOfferAndAuftragZaehlenCountsThem) {
    ASSERT_FALSE(view.quests.offered.empty());
    // A copy, because accepting the quest changes the list of offers it came from.
    game::Quest const first = view.quests.offered.front();
    EXPECT_EQ(run("auftrag_an"), "");
    ASSERT_EQ(view.quests.active.size(), 1u);
    EXPECT_EQ(view.quests.active.front().id, first.id);
    EXPECT_TRUE(view.saveManager.hasSave(0));

    // Set by hand so that the report shows a number other than 0 for the quests handed in.
    view.quests.completed = 3;
    // This report goes to standard error, which run does not capture, so the scene is called
    // directly.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(game::makeStateByName(view, "auftrag_zaehlen"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[AUFTRAEGE] aktiv=1 erledigt=3\n");

    // The saved slot holds the accepted quest.
    game::GameView other{view.saveManager.dataDir(), nullptr};
    other.onResize(1280.0f, 720.0f);
    other.resetWorld();
    float timer = 0.0f;
    ASSERT_TRUE(other.saveManager.load(other, 0, &timer));
    ASSERT_EQ(other.quests.active.size(), 1u);
    EXPECT_EQ(other.quests.active.front().rewardCoins, first.rewardCoins);
    EXPECT_EQ(other.quests.active.front().requirements.size(), first.requirements.size());
}

TEST_F(SceneTest, AuftragAnWithNothingOnOfferOnlySaves) {
    // With no offer the scene must skip the accepting step and still write slot 0.
    view.quests.offered.clear();
    EXPECT_EQ(run("auftrag_an"), "");
    EXPECT_TRUE(view.quests.active.empty());
    EXPECT_TRUE(view.saveManager.hasSave(0));
}

TEST_F(SceneTest, VielebautenPlacesSixtyFourBuiltStationsFiveApart) {
    std::size_t const before = world().objects.all().size();
    EXPECT_EQ(run("vielebauten"), "");
    // ASSERT, because the loop below reads 64 entries past the old end of the list.
    ASSERT_EQ(world().objects.all().size(), before + 64u);
    ObjectType const kinds[] = {ObjectType::WORKBENCH,     ObjectType::FURNACE,       ObjectType::BLACKSMITH,
                                ObjectType::CARPENTER,     ObjectType::TEXTILE_BENCH, ObjectType::JEWELRY_BENCH,
                                ObjectType::WELL,          ObjectType::ALCHEMY_BENCH};
    for (std::size_t k = 0; k < 64; ++k) {
        // New objects are expected at the end of the list in the order they were placed, so
        // station k is entry before + k.
        game::WorldObject const& o = *world().objects.all()[before + k];
        int const r = static_cast<int>(k) / 8, c = static_cast<int>(k) % 8;
        // Each row of eight starts one kind further on: k = 9 is row 1, column 1, so kinds[2], a
        // blacksmith.
        EXPECT_EQ(o.type, kinds[(r + c) % 8]) << k;
        EXPECT_TRUE(o.isConstructed()) << k;
    }
    // Those whose anchor lies on the map stand where the grid puts them.
    EXPECT_NE(objectOn(px + 5, py, ObjectType::FURNACE), nullptr);
    // Row 1, column 3 lies 3 * 5 = 15 tiles right and 5 down, and (1 + 3) % 8 picks kinds[4], the
    // textile bench.
    EXPECT_NE(objectOn(px + 15, py + 5, ObjectType::TEXTILE_BENCH), nullptr);
}

TEST_F(SceneTest, PixeleditorOpensTheEditor) {
    std::unique_ptr<game::GameState> screen;
    run("pixeleditor", &screen);
    ASSERT_TRUE(screen);
    EXPECT_STREQ(screen->name(), "PixelEditor");
    // The name alone would also match another class that returns the same text; the cast checks
    // the real type.
    EXPECT_NE(dynamic_cast<game::PixelEditorScreen const*>(screen.get()), nullptr);
}

}  // namespace
