/*
 * Checks what makeStateByName does with a scene's name: it either returns a screen to push, or
 * changes the game in place and returns null. Every test starts from a SceneView with a play
 * screen at the bottom of the stack. Tests of the first kind look at the screen and its keys.
 * Those of the second compare the world, player, camera and saves with positions measured from the
 * player or the middle of the map, and some then run the game to see the prepared scene at work.
 */
#include "game/states/farm_tile_state.h"
#include "game/states/state_by_name.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "platform/fs.h"
#include "support/temp_home.h"

namespace {

// The game as the entry point prepares it for a scene: reset, with the play
// screen at the bottom of the stack.
struct SceneView {
    // No first state is given, so the stack is filled here, after resetWorld has set up the world
    // the play screen belongs to. At 640 x 360 the middle of the view is (320, 180), the point the
    // camera checks below use.
    SceneView() : view(testsupport::makeTempDir("data"), nullptr) {
        view.onResize(640.0f, 360.0f);
        view.resetWorld();
        view.states.replaceAll(game::makePlayingState(view));
    }
    game::GameView view;
};

TEST(StateByNameTest, ScreenRowsOpenTheirScreens) {
    struct Case {
        char const* scene;
        char const* screen;
    };
    // Several names share a screen: "speichern" and "laden" both open SlotSelect, and three rows
    // open Crafting. The name alone does not tell these variants apart.
    for (Case c : {Case{"menu", "Menu"}, Case{"einstellungen", "Settings"}, Case{"speichern", "SlotSelect"},
                   Case{"sprache", "Language"},
                   Case{"laden", "SlotSelect"}, Case{"pause", "Paused"}, Case{"inventar", "Inventory"},
                   Case{"ausruestung", "Character"}, Case{"auftragslog", "QuestLog"}, Case{"freihand", "Crafting"},
                   Case{"werkbank", "Crafting"}, Case{"schmiede", "Crafting"}, Case{"brunnen", "Well"},
                   Case{"acker", "FarmTile"}}) {
        SceneView s;
        std::unique_ptr<game::GameState> screen = game::makeStateByName(s.view, c.scene);
        ASSERT_TRUE(screen) << c.scene;
        EXPECT_STREQ(screen->name(), c.screen);
        // The move leaves screen empty, so its name has to be checked before this line.
        s.view.states.push(std::move(screen));
        // Back closes the screens still to be filled in, as Escape does.
        bool const closes = std::string(c.screen) != "Menu";
        // The menu is the exception: it leaves Back unhandled and stays on top, while the other
        // screens close and uncover the play screen.
        EXPECT_EQ(s.view.onKeyDown(input::kKeyBack), closes) << c.scene;
        EXPECT_STREQ(s.view.states.top()->name(), closes ? "Playing" : "Menu");
    }
}

// The mine and the four games take no keys: Escape and Back leave them open
// and reach no screen below.
TEST(StateByNameTest, TheMineAndTheFourGamesTakeNoKeys) {
    for (char const* scene : {"mine", "arcade", "bandit", "zuendschnur", "basketball"}) {
        SceneView s;
        std::unique_ptr<game::GameState> screen = game::makeStateByName(s.view, scene);
        ASSERT_TRUE(screen) << scene;
        // Copied into a string, because the unique_ptr is empty after the push.
        std::string const name = screen->name();
        s.view.states.push(std::move(screen));
        // The braces turn both constants into plain ints, so the list has a single type to loop
        // over.
        for (int key : {int{input::kKeyEscape}, int{input::kKeyBack}}) {
            EXPECT_FALSE(s.view.onKeyDown(key)) << scene << ", key " << key;
            EXPECT_EQ(s.view.states.top()->name(), name) << scene << ", key " << key;
            // Two states: the play screen and the game above it. A key that slipped through to the
            // play screen could open or close something and change this count or the name on top.
            EXPECT_EQ(s.view.states.size(), 2) << scene << ", key " << key;
        }
    }
}

// "acker" opens tile (10, 10), bare grass in a new game; with the scene's
// gift of five of everything it offers every sprinkler and sapling.
TEST(StateByNameTest, AckerOffersTillingEverySprinklerAndEverySaplingOnBareGrass) {
    SceneView s;
    std::unique_ptr<game::GameState> screen = game::makeStateByName(s.view, "acker");
    ASSERT_TRUE(screen);
    EXPECT_EQ(s.view.world->ground.tileAt(10, 10), game::TileType::Grass);
    // A borrowed pointer: screen keeps the ownership and is never pushed here, so farm is valid
    // until the test ends.
    auto* farm = dynamic_cast<game::FarmTileScreen*>(screen.get());
    ASSERT_NE(farm, nullptr);
    // Eleven rows: tilling comes first, closing last, and the nine between them are sprinklers and
    // saplings.
    EXPECT_EQ(farm->rebuildRows(), 11u);
    std::vector<game::FarmTileRow> const rows = farm->rows();
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows.front().label, "⛏ Umgraben");
    // find(...) == 0 means that the label starts with this text; whatever follows the count is
    // left open. The ×5 comes from the scene's gift.
    EXPECT_EQ(rows[1].label.find("💦 Sprinkler (1 Felder)  ×5"), 0u);
    EXPECT_EQ(rows[9].label.find("🌱 Pflaumensetzling  ×5"), 0u);
    EXPECT_EQ(rows.back().label, "Schließen");
}

