// The object entry point and its dispatch: the range diamond of sprinklers,
// the one drawer of each kind, the generic snow band and name sign, and the
// wrench over broken buildings. Also the looks of kinds that share a drawer.
#include "game/view/map_label.h"
#include "game/view/world_object_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/view/picture_shelf.h"
#include "game/view/world_object_draw_barns.h"
#include "game/view/world_object_draw_buildings.h"
#include "game/view/world_object_draw_fences.h"
#include "game/view/world_object_draw_house.h"
#include "game/view/world_object_draw_machines.h"
#include "game/view/world_object_draw_nature.h"
#include "game/view/world_object_draw_npcs.h"
#include "game/view/world_object_draw_props.h"
#include "game/view/world_object_draw_traps.h"
#include "game/world/world_object.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

using OT = ObjectType;

// Fills each tile whose row and column distances from the sprinkler's tile add up to at most r, so
// a radius of 2 covers 13 tiles and a radius of 0 only the tile at (x, y). The sprinkler's own
// tile is part of the diamond, so this has to run before the object is drawn or it would tint it.
void drawRangeDiamond(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s, int r, float clock) {
    paint.style = gfx::Paint::Fill;
    // The sine swings the alpha between 12 and 30; the lower clamp flattens the bottom of that
    // pulse at 15, and the upper bound of 35 is not reached with these factors.
    paint.color = gfx::withAlpha(0x3ca0f0u, std::clamp(static_cast<int>((0.3f * std::sin(2.0f * clock) + 0.7f) * 30.0f), 15, 35));
    for (int dx = -r; dx <= r; ++dx) {
        for (int dy = -r; dy <= r; ++dy) {
            // The loops walk the whole square of side 2r + 1, and this drops its corners: with r =
            // 2 the tile (2, 1) sums to 3 and is left out, while (1, 1) stays.
            if (std::abs(dx) + std::abs(dy) > r) continue;
            float const l = x + static_cast<float>(dx) * s;
            float const t = y + static_cast<float>(dy) * s;
            canvas.drawRect(l, t, l + s, t + s, paint);
        }
    }
}

// Paints the text centred over the tile, straight onto the given canvas. It serves both the frame
// and the cached picture, so the two look alike only as long as everything depends on the
// arguments alone. The alignment is put back at the end; text size and colour stay changed.
void paintNameSign(gfx::Canvas& canvas, gfx::Paint& paint, std::string const& text, float x, float y, float s) {
    int const align = paint.align;
    paint.textSize = 0.19f * s;
    paint.align = gfx::Paint::Center;
    float const cx = x + 0.5f * s;
    // The baseline lies 1.12 tiles above y. For a 50 pixel tile that is y - 56, with a text size
    // of 9.5 and shadows one pixel off.
    float const by = y - s - 0.12f * s;
    float const d = 0.02f * s;
    // Four half-dark copies, one towards each corner, form an outline that keeps the letters
    // readable on bright ground. They have to come before the light copy, which would otherwise be
    // covered.
    paint.color = 0xc8000000u;
    canvas.drawText(text, cx + d, by + d, paint);
    canvas.drawText(text, cx - d, by + d, paint);
    canvas.drawText(text, cx + d, by - d, paint);
    canvas.drawText(text, cx - d, by - d, paint);
    paint.color = 0xfffffff0u;
    canvas.drawText(text, cx, by, paint);
    paint.align = align;
}

// A sign is five copies of its text, each blended with a colour
// modulation; its picture, kept per text and tile size, is one plain copy.
struct SignLook {
    std::string text;  // in the language it was painted in
    // Tile size in pixels, compared exactly: a picture is reused only at the very size it was
    // painted for and is never stretched.
    float s;
    // Both parts must match. After a change of language the translated text differs, so the lookup
    // misses and a new picture is painted instead of showing the old words.
    bool operator==(SignLook const& o) const { return s == o.s && text == o.text; }
};

// The one shelf of sign pictures, built on first use. Going through this function is what
// guarantees that the shutdown hook is in place before a picture can be stored.
PictureShelf<SignLook>& signPictures() {
    static PictureShelf<SignLook> shelf(64);
    static bool hooked = false;
    if (!hooked) {
        // Drops the pictures when the graphics shut down instead of leaving their bitmaps to the
        // destruction of statics at program exit. The flag keeps this to one registration, however
        // often signs are drawn.
        gfx::onShutdown([] { signPictures().clear(); });
        hooked = true;
    }
    return shelf;
}

