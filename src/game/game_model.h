// The running game without its window: registry and recipes, world, player,
// the HUD's state, the managers, saves, the play settings and the two
// one-slot requests through which screens hand work back to the play screen.
// Rules, the day change and the save procedures work on this; the game view
// adds the screens, sound and input on top.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/achievements.h"
#include "game/companion_cat.h"
#include "game/craft_manager.h"
#include "game/day_change.h"
#include "game/hud.h"
#include "game/items/item_registry.h"
#include "game/items/item_type.h"
#include "game/job_board.h"
#include "game/player.h"
#include "game/quest_manager.h"
#include "game/recipe_book.h"
#include "game/save_manager.h"
#include "game/tutorial.h"
#include "game/camera.h"
#include "game/world/particle.h"
#include "game/world/world.h"

namespace game {

enum class FarmAction : int { Till = 0, Plant = 1, Water = 2, Harvest = 3 };

// The clock `seconds` of a day `fromDayLength` long moved to the same time of
// day in a day `toDayLength` long; whole days ahead stay whole days ahead.
// A time before the end of its day stays before the end of the new one.
float sameTimeOfDay(float seconds, float fromDayLength, float toDayLength);

class GameModel {
public:
    // The saves store is opened in dataDir; four quest offers are drawn.
    explicit GameModel(std::string const& dataDir);
    GameModel(GameModel const&) = delete;
    GameModel& operator=(GameModel const&) = delete;
    virtual ~GameModel() = default;

    struct ViewSize {
        float width = 0.0f;
        float height = 0.0f;
    };
    // What the model needs of a window, for the saves: a picture of the
    // screens as a PNG `width` pixels wide (false: none was written), and the
    // size of the picture the camera fills. Without a window there is no
    // picture and the view has no size.
    virtual bool captureThumbnail(std::string const& path, int width);
    virtual ViewSize viewSize() const { return {}; }

    // A fresh game in place: new world, player and recipe book, the clock at
    // the morning (morningTimeOfDay), no particles, an empty HUD; nothing of
    // an earlier game carries over (day 1, no hand crafting, no jobs, fresh
    // quest offers, no achievements, no absence to replay, the tutorial at
    // its first step, a line of play whose own state no slot holds yet);
    // then the starter kit booked in the message log.
    void resetWorld();
    // Starts the game saved in the slot, as every way of loading does: a
    // fresh game (resetWorld) with the slot read into it, its time of day in
    // timeOfDay and its saves going where SaveManager::slotToSaveInto says.
    // False, with the running game untouched, when the slot holds no save.
    bool loadSavedGame(int slot);
    // A new game that no save holds yet, saving into the first empty hand
    // slot, or into the automatic slot alone when every hand slot is used.
    void startNewGame();
    // Replaces only the world, by one of w x h tiles at the current tile size.
    void recreateWorld(int w, int h);
    // Books every inventory change of the player in the message log.
    void hookInventoryLog();

    // One-slot requests: a second request before the first is taken replaces
    // it; a take with nothing waiting leaves the out-parameters untouched.
    void requestFarmAction(int x, int y, FarmAction action, ItemType seed);
    bool takeFarmActionRequest(int* x, int* y, FarmAction* action, ItemType* seed);
    void requestTeleport(int x, int y);
    bool takeTeleportRequest(int* x, int* y);

    // The day length in use: the setting, never below a minute.
    float dayLengthInUse() const;
    // Sets the day length (the settings' slider) and keeps the time of day:
    // the clock moves to the same share of the new day, so no day passes or
    // comes back. A running play screen takes the moved clock at its next
    // frame.
    void setDayLength(float seconds);
    // 06:00, a quarter into the day in use: where a new game's clock starts,
    // and a loaded one whose saved time lies past the day in use.
    float morningTimeOfDay() const;

    int saveSlot = 0;
    // Who this game is across its saves (newGameId): drawn for a new game,
    // taken from the slot by a load, stored by every save.
    std::string gameId;
    // The slot the game was last read from, until it is saved into saveSlot;
    // -1 for a new game.
    int loadedFromSlot = -1;
    // The slot F9 reads back: a game continued from the automatic slot is
    // the one there until it is first saved into its own slot. -1 when that
    // slot holds no state of this line of play (a new game not saved yet, a
    // row it has not reached).
    int quickLoadSlot() const;
    // A scene run (--state) stages a game to look at one screen: it is saved
    // only when the player asks, never of its own accord. A fresh game
    // (resetWorld, and so every load) is a real one again.
    bool savesOnRequestOnly = false;
    // The exit dialog's save-and-quit reached the disk: the shut-down makes
    // no second save of the game.
    bool savedForQuit = false;
    // The time of day of the game in the view: a new game's start (the
    // morning, morningTimeOfDay), the saved one after a load, and the play
    // screen's clock while it runs. A play screen starts its clock here; one
    // already running takes a time from pendingTimeOfDay (a staged scene) at
    // its next frame.
    float timeOfDay = kNewGameTimeOfDay;
    float pendingTimeOfDay = -1.0f;
    bool darknessEnabled = true;
    float dayLength = 2400.0f;
    int tileSize = 48;
    ItemRegistry itemRegistry;
    std::unique_ptr<RecipeBook> recipeBook;
    std::unique_ptr<World> world;
    Camera camera;  // where the view looks on the world
    std::unique_ptr<Player> player;
    HUD hud;
    CompanionCat cat;
    Tutorial tutorial;
    CraftManager craftManager;
    AchievementManager achievements;
    QuestManager quests;
    JobBoard jobBoard;
    SaveManager saveManager;
    std::vector<Particle> particles;

    bool farmRequestPending = false;
    int teleportX = 0;
    int teleportY = 0;
    bool teleportPending = false;
    int farmRequestX = 0;
    int farmRequestY = 0;
    FarmAction farmRequestAction = FarmAction::Till;
    ItemType farmRequestSeed = kNoItem;

protected:
    // A new world of the start size at the current tile size.
    void newWorld();
    // A new player on the start tile, its inventory booked in the log.
    void newPlayer();
};

}  // namespace game
