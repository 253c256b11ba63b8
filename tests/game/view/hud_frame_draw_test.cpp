// The HUD drawn through the real renderer: the stored button and hotbar
// rectangles, the colours at the centres and edges of the drawn rectangles
// (one table of setup, point and colour), the texts the panels show, the
// portrait rules and the steady frame that makes no new texture.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/hud.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/view/game_view.h"
#include "game/view/hud_draw.h"
#include "game/world/calendar.h"
#include "game/world/world.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/texture_cache.h"
#include "i18n/i18n.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;

// Opaque on purpose: over() blends onto it as an opaque base, and several tests take an exact
// match with it as proof that nothing was drawn at a point.
constexpr std::uint32_t kBg = 0xff406080u;

// ARGB top blended over an opaque colour below.
std::uint32_t over(std::uint32_t top, std::uint32_t below) {
    // Blends each colour channel in whole numbers and cuts the remainder. For 0xaa1c1c20 over kBg
    // the alpha is 170, so red is (28 * 170 + 64 * 85) / 255 = 40, and the result is 0xff283240.
    // The renderer may round differently, which is why comparisons with these values allow a small
    // difference.
    std::uint32_t const a = top >> 24;
    std::uint32_t out = 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        std::uint32_t const t = (top >> shift) & 255u, b = (below >> shift) & 255u;
        out |= ((t * a + b * (255u - a)) / 255u) << shift;
    }
    return out;
}

std::uint32_t onBg(std::uint32_t top) { return over(top, kBg); }

// Replaces the alpha and keeps the colour, whatever alpha argb had. The alpha must lie in 0..255,
// since higher bits would be shifted out.
std::uint32_t withAlpha(std::uint32_t argb, std::uint32_t alpha) { return alpha << 24 | (argb & 0xffffffu); }

// A game of w x h pixels (tile 45, u = 4 at 1280 x 720) whose HUD is drawn
// over a plain backdrop; the hotbar, inventory and buffs start empty.
struct HudView {
    // The size is set before reset() and before any draw, and the first size also fixes the tile,
    // which later calls of onResize keep.
    HudView(float w, float h) : view(testsupport::makeTempDir("data"), nullptr) {
        view.onResize(w, h);
        reset();
    }
    // Back to the plain start: nothing held, full health, first row and
    // slot, skills untrained and their panel closed, no switches on.
    void reset() {
        // The colour table runs all its probes on one HudView, so this must undo everything a
        // probe's setup can change. A setup that touches another field needs that field added
        // here, or its value leaks into the probes after it.
        game::Player& p = player();
        p.hotbar.fill(game::kNoItem);
        p.inventory.clear();
        p.buffs.clear();
        p.toolDurability.clear();
        p.canWater.clear();
        p.health = 100;
        p.life = 0;
        p.hotbarRow = 0;
        p.activeSlot = 0;
        for (game::SkillLevel& skill : p.skills.levels) skill.xp = 0;
        view.fenceVariant = 0;
        game::HUD& h = hud();
        h.farmMode = false;
        h.saveIconTimer = 0.0f;
        h.skillsOpen = false;
        h.skillsScroll = 0.0f;
        h.showFps = false;
        h.fps = 0;
        h.clock = 0.0f;
    }
    int width() const { return static_cast<int>(view.viewWidth); }
    int height() const { return static_cast<int>(view.viewHeight); }
    game::Player& player() { return *view.player; }
    game::HUD& hud() { return view.hud; }
    game::HudLayout& layout() { return view.hudLayout; }

    // The slot is an index into the whole hotbar, so it matches the slot on screen only while the
    // first row is shown. The count belongs to the item and not to the slot: putting the same item
    // into two slots leaves the last count for both.
    void put(int slot, ItemType item, int count = 1) {
        player().hotbar[static_cast<std::size_t>(slot)] = item;
        player().inventory[item] = count;
    }

    // Draws one frame on a fresh bitmap and keeps its pixels for at() and countNear(), which
    // therefore describe the latest draw. If no bitmap can be made the result is empty and the
    // stored pixels stay as they were.
    std::vector<std::uint32_t> draw(char const* keepAs = nullptr) {
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(width(), height()));
        if (!bitmap) return {};
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            canvas.drawColor(kBg);
            gfx::Paint paint;
            game::drawHud(view.hud, canvas, paint, view);
            // drawHud shares paint and canvas with its caller, so it has to hand them back with
            // the default alignment and style and with every saved canvas state restored.
            EXPECT_EQ(paint.align, gfx::Paint::Left);
            EXPECT_EQ(paint.style, gfx::Paint::Fill);
            EXPECT_EQ(canvas.depth(), 0);
        }
        if (keepAs) gfxtest::keepPicture(*bitmap, keepAs);
        pixels = bitmap->readPixels();
        return pixels;
    }

    std::uint32_t at(int x, int y) const { return gfxtest::at(pixels, width(), x, y); }

    // Pixels in [x0, x1) x [y0, y1) within tol of colour in every channel.
    int countNear(int x0, int y0, int x1, int y1, std::uint32_t colour, int tol = 24) const {
        // The right and bottom bounds are excluded, so neighbouring boxes never count a pixel
        // twice. The box must lie inside the picture.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (gfxtest::channelDiff(at(x, y), colour) <= tol) ++n;
        return n;
    }

    game::GameView view;
    std::vector<std::uint32_t> pixels;
};

class HudFrameDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The language is fixed because the width of drawn names matters: the portrait test relies
        // on a German potion name that is wider than its slot.
        i18n::setLanguage("de");
        // A fatal failure in SetUp keeps the test body from running, so no test draws without a
        // renderer.
        ASSERT_NE(env.renderer, nullptr);
    }
    // As a fixture member it is built before the test body and destroyed after it, so it outlives
    // each HudView made in a test.
    gfxtest::Env env{false, 1280, 720};
};

// At 1280 x 720, u = 4: the hotbar strip at (408, 648), slots 56 wide every
// 64 px, bottom at 704; slot v at x = 408 + 64 v.
constexpr int slotX(int v) { return 408 + 64 * v; }

