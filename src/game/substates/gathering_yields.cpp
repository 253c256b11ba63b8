// What a completed swing of the gathering activity does, kind by kind:
// misses and refusals, what the player gains, experience, tool wear, sounds,
// chips, when the object falls or goes, when it comes back and the banner.
// Random draws come from the shared generator in the order written here;
// each draw has a statement of its own so that the order holds.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/rng.h"
#include "core/saturate.h"
#include "game/banner_colours.h"
#include "game/substates/gathering_sub_state.h"
#include "game/substates/gathering_tools.h"
#include "game/view/game_view.h"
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
constexpr FailureChance kCropFailure{0.45f, 0.08f};
constexpr FailureChance kFlowerFailure{0.5f, 0.1f};

// Each call advances the shared generator, so adding, dropping or moving one shifts every later
// draw.
std::uint32_t r() { return core::rng().next(); }
float u() { return core::rng().nextFloat(); }
int ri(std::uint32_t v) { return static_cast<int>(v); }

std::string num(int n) { return std::to_string(n); }

// Growth stage 4 gives 3 more, stage 3 one more.
int stageBonus(WorldObject const& o) { return o.growthStage == 4 ? 3 : o.growthStage == 3 ? 1 : 0; }

}  // namespace

// Linear between start and floor: at level 50 a crop fails with 0.45 - 0.37 * 0.5 = 0.265 and a
// flower with 0.5 - 0.4 * 0.5 = 0.3. Levels outside 0 to 100 are clamped, so the chance never
// leaves that range.
float noToolFailureChance(bool flower, int gatheringLevel) {
    FailureChance const c = flower ? kFlowerFailure : kCropFailure;
    float const level = static_cast<float>(std::clamp(gatheringLevel, 0, 100));
    return c.start - (c.start - c.floor) * level / 100.0f;
}

// Hands the swing to the method for the object's kind and passes its answer on: true for another
// swing, false to end. The check for player and world comes first because those methods
// dereference both without asking again.
bool GatheringSubState::finishHit(WorldObject& object) {
    if (!view.player || !view.world) return false;
    // A named local, so it stays alive until the chosen method has returned; a temporary would be
    // gone before the switch.
    Player::Reason reason(*view.player, i18n::tr("log.gathered", "gesammelt"));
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
    // A kind without a gathering method ends the activity at once.
    default: return false;
    }
}

// Shared feedback for a failed swing; it leaves hitsLeft and the inventory alone. Only a call with
// wobble makes a random draw, so a missed rock or bush takes one draw fewer than a missed tree.
void GatheringSubState::miss(std::string const& text, bool wobble, WorldObject& object) {
    view.soundManager.play("miss");
    view.hud.showBanner(text, kInfoColour);
    missFlash = 0.6f;
    if (wobble) {
        std::uint32_t const d = r();
        // The lowest bit of the draw picks the side.
        object.triggerWobble((d & 1u) ? 1.0f : -1.0f);
    }
}

// True means the caller must stop. It is asked before the first draw, so a refusal for want of an
// axe uses up no random number.
bool GatheringSubState::stopWithoutAxe() {
    if (hasAnyAxe()) return false;
    view.hud.showBanner(i18n::tr("gather.no_axe", "🪓 Keine Axt in der Hotbar!"), kInfoColour);
    done = true;
    return true;
}

bool GatheringSubState::axeMissed(WorldObject& tree) {
    // The swing misses when the draw lies below the chance: at a chance of 0.2, a draw of 0.15
    // misses and 0.2 hits.
    if (!(view.player->skills.missChanceWood() > u())) return false;
    miss(i18n::tr("gather.miss", "Daneben!"), true, tree);
    return true;
}

// Takes one hit off the tree; callers test hitsLeft only afterwards, to tell whether this was the
// last blow.
void GatheringSubState::chopped(WorldObject& tree) {
    tree.hitsLeft = core::addSaturated(tree.hitsLeft, -1);
    view.soundManager.play("tree_hit");
    std::uint32_t const chips = r();
    // The mask leaves 0 to 3, so 4 to 7 chips fly.
    spawnChips(ParticleKind::Wood, ri(chips & 3u) + 4, 0.4f);
}

