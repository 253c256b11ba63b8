// The player figure drawn through the software renderer and read back: gear
// colours, the three views, the walk, the mirrored right view, the tool swing
// and the heal flash. With TARROWBY_TEST_PICTURES set, a sample panel with
// item icons and the figure in every facing is kept there.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/view/game_view.h"
#include "game/view/item_icons.h"
#include "game/item_instance.h"
#include "game/view/overlay_panel.h"
#include "game/player.h"
#include "game/view/player_figure.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "game/gui/gui_test_env.h"
#include "gfx/gfx_test_env.h"

namespace {

using game::EquipSlot;
using game::FaceDir;
using game::ItemType;
using game::Player;

// The figure's grid corner and unit in the test pictures; the picture is
// symmetric about the figure's centre line x = 90.
constexpr float kX = 40;
constexpr float kY = 60;
constexpr float kUnit = 10;
constexpr int kW = 180;
constexpr int kH = 240;
constexpr std::uint32_t kBackground = 0xff000000u;

constexpr std::uint32_t kSkin = 0xffffd7afu;
constexpr std::uint32_t kBow = 0xffd23755u;
constexpr std::uint32_t kHair = 0xffa04b12u;
constexpr std::uint32_t kApron = 0xfff5eed7u;

using guitest::Picture;

// The pixel under grid point (gx, gy) of the figure at (kX, kY).
std::uint32_t grid(Picture const& pic, float gx, float gy) {
    return pic.at(static_cast<int>(kX + gx * kUnit), static_cast<int>(kY + gy * kUnit));
}

Picture render(std::function<void(gfx::Canvas&, gfx::Paint&)> const& fn, std::string const& keepAs = "",
               int w = kW, int h = kH) {
    return guitest::draw(w, h, fn, kBackground, keepAs);
}

// A rise that starts from the figure, for a single drawing.
game::HealFlashRise& scratchRise() {
    static game::HealFlashRise rise;
    rise = {};
    return rise;
}

// The figure in the player's own pose; heal keeps the heal flash's rise
// across calls when given.
Picture figure(Player const& player, std::string const& keepAs = "", game::HealFlashRise* heal = nullptr) {
    game::HealFlashRise scratch;
    game::HealFlashRise& rise = heal ? *heal : scratch;
    return render([&](gfx::Canvas& c, gfx::Paint& p) { game::drawPlayer(player, rise, c, p, kX, kY, kUnit); }, keepAs);
}

void wear(Player& player, EquipSlot slot, ItemType type) {
    player.equipment[slot] = game::makeItemInstance(type, game::StatRoll{});
}

bool near(std::uint32_t p, std::uint32_t q, int tol = 2) { return gfxtest::channelDiff(p, q) <= tol; }

class PlayerFigureTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(env.renderer, nullptr); }
    gfxtest::Env env{false, 64, 64};
    Player player{0, 0};
};

