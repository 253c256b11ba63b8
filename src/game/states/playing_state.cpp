#include "game/states/playing_state.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core/rng.h"
#include "core/saturate.h"
#include "game/states/states.h"
#include "game/substates/idle_sub_state.h"
#include "game/view/game_view.h"
#include "game/world/calendar.h"
#include "gfx/canvas.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr float kMinDayLength = 60.0f;
constexpr float kAutosaveSeconds = 60.0f;
constexpr float kTeleportMoveAt = 0.75f;
constexpr float kTeleportEndsAt = 1.5f;
constexpr float kRegenBuffPeriod = 10.0f;
constexpr float kSlowRegenPeriod = 8.0f;
constexpr std::uint32_t kInfoColour = 0xffffe650u;
constexpr std::uint32_t kLevelUpColour = 0xffffd700u;
constexpr std::uint32_t kCraftDoneColour = 0xff5ae678u;
constexpr std::uint32_t kCraftFailedColour = 0xffff503cu;

int maxHealth(Player const& player) { return core::addSaturated(100, player.life); }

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

bool topIsCombat(GameView const& view) {
    GameState const* top = view.states.top();
    return top && std::strcmp(top->name(), "Combat") == 0;
}

}  // namespace

PlayingState::PlayingState(GameView& view) : view(view) {}

PlayingState::~PlayingState() = default;

float PlayingState::dayLength() const { return std::max(kMinDayLength, view.dayLength); }

void PlayingState::onEnter() {
    view.soundManager.playMusic("game");
    if (!view.player || !view.world) return;
    Player& player = *view.player;
    // The view outlives any player it holds; this screen may not.
    GameView& game = view;
    player.skills.onLevelUp = [&game](SkillType, int level) { game.achievements.onSkillLevelUp(level); };
    if (subState) subState->onExit();
    subState.reset();
    startIdle();
    World& world = *view.world;
    world.day = view.hud.day;
    world.season = season::fromDay(view.hud.day);
    world.centerCameraOn(player.pixelX, player.pixelY, view.viewWidth, view.viewHeight);
    if (player.itemCount(ItemType::SEED_WHEAT) == 0 && player.itemCount(ItemType::SEED_CARROT) == 0 &&
        player.itemCount(ItemType::SEED_POTATO) == 0) {
        player.addItem(ItemType::SEED_WHEAT, 3);
        player.addItem(ItemType::SEED_CARROT, 2);
        player.addItem(ItemType::SEED_POTATO, 1);
    }
}

void PlayingState::startIdle() {
    subState = std::make_unique<IdleSubState>(view);
    subState->onEnter();
}