// The counterpart of chopped for rocks, with the chip kind passed in so that ore rocks throw their
// own.
void GatheringSubState::struck(WorldObject& rock, ParticleKind chips) {
    rock.hitsLeft = core::addSaturated(rock.hitsLeft, -1);
    view.soundManager.play("rock_hit");
    std::uint32_t const count = r();
    // The remainder is 0 to 2, giving 4 to 6 chips.
    spawnChips(chips, ri(count % 3u) + 4, 0.6f);
}

// True means the attempt failed and the plant stays for another try. It is asked before anything
// is given out, so a failure yields no items and no experience.
bool GatheringSubState::failedByHand(bool tool, bool flower) {
    float const failure = noToolFailureChance(flower, view.player->skills.level(SkillType::GATHERING));
    // With a tool the draw is made all the same and never fails.
    float const roll = u();
    if (tool || !(failure > roll)) return false;
    view.soundManager.play("miss");
    view.hud.showBanner(i18n::tr("gather.need_scythe", "Sense fehlt! ✂ Daneben!"), kInfoColour);
    missFlash = 0.6f;
    return true;
}

// Common end of every successful pick: banner, level-up, removal, sound. It always returns false,
// so callers can return its result directly. These plants take a single successful pick, and
// hitsLeft plays no part.
bool GatheringSubState::endPick(WorldObject& plant, std::string const& banner, std::string const& levelUp,
                                float respawnFrom, float respawnSpread) {
    view.hud.showBanner(banner, kInfoColour);
    if (!levelUp.empty()) view.hud.showBanner("🌟 " + levelUp, kLevelUpColour);
    // From the base up to base plus spread: 180 and 120 with a draw of 0.5 give 240 seconds.
    float const seconds = respawnFrom + u() * respawnSpread;
    removeAndRespawn(plant, seconds);
    view.soundManager.play("complete");
    return false;
}

// The direction alternates blow by blow.
void GatheringSubState::wobbleAfterHit(WorldObject& tree) {
    // With a full health of 5, the first blow leaves 4, so taken is 1 and the tree leans to -1;
    // the second makes it 2 and gives +1. Needs hitsLeft already lowered.
    int const taken = tree.maxHealth() - tree.hitsLeft;
    tree.triggerWobble(taken % 2 == 0 ? 1.0f : -1.0f);
}

// Away from the player, then the crash and a large burst of chips.
void GatheringSubState::fall(WorldObject& tree) {
    // A player in the tree's own column makes it fall towards +1.
    tree.triggerFall(targetX < view.player->tileX ? -1.0f : 1.0f);
    view.soundManager.play("tree_fall");
    std::uint32_t const n = r();
    // 8 to 13 chips.
    spawnChips(ParticleKind::Wood, ri(n % 6u) + 8, 0.3f);
}

// Gives the experience now but keeps the level-up text for the closing banner, where levelUpSuffix
// adds it. If several level-ups happen in one activity, the last text replaces the earlier ones.
void GatheringSubState::xpForFinal(SkillType skill, int amount) {
    std::string levelUp = view.player->skills.addXp(skill, amount);
    if (!levelUp.empty()) levelUpText = std::move(levelUp);
}

void GatheringSubState::xpNow(SkillType skill, int amount) {
    std::string const levelUp = view.player->skills.addXp(skill, amount);
    if (!levelUp.empty()) view.hud.showBanner("🌟 " + levelUp, kLevelUpColour);
}

std::string GatheringSubState::levelUpSuffix() const { return levelUpText.empty() ? "" : "\n🌟 " + levelUpText; }

void GatheringSubState::removeAndRespawn(WorldObject& object, float seconds) {
    // Copied before the removal, because the object should not be read once the world has let it
    // go.
    ObjectType const kind = object.type;
    view.world->removeObject(&object);
    view.world->scheduleRespawn(kind, seconds);
}

