// The backpack: one row of the hotbar with its row arrows, the sort button,
// a status line, the gear hint, the category chips and the grid of held
// items, built from the widget kit inside a panel frame. A tap selects an
// item; a second tap on it asks, in a small dialog of the screen's own,
// whether to delete the whole stack. It is the hotbar editor too (an item
// and a slot tapped in either order; a right click takes an item out of the
// bar) and carries the call-home button beside the close button.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/backpack.h"
#include "game/gui/button.h"
#include "game/gui/chip_bar.h"
#include "game/gui/fit_text.h"
#include "game/gui/hotbar.h"
#include "game/gui/label.h"
#include "game/gui/rect.h"
#include "game/gui/scroll_grid.h"
#include "game/gui/text_box.h"
#include "game/gui/view.h"
#include "game/hotbar.h"
#include "game/player.h"
#include "game/skill_requirements.h"
#include "game/states/panel_styles.h"
#include "game/states/requested_screen.h"
#include "game/states/inventory_state.h"
#include "game/states/states.h"
#include "game/teleporters.h"
#include "game/view/game_view.h"
#include "game/view/item_icons.h"
#include "game/view/overlay_panel.h"
#include "game/view/panel_screen.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {


constexpr std::uint32_t kRowLabelColour = 0xffb4a050u;
constexpr std::uint32_t kSortFill = 0xff283c50u;
constexpr std::uint32_t kSortBorder = 0xff5082b4u;
constexpr std::uint32_t kSlotChosenColour = 0xff64b4ffu;
constexpr std::uint32_t kSelectedColour = 0xff78dc78u;
constexpr std::uint32_t kGearHintColour = 0xffbe96ffu;
constexpr std::uint32_t kEmptyColour = 0xff786446u;

// Cell colours: fill and border.
constexpr std::uint32_t kLockedFill = 0xff2e221eu, kLockedBorder = 0xff965f3cu;
constexpr std::uint32_t kPickedFill = 0xff326432u, kPickedBorder = 0xff50c850u;
constexpr std::uint32_t kToolFill = 0xff28233cu, kToolBorder = 0xff8c64dcu;
constexpr std::uint32_t kItemFill = 0xff2d2312u, kItemBorder = 0xff644b23u;
// The top byte of a colour is its alpha: 0x78 is 120 of 255, a tint of about 47%, so a locked
// item's icon stays visible through the cover.
constexpr std::uint32_t kLockCover = 0x78140c08u;
constexpr std::uint32_t kLockPlate = 0xc8000000u;
constexpr std::uint32_t kLockText = 0xffffbe78u;
// The lock badge's size and baseline, in cells: its letters end above the
// item icon's (drawn at 0.55 of the cell about 0.42 down).
constexpr float kLockSize = 0.24f;
constexpr float kLockBaseline = 0.225f;
constexpr std::uint32_t kCountStrip = 0xb4000000u;
constexpr std::uint32_t kToolCount = 0xffc8aaffu;
constexpr std::uint32_t kCountColour = 0xfffff050u;
constexpr std::uint32_t kBadgeHere = 0xdc286432u, kBadgeHereText = 0xff8cff8cu;
constexpr std::uint32_t kBadgeElsewhere = 0xc83c3c50u, kBadgeElsewhereText = 0xffa0a0c8u;

// The delete dialog.
constexpr std::uint32_t kDialogVeil = 0xb4000000u;
constexpr std::uint32_t kDialogFill = 0xff1e140fu;
constexpr std::uint32_t kDialogOutline = 0xffc83c28u;
constexpr std::uint32_t kDialogQuestion = 0xffff643cu;
constexpr std::uint32_t kDeleteFill = 0xffa0281eu;
constexpr std::uint32_t kKeepFill = 0xff285028u;

constexpr std::uint32_t kEmptySlotDash = 0xff3c321eu;

// The call-home button: a stone disc drawn as rectangles on a 10 x 10 grid
// of cells, in three shades and an accent by its state.
struct CellBox {
    // Edges in cells from the disc's top left corner, not sizes: {2, 0.5, 8, 9.5} is 6 cells wide
    // and 9 high.
    float l, t, r, b;
};
// The three boxes get wider as they get shorter (6 by 9, 8 by 7, 9 by 5), and their union steps
// the corners into a rough circle.
constexpr CellBox kDiscDark[] = {{2, 0.5f, 8, 9.5f}, {1, 1.5f, 9, 8.5f}, {0.5f, 2.5f, 9.5f, 7.5f}};
constexpr CellBox kDiscMid[] = {{2.5f, 1, 7.5f, 9}, {1.5f, 2, 8.5f, 8}};
// Both boxes end at or above row 4.5, so the light shade falls on the upper half only, as a
// highlight.
constexpr CellBox kDiscLight[] = {{2.5f, 1.5f, 7.5f, 4.5f}, {2, 2.5f, 8, 3.5f}};
// Four thin bars form a hollow square around a one-cell dot.
constexpr CellBox kAccentRing[] = {
    {3.5f, 3, 6.5f, 3.5f}, {3.5f, 6.5f, 6.5f, 7}, {3, 3.5f, 3.5f, 6.5f}, {6.5f, 3.5f, 7, 6.5f}, {4.5f, 4.5f, 5.5f, 5.5f}};