// Taken from the game's own buff table, so the potion probes follow a change of that colour.
std::uint32_t const kSpeed = game::buffInfo(game::BuffType::SPEED_BOOST).color;

TEST_F(HudFrameDrawTest, ColoursAtTheCentresAndEdgesOfTheRectangles) {
    using Setup = std::function<void(HudView&)>;
    // One row of the table: the setup changes a freshly reset HudView, one frame is drawn, and the
    // pixel at (x, y) must have the colour.
    struct Probe {
        char const* what;
        Setup setup;
        int x, y;
        std::uint32_t colour;
    };
    Setup const none = [](HudView&) {};
    // The inner lambda captures by value because it is stored in the table and runs long after
    // this call has returned. It uses slot 1, which is not selected, so the plain slot fill lies
    // under the gauge. The probes at 6 and 5 of 25 enclose the change from light blue to red.
    auto const can = [](ItemType item, int level) {
        return [=](HudView& h) {
            h.put(1, item);
            h.player().canWater[item] = level;
        };
    };
    std::uint32_t const toolFill = 0xff231937u, itemFill = 0xff2d1e0cu, itemLine = 0xff6e4e23u;
    // Whether a watering can has the tool fill is asked of the item table, so the empty can's
    // probe holds either way.
    std::uint32_t const canFill = game::itemInfo(ItemType::WATERING_CAN).isTool ? toolFill : itemFill;
    // Most button probes sit 4 px in from a corner, where only the fill is expected: 1232, 16
    // belongs to the button at 1228, 12. The outline probes lie one pixel outside the left edge,
    // so a translucent outline is blended with the backdrop alone and not with the fill.
    Probe const probes[] = {
        // Top-right row, 44 px at top 12, left edges 1228, 1178, ..., 1028.
        {"character button", none, 1232, 16, onBg(0xaa1c1c20u)},
        {"quest button", none, 1182, 16, onBg(0xaa1c1c20u)},
        {"crafting button", none, 1132, 16, onBg(0xaa1c1c20u)},
        {"backpack button", none, 1082, 16, onBg(0xaa1c1c20u)},
        {"log button", none, 1032, 16, onBg(0xaa1c1c20u)},
        {"log button's outline", none, 1027, 34, onBg(0xa0c8be96u)},
        {"gap between two buttons", none, 1075, 34, kBg},
        {"left of the row", none, 1025, 34, kBg},
        {"farm toggle off", none, 1232, 66, onBg(0xaa1c1c20u)},
        {"farm toggle off, outline", none, 1227, 84, onBg(0xa0c8be96u)},
        {"farm toggle on", [](HudView& h) { h.hud().farmMode = true; }, 1232, 66, onBg(0xd23c6e2du)},
        {"farm toggle on, outline", [](HudView& h) { h.hud().farmMode = true; }, 1227, 84, 0xff8ce66eu},
        // Bottom-right, 48 px at top 664: pause 1224, exit 1168, save 1112.
        {"pause button", none, 1248, 668, onBg(0xa0282828u)},
        {"pause, left bar", none, 1240, 688, 0xffffffffu},
        {"pause, right bar", none, 1256, 688, 0xffffffffu},
        {"between the bars", none, 1248, 688, onBg(0xa0282828u)},
        {"exit button", none, 1172, 668, onBg(0xa0501414u)},
        {"exit outline", none, 1167, 688, 0xffdc503cu},
        {"save button", none, 1116, 668, onBg(0xa0143250u)},
        {"save outline", none, 1111, 688, 0xff3c82c8u},
        {"save button after a save", [](HudView& h) { h.hud().saveIconTimer = 2.0f; }, 1116, 668,
         onBg(0xc81e5028u)},
        {"save outline after a save", [](HudView& h) { h.hud().saveIconTimer = 2.0f; }, 1111, 688, 0xff50dc64u},
        // Health bar (8..256, 16..38) with its heart.
        {"health, full", none, 200, 27, 0xffdc3c28u},
        {"health, half", [](HudView& h) { h.player().health = 50; }, 200, 27, onBg(0xb40f0f0fu)},
        {"health, half filled part", [](HudView& h) { h.player().health = 50; }, 120, 27, 0xffdc3c28u},
        {"health of a bigger maximum",
         [](HudView& h) {
             // A life of 100 raises the maximum, so 100 health no longer fills the bar. The probe
             // at x = 200 is 192 px into a bar of 248 px, about 77 %, and that part must now be
             // empty.
             h.player().life = 100;
             h.player().health = 100;
         },
         200, 27, onBg(0xb40f0f0fu)},
        {"health bar outline", none, 150, 15, onBg(0xc8b43c3cu)},
        {"heart, left lobe", none, 17, 24, 0xffdc2828u},
        {"heart, right lobe", none, 25, 24, 0xffdc2828u},
        {"heart, point", none, 21, 30, 0xffdc2828u},
        {"heart, rim", none, 18, 32, over(0xbe280808u, 0xffdc3c28u)},
        // Hotbar: empty slots, frames, gaps, row arrows.
        {"selected empty slot", none, slotX(0) + 28, 676, 0xff503c0au},
        {"empty slot", none, slotX(1) + 28, 676, itemFill},
        {"selected slot's outline", none, slotX(0) - 3, 690, 0xffffdc3cu},
        {"slot outline", none, slotX(1) - 2, 690, itemLine},
        {"gap between slots", none, slotX(2) - 5, 690, kBg},
        {"tool slot", [](HudView& h) { h.put(1, ItemType::AXE); }, slotX(1) + 51, 660, toolFill},
        {"selected tool slot", [](HudView& h) { h.put(0, ItemType::AXE); }, slotX(0) + 51, 660, 0xff3c285au},
        {"selected tool's outline", [](HudView& h) { h.put(0, ItemType::AXE); }, slotX(0) - 3, 690, 0xffc88cffu},
        {"row 1: previous arrow", none, 370, 650, 0xff323228u},
        {"row 1: next arrow", none, 370, 702, 0xff50783cu},
        {"row 5: previous arrow", [](HudView& h) { h.player().hotbarRow = 4; }, 370, 650, 0xff50783cu},
        {"row 5: next arrow", [](HudView& h) { h.player().hotbarRow = 4; }, 370, 702, 0xff323228u},
        // Gauges along a slot's lower edge (695..702, cans from 693).
        {"fresh tool", [](HudView& h) { h.put(1, ItemType::AXE); }, slotX(1) + 40, 698, 0xff50c850u},
        {"worn tool",
         [](HudView& h) {
             // A durability of 48 is 0.4 of 120, which gives the amber stage. The fresh axe above
             // has no durability entry at all and still shows a green bar, so a tool without an
             // entry counts as unused.
             h.put(1, ItemType::AXE);
             h.player().toolDurability[ItemType::AXE] = 48;  // 0.4
         },
         slotX(1) + 6, 698, 0xffdcb41eu},
        {"nearly broken tool",
         [](HudView& h) {
             // At 0.2 the fill covers only about 11 of the slot's 56 px, so the probe for its red
             // colour has to stay near the left end.
             h.put(1, ItemType::AXE);
             h.player().toolDurability[ItemType::AXE] = 24;  // 0.2
         },
         slotX(1) + 6, 698, 0xffd23232u},
        {"nearly broken tool, rest of the bar",
         [](HudView& h) {
             // The same state read further right, beyond the fill, where the dark track shows over
             // the tool slot's colour.
             h.put(1, ItemType::AXE);
             h.player().toolDurability[ItemType::AXE] = 24;
         },
         slotX(1) + 40, 698, over(0xa0000000u, toolFill)},
        {"can 20/25", can(ItemType::GOLD_WATERING_CAN, 20), slotX(1) + 12, 698, 0xff288cffu},
        {"can 6/25", can(ItemType::GOLD_WATERING_CAN, 6), slotX(1) + 12, 698, 0xff64b4ffu},
        {"can 5/25", can(ItemType::GOLD_WATERING_CAN, 5), slotX(1) + 12, 698, 0xffb45050u},
        {"empty can: no fill", can(ItemType::WATERING_CAN, 0), slotX(1) + 6, 698, over(0xa0000000u, canFill)},
        // Metal stripes over the slot's left 2.8 u.
        {"gold stripe", [](HudView& h) { h.put(1, ItemType::GOLD_WATERING_CAN); }, slotX(1) + 2, 676, 0xfff0c832u},
        {"copper stripe", [](HudView& h) { h.put(1, ItemType::COPPER_AXE); }, slotX(1) + 2, 676, 0xffb96928u},
        {"bucket stripe", [](HudView& h) { h.put(1, ItemType::EIMER); }, slotX(1) + 2, 676, 0xff648296u},
        {"no stripe", [](HudView& h) { h.put(1, ItemType::AXE); }, slotX(1) + 2, 676, toolFill},
        // A running potion: its outline again in the buff's colour, pulsing
        // (alpha 178 at clock 0), and a time bar full from 180 s on.
        {"potion's outline",
         [](HudView& h) {
             // The potion in the slot and the running buff are both needed; a probe below checks
             // that the potion alone leaves the gap beside the slot untouched.
             h.put(2, ItemType::POTION_SPEED);
             h.player().buffs.push_back({game::BuffType::SPEED_BOOST, 75.9f, 0.25f});
         },
         slotX(2) - 5, 690, onBg(withAlpha(kSpeed, 178))},
        {"potion's outline at its faintest",
         [](HudView& h) {
             h.put(2, ItemType::POTION_SPEED);
             h.player().buffs.push_back({game::BuffType::SPEED_BOOST, 75.9f, 0.25f});
             // 5 * 0.3 pi is 1.5 pi, where the sine is lowest. The alpha swings by 76 around 178,
             // so it would fall to 102 without the lower limit.
             h.hud().clock = 0.3f * 3.14159265f;  // sin(5 t) = -1: 102, raised to 120
         },
         slotX(2) - 5, 690, onBg(withAlpha(kSpeed, 120))},
        {"potion without its buff", [](HudView& h) { h.put(2, ItemType::POTION_SPEED); }, slotX(2) - 5, 690, kBg},
        {"potion with 75.9 s: bar ends early",
         [](HudView& h) {
             // 75.9 of 180 s is about 42 %, so the bar ends near 24 of 56 px. At 50 px only the
             // pulsing outline over the slot's own line is left.
             h.put(2, ItemType::POTION_SPEED);
             h.player().buffs.push_back({game::BuffType::SPEED_BOOST, 75.9f, 0.25f});
         },
         slotX(2) + 50, 702, over(withAlpha(kSpeed, 178), itemLine)},
        {"potion with 180 s: bar full",
         [](HudView& h) {
             // Here the bar reaches the probe, and the expected colour gives the drawing order:
             // the slot's line first, then the buff's outline, then the time bar on top.
             h.put(2, ItemType::POTION_SPEED);
             h.player().buffs.push_back({game::BuffType::SPEED_BOOST, 180.0f, 0.25f});
         },
         slotX(2) + 50, 702, over(withAlpha(kSpeed, 0xb4), over(withAlpha(kSpeed, 178), itemLine))},
        // A selected FENCE previews the piece of the fence selector, drawn
        // through the object dispatch at (x + 7, top + 7) with tile 42.
        {"fence preview: picket", [](HudView& h) { h.put(0, ItemType::FENCE); }, 419, 683, 0xff69441eu},
        {"fence preview: rail", [](HudView& h) { h.put(0, ItemType::FENCE); }, 424, 673, 0xff784e23u},
        {"fence preview: gate across, its brace",
         [](HudView& h) {
             // The preview starts at 408 + 7, 648 + 7, so this probe lies 21 px right of and 21 px
             // below its corner.
             h.put(0, ItemType::FENCE);
             h.view.fenceVariant = 6;
         },
         436, 676, 0xff503416u},
        {"fence preview: gate along, its brace",
         [](HudView& h) {
             h.put(0, ItemType::FENCE);
             h.view.fenceVariant = 7;
         },
         440, 676, 0xff503416u},
        {"fence preview: selector past the table shows the last piece",
         [](HudView& h) {
             // Expects the very pixel of selector 7 above: a value past the table is held at the
             // last piece and does not wrap round to an earlier one.
             h.put(0, ItemType::FENCE);
             h.view.fenceVariant = 12;
         },
         440, 676, 0xff503416u},
        {"fence preview: corner's post",
         [](HudView& h) {
             h.put(0, ItemType::FENCE);
             h.view.fenceVariant = 4;
         },
         436, 675, 0xff412810u},
        {"fence in a slot not selected: no preview", [](HudView& h) { h.put(1, ItemType::FENCE); }, slotX(1) + 9,
         673, itemFill},
        {"fence selected: the preview there", [](HudView& h) { h.put(0, ItemType::FENCE); }, slotX(0) + 9, 673,
         0xff69441eu},
        // Clock backdrop above its text; skills toggle and list.
        {"clock backdrop", none, 640, 9, onBg(0x960f0f12u)},
        {"skills toggle closed", none, 10, 50, onBg(0xaa1c1c20u)},
        {"skills toggle open", [](HudView& h) { h.hud().skillsOpen = true; }, 10, 50, onBg(0xd22d374bu)},
        {"skills list closed", none, 200, 90, kBg},
        {"skills list backdrop", [](HudView& h) { h.hud().skillsOpen = true; }, 200, 90, onBg(0xc812141au)},
        {"skills list, right of the backdrop", [](HudView& h) { h.hud().skillsOpen = true; }, 265, 90, kBg},
        {"progress track",
         [](HudView& h) { h.hud().skillsOpen = true; }, 250, 135, over(0xb41e2028u, onBg(0xc812141au))},
        {"progress fill (mining 4, 28 %)",
         [](HudView& h) {
             // The track probe and this one both read the list's second row, whose bar is at 88 +
             // 4 + 24 + 19 = 135. 370 points are 50 past the 320 of level 4 (20 * 4 * 4), out of
             // 180 up to level 5 at 500, hence 28 %.
             h.hud().skillsOpen = true;
             h.player().skills.get(game::SkillType::MINING).xp = 370;
         },
         20, 135, 0xff5abef0u},
        {"frame-rate backdrop", [](HudView& h) { h.hud().showFps = true; }, 61, 43, onBg(0xaa000000u)},
        {"no frame rate", none, 61, 43, kBg},
    };
    HudView h(1280, 720);
    for (Probe const& p : probes) {
        // The order matters: reset clears the previous probe's state, the setup adds its own, and
        // only then is the frame drawn that at() reads.
        h.reset();
        p.setup(h);
        ASSERT_FALSE(h.draw().empty());
        EXPECT_LE(gfxtest::channelDiff(h.at(p.x, p.y), p.colour), 3)
            << p.what << " at (" << p.x << ", " << p.y << "): " << std::hex << h.at(p.x, p.y) << " instead of "
            << p.colour;
    }
}