// The plain tree can be felled by hand: the axe changes the miss chance, the wood, the experience
// and the wear, but each hit takes one from hitsLeft either way.
bool GatheringSubState::hitTree(WorldObject& tree) {
    Player& player = *view.player;
    bool const axe = hasAnyAxe();
    float const chance = axe ? player.skills.missChanceWood() : kTreeMissByHand;
    if (chance > u()) {
        miss(axe ? i18n::tr("gather.miss", "Daneben!") : i18n::tr("gather.no_axe_hard", "🪓 Mühsam ohne Axt!"), true,
             tree);
        return true;
    }
    std::uint32_t const base = r();
    // An axe gives 3 to 6, bare hands 1 to 3. With an axe, a masked draw of 2, a skill bonus of 1
    // and growth stage 4 the blow yields 5 + 1 + 4 = 10.
    int wood = axe ? ri(base & 3u) + 3 : ri(base % 3u) + 1;
    // The plain tree gives one more at full growth than the other kinds.
    wood += player.skills.woodBonus() + (tree.growthStage == 4 ? 4 : tree.growthStage == 3 ? 1 : 0);
    player.addItem(IT::WOOD, wood);
    // Wood goes to the player blow by blow; this sum only serves the closing banner.
    woodTotal = core::addSaturated(woodTotal, wood);
    // Must follow addItem, so that the count passed on includes this blow's wood.
    view.achievements.onItemCollected(IT::WOOD, player.itemCount(IT::WOOD));
    xpForFinal(SkillType::WOODCUTTING, axe ? 12 : 6);
    chopped(tree);
    // Wear comes after the yield, so a blow that breaks the axe still pays out before the activity
    // ends.
    if (axe && wearFirstTool(gathering::kAxeTools)) return false;
    if (tree.hitsLeft > 0) {
        wobbleAfterHit(tree);
        return true;
    }
    fall(tree);
    // Comes on top of the last blow's own 12 or 6.
    xpForFinal(SkillType::WOODCUTTING, 30);
    view.hud.showBanner("🪓 " + i18n::tr("item.wood.name", "Holz") + " +" + num(woodTotal) + (axe ? " ⚡" : "") +
                            "  " + i18n::tr("gather.tree_felled", "Baum gefällt") +
                            (tree.growthStage > 3 ? " 🌲" : "") + levelUpSuffix(),
                        kInfoColour);
    return false;
}

// Unlike the plain tree, a fir needs an axe: without one the activity ends before any draw. Each
// blow can bring cones besides wood, and felling adds a further share.
bool GatheringSubState::hitFir(WorldObject& fir) {
    Player& player = *view.player;
    if (stopWithoutAxe()) return false;
    if (axeMissed(fir)) return true;
    std::uint32_t const woodDraw = r();
    int const wood = ri(woodDraw % 3u) + 2 + player.skills.woodBonus() + stageBonus(fir);
    std::uint32_t const coneDraw = r();
    // 0 to 4 cones from stage 4 on, otherwise 0 to 2. The draw is made before the stage is looked
    // at, so both cases use up one.
    int const cones = fir.growthStage >= 4 ? ri(coneDraw % 5u) : ri(coneDraw % 3u);
    player.addItem(IT::WOOD, wood);
    if (cones > 0) player.addItem(IT::FIR_CONE, cones);
    xpForFinal(SkillType::WOODCUTTING, 12);
    woodTotal = core::addSaturated(woodTotal, wood);
    coneTotal = core::addSaturated(coneTotal, cones);
    chopped(fir);
    // The soft wood blunts only the plain and the copper axe.
    if (wearFirstTool({IT::AXE, IT::COPPER_AXE})) return false;
    if (fir.hitsLeft > 0) {
        wobbleAfterHit(fir);
        return true;
    }
    fall(fir);
    std::uint32_t const moreDraw = r();
    // 1 to 6 cones for a fully grown fir, else 1 to 3, so never none. They are added to coneTotal
    // only within the banner: 5 from the blows and 3 here show as +8.
    int const more = fir.growthStage > 3 ? ri(moreDraw % 6u) + 1 : ri(moreDraw % 3u) + 1;
    player.addItem(IT::FIR_CONE, more);
    xpForFinal(SkillType::WOODCUTTING, 30);
    view.hud.showBanner("🪓 " + i18n::tr("item.wood.name", "Holz") + " +" + num(woodTotal) + " ⚡  " +
                            i18n::tr("item.fir_cone.name", "Zapfen") + " +" +
                            num(core::addSaturated(coneTotal, more)) + (fir.growthStage > 3 ? " 🌲" : "") + "  " +
                            i18n::tr("gather.tree_felled", "Baum gefällt") + levelUpSuffix(),
                        kInfoColour);
    return false;
}

