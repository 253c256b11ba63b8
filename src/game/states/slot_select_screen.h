// The save slot screen as its factory (slot_select_state.cpp) and its
// drawing (slot_select_draw.cpp) share it: the class with its state and
// input, its colours and the small drawing helpers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/strings.h"
#include "game/banner_colours.h"
#include "game/gui/scroll_helper.h"
#include "game/items/item_type.h"
#include "game/gui/fit_text.h"
#include "game/gui/rect.h"
#include "game/player.h"
#include "game/save_backup.h"
#include "game/save_header.h"
#include "game/save_manager.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"
#include "game/view/panel_screen.h"
#include "game/view/paint_shapes.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game::slot_select {

inline constexpr int kHandSlots = 3;
inline constexpr int kRows = 4;  // the hand slots and the automatic one
inline constexpr float kArmSeconds = 3.0f;
inline constexpr float kLongPressSeconds = 0.7f;

inline constexpr std::uint32_t kSlotDim = 0xdc081206u;
inline constexpr std::uint32_t kListDim = 0xd2000000u;

inline constexpr int kNoList = -1;
inline constexpr int kAllSlotsList = -2;

using gui::Rect;

// Read once: the lines are for chasing a tap that landed on the wrong row,
// and the variable does not change during a run.
inline bool tapDebug() {
    static bool const on = std::getenv("TARROW_DEBUG_TAP") != nullptr;
    return on;
}

inline void fillRect(gfx::Canvas& canvas, gfx::Paint& paint, Rect const& r, std::uint32_t colour) {
    shapes::fillBox(canvas, paint, colour, r.x, r.y, r.right(), r.bottom());
}

// Filled, then outlined with bands of strokeWidth centred on the edges.
inline void drawBox(gfx::Canvas& canvas, gfx::Paint& paint, Rect const& r, std::uint32_t fill, std::uint32_t stroke,
             float strokeWidth) {
    fillRect(canvas, paint, r, fill);
    shapes::outlineBox(canvas, paint, stroke, strokeWidth, r.x, r.y, r.right(), r.bottom());
}

// Shrinks the paint's text size by factor while the text is wider than limit
// and the size is still above floor.
inline std::string dayText(int day) { return i18n::tr("backup.day", "Tag {{n}}", {{"n", core::str(day)}}); }

// What a used hand slot is called: its name, or its day when it has none.
inline std::string slotTitle(SlotInfo const& info) {
    return info.name.empty() ? dayText(info.dayCount) : shownSaveName(info.name);
}

inline std::uint32_t reasonColour(std::string const& reason) {
    if (reason == "premigration") return 0xffe6aa50u;
    if (reason == "save") return 0xff82c88cu;
    if (reason == "autosave") return 0xff78aadcu;
    return 0xff96aabeu;
}

class SlotSelectState : public PanelScreen {
public:
    SlotSelectState(GameView& view, bool saveMode) : PanelScreen(view), saveMode(saveMode) {}

    char const* name() const override { return "SlotSelect"; }

    void onEnter() override {
        view.soundManager.play("ui_open");
        deleteArmed = -1;
    }

    void update(float dt) override {
        if (deleteArmed >= 0) {
            deleteArmTime += dt;
            if (deleteArmTime > kArmSeconds) deleteArmed = -1;
        }
        if (pressedRow >= 0) {
            pressTime += dt;
            if (pressTime >= kLongPressSeconds) {
                if (view.saveManager.slotInfo(pressedRow).exists) {
                    deleteDialogSlot = pressedRow;
                    swallowUp = true;
                }
                pressedRow = -1;
                pressTime = 0.0f;
            }
        }
        scroll.update(dt);
    }

    bool onTouch(input::MotionEvent const& event) override {
        float const x = event.x();
        float const y = event.y();
        if (deleteDialogSlot >= 0) {
            touchDeleteDialog(event.action, x, y);
        } else if (swallowUp) {
            // The finger that held the row for the dialog a key has since
            // cancelled lifts on nothing.
            if (event.action == input::kActionUp || event.action == input::kActionCancel) swallowUp = false;
        } else if (restoreDialogOpen) {
            if (event.action == input::kActionUp) releaseRestoreDialog(x, y);
        } else if (listMode == kNoList) {
            touchSlotList(event.action, x, y);
        } else {
            touchBackupList(event.action, x, y);
        }
        return true;
    }