constexpr CellBox kAccentAbsent[] = {{4, 3.5f, 6, 4.5f}, {4, 5.5f, 6, 6.5f}, {4.5f, 4.5f, 5.5f, 5.5f}};

// The tables below fill these by position, with mid first, although the disc is painted dark, mid,
// light. Reordering the fields would swap shades without a compile error.
struct DiscShades {
    std::uint32_t mid, dark, light, accent;
};
constexpr DiscShades kAbsentShades{0xff46423cu, 0xff32302cu, 0xff58544cu, 0xff554e44u};
constexpr DiscShades kCoolingShades{0xff484134u, 0xff3a342au, 0xff5a5242u, 0xff966e2du};
constexpr DiscShades kReadyShades{0xff4b5a6eu, 0xff374150u, 0xff647891u, 0xff3cbeffu};
// The alpha byte is left at zero because drawCallHome ORs a changing alpha into it. The other
// three bytes equal the ready accent.
constexpr std::uint32_t kPulseColour = 0x003cbeffu;
constexpr std::uint32_t kCoolingCover = 0x96000000u;
constexpr std::uint32_t kCooldownText = 0xffdca032u;

// Taking the table by reference lets the compiler deduce its length, so tables of different sizes
// need no count argument.
template <std::size_t N>
void fillCells(gfx::Canvas& canvas, gfx::Paint& paint, CellBox const (&boxes)[N], float x, float y, float c,
               std::uint32_t colour) {
    paint.color = colour;
    // Boxes of one table overlap. That doesn't show with the opaque disc shades, but a translucent
    // colour would come out denser where they cross.
    for (CellBox const& b : boxes) canvas.drawRect(x + b.l * c, y + b.t * c, x + b.r * c, y + b.b * c, paint);
}

// What one grid cell draws over its fill and border.
struct CellLook {
    // A cell's look is a self-contained copy: the grid calls the draw callback later, when the
    // loop that filled it is gone.
    ItemType type = kNoItem;
    std::string count;
    bool tool = false;
    int badgeRow = -1;  // first hotbar position holding the type, -1 none
    int badgeSlot = 0;
    int currentRow = 0;
    // The tile unit, used as the padding around the two badges.
    float t = 1.0f;
    bool locked = false;
    int level = 0;
};

// Draws back to front: icon, lock cover and lock badge, count strip, hotbar badge. Sizes are
// fractions of the cell side s, so the cell scales as a whole. The lock badge is placed by its
// left edge and so counts on left alignment at entry.
void drawCell(gfx::Canvas& canvas, gfx::Paint& paint, CellLook const& look, float x, float y, float s) {
    float const t = look.t;
    auto box = gui::textBox(canvas, {x, y, s, s});
    paint.style = gfx::Paint::Fill;
    drawItemIcon(canvas, paint, look.type, x + 0.5f * s, y + 0.42f * s, 0.55f * s);
    // The cover goes over the icon but under the count and the hotbar badge, which keep their full
    // colours on a locked item.
    if (look.locked) {
        paint.color = kLockCover;
        canvas.drawRect(x, y, x + s, y + s, paint);
        // The badge stands in the band above the icon, small enough that the
        // two never cross; beside the hotbar badge it keeps to the left.
        std::string const badge = "🔒" + std::to_string(look.level);
        // The size has to be set before measureText, since the plate and the text position both
        // come from the measured width.
        paint.textSize = kLockSize * s;
        float const tw = paint.measureText(badge);
        // With t = 2 and a badge 40 wide in a cell of 100, the centre is at 50 when the cell has
        // no hotbar badge. Otherwise it is 4 + 20 = 24, which puts the text's left edge at 4 and
        // the plate's at 2.
        float const cx = look.badgeRow < 0 ? x + s / 2.0f : x + 2.0f * t + tw / 2.0f;
        float const baseline = y + kLockBaseline * s;
        paint.color = kLockPlate;
        // The two factors add up to 1, so the plate is one text size high. In a cell of 100 the
        // text size is 24 and the baseline 22.5, and the plate runs from about 4.1 to 28.1.
        canvas.drawRect(cx - tw / 2.0f - t, baseline - 0.765f * kLockSize * s, cx + tw / 2.0f + t,
                        baseline + 0.235f * kLockSize * s, paint);
        paint.color = kLockText;
        canvas.drawText(badge, cx - tw / 2.0f, baseline, paint);
    }
    paint.color = kCountStrip;
    canvas.drawRect(x, y + 0.7f * s, x + s, y + s, paint);
    // Raised from the cell's foot so the letters' descent stays in the cell.
    paint.color = look.tool ? kToolCount : kCountColour;
    paint.textSize = 0.26f * s;
    paint.align = gfx::Paint::Center;
    canvas.drawText(look.count, x + 0.5f * s, y + 0.92f * s, paint);
    // Back to left alignment, because the hotbar badge below is drawn from its left edge.
    paint.align = gfx::Paint::Left;
    if (look.badgeRow < 0) return;
    // Row and slot are stored from 0 and shown from 1: row 0, slot 3 reads "1-4".
    std::string const badge = std::to_string(look.badgeRow + 1) + "-" + std::to_string(look.badgeSlot + 1);
    paint.textSize = 0.2f * s;
    float const tw = paint.measureText(badge);
    bool const here = look.badgeRow == look.currentRow;
    // The plate is the text plus one t of padding on each side, flush with the cell's right edge.
    float const left = x + s - (tw + 2.0f * t);
    paint.color = here ? kBadgeHere : kBadgeElsewhere;
    canvas.drawRect(left, y, x + s, y + 0.22f * s, paint);
    paint.color = here ? kBadgeHereText : kBadgeElsewhereText;
    canvas.drawText(badge, left + t, y + 0.78f * 0.22f * s, paint);
}