// Birch, oak, maple and willow share this course and differ in the wood item, the base yield and
// what drops at the fall. An axe is required, as for the fir.
bool GatheringSubState::hitBroadleaf(WorldObject& tree) {
    Player& player = *view.player;
    if (stopWithoutAxe()) return false;
    if (axeMissed(tree)) return true;
    OT const kind = tree.type;
    std::uint32_t const baseDraw = r();
    // Oak gives 4 to 7 before bonuses, the other three 3 to 5.
    int const base = kind == OT::OAK_TREE ? ri(baseDraw & 3u) + 4 : ri(baseDraw % 3u) + 3;
    int const wood = base + player.skills.woodBonus() + stageBonus(tree);
    IT const woodItem = kind == OT::BIRCH_TREE ? IT::BIRCH_WOOD
                        : kind == OT::OAK_TREE ? IT::OAK_WOOD
                        : kind == OT::MAPLE_TREE ? IT::MAPLE_WOOD
                                                 : IT::WILLOW_WOOD;
    player.addItem(woodItem, wood);
    woodTotal = core::addSaturated(woodTotal, wood);
    xpForFinal(SkillType::WOODCUTTING, 12);
    chopped(tree);
    if (wearFirstTool(gathering::kAxeTools)) return false;
    if (tree.hitsLeft > 0) {
        wobbleAfterHit(tree);
        return true;
    }
    fall(tree);
    xpForFinal(SkillType::WOODCUTTING, 30);
    // Stays kNoItem for birch, and for a maple without syrup; both the inventory and the banner
    // then skip the extra.
    IT extra = kNoItem;
    int extraCount = 0;
    if (kind == OT::OAK_TREE) {
        extra = IT::ACORN;
        extraCount = ri(r() % 3u) + 1;
    } else if (kind == OT::MAPLE_TREE) {
        // The amount is drawn only when the 0.55 chance comes up, so a maple without syrup uses
        // one draw and one with syrup two.
        if (u() < 0.55f) {
            extra = IT::MAPLE_SYRUP;
            extraCount = ri(r() & 1u) + 1;
        }
    } else if (kind == OT::WEEPING_WILLOW) {
        extra = IT::WILLOW_BARK;
        extraCount = ri(r() & 1u) + 1;
    }
    if (extra != kNoItem) player.addItem(extra, extraCount);
    view.hud.showBanner("🪓 " + itemName(woodItem) + " +" + num(woodTotal) + " ⚡  " +
                            i18n::tr("gather.tree_felled", "Baum gefällt") + (tree.growthStage > 3 ? " 🌲" : "") +
                            (extra != kNoItem ? "  " + itemName(extra) + " +" + num(extraCount) : "") +
                            levelUpSuffix(),
                        kInfoColour);
    return false;
}