TEST_F(HudFrameDrawTest, ADrawStoresTheRectanglesThatTheHitTestsUse) {
    HudView h(1280, 720);
    // A reference, so the checks below see what the draw writes into the view's layout. Before
    // that first draw there is no strip to hit and the answer is -1.
    game::HudLayout const& hud = h.layout();
    EXPECT_EQ(hud.hitHotbarSlot(440, 670), -1) << "before the first draw";
    // The stick gets a place on screen first, so that the values checked at the end can only come
    // from the draw.
    h.view.joystick.stickX = 300.0f;
    h.view.joystick.stickRadius = 50.0f;
    h.draw();

    EXPECT_EQ(hud.hotbarStrip.left, 408.0f);
    EXPECT_EQ(hud.hotbarStrip.top, 648.0f);
    EXPECT_EQ(hud.hotbarStrip.pitch, 64.0f);
    EXPECT_EQ(hud.hotbarStrip.height, 56.0f);
    EXPECT_EQ(hud.hotbarPrevRow.x, 368.0f);
    EXPECT_EQ(hud.hotbarPrevRow.y, 648.0f);
    EXPECT_EQ(hud.hotbarNextRow.x, 368.0f);
    // Each arrow is 0.28 of a slot high, 15.68 px. The lower one starts at 688.32 and so ends
    // level with the slots at 704.
    EXPECT_FLOAT_EQ(hud.hotbarNextRow.y, 648.0f + 56.0f - 0.28f * 56.0f);
    for (game::gui::Rect const* r : {&hud.hotbarPrevRow, &hud.hotbarNextRow}) {
        EXPECT_EQ(r->w, 32.0f);
        EXPECT_FLOAT_EQ(r->h, 0.28f * 56.0f);
    }

    // Listed from right to left, because the row grows leftwards from the screen's edge: 44 px and
    // a gap of 6 make the step of 50. The farm toggle below uses the same gap, 12 + 44 + 6 = 62.
    game::gui::Rect const* top[] = {&hud.charBtn, &hud.questBtn, &hud.craftingBtn, &hud.inventoryBtn, &hud.logBtn};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(top[i]->x, 1228.0f - 50.0f * static_cast<float>(i)) << i;
        EXPECT_EQ(top[i]->y, 12.0f) << i;
        EXPECT_EQ(top[i]->w, 44.0f) << i;
        EXPECT_EQ(top[i]->h, 44.0f) << i;
    }
    EXPECT_EQ(hud.farmBtn.x, 1228.0f);
    EXPECT_EQ(hud.farmBtn.y, 62.0f);
    EXPECT_EQ(hud.farmBtn.w, 44.0f);
    EXPECT_EQ(hud.farmBtn.h, 44.0f);
    // The three buttons keep 8 px from the right and bottom edges and from one another: 1224 + 48
    // = 1272 and 664 + 48 = 712.
    EXPECT_EQ(hud.pauseBtn.x, 1224.0f);
    EXPECT_EQ(hud.exitBtn.x, 1168.0f);
    EXPECT_EQ(hud.saveBtn.x, 1112.0f);
    for (game::gui::Rect const* b : {&hud.pauseBtn, &hud.exitBtn, &hud.saveBtn}) {
        EXPECT_EQ(b->y, 664.0f);
        EXPECT_EQ(b->w, 48.0f);
        EXPECT_EQ(b->h, 48.0f);
    }
    EXPECT_EQ(hud.skillsBtn.x, 8.0f);
    EXPECT_EQ(hud.skillsBtn.y, 48.0f);
    EXPECT_EQ(hud.skillsBtn.w, 36.0f);
    EXPECT_EQ(hud.skillsBtn.h, 36.0f);

    // A slot answers for its full pitch of 64 px: x = 532 is 124 px into the strip, and 124 / 64
    // cut to a whole number is 1.
    EXPECT_EQ(hud.hitHotbarSlot(slotX(1) + 56 + 4, 670), 1) << "the gap right of a slot picks that slot";
    EXPECT_EQ(hud.hitHotbarSlot(slotX(7) + 63, 670), 7);
    EXPECT_EQ(hud.hitHotbarSlot(slotX(8) + 1, 670), -1) << "right of the eighth slot";
    // One pixel left of the strip needs a check of its own, since -1 / 64 cut towards zero would
    // name slot 0.
    EXPECT_EQ(hud.hitHotbarSlot(407, 670), -1);
    EXPECT_EQ(hud.hitHotbarArrow(380, 650), 0);
    EXPECT_EQ(hud.hitHotbarArrow(380, 700), 1);
    // The right and bottom edges count as hits: 1228 + 44 = 1272 and 12 + 44 = 56. The save and
    // skills checks below touch such edges too.
    EXPECT_TRUE(hud.hitChar(1272, 56)) << "bottom-right corner";
    EXPECT_TRUE(hud.hitFarmBtn(1250, 80));
    EXPECT_TRUE(hud.hitSave(1112, 712));
    EXPECT_TRUE(hud.hitSkillsBtn(44, 84));

    EXPECT_EQ(h.view.joystick.stickX, -999.0f) << "the on-screen stick is parked";
    EXPECT_EQ(h.view.joystick.stickRadius, 0.0f);
}

