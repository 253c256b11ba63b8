// What a completed swing of the gathering activity does, kind by kind:
// misses and refusals, what the player gains, experience, tool wear, sounds,
// chips, when the object falls or goes, when it comes back and the banner.
// Random draws come from the generator passed in, in the order written here;
// each draw has a statement of its own so that the order holds.
#include "game/gathering_rules.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/rng.h"
#include "core/saturate.h"
#include "core/strings.h"
#include "game/banner_colours.h"
#include "game/gathering_tools.h"
#include "game/game_model.h"
#include "game/hotbar.h"
#include "game/kinds/object_kinds.h"
#include "game/world/particle.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace game {

namespace {

using OT = ObjectType;
using IT = ItemType;

// Miss chances of a tree felled by hand and a rock broken without a pickaxe.
constexpr float kTreeMissByHand = 0.38f;
constexpr float kRockMissByHand = 0.55f;

// The no-tool failure chance of wild crops and flowers falls from its start
// at GATHERING level 0 in a straight line to its floor at level 100.
struct FailureChance {
    float start;
    float floor;
};
// The pairs are start and floor. At level 50 a crop fails with 0.45 - 0.37 * 0.5 = 0.265, a flower
// with 0.5 - 0.4 * 0.5 = 0.3.
constexpr FailureChance kCropFailure{0.45f, 0.08f};
constexpr FailureChance kFlowerFailure{0.5f, 0.1f};

// The pickaxe tiers, strongest first; the first row with a tool held wins.
struct TierRow {
    int tier;
    IT tools[2];
};
// pickaxeTier returns at the first match from the top, so the order matters: with the weakest row
// first, a player who also holds a better tool would be rated by the weaker one.
constexpr TierRow kPickaxeTiers[] = {
    {4, {IT::GOLD_PICKAXE, kNoItem}},
    {3, {IT::SILVER_PICKAXE, IT::BRASS_PICKAXE}},
    {2, {IT::COPPER_PICKAXE, IT::BRASS_HAMMER}},
    {1, {IT::PICKAXE, IT::HAMMER}},
};

// A swing length by kind: with the kind's tool, and without.
struct Duration {
    float with;
    float without;
};

// Kinds without a case, such as BUSH, take the default pair. The lengths here must be read
// together with gatherSwingSeconds, which decides whether the tool counts as present.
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

// Callers mask or reduce the draw first, so the value is small and fits an int. A raw 32-bit draw
// could come out negative.
int ri(std::uint32_t v) { return static_cast<int>(v); }

// Growth stage 4 gives 3 more, stage 3 one more.
int stageBonus(WorldObject const& o) { return o.growthStage == 4 ? 3 : o.growthStage == 3 ? 1 : 0; }

// One hit off, never below none: a blow whose tool breaks leaves the object
// standing, and another such blow must not take it below what a load reads.
void takeHit(WorldObject& object) { object.hitsLeft = std::max(0, core::addSaturated(object.hitsLeft, -1)); }

// One swing being resolved: the kind rules and the pieces they share.
class Swing {
public:
    // Keeps references, so a Swing must not outlive the three objects. resolveSwing makes a fresh
    // one per swing, which starts out with a clean outcome while progress carries the totals from
    // swing to swing.
    Swing(GameModel& model, core::Rng& rng, GatheringProgress& progress)
        : model(model), rng(rng), progress(progress) {}

    // True lets the next swing start.
    bool finishHit(WorldObject& object);

    // The rules fill this as they go and resolveSwing hands back a copy. Their bool result is
    // separate: false there also ends the activity, whether or not finished was set here.
    SwingOutcome out;

private:
    GameModel& model;
    core::Rng& rng;
    GatheringProgress& progress;

    std::uint32_t r() { return rng.next(); }
    float u() { return rng.nextFloat(); }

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

