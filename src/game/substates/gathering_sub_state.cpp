// The frame of the gathering activity: tool checks, swing durations, the
// per-frame update with the player's pose, the bar, chips and tool wear.
#include "game/substates/gathering_sub_state.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <numbers>
#include <span>

#include "game/banner_colours.h"
#include "game/hotbar.h"
#include "game/substates/gathering_tools.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

using OT = ObjectType;
using IT = ItemType;
using gathering::kAxeTools;
using gathering::kHarvestTools;
using gathering::kMineTools;
using gathering::kTier2MineTools;

// The pickaxe tiers, strongest first; the first row with a tool held wins.
struct TierRow {
    int tier;
    IT tools[2];
};
constexpr TierRow kPickaxeTiers[] = {
    {4, {IT::GOLD_PICKAXE, kNoItem}},
    {3, {IT::SILVER_PICKAXE, IT::BRASS_PICKAXE}},
    {2, {IT::COPPER_PICKAXE, IT::BRASS_HAMMER}},
    {1, {IT::PICKAXE, IT::HAMMER}},
};

constexpr float kNoObjectSeconds = 1.2f;
constexpr std::uint32_t kBarFrame = 0xff1e1e1eu;
constexpr std::uint32_t kHealthHigh = 0xff3cbe3cu;
constexpr std::uint32_t kHealthMid = 0xffd2a01eu;
constexpr std::uint32_t kHealthLow = 0xffd23232u;
constexpr std::uint32_t kProgress = 0x8cffff50u;
constexpr std::uint32_t kProgressMissed = 0xa0dc3c3cu;

template <std::size_t N>
bool anyInHotbar(Player const& player, IT const (&tools)[N]) {
    return std::any_of(std::begin(tools), std::end(tools), [&](IT t) { return hotbarHolds(player, t); });
}

bool isTreeKind(OT kind) { return isFamily(kind, KindFamily::Tree); }

bool isRockKind(OT kind) { return isFamily(kind, KindFamily::Rock) || isFamily(kind, KindFamily::OreRock); }

// Picked crouching: the figure dips once per swing.
bool isPickedLow(OT kind) { return kindInfo(kind).pickedLow; }

// A swing length by kind: with the kind's tool, and without.
struct Duration {
    float with;
    float without;
};

Duration durationOf(OT kind) {
    switch (kind) {
    case OT::TREE:
    case OT::FIR_TREE:
    case OT::MAPLE_TREE: return {0.7f, 1.3f};
    case OT::BIRCH_TREE: return {0.65f, 1.2f};
    case OT::OAK_TREE: return {0.85f, 1.6f};
    case OT::WEEPING_WILLOW: return {0.75f, 1.4f};
    case OT::ROCK: return {0.75f, 1.8f};
    case OT::COPPER_ROCK: return {0.9f, 2.2f};
    case OT::SILVER_ROCK: return {1.05f, 2.5f};
    case OT::GOLD_ROCK: return {1.2f, 3.0f};
    case OT::WILD_WHEAT:
    case OT::WILD_CARROT:
    case OT::WILD_POTATO: return {0.55f, 0.9f};
    case OT::MUSHROOM_AMANITA:
    case OT::MUSHROOM_BOLETE:
    case OT::MUSHROOM_CHANTERELLE: return {0.3f, 0.5f};
    case OT::FLOWER_RED:
    case OT::FLOWER_YELLOW:
    case OT::FLOWER_BLUE:
    case OT::FLOWER_WHITE: return {0.35f, 0.65f};
    default: return {0.65f, 0.85f};
    }
}

}  // namespace

GatheringSubState::GatheringSubState(GameView& view, int x, int y) : view(view), targetX(x), targetY(y) {}

bool GatheringSubState::hasTool(ItemType tool) const { return view.player && hotbarHolds(*view.player, tool); }

bool GatheringSubState::hasAnyAxe() const { return view.player && anyInHotbar(*view.player, kAxeTools); }

bool GatheringSubState::hasAnyMineTool() const { return view.player && anyInHotbar(*view.player, kMineTools); }

bool GatheringSubState::hasTier2MineTool() const {
    return view.player && anyInHotbar(*view.player, kTier2MineTools);
}

bool GatheringSubState::hasAnyHarvestTool() const {
    return view.player && anyInHotbar(*view.player, kHarvestTools);
}

int GatheringSubState::pickaxeTier() const {
    if (!view.player) return 0;
    // A hotbar slot whose item is no longer held names nothing, so holding
    // the tool is what counts, wherever it lies.
    for (TierRow const& row : kPickaxeTiers)
        for (IT tool : row.tools)
            if (holds(*view.player, tool)) return row.tier;
    return 0;
}

float GatheringSubState::gatherDuration() const {
    WorldObject const* object = view.world ? view.world->objectAt(targetX, targetY) : nullptr;
    if (!object) return kNoObjectSeconds;
    OT const kind = object->type;
    bool tool = false;
    if (isTreeKind(kind))
        tool = hasAnyAxe();
    else if (kind == OT::GOLD_ROCK)
        tool = hasTier2MineTool();
    else if (isRockKind(kind))
        tool = hasAnyMineTool();
    else
        tool = hasAnyHarvestTool();
    Duration const d = durationOf(kind);
    return tool ? d.with : d.without;
}

