// What the play screen draws over its HUD: the fence and wall piece panels,
// the button bar over the selected object, the teleport fade and the exit
// dialog. Each stores the rectangles of what it drew for the next press; a
// hidden panel stores size 0, a hidden button a corner far off the view.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "game/build_pieces.h"
#include "game/hotbar.h"
#include "game/player.h"
#include "game/states/playing_state.h"
#include "game/substates/idle_sub_state.h"
#include "game/view/game_view.h"
#include "game/view/hud_draw.h"
#include "game/view/paint_shapes.h"
#include "game/view/world_object_draw.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

using shapes::fillBox;
using shapes::outlineBox;
using shapes::text;

constexpr std::uint32_t kWhite = 0xffffffffu;
constexpr float kHiddenButton = -100000.0f;

// ---- piece panels -------------------------------------------------------

struct PanelLook {
    std::uint32_t outline;
    std::uint32_t arrowFill;
};
constexpr PanelLook kFenceLook{0xff50b450u, 0xff326eb4u};
constexpr PanelLook kWallLook{0xffb48250u, 0xff8c5a32u};
constexpr std::uint32_t kPanelFill = 0xdc0a0a0au;
constexpr std::uint32_t kCountColour = 0xffc8c8a0u;

// One row of a piece panel as it is shown.
struct PanelRow {
    std::string label;
    std::uint32_t labelColour;
    ObjectType preview;
    // Goes into the preview's fenceDir, for wall pieces as well as fences.
    int connection;
    bool remove;  // the dark square and the pickaxe lie over the preview
    int count;    // items of the piece held
};

// The panel centred at the top: arrows at both ends, the piece as it will
// stand, its label and, beside the panel, how many are held. Returns the
// arrows it drew.
PlayingState::PanelArrows drawPiecePanel(gfx::Canvas& canvas, gfx::Paint& paint, PanelLook const& look,
                                         PanelRow const& row, float vw, float u, float clockBottom) {
    // One side length serves the panel's height and both square arrows.
    float const b = 8.0f * u;
    // Under the HUD's top buttons, and under the clock where it stands below them.
    float const top = std::max(14.0f * u, clockBottom + u);
    // The size must be set before measuring, as measureText works with the paint's current size.
    // With b = 8u the panel is the label plus 31.2u: the label starts 20.2u from the left edge and
    // the right arrow 23.2u plus the label's width, which leaves a 3u gap on both sides of the
    // text.
    paint.textSize = 3.5f * u;
    float const w = paint.measureText(row.label) + 3.9f * b;
    float const left = (vw - w) / 2.0f;
    float const right = left + w;
    fillBox(canvas, paint, kPanelFill, left, top, right, top + b);
    outlineBox(canvas, paint, look.outline, 1.2f * u, left, top, right, top + b);

    PlayingState::PanelArrows const arrows{left, right - b, top, b, b};
    for (float x : {arrows.leftX, arrows.rightX}) {
        fillBox(canvas, paint, look.arrowFill, x, top, x + b, top + b);
        // The exact float comparison works because x is a plain copy of one of the two stored
        // corners.
        text(canvas, paint, gui::square(x, top, b), x == arrows.leftX ? "◀" : "▶", x + 0.5f * b, top + 0.7f * b, 5.0f * u, kWhite,
             gfx::Paint::Center);
    }

    // A stand-in of the piece, living for this draw only.
    float const px = left + b + 2.0f * u;
    float const py = top + 0.05f * b;
    float const ps = 0.9f * b;
    {
        auto box = gui::textBox(canvas, gui::square(px, py, ps));
        WorldObject preview(row.preview, 0, 0);
        preview.fenceDir = row.connection;
        preview.constructionDaysLeft = 0;
        drawWorldObject(preview, canvas, paint, px, py, ps, 0.0f, 0.0f, Season::Spring, 0.0f, false, true);
    }
    // Drawn after the preview and with a translucent fill, so the wall piece still shows through
    // under the pickaxe.
    if (row.remove) {
        fillBox(canvas, paint, 0x9614100cu, px, py, px + ps, py + ps);
        text(canvas, paint, gui::square(px, py, ps), "⛏", px + 0.5f * ps, py + 0.82f * ps, 0.8f * ps, 0xffffd278u, gfx::Paint::Center);
    }

    float const baseline = top + 0.65f * b;
    // The label's box is the space between the preview and the right arrow, not the whole panel.
    text(canvas, paint, {px + ps, top, right - b - px - ps, b}, row.label, px + ps + 3.0f * u, baseline, 3.5f * u,
         row.labelColour);
    std::string const held = "×" + std::to_string(row.count);
    // Set ahead of the text call because the width of the box is measured from the same string at
    // this size.
    paint.textSize = 2.5f * u;
    text(canvas, paint, {right, top, paint.measureText(held) + 3.0f * u, b}, held, right + 2.0f * u, baseline,
         2.5f * u, kCountColour);
    return arrows;
}