// The baseline is an absolute canvas position, not an offset into r. Text size is set before the
// label is shortened, since the cut depends on it. Alignment is left again on return.
void drawButtonBox(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::uint32_t fill,
                   std::string const& label, float textSize, float baseline) {
    paint.style = gfx::Paint::Fill;
    paint.color = fill;
    canvas.drawRect(r.x, r.y, r.right(), r.bottom(), paint);
    paint.color = 0xffffffffu;
    paint.textSize = textSize;
    paint.align = gfx::Paint::Center;
    auto box = gui::textBox(canvas, r);
    canvas.drawText(gui::ellipsize(paint, label, 0.96f * r.w), r.x + r.w / 2.0f, baseline, paint);
    paint.align = gfx::Paint::Left;
}

// Input changes a few fields here or the player's hotbar, and draw copies the result into the
// widgets each time, so handlers need not refresh a label or a list. Hit areas and the item list
// are those of the last draw, which makes a tap refer to what was on screen.
class InventoryState : public PanelScreen, public InventoryScreen {
public:
    // The widget tree is built here because draw and the input handlers use the widget pointers
    // without a null check.
    explicit InventoryState(GameView& gameView)
        : PanelScreen(gameView),
          panel(gameView, panelStyle(PanelStyle::Inventory, i18n::tr("inv.title", "Inventar"))) { buildLayout(); }
    ~InventoryState() override = default;

    char const* name() const override { return "Inventory"; }

    void onEnter() override { panel.playOpenSound(); }

    void update(float dt) override {
        // Runs on without wrapping; it only drives the pulse of the call-home button.
        time += dt;
        grid->update(dt);
    }

    // The pointer position is ignored, so the wheel scrolls the grid from anywhere on the screen.
    bool onScroll(float amount, float, float) override {
        grid->scroller.onWheel(amount);
        return true;
    }


    // A filled slot of the strip asks whether to take its item out of the
    // bar, whatever else is open or chosen.
    bool onRightClick(float x, float y) override {
        int slot = -1;
        for (int i = 0; i < kHotbarColumns; ++i) {
            if (hotbarView->slotRects[static_cast<std::size_t>(i)].contains(x, y)) {
                slot = i;
                break;
            }
        }
        // A click beside the slots, like one on an empty slot below, is reported as not handled.
        if (slot < 0) return false;
        // The strip shows one row of a longer bar, so the column has to be turned into a position
        // in the whole bar first.
        ItemType const type = view.player->hotbar[static_cast<std::size_t>(rowIndex(slot))];
        if (type == kNoItem) return false;
        view.states.push(makeTakeOutOfHotbarQuestion(view, slot, type));
        return true;
    }

