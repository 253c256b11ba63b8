/*
 * Draws the player as coloured rectangles on a grid 10 units wide and 16 high, from the worn items
 * and a pose. drawPlayer turns the walk phase into leg and arm swings, adds the bob and picks the
 * front, back or side view; facing right is the side view mirrored. The views paint from back to
 * front, so a later rectangle covers an earlier one and the order of calls is part of the picture.
 * Colours come from the item tables, and a running heal flash is laid over the finished figure.
 */
#include "game/view/player_figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/paint.h"

namespace game {

namespace {

constexpr std::uint32_t kHair = 0xffa04b12u;
constexpr std::uint32_t kBow = 0xffd23755u;  // also the hair tie
constexpr std::uint32_t kSkin = 0xffffd7afu;
// Alpha 0x55 is a third, so the skin has to be painted first to show through.
constexpr std::uint32_t kCheeks = 0x55ff8769u;
constexpr std::uint32_t kBrows = 0xff1c0e37u;
constexpr std::uint32_t kEyes = 0xff321e82u;
constexpr std::uint32_t kEyeHighlight = 0xffffffffu;
constexpr std::uint32_t kNose = 0xffd7a57du;
constexpr std::uint32_t kMouth = 0xffd75a58u;
constexpr std::uint32_t kApron = 0xfff5eed7u;
constexpr std::uint32_t kEar = 0xfff0be9bu;
constexpr std::uint32_t kHatBand = 0xff966e19u;
constexpr std::uint32_t kChain = 0xb4c8b464u;

struct Wear {
    ItemType type;
    std::uint32_t color;
};

constexpr Wear kDresses[] = {
    {ItemType::SHIRT, 0xff4b9b50u},
    {ItemType::FUR_VEST, 0xff825528u},
    {ItemType::BEAR_COAT, 0xff5a3719u},
    {ItemType::WOOL_VEST, 0xffb4a082u},
};
constexpr Wear kLegs[] = {
    {ItemType::BEAR_PANTS, 0xff4b3016u},
    {ItemType::WOOL_PANTS, 0xffaa9b7du},
    {ItemType::PANTS, 0xff303a64u},
};
constexpr Wear kShoes[] = {
    {ItemType::BOOTS, 0xff503012u},
    {ItemType::BEAR_BOOTS, 0xff41260cu},
    {ItemType::ICE_SKATES, 0xffb4c8dcu},
    {ItemType::WOOL_SOCKS, 0xffbeaf96u},
};
constexpr Wear kHats[] = {
    {ItemType::BEAR_HAT, 0xff553214u},
    {ItemType::WOOL_HAT, 0xffb9a582u},
};
constexpr Wear kNecklaces[] = {
    {ItemType::BEAR_TOOTH_NECKLACE, 0xffe6dcbeu},
    {ItemType::COPPER_NECKLACE, 0xffc86428u},
    {ItemType::SILVER_NECKLACE, 0xffc8d7ebu},
    {ItemType::GOLD_NECKLACE, 0xffffd21eu},
    {ItemType::AMBER_PENDANT, 0xffffaa28u},
    {ItemType::LUCKY_CHARM, 0xff3cc850u},
};

// The first row that matches the worn item wins, and an item without a row gives the fallback. HAT
// has no row in kHats, so it takes hatColor's fallback; neckGemColor's fallback of 0 tells the
// front view to draw no necklace.
template <std::size_t N>
std::uint32_t wornColor(Player const& player, EquipSlot slot, Wear const (&table)[N], std::uint32_t fallback) {
    ItemType const worn = player.equippedType(slot);
    for (Wear const& row : table)
        if (row.type == worn) return row.color;
    return fallback;
}

// The figure's grid: rectangles in grid units from the figure's corner.
struct Grid {
    gfx::Canvas& canvas;
    gfx::Paint& paint;
    float x;
    float y;
    float unit;