// A wall row's label; the wall gate names its shapes after itself.
std::string wallPieceLabel(WallPiece const& row, bool gate) {
    // Only the gate's straight rows are renamed; its other rows keep the label from the piece
    // table.
    if (!gate || row.kind != WallPiece::Wall) return i18n::tr(row.key, row.fallback);
    switch (row.connection) {
    case 0: return i18n::tr("wall.gate_horiz", "Mauertor ↔");
    case 2: return i18n::tr("wall.gate_v_left", "Mauertor ↕ links");
    default: return i18n::tr("wall.gate_v_right", "Mauertor ↕ rechts");
    }
}

// What a wall row previews for the wall item in hand.
ObjectType wallPreview(ItemType item, WallPiece const& row) {
    // A remove row is not a corner, so it previews the straight wall. The gate has a single
    // preview type, whatever the row.
    bool const corner = row.kind == WallPiece::Corner;
    switch (item) {
    case ItemType::WALL_IRON: return corner ? ObjectType::WALL_IRON_CORNER : ObjectType::WALL_IRON;
    case ItemType::WALL_BRICK: return corner ? ObjectType::WALL_BRICK_CORNER : ObjectType::WALL_BRICK;
    default: return ObjectType::WALL_GATE;
    }
}

// ---- selected-object bar ------------------------------------------------


struct BarButton {
    // Points at the play screen member that receives the button's corner, so laying out the bar
    // also records where a press will find it.
    gui::Point* spot;
    std::uint32_t fill;
    std::uint32_t outline;
    char const* glyph;
};

// ---- teleport -------------------------------------------------------------

constexpr int kSparkles = 24;

}  // namespace

void PlayingState::drawFenceBuildHUD(gfx::Canvas& canvas, gfx::Paint& paint) {
    // Cleared before the early returns, so a panel that is hidden this frame leaves no arrows from
    // an earlier one to be pressed.
    fenceArrows.size = 0.0f;
    Player const& player = *view.player;
    if (itemInHand(player) != ItemType::FENCE || !holds(player, ItemType::FENCE)) return;
    // A dynamic_cast of a null pointer gives null, so the panel is also hidden when there is no
    // activity at all.
    if (!dynamic_cast<IdleSubState*>(subState.get())) return;
    FencePiece const& piece = fencePiece(view.fenceVariant);
    PanelRow const row{i18n::tr(piece.key, piece.fallback), 0xff64f078u, piece.type, piece.connection, false,
                       player.itemCount(ItemType::FENCE)};
    fenceArrows = drawPiecePanel(canvas, paint, kFenceLook, row, view.viewWidth, view.uiUnit,
                                 clockArea(view.hud, view.hudLayout.coins, paint, view.viewWidth, view.uiUnit).bottom());
}

