// Minka's job board: the jobs hired for the day changes with a cancel
// button, and every other job type with its cost, a repeat choice and a
// hire button. The board, its costs and the daily runs belong to JobBoard;
// this screen shows them and forwards taps.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/gui/fit_text.h"
#include "game/gui/list_band.h"
#include "game/gui/rect.h"
#include "game/gui/scroll_helper.h"
#include "game/job_board.h"
#include "game/job_hiring.h"
#include "game/states/list_panel.h"
#include "game/states/quest_rows.h"
#include "game/states/requested_screen.h"
#include "game/states/states.h"
#include "game/view/boxed_line.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"
#include "game/view/paint_shapes.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// Colours are written as 0xAARRGGBB, so the leading ff means fully opaque. The gold marks money:
// the purse line in the header and the price in each available row.
constexpr std::uint32_t kGold = 0xffffd700u;
constexpr std::uint32_t kBrass = 0xffb48c3cu;
// Repeat chips and run-count steps play this directly. Hiring and cancelling don't use it, because
// their sound depends on the outcome that hireJob or dismissJob returns.
constexpr char const* kClick = "ui_click";

constexpr ListPanelLook kLook{0.84f, 170, 0xff16120cu, kBrass, 0xff372d1eu, 0xff504128u, 0xffc8b48cu, 1.0f};

// The enumerators are positions in kFaceColours below, so the two lists must keep the same order.
// A colour added in the middle of one and not the other would recolour every figure part after it.
enum FaceColour { kHair, kHairLight, kSkin, kCheek, kEye, kGlint, kMouth, kBow, kBowLight };
constexpr std::uint32_t kFaceColours[] = {0xff8c4b1eu, 0xffaa642du, 0xfff0c8a0u, 0xfff5aa96u, 0xff325028u,
                                          0xffdcf0dcu, 0xffc8645au, 0xffdc323cu, 0xfff05050u};

// Minka's face in units of 1.6u (0.7 of that in portrait) from its centre
// line and top.
constexpr shapes::FigureRect kMinka[] = {
    {-4.0f, 4.0f, 0.0f, 8.0f, kHair},   {-3.5f, -1.0f, 0.5f, 3.0f, kHairLight}, {-3.0f, 3.0f, 2.0f, 7.0f, kSkin},
    {-2.8f, -1.5f, 5.0f, 6.0f, kCheek}, {1.5f, 2.8f, 5.0f, 6.0f, kCheek},       {-2.0f, -1.0f, 3.5f, 4.5f, kEye},
    {1.0f, 2.0f, 3.5f, 4.5f, kEye},     {-1.8f, -1.3f, 3.5f, 4.0f, kGlint},     {1.3f, 1.8f, 3.5f, 4.0f, kGlint},
    {-1.0f, 1.0f, 5.8f, 6.3f, kMouth},  {-3.5f, 3.5f, 1.5f, 3.0f, kHair},       {-4.0f, -3.0f, 2.0f, 7.5f, kHair},
    {3.0f, 4.0f, 2.0f, 7.5f, kHair},    {1.5f, 3.5f, 0.5f, 2.0f, kBow},         {2.0f, 3.0f, 0.8f, 1.5f, kBowLight},
};

// Indexed by the loop number that drawAvailableRow also casts to RepeatMode, so the order here
// must follow the enum's values. Otherwise a chip would set a mode other than the one it shows.
constexpr std::array<char const*, 3> kChipLabels = {"1×", "N×", "∞"};

// Drawing and touch meet in the four button lists: draw empties them, lays out the rows and
// records a rectangle for each control that can be used at that moment, and press later looks the
// tap up in those rectangles. A control that was not drawn therefore cannot be tapped. The repeat
// mode and run count chosen for a type live only in this screen until hireJob receives them.
class JobBoardState : public ListPanelScreen {
public:
    // A hire button. One is recorded only for a type that can be hired at the moment of drawing,
    // so the greyed button has no entry.
    struct TypeBtn {
        JobType type;
        gui::Rect rect;
    };
    // The cancel button of a hired job, found again by its type and not by a pointer into the
    // board, whose list may change between drawing and tapping.
    struct JobBtn {
        JobType type;
        gui::Rect rect;
    };
    struct RepeatBtn {
        JobType type;
        RepeatMode mode;
        gui::Rect rect;
    };
    // One end of the run-count stepper; step is -1 or +1 and is added to the type's count.
    struct CountBtn {
        JobType type;
        int step;
        gui::Rect rect;
    };

