// The crafting screen drawn: the title and skill line, the strip of job
// slots, the recipe rows with what each needs and holds, and the quantity
// dialog.
#include "game/states/crafting_screen.h"

#include "gfx/text.h"

namespace game::crafting {

// Paints the crafting screen from state that CraftingState::draw prepares in each frame. That
// method sets the panel and list rectangles and drawnJobs first, then calls drawPipeline, then
// layOutRows and only then drawRows, which relies on the fresh row offsets and heights. The scroll
// bar, toast and dialog follow, so they lie on top. Data also flows back: drawPipeline and
// drawQtyDialog store the rectangles they paint, and release and dialogTap test later touches
// against them, so moving a button here moves its touch area too.
void CraftingState::drawRows(gfx::Canvas& canvas, gfx::Paint& paint, float u) {
    bool const isNarrow = narrow(u);
    bool const freeSlots = slotsFree();
    float const xs = list.x + 2.0f * u;
    float const xr = list.right() - u;
    canvas.save();
    canvas.clipRect(list.x, list.y, list.right(), list.bottom());
    fillListGaps(canvas, paint);
    std::vector<float> widths;
    std::vector<std::string> chips;
    std::vector<std::uint32_t> colours;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        // Offsets are stored unscrolled from the list's top: an offset of 300 with the list at 200
        // and a scroll of 250 puts the row at 250.
        float const top = rowOffsets[i] + list.y - scroll.offset;
        float const bottom = top + rowHeights[i];
        if (bottom < list.y || top > list.bottom()) continue;
        CraftingRecipe const& r = *recipes[i];
        RowState const state = rowState(r, freeSlots);
        RowLook const look = lookOf(state);
        fillRect(canvas, paint, {list.x, top, list.w, rowHeights[i]}, look.background);
        fillRect(canvas, paint, {list.x, top, 0.6f * u, rowHeights[i]}, look.band);

        std::string name = std::string(itemInfo(r.output).icon) + " " + recipeDisplayName(r);
        std::string const duration = durationOf(r);
        bool const hasButton = look.hasButton;

        float chipSize, chipGap, lineStep, chipBase, first, limit;
        if (!isNarrow) {
            text(canvas, paint, name, xs, top + 3.5f * u, 2.75f * u, look.name);
            // measureText works at the paint's current size, so this must equal the size the name
            // is drawn at, or the detail would overlap it or drift away.
            paint.textSize = 2.75f * u;
            float const after = xs + paint.measureText(name) + 1.5f * u;
            std::string detail = r.outputCount > 1 ? "×" + std::to_string(r.outputCount) + "  " : "";
            text(canvas, paint, detail + duration, after, top + 3.5f * u, 1.9f * u, kDetailColour);
            chipSize = 2.1f * u;
            chipGap = 2.0f * u;
            lineStep = 2.75f * u;
            chipBase = top + 7.25f * u;
            first = xs;
            // Keeps chips off the button, which is 11u wide, with 1.5u between them.
            limit = hasButton ? xr - 12.5f * u : xr;
        } else {
            if (r.outputCount > 1) name += " (×" + std::to_string(r.outputCount) + ")";
            float const size = gui::fitTextSize(paint, name, 2.25f * u, 0.85f * (xr - xs), 1.25f * u, 0.92f);
            text(canvas, paint, name, xs, top + 2.75f * u, size, look.name);
            std::string const timer = "⏱" + duration;
            text(canvas, paint, timer, xs, top + 5.0f * u, 1.6f * u, kDetailColour);
            chipSize = 1.6f * u;
            chipGap = 1.25f * u;
            // layOutRows adds this same 2.25u for each further chip line, so a narrow row with
            // three lines is 12u + 4.5u = 16.5u high. The chip size, gap and start after the timer
            // are repeated there as well; change both places together.
            lineStep = 2.25f * u;
            chipBase = top + 5.0f * u;
            paint.textSize = chipSize;
            first = xs + paint.measureText(timer) + 1.5f * u;
            limit = xr;
        }

        paint.textSize = chipSize;
        widths.clear();
        chips.clear();
        colours.clear();
        for (Ingredient const& ing : r.ingredients) {
            int const n = held(ing.item);
            chips.push_back(chipText(ing, n));
            // Holding exactly the needed count is enough: 5/5 takes the held colour, 4/5 the short
            // one.
            colours.push_back(n < ing.count ? kShortChip : kHeldChip);
            widths.push_back(paint.measureText(chips.back()));
        }
        flowChips(widths, first, xs, limit, chipGap, [&](std::size_t k, ChipSpot spot) {
            text(canvas, paint, chips[k], spot.x, chipBase + lineStep * static_cast<float>(spot.line), chipSize,
                 colours[k]);
        });

        if (hasButton) {
            float const bh = isNarrow ? (view.viewWidth < view.viewHeight ? 5.5f : 8.0f) * u : 5.0f * u;
            float const by = isNarrow ? bottom - 0.75f * u - bh : top + (rowHeights[i] - bh) / 2.0f;
            // This box is not recorded for touches: release opens the recipe for a tap anywhere in
            // its row.
            Rect const box{xr - 11.0f * u, by, 11.0f * u, bh};
            fillRect(canvas, paint, box, look.fill);
            fillRect(canvas, paint, {box.x, box.y, box.w, 0.5f * u}, look.top);
            // The label shrinks to the button's width, and only then is cut.
            gfx::TextBox labelBox(canvas, box.x, box.y, box.right(), box.bottom());
            std::string const label = gui::fitLabel(paint, buttonLabel(state), (isNarrow ? 1.6f : 1.9f) * u,
                                                    0.9f * box.w, gui::kReadablePanelUnits * u);
            // The size is read back from the paint after fitLabel, so nothing that changes
            // textSize may come between the two calls.
            text(canvas, paint, label, box.x + box.w / 2.0f, box.y + (isNarrow ? 0.68f : 0.65f) * bh,
                 paint.textSize, kWhite, gfx::Paint::Center);
        }
    }
    // Ends the list's clip; the scroll bar drawn next lies wholly to the right of the list and
    // would vanish under it.
    canvas.restore();
}