// A plain rock also breaks by hand, with less stone and flint, a higher fixed miss chance, and no
// iron at the end.
bool GatheringSubState::hitRock(WorldObject& rock) {
    Player& player = *view.player;
    bool const pick = pickaxeTier() >= 1;
    float const chance = pick ? player.skills.missChanceMining() : kRockMissByHand;
    if (chance > u()) {
        miss(pick ? i18n::tr("gather.miss", "Daneben!") : i18n::tr("gather.no_pick_hard", "⛏ Mühsam ohne Hacke!"),
             false, rock);
        return true;
    }
    std::uint32_t const stoneDraw = r();
    // 3 to 5 stones with a pickaxe, 1 or 2 by hand, before the skill bonus.
    int stone = pick ? ri(stoneDraw % 3u) + 3 : ri(stoneDraw & 1u) + 1;
    stone += player.skills.stoneBonus();
    int flint = 0;
    if (u() < (pick ? 0.6f : 0.3f)) flint = 1;
    player.addItem(IT::STONE, stone);
    if (flint > 0) player.addItem(IT::FLINT, flint);
    flintTotal = core::addSaturated(flintTotal, flint);
    stoneTotal = core::addSaturated(stoneTotal, stone);
    // By hand a single hit earns nothing; the 20 for breaking the rock are given either way.
    if (pick) xpForFinal(SkillType::MINING, 3);
    struck(rock, ParticleKind::Stone);
    // A pickaxe that lies only in the backpack helps the yield but is not
    // swung, so it does not wear.
    if (pick && wearFirstTool(gathering::kMineTools)) return false;
    if (rock.hitsLeft > 0) return true;

    std::uint32_t const rubble = r();
    // A second burst of 6 to 9 chips, besides the one struck already made for this hit.
    spawnChips(ParticleKind::Stone, ri(rubble & 3u) + 6, 0.6f);
    // Back after 90 to 120 seconds.
    float const seconds = 90.0f + u() * 30.0f;
    // What follows works only with the totals and the player, not with rock, which has left the
    // world here.
    removeAndRespawn(rock, seconds);
    if (pick) {
        std::uint32_t const ironDraw = r();
        int iron = ri(ironDraw & 1u) + 1;
        // One or two pieces, and a third at most when the mining bonus comes up.
        if (player.skills.miningBonusChance() > u()) ++iron;
        player.addItem(IT::IRON_ORE, iron);
        ironOreTotal = core::addSaturated(ironOreTotal, iron);
    }
    xpForFinal(SkillType::MINING, 20);
    std::string text = "⛏ " + i18n::tr("item.stone.name", "Stein") + " +" + num(stoneTotal) + (pick ? " ⚡" : "");
    if (flintTotal > 0) text += "  " + i18n::tr("item.flint.name", "Feuerstein") + " +" + num(flintTotal);
    if (ironOreTotal > 0) text += "\n🪨 " + i18n::tr("item.iron_ore.name", "Eisenerz") + " +" + num(ironOreTotal);
    view.hud.showBanner(text + levelUpSuffix(), kInfoColour);
    view.soundManager.play("complete");
    return false;
}

// Ore rocks have no way by hand: the pickaxe tier must reach what the kind needs, or the swing is
// refused. A refusal makes no draw and takes nothing from the rock.
bool GatheringSubState::hitOreRock(WorldObject& rock) {
    Player& player = *view.player;
    OT const kind = rock.type;
    // Copper needs tier 1, silver 2 and gold 3, so a tier 2 pickaxe works on copper and silver but
    // is refused at gold.
    int const needed = kind == OT::COPPER_ROCK ? 1 : kind == OT::SILVER_ROCK ? 2 : 3;
    int const tier = pickaxeTier();
    if (tier < needed) {
        // Counted over the whole activity and not reset by anything here: the first two show (1/3)
        // and (2/3) and allow another swing, the third ends it.
        refusals = core::addSaturated(refusals, 1);
        view.soundManager.play("miss");
        missFlash = 0.6f;
        std::string const needPickaxe = i18n::tr("gather.need_pickaxe", "Du brauchst eine Spitzhacke!");
        std::string message = needPickaxe;
        // Silver names the copper pickaxe only to a player who already has tier 1; with none, the
        // general message stays. Gold names its own requirement at every tier too low.
        if (kind == OT::SILVER_ROCK && tier == 1)
            message = i18n::tr("gather.need_copper_pickaxe", "Du brauchst eine Kupfer-Spitzhacke!");
        else if (kind == OT::GOLD_ROCK)
            message = i18n::tr("gather.need_brass_pickaxe", "Du brauchst mindestens eine Messingspitzhacke!");
        if (refusals <= 2) {
            view.hud.showBanner("⛏ " + message + " (" + num(refusals) + "/3)", kInfoColour);
            return true;
        }
        view.hud.showBanner("⛏ " + message + i18n::tr("gather.gave_up", " — aufgehört!"), kInfoColour);
        done = true;
        return false;
    }
    if (player.skills.missChanceMining() > u()) {
        miss(i18n::tr("gather.miss", "Daneben!"), false, rock);
        return true;
    }
    std::uint32_t const oreDraw = r();
    // Gold gives 1 or 2, copper and silver 2 or 3; the bonus draw below can add one more.
    int ore = kind == OT::GOLD_ROCK ? ri(oreDraw & 1u) + 1 : ri(oreDraw & 1u) + 2;
    if (player.skills.miningBonusChance() > u()) ++ore;
    IT const oreItem = kind == OT::COPPER_ROCK ? IT::COPPER_ORE : kind == OT::SILVER_ROCK ? IT::SILVER_ORE : IT::GOLD_ORE;
    ParticleKind const chipKind = kind == OT::COPPER_ROCK   ? ParticleKind::Copper
                                  : kind == OT::SILVER_ROCK ? ParticleKind::Silver
                                                            : ParticleKind::Gold;
    player.addItem(oreItem, ore);
    oreTotal = core::addSaturated(oreTotal, ore);
    xpForFinal(SkillType::MINING, kind == OT::COPPER_ROCK ? 8 : kind == OT::SILVER_ROCK ? 18 : 30);
    struck(rock, chipKind);
    // The list of tools that may wear depends on the kind. For gold it names only brass, silver
    // and gold pickaxes, so a weaker one carried alongside is not worn by this hit.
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
    // Only the chosen branch runs, so each kind takes exactly one draw: 150 to 210 seconds for
    // copper, 240 to 300 for silver, 480 to 600 for gold.
    float const seconds = kind == OT::COPPER_ROCK   ? 150.0f + u() * 60.0f
                          : kind == OT::SILVER_ROCK ? 240.0f + u() * 60.0f
                                                    : 480.0f + u() * 120.0f;
    removeAndRespawn(rock, seconds);
    // Added to the last hit's own share: a copper rock's final hit brings 8 + 40 = 48.
    xpForFinal(SkillType::MINING, kind == OT::COPPER_ROCK ? 40 : kind == OT::SILVER_ROCK ? 60 : 100);
    char const* icon = kind == OT::COPPER_ROCK ? "🟠 " : kind == OT::SILVER_ROCK ? "⚪ " : "🟡 ";
    view.hud.showBanner(icon + itemName(oreItem) + " +" + num(oreTotal) + levelUpSuffix(), kInfoColour);
    view.soundManager.play("complete");
    return false;
}

