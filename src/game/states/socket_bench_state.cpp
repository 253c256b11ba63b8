// The socket bench: the player's gear in a list, the chosen piece in detail,
// gems from the bag set into its empty sockets through a picker, and
// disenchanting a piece: a confirmation, the die roll and the result popup.
// The bench is kept by id.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "core/rng.h"
#include "game/disenchanting.h"
#include "game/gui/list_band.h"
#include "game/gui/rect.h"
#include "game/item_instance.h"
#include "game/player.h"
#include "game/skills.h"
#include "game/socketing.h"
#include "game/states/dimmed_screen.h"
#include "game/states/requested_screen.h"
#include "game/states/states.h"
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

namespace game {

namespace {

// Length of the flash after a gem insertion. drawFlash divides the time left by it to get a
// progress from 0 to 1, so changing it stretches all the phases of the flash together.
constexpr float kFlashSeconds = 1.2f;
constexpr float kDragThreshold = 8.0f;  // pixels between two move events
// draw places the divider with this share and onMove uses it to decide which column a drag
// scrolls, so both have to read the same constant.
constexpr float kListSplit = 0.45f;     // of the panel width: list left, detail right
constexpr std::uint32_t kSeparator = 0xff3c321eu;

// Built anew for each state, so the title is translated when the screen is opened and not at
// program start.
OverlayPanel::Config panelConfig() {
    OverlayPanel::Config c;
    c.widthFracPortrait = 0.94f;
    c.heightFrac = 0.85f;
    c.centerVertically = true;
    c.dimAlpha = 200;
    c.fillColor = 0xff121016u;
    c.borderColor = 0xffb48c3cu;
    c.closeColor = 0xff3c2d19u;
    c.closePressedColor = 0xff5a4123u;
    c.showMove = true;
    c.title = "🔧 " + i18n::tr("socket.title", "Bratwurstbratgerät");
    c.openSound = "ui_open";
    c.closeSound = "ui_close";
    c.shadow = 1.0f;
    return c;
}

void outline(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, float width, std::uint32_t colour) {
    shapes::outlineBox(canvas, paint, colour, width, r.x, r.y, r.right(), r.bottom());
}

// Sets the style itself because the paint is shared and the ring of an empty socket switches it to
// Stroke.
void disc(gfx::Canvas& canvas, gfx::Paint& paint, float cx, float cy, float r, std::uint32_t colour) {
    paint.style = gfx::Paint::Fill;
    paint.color = colour;
    canvas.drawCircle(cx, cy, r, paint);
}

// Name colour of a gear row by its own stat sum.
std::uint32_t rankColour(long long sum) {
    // The tests run from the highest limit down and are strict: a sum of 140 gets the first
    // colour, 139 the second, and 37 or less, negative sums included, the last.
    if (sum > 139) return 0xffffa500u;
    if (sum > 99) return 0xffffd700u;
    if (sum > 64) return 0xffb464ffu;
    if (sum > 37) return 0xff5096ffu;
    return 0xff78c850u;
}

// "  ⚡3  💪0  ❤2  🍀0": all four, zeros included.
std::string fourStats(StatRoll const& s) {
    return "  ⚡" + std::to_string(s.speed) + "  💪" + std::to_string(s.strength) + "  ❤" + std::to_string(s.life) +
           "  🍀" + std::to_string(s.luck);
}

std::string iconAndName(ItemType type, char const* between = " ") {
    return std::string(itemInfo(type).icon) + between + itemName(type);
}

// Face 6 takes the default branch, as would a value outside 1 to 6.
std::uint32_t dieColour(int face) {
    switch (face) {
        case 1: return 0xffdc3c32u;
        case 2: return 0xffdc6e32u;
        case 3: return 0xffdcb43cu;
        case 4: return 0xffb4c846u;
        case 5: return 0xff6ed250u;
        default: return 0xff46dc6eu;
    }
}

// The pips of one face in the paint's colour, on a die of `size` at (x, y).
void drawDicePips(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float size, int face) {
    // A pip's centre as fractions of the die's side, so the same tables serve the large rolling
    // die and the small one in the result popup.
    struct Pip {
        float a, b;
    };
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
        // A face outside 1 to 6 leaves the list empty and the die blank.
        default: break;
    }
    paint.style = gfx::Paint::Fill;
    // Half the side of a square pip. On a die of size 100 the single pip of face 1 is centred at
    // 50 and covers 42 to 58 on both axes.
    float const half = 0.08f * size;
    for (Pip const& p : pips) {
        float const px = x + p.a * size, py = y + p.b * size;
        canvas.drawRect(px - half, py - half, px + half, py + half, paint);
    }
}

// The first argument is taken by value, so the caller's roll stays unchanged.
StatRoll plus(StatRoll a, StatRoll const& b) {
    a.speed += b.speed;
    a.strength += b.strength;
    a.life += b.life;
    a.luck += b.luck;
    return a;
}

// One screen whose overlays are plain flags: pickerOpen, confirmOpen, rolling and resultOpen. draw
// lays out the current frame and stores the rectangles it used; onUp tests the next release
// against those stored rectangles, so layout and hit areas come from the same numbers. A
// disenchant runs from onUp through startDisenchant, then update advances the roll until
// commitDisenchant opens the result. Inserting a gem runs from socketTap through pickerTap to
// insert. Both paths end in refreshItems, because the lists are copies taken from the player.
class SocketBenchState : public ObjectScreen {
public:
    using Rect = gui::Rect;
    struct GemBtn {
        int index = -1;  // into gems
        float x = 0, y = 0, w = 0, h = 0;
        bool contains(float px, float py) const { return Rect{x, y, w, h}.contains(px, py); }
    };
    using Sparkle = DisenchantSparkle;

    SocketBenchState(GameView& view, WorldObject* bench)
        : ObjectScreen(view, "SocketBench", true, bench), panel(view, panelConfig()) {
        // Fills the lists before the first draw. selectedIndex is still -1 here, so the screen
        // opens with nothing selected.
        refreshItems();
    }
    ~SocketBenchState() override = default;

    void onEnter() override { panel.playOpenSound(); }

    // Runs the three clocks: the flash counts down, the roll and the result popup count up.
    void update(float dt) override {
        if (flashOn) {
            flashTime -= dt;
            if (flashTime <= 0.0f) flashOn = false;
        }
        if (rolling) {
            updateRollPhase(dt);
            // Tested after the roll has advanced and only inside the rolling branch.
            // commitDisenchant clears rolling on each of its paths, so one roll is committed once.
            if (roll.rollTime >= DisenchantRoll::kCommit) commitDisenchant();
        }
        // On the frame of the commit resultTime has just been set to 0 and already gains this dt.
        if (resultOpen) resultTime += dt;
    }

    bool onKeyDown(int key) override {
        // Swallows all keys during a roll, so the screen can't be closed between the start of the
        // roll and its commit.
        if (rolling) return true;
        if (key != input::kKeyEscape && key != input::kKeyBack) return false;
        if (resultOpen || confirmOpen || pickerOpen) {
            // Closes all overlays at once. The confirmation can lie over an open gem picker, and
            // one press then returns to the plain bench; a second press leaves the screen.
            resultOpen = confirmOpen = pickerOpen = false;
            return true;
        }
        view.soundManager.play("ui_close");
        view.states.pop();
        return true;
    }

