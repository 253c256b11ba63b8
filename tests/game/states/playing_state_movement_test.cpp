// The play screen's own movement: keys and stick, sliding on the frozen
// lake, and walking after a dragged press.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/item_instance.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/substates/idle_sub_state.h"
#include "game/view/game_view.h"
#include "game/world/world.h"

namespace {

using game::FaceDir;
using game::PlayingState;
using game::TileType;

// SetUp checks that the view uses this same tile size, because the positions and expected
// distances below are worked out from it.
constexpr int kT = 48;
// At the plain walking speed of 240 px a second, one such frame moves the player 4 px.
constexpr float kFrame = 1.0f / 60.0f;
using Route = std::vector<std::pair<int, int>>;

// An activity that notes what happens to it.
class Noted : public game::SubStateBase {
public:
    // Keeps the name as a pointer, not a copy, so it has to outlive the object, whose destructor
    // still reads it. The tests pass string literals.
    Noted(std::vector<std::string>& log, char const* name) : log_(log), name_(name) {}
    // Noting the deletion lets a test tell an activity that was replaced from one that was merely
    // told to exit.
    ~Noted() override { log_.push_back(std::string(name_) + ":deleted"); }
    void update(float) override { log_.push_back(std::string(name_) + ":update"); }
    void draw(gfx::Canvas&, gfx::Paint&) override {}
    void onExit() override { log_.push_back(std::string(name_) + ":exit"); }
    char const* name() const override { return name_; }

private:
    std::vector<std::string>& log_;
    char const* name_;
};

// A grass world of 64 x 64 tiles of 48 px, the player on (20, 20), idle.
struct MovementTest : ::testing::Test {
    std::vector<std::string> log;  // outlives the view, whose screen holds activities
    game::GameView view;
    // Not owned: it points at the state on top of view.states and is taken again whenever useWorld
    // replaces the stack.
    PlayingState* play = nullptr;

