// The quest giver: the robot with its level and the number of active quests,
// the finished quests ready to hand in and the four offers of this visit.
// The quest rules live in QuestManager; this screen shows them and forwards
// taps.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/gui/fit_text.h"
#include "game/gui/scroll_helper.h"
#include "game/gui/text_box.h"
#include "game/quest_hand_in.h"
#include "game/quest_manager.h"
#include "game/states/list_panel.h"
#include "game/states/quest_rows.h"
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

using questrows::QuestButton;

constexpr std::uint32_t kTeal = 0xff28c8a0u;
constexpr std::uint32_t kRuleColour = 0xff1c2a3au;

constexpr ListPanelLook kLook{0.84f, 170, 0xff10161eu, kTeal, 0xff2d3748u, 0xff415069u, 0xffa0afc8u, 1.0f};

// The values are indices into the colours array of drawRobot, so both must keep the same order.
enum RobotColour { kStalk, kAntennaLight, kHead, kSocket, kEye, kBody, kChest, kCross };

// The robot in units of 0.8u from its centre line and top.
constexpr shapes::FigureRect kRobot[] = {
    {-0.2f, 0.2f, 0.0f, 1.4f, kStalk},   {-0.8f, 0.8f, -0.7f, 0.2f, kAntennaLight},
    {-2.6f, 2.6f, 1.4f, 4.2f, kHead},    {-2.3f, -0.5f, 1.9f, 3.3f, kSocket},
    {0.5f, 2.3f, 1.9f, 3.3f, kSocket},   {-2.0f, -0.8f, 2.1f, 3.1f, kEye},
    {0.8f, 2.0f, 2.1f, 3.1f, kEye},      {-2.6f, 2.6f, 5.0f, 9.0f, kBody},
    {-1.6f, 1.6f, 5.7f, 7.8f, kChest},   {-0.2f, 0.2f, 6.0f, 7.5f, kCross},
    {-0.9f, 0.9f, 6.6f, 7.0f, kCross},
};

// Clamped to one byte, so that a value shifted into a packed colour cannot spill into the
// neighbouring channel: 300 becomes 255, -5 becomes 0.
std::uint32_t channel(int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); }

// Each draw lays the whole panel out anew and leaves behind what onTouch needs: the list band and
// the two button lists with copies of their quests. Touches are therefore judged against the last
// drawn frame. Accepting and handing in go through functions outside this class, and their effect
// shows when the next draw reads the quest manager again.
class QuestState : public ListPanelScreen {
public:
    explicit QuestState(GameView& view) : ListPanelScreen(view, kLook) {}

    char const* name() const override { return "Quest"; }

    // Runs the offer generation on every entry, before the first draw reads quests.offered. The
    // scroll is reset as well, so the list opens at its top.
    void onEnter() override {
        time = 0.0f;
        scroll.reset();
        view.quests.generateOffered();
        panel.playOpenSound();
    }

    void update(float dt) override {
        time = std::fmod(time + dt, 100.0f);
        // Written as a negated comparison so that NaN is caught too: NaN >= 0 is false, and time
        // restarts at 0. A negative remainder, from a negative dt, ends the same way.
        if (!(time >= 0.0f)) time = 0.0f;
        scroll.update(dt);
    }

    bool onTouch(input::MotionEvent const& event) override {
        // Returns true on both paths, so the screen reports every touch as handled, whether or not
        // it hit something.
        if (!touch.feed(event, panel, scroll)) return true;
        float const x = event.x();
        float const y = event.y();
        if (Quest const* q = questrows::buttonAt(handInButtons, touch.band, x, y)) {
            // q points into handInButtons. The copy keeps the quest valid while the hand-in runs,
            // whatever happens to that list meanwhile.
            Quest const quest = *q;
            handInAtGiver(view, quest);
        } else if (Quest const* q = questrows::buttonAt(acceptButtons, touch.band, x, y)) {
            // acceptButtons holds every offered row, also those drawn as taken or full, so a tap
            // on one of these reaches this call as well.
            acceptQuest(view, Quest(*q));
        }
        return true;
    }