TEST_F(HudFrameDrawTest, InPortraitTheTopRowStepsAsideWhileThePlayerIsNearTheTop) {
    // 720 x 1280: tile 45, u = 4; the row's first button at x 668.
    struct Case {
        // playerScreenY is the player's distance from the top of the view in pixels. The row hides
        // up to and including 157.5, which is 3.5 tiles of 45, and is back at 158. The last case
        // shows that a landscape view keeps the row even with the player at the very top.
        float w, h, playerScreenY;
        bool hidden;
    };
    for (Case c : {Case{720, 1280, 157.5f, true}, Case{720, 1280, 0.0f, true}, Case{720, 1280, 158.0f, false},
                   Case{1280, 720, 0.0f, false}}) {
        HudView h(c.w, c.h);
        // The height on screen is the player's world position minus the camera's, so the camera is
        // solved from the wanted height.
        h.view.camera.y = h.player().pixelY - c.playerScreenY;
        h.draw();
        float const x = c.w - 44.0f - 8.0f;
        std::string const what = std::to_string(static_cast<int>(c.w)) + " wide, player at " +
                                 std::to_string(c.playerScreenY);
        EXPECT_EQ(h.layout().topButtonsHidden, c.hidden) << what;
        // Fill and hit test have to agree: a hidden button must leave the plain backdrop and must
        // not take a tap meant for the world behind it.
        EXPECT_EQ(h.at(static_cast<int>(x) + 4, 16) == kBg, c.hidden) << what;
        EXPECT_EQ(h.at(static_cast<int>(x) + 4, 66) == kBg, c.hidden) << what << ": farm toggle";
        float const mid = x + 22.0f;
        // Each hit is taken at a button's centre, 50 px further left per button; the farm toggle's
        // centre is at 62 + 22 = 84.
        EXPECT_EQ(h.layout().hitChar(mid, 34), !c.hidden) << what;
        EXPECT_EQ(h.layout().hitQuest(mid - 50, 34), !c.hidden) << what;
        EXPECT_EQ(h.layout().hitCrafting(mid - 100, 34), !c.hidden) << what;
        EXPECT_EQ(h.layout().hitInventory(mid - 150, 34), !c.hidden) << what;
        EXPECT_EQ(h.layout().hitLog(mid - 200, 34), !c.hidden) << what;
        EXPECT_EQ(h.layout().hitFarmBtn(mid, 84), !c.hidden) << what;
    }
}