    void SetUp() override {
        view.onResize(1280.0f, 768.0f);
        ASSERT_EQ(view.tileSize, kT);
        useWorld(64, 64);
    }
    // Starts over on a bare world of w x h tiles. The player is placed before the play state is
    // made, and play is fetched last because replaceAll puts a new state in place of the one it
    // pointed at.
    void useWorld(int w, int h) {
        view.world = std::make_unique<game::World>(w, h, kT, game::World::BareGround{});
        placePlayer(20, 20);
        view.states.replaceAll(game::makePlayingState(view));
        play = static_cast<PlayingState*>(view.states.top());
    }
    game::Player& player() { return *view.player; }
    game::World& world() { return *view.world; }
    // Sets tile and pixel position together so that they agree: tile 20 gives pixel 960, the left
    // or top edge of the tile box. Walking flag, facing, slide velocity and camera keep their
    // values, so a test that depends on them sets them itself.
    void placePlayer(int x, int y) {
        player().tileX = x;
        player().tileY = y;
        player().pixelX = static_cast<float>(x * kT);
        player().pixelY = static_cast<float>(y * kT);
    }
    // The stick stays where it is put until the next call, so one call is enough for a loop of
    // many frames.
    void axis(float x, float y) {
        view.joystick.axisX = x;
        view.joystick.axisY = y;
    }
    // Holds a dragged press over the world pixel (wx, wy).
    void dragTo(float wx, float wy) {
        // The pointer is kept in screen pixels, hence the subtraction of the camera. Once the
        // camera follows the player, the same pointer lies over another spot of the world, so a
        // test that wants a fixed goal calls this again before each frame.
        play->pressActive = true;
        play->dragging = true;
        play->pointerX = wx - view.camera.x;
        play->pointerY = wy - view.camera.y;
    }
    // Drags by (dx, dy) from the middle of the player's tile box.
    void dragBy(float dx, float dy) {
        // From tile (20, 20) the middle is (984, 984), so dragBy(3 * kT, 0) puts the pointer over
        // world pixel (1128, 984).
        dragTo(player().pixelX + 0.5f * kT + dx, player().pixelY + 0.5f * kT + dy);
    }
    // On (21, y) with the box's right edge half a pixel short of column 22.
    void standAtColumn22(int y) {
        // The collision box ends 0.85 of a tile from pixelX. Here pixelX is 1008 + 7.2 - 0.5 =
        // 1014.7, which puts the right edge at 1055.5, while column 22 starts at 1056. The middle,
        // 1038.7, is still in column 21, so tileX stays right.
        placePlayer(21, y);
        player().pixelX += 0.15f * kT - 0.5f;
    }
    // Both end rows are included.
    void waterColumn(int x, int y0, int y1) {
        for (int y = y0; y <= y1; ++y) world().ground.setTile(x, y, TileType::Water);
    }
    // The skates stay on until the equipment is cleared, so a test that goes through several cases
    // has to take them off itself.
    void wearSkates() {
        player().equipment[game::EquipSlot::FEET] = game::makeItemInstance(game::ItemType::ICE_SKATES, game::StatRoll{});
    }
    // Centres the camera afresh and compares the result with where it was. Exact comparison works
    // because the same call on the same position gives the same floats. The old position is put
    // back, so that asking does not itself centre the camera and hide a missed update from a later
    // check.
    bool cameraOnPlayer() {
        float const camX = view.camera.x, camY = view.camera.y;
        view.camera.centerOn(world(), player().pixelX, player().pixelY, view.viewWidth, view.viewHeight);
        bool const same = view.camera.x == camX && view.camera.y == camY;
        view.camera.x = camX;
        view.camera.y = camY;
        return same;
    }
    // Puts the camera on a recognisable spot, so that cameraParked can tell whether a step left it
    // alone.
    void parkCamera() {
        view.camera.x = 5.0f;
        view.camera.y = 7.0f;
    }
    bool cameraParked() const { return view.camera.x == 5.0f && view.camera.y == 7.0f; }
};

TEST_F(MovementTest, TheAxisMovesFiveTilesASecondTimesTheSpeedFactor) {
    struct Case {
        char const* what;
        float coffee;  // seconds of coffee left: x 1.3
        float ax, ay;
        float dx, dy;  // px after 0.1 s
    };
    // The distances come from 5 tiles x 48 px x 0.1 s = 24 px. Coffee makes that 24 x 1.3 = 31.2,
    // and the diagonal axis has length 1, so it splits into 24 x 0.6 = 14.4 and 24 x 0.8 = 19.2.
    Case const cases[] = {
        {"right", 0.0f, 1.0f, 0.0f, 24.0f, 0.0f},
        {"up", 0.0f, 0.0f, -1.0f, 0.0f, -24.0f},
        {"right with coffee", 10.0f, 1.0f, 0.0f, 31.2f, 0.0f},
        {"diagonal", 0.0f, 0.6f, 0.8f, 14.4f, 19.2f},
    };
    for (Case const& c : cases) {
        placePlayer(20, 20);
        player().coffeeTimer = c.coffee;
        axis(c.ax, c.ay);
        play->updateMovement(0.1f);
        EXPECT_NEAR(player().pixelX, 20.0f * kT + c.dx, 1e-3f) << c.what;
        EXPECT_NEAR(player().pixelY, 20.0f * kT + c.dy, 1e-3f) << c.what;
        EXPECT_TRUE(player().walking) << c.what;
        EXPECT_TRUE(cameraOnPlayer()) << c.what;
    }

    // The tile is the one under the middle of the tile box.
    placePlayer(20, 20);
    player().coffeeTimer = 0.0f;
    axis(1.0f, 0.0f);
    // The middle starts at 984 and column 21 at 1008. After 0.099 s it is at 1007.76, still in
    // column 20; the last 0.24 px takes it over the edge.
    play->updateMovement(0.099f);
    EXPECT_EQ(player().tileX, 20);
    play->updateMovement(0.001f);
    EXPECT_EQ(player().tileX, 21);
}

TEST_F(MovementTest, AWallStopsOneAxisAndTheOtherStillMoves) {
    waterColumn(21, 0, 63);
    axis(1.0f, 0.0f);
    // The box's right edge starts at 1000.8 and the water at 1008. At 4 px a frame the 7.2 px
    // between them are used up long before 30 frames are over.
    for (int i = 0; i < 30; ++i) play->updateMovement(kFrame);
    float const x = player().pixelX;
    EXPECT_LT(x + 0.85f * kT, 21.0f * kT) << "the box stays off the water";
    EXPECT_GT(x, 20.0f * kT) << "it got as close as it could";
    play->updateMovement(kFrame);
    EXPECT_EQ(player().pixelX, x);
    EXPECT_EQ(player().pixelY, 20.0f * kT);
    EXPECT_TRUE(player().walking) << "the y test at the unchanged position passes";
    EXPECT_EQ(player().faceDir, FaceDir::RIGHT);

    // Pressed diagonally into the wall the player slides along it.
    axis(0.8f, 0.6f);
    // The x part would be 19.2 px, into the water, and is refused by itself; the y part of 24 x
    // 0.6 = 14.4 px still goes through.
    play->updateMovement(0.1f);
    EXPECT_EQ(player().pixelX, x);
    EXPECT_NEAR(player().pixelY, 20.0f * kT + 14.4f, 1e-3f);
}

TEST_F(MovementTest, DiagonalKeysFaceUpOrDown) {
    struct Case {
        float ax, ay;
        FaceDir facing;
    };
    // Gives both parts exactly the same size at length 1. Such a tie goes to up or down; otherwise
    // the larger part decides, so (0.8, 0.6) faces right.
    float const d = std::sqrt(0.5f);
    for (Case c : {Case{d, d, FaceDir::DOWN}, Case{-d, d, FaceDir::DOWN}, Case{d, -d, FaceDir::UP},
                   Case{-d, -d, FaceDir::UP}, Case{0.8f, 0.6f, FaceDir::RIGHT}, Case{-0.8f, -0.6f, FaceDir::LEFT},
                   Case{0.6f, -0.8f, FaceDir::UP}}) {
        axis(c.ax, c.ay);
        play->updateMovement(kFrame);
        EXPECT_EQ(player().faceDir, c.facing) << c.ax << ", " << c.ay;
    }
}

TEST_F(MovementTest, KeysEndAWalkLeaveOtherActivitiesRunningAndWinOverADrag) {
    // Movement comes before the activity: the walk is gone before its update.
    play->subState = std::make_unique<Noted>(log, "Walking");
    axis(1.0f, 0.0f);
    // A drag the opposite way, so that the direction of the move tells which input was obeyed.
    dragBy(-5.0f * kT, 0.0f);
    // Goes through the whole view, not just updateMovement, because the order of movement and
    // activity update is what is being tested. An update entry in the log would mean the walk was
    // still there when activities got their turn.
    view.update(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"Walking:exit", "Walking:deleted"}));
    ASSERT_NE(play->subState, nullptr);
    EXPECT_STREQ(play->subState->name(), "Idle");
    EXPECT_GT(player().pixelX, 20.0f * kT) << "the keys beat the drag to the left";
    EXPECT_TRUE(player().walking) << "set after the idle activity was entered";

    log.clear();
    play->subState = std::make_unique<Noted>(log, "Fishing");
    float const x = player().pixelX;
    // The stick is still held from above: the player moves on while the activity gets its normal
    // update, with neither an exit nor a deletion.
    view.update(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"Fishing:update"}));
    EXPECT_GT(player().pixelX, x);
}