TEST(StateByNameTest, TheSharkSceneTakesThePlayerOutOnTheLakeNorthOfTheVillage) {
    SceneView s;
    game::World& world = *s.view.world;
    // Null is the expected result: this scene moves the player and leaves the play screen on top.
    EXPECT_FALSE(game::makeStateByName(s.view, "hai"));
    game::Player const& player = *s.view.player;
    // The target is counted from the middle of the map, not from where the player stood before the
    // call.
    int const tx = world.width / 2;
    int const ty = world.height / 2 - 9;
    EXPECT_EQ(player.tileX, tx);
    EXPECT_EQ(player.tileY, ty);
    // Tile and pixel position are stored separately and both have to move. If only one did, the
    // player would be drawn in one place and counted in another.
    EXPECT_EQ(player.pixelX, static_cast<float>(tx * world.tileSize));
    EXPECT_EQ(player.pixelY, static_cast<float>(ty * world.tileSize));
    EXPECT_EQ(world.ground.tileAt(tx, ty), game::TileType::Water);
    // The view is centred on the player's new spot, all lake.
    int cx = 0, cy = 0;
    s.view.camera.screenToTile(320.0f, 180.0f, world.tileSize, cx, cy);
    EXPECT_EQ(cx, tx);
    EXPECT_EQ(cy, ty);
    // Three tiles further north there must still be room for the shark, not just water under the
    // player.
    EXPECT_TRUE(world.critters.shark->isSafeWater(tx, ty - 3));
    EXPECT_STREQ(s.view.states.top()->name(), "Playing");
}

TEST(StateByNameTest, EveryScenePreparesAndDrawsOverThePlayScreen) {
    gfxtest::Env env;
    ASSERT_TRUE(env.renderer);
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(640, 360));
    ASSERT_TRUE(bitmap);
    SceneView s;
    // One view serves all names. The play screen is replaced for each, but the world is not reset,
    // so every scene also has to cope with what the scenes before it left behind.
    for (std::string const& name : game::stateNames()) {
        s.view.states.replaceAll(game::makePlayingState(s.view));
        // A null result is normal here; such a scene is drawn as the play screen alone.
        if (auto screen = game::makeStateByName(s.view, name)) s.view.states.push(std::move(screen));
        s.view.update(0.016f);
        gfx::Canvas canvas = bitmap->beginDraw();
        gfx::Paint paint;
        s.view.draw(canvas, paint);
        // Getting through the update and the drawing is the main check; this one only adds that
        // the stack is not left empty.
        EXPECT_GE(s.view.states.size(), 1) << name;
    }
}

