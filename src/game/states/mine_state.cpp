// A visit to one of the three mines: a generated cave on which the player
// taps to step, pushes crates, mines ore veins, walks into hidden traps and
// snakes, finds a fairy and fights goblins in the fight screen; each vein's
// loot is revealed line by line and collected, and a finished or lost visit
// sends the entrance elsewhere. Keys do nothing here.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <numbers>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/rng.h"
#include "game/gui/rect.h"
#include "game/item_instance.h"
#include "game/kinds/item_ids.h"
#include "game/mine/mine_generator.h"
#include "game/mine/mine_loot.h"
#include "game/player.h"
#include "game/skills.h"
#include "game/states/mine_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/mine_pictures.h"
#include "game/view/paint_shapes.h"
#include "game/view/player_figure.h"
#include "game/world/world.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

using mine::MineTile;

enum class MinePhase : int { Intro = 0, Play = 1, Mining = 2, Loot = 3, Complete = 4, Ejected = 5 };
enum class GoblinVariant : int { Goblin = 0, Shadow = 1, Blood = 2, Gold = 3 };

constexpr std::size_t kUndoLimit = 50;
constexpr float kPoisonInterval = 1.2f;
constexpr int kPoisonDamage = 5;
constexpr int kPoisonTicks = 6;
constexpr int kSnakeBite = 8;
constexpr std::uint32_t kInfoColour = 0xffffe650u;
constexpr std::uint32_t kGoldColour = 0xffffd700u;
constexpr std::uint32_t kWinColour = 0xff64dc64u;

// The first sword the player owns decides the attack the goblin is sized by.
struct SwordAttack {
    ItemType sword;
    int attack;
};
constexpr SwordAttack kSwordAttack[] = {
    {ItemType::GOLD_SWORD, 39},   {ItemType::SILVER_SWORD, 28}, {ItemType::BRASS_SWORD, 24},
    {ItemType::COPPER_SWORD, 19}, {ItemType::SWORD, 13},
};
constexpr int kBareAttack = 13;

struct VariantLook {
    float hpFactor;
    float damageFactor;
    std::uint32_t colour;
};
VariantLook variantLook(GoblinVariant v) {
    switch (v) {
        case GoblinVariant::Goblin: return {1.0f, 1.0f, 0xff3c8c32u};
        case GoblinVariant::Shadow: return {1.15f, 1.05f, 0xff3c3746u};
        case GoblinVariant::Gold: return {0.7f, 0.8f, 0xffdcb428u};
        default: return {1.3f, 1.12f, 0xffb43223u};  // Blood and any other value
    }
}
std::string variantName(GoblinVariant v) {
    switch (v) {
        case GoblinVariant::Goblin: return i18n::tr("mine.goblin", "Goblin");
        case GoblinVariant::Shadow: return i18n::tr("mine.shadow_goblin", "Schatten-Goblin");
        case GoblinVariant::Gold: return i18n::tr("mine.gold_goblin", "Gold-Goblin");
        default: return i18n::tr("mine.blood_goblin", "Blut-Goblin");
    }
}