TEST_F(MovementTest, WithoutInputThePlayerStopsAndTheCameraStays) {
    player().walking = true;
    parkCamera();
    play->updateMovement(kFrame);
    EXPECT_FALSE(player().walking);
    EXPECT_TRUE(cameraParked());
    EXPECT_EQ(player().pixelX, 20.0f * kT);
}

TEST_F(MovementTest, PositionsStayOnTheMap) {
    // On 240 columns the largest pixelX is 239 x 48 = 11472, the bound checked in the loop.
    useWorld(240, 240);
    struct Case {
        int x;
        float ax;
        float clampedX;
    };
    for (Case c : {Case{238, 1.0f, 239.0f * kT}, Case{1, -1.0f, 0.0f}}) {
        placePlayer(c.x, 20);
        axis(c.ax, 0.0f);
        // Each case starts one tile, or 12 frames, from its limit, so most of the 120 frames push
        // against the edge of the map.
        for (int i = 0; i < 120; ++i) {
            play->updateMovement(kFrame);
            ASSERT_LE(player().pixelX, 11472.0f);
            ASSERT_GE(player().pixelX, 0.0f);
        }
        EXPECT_EQ(player().pixelX, c.clampedX);
        // The tile comes from the middle of the box: at pixelX 11472 that is 11496, in column 239,
        // and at 0 it is 24, in column 0.
        EXPECT_EQ(player().tileX, c.x > 100 ? 239 : 0);
    }
}