// A scene is a look at one screen: the staged game makes no save of its own
// accord, not even after a minute of play, while F5 still saves. A fresh
// game is saved automatically again.
TEST(StateByNameTest, AScenesGameIsSavedOnlyOnRequest) {
    SceneView s;
    game::GameView& view = s.view;
    EXPECT_FALSE(game::makeStateByName(view, "felder"));
    EXPECT_TRUE(view.savesOnRequestOnly);
    // 250 steps of 0.25 s are 62.5 s of play.
    for (int i = 0; i < 250; ++i) view.update(0.25f);
    EXPECT_FALSE(view.saveManager.hasSave(game::SaveManager::kAutoSlot)) << "no timed save";
    EXPECT_FALSE(platform::fs::isFile(view.saveManager.savePath()));
    // F5 writes to the view's own slot and leaves the automatic one untouched.
    EXPECT_TRUE(view.onKeyDown(input::kKeyF5));
    EXPECT_TRUE(view.saveManager.hasSave(view.saveSlot)) << "a save asked for";
    EXPECT_FALSE(view.saveManager.hasSave(game::SaveManager::kAutoSlot));

    // resetWorld ends the restriction set by the scene. The same 62.5 s now produce a save, which
    // also proves that the first wait was long enough to mean something.
    view.resetWorld();
    view.states.replaceAll(game::makePlayingState(view));
    for (int i = 0; i < 250; ++i) view.update(0.25f);
    EXPECT_TRUE(view.saveManager.hasSave(game::SaveManager::kAutoSlot));
}

// The four stocked buildings of "gehege" in a row six tiles above the
// player, seven apart: built, every enclosure bought, hay and water in the
// cow troughs, one animal of each kind in each.
TEST(StateByNameTest, GehegePlacesFourStockedPens) {
    SceneView s;
    int const px = s.view.player->tileX, py = s.view.player->tileY;
    EXPECT_FALSE(game::makeStateByName(s.view, "gehege"));
    // Listed from left to right: building k stands at px + 7 * k, so the offsets are 0, 7, 14 and
    // 21.
    game::ObjectType const kinds[] = {game::ObjectType::COW_BARN, game::ObjectType::PIG_BARN,
                                      game::ObjectType::SHEEP_PEN, game::ObjectType::HORSE_STABLE};
    for (int k = 0; k < 4; ++k) {
        // Stays null if no object has the right type in the right place; the assertion then stops
        // the test before o is used.
        game::WorldObject const* o = nullptr;
        for (auto const& candidate : s.view.world->objects.all())
            if (candidate->type == kinds[k] && candidate->x() == px + 7 * k && candidate->y() == py - 6)
                o = candidate.get();
        ASSERT_NE(o, nullptr) << k;
        EXPECT_TRUE(o->isConstructed()) << k;
        EXPECT_TRUE(o->pen.troughs && o->pen.troughs && o->pen.troughs && o->pen.troughs) << k;
        EXPECT_EQ(o->pen.hay, 5) << k;
        EXPECT_EQ(o->pen.water, 5) << k;
        EXPECT_EQ(o->cows.size(), 1u) << k;
        EXPECT_EQ(o->pigs.size(), 1u) << k;
        EXPECT_EQ(o->sheep.size(), 1u) << k;
        // An assertion and not an expectation, because the next line reads the first horse.
        ASSERT_EQ(o->horses.size(), 1u) << k;
        EXPECT_EQ(o->horses[0].color, game::HorseColor::BROWN) << k;
        EXPECT_EQ(o->cows[0].level, 1) << k;
    }
}

// "huhn": one wild chicken of each colour in a row right of the player, two
// tiles apart; the golden one leaves after its five minutes.
TEST(StateByNameTest, HuhnPutsFourWildChickensBesideThePlayer) {
    SceneView s;
    game::World& world = *s.view.world;
    // Chickens already roaming the new world would spoil both the count and the order.
    world.critters.wildChickens.clear();
    int const px = s.view.player->tileX, py = s.view.player->tileY;
    EXPECT_FALSE(game::makeStateByName(s.view, "huhn"));
    ASSERT_EQ(world.critters.wildChickens.size(), 4u);
    game::ChickenColor const colours[] = {game::ChickenColor::WHITE, game::ChickenColor::RED,
                                          game::ChickenColor::BLACK, game::ChickenColor::GOLDEN};
    for (int k = 0; k < 4; ++k) {
        game::Chicken const& c = world.critters.wildChickens[static_cast<std::size_t>(k)];
        EXPECT_EQ(c.color, colours[k]);
        // The four stand at px + 2, 4, 6 and 8.
        EXPECT_EQ(c.tileX(), px + 2 + 2 * k);
        EXPECT_EQ(c.tileY(), py);
        EXPECT_FALSE(c.tame);
        // 300 seconds for the golden one at k = 3; the others carry -1 and not a time.
        EXPECT_EQ(c.lifetime, k == 3 ? 300.0f : -1.0f);
    }
}

