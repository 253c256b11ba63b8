// A placed chest: the backpack on the left, the chest's contents on the
// right, each sorted by name and scrolled on its own. A tap on an entry asks
// how many to move to the other side.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/chest_rules.h"
#include "game/gui/fit_text.h"
#include "game/gui/list_band.h"
#include "game/gui/rect.h"
#include "game/gui/text_box.h"
#include "game/gui/scroll_helper.h"
#include "game/states/dimmed_screen.h"
#include "game/states/panel_styles.h"
#include "game/states/requested_screen.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"
#include "game/view/paint_shapes.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr std::uint32_t kTitleColour = 0xffdcbe50u;
constexpr std::uint32_t kHeaderColour = 0xff8cb46eu;
constexpr std::uint32_t kPanelBorder = 0xffa07832u;
// drawPopup offers those that do not exceed the row's count, next to the buttons for everything
// and for cancelling.
constexpr int kAmounts[] = {1, 5, 10};
// Travel before a press scrolls its column, and the most a tap may travel,
// in the game view's interface units.
constexpr float kDragUnits = 4.0f;
constexpr float kTapUnits = 5.0f;
constexpr float kFlingPerPixel = 30.0f;
constexpr float kMaxFling = 3000.0f;
constexpr float kFriction = 6.0f;
// Shortened labels kept before the cache starts afresh.
constexpr std::size_t kFittedLimit = 1024;

// The colours of one column's rows.
struct RowLook {
    std::uint32_t fill;
    std::uint32_t border;
    std::uint32_t text;
};
constexpr RowLook kPlayerRow{0xff233219u, 0xff5a963cu, 0xffffffffu};
constexpr RowLook kChestRow{0xff32230fu, 0xffaa823cu, 0xffebcd82u};

// A filled box with its outline centred on the edges.
void framedBox(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::uint32_t fill, std::uint32_t border,
               float width) {
    shapes::fillBox(canvas, paint, fill, r.x, r.y, r.right(), r.bottom());
    shapes::outlineBox(canvas, paint, border, width, r.x, r.y, r.right(), r.bottom());
}

// Geometry flows from drawing to touch: draw() sets the split, the list band, the visible rows and
// the popup's buttons, and onTouch tests against them. While the popup is open it takes all
// touches and the columns get none.
class ChestState : public ObjectScreen {
public:
    ChestState(GameView& view, WorldObject* chest)
        : ObjectScreen(view, "Chest", true, chest), panel(view, panelStyle(PanelStyle::Chest)) {
        // Both columns get the same fling settings, so they feel alike under the finger.
        for (ScrollHelper* list : {&leftList, &rightList}) {
            list->flingPerPixel = kFlingPerPixel;
            list->maxFling = kMaxFling;
            list->friction = kFriction;
        }
    }

    void onEnter() override { view.soundManager.play("chest_open"); }

    void update(float dt) override {
        // The chest may go while the screen is open (a load); then the
        // screen goes too.
        if (!chest() && view.states.top() == this) {
            // Pops only while this screen is on top, so it cannot remove a screen lying over it;
            // if covered, it waits for a later update. The return follows at once, so no member is
            // used after the pop.
            view.states.pop();
            return;
        }
        leftList.update(dt);
        rightList.update(dt);
    }

