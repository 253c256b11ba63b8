// The socket bench's screen as its factory (socket_bench_state.cpp) and its
// drawing (socket_bench_draw.cpp) share it: the class with its state and
// input, its colours and the small drawing helpers.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "core/rng.h"
#include "game/disenchanting.h"
#include "game/gui/fit_text.h"
#include "game/gui/list_band.h"
#include "game/gui/rect.h"
#include "game/gui/text_box.h"
#include "game/gui/target.h"
#include "game/item_instance.h"
#include "game/player.h"
#include "game/skills.h"
#include "game/socketing.h"
#include "game/states/dimmed_screen.h"
#include "game/states/panel_styles.h"
#include "game/states/requested_screen.h"
#include "game/states/states.h"
#include "game/view/boxed_line.h"
#include "game/view/game_view.h"
#include "game/view/item_icons.h"
#include "game/view/overlay_panel.h"
#include "game/view/paint_shapes.h"
#include "game/world/world.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game::socket_bench {

// Holds the bench's whole interaction: choosing a piece, putting a gem into one of its sockets, or
// breaking the piece up on a die roll. Each draw() refreshes the tap rectangles, and touches are
// tested against them, while update() runs the clocks and commits the roll when its time comes.
// The rules themselves are called from outside the class; it keeps the selection, the open popups
// and the animation state around them. After a rule has changed the inventory the gear and gem
// lists must be read again, since rows, indices and the selection all refer to them.
inline constexpr float kFlashSeconds = 1.2f;
inline constexpr float kDragThreshold = 8.0f;  // pixels between two move events
inline constexpr float kListSplit = 0.45f;     // of the panel width: list left, detail right
inline constexpr std::uint32_t kSeparator = 0xff3c321eu;

inline void outline(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, float width, std::uint32_t colour) {
    shapes::outlineBox(canvas, paint, colour, width, r.x, r.y, r.right(), r.bottom());
}

inline void disc(gfx::Canvas& canvas, gfx::Paint& paint, float cx, float cy, float r, std::uint32_t colour) {
    // Sets the style itself, so a disc comes out filled even if the paint was last used for
    // strokes.
    paint.style = gfx::Paint::Fill;
    paint.color = colour;
    canvas.drawCircle(cx, cy, r, paint);
}

// Name colour of a gear row by its own stat sum.
inline std::uint32_t rankColour(long long sum) {
    // The limits are exclusive and tested from the top down: a sum of 139 still gets the second
    // colour, 140 the first, and 37 or less falls through to the last.
    if (sum > 139) return 0xffffa500u;
    if (sum > 99) return 0xffffd700u;
    if (sum > 64) return 0xffb464ffu;
    if (sum > 37) return 0xff5096ffu;
    return 0xff78c850u;
}

// "  ⚡3  💪0  ❤2  🍀0": all four, zeros included.
inline std::string fourStats(StatRoll const& s) {
    return "  ⚡" + std::to_string(s.speed) + "  💪" + std::to_string(s.strength) + "  ❤" + std::to_string(s.life) +
           "  🍀" + std::to_string(s.luck);
}

inline std::string iconAndName(ItemType type, char const* between = " ") {
    return std::string(itemInfo(type).icon) + between + itemName(type);
}

inline std::uint32_t dieColour(int face) {
    switch (face) {
        case 1: return 0xffdc3c32u;
        case 2: return 0xffdc6e32u;
        case 3: return 0xffdcb43cu;
        case 4: return 0xffb4c846u;
        case 5: return 0xff6ed250u;
        // Covers the six and any number outside 1 to 5, so a colour is returned for every input.
        default: return 0xff46dc6eu;
    }
}