// A frozen pond over columns 20 to 23, rows 15 to 25.
struct IceTest : MovementTest {
    void SetUp() override {
        MovementTest::SetUp();
        for (int x = 20; x <= 23; ++x) waterColumn(x, 15, 25);
        // Frozen water can be walked on, with or without skates, where open water would stop the
        // player.
        world().ground.setLakeFrozen(true);
    }
};

TEST_F(IceTest, SkatesOnTheFrozenLakeGoFasterAndKeepMomentum) {
    struct Case {
        char const* what;
        bool skates;
        int x;  // start tile on row 20
        float dx;
        float velocity;
    };
    // Skating goes 528 px a second, 2.2 times the walking speed of 240, which makes 52.8 px in 0.1
    // s. It takes both the skates and the ice; with one of them missing the player walks 24 px and
    // keeps no momentum.
    Case const cases[] = {
        {"skating", true, 21, 52.8f, 528.0f},
        {"no skates", false, 21, 24.0f, 0.0f},
        {"skates on grass", true, 17, 24.0f, 0.0f},
    };
    for (Case const& c : cases) {
        // Without this the skates of the first case would still be on in the second.
        player().equipment.clear();
        if (c.skates) wearSkates();
        placePlayer(c.x, 20);
        // A leftover velocity that no case expects: a step with the stick held must replace it, by
        // 528 when skating and by 0 otherwise, not add to it or leave it.
        play->iceVelocityX = 99.0f;
        axis(1.0f, 0.0f);
        play->updateMovement(0.1f);
        EXPECT_NEAR(player().pixelX, static_cast<float>(c.x * kT) + c.dx, 1e-3f) << c.what;
        EXPECT_NEAR(play->iceVelocityX, c.velocity, 1e-3f) << c.what;
        EXPECT_EQ(play->iceVelocityY, 0.0f) << c.what;
    }
}

TEST_F(IceTest, ReleasedKeysCoastSlowerEachFrameWhateverTheFrameTime) {
    wearSkates();
    for (float dt : {kFrame, 2.0f * kFrame}) {
        placePlayer(20, 20);
        axis(1.0f, 0.0f);
        // A step of no time takes up the full skating speed without moving the player off the
        // start.
        play->updateMovement(0.0f);
        ASSERT_NEAR(play->iceVelocityX, 528.0f, 1e-3f);
        axis(0.0f, 0.0f);
        // The slide goes to the right, so a facing of up would be lost if coasting turned the
        // player.
        player().faceDir = FaceDir::UP;
        float x = player().pixelX;
        for (int i = 0; i < 10; ++i) {
            // Read before the step, because a frame moves by the old velocity and slows down
            // afterwards: the first 1/60 s covers 8.8 px and leaves 528 x 0.92 = 485.76.
            float const v = play->iceVelocityX;
            play->updateMovement(dt);
            EXPECT_NEAR(player().pixelX - x, v * dt, 1e-3f);
            x = player().pixelX;
        }
        // The loss is counted per call, not per second, so ten frames leave about 229.4 at either
        // frame time, though the longer frames carry the player twice as far.
        EXPECT_NEAR(play->iceVelocityX, 528.0f * std::pow(0.92f, 10.0f), 1e-2f) << "dt " << dt;
        EXPECT_TRUE(player().walking);
        EXPECT_EQ(player().faceDir, FaceDir::UP) << "coasting keeps the facing";
        EXPECT_TRUE(cameraOnPlayer());
    }
}

