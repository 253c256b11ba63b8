// Presses on the world in the real binary: the tutorial's first step done by
// a press on a round tree's crown, and the tap diagnostics (with
// TARROW_DEBUG_TAP set every press on the world prints what it found, and a
// walk prints where it goes; without the variable a press prints nothing).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "game/game_model.h"
#include "game/hotbar.h"
#include "game/items/item_type.h"
#include "game/kinds/object_type.h"
#include "game/player.h"
#include "game/world/world.h"
#include "support/run_binary.h"
#include "support/temp_home.h"

namespace {

using testsupport::RunOptions;
using testsupport::canDriveAWindow;

constexpr int kWidth = 1000;
constexpr int kHeight = 700;

bool contains(std::string const& text, std::string const& part) { return text.find(part) != std::string::npos; }

int count(std::string const& text, std::string const& part) {
    int n = 0;
    for (std::size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + part.size())) ++n;
    return n;
}

// Where a new game puts the player and the camera, and a blocking object in view to
// press on: the same map the binary makes for --play.
struct NewGame {
    int playerX = 0, playerY = 0;
    int playerGround = 0;
    std::string hand;  // the item id in hand, "-" for none
    int objectX = -1, objectY = -1;
    std::string objectId;
    int objectGround = 0;
    int playerPx[2] = {0, 0};  // window pixels of the tile middles
    int objectPx[2] = {0, 0};
    // The full-grown round tree nearest the player with open grass under the
    // top of its crown, 1.6 rows above its trunk, and that point in the window.
    int treeX = -1, treeY = -1;
    int crownTopPx[2] = {0, 0};

    // The game's tile size for the window: a sixteenth of its shorter side.
    explicit NewGame(int width = kWidth, int height = kHeight) {
        int const tileSize = std::max(24, static_cast<int>(static_cast<float>(std::min(width, height)) * 0.0625f));
        game::GameModel model(testsupport::makeTempDir("model"));
        model.tileSize = tileSize;
        model.resetWorld();
        game::Player const& player = *model.player;
        game::World& world = *model.world;
        game::Camera& camera = model.camera;
        camera.centerOn(world, player.pixelX, player.pixelY, static_cast<float>(width), static_cast<float>(height));
        playerX = player.tileX;
        playerY = player.tileY;
        playerGround = static_cast<int>(world.ground.tileAt(playerX, playerY));
        game::ItemType const item = game::itemInHand(player);
        hand = item == game::kNoItem ? "-" : game::itemInfo(item).id;
        pixels(world, camera, playerX, playerY, playerPx);
        for (auto const& o : world.objects.all()) {
            float sx = 0.0f, sy = 0.0f;
            camera.tileToScreen(o->x(), o->y(), world.tileSize, sx, sy);
            bool const inView = sx > 80.0f && sx < static_cast<float>(width) - 80.0f && sy > 80.0f &&
                                sy < static_cast<float>(height) - 80.0f;
            if (!inView || world.objects.objectAt(o->x(), o->y()) != o.get() || world.ground.isWalkable(o->x(), o->y(), false, false))
                continue;
            objectX = o->x();
            objectY = o->y();
            objectId = game::objectTypeId(o->type);
            objectGround = static_cast<int>(world.ground.tileAt(objectX, objectY));
            pixels(world, camera, objectX, objectY, objectPx);
            break;
        }
        long long nearest = -1;
        for (auto const& o : world.objects.all()) {
            int const x = o->x(), y = o->y();
            if (o->type != game::ObjectType::TREE || o->growthStage < 4 || y < 2) continue;
            if (world.objects.objectAt(x, y - 1) || world.objects.objectAt(x, y - 2) || !world.ground.isWalkable(x, y - 2, false, false))
                continue;
            float const t = static_cast<float>(tileSize);
            int const px = static_cast<int>((static_cast<float>(x) + 0.5f) * t - camera.x);
            int const py = static_cast<int>((static_cast<float>(y - 2) + 0.7f) * t - camera.y);
            // Clear of the HUD along the window's edges.
            if (px < 200 || px > width - 200 || py < 150 || py > height - 200) continue;
            long long const d = std::llabs(static_cast<long long>(x) - playerX) + std::llabs(static_cast<long long>(y) - playerY);
            if (nearest >= 0 && d >= nearest) continue;
            nearest = d;
            treeX = x;
            treeY = y;
            crownTopPx[0] = px;
            crownTopPx[1] = py;
        }
    }
    static void pixels(game::World const& world, game::Camera const& camera, int x, int y, int* out) {
        float sx = 0.0f, sy = 0.0f;
        camera.tileToScreen(x, y, world.tileSize, sx, sy);
        out[0] = static_cast<int>(sx);
        out[1] = static_cast<int>(sy);
    }
};