    bool onScroll(float amount, float, float) override {
        scroll.onWheel(amount);
        return true;
    }

    // Escape and Back cancel the delete dialog, else close the restore
    // dialog, else the backup list, else disarm a row's delete button, else
    // close the screen, each with the closing sound.
    bool onKeyDown(int key) override {
        bool const closingKey = key == input::kKeyEscape || key == input::kKeyBack;
        if (closingKey && deleteDialogSlot >= 0) {
            // As its cancel button; a finger still holding the row lifts on nothing.
            deleteDialogSlot = -1;
            pressedRow = -1;
            view.soundManager.play("ui_close");
            return true;
        }
        if (closingKey && deleteArmed >= 0 && !popups.anyOpen()) {
            deleteArmed = -1;
            view.soundManager.play(kCloseSound);
            return true;
        }
        return PanelScreen::onKeyDown(key);
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        paint.style = gfx::Paint::Fill;
        paint.align = gfx::Paint::Left;
        SlotLayout const slots = layoutSlotList();
        // Dims are blended over every pixel they cover, which is most of a
        // frame's cost on a software renderer; the opaque panels need none
        // below them.
        if (listMode == kNoList) {
            dimAround(canvas, paint, slots.panel, kSlotDim);
            drawSlotList(canvas, paint, slots);
        } else {
            Rect const list = backupListRect();
            float const border = 0.5f * 0.75f * unitS();
            Rect const slotsWithBorder{slots.panel.x - border, slots.panel.y - border, slots.panel.w + 2.0f * border,
                                       slots.panel.h + 2.0f * border};
            if (covers(list, slotsWithBorder)) {
                // The list's panel hides the whole slot list: only the dims
                // outside it show.
                dimAround(canvas, paint, list, kSlotDim);
                dimAround(canvas, paint, list, kListDim);
            } else {
                dimAround(canvas, paint, slots.panel, kSlotDim);
                drawSlotList(canvas, paint, slots);
                dimAround(canvas, paint, list, kListDim);
            }
            drawBackupList(canvas, paint, list);
        }
        if (restoreDialogOpen) drawRestoreDialog(canvas, paint);
        if (deleteDialogSlot >= 0) drawDeleteDialog(canvas, paint);
        paint.style = gfx::Paint::Fill;
        paint.align = gfx::Paint::Left;
    }

private:
    struct Preview {
        int coins = 0;
        int rating = 0;
    };

    float unitS() const { return std::min(view.viewWidth, view.viewHeight) / 100.0f; }
    int rowCount() const { return saveMode ? kHandSlots : kRows; }

    // --- Input -------------------------------------------------------------

    void touchSlotList(int action, float x, float y) {
        switch (action) {
            case input::kActionDown:
                backPressed = backRect.contains(x, y);
                pressedRow = -1;
                pressTime = 0.0f;
                // Only hand slots can be held for deletion, in either mode.
                for (int j = 0; j < kHandSlots; ++j) {
                    if (!rowRects[j].contains(x, y)) continue;
                    pressedRow = j;
                    break;
                }
                if (tapDebug()) {
                    std::printf("[TAP] Finger auf Platz %d\n", pressedRow);
                    std::fflush(stdout);
                }
                break;
            case input::kActionMove:
                if (pressedRow >= 0 && !rowRects[pressedRow].contains(x, y)) pressedRow = -1;
                break;
            case input::kActionUp:
                backPressed = false;
                pressedRow = -1;
                releaseSlotList(x, y);
                break;
            case input::kActionCancel:
                // A cancelled touch taps nothing and holds nothing.
                backPressed = false;
                pressedRow = -1;
                break;
            default:
                break;  // further fingers
        }
    }

    void releaseSlotList(float x, float y) {
        if (allBackupsRect.contains(x, y)) {
            openList(kAllSlotsList);
            return;
        }
        if (backRect.contains(x, y)) {
            view.soundManager.play("ui_close");
            view.states.pop();
            return;
        }
        for (int j = 0; j < rowCount(); ++j) {
            if (backupRects[j].contains(x, y)) {
                openList(j);
                return;
            }
            if (deleteRects[j].contains(x, y)) {
                pressDelete(j);
                return;
            }
            if (rowRects[j].contains(x, y)) {
                deleteArmed = -1;
                rowAction(j);
                return;
            }
        }
    }