// Draws the sign from its kept picture, painting that picture on the first request for a text and
// tile size. When no picture can be used it paints the text directly, so the sign appears either
// way. A hit leaves the paint untouched, while the other paths change its text size and colour, so
// callers cannot count on either.
void drawNameSign(gfx::Canvas& canvas, gfx::Paint& paint, std::string const& text, float x, float y, float s) {
    // Only the scale and skew parts matter for the test below; a canvas that is merely shifted can
    // still use pictures.
    gfx::Canvas::Mat const& m = canvas.matrix();
    // Copies of a picture at another scale would blur its letters, so only
    // a plain canvas uses them.
    if (!gfx::renderer() || m.a != 1.0f || m.d != 1.0f || m.b != 0.0f || m.c != 0.0f || !(s >= 4.0f && s <= 256.0f)) {
        // Taken without a renderer, under a scaled or skewed matrix, or for a tile size outside 4
        // to 256. The size test is written as a negated range so that a NaN also lands here and
        // never becomes a key or a bitmap size.
        paintNameSign(canvas, paint, text, x, y, s);
        return;
    }
    SignLook look{text, s};
    // Looked up before anything is measured, so a sign that is already on the shelf costs no text
    // measurement.
    auto const* found = signPictures().find(look);
    if (!found) {
        // Room for the text and its shadows: half its width and a text
        // size to each side, its ascent and descent with a margin.
        float const size = 0.19f * s;
        // Must be set before measureText, which would otherwise measure with whatever size the
        // paint last had.
        paint.textSize = size;
        float const half = 0.5f * paint.measureText(text) + size + 4.0f;
        // The box is relative to the tile's corner, rounded outwards. With s = 50 and a text 40
        // pixels wide, half is 33.5, so left is -9 and w is 69; top is -76 and h is 33.
        int const left = static_cast<int>(std::floor(0.5f * s - half));
        int const top = static_cast<int>(std::floor(-1.12f * s - 1.6f * size - 4.0f));
        int const w = static_cast<int>(std::ceil(0.5f * s + half)) - left + 1;
        int const h = static_cast<int>(std::ceil(-1.12f * s + 0.8f * size + 4.0f)) - top + 1;
        std::unique_ptr<gfx::Bitmap> picture(gfx::Bitmap::create(w, h));
        // Without a bitmap the sign is painted directly and nothing is stored, so the next draw
        // tries again.
        if (!picture) {
            paintNameSign(canvas, paint, text, x, y, s);
            return;
        }
        {
            // Whole-pixel offsets, so each letter rounds as it would on the
            // frame at a whole-pixel position.
            gfx::Canvas pc = picture->beginDraw();
            // Handing over (-left, -top) as the tile's corner moves the box's own corner to pixel
            // (0, 0). In the example the corner is (9, 76), which puts the baseline at row 20 of
            // 33 and the text's centre at column 34 of 69. The block ends the canvas's life before
            // the bitmap is moved to the shelf.
            paintNameSign(pc, paint, text, static_cast<float>(-left), static_cast<float>(-top), s);
        }
        // The key and the bitmap are moved from here on; only the returned entry may be used.
        found = signPictures().add(std::move(look), left, top, std::move(picture));
    }
    // Adding the stored offsets undoes the shift made while painting, so the text's centre falls
    // at x + 0.5 s again. The colours are already in the picture, so no paint is passed.
    canvas.drawBitmap(*found->bitmap, x + static_cast<float>(found->left), y + static_cast<float>(found->top), nullptr);
}