// The wall scenes prepare the play screen: the wall items in the first
// hotbar slots, the first selected; the demolition scene adds a brick corner
// beside the player, puts the wall panel on its remove row and says where the
// corner shows and how many bricks the backpack holds.
TEST(StateByNameTest, WallScenesPrepareTheirKit) {
    using game::ItemType;
    struct Case {
        char const* scene;
        std::vector<ItemType> slots;
        int bricks, iron, gates;
    };
    // The start gift gives five of each before the scene adds its own.
    Case const cases[] = {
        {"mauerabriss", {ItemType::WALL_BRICK}, 8, 5, 5},
        {"mauerbau", {ItemType::WALL_BRICK, ItemType::WALL_IRON, ItemType::WALL_GATE}, 65, 45, 13},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.scene);
        SceneView s;
        game::Player& player = *s.view.player;
        // A row and slot other than the first show that the kit goes into the row in use: row 2 of
        // eight slots starts at index 16. The selection has to jump from 5 back to 0.
        player.hotbarRow = 2;
        player.activeSlot = 5;
        int const px = player.tileX, py = player.tileY;
        std::size_t const objects = s.view.world->objects.all().size();
        // Only the output of this one call is caught, and it is collected straight after, so
        // nothing else mixes with the line compared below.
        testing::internal::CaptureStdout();
        EXPECT_FALSE(game::makeStateByName(s.view, c.scene));
        std::string const out = testing::internal::GetCapturedStdout();
        for (std::size_t i = 0; i < c.slots.size(); ++i) EXPECT_EQ(player.hotbar[16 + i], c.slots[i]) << i;
        EXPECT_EQ(player.activeSlot, 0);
        EXPECT_EQ(player.itemCount(ItemType::WALL_BRICK), c.bricks);
        EXPECT_EQ(player.itemCount(ItemType::WALL_IRON), c.iron);
        EXPECT_EQ(player.itemCount(ItemType::WALL_GATE), c.gates);
        bool const demolition = std::string(c.scene) == "mauerabriss";
        EXPECT_EQ(s.view.wallVariant, demolition ? 7 : 0);
        // The demolition scene adds exactly one object, the corner; the building scene leaves the
        // world as it was.
        EXPECT_EQ(s.view.world->objects.all().size(), objects + (demolition ? 1u : 0u));
        if (!demolition) {
            EXPECT_EQ(out, "");
            continue;
        }
        game::WorldObject const* corner = s.view.world->objects.objectAt(px + 1, py);
        ASSERT_TRUE(corner);
        EXPECT_EQ(corner->type, game::ObjectType::WALL_BRICK_CORNER);
        EXPECT_EQ(corner->fenceDir, 2);
        game::World const& w = *s.view.world;
        int const ts = w.tileSize;
        char line[96];
        // The line gives the centre of the corner's tile in view coordinates, cut to whole pixels.
        // With a tile size of 48, px = 20 and camera.x = 700 it would be 21 * 48 + 24 - 700 = 332.
        // The whole text is compared, line end included.
        std::snprintf(line, sizeof line, "[ABRISS] ziel %d %d  rucksack 8\n",
                      static_cast<int>(static_cast<float>((px + 1) * ts + ts / 2) - s.view.camera.x),
                      static_cast<int>(static_cast<float>(py * ts + ts / 2) - s.view.camera.y));
        EXPECT_EQ(out, line);
    }
}

