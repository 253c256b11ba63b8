// What the play screen draws over its HUD, through the real renderer at
// 1280 x 720 (tile 45, u = 4): the button bar over a selected object, the
// fence and wall piece panels, the teleport fade, the exit dialog and the
// HUD's tutorial panel. Colours at the centres of the drawn rectangles come
// from one table of (setup, point, colour); the rectangles they store are
// checked as the next press would test them, and real presses on a drawn
// frame do what the buttons stand for. Pictures with TARROWBY_TEST_PICTURES.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "game/hotbar.h"
#include "game/items/item_type.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/substates/idle_sub_state.h"
#include "game/tutorial.h"
#include "game/view/game_view.h"
#include "game/view/hud_draw.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "gfx/texture_cache.h"
#include "play_screen_probes.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;
using game::ObjectType;
using game::PlayingState;
using game::WorldObject;
using gfxtest::over;

constexpr int kW = 1280;
constexpr int kH = 720;
constexpr float kS = 45.0f;
constexpr float kU = 4.0f;
constexpr int kPlayerTile = 20;
// The camera centred on the player's tile (900, 900): (282.5, 562.5).
constexpr float kCameraX = 900.0f + 0.5f * kS - 0.5f * kW;
constexpr float kCameraY = 900.0f + 0.5f * kS - 0.5f * kH;
// The selected object's tile and where it shows.
constexpr int kObjX = 26;
constexpr int kObjY = 18;
constexpr float kTx = kObjX * kS - kCameraX;  // 887.5
constexpr float kTy = kObjY * kS - kCameraY;  // 247.5
constexpr float kHidden = -100000.0f;

struct Point {
    float x, y;
};

// An activity that is not the idle one.
class Busy : public game::SubStateBase {
public:
    explicit Busy(char const* name) : name_(name) {}
    void update(float) override {}
    void draw(gfx::Canvas&, gfx::Paint&) override {}
    char const* name() const override { return name_; }

private:
    char const* name_;
};

// A play screen over a bare world of 64 x 64 tiles, the player idle on tile
// (20, 20), held outside the stack so that nothing but the draw runs.
struct Overlays {
    Overlays() : view(testsupport::makeTempDir("data"), nullptr) {
        view.onResize(kW, kH);
        view.world = std::make_unique<game::World>(64, 64, view.tileSize, game::World::BareGround{});
        game::World& w = *view.world;
        w.weather.wind.strength = 0.0f;
        w.weather.wind.gust = 0.0f;
        view.waveClock = 0.0f;
        game::Player& p = player();
        p.tileX = p.tileY = kPlayerTile;
        p.pixelX = p.pixelY = static_cast<float>(kPlayerTile) * kS;
        screen = game::makePlayingState(view);
        play = static_cast<PlayingState*>(screen.get());
        reset();
    }

    game::Player& player() { return *view.player; }
    game::World& world() { return *view.world; }

    // No overlay: nothing selected or in hand, the tutorial closed.
    void reset() {
        for (auto const& o : std::vector<WorldObject*>(objects())) world().objects.remove(o);
        view.camera.centerOn(world(), player().pixelX, player().pixelY, kW, kH);
        play->select(nullptr);
        play->subState = std::make_unique<game::IdleSubState>(view);
        play->pulsePhase = 0.0f;
        play->clock.teleportActive = false;
        play->clock.teleportTimer = 0.0f;
        play->exitDialogOpen = false;
        player().hotbar.fill(game::kNoItem);
        player().hotbarRow = 0;
        player().activeSlot = 0;
        view.fenceVariant = 0;
        view.wallVariant = 0;
        view.tutorial = game::Tutorial{};
        view.tutorial.hidden = true;
    }
    std::vector<WorldObject*> objects() {
        std::vector<WorldObject*> all;
        for (auto const& o : world().objects.all()) all.push_back(o.get());
        return all;
    }
    // The same frame without any of the overlays.
    void overlaysOff() {
        play->select(nullptr);
        play->subState = std::make_unique<Busy>("Walking");
        play->clock.teleportActive = false;
        play->exitDialogOpen = false;
        view.tutorial.hidden = true;
    }

    WorldObject* selectNew(ObjectType type, bool open = false) {
        WorldObject* o = world().objects.add(type, kObjX, kObjY);
        if (open) world().objects.setGateOpen(*o, true);
        play->select(o);
        return o;
    }
    void hold(ItemType item, int count) {
        player().hotbar[0] = item;
        player().activeSlot = 0;
        if (count > 0) player().addItem(item, count);
    }
    void showTutorial(int step, bool expanded = true) {
        view.tutorial.hidden = false;
        view.tutorial.expanded = expanded;
        view.tutorial.pickedIndex = step;
    }

    std::vector<std::uint32_t> frame(char const* keepAs = nullptr) {
        if (!bitmap) bitmap.reset(gfx::Bitmap::create(kW, kH));
        if (!bitmap) return {};
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            gfx::Paint paint;
            play->draw(canvas, paint);
            EXPECT_EQ(canvas.depth(), 0);
            EXPECT_EQ(paint.align, gfx::Paint::Left);
            EXPECT_EQ(paint.style, gfx::Paint::Fill);
        }
        if (keepAs) gfxtest::keepPicture(*bitmap, keepAs);
        return bitmap->readPixels();
    }

    game::GameView view;
    std::unique_ptr<game::GameState> screen;
    PlayingState* play = nullptr;
    std::unique_ptr<gfx::Bitmap> bitmap;
};

class PlayingOverlaysTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(env.renderer, nullptr); }
    gfxtest::Env env{false, 64, 64};
};