TEST_F(IceTest, TheSlideGoesOnOverGroundUntilItIsSlowOrBlocked) {
    wearSkates();
    // Off the pond's right shore at 24 and on over the grass.
    placePlayer(23, 20);
    axis(1.0f, 0.0f);
    play->updateMovement(0.0f);
    axis(0.0f, 0.0f);
    int frames = 0;
    // The limit of 200 keeps the test from hanging if the velocity never drops to zero.
    while (play->iceVelocityX != 0.0f && frames < 200) {
        play->updateMovement(kFrame);
        ++frames;
    }
    EXPECT_EQ(frames, 84) << "528 x 0.92^84 is the first value below 0.5";
    EXPECT_GT(player().tileX, 24) << "well onto the grass";
    // This call starts with neither input nor velocity, so it is an ordinary frame of standing
    // still, and that clears the flag.
    play->updateMovement(kFrame);
    EXPECT_FALSE(player().walking) << "the slide is over";

    // Each part stops on its own once it is below 0.5.
    play->iceVelocityX = 100.0f;
    // 0.52 x 0.92 is 0.478, below the limit, so y becomes zero while x merely slows to 92.
    play->iceVelocityY = 0.52f;
    play->updateMovement(kFrame);
    EXPECT_NEAR(play->iceVelocityX, 92.0f, 1e-3f);
    EXPECT_EQ(play->iceVelocityY, 0.0f);

    // A rock in the way ends the slide where the player stands.
    placePlayer(30, 30);
    world().objects.add(game::ObjectType::ROCK, 31, 30);
    play->iceVelocityX = 528.0f;
    play->iceVelocityY = 0.0f;
    parkCamera();
    int moved = 0;
    while (play->iceVelocityX != 0.0f && moved < 50) {
        play->updateMovement(kFrame);
        ++moved;
    }
    float const x = player().pixelX;
    // At 30.15 tiles the right edge of the box, 0.85 further on, would touch the rock's column 31.
    EXPECT_LT(x, 30.15f * kT);
    // A second push from where the first slide ended: there is no room left, so the position must
    // stay exactly the same and the velocity must go at once.
    play->iceVelocityX = 528.0f;
    player().walking = true;
    play->updateMovement(kFrame);
    EXPECT_EQ(player().pixelX, x);
    EXPECT_EQ(play->iceVelocityX, 0.0f);
    EXPECT_TRUE(player().walking) << "a blocked slide leaves the flag";
}

TEST_F(MovementTest, ADragMovesTheIdleOrWalkingPlayerOnly) {
    struct Case {
        char const* activity;
        bool moves;
        char const* after;
    };
    for (Case c : {Case{"Idle", true, "Idle"}, Case{"Walking", true, "Idle"}, Case{"Farming", false, "Farming"},
                   Case{"Gathering", false, "Gathering"}}) {
        placePlayer(20, 20);
        if (std::string(c.activity) == "Idle")
            play->subState = std::make_unique<game::IdleSubState>(view);
        else
            play->subState = std::make_unique<Noted>(log, c.activity);
        // Set beforehand so that the cases that do not move have to clear it, not just leave it
        // alone.
        player().walking = true;
        dragBy(3.0f * kT, 0.0f);
        play->updateMovement(0.1f);
        EXPECT_EQ(player().pixelX > 20.0f * kT, c.moves) << c.activity;
        EXPECT_EQ(player().walking, c.moves) << c.activity;
        EXPECT_STREQ(play->subState->name(), c.after) << c.activity;
    }
    EXPECT_NEAR(player().pixelX, 20.0f * kT, 1e-3f);
}

TEST_F(MovementTest, ADragCloseToThePlayerStopsItWhereItIs) {
    player().walking = true;
    parkCamera();
    dragBy(0.39f * kT, 0.0f);
    play->updateMovement(kFrame);
    EXPECT_FALSE(player().walking);
    EXPECT_EQ(player().pixelX, 20.0f * kT);
    EXPECT_TRUE(cameraParked());

    // Neither part alone reaches the 0.39 tiles that were too close above; the straight distance
    // does, so that is what counts.
    dragBy(0.3f * kT, 0.3f * kT);  // 0.42 tiles away
    play->updateMovement(kFrame);
    EXPECT_TRUE(player().walking);
}