    bool onTouch(input::MotionEvent const& event) override {
        float const x = event.x();
        float const y = event.y();
        if (popupOpen) {
            // Only a release counts in the popup. It is opened by a release itself, so the next
            // one belongs to a new touch and cannot close it by accident.
            if (event.action == input::kActionUp) releasePopup(x, y);
            return true;
        }
        WorldObject* const box = chest();
        float const t = view.uiUnit;
        switch (event.action) {
            case input::kActionDown: {
                // The column is fixed at the press by the split of the last frame; a finger that
                // crosses the divider goes on scrolling the column it began in.
                dragColumn = x < panel.x + splitX ? 1 : 2;
                ScrollHelper& list = column(dragColumn);
                // Turned into pixels at each press with the current interface unit: at a unit of 3
                // the column starts to scroll after 12 pixels.
                list.slop = kDragUnits * t;
                list.onDown(y);
                downY = y;
                handlePanelTouch(view, panel, event, box);
                break;
            }
            case input::kActionMove:
                if (dragColumn != 0) column(dragColumn).onMove(y);
                break;
            case input::kActionUp: {
                // A release is offered in a fixed order: to the scroller, to the panel's own
                // buttons, then to the rows. A drag that ends over a button or row therefore does
                // not trigger it.
                if (dragColumn != 0 && column(dragColumn).onUp()) {
                    dragColumn = 0;
                    break;
                }
                if (handlePanelTouch(view, panel, event, box)) {
                    dragColumn = 0;
                    break;
                }
                // Only vertical travel is measured. At a unit of 3, a release less than 15 pixels
                // above or below the press counts as a tap.
                if (dragColumn != 0 && std::fabs(y - downY) < kTapUnits * t) openPopupAt(x, y);
                dragColumn = 0;
                break;
            }
            case input::kActionCancel:
                // The scroller is told that the touch has ended, but its answer is dropped: a
                // cancelled touch opens no popup.
                if (dragColumn != 0) column(dragColumn).onUp();
                dragColumn = 0;
                // Cleared so that a button pressed before the cancel does not stay armed for a
                // later release.
                panel.closePressed = false;
                panel.movePressed = false;
                break;
            default:
                break;
        }
        return true;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        float const ct = panel.drawPanel(canvas, paint);
        float const u = panel.ui.unit;
        float const t = view.uiUnit;
        float const px = panel.x;
        float const py = panel.y;
        float const pw = panel.w;
        float const bottom = py + panel.h;
        // Needed by both columns below and by the next press in onTouch, which picks the column
        // with it.
        splitX = 0.5f * (pw - u);
        // Both target lists are emptied before the early return, so without a chest or player no
        // row or button of the last frame can be hit.
        cells.clear();
        popupButtons.clear();
        WorldObject const* box = chest();
        if (!box || !view.player) {
            // The popup refers to the chest's or the player's goods, so it closes with them.
            popupOpen = false;
            return;
        }

        paint.style = gfx::Paint::Fill;
        // The title and the column heads belong to the panel's body.
        auto body = gui::textBox(canvas, panel.bodyRect());
        shapes::text(canvas, paint,
                     i18n::tr("chest.title", "📦 Kiste ({{c}}, {{r}})",
                              {{"c", std::to_string(box->x())}, {"r", std::to_string(box->y())}}),
                     px + 2 * u, ct - u, 4 * u, kTitleColour);
        shapes::text(canvas, paint, i18n::tr("chest.player", "Spieler-Inventar"), px + 2 * u, ct + 5 * u, 2.25f * u,
                     kHeaderColour);
        shapes::text(canvas, paint, i18n::tr("chest.chest", "Kiste"), px + splitX + 3 * u, ct + 5 * u, 2.25f * u,
                     kHeaderColour);

        paint.color = 0xff5a411eu;
        paint.strokeWidth = t;
        canvas.drawLine(px + splitX, ct + 1.5f * u, px + splitX, bottom, paint);

        listTop = ct + 6.5f * u;
        rowHeight = 6.5f * u;
        rowGap = u;
        // Works out to one unit less than the clipped area, which runs from listTop to the panel's
        // bottom. With 60u between ct and the bottom, the band is 52.5u high and the clip 53.5u.
        listHeight = bottom - (ct + 1.5f * u) - 6 * u;

        // Sorted afresh for each frame, so a finished move shows at the next draw without any
        // notice.
        std::vector<StockRow> const mine = stockByName(view.player->inventory);
        std::vector<StockRow> const stored = stockByName(box->storage);
        drawColumn(canvas, paint, mine, leftList, false, {px, listTop, splitX - t, bottom - listTop},
                   px + 2.5f * u, px + 1.5f * u);
        drawColumn(canvas, paint, stored, rightList, true, {px + splitX + t, listTop, pw - splitX - t, bottom - listTop},
                   px + splitX + 3 * u, px + splitX + 1.5f * u + t);

        // Drawn last, so that its veil and box cover both columns.
        if (popupOpen && popupType >= 0) drawPopup(canvas, paint);
    }