std::uint32_t at(std::vector<std::uint32_t> const& px, float x, float y) {
    return gfxtest::at(px, kW, static_cast<int>(x), static_cast<int>(y));
}

// Whether some pixel of the box is the colour, give or take `slack` a channel.
bool shows(std::vector<std::uint32_t> const& px, float l, float t, float r, float b, std::uint32_t colour,
           int slack = 3) {
    for (int y = static_cast<int>(t); y < static_cast<int>(b); ++y)
        for (int x = static_cast<int>(l); x < static_cast<int>(r); ++x)
            if (gfxtest::channelDiff(gfxtest::at(px, kW, x, y), colour) <= slack) return true;
    return false;
}

// The teleport's sparkle i at time t, half of the view's height in its ring.
struct Sparkle {
    Point centre;
    std::uint32_t rgb;
};
Sparkle sparkle(int i, float t, float f) {
    float const cx = 900.0f - kCameraX + 0.5f * kS;
    float const cy = 900.0f - kCameraY + 0.2f * kS;
    float const a = static_cast<float>(i) / 24.0f * 2.0f * std::numbers::pi_v<float>;
    int const jitter = (static_cast<int>(1000.0f * t) + 7919 * i) % 20 - 10;
    float const r = static_cast<float>(jitter) * 0.5f * kU + 0.45f * kH * f;
    return {{cx + r * std::cos(a), cy + r * std::sin(a)}, i % 2 == 0 ? 0xb428ffu : 0x28dcffu};
}