// The one drawer of the object's kind. The kinds are grouped by the file
// their drawers live in, one block per family; a kind whose drawer does not
// exist yet shows only the generic extras. The look functions above give
// the variant arguments of kinds that share a drawer.
void drawKind(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
              float windStrength, float windDir, Season season, float snow, bool nearPlayer) {
    switch (o.type) {
    // Wild plants, rocks and plain trees: world_object_draw_nature.cpp.
    case OT::TREE: drawTree(o, canvas, paint, x, y, s, windStrength, windDir, season, snow); break;
    case OT::ROCK: drawRock(o, canvas, paint, x, y, s); break;
    case OT::BUSH: drawBush(o, canvas, paint, x, y, s, windStrength, windDir, season, snow); break;
    case OT::COPPER_ROCK: drawOreRock(o, canvas, paint, x, y, s, OreKind::Copper); break;
    case OT::SILVER_ROCK: drawOreRock(o, canvas, paint, x, y, s, OreKind::Silver); break;
    case OT::GOLD_ROCK: drawOreRock(o, canvas, paint, x, y, s, OreKind::Gold); break;
    case OT::WILD_WHEAT: drawWildWheat(o, canvas, paint, x, y, s, windStrength, windDir); break;
    case OT::WILD_CARROT: drawWildCarrot(o, canvas, paint, x, y, s); break;
    case OT::WILD_POTATO: drawWildPotato(o, canvas, paint, x, y, s); break;
    case OT::FIR_TREE: drawFirTree(o, canvas, paint, x, y, s, windStrength, windDir, snow); break;
    // The three mushrooms share one drawer and differ only in the variant number at the end.
    case OT::MUSHROOM_AMANITA: drawMushroom(o, canvas, paint, x, y, s, 0); break;
    case OT::MUSHROOM_BOLETE: drawMushroom(o, canvas, paint, x, y, s, 1); break;
    case OT::MUSHROOM_CHANTERELLE: drawMushroom(o, canvas, paint, x, y, s, 2); break;
    case OT::FLOWER_RED:
    case OT::FLOWER_YELLOW:
    case OT::FLOWER_BLUE:
    case OT::FLOWER_WHITE: {
        // Worked out on each draw because the colours depend on the flower's age as well as its
        // kind.
        FlowerLook const look = flowerLook(o);
        drawFlower(o, canvas, paint, x, y, s, look.petal, look.highlight, windStrength, windDir);
        break;
    }
    case OT::STUMP: drawStump(o, canvas, paint, x, y, s); break;

    // Tiered and fruit trees: world_object_draw_trees.cpp.
    case OT::BIRCH_TREE: drawBirchTree(o, canvas, paint, x, y, s, windStrength, windDir, season, snow); break;
    case OT::OAK_TREE: drawOakTree(o, canvas, paint, x, y, s, windStrength, windDir, season, snow); break;
    case OT::MAPLE_TREE: drawMapleTree(o, canvas, paint, x, y, s, windStrength, windDir, season, snow); break;
    case OT::WEEPING_WILLOW:
        drawWeepingWillow(o, canvas, paint, x, y, s, windStrength, windDir, season, snow);
        break;
    case OT::FRUIT_TREE_APPLE:
    case OT::FRUIT_TREE_PEAR:
    case OT::FRUIT_TREE_CHERRY:
    case OT::FRUIT_TREE_PLUM: {
        FruitLook const look = fruitLook(o.type);
        drawFruitTree(o, canvas, paint, x, y, s, windStrength, windDir, look.fruit, look.highlight, season, snow);
        break;
    }

    // Animal buildings (nearPlayer is theirs): world_object_draw_barns.cpp.
    case OT::CHICKEN_COOP: drawChickenCoop(o, canvas, paint, x, y, s, season, snow); break;
    // The coop above takes no nearPlayer; the four larger animal buildings do.
    case OT::COW_BARN: drawCowBarn(o, canvas, paint, x, y, s, season, snow, nearPlayer); break;
    case OT::PIG_BARN: drawPigBarn(o, canvas, paint, x, y, s, season, snow, nearPlayer); break;
    case OT::SHEEP_PEN: drawSheepPen(o, canvas, paint, x, y, s, season, snow, nearPlayer); break;
    case OT::HORSE_STABLE: drawHorseStable(o, canvas, paint, x, y, s, season, snow, nearPlayer); break;

    // Crafting benches, fire workshops, hut, chest and well:
    // world_object_draw_buildings.cpp.
    case OT::HUT: drawHut(o, canvas, paint, x, y, s); break;
    case OT::WORKBENCH: drawWorkbench(o, canvas, paint, x, y, s); break;
    case OT::FURNACE: drawFurnace(o, canvas, paint, x, y, s); break;
    case OT::CHEST: drawChest(o, canvas, paint, x, y, s); break;
    case OT::TEXTILE_BENCH: drawTextileBench(o, canvas, paint, x, y, s); break;
    case OT::WELL: drawWell(o, canvas, paint, x, y, s); break;
    case OT::BLACKSMITH: drawBlacksmith(o, canvas, paint, x, y, s); break;
    case OT::CAMPFIRE: drawCampfire(o, canvas, paint, x, y, s); break;
    case OT::CARPENTER: drawCarpenter(o, canvas, paint, x, y, s); break;
    case OT::ROASTERY: drawRoastery(o, canvas, paint, x, y, s); break;
    case OT::JEWELRY_BENCH: drawJewelryBench(o, canvas, paint, x, y, s); break;
    case OT::ALCHEMY_BENCH: drawAlchemyBench(o, canvas, paint, x, y, s); break;

    // Lights and small props: world_object_draw_props.cpp.
    case OT::LOOT_BAG: drawLootBag(o, canvas, paint, x, y, s); break;
    case OT::SPRINKLER:
    case OT::COPPER_SPRINKLER:
    case OT::SILVER_SPRINKLER:
    case OT::BRASS_SPRINKLER:
    case OT::GOLD_SPRINKLER: {
        // Only the colours are used here; the look's radius is for the range diamond, which has
        // been drawn by now.
        SprinklerLook const look = sprinklerLook(o.type);
        drawSprinkler(o, canvas, paint, x, y, s, look.body, look.dark);
        break;
    }
    case OT::TORCH: drawTorch(o, canvas, paint, x, y, s); break;
    case OT::BONFIRE: drawBonfire(o, canvas, paint, x, y, s); break;
    case OT::LANTERN_IRON:
    case OT::LANTERN_GOLD: {
        LanternLook const look = lanternLook(o.type);
        drawStreetLamp(o, canvas, paint, x, y, s, look.body, look.light, look.dark, look.glow);
        break;
    }

    // Fences, walls, gates and tesla coils: world_object_draw_fences.cpp.
    case OT::FENCE: drawFence(o, canvas, paint, x, y, s); break;
    case OT::FENCE_CORNER: drawFenceCorner(o, canvas, paint, x, y, s); break;
    case OT::GATE: drawGate(o, canvas, paint, x, y, s); break;
    // The first flag picks brick over iron, the second the corner piece over the straight one.
    case OT::WALL_IRON: drawWall(o, canvas, paint, x, y, s, false, false); break;
    case OT::WALL_IRON_CORNER: drawWall(o, canvas, paint, x, y, s, false, true); break;
    case OT::WALL_BRICK: drawWall(o, canvas, paint, x, y, s, true, false); break;
    case OT::WALL_BRICK_CORNER: drawWall(o, canvas, paint, x, y, s, true, true); break;
    case OT::WALL_GATE: drawWallGate(o, canvas, paint, x, y, s); break;
    case OT::TESLA_COIL:
    case OT::TESLA_COIL_2:
    case OT::TESLA_COIL_3: drawTeslaCoil(o, canvas, paint, x, y, s); break;

    // Traps: world_object_draw_traps.cpp.
    case OT::TRAP: drawTrap(o, canvas, paint, x, y, s); break;
    case OT::BEAR_TRAP: drawBearTrap(o, canvas, paint, x, y, s); break;
    // The flag is true for the salmon trap and false for the crab trap.
    case OT::FISH_TRAP_SALMON: drawFishTrap(o, canvas, paint, x, y, s, true); break;
    case OT::FISH_TRAP_CRAB: drawFishTrap(o, canvas, paint, x, y, s, false); break;

    // House, windmill and bee hive: world_object_draw_house.cpp.
    case OT::HOUSE: drawHouse(o, canvas, paint, x, y, s, season, snow); break;
    case OT::WINDMILL: drawWindmill(o, canvas, paint, x, y, s, windStrength); break;
    case OT::BEE_HIVE: drawBeeHive(o, canvas, paint, x, y, s); break;

    // Merchant stalls and the quest robot: world_object_draw_npcs.cpp.
    case OT::SHOP_NPC: drawShopNpc(o, canvas, paint, x, y, s); break;
    case OT::QUEST_ROBOT: drawQuestRobot(o, canvas, paint, x, y, s); break;
    case OT::JEWELER_NPC: drawJewelerNpc(o, canvas, paint, x, y, s); break;
    case OT::WOOD_NPC: drawWoodNpc(o, canvas, paint, x, y, s); break;
    case OT::COOK_NPC: drawCookNpc(o, canvas, paint, x, y, s); break;
    case OT::ARMORER_NPC: drawArmorerNpc(o, canvas, paint, x, y, s); break;

    // Game machines, socket bench, mine entrance, trophy, job board and
    // teleporter: world_object_draw_machines.cpp.
    case OT::ARCADE: drawArcade(o, canvas, paint, x, y, s); break;
    case OT::SLOT_MACHINE: drawSlotMachine(o, canvas, paint, x, y, s); break;
    case OT::MORRIS_MACHINE: drawMorrisMachine(o, canvas, paint, x, y, s); break;
    case OT::BASKETBALL_MACHINE: drawBasketballMachine(o, canvas, paint, x, y, s); break;
    case OT::SOCKET_BENCH: drawSocketBench(o, canvas, paint, x, y, s); break;
    case OT::MINE_ENTRANCE: drawMineEntrance(o, canvas, paint, x, y, s); break;
    case OT::TROPHY_STATUE: drawTrophyStatue(o, canvas, paint, x, y, s); break;
    case OT::JOB_BOARD: drawJobBoard(o, canvas, paint, x, y, s); break;
    case OT::TELEPORTER: drawTeleporter(o, canvas, paint, x, y, s); break;

    // A kind without a case passes silently, so a new kind needs its line added by hand.
    default: break;
    }
}

}  // namespace