// A bush takes several swings and needs no tool. The miss chance comes from the gathering skill
// alone.
bool GatheringSubState::hitBush(WorldObject& bush) {
    Player& player = *view.player;
    if (player.skills.missChanceGathering() > u()) {
        miss(i18n::tr("gather.miss", "Daneben!"), false, bush);
        return true;
    }
    std::uint32_t const berryDraw = r();
    // 2 to 4 berries plus the skill bonus, with 0 to 2 fibres drawn after them.
    int const berries = ri(berryDraw % 3u) + 2 + player.skills.berryBonus();
    std::uint32_t const fiberDraw = r();
    int const fibres = ri(fiberDraw % 3u);
    player.addItem(IT::BERRY, berries);
    if (fibres > 0) player.addItem(IT::FIBER, fibres);
    berryTotal = core::addSaturated(berryTotal, berries);
    fiberTotal = core::addSaturated(fiberTotal, fibres);
    // A tool raises the experience and marks the banner; the amounts above do not depend on it.
    bool const tool = hasAnyHarvestTool();
    xpForFinal(SkillType::GATHERING, tool ? 7 : 5);
    bush.hitsLeft = core::addSaturated(bush.hitsLeft, -1);
    view.soundManager.play("bush_hit");
    if (wearFirstTool(gathering::kHarvestTools)) return false;
    if (bush.hitsLeft > 0) return true;

    // The bush returns after 90 to 120 seconds.
    float const seconds = 90.0f + u() * 30.0f;
    removeAndRespawn(bush, seconds);
    xpForFinal(SkillType::GATHERING, 12);
    std::string text = "🫐 " + i18n::tr("item.berry.name", "Beeren") + " +" + num(berryTotal) + (tool ? " ✂" : "");
    if (fiberTotal > 0) text += "  " + i18n::tr("item.fiber.name", "Fasern") + " +" + num(fiberTotal);
    view.hud.showBanner(text + levelUpSuffix(), kInfoColour);
    view.soundManager.play("complete");
    return false;
}