TEST_F(PlayerFigureTest, GearColourQueries) {
    using Query = std::uint32_t (*)(Player const&);
    struct Case {
        EquipSlot slot;
        ItemType worn;  // kNoItem: the slot is empty
        Query query;
        std::uint32_t expected;
    };
    Case const cases[] = {
        {EquipSlot::CHEST, game::kNoItem, game::dynDress, 0xff5284d7u},
        {EquipSlot::CHEST, ItemType::SHIRT, game::dynDress, 0xff4b9b50u},
        {EquipSlot::CHEST, ItemType::FUR_VEST, game::dynDress, 0xff825528u},
        {EquipSlot::CHEST, ItemType::BEAR_COAT, game::dynDress, 0xff5a3719u},
        {EquipSlot::CHEST, ItemType::WOOL_VEST, game::dynDress, 0xffb4a082u},
        {EquipSlot::CHEST, ItemType::DEER_VEST, game::dynDress, 0xff5284d7u},
        {EquipSlot::CHEST, ItemType::BOOTS, game::dynDress, 0xff5284d7u},  // not a chest piece
        {EquipSlot::LEGS, game::kNoItem, game::dynLegs, kSkin},
        {EquipSlot::LEGS, ItemType::BEAR_PANTS, game::dynLegs, 0xff4b3016u},
        {EquipSlot::LEGS, ItemType::WOOL_PANTS, game::dynLegs, 0xffaa9b7du},
        {EquipSlot::LEGS, ItemType::PANTS, game::dynLegs, 0xff303a64u},
        {EquipSlot::LEGS, ItemType::BEAVER_PANTS, game::dynLegs, kSkin},
        {EquipSlot::FEET, game::kNoItem, game::dynShoe, 0xff482e16u},
        {EquipSlot::FEET, ItemType::BOOTS, game::dynShoe, 0xff503012u},
        {EquipSlot::FEET, ItemType::BEAR_BOOTS, game::dynShoe, 0xff41260cu},
        {EquipSlot::FEET, ItemType::ICE_SKATES, game::dynShoe, 0xffb4c8dcu},
        {EquipSlot::FEET, ItemType::WOOL_SOCKS, game::dynShoe, 0xffbeaf96u},
        {EquipSlot::FEET, ItemType::DEER_BOOTS, game::dynShoe, 0xff482e16u},
        {EquipSlot::HEAD, game::kNoItem, game::hatColor, 0xffc8b450u},
        {EquipSlot::HEAD, ItemType::HAT, game::hatColor, 0xffc8b450u},
        {EquipSlot::HEAD, ItemType::BEAR_HAT, game::hatColor, 0xff553214u},
        {EquipSlot::HEAD, ItemType::WOOL_HAT, game::hatColor, 0xffb9a582u},
        {EquipSlot::NECK, game::kNoItem, game::neckGemColor, 0u},
        {EquipSlot::NECK, ItemType::BEAR_TOOTH_NECKLACE, game::neckGemColor, 0xffe6dcbeu},
        {EquipSlot::NECK, ItemType::COPPER_NECKLACE, game::neckGemColor, 0xffc86428u},
        {EquipSlot::NECK, ItemType::SILVER_NECKLACE, game::neckGemColor, 0xffc8d7ebu},
        {EquipSlot::NECK, ItemType::GOLD_NECKLACE, game::neckGemColor, 0xffffd21eu},
        {EquipSlot::NECK, ItemType::AMBER_PENDANT, game::neckGemColor, 0xffffaa28u},
        {EquipSlot::NECK, ItemType::LUCKY_CHARM, game::neckGemColor, 0xff3cc850u},
        {EquipSlot::NECK, ItemType::ANTLER_PENDANT, game::neckGemColor, 0u},
    };
    for (Case const& c : cases) {
        Player p(0, 0);
        if (c.worn != game::kNoItem) wear(p, c.slot, c.worn);
        SCOPED_TRACE(c.worn == game::kNoItem ? "nothing" : game::itemInfo(c.worn).id);
        EXPECT_EQ(c.query(p), c.expected);
    }
    struct HatCase {
        ItemType worn;
        bool hat;
    };
    for (HatCase c : {HatCase{game::kNoItem, false}, HatCase{ItemType::HAT, true}, HatCase{ItemType::BEAR_HAT, true},
                      HatCase{ItemType::WOOL_HAT, true}, HatCase{ItemType::DEER_HAT, false},
                      HatCase{ItemType::BEAVER_HAT, false}}) {
        Player p(0, 0);
        if (c.worn != game::kNoItem) wear(p, EquipSlot::HEAD, c.worn);
        EXPECT_EQ(game::hasHat(p), c.hat) << static_cast<int>(c.worn);
    }
    Player empty(0, 0);
    empty.equipment[EquipSlot::HEAD] = nullptr;  // an entry without a piece is an empty slot
    EXPECT_FALSE(game::hasHat(empty));
    EXPECT_EQ(game::hatColor(empty), 0xffc8b450u);
}