// The two night scenes: the tesla defence on day 14 without the night, the
// coils before a brick wall with the mobs beyond it and coils in hand; the
// night attack on a wall and a workbench, by night. A few seconds of play
// show the coils zapping and the zombie at the wall.
TEST(StateByNameTest, NightScenesSetUpTheirDefenceAndAttack) {
    using game::ObjectType;
    // dx and dy count tiles from the player's position before the scene is made.
    struct Placed {
        ObjectType type;
        int dx, dy;
    };
    struct Case {
        char const* scene;
        std::vector<Placed> objects;
        std::vector<std::pair<int, int>> zombies, skeletons;
        int cameraDx;
    };
    // The order counts: the objects are compared by index with those the scene appends. Here three
    // coils are followed by nine wall pieces, twelve in all.
    std::vector<Placed> defence = {{ObjectType::TESLA_COIL, 4, -3},
                                   {ObjectType::TESLA_COIL_2, 4, 0},
                                   {ObjectType::TESLA_COIL_3, 4, 3}};
    for (int dy = -4; dy <= 4; ++dy) defence.push_back({ObjectType::WALL_BRICK, 7, dy});
    std::vector<Placed> attack;
    // Five wall pieces from dy = -2 to 2. The third, index 2, stands at dy = 0, right in front of
    // the zombie at (6, 0), and the end of the test relies on that.
    for (int dy = -2; dy <= 2; ++dy) attack.push_back({ObjectType::WALL_BRICK, 5, dy});
    attack.push_back({ObjectType::WORKBENCH, 7, -4});
    Case const cases[] = {
        {"abwehr", defence, {{8, -3}, {8, -1}, {8, 1}, {8, 3}}, {{9, 4}}, 6},
        {"nachtangriff", attack, {{6, 0}}, {{8, -4}}, 5},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.scene);
        SceneView s;
        game::Player& player = *s.view.player;
        game::World& w = *s.view.world;
        // Row 1 starts at slot 8, where the coils have to appear. Slot 4 shows whether a scene
        // changes the selection.
        player.hotbarRow = 1;
        player.activeSlot = 4;
        int const px = player.tileX, py = player.tileY;
        int const coils = player.itemCount(game::ItemType::TESLA_COIL);
        std::size_t const before = w.objects.all().size();
        EXPECT_FALSE(game::makeStateByName(s.view, c.scene));
        bool const defending = std::string(c.scene) == "abwehr";
        // The day is held by both the display and the world, and a scene has to set the two alike.
        EXPECT_EQ(s.view.hud.day, 14);
        EXPECT_EQ(w.day, 14);
        EXPECT_EQ(s.view.darknessEnabled, !defending);
        EXPECT_EQ(s.view.pendingTimeOfDay, defending ? -1.0f : 2160.0f);
        // An assertion, since the loop below reads the new objects by index behind the old ones.
        ASSERT_EQ(w.objects.all().size(), before + c.objects.size());
        for (std::size_t i = 0; i < c.objects.size(); ++i) {
            game::WorldObject const& o = *w.objects.all()[before + i];
            EXPECT_EQ(o.type, c.objects[i].type) << i;
            EXPECT_EQ(o.x(), px + c.objects[i].dx) << i;
            EXPECT_EQ(o.y(), py + c.objects[i].dy) << i;
            EXPECT_TRUE(o.isConstructed()) << i;
            if (o.type == ObjectType::WALL_BRICK) {
                EXPECT_EQ(o.fenceDir, 1) << i;
                EXPECT_EQ(o.buildingHealth, game::buildingMaxHealth(ObjectType::WALL_BRICK)) << i;
            }
        }
        ASSERT_EQ(w.nightMobs.count(game::NightMobKind::Zombie), c.zombies.size());
        for (std::size_t i = 0; i < c.zombies.size(); ++i) {
            EXPECT_EQ(w.nightMobs.of(game::NightMobKind::Zombie)[i]->tileX, px + c.zombies[i].first);
            EXPECT_EQ(w.nightMobs.of(game::NightMobKind::Zombie)[i]->tileY, py + c.zombies[i].second);
        }
        ASSERT_EQ(w.nightMobs.count(game::NightMobKind::Skeleton), c.skeletons.size());
        EXPECT_EQ(w.nightMobs.of(game::NightMobKind::Skeleton)[0]->tileX, px + c.skeletons[0].first);
        EXPECT_EQ(w.nightMobs.of(game::NightMobKind::Skeleton)[0]->tileY, py + c.skeletons[0].second);
        int cx = 0, cy = 0;
        // The camera looks past the player towards the fight, 6 or 5 tiles to the right, and not
        // at the player.
        s.view.camera.screenToTile(320.0f, 180.0f, w.tileSize, cx, cy);
        EXPECT_EQ(cx, px + c.cameraDx);
        EXPECT_EQ(cy, py);
        if (defending) {
            EXPECT_EQ(player.itemCount(game::ItemType::TESLA_COIL), coils + 5 + 5) << "the gift and the scene's";
            EXPECT_EQ(player.hotbar[8], game::ItemType::TESLA_COIL);
            EXPECT_EQ(player.activeSlot, 0);
        } else {
            EXPECT_EQ(player.activeSlot, 4) << "nothing taken in hand";
        }

        // 320 steps of 1/64 s make exactly five seconds.
        for (int i = 0; i < 5 * 64; ++i) s.view.update(1.0f / 64.0f);
        if (defending) {
            // A zombie counts once, whether it has lost hit points or is burning. One is enough,
            // as the number hit in this time is not fixed.
            int hurt = 0;
            for (auto const& z : w.nightMobs.of(game::NightMobKind::Zombie))
                hurt += z->hp < game::Zombie::kHitPoints || z->burning();
            EXPECT_GE(hurt, 1) << "the coils are at work";
        } else {
            // Index 2 behind the old objects is the wall piece at dy = 0.
            EXPECT_LT(w.objects.all()[before + 2]->buildingHealth, game::buildingMaxHealth(ObjectType::WALL_BRICK))
                << "the zombie strikes the wall before it";
        }
    }
}

}  // namespace

