// Every achievement of the game under its category heading, locked or
// unlocked, with the count of those unlocked. Entering first unlocks, without
// a banner, whatever the running game already fulfils.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "game/achievements.h"
#include "game/gui/scroll_helper.h"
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
using shapes::text;

constexpr std::uint32_t kGold = 0xffffd700u;
constexpr std::uint32_t kFrameGold = 0xffc8aa32u;
constexpr std::uint32_t kMuted = 0xff8c9bb4u;

// accent is ARGB. It is drawn opaque for a heading's stripe and text, and with its alpha swapped
// for the heading's tinted background.
struct CategoryStyle {
    char const* key;
    char const* icon;
    std::uint32_t accent;
};

// The seven categories of the table, in its order; anything else gets kOther.
constexpr CategoryStyle kCategories[] = {
    {"ach.cat.progress", "🏗", 0xff50b4ffu}, {"ach.cat.gather", "⛏", 0xffb4823cu},
    {"ach.cat.economy", "💰", 0xffffd700u},  {"ach.cat.minigames", "🎮", 0xffc850dcu},
    {"ach.cat.skills", "📈", 0xff64dca0u},   {"ach.cat.combat", "⚔", 0xffdc463cu},
    {"ach.cat.farming", "🌱", 0xff64c83cu},
};
constexpr CategoryStyle kOther{"", "📌", kMuted};

// Compares keys by their characters, not by pointer. A null key fails the test for each row and
// ends at kOther, so strcmp never sees it. The reference returned points into constant tables, so
// it stays valid after the call.
CategoryStyle const& categoryStyle(char const* key) {
    for (CategoryStyle const& c : kCategories)
        if (key && std::strcmp(c.key, key) == 0) return c;
    return kOther;
}

// The screen keeps almost nothing between frames: entering takes the count, touches move the
// scroll offset, and each draw measures the whole list again, clamps the offset and paints what is
// near the visible area. The header shows the count taken on entry, while each card asks for its
// own lock state whenever it is drawn.
class AchievementState : public ScrolledPanelScreen {
public:
    explicit AchievementState(GameView& view)
        : ScrolledPanelScreen(view, "Achievements",
                              panelStyle(PanelStyle::Achievements,
                                         "🏆 " + i18n::tr("achievements.title", "Erfolge"))) {}

    // The retroactive check has to run before the counting, or the header would miss whatever that
    // check has just unlocked. Without a world or a player the check is skipped and the stored
    // unlocks are still counted.
    void onEnter() override {
        scroll.reset();
        panel.playOpenSound();
        if (view.world && view.player) view.achievements.retroCheck(*view.world, *view.player);
        auto const& all = achievement::all();
        unlockedCount = static_cast<int>(std::count_if(
            all.begin(), all.end(), [&](AchievementInfo const& a) { return view.achievements.isUnlocked(a.id); }));
    }


