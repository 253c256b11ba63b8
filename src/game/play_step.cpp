/*
 * Advances a running game by one frame of dt seconds: buffs and cooldowns, healing, teleport fade,
 * day clock, creatures, guard dog, crafting and the player's own update. Timers that must survive
 * between frames live in PlayClock, while GameModel holds the player, world and HUD the steps
 * change. The steps share state: a blow in advanceCreatures starts the hurt flash, which
 * advancePlay counts down and which holds back slow healing. Sounds, a due autosave, a day change,
 * a wanted fight and the game over are returned for the caller to act on. Without a player, and in
 * most steps without a world, a step does nothing.
 */
#include "game/play_step.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/rng.h"
#include "core/saturate.h"
#include "game/banner_colours.h"
#include "game/game_model.h"
#include "game/inventory_full.h"
#include "game/items/item_type.h"
#include "game/kinds/object_kinds.h"
#include "game/max_health.h"
#include "game/world/calendar.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr float kAutosaveSeconds = 60.0f;
constexpr float kRegenBuffPeriod = 10.0f;
constexpr float kSlowRegenPeriod = 8.0f;
constexpr float kHurtFlashSeconds = 0.6f;
// While this runs, further hits on the building last reported raise no new banner.
constexpr float kAttackAlertSeconds = 30.0f;
constexpr float kFarAway = -99999.0f;  // where creatures believe a rider to be
constexpr std::uint32_t kHurtColour = 0xffff5a50u;
constexpr std::uint32_t kBrokenColour = 0xffff5a3cu;
constexpr std::uint32_t kAttackColour = 0xffffaa46u;
constexpr std::uint32_t kCraftDoneColour = 0xff5ae678u;
constexpr std::uint32_t kCraftFailedColour = 0xffff503cu;

// Runs before runRegenBuff in advancePlay, so a buff that ends this frame, exactly zero included,
// is already gone when the healing asks for it.
void countDownBuffs(Player& player, float dt) {
    for (ActiveBuff& b : player.buffs) b.remaining -= dt;
    std::erase_if(player.buffs, [](ActiveBuff const& b) { return b.remaining <= 0.0f; });
    if (player.coffeeTimer > 0.0f) player.coffeeTimer = std::max(0.0f, player.coffeeTimer - dt);
}

void countDownCooldowns(Player& player, float dt) {
    player.hearthstoneCooldown = std::max(0.0f, player.hearthstoneCooldown - dt);
    // erase returns the following entry, so the iterator is advanced by hand only when nothing was
    // removed. The map thus keeps just the mines with time left.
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
        // Without the buff the count starts over, so a fresh buff needs a full period before its
        // first point.
        clock.regenBuffTimer = 0.0f;
        return;
    }
    clock.regenBuffTimer += dt;
    if (clock.regenBuffTimer < kRegenBuffPeriod) return;
    // Subtracting instead of zeroing keeps the overshoot: 10.02 s leaves 0.02 s for the next
    // point. The period is used up even at full health, so no healing is saved for later.
    clock.regenBuffTimer -= kRegenBuffPeriod;
    if (player.health < maxHp) player.health = core::addSaturated(player.health, 1);
}