// The pips of one face in the paint's colour, on a die of `size` at (x, y).
inline void drawDicePips(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float size, int face) {
    struct Pip {
        float a, b;
    };
    // Pip centres are fractions of the die's side. The four corners are shared by the four and the
    // five, which only adds the middle.
    constexpr Pip kFour[] = {{0.3f, 0.3f}, {0.7f, 0.3f}, {0.3f, 0.7f}, {0.7f, 0.7f}};
    std::vector<Pip> pips;
    switch (face) {
        case 1: pips = {{0.5f, 0.5f}}; break;
        case 2: pips = {{0.3f, 0.3f}, {0.7f, 0.7f}}; break;
        case 3: pips = {{0.3f, 0.3f}, {0.5f, 0.5f}, {0.7f, 0.7f}}; break;
        case 4: pips.assign(std::begin(kFour), std::end(kFour)); break;
        case 5:
            pips.assign(std::begin(kFour), std::end(kFour));
            pips.push_back({0.5f, 0.5f});
            break;
        case 6: pips = {{0.3f, 0.25f}, {0.7f, 0.25f}, {0.3f, 0.5f}, {0.7f, 0.5f}, {0.3f, 0.75f}, {0.7f, 0.75f}}; break;
        // A number outside 1 to 6 leaves the list empty, and the die is drawn without pips.
        default: break;
    }
    paint.style = gfx::Paint::Fill;
    // Half a pip's side: on a die of 100 pixels each pip is a square of 16.
    float const half = 0.08f * size;
    for (Pip const& p : pips) {
        float const px = x + p.a * size, py = y + p.b * size;
        canvas.drawRect(px - half, py - half, px + half, py + half, paint);
    }
}

// The first operand is taken by value, so the sum is built in a copy and the caller's roll stays
// unchanged.
inline StatRoll plus(StatRoll a, StatRoll const& b) {
    a.speed += b.speed;
    a.strength += b.strength;
    a.life += b.life;
    a.luck += b.luck;
    return a;
}

// The state has a base view and three popups, of which the picker, the confirmation and the result
// each have a flag, while the roll has its own flag, rolling. Pieces and gems are held through
// shared pointers, so a selected or rolling piece stays alive when the lists are rebuilt.
class SocketBenchState : public ObjectScreen {
public:
    using Rect = gui::Rect;
    using Sparkle = DisenchantSparkle;

    SocketBenchState(GameView& view, WorldObject* bench)
        : ObjectScreen(view, "SocketBench", true, bench),
          panel(view, panelStyle(PanelStyle::SocketBench, "🔧 " + i18n::tr("socket.title", "Bratwurstbratgerät"))) {
        // Fills the lists before the first frame. They are read again only after a disenchantment
        // or an insertion, not in every frame.
        refreshItems();
    }
    ~SocketBenchState() override = default;

    void onEnter() override { panel.playOpenSound(); }

    void update(float dt) override {
        if (flashOn) {
            flashTime -= dt;
            if (flashTime <= 0.0f) flashOn = false;
        }
        if (rolling) {
            updateRollPhase(dt);
            // Each way out of commitDisenchant clears rolling, so a roll that has reached its
            // commit time is settled exactly once.
            if (roll.rollTime >= DisenchantRoll::kCommit) commitDisenchant();
        }
        // Comes after the commit, so the popup's clock starts counting in the very update that
        // opened it.
        if (resultOpen) resultTime += dt;
    }

    // While the die rolls every key is taken and none acts. A key that
    // closes a popup closes every popup open.
    bool onKeyDown(int key) override {
        if (rolling) return true;
        return ObjectScreen::onKeyDown(key);
    }

    bool onTouch(input::MotionEvent const& event) override {
        float const x = event.x();
        float const y = event.y();
        switch (event.action) {
            case input::kActionDown:
                panel.checkPressedDown(x, y);
                // A new touch begins as a possible tap. Both flags have to be cleared here, or a
                // drag left over from the last touch would swallow the next release.
                dragging = pickerDragging = false;
                scrollLastY = moveLastY = y;
                break;
            case input::kActionMove: onMove(x, y); break;
            case input::kActionUp: onUp(x, y); break;
            default: break;
        }
        return true;
    }

