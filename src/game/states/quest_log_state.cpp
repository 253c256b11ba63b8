// The quest log: every active quest with its requirements, progress and
// reward, wherever the player stands. A quest whose pieces are all held can
// be handed in here, any other one given up; new quests come only from the
// robot.
#include <algorithm>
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
#include "game/states/requested_screen.h"
#include "game/states/states.h"
#include "game/view/boxed_line.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "gfx/text.h"
#include "i18n/i18n.h"

namespace game {

namespace {

using questrows::QuestButton;

constexpr ListPanelLook kLook{0.8f, 160, 0xff10161eu, 0xff28c8a0u, 0xff2d3748u, 0xff415069u, 0xffa0afc8u, 2.0f};

// Red from kMaxActive quests on, grey for none and yellow in between.
std::uint32_t countColour(int active) {
    if (active > QuestManager::kMaxActive - 1) return 0xffdc503cu;
    return active == 0 ? 0xff5a6c8au : 0xffc8b432u;
}

// Drawing and input meet in the two button lists: each draw rebuilds them with the places of the
// rows on screen, and onTouch tests a press against what was drawn last.
class QuestLogState : public ListPanelScreen {
public:
    explicit QuestLogState(GameView& view) : ListPanelScreen(view, kLook) {}

    char const* name() const override { return "QuestLog"; }

    void onEnter() override {
        panel.playOpenSound();
        scroll.reset();
    }

    bool onTouch(input::MotionEvent const& event) override {
        // Every event goes through the shared list touch first, along with the panel and the
        // scroll state; only one for which feed returns true is tested against the buttons.
        if (!touch.feed(event, panel, scroll)) return true;
        float const x = event.x();
        float const y = event.y();
        // The band passed along is the list's visible height as set by the last draw, so the part
        // of a row scrolled under the header takes no press.
        if (Quest const* q = questrows::buttonAt(handInButtons, touch.band, x, y)) {
            // A fresh copy of the quest is passed, so the argument does not depend on the lists
            // that q points into while handing in changes the active quests.
            playOutcomeSounds(view, handInFromLog(view, Quest(*q)));
        } else if (Quest const* q = questrows::buttonAt(giveUpButtons, touch.band, x, y)) {
            giveUpQuest(view, Quest(*q));
        }
        return true;
    }

    // Lays out from top to bottom: the panel, the header down to the rule, then either the empty
    // message or the rows. The layout is computed anew each frame, and touch.band, the button
    // lists and the scroll limits are by-products that onTouch relies on.
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        float const contentTop = panel.drawPanel(canvas, paint);
        float const u = panel.ui.unit;
        float const px = panel.x, py = panel.y, pw = panel.w, ph = panel.h;
        float const cx = px + 0.5f * pw;
        QuestManager const& quests = view.quests;
        int const activeCount = static_cast<int>(quests.active.size());

        // The header's lines belong to the body above the rule; the title
        // keeps clear of the close button.
        gui::Rect const body = panel.bodyRect();
        // The smallest text size given to the header and message lines, so a narrow panel does not
        // shrink them beyond reading.
        float const floor = gui::kReadablePanelUnits * u;
        // One unit is left free before the close button; without such a button the body's right
        // edge is the limit.
        float const closeLeft = panel.closeRect().empty() ? body.right() : panel.closeRect().x - u;
        gui::Rect const header{body.x, body.y, body.w, contentTop + 6.5f * u - body.y};
        // The title is centred, so the room on the right counts twice: with the centre at 400 and
        // the limit at 700 it may take 600, from 100 to 700. The lower bound of 0 prevents a
        // negative width.
        float const titleWidth = 2.0f * std::max(0.0f, closeLeft - cx);
        paint.style = gfx::Paint::Fill;
        boxed::line(canvas, paint, gui::Rect{cx - titleWidth / 2.0f, body.y, titleWidth, header.h},
                    i18n::tr("questlog.title", "Auftragslog"), cx, contentTop, 2.25f * u, 0xff28c8a0u,
                    gfx::Paint::Center, floor);
        boxed::line(canvas, paint, header, i18n::tr("questlog.subtitle", "[ Die Blechbüchse, der Auftragsroboter ]"),
                    cx, contentTop + 1.75f * u, floor, 0xff4e6280u, gfx::Paint::Center, floor);
        boxed::line(canvas, paint, header,
                    i18n::tr("quest.active_count", "{{a}} / {{b}} aktive Aufträge",
                             {{"a", std::to_string(activeCount)}, {"b", std::to_string(QuestManager::kMaxActive)}}),
                    cx, contentTop + 3.75f * u, 1.4f * u, countColour(activeCount), gfx::Paint::Center, floor);
        boxed::line(canvas, paint, header,
                    "✓ " + i18n::tr("questlog.completed", "{{a}} Aufträge erledigt",
                                    {{"a", std::to_string(quests.completed)}}),
                    cx, contentTop + 5.5f * u, floor, 0xff3cc878u, gfx::Paint::Center, floor);
        paint.style = gfx::Paint::Fill;
        paint.color = 0xff1c2a3au;
        canvas.drawRect(px + 3.0f * u, contentTop + 6.5f * u, px + pw - 3.0f * u, contentTop + 7.25f * u, paint);