void CraftingState::drawScrollBar(gfx::Canvas& canvas, gfx::Paint& paint, float u) {
    // Nothing to scroll means no bar, and the division by maxOffset below needs a value above
    // zero.
    if (!(scroll.maxOffset > 0.0f)) return;
    Rect const track{list.right() + u, list.y, 2.0f * u, list.h};
    fillRect(canvas, paint, track, kScrollTrack);
    // The thumb takes the share of the track that the view takes of the content: a list 400 high
    // with a maxOffset of 400 gives 200. The 5u minimum keeps it visible in long lists.
    float const thumb = std::max(5.0f * u, list.h * list.h / (list.h + scroll.maxOffset));
    // Only the track left over by the thumb is travelled, so at maxOffset the thumb's end meets
    // the list's end. In the same example an offset of 100 moves it down 50.
    float const top = list.y + scroll.offset / scroll.maxOffset * (list.h - thumb);
    fillRect(canvas, paint, {track.x + 0.25f * u, top, track.w - 0.5f * u, thumb}, kScrollThumb);
}

void CraftingState::drawToast(gfx::Canvas& canvas, gfx::Paint& paint, float u, float t) {
    if (!(toastTime > 0.0f) || toastText.empty()) return;
    // Fades evenly as update counts toastTime down: 0.75 of 1.5 seconds left gives 127. The clamp
    // keeps the value within the one byte that alpha shifts it into.
    int const a = std::clamp(static_cast<int>(toastTime / kToastSeconds * 255.0f), 0, 255);
    auto alpha = [](int value, std::uint32_t rgb) { return static_cast<std::uint32_t>(value) << 24 | rgb; };
    Rect const box{panel.x + 0.1f * panel.w, panel.y + 0.4f * panel.h, 0.8f * panel.w, 6.0f * u};
    fillRect(canvas, paint, box, alpha(static_cast<int>(0.8f * static_cast<float>(a)), 0x14501eu));
    strokeRect(canvas, paint, box, alpha(a, 0x50ff64u), 2.0f * t);
    text(canvas, paint, toastText, box.x + box.w / 2.0f, box.y + 0.65f * box.h, 2.25f * u, alpha(a, 0xffffffu),
         gfx::Paint::Center);
}