TEST_F(PlayerFigureTest, GearColoursShowInEveryView) {
    wear(player, EquipSlot::CHEST, ItemType::FUR_VEST);
    wear(player, EquipSlot::LEGS, ItemType::PANTS);
    wear(player, EquipSlot::FEET, ItemType::ICE_SKATES);
    struct Probe {
        FaceDir dir;
        float dressX, dressY, legX, legY, shoeX, shoeY;
    };
    for (Probe p : {Probe{FaceDir::DOWN, 2.5f, 8, 4, 13, 3, 15.5f}, Probe{FaceDir::UP, 2.5f, 8, 4, 13, 3, 15.5f},
                    Probe{FaceDir::LEFT, 6, 8, 3.5f, 13, 2, 15.5f}}) {
        SCOPED_TRACE(static_cast<int>(p.dir));
        player.faceDir = p.dir;
        Picture pic = figure(player);
        ASSERT_FALSE(pic.px.empty());
        EXPECT_EQ(grid(pic, p.dressX, p.dressY), 0xff825528u);
        EXPECT_EQ(grid(pic, p.legX, p.legY), 0xff303a64u);
        EXPECT_EQ(grid(pic, p.shoeX, p.shoeY), 0xffb4c8dcu);
    }
}

TEST_F(PlayerFigureTest, FrontBackAndSideViews) {
    player.faceDir = FaceDir::DOWN;
    Picture front = figure(player, "figure_front.png");
    ASSERT_FALSE(front.px.empty());
    EXPECT_EQ(grid(front, 3.2f, 3.5f), 0xff321e82u);  // eye
    EXPECT_EQ(grid(front, 3.2f, 2.9f), 0xffffffffu);  // its highlight
    EXPECT_EQ(grid(front, 5, 7), kApron);
    EXPECT_EQ(grid(front, 3, -0.5f), kBow);
    EXPECT_EQ(grid(front, 5, -0.2f), kBow);  // knot
    EXPECT_EQ(grid(front, 5, -2), kBackground);
    EXPECT_EQ(grid(front, 1, 8), kSkin);  // arms
    EXPECT_EQ(grid(front, 9, 8), kSkin);
    EXPECT_EQ(grid(front, 1.5f, 4), kHair);
    EXPECT_EQ(grid(front, 5, 5.9f), kSkin);  // no necklace chain
    EXPECT_EQ(grid(front, 5, 5.05f), 0xffd75a58u);  // mouth

    player.faceDir = FaceDir::UP;
    Picture back = figure(player, "figure_back.png");
    EXPECT_EQ(grid(back, 3.2f, 3.5f), kHair);  // the back of the head, no face
    EXPECT_EQ(grid(back, 5, 8), kHair);        // braid, no apron
    EXPECT_EQ(grid(back, 3, -0.5f), kBackground);  // no bow
    EXPECT_EQ(grid(back, 2.5f, 8), 0xff5284d7u);

    player.faceDir = FaceDir::LEFT;
    Picture side = figure(player, "figure_side.png");
    EXPECT_EQ(grid(side, 2.2f, 4), kSkin);        // the nose sticks out
    EXPECT_EQ(grid(side, 7, 3.7f), 0xfff0be9bu);  // ear
    EXPECT_EQ(grid(side, 8.5f, 5.5f), kBow);      // hair tie
    EXPECT_EQ(grid(side, 8.5f, 9), kHair);        // long hair behind
    EXPECT_EQ(grid(side, 4, 8), kApron);
    EXPECT_EQ(grid(side, 2, 8), kSkin);  // the one arm
    EXPECT_EQ(grid(side, 9, 8), kBackground);
    EXPECT_EQ(grid(side, 3, -0.5f), kBackground);
}

