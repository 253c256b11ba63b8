// The play screen: the screen that runs the game. It sits at the bottom of
// the stack while a game is played and keeps simulating under menus and
// panels; its update fixes the order in which everything advances within a
// frame. Declared here because the screen's own parts (playing_*.cpp: input,
// drawing, overlays, fights, outcomes, weather) and tests read and set its
// fields; the activities and the HUD's drawing see none of it.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/craft_manager.h"
#include "game/gui/rect.h"
#include "game/hud.h"
#include "game/play_step.h"
#include "game/rule_outcome.h"
#include "game/save_manager.h"
#include "game/states/play_effects.h"
#include "game/substates/sub_state.h"
#include "game/view/game_state.h"
#include "game/view/panel_screen.h"

namespace game {

class Creature;
class GameView;
class WorldObject;

class PlayingState : public GameState {
public:

    // The two arrows of a build panel, drawn as squares on one row.
    struct PanelArrows {
        float leftX = 0.0f;
        float rightX = 0.0f;
        float top = 0.0f;
        float size = 0.0f;  // 0 while the panel is hidden
        float height = 0.0f;
    };
    // The exit dialog's save-and-quit and cancel buttons.
    struct ExitButtons {
        float saveX = 0.0f;
        float cancelX = 0.0f;
        float top = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };

    explicit PlayingState(GameView& view);
    ~PlayingState() override;

    void update(float dt) override;
    // Moves the player by the keys or stick, a drag on the world, or what is
    // left of a slide on the ice; keeps tile, facing, walk flag and camera.
    void updateMovement(float dt);
    // Whether the player's box at world pixel (x, y) touches walkable tiles
    // only; a rider passes rocks and bushes.
    bool posFree(float x, float y);
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override;
    // Every touch is the play screen's: a press goes to the first of the
    // open dialog, the build buttons, the piece panels, the tutorial panel,
    // the hotbar, the HUD buttons and, failing all, the world.
    bool onTouch(input::MotionEvent const& e) override;
    // Use, farm mode, backpack, pause and the save slots; false for keys
    // the play screen has no use for.
    bool onKeyDown(int key) override;
    // Asks whether to take the item under the pointer out of the hotbar.
    bool onRightClick(float x, float y) override;
    void onEnter() override;
    char const* name() const override { return "Playing"; }

    // A second tap on the selected hotbar slot (0..7 of the current row):
    // the model's rule, then its sound and screen.
    void useHotbarItem(int slot);
    // The model's attack report (reportAttack) on this screen's clock.
    void announceAttack(WorldObject* building);
    // The object of the build buttons while it is still in the world. A
    // selection whose object has gone (removed, or its world replaced by a
    // new game or a load) is dropped here; whoever reads it asks this.
    WorldObject* selectedObject();
    // Makes object the one whose build buttons show (null: none).
    void select(WorldObject* object);
    // The 14 cloud shadows of this play screen, somewhere over the map.
    void seedClouds();
    // Clouds drift, and rain, snow and autumn leaves follow the world's
    // weather; purely visual, in screen or world pixels as each list says.
    void updateWeatherParticles(float dt);
    // Prints age and fade; on snow cover the walking player and the hunting
    // wolves and bears leave new ones.
    void updateFootprints(float dt);
    // Replays the absence since the loaded save and queues its banners.
    void applyOfflineProgress(float seconds);
    // The fight the model finds in reach (fightInReach) opens the combat
    // screen, whose callbacks settle it (settleFight). True when a fight was
    // opened.
    bool startPredatorCombat();
    // Opens the combat screen for the fight; its end is settled by the model.
    void openFight(FightRequest const& fight);
    // One blow at the deer the player tapped (strikeDeer); the target is
    // dropped when the hunt is over.
    void performAttackDeer(Creature* deer);