void PlayingState::drawWallBuildHUD(gfx::Canvas& canvas, gfx::Paint& paint) {
    // Cleared first for the same reason as the fence arrows.
    wallArrows.size = 0.0f;
    Player const& player = *view.player;
    ItemType const item = itemInHand(player);
    if (item != ItemType::WALL_BRICK && item != ItemType::WALL_IRON && item != ItemType::WALL_GATE) return;
    if (!holds(player, item) || !dynamic_cast<IdleSubState*>(subState.get())) return;
    bool const gate = item == ItemType::WALL_GATE;
    // The gate has its own piece list, so an index chosen with another wall item may lie past its
    // end; the clamp then picks the last piece.
    int const pieces = gate ? kWallGatePieceCount : kWallPieceCount;
    // Held here so that the panel and the placing agree on the piece.
    view.wallVariant = std::clamp(view.wallVariant, 0, pieces - 1);
    WallPiece const& piece = wallVariant(view.wallVariant, gate);
    bool const remove = piece.kind == WallPiece::Remove;
    PanelRow const row{wallPieceLabel(piece, gate),
                       remove ? 0xffffbe8cu : 0xffe6af78u,
                       wallPreview(item, piece),
                       piece.connection,
                       remove,
                       player.itemCount(item)};
    wallArrows = drawPiecePanel(canvas, paint, kWallLook, row, view.viewWidth, view.uiUnit,
                                clockArea(view.hud, view.hudLayout.coins, paint, view.viewWidth, view.uiUnit).bottom());
    // Set only when the panel is drawn; the early returns above leave the previous count standing,
    // so it belongs with arrows of non-zero size.
    wallPieceCount = pieces;
}

// Hides all three buttons first, then gives a place to those the selected object offers. A button
// left out therefore cannot keep a corner from an earlier frame.
void PlayingState::drawObjectBar(gfx::Canvas& canvas, gfx::Paint& paint) {
    float const u = view.uiUnit;
    float const b = 11.0f * u;
    // Stored even when nothing is selected; the hiding is done by the corners, not by the size.
    objectButtonSize = b;
    for (gui::Point* spot : {&rotateButtonPos, &removeButtonPos, &gateButtonPos}) *spot = {kHiddenButton, kHiddenButton};
    WorldObject const* object = selectedObject();
    if (!object) return;
    World const& world = *view.world;
    float const s = static_cast<float>(world.tileSize);
    float const tx = static_cast<float>(object->x()) * s - view.camera.x;
    float const ty = static_cast<float>(object->y()) * s - view.camera.y;

    // A pulse of one second.
    float const wave = std::sin(2.0f * std::numbers::pi_v<float> * pulsePhase);
    // The alpha swings between 40 and 200: a pulsePhase of 0.25 gives a wave of 1 and so 200, 0.75
    // gives -1 and so 40.
    outlineBox(canvas, paint, gfx::withAlpha(0xffdc28u, gfx::channel(120.0f + 80.0f * wave)), 2.5f * u, tx, ty,
               tx + s, ty + s);

    // Room for the most there can be: turn, remove and gate. Remove is added for every object, so
    // n is at least 1 and the width below stays positive.
    BarButton buttons[3];
    int n = 0;
    if (turns(object->type)) buttons[n++] = {&rotateButtonPos, 0xff28508cu, 0xff50a0ffu, "🔄"};
    buttons[n++] = {&removeButtonPos, 0xff78281eu, 0xffdc503cu, "🗑"};
    if (isGate(object->type)) {
        // The lock stands for an open gate and the door for a closed one, the opposite of the
        // state the gate is in.
        if (object->gateOpen())
            buttons[n++] = {&gateButtonPos, 0xff286432u, 0xff50dc64u, "🔒"};
        else
            buttons[n++] = {&gateButtonPos, 0xff503c14u, 0xffc8a028u, "🚪"};
    }
    float const g = 2.0f * u;
    // Three buttons take 33u and their two gaps 4u, 37u in all, centred on the object's tile.
    float const width = static_cast<float>(n) * b + static_cast<float>(n - 1) * g;
    float const left = tx + s / 2.0f - width / 2.0f;
    float const top = ty - b - 3.0f * u;
    // The backing reaches one gap beyond the buttons on each side, so its lower edge ends 1u above
    // the tile.
    fillBox(canvas, paint, 0xa0000000u, left - g, top - g, left + width + g, top + b + g);
    for (int i = 0; i < n; ++i) {
        BarButton const& button = buttons[i];
        float const x = left + static_cast<float>(i) * (b + g);
        *button.spot = {x, top};
        fillBox(canvas, paint, button.fill, x, top, x + b, top + b);
        outlineBox(canvas, paint, button.outline, 1.2f * u, x, top, x + b, top + b);
        text(canvas, paint, gui::square(x, top, b), button.glyph, x + 0.5f * b, top + 0.65f * b, 0.5f * b, kWhite, gfx::Paint::Center);
    }
}

