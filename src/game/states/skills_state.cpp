// The player's seventeen skills, read only: icon, name, level, a bar towards
// the next level and the experience numbers, ordered by the translated name.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/gui/rect.h"
#include "game/gui/scroll_helper.h"
#include "game/player.h"
#include "game/skills.h"
#include "game/states/panel_styles.h"
#include "game/states/scrolled_panel_screen.h"
#include "game/states/states.h"
#include "game/view/game_state.h"
#include "game/view/boxed_line.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"
#include "game/view/paint_shapes.h"
#include "game/view/screen_close.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

using shapes::fillBox;
using shapes::outlineBox;
using shapes::text;

// The entries are looked up by the numeric value of SkillType, so their order has to follow the
// enum. The array takes its length from kSkillCount: a skill added without a colour here would get
// a zero entry, which is fully transparent, and the grey fallback in skillColour would not catch
// it.
constexpr std::array<std::uint32_t, kSkillCount> kSkillColours{
    0xffa06428u,  // WOODCUTTING
    0xff8c8ca0u,  // MINING
    0xff50b450u,  // GATHERING
    0xff7850c8u,  // CRAFTING
    0xffc8b428u,  // FARMING
    0xff3ca0dcu,  // FISHING
    0xffb4503cu,  // HUNTING
    0xffdc3232u,  // COMBAT
    0xffe6821eu,  // COOKING
    0xffc8a028u,  // HUSBANDRY
    0xffdcb4ffu,  // JEWELRY
    0xffb43cdcu,  // GAMBLING
    0xffb48c50u,  // WEAVING
    0xff3cb464u,  // ALCHEMY
    0xffb48c3cu,  // MANAGEMENT
    0xfff0c832u,  // BEEKEEPING
    0xffb464dcu,  // DISENCHANT
};
constexpr std::uint32_t kGold = 0xffffd700u;

// The cast to an unsigned index lets one comparison catch both ends: a negative value wraps to a
// huge number and gets the grey as well.
std::uint32_t skillColour(SkillType type) {
    auto const i = static_cast<std::size_t>(type);
    return i < kSkillColours.size() ? kSkillColours[i] : 0xffc8c8c8u;
}

// Drawing and touch share the list rectangle and the scroll state. draw() measures both anew from
// the panel at each frame, and onTouch() tests presses against what the last frame left. Until a
// first frame with a player has been drawn, the rectangle has no size.
class SkillsState : public ScrolledPanelScreen {
public:
    explicit SkillsState(GameView& view)
        : ScrolledPanelScreen(view, "Skills",
                              panelStyle(PanelStyle::Skills, i18n::tr("skills.title", "Fertigkeiten"))) {}