    // Works from top to bottom with y as the running position: robot and header first, then the
    // list's height and scroll limits, then the rows inside a clip. The order matters, because the
    // header's end fixes the band, and the band's height fixes how far the list may scroll.
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        float const contentTop = panel.drawPanel(canvas, paint);
        float const u = panel.ui.unit;
        float const px = panel.x, py = panel.y, pw = panel.w, ph = panel.h;
        bool const portrait = panel.portrait;
        QuestManager const& quests = view.quests;
        int const activeCount = static_cast<int>(quests.active.size());

        // Portrait centres the robot above the text; landscape puts it at the left, 9u in, with
        // the text column beginning at 19u.
        float const cx = portrait ? px + 0.5f * pw : px + 9.0f * u;
        float const top = portrait ? contentTop : contentTop - 2.0f * u;
        drawRobot(canvas, paint, cx, top, 0.8f * u);

        std::string const robotName = i18n::tr("quest.robot", "Die Blechbüchse");
        // The level rises with every fifth completed quest by integer division: 4 completed give
        // level 1, 5 give level 2 and 12 give 12 / 5 + 1 = 3.
        std::string const level = i18n::tr("quest.robot_level", "Lv {{a}}  ({{b}} Aufträge)",
                                           {{"a", std::to_string(quests.completed / 5 + 1)},
                                            {"b", std::to_string(quests.completed)}});
        // The header's lines belong to the body above the rule; the name and
        // the level line keep clear of the close button.
        gui::Rect const body = panel.bodyRect();
        // Without a close button its rectangle is empty and its x means nothing, so the body's
        // right edge is the limit instead.
        float const closeLeft = panel.closeRect().empty() ? body.right() : panel.closeRect().x - u;
        float const floor = gui::kReadablePanelUnits * u;
        float y;
        paint.style = gfx::Paint::Fill;
        if (portrait) {
            // Each line starts below the one above it: a name's descenders
            // (Arabic, Greek) and the level's brackets clear the next line.
            float const below = top + 9.5f * 0.8f * u;
            // The robot's lowest rectangle ends at 9 of its 0.8u units, and below lies half such a
            // unit further down. With top at 10 and u = 1, below is 17.6, the name's baseline 19.6
            // and the level's 22.1; the box ends at 27.1.
            gui::Rect const header{body.x, body.y, body.w, below + 9.5f * u - body.y};
            boxed::line(canvas, paint, header, robotName, cx, below + 2.0f * u, 2.25f * u, kTeal, gfx::Paint::Center,
                        floor);
            boxed::line(canvas, paint, header, level, cx, below + 4.5f * u, 1.4f * u, 0xff78b4dcu, gfx::Paint::Center,
                        floor);
            y = below + 4.5f * u + 2.0f * u;
        } else {
            // The name stands high enough that its descenders clear the
            // level line below it.
            float const left = px + 19.0f * u;
            gui::Rect const column{left, body.y, closeLeft - left, contentTop + 4.0f * u - body.y};
            boxed::line(canvas, paint, column, robotName, left, contentTop - 0.5f * u, 4.0f * u, kTeal,
                        gfx::Paint::Left, floor);
            boxed::line(canvas, paint, column, level, left, contentTop + 3.0f * u, 2.0f * u, 0xff78b4dcu,
                        gfx::Paint::Left, floor);
            y = contentTop + 5.0f * u;
        }
        float const mid = px + 0.5f * pw;
        // One box serves both lines that follow. It reaches from 2u above the first baseline to
        // 2.75u below it; the second baseline lies 1.75u down, which leaves 1u for descenders.
        gui::Rect const lines{px + 2.0f * u, y - 2.0f * u, pw - 4.0f * u, 3.5f * u + 1.25f * u};
        boxed::line(canvas, paint, lines,
                    i18n::tr("quest.active_count", "{{a}} / {{b}} aktive Aufträge",
                             {{"a", std::to_string(activeCount)}, {"b", std::to_string(QuestManager::kMaxActive)}}),
                    mid, y, 1.4f * u, activeCount >= QuestManager::kMaxActive ? 0xffdc503cu : kTeal,
                    gfx::Paint::Center, floor);
        y += 1.75f * u;
        boxed::line(canvas, paint, lines, i18n::tr("quest.tagline", "BZZT … Frische Aufträge — such dir was aus!"),
                    mid, y, floor, 0xff8296b9u, gfx::Paint::Center, floor);
        paint.align = gfx::Paint::Left;
        y += 1.25f * u;
        paint.color = kRuleColour;
        canvas.drawRect(px + 2.0f * u, y, px + pw - 2.0f * u, y + 0.5f * u, paint);

