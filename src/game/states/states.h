// Factories of the game's screens and the few process-wide services of the
// menus. Each screen is a private class in its own file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/combat_rules.h"
#include "game/gui/rect.h"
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
// The tile a farm tile screen belongs to; false for any other screen.
bool farmTileOf(GameState const& screen, int* x, int* y);
// One row of a farm tile screen: its text, whether it acts, and where it was
// last drawn (all 0 before the first draw).
struct FarmTileRow {
    std::string label;
    bool acts = false;
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
};
// The rows of a farm tile screen, top to bottom; false for any other screen.
bool farmTileRowsOf(GameState const& screen, std::vector<FarmTileRow>* rows);
// Builds a farm tile screen's list as its next frame does, without drawing;
// returns how many rows it has (0 for any other screen).
std::size_t rebuildFarmTileRows(GameState& screen);

// The backpack.
std::unique_ptr<GameState> makeInventoryState(GameView& view);
// What a backpack screen holds now; false for any other screen.
struct InventoryShown {
    int sortMode = 1;  // 0 type order, 1 by name, 2 by count
    int category = 0;
    int selectedItem = -1;
    int chosenSlot = -1;
    int pendingDeleteType = -1;
    int pendingDeleteCount = 0;
    float gridOffset = 0.0f;
    std::vector<std::pair<ItemType, int>> items;  // the list the last draw showed
};
bool inventoryOf(GameState const& screen, InventoryShown* shown);
// Crafting at a station; HAND with a null manager and object crafts by hand
// with the view's own manager.
std::unique_ptr<GameState> makeCraftingState(GameView& view, CraftingStation station, CraftManager* manager,
                                             WorldObject* stationObject);
std::unique_ptr<GameState> makeQuestLogState(GameView& view);
// A developer screen: the player figure enlarged, pixels marked with a brush,
// "Fertig" copies the marks to the clipboard.
std::unique_ptr<GameState> makePixelEditorState(GameView& view);
// The pixel editor's marks as (column, row); false for any other screen.
bool pixelEditorMarksOf(GameState const& screen, std::set<std::pair<int, int>>* marks);
// The clipboard text of the marks: a header with their number, then one
// "(x,y)" line per mark, by row, then column.
std::string markedPixelsText(std::set<std::pair<int, int>> const& marked);
std::unique_ptr<GameState> makeCharacterState(GameView& view);
std::unique_ptr<GameState> makeMessageLogState(GameView& view);
// The player's skills, read only.
std::unique_ptr<GameState> makeSkillsState(GameView& view);
// The in-game menu over the play screen.
std::unique_ptr<GameState> makePausedState(GameView& view);
// A yes/no question: yes closes the dialog and then runs onYes (which may be
// empty), no only closes it.
std::unique_ptr<GameState> makeConfirmState(GameView& view, std::string text, std::function<void()> onYes);

// The screens a placed object opens when the player uses it. Those opened on
// an object keep it by id, so the day's jobs may take it away meanwhile.
// The repair panel of a broken building, of whatever kind.
std::unique_ptr<GameState> makeRepairState(GameView& view, WorldObject* building);
// The panel of a finished house: Move and Enter.
std::unique_ptr<GameState> makeHouseMenuState(GameView& view, WorldObject* house);
// The furnished room inside the house, over the whole view. Leaving it saves
// the game into the slot in use.
std::unique_ptr<GameState> makeHouseInteriorState(GameView& view, WorldObject* house);
// What a house room is doing and where its buttons were last drawn (all 0
// before the first draw); false for any other screen.
struct HouseRoomLook {
    int selectedPiece = -1;
    int movingPiece = -1;
    int placingType = -1;  // an ItemType, -1 for none
    float avatarX = 0.0f, avatarY = 0.0f;
    float targetX = -1.0f, targetY = -1.0f;
    bool walking = false;
    int facing = 0;  // a FaceDir
    float walkPhase = 0.0f;
    float roomX = 0.0f, roomY = 0.0f, cellSize = 1.0f;
    struct Button {
        int type = -1;  // an ItemType for a sidebar button
        float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
    };
    Button exit, rotate, move, takeBack;
    std::vector<Button> sidebar;
};
bool houseRoomOf(GameState const& screen, HouseRoomLook* look);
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
// What a fight was opened with.
struct CombatSetup {
    std::string enemyName;
    int maxHp = 1;
    int damage = 1;
    unsigned color = 0;
    EnemyType type = EnemyType::Wolf;
    int level = 1;
    bool enemyFirst = false;
    std::function<void()> onWin;
    std::function<void()> onFlee;
    std::function<void()> onLose;
};
// What an opener handed to these screens; false for any other screen.
bool craftingOf(GameState const& screen, CraftingStation* station, CraftManager** manager, std::uint64_t* stationId);
bool buildingOf(GameState const& screen, ObjectType* type, std::map<ItemType, int>* cost, std::uint64_t* relocateId,
                bool* fromStock);
// What a placement mode shows: the hover tile (-1, -1 before the first
// touch), the last check and its refusal text, the fence turn, and its
// buttons as last drawn; false for any other screen.
struct BuildingShown {
    int hoverX = -1;
    int hoverY = -1;
    bool canPlace = false;
    int rotation = 0;
    std::string message;
    gui::Rect confirm;
    gui::Rect cancel;
    gui::Rect rotate;
};
bool buildingShownOf(GameState const& screen, BuildingShown* shown);
bool merchantOf(GameState const& screen, MerchantKind* kind);
// What a merchant screen shows: the tab (0 buy, 1 sell, 2 recipes), the chip,
// the scroll of the current tab, the fling, the dialog, the recipe flash, and
// the rectangles and rows of the last draw; false for any other screen.
struct MerchantShown {
    int tab = 0;
    int category = 0;
    float scroll = 0.0f;
    float maxScroll = 0.0f;
    float velocity = 0.0f;
    bool dialogOpen = false;
    bool dialogBuy = true;
    ItemType dialogItem = static_cast<ItemType>(-1);  // none
    int dialogPrice = 0;
    int dialogQty = 1;
    int dialogMax = 1;
    float flashTimer = 0.0f;
    std::string flashText;
    float headerTop = 0.0f;  // the header's lines stand below it
    float unit = 0.0f;       // the panel's interface unit
    float listTop = 0.0f;
    float listHeight = 0.0f;
    gui::Rect panel;
    gui::Rect tabs[3];
    gui::Rect minus, plus, max, confirm, cancel;
    std::vector<gui::Rect> rows;     // the current tab's shown rows
    std::vector<ItemType> rowItems;  // their items (a recipe's output)
};
bool merchantShownOf(GameState const& screen, MerchantShown* shown);
bool mineOf(GameState const& screen, int* mineKind);
bool treasureSlotOf(GameState const& screen, int* hotbarSlot);
// The fight's setup, callbacks included; null for any other screen.
CombatSetup const* combatOf(GameState const& screen);
// The running fight of a combat screen; null for any other screen.
Combat* fightOf(GameState& screen);

// Applies the stored settings to the view; read once at start-up.
void loadSettings(GameView& view);
// Stores the view's current settings, all nine keys, and commits the store.
void saveSettings(GameView& view);

// The process-wide quit request of the main menu; it stays set until cleared.
bool menuQuitRequested();
void requestQuit();
void clearQuitRequest();

}  // namespace game