    char const* name() const override { return "Chest"; }

private:
    // A row as it was shown, with its own type, count and side, so a tap does not depend on the
    // sorted lists, which live only for one draw.
    struct Cell {
        ItemType type;
        int count;
        bool fromChest;
        gui::Rect rect;
    };
    struct PopupButton {
        std::string label;
        // 0 marks the cancel button: releasePopup moves nothing for it, and drawPopup colours it
        // differently.
        int amount;
        gui::Rect rect;
    };

    // Looks the chest up by id on each call, so no pointer outlives the object. It gives null
    // without a world or when the id is no longer found, and callers must test for that.
    WorldObject* chest() const { return view.world ? view.world->objects.byId(objectId) : nullptr; }
    // Anything but 1 gives the right column, so callers have to rule out dragColumn 0 first.
    ScrollHelper& column(int which) { return which == 1 ? leftList : rightList; }

    // One column: its rows clipped to `area`, or the empty text; rows that
    // show in the band go to `cells`.
    void drawColumn(gfx::Canvas& canvas, gfx::Paint& paint, std::vector<StockRow> const& rows, ScrollHelper& list,
                    bool fromChest, gui::Rect const& area, float emptyX, float rowX) {
        float const u = panel.ui.unit;
        float const t = view.uiUnit;
        float const step = rowHeight + rowGap;
        // A row takes 7.5u with its gap, so ten rows need 75u, and a band of 52.5u leaves 22.5u to
        // scroll. The gap after the last row counts too and stays as a margin at the end.
        list.maxOffset = std::max(0.0f, static_cast<float>(rows.size()) * step - listHeight);
        // Needed on each draw, since moving goods shortens one of the lists and could leave its
        // offset past the end.
        list.offset = std::clamp(list.offset, 0.0f, list.maxOffset);

        canvas.save();
        canvas.clipRect(area.x, area.y, area.right(), area.bottom());
        if (rows.empty()) {
            shapes::text(canvas, paint, area, i18n::tr("chest.empty", "(leer)"), emptyX, listTop + 4 * u, 2 * u,
                         0xff4b3c23u);
        } else {
            float const bandBottom = listTop + listHeight;
            // The same width serves both columns: left rows end 1.5u and one line before the
            // divider, right rows 2.5u before the panel's edge.
            float const w = splitX - 3 * u - t;
            // Rows above the band are skipped without a look.
            std::size_t const first =
                static_cast<std::size_t>(std::max(0.0f, std::floor((list.offset - rowHeight) / step)));
            // The start may be one row early, never late. At an offset of 20u it is floor(13.5 /
            // 7.5) = 1, and row 1, which ends at 14u, is dropped by the test below. Small offsets
            // give a negative quotient, raised to 0 before it becomes an unsigned index.
            for (std::size_t i = first; i < rows.size(); ++i) {
                float const y = listTop + static_cast<float>(i) * step - list.offset;
                // The rows run downwards, so once one starts below the band all later ones do too.
                if (y >= bandBottom) break;
                if (y + rowHeight <= listTop) continue;
                Cell cell{rows[i].type, rows[i].count, fromChest, {rowX, y, w, rowHeight}};
                drawItemCell(canvas, paint, cell, fromChest ? kChestRow : kPlayerRow);
                cells.push_back(cell);
            }
        }
        canvas.restore();
    }

