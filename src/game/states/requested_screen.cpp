// Turns a rule's screen request into its factory call.
#include "game/states/requested_screen.h"

#include <utility>

#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"

namespace game {

// Each kind reads only the request fields its factory takes, so a rule asking for a screen has to
// fill just those: Crafting needs the station, the craft manager and the object, FarmTile needs x
// and y, Mine and TreasureOpen need the index. A new kind needs a case here, or it falls through
// to the null at the end.
std::unique_ptr<GameState> makeRequestedScreen(GameView& view, ScreenRequest const& r) {
    switch (r.kind) {
    case ScreenKind::None: return nullptr;
    case ScreenKind::Building: return makeBuildingState(view, r.objectType, {}, r.object, r.fromStock);
    case ScreenKind::Repair: return makeRepairState(view, r.object);
    case ScreenKind::HouseMenu: return makeHouseMenuState(view, r.object);
    case ScreenKind::Teleporter: return makeTeleporterState(view, r.object);
    case ScreenKind::Well: return makeWellState(view, r.object);
    case ScreenKind::Windmill: return makeWindmillState(view, r.object);
    case ScreenKind::Chest: return makeChestState(view, r.object);
    case ScreenKind::SocketBench: return makeSocketBenchState(view, r.object);
    case ScreenKind::ChickenCoop: return makeChickenCoopState(view, r.object);
    case ScreenKind::CowBarn: return makeCowBarnState(view, r.object);
    case ScreenKind::PigBarn: return makePigBarnState(view, r.object);
    case ScreenKind::SheepPen: return makeSheepPenState(view, r.object);
    case ScreenKind::BeeHive: return makeBeeHiveState(view, r.object);
    case ScreenKind::HorseStable: return makeHorseStableState(view, r.object);
    case ScreenKind::Crafting: return makeCraftingState(view, r.station, r.craftManager, r.object);
    case ScreenKind::FarmTile: return makeFarmTileState(view, r.x, r.y);
    case ScreenKind::Merchant: return makeMerchantState(view, r.merchant);
    case ScreenKind::JobBoard: return makeJobBoardState(view);
    case ScreenKind::Quest: return makeQuestState(view);
    case ScreenKind::Mine: return makeMineState(view, r.index);
    case ScreenKind::Arcade: return makeArcadeState(view);
    case ScreenKind::SlotMachine: return makeSlotMachineState(view);
    case ScreenKind::Morris: return makeMorrisState(view);
    case ScreenKind::Basketball: return makeBasketballState(view);
    case ScreenKind::Achievements: return makeAchievementState(view);
    case ScreenKind::TreasureOpen: return makeTreasureOpenState(view, r.index);
    case ScreenKind::GameOver: return makeGameOverState(view);
    }
    // Reached only by a kind value that matches no case; the caller gets null, as for None.
    return nullptr;
}

bool openPanelRequest(GameView& view, OverlayPanel& panel) {
    // The request is swapped for an empty one before the screen is made, so one press opens one
    // screen and a second call finds no leftover to open again.
    ScreenRequest const request = std::exchange(panel.requested, ScreenRequest{});
    if (!request.wanted()) return false;
    view.states.push(makeRequestedScreen(view, request));
    return true;
}

bool handlePanelTouch(GameView& view, OverlayPanel& panel, input::MotionEvent const& event, WorldObject* object) {
    // The touch comes first because it may be what sets panel.requested. The result says only
    // whether the panel took the touch, not whether a screen was opened.
    bool const handled = panel.handleTouch(event, object);
    openPanelRequest(view, panel);
    return handled;
}

void playOutcomeSounds(GameView& view, RuleOutcome const& outcome) {
    // Null entries are skipped, so an outcome may leave places in its list unused.
    for (char const* sound : outcome.sounds)
        if (sound) view.soundManager.play(sound);
}

}  // namespace game