std::uint64_t cellKey(int x, int y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

class MineState : public GameState {
public:
    struct UndoState {
        int x = 0;
        int y = 0;
        std::vector<MineTile> tiles;
    };

    MineState(GameView& view, int kind) : view(view), kind(kind) {}

    char const* name() const override { return "Mine"; }

    void onEnter() override {
        view.soundManager.playMusic("mine");
        phase = MinePhase::Intro;
        introTimer = 0.0f;
        level = mine::generate(creatureLevel(), kind);
        playerX = level.entryX;
        playerY = level.entryY;
        oreTotal = static_cast<int>(std::count(level.tiles.begin(), level.tiles.end(), MineTile::Ore));
        steps = 0;
        oresMined = 0;
        visitTotals.clear();
        goblinVariants.clear();
        for (int y = 0; y < level.height; ++y)
            for (int x = 0; x < level.width; ++x) {
                if (level.at(x, y) != MineTile::Goblin) continue;
                float const u = core::rng().nextFloat();
                goblinVariants[cellKey(x, y)] =
                    u < 0.6f ? GoblinVariant::Goblin : (u < 0.85f ? GoblinVariant::Shadow : GoblinVariant::Blood);
            }
        if (view.player) view.player->health = fullHealth();
        view.soundManager.play("ui_open");
    }

    void onExit() override { view.soundManager.playMusic("game"); }

    void update(float dt) override {
        animTime += dt;
        if (effectShown) effectTimer += dt;
        if (poisonTicks >= 1) {
            poisonTimer += dt;
            if (poisonTimer >= kPoisonInterval) {
                poisonTimer -= kPoisonInterval;
                hurt(kPoisonDamage);
                --poisonTicks;
                view.soundManager.play("combat_hurt");
                if (health() < 1) {
                    phase = MinePhase::Ejected;
                    poisonTicks = 0;
                    return;
                }
            }
        }
        switch (phase) {
            case MinePhase::Intro:
                introTimer += dt;
                if (introTimer > 2.0f) phase = MinePhase::Play;
                break;
            case MinePhase::Mining:
                miningTimer += dt;
                if (swingsDone(miningTimer) > swingsDone(miningTimer - dt)) view.soundManager.play("rock_hit");
                if (miningTimer >= 3.0f) rollLoot();
                break;
            case MinePhase::Loot: {
                float const before = revealTimer;
                revealTimer += dt;
                int const line = revealedIndex(revealTimer);
                if (line > revealedIndex(before) && line < static_cast<int>(loot.size()))
                    view.soundManager.play(revealSound(loot[static_cast<std::size_t>(line)].first));
                break;
            }
            case MinePhase::Complete: completeTimer += dt; break;
            default: break;
        }
    }

    bool onTouch(input::MotionEvent const& event) override {
        if (event.action != input::kActionUp) return true;
        float const x = event.x(), y = event.y();
        if (effectShown) {
            if (effectCloseBtn.contains(x, y)) {
                effectShown = false;
                effectKind = 0;
                effectTimer = 0.0f;
                view.soundManager.play("btn_click");
            }
            return true;
        }
        switch (phase) {
            case MinePhase::Intro: phase = MinePhase::Play; break;
            case MinePhase::Play: playTap(x, y); break;
            case MinePhase::Loot:
                if (collectBtn.contains(x, y)) collect();
                break;
            case MinePhase::Complete:
            case MinePhase::Ejected:
                if (leaveBtn.contains(x, y)) leave();
                break;
            default: break;
        }
        return true;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        layout();
        paint.style = gfx::Paint::Fill;
        shapes::fillBox(canvas, paint, 0xff120f0cu, 0, 0, view.viewWidth, view.viewHeight);
        switch (phase) {
            case MinePhase::Intro: drawIntro(canvas, paint); break;
            case MinePhase::Play: drawPuzzle(canvas, paint); break;
            case MinePhase::Mining:
                drawPuzzle(canvas, paint);
                drawMining(canvas, paint);
                break;
            case MinePhase::Loot:
                drawPuzzle(canvas, paint);
                drawLoot(canvas, paint);
                break;
            case MinePhase::Complete:
                drawPuzzle(canvas, paint);
                drawComplete(canvas, paint);
                break;
            case MinePhase::Ejected:
                drawPuzzle(canvas, paint);
                drawEjected(canvas, paint);
                break;
        }
        if (effectShown) drawEffect(canvas, paint);
        if (poisonTicks > 0) drawPoison(canvas, paint);
        paint.align = gfx::Paint::Left;
        paint.style = gfx::Paint::Fill;
    }

    GameView& view;
    int const kind;  // 0 copper, 1 silver, anything else gold
    MinePhase phase = MinePhase::Intro;
    float introTimer = 0.0f;
    mine::MineLevel level;
    int playerX = 0, playerY = 0;
    int steps = 0;
    int oresMined = 0;
    int oreTotal = 0;
    float miningTimer = 0.0f;
    std::map<std::uint64_t, GoblinVariant> goblinVariants;
    GoblinVariant fightVariant = GoblinVariant::Goblin;
    bool goldGoblinSpawned = false;
    int effectKind = 0;  // 1 trap, 2 fairy, 3 snake
    float effectTimer = 0.0f;
    bool effectShown = false;
    int effectAmount = 0;
    gui::Rect effectCloseBtn;
    int poisonTicks = 0;
    float poisonTimer = 0.0f;
    std::vector<UndoState> undoStack;  // oldest first
    gui::Rect undoBtn, quitBtn, collectBtn, leaveBtn;
    std::vector<std::pair<ItemType, int>> loot;
    float revealTimer = 0.0f;
    float completeTimer = 0.0f;
    std::map<ItemType, int> visitTotals;
    std::vector<std::shared_ptr<ItemInstance>> oreGems;
    std::vector<std::shared_ptr<ItemInstance>> visitGems;
    float cellSize = 0.0f, boardX = 0.0f, boardY = 0.0f;
    float animTime = 0.0f;

    void restage(mine::MineLevel const& cave, std::map<std::pair<int, int>, int> const& variants) {
        level = cave;
        playerX = level.entryX;
        playerY = level.entryY;
        oreTotal = static_cast<int>(std::count(level.tiles.begin(), level.tiles.end(), MineTile::Ore));
        steps = 0;
        oresMined = 0;
        undoStack.clear();
        goblinVariants.clear();
        for (auto const& [cell, v] : variants)
            goblinVariants[cellKey(cell.first, cell.second)] = static_cast<GoblinVariant>(std::clamp(v, 0, 3));
        phase = MinePhase::Play;
    }

private:
    int day() const { return view.world ? view.world->day : 1; }
    int creatureLevel() const { return day() / 20 + 1; }
    int fullHealth() const { return view.player ? 100 + view.player->life : 100; }
    int health() const { return view.player ? view.player->health : 0; }
    void hurt(int amount) {
        if (view.player) view.player->health = std::max(0, view.player->health - amount);
    }

    // Swings of the pickaxe begun past their impact (phase 0.8) by time t.
    static int swingsDone(float t) { return static_cast<int>(std::floor(1.5f * t - 0.8f)); }
    static int revealedIndex(float t) { return static_cast<int>((t - 0.3f) * 2.0f); }
    static char const* revealSound(ItemType type) {
        if (mine::isGem(type)) return "level_up";
        if (type == ItemType::TREASURE_CHEST) return "craft_done";
        if (type == ItemType::COIN) return "complete";
        return "gather";
    }
    int miningLevel() const { return view.player ? view.player->skills.level(SkillType::MINING) : 0; }

    void rollLoot() {
        mine::VeinLoot rolled =
            mine::rollVeinLoot(kind, oresMined, oreTotal, visitTotals, day(), miningLevel(), core::rng());
        loot = std::move(rolled.lines);
        oreGems = std::move(rolled.gems);
        ++oresMined;
        view.soundManager.play("complete");
        revealTimer = 0.0f;
        collectBtn = {};
        phase = MinePhase::Loot;
    }

    void collect() {
        view.soundManager.play("craft_done");
        for (auto const& [type, count] : loot) {
            if (!mine::isGem(type) && view.player) view.player->addItem(type, count);
            int& total = visitTotals[type];
            total = count > 0 && total > INT32_MAX - count ? INT32_MAX : total + count;
        }
        for (auto const& gem : oreGems) {
            if (view.player) view.player->bag.push_back(gem);
            visitGems.push_back(gem);
        }
        oreGems.clear();
        loot.clear();
        collectBtn = {};
        view.soundManager.play("level_up");
        view.hud.showBanner(i18n::tr("mine.ore_collected", "Erz eingesammelt!"), 0xffffdc50u);
        if (oresMined < oreTotal) {
            phase = MinePhase::Play;
            if (!goldGoblinSpawned && core::rng().nextFloat() < 0.15f) spawnGoldGoblin();
            return;
        }
        phase = MinePhase::Complete;
        completeTimer = 0.0f;
        leaveBtn = {};
        view.soundManager.play("level_up");
        if (!view.player) return;
        int const xp = static_cast<int>(std::min<std::int64_t>(5LL * (std::max(0, day()) / 20) + 55, INT32_MAX));
        std::string const levelUp = view.player->skills.addXp(SkillType::MINING, xp);
        if (!levelUp.empty()) view.hud.showBanner("⛏ " + levelUp, kGoldColour);
    }

    // On plain floor more than 3 steps from the player; with none such the
    // chance is lost for this vein only.
    void spawnGoldGoblin() {
        std::vector<std::pair<int, int>> cells;
        for (int y = 0; y < level.height; ++y)
            for (int x = 0; x < level.width; ++x)
                if (level.at(x, y) == MineTile::Floor && std::abs(x - playerX) + std::abs(y - playerY) > 3)
                    cells.push_back({x, y});
        if (cells.empty()) return;
        auto const [x, y] = cells[core::rng().next() % static_cast<std::uint32_t>(cells.size())];
        level.setTile(x, y, MineTile::Goblin);
        goblinVariants[cellKey(x, y)] = GoblinVariant::Gold;
        goldGoblinSpawned = true;
        view.soundManager.play("level_up");
        view.hud.showBanner(i18n::tr("mine.gold_goblin_spawn", "Ein Gold-Goblin erscheint!"), kGoldColour);
    }

    void leave() {
        view.soundManager.play("ui_close");
        if (view.world) view.world->despawnAndRespawnMine(kind);
        view.states.pop();
    }

    // Drawing.

    static std::uint32_t withAlpha(float alpha, std::uint32_t rgb) { return gfx::withAlpha(rgb, gfx::channel(alpha)); }
    // A button's label: centred, its baseline at `baseline` of the height.
    static void label(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::string const& s, float size,
                      float baseline, std::uint32_t colour = 0xffffffffu) {
        shapes::text(canvas, paint, s, r.x + r.w / 2, r.y + baseline * r.h, size, colour, gfx::Paint::Center);
    }

    std::string mineName() const {
        if (kind == 0) return i18n::tr("mine.copper", "Kupfermine");
        if (kind == 1) return i18n::tr("mine.silver", "Silbermine");
        return i18n::tr("mine.gold", "Goldmine");
    }
    // The kind's colour of the loot popup: its glow, border and flash bars.
    std::uint32_t kindRgb() const { return kind == 0 ? 0xc88c32u : (kind == 1 ? 0xaab4d2u : 0xdcbe32u); }

    void drawIntro(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const W = view.viewWidth, H = view.viewHeight;
        std::uint32_t const colour = kind == 0 ? 0xffdc8c32u : (kind == 1 ? 0xffbec8dcu : 0xfff0d23cu);
        shapes::text(canvas, paint, mineName(), 0.5f * W, 0.4f * H, 0.06f * H, colour, gfx::Paint::Center);
        shapes::text(canvas, paint, i18n::tr("mine.level", "Stufe {{a}}", {{"a", std::to_string(creatureLevel())}}),
                     0.5f * W, 0.48f * H, 0.035f * H, 0xffb4aa8cu, gfx::Paint::Center);
        shapes::text(canvas, paint, i18n::tr("mine.hint", "Schiebe Kisten, um an das Erz zu gelangen!"), 0.5f * W,
                     0.56f * H, 0.025f * H, 0xff8c826eu, gfx::Paint::Center);
    }

    void drawPuzzle(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const W = view.viewWidth, H = view.viewHeight, c = cellSize;
        for (int y = 0; y < level.height; ++y)
            for (int x = 0; x < level.width; ++x) {
                float const l = boardX + static_cast<float>(x) * c, t = boardY + static_cast<float>(y) * c;
                MineTile const tile = level.at(x, y);
                if (tile == MineTile::Rock) {
                    shapes::fillBox(canvas, paint, 0xff322d28u, l, t, l + c, t + c);
                    shapes::fillBox(canvas, paint, 0xff413a32u, l + 0.1f * c, t + 0.1f * c, l + 0.4f * c, t + 0.4f * c);
                    shapes::fillBox(canvas, paint, 0xff413a32u, l + 0.5f * c, t + 0.5f * c, l + 0.9f * c, t + 0.9f * c);
                    continue;
                }
                shapes::fillBox(canvas, paint, 0xff554632u, l, t, l + c, t + c);
                if (tile == MineTile::Floor || tile == MineTile::Trap || tile == MineTile::Snake)
                    shapes::fillBox(canvas, paint, 0xff4b3e2cu, l + 0.3f * c, t + 0.6f * c, l + 0.7f * c,
                                    t + 0.65f * c);
                switch (tile) {
                    case MineTile::Crate: drawMineCrate(canvas, paint, l, t, c); break;
                    case MineTile::Ore:
                        drawMineOre(canvas, paint, l, t, c, kind,
                                    0.85f + 0.15f * std::sin(2.0f * animTime + static_cast<float>(x + y)));
                        break;
                    case MineTile::Goblin: {
                        auto const it = goblinVariants.find(cellKey(x, y));
                        drawMineGoblin(canvas, paint, l, t, c,
                                       it == goblinVariants.end() ? 0 : static_cast<int>(it->second));
                        break;
                    }
                    case MineTile::Fairy: drawMineFairy(canvas, paint, l, t, c, animTime); break;
                    default: break;
                }
            }
        if (view.player) {
            float const l = boardX + static_cast<float>(playerX) * c, t = boardY + static_cast<float>(playerY) * c;
            float const pulse = 0.7f + 0.3f * std::sin(3.0f * animTime);
            shapes::fillBox(canvas, paint, withAlpha(pulse * 50, 0x64c8ffu), l + 0.1f * c, t + 0.7f * c, l + 0.9f * c,
                            t + 0.95f * c);
            float const unit = 0.0625f * c;
            drawPlayer(*view.player, view.healFlashRise, canvas, paint, l + (c - 10.0f * unit) / 2, t, unit);
        }
        // Header and buttons.
        shapes::text(canvas, paint, mineName() + " Lv." + std::to_string(creatureLevel()), 0.02f * W, 0.04f * H,
                     0.028f * H, 0xffc8b478u, gfx::Paint::Left);
        shapes::text(canvas, paint,
                     i18n::tr("mine.ore_count", "Erz: {{a}}/{{b}}",
                              {{"a", std::to_string(oresMined)}, {"b", std::to_string(oreTotal)}}),
                     0.02f * W, 0.07f * H, 0.028f * H, 0xffa0c878u, gfx::Paint::Left);
        shapes::text(canvas, paint, i18n::tr("mine.steps", "Schritte: {{a}}", {{"a", std::to_string(steps)}}),
                     0.02f * W, 0.1f * H, 0.028f * H, 0xff8c8c78u, gfx::Paint::Left);
        shapes::fillBox(canvas, paint, undoStack.empty() ? 0xff32323cu : 0xff50508cu, undoBtn.x, undoBtn.y,
                        undoBtn.right(), undoBtn.bottom());
        label(canvas, paint, undoBtn, i18n::tr("mine.undo", "Zurück"), 0.022f * H, 0.7f);
        shapes::fillBox(canvas, paint, 0xff78281eu, quitBtn.x, quitBtn.y, quitBtn.right(), quitBtn.bottom());
        label(canvas, paint, quitBtn, i18n::tr("mine.quit", "Aufgeben"), 0.022f * H, 0.7f);
        drawPushArrows(canvas, paint);
    }

    void drawPushArrows(gfx::Canvas& canvas, gfx::Paint& paint) {
        static char const* const kArrows[] = {"▲", "▼", "◄", "►"};
        float const c = cellSize;
        bool any = false;
        for (std::size_t i = 0; i < mine::kDirs.size(); ++i) {
            auto const [dx, dy] = mine::kDirs[i];
            int const cx = playerX + dx, cy = playerY + dy;
            if (level.at(cx, cy) != MineTile::Crate || !level.inside(cx + dx, cy + dy)) continue;
            MineTile const beyond = level.at(cx + dx, cy + dy);
            if (beyond != MineTile::Floor && beyond != MineTile::Ore && beyond != MineTile::Goblin) continue;
            any = true;
            float const alpha = (0.7f + 0.3f * std::sin(4.0f * animTime)) * 200;
            shapes::text(canvas, paint, kArrows[i], boardX + (static_cast<float>(cx) + 0.5f) * c,
                         boardY + (static_cast<float>(cy) + 0.5f + 0.2f) * c, 0.6f * c, withAlpha(alpha, 0xffdc50u),
                         gfx::Paint::Center);
        }
        if (any)
            shapes::text(canvas, paint, i18n::tr("mine.push_hint", "Tippe in Richtung der Pfeile, um zu schieben"),
                         0.5f * view.viewWidth, 0.98f * view.viewHeight, 0.02f * view.viewHeight, 0xb4ffdc50u,
                         gfx::Paint::Center);
    }

    void drawMining(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const W = view.viewWidth, H = view.viewHeight;
        float const p = std::min(1.0f, miningTimer / 3.0f);
        shapes::fillBox(canvas, paint, 0x96000000u, 0, 0, W, H);
        float const swing = std::fmod(1.5f * miningTimer, 1.0f);
        float const shake = p < 0.9f ? std::sin(20.0f * miningTimer) * 0.003f * W : 0.0f;
        float const px = 0.5f * W + shake, py = 0.5f * H;
        // Raised back until the impact at 0.8, then recoiling.
        float const angle = swing < 0.8f ? -70.0f + 110.0f * (swing / 0.8f) : 40.0f - 110.0f * ((swing - 0.8f) / 0.2f);
        float const s = 0.1f * H;
        drawMinePickaxe(canvas, paint, px, py, s, angle);
        // Sparks and dust after each impact, fading over the rest of the swing.
        if (swing > 0.8f) {
            float const age = (swing - 0.8f) / 0.2f;
            float const hx = px + 1.2f * s, hy = py;
            for (int i = 0; i < 8; ++i) {
                float const a = static_cast<float>(i) * 0.8f + 0.3f;
                float const d = age * (0.6f + 0.1f * static_cast<float>(i % 3)) * s * 2.0f;
                paint.color = withAlpha(255 * (1 - age), i % 2 ? 0x786e5au : 0xffdc50u);
                canvas.drawCircle(hx + std::cos(a) * d, hy - std::abs(std::sin(a)) * d, (i % 2 ? 0.1f : 0.05f) * s,
                                  paint);
            }
        }
        float const barL = 0.3f * W, barR = 0.7f * W, barT = 0.52f * H, barB = 0.56f * H;
        shapes::fillBox(canvas, paint, 0xff28231cu, barL, barT, barR, barB);
        shapes::fillBox(canvas, paint, 0xffdca03cu, barL, barT, barL + (barR - barL) * p, barB);
        shapes::text(
            canvas, paint,
            i18n::tr("mine.mining", "Erz abbauen … {{a}} %", {{"a", std::to_string(static_cast<int>(p * 100))}}),
            0.5f * W, 0.61f * H, 0.025f * H, 0xffe6dcb4u, gfx::Paint::Center);
    }

    static std::uint32_t lootColor(ItemType type) {
        switch (type) {
            case ItemType::COIN: return 0xffffdc50u;
            case ItemType::RUBY: return 0xffff7878u;
            case ItemType::SAPPHIRE: return 0xff78a0ffu;
            case ItemType::EMERALD: return 0xff78ff8cu;
            case ItemType::DIAMOND: return 0xffb4dcffu;
            case ItemType::AMETHYST: return 0xffc88cffu;
            case ItemType::TOPAZ: return 0xffffe664u;
            case ItemType::TREASURE_CHEST: return 0xffffc832u;
            default: return 0xffdcd2aau;
        }
    }

    // One loot or total line: icon and name left, the count right; coins
    // show only their amount. pop scales the text, fade its alpha.
    void drawLine(gfx::Canvas& canvas, gfx::Paint& paint, ItemType type, int count, float left, float right, float y,
                  float size, float fade) {
        std::uint32_t const colour = withAlpha(255 * fade, lootColor(type));
        if (type == ItemType::COIN) {
            shapes::text(canvas, paint, std::to_string(count) + " G", right, y, size, colour, gfx::Paint::Right);
            return;
        }
        shapes::text(canvas, paint, std::string(itemInfo(type).icon) + " " + itemName(type), left, y, size, colour,
                     gfx::Paint::Left);
        shapes::text(canvas, paint, "×" + std::to_string(count), right, y, size, colour, gfx::Paint::Right);
    }

    static std::string gemLine(ItemInstance const& gem) {
        return "  " + gem.statLine() + " (" + std::to_string(gem.starCount()) + "★)";
    }

    // How a list of loot lines appears one by one: line i from start +
    // interval x i s, flashing, popping from popFrom to its size and fading
    // in; sizes and offsets are fractions of the view's height.
    struct RevealStyle {
        float start = 0.3f, interval = 0.5f;
        float flashTime = 0.6f, flashAlpha = 100;
        std::uint32_t flashRgb = 0;
        float flashTop = 0.03f, flashBottom = 0.012f, barTop = 0.028f, barBottom = 0.01f;
        float barAlpha = 40;
        float popFrom = 1.6f, popTime = 0.3f;
        float pitch = 0.044f;
        float gemPitch = 0.028f, gemSize = 0.022f, gemAlpha = 200;
    };
    void drawReveal(gfx::Canvas& canvas, gfx::Paint& paint, std::vector<std::pair<ItemType, int>> const& lines,
                    std::vector<std::shared_ptr<ItemInstance>> const& gems, RevealStyle const& st, float t, float px,
                    float pw, float y) {
        float const H = view.viewHeight;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            float const age = t - (st.start + st.interval * static_cast<float>(i));
            if (age < 0) break;
            auto const [type, count] = lines[i];
            float const fade = std::min(1.0f, 5 * age);
            if (age < st.flashTime)
                shapes::fillBox(canvas, paint, withAlpha(st.flashAlpha * (1 - age / st.flashTime), st.flashRgb),
                                px + 0.06f * pw, y - st.flashTop * H, px + 0.94f * pw, y + st.flashBottom * H);
            shapes::fillBox(canvas, paint, withAlpha(st.barAlpha * fade, 0xffffc8u), px + 0.08f * pw, y - st.barTop * H,
                            px + 0.92f * pw, y + st.barBottom * H);
            float const pop = age < st.popTime ? st.popFrom - (st.popFrom - 1) * (age / st.popTime) : 1.0f;
            drawLine(canvas, paint, type, count, px + 0.12f * pw, px + 0.88f * pw, y, 0.03f * H * pop, fade);
            if (mine::isGem(type))
                for (auto const& gem : gems)
                    if (gem->type == type) {
                        y += st.gemPitch * H;
                        shapes::text(canvas, paint, gemLine(*gem), px + 0.14f * pw, y, st.gemSize * H,
                                     withAlpha(st.gemAlpha * fade, 0xb4b48cu), gfx::Paint::Left);
                    }
            y += st.pitch * H;
        }
    }

    void drawLoot(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const W = view.viewWidth, H = view.viewHeight, t = revealTimer;
        shapes::fillBox(canvas, paint, withAlpha(200 * std::min(1.0f, t * 3), 0), 0, 0, W, H);
        float const pw = 0.55f * W, ph = 0.55f * H;
        float const slide = t < 0.25f ? 0.2f * H * (1 - t / 0.25f) : 0.0f;
        float const px = (W - pw) / 2, py = (H - ph) / 2 + slide;
        float const glow = (0.85f + 0.15f * std::sin(2.0f * animTime)) * 40;
        std::uint32_t const glowRgb = kindRgb();
        shapes::fillBox(canvas, paint, withAlpha(glow, glowRgb), px - 6, py - 6, px + pw + 6, py + ph + 6);
        shapes::fillBox(canvas, paint, 0xff1c1610u, px, py, px + pw, py + ph);
        shapes::outlineBox(canvas, paint, 0xff000000u | glowRgb, 3, px, py, px + pw, py + ph);
        shapes::text(canvas, paint, i18n::tr("mine.ore_mined", "Erz abgebaut!"), px + pw / 2, py + 0.055f * H,
                     0.04f * H, 0xffffe678u, gfx::Paint::Center);
        RevealStyle style;
        style.flashRgb = glowRgb;
        drawReveal(canvas, paint, loot, oreGems, style, t, px, pw, py + 0.11f * H);
        if (t > 0.5f * static_cast<float>(loot.size()) + 0.6f) {
            collectBtn = {px + pw / 4, py + ph - 0.09f * H, pw / 2, 0.06f * H};
            drawPulsingButton(canvas, paint, collectBtn, i18n::tr("treasure.collect", "Einsammeln"));
        } else {
            collectBtn = {};
        }
    }

    void drawPulsingButton(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::string const& caption) {
        float const k = 0.9f + 0.1f * std::sin(3.0f * animTime);
        shapes::fillBox(canvas, paint,
                        gfx::argb(255, static_cast<int>(50 * k), static_cast<int>(130 * k), static_cast<int>(45 * k)),
                        r.x, r.y, r.right(), r.bottom());
        shapes::outlineBox(canvas, paint, 0xff50c83cu, 2, r.x, r.y, r.right(), r.bottom());
        label(canvas, paint, r, caption, 0.028f * view.viewHeight, 0.68f);
    }

    void drawComplete(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const W = view.viewWidth, H = view.viewHeight, t = completeTimer;
        shapes::fillBox(canvas, paint, withAlpha(180 * std::min(1.0f, t * 3), 0), 0, 0, W, H);
        for (int i = 0; i < 5; ++i) {
            float const age = t - 0.2f * static_cast<float>(i);
            if (age < 0 || age > 1.5f) continue;
            float const cx = (0.15f + 0.18f * static_cast<float>(i)) * W;
            float const cy = (0.2f + 0.25f * static_cast<float>(i % 3)) * H;
            float const alpha = 150 * (1 - age / 1.5f);
            float const half = 0.12f * W * age;
            std::uint32_t const rings[] = {0xffa028u, 0xfff078u, 0xffffdcu};
            for (int k = 0; k < 3; ++k) {
                float const hw = half * (1.0f - 0.3f * static_cast<float>(k));
                float const hh = hw * (k == 0 ? 0.6f : 1.0f);
                shapes::fillBox(canvas, paint, withAlpha(alpha, rings[k]), cx - hw, cy - hh, cx + hw, cy + hh);
            }
        }
        float const pw = 0.6f * W, ph = 0.65f * H;
        float const slide = t < 1.0f / 3 ? 0.3f * H * (1 - 3 * t) : 0.0f;
        float const px = (W - pw) / 2, py = (H - ph) / 2 + slide;
        shapes::fillBox(canvas, paint, 0xff19140eu, px, py, px + pw, py + ph);
        float const g = 0.8f + 0.2f * std::sin(2.0f * animTime);
        shapes::outlineBox(
            canvas, paint,
            gfx::argb(255, static_cast<int>(220 * g), static_cast<int>(190 * g), static_cast<int>(50 * g)), 4, px, py,
            px + pw, py + ph);
        float const pop = t < 1.0f ? 1.3f - 0.3f * t : 1.0f;
        shapes::text(canvas, paint, i18n::tr("mine.complete", "Mine abgeschlossen!"), px + pw / 2, py + 0.06f * H,
                     0.045f * H * pop, 0xffffdc32u, gfx::Paint::Center);
        shapes::text(canvas, paint, "⛏ Lv." + std::to_string(miningLevel()), px + pw / 2, py + 0.1f * H, 0.025f * H,
                     0xffb4aa82u, gfx::Paint::Center);
        std::vector<std::pair<ItemType, int>> entries(visitTotals.begin(), visitTotals.end());
        std::stable_sort(entries.begin(), entries.end(),
                         [](auto const& a, auto const& b) { return a.second > b.second; });
        RevealStyle style;
        style.start = 0.5f, style.interval = 0.4f;
        style.flashTime = 0.4f, style.flashAlpha = 80, style.flashRgb = 0xffe650u;
        style.flashTop = 0.028f, style.flashBottom = 0.01f, style.barTop = 0.026f, style.barBottom = 0.008f;
        style.barAlpha = 35, style.popFrom = 1.625f, style.popTime = 0.25f, style.pitch = 0.038f;
        style.gemPitch = 0.026f, style.gemSize = 0.02f, style.gemAlpha = 180;
        drawReveal(canvas, paint, entries, visitGems, style, t, px, pw, py + 0.15f * H);
        if (t > 0.4f * static_cast<float>(entries.size()) + 1.0f) {
            leaveBtn = {px + 0.3f * pw, py + ph - 0.09f * H, 0.4f * pw, 0.06f * H};
            drawPulsingButton(canvas, paint, leaveBtn, i18n::tr("mine.leave", "Verlassen"));
        } else {
            leaveBtn = {};
        }
    }

    void drawEjected(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const W = view.viewWidth, H = view.viewHeight;
        shapes::fillBox(canvas, paint, 0xb4000000u, 0, 0, W, H);
        shapes::text(canvas, paint, i18n::tr("mine.ejected", "Aus der Mine geworfen!"), 0.5f * W, 0.35f * H, 0.05f * H,
                     0xffc83c28u, gfx::Paint::Center);
        shapes::text(canvas, paint, i18n::tr("mine.ejected_hint", "Der Goblin war zu stark …"), 0.5f * W, 0.43f * H,
                     0.028f * H, 0xffa08c6eu, gfx::Paint::Center);
        leaveBtn = {0.4f * W, 0.7f * H, 0.2f * W, 0.06f * H};
        shapes::fillBox(canvas, paint, 0xff3c6432u, leaveBtn.x, leaveBtn.y, leaveBtn.right(), leaveBtn.bottom());
        label(canvas, paint, leaveBtn, "OK", 0.03f * H, 0.68f);
    }

    void drawEffect(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const W = view.viewWidth, H = view.viewHeight;
        float const v = std::min(1.0f, effectTimer / 0.4f);
        float const w = 1 - (1 - v) * (1 - v);
        shapes::fillBox(canvas, paint, 0xdc000000u, 0, 0, W, H);
        std::string title, subtitle;
        std::uint32_t titleColour = 0, subColour = 0, glowRgb = 0;
        float glowAlpha = 130;
        std::string const amount = std::to_string(effectAmount);
        if (effectKind == 1) {
            title = "⚠ " + i18n::tr("mine.trap", "FALLE!") + " ⚠";
            subtitle = "-" + amount + " HP";
            titleColour = 0xffff5032u, subColour = 0xffffc83cu, glowRgb = 0xc8281eu, glowAlpha = 140;
        } else if (effectKind == 2) {
            title = "✨ " + i18n::tr("mine.fairy", "FEE GEFUNDEN") + " ✨";
            subtitle = effectAmount < 1 ? i18n::tr("mine.already_full", "Schon voll geheilt")
                                        : "+" + amount + " HP — " + i18n::tr("mine.fully_healed", "voll geheilt");
            titleColour = 0xffffe678u, subColour = 0xff78ff8cu, glowRgb = 0xffdc6eu;
        } else {
            title = i18n::tr("mine.snake", "SCHLANGENBISS!");
            subtitle = "-" + amount + " HP  +" + i18n::tr("mine.poison", "Gift") + " -" +
                       std::to_string(kPoisonDamage) + " HP ×6";
            titleColour = 0xff8cf05au, subColour = 0xffb4ff96u, glowRgb = 0x46b432u;
        }
        canvas.drawRadialGlow(0.5f * W, 0.3f * H, 0.3f * H, withAlpha(glowAlpha * w, glowRgb));
        drawMineHazard(canvas, paint, effectKind, 0.5f * W, 0.24f * H, 0.08f * H, effectTimer);
        float const s = v < 1 ? 1 + 0.6f * (1 - v) : 1 + 0.04f * std::sin(3.0f * effectTimer);
        shapes::text(canvas, paint, title, 0.5f * W + 3, 0.4f * H + 3, 0.075f * H * s, 0xff000000u, gfx::Paint::Center);
        shapes::text(canvas, paint, title, 0.5f * W, 0.4f * H, 0.075f * H * s, titleColour, gfx::Paint::Center);
        shapes::text(canvas, paint, subtitle, 0.5f * W + 2, 0.485f * H + 2, 0.055f * H, 0xff000000u,
                     gfx::Paint::Center);
        shapes::text(canvas, paint, subtitle, 0.5f * W, 0.485f * H, 0.055f * H, subColour, gfx::Paint::Center);
        if (effectKind == 2) {
            // Sparkles round the title, placed anew four times a second.
            core::Rng sparkle(static_cast<std::uint32_t>(effectTimer * 4) + 1);
            paint.color = 0xfffff0b4u;
            for (int i = 0; i < 16; ++i) {
                float const sx = (0.25f + 0.5f * sparkle.nextFloat()) * W;
                float const sy = (0.3f + 0.2f * sparkle.nextFloat()) * H;
                canvas.drawCircle(sx, sy, 0.004f * H + 0.004f * H * sparkle.nextFloat(), paint);
            }
        }
        gui::Rect const& b = effectCloseBtn;
        float const k = 0.85f + 0.15f * std::sin(4.0f * effectTimer);
        shapes::fillBox(canvas, paint,
                        gfx::argb(255, static_cast<int>(40 * k), static_cast<int>(110 * k), static_cast<int>(45 * k)),
                        b.x, b.y, b.right(), b.bottom());
        shapes::outlineBox(canvas, paint, 0xff50dc50u, 3, b.x, b.y, b.right(), b.bottom());
        std::string const caption = i18n::tr("mine.continue", "Weiter");
        shapes::text(canvas, paint, caption, b.x + b.w / 2 + 2, b.y + 0.68f * b.h + 2, 0.05f * H, 0xff000000u,
                     gfx::Paint::Center);
        label(canvas, paint, b, caption, 0.05f * H, 0.68f);
    }

    void drawPoison(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const W = view.viewWidth, H = view.viewHeight;
        std::uint32_t const bar = withAlpha((0.7f + 0.3f * std::sin(4.0f * animTime)) * 30, 0x3cc850u);
        shapes::fillBox(canvas, paint, bar, 0, 0, W, 0.04f * H);
        shapes::fillBox(canvas, paint, bar, 0, H - 0.04f * H, W, H);
        shapes::text(canvas, paint,
                     i18n::tr("mine.poison_hud", "Gift  {{a}}× -{{b}} HP",
                              {{"a", std::to_string(poisonTicks)}, {"b", std::to_string(kPoisonDamage)}}),
                     0.98f * W, 0.035f * H, 0.025f * H, 0xff78e650u, gfx::Paint::Right);
    }

    // The board's place on the view and the buttons round it, for the taps
    // and the drawing alike.
    void layout() {
        float const W = view.viewWidth, H = view.viewHeight;
        float const margin = 0.12f * H;
        if (level.width > 0 && level.height > 0) {
            cellSize = std::min((H - 2 * margin) / static_cast<float>(level.height),
                                (W - 2 * margin) / static_cast<float>(level.width));
            boardY = margin;
            boardX = (W - static_cast<float>(level.width) * cellSize) / 2;
        }
        undoBtn = {0.73f * W, 0.02f * H, 0.1f * W, 0.05f * H};
        quitBtn = {0.86f * W, 0.02f * H, 0.12f * W, 0.05f * H};
        effectCloseBtn = effectShown ? gui::Rect{0.3f * W, 0.72f * H, 0.4f * W, 0.1f * H} : gui::Rect{};
    }

    void playTap(float x, float y) {
        if (undoBtn.contains(x, y)) {
            if (undoStack.empty()) return;
            UndoState const& back = undoStack.back();
            playerX = back.x;
            playerY = back.y;
            level.tiles = back.tiles;
            undoStack.pop_back();
            steps = std::max(0, steps - 1);
            return;
        }
        if (quitBtn.contains(x, y)) {
            view.states.pop();
            return;
        }
        if (cellSize <= 0.0f) layout();
        float const dx = x - (boardX + (static_cast<float>(playerX) + 0.5f) * cellSize);
        float const dy = y - (boardY + (static_cast<float>(playerY) + 0.5f) * cellSize);
        float const deadZone = 0.2f * cellSize;
        if (!(std::abs(dx) > deadZone || std::abs(dy) > deadZone)) return;
        int sx = 0, sy = 0;
        if (std::abs(dx) > std::abs(dy))
            sx = dx > 0 ? 1 : -1;
        else
            sy = dy > 0 ? 1 : -1;
        undoStack.push_back({playerX, playerY, level.tiles});
        if (undoStack.size() > kUndoLimit) undoStack.erase(undoStack.begin());
        step(sx, sy);
    }

    void step(int sx, int sy) {
        int const tx = playerX + sx, ty = playerY + sy;
        if (!level.inside(tx, ty)) {
            view.soundManager.play("rock_hit");
            return;
        }
        switch (level.at(tx, ty)) {
            case MineTile::Floor:
                view.soundManager.play("item_place");
                doMove(tx, ty);
                break;
            case MineTile::Rock: view.soundManager.play("rock_hit"); break;
            case MineTile::Crate:
                view.soundManager.play("item_place");
                pushCrate(tx, ty, sx, sy);
                break;
            case MineTile::Ore:
                view.soundManager.play("gather");
                undoStack.clear();
                doMove(tx, ty);
                phase = MinePhase::Mining;
                miningTimer = 0.0f;
                break;
            case MineTile::Goblin:
                view.soundManager.play("combat_hurt");
                fightVariant = takeVariant(tx, ty);
                level.setTile(tx, ty, MineTile::Floor);
                startCombat();
                break;
            case MineTile::Trap: {
                view.soundManager.play("combat_hit");
                view.soundManager.play("combat_hurt");
                doMove(tx, ty);
                float const u = core::rng().nextFloat();
                int const damage = std::max(1, static_cast<int>((0.2f + 0.15f * u) * static_cast<float>(fullHealth())));
                hurt(damage);
                effectAmount = damage;
                showEffect(1);
                if (health() < 1) phase = MinePhase::Ejected;
                break;
            }
            case MineTile::Fairy:
                view.soundManager.play("level_up");
                view.soundManager.play("complete");
                doMove(tx, ty);
                effectAmount = fullHealth() - health();
                if (view.player) view.player->health = fullHealth();
                showEffect(2);
                break;
            case MineTile::Snake:
                view.soundManager.play("combat_miss");
                view.soundManager.play("combat_hurt");
                doMove(tx, ty);
                hurt(kSnakeBite);
                effectAmount = kSnakeBite;
                showEffect(3);
                poisonTicks = kPoisonTicks;
                poisonTimer = 0.0f;
                if (health() < 1) phase = MinePhase::Ejected;
                break;
            default: break;
        }
    }

    // The crate at (cx, cy) pushed by a step (sx, sy); "item_place" has played.
    void pushCrate(int cx, int cy, int sx, int sy) {
        int const bx = cx + sx, by = cy + sy;
        if (!level.inside(bx, by)) return;
        switch (level.at(bx, by)) {
            case MineTile::Floor:
                level.setTile(bx, by, MineTile::Crate);
                level.setTile(cx, cy, MineTile::Floor);
                doMove(cx, cy);
                break;
            case MineTile::Ore:
            case MineTile::Goblin:
                // The crate breaks on the vein or the goblin beyond it.
                level.setTile(cx, cy, MineTile::Floor);
                doMove(cx, cy);
                break;
            default: break;
        }
    }

    void showEffect(int effect) {
        effectShown = true;
        effectKind = effect;
        effectTimer = 0.0f;
    }

    GoblinVariant takeVariant(int x, int y) {
        auto const it = goblinVariants.find(cellKey(x, y));
        if (it == goblinVariants.end()) return GoblinVariant::Goblin;
        GoblinVariant const v = it->second;
        goblinVariants.erase(it);
        return v;
    }

    void doMove(int x, int y) {
        if (view.player) {
            Player& p = *view.player;
            if (x > playerX)
                p.faceDir = FaceDir::RIGHT;
            else if (x < playerX)
                p.faceDir = FaceDir::LEFT;
            else if (y > playerY)
                p.faceDir = FaceDir::DOWN;
            else
                p.faceDir = FaceDir::UP;
        }
        level.setTile(playerX, playerY, MineTile::Floor);
        level.setTile(x, y, MineTile::Player);
        playerX = x;
        playerY = y;
        ++steps;
        if (phase != MinePhase::Play) return;
        goblinsTurn();
        for (auto [dx, dy] : mine::kDirs) {
            int const gx = playerX + dx, gy = playerY + dy;
            if (level.at(gx, gy) != MineTile::Goblin) continue;
            fightVariant = takeVariant(gx, gy);
            level.setTile(gx, gy, MineTile::Floor);
            view.soundManager.play("combat_hurt");
            startCombat();
            break;
        }
    }

    // Every goblin farther than one step closes in by one step, row by row.
    void goblinsTurn() {
        std::vector<std::pair<int, int>> goblins;
        for (int y = 0; y < level.height; ++y)
            for (int x = 0; x < level.width; ++x)
                if (level.at(x, y) == MineTile::Goblin) goblins.push_back({x, y});
        for (auto [gx, gy] : goblins) {
            int const ax = std::abs(playerX - gx), ay = std::abs(playerY - gy);
            if (ax + ay <= 1) continue;
            int const sx = playerX > gx ? 1 : -1;
            int const sy = playerY > gy ? 1 : -1;
            bool const verticalFirst = ax < ay;
            std::pair<int, int> const tries[2] = {verticalFirst ? std::pair{0, sy} : std::pair{sx, 0},
                                                  verticalFirst ? std::pair{sx, 0} : std::pair{0, sy}};
            for (auto [mx, my] : tries) {
                int const nx = gx + mx, ny = gy + my;
                if (!level.inside(nx, ny) || level.at(nx, ny) != MineTile::Floor) continue;
                GoblinVariant const v = takeVariant(gx, gy);
                level.setTile(gx, gy, MineTile::Floor);
                level.setTile(nx, ny, MineTile::Goblin);
                goblinVariants[cellKey(nx, ny)] = v;
                break;
            }
        }
    }

    void startCombat() {
        if (!view.player) return;
        Player const& p = *view.player;
        float const u = core::rng().nextFloat();
        int const damage = std::max(2, static_cast<int>((0.05f + 0.05f * u) * static_cast<float>(fullHealth())));
        int attack = kBareAttack;
        for (SwordAttack const& s : kSwordAttack)
            if (p.totalCount(s.sword) > 0) {
                attack = s.attack;
                break;
            }
        attack += p.skills.combatDamageBonus() + p.combatAttackBonus();
        int const a = attack <= 7 ? 4 : attack / 2;
        int const f = std::clamp((p.statTotal - 200) / 200 + 3, 3, 8);
        int const hp = std::max(a * f, 2 * p.strength + 10);
        GoblinVariant const variant = fightVariant;
        VariantLook const look = variantLook(variant);
        std::string const name = variantName(variant);
        auto onWin = [this, variant, name] {
            if (!view.player) return;
            Player& winner = *view.player;
            winner.skills.addXp(SkillType::COMBAT, 40);
            if (variant == GoblinVariant::Gold) {
                std::int64_t const coins =
                    (static_cast<std::int64_t>(core::rng().next() % 200u) + 20LL * (day() / 20) + 220) / 100 * 100;
                int const paid = static_cast<int>(std::min<std::int64_t>(coins, 1'000'000'000));
                {
                    Player::Reason reason(winner, i18n::tr("log.mine", "Mine"));
                    winner.addItem(ItemType::COIN, paid);
                }
                view.hud.showBanner(
                    i18n::tr("mine.gold_goblin_win", "Gold-Goblin besiegt! +{{a}} G!", {{"a", std::to_string(paid)}}),
                    kGoldColour);
            } else {
                view.hud.showBanner(i18n::tr("combat.defeated", "{{a}} besiegt!", {{"a", name}}), kWinColour);
            }
        };
        auto onFlee = [this] { view.hud.showBanner(i18n::tr("mine.fled", "Aus der Mine geflohen!"), kInfoColour); };
        auto onLose = [this] { phase = MinePhase::Ejected; };
        view.states.push(makeCombatState(view, name, static_cast<int>(static_cast<float>(hp) * look.hpFactor),
                                         static_cast<int>(static_cast<float>(damage) * look.damageFactor), look.colour,
                                         EnemyType::Goblin, creatureLevel(), false, onWin, onFlee, onLose));
    }
};

}  // namespace

std::unique_ptr<GameState> makeMineState(GameView& view, int mineKind) {
    return std::make_unique<MineState>(view, mineKind);
}

bool mineOf(GameState const& screen, int* mineKind) {
    auto const* mine = dynamic_cast<MineState const*>(&screen);
    if (!mine) return false;
    *mineKind = mine->kind;
    return true;
}

}  // namespace game