// Draws the veil, a ring of sparkles, a glow at the player and a flash, all driven by the teleport
// timer alone. The player's position and the camera are read afresh each frame, so the ring and
// glow follow the player to the new place.
void PlayingState::drawTeleportEffect(gfx::Canvas& canvas, gfx::Paint& paint) {
    float const t = clock.teleportTimer;
    float const moveAt = PlayClock::kTeleportMoveAt;
    float const endsAt = PlayClock::kTeleportEndsAt;
    // Written as a negated comparison so that a NaN timer is turned away along with a negative
    // one.
    if (!clock.teleportActive || !(t >= 0.0f) || t >= endsAt) return;
    World const& world = *view.world;
    Player const& player = *view.player;
    float const s = static_cast<float>(world.tileSize);
    float const u = view.uiUnit;
    float const vw = view.viewWidth;
    float const vh = view.viewHeight;

    // The veil thickens up to the jump at half time and thins after it.
    bool const firstHalf = t < moveAt;
    // k runs from 0 to 1 within each half, and f rises to 1 and falls back to 0. At t = moveAt the
    // second half begins with k = 0 and f = 1, so the strength does not jump where the halves
    // meet.
    float const k = firstHalf ? t / moveAt : (t - moveAt) / (endsAt - moveAt);
    float const f = firstHalf ? k : 1.0f - k;
    // The cap of 220 is reached at f of about 0.86, so the veil holds level around the jump and
    // never covers the view completely by itself.
    fillBox(canvas, paint, gfx::withAlpha(0x1e0050u, gfx::channel(f * 255.0f, 0, 220)), 0.0f, 0.0f, vw, vh);

    float const cx = player.pixelX - view.camera.x + 0.5f * s;
    float const cy = player.pixelY - view.camera.y + 0.2f * s;
    // The ring widens as the veil thickens and closes in again after the jump.
    int const sparkleAlpha = gfx::channel(f * 200.0f, 50, 255);
    // Whole thousandths of the timer; the check above keeps them from being negative, which the
    // remainder below relies on.
    int const jitter = static_cast<int>(1000.0f * t);
    for (int i = 0; i < kSparkles; ++i) {
        float const a = static_cast<float>(i) / kSparkles * 2.0f * std::numbers::pi_v<float>;
        // The remainder shifts each sparkle by -5u to 4.5u: with jitter 500 and i = 1, 8419 % 20
        // is 19, giving 9 and so 4.5u. While f is small the radius can be negative, which puts the
        // sparkle on the opposite side of the centre.
        float const r = static_cast<float>((jitter + 7919 * i) % 20 - 10) * 0.5f * u + 0.45f * vh * f;
        // Half the sparkle's side, swinging between 1u and 4u; the term with i keeps neighbours
        // out of step.
        float const e = (1.5f * std::sin(0.8f * static_cast<float>(i) + 6.0f * t) + 2.5f) * u;
        float const x = cx + r * std::cos(a);
        float const y = cy + r * std::sin(a);
        fillBox(canvas, paint, gfx::withAlpha(i % 2 == 0 ? 0xb428ffu : 0x28dcffu, sparkleAlpha), x - e, y - e, x + e,
                y + e);
    }

    // Zero on the first instant, when there is no glow to draw.
    float const z = 12.0f * u * f;
    if (z > 0.0f) {
        int const a = gfx::channel(f * 160.0f);
        fillBox(canvas, paint, gfx::withAlpha(0x8c50ffu, a), cx - z, cy - z, cx + z, cy + z);
        fillBox(canvas, paint, gfx::withAlpha(0xc8a0ffu, a / 2), cx - 0.5f * z, cy - 0.5f * z, cx + 0.5f * z,
                cy + 0.5f * z);
    }

    // The flash fills the last 15 % of the first half and the first 15 % of the second: k = 0.925
    // before the jump gives 0.5. It peaks at full alpha at moveAt, covering the view that the veil
    // alone would leave showing.
    float flash = 0.0f;
    if (firstHalf && k > 0.85f) flash = (k - 0.85f) / 0.15f;
    if (!firstHalf && k < 0.15f) flash = 1.0f - k / 0.15f;
    if (int const a = gfx::channel(flash * 255.0f); a > 0)
        fillBox(canvas, paint, gfx::withAlpha(0xdcc8ffu, a), 0.0f, 0.0f, vw, vh);
}