// Both halves add to one timer. The quick half heals a share of the maximum
// (5 % every 3 s in the safe zone, 2 % every 10 s elsewhere); the slow half
// adds 1 every 8 s unless the hurt flash runs, and usually loses the race.
void runNaturalRegen(GameModel& game, PlayClock& clock, float dt, bool fightOpen, int maxHp) {
    Player& player = *game.player;
    if (fightOpen) {
        // An open fight restarts the wait, so time from before the fight does not count towards
        // the next heal.
        clock.regenTimer = 0.0f;
    } else if (player.alive && player.health < maxHp) {
        bool const safe = game.world->ground.isSafeZone(player.tileX, player.tileY);
        float const period = safe ? 3.0f : 10.0f;
        float const share = safe ? 0.05f : 0.02f;
        clock.regenTimer += dt;
        if (clock.regenTimer >= period) {
            clock.regenTimer = 0.0f;
            // The cast drops the fraction, so small maxima need the floor of 1: at 30 maximum
            // health, 2 % is 0.6, which would become 0 and never heal. At 120 it is 2.4 and heals
            // 2.
            int const heal = std::max(1, static_cast<int>(static_cast<float>(maxHp) * share));
            // Capped at the maximum: at 98 of 100 a heal of 5 ends at 100. The heal flash still
            // gets the uncapped 5.
            player.health = std::min(maxHp, core::addSaturated(player.health, heal));
            player.triggerHealFlash(heal);
        }
    } else {
        clock.regenTimer = 0.0f;
    }

    if (!player.alive || player.health <= 0) return;
    clock.regenTimer += dt;
    if (clock.regenTimer < kSlowRegenPeriod) return;
    // Reset before the check below, so a point that falls due during the hurt flash is lost, not
    // postponed.
    clock.regenTimer = 0.0f;
    if (player.health < maxHp && clock.hurtFlashTimer <= 0.0f)
        player.health = std::min(maxHp, core::addSaturated(player.health, 1));
}

// A new request starts the fade over; the player moves at its middle.
void runTeleport(GameModel& game, PlayClock& clock, float dt) {
    int tx = 0, ty = 0;
    // A request arriving during a running fade replaces its target and clears the moved flag, so
    // the player is moved again for the new one.
    if (game.takeTeleportRequest(&tx, &ty)) {
        clock.teleportTimer = 0.0f;
        clock.teleportActive = true;
        clock.teleportMoved = false;
        clock.teleportX = tx;
        clock.teleportY = ty;
    }
    if (!clock.teleportActive) return;
    clock.teleportTimer += dt;
    // The timer stays past this mark until the fade ends; the moved flag keeps the jump, the
    // camera cut and the banner to one time per request.
    if (clock.teleportTimer >= PlayClock::kTeleportMoveAt && !clock.teleportMoved) {
        Player& player = *game.player;
        World& world = *game.world;
        player.tileX = clock.teleportX;
        player.tileY = clock.teleportY;
        // Tile and pixel position must change together: the safe zone check reads the tile, while
        // creatures and the camera follow the pixels. Tile 12 at a tile size of 32 gives pixel
        // 384.
        player.pixelX = static_cast<float>(clock.teleportX) * static_cast<float>(world.tileSize);
        player.pixelY = static_cast<float>(clock.teleportY) * static_cast<float>(world.tileSize);
        GameModel::ViewSize const v = game.viewSize();
        game.camera.centerOn(world, player.pixelX, player.pixelY, v.width, v.height);
        clock.teleportMoved = true;
        game.hud.showBanner(i18n::tr("teleporter.done", "Teleportiert!"), kInfoColour);
    }
    // Checked separately from the move, so a single long frame that passes both marks still moves
    // the player before the fade closes.
    if (clock.teleportTimer >= PlayClock::kTeleportEndsAt) {
        clock.teleportActive = false;
        clock.teleportTimer = 0.0f;
    }
}

