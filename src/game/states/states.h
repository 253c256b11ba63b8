// Factories of the game's screens and the few process-wide services of the
// menus. Each screen is a private class in its own file; a screen that tests
// and callers look into also implements a public face in its own header
// (FarmTileScreen in farm_tile_state.h, MerchantScreen in merchant_state.h,
// ...), reached by a dynamic_cast of the GameState.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/combat_rules.h"
#include "game/view/game_state.h"

namespace game {

class CraftManager;
class GameView;
class WorldObject;
enum class CraftingStation : int;
enum class ItemType : int;
enum class MerchantKind : int;
enum class ObjectType : int;

std::unique_ptr<GameState> makeSplashState(GameView& view);
std::unique_ptr<GameState> makeMenuState(GameView& view);
// The main menu with a banner the screen that leads there hands over (the
// way to the menu saved the game but not its copy in the automatic slot, all
// saves deleted). The game's own banners stay behind with it.
std::unique_ptr<GameState> makeMenuStateTelling(GameView& view, std::string banner, std::uint32_t colour);
std::unique_ptr<GameState> makePlayingState(GameView& view);
// Pushed by the play screen once when the player dies.
std::unique_ptr<GameState> makeGameOverState(GameView& view);
// The slot list: saveMode saves the running game into a slot kept by hand,
// otherwise a slot is loaded.
std::unique_ptr<GameState> makeSlotSelectState(GameView& view, bool saveMode);
std::unique_ptr<GameState> makeSettingsState(GameView& view);
// The language list; a tap switches the language and closes it.
std::unique_ptr<GameState> makeLanguageState(GameView& view);
// Placement mode for a new object of type, or for moving relocate (kept by
// its id: when it leaves the world the mode ends); fromStock: the opener took
// one placeable item already.
std::unique_ptr<GameState> makeBuildingState(GameView& view, ObjectType type, std::map<ItemType, int> cost,
                                             WorldObject* relocate, bool fromStock);

// The screen of farm tile (x, y), opened by a press on a field in farm mode.
std::unique_ptr<GameState> makeFarmTileState(GameView& view, int x, int y);

// The backpack.
std::unique_ptr<GameState> makeInventoryState(GameView& view);
// Crafting at a station; HAND with a null manager and object crafts by hand
// with the view's own manager.
std::unique_ptr<GameState> makeCraftingState(GameView& view, CraftingStation station, CraftManager* manager,
                                             WorldObject* stationObject);
std::unique_ptr<GameState> makeQuestLogState(GameView& view);
// A developer screen: the player figure enlarged, pixels marked with a brush,
// "Fertig" copies the marks to the clipboard.
std::unique_ptr<GameState> makePixelEditorState(GameView& view);
std::unique_ptr<GameState> makeCharacterState(GameView& view);
std::unique_ptr<GameState> makeMessageLogState(GameView& view);
// The player's skills, read only.
std::unique_ptr<GameState> makeSkillsState(GameView& view);
// The in-game menu over the play screen.
std::unique_ptr<GameState> makePausedState(GameView& view);
// A yes/no question: yes closes the dialog and then runs onYes (which may be
// empty), no only closes it.
std::unique_ptr<GameState> makeConfirmState(GameView& view, std::string text, std::function<void()> onYes);
// The question before slot 0..7 of the current hotbar row gives up the item
// it names; yes empties the slot.
std::unique_ptr<GameState> makeTakeOutOfHotbarQuestion(GameView& view, int slot, ItemType item);

// The screens a placed object opens when the player uses it. Those opened on
// an object keep it by id, so the day's jobs may take it away meanwhile.
// The repair panel of a broken building, of whatever kind.
std::unique_ptr<GameState> makeRepairState(GameView& view, WorldObject* building);
// The panel of a finished house: Move and Enter.
std::unique_ptr<GameState> makeHouseMenuState(GameView& view, WorldObject* house);
// The furnished room inside the house, over the whole view. Leaving it saves
// the game into the slot in use.
std::unique_ptr<GameState> makeHouseInteriorState(GameView& view, WorldObject* house);
std::unique_ptr<GameState> makeTeleporterState(GameView& view, WorldObject* teleporter);
std::unique_ptr<GameState> makeWellState(GameView& view, WorldObject* well);
std::unique_ptr<GameState> makeWindmillState(GameView& view, WorldObject* windmill);
std::unique_ptr<GameState> makeChestState(GameView& view, WorldObject* chest);
std::unique_ptr<GameState> makeSocketBenchState(GameView& view, WorldObject* bench);
std::unique_ptr<GameState> makeChickenCoopState(GameView& view, WorldObject* coop);
std::unique_ptr<GameState> makeCowBarnState(GameView& view, WorldObject* barn);
std::unique_ptr<GameState> makePigBarnState(GameView& view, WorldObject* barn);
std::unique_ptr<GameState> makeSheepPenState(GameView& view, WorldObject* pen);
std::unique_ptr<GameState> makeBeeHiveState(GameView& view, WorldObject* hive);
std::unique_ptr<GameState> makeHorseStableState(GameView& view, WorldObject* stable);
std::unique_ptr<GameState> makeMerchantState(GameView& view, MerchantKind kind);
std::unique_ptr<GameState> makeJobBoardState(GameView& view);
std::unique_ptr<GameState> makeQuestState(GameView& view);
// mineKind: 0 copper, 1 silver, 2 gold.
std::unique_ptr<GameState> makeMineState(GameView& view, int mineKind);
std::unique_ptr<GameState> makeArcadeState(GameView& view);
std::unique_ptr<GameState> makeSlotMachineState(GameView& view);
std::unique_ptr<GameState> makeMorrisState(GameView& view);
std::unique_ptr<GameState> makeBasketballState(GameView& view);
std::unique_ptr<GameState> makeAchievementState(GameView& view);
// A treasure chest used from hotbar slot 0..7 of the current row; the chest
// stays in the backpack until the screen decides its fate.
std::unique_ptr<GameState> makeTreasureOpenState(GameView& view, int hotbarSlot);
// A fight with one enemy. Exactly one of the callbacks runs when the fight
// ends, while the screen is still on top; then the screen pops itself. A
// maxHp or damage below 1 counts as 1.
std::unique_ptr<GameState> makeCombatState(GameView& view, std::string const& enemyName, int maxHp, int damage,
                                           unsigned color, EnemyType type, int level, bool enemyFirst,
                                           std::function<void()> onWin, std::function<void()> onFlee,
                                           std::function<void()> onLose);

// Applies the stored settings to the view; read once at start-up.
void loadSettings(GameView& view);
// Stores the view's current settings, all nine keys, and commits the store.
void saveSettings(GameView& view);

// The process-wide quit request of the main menu; it stays set until cleared.
bool menuQuitRequested();
void requestQuit();
void clearQuitRequest();

}  // namespace game