    // A drag anywhere scrolls; only a release that was no drag may close.
    bool onTouch(input::MotionEvent const& event) override {
        float const x = event.x(), y = event.y();
        switch (event.action) {
            // Both the scroll and the panel get the press, since it is not yet known whether the
            // gesture will turn into a drag or a tap.
            case input::kActionDown:
                scroll.onDown(y);
                panel.checkPressedDown(x, y);
                break;
            case input::kActionMove: scroll.onMove(y); break;
            case input::kActionUp:
                if (!scroll.onUp()) panel.handleClose(x, y);
                break;
            default: break;
        }
        // Every event is reported as handled, also the actions that the switch ignores.
        return true;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override;

private:
    void drawCard(gfx::Canvas& canvas, gfx::Paint& paint, AchievementInfo const& a, float left, float right, float y);

    int unlockedCount = 0;
};

void AchievementState::draw(gfx::Canvas& canvas, gfx::Paint& paint) {
    float const top = panel.drawPanel(canvas, paint);
    float const px = panel.x, py = panel.y, pw = panel.w, ph = panel.h, u = panel.ui.unit;
    fillBox(canvas, paint, kFrameGold, panel.closeX, panel.closeY, panel.closeX + panel.closeSize,
            panel.closeY + 0.75f * u);

    auto const& all = achievement::all();
    float const y1 = top + 2.0f * u;
    // An empty table counts as complete, because 0 >= 0 holds.
    bool const everything = unlockedCount >= static_cast<int>(all.size());
    float const floor = gui::smallestTextSize(panel.ui);
    boxed::line(canvas, paint, {px + 4.0f * u, top, pw - 8.0f * u, y1 + 1.25f * u - top},
                i18n::tr("achievements.count", "{{a}} / {{b}} freigeschaltet",
                         {{"a", std::to_string(unlockedCount)}, {"b", std::to_string(all.size())}}),
                px + pw / 2.0f, y1, 1.75f * u, everything ? kGold : kMuted, gfx::Paint::Center, floor);
    fillBox(canvas, paint, kFrameGold, px + 4.0f * u, y1 + 1.25f * u, px + pw - 4.0f * u, y1 + 1.75f * u);

    float const L = px + 3.0f * u, R = px + pw - 3.0f * u, T = y1 + 3.0f * u, B = py + ph - 2.5f * u;
    float const Hl = B - T;
    // First pass: adds up the list's full height so that the scroll range is known before anything
    // is painted. Its steps must match the drawing loop below: 5u for a heading, 2u more before
    // each heading but the first, 10.25u for a card with its gap. Two categories with two cards
    // and one card give 5 + 20.5 + 7 + 10.25 = 42.75u.
    float content = 0.0f;
    char const* previous = nullptr;
    for (AchievementInfo const& a : all) {
        // A heading starts wherever the category text differs from that of the entry before, so
        // the table has to keep a category's entries together; a category split in two would get
        // two headings.
        if (!previous || std::strcmp(previous, a.categoryDe) != 0) {
            content += (previous ? 2.0f * u : 0.0f) + 5.0f * u;
            previous = a.categoryDe;
        }
        content += 10.25f * u;
    }
    scroll.maxOffset = std::max(0.0f, content - Hl);
    // The offset is clamped after the new maximum is known. If the content or the visible height
    // has changed since the last frame, an old offset could otherwise lie past the end of the
    // list.
    scroll.offset = std::clamp(scroll.offset, 0.0f, scroll.maxOffset);

    canvas.save();
    // The clip cuts headings and cards that are partly scrolled out at T and B. It is lifted by
    // the restore after the loop, before the scroll indicator is drawn.
    canvas.clipRect(px + 1.25f * u, T, px + pw - 1.25f * u, B);
    float y = T - scroll.offset;
    previous = nullptr;
    for (AchievementInfo const& a : all) {
        if (!previous || std::strcmp(previous, a.categoryDe) != 0) {
            if (previous) y += 2.0f * u;
            previous = a.categoryDe;
            CategoryStyle const& style = categoryStyle(a.categoryKey);
            // Keeps the accent's colour bits and replaces its alpha with 0x3c, so 0xff50b4ff
            // becomes 0x3c50b4ff.
            fillBox(canvas, paint, (style.accent & 0x00ffffffu) | 0x3c000000u, L, y, R, y + 5.0f * u);
            fillBox(canvas, paint, style.accent, L, y, L + u, y + 5.0f * u);
            boxed::line(canvas, paint, {L + u, y, R - L - u, 5.0f * u},
                        std::string(style.icon) + " " + i18n::tr(a.categoryKey, a.categoryDe), L + 2.0f * u,
                        y + 3.3f * u, 1.9f * u, style.accent, gfx::Paint::Left, floor);
            y += 5.0f * u;
        }
        // Skips cards far outside the visible area, with a margin of one card height (9u) on both
        // sides: a card is drawn while its top lies between T - 18u and B + 9u. The position still
        // advances for skipped cards, which keeps the later ones in place.
        if (y + 9.0f * u >= T - 9.0f * u && y <= B + 9.0f * u) drawCard(canvas, paint, a, L, R, y);
        y += 10.25f * u;
    }
    canvas.restore();
    if (content > Hl)
        scroll.drawIndicator(canvas, paint, px + pw - 2.5f * u, T, u, Hl, content, 0xa0c8aa32u, 0x28ffffffu,
                             5.0f * u);
}

// y is the card's top edge with the scroll already applied. The card is 9u high; the margin test
// and the 10.25u step in draw() rely on that height, so they have to change together.
void AchievementState::drawCard(gfx::Canvas& canvas, gfx::Paint& paint, AchievementInfo const& a, float L, float R,
                                float y) {
    float const u = panel.ui.unit;
    bool const done = view.achievements.isUnlocked(a.id);
    fillBox(canvas, paint, done ? 0xff162010u : 0xff141820u, L, y, R, y + 9.0f * u);
    fillBox(canvas, paint, done ? kFrameGold : 0xff323741u, L, y, L + u, y + 9.0f * u);
    if (done) fillBox(canvas, paint, 0x1effd700u, L, y, R, y + 0.5f * u);

    // The 5u icon box sits 2u below the card's top, which leaves 2u under it and centres it in the
    // 9u.
    float const bx = L + 2.5f * u, by = y + 2.0f * u;
    fillBox(canvas, paint, done ? 0xff322a0au : 0xff1c202au, bx, by, bx + 5.0f * u, by + 5.0f * u);
    if (done) fillBox(canvas, paint, 0xffb49628u, bx, by, bx + 5.0f * u, by + 0.5f * u);
    float const floor = gui::smallestTextSize(panel.ui);
    text(canvas, paint, {bx, by, 5.0f * u, 5.0f * u}, a.icon, bx + 2.5f * u, by + 3.4f * u, 2.75f * u,
         done ? 0xffffffffu : 0xff3c414bu, gfx::Paint::Center);
    // The name ends before the badge on its right; the description runs
    // below the badge to the card's edge.
    boxed::line(canvas, paint, {L + 9.0f * u, y, R - 13.0f * u - L - 9.0f * u, 4.5f * u},
                i18n::tr(a.nameKey, a.nameDe), L + 10.0f * u, y + 3.5f * u, 1.9f * u,
                done ? 0xffffe164u : 0xff5a6478u, gfx::Paint::Left, floor);
    boxed::line(canvas, paint, {L + 9.0f * u, y + 4.5f * u, R - u - L - 9.0f * u, 4.5f * u},
                i18n::tr(a.descKey, a.descDe), L + 10.0f * u, y + 6.25f * u, 1.5f * u,
                done ? 0xffa0b48cu : 0xff3c4452u, gfx::Paint::Left, floor);

    // The badge spans R - 12u to R - 2u, so its text is centred on R - 7u. With 3u above and
    // below, it is centred vertically in the card.
    fillBox(canvas, paint, done ? 0xff28501eu : 0xff1e2028u, R - 12.0f * u, y + 3.0f * u, R - 2.0f * u, y + 6.0f * u);
    fillBox(canvas, paint, done ? 0xff50c83cu : 0xff373a44u, R - 12.0f * u, y + 3.0f * u, R - 2.0f * u, y + 3.5f * u);
    std::string const badge = done ? "✓ " + i18n::tr("achievements.done", "Geschafft!")
                                   : "🔒 " + i18n::tr("achievements.locked", "Gesperrt");
    // The badge's word shrinks no smaller than readable in the panel's units.
    boxed::line(canvas, paint, {R - 12.0f * u, y + 3.0f * u, 10.0f * u, 3.0f * u}, badge, R - 7.0f * u, y + 5.1f * u,
                1.5f * u, done ? 0xff8cff78u : 0xff505564u, gfx::Paint::Center, gui::kReadablePanelUnits * u);
}

}  // namespace

std::unique_ptr<GameState> makeAchievementState(GameView& view) { return std::make_unique<AchievementState>(view); }

}  // namespace game
