#include "game/play_step.h"

#include <algorithm>
#include <cmath>

#include "core/saturate.h"
#include "game/banner_colours.h"
#include "game/game_model.h"
#include "game/max_health.h"
#include "game/world/calendar.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr float kAutosaveSeconds = 60.0f;
constexpr float kRegenBuffPeriod = 10.0f;
constexpr float kSlowRegenPeriod = 8.0f;

void countDownBuffs(Player& player, float dt) {
    for (ActiveBuff& b : player.buffs) b.remaining -= dt;
    std::erase_if(player.buffs, [](ActiveBuff const& b) { return b.remaining <= 0.0f; });
    if (player.coffeeTimer > 0.0f) player.coffeeTimer = std::max(0.0f, player.coffeeTimer - dt);
}

void countDownCooldowns(Player& player, float dt) {
    player.hearthstoneCooldown = std::max(0.0f, player.hearthstoneCooldown - dt);
    for (auto it = player.mineCooldowns.begin(); it != player.mineCooldowns.end();) {
        it->second -= dt;
        if (it->second <= 0.0f)
            it = player.mineCooldowns.erase(it);
        else
            ++it;
    }
}

void runRegenBuff(Player& player, PlayClock& clock, float dt, int maxHp) {
    if (!player.hasBuff(BuffType::REGEN)) {
        clock.regenBuffTimer = 0.0f;
        return;
    }
    clock.regenBuffTimer += dt;
    if (clock.regenBuffTimer < kRegenBuffPeriod) return;
    clock.regenBuffTimer -= kRegenBuffPeriod;
    if (player.health < maxHp) player.health = core::addSaturated(player.health, 1);
}

// Both halves add to one timer. The quick half heals a share of the maximum
// (5 % every 3 s in the safe zone, 2 % every 10 s elsewhere); the slow half
// adds 1 every 8 s unless the hurt flash runs, and usually loses the race.
void runNaturalRegen(GameModel& game, PlayClock& clock, float dt, bool fightOpen, int maxHp) {
    Player& player = *game.player;
    if (fightOpen) {
        clock.regenTimer = 0.0f;
    } else if (player.alive && player.health < maxHp) {
        bool const safe = game.world->isSafeZone(player.tileX, player.tileY);
        float const period = safe ? 3.0f : 10.0f;
        float const share = safe ? 0.05f : 0.02f;
        clock.regenTimer += dt;
        if (clock.regenTimer >= period) {
            clock.regenTimer = 0.0f;
            int const heal = std::max(1, static_cast<int>(static_cast<float>(maxHp) * share));
            player.health = std::min(maxHp, core::addSaturated(player.health, heal));
            player.triggerHealFlash(heal);
        }
    } else {
        clock.regenTimer = 0.0f;
    }

    if (!player.alive || player.health <= 0) return;
    clock.regenTimer += dt;
    if (clock.regenTimer < kSlowRegenPeriod) return;
    clock.regenTimer = 0.0f;
    if (player.health < maxHp && clock.hurtFlashTimer <= 0.0f)
        player.health = std::min(maxHp, core::addSaturated(player.health, 1));
}

// A new request starts the fade over; the player moves at its middle.
void runTeleport(GameModel& game, PlayClock& clock, float dt) {
    int tx = 0, ty = 0;
    if (game.takeTeleportRequest(&tx, &ty)) {
        clock.teleportTimer = 0.0f;
        clock.teleportActive = true;
        clock.teleportMoved = false;
        clock.teleportX = tx;
        clock.teleportY = ty;
    }
    if (!clock.teleportActive) return;
    clock.teleportTimer += dt;
    if (clock.teleportTimer >= PlayClock::kTeleportMoveAt && !clock.teleportMoved) {
        Player& player = *game.player;
        World& world = *game.world;
        player.tileX = clock.teleportX;
        player.tileY = clock.teleportY;
        player.pixelX = static_cast<float>(clock.teleportX) * static_cast<float>(world.tileSize);
        player.pixelY = static_cast<float>(clock.teleportY) * static_cast<float>(world.tileSize);
        GameModel::ViewSize const v = game.viewSize();
        world.centerCameraOn(player.pixelX, player.pixelY, v.width, v.height);
        clock.teleportMoved = true;
        game.hud.showBanner(i18n::tr("teleporter.done", "Teleportiert!"), kInfoColour);
    }
    if (clock.teleportTimer >= PlayClock::kTeleportEndsAt) {
        clock.teleportActive = false;
        clock.teleportTimer = 0.0f;
    }
}

// A time of day waiting from a load is taken first; one day change at most,
// so a clock far ahead catches up over the next frames.
std::optional<DayChangeReport> runClock(GameModel& game, PlayClock& clock, float dt) {
    if (game.pendingTimeOfDay >= 0.0f) {
        clock.timeOfDay = game.pendingTimeOfDay;
        game.pendingTimeOfDay = -1.0f;
    }
    clock.timeOfDay += dt;
    float const dayLength = game.dayLengthInUse();
    HUD& hud = game.hud;
    World& world = *game.world;
    hud.dayFraction = std::fmod(clock.timeOfDay / dayLength, 1.0f);
    world.season = season::fromDay(hud.day);
    world.seasonBlend = season::blend(hud.day, hud.dayFraction);
    std::optional<DayChangeReport> report;
    if (clock.timeOfDay >= dayLength) report = runDayChange(game, clock.timeOfDay);
    // Handed over only after the day change: a save between two frames (F5)
    // must store the clock the day change left, else the loaded game would
    // run the same day change a second time.
    game.timeOfDay = clock.timeOfDay;
    return report;
}

void countDown(float& timer, float dt) {
    if (timer > 0.0f) timer -= dt;
}

}  // namespace

PlayStep advancePlay(GameModel& game, PlayClock& clock, float dt, PlayFrame frame) {
    PlayStep step;
    if (!game.player || !game.world) return step;
    Player& player = *game.player;
    int const maxHp = maxHealth(player);

    countDownBuffs(player, dt);
    runRegenBuff(player, clock, dt, maxHp);
    countDownCooldowns(player, dt);
    runNaturalRegen(game, clock, dt, frame.fightOpen, maxHp);
    runTeleport(game, clock, dt);
    step.dayChange = runClock(game, clock, dt);

    clock.autosaveTimer += dt;
    if (clock.autosaveTimer >= kAutosaveSeconds) {
        clock.autosaveTimer = 0.0f;
        step.autosaveDue = true;
        game.hud.saveIconTimer = HUD::kSaveIconSeconds;
    }
    countDown(game.hud.saveIconTimer, dt);
    countDown(clock.hurtFlashTimer, dt);
    if (frame.inView) countDown(clock.attackAlertTimer, dt);
    return step;
}

}  // namespace game