TEST_F(HudFrameDrawTest, PortraitHotbarAndASelectedNameThatNeverStartsLeftOfOneUnit) {
    HudView h(720, 1280);
    h.put(0, ItemType::POTION_SPEED);  // "Trank der Schnelligkeit": wider than its slot
    h.draw("hud_portrait_name.png");
    // The slot size in portrait, 75 px. Eight slots and seven gaps of 8 px make 656, so a strip
    // starting at 52 ends at 708, 12 px before the edge. Its top is 1280 - 150 - 16 = 1114.
    float const m = (720.0f - 120.0f) / 8.0f;
    EXPECT_EQ(h.layout().hotbarStrip.left, 52.0f);
    EXPECT_FLOAT_EQ(h.layout().hotbarStrip.pitch, m + 8.0f);
    EXPECT_FLOAT_EQ(h.layout().hotbarStrip.top, 1280.0f - 2.0f * m - 16.0f);
    int const y = static_cast<int>(h.layout().hotbarStrip.top) - 8 - 6;  // inside the name's backdrop
    // Centred over the first slot, at about x = 89, the long name would begin left of the screen's
    // margin. It is held at one unit, 4 px, so the backdrop starts exactly between these two
    // columns.
    EXPECT_EQ(h.at(3, y), kBg);
    EXPECT_LE(gfxtest::channelDiff(h.at(4, y), onBg(0xc8000000u)), 3);

    // In landscape the backdrop is centred over the selected slot.
    HudView wide(1280, 720);
    wide.put(3, ItemType::AXE);
    wide.player().activeSlot = 3;
    wide.draw();
    // Finds the first and last backdrop pixel in one row through the name; letters in between do
    // not matter. The 1 added below makes up for right being the last marked column and not the
    // one after it: the centre must be 408 + 192 + 28 = 628.
    int left = -1, right = -1;
    for (int x = 0; x < 1280; ++x)
        if (gfxtest::channelDiff(wide.at(x, 634), onBg(0xc8000000u)) <= 3) {
            if (left < 0) left = x;
            right = x;
        }
    ASSERT_GT(left, 0);
    EXPECT_NEAR((left + right + 1) / 2.0f, slotX(3) + 28.0f, 1.0f);
    EXPECT_EQ(wide.countNear(left, 620, right, 645, 0xffffe664u, 40) > 0, true) << "the name in gold";
}