TEST_F(PlayingOverlaysTest, ColoursAtTheCentresOfTheRectangles) {
    using Setup = std::function<void(Overlays&)>;
    using Where = std::function<Point(Overlays&)>;
    struct Probe {
        char const* what;
        Setup setup;
        Where at;
        // Drawn over the pixel of the same frame without the overlays, first
        // layer lowest; none: that pixel unchanged.
        std::vector<std::uint32_t> layers;
        char const* keepAs = nullptr;  // a picture to look at
    };
    auto point = [](float x, float y) { return [=](Overlays&) { return Point{x, y}; }; };
    auto selected = [](ObjectType type, bool open = false, float phase = 0.0f) {
        return [=](Overlays& o) {
            o.selectNew(type, open);
            o.play->pulsePhase = phase;
        };
    };
    auto holding = [](ItemType item, int wallVariant = 0) {
        return [=](Overlays& o) {
            o.hold(item, 5);
            o.view.wallVariant = wallVariant;
        };
    };
    // Inside the left arrow beside its glyph; on the top edge and inside the
    // panel in the gap between the label and the right arrow.
    Where const leftArrow = [](Overlays& o) { return Point{o.play->fenceArrows.leftX + 3, 85}; };
    Where const wallLeftArrow = [](Overlays& o) { return Point{o.play->wallArrows.leftX + 3, 85}; };
    Where const wallTopEdge = [](Overlays& o) { return Point{o.play->wallArrows.rightX - 6, 56}; };
    Where const fenceTopEdge = [](Overlays& o) { return Point{o.play->fenceArrows.rightX - 6, 56}; };
    Where const fencePanel = [](Overlays& o) { return Point{o.play->fenceArrows.rightX - 6, 72}; };
    auto teleport = [](float t) {
        return [=](Overlays& o) {
            o.play->clock.teleportActive = true;
            o.play->clock.teleportTimer = t;
        };
    };
    float const t = 0.375f;  // half way to the jump: f = 0.5
    Sparkle const violet = sparkle(0, t, 0.5f), cyan = sparkle(3, t, 0.5f);
    Point const core{640.0f, 346.5f};
    auto tutorial = [](int step, bool expanded = true) { return [=](Overlays& o) { o.showTutorial(step, expanded); }; };
    Where const tutorialBody = [](Overlays& o) {
        game::gui::Rect const& r = o.view.hudLayout.tutorialPanel;
        return Point{r.x + 3, r.y + r.h - 3};
    };
    Where const tutorialEdge = [](Overlays& o) {
        game::gui::Rect const& r = o.view.hudLayout.tutorialPanel;
        return Point{r.x, r.y + r.h - 3};
    };
    Where const closeCorner = [](Overlays& o) {
        game::gui::Rect const& c = o.view.hudLayout.tutorialCloseBtn;
        return Point{c.x + 1, c.y + 1};
    };
    constexpr std::uint32_t kPanel = 0xd7161e14u, kButton = 0xb4283c23u;

    Probe const probes[] = {
        // The bar over a gate at (887.5, 247.5): buttons of 44 px from 836,
        // 888 and 940, their top at 191.5; fills beside the glyphs, outlines
        // on the left edges.
        {"rotate fill", selected(ObjectType::GATE), point(842, 213), {0xff28508cu}, "overlay_bar_gate.png"},
        {"rotate outline", selected(ObjectType::GATE), point(836, 213), {0xff50a0ffu}},
        {"remove fill", selected(ObjectType::GATE), point(894, 213), {0xff78281eu}},
        {"remove outline", selected(ObjectType::GATE), point(888, 213), {0xffdc503cu}},
        {"closed gate's fill", selected(ObjectType::GATE), point(946, 213), {0xff503c14u}},
        {"closed gate's outline", selected(ObjectType::GATE), point(940, 213), {0xffc8a028u}},
        {"open gate's fill", selected(ObjectType::GATE, true), point(946, 213), {0xff286432u}},
        {"open gate's outline", selected(ObjectType::GATE, true), point(940, 213), {0xff50dc64u}},
        {"backdrop between two buttons", selected(ObjectType::GATE), point(884, 213), {0xa0000000u}},
        {"backdrop's left margin", selected(ObjectType::GATE), point(829, 213), {0xa0000000u}},
        {"backdrop's top margin", selected(ObjectType::GATE), point(900, 184), {0xa0000000u}},
        {"left of the backdrop", selected(ObjectType::GATE), point(826, 213), {}},
        {"highlight at phase 0", selected(ObjectType::GATE), point(kTx, kTy + 22), {0x78ffdc28u}},
        {"highlight at phase 0.25", selected(ObjectType::GATE, false, 0.25f), point(kTx, kTy + 22), {0xc8ffdc28u}},
        {"highlight at phase 0.75", selected(ObjectType::GATE, false, 0.75f), point(kTx, kTy + 22), {0x28ffdc28u}},
        // A wall gate: remove and open/close from 862; no rotate.
        {"wall gate's remove", selected(ObjectType::WALL_GATE), point(868, 213), {0xff78281eu}},
        {"wall gate's open/close", selected(ObjectType::WALL_GATE), point(920, 213), {0xff503c14u}},
        {"no rotate on a wall gate", selected(ObjectType::WALL_GATE), point(842, 213), {}},
        // A brick wall: rotate and remove from 862.
        {"brick wall's rotate", selected(ObjectType::WALL_BRICK), point(868, 213), {0xff28508cu},
         "overlay_bar_brick_wall.png"},
        {"brick wall's remove", selected(ObjectType::WALL_BRICK), point(920, 213), {0xff78281eu}},
        // A tesla coil: remove alone at 888.
        {"coil's remove", selected(ObjectType::TESLA_COIL), point(894, 213), {0xff78281eu}},
        {"nothing left of the coil's bar", selected(ObjectType::TESLA_COIL), point(870, 213), {}},
        // Piece panels: top 56, 32 high.
        {"fence arrow", holding(ItemType::FENCE), leftArrow, {0xff326eb4u}},
        {"fence panel outline", holding(ItemType::FENCE), fenceTopEdge, {0xff50b450u}},
        {"fence panel fill", holding(ItemType::FENCE), fencePanel, {0xdc0a0a0au}},
        {"wall arrow", holding(ItemType::WALL_BRICK), wallLeftArrow, {0xff8c5a32u}},
        {"wall panel outline", holding(ItemType::WALL_IRON), wallTopEdge, {0xffb48250u}},
        {"wall gate panel outline", holding(ItemType::WALL_GATE, 3), wallTopEdge, {0xffb48250u}},
        {"no fence panel without a fence in hand", holding(ItemType::WOOD), point(640, 72), {}},
        // The teleport half way to the jump and at the jump; the centre at
        // the player's (640, 346.5).
        {"veil at 0.375 s", teleport(t), point(300, 600), {0x7f1e0050u}, "overlay_teleport_0375.png"},
        {"violet sparkle", teleport(t), [=](Overlays&) { return violet.centre; },
         {0x7f1e0050u, 0x64000000u | violet.rgb}},
        {"cyan sparkle", teleport(t), [=](Overlays&) { return cyan.centre; }, {0x7f1e0050u, 0x64000000u | cyan.rgb}},
        {"core's outer square", teleport(t), point(core.x + 18, core.y), {0x7f1e0050u, 0x508c50ffu}},
        {"core's inner square", teleport(t), point(core.x, core.y), {0x7f1e0050u, 0x508c50ffu, 0x28c8a0ffu}},
        {"flash at 0.75 s", teleport(0.75f), point(300, 600), {0xffdcc8ffu}},
        {"flash starting at 0.7 s", teleport(0.7f), point(300, 600), {0xdc1e0050u, 0x8ddcc8ffu}},
        {"veil at 1.0 s", teleport(1.0f), point(300, 600), {0xaa1e0050u}, "overlay_teleport_1000.png"},
        {"nothing at 1.5 s", teleport(1.5f), point(300, 600), {}},
        // The exit dialog: panel (256, 288) 768 x 144, buttons 366 x 40 at 376.
        {"exit veil", [](Overlays& o) { o.play->exitDialogOpen = true; }, point(100, 100), {0xb4000000u}},
        {"exit panel", [](Overlays& o) { o.play->exitDialogOpen = true; }, point(300, 300), {0xff140f08u}},
        {"exit outline", [](Overlays& o) { o.play->exitDialogOpen = true; }, point(256, 350), {0xffa07832u}},
        {"save and quit", [](Overlays& o) { o.play->exitDialogOpen = true; }, point(272, 380), {0xff28502du}},
        {"cancel", [](Overlays& o) { o.play->exitDialogOpen = true; }, point(650, 380), {0xff462828u}},
        {"between the exit buttons", [](Overlays& o) { o.play->exitDialogOpen = true; }, point(640, 380),
         {0xff140f08u}},
        // The tutorial panel.
        {"tutorial fill", tutorial(2), tutorialBody, {kPanel}},
        {"tutorial outline", tutorial(2), tutorialEdge, {0xff78be5au}},
        {"tutorial button", tutorial(2), closeCorner, {kPanel, kButton}},
        {"collapsed tutorial fill", tutorial(2, false), tutorialBody, {kPanel}},
        {"collapsed tutorial button", tutorial(2, false), closeCorner, {kPanel, kButton}},
    };

    Overlays o;
    for (Probe const& probe : probes) {
        SCOPED_TRACE(probe.what);
        o.reset();
        probe.setup(o);
        std::vector<std::uint32_t> const shown = o.frame(probe.keepAs);
        ASSERT_FALSE(shown.empty());
        Point const p = probe.at(o);
        o.overlaysOff();
        std::uint32_t want = at(o.frame(), p.x, p.y);
        for (std::uint32_t layer : probe.layers) want = over(layer, want);
        EXPECT_LE(gfxtest::channelDiff(at(shown, p.x, p.y), want), 3)
            << std::hex << "at " << std::dec << p.x << "," << p.y << std::hex << " got " << at(shown, p.x, p.y)
            << " want " << want;
    }
}