        float const listTop = y + 1.5f * u;
        float const listBottom = py + ph - 2.0f * u;
        float const viewHeight = listBottom - listTop;
        // The same span as the clip rectangle below, so a row can be tapped just where it can be
        // seen. Change both together.
        touch.band = {listTop, listBottom};

        // Collected afresh each frame from the active quests and what the player holds now, so a
        // quest enters or leaves this section as the items come and go.
        std::vector<Quest> ready;
        for (Quest const& q : quests.active)
            if (q.canComplete(*view.player)) ready.push_back(q);
        // The height is summed before any row is drawn, because the offset the rows start from
        // must be clamped first. An offered quest with two requirements adds 15u for its row and
        // 1.5u for the gap. A changed row height or gap in the drawing below has to be carried
        // over here.
        float content = 3.5f * u;
        for (Quest const& q : quests.offered) content += rowHeight(q, u) + 1.5f * u;
        if (!ready.empty()) {
            content += 3.5f * u + 2.0f * u;
            for (Quest const& q : ready) content += rowHeight(q, u) + 1.5f * u;
        }
        scroll.maxOffset = std::max(0.0f, content - viewHeight);
        // The list can get shorter between frames, for instance when a ready quest leaves it. An
        // offset of 30 with a new limit of 20 is pulled back to 20, and a list that fits entirely
        // has limit 0 and stays at the top.
        scroll.offset = std::clamp(scroll.offset, 0.0f, scroll.maxOffset);

        canvas.save();
        canvas.clipRect(px + u, listTop, px + pw - u, listBottom);
        // Both lists are rebuilt with every frame, as the rectangles move with the scroll offset.
        // Without this, old positions would pile up and still take taps.
        handInButtons.clear();
        acceptButtons.clear();
        float const left = px + 2.0f * u;
        float const right = px + pw - 2.0f * u;
        y = listTop + 1.5f * u - scroll.offset;
        if (!ready.empty()) {
            sectionHeader(canvas, paint, "✓ " + i18n::tr("quest.section_done", "Fertige Aufträge abgeben"), left,
                          right, y, u, 0xff32dc64u, 0xff1e502du);
            y += 3.5f * u;
            for (Quest const& q : ready) {
                float const h = rowHeight(q, u);
                drawQuestRow(canvas, paint, q, left, right, right - left, y, h, u, true, quests);
                y += h + 1.5f * u;
            }
            y += u;
            paint.color = kRuleColour;
            canvas.drawRect(left, y, right, y + 0.5f * u, paint);
            y += 1.5f * u;
        }
        sectionHeader(canvas, paint, i18n::tr("quest.section_new", "Neue Aufträge"), left, right, y, u, 0xff8296b9u,
                      kRuleColour);
        y += 3.5f * u;
        // Rows scrolled out of view are drawn and recorded too. The clip hides them, and the band
        // test in buttonAt keeps their buttons from being pressed.
        for (Quest const& q : quests.offered) {
            float const h = rowHeight(q, u);
            drawQuestRow(canvas, paint, q, left, right, right - left, y, h, u, false, quests);
            y += h + 1.5f * u;
        }
        // Ends the list's clip before the scroll indicator, which is placed by the panel's own
        // edges.
        canvas.restore();