    GameView& view;
    // The clock, the timers and the teleport's fade, which the play step runs.
    PlayClock clock;
    bool exitDialogOpen = false;
    // The dialogs Escape and Back close before anything else: the exit dialog.
    PopupStack popups;
    // Rectangles of the last draw for the next press; a hidden button has
    // size 0 or lies far off the view.
    PanelArrows fenceArrows;
    PanelArrows wallArrows;
    int wallPieceCount = 6;  // pieces the wall panel offers: 8, or 4 for the wall gate
    ExitButtons exitButtons;
    std::unique_ptr<SubState> subState;
    // The object whose build buttons show. Whoever sets it sets selectedId
    // too (select() does both), so that a selection whose object has left
    // the world is noticed and dropped (selectedObject()).
    WorldObject* selected = nullptr;
    std::uint64_t selectedId = 0;
    float objectButtonSize = 0.0f;
    gui::Point rotateButtonPos;  // top-left corners of the build bar's buttons
    gui::Point removeButtonPos;
    gui::Point gateButtonPos;
    float pulsePhase = 0.0f;  // 0..1
    // The held press on the world, which steers the player; set by input.
    bool pressActive = false;
    bool dragging = false;  // the press has moved beyond 8 px
    float pressX = 0.0f;    // screen pixels where the press went down
    float pressY = 0.0f;
    float pointerX = 0.0f;  // screen pixels
    float pointerY = 0.0f;
    // Route of drag walking around what blocks the straight way, first step
    // first. For the same target tile it is planned again at most every
    // quarter second: a search is the dearest part of a frame.
    std::vector<std::pair<int, int>> dragPath;
    float dragRepathTimer = 0.0f;
    int dragPathTargetX = -1;
    int dragPathTargetY = -1;
    // Momentum from skating on the frozen lake, world pixels a second.
    float iceVelocityX = 0.0f;
    float iceVelocityY = 0.0f;
    std::vector<Drop> rain;  // screen pixels
    std::vector<Drop> snow;  // screen pixels
    std::vector<Leaf> leaves;
    std::vector<Footprint> footprints;
    // The hunted deer by its id (Creature::id), 0 for none: the creature step
    // may free it and place a newcomer in its memory.
    std::uint64_t deerTargetId = 0;
    // A press on the zoomed-in minimap pans it instead of walking.
    bool minimapDragging = false;
    float minimapLastX = 0.0f;
    float minimapLastY = 0.0f;
    float minimapDownX = 0.0f;
    float minimapDownY = 0.0f;
    float deerAttackTimer = 0.0f;
    // A press that went down at the hotbar may switch its row by a sideways
    // swipe, once per press.
    bool hotbarSwipe = false;
    bool hotbarSwiped = false;
    float hotbarSwipeStartX = 0.0f;
    float animTime = 0.0f;
    float footprintTimer = 0.0f;
    std::vector<Cloud> clouds;
    bool cloudsSeeded = false;

private:
    // The steps of a frame, in the order update runs them.
    void actOnPlayStep(PlayStep const& step);
    void runWeather(float dt);
    // The world's own frame: its objects, respawns, population and rabbits.
    void runWorld(float dt);
    // The creatures' step (advanceCreatures): its sounds, then the fight it
    // found; true when a fight opened and took over the frame.
    bool runCreatures(float dt);
    // Horses, wild chickens and sheep, the animals set down, birds and fish.
    void runAnimals(float dt);
    // The crafting step (advanceCrafting) and its sounds.
    void runCrafting(float dt);
    // The player's step (advancePlayer); a death opens the game-over screen.
    void runPlayerFrame(float dt);
    // Plays what a rule told back: its sounds, then the screen it asked for.
    void act(RuleOutcome const& outcome);
    // Makes a fresh idle activity current and enters it.
    void startIdle();
    bool activityIs(char const* name) const;
    // The activity gets onExit and gives way to a fresh, entered idle one.
    void replaceWithIdle();
    void moveByAxis(float ax, float ay, float dt);
    void coast(float dt);
    void dragWalk(float dt);
    // Follows dragPath, planning it first when due; true when the player moved.
    bool followDragRoute(float targetX, float targetY, float step, float dt);
    // Keeps the player's tile under the middle of its pixel position.
    void updatePlayerTile();
    void centreCamera();
    void updateActivity(float dt);
    // The guard dog's step (advanceGuardDog) and its bark.
    void runGuardDog(float dt);
    // The next blow at the tapped deer, every 1.2 s while it is about.
    void runDeerAttack(float dt);
    void finishActivity(std::unique_ptr<SubState> finished);
    // The steps of a press; those that may let it pass say true when they
    // took it.
    void pressExitDialog(float x, float y);
    void pressObjectBar(float x, float y);
    bool pressPiecePanels(float x, float y);
    bool pressTutorialPanel(float x, float y);
    bool pressHotbar(float x, float y);
    bool pressHudButton(float x, float y);
    void pressWorld(input::MotionEvent const& e);
    // A living deer under the press becomes the target when within reach;
    // true when the press landed on one.
    bool pressDeer(float x, float y);
    // The build bar's buttons on the selected object.
    void rotateSelected(WorldObject& object);
    void removeSelected(WorldObject& object);
    void toggleSelectedGate(WorldObject& object);
    // Escape and Back: the top popup closes, else the HUD's skills list;
    // false when neither was open.
    bool closeOverlay();
    // Enter, space or E: the first object beside the player gets used.
    void useWhatIsNear();
    // Saves the game as the kind says (the slot in use, with an empty name,
    // first); a failed save says so in a banner. True when it reached the disk.
    bool saveIntoSlotInUse(float dayTimer, SaveKind kind);
    // The same, telling the player of success too (F5, the HUD button).
    bool quickSave(float dayTimer);
    // F9: the game saved in the slot in use, played on a new play screen as
    // a load from the menu plays it.
    void quickLoad();
    // What is drawn over the HUD, in this order. Each stores the rectangles
    // of what it drew; the wall panel also holds the wall piece selector to
    // the pieces it offers.
    void drawFenceBuildHUD(gfx::Canvas& canvas, gfx::Paint& paint);
    void drawWallBuildHUD(gfx::Canvas& canvas, gfx::Paint& paint);
    void drawObjectBar(gfx::Canvas& canvas, gfx::Paint& paint);
    void drawTeleportEffect(gfx::Canvas& canvas, gfx::Paint& paint);
    void drawExitDialog(gfx::Canvas& canvas, gfx::Paint& paint);
};

}  // namespace game