    bool onTouch(input::MotionEvent const& event) override {
        float const x = event.x();
        float const y = event.y();
        // While the dialog is open it takes the whole gesture: presses and moves are swallowed and
        // only a release is judged, so no widget beneath it gets an event.
        if (pendingDeleteType != -1) {
            if (event.action == input::kActionUp) dialogRelease(x, y);
            return true;
        }
        switch (event.action) {
        case input::kActionDown: {
            // Forgets a target left from a gesture that got no release.
            touchTarget = nullptr;
            // Tested before the widgets, and it acts on the press rather than on the release. The
            // disc is no widget; its rectangle is the one drawCallHome stored.
            if (homeRect.contains(x, y)) {
                // May take this screen off the state stack, so nothing after it in this branch
                // touches a member.
                act(callHome(view));
                break;
            }
            // The first visible widget under the press wins and gets the rest of the gesture; a
            // press that hits none goes to the panel.
            gui::View* const candidates[] = {prevButton, nextButton, sortButton, hotbarView, chips, grid};
            for (gui::View* candidate : candidates) {
                if (!candidate->visible || !candidate->contains(x, y)) continue;
                touchTarget = candidate;
                break;
            }
            if (touchTarget) {
                touchTarget->onTouch(event);
            } else {
                panel.handleTouch(event, nullptr);
            }
            break;
        }
        case input::kActionUp: {
            gui::View* const target = touchTarget;
            // Cleared before the release is passed on, so a callback run by the widget already
            // finds the gesture ended.
            touchTarget = nullptr;
            if (target) {
                target->onTouch(event);
            } else {
                panel.handleTouch(event, nullptr);
            }
            break;
        }
        case input::kActionMove:
            // Moves follow the widget that took the press even when the pointer has left it, so a
            // drag isn't cut off at its edge.
            if (touchTarget) {
                touchTarget->onTouch(event);
            } else {
                panel.handleTouch(event, nullptr);
            }
            break;
        default:
            break;
        }
        return true;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        // Comes first: the sizes and positions read from the panel below, and the top of the
        // content, belong to this draw.
        float const contentTop = panel.drawPanel(canvas, paint);
        Player const& player = *view.player;
        UiScale const& ui = panel.ui;
        float const u = ui.unit;
        float const bh = ui.buttonHeight;
        float const pad = ui.borderWidth;
        int const row = shownHotbarRow(player);

        hotbarView->activeSlot = player.activeSlot;
        hotbarView->selectedSlot = chosenSlot;
        prevButton->enabled = player.hotbarRow > 0;
        // The last row has index kHotbarRows - 1, so a step forward is possible up to kHotbarRows
        // - 2. The click handlers test the same limits.
        nextButton->enabled = player.hotbarRow <= kHotbarRows - 2;
        rowLabel->text = std::to_string(row + 1) + "/" + std::to_string(kHotbarRows);
        sortButton->label = "⇅ " + sortLabel();

        // A chosen slot and a selected item are never set together, so the line has one message to
        // show. With neither it is hidden.
        if (chosenSlot >= 0) {
            statusLabel->visible = true;
            statusLabel->color = kSlotChosenColour;
            statusLabel->text = i18n::tr("inv.slot_chosen", "📌 Platz {{n}} gewählt — Gegenstand antippen",
                                         {{"n", std::to_string(chosenSlot + 1)}});
        } else if (selectedItem != -1) {
            ItemType const item = static_cast<ItemType>(selectedItem);
            statusLabel->visible = true;
            statusLabel->color = kSelectedColour;
            statusLabel->text = std::string(itemInfo(item).icon) + " " + itemName(item) + " ×" +
                                std::to_string(player.itemCount(item));
        } else {
            statusLabel->visible = false;
            statusLabel->text.clear();
        }
        int const pieces = bagPieceCount(player);
        gearHintLabel->visible = pieces > 0;
        if (pieces > 0) {
            gearHintLabel->text =
                i18n::tr("inv.equip_hint", "🎒 {{n}} Ausrüstungsteile → Charakter", {{"n", std::to_string(pieces)}});
        }

        // Sizes are set again on every draw because they depend on the UI scale and the panel
        // width, which may change with the view.
        prevButton->fixedSize = nextButton->fixedSize = rowLabel->fixedSize = 1.2f * bh;
        sortButton->fixedSize = 0.18f * panel.w;
        rowBar->fixedSize = bh;
        statusLabel->fixedSize = bh;
        gearHintLabel->fixedSize = 0.6f * bh;
        // The strip and the chips size themselves again for this view.
        hotbarView->fixedSize = 0;
        chips->fixedSize = 0;

        float const cw = std::max(1.0f, panel.w - 2.0f * u);
        // What is left between the content top and the inside of the lower border: a panel at y
        // 20, 400 high, with a border of 4 and a content top of 70 gives 346.
        float const ch = panel.y + panel.h - pad - contentTop;
        // Widget sizes and label texts must be final before this. The layout in turn must come
        // before the drawing and before grid->y is read for the empty message.
        root.measure(ui, cw, ch);
        root.layout(panel.x + u, contentTop, cw, ch);

        // Kept as a member because a grid tap arrives later as a bare index into this list.
        shownItems = backpackItems(player, static_cast<InvCategory>(category), static_cast<InvSort>(sortMode));
        // Has to run before root.draw, which paints the grid from these items.
        fillGrid(player, row, ui.tileUnit);

        root.draw(canvas, paint, ui);
        drawCallHome(canvas, paint, ui);

        if (shownItems.empty()) {
            paint.style = gfx::Paint::Fill;
            paint.color = kEmptyColour;
            paint.textSize = 2.0f * u;
            paint.align = gfx::Paint::Center;
            auto box = gui::textBox(canvas, panel.bodyRect());
            canvas.drawText(i18n::tr("inv.empty", "Noch nichts gesammelt…"), panel.x + panel.w / 2.0f,
                            grid->y + 0.4f * grid->height, paint);
            paint.align = gfx::Paint::Left;
        }

        // Last, so that the veil covers the whole screen, the call-home button included.
        if (pendingDeleteType != -1) drawDeleteDialog(canvas, paint, ui);
    }