std::uint32_t lerpC(std::uint32_t a, std::uint32_t b, float t) {
    auto channel = [&](int shift) {
        float const ca = static_cast<float>((a >> shift) & 255u);
        float const cb = static_cast<float>((b >> shift) & 255u);
        // The mask wraps rather than clamps: blending 200 towards 250 with t = 2 gives 300, which
        // comes out as 44. Callers therefore have to keep t within 0 to 1.
        return (static_cast<std::uint32_t>(static_cast<int>(ca * (1.0f - t) + cb * t)) & 255u) << shift;
    };
    // The alpha of both inputs is ignored.
    return 0xff000000u | channel(16) | channel(8) | channel(0);
}

// Writes to band only when it returns true; otherwise the caller's value stays as it was.
bool genericSnowBand(ObjectType type, SnowBand* band) {
    KindLooks const& looks = kindLooks(type);
    if (!looks.hasSnowBand()) return false;
    *band = looks.snow;
    return true;
}

// Translated anew on each call, so a change of language shows at the next draw.
std::string nameSignText(ObjectType type) {
    KindLooks const& looks = kindLooks(type);
    return looks.signKey != nullptr ? i18n::tr(looks.signKey, looks.signDe) : std::string();
}

FlowerLook flowerLook(WorldObject const& flower) {
    static constexpr FlowerLook kFresh[] = {
        {0xffdc3737u, 0xffff7878u},  // red
        {0xffdcbe1eu, 0xfffff064u},  // yellow
        {0xff3c64d2u, 0xff78aaffu},  // blue
        {0xffc8c8c8u, 0xfff5f5f5u},  // white
    };
    // The table is indexed by distance from FLOWER_RED, so the four flower kinds must stay
    // consecutive and in the table's order. The clamp keeps any other kind inside the table, as
    // red or white.
    int const row = std::clamp(toInt(flower.type) - toInt(OT::FLOWER_RED), 0, 3);
    FlowerLook const& fresh = kFresh[row];
    float const w = flower.wiltFrac(12, 8);
    // Halfway wilted, the red petal 0xffdc3737 becomes 0xffb44d34.
    return {lerpC(fresh.petal, 0xff8c6432u, w), lerpC(fresh.highlight, 0xffa0783cu, w)};
}