namespace game {

bool mineShownOf(GameState const& screen, MineShown* shown) {
    auto const* m = dynamic_cast<MineState const*>(&screen);
    if (!m) return false;
    shown->phase = static_cast<int>(m->phase);
    shown->level = m->level;
    shown->playerX = m->playerX;
    shown->playerY = m->playerY;
    shown->steps = m->steps;
    shown->oresMined = m->oresMined;
    shown->oreTotal = m->oreTotal;
    shown->undoDepth = m->undoStack.size();
    shown->poisonTicks = m->poisonTicks;
    shown->effectShown = m->effectShown;
    shown->effectKind = m->effectKind;
    shown->effectAmount = m->effectAmount;
    shown->goblinVariants.clear();
    for (auto const& [key, v] : m->goblinVariants)
        shown->goblinVariants[{static_cast<int>(key >> 32), static_cast<int>(key & 0xffffffffu)}] = static_cast<int>(v);
    shown->cellSize = m->cellSize;
    shown->boardX = m->boardX;
    shown->boardY = m->boardY;
    shown->goldGoblinSpawned = m->goldGoblinSpawned;
    shown->loot = m->loot;
    shown->visitTotals = m->visitTotals;
    shown->visitGems = m->visitGems.size();
    shown->collectBtn = m->collectBtn;
    shown->leaveBtn = m->leaveBtn;
    shown->effectCloseBtn = m->effectCloseBtn;
    return true;
}

bool restageMine(GameState& screen, mine::MineLevel const& level, std::map<std::pair<int, int>, int> const& variants) {
    auto* m = dynamic_cast<MineState*>(&screen);
    if (!m) return false;
    m->restage(level, variants);
    return true;
}

}  // namespace game