    InventoryShown shown() const override {
        InventoryShown out;
        out.sortMode = sortMode;
        out.category = category;
        out.selectedItem = selectedItem;
        out.chosenSlot = chosenSlot;
        out.pendingDeleteType = pendingDeleteType;
        out.pendingDeleteCount = pendingDeleteCount;
        out.gridOffset = grid->scroller.offset;
        // The list of the last draw, empty before the first one; a change of category or sort
        // shows up here after the next draw.
        out.items = shownItems;
        return out;
    }

private:
    void buildLayout() {
        root.spacing = 0;
        // add takes ownership and hands back a plain pointer, so the widgets live as long as root.
        // Their callbacks capture this, which means the screen object must stay at one address.
        hotbarView = root.add(std::make_unique<gui::Hotbar>());
        hotbarView->slotCount = kHotbarColumns;
        hotbarView->onSlotTap = [this](int slot) { onHotbarSlotTap(slot); };
        hotbarView->drawSlot = [this](gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h,
                                      int slot) { drawStripSlot(canvas, paint, x, y, w, h, slot); };

        rowBar = root.add(std::make_unique<gui::Row>());
        rowBar->spacing = 0;
        prevButton = rowBar->add(std::make_unique<gui::Button>("◀"));
        rowLabel = rowBar->add(std::make_unique<gui::Label>(""));
        rowLabel->color = kRowLabelColour;
        rowLabel->align = gfx::Paint::Center;
        rowLabel->sizeFraction = 0.6f;
        nextButton = rowBar->add(std::make_unique<gui::Button>("▶"));
        rowBar->add(std::make_unique<gui::Spacer>(0.0f, 1.0f));
        sortButton = rowBar->add(std::make_unique<gui::Button>(""));
        sortButton->fillColor = kSortFill;
        sortButton->borderColor = kSortBorder;

        statusLabel = root.add(std::make_unique<gui::Label>(""));
        statusLabel->align = gfx::Paint::Left;
        statusLabel->sizeFraction = 0.6f;
        gearHintLabel = root.add(std::make_unique<gui::Label>(""));
        gearHintLabel->color = kGearHintColour;
        gearHintLabel->align = gfx::Paint::Left;
        gearHintLabel->sizeFraction = 0.6f;

        chips = root.add(std::make_unique<gui::ChipBar>());
        // A chip's index is used as the InvCategory value, so the chips have to be added in enum
        // order without gaps.
        for (int i = 0; i < kInvCategoryCount; ++i) {
            InvCategoryInfo const& info = categoryInfo(static_cast<InvCategory>(i));
            chips->chips.push_back({i18n::tr(info.key, info.label), info.icon});
        }
        // Must agree with the initial value of category, because onSelect has not run yet.
        chips->selected = 0;

        grid = root.add(std::make_unique<gui::ScrollGrid>());
        grid->minColumns = 4;
        grid->cellSize = 0;

        prevButton->onClick = [this] {
            // Tested again here because the button's enabled flag dates from the last draw.
            if (view.player->hotbarRow > 0) --view.player->hotbarRow;
        };
        nextButton->onClick = [this] {
            if (view.player->hotbarRow <= kHotbarRows - 2) ++view.player->hotbarRow;
        };
        // Steps 1, 2, 0 and back to 1, that is A–Z, count, standard.
        sortButton->onClick = [this] { sortMode = (sortMode + 1) % 3; };
        chips->onSelect = [this](int index) {
            category = index;
            // The old scroll offset belonged to another list, perhaps a longer one.
            grid->scroller.reset();
        };
        grid->onItemTap = [this](int index) { onGridItemTap(index); };
    }

