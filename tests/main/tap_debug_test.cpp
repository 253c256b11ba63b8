// The tap diagnostics of the real binary: with TARROW_DEBUG_TAP set every
// press on the world prints what it found, and a walk prints where it goes;
// without the variable a press prints nothing.
#include <cstdio>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "game/game_model.h"
#include "game/hotbar.h"
#include "game/items/item_type.h"
#include "game/kinds/object_type.h"
#include "game/player.h"
#include "game/world/world.h"
#include "platform/fs.h"
#include "support/run_binary.h"
#include "support/temp_home.h"

namespace {

using testsupport::RunOptions;

constexpr int kWidth = 1000;
constexpr int kHeight = 700;
constexpr int kTileSize = 43;  // a 700 px high window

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

    NewGame() {
        game::GameModel model(testsupport::makeTempDir("model"));
        model.tileSize = kTileSize;
        model.resetWorld();
        game::Player const& player = *model.player;
        game::World& world = *model.world;
        world.centerCameraOn(player.pixelX, player.pixelY, kWidth, kHeight);
        playerX = player.tileX;
        playerY = player.tileY;
        playerGround = static_cast<int>(world.tileAt(playerX, playerY));
        game::ItemType const item = game::itemInHand(player);
        hand = item == game::kNoItem ? "-" : game::itemInfo(item).id;
        pixels(world, playerX, playerY, playerPx);
        for (auto const& o : world.objects()) {
            float sx = 0.0f, sy = 0.0f;
            world.tileToScreen(o->x(), o->y(), sx, sy);
            bool const inView = sx > 80.0f && sx < kWidth - 80.0f && sy > 80.0f && sy < kHeight - 80.0f;
            if (!inView || world.objectAt(o->x(), o->y()) != o.get() || world.isWalkable(o->x(), o->y(), false, false))
                continue;
            objectX = o->x();
            objectY = o->y();
            objectId = game::objectTypeId(o->type);
            objectGround = static_cast<int>(world.tileAt(objectX, objectY));
            pixels(world, objectX, objectY, objectPx);
            break;
        }
    }
    static void pixels(game::World const& world, int x, int y, int* out) {
        float sx = 0.0f, sy = 0.0f;
        world.tileToScreen(x, y, sx, sy);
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
    o.wrapper = {"/usr/bin/xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", "/bin/sh", "-c", script, "sh"};
    o.env = {"SDL_RENDER_DRIVER=software"};
    if (debug) o.env.push_back("TARROW_DEBUG_TAP=1");
    o.workDir = testsupport::makeTempDir("work");
    // The run length only bounds a run whose presses never arrive.
    o.args = {"--play", "--seconds", "90", "--window", std::to_string(kWidth), std::to_string(kHeight)};
    return testsupport::runGame(o);
}

bool canDriveAWindow() {
    return platform::fs::isFile("/usr/bin/xvfb-run") && platform::fs::isFile("/usr/bin/xdotool");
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

}  // namespace
