// The activity while nothing else runs. It does nothing per frame; a press on
// the world gives it one outcome (an activity to follow, a screen to open, an
// object picked for the build buttons), after which it reports done and the
// play screen takes the outcome on its next update.
#pragma once

#include <cstdint>
#include <memory>

#include "game/rule_outcome.h"
#include "game/substates/sub_state.h"
#include "game/view/game_state.h"

namespace game {

class GameView;
class WorldObject;
enum class ObjectType : int;

class IdleSubState : public SubStateBase {
public:
    explicit IdleSubState(GameView& view);

    void update(float dt) override;
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override;
    // Turns a press on the world into what it means there: walk, use an
    // object, fish, fill a can, open a farm tile, or nothing. False only for
    // a press it ignores: no down, a direction held, or a tile off the map.
    bool onTouch(input::MotionEvent const& e) override;
    // Stops the walk animation left over from the activity before.
    void onEnter() override;
    char const* name() const override { return "Idle"; }

    // Uses the object of that kind standing on tile (x, y) by the model's
    // rule (useObject) and takes up what it asks for.
    void interact(ObjectType type, int x, int y);
    // Empties a fish trap into the player's inventory (emptyFishTrap).
    void interactFishTrap(WorldObject& trap);
    // Sends the player to the walkable tile next to (x, y) nearest to it, to
    // use what stands on (x, y) on arrival. False, changing nothing, when no
    // such tile exists.
    bool walkToThenInteract(int x, int y);
    // Turns the player toward tile (x, y); up or down only when that is the
    // longer way, so equal distances and the own tile face sideways.
    void faceToward(int x, int y);

    // At most one of the three is filled, and only together with done. The
    // pick is read a frame later, after the day's jobs may have freed the
    // object: it is named by its id (WorldObject::id), 0 for none.
    std::unique_ptr<SubState> next;
    std::unique_ptr<GameState> pendingScreen;
    std::uint64_t selectedId = 0;
    GameView& view;

private:
    struct Press;

    // Plays a rule's sounds and takes up its screen or walk; a finished
    // outcome ends the activity.
    void act(RuleOutcome const& outcome);
    // The outcomes; each drops whatever another press left before.
    void follow(std::unique_ptr<SubState> activity);
    void openScreen(std::unique_ptr<GameState> screen);
    void walkTo(int x, int y);
    // A walk to (x, y) that uses what stands on (useX, useY) on arrival.
    void walkThenUse(int x, int y, int useX, int useY);
    // Beside the object's footprint, nearest to the player; no walk when no
    // tile there is walkable.
    void walkBesideObject(WorldObject const& object, int x, int y);
    // The pressed tile's farm screen when it is in reach, else a walk beside it.
    void farmTileOrWalk(Press const& p, bool inReach);

    // Picks what the press acts on, for the item in hand as it is now.
    void aim(Press& p);
    // The steps of a press after the gate; those that may let it pass say
    // true when they ended it.
    bool pressMerchant(Press const& p);
    void pressWater(Press const& p);
    bool pressWitheredCrop(Press const& p);
    bool pressInFarmMode(Press const& p);
    bool pressWithItem(Press& p);
    void pressFallback(Press const& p);

    // Placing and catching with the item in hand, by the model's item rules
    // (idle_place.cpp). placeOrCatch says true when a rule took the press.
    void layDockPlank(Press const& p);
    void setOutFishTrap(Press const& p);
    bool placeOrCatch(Press const& p);
};

}  // namespace game