    std::string sortLabel() const {
        switch (sortMode) {
        case 0:
            return i18n::tr("inv.sort_default", "Standard");
        case 2:
            return i18n::tr("inv.sort_count", "Menge");
        // Covers mode 1, the one the screen starts in.
        default:
            return i18n::tr("inv.sort_az", "A–Z");
        }
    }

    // Decides only how a cell looks. Whether an item really goes into the bar is up to
    // assignToHotbar, whose outcome the tap handlers check.
    bool mayGoInHotbar(ItemType type) const { return meetsRequirement(view.player->skills, type); }

    // Rebuilds the grid's items from shownItems in the same order, so a tapped index fits both
    // lists.
    void fillGrid(Player const& player, int row, float t) {
        grid->items.clear();
        grid->items.reserve(shownItems.size());
        for (auto const& [type, count] : shownItems) {
            CellLook look;
            look.type = type;
            look.count = countText(count);
            look.tool = itemInfo(type).isTool;
            look.locked = !mayGoInHotbar(type);
            look.level = itemRequirement(type).level;
            int const at = firstHotbarIndex(player, type);
            if (at >= 0) {
                // Splits a position in the whole bar into row and column. If a row had 9 columns,
                // position 13 would be row 1, slot 4, and the badge would read "2-5".
                look.badgeRow = at / kHotbarColumns;
                look.badgeSlot = at % kHotbarColumns;
            }
            look.currentRow = row;
            look.t = t;
            bool const picked = static_cast<int>(type) == selectedItem;
            gui::ScrollGrid::Item item;
            // Copied while look is still whole; it is moved into the draw callback further down.
            item.count = look.count;
            // The order sets the priority: locked beats picked, and picked beats tool. A locked
            // item that is picked keeps the locked colours but still gets the selected flag.
            if (look.locked) {
                item.fill = kLockedFill;
                item.border = kLockedBorder;
            } else if (picked) {
                item.fill = kPickedFill;
                item.border = kPickedBorder;
            } else if (look.tool) {
                item.fill = kToolFill;
                item.border = kToolBorder;
            } else {
                item.fill = kItemFill;
                item.border = kItemBorder;
            }
            item.selected = picked;
            // The callback owns its look, so it stays valid after this loop and doesn't read the
            // player. The local look must not be used after the move.
            item.draw = [look = std::move(look)](gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float s) {
                drawCell(canvas, paint, look, x, y, s);
            };
            grid->items.push_back(std::move(item));
        }
    }

    void onGridItemTap(int index) {
        if (index < 0 || index >= static_cast<int>(shownItems.size())) return;
        auto const [type, count] = shownItems[static_cast<std::size_t>(index)];
        // With a slot chosen first, the tap places the item instead of selecting it. If the rule
        // refuses, the slot stays chosen and another item can be tried.
        if (chosenSlot >= 0) {
            RuleOutcome const outcome = assignToHotbar(view, type, chosenSlot);
            playOutcomeSounds(view, outcome);
            if (outcome.handled) chosenSlot = -1;
            return;
        }
        // The second tap on the same item only opens the dialog. The count is fixed at this moment
        // for the dialog's title; the deletion itself is given just the type.
        if (static_cast<int>(type) == selectedItem) {
            pendingDeleteType = static_cast<int>(type);
            pendingDeleteCount = count;
            // Escape and Back close the dialog as its keep button does.
            popups.push([this] { return pendingDeleteType != -1; }, [this] { pendingDeleteType = -1; });
            view.soundManager.play("btn_click");
            // Once the dialog is closed by keeping the item, it takes two taps again to reopen it.
            selectedItem = -1;
            return;
        }
        selectedItem = static_cast<int>(type);
    }

    int rowIndex(int slot) const {
        return hotbarIndex(shownHotbarRow(*view.player), slot);
    }

    void onHotbarSlotTap(int slot) {
        if (slot < 0 || slot >= kHotbarColumns) return;
        if (selectedItem == -1) {
            // A second tap on the chosen slot lets go of it.
            chosenSlot = chosenSlot == slot ? -1 : slot;
            return;
        }
        RuleOutcome const outcome = assignToHotbar(view, static_cast<ItemType>(selectedItem), slot);
        playOutcomeSounds(view, outcome);
        // After a refusal the item stays selected, so another slot can be tapped straight away.
        if (!outcome.handled) return;
        selectedItem = -1;
        chosenSlot = -1;
    }