    // Fir and broadleaf trees want an axe: without one the activity stops.
    bool stopWithoutAxe();
    // An axe's blow at a tree misses by the woodcutting chance: true when it did.
    bool axeMissed(WorldObject& tree);
    // A blow that landed on a tree: one hit off, the thud and a few chips.
    void chopped(WorldObject& tree);
    // A blow that landed on a rock: one hit off, the knock and a few chips.
    void struck(WorldObject& rock, ParticleKind chips);
    // Tells a missed blow with sound, banner and the missed flag. It takes no hit off the object,
    // and the caller decides whether the activity goes on.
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
    std::string levelUpSuffix() const;
    // Removes the object and queues its kind to come back after seconds.
    void removeAndRespawn(WorldObject& object, float seconds);
    // Aims at the target tile kept in progress, not at the object, so a burst does not depend on
    // the object still standing.
    void spawnChips(ParticleKind kind, int count, float yFrac) {
        spawnGatheringChips(model, progress.targetX, progress.targetY, kind, count, yFrac);
    }
    // A tool that breaks ends the activity.
    bool wearFirstTool(std::span<ItemType const> tools) {
        // The game:: prefix is needed: inside the class the plain name finds the member overloads,
        // which hide the free function of the same name.
        bool const broke = game::wearFirstTool(model, tools);
        if (broke) out.finished = true;
        return broke;
    }
    // A braced list at the call site lands here, while the named tool arrays go to the span
    // overload. The list's storage lives until the call is over, so viewing it through a span is
    // valid.
    bool wearFirstTool(std::initializer_list<ItemType> tools) {
        return wearFirstTool(std::span<ItemType const>(tools.begin(), tools.size()));
    }
};

bool Swing::finishHit(WorldObject& object) {
    // The rules below dereference player and world without asking again, so this check must stay
    // ahead of the switch. False makes resolveSwing report the activity as finished.
    if (!model.player || !model.world) return false;
    // A named local lives until this function returns, so it covers the whole kind rule called
    // from the switch. As an unnamed temporary it would be gone before the first item is added.
    Player::Reason reason(*model.player, i18n::tr("log.gathered", "gesammelt"));
    switch (object.type) {
    case OT::TREE: return hitTree(object);
    case OT::FIR_TREE: return hitFir(object);
    case OT::BIRCH_TREE:
    case OT::OAK_TREE:
    case OT::MAPLE_TREE:
    case OT::WEEPING_WILLOW: return hitBroadleaf(object);
    case OT::ROCK: return hitRock(object);
    case OT::COPPER_ROCK:
    case OT::SILVER_ROCK:
    case OT::GOLD_ROCK: return hitOreRock(object);
    case OT::BUSH: return hitBush(object);
    case OT::WILD_WHEAT:
    case OT::WILD_CARROT:
    case OT::WILD_POTATO: return pickWildCrop(object);
    case OT::MUSHROOM_AMANITA:
    case OT::MUSHROOM_BOLETE:
    case OT::MUSHROOM_CHANTERELLE: return pickMushroom(object);
    case OT::FLOWER_RED:
    case OT::FLOWER_YELLOW:
    case OT::FLOWER_BLUE:
    case OT::FLOWER_WHITE: return pickFlower(object);
    // A kind that has no rule ends the activity at once, with no banner, sound or draw.
    default: return false;
    }
}

void Swing::miss(std::string const& text, bool wobble, WorldObject& object) {
    out.playSound("miss");
    model.hud.showBanner(text, kInfoColour);
    out.missed = true;
    // The draw for the direction is made only when the object wobbles. Trees therefore use one
    // more draw on a miss than rocks and bushes do, which matters to the sequence that follows.
    if (wobble) {
        std::uint32_t const d = r();
        object.triggerWobble((d & 1u) ? 1.0f : -1.0f);
    }
}

bool Swing::stopWithoutAxe() {
    // The axe has to be in the hotbar; one in the backpack does not count here. Note the sense of
    // the result: true means stop, and the callers turn it into false.
    if (hasAnyAxe(*model.player)) return false;
    model.hud.showBanner(i18n::tr("gather.no_axe", "🪓 Keine Axt in der Hotbar!"), kInfoColour);
    out.finished = true;
    return true;
}

bool Swing::axeMissed(WorldObject& tree) {
    // Uses one draw for the roll, and a second for the wobble when the blow misses. With a miss
    // chance of 0.2, a draw of 0.1 misses and 0.5 lands.
    if (!(model.player->skills.missChanceWood() > u())) return false;
    miss(i18n::tr("gather.miss", "Daneben!"), true, tree);
    return true;
}

void Swing::chopped(WorldObject& tree) {
    // The hit comes off before the caller looks at hitsLeft, so the blow that brings it to 0 is
    // the one that fells the tree.
    takeHit(tree);
    out.playSound("tree_hit");
    std::uint32_t const chips = r();
    // The low two bits give 0 to 3, so 4 to 7 chips fly.
    spawnChips(ParticleKind::Wood, ri(chips & 3u) + 4, 0.4f);
}

void Swing::struck(WorldObject& rock, ParticleKind chips) {
    takeHit(rock);
    out.playSound("rock_hit");
    std::uint32_t const count = r();
    // The remainder gives 0 to 2, so 4 to 6 chips fly. The finishing blow on a rock adds a second,
    // larger burst in the caller.
    spawnChips(chips, ri(count % 3u) + 4, 0.6f);
}

bool Swing::failedByHand(bool tool, bool flower) {
    float const failure = noToolFailureChance(flower, model.player->skills.level(SkillType::GATHERING));
    // With a tool the draw is made all the same and never fails.
    float const roll = u();
    // A draw of 0.2 against a chance of 0.265 fails, 0.3 succeeds. The true returned on failure is
    // passed on by the pick rules, so the plant stays and the next swing may start.
    if (tool || !(failure > roll)) return false;
    out.playSound("miss");
    model.hud.showBanner(i18n::tr("gather.need_scythe", "Sense fehlt! ✂ Daneben!"), kInfoColour);
    out.missed = true;
    return true;
}

bool Swing::endPick(WorldObject& plant, std::string const& banner, std::string const& levelUp,
                                float respawnFrom, float respawnSpread) {
    model.hud.showBanner(banner, kInfoColour);
    // Single-swing picks hand their level-up in directly and do not go through
    // progress.levelUpText, so it must be told here or it would be lost.
    if (!levelUp.empty()) model.hud.showBanner("🌟 " + levelUp, kLevelUpColour);
    // With 180 and 120, a draw of 0.5 gives 180 + 0.5 * 120 = 240 seconds.
    float const seconds = respawnFrom + u() * respawnSpread;
    removeAndRespawn(plant, seconds);
    out.playSound("complete");
    return false;
}

// The direction alternates blow by blow.
void Swing::wobbleAfterHit(WorldObject& tree) {
    // Relies on takeHit having run already: the first landed blow on an untouched tree gives 1,
    // which is odd, so the tree swings to -1, the second to 1, and so on.
    int const taken = tree.maxHealth() - tree.hitsLeft;
    tree.triggerWobble(taken % 2 == 0 ? 1.0f : -1.0f);
}

// Away from the player, then the crash and a large burst of chips.
void Swing::fall(WorldObject& tree) {
    // With the player in column 5, a tree in column 4 falls to -1 and one in column 6 to 1. A tree
    // in the player's own column also falls to 1.
    tree.triggerFall(progress.targetX < model.player->tileX ? -1.0f : 1.0f);
    out.playSound("tree_fall");
    std::uint32_t const n = r();
    // Gives 8 to 13 chips. A felled tree is not passed to removeAndRespawn as rocks, bushes and
    // plants are; the kind rules go on reading its growth stage for the banner.
    spawnChips(ParticleKind::Wood, ri(n % 6u) + 8, 0.3f);
}

void Swing::xpForFinal(SkillType skill, int amount) {
    std::string levelUp = model.player->skills.addXp(skill, amount);
    // An empty text means no level-up and must not wipe out one kept from an earlier swing. When
    // several levels are gained during the activity, the latest text replaces the one before.
    if (!levelUp.empty()) progress.levelUpText = std::move(levelUp);
}

// Call it after the last xpForFinal of the swing, or a level gained by the finishing blow would be
// absent from the banner. With no level-up it adds nothing, not even the line break.
std::string Swing::levelUpSuffix() const { return progress.levelUpText.empty() ? "" : "\n🌟 " + progress.levelUpText; }

void Swing::removeAndRespawn(WorldObject& object, float seconds) {
    // The kind is copied first so that nothing reads the object once it has been removed. Callers
    // keep to the same rule and work from locals after this call.
    ObjectType const kind = object.type;
    model.world->objects.remove(&object);
    model.world->objects.scheduleRespawn(kind, seconds);
}

bool Swing::hitTree(WorldObject& tree) {
    Player& player = *model.player;
    bool const axe = hasAnyAxe(*model.player);
    // The woodcutting skill lowers or raises the chance only with an axe in the hotbar; by hand
    // the chance is fixed.
    float const chance = axe ? player.skills.missChanceWood() : kTreeMissByHand;
    if (chance > u()) {
        miss(axe ? i18n::tr("gather.miss", "Daneben!") : i18n::tr("gather.no_axe_hard", "🪓 Mühsam ohne Axt!"), true,
             tree);
        return true;
    }
    std::uint32_t const base = r();
    // An axe gives 3 to 6 before bonuses, bare hands 1 to 3. With an axe and a draw of 7, 7 & 3 is
    // 3, so the base is 6; a tree at stage 4 makes it 10 before the skill bonus.
    int wood = axe ? ri(base & 3u) + 3 : ri(base % 3u) + 1;
    // The plain tree gives one more at full growth than the other kinds.
    wood += player.skills.woodBonus() + (tree.growthStage == 4 ? 4 : tree.growthStage == 3 ? 1 : 0);
    player.addItem(IT::WOOD, wood);
    // Grows over the whole activity: blows that yield 5, 4 and 6 make the final banner say +15,
    // though the items were handed over blow by blow.
    progress.woodTotal = core::addSaturated(progress.woodTotal, wood);
    // Passes the number now held, not the gain, so it has to follow addItem for this blow's wood
    // to be included.
    model.achievements.onItemCollected(IT::WOOD, player.itemCount(IT::WOOD));
    xpForFinal(SkillType::WOODCUTTING, axe ? 12 : 6);
    chopped(tree);
    // The yield and the experience of this blow are already booked when the axe breaks. Returning
    // here skips the felling, so the tree stands even if this was its last hit.
    if (axe && wearFirstTool(gathering::kAxeTools)) return false;
    if (tree.hitsLeft > 0) {
        wobbleAfterHit(tree);
        return true;
    }
    fall(tree);
    // Felling pays this on top of the blow's own 12 or 6, so the last blow with an axe earns 42 in
    // all.
    xpForFinal(SkillType::WOODCUTTING, 30);
    model.hud.showBanner("🪓 " + i18n::tr("item.wood.name", "Holz") + " +" + core::str(progress.woodTotal) + (axe ? " ⚡" : "") +
                            "  " + i18n::tr("gather.tree_felled", "Baum gefällt") +
                            (tree.growthStage > 3 ? " 🌲" : "") + levelUpSuffix(),
                        kInfoColour);
    return false;
}

bool Swing::hitFir(WorldObject& fir) {
    Player& player = *model.player;
    // The two checks end differently: no axe ends the activity, while a miss lets the next swing
    // start. Both come before any gain.
    if (stopWithoutAxe()) return false;
    if (axeMissed(fir)) return true;
    std::uint32_t const woodDraw = r();
    int const wood = ri(woodDraw % 3u) + 2 + player.skills.woodBonus() + stageBonus(fir);
    std::uint32_t const coneDraw = r();
    // A fully grown fir drops 0 to 4 cones per blow, a smaller one 0 to 2. Zero is possible, which
    // is why the cones are handed over behind a check.
    int const cones = fir.growthStage >= 4 ? ri(coneDraw % 5u) : ri(coneDraw % 3u);
    player.addItem(IT::WOOD, wood);
    if (cones > 0) player.addItem(IT::FIR_CONE, cones);
    xpForFinal(SkillType::WOODCUTTING, 12);
    progress.woodTotal = core::addSaturated(progress.woodTotal, wood);
    progress.coneTotal = core::addSaturated(progress.coneTotal, cones);
    chopped(fir);
    // The soft wood blunts only the plain and the copper axe.
    if (wearFirstTool({IT::AXE, IT::COPPER_AXE})) return false;
    if (fir.hitsLeft > 0) {
        wobbleAfterHit(fir);
        return true;
    }
    fall(fir);
    std::uint32_t const moreDraw = r();
    // The fall gives at least one more cone: 1 to 6 from a grown fir, 1 to 3 otherwise. This count
    // is not put into progress; the banner adds it, so 5 collected earlier and 3 now read as +8.
    int const more = fir.growthStage > 3 ? ri(moreDraw % 6u) + 1 : ri(moreDraw % 3u) + 1;
    player.addItem(IT::FIR_CONE, more);
    xpForFinal(SkillType::WOODCUTTING, 30);
    model.hud.showBanner("🪓 " + i18n::tr("item.wood.name", "Holz") + " +" + core::str(progress.woodTotal) + " ⚡  " +
                            i18n::tr("item.fir_cone.name", "Zapfen") + " +" +
                            core::str(core::addSaturated(progress.coneTotal, more)) + (fir.growthStage > 3 ? " 🌲" : "") + "  " +
                            i18n::tr("gather.tree_felled", "Baum gefällt") + levelUpSuffix(),
                        kInfoColour);
    return false;
}

bool Swing::hitBroadleaf(WorldObject& tree) {
    Player& player = *model.player;
    if (stopWithoutAxe()) return false;
    if (axeMissed(tree)) return true;
    OT const kind = tree.type;
    std::uint32_t const baseDraw = r();
    // Oak gives 4 to 7 before bonuses, the other broadleaf kinds 3 to 5.
    int const base = kind == OT::OAK_TREE ? ri(baseDraw & 3u) + 4 : ri(baseDraw % 3u) + 3;
    int const wood = base + player.skills.woodBonus() + stageBonus(tree);
    // Willow is what remains after the three tests. A new broadleaf kind added to finishHit needs
    // its own arm here, or it would yield willow wood.
    IT const woodItem = kind == OT::BIRCH_TREE ? IT::BIRCH_WOOD
                        : kind == OT::OAK_TREE ? IT::OAK_WOOD
                        : kind == OT::MAPLE_TREE ? IT::MAPLE_WOOD
                                                 : IT::WILLOW_WOOD;
    player.addItem(woodItem, wood);
    progress.woodTotal = core::addSaturated(progress.woodTotal, wood);
    xpForFinal(SkillType::WOODCUTTING, 12);
    chopped(tree);
    if (wearFirstTool(gathering::kAxeTools)) return false;
    if (tree.hitsLeft > 0) {
        wobbleAfterHit(tree);
        return true;
    }
    fall(tree);
    xpForFinal(SkillType::WOODCUTTING, 30);
    IT extra = kNoItem;
    int extraCount = 0;
    // The number of draws depends on the kind: oak and willow use one, maple one for the chance
    // and a second only when it succeeds, and birch none. Changing this shifts every later draw
    // from the same generator.
    if (kind == OT::OAK_TREE) {
        extra = IT::ACORN;
        extraCount = ri(r() % 3u) + 1;
    } else if (kind == OT::MAPLE_TREE) {
        if (u() < 0.55f) {
            extra = IT::MAPLE_SYRUP;
            extraCount = ri(r() & 1u) + 1;
        }
    } else if (kind == OT::WEEPING_WILLOW) {
        extra = IT::WILLOW_BARK;
        extraCount = ri(r() & 1u) + 1;
    }
    if (extra != kNoItem) player.addItem(extra, extraCount);
    model.hud.showBanner("🪓 " + itemName(woodItem) + " +" + core::str(progress.woodTotal) + " ⚡  " +
                            i18n::tr("gather.tree_felled", "Baum gefällt") + (tree.growthStage > 3 ? " 🌲" : "") +
                            (extra != kNoItem ? "  " + itemName(extra) + " +" + core::str(extraCount) : "") +
                            levelUpSuffix(),
                        kInfoColour);
    return false;
}

bool Swing::hitRock(WorldObject& rock) {
    Player& player = *model.player;
    // Asks for a pickaxe held anywhere, unlike the axe check for trees, which reads the hotbar.
    bool const pick = pickaxeTier(*model.player) >= 1;
    float const chance = pick ? player.skills.missChanceMining() : kRockMissByHand;
    if (chance > u()) {
        miss(pick ? i18n::tr("gather.miss", "Daneben!") : i18n::tr("gather.no_pick_hard", "⛏ Mühsam ohne Hacke!"),
             false, rock);
        return true;
    }
    std::uint32_t const stoneDraw = r();
    // With a pickaxe 3 to 5 stones, without one 1 or 2, before the skill bonus.
    int stone = pick ? ri(stoneDraw % 3u) + 3 : ri(stoneDraw & 1u) + 1;
    stone += player.skills.stoneBonus();
    int flint = 0;
    // At most one flint per blow. The draw is made with or without a pickaxe; a draw of 0.45 finds
    // flint with one and nothing by hand.
    if (u() < (pick ? 0.6f : 0.3f)) flint = 1;
    player.addItem(IT::STONE, stone);
    if (flint > 0) player.addItem(IT::FLINT, flint);
    progress.flintTotal = core::addSaturated(progress.flintTotal, flint);
    progress.stoneTotal = core::addSaturated(progress.stoneTotal, stone);
    // Blows by hand earn nothing here, but the 20 for breaking the rock below is paid either way.
    if (pick) xpForFinal(SkillType::MINING, 3);
    struck(rock, ParticleKind::Stone);
    // A pickaxe that lies only in the backpack helps the yield but is not
    // swung, so it does not wear.
    if (pick && wearFirstTool(gathering::kMineTools)) return false;
    if (rock.hitsLeft > 0) return true;

    std::uint32_t const rubble = r();
    spawnChips(ParticleKind::Stone, ri(rubble & 3u) + 6, 0.6f);
    // Between 90 and 120 seconds; a draw of 0.5 gives 105.
    float const seconds = 90.0f + u() * 30.0f;
    removeAndRespawn(rock, seconds);
    if (pick) {
        std::uint32_t const ironDraw = r();
        // Iron comes only from the blow that breaks the rock: 1 or 2, and one more when the mining
        // bonus hits, so 3 at most.
        int iron = ri(ironDraw & 1u) + 1;
        if (player.skills.miningBonusChance() > u()) ++iron;
        player.addItem(IT::IRON_ORE, iron);
        progress.ironOreTotal = core::addSaturated(progress.ironOreTotal, iron);
    }
    xpForFinal(SkillType::MINING, 20);
    std::string text = "⛏ " + i18n::tr("item.stone.name", "Stein") + " +" + core::str(progress.stoneTotal) + (pick ? " ⚡" : "");
    if (progress.flintTotal > 0) text += "  " + i18n::tr("item.flint.name", "Feuerstein") + " +" + core::str(progress.flintTotal);
    if (progress.ironOreTotal > 0) text += "\n🪨 " + i18n::tr("item.iron_ore.name", "Eisenerz") + " +" + core::str(progress.ironOreTotal);
    model.hud.showBanner(text + levelUpSuffix(), kInfoColour);
    out.playSound("complete");
    return false;
}

bool Swing::hitOreRock(WorldObject& rock) {
    Player& player = *model.player;
    OT const kind = rock.type;
    // Silver needs 2, so a copper pickaxe or brass hammer will do; gold needs 3, so tier 2 is
    // still refused there.
    int const needed = kind == OT::COPPER_ROCK ? 1 : kind == OT::SILVER_ROCK ? 2 : 3;
    int const tier = pickaxeTier(*model.player);
    // A refusal is settled before the first draw, so it takes nothing from the generator, no hit
    // from the rock and no wear from a tool.
    if (tier < needed) {
        progress.refusals = core::addSaturated(progress.refusals, 1);
        out.playSound("miss");
        out.missed = true;
        std::string const needPickaxe = i18n::tr("gather.need_pickaxe", "Du brauchst eine Spitzhacke!");
        std::string message = needPickaxe;
        if (kind == OT::SILVER_ROCK && tier == 1)
            message = i18n::tr("gather.need_copper_pickaxe", "Du brauchst eine Kupfer-Spitzhacke!");
        else if (kind == OT::GOLD_ROCK)
            message = i18n::tr("gather.need_brass_pickaxe", "Du brauchst mindestens eine Messingspitzhacke!");
        // The count runs over the activity: the first two refusals show (1/3) and (2/3) and let
        // the swings go on, the third ends it.
        if (progress.refusals <= 2) {
            model.hud.showBanner("⛏ " + message + " (" + core::str(progress.refusals) + "/3)", kInfoColour);
            return true;
        }
        model.hud.showBanner("⛏ " + message + i18n::tr("gather.gave_up", " — aufgehört!"), kInfoColour);
        out.finished = true;
        return false;
    }
    if (player.skills.missChanceMining() > u()) {
        miss(i18n::tr("gather.miss", "Daneben!"), false, rock);
        return true;
    }
    std::uint32_t const oreDraw = r();
    // Gold gives 1 or 2, copper and silver 2 or 3. The bonus roll can add one more, and its draw
    // is made in any case.
    int ore = kind == OT::GOLD_ROCK ? ri(oreDraw & 1u) + 1 : ri(oreDraw & 1u) + 2;
    if (player.skills.miningBonusChance() > u()) ++ore;
    IT const oreItem = kind == OT::COPPER_ROCK ? IT::COPPER_ORE : kind == OT::SILVER_ROCK ? IT::SILVER_ORE : IT::GOLD_ORE;
    ParticleKind const chipKind = kind == OT::COPPER_ROCK   ? ParticleKind::Copper
                                  : kind == OT::SILVER_ROCK ? ParticleKind::Silver
                                                            : ParticleKind::Gold;
    player.addItem(oreItem, ore);
    progress.oreTotal = core::addSaturated(progress.oreTotal, ore);
    xpForFinal(SkillType::MINING, kind == OT::COPPER_ROCK ? 8 : kind == OT::SILVER_ROCK ? 18 : 30);
    struck(rock, chipKind);
    // The wear list follows the tier the rock needs, so a plain pickaxe in the hotbar is passed
    // over at a silver rock. The lists run from weak to strong, so the weakest tool that fits
    // takes the wear.
    bool broke = false;
    if (kind == OT::COPPER_ROCK)
        broke = wearFirstTool(gathering::kMineTools);
    else if (kind == OT::SILVER_ROCK)
        broke = wearFirstTool(gathering::kTier2MineTools);
    else
        broke = wearFirstTool({IT::BRASS_PICKAXE, IT::SILVER_PICKAXE, IT::GOLD_PICKAXE});
    if (broke) return false;
    if (rock.hitsLeft > 0) return true;

    std::uint32_t const rubble = r();
    spawnChips(chipKind, ri(rubble & 3u) + 6, 0.6f);
    // Only the chosen arm is evaluated, so one draw is used whatever the kind. The ranges are 150
    // to 210, 240 to 300 and 480 to 600 seconds.
    float const seconds = kind == OT::COPPER_ROCK   ? 150.0f + u() * 60.0f
                          : kind == OT::SILVER_ROCK ? 240.0f + u() * 60.0f
                                                    : 480.0f + u() * 120.0f;
    removeAndRespawn(rock, seconds);
    xpForFinal(SkillType::MINING, kind == OT::COPPER_ROCK ? 40 : kind == OT::SILVER_ROCK ? 60 : 100);
    char const* icon = kind == OT::COPPER_ROCK ? "🟠 " : kind == OT::SILVER_ROCK ? "⚪ " : "🟡 ";
    model.hud.showBanner(icon + itemName(oreItem) + " +" + core::str(progress.oreTotal) + levelUpSuffix(), kInfoColour);
    out.playSound("complete");
    return false;
}

bool Swing::hitBush(WorldObject& bush) {
    Player& player = *model.player;
    if (player.skills.missChanceGathering() > u()) {
        miss(i18n::tr("gather.miss", "Daneben!"), false, bush);
        return true;
    }
    std::uint32_t const berryDraw = r();
    // Gives 2 to 4 berries before the skill bonus. A harvest tool does not raise the yield; it
    // changes the experience and the mark in the banner.
    int const berries = ri(berryDraw % 3u) + 2 + player.skills.berryBonus();
    std::uint32_t const fiberDraw = r();
    int const fibres = ri(fiberDraw % 3u);
    player.addItem(IT::BERRY, berries);
    if (fibres > 0) player.addItem(IT::FIBER, fibres);
    progress.berryTotal = core::addSaturated(progress.berryTotal, berries);
    progress.fiberTotal = core::addSaturated(progress.fiberTotal, fibres);
    bool const tool = hasAnyHarvestTool(*model.player);
    xpForFinal(SkillType::GATHERING, tool ? 7 : 5);
    takeHit(bush);
    out.playSound("bush_hit");
    // Needs no test for a tool: with none in the hotbar the search finds nothing and returns
    // false, and the rule goes on.
    if (wearFirstTool(gathering::kHarvestTools)) return false;
    if (bush.hitsLeft > 0) return true;

    float const seconds = 90.0f + u() * 30.0f;
    removeAndRespawn(bush, seconds);
    xpForFinal(SkillType::GATHERING, 12);
    std::string text = "🫐 " + i18n::tr("item.berry.name", "Beeren") + " +" + core::str(progress.berryTotal) + (tool ? " ✂" : "");
    if (progress.fiberTotal > 0) text += "  " + i18n::tr("item.fiber.name", "Fasern") + " +" + core::str(progress.fiberTotal);
    model.hud.showBanner(text + levelUpSuffix(), kInfoColour);
    out.playSound("complete");
    return false;
}

bool Swing::pickWildCrop(WorldObject& plant) {
    Player& player = *model.player;
    OT const kind = plant.type;
    IT const crop = kind == OT::WILD_WHEAT ? IT::WHEAT : kind == OT::WILD_CARROT ? IT::CARROT : IT::POTATO;
    IT const seed = kind == OT::WILD_WHEAT    ? IT::SEED_WHEAT
                    : kind == OT::WILD_CARROT ? IT::SEED_CARROT
                                              : IT::SEED_POTATO;
    bool const tool = hasAnyHarvestTool(*model.player);
    if (failedByHand(tool, false)) return true;
    std::uint32_t const countDraw = r();
    // The bonus is halved as an integer, so a bonus of 3 adds 1 and a bonus of 1 adds nothing.
    // With a tool and a bonus of 3 the count is 3 or 4; by hand it is 1 or 2.
    int const count = tool ? ri(countDraw & 1u) + 2 + player.skills.berryBonus() / 2 : ri(countDraw & 1u) + 1;
    bool const withSeed = u() < (tool ? 0.7f : 0.3f);
    player.addItem(crop, count);
    if (withSeed) player.addItem(seed, 1);
    if (tool && wearFirstTool({IT::SCYTHE, IT::SILVER_SCYTHE, IT::HOE, IT::GOLD_HOE})) return false;
    // Goes straight to addXp instead of xpForFinal because the pick is over in one swing; endPick
    // shows the text at once.
    std::string const levelUp = player.skills.addXp(SkillType::GATHERING, tool ? 7 : 5);
    return endPick(plant,
                   std::string(itemInfo(crop).icon) + " " + itemName(crop) + " +" + core::str(count) + (tool ? " ✂" : "") +
                       (withSeed ? "  " + itemName(seed) + " +1" : ""),
                   levelUp, 180.0f, 120.0f);
}

bool Swing::pickMushroom(WorldObject& mushroom) {
    Player& player = *model.player;
    IT const item = mushroom.type == OT::MUSHROOM_AMANITA ? IT::MUSHROOM_AMANITA
                    : mushroom.type == OT::MUSHROOM_BOLETE ? IT::MUSHROOM_BOLETE
                                                           : IT::MUSHROOM_CHANTERELLE;
    std::uint32_t const countDraw = r();
    int count = ri(countDraw & 1u) + 1;
    // Each point of the berry bonus adds 5 percent: a bonus of 4 gives 0.2, so a draw of 0.1
    // brings one mushroom more. There is no miss roll and no tool check for mushrooms.
    if (static_cast<float>(player.skills.berryBonus()) * 0.05f > u()) ++count;
    player.addItem(item, count);
    std::string const levelUp = player.skills.addXp(SkillType::GATHERING, 2);
    return endPick(mushroom, "🍄 " + itemName(item) + " +" + core::str(count), levelUp, 180.0f, 120.0f);
}

bool Swing::pickFlower(WorldObject& flower) {
    Player& player = *model.player;
    bool const tool = hasAnyHarvestTool(*model.player);
    if (failedByHand(tool, true)) return true;
    int fibres = 1;
    // By hand the yield is always 1 and no draw is made, so a pick with a tool uses one draw more.
    // With a tool it is 1 to 3 plus half the berry bonus.
    if (tool) {
        std::uint32_t const fiberDraw = r();
        fibres = ri(fiberDraw % 3u) + 1 + player.skills.berryBonus() / 2;
    }
    bool const withSeed = u() < (tool ? 0.8f : 0.35f);
    player.addItem(IT::FIBER, fibres);
    if (withSeed) player.addItem(IT::FLOWER_SEED, 1);
    if (tool && wearFirstTool({IT::SCYTHE, IT::SILVER_SCYTHE, IT::HOE, IT::GOLD_HOE})) return false;
    std::string const levelUp = player.skills.addXp(SkillType::GATHERING, tool ? 3 : 2);
    return endPick(flower,
                   i18n::tr("item.fiber.name", "Fasern") + " +" + core::str(fibres) + (tool ? " ✂" : "") +
                       (withSeed ? "  " + itemName(IT::FLOWER_SEED) + " +1" : ""),
                   levelUp, 120.0f, 60.0f);
}

}  // namespace