// One successful pick takes the whole plant. Without a harvest tool the attempt may fail, and
// returning true then lets the player try again.
bool GatheringSubState::pickWildCrop(WorldObject& plant) {
    Player& player = *view.player;
    OT const kind = plant.type;
    IT const crop = kind == OT::WILD_WHEAT ? IT::WHEAT : kind == OT::WILD_CARROT ? IT::CARROT : IT::POTATO;
    IT const seed = kind == OT::WILD_WHEAT    ? IT::SEED_WHEAT
                    : kind == OT::WILD_CARROT ? IT::SEED_CARROT
                                              : IT::SEED_POTATO;
    bool const tool = hasAnyHarvestTool();
    if (failedByHand(tool, false)) return true;
    std::uint32_t const countDraw = r();
    // A tool gives 2 or 3 plus half the berry bonus, rounded down, so a bonus of 3 adds 1. By hand
    // it is 1 or 2 with no bonus.
    int const count = tool ? ri(countDraw & 1u) + 2 + player.skills.berryBonus() / 2 : ri(countDraw & 1u) + 1;
    // Drawn after the count whether or not a seed results, so the number of draws does not depend
    // on the luck.
    bool const withSeed = u() < (tool ? 0.7f : 0.3f);
    player.addItem(crop, count);
    if (withSeed) player.addItem(seed, 1);
    if (tool && wearFirstTool({IT::SCYTHE, IT::SILVER_SCYTHE, IT::HOE, IT::GOLD_HOE})) return false;
    // Kept local rather than sent through xpForFinal, because endPick shows the level-up in a
    // banner of its own.
    std::string const levelUp = player.skills.addXp(SkillType::GATHERING, tool ? 7 : 5);
    return endPick(plant,
                   std::string(itemInfo(crop).icon) + " " + itemName(crop) + " +" + num(count) + (tool ? " ✂" : "") +
                       (withSeed ? "  " + itemName(seed) + " +1" : ""),
                   levelUp, 180.0f, 120.0f);
}

// Mushrooms need no tool, wear none and cannot fail, so every completed swing ends in endPick.
bool GatheringSubState::pickMushroom(WorldObject& mushroom) {
    Player& player = *view.player;
    IT const item = mushroom.type == OT::MUSHROOM_AMANITA ? IT::MUSHROOM_AMANITA
                    : mushroom.type == OT::MUSHROOM_BOLETE ? IT::MUSHROOM_BOLETE
                                                           : IT::MUSHROOM_CHANTERELLE;
    std::uint32_t const countDraw = r();
    int count = ri(countDraw & 1u) + 1;
    // Each point of the bonus adds 5 percent for one more: a bonus of 2 gives 0.1. The most from
    // one pick is 3.
    if (static_cast<float>(player.skills.berryBonus()) * 0.05f > u()) ++count;
    player.addItem(item, count);
    std::string const levelUp = player.skills.addXp(SkillType::GATHERING, 2);
    return endPick(mushroom, "🍄 " + itemName(item) + " +" + num(count), levelUp, 180.0f, 120.0f);
}

// Follows the wild crop's course with the flower failure chance, and gives fibres and perhaps a
// seed.
bool GatheringSubState::pickFlower(WorldObject& flower) {
    Player& player = *view.player;
    bool const tool = hasAnyHarvestTool();
    if (failedByHand(tool, true)) return true;
    // By hand it is exactly one, without a draw; only the tool branch uses a random number, for 1
    // to 3 plus half the berry bonus.
    int fibres = 1;
    if (tool) {
        std::uint32_t const fiberDraw = r();
        fibres = ri(fiberDraw % 3u) + 1 + player.skills.berryBonus() / 2;
    }
    bool const withSeed = u() < (tool ? 0.8f : 0.35f);
    player.addItem(IT::FIBER, fibres);
    if (withSeed) player.addItem(IT::FLOWER_SEED, 1);
    if (tool && wearFirstTool({IT::SCYTHE, IT::SILVER_SCYTHE, IT::HOE, IT::GOLD_HOE})) return false;
    std::string const levelUp = player.skills.addXp(SkillType::GATHERING, tool ? 3 : 2);
    // The last two values bring the flower back after 120 to 180 seconds, sooner than crops and
    // mushrooms with 180 to 300.
    return endPick(flower,
                   i18n::tr("item.fiber.name", "Fasern") + " +" + num(fibres) + (tool ? " ✂" : "") +
                       (withSeed ? "  " + itemName(IT::FLOWER_SEED) + " +1" : ""),
                   levelUp, 120.0f, 60.0f);
}

}  // namespace game
