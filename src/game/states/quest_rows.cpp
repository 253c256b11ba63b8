/*
 * Draws requirement lines and buttons with the caller's paint, and turns raw touch events into
 * taps for a list screen. The screen passes its events to ListTouch::feed; when that answers true,
 * it looks the point up with buttonAt among the rectangles it recorded while drawing. The band,
 * set at draw time, limits both where a drag may begin and which buttons a tap can reach, so it
 * has to be refreshed together with those rectangles.
 */
#include "game/states/quest_rows.h"

#include <algorithm>

#include "game/gui/fit_text.h"
#include "game/gui/scroll_helper.h"
#include "game/gui/text_box.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/view/overlay_panel.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"

namespace game::questrows {

// The result points into buttons, so it lasts only until that vector is cleared or reallocated.
// Copy the quest before doing anything that may redraw the list.
Quest const* buttonAt(std::vector<QuestButton> const& buttons, gui::ListBand const& band, float x, float y) {
    for (QuestButton const& b : buttons)
        if (band.takes(b.rect, x, y)) return &b.quest;
    return nullptr;
}

float drawRequirementLines(gfx::Canvas& canvas, gfx::Paint& paint, Quest const& quest, Player const& player,
                           bool allMet, float x, float areaRight, float lineY, float u, LineStyle const& style) {
    float const areaLeft = x + style.textLeft * u;
    float const areaWidth = areaRight - areaLeft;
    paint.style = gfx::Paint::Fill;
    for (QuestRequirement const& req : quest.requirements) {
        int const have = player.totalCount(req.item);
        // allMet changes only the colours. The text and the bar still use the real count, so with
        // 1 of 4 held the line is green but its bar is a quarter full.
        bool const met = allMet || have >= req.count;

        paint.align = gfx::Paint::Left;
        paint.textSize = style.iconSize * u;
        paint.color = 0xffffffffu;
        canvas.drawText(itemInfo(req.item).icon, x + 2.0f * u, lineY, paint);

        // Shrunk toward the readable floor, then cut at its end, so a long
        // name keeps its start (also of a right-to-left name) clear of the
        // progress text.
        std::string const name = gui::fitLabel(paint, itemName(req.item), style.nameSize * u, 0.55f * areaWidth,
                                               std::min(style.nameSize, gui::kReadablePanelUnits) * u);
        paint.color = met ? 0xff50dc78u : 0xffc3d0e4u;
        canvas.drawText(name, areaLeft, lineY, paint);

        paint.align = gfx::Paint::Right;
        paint.textSize = style.progressSize * u;
        paint.color = met ? 0xff64ff96u : style.progressColour;
        canvas.drawText(std::to_string(have) + " / " + std::to_string(req.count), areaRight, lineY, paint);
        paint.align = gfx::Paint::Left;

        float const barTop = lineY + 0.6f * u;
        float const barBottom = lineY + 2.0f * u;
        paint.color = style.barTrack;
        canvas.drawRect(areaLeft, barTop, areaRight, barBottom, paint);
        if (have > 0) {
            // max keeps a required count of 0 from dividing by zero, and min caps a surplus: 6
            // held of 4 gives 1.5, drawn as a full bar.
            float const share =
                std::min(1.0f, static_cast<float>(have) / static_cast<float>(std::max(1, req.count)));
            paint.color = met ? 0xff32be55u : 0xff3076d2u;
            canvas.drawRect(areaLeft, barTop, areaLeft + share * areaWidth, barBottom, paint);
        }
        lineY += style.height * u;
    }
    return lineY;
}

void drawButton(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::string const& label, float u,
                ButtonLook const& look) {
    paint.style = gfx::Paint::Fill;
    paint.color = look.fill;
    canvas.drawRect(r.x, r.y, r.right(), r.bottom(), paint);
    if (look.strip != 0) {
        paint.color = look.strip;
        canvas.drawRect(r.x, r.y, r.right(), r.y + look.stripHeight * u, paint);
    }
    std::string const shown = gui::fitLabel(paint, label, 1.4f * u, look.fitFrac * r.w, gui::kReadablePanelUnits * u);
    paint.color = look.labelColour;
    paint.align = gfx::Paint::Center;
    auto box = gui::textBox(canvas, r);
    canvas.drawText(shown, r.x + r.w / 2.0f, r.y + look.labelFrac * r.h, paint);
    paint.align = gfx::Paint::Left;
}

bool ListTouch::feed(input::MotionEvent const& event, OverlayPanel& panel, ScrollHelper& scroll) {
    float const x = event.x();
    float const y = event.y();
    switch (event.action) {
    case input::kActionDown:
        panel.checkPressedDown(x, y);
        // The press decides for the whole gesture: a finger that goes down outside the band
        // scrolls nothing, even if it later moves into the list.
        inList = band.shows(y);
        if (inList) scroll.onDown(y);
        return false;
    case input::kActionMove:
        if (inList) scroll.onMove(y);
        return false;
    case input::kActionUp: {
        if (options.closeBeforeDrag && panel.handleClose(x, y)) return false;
        // onUp is asked only when the press began in the list, and a true answer means the release
        // ended a drag and is no tap.
        bool const dragged = inList && scroll.onUp();
        inList = false;
        if (dragged) return false;
        // With closeBeforeDrag the close button has already declined this release above, so it is
        // not asked a second time.
        return options.closeBeforeDrag || !panel.handleClose(x, y);
    }
    case input::kActionCancel:
        if (!options.cancelEndsDrag) return false;
        if (inList) scroll.onUp();
        inList = false;
        return false;
    default: return false;
    }
}

}  // namespace game::questrows