// A run of a new game under Xvfb that presses the player's tile, then the
// object, waiting for each effect.
testsupport::RunResult pressTwice(NewGame const& g, bool debug) {
    char clicks[900];
    // The pointer enters the window and a state report shows the frame loop
    // has taken that in before the first press. With the variable the lines
    // themselves show that a press arrived; without it a second state
    // report, asked after both presses, does.
    // The press on the own tile starts a walk of no steps, which gives way to
    // the idle activity only at the next frame's hand-over; a second press
    // that comes before it goes to the walk and is dropped, as in play. So the
    // second press is repeated until it shows, each try with a generous
    // deadline of its own (a dropped press never prints anything).
    std::snprintf(clicks, sizeof clicks,
                  "xdotool mousemove --window \"$w\" %d %d key --window \"$w\" F11 && await 'Zustand  ' 1 && "
                  "xdotool click 1 && %s"
                  "%s"
                  "xdotool key --window \"$w\" F11 && await 'Zustand  ' 2; ",
                  g.playerPx[0], g.playerPx[1], debug ? "await '[TAP] Feld' 1 && " : "",
                  debug ? "n=0; until xdotool mousemove --window \"$w\" OBJX OBJY click 1 && await '[TAP] Feld' 2 200; "
                          "do n=$((n+1)); [ $n -lt 6 ] || exit 1; done; "
                        : "xdotool mousemove --window \"$w\" OBJX OBJY click 1 && ");
    std::string steps = clicks;
    for (auto [mark, value] : {std::pair{"OBJX", g.objectPx[0]}, std::pair{"OBJY", g.objectPx[1]}})
        for (std::size_t at = steps.find(mark); at != std::string::npos; at = steps.find(mark))
            steps.replace(at, 4, std::to_string(value));
    std::string const script =
        testsupport::kScriptedGameStart +
        steps + testsupport::kScriptedGameEnd;
    RunOptions o;
    o.wrapper = testsupport::scriptUnderXvfb(script);
    o.env = {"SDL_RENDER_DRIVER=software"};
    if (debug) o.env.push_back("TARROW_DEBUG_TAP=1");
    o.workDir = testsupport::makeTempDir("work");
    // The run length only bounds a run whose presses never arrive.
    o.args = {"--play", "--seconds", "90", "--window", std::to_string(kWidth), std::to_string(kHeight)};
    return testsupport::runGame(o);
}

TEST(TapDebugTest, EveryPressOnTheWorldPrintsWhatItFoundAndAWalkWhereItGoes) {
    if (!canDriveAWindow()) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    NewGame const g;
    ASSERT_GE(g.objectX, 0) << "no blocking object in view of a new game";

    auto const r = pressTwice(g, true);
    ASSERT_EQ(r.status, 0) << r.err;
    char line[256];
    // The own tile: free grass, walked onto in no steps.
    std::snprintf(line, sizeof line,
                  "[TAP] Feld (%d,%d) Boden=%d Objekt=- begehbar=1 Figur=(%d,%d) Ackermodus=0 inHand=%s\n"
                  "[TAP] → gehen nach (%d,%d), Weg 0 Felder\n",
                  g.playerX, g.playerY, g.playerGround, g.playerX, g.playerY, g.hand.c_str(), g.playerX, g.playerY);
    EXPECT_TRUE(contains(r.out, line)) << r.out;
    // The object: blocked, used or walked beside, with no fallback line.
    std::snprintf(line, sizeof line,
                  "[TAP] Feld (%d,%d) Boden=%d Objekt=%s begehbar=0 Figur=(%d,%d) Ackermodus=0 inHand=%s\n", g.objectX,
                  g.objectY, g.objectGround, g.objectId.c_str(), g.playerX, g.playerY, g.hand.c_str());
    EXPECT_TRUE(contains(r.out, line)) << r.out;
    EXPECT_EQ(count(r.out, "[TAP] "), 3) << r.out;
}

TEST(TapDebugTest, WithoutTheVariableAPressPrintsNothing) {
    if (!canDriveAWindow()) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    NewGame const g;
    ASSERT_GE(g.objectX, 0) << "no blocking object in view of a new game";

    auto const r = pressTwice(g, false);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "--- Zustand ---")) << r.out;
    EXPECT_FALSE(contains(r.out, "[TAP]")) << r.out;
}

// The tutorial's first step as a new player takes it: "Klicke einen NORMALEN
// Baum an (runde Krone)", and the player clicks the top of the round crown.
// The tree is walked to and chopped; its first wood completes the step.
TEST(TapDebugTest, TheTutorialsFirstStepIsDoneByAPressOnARoundCrown) {
    if (!canDriveAWindow()) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    // Wide enough that the start view holds round trees clear of the HUD.
    constexpr int kWide = 1600, kTall = 768;
    NewGame const g(kWide, kTall);
    ASSERT_GE(g.treeX, 0) << "no round tree with open ground under its crown in view of a new game";

    char steps[900];
    // The pointer enters the window and a state report shows the frame loop
    // has taken that in; then one press on the crown, and state reports until
    // the backpack holds the four pieces of wood the step asks for (a swing
    // may miss; the deadline is generous).
    std::snprintf(steps, sizeof steps,
                  "xdotool mousemove --window \"$w\" %d %d key --window \"$w\" F11 && await 'Zustand  ' 1 && "
                  "xdotool click 1 && n=1; "
                  "until grep -qE '^Rucksack (.* )?Holz×([4-9]|[1-9][0-9]+) ' game.out; do "
                  "  n=$((n+1)); [ $n -lt 120 ] || { echo 'no wood' >&2; break; }; "
                  "  xdotool key --window \"$w\" F11 && await 'Zustand  ' $n || break; sleep 0.25; done; ",
                  g.crownTopPx[0], g.crownTopPx[1]);
    RunOptions o;
    o.wrapper = testsupport::scriptUnderXvfb(testsupport::kScriptedGameStart + steps + testsupport::kScriptedGameEnd);
    o.env = {"SDL_RENDER_DRIVER=software"};
    o.workDir = testsupport::makeTempDir("work");
    // The run length only bounds a run whose press never arrives.
    o.args = {"--play", "--seconds", "120", "--window", std::to_string(kWide), std::to_string(kTall)};
    o.timeoutMs = 180000;
    auto const r = testsupport::runGame(o);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(contains(r.err, "no wood")) << r.out;
    EXPECT_TRUE(contains(r.out, "Holz×")) << r.out;
}

}  // namespace