TEST_F(PlayerFigureTest, WalkSwingsLegsAndArms) {
    player.faceDir = FaceDir::DOWN;
    player.walkPhase = 0.25f;
    Picture still = figure(player);  // not walking: the phase does not count
    player.walking = true;
    player.walkPhase = 0;
    Picture phaseZero = figure(player);
    EXPECT_EQ(still.px, phaseZero.px);

    player.walkPhase = 0.25f;  // legSwing 1, armSwing -0.6
    Picture walking = figure(player);
    std::uint32_t const shoe = 0xff482e16u;
    EXPECT_EQ(grid(still, 3, 16.5f), kBackground);
    EXPECT_EQ(grid(walking, 3, 16.5f), shoe);  // the left shoe one unit lower
    EXPECT_EQ(grid(still, 3, 14.8f), shoe);
    EXPECT_EQ(grid(walking, 3, 15.2f), kSkin);  // the bare left leg reaches further down
    EXPECT_EQ(grid(still, 7.2f, 14.2f), kBackground);
    EXPECT_EQ(grid(walking, 7.2f, 14.2f), shoe);  // the right shoe one unit higher
    EXPECT_EQ(grid(walking, 7.2f, 15.2f), kBackground);
    EXPECT_EQ(grid(still, 1, 5.8f), kBackground);
    EXPECT_EQ(grid(walking, 1, 5.8f), kSkin);  // left arm up by 0.9
    EXPECT_EQ(grid(still, 9, 10.5f), kBackground);
    EXPECT_EQ(grid(walking, 9, 10.5f), kSkin);  // right arm down by 0.9

    // The back view swings the other way round.
    player.faceDir = FaceDir::UP;
    Picture back = figure(player);
    EXPECT_EQ(grid(back, 3, 16.5f), kBackground);
    EXPECT_EQ(grid(back, 7.2f, 16.5f), shoe);
    EXPECT_EQ(grid(back, 1, 10.5f), kSkin);
    EXPECT_EQ(grid(back, 9, 5.8f), kSkin);

    // The side view swings by one and a half.
    player.faceDir = FaceDir::LEFT;
    Picture side = figure(player);
    EXPECT_EQ(grid(side, 2, 17.2f), shoe);       // front shoe down to 17.5
    EXPECT_EQ(grid(side, 7.2f, 13.2f), shoe);    // back shoe up to 13
    EXPECT_EQ(grid(side, 2, 5.6f), kSkin);       // the arm up by 1.2
}

TEST_F(PlayerFigureTest, RightIsTheExactMirrorOfLeft) {
    wear(player, EquipSlot::HEAD, ItemType::WOOL_HAT);
    wear(player, EquipSlot::CHEST, ItemType::SHIRT);
    wear(player, EquipSlot::FEET, ItemType::BOOTS);
    player.walking = true;
    player.walkPhase = 0.1f;
    auto facing = [&](FaceDir dir, int tool, std::string const& keepAs = "") {
        player.faceDir = dir;
        player.swingTool = tool;
        player.swingProgress = 0.6f;
        return figure(player, keepAs);
    };
    Picture const bareLeft = facing(FaceDir::LEFT, -1);
    Picture const bareRight = facing(FaceDir::RIGHT, -1);
    ASSERT_FALSE(bareLeft.px.empty());
    int painted = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            painted += bareRight.at(x, y) != kBackground;
            ASSERT_EQ(bareRight.at(x, y), bareLeft.at(kW - 1 - x, y)) << x << "," << y;
        }
    EXPECT_GT(painted, 5000);

    // With a tool: every pixel outside the tool mirrors exactly. A turned glyph
    // is resampled by the software renderer, whose rounding is not symmetric
    // (a mirrored glyph can land up to a pixel off), so the tool itself is
    // compared by its centre and size.
    for (int tool : {0, 1, 2}) {
        SCOPED_TRACE(tool);
        Picture left = facing(FaceDir::LEFT, tool);
        Picture right = facing(FaceDir::RIGHT, tool, tool == 0 ? "figure_right_axe.png" : "");
        double lx = 0, ly = 0, rx = 0, ry = 0;
        int ln = 0, rn = 0, outside = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                int const mx = kW - 1 - x;
                bool const inRight = right.at(x, y) != bareRight.at(x, y);
                bool const inLeft = left.at(mx, y) != bareLeft.at(mx, y);
                if (inRight) rx += x + 0.5, ry += y + 0.5, ++rn;
                if (inLeft) lx += x + 0.5, ly += y + 0.5, ++ln;  // mirrored position
                if (!inRight && !inLeft) outside += right.at(x, y) != left.at(mx, y);
            }
        EXPECT_EQ(outside, 0);
        ASSERT_GT(rn, 300);
        ASSERT_GT(ln, 300);
        EXPECT_NEAR(rx / rn, lx / ln, 1.0);
        EXPECT_NEAR(ry / rn, ly / ln, 1.0);
        EXPECT_NEAR(rn, ln, ln / 20);
    }
}