// Texts and glyphs show in their colours somewhere in their boxes.
TEST_F(PlayingOverlaysTest, TextsInTheirColours) {
    Overlays o;
    o.hold(ItemType::FENCE, 4);
    std::vector<std::uint32_t> px = o.frame("overlay_fence_panel.png");
    PlayingState::PanelArrows const a = o.play->fenceArrows;
    float const labelLeft = a.leftX + 32 + 8 + 28.8f;
    EXPECT_TRUE(shows(px, labelLeft, 56, a.rightX, 88, 0xff64f078u)) << "label";
    // The count's small glyphs are thin: their cores come within a few levels.
    EXPECT_TRUE(shows(px, a.rightX + 32, 56, a.rightX + 80, 88, 0xffc8c8a0u, 6)) << "count";
    EXPECT_TRUE(shows(px, a.leftX, 56, a.leftX + 32, 88, 0xffffffffu, 0)) << "white arrow glyph";

    o.reset();
    o.hold(ItemType::WALL_BRICK, 4);
    o.view.wallVariant = 7;
    px = o.frame("overlay_wall_remove_row.png");
    PlayingState::PanelArrows const w = o.play->wallArrows;
    float const previewX = w.leftX + 32 + 8;
    EXPECT_TRUE(shows(px, previewX + 28.8f, 56, w.rightX, 88, 0xffffbe8cu)) << "remove label";
    EXPECT_FALSE(shows(px, previewX + 28.8f, 56, w.rightX, 88, 0xffe6af78u)) << "not the plain label colour";
    // Beside the pickaxe the dark square (alpha 150) lets at most 105 of 255
    // of a brick through; the same strip of the wall's own row shows them.
    auto brightest = [](std::vector<std::uint32_t> const& pic, float left) {
        int most = 0;
        for (int y = 58; y < 86; ++y)
            for (int x = static_cast<int>(left) + 1; x < static_cast<int>(left) + 3; ++x) {
                std::uint32_t const c = gfxtest::at(pic, kW, x, y);
                most = std::max({most, static_cast<int>((c >> 16) & 255u), static_cast<int>((c >> 8) & 255u),
                                 static_cast<int>(c & 255u)});
            }
        return most;
    };
    int const covered = brightest(px, previewX);
    o.view.wallVariant = 0;
    px = o.frame();
    float const plainPreviewX = o.play->wallArrows.leftX + 32 + 8;
    int const bricks = brightest(px, plainPreviewX);
    EXPECT_GT(bricks, 100);
    EXPECT_LE(covered, bricks * 105 / 255 + 0x14 * 150 / 255 + 3);
    EXPECT_TRUE(shows(px, plainPreviewX + 28.8f, 56, o.play->wallArrows.rightX, 88, 0xffe6af78u)) << "wall label";

    o.reset();
    o.play->exitDialogOpen = true;
    px = o.frame("overlay_exit_dialog.png");
    EXPECT_TRUE(shows(px, 256, 288, 1024, 328, 0xfff0e6c8u)) << "title";
    EXPECT_TRUE(shows(px, 268, 376, 634, 416, 0xff78c878u)) << "save and quit";
    EXPECT_TRUE(shows(px, 646, 376, 1012, 416, 0xffdc968cu)) << "cancel";

    // The first step's previous arrow and the last step's next arrow are
    // faint, the others full.
    o.reset();
    for (int step : {0, 6}) {
        o.showTutorial(step);
        px = o.frame(step == 0 ? "overlay_tutorial_expanded.png" : nullptr);
        game::HudLayout const& paging = o.view.hudLayout;
        ASSERT_FALSE(paging.tutorialPrevBtn.empty());
        float const y = paging.tutorialPrevBtn.y;
        float const b = paging.tutorialPrevBtn.w;
        float const prev = paging.tutorialPrevBtn.x, next = paging.tutorialNextBtn.x;
        o.overlaysOff();
        std::vector<std::uint32_t> const under = o.frame();
        std::uint32_t const faint = over(0x5abee1afu, over(0xb4283c23u, over(0xd7161e14u, at(under, prev + 1, y + 1))));
        bool const firstStep = step == 0;
        // A faint glyph never reaches the full colour.
        EXPECT_EQ(shows(px, prev, y, prev + b, y + b, 0xffbee1afu, 2), !firstStep) << step;
        EXPECT_EQ(shows(px, next, y, next + b, y + b, 0xffbee1afu, 2), firstStep) << step;
        EXPECT_TRUE(shows(px, firstStep ? prev : next, y, (firstStep ? prev : next) + b, y + b, faint, 2)) << step;
    }
    o.showTutorial(2, false);
    px = o.frame("overlay_tutorial_collapsed.png");
    game::gui::Rect const& r = o.view.hudLayout.tutorialPanel;
    EXPECT_TRUE(shows(px, r.x, r.y, r.right(), r.bottom(), 0xffd7f0c8u)) << "hint";
}

