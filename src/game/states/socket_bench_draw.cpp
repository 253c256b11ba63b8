// The socket bench drawn: the gear list, the chosen piece's detail with its
// sockets, the disenchant confirmation and its dice roll with the result,
// the gem picker and the flash after an insertion.
#include "game/states/socket_bench_screen.h"

namespace game::socket_bench {

// Paints the bench panel's two columns and the overlays above them from the state that
// SocketBenchState holds, and stores the rectangles its touch handlers test afterwards. A tap is
// therefore judged by the last painted frame, scroll offset included. The caller must size
// itemRects to the gear list and empty socketRects first, because the list writes its rows by
// index and the detail column appends its sockets. Animations are computed from the roll clock,
// the result clock and the flash countdown, so painting a frame twice does not advance them.
// Nothing here changes the selection, the scroll offsets or those clocks.
void SocketBenchState::drawGearList(gfx::Canvas& canvas, gfx::Paint& paint, float Lx, float B, float Lw, float H, float r) {
    canvas.save();
    canvas.clipRect(Lx, B, Lx + Lw, B + H);
    for (std::size_t i = 0; i < items.size(); ++i) {
        float const top = B + static_cast<float>(i) * r - listScroll;
        // Rows wholly above or below the band are skipped and keep the empty rectangle the caller
        // gave them, so they cannot be tapped. A partly visible row is still painted, cut by the
        // clip, and stores its full height.
        if (top >= B + H || top + r <= B) continue;
        ItemInstance const& piece = *items[i];
        itemRects[i] = {Lx, top, Lw, r};
        // The selected row's colour wins over the striping, which only tells odd rows from even
        // ones.
        std::uint32_t const back = static_cast<int>(i) == selectedIndex ? 0x78b48c32u
                                   : i % 2 == 1                         ? 0x14281e0fu
                                                                        : 0x283c321eu;
        shapes::fillBox(canvas, paint, back, Lx, top, Lx + Lw, top + r);
        drawItemIcon(canvas, paint, piece.type, Lx + 0.42f * r, top + 0.5f * r, 0.7f * r);
        shapes::text(canvas, paint, itemName(piece.type), Lx + 0.91f * r, top + 0.42f * r, 0.35f * r,
                     rankColour(statTotal(piece.stats)));
        shapes::text(canvas, paint,
                     piece.starString() + " ◆" + std::to_string(piece.filledSockets()) + "/" +
                         std::to_string(piece.socketCount),
                     Lx + 0.91f * r, top + 0.78f * r, 0.2625f * r, 0xffc8b478u);
    }
    canvas.restore();
}

void SocketBenchState::separator(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float L) {
    // The line's thickness follows the text unit L, so it scales with the column instead of
    // staying a fixed number of pixels.
    shapes::fillBox(canvas, paint, kSeparator, x, y, x + w, y + 0.05f * L);
}

// Lays the column out from y0 downwards in multiples of the text unit L. The upper part sits at
// fixed offsets; below the sockets the running positions Y, R and G take over, because the number
// of bonus and gem lines varies.
void SocketBenchState::drawDetail(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h) {
    if (!selected) return;
    ItemInstance const& piece = *selected;
    // L takes the tighter of two limits, one from the column width and one from the panel height.
    // With a column 520 wide and a panel 600 high these are 33.8 and 24, so L is 24.
    float const L = std::min(0.065f * w, 0.04f * panel.h);
    canvas.save();
    canvas.clipRect(x, y, x + w, y + h);
    // The scroll offset enters only here. Everything below is placed from y0, so the button and
    // socket rectangles move with the text and taps keep matching what is seen.
    float const y0 = y + 0.3f * L - detailScroll;

    shapes::text(canvas, paint, iconAndName(piece.type, "  "), x, y0 + L, 1.1f * L, 0xffe6d2a0u);
    // Stored at its scrolled place for onUp, which opens the confirmation when a release lands
    // inside it.
    disenchantRect = gui::square(x + w - 1.8f * L, y0 + 0.05f * L, 1.6f * L);
    shapes::fillBox(canvas, paint, 0xff3c1e46u, disenchantRect.x, disenchantRect.y, disenchantRect.right(),
                    disenchantRect.bottom());
    outline(canvas, paint, disenchantRect, 2.0f, 0xffb478dcu);
    shapes::text(canvas, paint, "🪄", disenchantRect.x + 0.8f * L, disenchantRect.y + 1.248f * L, 1.12f * L,
                 0xffffffffu, gfx::Paint::Center);

    shapes::text(canvas, paint, piece.starString(), x, y0 + 2.6f * L, 0.9f * L, 0xffffd700u);
    shapes::text(canvas, paint, i18n::tr("socket.base_stats", "Grundwerte:"), x, y0 + 4.0f * L, 0.75f * L,
                 0xff968c73u);
    shapes::text(canvas, paint, fourStats(piece.stats), x, y0 + 5.0f * L, 0.75f * L, 0xffb4aa8cu);
    separator(canvas, paint, x, y0 + 5.4f * L, 0.8f * w, L);

    if (piece.socketCount < 1)
        shapes::text(canvas, paint, i18n::tr("socket.none", "Keine Sockel — nur zum Entzaubern"), x, y0 + 6.8f * L,
                     0.85f * L, 0xff96825au);
    else
        shapes::text(canvas, paint,
                     i18n::tr("socket.sockets", "Sockel ({{a}}):", {{"a", std::to_string(piece.socketCount)}}), x,
                     y0 + 6.8f * L, 0.85f * L, 0xffc8b478u);

    // The loops index piece.sockets, so the count is held between 0 and kMaxSockets whatever
    // socketCount says.
    int const count = std::clamp(piece.socketCount, 0, kMaxSockets);
    // At least 1, because zero sockets would make the width divisor below 0 + 0.25 * -1 = -0.25
    // and turn the diameter negative.
    float const n = static_cast<float>(std::max(1, piece.socketCount));
    // A row of n discs with gaps of a quarter disc is d * (n + 0.25 * (n - 1)) wide and may fill
    // 92 % of the column. Four sockets in a width of 520 allow 478.4 / 4.75, about 100, but a
    // panel height of 600 caps d at 48.
    float const d = std::min(0.08f * panel.h, 0.92f * w / (n + 0.25f * (n - 1)));
    for (int i = 0; i < count; ++i) {
        Rect const sq = gui::square(x + 1.25f * d * static_cast<float>(i), y0 + 7.4f * L, d);
        // Filled and empty sockets are both recorded, in order, so the position in socketRects is
        // the socket number that onUp passes to socketTap.
        socketRects.push_back(sq);
        float const cx = sq.x + d / 2, cy = sq.y + d / 2;
        // A filled socket is built from four discs: a dark rim, the gem's colour, then a pale
        // highlight up left and a faint shadow down right. The order matters, as each one lies
        // over the one before.
        if (auto const& gem = piece.sockets[static_cast<std::size_t>(i)]) {
            disc(canvas, paint, cx, cy, d / 2, gemDarkColour(gem->type));
            disc(canvas, paint, cx, cy, 0.425f * d, gemColour(gem->type));
            disc(canvas, paint, cx - 0.125f * d, cy - 0.125f * d, 0.175f * d, 0x78ffffffu);
            disc(canvas, paint, cx + 0.1f * d, cy + 0.1f * d, 0.2f * d, 0x3c000000u);
        } else {
            disc(canvas, paint, cx, cy, d / 2, 0xff191612u);
            // The ring needs stroke style, and the same paint object goes on to the later drawing,
            // so the style is put back to fill straight after. With radius 0.45 d and width 0.06 d
            // the ring covers 0.42 d to 0.48 d and stays inside the dark disc.
            paint.style = gfx::Paint::Stroke;
            paint.strokeWidth = 0.06f * d;
            paint.color = 0xff8c7332u;
            canvas.drawCircle(cx, cy, 0.45f * d, paint);
            paint.style = gfx::Paint::Fill;
            shapes::text(canvas, paint, "◆", cx, cy + 0.15f * d, 0.4f * d, 0xff786432u, gfx::Paint::Center);
        }
    }

    // From here on positions depend on the content. Y starts 0.8 L under the socket row and is
    // moved on only if the bonus block is drawn, so without gems the final values follow the
    // sockets directly.
    float Y = y0 + 7.4f * L + d + 0.8f * L;
    if (piece.filledSockets() > 0) {
        separator(canvas, paint, x, Y, 0.8f * w, L);
        shapes::text(canvas, paint, i18n::tr("socket.bonuses", "Sockel-Boni:"), x, Y + 1.2f * L, 0.75f * L,
                     0xffb4a578u);
        // R is the top of the current gem's entry. Each entry takes 1.6 L for its name and its
        // bonus line, and the total is placed under the last one.
        float R = Y + 1.7f * L;
        StatRoll sum;
        for (int i = 0; i < count; ++i) {
            auto const& gem = piece.sockets[static_cast<std::size_t>(i)];
            // An empty socket takes no line and adds nothing to the sum, so the entries close up
            // even when the filled sockets are not neighbours.
            if (!gem) continue;
            StatRoll const bonus = gem->effectiveStats();
            sum = plus(sum, bonus);
            disc(canvas, paint, x + 0.6f * L, R + 0.4f * L, 0.4f * L, gemColour(gem->type));
            disc(canvas, paint, x + 0.48f * L, R + 0.28f * L, 0.12f * L, 0x64ffffffu);
            shapes::text(canvas, paint, itemName(gem->type) + ":", x + 1.3f * L, R + 0.5f * L, 0.65f * L,
                         0xffdcd2b4u);
            shapes::text(canvas, paint, bonusLine(bonus, true), x + 1.3f * L, R + 1.1f * L, 0.65f * L, 0xff64c878u);
            R += 1.6f * L;
        }
        separator(canvas, paint, x, R, 0.6f * w, L);
        shapes::text(canvas, paint, i18n::tr("socket.total_bonus", "Gesamt-Bonus: ") + bonusLine(sum, true), x,
                     R + 1.1f * L, 0.7f * L, 0xff8cdca0u);
        Y = R + 1.8f * L;
    }

    separator(canvas, paint, x, Y, 0.8f * w, L);
    shapes::text(canvas, paint, i18n::tr("socket.final", "Endwert:"), x, Y + 1.3f * L, 0.8f * L, 0xffffe664u);
    shapes::text(canvas, paint, fourStats(piece.totalStats()), x, Y + 2.3f * L, 0.75f * L, 0xffdcf0b4u);
    separator(canvas, paint, x, Y + 3.1f * L, 0.8f * w, L);
    shapes::text(canvas, paint,
                 i18n::tr("socket.gems", "Edelsteine ({{a}}):", {{"a", std::to_string(gems.size())}}), x,
                 Y + 4.3f * L, 0.75f * L, 0xff8c8264u);

    float G = Y + 4.8f * L;
    for (ItemType type : kGemTypes) {
        // Each gem type gets a pass over all carried gems that counts them and finds the one with
        // the highest own stat total. The strict comparison keeps the first of equals: totals of
        // 12, 20 and 20 show ×3 and the details of the second gem.
        int held = 0;
        ItemInstance const* best = nullptr;
        for (auto const& gem : gems) {
            if (gem->type != type) continue;
            ++held;
            if (!best || statTotal(gem->stats) > statTotal(best->stats)) best = gem.get();
        }
        // A type the player does not carry takes no space, since G moves on only after a type has
        // been printed.
        if (!best) continue;
        shapes::text(canvas, paint, iconAndName(type) + " ×" + std::to_string(held), x + 0.3f * L, G + 0.6f * L,
                     0.65f * L, gemColour(type));
        shapes::text(canvas, paint, "  " + i18n::tr("socket.best", "bester:") + " " + best->statLine(),
                     x + 0.5f * L, G + 1.3f * L, 0.55f * L, 0xffa0b482u);
        G += 1.7f * L;
    }
    // Ends the column's clip; without it the overlays painted afterwards would be cut to this
    // column.
    canvas.restore();
}

// Draws the question for the selected piece and stores the two button rectangles that onUp checks
// while confirmOpen is set. The box and its text are sized from the panel, and the text unit f
// from the box height.
void SocketBenchState::drawConfirmDialog(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h) {
    // With no piece or no player there is nothing to ask about, so the panel is only dimmed and
    // the button rectangles are left as they were.
    if (!selected || !player()) {
        shapes::fillBox(canvas, paint, 0xb4000000u, x, y, x + w, y + h);
        return;
    }
    ItemInstance const& piece = *selected;
    bool const worn = isEquipped(&piece);
    float const bw = 0.55f * w;
    // A worn piece gets a taller box, 40 % of the height instead of 32 %, because it shows a
    // warning and a hint where the other case has a single line.
    float const bh = (worn ? 0.40f : 0.32f) * h;
    Rect const box{x + (w - bw) / 2, y + (h - bh) / 2, bw, bh};
    // The box is opaque: the dim is laid only round it.
    dimAround(canvas, paint, Rect{x, y, w, h}, box, 0xb4000000u);
    shapes::fillBox(canvas, paint, 0xff1c1610u, box.x, box.y, box.right(), box.bottom());
    outline(canvas, paint, box, 3.0f, 0xffb43c32u);
    float const f = 0.13f * bh;
    float const mid = box.x + bw / 2;
    int const tier = piece.starCount();
    shapes::text(canvas, paint, "⚠ " + i18n::tr("socket.confirm", "Stück entzaubern?"), mid, box.y + 1.6f * f, f,
                 0xffffc864u, gfx::Paint::Center);
    shapes::text(canvas, paint, iconAndName(piece.type) + "  " + starText(tier), mid, box.y + 3 * f, 0.85f * f,
                 0xffdcc896u, gfx::Paint::Center);
    Skills const& skills = player()->skills;
    // The cast cuts the fraction off instead of rounding: a chance of 0.256 is shown as 25.
    auto pct = [](float chance) { return std::to_string(static_cast<int>(100.0f * chance)); };
    shapes::text(canvas, paint,
                 i18n::tr("socket.odds", "Fehlschlag {{a}}-{{b}} % (Würfel)   Rückgewinn {{c}} %",
                          {{"a", pct(skills.disenchantFailChanceFor(tier, 6))},
                           {"b", pct(skills.disenchantFailChanceFor(tier, 1))},
                           {"c", pct(skills.disenchantRecoverChance())}}),
                 mid, box.y + 4 * f, 0.65f * f, 0xffb4aa8cu, gfx::Paint::Center);
    if (worn) {
        shapes::text(canvas, paint, "⚠ " + i18n::tr("socket.equipped_warn", "DU HAST ES ANGEZOGEN!") + " ⚠", mid,
                     box.y + 4.9f * f, 0.75f * f, 0xffff2a1cu, gfx::Paint::Center);
        shapes::text(canvas, paint, i18n::tr("socket.equipped_hint", "Es wird abgelegt und zerstört."), mid,
                     box.y + 5.7f * f, 0.6f * f, 0xffdc8264u, gfx::Paint::Center);
    } else {
        shapes::text(canvas, paint, i18n::tr("socket.destroyed", "Das Stück wird zerstört!"), mid, box.y + 4.8f * f,
                     0.65f * f, 0xffdc6450u, gfx::Paint::Center);
    }
    float const bb = 0.18f * bh;
    float const btnW = 0.36f * bw;
    // The space the two buttons leave is split into three equal gaps. In a box 1000 wide the
    // buttons take 360 each and the gaps are about 93.3, so the second button starts at 546.7 and
    // ends at 906.7.
    float const g = (bw - 2 * btnW) / 3;
    float const top = box.bottom() - bb - 0.6f * f;
    confirmOkRect = {box.x + g, top, btnW, bb};
    confirmCancelRect = {box.x + 2 * g + btnW, top, btnW, bb};
    auto button = [&](Rect const& r, std::uint32_t fill, std::uint32_t border, std::string const& label) {
        shapes::fillBox(canvas, paint, fill, r.x, r.y, r.right(), r.bottom());
        outline(canvas, paint, r, 2.0f, border);
        shapes::text(canvas, paint, label, r.x + r.w / 2, r.y + 0.7f * bb, 0.55f * bb, 0xffffffffu,
                     gfx::Paint::Center);
    };
    button(confirmOkRect, 0xff96231eu, 0xffdc4632u, i18n::tr("socket.disenchant", "Entzaubern"));
    button(confirmCancelRect, 0xff322d23u, 0xff968250u, i18n::tr("common.cancel", "Abbrechen"));
}

// Lists the carried gems as scrollable rows between the title and a Cancel bar. It leaves behind
// the band and the row rectangles from which pickerTap works out the chosen gem.
void SocketBenchState::drawGemPicker(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h) {
    float const bw = 0.65f * w, bh = 0.8f * h;
    Rect const box{x + (w - bw) / 2, y + (h - bh) / 2, bw, bh};
    dimAround(canvas, paint, Rect{x, y, w, h}, box, 0xa0000000u);
    shapes::fillBox(canvas, paint, 0xff14121cu, box.x, box.y, box.right(), box.bottom());
    float const t = 0.006f * bw;
    shapes::innerFrame(canvas, paint, 0xffc8a03cu, 2 * t, box.x, box.y, box.right(), box.bottom());
    shapes::fillBox(canvas, paint, 0xff785a1eu, box.x + 2 * t, box.y + 2 * t, box.right() - 2 * t, box.y + 3 * t);

    float const f = 0.04f * h, r = 0.065f * h, gap = 0.1f * r;
    float const cx = box.x + bw / 2;
    shapes::text(
        canvas, paint,
        "◆ " + i18n::tr("socket.pick_gem", "Edelstein wählen ({{a}})", {{"a", std::to_string(gems.size())}}) + " ◆",
        cx, box.y + 1.6f * f, f, 0xfff0c850u, gfx::Paint::Center);

    float const rowX = box.x + 0.04f * bw, rowW = 0.92f * bw;
    float const cancelTop = box.bottom() - r - 4 * t;
    // No rectangle is stored for the Cancel bar, because pickerTap closes the picker on a tap that
    // hits no row. Turning the bar into a real button would need its own test there.
    shapes::fillBox(canvas, paint, 0xff3c1e19u, rowX, cancelTop, rowX + rowW, cancelTop + r);
    shapes::fillBox(canvas, paint, 0xff783228u, rowX, cancelTop, rowX + rowW, cancelTop + t);
    shapes::text(canvas, paint, "✕  " + i18n::tr("common.cancel", "Abbrechen"), rowX + rowW / 2,
                 cancelTop + 0.62f * r, 0.85f * f, 0xffdcaa82u, gfx::Paint::Center);

    float const top0 = box.y + 2.2f * f;
    float const bottom0 = cancelTop - 2 * gap;
    // The same limits serve the clip below and the tap test in pickerTap, so a row can be chosen
    // only where it can be seen.
    pickerBand = {top0, bottom0};
    // Rebuilt in each frame with just the rows in view. An entry's place in this list is therefore
    // not its gem's number, which is why the index into gems is stored along with the rectangle.
    gemButtons.clear();
    canvas.save();
    canvas.clipRect(box.x, top0, box.right(), bottom0);
    for (std::size_t i = 0; i < gems.size(); ++i) {
        float const top = top0 - pickerScroll + static_cast<float>(i) * (r + gap);
        // A row cut by the edge of the band passes this test and stores its whole rectangle; the
        // hidden part is ruled out by the band check in pickerTap.
        if (top > bottom0 || top + r < top0) continue;
        ItemInstance const& gem = *gems[i];
        gemButtons.push_back({static_cast<int>(i), {rowX, top, rowW, r}});
        std::uint32_t const K = gemColour(gem.type);
        // The gem's colour makes the whole row: a faint fill, a solid stripe at the left, and half
        // strong lines along the top and bottom edges.
        shapes::fillBox(canvas, paint, gfx::withAlpha(K, 0x32), rowX, top, rowX + rowW, top + r);
        shapes::fillBox(canvas, paint, K, rowX, top, rowX + 0.015f * rowW, top + r);
        shapes::fillBox(canvas, paint, gfx::withAlpha(K, 0x64), rowX, top, rowX + rowW, top + t);
        shapes::fillBox(canvas, paint, gfx::withAlpha(K, 0x64), rowX, top + r - t, rowX + rowW, top + r);
        float const q = 0.325f * r;
        float const dx = rowX + 0.06f * rowW + q, dy = top + 0.5f * r;
        disc(canvas, paint, dx, dy, q, gemDarkColour(gem.type));
        disc(canvas, paint, dx, dy, 0.85f * q, K);
        disc(canvas, paint, dx - 0.2f * q, dy - 0.2f * q, 0.3f * q, 0x64ffffffu);
        shapes::text(canvas, paint, itemName(gem.type) + "  " + starText(gem.starCount()), rowX + 0.18f * rowW,
                     top + 0.42f * r, 0.75f * f, 0xfff0ebdcu);
        shapes::text(canvas, paint, bonusLine(gem.effectiveStats(), false), rowX + 0.18f * rowW, top + 0.78f * r,
                     0.6f * f, 0xffb4c88cu);
    }
    canvas.restore();

    float const V = static_cast<float>(gems.size()) * (r + gap);
    // V is the height of all rows with their gaps and vh the height of the band. The scroll bar
    // appears only when the rows do not fit.
    float const vh = bottom0 - top0;
    if (vh < V) {
        // The thumb takes the same share of the band as the band does of the list, but at least 3
        // % of the panel height. With vh 400 and V 1000 it is 160 high, and a scroll of 300 out of
        // 600 puts it 120 below the top.
        float const th = std::max(0.03f * h, vh * vh / V);
        // When the rows exceed the band by less than a pixel the offset is used as it is, which
        // avoids dividing by a number close to zero.
        float const k = V - vh < 1.0f ? pickerScroll : pickerScroll / (V - vh);
        float const thumbTop = top0 + (vh - th) * k;
        shapes::fillBox(canvas, paint, 0x78b4963cu, box.right() - 6 * t, thumbTop, box.right() - 3 * t,
                        thumbTop + th);
    }
}

void SocketBenchState::drawDie(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float side, int face, float inset) {
    shapes::fillBox(canvas, paint, 0xff14101cu, x, y, x + side, y + side);
    shapes::fillBox(canvas, paint, dieColour(face), x + inset, y + inset, x + side - inset, y + side - inset);
    // drawDicePips uses whatever colour the paint carries, so white has to be set after the face
    // has been filled and right before the call.
    paint.color = 0xffffffffu;
    drawDicePips(canvas, paint, x, y, side, face);
}

// Shows the piece between confirmation and result, wholly driven by roll.rollTime: the dim fades
// in, the bar fills, the die spins and then settles. It changes nothing in the roll; update()
// advances it and commits the result.
void SocketBenchState::drawRollPhase(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h) {
    if (!target) return;
    ItemInstance const& piece = *target;
    float const t = roll.rollTime;
    // The dim grows during the first quarter second and then stays at 0xdc, which is 220. At 0.1 s
    // its alpha is 88, and the two branches meet at 0.25 s without a jump.
    shapes::fillBox(canvas, paint, gfx::withAlpha(0x0a0512u, 4 * t <= 1 ? static_cast<int>(4 * t * 220) : 0xdc), x,
                    y, x + w, y + h);

    float const cx = x + w / 2, cy = y + 0.42f * h;
    // Half the side of the piece's box, swelling and shrinking by 6 % about 0.8 s per cycle. The
    // halo, icon and captions are placed from it, so they breathe along.
    float const s = (1 + 0.06f * std::sin(8 * t)) * 0.16f * h;
    // Draws the glow from the outside in, with half sides of 1.42, 1.24, 1.06 and 0.88 times s and
    // alphas of 8, 16, 24 and 32. The translucent squares overlap, so the glow gets denser towards
    // the middle.
    for (int n = 4; n >= 1; --n) {
        float const g = (0.7f + 0.18f * static_cast<float>(n)) * s;
        shapes::fillBox(canvas, paint, gfx::withAlpha(0xc896ffu, 40 - 8 * n), cx - g, cy - g, cx + g, cy + g);
    }
    Rect const box{cx - s, cy - s, 2 * s, 2 * s};
    shapes::fillBox(canvas, paint, 0x50502878u, box.x, box.y, box.right(), box.bottom());
    outline(canvas, paint, box, 3.0f, 0x8cb464dcu);
    drawItemIcon(canvas, paint, piece.type, cx, cy, 1.4f * s);
    shapes::text(canvas, paint, iconAndName(piece.type), cx, cy + s + 0.06f * h, 0.045f * h, 0xffe6c8ffu,
                 gfx::Paint::Center);
    shapes::text(canvas, paint, starText(roll.targetStars), cx, cy + s + 0.105f * h, 0.038f * h, 0xffffd750u,
                 gfx::Paint::Center);

    for (Sparkle const& sp : sparkles) {
        // The share of life left drives both size and opacity: at one half a sparkle has a half
        // side of 4.5 pixels and an alpha of 127. A maxLife of zero counts as spent, which avoids
        // the division, and shares above 1 are capped.
        float const o = sp.maxLife > 0 ? sp.life / sp.maxLife : 0.0f;
        float const half = o > 1 ? 7.0f : 2 + 5 * o;
        int const alpha = o > 1 ? 255 : std::min(255, static_cast<int>(255 * o));
        std::uint32_t const rgb = sp.tint < 0.33f ? 0xdc78f0u : sp.tint < 0.66f ? 0xffdc78u : 0x78c8ffu;
        shapes::fillBox(canvas, paint, gfx::withAlpha(rgb, alpha), cx + sp.x - half, cy + sp.y - half,
                        cx + sp.x + half, cy + sp.y + half);
    }

    // The bar is full after 2.2 s and stays full. The same share shifts its colour from (140, 60,
    // 200) to (240, 140, 230).
    float const p = std::clamp(t / 2.2f, 0.0f, 1.0f);
    Rect const bar{cx - 0.225f * w, y + 0.72f * h, 0.45f * w, 0.025f * h};
    shapes::fillBox(canvas, paint, 0xff1e1428u, bar.x, bar.y, bar.right(), bar.bottom());
    outline(canvas, paint, bar, 2.0f, 0xff7850a0u);
    std::uint32_t const red = static_cast<std::uint32_t>(std::min(255, static_cast<int>(140 + 100 * p)));
    std::uint32_t const green = static_cast<std::uint32_t>(std::min(255, static_cast<int>(60 + 80 * p)));
    std::uint32_t const blue = static_cast<std::uint32_t>(std::min(255, static_cast<int>(200 + 30 * p)));
    shapes::fillBox(canvas, paint, 0xff000000u | red << 16 | green << 8 | blue, bar.x, bar.y, bar.x + bar.w * p,
                    bar.bottom());

    shapes::text(canvas, paint,
                 t < DisenchantRoll::kSettle ? i18n::tr("socket.disenchanting", "Entzaubere …")
                                             : i18n::tr("socket.dice_fate", "Würfel-Schicksal!"),
                 cx, y + 0.708f * h, 0.03f * h, 0xffdcc8ffu, gfx::Paint::Center);

    float const d = 0.08f * h;
    float const dieTop = y + 0.78f * h;
    float const dcx = cx, dcy = dieTop + d / 2;
    // The turn and the scaling apply to the die alone. Without the matching restore the failure
    // text below would spin or grow with it.
    canvas.save();
    if (t < DisenchantRoll::kSettle) {
        // Two turns a second about the die's own centre, with the angle kept under 360 degrees.
        // Until the settle time the changing dieFace is shown, afterwards the fixed dieResult.
        canvas.rotate(std::fmod(720 * t, 360.0f), dcx, dcy);
        drawDie(canvas, paint, cx - d / 2, dieTop, d, roll.dieFace, 3.0f);
    } else {
        float const since = t - DisenchantRoll::kSettle;
        // On settling the die jumps to 1.4 times its size and shrinks back within 0.3 s; after
        // 0.15 s the factor is 1.2.
        float const k = since < 0.3f ? 1 + 0.4f * (1 - since / 0.3f) : 1.0f;
        canvas.scale(k, k, dcx, dcy);
        drawDie(canvas, paint, cx - d / 2, dieTop, d, roll.dieResult, 3.0f);
    }
    canvas.restore();

    if (t > 2.0f) {
        float const f = roll.failChance;
        // Lower chances look better: green below 0.2, yellow below 0.4, red from there on. A
        // chance of 0.25 reads 25 % in yellow.
        std::uint32_t const colour = f < 0.2f ? 0xff78f082u : f < 0.4f ? 0xfff0dc78u : 0xfff0826eu;
        shapes::text(
            canvas, paint,
            i18n::tr("socket.fail_pct", "Fehlschlag: {{a}} %", {{"a", std::to_string(static_cast<int>(100 * f))}}),
            cx + 0.18f * w, dieTop + 0.6f * d, 0.034f * h, colour, gfx::Paint::Center);
    }
}

void SocketBenchState::drawResultPopup(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h) {
    float const t = resultTime;
    float const bw = 0.62f * w, bh = 0.62f * h;
    // The popup rises into its centred place during the first quarter second. It starts 0.2 h too
    // low, and at 0.1 s it is still 0.12 h below its final position.
    Rect const box{x + (w - bw) / 2, y + (h - bh) / 2 + 0.2f * h * std::max(0.0f, 1 - 4 * t), bw, bh};
    // While it slides in, the box may reach below the panel: dim the
    // panel whole then.
    int const dim = 3 * t <= 1 ? static_cast<int>(3 * t * 200) : 0xc8;
    if (box.bottom() <= y + h)
        dimAround(canvas, paint, Rect{x, y, w, h}, box, gfx::withAlpha(0, dim));
    else
        shapes::fillBox(canvas, paint, gfx::withAlpha(0, dim), x, y, x + w, y + h);
    bool const nothing = gainedNothing;
    std::uint32_t const rim = nothing ? 0xffaa3c32u : 0xffdcb446u;
    shapes::fillBox(canvas, paint, gfx::withAlpha(rim, 0x28), box.x - 6, box.y - 6, box.right() + 6,
                    box.bottom() + 6);
    shapes::fillBox(canvas, paint, 0xff1c1610u, box.x, box.y, box.right(), box.bottom());
    outline(canvas, paint, box, 3.0f, rim);

    float const e = 0.07f * bh;
    float const mid = box.x + bw / 2;
    shapes::text(canvas, paint,
                 nothing ? i18n::tr("socket.bad_luck", "Pech gehabt!") : i18n::tr("socket.done", "Entzaubert!"),
                 mid, box.y + 1.5f * e, e, nothing ? 0xffff8264u : 0xffffe678u, gfx::Paint::Center);
    shapes::text(canvas, paint, resultLabel, mid, box.y + 2.4f * e, 0.55f * e, 0xffb4a582u, gfx::Paint::Center);

    // A result without a die number shows neither the small die nor its caption.
    if (resultDie > 0) {
        float const side = 0.9f * e;
        float const bx = box.right() - side - 0.4f * e, by = box.y + 0.4f * e;
        drawDie(canvas, paint, bx, by, side, resultDie, 2.0f);
        shapes::text(canvas, paint, i18n::tr("socket.dice", "Würfel {{a}}", {{"a", std::to_string(resultDie)}}),
                     bx - 0.15f * e, by + 0.495f * e, 0.32f * e, 0xffb4a582u, gfx::Paint::Right);
    }

    if (nothing) {
        shapes::text(canvas, paint, i18n::tr("socket.nothing", "Leider nichts erhalten."), mid, box.y + 0.5f * bh,
                     0.05f * bh, 0xffc8b48cu, gfx::Paint::Center);
        shapes::text(canvas, paint, i18n::tr("socket.level_helps", "Eine höhere Entzaubern-Stufe hilft."), mid,
                     box.y + 0.6f * bh, 0.035f * bh, 0xff96825au, gfx::Paint::Center);
    } else {
        for (std::size_t i = 0; i < gainedGems.size(); ++i) {
            // Gems appear one after another, 0.35 s apart, the first after 0.3 s and the third at
            // 1.0 s. A negative m means this gem's turn has not come, and as later ones start
            // later still, the loop can stop.
            float const m = t - (0.3f + 0.35f * static_cast<float>(i));
            if (m < 0) break;
            ItemInstance const& gem = *gainedGems[i];
            float const ly = box.y + 3.6f * e + 0.065f * bh * static_cast<float>(i);
            // Each line starts at 1.6 times its size and settles within 0.3 s, while its opacity
            // is full after 0.2 s. The scaling is centred on the popup's middle at the line's own
            // height, so the other lines stay put.
            float const k = m < 0.3f ? 1 + 2 * (0.3f - m) : 1.0f;
            float const a = std::min(1.0f, 5 * m);
            canvas.save();
            canvas.scale(k, k, mid, ly);
            shapes::text(canvas, paint, iconAndName(gem.type), box.x + 0.12f * bw, ly, 0.04f * bh,
                         gfx::withAlpha(gemColour(gem.type), static_cast<int>(255 * a)));
            shapes::text(canvas, paint, gem.statLine(), box.x + 0.88f * bw, ly, 0.04f * bh,
                         gfx::withAlpha(0xb4dc96u, static_cast<int>(220 * a)), gfx::Paint::Right);
            canvas.restore();
        }
    }

    // Cleared in each frame and set only once the button is drawn, so a tap cannot dismiss the
    // popup before the gems have been shown. Three gems need 0.35 * 3 + 0.6 = 1.65 s; an empty
    // result offers the button at once.
    resultOkRect = {};
    if (nothing || t > 0.35f * static_cast<float>(gainedGems.size()) + 0.6f) {
        resultOkRect = {mid - 0.25f * bw, box.bottom() - 0.16f * bh, 0.5f * bw, 0.1f * bh};
        Rect const& ok = resultOkRect;
        shapes::fillBox(canvas, paint, 0xff32822du, ok.x, ok.y, ok.right(), ok.bottom());
        outline(canvas, paint, ok, 2.0f, 0xff50c83cu);
        shapes::text(canvas, paint, "OK", mid, ok.y + 0.07f * bh, 0.055f * bh, 0xffffffffu, gfx::Paint::Center);
    }
}

// Plays the insertion effect over the detail side of the panel as four overlapping stages of p,
// which runs from 0 to 1 while flashTime counts down from kFlashSeconds. The caller draws it only
// while flashTime is above zero.
void SocketBenchState::drawFlash(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h) {
    float const p = 1.0f - flashTime / kFlashSeconds;
    float const cx = x + 0.65f * w, cy = y + 0.45f * h;
    std::uint32_t const rgb = flashColor & 0xffffffu;
    auto box = [&](float hw, float hh, std::uint32_t colour) {
        shapes::fillBox(canvas, paint, colour, cx - hw, cy - hh, cx + hw, cy + hh);
    };
    // The burst: a coloured box grows to a half width of 0.4 w and fades while a white core
    // shrinks. Midway, at p = 0.15, the half widths are 0.2 w and 0.075 w.
    if (p < 0.3f) {
        float const k = 1.0f - p / 0.3f;
        float const a = 0.4f * w * p / 0.3f;
        box(a, 0.6f * a, gfx::withAlpha(rgb, static_cast<int>(200 * k)));
        float const white = 0.15f * w * k;
        box(white, 0.6f * white, gfx::withAlpha(0xffffffu, static_cast<int>(255 * k)));
    }
    if (p >= 0.1f && p <= 0.8f) {
        float const q = (p - 0.1f) / 0.7f;
        float const R = 0.3f * w * q;
        float const s = (1.0f - 0.5f * q) * 0.008f * h;
        std::uint32_t const colour = gfx::withAlpha(rgb, static_cast<int>(180 * (1.0f - q)));
        for (int i = 0; i < 8; ++i) {
            // Eight rays 45 degrees apart, which turn by 84 degrees in total while p goes from 0.1
            // to 0.8.
            float const theta = (45.0f * static_cast<float>(i) + 120.0f * p) * std::numbers::pi_v<float> / 180;
            float const x0 = cx + 0.3f * R * std::cos(theta) - s, y0 = cy + 0.3f * R * std::sin(theta) - s;
            float const x1 = cx + R * std::cos(theta) + s, y1 = cy + R * std::sin(theta) + s;
            // Each ray is an upright box spanned between a point at 0.3 R and one at R, so a
            // diagonal ray comes out as a broad rectangle. The corners are sorted because cosine
            // and sine are negative on part of the circle.
            shapes::fillBox(canvas, paint, colour, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1),
                            std::max(y0, y1));
        }
    }
    if (p > 0.2f) {
        float const q = (p - 0.2f) / 0.8f;
        float const a = (1.0f - 0.5f * q) * 0.012f * h;
        float const Rr = 0.25f * w * q;
        float const e = 0.08f * h * q;
        // Mixes one colour channel with 30 % white, so 0 becomes 76 and 255 stays 255. The shift
        // both picks the channel and puts it back, which lets the three results be joined with an
        // or.
        auto lift = [](std::uint32_t c, int shift) {
            int const v = static_cast<int>((c >> shift) & 255u);
            return static_cast<std::uint32_t>(std::min(255, static_cast<int>(0.7f * static_cast<float>(v) + 76.5f)))
                   << shift;
        };
        std::uint32_t const light = lift(rgb, 16) | lift(rgb, 8) | lift(rgb, 0);
        int const m = static_cast<int>(220 * (1.0f - q));
        for (int i = 0; i < 12; ++i) {
            float const fi = static_cast<float>(i);
            // Steps of 59.64 degrees go round almost exactly once in six, so twinkles i and i + 6
            // lie only 2.16 degrees apart. Their flicker differs by 0.52 * 6 = 3.12, nearly half a
            // cycle, so one of the pair is bright while the other is dim.
            float const phi = fi * 59.64f * std::numbers::pi_v<float> / 180;
            float const tx = cx + Rr * std::cos(phi) + 0.02f * h * std::sin(8 * p + 0.52f * fi);
            float const ty = cy + 0.7f * Rr * std::sin(phi) - e;
            // The sine is moved into the range 0 to 1 and multiplied by m, so the flicker never
            // exceeds a ceiling that itself falls from 220 to 0 by the end.
            int const alpha = std::clamp(
                static_cast<int>((0.5f * std::sin(0.52f * fi + 12 * p) + 0.5f) * static_cast<float>(m)), 0, 255);
            std::uint32_t const colour = gfx::withAlpha(light, alpha);
            // Two thin boxes laid crosswise make the twinkle's star shape.
            shapes::fillBox(canvas, paint, colour, tx - a, ty - 0.15f * a, tx + a, ty + 0.15f * a);
            shapes::fillBox(canvas, paint, colour, tx - 0.15f * a, ty - a, tx + 0.15f * a, ty + a);
        }
    }
    // The afterglow overlaps the last twinkles and fades from an alpha of 60 to 0, so the effect
    // ends without a visible cut.
    if (p > 0.6f) {
        float const q = (p - 0.6f) / 0.4f;
        float const g = (1.0f - 0.3f * q) * 0.2f * w;
        box(g, 0.5f * g, gfx::withAlpha(rgb, static_cast<int>(60 * (1.0f - q))));
    }
}

}  // namespace game::socket_bench