    bool onTouch(input::MotionEvent const& event) override {
        float const x = event.x(), y = event.y();
        switch (event.action) {
            case input::kActionDown:
                panel.checkPressedDown(x, y);
                // The press decides for the whole gesture: a finger that comes down outside the
                // list does not scroll it, even if it later slides over the rows.
                dragging = gui::Rect{listLeft, listTop, listRight - listLeft, listBottom - listTop}.contains(x, y);
                if (dragging) scroll.onDown(y);
                break;
            case input::kActionMove:
                if (dragging) scroll.onMove(y);
                break;
            case input::kActionUp:
                // onUp() is asked only for a gesture that began in the list. If it reports true,
                // the release belonged to the scrolling and is kept from the close handling; any
                // other release may close the panel.
                if (!(dragging && scroll.onUp())) panel.handleClose(x, y);
                break;
            default: break;
        }
        return true;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override;

private:
    void drawRow(gfx::Canvas& canvas, gfx::Paint& paint, SkillType type, float yr, float r);

    float listTop = 0, listBottom = 0, listLeft = 0, listRight = 0;
    bool dragging = false;
};

void SkillsState::draw(gfx::Canvas& canvas, gfx::Paint& paint) {
    float const top = panel.drawPanel(canvas, paint);
    // The empty panel is still drawn without a player. The return also guards drawRow, which uses
    // view.player without a test.
    if (!view.player) return;
    float const u = panel.ui.unit;
    listLeft = panel.x + u;
    listRight = panel.x + panel.w - u;
    listTop = top + u;
    listBottom = panel.y + panel.h - 1.5f * u;
    float const r = (panel.portrait ? 6.5f : 5.5f) * u;
    // All rows plus one unit of air below the last. In landscape, 17 rows of 5.5 units and the
    // extra one make 94.5 units; with 60 visible, maxOffset becomes 34.5 units.
    float const content = static_cast<float>(kSkillCount) * r + u;
    float const visible = listBottom - listTop;
    scroll.maxOffset = std::max(0.0f, content - visible);
    // Clamped after the new range is known, because turning the device or resizing the panel can
    // leave the old offset past the end. The range itself is held at zero or more first, since
    // std::clamp needs its bounds in order.
    scroll.offset = std::clamp(scroll.offset, 0.0f, scroll.maxOffset);

    // By the translated name at every frame, so a language switch reorders.
    std::array<std::pair<std::string, SkillType>, kSkillCount> order;
    for (int i = 0; i < kSkillCount; ++i) {
        auto const type = static_cast<SkillType>(i);
        order[static_cast<std::size_t>(i)] = {skillName(type), type};
    }
    // The comparison goes byte by byte, not by the rules of a language. Equal names may come out
    // in either order.
    std::sort(order.begin(), order.end(), [](auto const& a, auto const& b) { return a.first < b.first; });

    canvas.save();
    canvas.clipRect(listLeft, listTop, listRight, listBottom);
    for (std::size_t j = 0; j < order.size(); ++j) {
        float const yr = listTop + static_cast<float>(j) * r - scroll.offset;
        // A row that touches the list at all is drawn and cut by the clip. With r = 55 and an
        // offset of 60, row 0 ends 5 above the list and is skipped, while row 1 starts 5 above it
        // and is drawn in part.
        if (yr + r < listTop || yr > listBottom) continue;
        // The stripe follows the place in the sorted list, not the skill, so the pattern stays
        // even after reordering and moves along with the rows.
        fillBox(canvas, paint, j % 2 == 0 ? 0x323c321eu : 0x19281e0fu, listLeft, yr, listRight, yr + r);
        drawRow(canvas, paint, order[j].second, yr, r);
    }
    canvas.restore();
    scroll.drawIndicator(canvas, paint, listRight - 0.75f * u, listTop, 0.6f * u, visible, content, 0x9628c8a0u,
                         0x32ffffffu, -1.0f);
}

// Every height is a fraction of the row height r: name and level in the upper half, the bar from
// 0.5 to 0.68, the experience line below it. The caller makes sure that there is a player.
void SkillsState::drawRow(gfx::Canvas& canvas, gfx::Paint& paint, SkillType type, float yr, float r) {
    float const u = panel.ui.unit;
    SkillLevel const& skill = view.player->skills.get(type);
    int const level = skill.level();
    bool const top = level >= kMaxSkillLevel;
    std::uint32_t const colour = skillColour(type);
    float const floor = gui::smallestTextSize(panel.ui);
    text(canvas, paint, {listLeft, yr, 0.77f * r, r}, skillIcon(type), listLeft + 0.385f * r, yr + 0.62f * r,
         0.55f * r, colour, gfx::Paint::Center);
    float const xn = listLeft + 0.825f * r;
    std::string levelText = i18n::tr("skills.level", "Lv {{a}}", {{"a", std::to_string(level)}});
    if (top) levelText += "  " + i18n::tr("skills.max", "MAX");
    // The level keeps its width at the right; the name has the rest.
    float const end = listRight - 1.5f * u;
    paint.textSize = 0.3f * r;
    // measureText uses the size set just above, so the two lines belong together. The level may
    // take at most 40 percent of the space: of 300 pixels it gets 120, however long its
    // translation is.
    float const levelW = std::min(paint.measureText(levelText), 0.4f * (end - xn));
    boxed::line(canvas, paint, {end - levelW, yr, levelW, 0.5f * r}, levelText, end, yr + 0.38f * r, 0.3f * r,
                top ? kGold : 0xffb4c882u, gfx::Paint::Right, floor);
    // On a very narrow panel the rest can turn negative, so the width is held at zero.
    boxed::line(canvas, paint, {xn, yr, std::max(0.0f, end - levelW - u - xn), 0.5f * r}, skillName(type), xn,
                yr + 0.38f * r, 0.32f * r, 0xffe6dcb4u, gfx::Paint::Left, floor);

    float const b = listRight - xn - 1.5f * u;
    // Clamped so that the fill cannot run out of its frame, whatever the skill reports.
    float const progress = std::clamp(skill.levelProgress(), 0.0f, 1.0f);
    fillBox(canvas, paint, 0xc81e190fu, xn, yr + 0.5f * r, xn + b, yr + 0.68f * r);
    if (progress > 0.0f) fillBox(canvas, paint, top ? kGold : colour, xn, yr + 0.5f * r, xn + progress * b, yr + 0.68f * r);
    outlineBox(canvas, paint, 0x8cc8b464u, 1.0f, xn, yr + 0.5f * r, xn + b, yr + 0.68f * r);

    // At the top level there is no next level to count towards, so the line gives the total
    // instead of progress, span and remainder.
    std::string const xp =
        top ? i18n::tr("skills.xp_max", "{{a}} XP (max)", {{"a", std::to_string(skill.xp)}})
            : i18n::tr("skills.xp_progress", "{{a}} / {{b}} XP   (noch {{c}})",
                       {{"a", std::to_string(skill.xpInCurrentLevel())},
                        {"b", std::to_string(skill.xpSpanCurrentLevel())},
                        {"c", std::to_string(skill.xpToNext())}});
    // The box reaches half a unit below the row. In landscape that leaves about 0.78 units under
    // the baseline for descenders, instead of 0.28.
    boxed::line(canvas, paint, {xn, yr + 0.68f * r, end - xn, 0.32f * r + 0.5f * u}, xp, xn, yr + 0.95f * r, 0.22f * r,
                0xffa0966eu, gfx::Paint::Left, floor);
}

}  // namespace

std::unique_ptr<GameState> makeSkillsState(GameView& view) { return std::make_unique<SkillsState>(view); }

}  // namespace game