float noToolFailureChance(bool flower, int gatheringLevel) {
    FailureChance const c = flower ? kFlowerFailure : kCropFailure;
    // Clamping keeps the result between floor and start: level 150 counts as 100 and a negative
    // level as 0.
    float const level = static_cast<float>(std::clamp(gatheringLevel, 0, 100));
    return c.start - (c.start - c.floor) * level / 100.0f;
}

bool isTreeKind(OT kind) { return isFamily(kind, KindFamily::Tree); }

// Covers plain and ore rocks alike, so gatherSwingSeconds has to ask for GOLD_ROCK before it asks
// this.
bool isRockKind(OT kind) { return isFamily(kind, KindFamily::Rock) || isFamily(kind, KindFamily::OreRock); }

// An empty list gives false.
bool hotbarHoldsAny(Player const& player, std::span<ItemType const> tools) {
    return std::any_of(tools.begin(), tools.end(), [&](IT t) { return hotbarHolds(player, t); });
}

bool hasAnyAxe(Player const& player) { return hotbarHoldsAny(player, gathering::kAxeTools); }

bool hasAnyMineTool(Player const& player) { return hotbarHoldsAny(player, gathering::kMineTools); }

bool hasTier2MineTool(Player const& player) { return hotbarHoldsAny(player, gathering::kTier2MineTools); }