TEST_F(HudFrameDrawTest, SlotTextsAndTheirColours) {
    HudView h(1280, 720);
    // Ingots are drawn in copper tones, far from the count's yellow.
    h.put(0, ItemType::COPPER_INGOT, 1);
    h.put(1, ItemType::BRASS_INGOT, 999);
    h.put(2, ItemType::IRON_INGOT, 1500);
    h.put(3, ItemType::WATERING_CAN);
    // This can has a stored level of 0 and shows it in red. The gold can in slot 4 gets no stored
    // level and is expected in light blue, so a can without an entry is not taken for an empty
    // one.
    h.player().canWater[ItemType::WATERING_CAN] = 0;
    h.put(4, ItemType::GOLD_WATERING_CAN);
    // Selects an empty slot, so the slots under test are all drawn in their unselected look.
    h.player().activeSlot = 7;
    h.player().hotbarRow = 0;
    h.draw("hud_slot_texts.png");
    auto countBox = [&](int v, std::uint32_t colour) {  // lower right quarter of slot v
        return h.countNear(slotX(v) + 28, 676, slotX(v) + 56, 704, colour);
    };
    EXPECT_EQ(countBox(0, 0xfffff064u), 0) << "a single piece shows no count";
    EXPECT_GT(countBox(1, 0xfffff064u), 0);
    EXPECT_GT(countBox(2, 0xfffff064u), 0);
    auto countTop = [&](int v, std::uint32_t colour) {  // upper right of slot v
        return h.countNear(slotX(v) + 28, 650, slotX(v) + 56, 666, colour);
    };
    EXPECT_GT(countTop(3, 0xffff6464u), 0) << "an empty can's level in red";
    EXPECT_EQ(countTop(3, 0xffa0dcffu), 0);
    EXPECT_GT(countTop(4, 0xffa0dcffu), 0);
    EXPECT_EQ(countTop(4, 0xffff6464u), 0);

    // The row label between the arrows reads "2/5" on the second row: the
    // same text drawn alone over the backdrop gives the same pixels there.
    h.player().hotbarRow = 1;
    h.draw();
    std::unique_ptr<gfx::Bitmap> label(gfx::Bitmap::create(1280, 720));
    ASSERT_TRUE(label);
    {
        // The label is rebuilt with the size, colour, centre and baseline the HUD is expected to
        // use: 384 is the middle of the 32 px arrow column, and the baseline lies 0.55 of a slot
        // below the strip's top.
        gfx::Canvas canvas = label->beginDraw();
        canvas.drawColor(kBg);
        gfx::Paint paint;
        paint.textSize = 10.0f;
        paint.color = 0xffc8b464u;
        paint.align = gfx::Paint::Center;
        canvas.drawText("2/5", 384.0f, 648.0f + 0.55f * 56.0f, paint);
    }
    std::vector<std::uint32_t> const alone = label->readPixels();
    int differ = 0, marked = 0;
    // The rows lie between the two arrows, which end at 663.68 and begin at 688.32, so only the
    // label is compared.
    for (int y = 665; y < 688; ++y)
        for (int x = 368; x < 400; ++x) {
            if (gfxtest::at(alone, 1280, x, y) != kBg) ++marked;
            if (gfxtest::channelDiff(gfxtest::at(alone, 1280, x, y), h.at(x, y)) > 2) ++differ;
        }
    // Guards the comparison: if the reference text had drawn nothing, two plain areas would match
    // as well.
    EXPECT_GT(marked, 10);
    EXPECT_EQ(differ, 0);

    // No count is written below 2, and from 1000 on the thousands are cut, not rounded: 1500
    // becomes 1k.
    EXPECT_EQ(game::hotbarCountText(1), "");
    EXPECT_EQ(game::hotbarCountText(0), "");
    EXPECT_EQ(game::hotbarCountText(2), "2");
    EXPECT_EQ(game::hotbarCountText(999), "999");
    EXPECT_EQ(game::hotbarCountText(1000), "1k");
    EXPECT_EQ(game::hotbarCountText(1500), "1k");
    EXPECT_EQ(game::hotbarCountText(12345), "12k");
    // Part seconds are dropped before the split into minutes: 75.9 becomes 75 and then 1:15. Under
    // a minute the text is in seconds, and a negative time reads as zero.
    EXPECT_EQ(game::buffTimeText(75.9f), "1:15");
    EXPECT_EQ(game::buffTimeText(59.9f), "59s");
    EXPECT_EQ(game::buffTimeText(60.0f), "1:00");
    EXPECT_EQ(game::buffTimeText(0.5f), "0s");
    EXPECT_EQ(game::buffTimeText(-3.0f), "0s");
}