FruitLook fruitLook(ObjectType fruitTree) {
    switch (fruitTree) {
    case OT::FRUIT_TREE_PEAR: return {0xffb4c832u, 0xffd2e650u};
    case OT::FRUIT_TREE_CHERRY: return {0xffa01428u, 0xffc81e32u};
    case OT::FRUIT_TREE_PLUM: return {0xff64288cu, 0xff823caau};
    default: return {0xffc8281eu, 0xfff03c28u};  // apple
    }
}

// The colours are set here, but the radius comes from the kind's own table row, so a changed range
// needs no edit in this function. Other kinds get a radius of 0 and fully transparent colours.
SprinklerLook sprinklerLook(ObjectType sprinkler) {
    switch (sprinkler) {
    case OT::SPRINKLER: return {0xffa09b91u, 0xff787369u, kindInfo(sprinkler).sprinklerRadius};
    case OT::COPPER_SPRINKLER: return {0xffc37837u, 0xff9b5a23u, kindInfo(sprinkler).sprinklerRadius};
    case OT::SILVER_SPRINKLER: return {0xffc8cdd7u, 0xffa0a5afu, kindInfo(sprinkler).sprinklerRadius};
    case OT::BRASS_SPRINKLER: return {0xffc8af3cu, 0xffa08c28u, kindInfo(sprinkler).sprinklerRadius};
    case OT::GOLD_SPRINKLER: return {0xffe6c832u, 0xffbea01eu, kindInfo(sprinkler).sprinklerRadius};
    default: return {0u, 0u, 0};
    }
}