// With every overlay up, a frame whose texts did not change makes no
// texture: the preview's pieces, glyphs and labels all come from the caches.
TEST_F(PlayingOverlaysTest, ASteadyFrameMakesNoTexture) {
    Overlays o;
    o.selectNew(ObjectType::GATE);
    o.hold(ItemType::WALL_BRICK, 3);
    o.showTutorial(1);
    o.play->clock.teleportActive = true;
    o.play->clock.teleportTimer = 0.3f;
    o.play->exitDialogOpen = true;
    o.frame();
    o.frame();
    auto const made = gfx::detail::texturesCreated();
    o.play->pulsePhase = 0.4f;
    o.play->clock.teleportTimer = 0.32f;
    o.frame();
    EXPECT_EQ(gfx::detail::texturesCreated(), made);
}

// The bar's buttons are 44 px wide with 8 px gaps, centred over the tile
// 56 px above it; a button not drawn lies far off the view.
TEST_F(PlayingOverlaysTest, BarButtonsStoreWhereTheyWereDrawn) {
    struct Case {
        char const* what;
        ObjectType type;  // OUT_OF_BOUNDS style: nothing selected when select is false
        bool select;
        float rotateX, removeX, gateX;
    };
    constexpr float h = kHidden;
    Case const cases[] = {
        {"gate", ObjectType::GATE, true, kTx - 51.5f, kTx + 0.5f, kTx + 52.5f},
        {"fence", ObjectType::FENCE, true, kTx - 25.5f, kTx + 26.5f, h},
        {"iron wall corner", ObjectType::WALL_IRON_CORNER, true, kTx - 25.5f, kTx + 26.5f, h},
        {"wall gate", ObjectType::WALL_GATE, true, h, kTx - 25.5f, kTx + 26.5f},
        {"tesla coil", ObjectType::TESLA_COIL, true, h, kTx + 0.5f, h},
        {"a tree", ObjectType::TREE, true, h, kTx + 0.5f, h},
        {"nothing selected", ObjectType::GATE, false, h, h, h},
    };
    Overlays o;
    // A frame with every button first, so that the hidden ones are put away.
    o.selectNew(ObjectType::GATE);
    o.frame();
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        o.reset();
        if (c.select) o.selectNew(c.type);
        o.frame();
        EXPECT_FLOAT_EQ(o.play->objectButtonSize, 44.0f);
        PlayingState const& p = *o.play;
        float const top = c.select ? kTy - 56.0f : h;
        EXPECT_FLOAT_EQ(p.rotateButtonPos.x, c.rotateX);
        EXPECT_FLOAT_EQ(p.rotateButtonPos.y, c.rotateX == h ? h : top);
        EXPECT_FLOAT_EQ(p.removeButtonPos.x, c.removeX);
        EXPECT_FLOAT_EQ(p.removeButtonPos.y, c.removeX == h ? h : top);
        EXPECT_FLOAT_EQ(p.gateButtonPos.x, c.gateX);
        EXPECT_FLOAT_EQ(p.gateButtonPos.y, c.gateX == h ? h : top);
    }
    // An object that has left the world shows no bar.
    o.reset();
    WorldObject* gone = o.selectNew(ObjectType::GATE);
    o.world().objects.remove(gone);
    o.frame();
    EXPECT_FLOAT_EQ(o.play->removeButtonPos.x, h);
}

// A panel shows for its own item in the selected slot, while one is held and
// the player is idle; otherwise its arrows have size 0 and cannot be hit.
TEST_F(PlayingOverlaysTest, PiecePanelsShowForTheirItemWhileIdle) {
    struct Case {
        char const* what;
        ItemType item;
        int held;
        char const* activity;  // null: idle
        bool fence, wall;
        int pieces;  // the wall panel's piece count when shown
    };
    Case const cases[] = {
        {"fence, idle", ItemType::FENCE, 3, nullptr, true, false, 0},
        {"fence, none held", ItemType::FENCE, 0, nullptr, false, false, 0},
        {"fence while walking", ItemType::FENCE, 3, "Walking", false, false, 0},
        {"fence while farming", ItemType::FENCE, 3, "Farming", false, false, 0},
        {"fence while gathering", ItemType::FENCE, 3, "Gathering", false, false, 0},
        {"fence while fishing", ItemType::FENCE, 3, "Fishing", false, false, 0},
        {"brick wall", ItemType::WALL_BRICK, 2, nullptr, false, true, 8},
        {"iron wall", ItemType::WALL_IRON, 1, nullptr, false, true, 8},
        {"wall gate", ItemType::WALL_GATE, 1, nullptr, false, true, 4},
        {"wall gate, none held", ItemType::WALL_GATE, 0, nullptr, false, false, 0},
        {"brick wall while walking", ItemType::WALL_BRICK, 2, "Walking", false, false, 0},
        {"a fence corner", ItemType::FENCE_CORNER, 3, nullptr, false, false, 0},
        {"wood", ItemType::WOOD, 3, nullptr, false, false, 0},
    };
    Overlays o;
    gfx::Paint measure;
    measure.textSize = 3.5f * kU;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        o.reset();
        o.player().inventory.clear();
        o.play->wallPieceCount = 6;
        // Shown once, so that hiding is seen to clear the arrows.
        o.hold(ItemType::FENCE, 1);
        o.frame();
        o.hold(ItemType::WALL_BRICK, 1);
        o.frame();
        o.player().inventory.clear();
        o.hold(c.item, c.held);
        if (c.activity) o.play->subState = std::make_unique<Busy>(c.activity);
        o.frame();
        for (auto [arrows, shown, label] :
             {std::tuple{o.play->fenceArrows, c.fence, std::string("Zaun ↔")},
              std::tuple{o.play->wallArrows, c.wall,
                         std::string(c.item == ItemType::WALL_GATE ? "Mauertor ↔" : "Mauer ↔")}}) {
            if (!shown) {
                EXPECT_EQ(arrows.size, 0.0f);
                continue;
            }
            float const w = measure.measureText(label) + 3.9f * 32.0f;
            EXPECT_FLOAT_EQ(arrows.size, 32.0f);
            EXPECT_FLOAT_EQ(arrows.height, 32.0f);
            EXPECT_FLOAT_EQ(arrows.top, 56.0f);
            EXPECT_NEAR(arrows.leftX, (kW - w) / 2.0f, 1e-3f);
            EXPECT_NEAR(arrows.rightX, (kW + w) / 2.0f - 32.0f, 1e-3f);
        }
        if (c.wall) {
            EXPECT_EQ(o.play->wallPieceCount, c.pieces);
        }
    }
}