TEST_F(HudFrameDrawTest, ClockReadsInSinglePrecisionWithItsIconSeasonAndCoins) {
    struct Case {
        float fraction;
        char const* time;
        char const* icon;
    };
    // The fraction times 1440 gives minutes, cut down to a step of five: 0.7 gives 1008, which is
    // 16:48 and reads 16:45. A third of a day must come out at 480 and not just below it, or the
    // clock would show 07:55.
    for (Case c : {Case{0.5f, "12:00", "☀"}, Case{0.7f, "16:45", "☀"}, Case{0.75f, "18:00", "🌇"},
                   Case{0.85f, "20:20", "🌙"}, Case{0.25f, "06:00", "🌇"}, Case{1.0f / 3.0f, "08:00", "☀"},
                   Case{0.0f, "00:00", "🌇"}, Case{0.9f, "21:35", "🌙"}}) {
        EXPECT_EQ(game::clockTimeText(c.fraction), c.time) << c.fraction;
        EXPECT_STREQ(game::clockIcon(c.fraction), c.icon) << c.fraction;
    }

    HudView h(1280, 720);
    h.hud().day = 25;  // Summer
    // Coins are an ordinary inventory item; the draw copies their number into the layout.
    h.player().inventory[ItemType::COIN] = 12345;
    h.draw("hud_clock.png");
    EXPECT_EQ(h.layout().coins, 12345) << "refreshed by the draw";
    EXPECT_GT(h.countNear(400, 8, 880, 34, game::season::displayColor(game::Season::Summer)), 0);
    EXPECT_EQ(h.countNear(400, 8, 880, 34, game::season::displayColor(game::Season::Spring)), 0);
    // The coins box stands 2 u right of the clock's backdrop.
    std::uint32_t const box = onBg(0x960f0f12u);
    // Walks right from the middle of the view along row 9, just inside the top of the boxes and
    // above their text. The first loop ends at the clock backdrop's edge, the second crosses the
    // gap. The limit of 1000 stops both if a box is not found.
    int x = 640;
    while (x < 1000 && gfxtest::channelDiff(h.at(x, 9), box) <= 3) ++x;
    int const clockEnd = x;
    while (x < 1000 && h.at(x, 9) == kBg) ++x;
    EXPECT_EQ(x - clockEnd, 8);
    EXPECT_LE(gfxtest::channelDiff(h.at(x + 2, 9), box), 3);
    EXPECT_GT(h.countNear(x, 8, x + 120, 34, 0xffffd700u, 40), 0) << "coins in gold";
}

TEST_F(HudFrameDrawTest, SaveButtonBlinksInQuarterSeconds) {
    HudView h(1280, 720);
    struct Case {
        float timer;
        bool green;
    };
    // The button is green while the timer is above zero and the number of whole quarter seconds
    // left is even: 1.74 holds 6 and is green, 1.99 holds 7 and is not. Zero would count as even,
    // so the end of the timer needs its own condition.
    for (Case c : {Case{2.0f, true}, Case{1.99f, false}, Case{1.75f, false}, Case{1.74f, true}, Case{1.5f, true},
                   Case{1.49f, false}, Case{1.1f, true}, Case{0.8f, false}, Case{0.6f, true}, Case{0.3f, false},
                   Case{0.2f, true}, Case{0.0f, false}, Case{-1.0f, false}}) {
        h.hud().saveIconTimer = c.timer;
        h.draw();
        std::uint32_t const fill = onBg(c.green ? 0xc81e5028u : 0xa0143250u);
        EXPECT_LE(gfxtest::channelDiff(h.at(1116, 668), fill), 3) << c.timer;
    }
}

TEST_F(HudFrameDrawTest, FrameRateColourSwitchesAtFiftyFiveAndThirty) {
    struct Case {
        int fps;
        std::uint32_t colour;
    };
    std::uint32_t const green = 0xff78e678u, yellow = 0xffe6d25au, red = 0xffe66e5au;
    HudView h(1280, 720);
    // The values stand on both sides of each limit: 55 is still green and 30 still yellow.
    for (Case c : {Case{60, green}, Case{55, green}, Case{54, yellow}, Case{30, yellow}, Case{29, red}}) {
        h.hud().showFps = true;
        h.hud().fps = c.fps;
        h.draw();
        // Looks for all three colours in each frame, so the right one must be there and the other
        // two must not.
        for (std::uint32_t colour : {green, yellow, red})
            EXPECT_EQ(h.countNear(60, 42, 160, 64, colour, 16) > 0, colour == c.colour)
                << c.fps << " fps, " << std::hex << colour;
    }
}

TEST_F(HudFrameDrawTest, SkillsListShrinksInAShortViewAndScrolls) {
    // Tile 45 fixed by the first size; then 300 px high: the list shrinks to
    // 34 u (136 px) and can scroll by 70 u.
    HudView h(1280, 720);
    h.hud().skillsOpen = true;
    h.draw("hud_skills_tall.png");
    EXPECT_EQ(h.layout().skillsMaxScroll, 0.0f) << "all 17 rows fit";
    std::uint32_t const track = over(0xb41e2028u, onBg(0xc812141au));
    // Each row is 24 px high with its progress track 19 px down, after 4 px of padding below the
    // list's top at 88: the first row's track is at 111.
    for (int i = 0; i < game::kSkillCount; ++i)
        EXPECT_LE(gfxtest::channelDiff(h.at(250, 88 + 4 + 24 * i + 19), track), 3) << "row " << i;
    // A negative amount scrolls towards the later rows. With a largest scroll of 0 it must have no
    // effect.
    h.hud().scrollSkillsPanel(-50, h.layout().skillsMaxScroll);
    EXPECT_EQ(h.hud().skillsScroll, 0.0f);

    h.view.onResize(1280, 300);
    h.draw("hud_skills_short.png");
    // The whole list needs 17 * 24 + 8 = 416 px; less the 136 that can be seen, 280 remain to
    // scroll.
    EXPECT_EQ(h.layout().skillsMaxScroll, 280.0f);
    EXPECT_LE(gfxtest::channelDiff(h.at(100, 222), onBg(0xc812141au)), 3);
    EXPECT_EQ(h.at(100, 225), kBg) << "the list ends at 88 + 136";
    EXPECT_LE(gfxtest::channelDiff(h.at(250, 111), track), 3) << "first row";

    // Far more than the list can move, so the scroll must stop at its limit.
    h.hud().scrollSkillsPanel(-1000, h.layout().skillsMaxScroll);
    EXPECT_EQ(h.hud().skillsScroll, 280.0f);
    h.draw("hud_skills_scrolled.png");
    // Scrolled by 280, this point falls between two progress tracks and shows the backdrop. The
    // last row's track has come up to 215, inside the list that ends at 224.
    EXPECT_LE(gfxtest::channelDiff(h.at(250, 111), onBg(0xc812141au)), 3) << "first row scrolled away";
    EXPECT_LE(gfxtest::channelDiff(h.at(250, 88 + 4 + 24 * 16 - 280 + 19), track), 3) << "last row";

    // Back to the tall view: the list fits again and shows from its top.
    h.view.onResize(1280, 720);
    // Nothing resets the scroll of 280 here, so the draw itself has to bring it back within the
    // new limit for the first row to show again.
    h.draw();
    EXPECT_LE(gfxtest::channelDiff(h.at(250, 111), track), 3);
}