TEST_F(PlayerFigureTest, HatsBowAndNecklace) {
    struct Case {
        ItemType head;
        std::uint32_t crown;  // kBackground: no hat, the bow shows
    };
    for (Case c : {Case{ItemType::HAT, 0xffc8b450u}, Case{ItemType::BEAR_HAT, 0xff553214u},
                   Case{ItemType::WOOL_HAT, 0xffb9a582u}, Case{ItemType::DEER_HAT, kBackground},
                   Case{ItemType::BEAVER_HAT, kBackground}}) {
        SCOPED_TRACE(game::itemInfo(c.head).id);
        wear(player, EquipSlot::HEAD, c.head);
        for (FaceDir dir : {FaceDir::DOWN, FaceDir::UP, FaceDir::LEFT}) {
            player.faceDir = dir;
            Picture pic = figure(player);
            EXPECT_EQ(grid(pic, 5, -2), c.crown);
            if (c.crown != kBackground) {
                EXPECT_EQ(grid(pic, 5, 0.25f), 0xff966e19u);  // band
                EXPECT_EQ(grid(pic, 0, 1.5f), c.crown);       // brim
                EXPECT_EQ(grid(pic, 10.2f, 1.5f), c.crown);
            }
            bool bow = dir == FaceDir::DOWN && c.crown == kBackground;
            EXPECT_EQ(grid(pic, 3, -0.5f), bow ? kBow : (c.crown == kBackground ? kBackground : c.crown));
        }
    }

    // The chain shows above the dress for a necklace, not for other neck pieces;
    // the gem hangs over the apron.
    player.faceDir = FaceDir::DOWN;
    std::uint32_t const chainOverSkin = 0xffd8be7au;
    wear(player, EquipSlot::NECK, ItemType::ANTLER_PENDANT);
    Picture antler = figure(player);
    EXPECT_EQ(grid(antler, 5, 5.85f), kSkin);
    EXPECT_EQ(grid(antler, 5, 6.6f), kApron);
    wear(player, EquipSlot::NECK, ItemType::GOLD_NECKLACE);
    Picture gold = figure(player, "figure_necklace.png");
    EXPECT_TRUE(near(grid(gold, 5, 5.85f), chainOverSkin)) << std::hex << grid(gold, 5, 5.85f);
    EXPECT_TRUE(near(grid(gold, 4.3f, 5.85f), chainOverSkin));
    EXPECT_EQ(grid(gold, 5, 6.1f), kApron);
    EXPECT_EQ(grid(gold, 5, 6.6f), 0xffffd21eu);
    wear(player, EquipSlot::NECK, ItemType::LUCKY_CHARM);
    EXPECT_EQ(grid(figure(player), 5, 6.6f), 0xff3cc850u);
    player.faceDir = FaceDir::LEFT;  // no chain in the side view
    EXPECT_EQ(grid(figure(player), 4, 5.85f), kSkin);
}

// Centre of the pixels that differ between two pictures.
bool changedCentre(Picture const& a, Picture const& b, float* cx, float* cy, int* count) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
            if (a.at(x, y) != b.at(x, y)) {
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
    *count = n;
    if (n == 0) return false;
    *cx = static_cast<float>(sx / n);
    *cy = static_cast<float>(sy / n);
    return true;
}

