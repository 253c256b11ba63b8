// The play screen's input: where a press belongs, the build bar over a
// selected fence, wall or coil, the keys, the right click on the hotbar and
// the report of an attacked building.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

#include "game/backpack.h"
#include "game/banner_colours.h"
#include "game/catching.h"
#include "game/combat_outcome.h"
#include "game/gui/rect.h"
#include "game/hotbar.h"
#include "game/items/building_item.h"
#include "game/piece_rules.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/substates/idle_sub_state.h"
#include "game/view/game_view.h"
#include "gfx/input.h"
#include "i18n/i18n.h"

namespace game {

namespace {

using input::kActionCancel;
using input::kActionDown;
using input::kActionMove;
using input::kActionUp;
constexpr float kDragSlopSquared = 64.0f;  // a press moves more than 8 px before it drags
// In UI units: onTouch multiplies it by view.uiUnit, so the swipe distance grows with the
// interface, while the two thresholds beside it are plain pixels.
constexpr float kSwipeUnits = 18.0f;
constexpr float kMinimapTapPixels = 12.0f;  // a minimap press released nearer than this recentres
// view.fenceVariant runs through 0..7; the arrows in pressPiecePanels wrap it at this count.
constexpr int kFencePieces = 8;
constexpr std::uint32_t kTooFarColour = 0xffffb432u;

// The remainder in 0..n-1 also for a negative value; n at least 1.
int wrap(int value, int n) {
    // A count of zero would make the modulo divide by zero. Raised to 1, it yields 0 for any
    // value.
    n = std::max(1, n);
    int const r = value % n;
    // In C++ the remainder takes the sign of the dividend: wrap(-1, 8) gets -1 from the modulo and
    // returns 7.
    return r < 0 ? r + n : r;
}

// The hotbar entry of slot 0..7 in the current row.
ItemType& hotbarEntry(Player& player, int slot) {
    // The row is asked of shownHotbarRow rather than read from player.hotbarRow. The result is a
    // reference into the player's own hotbar, so writing through it changes the hotbar itself.
    int const row = shownHotbarRow(player);
    return player.hotbar[static_cast<std::size_t>(hotbarIndex(row, std::clamp(slot, 0, kHotbarColumns - 1)))];
}

// The minimap's zoom a step up or down the table; a zoom that is no step
// counts as the first.
int minimapZoomStep(int zoom, int by) {
    auto const& steps = HUD::kMinimapZoomSteps;
    auto const it = std::find(steps.begin(), steps.end(), zoom);
    // A zoom missing from the table starts at index 0, so stepping up from it gives the second
    // entry and stepping down the first.
    int const index = it == steps.end() ? 0 : static_cast<int>(it - steps.begin());
    // The index stops at both ends of the table, so a press on plus at the last step leaves the
    // zoom as it is.
    return steps[static_cast<std::size_t>(std::clamp(index + by, 0, static_cast<int>(steps.size()) - 1))];
}

// A move of a minimap press drags the map along under the finger; its
// release near where it went down puts the player back in the middle.
void dragMinimap(PlayingState& play, HUD& hud, HudLayout const& layout, int action, float x, float y) {
    // A move arrives here only while minimapDragging is set. Any other action that onTouch passes
    // on, up or cancel, ends the drag below.
    if (action == kActionMove) {
        float const d = 2.0f * layout.minimap.radius;
        if (d > 0.0f) {
            // The diameter divided by the cells shown is the pixels per cell. With a diameter of
            // 120 and 40 cells across, a cell is 3 px, so 30 px to the right lowers the pan by 10.
            // The subtraction makes the map follow the finger, and the lower bound of 1 keeps the
            // division defined.
            hud.minimapPanX -= (x - play.minimapLastX) / (d / static_cast<float>(std::max(1, layout.minimapViewW)));
            hud.minimapPanY -= (y - play.minimapLastY) / (d / static_cast<float>(std::max(1, layout.minimapViewH)));
        }
        // Each move is measured from the one before it, so the position is stored even when the
        // minimap has no size and nothing was panned.
        play.minimapLastX = x;
        play.minimapLastY = y;
        return;
    }
    play.minimapDragging = false;
    // Only the distance between the down point and the release counts, not the path between them:
    // a drag that comes back to its start also recentres the map.
    if (std::hypot(x - play.minimapDownX, y - play.minimapDownY) < kMinimapTapPixels) {
        hud.minimapPanX = 0.0f;
        hud.minimapPanY = 0.0f;
    }
}

}  // namespace

// Each event goes to the first taker: a running minimap drag, an unfinished hotbar swipe, the
// world drag, the release, and then, for a first finger's down, the overlays from top to bottom
// and last the world. Every path returns true, so this screen takes all touches it is given.
bool PlayingState::onTouch(input::MotionEvent const& e) {
    float const x = e.x();
    float const y = e.y();
    int const action = e.action;

    // A minimap press keeps its moves and its release to itself; the activity never sees them, and
    // pressWorld never ran for it.
    if (minimapDragging && (action == kActionMove || action == kActionUp || action == kActionCancel)) {
        dragMinimap(*this, view.hud, view.hudLayout, action, x, y);
        return true;
    }

    // While a swipe is open its moves change the hotbar row instead of dragging in the world. Once
    // a row has changed, hotbarSwiped sends the remaining moves of the same press to the drag
    // branch below, so one press changes at most one row.
    if (hotbarSwipe && !hotbarSwiped) {
        if (action == kActionMove) {
            float const dx = x - hotbarSwipeStartX;
            if (std::abs(dx) > kSwipeUnits * view.uiUnit && view.player) {
                int& row = view.player->hotbarRow;
                // The swipe stops at the first and last row, where the arrows in pressHotbar wrap
                // around. At an end hotbarSwiped stays false, so the same finger can still swipe
                // the other way.
                if (dx < 0.0f && row <= kHotbarRows - 2) {
                    row += 1;
                    hotbarSwiped = true;
                } else if (dx > 0.0f && row > 0) {
                    row -= 1;
                    hotbarSwiped = true;
                }
            }
            return true;
        }
    } else if (action == kActionMove) {
        if (pressActive) {
            float const dx = x - pressX;
            float const dy = y - pressY;
            // Squares are compared to save the root: 6 px each way gives 72 and starts a drag, 8
            // px straight gives 64 and does not. Once started, a drag goes on even when the finger
            // returns inside that distance.
            if (dragging || dx * dx + dy * dy > kDragSlopSquared) {
                dragging = true;
                pointerX = x;
                pointerY = y;
            }
        }
        return true;
    }

    // The press state is cleared before the activity hears of the release, so it finds dragging
    // already false. This stands above the teleport check, so a finger lifted during a teleport
    // still ends its press.
    if (action == kActionUp || action == kActionCancel) {
        hotbarSwipe = false;
        pressActive = false;
        dragging = false;
        dragPath.clear();
        if (subState) subState->onTouch(e);
        return true;
    }

    // Second fingers and the rest: only a first finger's down presses.
    if (action != kActionDown || clock.teleportActive) return true;
    if (!view.player || !view.world) return true;

    if (exitDialogOpen) {
        pressExitDialog(x, y);
        return true;
    }
    // pressObjectBar dereferences the selection, so it may be called only after this test. A press
    // with a piece selected goes to its bar alone and never reaches the panels or the world.
    if (selectedObject()) {
        pressObjectBar(x, y);
        return true;
    }
    // The short circuit stops at the first taker, so where these areas overlap, the earlier one in
    // this order wins.
    if (pressPiecePanels(x, y) || pressTutorialPanel(x, y) || pressHotbar(x, y) || pressHudButton(x, y))
        return true;
    pressWorld(e);
    return true;
}

// Any press closes the dialog; only one on the save button goes on to save and quit. A failed save
// therefore leaves the player in the game with the dialog gone and the failure banner shown.
void PlayingState::pressExitDialog(float x, float y) {
    ExitButtons const& b = exitButtons;
    exitDialogOpen = false;
    if (!gui::Rect{b.saveX, b.top, b.width, b.height}.contains(x, y)) return;
    // A game that did not reach the disk is not left behind.
    if (!saveIntoSlotInUse(clock.timeOfDay, SaveKind::Quitting)) return;
    requestQuit();
}

// Announces the failure only. Success is left to the caller, since quickSave shows a banner for it
// while quitting shows none.
bool PlayingState::saveIntoSlotInUse(float dayTimer, SaveKind kind) {
    if (view.saveManager.saveGame(view, dayTimer, kind)) return true;
    view.hud.showBanner(i18n::tr("save.failed", "⚠ Speichern fehlgeschlagen!"), kFailureColour);
    return false;
}

bool PlayingState::quickSave(float dayTimer) {
    if (!saveIntoSlotInUse(dayTimer, SaveKind::ByHand)) return false;
    view.hud.showBanner(i18n::tr("save.saved", "💾 Gespeichert"), kInfoColour);
    view.soundManager.play("complete");
    return true;
}

void PlayingState::quickLoad() {
    int const slot = view.quickLoadSlot();
    // Checked before anything is changed, so without a save to load the running activity goes on
    // undisturbed.
    if (slot < 0 || !view.saveManager.hasSave(slot)) {
        view.hud.showBanner(i18n::tr("save.none", "Kein Spielstand da"), kInfoColour);
        return;
    }
    // The activity ends with the game it belongs to.
    replaceWithIdle();
    // The same game as a load from the menu: a fresh one with the slot read
    // into it, on a play screen of its own. The game was played up to now,
    // so there is no absence to replay.
    if (!view.loadSavedGame(slot)) return;
    view.saveManager.takeSecondsSinceSave();
    // Runs only after a successful load, because it is handed the world and player that the load
    // put into the view.
    view.achievements.retroCheck(*view.world, *view.player);
    view.hud.showBanner(i18n::tr("save.loaded", "💾 Geladen"), kInfoColour);
    view.soundManager.play("complete");
    // Kept as the last statement: no member of this screen is used after the whole stack of states
    // has been replaced.
    view.states.replaceAll(makePlayingState(view));
}

// Needs a selected piece. The buttons are tried in the order rotate, remove, gate, and each hit
// returns at once, since its handler may change the selection or remove the object that the
// reference names.
void PlayingState::pressObjectBar(float x, float y) {
    WorldObject& object = *selected;
    float const b = objectButtonSize;
    // A piece that does not turn has no rotate test, so a press there falls through to the checks
    // below.
    if (turns(object.type)) {
        if (gui::square(rotateButtonPos.x, rotateButtonPos.y, b).contains(x, y)) {
            rotateSelected(object);
            return;
        }
    }
    if (gui::square(removeButtonPos.x, removeButtonPos.y, b).contains(x, y)) {
        removeSelected(object);
        return;
    }
    if (isGate(object.type) && gui::square(gateButtonPos.x, gateButtonPos.y, b).contains(x, y)) {
        toggleSelectedGate(object);
        return;
    }
    // A press beside the buttons only drops the selection; the next press is the first that
    // reaches the world again.
    select(nullptr);
}

// The selection moves to the piece named in the outcome, which need not be the old object, so the
// old reference is not used after turnPiece.
void PlayingState::rotateSelected(WorldObject& object) {
    TurnOutcome const turned = turnPiece(view, object);
    select(turned.piece);
    act(turned);
}

// The selection is cleared after the removal, so it does not go on pointing at a dismantled piece.
void PlayingState::removeSelected(WorldObject& object) {
    act(dismantlePiece(view, object));
    select(nullptr);
}

// Unlike rotating and removing, this leaves the selection alone, so the bar stays for the next
// press.
void PlayingState::toggleSelectedGate(WorldObject& object) { act(toggleGate(view, object)); }

bool PlayingState::pressPiecePanels(float x, float y) {
    auto step = [&](PanelArrows const& a, int* variant, int count) {
        // A panel whose arrow size is not positive takes no presses. Only the arrows count: a
        // press between them returns false and is offered to the next panel, then to the rest of
        // the screen.
        if (a.size <= 0.0f || y < a.top || y > a.top + a.height) return false;
        if (x >= a.leftX && x <= a.leftX + a.size)
            *variant = wrap(*variant + count - 1, count);
        else if (x >= a.rightX && x <= a.rightX + a.size)
            *variant = wrap(*variant + 1, count);
        else
            return false;
        view.soundManager.play("ui_click");
        return true;
    };
    return step(fenceArrows, &view.fenceVariant, kFencePieces) ||
           step(wallArrows, &view.wallVariant, std::max(1, wallPieceCount));
}

// An empty panel rectangle takes nothing. The scene dereferences player and world, which onTouch
// has checked before calling.
bool PlayingState::pressTutorialPanel(float x, float y) {
    HudLayout const& layout = view.hudLayout;
    if (layout.tutorialPanel.empty()) return false;
    Tutorial& tutorial = view.tutorial;
    TutorialScene const scene{*view.player, *view.world, view.saveManager, view.saveSlot};
    if (layout.tutorialPrevBtn.contains(x, y)) {
        tutorial.showPrev(scene);
        view.soundManager.play("btn_click");
        return true;
    }
    if (layout.tutorialNextBtn.contains(x, y)) {
        tutorial.showNext(scene);
        view.soundManager.play("btn_click");
        return true;
    }
    if (layout.tutorialToggleBtn.contains(x, y)) {
        // Expanding and closing the panel are written to the settings at once; turning its pages
        // is not.
        tutorial.expanded = !tutorial.expanded;
        view.soundManager.play("btn_click");
        saveSettings(view);
        return true;
    }
    if (layout.tutorialCloseBtn.contains(x, y)) {
        tutorial.hidden = true;
        view.soundManager.play("ui_close");
        saveSettings(view);
        return true;
    }
    // A press on the panel beside its buttons is still taken, so it does not act on the world
    // behind it.
    return layout.tutorialPanel.contains(x, y);
}

bool PlayingState::pressHotbar(float x, float y) {
    Player& player = *view.player;
    if (int const slot = view.hudLayout.hitHotbarSlot(x, y); slot >= 0) {
        // The first press selects a slot and a second one uses its item. An empty slot that is
        // already active is merely selected again.
        if (slot == player.activeSlot && hotbarEntry(player, slot) != kNoItem)
            useHotbarItem(slot);
        else
            player.activeSlot = slot;
        return true;
    }
    if (int const arrow = view.hudLayout.hitHotbarArrow(x, y); arrow >= 0) {
        // Adding kHotbarRows - 1 is one row back, so arrow 0 leads from row 0 to the last one.
        player.hotbarRow = wrap(player.hotbarRow + (arrow == 0 ? kHotbarRows - 1 : 1), kHotbarRows);
        return true;
    }
    return false;
}

// The first area hit wins, and the result says whether the press was taken; a false sends it on to
// pressWorld.
bool PlayingState::pressHudButton(float x, float y) {
    HUD& hud = view.hud;
    HudLayout const& layout = view.hudLayout;
    if (layout.hitFarmBtn(x, y)) {
        hud.farmMode = !hud.farmMode;
    } else if (layout.hitSkillsBtn(x, y)) {
        hud.skillsOpen = !hud.skillsOpen;
    } else if (layout.hitMinimapPlus(x, y)) {
        hud.minimapZoom = minimapZoomStep(hud.minimapZoom, 1);
    } else if (layout.hitMinimapMinus(x, y)) {
        hud.minimapZoom = minimapZoomStep(hud.minimapZoom, -1);
    } else if (layout.hitMinimap(x, y)) {
        // At the widest zoom there is nothing to pan, but the press is taken.
        minimapDragging = hud.minimapZoom > 1;
        // Both points start at the press: the last one feeds the pan of the next move, and the
        // down one decides on release whether the map recentres.
        minimapLastX = minimapDownX = x;
        minimapLastY = minimapDownY = y;
    } else if (layout.hitInventory(x, y)) {
        view.states.push(makeInventoryState(view));
    } else if (layout.hitCrafting(x, y)) {
        view.states.push(makeCraftingState(view, CraftingStation::HAND, nullptr, nullptr));
    } else if (layout.hitQuest(x, y)) {
        view.states.push(makeQuestLogState(view));
    } else if (layout.hitChar(x, y)) {
        view.states.push(makeCharacterState(view));
    } else if (layout.hitLog(x, y)) {
        view.states.push(makeMessageLogState(view));
    } else if (layout.hitPause(x, y)) {
        view.states.push(makePausedState(view));
    } else if (layout.hitExit(x, y)) {
        popups.open(exitDialogOpen);
    } else if (layout.hitSave(x, y)) {
        // The icon blinks for a save that reached the disk only.
        if (quickSave(clock.timeOfDay)) hud.saveIconTimer = HUD::kSaveIconSeconds;
    } else {
        return false;
    }
    return true;
}

// Reached only by a press that no overlay took. The swipe is armed first, then deer and wild sheep
// get their chance, and the rest goes to the activity.
void PlayingState::pressWorld(input::MotionEvent const& e) {
    float const x = e.x();
    float const y = e.y();
    HudLayout::Strip const& strip = view.hudLayout.hotbarStrip;
    // Without a drawn hotbar there is nothing to swipe.
    hotbarSwipe = strip.pitch > 0.0f && x >= strip.left && y >= strip.top;
    hotbarSwipeStartX = x;
    hotbarSwiped = false;
    // Returning before pressActive is set means that moving the finger after hitting an animal
    // starts no drag.
    if (pressDeer(x, y)) return;
    if (catchWildSheepAt(view, x, y)) return;

    pressActive = true;
    dragging = false;
    pressX = pointerX = x;
    pressY = pointerY = y;
    // Gathering and farming are broken off, so the press is handled by idle. Any other activity
    // keeps running and receives the press itself.
    if (activityIs("Gathering") || activityIs("Farming")) replaceWithIdle();
    // The call below needs an activity, so one is started when there is none.
    if (!subState) startIdle();
    subState->onTouch(e);
}

// Takes the first live deer under the press, in list order. True means a deer was hit, not that it
// is in reach, so a press on a distant deer does not fall through to the world.
bool PlayingState::pressDeer(float x, float y) {
    World& world = *view.world;
    Player const& player = *view.player;
    for (Creature* deer : world.wildlife.of(CreatureKind::Deer)) {
        if (deer->dead || !deer->hitTest(x, y, view.camera.x, view.camera.y)) continue;
        // The distance in tiles: 96 px with 32 px tiles is 3.0.
        float const d = std::hypot(deer->pixelX - player.pixelX, deer->pixelY - player.pixelY) /
                        static_cast<float>(world.tileSize);
        bool const debug = std::getenv("TARROW_DEBUG_TAP") != nullptr;
        if (d > kDeerReachTiles) {
            view.hud.showBanner(i18n::tr("combat.too_far", "Zu weit entfernt! Näher rangehen."), kTooFarColour);
            if (debug) std::printf("[TAP] → Reh getroffen, aber %.1f Felder entfernt (max %.1f)\n", d, kDeerReachTiles);
        } else {
            // Only the target is recorded here, by id rather than by pointer, and the timer starts
            // from zero; no blow falls in this method.
            deerTargetId = deer->id();
            deerAttackTimer = 0.0f;
            if (debug)
                std::printf("[TAP] → Reh angegriffen, Feld (%d,%d), Abstand %.1f Felder\n", deer->tileX, deer->tileY, d);
        }
        if (debug) std::fflush(stdout);
        return true;
    }
    return false;
}

bool PlayingState::onKeyDown(int key) {
    switch (key) {
    case input::kKeyEnter:
    case input::kKeySpace:
    case input::kKeyE:
        useWhatIsNear();
        return true;
    case input::kKeyF:
        view.hud.farmMode = !view.hud.farmMode;
        return true;
    case input::kKeyI:
        view.states.push(makeInventoryState(view));
        return true;
    case input::kKeyEscape:
        // Escape pauses when nothing was open to close. The back key reports false in that case
        // and leaves the decision to the caller.
        if (!closeOverlay()) view.states.push(makePausedState(view));
        return true;
    case input::kKeyBack:
        return closeOverlay();
    case input::kKeyF2:
        view.states.push(makeSlotSelectState(view, true));
        return true;
    case input::kKeyF5:
        quickSave(view.timeOfDay);
        return true;
    case input::kKeyF9:
        quickLoad();
        return true;
    default:
        return false;
    }
}

// Closes one layer per call, popups before the skills list, and reports whether anything was
// closed; Escape and back both depend on that answer.
bool PlayingState::closeOverlay() {
    if (popups.closeTop(view)) return true;
    // The skills list is the HUD's and outlives this screen, so it is no
    // popup of it; its button closes it without a sound, and so does a key.
    if (!view.hud.skillsOpen) return false;
    view.hud.skillsOpen = false;
    return true;
}

void PlayingState::useWhatIsNear() {
    // The cast also yields null when there is no activity at all, so the use keys do nothing
    // except while idle.
    auto* idle = dynamic_cast<IdleSubState*>(subState.get());
    if (!idle || !view.player || !view.world) return;
    Player const& player = *view.player;
    World& world = *view.world;
    struct Offset {
        int dx, dy;
    };
    Offset facing{0, 1};
    switch (player.faceDir) {
    case FaceDir::DOWN: facing = {0, 1}; break;
    case FaceDir::UP: facing = {0, -1}; break;
    case FaceDir::LEFT: facing = {-1, 0}; break;
    case FaceDir::RIGHT: facing = {1, 0}; break;
    }
    // The faced tile comes first and wins when several neighbours hold an object. An offset equal
    // to the faced one is just looked up twice.
    for (Offset o : {facing, Offset{0, -1}, Offset{-1, 0}, Offset{1, 0}}) {
        int const x = player.tileX + o.dx;
        int const y = player.tileY + o.dy;
        if (WorldObject const* object = world.objects.objectAt(x, y)) {
            idle->interact(object->type, x, y);
            return;
        }
    }
    view.hud.showBanner(i18n::tr("use.nothing", "Hier ist nichts zum Benutzen"), kInfoColour);
}

// A miss and an empty slot both return false, so the question is pushed only when there is an item
// to take out.
bool PlayingState::onRightClick(float x, float y) {
    if (!view.player) return false;
    int const slot = view.hudLayout.hitHotbarSlot(x, y);
    if (slot < 0) return false;
    ItemType const item = hotbarEntry(*view.player, slot);
    if (item == kNoItem) return false;
    // The dialog on top keeps the row from changing until the answer.
    view.states.push(makeTakeOutOfHotbarQuestion(view, slot, item));
    return true;
}

void PlayingState::announceAttack(WorldObject* building) { reportAttack(view, clock, building); }

}  // namespace game