TEST_F(MovementTest, ADragWalksTowardThePointerAndFacesSidewaysOnTheDiagonal) {
    struct Case {
        float dx, dy;
        FaceDir facing;
    };
    // With equal parts a drag faces left or right, where equal keys face up or down.
    for (Case c : {Case{2, 2, FaceDir::RIGHT}, Case{-2, 2, FaceDir::LEFT}, Case{-2, -2, FaceDir::LEFT},
                   Case{1, -3, FaceDir::UP}, Case{0, 3, FaceDir::DOWN}}) {
        placePlayer(20, 20);
        dragBy(c.dx * kT, c.dy * kT);
        play->updateMovement(0.1f);
        // The pointer's distance has no effect on the speed, just its direction: for (1, -3) the
        // length is 3.16 and the 24 px split into 7.6 and -22.8.
        float const len = std::sqrt(c.dx * c.dx + c.dy * c.dy);
        EXPECT_NEAR(player().pixelX - 20.0f * kT, 24.0f * c.dx / len, 1e-3f);
        EXPECT_NEAR(player().pixelY - 20.0f * kT, 24.0f * c.dy / len, 1e-3f);
        EXPECT_EQ(player().faceDir, c.facing) << c.dx << ", " << c.dy;
        EXPECT_TRUE(cameraOnPlayer());
    }
}

TEST_F(MovementTest, ABlockedDragSlidesAlongAnAxis) {
    // Water right of column 20 from row 0 to the bottom, and below row 20
    // from column 0 to 20: the player stands in the corner, the box a
    // hair's breadth from both.
    waterColumn(21, 0, 63);
    // Together the two strips close off the upper left of the map. The pointers below lie beyond
    // the water, so no route leads to them and sliding is the one way left to move.
    for (int x = 0; x <= 20; ++x) world().ground.setTile(x, 21, TileType::Water);
    struct Case {
        char const* what;
        float startDy;  // px above the bottom water
        float ux, uy;
        int moveX, moveY;  // sign of the expected move
    };
    // The smaller part of the direction has to be large enough for a slide: 0.312 still moves the
    // player up, 0.28 does not.
    Case const cases[] = {
        {"mostly right: slides along y", 40.0f, 0.8f, -0.6f, 0, -1},
        {"mostly right, barely up: stuck", 40.0f, 0.95f, -0.312f, 0, -1},
        {"mostly right, too little up", 40.0f, 0.96f, -0.28f, 0, 0},
        {"mostly down: slides along x", 0.0f, -0.6f, 0.8f, -1, 0},
        {"mostly down, too little left", 0.0f, -0.28f, 0.96f, 0, 0},
    };
    for (Case const& c : cases) {
        player().pixelX = 20.0f * kT + 0.15f * kT - 0.5f;
        player().pixelY = 20.0f * kT - c.startDy;
        float const x = player().pixelX, y = player().pixelY;
        // A route left over from the case before must not steer this one.
        play->dragPath.clear();
        dragBy(c.ux * 20.0f * kT, c.uy * 20.0f * kT);
        play->updateMovement(kFrame);
        // Near pixel 966 neighbouring floats are about 0.00006 apart, so differences up to 0.0001
        // px count as no move.
        auto sign = [](float v) { return v > 1e-4f ? 1 : v < -1e-4f ? -1 : 0; };
        EXPECT_EQ(sign(player().pixelX - x), c.moveX) << c.what;
        EXPECT_EQ(sign(player().pixelY - y), c.moveY) << c.what;
    }
}

TEST_F(MovementTest, ADragBehindWaterFollowsAPlannedRoute) {
    // Water on column 22 from row 15 to 25, the player pressed against it
    // on row 20 and the pointer far off beyond it, so that the drag never
    // leans enough to slide along the shore.
    waterColumn(22, 15, 25);
    standAtColumn22(20);
    // Seen from the player's middle the goal is about 28.9 tiles right and 6 up, a vertical part
    // of 0.2, which is too little for a slide.
    float const goalX = 50.5f * kT, goalY = 14.5f * kT;
    dragTo(goalX, goalY);
    play->updateMovement(kFrame);
    ASSERT_FALSE(play->dragPath.empty());
    EXPECT_EQ(play->dragPathTargetX, 50);
    EXPECT_EQ(play->dragPathTargetY, 14);
    // The route begins with the next tile to enter, not with the one the player stands on.
    EXPECT_EQ(play->dragPath.front(), std::make_pair(21, 19)) << "up along the shore";
    EXPECT_EQ(play->dragPath.back(), std::make_pair(50, 14));
    EXPECT_TRUE(player().walking);
    EXPECT_EQ(player().faceDir, FaceDir::RIGHT) << "facing the pointer, not the step";

    // Up the shore tile by tile to the water's end, never onto the water.
    for (int frames = 0; frames < 60 * 5 && player().tileY > 14; ++frames) {
        dragTo(goalX, goalY);  // the finger stays over the same spot
        play->updateMovement(kFrame);
        ASSERT_TRUE(play->posFree(player().pixelX, player().pixelY));
        ASSERT_EQ(player().tileX, 21);
        ASSERT_TRUE(player().walking);
    }
    EXPECT_EQ(player().tileY, 14);

    // Round the water's end and on toward the pointer: a route step that
    // would clip the corner slides along it instead of ending the walk.
    for (int frames = 0; frames < 60 * 5 && player().tileX < 26; ++frames) {
        dragTo(goalX, goalY);
        play->updateMovement(kFrame);
        ASSERT_TRUE(play->posFree(player().pixelX, player().pixelY));
        ASSERT_TRUE(player().walking) << "stopped at (" << player().pixelX / kT << ", " << player().pixelY / kT << ")";
    }
    EXPECT_GE(player().tileX, 26);
}