    explicit JobBoardState(GameView& view) : ListPanelScreen(view, kLook) {
        scroll.slop = 12.0f;
        scroll.maxFling = 1200.0f;
        scroll.friction = 10.0f;
    }

    char const* name() const override { return "JobBoard"; }

    // Every visit starts from ONCE and a count of 3, so choices from an earlier visit are dropped.
    // The loop also gives every job type an entry in both maps. Without it, operator[] in draw
    // would insert a zero count, below the 2 that press keeps as the minimum.
    void onEnter() override {
        scroll.reset();
        for (int t = 0; t < kJobTypeCount; ++t) {
            modes[static_cast<JobType>(t)] = RepeatMode::ONCE;
            counts[static_cast<JobType>(t)] = 3;
        }
        panel.playOpenSound();
    }

    // press runs only when the touch helper answers true for the event. The result is true in
    // either case, so the screen reports every event as handled, including those that hit nothing.
    bool onTouch(input::MotionEvent const& event) override {
        if (touch.feed(event, panel, scroll)) press(event.x(), event.y());
        return true;
    }

    // Lays everything out from top to bottom in one pass: panel, face, header lines, then the
    // clipped list. The button lists are cleared before the early return, so without a player or
    // world no rectangle from an earlier frame can still be tapped.
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        typeBtns.clear();
        jobBtns.clear();
        repeatBtns.clear();
        countBtns.clear();
        panel.drawPanel(canvas, paint);
        UiScale const& ui = panel.ui;
        float const u = ui.unit;
        float const px = panel.x, py = panel.y, pw = panel.w, ph = panel.h;
        // Upright, the face and most header lines shrink to 0.7 to leave the list more height. The
        // coin line keeps its full 2.5u.
        float const s = panel.portrait ? 0.7f : 1.0f;
        float const cx = px + 0.5f * pw;
        float const top = py + 2.4f * u;
        float const m = 1.6f * u * s;

        shapes::drawFigure(canvas, paint, kMinka, kFaceColours, cx, top, m);

        // Everything below reads the player, so without one, or without a world, only the panel
        // and the face appear.
        if (!view.player || !view.world) return;
        Player const& player = *view.player;
        int const level = player.skills.level(SkillType::MANAGEMENT);
        float const discount = player.skills.jobCostDiscount();
        int const coins = player.itemCount(ItemType::COIN);
        int activeJobs = 0;
        for (BoardJob const& job : view.jobBoard.jobs)
            if (job.active) ++activeJobs;