    bool onTouch(input::MotionEvent const& event) override {
        float const x = event.x();
        float const y = event.y();
        switch (event.action) {
            case input::kActionDown:
                panel.checkPressedDown(x, y);
                // A new press starts as a tap. A drag flag left over from an earlier gesture would
                // otherwise make the next release be ignored.
                dragging = pickerDragging = false;
                // Both anchors start at the finger, so the first move is measured from the press
                // and not from the previous gesture.
                scrollLastY = moveLastY = y;
                break;
            case input::kActionMove: onMove(x, y); break;
            case input::kActionUp: onUp(x, y); break;
            default: break;
        }
        return true;
    }

    // Paints from back to front: panel, list and detail, picker, flash, confirmation, roll,
    // result. The order matters because an overlay dims and covers what was painted before it.
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        float const ct = panel.drawPanel(canvas, paint);
        float const px = panel.x, py = panel.y, pw = panel.w, ph = panel.h;
        float const u = panel.ui.unit;
        float const s = 0.035f * (py + ph - ct);
        shapes::text(canvas, paint, i18n::tr("socket.subtitle", "Sockeln + Entzaubern von Ausrüstung"), px + pw / 2,
                     ct + 1.2f * s, s, 0xffa08c64u, gfx::Paint::Center);
        float const B = ct + 2 * s;
        float const H = py + ph - B;
        // One entry per item, so an index into itemRects is also an index into items. Rows that
        // drawGearList skips keep the default Rect and hold no position from an earlier frame.
        itemRects.assign(items.size(), Rect{});
        // drawDetail appends to this list and sets the disenchant button. Resetting both here
        // means that neither keeps an old place when no piece is selected.
        socketRects.clear();
        disenchantRect = {};
        if (items.empty()) {
            shapes::text(canvas, paint, i18n::tr("socket.no_gear", "Keine Ausrüstung im Rucksack"), px + pw / 2,
                         B + 0.4f * H, 1.1f * s, 0xff8c826eu, gfx::Paint::Center);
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
    // Looks the bench up anew at each call and gives null when there is no world, so callers have
    // to pass on or handle a null bench.
    WorldObject* liveBench() const { return view.world ? view.world->objectById(objectId) : nullptr; }
    Player* player() const { return view.player.get(); }
    bool isEquipped(ItemInstance const* piece) const { return player() && isWorn(*player(), piece); }

    // Rebuilds both lists from the player and restores the selection by position, not by identity.
    // A caller that may have changed the order or the length has to set the selection itself, as
    // insert and commitDisenchant do. Without a player both lists end up empty and nothing is
    // selected.
    void refreshItems() {
        items.clear();
        gems.clear();
        if (Player const* p = player()) {
            SocketBenchLists lists = socketBenchLists(*p);
            items = std::move(lists.gear);
            gems = std::move(lists.gems);
        }
        // With three items left, an index of 3 is out of range and becomes -1, which the next line
        // turns into a null selection.
        if (selectedIndex >= static_cast<int>(items.size())) selectedIndex = -1;
        selected = selectedIndex >= 0 ? items[static_cast<std::size_t>(selectedIndex)] : nullptr;
    }

    void onMove(float x, float y) {
        // The result, the confirmation and the roll have nothing to scroll, and the lists beneath
        // them must not move.
        if (resultOpen || confirmOpen || rolling) return;
        // Positive when the finger moves up, which increases the scroll offset and shifts the rows
        // up.
        float const dy = moveLastY - y;
        if (pickerOpen) {
            if (std::fabs(dy) > kDragThreshold) pickerDragging = true;
            // Adds only the step since the last move event. The lower limit of 0 keeps the first
            // row from being pulled below the top of the band.
            if (pickerDragging) pickerScroll = std::max(0.0f, pickerScroll + dy);
        } else {
            if (std::fabs(dy) > kDragThreshold) dragging = true;
            if (dragging) {
                // The column is chosen from the finger's present x, so a drag that crosses the
                // divider goes on scrolling the other column.
                float& offset = x < panel.x + kListSplit * panel.w ? listScroll : detailScroll;
                // scrollLastY moves on only while dragging, so the first scrolled step makes up
                // for the travel before the threshold. Pressed at 500 and moved to 495 and then
                // 485, the second step of 10 starts the drag and the offset grows by 15.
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
            // drawResultPopup leaves this rectangle at its default until the OK button is shown,
            // so the button can't be pressed while the gems are still appearing.
            if (resultOkRect.contains(x, y)) {
                resultOpen = false;
                gainedGems.clear();
                view.soundManager.play("ui_close");
            }
            // Releases beside the button end here too, so nothing under the popup reacts.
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
        // Tested before the picker, so the panel's own buttons answer while it is open. The move
        // button is tried only if the close button did not take the release.
        if (panel.handleClose(x, y) || panel.handleMove(x, y, liveBench())) {
            openPanelRequest(view, panel);
            return;
        }
        // Before the picker: the button answers while the picker is open.
        if (selected && disenchantRect.contains(x, y)) {
            confirmOpen = true;
            view.soundManager.play("btn_click");
            return;
        }
        if (pickerOpen) {
            pickerTap(x, y);
            return;
        }
        // A release that ends a scroll must not also select the row or socket under the finger.
        if (dragging) {
            dragging = false;
            return;
        }
        for (std::size_t i = 0; i < itemRects.size(); ++i) {
            if (!itemRects[i].contains(x, y)) continue;
            // The rectangles come from the last draw, and the list may have become shorter since
            // then through a disenchant.
            if (i < items.size()) {
                selectedIndex = static_cast<int>(i);
                selected = items[i];
                view.soundManager.play("btn_click");
            }
            return;
        }
        if (!selected) return;
        // Sockets are pushed in order from 0, so the position in socketRects is the socket's
        // number.
        for (std::size_t j = 0; j < socketRects.size(); ++j)
            if (socketRects[j].contains(x, y)) {
                socketTap(static_cast<int>(j));
                return;
            }
    }

    void play(RuleOutcome const& outcome) { playOutcomeSounds(view, outcome); }

    // Closes the confirmation in any case, but starts a roll only if there is both a piece and a
    // player. target shares ownership of the piece, so the roll keeps it alive independently of
    // the selection.
    void startDisenchant() {
        confirmOpen = false;
        target = selected;
        if (!target || !player()) return;
        // The roll is started before rolling is set, because from then on update advances it and
        // draw shows it.
        play(roll.start(player()->skills, *target, core::rng()));
        rolling = true;
        // Drops the sparkles left from an earlier roll; they would otherwise appear in the first
        // frame of this one.
        sparkles.clear();
    }

    // The die's faces and sounds, then the sparkles, in the order of their draws.
    void updateRollPhase(float dt) {
        play(roll.advance(dt, core::rng()));
        stepSparkles(sparkles, dt, core::rng());
    }

    // Carries out the disenchant with the failure chance held by the roll, then moves what the
    // popup needs into members and switches from the roll to the result.
    void commitDisenchant() {
        // With no piece to work on, the roll is ended; otherwise onKeyDown and onUp would go on
        // swallowing all input.
        if (!target) {
            rolling = false;
            return;
        }
        // The game:: prefix is needed: inside the class the plain name finds this member function
        // and hides the free function that does the work.
        DisenchantResult done = game::commitDisenchant(view, target, roll.failChance, core::rng());
        gainedGems = std::move(done.gained);
        // Recorded as a flag of its own, so the popup's choice of texts does not depend on
        // gainedGems, which the OK button empties.
        gainedNothing = gainedGems.empty();
        resultLabel = std::move(done.label);
        resultDie = roll.dieResult;
        play(done.outcome);
        // The selection is dropped before refreshItems. That restores by index, so keeping the old
        // index would select whatever piece now stands in that place.
        selected = nullptr;
        selectedIndex = -1;
        target = nullptr;
        rolling = false;
        refreshItems();
        resultOpen = true;
        resultTime = 0;
    }

    // Checks the range before indexing the sockets array, then a taken socket before an empty gem
    // bag, so a full socket gets its own banner even when there are no gems.
    void socketTap(int j) {
        if (!selected || j < 0 || j >= kMaxSockets) return;
        if (selected->sockets[static_cast<std::size_t>(j)]) {
            view.hud.showBanner(i18n::tr("socket.slot_taken", "Sockel bereits belegt"), kSocketInfoColour);
            return;
        }
        if (gems.empty()) {
            view.hud.showBanner(i18n::tr("socket.no_gems", "Keine Edelsteine im Rucksack!"), kSocketInfoColour);
            return;
        }
        // Remembers the socket for insert, which runs on a later release, after a gem has been
        // chosen.
        pickerSocket = j;
        pickerOpen = true;
        pickerScroll = 0;
        view.soundManager.play("btn_click");
    }

    // Rows take taps only inside the band they are drawn in, so a row that
    // scrolled under the title or the Cancel bar is not chosen by a tap
    // there; everything that is not a row closes the picker.
    void pickerTap(float x, float y) {
        // The release that ends a scroll neither chooses a gem nor closes the picker.
        if (pickerDragging) {
            pickerDragging = false;
            return;
        }
        GemBtn const* hit = nullptr;
        if (pickerBand.shows(y))
            for (GemBtn const& b : gemButtons)
                if (b.contains(x, y)) {
                    hit = &b;
                    break;
                }
        if (!hit) {
            pickerOpen = false;
            return;
        }
        // The buttons date from the last draw, so the index is checked against the present list. A
        // stale one does nothing and leaves the picker open.
        if (hit->index < 0 || hit->index >= static_cast<int>(gems.size())) return;
        insert(gems[static_cast<std::size_t>(hit->index)]);
    }

    // gem refers to an element of gems, and refreshItems clears that vector. The reference must
    // therefore not be used after that call.
    void insert(std::shared_ptr<ItemInstance> const& gem) {
        // A copy of its own, because refreshItems overwrites selected and the piece is still
        // needed afterwards to find it again.
        std::shared_ptr<ItemInstance> const piece = selected;
        GemInsertion const done = insertGem(view, piece.get(), pickerSocket, gem, core::rng());
        // If the insertion was not tried, there is no sound, flash or refresh, and the picker
        // stays open for another choice.
        if (!done.tried) return;
        pickerOpen = false;
        playOutcomeSounds(view, done.outcome);
        flashOn = true;
        flashTime = kFlashSeconds;
        flashColor = done.flashColour;
        refreshItems();
        // Finds the piece by identity, as its place in the list may have changed. If it stood at 2
        // and is now at 0, the index becomes 0; if it is gone, both index and pointer are cleared
        // so that they agree.
        auto const at = std::find(items.begin(), items.end(), piece);
        selectedIndex = at == items.end() ? -1 : static_cast<int>(at - items.begin());
        selected = at == items.end() ? nullptr : piece;
    }

    // Draws the rows that touch the band from B to B + H and records their rectangles for onUp.
    // The parameter r is the height of a row.
    void drawGearList(gfx::Canvas& canvas, gfx::Paint& paint, float Lx, float B, float Lw, float H, float r) {
        canvas.save();
        canvas.clipRect(Lx, B, Lx + Lw, B + H);
        for (std::size_t i = 0; i < items.size(); ++i) {
            float const top = B + static_cast<float>(i) * r - listScroll;
            // Skips rows wholly outside the band. With rows of 50 and a scroll of 120, row 1 spans
            // -70 to -20 from the band's top and is skipped, while row 2 spans -20 to 30 and is
            // drawn clipped.
            if (top >= B + H || top + r <= B) continue;
            ItemInstance const& piece = *items[i];
            itemRects[i] = {Lx, top, Lw, r};
            // The selected row's colour goes before the striping, which alternates two faint
            // translucent fills by row parity.
            std::uint32_t const back = static_cast<int>(i) == selectedIndex ? 0x78b48c32u
                                       : i % 2 == 1                         ? 0x14281e0fu
                                                                            : 0x283c321eu;
            shapes::fillBox(canvas, paint, back, Lx, top, Lx + Lw, top + r);
            drawItemIcon(canvas, paint, piece.type, Lx + 0.42f * r, top + 0.5f * r, 0.7f * r);
            shapes::text(canvas, paint, itemName(piece.type), Lx + 0.91f * r, top + 0.42f * r, 0.35f * r,
                         rankColour(statTotal(piece.stats)));
            shapes::text(canvas, paint,
                         piece.starString() + " ◆" + std::to_string(piece.filledSockets()) + "/" +
                             std::to_string(piece.socketCount),
                         Lx + 0.91f * r, top + 0.78f * r, 0.2625f * r, 0xffc8b478u);
        }
        canvas.restore();
    }

    void separator(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float L) {
        shapes::fillBox(canvas, paint, kSeparator, x, y, x + w, y + 0.05f * L);
    }

    // Lays the detail column out in multiples of L, measured from y0. Below the sockets the
    // running positions Y, R and G take over, since the sections there vary in height.
    void drawDetail(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h) {
        if (!selected) return;
        ItemInstance const& piece = *selected;
        // The smaller of a width and a height limit, so the text fits both ways. With w = 520 and
        // a panel height of 700 the limits are 33.8 and 28, and L is 28.
        float const L = std::min(0.065f * w, 0.04f * panel.h);
        canvas.save();
        canvas.clipRect(x, y, x + w, y + h);
        // The scroll offset is taken off here once. The stored rectangles of the button and the
        // sockets derive from y0 too, so the hit areas move with the drawing.
        float const y0 = y + 0.3f * L - detailScroll;

        shapes::text(canvas, paint, iconAndName(piece.type, "  "), x, y0 + L, 1.1f * L, 0xffe6d2a0u);
        disenchantRect = gui::square(x + w - 1.8f * L, y0 + 0.05f * L, 1.6f * L);
        shapes::fillBox(canvas, paint, 0xff3c1e46u, disenchantRect.x, disenchantRect.y, disenchantRect.right(),
                        disenchantRect.bottom());
        outline(canvas, paint, disenchantRect, 2.0f, 0xffb478dcu);
        shapes::text(canvas, paint, "🪄", disenchantRect.x + 0.8f * L, disenchantRect.y + 1.248f * L, 1.12f * L,
                     0xffffffffu, gfx::Paint::Center);

        shapes::text(canvas, paint, piece.starString(), x, y0 + 2.6f * L, 0.9f * L, 0xffffd700u);
        shapes::text(canvas, paint, i18n::tr("socket.base_stats", "Grundwerte:"), x, y0 + 4.0f * L, 0.75f * L,
                     0xff968c73u);
        shapes::text(canvas, paint, fourStats(piece.stats), x, y0 + 5.0f * L, 0.75f * L, 0xffb4aa8cu);
        separator(canvas, paint, x, y0 + 5.4f * L, 0.8f * w, L);

        if (piece.socketCount < 1)
            shapes::text(canvas, paint, i18n::tr("socket.none", "Keine Sockel — nur zum Entzaubern"), x, y0 + 6.8f * L,
                         0.85f * L, 0xff96825au);
        else
            shapes::text(canvas, paint,
                         i18n::tr("socket.sockets", "Sockel ({{a}}):", {{"a", std::to_string(piece.socketCount)}}), x,
                         y0 + 6.8f * L, 0.85f * L, 0xffc8b478u);

        // Clamped because it bounds the index into the sockets array, whatever socketCount holds.
        int const count = std::clamp(piece.socketCount, 0, kMaxSockets);
        // At least 1: with a count of 0 the divisor on the next line would be 0 + 0.25 * -1 and
        // the diameter would come out negative.
        float const n = static_cast<float>(std::max(1, piece.socketCount));
        // n discs with gaps of a quarter disc fill 0.92 of the width, limited by the panel's
        // height. For 4 sockets the divisor is 4.75: with w = 475 the width allows 92, but a panel
        // height of 800 allows 64, so d is 64.
        float const d = std::min(0.08f * panel.h, 0.92f * w / (n + 0.25f * (n - 1)));
        for (int i = 0; i < count; ++i) {
            Rect const sq = gui::square(x + 1.25f * d * static_cast<float>(i), y0 + 7.4f * L, d);
            // The square round the disc is the hit area; filled sockets are recorded too, so that
            // socketTap can answer them with a banner.
            socketRects.push_back(sq);
            float const cx = sq.x + d / 2, cy = sq.y + d / 2;
            if (auto const& gem = piece.sockets[static_cast<std::size_t>(i)]) {
                disc(canvas, paint, cx, cy, d / 2, gemDarkColour(gem->type));
                disc(canvas, paint, cx, cy, 0.425f * d, gemColour(gem->type));
                // A light spot at the upper left and a dark one at the lower right, both
                // translucent, give the flat disc a rounded look.
                disc(canvas, paint, cx - 0.125f * d, cy - 0.125f * d, 0.175f * d, 0x78ffffffu);
                disc(canvas, paint, cx + 0.1f * d, cy + 0.1f * d, 0.2f * d, 0x3c000000u);
            } else {
                disc(canvas, paint, cx, cy, d / 2, 0xff191612u);
                paint.style = gfx::Paint::Stroke;
                paint.strokeWidth = 0.06f * d;
                paint.color = 0xff8c7332u;
                canvas.drawCircle(cx, cy, 0.45f * d, paint);
                // Puts the shared paint back to Fill after the ring, so the drawing that follows
                // does not inherit the stroke.
                paint.style = gfx::Paint::Fill;
                shapes::text(canvas, paint, "◆", cx, cy + 0.15f * d, 0.4f * d, 0xff786432u, gfx::Paint::Center);
            }
        }

        // The end of the socket row. If no socket is filled, the final values start right here;
        // otherwise the bonus block moves Y down first.
        float Y = y0 + 7.4f * L + d + 0.8f * L;
        if (piece.filledSockets() > 0) {
            separator(canvas, paint, x, Y, 0.8f * w, L);
            shapes::text(canvas, paint, i18n::tr("socket.bonuses", "Sockel-Boni:"), x, Y + 1.2f * L, 0.75f * L,
                         0xffb4a578u);
            float R = Y + 1.7f * L;
            StatRoll sum;
            for (int i = 0; i < count; ++i) {
                auto const& gem = piece.sockets[static_cast<std::size_t>(i)];
                if (!gem) continue;
                // The line and the total both use the gem's effective stats, so the total is the
                // sum of the lines above it.
                StatRoll const bonus = gem->effectiveStats();
                sum = plus(sum, bonus);
                disc(canvas, paint, x + 0.6f * L, R + 0.4f * L, 0.4f * L, gemColour(gem->type));
                disc(canvas, paint, x + 0.48f * L, R + 0.28f * L, 0.12f * L, 0x64ffffffu);
                shapes::text(canvas, paint, itemName(gem->type) + ":", x + 1.3f * L, R + 0.5f * L, 0.65f * L,
                             0xffdcd2b4u);
                shapes::text(canvas, paint, bonusLine(bonus, true), x + 1.3f * L, R + 1.1f * L, 0.65f * L, 0xff64c878u);
                // Advances only for a filled socket, so empty ones between gems leave no gap in
                // the list.
                R += 1.6f * L;
            }
            separator(canvas, paint, x, R, 0.6f * w, L);
            shapes::text(canvas, paint, i18n::tr("socket.total_bonus", "Gesamt-Bonus: ") + bonusLine(sum, true), x,
                         R + 1.1f * L, 0.7f * L, 0xff8cdca0u);
            Y = R + 1.8f * L;
        }

        separator(canvas, paint, x, Y, 0.8f * w, L);
        shapes::text(canvas, paint, i18n::tr("socket.final", "Endwert:"), x, Y + 1.3f * L, 0.8f * L, 0xffffe664u);
        shapes::text(canvas, paint, fourStats(piece.totalStats()), x, Y + 2.3f * L, 0.75f * L, 0xffdcf0b4u);
        separator(canvas, paint, x, Y + 3.1f * L, 0.8f * w, L);
        shapes::text(canvas, paint,
                     i18n::tr("socket.gems", "Edelsteine ({{a}}):", {{"a", std::to_string(gems.size())}}), x,
                     Y + 4.3f * L, 0.75f * L, 0xff8c8264u);

        float G = Y + 4.8f * L;
        // Groups the bag by gem type: for each type it counts the gems and picks the best one.
        // Types that are not held are left out without a blank line.
        for (ItemType type : kGemTypes) {
            int held = 0;
            ItemInstance const* best = nullptr;
            for (auto const& gem : gems) {
                if (gem->type != type) continue;
                ++held;
                // Compares the sums of the plain stats, and strictly, so the first of equals
                // stays: with sums of 5, 9 and 9 the second gem is shown.
                if (!best || statTotal(gem->stats) > statTotal(best->stats)) best = gem.get();
            }
            if (!best) continue;
            shapes::text(canvas, paint, iconAndName(type) + " ×" + std::to_string(held), x + 0.3f * L, G + 0.6f * L,
                         0.65f * L, gemColour(type));
            shapes::text(canvas, paint, "  " + i18n::tr("socket.best", "bester:") + " " + best->statLine(),
                         x + 0.5f * L, G + 1.3f * L, 0.55f * L, 0xffa0b482u);
            G += 1.7f * L;
        }
        canvas.restore();
    }

    void drawConfirmDialog(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h) {
        // Without a piece or a player there are no odds to show, so the panel is only dimmed.
        if (!selected || !player()) {
            shapes::fillBox(canvas, paint, 0xb4000000u, x, y, x + w, y + h);
            return;
        }
        ItemInstance const& piece = *selected;
        bool const worn = isEquipped(&piece);
        float const bw = 0.55f * w;
        // A worn piece needs room for two warning lines. All the sizes below derive from bh, so
        // the whole dialog grows with it.
        float const bh = (worn ? 0.40f : 0.32f) * h;
        Rect const box{x + (w - bw) / 2, y + (h - bh) / 2, bw, bh};
        // The box is opaque: the dim is laid only round it.
        dimAround(canvas, paint, Rect{x, y, w, h}, box, 0xb4000000u);
        shapes::fillBox(canvas, paint, 0xff1c1610u, box.x, box.y, box.right(), box.bottom());
        outline(canvas, paint, box, 3.0f, 0xffb43c32u);
        float const f = 0.13f * bh;
        float const mid = box.x + bw / 2;
        int const tier = piece.starCount();
        shapes::text(canvas, paint, "⚠ " + i18n::tr("socket.confirm", "Stück entzaubern?"), mid, box.y + 1.6f * f, f,
                     0xffffc864u, gfx::Paint::Center);
        shapes::text(canvas, paint, iconAndName(piece.type) + "  " + starText(tier), mid, box.y + 3 * f, 0.85f * f,
                     0xffdcc896u, gfx::Paint::Center);
        Skills const& skills = player()->skills;
        // The cast cuts the fraction off instead of rounding: a chance of 0.125 is shown as 12.
        auto pct = [](float chance) { return std::to_string(static_cast<int>(100.0f * chance)); };
        shapes::text(canvas, paint,
                     i18n::tr("socket.odds", "Fehlschlag {{a}}-{{b}} % (Würfel)   Rückgewinn {{c}} %",
                              {{"a", pct(skills.disenchantFailChanceFor(tier, 6))},
                               {"b", pct(skills.disenchantFailChanceFor(tier, 1))},
                               {"c", pct(skills.disenchantRecoverChance())}}),
                     mid, box.y + 4 * f, 0.65f * f, 0xffb4aa8cu, gfx::Paint::Center);
        if (worn) {
            shapes::text(canvas, paint, "⚠ " + i18n::tr("socket.equipped_warn", "DU HAST ES ANGEZOGEN!") + " ⚠", mid,
                         box.y + 4.9f * f, 0.75f * f, 0xffff2a1cu, gfx::Paint::Center);
            shapes::text(canvas, paint, i18n::tr("socket.equipped_hint", "Es wird abgelegt und zerstört."), mid,
                         box.y + 5.7f * f, 0.6f * f, 0xffdc8264u, gfx::Paint::Center);
        } else {
            shapes::text(canvas, paint, i18n::tr("socket.destroyed", "Das Stück wird zerstört!"), mid, box.y + 4.8f * f,
                         0.65f * f, 0xffdc6450u, gfx::Paint::Center);
        }
        float const bb = 0.18f * bh;
        float const btnW = 0.36f * bw;
        // The width left over by the two buttons is split into three equal gaps. With bw = 300
        // each button is 108 wide and each gap 28, so they start at 28 and 164 and the last one
        // ends at 272.
        float const g = (bw - 2 * btnW) / 3;
        // Set from the bottom edge. With f at 0.13 of bh this is 0.742 of the height, just under
        // the baseline of the second warning line at 5.7 f, or 0.741.
        float const top = box.bottom() - bb - 0.6f * f;
        confirmOkRect = {box.x + g, top, btnW, bb};
        confirmCancelRect = {box.x + 2 * g + btnW, top, btnW, bb};
        auto button = [&](Rect const& r, std::uint32_t fill, std::uint32_t border, std::string const& label) {
            shapes::fillBox(canvas, paint, fill, r.x, r.y, r.right(), r.bottom());
            outline(canvas, paint, r, 2.0f, border);
            shapes::text(canvas, paint, label, r.x + r.w / 2, r.y + 0.7f * bb, 0.55f * bb, 0xffffffffu,
                         gfx::Paint::Center);
        };
        button(confirmOkRect, 0xff96231eu, 0xffdc4632u, i18n::tr("socket.disenchant", "Entzaubern"));
        button(confirmCancelRect, 0xff322d23u, 0xff968250u, i18n::tr("common.cancel", "Abbrechen"));
    }

    void drawGemPicker(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h) {
        float const bw = 0.65f * w, bh = 0.8f * h;
        Rect const box{x + (w - bw) / 2, y + (h - bh) / 2, bw, bh};
        dimAround(canvas, paint, Rect{x, y, w, h}, box, 0xa0000000u);
        shapes::fillBox(canvas, paint, 0xff14121cu, box.x, box.y, box.right(), box.bottom());
        float const t = 0.006f * bw;
        shapes::innerFrame(canvas, paint, 0xffc8a03cu, 2 * t, box.x, box.y, box.right(), box.bottom());
        shapes::fillBox(canvas, paint, 0xff785a1eu, box.x + 2 * t, box.y + 2 * t, box.right() - 2 * t, box.y + 3 * t);

        float const f = 0.04f * h, r = 0.065f * h, gap = 0.1f * r;
        float const cx = box.x + bw / 2;
        shapes::text(
            canvas, paint,
            "◆ " + i18n::tr("socket.pick_gem", "Edelstein wählen ({{a}})", {{"a", std::to_string(gems.size())}}) + " ◆",
            cx, box.y + 1.6f * f, f, 0xfff0c850u, gfx::Paint::Center);

        float const rowX = box.x + 0.04f * bw, rowW = 0.92f * bw;
        // No rectangle is stored for the Cancel bar: it lies below the row band, and pickerTap
        // closes the picker for a release there.
        float const cancelTop = box.bottom() - r - 4 * t;
        shapes::fillBox(canvas, paint, 0xff3c1e19u, rowX, cancelTop, rowX + rowW, cancelTop + r);
        shapes::fillBox(canvas, paint, 0xff783228u, rowX, cancelTop, rowX + rowW, cancelTop + t);
        shapes::text(canvas, paint, "✕  " + i18n::tr("common.cancel", "Abbrechen"), rowX + rowW / 2,
                     cancelTop + 0.62f * r, 0.85f * f, 0xffdcaa82u, gfx::Paint::Center);

        float const top0 = box.y + 2.2f * f;
        float const bottom0 = cancelTop - 2 * gap;
        // The same limits as the clip below, handed to pickerTap so that the rows can be chosen
        // just where they are visible.
        pickerBand = {top0, bottom0};
        gemButtons.clear();
        canvas.save();
        canvas.clipRect(box.x, top0, box.right(), bottom0);
        for (std::size_t i = 0; i < gems.size(); ++i) {
            float const top = top0 - pickerScroll + static_cast<float>(i) * (r + gap);
            // Rows outside the band get no button. With r = 50, gap = 5 and a scroll of 120, row 1
            // ends 15 above the band and is skipped, while row 2 starts 10 above it and is kept.
            if (top > bottom0 || top + r < top0) continue;
            ItemInstance const& gem = *gems[i];
            // The gem's index goes into the button because the skipped rows shift the positions:
            // the first button may well belong to gem 2.
            gemButtons.push_back({static_cast<int>(i), rowX, top, rowW, r});
            std::uint32_t const K = gemColour(gem.type);
            shapes::fillBox(canvas, paint, gfx::withAlpha(K, 0x32), rowX, top, rowX + rowW, top + r);
            shapes::fillBox(canvas, paint, K, rowX, top, rowX + 0.015f * rowW, top + r);
            shapes::fillBox(canvas, paint, gfx::withAlpha(K, 0x64), rowX, top, rowX + rowW, top + t);
            shapes::fillBox(canvas, paint, gfx::withAlpha(K, 0x64), rowX, top + r - t, rowX + rowW, top + r);
            float const q = 0.325f * r;
            float const dx = rowX + 0.06f * rowW + q, dy = top + 0.5f * r;
            disc(canvas, paint, dx, dy, q, gemDarkColour(gem.type));
            disc(canvas, paint, dx, dy, 0.85f * q, K);
            disc(canvas, paint, dx - 0.2f * q, dy - 0.2f * q, 0.3f * q, 0x64ffffffu);
            shapes::text(canvas, paint, itemName(gem.type) + "  " + starText(gem.starCount()), rowX + 0.18f * rowW,
                         top + 0.42f * r, 0.75f * f, 0xfff0ebdcu);
            shapes::text(canvas, paint, bonusLine(gem.effectiveStats(), false), rowX + 0.18f * rowW, top + 0.78f * r,
                         0.6f * f, 0xffb4c88cu);
        }
        canvas.restore();

        float const V = static_cast<float>(gems.size()) * (r + gap);
        float const vh = bottom0 - top0;
        // The scroll bar appears only when the rows are taller than the band, which also keeps the
        // divisions below away from an empty list.
        if (vh < V) {
            // The thumb covers the visible share of the rows, but at least 0.03 of the panel
            // height. With a band of 400 and rows of 1000 it is 160 high; a scroll of 300 out of
            // 600 gives k = 0.5 and places it 120 below the top.
            float const th = std::max(0.03f * h, vh * vh / V);
            // If the excess is less than a pixel, dividing by it would blow up the ratio, so the
            // offset itself is used.
            float const k = V - vh < 1.0f ? pickerScroll : pickerScroll / (V - vh);
            float const thumbTop = top0 + (vh - th) * k;
            shapes::fillBox(canvas, paint, 0x78b4963cu, box.right() - 6 * t, thumbTop, box.right() - 3 * t,
                            thumbTop + th);
        }
    }

    // The die: a dark square, the face's colour inset by `inset` and white pips.
    static void drawDie(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float side, int face, float inset) {
        shapes::fillBox(canvas, paint, 0xff14101cu, x, y, x + side, y + side);
        shapes::fillBox(canvas, paint, dieColour(face), x + inset, y + inset, x + side - inset, y + side - inset);
        // Set after the two boxes because drawDicePips sets only the style and draws with whatever
        // colour the paint holds.
        paint.color = 0xffffffffu;
        drawDicePips(canvas, paint, x, y, side, face);
    }

    // Draws one frame of the roll purely from the roll's clock and the sparkles. It changes no
    // state; update does that.
    void drawRollPhase(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h) {
        if (!target) return;
        ItemInstance const& piece = *target;
        float const t = roll.rollTime;
        // The dim rises to 220 within a quarter of a second: at t = 0.125 it is 110. After that it
        // stays at 0xdc, which is the same 220.
        shapes::fillBox(canvas, paint, gfx::withAlpha(0x0a0512u, 4 * t <= 1 ? static_cast<int>(4 * t * 220) : 0xdc), x,
                        y, x + w, y + h);

        float const cx = x + w / 2, cy = y + 0.42f * h;
        // Half the side of the box round the item, pulsing by 6 percent either way.
        float const s = (1 + 0.06f * std::sin(8 * t)) * 0.16f * h;
        // Four stacked squares from the largest and faintest to the smallest and strongest: n = 4
        // gives 1.42 s at alpha 8, n = 1 gives 0.88 s at alpha 32. Where they overlap the alphas
        // build up, so the glow is densest in the middle.
        for (int n = 4; n >= 1; --n) {
            float const g = (0.7f + 0.18f * static_cast<float>(n)) * s;
            shapes::fillBox(canvas, paint, gfx::withAlpha(0xc896ffu, 40 - 8 * n), cx - g, cy - g, cx + g, cy + g);
        }
        Rect const box{cx - s, cy - s, 2 * s, 2 * s};
        shapes::fillBox(canvas, paint, 0x50502878u, box.x, box.y, box.right(), box.bottom());
        outline(canvas, paint, box, 3.0f, 0x8cb464dcu);
        drawItemIcon(canvas, paint, piece.type, cx, cy, 1.4f * s);
        shapes::text(canvas, paint, iconAndName(piece.type), cx, cy + s + 0.06f * h, 0.045f * h, 0xffe6c8ffu,
                     gfx::Paint::Center);
        shapes::text(canvas, paint, starText(roll.targetStars), cx, cy + s + 0.105f * h, 0.038f * h, 0xffffd750u,
                     gfx::Paint::Center);

        for (Sparkle const& sp : sparkles) {
            // The share of life left, with 0 for a sparkle without a lifespan to avoid dividing by
            // zero. As it falls from 1 to 0, half the size shrinks from 7 to 2 and the alpha fades
            // to 0.
            float const o = sp.maxLife > 0 ? sp.life / sp.maxLife : 0.0f;
            float const half = o > 1 ? 7.0f : 2 + 5 * o;
            int const alpha = o > 1 ? 255 : std::min(255, static_cast<int>(255 * o));
            // Splits the tint into thirds, one colour for each.
            std::uint32_t const rgb = sp.tint < 0.33f ? 0xdc78f0u : sp.tint < 0.66f ? 0xffdc78u : 0x78c8ffu;
            shapes::fillBox(canvas, paint, gfx::withAlpha(rgb, alpha), cx + sp.x - half, cy + sp.y - half,
                            cx + sp.x + half, cy + sp.y + half);
        }

        // The bar is full after 2.2 seconds, and the clamp keeps it inside its frame after that.
        float const p = std::clamp(t / 2.2f, 0.0f, 1.0f);
        Rect const bar{cx - 0.225f * w, y + 0.72f * h, 0.45f * w, 0.025f * h};
        shapes::fillBox(canvas, paint, 0xff1e1428u, bar.x, bar.y, bar.right(), bar.bottom());
        outline(canvas, paint, bar, 2.0f, 0xff7850a0u);
        // The fill's colour moves with the progress: at p = 0.5 the channels are 190, 100 and 215.
        std::uint32_t const red = static_cast<std::uint32_t>(std::min(255, static_cast<int>(140 + 100 * p)));
        std::uint32_t const green = static_cast<std::uint32_t>(std::min(255, static_cast<int>(60 + 80 * p)));
        std::uint32_t const blue = static_cast<std::uint32_t>(std::min(255, static_cast<int>(200 + 30 * p)));
        shapes::fillBox(canvas, paint, 0xff000000u | red << 16 | green << 8 | blue, bar.x, bar.y, bar.x + bar.w * p,
                        bar.bottom());

        shapes::text(canvas, paint,
                     t < DisenchantRoll::kSettle ? i18n::tr("socket.disenchanting", "Entzaubere …")
                                                 : i18n::tr("socket.dice_fate", "Würfel-Schicksal!"),
                     cx, y + 0.708f * h, 0.03f * h, 0xffdcc8ffu, gfx::Paint::Center);

        float const d = 0.08f * h;
        float const dieTop = y + 0.78f * h;
        float const dcx = cx, dcy = dieTop + d / 2;
        // Keeps the turning or scaling of the die from reaching the failure text drawn after the
        // restore.
        canvas.save();
        if (t < DisenchantRoll::kSettle) {
            // Two turns a second about the die's centre: at t = 0.6 that is 432 degrees, or 72
            // after the remainder. While it spins the passing dieFace is shown; from kSettle on it
            // is dieResult.
            canvas.rotate(std::fmod(720 * t, 360.0f), dcx, dcy);
            drawDie(canvas, paint, cx - d / 2, dieTop, d, roll.dieFace, 3.0f);
        } else {
            float const since = t - DisenchantRoll::kSettle;
            // The settled die pops: the scale starts at 1.4 and falls to 1 within 0.3 seconds,
            // passing 1.2 halfway.
            float const k = since < 0.3f ? 1 + 0.4f * (1 - since / 0.3f) : 1.0f;
            canvas.scale(k, k, dcx, dcy);
            drawDie(canvas, paint, cx - d / 2, dieTop, d, roll.dieResult, 3.0f);
        }
        canvas.restore();

        if (t > 2.0f) {
            float const f = roll.failChance;
            // Judged by the exact chance, not by the truncated percentage in the text: below 0.2,
            // below 0.4, and the rest.
            std::uint32_t const colour = f < 0.2f ? 0xff78f082u : f < 0.4f ? 0xfff0dc78u : 0xfff0826eu;
            shapes::text(
                canvas, paint,
                i18n::tr("socket.fail_pct", "Fehlschlag: {{a}} %", {{"a", std::to_string(static_cast<int>(100 * f))}}),
                cx + 0.18f * w, dieTop + 0.6f * d, 0.034f * h, colour, gfx::Paint::Center);
        }
    }

    void drawResultPopup(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h) {
        float const t = resultTime;
        float const bw = 0.62f * w, bh = 0.62f * h;
        // The box starts 0.2 of the panel height below its resting place and arrives after a
        // quarter of a second; at t = 0.125 it is still 0.1 too low.
        Rect const box{x + (w - bw) / 2, y + (h - bh) / 2 + 0.2f * h * std::max(0.0f, 1 - 4 * t), bw, bh};
        // While it slides in, the box may reach below the panel: dim the
        // panel whole then.
        int const dim = 3 * t <= 1 ? static_cast<int>(3 * t * 200) : 0xc8;
        // At rest the box ends at 0.81 of the panel height. At t = 0 the offset brings that to
        // 1.01, so the first moment of the slide takes the other branch.
        if (box.bottom() <= y + h)
            dimAround(canvas, paint, Rect{x, y, w, h}, box, gfx::withAlpha(0, dim));
        else
            shapes::fillBox(canvas, paint, gfx::withAlpha(0, dim), x, y, x + w, y + h);
        bool const nothing = gainedNothing;
        std::uint32_t const rim = nothing ? 0xffaa3c32u : 0xffdcb446u;
        shapes::fillBox(canvas, paint, gfx::withAlpha(rim, 0x28), box.x - 6, box.y - 6, box.right() + 6,
                        box.bottom() + 6);
        shapes::fillBox(canvas, paint, 0xff1c1610u, box.x, box.y, box.right(), box.bottom());
        outline(canvas, paint, box, 3.0f, rim);

        float const e = 0.07f * bh;
        float const mid = box.x + bw / 2;
        shapes::text(canvas, paint,
                     nothing ? i18n::tr("socket.bad_luck", "Pech gehabt!") : i18n::tr("socket.done", "Entzaubert!"),
                     mid, box.y + 1.5f * e, e, nothing ? 0xffff8264u : 0xffffe678u, gfx::Paint::Center);
        shapes::text(canvas, paint, resultLabel, mid, box.y + 2.4f * e, 0.55f * e, 0xffb4a582u, gfx::Paint::Center);

        // A die of 0 means that there is no face to show, and the small die and its label are left
        // out.
        if (resultDie > 0) {
            float const side = 0.9f * e;
            float const bx = box.right() - side - 0.4f * e, by = box.y + 0.4f * e;
            drawDie(canvas, paint, bx, by, side, resultDie, 2.0f);
            shapes::text(canvas, paint, i18n::tr("socket.dice", "Würfel {{a}}", {{"a", std::to_string(resultDie)}}),
                         bx - 0.15f * e, by + 0.495f * e, 0.32f * e, 0xffb4a582u, gfx::Paint::Right);
        }

        if (nothing) {
            shapes::text(canvas, paint, i18n::tr("socket.nothing", "Leider nichts erhalten."), mid, box.y + 0.5f * bh,
                         0.05f * bh, 0xffc8b48cu, gfx::Paint::Center);
            shapes::text(canvas, paint, i18n::tr("socket.level_helps", "Eine höhere Entzaubern-Stufe hilft."), mid,
                         box.y + 0.6f * bh, 0.035f * bh, 0xff96825au, gfx::Paint::Center);
        } else {
            for (std::size_t i = 0; i < gainedGems.size(); ++i) {
                // Time since this line's turn came: the first starts at 0.3 seconds and each later
                // one 0.35 after the one before. As the starts only grow, the first line that is
                // not yet due ends the loop.
                float const m = t - (0.3f + 0.35f * static_cast<float>(i));
                if (m < 0) break;
                ItemInstance const& gem = *gainedGems[i];
                float const ly = box.y + 3.6f * e + 0.065f * bh * static_cast<float>(i);
                // A new line shrinks from 1.6 to its normal size in 0.3 seconds and fades in
                // within 0.2. The second line, due at 0.65, is at scale 1.5 and a quarter of its
                // alpha at t = 0.7.
                float const k = m < 0.3f ? 1 + 2 * (0.3f - m) : 1.0f;
                float const a = std::min(1.0f, 5 * m);
                canvas.save();
                canvas.scale(k, k, mid, ly);
                shapes::text(canvas, paint, iconAndName(gem.type), box.x + 0.12f * bw, ly, 0.04f * bh,
                             gfx::withAlpha(gemColour(gem.type), static_cast<int>(255 * a)));
                shapes::text(canvas, paint, gem.statLine(), box.x + 0.88f * bw, ly, 0.04f * bh,
                             gfx::withAlpha(0xb4dc96u, static_cast<int>(220 * a)), gfx::Paint::Right);
                canvas.restore();
            }
        }

        // Cleared on each frame, so onUp finds no button until the condition below has placed it.
        resultOkRect = {};
        // The button waits until 0.65 seconds after the last line has begun: with two gems that
        // line starts at 0.65 and the button comes after 1.3. With nothing gained there is nothing
        // to wait for.
        if (nothing || t > 0.35f * static_cast<float>(gainedGems.size()) + 0.6f) {
            resultOkRect = {mid - 0.25f * bw, box.bottom() - 0.16f * bh, 0.5f * bw, 0.1f * bh};
            Rect const& ok = resultOkRect;
            shapes::fillBox(canvas, paint, 0xff32822du, ok.x, ok.y, ok.right(), ok.bottom());
            outline(canvas, paint, ok, 2.0f, 0xff50c83cu);
            shapes::text(canvas, paint, "OK", mid, ok.y + 0.07f * bh, 0.055f * bh, 0xffffffffu, gfx::Paint::Center);
        }
    }

    // Draws the flash in four overlapping phases chosen by p, which runs from 0 to 1 as flashTime
    // runs down: a burst, turning rays, rising stars and a last glow. The centre lies at 0.65 of
    // the width, over the detail column.
    void drawFlash(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float w, float h) {
        float const p = 1.0f - flashTime / kFlashSeconds;
        float const cx = x + 0.65f * w, cy = y + 0.45f * h;
        // Drops the alpha byte, since each phase sets its own.
        std::uint32_t const rgb = flashColor & 0xffffffu;
        auto box = [&](float hw, float hh, std::uint32_t colour) {
            shapes::fillBox(canvas, paint, colour, cx - hw, cy - hh, cx + hw, cy + hh);
        };
        // The coloured box grows while the white core shrinks, and both fade. At p = 0.15 the half
        // widths are 0.2 and 0.075 of the panel width, with alphas of about 100 and 127.
        if (p < 0.3f) {
            float const k = 1.0f - p / 0.3f;
            float const a = 0.4f * w * p / 0.3f;
            box(a, 0.6f * a, gfx::withAlpha(rgb, static_cast<int>(200 * k)));
            float const white = 0.15f * w * k;
            box(white, 0.6f * white, gfx::withAlpha(0xffffffu, static_cast<int>(255 * k)));
        }
        if (p >= 0.1f && p <= 0.8f) {
            float const q = (p - 0.1f) / 0.7f;
            // The rays run from 0.3 R to R, so they move outwards as they lengthen, while s makes
            // them thinner and the alpha fades them.
            float const R = 0.3f * w * q;
            float const s = (1.0f - 0.5f * q) * 0.008f * h;
            std::uint32_t const colour = gfx::withAlpha(rgb, static_cast<int>(180 * (1.0f - q)));
            for (int i = 0; i < 8; ++i) {
                // Eight directions 45 degrees apart, turning together by 120 degrees per unit of
                // p.
                float const theta = (45.0f * static_cast<float>(i) + 120.0f * p) * std::numbers::pi_v<float> / 180;
                float const x0 = cx + 0.3f * R * std::cos(theta) - s, y0 = cy + 0.3f * R * std::sin(theta) - s;
                float const x1 = cx + R * std::cos(theta) + s, y1 = cy + R * std::sin(theta) + s;
                // Each ray is the upright box between its two ends. For directions to the left or
                // upwards the outer end has the smaller coordinates, so the corners have to be
                // sorted.
                shapes::fillBox(canvas, paint, colour, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1),
                                std::max(y0, y1));
            }
        }
        if (p > 0.2f) {
            float const q = (p - 0.2f) / 0.8f;
            float const a = (1.0f - 0.5f * q) * 0.012f * h;
            float const Rr = 0.25f * w * q;
            float const e = 0.08f * h * q;
            // Mixes one colour channel with 30 percent white and puts it back in its place: 100
            // becomes 146, and 0 becomes 76. The cap at 255 keeps a channel from spilling into the
            // next.
            auto lift = [](std::uint32_t c, int shift) {
                int const v = static_cast<int>((c >> shift) & 255u);
                return static_cast<std::uint32_t>(std::min(255, static_cast<int>(0.7f * static_cast<float>(v) + 76.5f)))
                       << shift;
            };
            std::uint32_t const light = lift(rgb, 16) | lift(rgb, 8) | lift(rgb, 0);
            int const m = static_cast<int>(220 * (1.0f - q));
            for (int i = 0; i < 12; ++i) {
                float const fi = static_cast<float>(i);
                // Twelve steps of 59.64 degrees make almost two turns, so star 6 sits at 357.84
                // degrees, close to star 0. The different sine phases below keep such pairs apart
                // in place and brightness.
                float const phi = fi * 59.64f * std::numbers::pi_v<float> / 180;
                float const tx = cx + Rr * std::cos(phi) + 0.02f * h * std::sin(8 * p + 0.52f * fi);
                // The ring is flattened to 0.7 of its height, and e lifts it further as the flash
                // goes on.
                float const ty = cy + 0.7f * Rr * std::sin(phi) - e;
                // Shifts the sine into the range 0 to 1 and scales it by the fading limit m, so
                // each star twinkles out of step with its neighbours and none outlives the phase.
                int const alpha = std::clamp(
                    static_cast<int>((0.5f * std::sin(0.52f * fi + 12 * p) + 0.5f) * static_cast<float>(m)), 0, 255);
                std::uint32_t const colour = gfx::withAlpha(light, alpha);
                // Two thin crossed bars make one star.
                shapes::fillBox(canvas, paint, colour, tx - a, ty - 0.15f * a, tx + a, ty + 0.15f * a);
                shapes::fillBox(canvas, paint, colour, tx - 0.15f * a, ty - a, tx + 0.15f * a, ty + a);
            }
        }
        if (p > 0.6f) {
            float const q = (p - 0.6f) / 0.4f;
            float const g = (1.0f - 0.3f * q) * 0.2f * w;
            box(g, 0.5f * g, gfx::withAlpha(rgb, static_cast<int>(60 * (1.0f - q))));
        }
    }

    OverlayPanel panel;
    std::vector<std::shared_ptr<ItemInstance>> items;
    // Has to agree with selected: -1 goes with null, otherwise it is the position of that piece in
    // items.
    int selectedIndex = -1;
    std::shared_ptr<ItemInstance> selected;
    std::vector<std::shared_ptr<ItemInstance>> gems;
    bool pickerOpen = false;
    // The socket that was tapped to open the picker; it has meaning only while the picker is open.
    int pickerSocket = -1;
    std::vector<Rect> itemRects;
    std::vector<Rect> socketRects;
    std::vector<GemBtn> gemButtons;
    Rect disenchantRect;
    float listScroll = 0;
    // The y up to which the columns have been scrolled. Unlike moveLastY it stands still until the
    // drag threshold is passed.
    float scrollLastY = 0;
    bool dragging = false;
    float detailScroll = 0;
    float pickerScroll = 0;
    // The y of the latest event, from which the drag threshold and the picker's scroll steps are
    // measured.
    float moveLastY = 0;
    bool pickerDragging = false;
    float flashTime = 0;
    std::uint32_t flashColor = 0xffffffffu;
    bool flashOn = false;
    bool confirmOpen = false;
    Rect confirmOkRect, confirmCancelRect;
    bool rolling = false;
    DisenchantRoll roll;  // the die, its clock and the failure chance
    // The piece being disenchanted, held from startDisenchant until the commit lets it go.
    std::shared_ptr<ItemInstance> target;
    std::vector<Sparkle> sparkles;
    bool resultOpen = false;
    float resultTime = 0;
    // The gems listed in the result popup, moved out of the disenchant result at the commit.
    std::vector<std::shared_ptr<ItemInstance>> gainedGems;
    bool gainedNothing = false;
    Rect resultOkRect;
    std::string resultLabel;
    int resultDie = 0;
    gui::ListBand pickerBand;  // the rows' band as last drawn
};

}  // namespace

// The way in for other code, since the class itself sits in an unnamed namespace.
std::unique_ptr<GameState> makeSocketBenchState(GameView& view, WorldObject* bench) {
    return std::make_unique<SocketBenchState>(view, bench);
}

}  // namespace game
