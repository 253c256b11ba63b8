/*
 * Advances the game frame by frame: the clock and weather first, then the player's movement and
 * activity, then the world, its creatures and animals, crafting and the player's own step.
 * Movement and activity run side by side, so the keys can move the player while farming goes on.
 * One activity at a time is held in subState; when it is done, its results decide whether a
 * selection, a screen, another activity or plain idling follows. The player's pixel position
 * leads, and the tile and the camera are worked out from it after a move.
 */
#include "game/states/playing_state.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "core/rng.h"
#include "game/catching.h"
#include "game/day_change.h"
#include "game/states/states.h"
#include "game/substates/farming_sub_state.h"
#include "game/substates/idle_sub_state.h"
#include "game/substates/walking_sub_state.h"
#include "game/view/calendar_colours.h"
#include "game/view/game_view.h"
#include "game/world/calendar.h"
#include "gfx/canvas.h"

namespace game {

namespace {

constexpr float kWalkTilesPerSecond = 5.0f;
constexpr float kSkateFactor = 2.2f;
// Together with kIceStopSpeed this sets how long a slide lasts: from 352 pixels a second the speed
// drops below 0.5 after 79 frames.
constexpr float kIceDecayPerFrame = 0.92f;
constexpr float kIceStopSpeed = 0.5f;
constexpr float kDragStopTiles = 0.4f;     // closer than this to the pointer the player stands
constexpr float kDragSideSlide = 0.3f;     // least share of the smaller axis worth sliding along
constexpr float kDragRepathSeconds = 0.25f;
constexpr float kDeerBlowSeconds = 1.2f;

// Keeps a figure's top-left corner on the map's tiles.
float clampToMap(float p, int tiles, float t) {
    // The inner max keeps the upper bound from falling below zero on an empty map, which
    // std::clamp does not allow. With 50 tiles of 32 pixels the range is 0 to 1568.
    return std::clamp(p, 0.0f, static_cast<float>(std::max(0, tiles - 1)) * t);
}

// The fight screen is recognised by the text its name() returns, so renaming that state would
// silently make this false.
bool topIsCombat(GameView const& view) {
    GameState const* top = view.states.top();
    return top && std::strcmp(top->name(), "Combat") == 0;
}

}  // namespace

// The clock goes on from the model's: a new game's start or the loaded time
// of day, whichever way the game was entered.
PlayingState::PlayingState(GameView& view) : view(view) { clock.timeOfDay = view.timeOfDay; }

PlayingState::~PlayingState() = default;

void PlayingState::onEnter() {
    view.soundManager.playMusic("game");
    if (!view.player || !view.world) return;
    Player& player = *view.player;
    // The view outlives any player it holds; this screen may not.
    GameView& game = view;
    player.skills.onLevelUp = [&game](SkillType, int level) { game.achievements.onSkillLevelUp(level); };
    // On a second entry an activity may still be running; it gets its onExit before it is
    // destroyed, and the screen starts over from idle.
    if (subState) subState->onExit();
    subState.reset();
    startIdle();
    World& world = *view.world;
    // The HUD's day is the source here: the world's day and season are both set from it, so the
    // two agree before the absence is replayed below.
    world.day = view.hud.day;
    world.season = season::fromDay(view.hud.day);
    view.camera.centerOn(world, player.pixelX, player.pixelY, view.viewWidth, view.viewHeight);
    if (!cloudsSeeded) {
        cloudsSeeded = true;
        seedClouds();
    }
    // Taken, not read: a second entry after the same load replays nothing.
    applyOfflineProgress(view.saveManager.takeSecondsSinceSave());
    giveStarterSeeds(view);
}

void PlayingState::startIdle() {
    subState = std::make_unique<IdleSubState>(view);
    subState->onEnter();
}

void PlayingState::update(float dt) {
    if (!view.player || !view.world) return;
    // Called for its side effect: a selection whose object has gone is dropped before the frame's
    // steps run.
    selectedObject();
    actOnPlayStep(advancePlay(view, clock, dt, {.fightOpen = topIsCombat(view), .inView = view.states.top() == this}));
    view.cat.update(dt, view.player->pixelX, view.player->pixelY, *view.world);
    pulsePhase = std::fmod(pulsePhase + dt, 1.0f);
    // The darkness is shared state outside this class, so it is written each frame, and set to
    // zero when darkness is switched off, lest the last night's value linger.
    night::currentDarkness = view.darknessEnabled ? night::darkness(view.hud.dayFraction) : 0.0f;
    runWeather(dt);
    updateMovement(dt);
    updateActivity(dt);
    runWorld(dt);
    // Creatures move and bite only while the game is in view; a fight takes
    // over the rest of the frame.
    if (view.states.top() == this && runCreatures(dt)) return;
    // From here on the steps are skipped in the frame that opens a fight, and resume with the next
    // update.
    runAnimals(dt);
    runGuardDog(dt);
    runDeerAttack(dt);
    runCrafting(dt);
    animTime += dt;
    updateWeatherParticles(dt);
    updateFootprints(dt);
    updateParticles(view.particles, dt);
    runPlayerFrame(dt);
}

void PlayingState::actOnPlayStep(PlayStep const& step) {
    if (step.autosaveDue) saveAutomatically(view, clock.timeOfDay);
}

void PlayingState::runWeather(float dt) {
    World& world = *view.world;
    world.weather.advanceSky(dt, world.season);
}

void PlayingState::runWorld(float dt) {
    World& world = *view.world;
    view.waveClock = advanceWaveClock(view.waveClock, dt);
    world.updateObjects(dt);
    world.updateRespawn(dt);
    world.updatePopulation(dt);
    runRabbits(view, dt);
}

bool PlayingState::runCreatures(float dt) {
    CreatureStep const step = advanceCreatures(view, core::rng(), clock, dt);
    // The outcome's sounds and screen come before the fight, so the combat screen is pushed last
    // and ends up on top.
    act(step.outcome);
    if (!step.fight.wanted()) return false;
    openFight(step.fight);
    return true;
}

void PlayingState::runAnimals(float dt) {
    World& world = *view.world;
    runHorses(view, dt);
    runWildChickens(view, dt);
    runWildSheep(view, dt);
    world.herd.updateRoamingAnimals(dt);
    world.critters.updateDecoBirds(world.surroundings(), world.rng, dt);
    world.critters.updateJumpingFish(world.surroundings(), world.rng, dt,
                                     {view.camera.x, view.camera.y, view.viewWidth, view.viewHeight});
}

void PlayingState::runCrafting(float dt) {
    for (char const* sound : advanceCrafting(view, core::rng(), dt)) view.soundManager.play(sound);
}

void PlayingState::runPlayerFrame(float dt) {
    // The game-over screen is pushed over this one, which stays on the stack beneath it.
    if (advancePlayer(view, clock, dt)) view.states.push(makeGameOverState(view));
}

void PlayingState::runGuardDog(float dt) { act(advanceGuardDog(view, dt)); }

void PlayingState::runDeerAttack(float dt) {
    if (deerTargetId == 0) return;
    // The deer is looked up anew each frame and the pointer is not kept, since the creature may
    // have been freed since the last blow.
    Creature* const deer = view.world->wildlife.byId(deerTargetId);
    if (!deer) {
        deerTargetId = 0;
    } else if (deer->dead) {
        deerTargetId = 0;
        deerAttackTimer = 0.0f;
    } else {
        deerAttackTimer -= dt;
        if (deerAttackTimer > 0.0f) return;
        performAttackDeer(deer);
        // The timer is set afresh and not added to, so the time by which a frame overshot is lost:
        // blows come 1.2 seconds apart plus up to one frame.
        deerAttackTimer = kDeerBlowSeconds;
    }
}

void PlayingState::updateActivity(float dt) {
    if (!subState) {
        startIdle();  // a waiting farm request waits one frame more
        return;
    }
    int x = 0, y = 0;
    FarmAction action = FarmAction::Till;
    ItemType seed = kNoItem;
    // Asked before the current activity gets its update, so a farm request interrupts whatever is
    // running, even another farm job. Taking the request and starting the job use up this frame;
    // the new activity is first updated in the next one.
    if (view.takeFarmActionRequest(&x, &y, &action, &seed)) {
        auto farming = std::make_unique<FarmingSubState>(view, x, y, action,
                                                         seed == kNoItem ? std::nullopt : std::optional<ItemType>(seed));
        subState->onExit();
        subState = std::move(farming);
        subState->onEnter();
        return;
    }
    subState->update(dt);
    if (!subState->isDone()) return;
    // Moved out of the member so that finishActivity can install a successor while it still reads
    // the results of the finished activity. Those results are read after onExit, so an activity's
    // onExit must leave them in place.
    std::unique_ptr<SubState> finished = std::move(subState);
    finished->onExit();
    finishActivity(std::move(finished));
}

void PlayingState::finishActivity(std::unique_ptr<SubState> finished) {
    // A walk towards something ends by using it: a fresh idle activity is made to interact with
    // the object at the target tile, as if the player had pressed it on arrival. The object is
    // looked up only now because it may have changed or gone during the walk.
    if (auto* walk = dynamic_cast<WalkingSubState*>(finished.get()); walk && walk->hasInteractTarget) {
        startIdle();
        WorldObject const* object = view.world->objects.objectAt(walk->interactX, walk->interactY);
        if (!object) return;  // water or soil: the next press acts there
        // The cast is unchecked and holds only because startIdle has just put an IdleSubState
        // there; nothing that replaces subState may come between.
        auto& fresh = static_cast<IdleSubState&>(*subState);
        fresh.interact(object->type, walk->interactX, walk->interactY);
        if (fresh.pendingScreen) {
            view.states.push(std::move(fresh.pendingScreen));
        } else if (fresh.next) {
            // The follow-up is moved to a local first: fresh refers to the object subState owns,
            // so it is destroyed by the assignment below and must not be touched after it.
            std::unique_ptr<SubState> next = std::move(fresh.next);
            fresh.onExit();
            subState = std::move(next);
            subState->onEnter();
        }
        return;
    }
    auto* idle = dynamic_cast<IdleSubState*>(finished.get());
    if (!idle) {
        startIdle();
        return;
    }
    // The idle activity's results are ranked: a selection wins over a screen, and a screen over a
    // follow-up activity. An id that no longer finds its object clears the current selection.
    if (idle->selectedId != 0) {
        select(view.world ? view.world->objects.byId(idle->selectedId) : nullptr);
        startIdle();
    } else if (idle->pendingScreen) {
        // A fresh idle player waits before the screen opens, so the first
        // press after it closes finds one.
        std::unique_ptr<GameState> screen = std::move(idle->pendingScreen);
        startIdle();
        view.states.push(std::move(screen));
    } else if (idle->next) {
        // The follow-up can be taken straight from the old idle activity, because finished, and
        // not subState, owns that one here.
        subState = std::move(idle->next);
        subState->onEnter();
    } else {
        startIdle();
    }
}

WorldObject* PlayingState::selectedObject() {
    // Ids are never given twice in a run, so an id that still finds its
    // object also rules out a new object in the freed memory.
    if (selected && (!view.world || view.world->objects.byId(selectedId) != selected)) select(nullptr);
    return selected;
}

void PlayingState::select(WorldObject* object) {
    selected = object;
    selectedId = object ? object->id() : 0;
}

bool PlayingState::activityIs(char const* name) const {
    return subState && std::strcmp(subState->name(), name) == 0;
}

// Needs a current activity. Callers test activityIs first, which is false when there is none.
void PlayingState::replaceWithIdle() {
    subState->onExit();
    subState.reset();
    startIdle();
}

bool PlayingState::posFree(float x, float y) {
    return playerBoxFree(view.world->ground, view.world->tileSize, x, y, view.player->riding);
}

void PlayingState::updatePlayerTile() {
    Player& player = *view.player;
    World const& world = *view.world;
    float const t = static_cast<float>(world.tileSize);
    // Half a tile is added so that the middle of the figure decides. With 32-pixel tiles, pixelX
    // 47 gives 63 / 32, tile 1, while 48 gives 64 / 32, tile 2.
    player.tileX = std::clamp(static_cast<int>((player.pixelX + 0.5f * t) / t), 0, std::max(0, world.width - 1));
    player.tileY = std::clamp(static_cast<int>((player.pixelY + 0.5f * t) / t), 0, std::max(0, world.height - 1));
}

void PlayingState::centreCamera() {
    view.camera.centerOn(*view.world, view.player->pixelX, view.player->pixelY, view.viewWidth, view.viewHeight);
}

// One source moves the player per frame: the axes first, then a drag, then the ice. A drag counts
// only while idle or walking, so during farming and the like it is passed over and the player
// coasts or stands.
void PlayingState::updateMovement(float dt) {
    float const ax = view.joystick.axisX;
    float const ay = view.joystick.axisY;
    if (ax != 0.0f || ay != 0.0f) {
        // The keys take over from a walk to a tapped tile, but farming,
        // gathering or fishing go on while the player steps about.
        if (activityIs("Walking")) replaceWithIdle();
        moveByAxis(ax, ay, dt);
    } else if (dragging && (activityIs("Idle") || activityIs("Walking"))) {
        if (activityIs("Walking")) replaceWithIdle();
        dragWalk(dt);
    } else if (std::fabs(iceVelocityX) > kIceStopSpeed || std::fabs(iceVelocityY) > kIceStopSpeed) {
        coast(dt);
    } else {
        view.player->walking = false;
    }
}

void PlayingState::moveByAxis(float ax, float ay, float dt) {
    Player& player = *view.player;
    World& world = *view.world;
    float const t = static_cast<float>(world.tileSize);
    float speed = player.speedMultiplier() * kWalkTilesPerSecond * t;
    bool const onIce = world.ground.lakeFrozen() && player.hasIceSkates() &&
                       world.ground.tileAt(static_cast<int>(player.pixelX / t), static_cast<int>(player.pixelY / t)) ==
                           TileType::Water;
    if (onIce) {
        // At a multiplier of 1 and 32-pixel tiles, walking makes 160 pixels a second and skating
        // 352. The velocity is stored so that coast can carry on from it once the stick is let go;
        // off the ice it is zeroed, so no old slide starts up later.
        speed *= kSkateFactor;
        iceVelocityX = ax * speed;
        iceVelocityY = ay * speed;
    } else {
        iceVelocityX = 0.0f;
        iceVelocityY = 0.0f;
    }
    float const nx = player.pixelX + ax * speed * dt;
    float const ny = player.pixelY + ay * speed * dt;
    // One axis at a time, so a wall ahead still lets the player slide along it.
    bool const xFree = posFree(nx, player.pixelY);
    if (xFree) player.pixelX = clampToMap(nx, world.width, t);
    // Tested from the x just applied, not the old one. Otherwise two moves that are free on their
    // own could together put the player into a blocked corner.
    bool const yFree = posFree(player.pixelX, ny);
    if (yFree) player.pixelY = clampToMap(ny, world.height, t);
    player.walking = xFree || yFree;
    // On an exact diagonal the comparison fails, so the figure faces up or down.
    if (std::fabs(ax) > std::fabs(ay))
        player.faceDir = ax > 0.0f ? FaceDir::RIGHT : FaceDir::LEFT;
    else
        player.faceDir = ay > 0.0f ? FaceDir::DOWN : FaceDir::UP;
    updatePlayerTile();
    centreCamera();
}

void PlayingState::coast(float dt) {
    Player& player = *view.player;
    World const& world = *view.world;
    float const t = static_cast<float>(world.tileSize);
    float const nx = player.pixelX + iceVelocityX * dt;
    float const ny = player.pixelY + iceVelocityY * dt;
    // Unlike walking, a slide does not glance off along a wall: if the combined step is blocked,
    // both speeds are dropped and the player stays put. Without new input the next frame then
    // clears the walk flag.
    if (!posFree(nx, ny)) {
        iceVelocityX = 0.0f;
        iceVelocityY = 0.0f;
        return;
    }
    player.pixelX = clampToMap(nx, world.width, t);
    player.pixelY = clampToMap(ny, world.height, t);
    updatePlayerTile();
    centreCamera();
    player.walking = true;
    // Per frame, not per second: the slide's length follows the frame rate.
    iceVelocityX *= kIceDecayPerFrame;
    iceVelocityY *= kIceDecayPerFrame;
    // The decay alone would not bring the speed to zero, so each axis is cut off once it is slower
    // than the threshold.
    if (std::fabs(iceVelocityX) < kIceStopSpeed) iceVelocityX = 0.0f;
    if (std::fabs(iceVelocityY) < kIceStopSpeed) iceVelocityY = 0.0f;
}

void PlayingState::dragWalk(float dt) {
    Player& player = *view.player;
    World const& world = *view.world;
    float const t = static_cast<float>(world.tileSize);
    // The pointer is in screen pixels, so the camera is added to get world pixels. As the camera
    // follows the player, a pointer held still keeps its target moving ahead and the walk goes on.
    float const targetX = view.camera.x + pointerX;
    float const targetY = view.camera.y + pointerY;
    float const dx = targetX - (player.pixelX + 0.5f * t);
    float const dy = targetY - (player.pixelY + 0.5f * t);
    float const dist = std::sqrt(dx * dx + dy * dy);
    // This stop, 12.8 pixels with 32-pixel tiles, keeps the figure from jittering around the
    // pointer. It also guarantees that dist is above zero for the divisions below.
    if (dist <= kDragStopTiles * t) {
        player.walking = false;
        return;
    }
    float const step = player.speedMultiplier() * kWalkTilesPerSecond * t * dt;
    float const ux = dx / dist;
    float const uy = dy / dist;
    float const nx = player.pixelX + step * ux;
    float const ny = player.pixelY + step * uy;

    // The straight step, else a slide along the main direction, else along
    // the other one when the drag leans far enough that way.
    bool const mostlyVertical = std::fabs(uy) > std::fabs(ux);
    bool moveX = false, moveY = false;
    if (posFree(nx, ny)) {
        moveX = moveY = true;
    } else if (mostlyVertical) {
        // The side slide needs a clear lean: for a direction of (0.28, 0.96) with the way down
        // blocked, 0.28 is below 0.3, so x is not tried and the route search takes over.
        if (posFree(player.pixelX, ny))
            moveY = true;
        else if (std::fabs(ux) > kDragSideSlide && posFree(nx, player.pixelY))
            moveX = true;
    } else {
        if (posFree(nx, player.pixelY))
            moveX = true;
        else if (std::fabs(uy) > kDragSideSlide && posFree(player.pixelX, ny))
            moveY = true;
    }

    bool moved = moveX || moveY;
    if (moved) {
        if (moveX) player.pixelX = clampToMap(nx, world.width, t);
        if (moveY) player.pixelY = clampToMap(ny, world.height, t);
        // A route was planned from where the player stood then, so any direct step makes it stale.
        dragPath.clear();
    } else {
        // Planning starts from the player's tile, which still matches here because the position
        // has not changed in this call.
        moved = followDragRoute(targetX, targetY, step, dt);
    }

    updatePlayerTile();
    if (moved) {
        // The facing follows the direction to the pointer, not the step taken, so the figure keeps
        // looking at its goal while it slides or takes a way round.
        if (std::fabs(ux) >= std::fabs(uy))
            player.faceDir = ux > 0.0f ? FaceDir::RIGHT : FaceDir::LEFT;
        else
            player.faceDir = uy > 0.0f ? FaceDir::DOWN : FaceDir::UP;
        centreCamera();
    }
    player.walking = moved;
}

bool PlayingState::followDragRoute(float targetX, float targetY, float step, float dt) {
    Player& player = *view.player;
    World& world = *view.world;
    float const t = static_cast<float>(world.tileSize);
    // The pointer can lie beyond the map's edge; the clamp turns that into the nearest edge tile,
    // so the tile queries below stay within the map.
    int const tx = std::clamp(static_cast<int>(targetX / t), 0, std::max(0, world.width - 1));
    int const ty = std::clamp(static_cast<int>(targetY / t), 0, std::max(0, world.height - 1));
    dragRepathTimer -= dt;
    // A stored route is kept only while it has steps left, the pointer stays on the same tile and
    // the timer runs. Moving to a neighbouring tile plans again at once.
    bool const planned = tx == dragPathTargetX && ty == dragPathTargetY && !dragPath.empty() && dragRepathTimer > 0.0f;
    if (!planned) {
        dragPathTargetX = tx;
        dragPathTargetY = ty;
        dragRepathTimer = kDragRepathSeconds;
        int gx = tx, gy = ty;
        // Onto a tree or a house: walk to its free side nearest the player.
        if (!world.ground.isWalkable(tx, ty, false, false) &&
            !world.ground.findAdjacentWalkable(tx, ty, player.tileX, player.tileY, gx, gy)) {
            dragPath.clear();
            return false;
        }
        dragPath = world.ground.findPath(player.tileX, player.tileY, gx, gy);
        if (dragPath.empty()) return false;
    }

    float const wx = static_cast<float>(dragPath.front().first) * t;
    float const wy = static_cast<float>(dragPath.front().second) * t;
    float const ex = wx - player.pixelX;
    float const ey = wy - player.pixelY;
    float const de = std::sqrt(ex * ex + ey * ey);
    // A waypoint within this step is landed on exactly, which puts the player back on the tile
    // grid, and the rest of the step is given up: with a step of 2.67 and 2 pixels to go, the
    // player moves 2. The check also keeps a tiny de out of the divisions below.
    if (step >= de || de < 0.5f) {
        // The ground may have changed since the route was planned. A blocked waypoint discards the
        // route, so the next call plans a new one.
        if (!posFree(wx, wy)) {
            dragPath.clear();
            return false;
        }
        player.pixelX = wx;
        player.pixelY = wy;
        dragPath.erase(dragPath.begin());
        return true;
    }
    float const nx = player.pixelX + step * ex / de;
    float const ny = player.pixelY + step * ey / de;
    if (posFree(nx, ny)) {
        player.pixelX = nx;
        player.pixelY = ny;
        return true;
    }
    // The straight step clips a corner (after a slide the box is off the
    // tile grid): slide along it toward the waypoint, the longer way first,
    // as the direct move does.
    float const sx = player.pixelX + std::clamp(ex, -step, step);
    // Clamping to the step keeps the slide from running past the waypoint. With ex = 20, ey = -1.5
    // and a step of 2.67, the choices are 2.67 to the right or 1.5 up.
    float const sy = player.pixelY + std::clamp(ey, -step, step);
    bool const xFirst = std::fabs(ex) >= std::fabs(ey);
    for (bool alongX : {xFirst, !xFirst}) {
        // An axis with no distance left is skipped: its test would find the player's present
        // position free and report a move that never happened, and the stuck route would not be
        // dropped.
        if (alongX && ex != 0.0f && posFree(sx, player.pixelY)) {
            player.pixelX = sx;
            return true;
        }
        if (!alongX && ey != 0.0f && posFree(player.pixelX, sy)) {
            player.pixelY = sy;
            return true;
        }
    }
    // Neither axis gives way, so the route is thrown out and the next call searches again from the
    // current tile.
    dragPath.clear();
    return false;
}


std::unique_ptr<GameState> makePlayingState(GameView& view) { return std::make_unique<PlayingState>(view); }

}  // namespace game