        // The header's lines belong to the body above the list.
        gui::Rect const body = panel.bodyRect();
        float const floor = gui::kReadablePanelUnits * u;
        // The face is 8m high, so the text starts one m below it. In landscape m is 1.6u, which
        // puts y0 at py + 16.8u, y1 at 21.4u, y2 at 24.4u and y3 at 27.5u.
        float const y0 = top + 9.0f * m;
        float const y1 = y0 + 4.0f * u * s + 0.6f * u;
        float const y2 = y1 + 2.0f * u * s + u;
        float const y3 = y2 + 3.1f * u;
        gui::Rect const lines{body.x + u, body.y, body.w - 2.0f * u, y3 + 3.0f * u * s - body.y};
        boxed::line(canvas, paint, lines, i18n::tr("jobboard.title", "Minkas Jobbörse"), cx, y0 + 3.2f * u * s,
                    4.4f * u * s, kBrass, gfx::Paint::Center, floor);
        boxed::line(canvas, paint, lines, i18n::tr("jobboard.subtitle", "Beauftrage mich für deine täglichen Aufgaben"),
                    cx, y1 + 2.0f * u * s, 2.0f * u * s, 0xff8c7850u, gfx::Paint::Center, floor);
        boxed::line(canvas, paint, lines, std::to_string(coins) + " G", cx, y2 + 2.0f * u, 2.5f * u, kGold,
                    gfx::Paint::Center, floor);
        // The fraction is cut, not rounded: 0.125 shows as 12 %. Below one whole percent the
        // result is 0 and the discount part is left out of the line.
        int const percent = static_cast<int>(discount * 100.0f);
        std::string const info = i18n::tr(
            "jobboard.info", "📋 Lv{{a}} · {{b}}/{{c}} Jobs{{d}}",
            {{"a", std::to_string(level)},
             {"b", std::to_string(activeJobs)},
             {"c", std::to_string(JobBoard::maxJobs(level))},
             {"d", percent >= 1 ? i18n::tr("jobboard.discount", " · {{a}} % Rabatt", {{"a", std::to_string(percent)}})
                                : std::string()}});
        // Shrunk to 0.9 of the panel, no further than the readable floor.
        float const infoRoom = std::min(0.9f * pw, lines.w);
        paint.textSize = 2.0f * u * s;
        // The lower bound is the smaller of the wanted size and the readable floor. If 2u * s is
        // already under the floor, the text stays at 2u * s and is not enlarged to the floor.
        float const infoSize = std::max(std::min(paint.textSize, floor),
                                        gui::scaleTextToWidth(paint, info, 2.0f * u * s, infoRoom - 2.0f));
        // The size was settled above, so it is passed both as the wanted size and as the floor.
        // The box is one infoSize taller than the other header lines' box, because this baseline
        // lies below y3.
        boxed::line(canvas, paint, gui::Rect{cx - infoRoom / 2.0f, lines.y, infoRoom, lines.h + infoSize}, info, cx,
                    y3 + 0.8f * infoSize, infoSize, 0xffa08c50u, gfx::Paint::Center, infoSize);
        paint.align = gfx::Paint::Left;

        // Follows the info line's final size, so the list moves up when that line had to shrink.
        float const listTop = y3 + infoSize + u;
        float const listBottom = py + ph - 2.0f * u;
        // The same strip the canvas is clipped to below. press tests each button through it, since
        // a row half scrolled out still records its full rectangles, which can reach over the
        // header.
        touch.band = {listTop, listBottom};

        // Fetched once per draw, so all rows of a frame agree. Both arrays are indexed by the job
        // type's number.
        JobPrices const prices = jobPricesNow(view);
        std::array<int, kJobTypeCount> const& tiles = prices.tiles;
        std::array<int, kJobTypeCount> const& costs = prices.costs;

        // These pointers lead into the board's own list. They hold only because nothing in draw
        // changes that list, and they must not be kept beyond it.
        std::vector<BoardJob const*> hired;
        std::array<bool, kJobTypeCount> isHired{};
        for (BoardJob const& job : view.jobBoard.jobs)
            if (job.active) {
                hired.push_back(&job);
                int const t = static_cast<int>(job.type);
                if (t >= 0 && t < kJobTypeCount) isHired[t] = true;
            }
        // Types without an active job, in the order of their numbers, while hired jobs keep the
        // board's order. An inactive board entry does not count as hired, so its type is offered
        // here.
        std::vector<JobType> available;
        for (int t = 0; t < kJobTypeCount; ++t)
            if (!isHired[t]) available.push_back(static_cast<JobType>(t));

        float const cW = ui.span8Or5_5;
        float const hiredH = 2.8f * cW, availableH = 5.5f * cW;
        float content = 0.0f;
        // These sums must match the steps y takes below, or the last row could not be scrolled
        // fully into view. Two hired and three available jobs give 5u + 2 * (2.8cW + 2u) + 9u + 3
        // * (5.5cW + 2u) = 22.1cW + 24u.
        if (!hired.empty()) content += 5.0f * u + static_cast<float>(hired.size()) * (hiredH + 2.0f * u);
        if (!available.empty()) content += 9.0f * u + static_cast<float>(available.size()) * (availableH + 2.0f * u);
        scroll.maxOffset = std::max(0.0f, content - (listBottom - listTop));
        // Clamped on every draw because the content can shrink between frames: a hired type trades
        // a row of 5.5cW for one of 2.8cW, and an old offset could then lie past the new end.
        scroll.offset = std::clamp(scroll.offset, 0.0f, scroll.maxOffset);