    // Plays the rule's sounds and closes the screen when the rule is done.
    void act(RuleOutcome const& outcome) {
        // Sounds come before the pop, while this screen is still on the stack. Here finished
        // closes the screen; the hotbar handlers look at handled instead and stay open.
        playOutcomeSounds(view, outcome);
        if (outcome.finished) view.states.pop();
    }

    void drawStripSlot(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h, int slot) const {
        ItemType const type = view.player->hotbar[static_cast<std::size_t>(rowIndex(slot))];
        if (type == kNoItem) {
            paint.color = kEmptySlotDash;
            paint.textSize = 0.35f * h;
            paint.align = gfx::Paint::Center;
            auto box = gui::textBox(canvas, {x, y, w, h});
            canvas.drawText("—", x + w / 2.0f, y + 0.65f * h, paint);
            paint.align = gfx::Paint::Left;
            return;
        }
        drawItemIcon(canvas, paint, type, x + w / 2.0f, y + h / 2.0f, 0.6f * h);
    }

    void drawCallHome(gfx::Canvas& canvas, gfx::Paint& paint, UiScale const& ui) {
        // The button is larger than the close button and centred on its height: for a closeSize of
        // 20, s is 28 and the top lies 4 above closeY. One UI unit separates the two.
        float const s = 1.4f * panel.closeSize;
        homeRect = {panel.closeX - s - ui.unit, panel.closeY + (panel.closeSize - s) / 2.0f, s, s};
        float const x = homeRect.x, y = homeRect.y, c = s / 10.0f;
        HearthState const state = hearthState(view);
        DiscShades const& shades = state == HearthState::Absent    ? kAbsentShades
                                   : state == HearthState::Cooling ? kCoolingShades
                                                                   : kReadyShades;
        paint.style = gfx::Paint::Fill;
        // Painted from dark to light, each layer smaller than the one before, so the dark shade
        // remains as a rim.
        fillCells(canvas, paint, kDiscDark, x, y, c, shades.dark);
        fillCells(canvas, paint, kDiscMid, x, y, c, shades.mid);
        fillCells(canvas, paint, kDiscLight, x, y, c, shades.light);
        if (state == HearthState::Absent) {
            fillCells(canvas, paint, kAccentAbsent, x, y, c, shades.accent);
            return;
        }
        fillCells(canvas, paint, kAccentRing, x, y, c, shades.accent);
        if (state == HearthState::Ready) {
            float const pi = 3.14159265f;
            // A pulse of two seconds: alpha is 40 at time 0, about 70 at 0.5 and about 10 at 1.5.
            // fmod keeps the argument small, so the sine stays exact however long the screen is
            // open.
            int const alpha = std::clamp(static_cast<int>(40.0f + 30.0f * std::sin(pi * std::fmod(time, 2.0f))), 0, 255);
            // Puts the alpha into the free top byte; 70 is 0x46 and gives 0x463cbeff.
            paint.color = kPulseColour | (static_cast<std::uint32_t>(alpha) << 24);
            canvas.drawRect(x + 1.5f * c, y + 2.0f * c, x + 8.5f * c, y + 8.0f * c, paint);
            return;
        }
        float const cooldown = view.player->hearthstoneCooldown;
        // The share of the waiting time still left, held within 0 to 1 so that the cover can't
        // start above the button.
        float const f = std::clamp(cooldown / kHearthCooldown, 0.0f, 1.0f);
        paint.color = kCoolingCover;
        // The cover's top edge sinks as the time runs out: with all of it left the cover starts at
        // the top, with a quarter left at cell 7.5.
        canvas.drawRect(x + 0.5f * c, y + (1.0f - f) * s, x + 9.5f * c, y + 9.5f * c, paint);
        paint.color = kCooldownText;
        paint.textSize = 1.8f * c;
        paint.align = gfx::Paint::Center;
        // The count-down hangs under the button.
        auto box = gui::textBox(canvas, {x - 0.5f * s, y, 2.0f * s, 1.35f * s});
        // The baseline at 1.2 s lies below the disc, which is why the text box reaches down to
        // 1.35 s and is twice as wide as the button.
        canvas.drawText(cooldownText(cooldown), x + s / 2.0f, y + 1.2f * s, paint);
        paint.align = gfx::Paint::Left;
    }