void CraftingState::drawPipeline(gfx::Canvas& canvas, gfx::Paint& paint, float t, float x, float top, float width) {
    // Cleared before the early return, so a station that is gone leaves no cancel squares behind
    // for release to hit.
    cancelBtns.clear();
    CraftManager const* q = drawnJobs;
    if (!q) return;
    float const u = UiScale(view.viewWidth, view.viewHeight, view.uiUnit).unit;
    std::deque<CraftJob> const& running = q->queue(station);
    int const s = static_cast<int>(running.size());
    int const waiting = q->pendingCount(station);
    int const L = slotLimit();

    std::string header = i18n::tr("craft.pipeline", "Werkbank  {{n}}/{{max}} Plätze",
                                  {{"n", std::to_string(s)}, {"max", std::to_string(L)}});
    // With two slots this announces level 40 for the third. The step of 20 is written here while
    // the limit comes from CraftManager::maxSlots, so the two have to be kept in agreement.
    if (L < CraftManager::kMaxSlots)
        header += i18n::tr("craft.slots_next", "   Lv {{lv}} → {{n}} Plätze",
                           {{"lv", std::to_string(20 * L)}, {"n", std::to_string(L + 1)}});
    else
        header += i18n::tr("craft.slots_max", "   Max");
    if (waiting > 0) header += i18n::tr("craft.pending", "   ⏳{{n}} wartend", {{"n", std::to_string(waiting)}});
    text(canvas, paint, header, x + 2.0f * u, top, 1.9f * u, kStripHeader);

    float const gap = 0.75f * u;
    // Two margins of 2u and the gaps between boxes come off first: a width of 100u with three
    // slots leaves (100 - 4 - 1.5) / 3 = 31.5u each.
    float const ws = (width - 4.0f * u - gap * static_cast<float>(L - 1)) / static_cast<float>(L);
    float const H = 9.0f * u;
    float const y0 = top + 1.5f * u;
    for (int i = 0; i < L; ++i) {
        Rect const box{x + 2.0f * u + static_cast<float>(i) * (ws + gap), y0, ws, H};
        bool const busy = i < s;
        fillRect(canvas, paint, box, busy ? kBusyFill : kIdleFill);
        strokeRect(canvas, paint, box, busy ? kBusyBorder : kIdleBorder, t);
        if (!busy) continue;
        CraftJob const& job = running[static_cast<std::size_t>(i)];
        float const cx = box.x + ws / 2.0f;
        char const* icon = job.recipe ? itemInfo(job.recipe->output).icon : "?";
        text(canvas, paint, icon, cx, y0 + 0.38f * H, 0.2f * H, kJobIcon, gfx::Paint::Center);

        if (job.waitsForRoom()) {
            drawWaitingNote(canvas, paint, box, u);
        } else {
            Rect const track{box.x + 0.1f * ws, y0 + 0.52f * H, 0.8f * ws, 0.16f * H};
            fillRect(canvas, paint, track, kBarTrack);
            float const share = barShare(job);
            if (share > 0.0f) fillRect(canvas, paint, {track.x, track.y, track.w * share, track.h}, kBarFill);

            float const total = job.recipe ? job.recipe->craftSeconds : 0.0f;
            // Whole seconds, cut and not rounded: 10 seconds with 3.4 elapsed shows 6. A job
            // without a recipe has a total of 0 and shows 0.
            int const left = std::max(0, static_cast<int>(total - job.elapsed));
            text(canvas, paint, i18n::formatDuration(left), cx, y0 + 0.86f * H, 0.17f * H, kTimeLeft,
                 gfx::Paint::Center);
        }

        // A finished piece belongs to the player: it has nothing to cancel.
        if (!job.cancellable()) continue;
        float const c = 0.22f * H;
        Rect const cancel{box.x + ws - c - t, y0 + t, c, c};
        fillRect(canvas, paint, cancel, kCancelFill);
        text(canvas, paint, "✕", cancel.x + c / 2.0f, y0 + t + 0.78f * c, 0.7f * c, kCancelGlyph,
             gfx::Paint::Center);
        // The queue index is stored because jobs that cannot be cancelled are skipped, so a
        // square's place in this vector may differ from its job's place in the queue.
        cancelBtns.push_back({i, cancel});
    }
}

void CraftingState::drawWaitingNote(gfx::Canvas& canvas, gfx::Paint& paint, Rect const& box, float u) {
    auto inCard = gui::textBox(canvas, box);
    float const H = box.h;
    constexpr float kLeading = 1.2f;
    // The half of the card under the icon: two lines at the time's size, and
    // three at the smallest, which six slots upright need for a long word.
    std::vector<std::string> const lines =
        gui::fitLines(paint, i18n::tr("craft.waits_for_room", "Wartet auf Platz in der Tasche"), 0.17f * H,
                      0.9f * box.w, 0.5f * H, gui::kReadablePanelUnits * u, kLeading);
    float const size = paint.textSize;
    // The last line stands where the time left would, the others above it.
    float const above = lines.empty() ? 0.0f : static_cast<float>(lines.size() - 1);
    float base = box.y + 0.86f * H - kLeading * size * above;
    for (std::string const& line : lines) {
        text(canvas, paint, line, box.x + box.w / 2.0f, base, size, kWaitingNote, gfx::Paint::Center);
        base += kLeading * size;
    }
}