        canvas.save();
        canvas.clipRect(px, listTop, px + pw, listBottom);
        // Rows are placed as if the list began this far above its top edge; the clip hides what
        // sticks out.
        float y = listTop - scroll.offset;
        if (!hired.empty()) {
            sectionHeader(canvas, paint, "▸ " + i18n::tr("jobboard.active", "Aktive Aufträge"), px, pw, y, u,
                          0xff64c878u);
            y += 5.0f * u;
            for (BoardJob const* job : hired) {
                // A row wholly outside the band is neither drawn nor given buttons, but y still
                // advances past it so that later rows keep their places.
                if (y + hiredH >= listTop && y <= listBottom) {
                    int const t = static_cast<int>(job->type);
                    drawActiveJobRow(canvas, paint, ui, px, pw, y, hiredH, *job, tiles[t], costs[t]);
                }
                y += hiredH + 2.0f * u;
            }
        }
        if (!available.empty()) {
            // This gap and the 5u after the header make up the 9u counted in content. It is added
            // even when there is no hired section above.
            y += 4.0f * u;
            sectionHeader(canvas, paint, "▸ " + i18n::tr("jobboard.available", "Verfügbare Aufträge"), px, pw, y, u,
                          0xffb4a064u);
            y += 5.0f * u;
            for (JobType type : available) {
                if (y + availableH >= listTop && y <= listBottom) {
                    int const t = static_cast<int>(type);
                    drawAvailableRow(canvas, paint, ui, px, pw, y, availableH, type, tiles[t], costs[t], coins);
                }
                y += availableH + 2.0f * u;
            }
        }
        canvas.restore();
    }