// The wall panel holds the selector to the pieces it offers and stores it
// back; a hidden panel leaves it alone.
TEST_F(PlayingOverlaysTest, WallSelectorIsHeldToThePiecesOffered) {
    struct Case {
        ItemType item;
        char const* activity;
        int from, to;
    };
    Case const cases[] = {
        {ItemType::WALL_GATE, nullptr, 5, 3},  {ItemType::WALL_GATE, nullptr, 2, 2},
        {ItemType::WALL_GATE, nullptr, -1, 0}, {ItemType::WALL_BRICK, nullptr, 9, 7},
        {ItemType::WALL_IRON, nullptr, 5, 5},  {ItemType::WALL_BRICK, nullptr, -3, 0},
        {ItemType::WALL_GATE, "Walking", 5, 5}, {ItemType::FENCE, nullptr, 5, 5},
    };
    Overlays o;
    for (Case const& c : cases) {
        o.reset();
        o.hold(c.item, 2);
        if (c.activity) o.play->subState = std::make_unique<Busy>(c.activity);
        o.view.wallVariant = c.from;
        o.frame();
        EXPECT_EQ(o.view.wallVariant, c.to) << game::itemInfo(c.item).id << " from " << c.from;
    }
}

// The panel is as wide as its label and 3.9 arrows: the wall gate names its
// three shapes after itself, its fourth piece is the remove row; the walls
// show their rows' own labels.
TEST_F(PlayingOverlaysTest, WallPanelLabels) {
    struct Case {
        ItemType item;
        int variant;
        char const* label;
    };
    Case const cases[] = {
        {ItemType::WALL_GATE, 0, "Mauertor ↔"},         {ItemType::WALL_GATE, 1, "Mauertor ↕ links"},
        {ItemType::WALL_GATE, 2, "Mauertor ↕ rechts"}, {ItemType::WALL_GATE, 3, "Abreißen"},
        {ItemType::WALL_BRICK, 0, "Mauer ↔"},          {ItemType::WALL_BRICK, 2, "Mauer ↕ rechts"},
        {ItemType::WALL_IRON, 3, "Mauerecke ┌"},       {ItemType::WALL_IRON, 6, "Mauerecke └"},
        {ItemType::WALL_BRICK, 7, "Abreißen"},
    };
    Overlays o;
    gfx::Paint measure;
    measure.textSize = 3.5f * kU;
    for (Case const& c : cases) {
        o.reset();
        o.hold(c.item, 1);
        o.view.wallVariant = c.variant;
        o.frame();
        PlayingState::PanelArrows const& a = o.play->wallArrows;
        EXPECT_NEAR(a.rightX + a.size - a.leftX, measure.measureText(c.label) + 3.9f * 32.0f, 1e-3f) << c.label;
    }
}

TEST_F(PlayingOverlaysTest, ExitDialogStoresItsButtons) {
    Overlays o;
    o.play->exitDialogOpen = true;
    o.frame();
    PlayingState::ExitButtons const& b = o.play->exitButtons;
    EXPECT_FLOAT_EQ(b.saveX, 268.0f);
    EXPECT_FLOAT_EQ(b.cancelX, 646.0f);
    EXPECT_FLOAT_EQ(b.top, 376.0f);
    EXPECT_FLOAT_EQ(b.width, 366.0f);
    EXPECT_FLOAT_EQ(b.height, 40.0f);
}