    void pressDelete(int slot) {
        if (deleteArmed != slot) {
            deleteArmed = slot;
            deleteArmTime = 0.0f;
            view.soundManager.play("btn_click");
            return;
        }
        deleteArmed = -1;
        if (!view.saveManager.deleteSlot(slot)) showDeleteFailed();
        view.soundManager.play("ui_close");
    }

    void showDeleteFailed() {
        view.hud.showBanner(i18n::tr("slots.delete_failed", "⚠ Löschen fehlgeschlagen!"), kFailureColour);
    }

    void rowAction(int slot) {
        if (saveMode) {
            int const row = view.saveSlot;
            view.saveSlot = slot;
            if (!view.saveManager.saveGame(view, view.timeOfDay, SaveKind::ByHand)) {
                // The game plays on in its row; the player stays here and may
                // try again or pick another slot.
                view.saveSlot = row;
                view.hud.showBanner(i18n::tr("save.failed", "⚠ Speichern fehlgeschlagen!"), kFailureColour);
                return;
            }
            view.soundManager.play("complete");
            view.hud.showBanner(i18n::tr("save.saved", "💾 Gespeichert"), kInfoColour);
            view.states.pop();
            return;
        }
        if (view.saveManager.slotInfo(slot).exists) {
            playSlot(slot);
        } else if (slot == SaveManager::kAutoSlot) {
            view.hud.showBanner(i18n::tr("slots.empty_hint", "Dieser Platz ist leer."), kInfoColour);
        } else {
            // A new game in this slot; the slot stays empty until it is saved.
            view.saveSlot = slot;
            view.resetWorld();
            view.soundManager.play("complete");
            view.states.replaceAll(makePlayingState(view));
        }
    }

    // Loads the slot into a fresh game and plays it; on failure the screen
    // stays over the running game. The fresh game starts with an empty HUD,
    // so a banner that goes with the load is shown after it.
    void playSlot(int slot, std::string const& banner = {}) {
        bool const loaded = view.loadSavedGame(slot);
        if (!banner.empty()) view.hud.showBanner(banner, kInfoColour);
        if (!loaded) {
            view.hud.showBanner(i18n::tr("slots.load_failed", "Spielstand ließ sich nicht lesen."), kFailureColour);
            return;
        }
        view.achievements.retroCheck(*view.world, *view.player);
        view.soundManager.play("complete");
        view.states.replaceAll(makePlayingState(view));
    }

    void touchDeleteDialog(int action, float x, float y) {
        if (action == input::kActionCancel) swallowUp = false;  // the holding finger is gone
        if (action != input::kActionUp) return;
        if (swallowUp) {
            swallowUp = false;
            return;
        }
        int const slot = deleteDialogSlot;
        deleteDialogSlot = -1;
        pressedRow = -1;
        view.soundManager.play("ui_close");
        if (!dialogDeleteRect.contains(x, y)) return;
        deleteArmed = -1;
        if (!view.saveManager.deleteSlot(slot)) {
            showDeleteFailed();
            return;
        }
        view.hud.showBanner(i18n::tr("slots.deleted", "Platz {{n}} gelöscht", {{"n", core::str(slot + 1)}}),
                            kInfoColour);
    }

    void touchBackupList(int action, float x, float y) {
        if (scroll.tapped(action, y)) releaseBackupList(x, y);
    }

    void releaseBackupList(float x, float y) {
        if (listCloseRect.contains(x, y)) {
            closeList();
            view.soundManager.play("ui_close");
            return;
        }
        for (std::size_t i = 0; i < listRowRects.size(); ++i) {
            if (!listRowRects[i].contains(x, y)) continue;
            restoreChoice = backups[listRowIndex[i]];
            popups.open(restoreDialogOpen, {}, kCloseSound);
            view.soundManager.play("btn_click");
            return;
        }
    }