        float const listTop = contentTop + 8.5f * u;
        float const listBottom = py + ph - 2.0f * u;
        float const viewHeight = listBottom - listTop;
        touch.band = {listTop, listBottom};
        // Cleared before the empty case returns; otherwise the buttons of the last quest would
        // still take presses after it was handed in or given up.
        handInButtons.clear();
        giveUpButtons.clear();

        if (quests.active.empty()) {
            float const y = listTop + 0.38f * viewHeight;
            gui::Rect const list{px + 1.5f * u, listTop, pw - 3.0f * u, viewHeight};
            boxed::line(canvas, paint, list, i18n::tr("questlog.none", "Kein aktiver Auftrag."), cx, y, 2.0f * u,
                        0xff556480u, gfx::Paint::Center, floor);
            // The hint wraps onto a second line rather than shrinking.
            paint.textSize = 1.5f * u;
            std::vector<std::string> hint =
                gfx::wrapText(paint, i18n::tr("questlog.hint", "Sprich mit der Blechbüchse für neue Aufträge."),
                              list.w - 2.0f * u);
            for (std::size_t i = 0; i < hint.size(); ++i)
                boxed::line(canvas, paint, list, hint[i], cx, y + 5.0f * u + 2.0f * u * static_cast<float>(i),
                            1.5f * u, 0xff3c4b64u, gfx::Paint::Center, floor);
            paint.align = gfx::Paint::Left;
            // The normal clamping further down is skipped by the return, so the scroll is put back
            // to the top here.
            scroll.maxOffset = 0.0f;
            scroll.offset = 0.0f;
            return;
        }
        paint.align = gfx::Paint::Left;

        // Readiness is asked once per frame, so a piece used elsewhere turns
        // the row back into a give-up row on the next draw.
        std::vector<char> ready;
        float content = 0.0f;
        for (Quest const& q : quests.active) {
            // Kept by index beside the quests, so the height sum and the drawing loop use the same
            // answer. Needs a player in the view.
            ready.push_back(q.canComplete(*view.player) ? 1 : 0);
            // The same height and 2 unit gap as in the drawing loop; if the two differed, the
            // scroll range would not match the rows.
            content += rowHeight(q, ready.back() != 0, u) + 2.0f * u;
        }
        scroll.maxOffset = std::max(0.0f, content - viewHeight);
        // The list gets shorter when a quest is handed in or given up, so an offset from the
        // longer list is pulled back into range.
        scroll.offset = std::clamp(scroll.offset, 0.0f, scroll.maxOffset);

        canvas.save();
        // Rows at the edges are drawn whole and cut off here; the matching restore must follow
        // before the scroll indicator is drawn.
        canvas.clipRect(px + 1.5f * u, listTop, px + pw - 1.5f * u, listBottom);
        // The 2 units on top take the place of the last row's gap in the sum, so at the full
        // offset the last row ends exactly at listBottom.
        float y = listTop + 2.0f * u - scroll.offset;
        for (std::size_t i = 0; i < quests.active.size(); ++i) {
            Quest const& q = quests.active[i];
            float const h = rowHeight(q, ready[i] != 0, u);
            // A row wholly outside the band is skipped and thus registers no button, but y still
            // moves on for the rows after it.
            if (y + h >= listTop && y <= listBottom) drawRow(canvas, paint, q, ready[i] != 0, y, h, u);
            y += h + 2.0f * u;
        }
        canvas.restore();