    // Paints from back to front and renews the tap rectangles on the way. The overlays come after
    // the columns because each one covers what is beneath it.
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        float const ct = panel.drawPanel(canvas, paint);
        // Texts that belong to no card or button stay inside the border.
        auto body = gui::textBox(canvas, panel.bodyRect());
        float const px = panel.x, py = panel.y, pw = panel.w, ph = panel.h;
        float const u = panel.ui.unit;
        float const s = 0.035f * (py + ph - ct);
        // Lines of the whole panel fit between its borders.
        gui::Rect const bodyBox = panel.bodyRect();
        float const floor = gui::kReadablePanelUnits * u;
        boxed::line(canvas, paint, bodyBox, i18n::tr("socket.subtitle", "Sockeln + Entzaubern von Ausrüstung"),
                    px + pw / 2, ct + 1.2f * s, s, 0xffa08c64u, gfx::Paint::Center, floor);
        float const B = ct + 2 * s;
        float const H = py + ph - B;
        // Gives each piece an empty rectangle first, because drawGearList fills in only the rows
        // in view. Skipping this would leave rows that have scrolled away tappable at their old
        // place.
        itemRects.assign(items.size(), Rect{});
        socketRects.clear();
        // Cleared so that a button from an earlier frame is not left behind when the detail column
        // is not drawn.
        disenchantRect = {};
        if (items.empty()) {
            boxed::line(canvas, paint, bodyBox, i18n::tr("socket.no_gear", "Keine Ausrüstung im Rucksack"),
                        px + pw / 2, B + 0.4f * H, 1.1f * s, 0xff8c826eu, gfx::Paint::Center, floor);
        } else {
            float const split = px + kListSplit * pw;
            shapes::fillBox(canvas, paint, 0xff504123u, split - 0.25f * u, B, split + 0.25f * u, py + ph);
            drawGearList(canvas, paint, px + 0.5f * u, B, 0.43f * pw, H, 0.08f * ph);
            if (selected) drawDetail(canvas, paint, split + u, B, 0.52f * pw, H);
        }
        if (pickerOpen) drawGemPicker(canvas, paint, px, py, pw, ph);
        if (flashOn && flashTime > 0.0f) drawFlash(canvas, paint, px, py, pw, ph);
        if (confirmOpen) drawConfirmDialog(canvas, paint, px, py, pw, ph);
        if (rolling) drawRollPhase(canvas, paint, px, py, pw, ph);
        if (resultOpen) drawResultPopup(canvas, paint, px, py, pw, ph);
    }