    void releaseRestoreDialog(float x, float y) {
        for (int i = 0; i < kHandSlots; ++i) {
            if (!targetRects[i].contains(x, y)) continue;
            restoreDialogOpen = false;
            RestoreResult const result = view.saveManager.restoreBackup(restoreChoice, i);
            if (result != RestoreResult::Restored) {
                // Said on the backup's row too: over the main menu no banner shows.
                std::string why = i18n::tr("backup.restore_failed", "Wiederherstellen fehlgeschlagen!");
                if (result == RestoreResult::Damaged)
                    why = i18n::tr("backup.damaged",
                                   "⚠ Sicherung beschädigt oder unvollständig — nicht wiederhergestellt");
                view.hud.showBanner(why, kFailureColour);
                refusals[cacheKey(restoreChoice)] = std::move(why);
                return;
            }
            closeList();
            view.soundManager.play("ui_close");
            playSlot(i, i18n::tr("backup.restored", "↺ In Platz {{n}} wiederhergestellt", {{"n", core::str(i + 1)}}));
            return;
        }
        if (restoreCancelRect.contains(x, y)) {
            restoreDialogOpen = false;
            view.soundManager.play("ui_close");
        }
    }

    // listMode: a slot 0..3, or kAllSlotsList. Every opening reads the
    // folders, the backup files and the pictures afresh.
    void openList(int mode) {
        clearList();
        listMode = mode;
        popups.push([this] { return listMode != kNoList; }, [this] { closeList(); }, kCloseSound);
        backups = mode == kAllSlotsList ? view.saveManager.backups.listAllBackups()
                                        : view.saveManager.backups.listBackups(mode);
        view.soundManager.play("ui_open");
    }

    void closeList() {
        clearList();
        listMode = kNoList;
    }

    void clearList() {
        backups.clear();
        previews.clear();
        thumbnails.clear();
        refusals.clear();
        listRowRects.clear();
        listRowIndex.clear();
        listCloseRect = {};
        scroll.reset();
    }

    // --- Caches of the open list ------------------------------------------

    static std::string cacheKey(BackupInfo const& b) {
        return core::str(b.slot) + "_" + core::str(static_cast<long long>(b.timestampMs));
    }

    Preview const& previewOf(BackupInfo const& b) {
        std::string const key = cacheKey(b);
        auto it = previews.find(key);
        if (it == previews.end()) {
            SaveBackupManager const& manager = view.saveManager.backups;
            it = previews.emplace(key, Preview{manager.previewCoins(b), manager.previewCharRating(b)}).first;
        }
        return it->second;
    }

    // Null when the picture is missing or unreadable; that, too, is kept
    // until the list is opened again.
    gfx::Bitmap const* thumbnailOf(BackupInfo const& b) {
        std::string const key = cacheKey(b);
        auto it = thumbnails.find(key);
        if (it == thumbnails.end())
            it = thumbnails.emplace(key, std::unique_ptr<gfx::Bitmap>(gfx::Bitmap::loadPng(b.thumbnailPath()))).first;
        return it->second.get();
    }

    // --- Drawing -----------------------------------------------------------

    struct SlotLayout {
        Rect panel;
        SlotInfo infos[kRows];
        int highlighted = -1;  // the row offered for continuing
    };

    // The rectangles the next touch tests, and what the rows show.
    SlotLayout layoutSlotList() {
        float const W = view.viewWidth;
        float const H = view.viewHeight;
        float const s = unitS();
        SlotLayout layout;
        float const pw = W < H ? 0.88f * W : std::min({75.0f * s, 0.55f * W, 0.85f * H});
        float const ph = std::min(0.96f * H, (saveMode ? 65.5f : 83.5f) * s);
        layout.panel = {(W - pw) / 2.0f, (H - ph) / 2.0f, pw, ph};

        for (int j = 0; j < rowCount(); ++j) layout.infos[j] = view.saveManager.slotInfo(j);
        // The hand slot furthest on (on a tie the lower one) is offered for
        // continuing; the automatic slot never is.
        if (!saveMode) {
            for (int j = 0; j < kHandSlots; ++j) {
                SlotInfo const& info = layout.infos[j];
                if (info.exists && (layout.highlighted < 0 || info.dayCount > layout.infos[layout.highlighted].dayCount))
                    layout.highlighted = j;
            }
        }

        float const px = layout.panel.x;
        float const y0 = layout.panel.y + (saveMode ? 18.0f : 13.0f) * s;
        float const rw = pw - 4.0f * s;
        for (int j = 0; j < kRows; ++j) {
            rowRects[j] = deleteRects[j] = backupRects[j] = Rect{};
            if (j >= rowCount()) continue;
            Rect const& r = rowRects[j] = {px + 2.0f * s, y0 + 11.5f * s * static_cast<float>(j), rw, 10.0f * s};
            float const b = 0.5f * r.h;
            float const by = r.y + (r.h - b) / 2.0f;
            float deleteX = r.right() - b - s;
            if (!saveMode) {
                backupRects[j] = {r.right() - b - s, by, b, b};
                deleteX = backupRects[j].x - b - 0.5f * s;
            }
            if (j != SaveManager::kAutoSlot && layout.infos[j].exists) deleteRects[j] = {deleteX, by, b, b};
        }
        float y = y0 + 11.5f * s * static_cast<float>(rowCount());
        allBackupsRect = {};
        if (!saveMode) {
            allBackupsRect = {px + 2.0f * s, y, rw, 10.0f * s};
            y += 11.5f * s;
        }
        backRect = {px + 2.0f * s, y, rw, 6.0f * s};
        return layout;
    }