TEST_F(PlayerFigureTest, ToolSwingTurnsTheIconAboutTheHand) {
    struct Case {
        int tool;
        float progress;
        bool walking;
        ItemType icon;
        float angle;
    };
    Case const cases[] = {
        {0, 0, false, ItemType::AXE, 0},
        {0, 0.5f, false, ItemType::AXE, -33.75f},  // the progress is squared
        {0, 1, false, ItemType::AXE, -135},
        {0, 3, false, ItemType::AXE, -135},  // clamped
        {1, 1, false, ItemType::PICKAXE, -135},
        {1, -1, false, ItemType::PICKAXE, 0},
        {2, 0, false, ItemType::SCYTHE, 20},
        {2, 0.5f, false, ItemType::SCYTHE, -15},
        {2, 1, false, ItemType::SCYTHE, -120},
        {0, 0.5f, true, ItemType::AXE, -33.75f},  // the hand follows the arm's swing
    };
    player.faceDir = FaceDir::LEFT;
    for (Case const& c : cases) {
        SCOPED_TRACE(std::to_string(c.tool) + " at " + std::to_string(c.progress));
        player.walking = c.walking;
        player.walkPhase = 0.25f;
        player.swingTool = -1;
        Picture bare = figure(player);
        player.swingTool = c.tool;
        player.swingProgress = c.progress;
        gfx::Paint after;
        Picture swung = render([&](gfx::Canvas& cv, gfx::Paint& p) {
            p.textSize = 9;
            p.align = gfx::Paint::Right;
            int depth = cv.depth();
            game::drawPlayer(player, scratchRise(), cv, p, kX, kY, kUnit);
            EXPECT_EQ(cv.depth(), depth);
            after = p;
        });
        EXPECT_FLOAT_EQ(after.textSize, 9);
        EXPECT_EQ(after.align, gfx::Paint::Right);

        // The same icon laid by hand over the bare figure, turned about the hand.
        float const hx = kX + 2 * kUnit;
        float const hy = kY + (10 + 2 * (c.walking ? -0.6f : 0.0f)) * kUnit;
        Player bareCopy(0, 0);
        bareCopy.faceDir = FaceDir::LEFT;
        bareCopy.walking = c.walking;
        bareCopy.walkPhase = 0.25f;
        Picture reference = render([&](gfx::Canvas& cv, gfx::Paint& p) {
            game::drawPlayer(bareCopy, scratchRise(), cv, p, kX, kY, kUnit);
            cv.save();
            cv.rotate(c.angle, hx, hy);
            p.color = 0xffffffffu;
            p.textSize = 7 * kUnit;
            p.align = gfx::Paint::Center;
            cv.drawText(game::itemInfo(c.icon).icon, hx, hy - 1.4f * kUnit, p);
            cv.restore();
        });
        float ax = 0, ay = 0, rx = 0, ry = 0;
        int an = 0, rn = 0;
        ASSERT_TRUE(changedCentre(swung, bare, &ax, &ay, &an));
        ASSERT_TRUE(changedCentre(reference, bare, &rx, &ry, &rn));
        EXPECT_GT(an, 300);
        // Parts drawn after the tool (hair tie, legs, shoes) cover a little of it.
        EXPECT_NEAR(ax, rx, 3);
        EXPECT_NEAR(ay, ry, 3);
        EXPECT_NEAR(an, rn, rn / 5);
    }
}

TEST_F(PlayerFigureTest, UnknownToolsAndOtherViewsDrawNoTool) {
    player.faceDir = FaceDir::LEFT;
    Picture bare = figure(player);
    player.swingTool = 7;
    player.swingProgress = 0.5f;
    EXPECT_EQ(figure(player).px, bare.px);
    player.swingTool = 0;
    player.faceDir = FaceDir::DOWN;
    Picture front = figure(player);
    player.swingTool = -1;
    EXPECT_EQ(figure(player).px, front.px);
}

TEST_F(PlayerFigureTest, BobMovesTheWholeFigure) {
    player.faceDir = FaceDir::DOWN;
    player.bobOffset = 10;
    Picture bobbed = figure(player);
    player.bobOffset = 0;
    Picture lower = render([&](gfx::Canvas& c, gfx::Paint& p) { game::drawPlayer(player, scratchRise(), c, p, kX, kY + 10, kUnit); });
    EXPECT_EQ(bobbed.px, lower.px);
}