        if (scroll.maxOffset > 0.0f)
            scroll.drawIndicator(canvas, paint, px + pw - 2.5f * u, listTop, u, viewHeight, content, 0x9628c8a0u,
                                 0x32ffffffu, -1.0f);
    }

private:
    // For u = 10, a ready quest with two requirements takes 55 + 85 + 20 = 160. The requirement
    // share matches the 4.25 line steps in kLines, and the last part holds the ready line.
    static float rowHeight(Quest const& q, bool ready, float u) {
        return 5.5f * u + 4.25f * u * static_cast<float>(q.requirements.size()) + (ready ? 2.0f * u : 0.0f);
    }

    // Draws one row and, in the same step, enters its button in the list for its kind, so a quest
    // has either a hand-in or a give-up button in a frame, never both.
    void drawRow(gfx::Canvas& canvas, gfx::Paint& paint, Quest const& quest, bool ready, float y, float h,
                 float u) {
        float const left = panel.x + 2.5f * u;
        float const right = panel.x + panel.w - 2.5f * u;
        float const w = right - left;
        paint.style = gfx::Paint::Fill;
        paint.color = ready ? 0xff102814u : 0xff121a28u;
        canvas.drawRect(left, y, right, y + h, paint);
        paint.color = ready ? 0xff30c055u : 0xff266ec3u;
        // The stripe on the left edge repeats the readiness: green when ready, blue otherwise.
        canvas.drawRect(left, y, left + 1.25f * u, y + h, paint);

        // The button takes a fifth of the row's width and ends one unit before its right edge.
        float const bw = 0.2f * w;
        gui::Rect const button{right - bw - u, y + 1.5f * u, bw, panel.ui.span8Or5_5};
        if (ready) {
            questrows::drawButton(canvas, paint, button, i18n::tr("quest.hand_in", "Abliefern"), u,
                                  {0xff207634u, 0xff2cbc5cu, 0.75f, 0xffffffffu, 0.7f, 0.9f});
            handInButtons.push_back({quest, button});
        } else {
            questrows::drawButton(canvas, paint, button, i18n::tr("questlog.give_up", "Aufgeben"), u,
                                  {0xff551818u, 0xff982c2cu, 0.75f, 0xffff9b9bu, 0.7f, 0.9f});
            giveUpButtons.push_back({quest, button});
        }

        static constexpr questrows::LineStyle kLines{4.25f, 4.25f, 1.75f, 1.5f, 1.25f, 0xff91a2c3u, 0xff141c2cu};
        // The row's texts keep left of its button.
        gui::Rect const row{left, y, button.x - u - left, h};
        // Held in a named local so that it lasts until the row is finished; an unnamed temporary
        // would be destroyed at the end of this statement.
        auto box = gui::textBox(canvas, row);
        // The lines return where they ended, and the reward and ready lines are placed from there,
        // so they move down with the number of requirements.
        float const after = questrows::drawRequirementLines(canvas, paint, quest, *view.player, false, left,
                                                            button.x - 1.5f * u, y + 2.0f * u, u, kLines);
        float const floor = gui::kReadablePanelUnits * u;
        boxed::line(canvas, paint, row,
                    i18n::tr("quest.reward", "G {{a}} Münzen", {{"a", std::to_string(quest.rewardCoins)}}),
                    left + 2.0f * u, after + 0.5f * u, 1.4f * u, 0xffffd700u, gfx::Paint::Left, floor);
        // Stands 1.5 units below the reward, in the extra height that rowHeight grants only to
        // ready rows.
        if (ready)
            boxed::line(canvas, paint, row, "✓ " + i18n::tr("questlog.ready", "Bereit zum Abliefern!"),
                        left + 2.0f * u, after + 2.0f * u, 1.25f * u, 0xff3cdc64u, gfx::Paint::Left, floor);
    }

    // Filled by drawRow and emptied at each draw, so they hold only the rows of the latest frame.
    std::vector<QuestButton> handInButtons;
    std::vector<QuestButton> giveUpButtons;
    questrows::ListTouch touch;
};

}  // namespace

std::unique_ptr<GameState> makeQuestLogState(GameView& view) { return std::make_unique<QuestLogState>(view); }

}  // namespace game