// A time of day waiting from a load is taken first; one day change at most,
// so a clock far ahead catches up over the next frames.
std::optional<DayChangeReport> runClock(GameModel& game, PlayClock& clock, float dt) {
    // Negative means nothing is waiting, as 0 is a valid time of day. Setting it back to -1 makes
    // sure the loaded time is taken once and does not hold the clock still.
    if (game.pendingTimeOfDay >= 0.0f) {
        clock.timeOfDay = game.pendingTimeOfDay;
        game.pendingTimeOfDay = -1.0f;
    }
    clock.timeOfDay += dt;
    float const dayLength = game.dayLengthInUse();
    HUD& hud = game.hud;
    World& world = *game.world;
    // The remainder keeps the fraction below 1 even when the clock is ahead: 750 s in a 600 s day
    // gives 0.25.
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

// The last step may leave the timer slightly below zero, so test it with > 0 or <= 0, never for
// equality with 0.
void countDown(float& timer, float dt) {
    if (timer > 0.0f) timer -= dt;
}

// Takes the blows of the frame; the banner and the flash come at most once
// per flash, so a pack biting in quick turns shows one banner.
void hurtPlayer(Player& player, HUD& hud, float& hurtFlashTimer, int damage) {
    // Damage is taken on every call, even while the flash runs; only the banner and the restart of
    // the flash are held back. The banner shows what takeDamage reports as dealt, not the damage
    // asked for.
    int const dealt = player.takeDamage(damage);
    if (dealt <= 0 || hurtFlashTimer > 0.0f) return;
    hurtFlashTimer = kHurtFlashSeconds;
    hud.showBanner(i18n::tr("hud.hurt", "💢 −{{n}} Leben", {{"n", std::to_string(dealt)}}), kHurtColour);
}

// A night-mob kind's frame: the building it hit goes to the attack report,
// one it destroyed gets a banner; returns the damage.
int reportNightMobs(GameModel& game, PlayClock& clock, NightMobs::Update const& r) {
    reportAttack(game, clock, r.hit);
    if (r.destroyed)
        game.hud.showBanner(i18n::tr("hud.building_broken", "💥 Ein Gebäude wurde zerstört!"), kBrokenColour);
    return r.damage;
}

// Picks the next night sound, or nullptr when none is due. Zombies take precedence over skeletons
// when both are alive.
char const* nightMobSound(World const& world, core::Rng& rng, PlayClock& clock, float dt) {
    clock.nightSoundTimer -= dt;
    if (clock.nightSoundTimer > 0.0f) return nullptr;
    auto alive = [&world](NightMobKind kind) {
        return std::any_of(world.nightMobs.all().begin(), world.nightMobs.all().end(),
                           [kind](auto const& m) { return m->stats.kind == kind && !m->dead; });
    };
    bool const zombies = alive(NightMobKind::Zombie);
    if (!zombies && !alive(NightMobKind::Skeleton)) {
        // With neither kind alive it looks again in a second, which spares a scan of all night
        // mobs in every frame.
        clock.nightSoundTimer = 1.0f;
        return nullptr;
    }
    // Four seconds plus five times the draw: a draw of 0.5 waits 6.5 s.
    clock.nightSoundTimer = 4.0f + 5.0f * rng.nextFloat();
    return zombies ? "zombie_groan" : "bone_rattle";
}

// The compass direction from the player to a building, in eight steps: a
// side within half the other side counts as straight.
std::string directionName(int dx, int dy) {
    // Widened before taking the absolute value, since the lowest int has no positive counterpart
    // in int.
    long long const ax = std::llabs(static_cast<long long>(dx));
    long long const ay = std::llabs(static_cast<long long>(dy));
    // Negative dy is north. The halving is whole-number division: (2, -5) has 2 <= 2 and is north,
    // (3, -5) passes neither test and is north-east. A distance of (0, 0) lands here too and reads
    // as south.
    if (ax <= ay / 2) return dy < 0 ? i18n::tr("dir.n", "Norden") : i18n::tr("dir.s", "Süden");
    if (ay <= ax / 2) return dx < 0 ? i18n::tr("dir.w", "Westen") : i18n::tr("dir.e", "Osten");
    if (dx > 0) return dy < 0 ? i18n::tr("dir.ne", "Nordosten") : i18n::tr("dir.se", "Südosten");
    return dy < 0 ? i18n::tr("dir.nw", "Nordwesten") : i18n::tr("dir.sw", "Südwesten");
}

// How many finished jobs still stand in the queues (gear waiting for room in
// the bag); *output becomes the output of the last one.
std::size_t finishedInQueue(CraftManager const& jobs, ItemType* output) {
    // With no finished job *output is left untouched, so the caller sets it beforehand.
    std::size_t n = 0;
    for (auto const& [station, queue] : jobs.active)
        for (CraftJob const& job : queue)
            if (job.isDone()) {
                ++n;
                *output = job.recipe->output;
            }
    return n;
}

void applyCraftResults(GameModel& game, core::Rng& rng, std::vector<CraftJob> const& jobs, int completedQuests,
                       std::vector<char const*>& sounds) {
    // Each job gets its own banner, with a second one for a level gained. Sounds are queued in
    // order: level_up first, then miss for a failure, or complete and craft_done for a success.
    for (CraftJob const& job : jobs) {
        CraftManager::CraftResult r = CraftManager::applyResult(job, *game.player, completedQuests, rng);
        game.hud.showBanner(r.message, r.failed ? kCraftFailedColour : kCraftDoneColour);
        if (!r.levelUp.empty()) {
            game.hud.showBanner("🌟 " + r.levelUp, kLevelUpColour);
            sounds.push_back("level_up");
        }
        sounds.push_back(r.failed ? "miss" : "complete");
        if (!r.failed) sounds.push_back("craft_done");
    }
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
        // Only flagged here; the saving is left to the caller, though the save icon already
        // starts.
        step.autosaveDue = true;
        game.hud.saveIconTimer = HUD::kSaveIconSeconds;
    }
    countDown(game.hud.saveIconTimer, dt);
    countDown(clock.hurtFlashTimer, dt);
    // Stands still while frame.inView is false, so the quiet time after an attack report is not
    // used up then.
    if (frame.inView) countDown(clock.attackAlertTimer, dt);
    return step;
}

