// Pictures of the play screen with its minimap for a person to look at, not
// a check: run by hand with TARROWBY_PROBE=1 TARROWBY_TEST_PICTURES=<folder>
// and the filter MinimapPicturesProbe.*, so ctest neither runs nor lists it.
// A new game's generated world at 1280 x 720: zoom 30 in the village, zoom 6
// over the farm, zoom 1, and at night with mobs on the map and on the rim.
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/states/states.h"
#include "game/view/calendar_colours.h"
#include "game/view/game_view.h"
#include "game/world/calendar.h"
#include "game/world/night_mob.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "support/temp_home.h"

namespace {

using game::ObjectType;

struct Game {
    Game() : view(testsupport::makeTempDir("data"), nullptr) {
        view.onResize(1280.0f, 720.0f);
        view.resetWorld();
        screen = game::makePlayingState(view);
    }
    ~Game() { game::night::currentDarkness = 0.0f; }
    // The player on the first object of the kind, or where it stands.
    void goTo(ObjectType kind) {
        for (auto const& o : view.world->objects.all())
            if (o->type == kind) {
                goTo(o->x(), o->y() + 1);
                return;
            }
    }
    void goTo(int x, int y) {
        game::Player& p = *view.player;
        p.tileX = x;
        p.tileY = y;
        p.pixelX = static_cast<float>(x * view.tileSize);
        p.pixelY = static_cast<float>(y * view.tileSize);
        view.camera.centerOn(*view.world, p.pixelX, p.pixelY, view.viewWidth, view.viewHeight);
    }
    void picture(char const* name) {
        std::string const dir = std::getenv("TARROWBY_TEST_PICTURES");
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(1280, 720));
        ASSERT_NE(bitmap, nullptr);
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            gfx::Paint paint;
            screen->draw(canvas, paint);
        }
        bitmap->writePng(dir + "/" + name);
    }

    game::GameView view;
    std::unique_ptr<game::GameState> screen;
};

TEST(MinimapPicturesProbe, Pictures) {
    if (!std::getenv("TARROWBY_TEST_PICTURES")) GTEST_SKIP() << "TARROWBY_TEST_PICTURES not set";
    gfxtest::Env env(false, 1280, 720);
    Game g;
    g.goTo(ObjectType::SHOP_NPC);
    g.picture("minimap_village_zoom30.png");
    g.view.hud.minimapZoom = 12;
    g.picture("minimap_village_zoom12.png");
    // A farm beside the start: house, fields, a fence, a windmill, hives.
    int const fx = 20, fy = g.view.world->height / 2;
    g.goTo(fx, fy);
    game::World& farm = *g.view.world;
    for (int y = fy - 6; y <= fy + 6; ++y)
        for (int x = fx - 8; x <= fx + 8; ++x) {
            farm.ground.setTile(x, y, game::TileType::Grass);
            if (game::WorldObject* o = farm.objects.objectAt(x, y)) farm.objects.remove(o);
        }
    for (int y = fy - 2; y <= fy + 3; ++y)
        for (int x = fx - 6; x <= fx - 1; ++x)
            farm.ground.setTile(x, y, y < fy ? game::TileType::Tilled : y < fy + 2 ? game::TileType::Planted : game::TileType::Ripe);
    for (int x = fx - 7; x <= fx; ++x) {
        farm.objects.add(ObjectType::FENCE, x, fy - 3);
        farm.objects.add(ObjectType::FENCE, x, fy + 4);
    }
    for (int x = fx + 1; x <= fx + 6; ++x) farm.ground.setTile(x, fy + 1, game::TileType::Path);
    farm.objects.add(ObjectType::HOUSE, fx + 2, fy - 4);
    farm.objects.add(ObjectType::WINDMILL, fx + 6, fy - 2);
    farm.objects.add(ObjectType::BEE_HIVE, fx + 4, fy + 3);
    farm.objects.add(ObjectType::BEE_HIVE, fx + 5, fy + 3);
    farm.objects.add(ObjectType::SPRINKLER, fx - 4, fy);
    farm.objects.add(ObjectType::GOLD_SPRINKLER, fx - 2, fy + 2);
    farm.objects.add(ObjectType::CHICKEN_COOP, fx + 3, fy + 4);
    farm.objects.add(ObjectType::LANTERN_IRON, fx + 1, fy);
    g.view.hud.minimapZoom = 6;
    g.picture("minimap_farm_zoom6.png");
    g.view.hud.minimapZoom = 3;
    g.picture("minimap_farm_zoom3.png");
    g.view.hud.minimapZoom = 12;
    g.picture("minimap_farm_zoom12.png");
    g.view.hud.minimapZoom = 1;
    g.picture("minimap_zoom1.png");

    game::World& w = *g.view.world;
    int const px = g.view.player->tileX, py = g.view.player->tileY;
    w.nightMobs.add(std::make_unique<game::Skeleton>(px + 2, py - 2, w.surroundings()));
    w.nightMobs.add(std::make_unique<game::Zombie>(px - 3, py + 1, w.surroundings()));
    w.nightMobs.add(std::make_unique<game::Zombie>(px + 60, py - 30, w.surroundings()));
    w.nightMobs.add(std::make_unique<game::Skeleton>(px - 40, py + 50, w.surroundings()));
    game::night::currentDarkness = 1.0f;
    g.view.hud.minimapZoom = 30;
    g.picture("minimap_night_zoom30.png");
    g.view.hud.minimapZoom = 6;
    g.picture("minimap_night_zoom6.png");
}

}  // namespace
