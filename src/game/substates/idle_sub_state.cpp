/*
 * Turns a press on the world into what the play screen should run next. onTouch gathers tile,
 * ground, object and item in hand into a Press, aim settles which object is meant, and a chain of
 * steps then tries the press in a fixed order. The first step that takes it ends the chain, so the
 * order is the priority between trading, placing, fishing, farming, using and walking. Activities
 * and screens go through follow and openScreen, which clear the other results and set done.
 */
#include "game/substates/idle_sub_state.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "game/banner_colours.h"
#include "game/fishing_rods.h"
#include "game/hotbar.h"
#include "game/items/building_item.h"
#include "game/kinds/object_kinds.h"
#include "game/object_use.h"
#include "game/placing_rules.h"
#include "game/states/states.h"
#include "game/substates/farming_sub_state.h"
#include "game/substates/fishing_sub_state.h"
#include "game/substates/idle_press.h"
#include "game/substates/walking_sub_state.h"
#include "game/view/game_view.h"
#include "game/watering_cans.h"
#include "game/world/object_index.h"
#include "game/world/tile_key.h"
#include "game/world/world.h"
#include "gfx/input.h"
#include "i18n/i18n.h"

namespace game {

namespace {

using input::kActionDown;
using input::kActionPointerDown;

// Read once: the console lines of every press are for chasing a tap that
// went somewhere unexpected, and the variable does not change in a run.
bool tapDebug() {
    // Only the presence of the variable counts, so setting it to 0 turns the lines on as well.
    static bool const on = std::getenv("TARROW_DEBUG_TAP") != nullptr;
    return on;
}

bool isFarmSoil(TileType t) { return t == TileType::Tilled || t == TileType::Planted || t == TileType::Ripe; }

// Wider than farm soil by grass and dirt, the bare ground on which farm mode may till or offer a
// sprinkler.
bool isField(TileType t) { return t == TileType::Grass || t == TileType::Dirt || isFarmSoil(t); }

bool isFishTrap(ObjectType t) { return t == ObjectType::FISH_TRAP_SALMON || t == ObjectType::FISH_TRAP_CRAB; }

bool isWateringCan(ItemType item) {
    for (ItemType can : allWateringCans())
        if (can == item) return true;
    return false;
}

bool holdsSprinklerItem(Player const& player) {
    for (ItemType item : {ItemType::SPRINKLER, ItemType::COPPER_SPRINKLER, ItemType::SILVER_SPRINKLER,
                          ItemType::BRASS_SPRINKLER, ItemType::GOLD_SPRINKLER})
        if (holds(player, item)) return true;
    return false;
}

}  // namespace


float drawnRowsAbove(ObjectType type) { return kindInfo(type).drawnAbove; }

namespace {

// The nearest object below the empty tile (x, y) whose picture covers the
// point fy down that tile (a crown, roof or lamp drawn over the rows above
// its own tiles), with *row set to the row a tap finds it on in column x. A
// tree still growing is drawn lower than its grown picture and is reached on
// its own tiles only.
WorldObject* objectDrawnOver(World& world, int x, int y, float fy, int* row) {
    // With a reach of 2.1 and a top row of 10 the picture starts at 7.9, so a press 0.95 down row
    // 7 still hits it, three rows up. A taller picture would need a larger limit here.
    constexpr int kFarthest = 3;  // rows; the tallest picture reaches 2.1
    for (int below = y + 1; below <= y + kFarthest && below < world.height; ++below) {
        WorldObject* o = world.objects.objectAt(x, below);
        // A falling object is passed over, and the search goes on in the rows below it.
        if (!o || o->falling) continue;
        int top = below;
        TileArea const area = tapArea(o->type, o->x(), o->y());
        // Only rectangles holding this tile count, so a part of the area in another column cannot
        // raise the top row used here.
        for (int i = 0; i < area.count; ++i)
            if (area.rects[i].contains(x, below)) top = std::min(top, area.rects[i].y0);
        if (top <= y) continue;
        float const reach =
            isFamily(o->type, KindFamily::Tree) && o->growthStage < 4 ? 0.0f : drawnRowsAbove(o->type);
        // Rows grow downward. With top 5 and reach 0.5 the picture starts at 4.5: a press at 4.3
        // lies above it and is skipped, one at 4.6 hits.
        if (static_cast<float>(y) + fy < static_cast<float>(top) - reach) continue;
        *row = below;
        return o;
    }
    return nullptr;
}

}  // namespace

// A press on an empty tile reaches what the player sees there: the picture
// of an object standing below that covers the point, else the object just
// above when it blocks (the figure stands in front of tall objects and hides
// their foot). An item to place, or farm mode on soil, keeps the press on
// the tile itself.
void IdleSubState::aim(Press& p) {
    World& world = *view.world;
    // Starts again from the pressed tile, because pressWithItem aims the same press a second time.
    p.targetX = p.tx;
    p.targetY = p.ty;
    p.target = p.object;
    bool const onTile = isPlaceable(p.hand) || (view.hud.farmMode && isFarmSoil(p.ground));
    if (!onTile && !p.object) {
        // The row is written only on a hit, so a miss leaves targetY on the pressed row.
        if (WorldObject* covering = objectDrawnOver(world, p.tx, p.ty, p.fy, &p.targetY)) {
            p.target = covering;
        } else if (p.ty > 0) {
            WorldObject* above = world.objects.objectAt(p.tx, p.ty - 1);
            if (above && !world.ground.isWalkable(p.tx, p.ty - 1, false, false)) {
                p.targetY = p.ty - 1;
                p.target = above;
            }
        }
    }
    // With a target the distance is taken to the object itself, which may lie on other tiles than
    // the one pressed.
    p.nextToTarget = p.target ? world.objects.isAdjacentToObject(*p.target, p.px, p.py) : p.nextTo();
}

IdleSubState::IdleSubState(GameView& view) : view(view) {}

void IdleSubState::update(float) {}

void IdleSubState::draw(gfx::Canvas&, gfx::Paint&) {}

void IdleSubState::onEnter() {
    if (view.player) view.player->walking = false;
}

bool IdleSubState::onTouch(input::MotionEvent const& e) {
    if (e.action != kActionDown && e.action != kActionPointerDown) return false;
    if (view.joystick.axisX != 0.0f || view.joystick.axisY != 0.0f) return false;
    // The steps below use both pointers without testing them again, so this gate has to come
    // first.
    if (!view.world || !view.player) return false;
    World& world = *view.world;
    Player& player = *view.player;

    Press p;
    p.sx = e.x();
    p.sy = e.y();
    view.camera.screenToTile(p.sx, p.sy, world.tileSize, p.tx, p.ty);
    if (p.tx < 0 || p.ty < 0 || p.tx >= world.width || p.ty >= world.height) return false;
    // With tile size 32, camera y 100 and a press at y 50, the point is 150 / 32 = 4.6875 rows
    // down; in row 4 that gives 0.6875. The clamp keeps rounding from leaving the range 0..1.
    p.fy = std::clamp((p.sy + view.camera.y) / static_cast<float>(world.tileSize) - static_cast<float>(p.ty), 0.0f, 1.0f);
    p.px = player.tileX;
    p.py = player.tileY;
    p.object = world.objects.objectAt(p.tx, p.ty);
    p.ground = world.ground.tileAt(p.tx, p.ty);
    p.hand = itemInHand(player);
    // Reads the object, ground, hand and player tile, so it must follow all of these assignments.
    aim(p);

    if (tapDebug()) {
        std::printf("[TAP] Feld (%d,%d) Boden=%d Objekt=%s begehbar=%d Figur=(%d,%d) Ackermodus=%d inHand=%s\n", p.tx,
                    p.ty, static_cast<int>(p.ground), p.target ? objectTypeId(p.target->type) : "-",
                    world.ground.isWalkable(p.tx, p.ty, false, false) ? 1 : 0, p.px, p.py, view.hud.farmMode ? 1 : 0,
                    p.hand != kNoItem ? itemInfo(p.hand).id : "-");
        std::fflush(stdout);
    }

    // Comes before the item and farm steps, so a press on a merchant reaches him even with an item
    // to place in hand.
    if (pressMerchant(p)) return true;
    // Must stay ahead of the general water step, which would take the same press for fishing or
    // filling a can.
    if (p.hand == ItemType::DOCK_PLANK && holds(player, p.hand) && p.ground == TileType::Water) {
        layDockPlank(p);
        return true;
    }
    // Unlike the plank, a trap in hand takes the press on whatever ground it falls; the rule
    // behind setOutFishTrap decides the rest.
    if (p.hand == ItemType::BUILDING_FISH_TRAP_SALMON || p.hand == ItemType::BUILDING_FISH_TRAP_CRAB) {
        setOutFishTrap(p);
        return true;
    }
    if (p.ground == TileType::Water) {
        pressWater(p);
        return true;
    }
    // Not tied to farm mode: a withered plot opens its farm screen with the mode off too.
    if (pressWitheredCrop(p)) return true;
    if (view.hud.farmMode && pressInFarmMode(p)) return true;
    if (pressWithItem(p)) return true;
    pressFallback(p);
    return true;
}

// The press counts as taken even when no free tile lies beside the merchant; then no walk starts
// and the activity goes on.
bool IdleSubState::pressMerchant(Press const& p) {
    if (!p.target || !isMerchant(p.target->type)) return false;
    if (p.nextToTarget)
        interact(p.target->type, p.targetX, p.targetY);
    else
        walkBesideObject(*p.target, p.targetX, p.targetY);
    return true;
}

void IdleSubState::pressWater(Press const& p) {
    Player& player = *view.player;
    if (p.object && isFishTrap(p.object->type)) {
        if (p.within(1)) {
            faceToward(p.tx, p.ty);
            interactFishTrap(*p.object);
            return;
        }
        // When no tile beside the trap can be walked to, the press goes on as an ordinary one on
        // water.
        if (walkToThenInteract(p.tx, p.ty)) return;
    }

    bool const rodInHand = isFishingRod(p.hand) && holds(player, p.hand);
    bool const canInHand = isWateringCan(p.hand) && holds(player, p.hand);
    // A rod in hand fishes, and so does a rod found by bestRod unless a watering can is in hand.
    // Holding a can is thus how a player who also owns a rod gets to fill it.
    if (rodInHand || (!canInHand && bestRod(player))) {
        if (p.within(2)) {
            faceToward(p.tx, p.ty);
            follow(std::make_unique<FishingSubState>(view, p.tx, p.ty));
        } else {
            walkToThenInteract(p.tx, p.ty);
        }
        return;
    }

    // The can to fill is the one bestWateringCan picks, which need not be the one in hand.
    std::optional<ItemType> const can = bestWateringCan(player);
    if (!can) {
        view.hud.showBanner(i18n::tr("fishing.need_rod", "🎣 Angelrute in die Hotbar legen!"), kInfoColour);
    } else if (p.within(2)) {
        faceToward(p.tx, p.ty);
        fillWateringCan(view, *can);
    } else {
        walkToThenInteract(p.tx, p.ty);
    }
}

bool IdleSubState::pressWitheredCrop(Press const& p) {
    World const& world = *view.world;
    auto const plot = world.farmTiles.find(tileKey(p.tx, p.ty));
    if (plot == world.farmTiles.end() || plot->second.state != FarmState::WITHERED) return false;
    farmTileOrWalk(p, p.within(1));
    return true;
}

// Fruit trees and sprinklers are tried before the ground, so they answer whatever soil they stand
// on. False hands the press on to the item in hand and the fallback.
bool IdleSubState::pressInFarmMode(Press const& p) {
    World& world = *view.world;
    Player& player = *view.player;
    // A fruit tree answers on its crown and trunk: two columns, three rows
    // up from its anchor.
    for (auto const& o : world.objects.all()) {
        if (!isFruitTree(o->type)) continue;
        // An anchor at (10, 20) answers on columns 10 to 11 and rows 18 to 20. The farm screen is
        // opened for the pressed tile, not for the anchor.
        if (p.tx < o->x() || p.tx > o->x() + 1 || p.ty < o->y() - 2 || p.ty > o->y()) continue;
        farmTileOrWalk(p, p.nextTo());
        return true;
    }
    for (auto const& o : world.objects.all()) {
        if (!isSprinkler(o->type) || o->x() != p.tx || o->y() != p.ty) continue;
        farmTileOrWalk(p, p.within(1));
        return true;
    }

    if (!isField(p.ground)) return false;
    if (p.nextTo()) {
        faceToward(p.tx, p.ty);
        auto const plot = world.farmTiles.find(tileKey(p.tx, p.ty));
        // Null stands for ground that has no farm plot recorded yet.
        FarmTile const* tile = plot != world.farmTiles.end() ? &plot->second : nullptr;
        std::optional<FarmChoice> const choice = determineFarmAction(p.ground, tile, player);
        bool const bare = p.ground == TileType::Grass || p.ground == TileType::Dirt;
        // Has to be tested before tilling, which would start at once and leave no chance to choose
        // the sprinkler.
        if (bare && !p.object && holdsSprinklerItem(player)) {
            // The screen offers setting a sprinkler as well as tilling.
            openScreen(makeFarmTileState(view, p.tx, p.ty));
        } else if (choice && choice->action == FarmAction::Till) {
            // Tilling starts at once, without the screen.
            follow(std::make_unique<FarmingSubState>(view, p.tx, p.ty, FarmAction::Till, std::nullopt));
        } else if (isFarmSoil(p.ground)) {
            openScreen(makeFarmTileState(view, p.tx, p.ty));
        }
        // A field next to the player ends the press even when no branch above applied, so it does
        // not go on to placing.
        return true;
    }
    // Soil is worked from a neighbouring tile. If none can be reached, or the ground is bare, the
    // player walks onto the tile itself, with no use on arrival.
    if (isFarmSoil(p.ground) && walkToThenInteract(p.tx, p.ty)) return true;
    if (world.ground.isWalkable(p.tx, p.ty, false, false)) {
        walkTo(p.tx, p.ty);
        return true;
    }
    // A field that cannot be walked on, such as one under a blocking object, is left to the later
    // steps.
    return false;
}

void IdleSubState::farmTileOrWalk(Press const& p, bool inReach) {
    if (inReach) {
        faceToward(p.tx, p.ty);
        openScreen(makeFarmTileState(view, p.tx, p.ty));
    } else {
        // The result is not needed: without a tile to stand on the press is spent, and done stays
        // unset.
        walkToThenInteract(p.tx, p.ty);
    }
}

bool IdleSubState::pressWithItem(Press& p) {
    if (placeOrCatch(p)) return true;
    // Reached only when no item rule took the press. It may go on, end here, or go on with an
    // empty hand.
    switch (afterNothingPlaced(view, p.hand)) {
    case NothingPlaced::NotPlaceable: return false;
    case NothingPlaced::Swallowed: return true;
    case NothingPlaced::HandCleared: break;
    }
    p.hand = kNoItem;
    // An item to place had kept the press on its tile; with the hand empty it may now mean a crown
    // or roof drawn there. The fallback then acts on this new target, which is why the press is
    // passed by reference.
    aim(p);
    return false;
}

// Last step: use a target within reach, walk beside one further off, or walk to the bare tile. On
// a blocked tile without a target nothing happens and done stays unset.
void IdleSubState::pressFallback(Press const& p) {
    World& world = *view.world;
    if (p.target && p.nextToTarget) {
        interact(p.target->type, p.targetX, p.targetY);
    } else if (p.target) {
        walkBesideObject(*p.target, p.targetX, p.targetY);
    } else if (world.ground.isWalkable(p.tx, p.ty, false, false)) {
        // The route is computed here for the printed length only; the walk plans its own in
        // onEnter.
        if (tapDebug()) {
            std::printf("[TAP] → gehen nach (%d,%d), Weg %zu Felder\n", p.tx, p.ty,
                        world.ground.findPath(p.px, p.py, p.tx, p.ty).size());
            std::fflush(stdout);
        }
        walkTo(p.tx, p.ty);
    } else if (tapDebug()) {
        std::printf("[TAP] → nichts: Feld nicht begehbar und kein Objekt\n");
        std::fflush(stdout);
    }
}

bool IdleSubState::walkToThenInteract(int x, int y) {
    Player const& player = *view.player;
    int ax = 0, ay = 0;
    if (!view.world->ground.findAdjacentWalkable(x, y, player.tileX, player.tileY, ax, ay)) return false;
    walkThenUse(ax, ay, x, y);
    return true;
}

// The qualifier is needed, since inside the class the plain name finds this member and hides the
// free function.
void IdleSubState::faceToward(int x, int y) { game::faceToward(*view.player, x, y); }

void IdleSubState::follow(std::unique_ptr<SubState> activity) {
    pendingScreen.reset();
    selectedId = 0;
    next = std::move(activity);
    done = true;
}

void IdleSubState::openScreen(std::unique_ptr<GameState> screen) {
    next.reset();
    selectedId = 0;
    pendingScreen = std::move(screen);
    done = true;
}

void IdleSubState::walkTo(int x, int y) { follow(std::make_unique<WalkingSubState>(view, x, y)); }

void IdleSubState::walkBesideObject(WorldObject const& object, int x, int y) {
    Player const& player = *view.player;
    int ax = 0, ay = 0;
    if (view.world->ground.findAdjacentWalkableForObject(object, player.tileX, player.tileY, ax, ay))
        walkThenUse(ax, ay, x, y);
}

void IdleSubState::walkThenUse(int x, int y, int useX, int useY) {
    // The walk's own target is the tile to stand on; the tile to use travels in the interact
    // fields, set before follow takes ownership.
    auto walk = std::make_unique<WalkingSubState>(view, x, y);
    walk->hasInteractTarget = true;
    walk->interactX = useX;
    walk->interactY = useY;
    follow(std::move(walk));
}

}  // namespace game