CreatureStep advanceCreatures(GameModel& game, core::Rng& rng, PlayClock& clock, float dt) {
    CreatureStep step;
    if (!game.player || !game.world) return step;
    Player& player = *game.player;
    World& world = *game.world;
    HUD const& hud = game.hud;
    // Predators take no notice of a rider.
    float const px = player.riding ? kFarAway : player.pixelX;
    float const py = player.riding ? kFarAway : player.pixelY;
    int damage = world.wildlife.update(world.surroundings(), world.rng, world.season, world.day, dt, px, py);
    if (game.darknessEnabled) {
        float const f = hud.dayFraction;
        for (int k = 0; k < kNightMobKindCount; ++k) {
            // Relies on the kinds being numbered from 0 to kNightMobKindCount - 1 without gaps.
            auto const kind = static_cast<NightMobKind>(k);
            NightMobs::Update const r =
                world.nightMobs.updateKind(kind, world.surroundings(), world.rng, dt, f, hud.day, px, py);
            // Blows of all kinds add up with the wildlife's into one hit, so the player takes
            // damage once a frame; the saturating sum cannot wrap round to a negative value.
            damage = core::addSaturated(damage, reportNightMobs(game, clock, r));
        }
    }
    if (world.updateTeslaCoils(dt)) step.outcome.playSound("tesla_zap");
    step.outcome.playSound(nightMobSound(world, rng, clock, dt));
    if (!player.riding) step.fight = fightInReach(game);
    // A wanted fight takes the place of the blows: the damage gathered this frame is then dropped.
    if (!step.fight.wanted() && damage > 0) hurtPlayer(player, game.hud, clock.hurtFlashTimer, damage);
    return step;
}

// Accepts a null building, which is what a frame without a hit passes on. Only the last reported
// building is remembered, so a hit on a different one is announced at once.
void reportAttack(GameModel& game, PlayClock& clock, WorldObject const* building) {
    if (!building || !game.player) return;
    int const bx = building->x();
    int const by = building->y();
    if (bx == clock.attackAlertX && by == clock.attackAlertY && clock.attackAlertTimer > 0.0f) return;
    clock.attackAlertX = bx;
    clock.attackAlertY = by;
    clock.attackAlertTimer = kAttackAlertSeconds;
    Player const& player = *game.player;
    // Kinds that have no item of their own get the general wording instead of a name.
    ItemType const item = kindInfo(building->type).item;
    std::string const what = item != kNoItem ? itemName(item) : i18n::tr("hud.building_generic", "ein Gebäude");
    std::string const dir = directionName(bx - player.tileX, by - player.tileY);
    game.hud.showBanner(
        i18n::tr("hud.building_attacked", "⚔ Angriff im {{dir}}: {{what}}!", {{"dir", dir}, {"what", what}}),
        kAttackColour);
}