// The panel's size by view and state; its place above the bottom-right
// buttons and its buttons' row follow from it.
TEST_F(PlayingOverlaysTest, TutorialPanelSizesAndButtons) {
    struct Case {
        char const* what;
        float vw, vh;
        bool expanded, hidden;
        std::uint32_t doneMask;
        int picked;
        float width;  // 0: no panel
    };
    Case const cases[] = {
        {"1280 wide, tile 48", 1280, 768, true, false, 0, 0, 332.8f},
        {"600 wide", 600, 768, true, false, 0, 0, 204.0f},
        {"collapsed, 1280 wide", 1280, 768, false, false, 0, 0, 66.0f * 48 / 11.25f},
        {"collapsed, 600 wide", 600, 768, false, false, 0, 0, 180.0f},
        {"closed", 1280, 768, true, true, 0, 0, 0.0f},
        {"all done, following progress", 1280, 768, true, false, 0x7f, -1, 0.0f},
        {"all done, a step picked", 1280, 768, true, false, 0x7f, 3, 332.8f},
    };
    Overlays o;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // The tile of a 768 px high view; the unit follows at the resize.
        o.view.tileSize = 48;
        o.view.onResize(c.vw, c.vh);
        o.reset();
        float const u = o.view.uiUnit;
        ASSERT_FLOAT_EQ(u, 48 / 11.25f);
        // A panel drawn before, so that clearing is seen.
        o.showTutorial(0);
        o.frame();
        o.showTutorial(c.picked, c.expanded);
        o.view.tutorial.hidden = c.hidden;
        o.view.tutorial.doneMask = c.doneMask;
        o.frame();
        game::HudLayout const& hud = o.view.hudLayout;
        EXPECT_NEAR(hud.tutorialPanel.w, c.width, 1e-3f);
        if (c.width == 0.0f) {
            EXPECT_EQ(hud.tutorialPanel.h, 0.0f);
            EXPECT_TRUE(hud.tutorialToggleBtn.empty());
            EXPECT_TRUE(hud.tutorialCloseBtn.empty());
            EXPECT_TRUE(hud.tutorialPrevBtn.empty());
            EXPECT_TRUE(hud.tutorialNextBtn.empty());
            continue;
        }
        game::gui::Rect const& r = hud.tutorialPanel;
        if (!c.expanded) {
            EXPECT_NEAR(r.h, 8.0f * u, 1e-3f);
        }
        EXPECT_NEAR(r.x, c.vw - c.width - 3.0f * u, 1e-3f);
        // Above the bottom-right buttons; upright, also clear of the hotbar.
        float bottom = c.vh - 18.0f * u;
        if (c.vh > c.vw && hud.hotbarStrip.pitch > 0.0f) bottom = std::min(bottom, hud.hotbarStrip.top - 7.0f * u);
        EXPECT_NEAR(r.y, bottom - r.h, 1e-3f);
        float const b = 3.8f * u;
        float const by = r.y + 0.8f * u;
        EXPECT_NEAR(hud.tutorialCloseBtn.x, r.x + r.w - b - u, 1e-3f);
        EXPECT_NEAR(hud.tutorialToggleBtn.x, hud.tutorialCloseBtn.x - 0.8f * u - b, 1e-3f);
        for (game::gui::Rect const& sq : {hud.tutorialCloseBtn, hud.tutorialToggleBtn}) {
            EXPECT_NEAR(sq.y, by, 1e-3f);
            EXPECT_NEAR(sq.w, b, 1e-3f);
            EXPECT_NEAR(sq.h, b, 1e-3f);
        }
        if (!c.expanded) {
            EXPECT_TRUE(hud.tutorialPrevBtn.empty());
            EXPECT_TRUE(hud.tutorialNextBtn.empty());
            continue;
        }
        EXPECT_NEAR(hud.tutorialNextBtn.x, hud.tutorialToggleBtn.x - b - 0.8f * u, 1e-3f);
        EXPECT_NEAR(hud.tutorialPrevBtn.x, hud.tutorialNextBtn.x - b - 0.6f * u, 1e-3f);
        for (game::gui::Rect const& sq : {hud.tutorialPrevBtn, hud.tutorialNextBtn}) {
            EXPECT_NEAR(sq.y, by, 1e-3f);
            EXPECT_NEAR(sq.w, b, 1e-3f);
        }
        // Room for the title, the rows of the wrapped explanation and a margin.
        int const lines = static_cast<int>(std::lround((r.h - 10.4f * u) / (1.35f * 3.2f * u)));
        EXPECT_GE(lines, 2);
        EXPECT_NEAR(r.h, 10.4f * u + static_cast<float>(lines) * 1.35f * 3.2f * u, 1e-3f);
    }
}

// Too wide a line shrinks by 8 % a step while above the floor: from 4 u
// down to 4 u x 0.92^9, about 1.89 u, for the header (floor 2 u); from
// 3.2 u to about 1.51 u for the collapsed hint (floor 1.6 u).
TEST_F(PlayingOverlaysTest, TutorialLinesShrinkInStepsOfEightPercent) {
    gfx::Paint paint;
    std::string const line = "3/7  ✅ Werkzeug griffbereit";
    float twoSteps = 4.0f * kU;
    twoSteps *= 0.92f;
    twoSteps *= 0.92f;
    paint.textSize = twoSteps;
    float const fitsAfterTwo = paint.measureText(line);
    ASSERT_GT(fitsAfterTwo, 0.0f);
    struct Case {
        float start, room, floor, size;
    };
    Case const cases[] = {
        {4.0f * kU, 1000.0f, 2.0f * kU, 4.0f * kU},
        {4.0f * kU, fitsAfterTwo, 2.0f * kU, twoSteps},
        {4.0f * kU, 0.0f, 2.0f * kU, 4.0f * kU * std::pow(0.92f, 9.0f)},
        {3.2f * kU, 0.0f, 1.6f * kU, 3.2f * kU * std::pow(0.92f, 9.0f)},
    };
    for (Case const& c : cases) {
        float const size = game::tutorialTextSize(paint, line, c.start, c.room, c.floor);
        EXPECT_NEAR(size, c.size, 1e-3f) << c.room;
        EXPECT_FLOAT_EQ(paint.textSize, size);
    }
    EXPECT_NEAR(4.0f * std::pow(0.92f, 9.0f), 1.89f, 0.005f);
    EXPECT_NEAR(3.2f * std::pow(0.92f, 9.0f), 1.51f, 0.005f);
}