        if (scroll.maxOffset > 0.0f)
            scroll.drawIndicator(canvas, paint, px + pw - 2.0f * u, listTop, u, viewHeight, content, 0x9628c8a0u,
                                 0x32ffffffu, -1.0f);
    }

private:
    // 4.5u for each requirement, the same as the line height in kLines, plus 6u for the top margin
    // and the reward line. Two requirements give 15u: the first baseline lies at 2u, the reward's
    // at 2u + 9u = 11u, and 4u remain below it.
    static float rowHeight(Quest const& q, float u) {
        return 4.5f * u * static_cast<float>(q.requirements.size()) + 6.0f * u;
    }

    // A section's title above its line, fitted to the row width.
    static void sectionHeader(gfx::Canvas& canvas, gfx::Paint& paint, std::string const& title, float left,
                              float right, float y, float u, std::uint32_t colour, std::uint32_t line) {
        // The title's box ends where the line begins, at 2.75u. The line ends at 3u, so the
        // caller's step of 3.5u leaves half a unit before the first row.
        gui::Rect const band{left, y, right - left, 2.75f * u};
        boxed::line(canvas, paint, band, title, left + u, y + 2.0f * u, 1.5f * u, colour, gfx::Paint::Left,
                    gui::kReadablePanelUnits * u);
        paint.style = gfx::Paint::Fill;
        paint.color = line;
        canvas.drawRect(left, y + 2.75f * u, right, y + 3.0f * u, paint);
    }

    void drawRobot(gfx::Canvas& canvas, gfx::Paint& paint, float cx, float top, float r) const {
        // Swings between 0.4 and 1.0, since the sine adds at most 0.3 either way; one pulse takes
        // about 1.8 seconds. The light's green channel thus moves between roughly 132 and 210, and
        // the eyes' red between roughly 202 and 250.
        float const p = 0.3f * std::sin(3.5f * time) + 0.7f;
        std::uint32_t const colours[] = {
            0xff8c9bafu,
            0xff1900c8u | channel(static_cast<int>(130.0f * p) + 80) << 8,
            0xff58667eu,
            0xff0a0e16u,
            0xff00000au | channel(static_cast<int>(80.0f * p) + 170) << 16 | channel(static_cast<int>(40.0f * p) + 70)
                                                                               << 8,
            0xff4e5c73u,
            0xff080c14u,
            kTeal,
        };
        shapes::drawFigure(canvas, paint, kRobot, colours, cx, top, r);
    }

    // Draws one row and records its button. active marks a row of the hand-in section, whose
    // button goes to handInButtons; an offered row's goes to acceptButtons. The caller must clear
    // both lists before the first row of a frame.
    void drawQuestRow(gfx::Canvas& canvas, gfx::Paint& paint, Quest const& quest, float x, float right, float width,
                      float y, float height, float u, bool active, QuestManager const& quests) {
        enum class Kind { Ready, Taken, Open, Full };
        Kind kind = Kind::Ready;
        if (!active) {
            // Compared by id, because the offered quest and the active one are separate copies.
            bool const taken = std::any_of(quests.active.begin(), quests.active.end(),
                                           [&](Quest const& a) { return a.id == quest.id; });
            // Taken is tested before Full: with every slot in use, an offer the player already
            // accepted still shows as active, and only the others show as full.
            kind = taken ? Kind::Taken
                   : static_cast<int>(quests.active.size()) >= QuestManager::kMaxActive ? Kind::Full
                                                                                        : Kind::Open;
        }
        std::uint32_t background = 0xff141c2au, accent = 0xff23344bu;
        if (kind == Kind::Ready) background = 0xff0e2a14u, accent = 0xff32d25au;
        if (kind == Kind::Taken) background = 0xff12281au, accent = 0xff28a050u;
        paint.style = gfx::Paint::Fill;
        paint.color = background;
        canvas.drawRect(x, y, right, y + height, paint);
        paint.color = accent;
        canvas.drawRect(x, y, x + u, y + height, paint);

        float const bw = 0.2f * width;
        float const bh = 3.5f * u;
        // Centred in the row's height and 1u in from its right edge: in a row of 15u, the 3.5u
        // button starts 5.75u below the top.
        gui::Rect const button{right - bw - u, y + (height - bh) / 2.0f, bw, bh};
        switch (kind) {
        case Kind::Ready:
            questrows::drawButton(canvas, paint, button, i18n::tr("quest.hand_in", "Abliefern"), u,
                                  {0xff18763au, 0xff2cbc5cu, 0.6f, 0xffffffffu, 0.68f, 0.88f});
            break;
        case Kind::Open:
            questrows::drawButton(canvas, paint, button, i18n::tr("quest.accept", "Annehmen"), u,
                                  {0xff1a6c3cu, 0xff2ebc62u, 0.6f, 0xffffffffu, 0.68f, 0.88f});
            break;
        case Kind::Taken:
            questrows::drawButton(canvas, paint, button, "✓ " + i18n::tr("quest.active", "Aktiv"), u,
                                  {0xff164826u, 0u, 0.0f, 0xff3cc864u, 0.68f, 0.88f});
            break;
        case Kind::Full:
            questrows::drawButton(canvas, paint, button, i18n::tr("quest.full", "Voll"), u,
                                  {0xff20222cu, 0u, 0.0f, 0xff4b5064u, 0.68f, 0.88f});
            break;
        }
        (kind == Kind::Ready ? handInButtons : acceptButtons).push_back({quest, button});

        // The first value, the line height, must equal the 4.5u per requirement in rowHeight, or
        // the reward line drifts out of its row.
        static constexpr questrows::LineStyle kLines{4.5f, 4.5f, 1.9f, 1.6f, 1.4f, 0xff96a5c3u, 0xff161e2du};
        float const lineEnd = button.x - 1.5f * u;
        // The row's texts keep left of its button.
        gui::Rect const row{x, y, button.x - u - x, height};
        auto box = gui::textBox(canvas, row);
        // A ready row passes allMet, as canComplete has already decided for it. The returned
        // baseline is the one the reward and the ready mark share.
        float const after = questrows::drawRequirementLines(canvas, paint, quest, *view.player, kind == Kind::Ready,
                                                            x, lineEnd, y + 2.0f * u, u, kLines);
        // The reward keeps left of the ready mark on the same line.
        float rewardEnd = lineEnd;
        if (kind == Kind::Ready) {
            // The mark gets at most half of the line. If lineEnd - x is 52u, room is 25u and the
            // mark's box takes the right-hand 25u.
            float const room = 0.5f * (lineEnd - x - 2.0f * u);
            gui::Rect const mark{lineEnd - room, y, room, height};
            std::string const ready = "✓ " + i18n::tr("quest.ready", "Bereit!");
            boxed::line(canvas, paint, mark, ready, lineEnd, after, 1.25f * u, 0xff3cdc64u, gfx::Paint::Right,
                        gui::kReadablePanelUnits * u);
            // Measures with the paint as drawing the mark left it, so this has to follow that
            // draw. min covers a mark wider than its room; a mark of 8u ends the reward 9u before
            // lineEnd, one unit of it as a gap.
            rewardEnd = lineEnd - std::min(paint.measureText(ready), room) - u;
        }
        gui::Rect const reward{x, y, rewardEnd - x, height};
        boxed::line(canvas, paint, reward,
                    i18n::tr("quest.reward", "G {{a}} Münzen", {{"a", std::to_string(quest.rewardCoins)}}),
                    x + 2.0f * u, after, 1.5f * u, 0xffffd700u, gfx::Paint::Left, gui::kReadablePanelUnits * u);
    }

    float time = 0.0f;  // seconds, in [0, 100)
    // Filled by draw and read by onTouch. Both lists are empty until the first frame, so an
    // earlier tap finds no button.
    std::vector<QuestButton> handInButtons;
    std::vector<QuestButton> acceptButtons;
    questrows::ListTouch touch;
};

}  // namespace

std::unique_ptr<GameState> makeQuestState(GameView& view) { return std::make_unique<QuestState>(view); }

}  // namespace game