void PlayingState::update(float dt) {
    if (!view.player || !view.world) return;
    Player& player = *view.player;
    World& world = *view.world;
    HUD& hud = view.hud;
    int const maxHp = maxHealth(player);

    if (selected && world.objectById(selectedId) != selected) {
        selected = nullptr;
        selectedId = 0;
    }

    countDownBuffs(player, dt);

    if (player.hasBuff(BuffType::REGEN)) {
        regenBuffTimer += dt;
        if (regenBuffTimer >= kRegenBuffPeriod) {
            regenBuffTimer -= kRegenBuffPeriod;
            if (player.health < maxHp) player.health = core::addSaturated(player.health, 1);
        }
    } else {
        regenBuffTimer = 0.0f;
    }
    countDownCooldowns(player, dt);

    // Natural regeneration, the fast half: quick in the safe zone, and a
    // slow fallback elsewhere that the second half below usually beats.
    if (topIsCombat(view)) {
        regenTimer = 0.0f;
    } else if (player.alive && player.health < maxHp) {
        bool safe = world.isSafeZone(player.tileX, player.tileY);
        float period = safe ? 3.0f : 10.0f;
        float share = safe ? 0.05f : 0.02f;
        regenTimer += dt;
        if (regenTimer >= period) {
            regenTimer = 0.0f;
            int heal = std::max(1, static_cast<int>(static_cast<float>(maxHp) * share));
            player.health = std::min(maxHp, core::addSaturated(player.health, heal));
            player.triggerHealFlash(heal);
        }
    } else {
        regenTimer = 0.0f;
    }

    int tx = 0, ty = 0;
    if (view.takeTeleportRequest(&tx, &ty)) {
        teleportTimer = 0.0f;
        teleportActive = true;
        teleportMoved = false;
        teleportX = tx;
        teleportY = ty;
    }
    if (teleportActive) {
        teleportTimer += dt;
        if (teleportTimer >= kTeleportMoveAt && !teleportMoved) {
            player.tileX = teleportX;
            player.tileY = teleportY;
            player.pixelX = static_cast<float>(teleportX) * static_cast<float>(world.tileSize);
            player.pixelY = static_cast<float>(teleportY) * static_cast<float>(world.tileSize);
            world.centerCameraOn(player.pixelX, player.pixelY, view.viewWidth, view.viewHeight);
            teleportMoved = true;
            hud.showBanner(i18n::tr("teleporter.done", "Teleportiert!"), kInfoColour);
        }
        if (teleportTimer >= kTeleportEndsAt) {
            teleportActive = false;
            teleportTimer = 0.0f;
        }
    }

    pulsePhase = std::fmod(pulsePhase + dt, 1.0f);

    if (view.pendingTimeOfDay >= 0.0f) {
        timeOfDay = view.pendingTimeOfDay;
        view.pendingTimeOfDay = -1.0f;
    }
    timeOfDay += dt;
    view.timeOfDay = timeOfDay;
    hud.dayFraction = std::fmod(timeOfDay / dayLength(), 1.0f);
    world.season = season::fromDay(hud.day);
    world.seasonBlend = season::blend(hud.day, hud.dayFraction);
    night::currentDarkness = view.darknessEnabled ? night::darkness(hud.dayFraction) : 0.0f;

    autosaveTimer += dt;
    if (autosaveTimer >= kAutosaveSeconds) {
        autosaveTimer = 0.0f;
        view.saveManager.autoSave(view, timeOfDay);
        hud.saveIconTimer = 2.0f;
    }
    if (hud.saveIconTimer > 0.0f) hud.saveIconTimer -= dt;

    world.rain.update(dt, world.season != Season::Winter);
    world.snow.update(dt, world.season);
    world.fog.update(dt, world.season);

    updateActivity(dt);

    world.playerTileX = player.tileX;
    world.playerTileY = player.tileY;
    world.farmMode = hud.farmMode;

    if (hurtFlashTimer > 0.0f) hurtFlashTimer -= dt;

    int const quests = view.quests.completed;
    applyCraftResults(view.craftManager.update(dt, player.skills), quests);
    for (auto const& object : world.objects()) {
        if (!object->craftManager) continue;
        object->stationBusy = object->craftManager->hasAnyJob();
        applyCraftResults(object->craftManager->update(dt, player.skills), quests);
    }

    if (player.alive && player.health > 0) {
        gameOverShown = false;
        // Natural regeneration, the slow half.
        regenTimer += dt;
        if (regenTimer >= kSlowRegenPeriod) {
            regenTimer = 0.0f;
            if (player.health < maxHp && hurtFlashTimer <= 0.0f)
                player.health = std::min(maxHp, core::addSaturated(player.health, 1));
        }
        player.update(dt);
        hud.update(dt);
    } else {
        player.alive = false;
        if (!gameOverShown) {
            gameOverShown = true;
            view.states.push(makeGameOverState(view));
        }
    }
}

void PlayingState::updateActivity(float dt) {
    if (!subState) {
        startIdle();
        return;
    }
    subState->update(dt);
    if (!subState->isDone()) return;
    std::unique_ptr<SubState> finished = std::move(subState);
    finished->onExit();
    finishActivity(std::move(finished));
}

void PlayingState::finishActivity(std::unique_ptr<SubState> finished) {
    auto* idle = dynamic_cast<IdleSubState*>(finished.get());
    if (!idle) {
        startIdle();
        return;
    }
    if (idle->selected) {
        selected = idle->selected;
        selectedId = selected->id();
        startIdle();
    } else if (idle->pendingScreen) {
        // A fresh idle player waits before the screen opens, so the first
        // press after it closes finds one.
        std::unique_ptr<GameState> screen = std::move(idle->pendingScreen);
        startIdle();
        view.states.push(std::move(screen));
    } else if (idle->next) {
        subState = std::move(idle->next);
        subState->onEnter();
    } else {
        startIdle();
    }
}

void PlayingState::applyCraftResults(std::vector<CraftJob> const& jobs, int completedQuests) {
    for (CraftJob const& job : jobs) {
        CraftManager::CraftResult r = CraftManager::applyResult(job, *view.player, completedQuests, core::rng());
        view.hud.showBanner(r.message, r.failed ? kCraftFailedColour : kCraftDoneColour);
        if (!r.levelUp.empty()) {
            view.hud.showBanner("🌟 " + r.levelUp, kLevelUpColour);
            view.soundManager.play("level_up");
        }
        view.soundManager.play(r.failed ? "miss" : "complete");
        if (!r.failed) view.soundManager.play("craft_done");
    }
}

void PlayingState::draw(gfx::Canvas& canvas, gfx::Paint&) { canvas.drawColor(0xff5a8c3cu); }

bool PlayingState::onTouch(input::MotionEvent const&) { return false; }

std::unique_ptr<GameState> makePlayingState(GameView& view) { return std::make_unique<PlayingState>(view); }

}  // namespace game