bool hasAnyHarvestTool(Player const& player) { return hotbarHoldsAny(player, gathering::kHarvestTools); }

// Takes the best tool, not the one swung: PICKAXE and BRASS_PICKAXE together give 3, and
// BRASS_HAMMER alone gives 2.
int pickaxeTier(Player const& player) {
    // A hotbar slot whose item is no longer held names nothing, so holding
    // the tool is what counts, wherever it lies.
    for (TierRow const& row : kPickaxeTiers)
        for (IT tool : row.tools)
            if (holds(player, tool)) return row.tier;
    // Lies below what any ore rock asks for, and makes hitRock treat the blow as one by hand.
    return 0;
}

// Reads the hotbar, while the yield at rocks goes by pickaxeTier. A pickaxe kept in the backpack
// therefore gives the slow 1.8 seconds at a plain rock but the better yield.
float gatherSwingSeconds(Player const& player, ObjectType kind) {
    bool tool = false;
    if (isTreeKind(kind))
        tool = hasAnyAxe(player);
    else if (kind == OT::GOLD_ROCK)
        tool = hasTier2MineTool(player);
    else if (isRockKind(kind))
        tool = hasAnyMineTool(player);
    else
        tool = hasAnyHarvestTool(player);
    Duration const d = durationOf(kind);
    return tool ? d.with : d.without;
}