void CraftingState::drawQtyDialog(gfx::Canvas& canvas, gfx::Paint& paint) {
    if (!qtyRecipe) return;
    CraftingRecipe const& r = *qtyRecipe;
    float const W = view.viewWidth;
    float const H = view.viewHeight;
    float const u = UiScale(W, H, view.uiUnit).unit;
    float const m = W < H ? 0.88f * W : std::min(72.5f * u, 0.55f * W);
    // One hundredth of the dialog's width. The box is 100d by 75d and everything inside is placed
    // in d, so the dialog scales as a whole.
    float const d = m / 100.0f;
    Rect const box{(W - m) / 2.0f, (H - 75.0f * d) / 2.0f, m, 75.0f * d};
    dimAround(canvas, paint, W, H, box, kDialogDim);
    fillRect(canvas, paint, box, kDialogFill);
    strokeRect(canvas, paint, box, kPanelBorder, d);

    float const X0 = box.x;
    float const Y0 = box.y;
    text(canvas, paint, std::string(itemInfo(r.output).icon) + " " + recipeDisplayName(r), X0 + 4.0f * d,
         Y0 + 10.0f * d, 6.0f * d, kTitleColour);
    int const each = static_cast<int>(r.craftSeconds);
    // Multiplied before the fraction is cut: three pieces of 2.5 seconds show 2s each but 7
    // seconds in total.
    int const total = static_cast<int>(static_cast<float>(qty) * r.craftSeconds);
    text(canvas, paint,
         i18n::tr("craft.qty_time", "{{s}}s/Stück  →  {{n}}× = {{total}}",
                  {{"s", std::to_string(each)}, {"n", std::to_string(qty)}, {"total", i18n::formatDuration(total)}}),
         X0 + 4.0f * d, Y0 + 17.0f * d, 4.0f * d, kDialogTime);
    std::string totals;
    for (Ingredient const& ing : r.ingredients) {
        if (!totals.empty()) totals += "   ";
        // Widened before multiplying, so a large quantity cannot overflow int.
        long long const n = static_cast<long long>(ing.count) * qty;
        totals += itemName(ing.item) + " ×" + std::to_string(n);
    }
    text(canvas, paint, totals, X0 + 4.0f * d, Y0 + 23.0f * d, 3.5f * d, kDialogTotals);

    float const Yr = Y0 + 28.0f * d;
    float const bs = 14.0f * d;
    // Centres the counter in the width left beside the 18d MAX button, at 41d. Minus and plus each
    // stay 16.8d clear of it, and MAX starts at 74.8d, 3d after plus ends.
    float const cx = X0 + (m - 18.0f * d) / 2.0f;
    minusRect = {cx - 30.8f * d, Yr, bs, bs};
    plusRect = {cx + 16.8f * d, Yr, bs, bs};
    maxRect = {std::min(plusRect.x + 17.0f * d, X0 + m - 21.0f * d), Yr, 18.0f * d, bs};
    button(canvas, paint, minusRect, kMinusFill, "−", 8.0f * d, 0.72f);
    text(canvas, paint, std::to_string(qty), cx, Yr + 0.75f * bs, 10.0f * d, kQtyColour, gfx::Paint::Center);
    button(canvas, paint, plusRect, kPlusFill, "+", 8.0f * d, 0.72f);
    button(canvas, paint, maxRect, kMaxFill, i18n::tr("craft.qty_max", "MAX"), 4.0f * d, 0.42f);
    text(canvas, paint, std::to_string(qtyMax), maxRect.x + maxRect.w / 2.0f, Yr + 0.8f * bs, 4.0f * d, kWhite,
         gfx::Paint::Center);

    CraftManager const* q = drawnJobs;
    // Shown for information only: qty is bounded by qtyMax, the affordable pieces, not by free
    // slots. More used slots than the limit read as 0.
    int const free = q ? std::max(0, slotLimit() - q->usedSlots(station)) : 0;
    text(canvas, paint,
         i18n::tr("craft.qty_hint", "Lager: {{m}} leistbar · {{f}} Slot(s) frei",
                  {{"m", std::to_string(qtyMax)}, {"f", std::to_string(free)}}),
         X0 + 4.0f * d, Yr + 19.0f * d, 3.5f * d, kHintColour);

    float const bw = 0.42f * m;
    cancelRect = {X0 + 4.0f * d, Y0 + 59.0f * d, bw, 12.0f * d};
    makeRect = {X0 + m - bw - 4.0f * d, Y0 + 59.0f * d, bw, 12.0f * d};
    button(canvas, paint, cancelRect, kDialogCancelFill, i18n::tr("craft.cancel", "Abbrechen"), 4.5f * d, 0.65f);
    button(canvas, paint, makeRect, kMakeFill, i18n::tr("craft.make", "Herstellen"), 4.5f * d, 0.65f);
}

}  // namespace game::crafting