void GatheringSubState::update(float dt) {
    if (done) return;
    if (missFlash > 0.0f) missFlash -= dt;
    if (!view.world || !view.player) {
        done = true;
        return;
    }
    WorldObject* object = view.world->objectAt(targetX, targetY);
    if (!object || object->falling) {
        done = true;
        return;
    }
    OT const kind = object->type;
    int swing = -1;
    if (isTreeKind(kind) && hasAnyAxe())
        swing = 0;
    else if (isRockKind(kind) && hasAnyMineTool())
        swing = 1;
    else if ((kind == OT::BUSH || kind == OT::WILD_WHEAT) && hasAnyHarvestTool())
        swing = 2;

    float const duration = gatherDuration();
    float const progress = std::clamp(swingTime / duration, 0.0f, 1.0f);
    Player& player = *view.player;
    if (swing >= 0) {
        player.swingTool = swing;
        player.bobOffset = 0.0f;
        player.swingProgress = progress;
        player.faceDir = targetX >= player.tileX ? FaceDir::RIGHT : FaceDir::LEFT;
    } else if (isPickedLow(kind)) {
        player.swingTool = -1;
        float const s = static_cast<float>(view.world->tileSize);
        player.bobOffset = std::sin(progress * std::numbers::pi_v<float>) * 1.6f * s * 0.0625f;
    } else {
        player.swingTool = -1;
        player.bobOffset = 0.0f;
    }

    swingTime += dt;
    if (swingTime >= duration) {
        swingTime = 0.0f;
        if (!finishHit(*object)) done = true;
    }
}

void GatheringSubState::draw(gfx::Canvas& canvas, gfx::Paint& paint) {
    if (!view.world) return;
    World& world = *view.world;
    WorldObject const* object = world.objectAt(targetX, targetY);
    if (!object || object->falling) return;
    float const s = static_cast<float>(world.tileSize);
    float const sx = static_cast<float>(targetX) * s - world.cameraX;
    float const sy = static_cast<float>(targetY) * s - world.cameraY;
    float const h = 0.13f * s;
    float w = 0.8f * s;
    float top = sy - h - 0.12f * s;
    if (object->type == OT::FIR_TREE) {
        // Above the crown, which grows with the tree.
        float const k = object->growthStage == 0   ? 0.26f
                        : object->growthStage == 1 ? 0.5f
                        : object->growthStage == 2 ? 0.76f
                                                   : 1.0f;
        w = 0.8f * s * k;
        top = sy - 1.55f * s * k - h - 0.08f * s;
    }
    float const left = sx + 0.5f * s - 0.5f * w;
    int const full = object->maxHealth();
    float const health =
        full > 0 ? std::clamp(static_cast<float>(object->hitsLeft) / static_cast<float>(full), 0.0f, 1.0f) : 0.0f;
    float const progress = std::clamp(swingTime / gatherDuration(), 0.0f, 1.0f);

    paint.style = gfx::Paint::Fill;
    paint.color = kBarFrame;
    canvas.drawRect(left - 2.0f, top - 2.0f, left + w + 2.0f, top + h + 2.0f, paint);
    paint.color = health > 0.6f ? kHealthHigh : health > 0.3f ? kHealthMid : kHealthLow;
    canvas.drawRect(left, top, left + health * w, top + h, paint);
    paint.color = missFlash > 0.0f ? kProgressMissed : kProgress;
    canvas.drawRect(left, top, left + progress * w, top + h, paint);
}

void GatheringSubState::onExit() {
    if (!view.player) return;
    view.player->swingTool = -1;
    view.player->bobOffset = 0.0f;
}

void GatheringSubState::spawnChips(ParticleKind kind, int count, float yFrac) {
    if (!view.world || !view.player) return;
    float const s = static_cast<float>(view.world->tileSize);
    float const dir = targetX < view.player->tileX ? -1.0f : 1.0f;
    Particle::burst(&view.particles, kind, (static_cast<float>(targetX) + 0.5f) * s,
                    (static_cast<float>(targetY) + yFrac) * s, s, count, dir);
}

bool GatheringSubState::wearFirstTool(std::initializer_list<ItemType> tools) {
    return wearFirstTool(std::span<ItemType const>(tools.begin(), tools.size()));
}

bool GatheringSubState::wearFirstTool(std::span<ItemType const> tools) {
    if (!view.player) return false;
    Player& player = *view.player;
    for (ItemType tool : tools) {
        if (!hotbarHolds(player, tool)) continue;
        if (!player.wearTool(tool)) return false;
        view.hud.showBanner(itemName(tool) + i18n::tr("tool.broken", " kaputt! ⚒"), kInfoColour);
        done = true;
        return true;
    }
    return false;
}

}  // namespace game