void spawnGatheringChips(GameModel& game, int targetX, int targetY, ParticleKind kind, int count, float yFrac) {
    if (!game.world || !game.player) return;
    float const s = static_cast<float>(game.world->tileSize);
    // A target in the player's own column counts as lying to the right, the same choice as in
    // fall.
    float const dir = targetX < game.player->tileX ? -1.0f : 1.0f;
    // Adding 0.5 puts the burst in the middle of the tile's width. With a tile size of 32, column
    // 3, row 2 and yFrac 0.6, it starts at 3.5 * 32 = 112 across and 2.6 * 32 = 83.2 down.
    Particle::burst(&game.particles, kind, (static_cast<float>(targetX) + 0.5f) * s,
                    (static_cast<float>(targetY) + yFrac) * s, s, count, dir);
}

bool wearFirstTool(GameModel& game, std::span<ItemType const> tools) {
    if (!game.player) return false;
    Player& player = *game.player;
    for (ItemType tool : tools) {
        if (!hotbarHolds(player, tool)) continue;
        // The search ends with the first tool found, broken or not. Going on would wear several
        // tools for one blow.
        if (!player.wearTool(tool)) return false;
        game.hud.showBanner(itemName(tool) + i18n::tr("tool.broken", " kaputt! ⚒"), kInfoColour);
        return true;
    }
    // No listed tool in the hotbar reads the same as a tool that held, so the rules carry on in
    // both cases.
    return false;
}

bool wearFirstTool(GameModel& game, std::initializer_list<ItemType> tools) {
    return wearFirstTool(game, std::span<ItemType const>(tools.begin(), tools.size()));
}

SwingOutcome resolveSwing(GameModel& game, core::Rng& rng, GatheringProgress& progress, WorldObject& object) {
    Swing swing(game, rng, progress);
    // Turns the rule's false into finished. A true leaves the flag as the rule set it, so one
    // already set stays set.
    if (!swing.finishHit(object)) swing.out.finished = true;
    return swing.out;
}

}  // namespace game