    // Coordinates may leave the grid: the hat's crown starts at -2.8, which at unit 4 is 11.2
    // pixels above y. The paint's style is not set here, so the caller must hand it over filling.
    void rect(std::uint32_t colour, float l, float t, float r, float b) const {
        paint.color = colour;
        canvas.drawRect(x + l * unit, y + t * unit, x + r * unit, y + b * unit, paint);
    }
};

void drawHair(Grid const& g) {
    g.rect(kHair, 2, 0, 8, 2.5f);
    g.rect(kHair, 1, 1.5f, 3, 5.5f);
    g.rect(kHair, 7, 1.5f, 9, 5.5f);
}

void drawHat(Grid const& g, Player const& player) {
    std::uint32_t const c = hatColor(player);
    g.rect(c, -0.5f, 0.5f, 10.5f, 2.2f);
    g.rect(c, 2.2f, -2.8f, 7.8f, 0.5f);
    // The band covers the crown's lowest half unit, so it has to follow the crown.
    g.rect(kHatBand, 2.2f, 0, 7.8f, 0.5f);
}

void drawDress(Grid const& g, std::uint32_t dress) {
    g.rect(dress, 2, 6, 8, 11);
    g.rect(dress, 1, 9.5f, 9, 12);
}

// The tool of a gathering hit, turning about the hand.
void drawToolSwing(Grid const& g, Player const& player, float armSwing) {
    ItemType tool;
    float angle;
    float const p0 = std::clamp(player.swingProgress, 0.0f, 1.0f);
    // Squaring makes the swing start slowly and speed up: at progress 0.5 p is 0.25, and the axe
    // has turned 33.75 of its 135 degrees.
    float const p = p0 * p0;
    switch (player.swingTool) {
        case 0:
            tool = ItemType::AXE;
            angle = -135.0f * p;
            break;
        case 1:
            tool = ItemType::PICKAXE;
            angle = -135.0f * p;
            break;
        case 2:
            tool = ItemType::SCYTHE;
            angle = 20.0f - 140.0f * p;
            break;
        default:
            // Leaves before the canvas or paint is touched, and before the unset tool and angle
            // could be read.
            return;
    }
    // The pivot is the middle of the arm's lower edge as drawPlayerSide draws it: x from 1 to 3,
    // bottom at 10 + 2 * as. The two must change together or the tool leaves the hand.
    float const handX = g.x + 2 * g.unit;
    float const handY = g.y + (10 + 2 * armSwing) * g.unit;
    // Size and alignment are put back for the caller; the colour is not, since Grid::rect sets its
    // own for each rectangle.
    float const savedSize = g.paint.textSize;
    int const savedAlign = g.paint.align;
    g.canvas.save();
    g.canvas.rotate(angle, handX, handY);
    g.paint.color = 0xffffffffu;
    g.paint.textSize = 7 * g.unit;
    g.paint.align = gfx::Paint::Center;
    g.canvas.drawText(itemInfo(tool).icon, handX, handY - 1.4f * g.unit, g.paint);
    g.paint.textSize = savedSize;
    g.paint.align = savedAlign;
    g.canvas.restore();
}

void drawHealFlash(Player const& player, HealFlashRise& heal, gfx::Canvas& canvas, gfx::Paint& paint, float x,
                   float y, float unit) {
    // A changed count or a timer that went up means a new heal, so the number starts again from
    // the figure's top even while the last one is still showing.
    if (player.healFlashes != heal.flash || player.healFlashTimer > heal.timer) heal.rise = 0.0f;
    heal.flash = player.healFlashes;
    heal.timer = player.healFlashTimer;
    // The rise grows by the call and not by time: at unit 4 each draw adds 0.192 pixels, so the
    // speed follows the frame rate.
    heal.rise += 0.048f * unit;
    std::uint32_t box, text;
    if (player.healFlashTimer > 0.5f) {
        box = 0x4850ff50u;
        text = 0xb450ff50u;
    } else {
        // The fade starts where the fixed colours end: at timer 0.5 a is 180 (0xb4) and the box
        // gets 72 (0x48); at 0.25 they are 90 and 36.
        int const a = static_cast<int>(player.healFlashTimer * 2 * 180);
        box = gfx::withAlpha(0x50ff50u, static_cast<int>(static_cast<float>(a) * 0.4f));
        text = gfx::withAlpha(0x50ff50u, a);
    }
    Grid{canvas, paint, x, y, unit}.rect(box, 0, 0, 10, 16);
    paint.color = text;
    paint.textSize = 5 * unit;
    paint.align = gfx::Paint::Center;
    canvas.drawText("+" + std::to_string(player.healFlashAmount), x + 5 * unit, y - heal.rise, paint);
    paint.align = gfx::Paint::Left;
}

}  // namespace

std::uint32_t dynDress(Player const& player) { return wornColor(player, EquipSlot::CHEST, kDresses, 0xff5284d7u); }

std::uint32_t dynLegs(Player const& player) { return wornColor(player, EquipSlot::LEGS, kLegs, kSkin); }

std::uint32_t dynShoe(Player const& player) { return wornColor(player, EquipSlot::FEET, kShoes, 0xff482e16u); }

std::uint32_t hatColor(Player const& player) { return wornColor(player, EquipSlot::HEAD, kHats, 0xffc8b450u); }

std::uint32_t neckGemColor(Player const& player) { return wornColor(player, EquipSlot::NECK, kNecklaces, 0u); }

// A head item outside this list is not drawn as a hat, so a new hat needs an entry here as well as
// its colour in kHats.
bool hasHat(Player const& player) {
    ItemType const worn = player.equippedType(EquipSlot::HEAD);
    return worn == ItemType::HAT || worn == ItemType::BEAR_HAT || worn == ItemType::WOOL_HAT;
}

PlayerPose poseOf(Player const& player) { return {player.faceDir, player.walking, player.walkPhase}; }

void drawPlayer(Player const& player, HealFlashRise& heal, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y,
                float unit) {
    drawPlayer(player, poseOf(player), heal, canvas, paint, x, y, unit);
}

// The pose overrides only facing and walk; clothes, bob, tool swing and heal flash still come from
// the player.
void drawPlayer(Player const& player, PlayerPose pose, HealFlashRise& heal, gfx::Canvas& canvas, gfx::Paint& paint,
                float x, float y, float unit) {
    // A phase of 1 is a full stride. At 0.25 s is 1, so the legs swing by 1 and the arms by -0.6,
    // against them; standing gives 0 for both.
    float const s = pose.walking ? std::sin(2.0f * std::numbers::pi_v<float> * pose.walkPhase) : 0.0f;
    float const legSwing = s;
    float const armSwing = -0.6f * s;
    // Added before any drawing, so the heal flash bobs with the figure.
    y += player.bobOffset;
    switch (pose.facing) {
        case FaceDir::UP:
            drawPlayerBack(player, canvas, paint, x, y, unit, legSwing, armSwing);
            break;
        case FaceDir::LEFT:
            drawPlayerSide(player, canvas, paint, x, y, unit, legSwing, armSwing, true);
            break;
        case FaceDir::RIGHT:
            canvas.save();
            // Mirrors about the centre line, 5 units from x: an edge at 1 lands at 9. The restore
            // comes before the heal flash, whose number would otherwise read backwards.
            canvas.scale(-1, 1, x + 5 * unit, y);
            drawPlayerSide(player, canvas, paint, x, y, unit, legSwing, armSwing, false);
            canvas.restore();
            break;
        case FaceDir::DOWN:
        default:
            drawPlayerFront(player, canvas, paint, x, y, unit, legSwing, armSwing);
            break;
    }
    if (player.healFlashTimer > 0) drawHealFlash(player, heal, canvas, paint, x, y, unit);
}

void drawPlayerFront(Player const& player, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float unit,
                     float ls, float as) {
    Grid const g{canvas, paint, x, y, unit};
    drawHair(g);
    // The bow sits where the hat's crown would be, so only one of them is drawn.
    if (hasHat(player)) {
        drawHat(g, player);
    } else {
        g.rect(kBow, 2.5f, -1, 4.5f, 1.5f);
        g.rect(kBow, 5.5f, -1, 7.5f, 1.5f);
        g.rect(kBow, 4.5f, -0.5f, 5.5f, 1);
    }
    // The face follows the hat and covers the brim from 1.5 down between x 2 and 8.
    g.rect(kSkin, 2, 1.5f, 8, 6);
    g.rect(kCheeks, 2, 3.8f, 3.8f, 5.2f);
    g.rect(kCheeks, 6.2f, 3.8f, 8, 5.2f);
    g.rect(kBrows, 2.8f, 2.2f, 5, 2.8f);
    g.rect(kBrows, 5, 2.2f, 7.2f, 2.8f);
    g.rect(kEyes, 3, 2.8f, 4.8f, 4.2f);
    g.rect(kEyes, 5.2f, 2.8f, 7, 4.2f);
    g.rect(kEyeHighlight, 3, 2.8f, 3.8f, 3.4f);
    g.rect(kEyeHighlight, 5.2f, 2.8f, 6, 3.4f);
    g.rect(kNose, 4, 4.1f, 4.6f, 4.5f);
    g.rect(kNose, 5.4f, 4.1f, 6, 4.5f);
    g.rect(kMouth, 3.8f, 4.8f, 6.2f, 5.3f);
    g.rect(kMouth, 3.3f, 4.6f, 3.8f, 5);
    g.rect(kMouth, 6.2f, 4.6f, 6.7f, 5);
    std::uint32_t const gem = neckGemColor(player);
    // Drawn before the dress, which starts at 6 and hides the chain's lower half.
    if (gem != 0) g.rect(kChain, 4.2f, 5.8f, 5.8f, 6.2f);
    drawDress(g, dynDress(player));
    g.rect(kApron, 3.5f, 6, 6.5f, 7.5f);
    g.rect(kApron, 3.5f, 7.5f, 6.5f, 10.5f);
    // The necklace's gem hangs over the apron, so each necklace shows its colour.
    if (gem != 0) g.rect(gem, 4.5f, 6.2f, 5.5f, 7.1f);
    // Arm and leg on one side move against each other: with ls 1 and as -0.6 the left arm rises
    // 0.9 while the left leg reaches down to 16.5.
    g.rect(kSkin, 0, 6.5f + 1.5f * as, 2, 10 + 1.5f * as);
    g.rect(kSkin, 8, 6.5f - 1.5f * as, 10, 10 - 1.5f * as);
    std::uint32_t const legs = dynLegs(player);
    g.rect(legs, 3, 12, 5, 15.5f + ls);
    g.rect(legs, 5, 12, 7, 15.5f - ls);
    std::uint32_t const shoe = dynShoe(player);
    // Each shoe moves with its leg and covers the leg's last unit, so no gap opens during a step.
    g.rect(shoe, 2.5f, 14.5f + ls, 5.5f, 16 + ls);
    g.rect(shoe, 4.5f, 14.5f - ls, 7.5f, 16 - ls);
}

void drawPlayerBack(Player const& player, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float unit,
                    float ls, float as) {
    Grid const g{canvas, paint, x, y, unit};
    drawHair(g);
    if (hasHat(player)) drawHat(g, player);
    drawDress(g, dynDress(player));
    // Both hair pieces come after the hat and dress: the braid hangs over the dress down to 11,
    // and the head covers the brim from 1.5 down.
    g.rect(kHair, 3.5f, 5, 6.5f, 11);  // braid
    g.rect(kHair, 2, 1.5f, 8, 6);      // back of the head
    // The swing signs are the reverse of the front view's, because from behind each limb appears
    // on the other side; every limb so keeps its phase when the player turns.
    g.rect(kSkin, 0, 6.5f - 1.5f * as, 2, 10 - 1.5f * as);
    g.rect(kSkin, 8, 6.5f + 1.5f * as, 10, 10 + 1.5f * as);
    std::uint32_t const legs = dynLegs(player);
    g.rect(legs, 3, 12, 5, 15.5f - ls);
    g.rect(legs, 5, 12, 7, 15.5f + ls);
    std::uint32_t const shoe = dynShoe(player);
    g.rect(shoe, 2.5f, 14.5f - ls, 5.5f, 16 - ls);
    g.rect(shoe, 4.5f, 14.5f + ls, 7.5f, 16 + ls);
}

// The face lies toward low x, so this draws the figure facing left; drawPlayer's mirror makes the
// other side.
void drawPlayerSide(Player const& player, gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float unit,
                    float ls, float as, bool /*facingLeft*/) {
    Grid const g{canvas, paint, x, y, unit};
    g.rect(kHair, 6.5f, 2.5f, 9, 10.5f);
    g.rect(kHair, 2.5f, 0, 7.5f, 2.5f);
    g.rect(kHair, 6.5f, 1, 8.5f, 6);
    if (hasHat(player)) drawHat(g, player);
    g.rect(kSkin, 2.5f, 1.5f, 7, 6);
    g.rect(kSkin, 2, 3.2f, 2.5f, 4.5f);
    g.rect(kEar, 6.5f, 3, 7.5f, 4.5f);
    g.rect(kCheeks, 2.5f, 3.8f, 4.5f, 5.1f);
    g.rect(kBrows, 2.8f, 2.2f, 4.5f, 2.8f);
    g.rect(kEyes, 3, 2.8f, 4.5f, 3.9f);
    g.rect(kEyeHighlight, 3, 2.8f, 3.7f, 3.4f);
    g.rect(kMouth, 2.4f, 4.8f, 3.6f, 5.2f);
    std::uint32_t const dress = dynDress(player);
    g.rect(dress, 2.5f, 6, 7.5f, 11.5f);
    g.rect(dress, 1.5f, 10, 8, 12);
    g.rect(kApron, 2.5f, 6.5f, 4.5f, 10.5f);
    g.rect(kSkin, 1, 6.5f + 2 * as, 3, 10 + 2 * as);
    // This is the only view that shows a swing, and -1 means none. The tool comes after the arm,
    // so it lies over the hand, while the legs and shoes are painted later.
    if (player.swingTool != -1) drawToolSwing(g, player, as);
    g.rect(kBow, 6.5f, 5, 9, 6);
    std::uint32_t const legs = dynLegs(player);
    // Seen from the side the stride is half again as large as in the other views: with ls 1 one
    // leg ends at 17 and the other at 14.
    g.rect(legs, 2.5f, 12, 4.5f, 15.5f + 1.5f * ls);
    g.rect(legs, 5, 12, 7, 15.5f - 1.5f * ls);
    std::uint32_t const shoe = dynShoe(player);
    g.rect(shoe, 1, 14.5f + 1.5f * ls, 5, 16 + 1.5f * ls);
    g.rect(shoe, 4.5f, 14.5f - 1.5f * ls, 7.5f, 16 - 1.5f * ls);
}

}  // namespace game