TEST_F(HudFrameDrawTest, ASteadyFrameMakesNoNewTexture) {
    HudView h(1280, 720);
    h.put(0, ItemType::AXE);
    h.put(1, ItemType::POTION_SPEED, 3);
    h.player().buffs.push_back({game::BuffType::SPEED_BOOST, 100.0f, 0.25f});
    h.put(2, ItemType::WOOD, 1500);
    h.hud().skillsOpen = true;
    h.hud().showFps = true;
    h.hud().showBanner("Holz +3", 0xffffe650u);
    // Half a second is past the banner's drop-in and well before its fade, so it rests in place in
    // each frame below.
    h.hud().update(0.5f);
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(1280, 720));
    ASSERT_TRUE(bitmap);
    // Makes a new canvas and paint for each frame as the game loop would need, on the same bitmap.
    // The backdrop is not cleared, since only the number of textures is looked at.
    auto frame = [&] {
        gfx::Canvas canvas = bitmap->beginDraw();
        gfx::Paint paint;
        game::drawHud(h.hud(), canvas, paint, h.view);
    };
    frame();
    // Counted after the first frame, which has to make the textures for its texts; the next two
    // frames may only reuse them.
    auto const made = gfx::detail::texturesCreated();
    frame();
    h.hud().update(0.1f);  // the potion's outline pulses, the banner moves on; no text changes
    frame();
    EXPECT_EQ(gfx::detail::texturesCreated(), made);
    // The change from 1:40 to 1:30 also proves that the counter moves when a text is new;
    // otherwise the equality above would show nothing.
    h.player().buffs.front().remaining = 90.0f;  // "1:30" is a new text
    frame();
    EXPECT_GT(gfx::detail::texturesCreated(), made);
}

// Pictures for a person to look at, not a check: run by hand with
// TARROWBY_PROBE=1 TARROWBY_TEST_PICTURES=<folder> and the filter
// HudFramePicturesProbe.*.
using HudFramePicturesProbe = HudFrameDrawTest;

// The alias serves as the suite's name, so a filter can pick this test alone while it shares the
// fixture above.
TEST_F(HudFramePicturesProbe, Pictures) {
    HudView wide(1280, 720);
    ItemType const row[] = {ItemType::AXE,  ItemType::WATERING_CAN, ItemType::GOLD_WATERING_CAN, ItemType::POTION_SPEED,
                            ItemType::WOOD, ItemType::STONE,        ItemType::BERRY,             ItemType::COPPER_AXE};
    auto fill = [&](HudView& h) {
        for (int i = 0; i < 8; ++i) h.put(i, row[i]);
        // These values come after the loop because put() sets each item's count to 1, which would
        // overwrite the larger counts for wood and stone. The axe is left at 24 of 120, for a red
        // gauge.
        h.player().toolDurability[ItemType::AXE] = 24;
        h.player().canWater[ItemType::WATERING_CAN] = 0;
        h.player().canWater[ItemType::GOLD_WATERING_CAN] = 20;
        h.player().buffs.push_back({game::BuffType::SPEED_BOOST, 75.9f, 0.25f});
        h.player().inventory[ItemType::WOOD] = 1500;
        h.player().inventory[ItemType::STONE] = 999;
        h.player().inventory[ItemType::COIN] = 12345;
        h.player().activeSlot = 3;
        h.player().skills.get(game::SkillType::MINING).xp = 370;
        // Exactly the start of level 12, so this skill's progress bar is empty beside mining's,
        // which is partly filled.
        h.player().skills.get(game::SkillType::FARMING).xp = 20 * 12 * 12;
        h.hud().skillsOpen = true;
        h.hud().farmMode = true;
        h.hud().showFps = true;
        h.hud().fps = 58;
        h.hud().dayFraction = 0.7f;
        h.hud().day = 23;
        h.hud().showBanner("Holz +3", 0xffffe650u);
        // Longer than the 0.2 s drop-in, so the picture shows the banner at rest.
        h.hud().update(0.25f);
    };
    fill(wide);
    EXPECT_FALSE(wide.draw("hud_1280x720.png").empty());
    HudView tall(720, 1280);
    fill(tall);
    // Puts the player 100 px below the top, less than 3.5 tiles, so the portrait picture shows the
    // screen without its top row.
    tall.view.camera.y = tall.player().pixelY - 100.0f;
    EXPECT_FALSE(tall.draw("hud_720x1280.png").empty());
    // The selected fence slot shows the gate the selector points at.
    HudView fence(1280, 720);
    // The same item in a selected and an unselected slot, so one picture shows the preview next to
    // the plain item.
    fence.put(0, ItemType::FENCE, 5);
    fence.put(1, ItemType::FENCE, 5);
    fence.view.fenceVariant = 6;
    EXPECT_FALSE(fence.draw("hud_fence_preview.png").empty());
}

}  // namespace