TEST_F(MovementTest, TheRouteIsPlannedAgainAQuarterSecondLaterOrForANewTile) {
    waterColumn(22, 5, 45);
    standAtColumn22(20);
    float const goalX = 40.5f * kT, goalY = 20.5f * kT;
    dragTo(goalX, goalY);
    play->updateMovement(0.1f);
    ASSERT_FALSE(play->dragPath.empty());
    // Planning starts a countdown. The next three frames of 0.1 s take it to 0.15, 0.05 and then
    // below zero, so the third one plans again.
    EXPECT_FLOAT_EQ(play->dragRepathTimer, 0.25f);
    // A mark at the route's end shows whether it was planned anew.
    Route const marked = [&] {
        Route r = play->dragPath;
        // A fresh plan replaces the whole route and ends at the goal tile, so the extra tile
        // survives just as long as the old route is kept.
        r.emplace_back(63, 63);
        return r;
    }();
    play->dragPath = marked;
    for (int i = 0; i < 2; ++i) {
        dragTo(goalX, goalY);
        play->updateMovement(0.1f);
        ASSERT_FALSE(play->dragPath.empty());
        EXPECT_EQ(play->dragPath.back(), std::make_pair(63, 63)) << "kept after " << (i + 1) * 0.1f << " s";
    }
    dragTo(goalX, goalY);
    play->updateMovement(0.1f);
    ASSERT_FALSE(play->dragPath.empty());
    EXPECT_EQ(play->dragPath.back(), std::make_pair(40, 20)) << "planned again after 0.3 s";

    play->dragPath.emplace_back(63, 63);
    // The route was planned one call ago and 0.15 s would still be left after this frame, so the
    // timer cannot be what causes the new plan.
    dragTo(goalX, goalY + kT);
    play->updateMovement(0.1f);
    EXPECT_EQ(play->dragPathTargetY, 21);
    ASSERT_FALSE(play->dragPath.empty());
    EXPECT_EQ(play->dragPath.back(), std::make_pair(40, 21)) << "a new tile is planned at once";
}

TEST_F(MovementTest, DraggingOntoATreePlansToItsSideNearestThePlayer) {
    waterColumn(22, 5, 35);
    world().objects.add(game::ObjectType::TREE, 26, 20);
    // If the tree's tile could be walked on, the route would simply end there and the test would
    // show nothing.
    ASSERT_FALSE(world().ground.isWalkable(26, 20, false, false));
    standAtColumn22(20);
    dragTo(26.5f * kT, 20.5f * kT);
    play->updateMovement(kFrame);
    ASSERT_FALSE(play->dragPath.empty());
    // From column 21 this side is 4 tiles away in a straight line, against about 5.1 for the tiles
    // above and below the tree and 6 for the far side.
    EXPECT_EQ(play->dragPath.back(), std::make_pair(25, 20));
}

TEST_F(MovementTest, AStraightOrSlidingStepDropsTheRoute) {
    // A route planted by hand. The ground toward the pointer is open, so the straight step
    // succeeds and the route has to go.
    play->dragPath = {{30, 30}, {31, 30}};
    dragBy(3.0f * kT, 0.0f);
    play->updateMovement(kFrame);
    EXPECT_TRUE(play->dragPath.empty());
    EXPECT_GT(player().pixelX, 20.0f * kT);
}

}  // namespace