private:
    // A list's header line at (px + 3u, y + 3u), fitted to the rows' width.
    static void sectionHeader(gfx::Canvas& canvas, gfx::Paint& paint, std::string const& title, float px, float pw,
                              float y, float u, std::uint32_t colour) {
        gui::Rect const band{px + 3.0f * u, y, pw - 6.0f * u, 5.0f * u};
        boxed::line(canvas, paint, band, title, band.x, y + 3.0f * u, 3.0f * u, colour, gfx::Paint::Left,
                    gui::kReadablePanelUnits * u);
    }

    // A filled box with a centred label at 0.64 of its height, 2.8u reduced
    // to fit 0.8 of its width, no smaller than the readable floor (then cut).
    static void box(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::uint32_t fill,
                    std::string const& label, std::uint32_t labelColour, float u) {
        paint.style = gfx::Paint::Fill;
        paint.color = fill;
        canvas.drawRect(r.x, r.y, r.right(), r.bottom(), paint);
        paint.textSize = 2.8f * u;
        float const size = std::max(std::min(2.8f, gui::kReadablePanelUnits) * u,
                                    gui::scaleTextToWidth(paint, label, 2.8f * u, 0.8f * r.w));
        // ellipsize is given no size of its own, so the paint must carry the final one before the
        // label is measured.
        paint.textSize = size;
        // Two pixels spare: a size scaled to the width measures a pixel
        // either way of it.
        std::string const shown = gui::ellipsize(paint, label, 0.8f * r.w + 2.0f);
        shapes::text(canvas, paint, r, shown, r.x + r.w / 2.0f, r.y + 0.64f * r.h, size, labelColour,
                     gfx::Paint::Center);
    }

    // Draws one hired job and records its cancel button. tiles and cost are the current prices
    // passed in by draw, not values read from the job.
    void drawActiveJobRow(gfx::Canvas& canvas, gfx::Paint& paint, UiScale const& ui, float px, float pw, float y,
                          float h, BoardJob const& job, int tiles, int cost) {
        float const u = ui.unit;
        float const cW = ui.span8Or5_5;
        float const x = px + 3.0f * u;
        float const w = pw - 6.0f * u;
        JobTypeInfo const& info = jobTypeInfo(job.type);
        paint.style = gfx::Paint::Fill;
        paint.color = 0xff1e281cu;
        canvas.drawRect(x, y, x + w, y + h, paint);
        paint.color = 0xff50b450u;
        canvas.drawRect(x, y, x + 1.2f * u, y + h, paint);

        // The texts keep left of the cancel button.
        gui::Rect const cancel{x + w - 14.0f * u, y + (h - cW) / 2.0f, 12.0f * u, cW};
        // Runs from the accent strip to one u before the cancel button, so the width is w - 16.2u.
        // All three text lines share it.
        gui::Rect const texts{x + 1.2f * u, y, cancel.x - u - x - 1.2f * u, h};
        float const floor = gui::kReadablePanelUnits * u;
        boxed::line(canvas, paint, texts, std::string(info.icon) + " " + jobTypeName(job.type), x + 4.0f * u,
                    y + 0.28f * h, 3.0f * u, 0xffdcdcc8u, gfx::Paint::Left, floor);
        // A per-tile job shows its total and how it is made up, such as "24 G (12×2 G)" for 12
        // tiles at 2 each; other jobs show a price per day. The total is taken from cost and not
        // multiplied out here.
        std::string const costText =
            info.perTile ? std::to_string(cost) + " G (" + std::to_string(tiles) + "×" + std::to_string(info.cost) +
                               " G)"
                         : std::to_string(cost) + " G/" + i18n::tr("jobboard.day", "Tag");
        std::string const status = job.remainingRuns() + "  ·  " + costText;
        boxed::line(canvas, paint, texts, status, x + 4.0f * u, y + 0.55f * h, 2.5f * u, 0xff8caa8cu,
                    gfx::Paint::Left, floor);
        boxed::line(canvas, paint, texts,
                    i18n::tr("jobboard.completed", "{{a}}× erledigt", {{"a", std::to_string(job.done)}}),
                    x + 4.0f * u, y + 0.8f * h, 2.0f * u, 0xff648264u, gfx::Paint::Left, floor);

        box(canvas, paint, cancel, 0xff8c3232u, i18n::tr("jobboard.cancel", "Kündigen"), 0xffffc8c8u, u);
        jobBtns.push_back({job.type, cancel});
    }

    // Draws one type that can be hired and records its chips, stepper and hire button as they
    // apply. The vertical places are fractions of h: with h = 5.5cW the chips cover 2.2cW to
    // 3.05cW and the hire button 3.63cW to 4.53cW, so changing the row height or a fraction can
    // make them overlap.
    void drawAvailableRow(gfx::Canvas& canvas, gfx::Paint& paint, UiScale const& ui, float px, float pw, float y,
                          float h, JobType type, int tiles, int cost, int coins) {
        float const u = ui.unit;
        float const cW = ui.span8Or5_5;
        float const x = px + 3.0f * u;
        float const w = pw - 6.0f * u;
        JobTypeInfo const& info = jobTypeInfo(type);
        paint.style = gfx::Paint::Fill;
        paint.color = 0xff201c14u;
        canvas.drawRect(x, y, x + w, y + h, paint);
        paint.color = kBrass;
        canvas.drawRect(x, y, x + 1.2f * u, y + h, paint);

        // The name keeps left of the cost on its line.
        float const floor = gui::kReadablePanelUnits * u;
        float const textsLeft = x + 1.2f * u;  // right of the accent strip
        float const nameY = y + 0.06f * h + 2.5f * u;
        std::string const costText = info.perTile ? std::to_string(info.cost) + " G×" + std::to_string(tiles) +
                                                        " = " + std::to_string(cost) + " G"
                                                  : std::to_string(cost) + " G";
        // Starts at 0.6w - 2u and ends 2u before the row's end, exactly where the right-aligned
        // cost is anchored.
        gui::Rect const costBox{x + 0.6f * w - 2.0f * u, y, 0.4f * w, h};
        boxed::line(canvas, paint, costBox, costText, x + w - 2.0f * u, nameY, 2.25f * u, kGold, gfx::Paint::Right,
                    floor);
        // Measured right after the cost is drawn, before the next line can change the paint.
        // Capping it at the box's width leaves the name at least 0.6w - 4.2u.
        float const costWidth = std::min(paint.measureText(costText), costBox.w);
        gui::Rect const nameBox{textsLeft, y, x + w - 2.0f * u - costWidth - u - textsLeft, h};
        boxed::line(canvas, paint, nameBox, std::string(info.icon) + " " + jobTypeName(type), x + 4.0f * u, nameY,
                    2.5f * u, 0xfff0e6c8u, gfx::Paint::Left, floor);
        gui::Rect const descBox{textsLeft, y, x + w - 4.0f * u - textsLeft, h};
        boxed::line(canvas, paint, descBox, jobTypeDescription(type), x + 4.0f * u, nameY + 2.2f * u, 1.8f * u,
                    0xffa09678u, gfx::Paint::Left, floor);

        RepeatMode const current = modes[type];
        float const chipW = 1.6f * cW, chipH = 0.85f * cW;
        float const chipTop = y + 0.4f * h;
        // The chips are centred in the row; where the run-count stepper would
        // then reach past the row's end (upright), the chips and the
        // stepper's room are centred together, whichever mode is chosen, so
        // a chip does not move under the finger that chooses it.
        float const chipsWidth = 3.0f * chipW + 2.0f * u;
        // The 2u gap before the minus button, then minus, number and plus at one chipH each, with
        // 0.6u on both sides of the number.
        float const stepperWidth = 2.0f * u + 3.0f * chipH + 1.2f * u;
        float chipsLeft = x + (w - chipsWidth) / 2.0f;
        // Comes true when w is below 9.9cW + 10.4u. With u = 10, cW = 55 and w = 600, centred
        // chips start at 158 and the stepper would end at 614.25, past the limit of 590, so the
        // chips start at 71.875 instead.
        if (chipsLeft + chipsWidth + stepperWidth > x + w - u)
            chipsLeft = x + (w - chipsWidth - stepperWidth) / 2.0f;
        for (int i = 0; i < 3; ++i) {
            RepeatMode const mode = static_cast<RepeatMode>(i);
            gui::Rect const chip{chipsLeft + static_cast<float>(i) * (chipW + u), chipTop, chipW, chipH};
            bool const chosen = mode == current;
            box(canvas, paint, chip, chosen ? 0xff786428u : 0xff322d23u, kChipLabels[static_cast<std::size_t>(i)],
                chosen ? 0xfffff0b4u : 0xff8c8264u, u);
            if (chosen) {
                paint.color = 0xffc8aa3cu;
                canvas.drawRect(chip.x, chip.bottom() - 0.4f * u, chip.right(), chip.bottom(), paint);
            }
            // The chosen chip is recorded too; tapping it sets the same mode again and still
            // clicks.
            repeatBtns.push_back({type, mode, chip});
        }

        // Only the counted mode shows the stepper. In the other modes the count cannot be changed,
        // but it is kept and returns when this mode is chosen again.
        if (current == RepeatMode::TIMES) {
            float const side = chipH;
            float const minusLeft = chipsLeft + 3.0f * chipW + 2.0f * u + 2.0f * u;
            gui::Rect const minus{minusLeft, chipTop, side, side};
            // Two steps of side + 0.6u leave a gap of side + 1.2u for the number, whose centre is
            // then at minusLeft + 1.5 * side + 0.6u, as used below.
            gui::Rect const plus{minusLeft + 2.0f * (side + 0.6f * u), chipTop, side, side};
            box(canvas, paint, minus, 0xff3c3228u, "−", 0xfffff0c8u, u);
            box(canvas, paint, plus, 0xff3c3228u, "+", 0xfffff0c8u, u);
            gui::Rect const between{minus.right(), chipTop, plus.x - minus.right(), side};
            boxed::line(canvas, paint, between, std::to_string(counts[type]) + "×",
                        minusLeft + 0.6f * u + 1.5f * side, chipTop + 0.65f * side, 2.5f * u, 0xfffff0c8u,
                        gfx::Paint::Center, gui::kReadablePanelUnits * u);
            countBtns.push_back({type, -1, minus});
            countBtns.push_back({type, +1, plus});
        }

        // The hire button sits at 0.66 of the row: lower, the first row's
        // button would reach past the list's foot at 1280 x 720 before any
        // scrolling, and a new player would see it cut.
        float const hireW = 16.5f * u, hireH = 0.9f * cW;
        gui::Rect const hire{x + (w - hireW) / 2.0f, y + 0.66f * h, hireW, hireH};
        // Tested apart from the price: with no tiles a per-tile total can be 0, which any purse
        // would cover. Flat-priced jobs ignore the tile count.
        bool const noFields = info.perTile && tiles <= 0;
        // Having exactly the cost is enough. The grey button is drawn but not recorded, so a tap
        // on it does nothing.
        if (noFields || coins < cost) {
            box(canvas, paint, hire, 0xff463c32u,
                noFields ? i18n::tr("jobboard.no_fields", "Keine Felder") : i18n::tr("jobboard.hire", "Beauftragen"),
                0xff786e5au, u);
        } else {
            box(canvas, paint, hire, 0xff32823cu, i18n::tr("jobboard.hire", "Beauftragen"), 0xffdcffdcu, u);
            typeBtns.push_back({type, hire});
        }
    }

    // A tap on the list: hire, cancel, repeat chips, run-count steps, the
    // first button that takes it acts.
    void press(float x, float y) {
        // Each branch returns at once, so one tap causes at most one action. The rectangles are
        // those of the last draw; a change made here shows, and gets new rectangles, with the next
        // one.
        for (TypeBtn const& b : typeBtns)
            if (touch.band.takes(b.rect, x, y)) {
                // The count is handed over whatever the mode is, so it may be one the player never
                // saw on the row.
                playOutcomeSounds(view, hireJob(view, b.type, modes[b.type], counts[b.type]));
                return;
            }
        for (JobBtn const& b : jobBtns)
            if (touch.band.takes(b.rect, x, y)) {
                playOutcomeSounds(view, dismissJob(view, b.type));
                return;
            }
        for (RepeatBtn const& b : repeatBtns)
            if (touch.band.takes(b.rect, x, y)) {
                modes[b.type] = b.mode;
                view.soundManager.play(kClick);
                return;
            }
        for (CountBtn const& b : countBtns)
            if (touch.band.takes(b.rect, x, y)) {
                // The count stays within 2 to 99: minus takes 3 to 2 and then leaves it there, and
                // plus leaves 99 unchanged. The click sounds even when the limit holds the number.
                counts[b.type] = std::clamp(counts[b.type] + b.step, 2, 99);
                view.soundManager.play(kClick);
                return;
            }
    }

    // These four lists hold rectangles in the coordinates of the last draw, with scrolling already
    // applied, and are rebuilt from nothing each time.
    std::vector<TypeBtn> typeBtns;
    std::vector<JobBtn> jobBtns;
    std::vector<RepeatBtn> repeatBtns;
    std::vector<CountBtn> countBtns;
    // The board asks its close button before it looks at a drag, and a
    // cancel ends the drag.
    questrows::ListTouch touch{{.closeBeforeDrag = true, .cancelEndsDrag = true}};
    // The chosen mode per type. Hiring or cancelling does not reset it, so a type that is
    // cancelled during the same visit comes back with its earlier choice.
    std::map<JobType, RepeatMode> modes;
    // Runs per type for the counted mode, 3 on entering and 2 to 99 after any step.
    std::map<JobType, int> counts;
};

}  // namespace

// The class is local to this file, so other code can create the screen only through here. The
// caller owns the result, and view must outlive it, because drawing and taps go on using it.
std::unique_ptr<GameState> makeJobBoardState(GameView& view) { return std::make_unique<JobBoardState>(view); }

}  // namespace game