// The button rectangles are written only while the dialog is open and keep their last values
// afterwards, so they mean something only together with exitDialogOpen.
void PlayingState::drawExitDialog(gfx::Canvas& canvas, gfx::Paint& paint) {
    if (!exitDialogOpen) return;
    float const u = view.uiUnit;
    float const vw = view.viewWidth;
    float const vh = view.viewHeight;
    fillBox(canvas, paint, 0xb4000000u, 0.0f, 0.0f, vw, vh);

    float const w = 0.6f * vw;
    float const h = 36.0f * u;
    float const left = (vw - w) / 2.0f;
    float const top = (vh - h) / 2.0f;
    fillBox(canvas, paint, 0xff140f08u, left, top, left + w, top + h);
    outlineBox(canvas, paint, 0xffa07832u, 1.2f * u, left, top, left + w, top + h);
    gui::Rect const body{left, top, w, h};
    // fitLabel leaves the size it settled on in the paint, and the text call below reads it from
    // there; nothing may change paint.textSize between the two.
    std::string const title = gui::fitLabel(paint, i18n::tr("exit.title", "Spiel beenden?"), 5.0f * u, w - 4.0f * u,
                                            kHudReadableUnits * u);
    text(canvas, paint, body, title, vw / 2.0f, top + 10.0f * u, paint.textSize, 0xfff0e6c8u, gfx::Paint::Center);

    // The 9u are three equal gaps of 3u: left of the first button, between the two, and right of
    // the second.
    float const bw = (w - 9.0f * u) / 2.0f;
    float const bh = 10.0f * u;
    // With a height of 10u this leaves 4u between the buttons and the dialog's lower edge.
    float const by = top + h - 14.0f * u;
    float const saveX = left + 3.0f * u;
    float const cancelX = saveX + bw + 3.0f * u;
    exitButtons = {saveX, cancelX, by, bw, bh};
    struct Button {
        float x;
        std::uint32_t fill;
        std::string label;
        std::uint32_t colour;
    };
    Button const buttons[] = {
        {saveX, 0xff28502du, i18n::tr("exit.save_quit", "Speichern & beenden"), 0xff78c878u},
        {cancelX, 0xff462828u, i18n::tr("exit.cancel", "Abbrechen"), 0xffdc968cu},
    };
    for (Button const& button : buttons) {
        fillBox(canvas, paint, button.fill, button.x, by, button.x + bw, by + bh);
        // Each label is fitted on its own, so a long translation may come out smaller than its
        // neighbour. The 2u held back leave at least 1u free on either side of a label that fits.
        std::string const label = gui::fitLabel(paint, button.label, 3.6f * u, bw - 2.0f * u, kHudReadableUnits * u);
        text(canvas, paint, {button.x, by, bw, bh}, label, button.x + bw / 2.0f, by + 0.62f * bh, paint.textSize,
             button.colour, gfx::Paint::Center);
    }
}

}  // namespace game