    void drawItemCell(gfx::Canvas& canvas, gfx::Paint& paint, Cell const& cell, RowLook const& look) {
        float const t = view.uiUnit;
        gui::Rect const& r = cell.rect;
        framedBox(canvas, paint, r, look.fill, look.border, 0.8f * t);
        // The calls below go straight to drawText, which follows the paint's alignment, and
        // earlier drawing may have left another one.
        paint.align = gfx::Paint::Left;
        auto box = gui::textBox(canvas, r);

        float const size = 2.1f * panel.ui.unit;
        std::string const label = std::string(itemInfo(cell.type).icon) + " " + itemName(cell.type);
        std::string const count = "×" + std::to_string(cell.count);
        // Upright, the columns are narrow, so the count gets a line of its own and the label the
        // full width; otherwise both share one line.
        if (view.viewHeight > view.viewWidth) {
            paint.textSize = size;
            paint.color = look.text;
            canvas.drawText(fitted(paint, label, r.w - 5 * t), r.x + 2.5f * t, r.y + 0.42f * r.h, paint);
            paint.textSize = 0.8f * size;
            paint.color = 0xffc8c878u;
            canvas.drawText(count, r.x + 2.5f * t, r.y + 0.82f * r.h, paint);
        } else {
            std::string const tail = "  " + count;
            paint.textSize = size;
            paint.color = look.text;
            // The count is measured first and only the label is cut, so the number stays whole. A
            // row 200 wide with t = 2 and a tail of 30 leaves the label 160.
            float const room = r.w - 5 * t - paint.measureText(tail);
            canvas.drawText(fitted(paint, label, room) + tail, r.x + 2.5f * t, r.y + 0.65f * r.h, paint);
        }
    }

    // The label as it fits `room` at the paint's size (at least 4 bytes kept
    // before the "…"), remembered by label, room and size.
    std::string const& fitted(gfx::Paint const& paint, std::string const& label, float room) {
        char key[48];
        // Room and size are part of the key because the same label is cut differently when either
        // changes. Two decimals are kept, so a room of 160 at size 21 is stored as 160.00 and
        // 21.00.
        std::snprintf(key, sizeof key, "\x1f%.2f\x1f%.2f", static_cast<double>(room),
                      static_cast<double>(paint.textSize));
        std::string cacheKey = label + key;
        auto it = fittedLabels.find(cacheKey);
        if (it != fittedLabels.end()) return it->second;
        std::string shown = gui::cutToWidth(paint, label, room, 4, false);
        // Emptying the cache also ends the references handed out earlier, so a caller must use the
        // result before it calls fitted again.
        if (fittedLabels.size() >= kFittedLimit) fittedLabels.clear();
        return fittedLabels.emplace(std::move(cacheKey), std::move(shown)).first->second;
    }

    void openPopupAt(float x, float y) {
        gui::ListBand const band{listTop, listTop + listHeight};
        for (Cell const& cell : cells) {
            if (!band.takes(cell.rect, x, y)) continue;
            // Copies what the popup needs out of the row, because cells is rebuilt on each draw
            // while the popup stays open.
            popupType = static_cast<int>(cell.type);
            popupFromChest = cell.fromChest;
            popupCount = cell.count;
            popups.open(popupOpen);
            return;
        }
    }

    void releasePopup(float x, float y) {
        // A release outside the box dismisses the popup. One inside it that misses the buttons
        // falls through the loop and leaves it open.
        if (popupType < 0 || !popupRect.contains(x, y)) {
            popupOpen = false;
            return;
        }
        for (PopupButton const& button : popupButtons) {
            if (!button.rect.contains(x, y)) continue;
            popupOpen = false;
            WorldObject* box = chest();
            // The chest was looked up again just above, since it may have gone while the popup was
            // open; then the popup closes and nothing moves.
            if (button.amount > 0 && box)
                moveChestItems(view, *box, static_cast<ItemType>(popupType), button.amount, popupFromChest);
            return;
        }
    }

