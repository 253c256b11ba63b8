// The save slot screen drawn: the slots with their pictures and lines, the
// backup lists and the restore dialog.
#include "game/states/slot_select_screen.h"

#include "game/view/boxed_line.h"

namespace game::slot_select {

// Works from a layout computed beforehand, which gives the panel, the slot data and the
// highlighted row. The rectangles of the rows, the back button and the backup button are read here
// and not set, so they must be in place before the call.
void SlotSelectState::drawSlotList(gfx::Canvas& canvas, gfx::Paint& paint, SlotLayout const& layout) {
    float const t = view.uiUnit;
    float const s = unitS();
    float const px = layout.panel.x;
    float const py = layout.panel.y;
    float const pw = layout.panel.w;

    drawBox(canvas, paint, layout.panel, 0xff0c1408u, 0xff508232u, 0.75f * s);
    fillRect(canvas, paint, {px + s, py + s, pw - 2.0f * s, 0.75f * s}, 0xff64b437u);

    std::string const& title = saveMode ? i18n::tr("slots.title_save", "💾  Spielstand speichern")
                                        : i18n::tr("slots.title_load", "💾  Spielstand wählen");
    float const floor = gui::smallestTextSize(viewScale());
    Rect const header{px + s, py + s, pw - 2.0f * s, 10.0f * s};
    // The shadow goes first so that the title covers it. The size it ended up with is then the
    // starting size of the title, which keeps both the same when a long translation has to shrink.
    float const titleSize = boxed::line(canvas, paint, header, title, px + 3.4f * s, py + 8.4f * s, 5.0f * s,
                                        0x320a2805u, gfx::Paint::Left, floor);
    boxed::line(canvas, paint, header, title, px + 3.0f * s, py + 8.0f * s, titleSize, 0xff9bd755u, gfx::Paint::Left,
                floor);
    paint.color = 0x50508232u;
    canvas.drawRect(px + 2.0f * s, py + 11.0f * s, px + pw - 2.0f * s, py + 11.0f * s + t, paint);

    // The running game is described only when it is about to be saved, and only if there is a
    // player whose coins can be counted.
    if (saveMode && view.player) {
        std::string const current = i18n::tr("slots.current", "Aktueller Stand:  Tag {{d}}  ·  {{c}}G",
                                             {{"d", core::str(view.hud.day)},
                                              {"c", core::str(view.player->itemCount(ItemType::COIN))}});
        boxed::line(canvas, paint, {px + 2.0f * s, py + 11.0f * s + t, pw - 4.0f * s, 6.0f * s}, current,
                    px + pw / 2.0f, py + 15.6f * s, 3.2f * s, 0xffdcc864u, gfx::Paint::Center, floor);
    }

    // The row number serves as index for the slot data, the row rectangles and the icon rectangles
    // alike, so these have to cover rowCount() entries.
    for (int j = 0; j < rowCount(); ++j) drawSlotRow(canvas, paint, j, layout.infos[j], j == layout.highlighted);

    if (!saveMode) {
        drawBox(canvas, paint, allBackupsRect, 0xff121c28u, 0xff4678b4u, 0.6f * s);
        // Backups appear with every save and load, also the autosave of
        // the play screen below: counted again whenever they changed.
        SaveBackupManager const& made = view.saveManager.backups;
        // Listing all backups at every frame is avoided by keeping the count together with the
        // change number it was made at. An empty count or a different number leads to a new
        // listing.
        if (!allCount || allCountChanges != made.changes()) {
            allCount = made.listAllBackups().size();
            allCountChanges = made.changes();
        }
        std::size_t const count = *allCount;
        boxed::line(canvas, paint, allBackupsRect,
                    i18n::tr("slots.all_backups", "🛡  Alle Sicherungen ({{n}})",
                             {{"n", core::str(static_cast<long long>(count))}}),
                    px + 4.0f * s, allBackupsRect.y + 6.2f * s, 3.8f * s, 0xffe6be5au, gfx::Paint::Left, floor);
    }

    drawBox(canvas, paint, backRect, backPressed ? 0xff3c5028u : 0xff1e2d16u, 0xff78a050u, 0.5f * s);
    boxed::line(canvas, paint, backRect, i18n::tr("slots.back", "↩  Zurück"), px + pw / 2.0f, backRect.y + 4.08f * s,
                3.0f * s, 0xffc8dcaau, gfx::Paint::Center, floor);
}

// Draws one slot from left to right: a field with its number, the text lines, then the icon
// buttons. The texts get the space that the icons leave.
void SlotSelectState::drawSlotRow(gfx::Canvas& canvas, gfx::Paint& paint, int j, SlotInfo const& info, bool highlighted) {
    float const s = unitS();
    Rect const& r = rowRects[j];
    float const rh = r.h;
    bool const armed = deleteArmed == j;
    bool const automatic = j == SaveManager::kAutoSlot;

    // The defaults are for an empty slot. Being armed for deletion comes before the highlight, and
    // the highlight before an existing save, so a row that is both armed and highlighted is red
    // and shows the highlight only by its wider border.
    std::uint32_t fill = 0x5019230fu, border = 0x50466428u;
    float borderWidth = 0.6f * s;
    if (armed) {
        fill = 0xff500f0fu;
        border = 0xffc83737u;
        if (highlighted) borderWidth = s;
    } else if (highlighted) {
        fill = 0xff203a26u;
        border = 0xff64c850u;
        borderWidth = s;
    } else if (info.exists) {
        fill = 0xff1c341cu;
        border = 0xff4b9b4bu;
    }
    drawBox(canvas, paint, r, fill, border, borderWidth);

    fillRect(canvas, paint, {r.x, r.y, 1.2f * rh, rh}, info.exists ? 0xff234123u : 0x3c1e2814u);
    float const floor = gui::smallestTextSize(viewScale());
    // The automatic slot shows a letter; the others count from 1 although their index starts at 0.
    shapes::text(canvas, paint, {r.x, r.y, 1.2f * rh, rh}, automatic ? std::string("A") : core::str(j + 1),
                 r.x + 0.6f * rh, r.y + 0.68f * rh, 0.55f * rh, info.exists ? 0xff78c864u : 0xff647846u,
                 gfx::Paint::Center);

    // The row's lines end half a unit before its first icon button.
    float const tx = r.x + 1.2f * rh + 2.0f * s;
    float textRight = r.right() - 2.0f * s;
    // A width of zero means that the row has no such button. With the row's right edge at 200, s =
    // 2 and icons at 150 and 175, the candidates are 196, 149 and 174, and the text ends at 149.
    for (Rect const* icon : {&deleteRects[j], &backupRects[j]})
        if (icon->w > 0.0f) textRight = std::min(textRight, icon->x - 0.5f * s);
    Rect const lines{tx, r.y, std::max(0.0f, textRight - tx), rh};
    // The question takes the place of title and date, so the row cannot be mistaken for one that a
    // tap would load.
    if (armed) {
        boxed::line(canvas, paint, lines, i18n::tr("slots.delete_confirm", "Löschen? Nochmal tippen!"), tx,
                    r.y + 0.62f * rh, 0.38f * rh, 0xffff6e6eu, gfx::Paint::Left, floor);
    } else if (info.exists) {
        std::string const first = automatic ? i18n::tr("save.auto_name", "Auto-Speichern") : slotTitle(info);
        Rect title = lines;
        if (highlighted) {
            // Keeps a row's height free at the right edge even if the icons would leave more room.
            float const right = std::min(textRight, r.right() - rh - 2.0f * s);
            float const shown = boxed::line(canvas, paint, lines, i18n::tr("slots.continue", "▶ Weiterspielen"),
                                            right, r.y + 0.35f * rh, 0.24f * rh, 0xff64dc50u, gfx::Paint::Right,
                                            floor);
            // The label may have been drawn smaller than asked for, so it is measured at the size
            // really used. Without this line the title's width would be worked out from whatever
            // size the paint held.
            paint.textSize = shown;
            float const used = paint.measureText(i18n::tr("slots.continue", "▶ Weiterspielen"));
            // The title gets what the label leaves, less a gap. With tx = 100, right = 300, a
            // label of 80 and s = 2 it is 300 - 80 - 3 - 100 = 117. The label counts for no more
            // than the room there is, and the result stays at zero or above.
            title.w = std::max(0.0f, right - std::min(used, right - tx) - 1.5f * s - tx);
        }
        boxed::line(canvas, paint, title, first, tx, r.y + 0.4f * rh, 0.38f * rh, 0xffdcd2b4u, gfx::Paint::Left,
                    floor);
        // The date uses the full width again, as the continue label stands beside the title only.
        boxed::line(canvas, paint, lines, info.date, tx, r.y + 0.75f * rh, 0.28f * rh, 0xff82b478u, gfx::Paint::Left,
                    floor);
    } else {
        // The automatic slot is tested first, because its text is the same whether the screen
        // saves or loads.
        std::string const& empty = automatic  ? i18n::tr("slots.auto_empty", "Automatisch — noch leer")
                                   : saveMode ? i18n::tr("slots.save_here", "Hier speichern")
                                              : i18n::tr("slots.start_new", "Neues Spiel starten");
        boxed::line(canvas, paint, lines, empty, tx, r.y + 0.62f * rh, 0.34f * rh, 0xff6e8250u, gfx::Paint::Left,
                    floor);
    }

    // Here too a width of zero leaves the button out. Both are drawn in every state of the row,
    // also while it is armed.
    if (backupRects[j].w > 0.0f) drawIconButton(canvas, paint, backupRects[j], 0xa0192d46u, "🕒", 0xff96bee6u);
    if (deleteRects[j].w > 0.0f) drawIconButton(canvas, paint, deleteRects[j], 0xa05a1914u, "✕", 0xffe6968cu);
}

void SlotSelectState::drawIconButton(gfx::Canvas& canvas, gfx::Paint& paint, Rect const& r, std::uint32_t fill,
                           char const* glyph, std::uint32_t colour) {
    fillRect(canvas, paint, r, fill);
    shapes::text(canvas, paint, r, glyph, r.x + r.w / 2.0f, r.y + 0.72f * r.h, 0.6f * r.w, colour, gfx::Paint::Center);
}

// Shows the backups of one slot or of all, as listMode says: it is either kAllSlotsList or the
// slot's index from 0. Besides drawing, it sets the scroll range and records the close button and
// the visible rows for hit testing.
void SlotSelectState::drawBackupList(gfx::Canvas& canvas, gfx::Paint& paint, Rect const& panel) {
    float const s = unitS();
    float const lx = panel.x;
    float const ly = panel.y;
    float const lw = panel.w;
    float const lh = panel.h;
    drawBox(canvas, paint, panel, 0xff0f161eu, 0xff4682c8u, 0.9f * s);

    std::string const title =
        listMode == kAllSlotsList
            ? i18n::tr("backup.title_all", "🛡  Alle Sicherungen ({{n}})",
                       {{"n", core::str(static_cast<long long>(backups.size()))}})
            : i18n::tr("backup.title_slot", "🕒  Sicherungen für Platz {{n}}", {{"n", core::str(listMode + 1)}});
    paint.textSize = 2.25f * s;
    // Shrinks the title to 82 percent of the panel first, down to 1.25 s at the least. The box
    // below can narrow it further but uses the same lower limit.
    gui::fitTextSize(paint, title, paint.textSize, 0.82f * lw, 1.25f * s, 0.92f);
    // The title keeps clear of the close button on its right.
    boxed::line(canvas, paint, {lx + 5.5f * s, ly, lw - 11.0f * s, 5.0f * s}, title, lx + lw / 2.0f, ly + 3.6f * s,
                paint.textSize, 0xffaac8ebu, gfx::Paint::Center, 1.25f * s);
    // The title's box ends 5.5 s before the panel's edge and this button starts 5 s before it, so
    // half of s stays free between them.
    listCloseRect = {lx + lw - 5.0f * s, ly + 0.5f * s, 4.0f * s, 4.0f * s};
    fillRect(canvas, paint, listCloseRect, 0xff3c1212u);
    shapes::text(canvas, paint, listCloseRect, "×", listCloseRect.x + 2.0f * s, listCloseRect.y + 3.0f * s, 2.8f * s,
                 0xfff0aaaau, gfx::Paint::Center);
    paint.color = 0xff4682c8u;
    canvas.drawRect(lx + 2.0f * s, ly + 5.0f * s, lx + lw - 2.0f * s, ly + 5.3f * s, paint);

    float const ya = ly + 6.0f * s;
    float const yb = ly + lh - 2.0f * s;
    float const rh = 7.5f * s;
    float const pitch = 8.1f * s;
    // The distance between rows includes a gap of 0.6 s, which the last row does not need. An
    // empty list gives a negative height, which the limit at zero in the next line absorbs.
    float const content = static_cast<float>(backups.size()) * pitch - 0.6f * s;
    scroll.maxOffset = std::max(0.0f, content - (yb - ya));
    // The list can become shorter between frames, so an offset beyond the new end is pulled back
    // before any row is placed.
    scroll.offset = std::clamp(scroll.offset, 0.0f, scroll.maxOffset);

    // Both lists are filled in step: entry k of one is the rectangle, entry k of the other the
    // backup shown there. They must be emptied and extended together.
    listRowRects.clear();
    listRowIndex.clear();
    canvas.save();
    canvas.clipRect(lx, ya, lx + lw, yb);
    // Rows wholly outside the list area are neither drawn nor hit, so
    // their pictures and files are read only once they scroll into view.
    std::size_t const first =
        static_cast<std::size_t>(std::max(0.0f, (scroll.offset - rh) / pitch));
    // The start is a low estimate that skips the bulk of the hidden rows. With s = 1 and an offset
    // of 20 it is (20 - 7.5) / 8.1, cut to 1; row 1 ends 4.4 above the area and is passed over,
    // and row 2, starting 3.8 above it, is the first one drawn.
    for (std::size_t i = first; i < backups.size(); ++i) {
        Rect const row{lx + 2.0f * s, ya - scroll.offset + pitch * static_cast<float>(i), lw - 4.0f * s, rh};
        // Rows follow each other downwards, so after the first one below the area none can be
        // visible.
        if (row.y >= yb) break;
        if (row.bottom() <= ya) continue;
        listRowRects.push_back(row);
        // The backup's own index is needed because the first recorded row is seldom the first
        // backup once the list has been scrolled.
        listRowIndex.push_back(i);
        drawBackupRow(canvas, paint, backups[i], row, i % 2 == 1);
    }
    canvas.restore();

    scroll.drawIndicator(canvas, paint, lx + lw - s, ya, 0.75f * s, yb - ya, content, 0xb44682c8u, 0x32ffffffu,
                         -1.0f);
    // Tested after the common drawing, so an empty list keeps its title and close button.
    if (backups.empty())
        boxed::line(canvas, paint, {lx, ya, lw, yb - ya}, i18n::tr("backup.none", "Keine Sicherungen vorhanden"),
                    lx + lw / 2.0f, (ya + yb) / 2.0f, 2.0f * s, 0xff8ca0b4u, gfx::Paint::Center,
                    gui::smallestTextSize(viewScale()));
}

// Puts the picture at the right and three lines of text in the space before it.
void SlotSelectState::drawBackupRow(gfx::Canvas& canvas, gfx::Paint& paint, BackupInfo const& b, Rect const& row, bool odd) {
    float const s = unitS();
    float const rh = row.h;
    fillRect(canvas, paint, row, odd ? 0xff121a26u : 0xff16202du);
    // A narrow strip at the left edge sets backups with this reason apart. It goes over the row's
    // background and must follow it.
    if (b.reason == "premigration") fillRect(canvas, paint, {row.x, row.y, s, rh}, 0x3cdc8c28u);

    Rect const thumb{row.right() - 1.5f * rh - s, row.y + s, 1.5f * rh, rh - 2.0f * s};
    // A null picture means there is none to show, and a dash in an empty field of the same size
    // stands in for it, so the texts keep their place.
    if (gfx::Bitmap const* picture = thumbnailOf(b)) {
        canvas.drawBitmap(*picture, nullptr, SDL_FRect{thumb.x, thumb.y, thumb.w, thumb.h}, nullptr);
        paint.style = gfx::Paint::Stroke;
        paint.strokeWidth = 0.3f * s;
        paint.color = 0xff3c5064u;
        canvas.drawRect(thumb.x, thumb.y, thumb.right(), thumb.bottom(), paint);
        // The paint is shared with all later drawing, so it has to leave stroke mode here;
        // otherwise the following boxes would be drawn as outlines.
        paint.style = gfx::Paint::Fill;
    } else {
        fillRect(canvas, paint, thumb, 0xff232d3cu);
        float const size = 0.4f * thumb.h;
        shapes::text(canvas, paint, thumb, "—", thumb.x + thumb.w / 2.0f, thumb.y + thumb.h / 2.0f + 0.35f * size, size,
                     0xff506478u, gfx::Paint::Center);
    }

    float const tx = row.x + 1.5f * s;
    float const room = thumb.x - s - tx;
    struct Line {
        std::string text;
        float baseline, size, floor;
        std::uint32_t colour;
    };
    // A recorded refusal takes the third line in place of coins and rating. previewOf is then not
    // called for this backup at all.
    auto const refusal = refusals.find(cacheKey(b));
    Line third;
    if (refusal != refusals.end()) {
        third = {refusal->second, 0.85f, 0.22f, 0.14f, kFailureColour};
    } else {
        Preview const& preview = previewOf(b);
        third = {"🪙 " + core::str(preview.coins) + "  ·  ⚔ " + core::str(preview.rating), 0.85f, 0.22f, 0.14f,
                 0xffffd750u};
    }
    // Baselines, sizes and smallest sizes are fractions of the row height: in a row 100 high the
    // lines stand at 31, 57 and 85, with sizes of 26, 22 and 22. The third line is moved in and
    // must not be used afterwards.
    Line const lines[] = {
        {b.dateLabel() + "  ·  " + dayText(b.day), 0.31f, 0.26f, 0.16f, 0xffdce6f0u},
        {"[" + b.slotLabel() + "]  " + b.reasonLabel(), 0.57f, 0.22f, 0.14f, reasonColour(b.reason)},
        std::move(third),
    };
    // Ends one s before the picture, which keeps long labels from running into it.
    Rect const box{row.x, row.y, tx + room - row.x, rh};
    for (Line const& line : lines)
        boxed::line(canvas, paint, box, line.text, tx, row.y + line.baseline * rh, line.size * rh, line.colour,
                    gfx::Paint::Left, line.floor * rh);
}

// Darkens the whole view, then asks which slot the backup in restoreChoice should go to. The
// rectangles of the targets and of the cancel button are set while drawing, so they have values
// only after a first frame.
void SlotSelectState::drawRestoreDialog(gfx::Canvas& canvas, gfx::Paint& paint) {
    float const W = view.viewWidth;
    float const H = view.viewHeight;
    float const s = unitS();

    paint.color = 0xdc000000u;
    canvas.drawRect(0.0f, 0.0f, W, H, paint);
    // An upright view gives the dialog more of its width and height. Lying at 1000 by 600 with s =
    // 5, the width is min(600, 820) = 600 and the height min(375, 372) = 372.
    float const dw = H > W ? std::min(120.0f * s, 0.94f * W) : std::min(120.0f * s, 0.82f * W);
    float const dh = H > W ? std::min(90.0f * s, 0.7f * H) : std::min(75.0f * s, 0.62f * H);
    float const dx = (W - dw) / 2.0f;
    float const dy = (H - dh) / 2.0f;
    drawBox(canvas, paint, {dx, dy, dw, dh}, 0xff121922u, 0xff50a0e6u, 0.9f * s);

    float const cx = dx + dw / 2.0f;
    // The texts end at 0.42 of the height and the buttons begin at 0.44, so the two cannot
    // overlap.
    Rect const lines{dx + 0.04f * dw, dy, 0.92f * dw, 0.42f * dh};
    boxed::line(canvas, paint, lines, i18n::tr("backup.where", "Wo soll die Sicherung hin?"), cx, dy + 0.12f * dh,
                0.11f * dh, 0xffb4dcffu, gfx::Paint::Center, 0.06f * dh);
    boxed::line(canvas, paint, lines, restoreChoice.dateLabel() + "  ·  " + dayText(restoreChoice.day), cx,
                dy + 0.24f * dh, 0.09f * dh, 0xffe6ebf5u, gfx::Paint::Center, 0.05f * dh);
    boxed::line(canvas, paint, lines, "[" + restoreChoice.slotLabel() + "]  " + restoreChoice.reasonLabel(), cx,
                dy + 0.33f * dh, 0.075f * dh, 0xffb48c64u, gfx::Paint::Center, 0.05f * dh);

    // The row is divided for three targets. A larger kHandSlots would push the further ones past
    // the dialog's edge unless the divisor changes too.
    float const bw = (dw - 6.0f * s) / 3.0f;
    float const bh = 0.15f * dh;
    for (int i = 0; i < kHandSlots; ++i) {
        // The position in the array is the slot's index, while the label counts from 1.
        targetRects[i] = {dx + 1.5f * s + static_cast<float>(i) * (bw + s), dy + 0.44f * dh, bw, bh};
        drawBox(canvas, paint, targetRects[i], 0xff1e4682u, 0xff50a0e6u, 0.5f * s);
        drawButtonLabel(canvas, paint, targetRects[i],
                        i18n::tr("backup.slot.n", "Platz {{n}}", {{"n", core::str(i + 1)}}), 0xffdcebffu, 0.4f,
                        true);
    }
    restoreCancelRect = {dx + 1.5f * s, dy + 0.44f * dh + bh + 2.0f * s, dw - 3.0f * s, bh};
    drawBox(canvas, paint, restoreCancelRect, 0xff2a2a32u, 0xff787882u, 0.5f * s);
    drawButtonLabel(canvas, paint, restoreCancelRect, i18n::tr("common.cancel", "Abbrechen"), 0xffdcdce6u, 0.4f,
                    false);
}

// With fit set, the text is first shrunk to 90 percent of the button's width, but not below a
// fifth of its height. Without it, the size stays at the given share of the button's height.
void SlotSelectState::drawButtonLabel(gfx::Canvas& canvas, gfx::Paint& paint, Rect const& r, std::string const& text,
                            std::uint32_t colour, float sizeFactor, bool fit) {
    paint.textSize = sizeFactor * r.h;
    if (fit) gui::fitTextSize(paint, text, paint.textSize, 0.9f * r.w, 0.2f * r.h, 0.9f);
    // The same value is passed as size and as smallest size, so the size settled above is kept and
    // not reduced a second time.
    boxed::line(canvas, paint, {r.x + 0.05f * r.w, r.y, 0.9f * r.w, r.h}, text, r.x + r.w / 2.0f, r.y + 0.65f * r.h,
                paint.textSize, colour, gfx::Paint::Center, paint.textSize);
}

// Asks before a slot is deleted. The dialog and both of its buttons get their rectangles here at
// each frame, from the current size of the view.
void SlotSelectState::drawDeleteDialog(gfx::Canvas& canvas, gfx::Paint& paint) {
    float const W = view.viewWidth;
    float const H = view.viewHeight;
    float const s = unitS();
    // Read from the save manager at every frame, so title and date follow the slot as it is now.
    // deleteDialogSlot has to name a slot before this is called.
    SlotInfo const info = view.saveManager.slotInfo(deleteDialogSlot);

    paint.color = 0xb4000000u;
    canvas.drawRect(0.0f, 0.0f, W, H, paint);
    float const dw = std::min(90.0f * s, 0.72f * W);
    float const dh = std::min(45.0f * s, 0.42f * H);
    float const dx = (W - dw) / 2.0f;
    float const dy = (H - dh) / 2.0f;
    deleteDialogRect = {dx, dy, dw, dh};
    drawBox(canvas, paint, deleteDialogRect, 0xff20120cu, 0xffc85032u, 0.9f * s);

    float const cx = dx + dw / 2.0f;
    struct Line {
        std::string text;
        float baseline, size, floor;
        std::uint32_t colour;
    };
    // As in the backup rows, the numbers are shares of a height, here the dialog's: at 200 high
    // the three baselines stand at 44, 80 and 104.
    Line const lines[] = {
        {i18n::tr("slots.delete_title", "⚠  Spielstand löschen?"), 0.22f, 0.14f, 0.08f, 0xfff0b478u},
        {i18n::tr("slots.delete_which", "Platz {{n}} — {{what}}",
                  {{"n", core::str(deleteDialogSlot + 1)}, {"what", slotTitle(info)}}),
         0.4f, 0.12f, 0.07f, 0xffdcc8a0u},
        {info.date, 0.52f, 0.1f, 0.06f, 0xffb48c64u},
    };
    // The text box ends at 0.6 of the height. The buttons are measured from the bottom edge
    // instead and start lower: at the full height of 45 s the texts end at 27 s and the buttons
    // begin at 34.1 s.
    Rect const box{dx + 0.05f * dw, dy, 0.9f * dw, 0.6f * dh};
    for (Line const& line : lines)
        boxed::line(canvas, paint, box, line.text, cx, dy + line.baseline * dh, line.size * dh, line.colour,
                    gfx::Paint::Center, line.floor * dh);

    float const bw = (dw - 5.0f * s) / 2.0f;
    float const bh = 0.22f * dh;
    float const by = dy + dh - s - bh;
    // Cancel stands on the left and delete on the right, with a gap of one s, so a tap between
    // them hits neither.
    dialogCancelRect = {dx + 1.5f * s, by, bw, bh};
    dialogDeleteRect = {dx + 1.5f * s + bw + s, by, bw, bh};
    drawBox(canvas, paint, dialogCancelRect, 0xff372a1cu, 0xff8c693cu, 0.5f * s);
    drawButtonLabel(canvas, paint, dialogCancelRect, i18n::tr("craft.cancel", "Abbrechen"), 0xffdcc396u, 0.42f,
                    true);
    drawBox(canvas, paint, dialogDeleteRect, 0xff781c16u, 0xffdc4632u, 0.5f * s);
    drawButtonLabel(canvas, paint, dialogDeleteRect, i18n::tr("slots.delete_yes", "Ja, löschen"), 0xffffdcd2u,
                    0.42f, true);
}

}  // namespace game::slot_select