TEST_F(PlayerFigureTest, HealFlashFadesAndRises) {
    player.faceDir = FaceDir::DOWN;
    player.healFlashAmount = 25;
    struct Case {
        float timer;
        int boxAlpha;
        int textAlpha;
    };
    for (Case c : {Case{0.8f, 0x48, 0xb4}, Case{0.51f, 0x48, 0xb4}, Case{0.5f, 72, 180}, Case{0.25f, 36, 90}}) {
        SCOPED_TRACE(c.timer);
        player.healFlashTimer = c.timer;
        game::HealFlashRise heal;
        gfx::Paint after;
        Picture pic = render([&](gfx::Canvas& cv, gfx::Paint& p) {
            p.align = gfx::Paint::Right;
            game::drawPlayer(player, heal, cv, p, kX, kY, kUnit);
            after = p;
        }, c.timer == 0.25f ? "figure_heal.png" : "");
        EXPECT_FLOAT_EQ(heal.rise, 0.48f);
        EXPECT_EQ(after.align, gfx::Paint::Left);
        EXPECT_FLOAT_EQ(after.textSize, 50);
        // Over the black background beside the hair: the green box alone.
        float const a = static_cast<float>(c.boxAlpha) / 255.0f;
        std::uint32_t box = gfx::rgb(static_cast<int>(0x50 * a + 0.5f), static_cast<int>(0xff * a + 0.5f),
                                     static_cast<int>(0x50 * a + 0.5f));
        EXPECT_TRUE(near(grid(pic, 0.5f, 0.5f), box)) << std::hex << grid(pic, 0.5f, 0.5f);
        // The "+25" above the figure: its fully covered pixels have the text's alpha.
        int brightest = 0, count = 0;
        for (int y = 0; y < static_cast<int>(kY - 1.2f * kUnit); ++y)
            for (int x = 0; x < kW; ++x) {
                std::uint32_t p = pic.at(x, y);
                if (p == kBackground) continue;
                ++count;
                brightest = std::max(brightest, gfx::greenOf(p));
                EXPECT_LE(gfx::redOf(p), gfx::greenOf(p) * 0x50 / 0xff + 2);
            }
        EXPECT_GT(count, 100);
        EXPECT_NEAR(brightest, c.textAlpha, 2);
    }

    // The rise follows drawn frames; without a timer nothing is drawn or
    // raised; a new flash starts from the figure again, also one triggered
    // at the timer last drawn.
    game::HealFlashRise heal;
    player.triggerHealFlash(25);
    figure(player, "", &heal);
    figure(player, "", &heal);
    EXPECT_FLOAT_EQ(heal.rise, 0.96f);
    player.update(0.1f);
    figure(player, "", &heal);
    EXPECT_FLOAT_EQ(heal.rise, 1.44f);
    Player other(0, 0);  // a new game's player: its first flash counts as 1 too
    other.triggerHealFlash(25);
    figure(other, "", &heal);
    EXPECT_FLOAT_EQ(heal.rise, 0.48f) << "the timer went up";
    player.triggerHealFlash(25);
    figure(player, "", &heal);
    player.triggerHealFlash(25);
    figure(player, "", &heal);
    EXPECT_FLOAT_EQ(heal.rise, 0.48f) << "a new flash at the same timer";
    player.healFlashTimer = 0;
    Picture quiet = figure(player, "", &heal);
    EXPECT_FLOAT_EQ(heal.rise, 0.48f);
    EXPECT_EQ(grid(quiet, 0.5f, 0.5f), kBackground);
}

TEST_F(PlayerFigureTest, APoseOfItsOwnLeavesThePlayerAsItStands) {
    player.faceDir = FaceDir::DOWN;
    player.walking = false;
    Picture left = figure([&] {
        Player copy = player;
        copy.faceDir = FaceDir::LEFT;
        copy.walking = true;
        copy.walkPhase = 0.25f;
        return copy;
    }());
    game::HealFlashRise heal;
    Picture posed = render([&](gfx::Canvas& c, gfx::Paint& p) {
        game::drawPlayer(player, game::PlayerPose{FaceDir::LEFT, true, 0.25f}, heal, c, p, kX, kY, kUnit);
    });
    EXPECT_EQ(posed.px, left.px);
    EXPECT_EQ(player.faceDir, FaceDir::DOWN);
    EXPECT_FALSE(player.walking);
}