// Any kind but the gold lantern gets the iron look.
LanternLook lanternLook(ObjectType lantern) {
    if (lantern == OT::LANTERN_GOLD) return {0xffa07828u, 0xffe6b446u, 0xff6e5014u, 0xfffff3b0u};
    return {0xff37373eu, 0xff5a5a64u, 0xff282830u, 0xffffe08au};
}

void drawSnowCap(gfx::Canvas& canvas, gfx::Paint& paint, float bx, float by, float s, float snow, float widthFactor,
                 float heightFactor) {
    // Alpha rises evenly from 0 at a cover of 0.2, through 90 at 0.6, to 180 at full cover, so the
    // band stays partly see-through.
    int const a = std::clamp(static_cast<int>((snow - 0.2f) / 0.8f * 180.0f), 0, 180);
    if (a == 0) return;
    float const c = bx + 0.5f * s;
    float const top = by + 0.08f * s;
    paint.style = gfx::Paint::Fill;
    paint.color = gfx::withAlpha(0xe6ebf2u, a);
    // Widening works from the centre, so a widthFactor above 1 overhangs both sides equally. The
    // height follows the snow: cover 0.5 with a factor of 0.2 on a 50 pixel tile gives 5 pixels.
    canvas.drawRect(c - 0.5f * widthFactor * s, top, c + 0.5f * widthFactor * s, top + snow * heightFactor * s, paint);
}

void drawOutOfOrderOverlay(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
    float const p = std::sin(3.0f * o.animClock);
    bool const small = isFenceOrFenceGate(o.type) || isSprinkler(o.type);
    // The pulse runs between 0.8 and 1.0 of full size. On a 50 pixel tile the text size thus
    // swings from 22.5 to about 28, or from 16 to 20 for the small kinds.
    float const z = (small ? 0.32f : 0.45f) * s * (0.9f + 0.1f * p);
    float const lift = (small ? 0.3f : 0.6f) * s;
    static std::string const kWrench = "\U0001F527";
    paint.align = gfx::Paint::Center;
    paint.textSize = 1.25f * z;
    // The dark copy goes first, a little right and down, as a shadow under the coloured one.
    paint.color = 0xc8000000u;
    maplabel::draw(canvas, paint, kWrench, x + 0.5f * s + 0.025f * s, y - lift + 0.025f * s);
    paint.color = 0xffffc878u;
    maplabel::draw(canvas, paint, kWrench, x + 0.5f * s, y - lift);
    // Set to left outright, not restored to what the caller had.
    paint.align = gfx::Paint::Left;
}

void drawWorldObject(WorldObject const& o, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s,
                     float windStrength, float windDir, Season season, float snow, bool showRanges, bool nearPlayer) {
    // Keeps numbers outside the list of kinds away from the table lookups below.
    if (toInt(o.type) < 0 || toInt(o.type) >= kObjectTypeCount) return;
    if (showRanges && isSprinkler(o.type)) drawRangeDiamond(canvas, paint, x, y, s, sprinklerLook(o.type).radius, o.animClock);

    drawKind(o, canvas, paint, x, y, s, windStrength, windDir, season, snow, nearPlayer);

    // The band's threshold is read only after genericSnowBand has filled it, so the two halves of
    // the condition must keep their order.
    SnowBand band{};
    if (genericSnowBand(o.type, &band) && snow > band.above)
        drawSnowCap(canvas, paint, x + band.shiftTiles * s, y - band.liftTiles * s, s, snow, band.widthFactor,
                    band.heightFactor);

    // The sign comes after the snow so that the band cannot cover its letters.
    std::string const sign = nameSignText(o.type);
    if (!sign.empty()) drawNameSign(canvas, paint, sign, x, y, s);

    // Last of all, so the wrench lies over the snow and the sign.
    if (o.outOfOrder()) drawOutOfOrderOverlay(o, canvas, paint, x, y, s);
    // Later drawing with the same paint starts from fill, whatever style the kind's drawer left
    // behind.
    paint.style = gfx::Paint::Fill;
}

}  // namespace game
