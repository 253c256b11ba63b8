// The one object that owns a running game: registry and recipes, world,
// player, HUD, managers, sound, saves and the screen stack. Every screen,
// substate and factory reaches the game through it.
#pragma once

#include <memory>
#include <string>

#include "game/achievements.h"
#include "game/craft_manager.h"
#include "game/game_state_manager.h"
#include "game/hud.h"
#include "game/items/item_registry.h"
#include "game/items/item_type.h"
#include "game/job_board.h"
#include "game/player.h"
#include "game/recipe_book.h"
#include "game/quest_manager.h"
#include "game/save_manager.h"
#include "game/sound_manager.h"
#include "game/tutorial.h"
#include "game/virtual_joystick.h"
#include "game/world/world.h"

namespace game {

enum class FarmAction : int { Till = 0, Plant = 1, Water = 2, Harvest = 3 };

class GameView {
public:
    GameView();
    ~GameView();
    GameView(GameView const&) = delete;
    GameView& operator=(GameView const&) = delete;

    void onResize(float w, float h);
    void resetWorld();
    void recreateWorld(int w, int h);
    void hookInventoryLog();

    void update(float dt);
    void draw(gfx::Canvas& canvas, gfx::Paint& paint);
    bool onTouch(input::MotionEvent const& e);
    bool onKeyDown(int key);
    bool onKeyUp(int key);
    bool onRightClick(float x, float y);
    bool onScroll(float amount, float x, float y);

    void requestFarmAction(int x, int y, FarmAction action, ItemType seed);
    bool takeFarmActionRequest(int* x, int* y, FarmAction* action, ItemType* seed);
    void requestTeleport(int x, int y);
    bool takeTeleportRequest(int* x, int* y);

    void dumpState() const;
    // Renders the screen stack into a PNG `width` pixels wide.
    bool captureThumbnail(std::string const& path, int width);

    int saveSlot = 0;
    float timeOfDay = 0.0f;
    float pendingTimeOfDay = -1.0f;
    bool darknessEnabled = true;
    float dayLength = 2400.0f;
    int fenceVariant = 0;
    int wallVariant = 0;
    float viewWidth = 0.0f;
    float viewHeight = 0.0f;
    float uiUnit = 0.0f;
    int tileSize = 48;
    bool initialized = false;
    bool virtualStick = false;  // the on-screen stick setting
    ItemRegistry itemRegistry;
    std::unique_ptr<RecipeBook> recipeBook;
    std::unique_ptr<World> world;
    std::unique_ptr<Player> player;
    HUD hud;
    VirtualJoystick joystick;
    Tutorial tutorial;
    CraftManager craftManager;
    SoundManager soundManager;
    AchievementManager achievements;
    QuestManager quests;
    JobBoard jobBoard;
    SaveManager saveManager;
    GameStateManager states;

    bool farmRequestPending = false;
    int teleportX = 0;
    int teleportY = 0;
    bool teleportPending = false;
    int farmRequestX = 0;
    int farmRequestY = 0;
    FarmAction farmRequestAction = FarmAction::Till;
    ItemType farmRequestSeed = kNoItem;

private:
    void newPlayer();
};

// True when a play screen is anywhere on the stack.
bool isPlaying(GameView& view);

}  // namespace game