    // The dim round an opaque panel, which fills the hole.
    void dimAround(gfx::Canvas& canvas, gfx::Paint& paint, Rect const& hole, std::uint32_t colour) const {
        game::dimAround(canvas, paint, view.viewWidth, view.viewHeight, hole, colour);
    }

    static bool covers(Rect const& outer, Rect const& inner) {
        return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
               outer.bottom() >= inner.bottom();
    }

    void drawSlotList(gfx::Canvas& canvas, gfx::Paint& paint, SlotLayout const& layout);

    void drawSlotRow(gfx::Canvas& canvas, gfx::Paint& paint, int j, SlotInfo const& info, bool highlighted);

    static void drawIconButton(gfx::Canvas& canvas, gfx::Paint& paint, Rect const& r, std::uint32_t fill,
                               char const* glyph, std::uint32_t colour);

    Rect backupListRect() const {
        float const W = view.viewWidth;
        float const H = view.viewHeight;
        float const s = unitS();
        float lw = 0.0f, lh = 0.0f;
        if (W < H) {
            lw = std::min(120.0f * s, 0.96f * W);
            lh = 0.9f * H;
        } else {
            lw = std::min(120.0f * s, 0.8f * W);
            lh = std::min(105.0f * s, 0.9f * H);
        }
        return {(W - lw) / 2.0f, (H - lh) / 2.0f, lw, lh};
    }

    // Over the dim, which the caller laid round the list's panel.
    void drawBackupList(gfx::Canvas& canvas, gfx::Paint& paint, Rect const& panel);

    void drawBackupRow(gfx::Canvas& canvas, gfx::Paint& paint, BackupInfo const& b, Rect const& row, bool odd);

    void drawRestoreDialog(gfx::Canvas& canvas, gfx::Paint& paint);

    // Centred at size sizeFactor x height, baseline 0.65 of the height
    // below the top; fitted labels shrink by 0.9 to 0.9 of the width.
    static void drawButtonLabel(gfx::Canvas& canvas, gfx::Paint& paint, Rect const& r, std::string const& text,
                                std::uint32_t colour, float sizeFactor, bool fit);

    void drawDeleteDialog(gfx::Canvas& canvas, gfx::Paint& paint);

    bool const saveMode;

    Rect rowRects[kRows];
    Rect deleteRects[kRows];
    Rect backupRects[kRows];
    Rect backRect;
    Rect allBackupsRect;
    bool backPressed = false;
    int deleteArmed = -1;
    float deleteArmTime = 0.0f;
    int pressedRow = -1;
    float pressTime = 0.0f;
    int deleteDialogSlot = -1;
    bool swallowUp = false;
    Rect deleteDialogRect, dialogDeleteRect, dialogCancelRect;

    int listMode = kNoList;
    std::vector<BackupInfo> backups;
    // The all-backups count and the backup manager's changes it was taken at.
    std::optional<std::size_t> allCount;
    std::uint64_t allCountChanges = 0;
    std::vector<Rect> listRowRects;
    std::vector<std::size_t> listRowIndex;  // the entry of backups each drawn row shows
    Rect listCloseRect;
    ScrollHelper scroll;
    std::map<std::string, Preview> previews;
    std::map<std::string, std::unique_ptr<gfx::Bitmap>> thumbnails;
    // Why a backup of the open list was not restored, by the caches' key;
    // shown on its row in place of the preview.
    std::map<std::string, std::string> refusals;

    bool restoreDialogOpen = false;
    BackupInfo restoreChoice;
    Rect targetRects[kHandSlots];
    Rect restoreCancelRect;
};

}  // namespace game::slot_select