// Real presses through the game on a drawn frame, at the centres of the
// rectangles that frame stored.
class OverlayPressTest : public PlayingOverlaysTest {
protected:
    void SetUp() override {
        PlayingOverlaysTest::SetUp();
        view = std::make_unique<game::GameView>(testsupport::makeTempDir("data"), nullptr);
        view->onResize(kW, kH);
        view->world = std::make_unique<game::World>(64, 64, view->tileSize, game::World::BareGround{});
        game::Player& p = *view->player;
        p.tileX = p.tileY = kPlayerTile;
        p.pixelX = p.pixelY = static_cast<float>(kPlayerTile) * kS;
        p.hotbar.fill(game::kNoItem);
        view->states.replaceAll(game::makePlayingState(*view));
        game::SoundManagerProbe::holdStill(view->soundManager);
        play = static_cast<PlayingState*>(view->states.top());
        bitmap.reset(gfx::Bitmap::create(kW, kH));
        ASSERT_TRUE(bitmap);
    }
    void draw() {
        gfx::Canvas canvas = bitmap->beginDraw();
        gfx::Paint paint;
        view->draw(canvas, paint);
    }
    void press(float x, float y) {
        view->onTouch(input::MotionEvent(0, x, y));
        view->onTouch(input::MotionEvent(1, x, y));
    }
    std::unique_ptr<game::GameView> view;
    PlayingState* play = nullptr;
    std::unique_ptr<gfx::Bitmap> bitmap;
};

TEST_F(OverlayPressTest, TheDrawnRotateButtonTurnsTheFence) {
    WorldObject* fence = view->world->objects.add(ObjectType::FENCE, kObjX, kObjY);
    play->select(fence);
    draw();
    float const b = play->objectButtonSize;
    press(play->rotateButtonPos.x + b / 2, play->rotateButtonPos.y + b / 2);
    WorldObject const* turned = view->world->objects.objectAt(kObjX, kObjY);
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->type, ObjectType::FENCE);
    EXPECT_EQ(turned->fenceDir, 1);
    EXPECT_EQ(play->selectedObject(), turned) << "rotating keeps the bar";
}

TEST_F(OverlayPressTest, TheDrawnFenceArrowStepsThePiece) {
    view->player->hotbar[0] = ItemType::FENCE;
    view->player->activeSlot = 0;
    view->player->addItem(ItemType::FENCE, 2);
    draw();
    PlayingState::PanelArrows const a = play->fenceArrows;
    ASSERT_GT(a.size, 0.0f);
    press(a.rightX + a.size / 2, a.top + a.height / 2);
    EXPECT_EQ(view->fenceVariant, 1);
    press(a.leftX + a.size / 2, a.top + a.height / 2);
    press(a.leftX + a.size / 2, a.top + a.height / 2);
    EXPECT_EQ(view->fenceVariant, 7);
    EXPECT_FALSE(play->pressActive) << "no press reached the world";

    // Without a fence in hand the panel is gone and a press there reaches
    // the world.
    view->player->hotbar[0] = ItemType::WOOD;
    draw();
    press(a.rightX + a.size / 2, a.top + a.height / 2);
    EXPECT_EQ(view->fenceVariant, 7);
}

TEST_F(OverlayPressTest, TheDrawnExitButtonOpensTheDialogAndCancelClosesIt) {
    draw();
    game::gui::Rect const& exit = view->hudLayout.exitBtn;
    press(exit.x + exit.w / 2, exit.y + exit.h / 2);
    ASSERT_TRUE(play->exitDialogOpen);
    draw();
    PlayingState::ExitButtons const b = play->exitButtons;
    press(b.cancelX + b.width / 2, b.top + b.height / 2);
    EXPECT_FALSE(play->exitDialogOpen);
}

TEST_F(OverlayPressTest, TheDrawnTutorialButtonsCollapseAndClose) {
    game::Tutorial& tutorial = view->tutorial;
    tutorial.pickedIndex = 2;
    draw();
    game::HudLayout const& hud = view->hudLayout;
    game::gui::Rect const next = hud.tutorialNextBtn;
    ASSERT_FALSE(next.empty());
    press(next.x + next.w / 2, next.y + next.h / 2);
    EXPECT_EQ(tutorial.pickedIndex, 3);
    draw();
    game::gui::Rect const toggle = hud.tutorialToggleBtn;
    press(toggle.x + toggle.w / 2, toggle.y + toggle.h / 2);
    EXPECT_FALSE(tutorial.expanded);

    // Collapsed, where the arrows would lie beside the toggle is the panel:
    // the press is swallowed.
    draw();
    EXPECT_TRUE(hud.tutorialPrevBtn.empty());
    EXPECT_TRUE(hud.tutorialNextBtn.empty());
    game::gui::Rect const collapsed = hud.tutorialPanel;
    game::gui::Rect const toggled = hud.tutorialToggleBtn;
    float const u = view->uiUnit;
    float const prevX = toggled.x - 2.0f * toggled.w - 1.4f * u;
    ASSERT_GT(prevX, collapsed.x);
    press(prevX + toggled.w / 2, toggled.y + toggled.h / 2);
    EXPECT_EQ(tutorial.pickedIndex, 3);
    EXPECT_FALSE(play->pressActive);
    EXPECT_FALSE(tutorial.expanded);

    game::gui::Rect const close = hud.tutorialCloseBtn;
    press(close.x + close.w / 2, close.y + close.h / 2);
    EXPECT_TRUE(tutorial.hidden);
    // Closed: a press where the panel was reaches the map.
    draw();
    EXPECT_TRUE(hud.tutorialPanel.empty());
    view->onTouch(input::MotionEvent(0, collapsed.x + 5, collapsed.y + 5));
    EXPECT_TRUE(play->pressActive);
}

}  // namespace