    void drawDeleteDialog(gfx::Canvas& canvas, gfx::Paint& paint, UiScale const& ui) {
        float const W = view.viewWidth;
        float const H = view.viewHeight;
        float const t = ui.tileUnit;
        // The dialog's row unit; its heights and text sizes are multiples of it. In landscape a UI
        // unit of 10 gives 80, so the box is 4.5 × 80 = 360 high.
        float const r = ui.portrait ? 5.5f * ui.unit : 8.0f * ui.unit;
        float const bw = (ui.portrait ? 0.75f : 0.4f) * W;
        float const bx = (W - bw) / 2.0f;
        float const by = (H - 4.5f * r) / 2.0f;
        ItemType const item = static_cast<ItemType>(pendingDeleteType);

        paint.style = gfx::Paint::Fill;
        paint.color = kDialogVeil;
        canvas.drawRect(0.0f, 0.0f, W, H, paint);
        paint.color = kDialogFill;
        canvas.drawRect(bx, by, bx + bw, by + 4.5f * r, paint);
        paint.style = gfx::Paint::Stroke;
        paint.strokeWidth = 1.5f * t;
        paint.color = kDialogOutline;
        canvas.drawRect(bx, by, bx + bw, by + 4.5f * r, paint);
        paint.style = gfx::Paint::Fill;
        auto box = gui::textBox(canvas, {bx, by, bw, 4.5f * r});

        std::string const title =
            std::string(itemInfo(item).icon) + " " + itemName(item) + " ×" + std::to_string(pendingDeleteCount);
        // Shrinks a long title to the box, from 0.5 r down to 0.2 r at the least. The size stays
        // in paint for the drawText below.
        gui::fitTextSize(paint, title, 0.5f * r, 0.9f * bw, 0.2f * r);
        paint.color = 0xffffffffu;
        paint.align = gfx::Paint::Center;
        canvas.drawText(title, bx + bw / 2.0f, by + 1.1f * r, paint);
        paint.color = kDialogQuestion;
        paint.textSize = 0.45f * r;
        canvas.drawText(i18n::tr("inv.delete_confirm", "Wirklich löschen?"), bx + bw / 2.0f, by + 2.0f * r, paint);
        paint.align = gfx::Paint::Left;

        // Across the box the shares are 0.08 margin, 0.38 button, 0.08 gap, 0.38 button and 0.08
        // margin. Both rectangles are stored because dialogRelease tests against them.
        deleteRect = {bx + 0.08f * bw, by + 3.1f * r, 0.38f * bw, r};
        keepRect = {bx + 0.54f * bw, by + 3.1f * r, 0.38f * bw, r};
        drawButtonBox(canvas, paint, deleteRect, kDeleteFill, "❌ " + i18n::tr("inv.delete", "Löschen"), 0.4f * r,
                      deleteRect.y + 0.65f * r);
        drawButtonBox(canvas, paint, keepRect, kKeepFill, "↩ " + i18n::tr("inv.keep", "Behalten"), 0.4f * r,
                      keepRect.y + 0.65f * r);
    }

    // A release while the delete dialog is open.
    void dialogRelease(float x, float y) {
        // A release outside both buttons changes nothing and the dialog stays open.
        if (deleteRect.contains(x, y)) {
            deleteStack(view, static_cast<ItemType>(pendingDeleteType));
            // This also ends the popup entry pushed with the dialog, whose condition reads the
            // same field.
            pendingDeleteType = -1;
        } else if (keepRect.contains(x, y)) {
            pendingDeleteType = -1;
        }
    }

    OverlayPanel panel;
    // At most one of selectedItem and chosenSlot is set: a slot can be chosen only with no item
    // selected, and with a slot chosen a grid tap assigns instead of selecting. -1 means none.
    int selectedItem = -1;
    int chosenSlot = -1;
    // Cast to InvSort when the list is built, so the numbers used by the sort button and sortLabel
    // must match that enum.
    int sortMode = 1;
    int category = 0;
    float time = 0.0f;
    // Doubles as the dialog's open flag: drawing, touch handling and the popup condition all
    // compare it with -1.
    int pendingDeleteType = -1;
    int pendingDeleteCount = 0;
    gui::Rect deleteRect;
    gui::Rect keepRect;
    gui::Rect homeRect;
    // Owns all the widgets; the pointers below only refer into this tree.
    gui::Column root;
    gui::Row* rowBar = nullptr;
    gui::Hotbar* hotbarView = nullptr;
    gui::Button* prevButton = nullptr;
    gui::Button* nextButton = nullptr;
    gui::Button* sortButton = nullptr;
    gui::Label* rowLabel = nullptr;
    gui::Label* statusLabel = nullptr;
    gui::Label* gearHintLabel = nullptr;
    gui::ChipBar* chips = nullptr;
    gui::ScrollGrid* grid = nullptr;
    std::vector<std::pair<ItemType, int>> shownItems;
    // The widget that took the current press; null between gestures and when the press went to the
    // panel or the call-home button.
    gui::View* touchTarget = nullptr;
};

}  // namespace

std::unique_ptr<GameState> makeInventoryState(GameView& view) { return std::make_unique<InventoryState>(view); }

}  // namespace game