RuleOutcome advanceGuardDog(GameModel& game, float dt) {
    RuleOutcome outcome;
    if (!game.player || !game.world) return outcome;
    Player const& player = *game.player;
    World& world = *game.world;
    // The dog is created on the first frame in which the player owns one and the world has none,
    // so setting hasGuardDog is enough to make it appear.
    if (player.hasGuardDog && !world.guardDog) {
        // A negative coordinate means no home is set yet; the player's tile then becomes the home
        // and is kept in the world.
        if (world.guardDogHomeX < 0) {
            world.guardDogHomeX = player.tileX;
            if (world.guardDogHomeY < 0) world.guardDogHomeY = player.tileY;
        }
        // Covers a home whose column is set but whose row is not: the player's row is used for
        // this dog without being stored.
        int const homeY = world.guardDogHomeY < 0 ? player.tileY : world.guardDogHomeY;
        world.guardDog = std::make_unique<GuardDog>(world.guardDogHomeX, homeY, world.surroundings(), world.wildlife);
    }
    if (!world.guardDog) return outcome;
    GuardDog const& dog = *world.guardDog;
    if (!world.guardDog->update(dt, player.pixelX, player.pixelY)) return outcome;
    GameModel::ViewSize const v = game.viewSize();
    float const t = static_cast<float>(world.tileSize);
    float const sx = dog.pixelX - game.camera.x;
    float const sy = dog.pixelY - game.camera.y;
    // The bark is heard only when the dog is on screen or within one tile of its edge: with tiles
    // of 32 and a view 800 wide, sx may run from -32 to 832.
    if (sx >= -t && sx <= v.width + t && sy >= -t && sy <= v.height + t) outcome.playSound("dog_bark");
    return outcome;
}

std::vector<char const*> advanceCrafting(GameModel& game, core::Rng& rng, float dt) {
    std::vector<char const*> sounds;
    if (!game.player || !game.world) return sounds;
    Player& player = *game.player;
    int const quests = game.quests.completed;
    // A finished piece of gear waits in its queue while the bag is full; the
    // frame in which one more starts waiting says so.
    auto run = [&](CraftManager& jobs) {
        ItemType waiting = kNoItem;
        std::size_t const before = finishedInQueue(jobs, &waiting);
        // bagRoom is asked anew for each manager, so gear that earlier queues put in the bag this
        // frame already counts against the room.
        applyCraftResults(game, rng, jobs.update(dt, player.skills, player.bagRoom()), quests, sounds);
        if (finishedInQueue(jobs, &waiting) > before) showInventoryFull(game.hud, waiting);
    };
    run(game.craftManager);
    for (auto const& object : game.world->objects.all()) {
        if (!object->craftManager) continue;
        // Taken before this frame's update, so a station whose last job ends now still counts as
        // busy until the next frame.
        object->stationBusy = object->craftManager->hasAnyJob();
        run(*object->craftManager);
    }
    return sounds;
}

// Returns true once per death, in the first frame that finds the player dead or without health.
// Being alive again clears the flag, so a later death is reported anew.
bool advancePlayer(GameModel& game, PlayClock& clock, float dt) {
    if (!game.player) return false;
    Player& player = *game.player;
    if (player.alive && player.health > 0) {
        clock.gameOverShown = false;
        // Player and HUD advance only while the player lives; after death both stand still.
        player.update(dt);
        game.hud.update(dt);
        return false;
    }
    player.alive = false;
    if (clock.gameOverShown) return false;
    clock.gameOverShown = true;
    return true;
}

void giveStarterSeeds(GameModel& game) {
    if (!game.player) return;
    Player& player = *game.player;
    // One seed of any of the three kinds is enough to get nothing, so calling this again does not
    // add to seeds still held.
    if (player.itemCount(ItemType::SEED_WHEAT) != 0 || player.itemCount(ItemType::SEED_CARROT) != 0 ||
        player.itemCount(ItemType::SEED_POTATO) != 0)
        return;
    player.addItem(ItemType::SEED_WHEAT, 3);
    player.addItem(ItemType::SEED_CARROT, 2);
    player.addItem(ItemType::SEED_POTATO, 1);
}

}  // namespace game