    void drawPopup(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const W = view.viewWidth;
        float const H = view.viewHeight;
        float const u = panel.ui.unit;
        float const t = view.uiUnit;
        // Centred, 80% of the view's width and 26% of its height: a view of 400 by 800 gives a box
        // of 320 by 208 at (40, 296). releasePopup tests against it.
        popupRect = {(W - 0.8f * W) / 2, (H - 0.26f * H) / 2, 0.8f * W, 0.26f * H};
        gui::Rect const& p = popupRect;
        // The veil lies only round the opaque box: the same pixels as one
        // over the whole view.
        dimAround(canvas, paint, W, H, p, 0xa0000000u);
        framedBox(canvas, paint, p, 0xff161008u, kPanelBorder, t);

        ItemType const type = static_cast<ItemType>(popupType);
        std::string const& direction =
            popupFromChest ? i18n::tr("chest.take", "aus Kiste nehmen") : i18n::tr("chest.put", "in Kiste legen");
        auto box = gui::textBox(canvas, p);
        shapes::text(canvas, paint,
                     std::string(itemInfo(type).icon) + " " + itemName(type) + " ×" + std::to_string(popupCount) +
                         " — " + direction,
                     p.x + 2 * u, p.y + 4.5f * u, 2.25f * u, kTitleColour);

        // A count of 7 offers 1 and 5 but not 10; the button for everything then carries the 7.
        // The rectangles stay empty here because their width depends on how many buttons there are
        // in the end.
        for (int amount : kAmounts)
            if (popupCount >= amount) popupButtons.push_back({"×" + std::to_string(amount), amount, {}});
        popupButtons.push_back({i18n::tr("chest.all", "Alles"), popupCount, {}});
        popupButtons.push_back({i18n::tr("chest.cancel", "Abbrechen"), 0, {}});

        float const n = static_cast<float>(popupButtons.size());
        float const bh = 0.28f * p.h;
        float const top = p.bottom() - bh - 2.5f * u;
        // Shares out what the 2u margins and the gaps leave: a box 100u wide with 5 buttons gives
        // (100 - 4 - 4) / 5 = 18.4u each.
        float const bw = (p.w - 4 * u - (n - 1) * u) / n;
        for (std::size_t i = 0; i < popupButtons.size(); ++i) {
            PopupButton& button = popupButtons[i];
            // Written back into popupButtons, where releasePopup finds the button under the
            // finger.
            button.rect = {p.x + 2 * u + static_cast<float>(i) * (bw + u), top, bw, bh};
            gui::Rect const& r = button.rect;
            bool const cancel = button.amount < 1;
            framedBox(canvas, paint, r, cancel ? 0xff502018u : 0xff284b20u, cancel ? 0xffbe4637u : 0xff64b446u, t);
            // Tied to the button's width, so the text shrinks when many buttons share the row, and
            // capped at 2u when there are few.
            shapes::text(canvas, paint, r, button.label, r.x + r.w / 2, r.y + 0.66f * r.h, std::min(0.28f * bw, 2 * u),
                         0xffffffffu, gfx::Paint::Center);
        }
    }

    OverlayPanel panel;
    std::vector<Cell> cells;  // the rows of the last frame, left column first
    std::vector<PopupButton> popupButtons;
    bool popupOpen = false;
    int popupType = -1;  // an ItemType; -1 none
    bool popupFromChest = false;
    int popupCount = 0;  // the count the tapped row showed
    gui::Rect popupRect;
    ScrollHelper leftList;   // the backpack's column
    ScrollHelper rightList;  // the chest's column
    int dragColumn = 0;      // of the current touch: 0 none, 1 left, 2 right
    float downY = 0;
    float splitX = 0;  // width of the left half, from the panel's left edge
    float listTop = 0;
    float listHeight = 0;
    float rowHeight = 0;
    float rowGap = 0;
    // Filled by fitted() and kept across frames, so unchanged rows are not measured and cut again
    // on each draw.
    std::unordered_map<std::string, std::string> fittedLabels;
};

}  // namespace

std::unique_ptr<GameState> makeChestState(GameView& view, WorldObject* chest) {
    return std::make_unique<ChestState>(view, chest);
}

}  // namespace game
