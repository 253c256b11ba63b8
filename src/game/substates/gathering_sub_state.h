// Felling a tree, breaking a rock or an ore rock, picking a bush, a wild
// crop, a mushroom or a flower: the player swings (or crouches) in timed
// swings while a bar over the object fills; each completed swing is resolved
// by the rule of the object's kind (gathering_yields.cpp), which either lets
// the next swing start or ends the activity.
#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "game/items/item_type.h"
#include "game/skills.h"
#include "game/substates/sub_state.h"
#include "game/world/particle.h"

namespace game {

class GameView;
class WorldObject;

// The chance that picking a wild crop (or a flower) by hand, with no harvest
// tool in the hotbar, fails: from 0.45 (0.5) at GATHERING level 0 straight
// down to 0.08 (0.1) at level 100 and beyond.
float noToolFailureChance(bool flower, int gatheringLevel);

class GatheringSubState : public SubStateBase {
public:
    // For the object covering tile (x, y); nothing happens before the first
    // update. The object is looked up afresh whenever it is needed.
    GatheringSubState(GameView& view, int x, int y);

    // One frame: pose, bar progress, and at the end of a swing its outcome.
    // Ends silently when the object is gone or falling.
    void update(float dt) override;
    // The hit and progress bar over the object.
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override;
    // Lowers the tool and straightens the figure; facing and swing progress
    // stay as they were.
    void onExit() override;
    char const* name() const override { return "Gathering"; }

    // Tool checks read the 40 hotbar slots, and a slot counts only while
    // the player still holds its item; the pickaxe tier also looks in the
    // backpack.
    bool hasTool(ItemType tool) const;
    bool hasAnyAxe() const;
    bool hasAnyMineTool() const;
    bool hasTier2MineTool() const;
    bool hasAnyHarvestTool() const;
    // 0 (none) to 4 (gold), from every pickaxe and mining hammer held.
    int pickaxeTier() const;
    // Seconds of one swing at the object as the hotbar is now; 1.2 with no
    // object on the target tile.
    float gatherDuration() const;

    // A burst of chips from the object's tile, yFrac of a tile down from its
    // top, flying away from the player.
    void spawnChips(ParticleKind kind, int count, float yFrac);
    // Wears the first listed tool found in the hotbar, only that one. When
    // it breaks: its banner, the activity is done, and true.
    bool wearFirstTool(std::initializer_list<ItemType> tools);
    bool wearFirstTool(std::span<ItemType const> tools);
    // Resolves a completed swing at the object; true lets the next swing
    // start, false ends the activity.
    bool finishHit(WorldObject& object);

    GameView& view;
    int targetX;
    int targetY;
    float swingTime = 0.0f;  // seconds into the current swing
    float missFlash = 0.0f;  // seconds the bar still shows a miss
    int refusals = 0;        // swings an ore rock refused for too weak a pickaxe
    // What this activity has gained from its object, for the final banner.
    int woodTotal = 0;
    int coneTotal = 0;
    int stoneTotal = 0;
    int flintTotal = 0;
    int ironOreTotal = 0;
    int oreTotal = 0;
    int berryTotal = 0;
    int fiberTotal = 0;
    // The last level-up of a tree, rock or bush, told with its final banner.
    std::string levelUpText;

private:
    // The kind rules; each returns what finishHit returns.
    bool hitTree(WorldObject& tree);
    bool hitFir(WorldObject& fir);
    bool hitBroadleaf(WorldObject& tree);
    bool hitRock(WorldObject& rock);
    bool hitOreRock(WorldObject& rock);
    bool hitBush(WorldObject& bush);
    bool pickWildCrop(WorldObject& plant);
    bool pickMushroom(WorldObject& mushroom);
    bool pickFlower(WorldObject& flower);

    // Shared pieces of the rules.
    // Fir and broadleaf trees want an axe: without one the activity stops.
    bool stopWithoutAxe();
    // An axe's blow at a tree misses by the woodcutting chance: true when it did.
    bool axeMissed(WorldObject& tree);
    // A blow that landed on a tree: one hit off, the thud and a few chips.
    void chopped(WorldObject& tree);
    // A blow that landed on a rock: one hit off, the knock and a few chips.
    void struck(WorldObject& rock, ParticleKind chips);
    void miss(std::string const& text, bool wobble, WorldObject& object);
    void wobbleAfterHit(WorldObject& tree);
    void fall(WorldObject& tree);
    // A wild crop or flower picked by hand may fail (see noToolFailureChance);
    // the roll is drawn with a harvest tool too. True, with its banner, when
    // it failed.
    bool failedByHand(bool tool, bool flower);
    // The end of a single-swing pick: its banner, a level-up at once as its
    // own banner, the plant gone until it comes back after respawnFrom plus
    // up to respawnSpread seconds. Returns false, the activity's end.
    bool endPick(WorldObject& plant, std::string const& banner, std::string const& levelUp, float respawnFrom,
                 float respawnSpread);
    // Experience whose level-up is kept for the final banner.
    void xpForFinal(SkillType skill, int amount);
    // Experience whose level-up shows at once as its own banner.
    void xpNow(SkillType skill, int amount);
    std::string levelUpSuffix() const;
    // Removes the object and queues its kind to come back after seconds.
    void removeAndRespawn(WorldObject& object, float seconds);
};

}  // namespace game