private:
    // Looks the bench up by its id on each call instead of keeping a pointer to it; without a
    // world the answer is null.
    WorldObject* liveBench() const { return view.world ? view.world->objects.byId(objectId) : nullptr; }
    Player* player() const { return view.player.get(); }
    bool isEquipped(ItemInstance const* piece) const { return player() && isWorn(*player(), piece); }

    // Reads gear and gems from the player anew and fits the selection to them. The selection is
    // kept by index, not by piece, so a caller that changes the list must clear it beforehand or
    // look the piece up again afterwards.
    void refreshItems() {
        items.clear();
        gems.clear();
        if (Player const* p = player()) {
            SocketBenchLists lists = socketBenchLists(*p);
            items = std::move(lists.gear);
            gems = std::move(lists.gems);
        }
        // An index past the end clears the selection. Without a player both lists are empty, so
        // this also covers that case.
        if (selectedIndex >= static_cast<int>(items.size())) selectedIndex = -1;
        selected = selectedIndex >= 0 ? items[static_cast<std::size_t>(selectedIndex)] : nullptr;
    }

    void onMove(float x, float y) {
        // The modal popups and the rolling die hold the columns and the picker still.
        if (resultOpen || confirmOpen || rolling) return;
        float const dy = moveLastY - y;
        if (pickerOpen) {
            // The threshold compares two successive move events, not the whole way since the touch
            // began. A step from 300 to 290 starts a drag; steps of 5 do not.
            if (std::fabs(dy) > kDragThreshold) pickerDragging = true;
            if (pickerDragging) pickerScroll = std::max(0.0f, pickerScroll + dy);
        } else {
            if (std::fabs(dy) > kDragThreshold) dragging = true;
            if (dragging) {
                // The column under the finger now decides which offset moves, so crossing the
                // split during a drag switches columns.
                float& offset = x < panel.x + kListSplit * panel.w ? listScroll : detailScroll;
                // scrollLastY stays at the touch point until the drag starts, so the small steps
                // before it are made up for. Going 300, 295, 285 starts the drag on the second
                // step and scrolls by 15, not by 10.
                offset = std::max(0.0f, offset + scrollLastY - y);
                scrollLastY = y;
            }
        }
        moveLastY = y;
    }

    // The first state that is open takes the release.
    void onUp(float x, float y) {
        if (rolling) return;
        if (resultOpen) {
            // Only the OK button closes the result; a tap elsewhere is swallowed and does not
            // reach the panel below.
            if (resultOkRect.contains(x, y)) {
                resultOpen = false;
                gainedGems.clear();
                view.soundManager.play("ui_close");
            }
            return;
        }
        if (confirmOpen) {
            if (confirmOkRect.contains(x, y)) {
                startDisenchant();
            } else if (confirmCancelRect.contains(x, y)) {
                confirmOpen = false;
                view.soundManager.play("ui_close");
            }
            return;
        }
        if (panel.handleClose(x, y) || panel.handleMove(x, y, liveBench())) {
            openPanelRequest(view, panel);
            return;
        }
        // Before the picker: the button answers while the picker is open.
        if (selected && disenchantRect.contains(x, y)) {
            openPopup(confirmOpen);
            view.soundManager.play("btn_click");
            return;
        }
        if (pickerOpen) {
            pickerTap(x, y);
            return;
        }
        // A release that ends a scroll must not also select a row or open a socket.
        if (dragging) {
            dragging = false;
            return;
        }
        for (std::size_t i = 0; i < itemRects.size(); ++i) {
            if (!itemRects[i].contains(x, y)) continue;
            // The rectangles stem from the last frame and the list may have been rebuilt since, so
            // the row number is checked against the current list.
            if (i < items.size()) {
                selectedIndex = static_cast<int>(i);
                selected = items[i];
                view.soundManager.play("btn_click");
            }
            return;
        }
        if (!selected) return;
        for (std::size_t j = 0; j < socketRects.size(); ++j)
            if (socketRects[j].contains(x, y)) {
                socketTap(static_cast<int>(j));
                return;
            }
    }

    void play(RuleOutcome const& outcome) { playOutcomeSounds(view, outcome); }

    // Hands over the flag to raise together with a function that lowers all three popup flags, so
    // one closing action clears whichever are up.
    void openPopup(bool& flag) {
        popups.open(flag, [this] { resultOpen = confirmOpen = pickerOpen = false; });
    }

    void startDisenchant() {
        confirmOpen = false;
        // The roll gets its own reference to the piece, so it no longer depends on the selection
        // while the die is in the air.
        target = selected;
        if (!target || !player()) return;
        // If the check fails the roll never begins: rolling stays false and the target is dropped
        // again.
        if (!disenchantFits(view, *target)) {
            target = nullptr;
            return;
        }
        play(roll.start(player()->skills, *target, core::rng()));
        rolling = true;
        sparkles.clear();
    }

    // The die's faces and sounds, then the sparkles, in the order of their draws.
    void updateRollPhase(float dt) {
        play(roll.advance(dt, core::rng()));
        stepSparkles(sparkles, dt, core::rng());
    }

    void commitDisenchant() {
        if (!target) {
            rolling = false;
            return;
        }
        // The qualified name is needed, because inside the class the plain name means this method.
        // The failure chance passed on is the one the roll has settled, the same one shown on
        // screen.
        DisenchantResult done = game::commitDisenchant(view, target, roll.failChance, core::rng());
        if (done.refused) {
            target = nullptr;
            rolling = false;
            return;
        }
        gainedGems = std::move(done.gained);
        // Must be read after the move, from the list that now holds the gems.
        gainedNothing = gainedGems.empty();
        resultLabel = std::move(done.label);
        resultDie = roll.dieResult;
        play(done.outcome);
        // The selection is dropped before the lists are read again; otherwise the old index would
        // select whichever piece has moved up into that row.
        selected = nullptr;
        selectedIndex = -1;
        target = nullptr;
        rolling = false;
        refreshItems();
        openPopup(resultOpen);
        resultTime = 0;
    }

    void socketTap(int j) {
        if (!selected || j < 0 || j >= kMaxSockets) return;
        // A filled socket is never overwritten: the tap only brings up a notice, and the picker
        // stays closed.
        if (selected->sockets[static_cast<std::size_t>(j)]) {
            view.hud.showBanner(i18n::tr("socket.slot_taken", "Sockel bereits belegt"), kSocketInfoColour);
            return;
        }
        if (gems.empty()) {
            view.hud.showBanner(i18n::tr("socket.no_gems", "Keine Edelsteine im Rucksack!"), kSocketInfoColour);
            return;
        }
        // Remembers which socket the picker was opened for, since insert() gets only the gem.
        pickerSocket = j;
        openPopup(pickerOpen);
        pickerScroll = 0;
        view.soundManager.play("btn_click");
    }

    // Rows take taps only inside the band they are drawn in, so a row that
    // scrolled under the title or the Cancel bar is not chosen by a tap
    // there; everything that is not a row closes the picker.
    void pickerTap(float x, float y) {
        if (pickerDragging) {
            pickerDragging = false;
            return;
        }
        gui::Target<int> const* hit = nullptr;
        if (pickerBand.shows(y))
            for (gui::Target<int> const& b : gemButtons)
                if (b.contains(x, y)) {
                    hit = &b;
                    break;
                }
        if (!hit) {
            pickerOpen = false;
            return;
        }
        // The stored index belongs to the last drawn frame, so it is checked again before it is
        // used on the current list.
        if (hit->value < 0 || hit->value >= static_cast<int>(gems.size())) return;
        insert(gems[static_cast<std::size_t>(hit->value)]);
    }

    void insert(std::shared_ptr<ItemInstance> const& gem) {
        // A copy of the pointer, because refreshItems below reassigns selected. The gem parameter
        // refers to an entry of gems, which that call empties, so it must not be read after it.
        std::shared_ptr<ItemInstance> const piece = selected;
        GemInsertion const done = insertGem(view, piece.get(), pickerSocket, gem, core::rng());
        // When the insertion was not even tried, nothing is changed here and the picker stays
        // open.
        if (!done.tried) return;
        pickerOpen = false;
        playOutcomeSounds(view, done.outcome);
        flashOn = true;
        flashTime = kFlashSeconds;
        flashColor = done.flashColour;
        refreshItems();
        // The rebuilt list may hold the piece in another row, so it is searched for by pointer and
        // the index follows it. If it is no longer listed, index and pointer are both cleared.
        auto const at = std::find(items.begin(), items.end(), piece);
        selectedIndex = at == items.end() ? -1 : static_cast<int>(at - items.begin());
        selected = at == items.end() ? nullptr : piece;
    }

    void drawGearList(gfx::Canvas& canvas, gfx::Paint& paint, float Lx, float B, float Lw, float H, float r);

    void separator(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float L);

    void drawDetail(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h);

    void drawConfirmDialog(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h);

    void drawGemPicker(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h);

    // The die: a dark square, the face's colour inset by `inset` and white pips.
    static void drawDie(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float side, int face, float inset);

    void drawRollPhase(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h);

    void drawResultPopup(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h);

    void drawFlash(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h);

    OverlayPanel panel;
    std::vector<std::shared_ptr<ItemInstance>> items;
    // The row of the selected piece in items, or -1 for none; it changes together with selected.
    int selectedIndex = -1;
    std::shared_ptr<ItemInstance> selected;
    std::vector<std::shared_ptr<ItemInstance>> gems;
    bool pickerOpen = false;
    int pickerSocket = -1;
    // Runs parallel to items: entry i belongs to piece i and is empty while that row is out of
    // view.
    std::vector<Rect> itemRects;
    std::vector<Rect> socketRects;
    std::vector<gui::Target<int>> gemButtons;  // by index into gems, as last drawn
    Rect disenchantRect;
    float listScroll = 0;
    // The height up to which column scrolling has been applied; moveLastY instead follows each
    // move event and serves the drag threshold.
    float scrollLastY = 0;
    bool dragging = false;
    float detailScroll = 0;
    float pickerScroll = 0;
    float moveLastY = 0;
    bool pickerDragging = false;
    // Seconds left of the insertion effect, counted down in update().
    float flashTime = 0;
    std::uint32_t flashColor = 0xffffffffu;
    bool flashOn = false;
    bool confirmOpen = false;
    Rect confirmOkRect, confirmCancelRect;
    bool rolling = false;
    DisenchantRoll roll;  // the die, its clock and the failure chance
    std::shared_ptr<ItemInstance> target;
    std::vector<Sparkle> sparkles;
    bool resultOpen = false;
    float resultTime = 0;
    std::vector<std::shared_ptr<ItemInstance>> gainedGems;
    bool gainedNothing = false;
    Rect resultOkRect;
    std::string resultLabel;
    // The number the die showed for the last result; 0 means there is no die to draw.
    int resultDie = 0;
    gui::ListBand pickerBand;  // the rows' band as last drawn
};

}  // namespace game::socket_bench