// A panel as the game shows it: item icons in a row and the figure in all
// four facings with some gear on. Kept as a picture to look at.
TEST_F(PlayerFigureTest, SamplePanelWithIconsAndFigures) {
    game::GameView view;
    view.viewWidth = 640;
    view.viewHeight = 400;
    view.uiUnit = 4;
    game::OverlayPanel::Config config;
    config.title = "Ausrüstung";
    config.subtitle = "Figur in allen Blickrichtungen";
    config.showMove = true;
    config.shadow = 1;
    game::OverlayPanel panel(view, config);
    wear(player, EquipSlot::HEAD, ItemType::WOOL_HAT);
    wear(player, EquipSlot::CHEST, ItemType::SHIRT);
    wear(player, EquipSlot::LEGS, ItemType::PANTS);
    wear(player, EquipSlot::FEET, ItemType::BOOTS);
    wear(player, EquipSlot::NECK, ItemType::AMBER_PENDANT);
    ItemType const icons[] = {ItemType::COIN,        ItemType::COPPER_INGOT, ItemType::BRASS_INGOT,
                              ItemType::SILVER_INGOT, ItemType::GOLD_INGOT,   ItemType::IRON_INGOT,
                              ItemType::WOOD,         ItemType::CARROT,       ItemType::APPLE,
                              ItemType::AXE,          ItemType::RUBY,         ItemType::HONEY};
    float const unit = 6;
    float const figureY = 220;
    float figureX[4];
    Picture pic = render([&](gfx::Canvas& c, gfx::Paint& p) {
        c.drawColor(0xff3c7a32u);  // grass behind the veil
        float top = panel.drawPanel(c, p);
        float const cell = 40;
        for (std::size_t i = 0; i < std::size(icons); ++i) {
            float cx = panel.x + 4 * panel.ui.unit + cell * (static_cast<float>(i) + 0.5f);
            p.color = 0xff2a2016u;
            c.drawRect(cx - cell / 2 + 2, top + 2, cx + cell / 2 - 2, top + cell - 2, p);
            p.color = 0xffffffffu;
            game::drawItemIcon(c, p, icons[i], cx, top + cell / 2, 32);
        }
        FaceDir const dirs[] = {FaceDir::DOWN, FaceDir::UP, FaceDir::LEFT, FaceDir::RIGHT};
        for (int i = 0; i < 4; ++i) {
            player.faceDir = dirs[i];
            player.walking = i >= 2;
            player.walkPhase = 0.2f;
            player.swingTool = i == 3 ? 0 : (i == 2 ? 2 : -1);
            player.swingProgress = 0.4f;
            figureX[i] = panel.x + 40 + static_cast<float>(i) * 120;
            game::drawPlayer(player, scratchRise(), c, p, figureX[i], figureY, unit);
        }
    }, "panel_sample.png", 640, 400);
    ASSERT_FALSE(pic.px.empty());
    // The shirt of every figure, at a point that each view paints in the dress colour.
    float const dressX[4] = {2.5f, 2.5f, 6, 4};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pic.at(static_cast<int>(figureX[i] + dressX[i] * unit), static_cast<int>(figureY + 8 * unit)),
                  0xff4b9b50u);
    }
    // The carrot's emoji came out orange on the white paint.
    int orange = 0;
    float const carrotX = panel.x + 4 * panel.ui.unit + 40 * 7.5f;
    for (int y = static_cast<int>(panel.contentTop); y < static_cast<int>(panel.contentTop + 40); ++y)
        for (int x = static_cast<int>(carrotX - 20); x < static_cast<int>(carrotX + 20); ++x) {
            std::uint32_t p = pic.at(x, y);
            if (gfx::redOf(p) > 180 && gfx::redOf(p) - gfx::blueOf(p) > 100 && gfx::greenOf(p) < gfx::redOf(p)) ++orange;
        }
    EXPECT_GT(orange, 50);
}

}  // namespace
