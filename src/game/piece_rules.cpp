/*
 * Turns standing pieces through their shapes, takes them down and works gates. A shape is a pair
 * of object kind and fenceDir; nextShape folds the pair into one running index, adds one and
 * splits it again. turnPiece then either changes the direction in place or replaces the object, so
 * a caller must go on with outcome.piece and not with the reference it passed in.
 */
#include "game/piece_rules.h"

#include <algorithm>

#include "game/game_model.h"
#include "game/kinds/object_kinds.h"
#include "game/player.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr int kFenceShapes = 8;
constexpr int kWallShapes = 6;
constexpr std::uint32_t kPickedUpColour = 0xffc8d2a0u;

// The remainder in 0..n-1 also for a negative value.
int wrap(int value, int n) {
    // In C++ -1 % 8 is -1; adding n makes it 7, a valid shape index.
    int const r = value % n;
    return r < 0 ? r + n : r;
}

}  // namespace

ItemType pieceItem(ObjectType kind) {
    // The family decides, not the table's item alone, and this is what keeps dismantlePiece from
    // taking down other kinds.
    KindFamily const family = kindInfo(kind).family;
    bool const piece = family == KindFamily::Fence || family == KindFamily::Wall || family == KindFamily::TeslaCoil;
    return piece ? kindInfo(kind).item : kNoItem;
}

void nextShape(ObjectType kind, int dir, ObjectType* nextKind, int* nextDir) {
    if (isWallPiece(kind)) {
        bool const iron = kind == ObjectType::WALL_IRON || kind == ObjectType::WALL_IRON_CORNER;
        bool const corner = kind == ObjectType::WALL_IRON_CORNER || kind == ObjectType::WALL_BRICK_CORNER;
        // Indices 0 and 1 are straight, 2 to 5 corners. A straight wall with dir 1 gives 1 + 0 + 1
        // = 2, the corner with dir 0; a corner with dir 3 gives 6, which wraps to the straight
        // wall with dir 0. The material stays the same throughout.
        int const shape = wrap(wrap(dir, kWallShapes) + (corner ? 2 : 0) + 1, kWallShapes);
        if (shape < 2) {
            *nextKind = iron ? ObjectType::WALL_IRON : ObjectType::WALL_BRICK;
            *nextDir = shape;
        } else {
            *nextKind = iron ? ObjectType::WALL_IRON_CORNER : ObjectType::WALL_BRICK_CORNER;
            *nextDir = shape - 2;
        }
        return;
    }
    // The base is where each kind starts in the cycle: fence at 0, corner at 2, gate at 6. A gate
    // with dir 1 gives 1 + 6 + 1 = 8, which wraps to the plain fence with dir 0.
    int const base = kind == ObjectType::FENCE_CORNER ? 2 : kind == ObjectType::GATE ? 6 : 0;
    int const shape = wrap(wrap(dir, kFenceShapes) + base + 1, kFenceShapes);
    if (shape < 2) {
        *nextKind = ObjectType::FENCE;
        *nextDir = shape;
    } else if (shape < 6) {
        *nextKind = ObjectType::FENCE_CORNER;
        *nextDir = shape - 2;
    } else {
        *nextKind = ObjectType::GATE;
        *nextDir = shape - 6;
    }
}

TurnOutcome turnPiece(GameModel& game, WorldObject& piece) {
    TurnOutcome outcome;
    outcome.playSound("ui_click");
    outcome.piece = &piece;
    World& world = *game.world;
    ObjectType kind = piece.type;
    int dir = piece.fenceDir;
    nextShape(piece.type, piece.fenceDir, &kind, &dir);
    // With the kind unchanged the object itself stays, so pointers to it remain valid.
    if (kind == piece.type) {
        piece.fenceDir = dir;
        return outcome;
    }
    // Everything the replacement needs is read before the removal, since `piece` must not be used
    // after it.
    int const x = piece.x();
    int const y = piece.y();
    int const health = piece.buildingHealth;
    bool const wall = isWallPiece(piece.type);
    world.objects.remove(&piece);
    WorldObject* next = world.objects.add(kind, x, y);
    next->fenceDir = dir;
    next->constructionDaysLeft = 0;
    // The old health is carried over, capped at the new kind's maximum, so turning a wall does not
    // repair it.
    if (wall) next->buildingHealth = std::min(health, buildingMaxHealth(kind));
    outcome.piece = next;
    return outcome;
}

RuleOutcome dismantlePiece(GameModel& game, WorldObject& piece) {
    RuleOutcome outcome;
    // The item is looked up while the piece still exists; the banner needs it after the removal.
    ItemType const item = pieceItem(piece.type);
    if (item == kNoItem) return outcome;
    Player& player = *game.player;
    Player::Reason reason(player, i18n::tr("log.dismantle", "Abgebaut"));
    game.world->objects.remove(&piece);
    player.addItem(item, 1);
    outcome.playSound("item_place");
    game.hud.showBanner(i18n::tr("build.picked_up", "{{what}} aufgehoben", {{"what", itemName(item)}}),
                        kPickedUpColour);
    return outcome;
}

RuleOutcome toggleGate(GameModel& game, WorldObject& gate) {
    RuleOutcome outcome;
    // The new state is worked out once, so the sound matches it even though setGateOpen has
    // changed the gate by then.
    bool const open = !gate.gateOpen();
    game.world->objects.setGateOpen(gate, open);
    outcome.playSound(open ? "ui_open" : "ui_close");
    return outcome;
}

}  // namespace game