namespace {

TEST(StateByNameTest, RehHandsASwordBesideADeerAndWachhundOwnsADogWithAWolfBeyond) {
    SceneView s;
    game::World& world = *s.view.world;
    game::Player& player = *s.view.player;
    int const px = player.tileX, py = player.tileY;
    // Deer already in the new world would break the count of one.
    world.wildlife.clear(game::CreatureKind::Deer);
    EXPECT_FALSE(game::makeStateByName(s.view, "reh"));
    // The row in use times eight gives its first slot, so this holds whichever row is selected.
    EXPECT_EQ(player.hotbar[static_cast<std::size_t>(player.hotbarRow * 8)], game::ItemType::SWORD);
    EXPECT_EQ(player.activeSlot, 0);
    ASSERT_EQ(world.wildlife.count(game::CreatureKind::Deer), 1u);
    EXPECT_EQ(world.wildlife.of(game::CreatureKind::Deer)[0]->tileX, px + 1);
    EXPECT_EQ(world.wildlife.of(game::CreatureKind::Deer)[0]->tileY, py);
    EXPECT_EQ(world.wildlife.of(game::CreatureKind::Deer)[0]->level, 1);

    // A second view with its own world, so the deer scene cannot affect the dog scene.
    SceneView d;
    game::World& w2 = *d.view.world;
    int const qx = d.view.player->tileX, qy = d.view.player->tileY;
    w2.wildlife.clear(game::CreatureKind::Wolf);
    EXPECT_FALSE(game::makeStateByName(d.view, "wachhund"));
    EXPECT_TRUE(d.view.player->hasGuardDog);
    EXPECT_EQ(w2.guardDogHomeX, qx + 2);
    EXPECT_EQ(w2.guardDogHomeY, qy);
    ASSERT_EQ(w2.wildlife.count(game::CreatureKind::Wolf), 1u);
    // From the dog's home at (qx + 2, qy) the wolf is 5 tiles across and 2 down, well inside the
    // ten tiles of the alarm.
    EXPECT_EQ(w2.wildlife.of(game::CreatureKind::Wolf)[0]->tileX, qx + 7);
    EXPECT_EQ(w2.wildlife.of(game::CreatureKind::Wolf)[0]->tileY, qy + 2);
    EXPECT_EQ(w2.guardDog, nullptr) << "the play screen makes it";
    // One frame is enough both to create the dog from the stored home and to let it notice the
    // wolf.
    d.view.update(1.0f / 60.0f);
    ASSERT_NE(w2.guardDog, nullptr);
    EXPECT_EQ(w2.guardDog->homeX, qx + 2);
    EXPECT_TRUE(w2.guardDog->alert) << "the wolf lies within ten tiles";
}

}  // namespace
