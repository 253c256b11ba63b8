// A visit to one of the three mines: a generated cave on which the player
// taps to step, pushes crates, mines ore veins, walks into hidden traps and
// snakes, finds a fairy and fights goblins in the fight screen. Keys do
// nothing here.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/rng.h"
#include "game/gui/rect.h"
#include "game/item_instance.h"
#include "game/kinds/item_ids.h"
#include "game/mine/mine_generator.h"
#include "game/player.h"
#include "game/skills.h"
#include "game/states/mine_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "gfx/canvas.h"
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
    {ItemType::GOLD_SWORD, 39}, {ItemType::SILVER_SWORD, 28}, {ItemType::BRASS_SWORD, 24},
    {ItemType::COPPER_SWORD, 19}, {ItemType::SWORD, 13},
};
constexpr int kBareAttack = 13;

struct VariantLook {
    float hpFactor;
    float damageFactor;
    char const* key;
    char const* fallback;
    std::uint32_t colour;
};
VariantLook const& variantLook(GoblinVariant v) {
    static VariantLook const kGoblin{1.0f, 1.0f, "mine.goblin", "Goblin", 0xff3c8c32u};
    static VariantLook const kShadow{1.15f, 1.05f, "mine.shadow_goblin", "Schatten-Goblin", 0xff3c3746u};
    static VariantLook const kGold{0.7f, 0.8f, "mine.gold_goblin", "Gold-Goblin", 0xffdcb428u};
    static VariantLook const kBlood{1.3f, 1.12f, "mine.blood_goblin", "Blut-Goblin", 0xffb43223u};
    switch (v) {
        case GoblinVariant::Goblin: return kGoblin;
        case GoblinVariant::Shadow: return kShadow;
        case GoblinVariant::Gold: return kGold;
        default: return kBlood;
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
                if (miningTimer >= 3.0f) {
                    ++oresMined;
                    phase = MinePhase::Loot;
                }
                break;
            default:
                break;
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
            default: break;
        }
        return true;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        layout();
        paint.style = gfx::Paint::Fill;
        paint.color = 0xff120f0cu;
        canvas.drawRect(0, 0, view.viewWidth, view.viewHeight, paint);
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
        VariantLook const& look = variantLook(variant);
        std::string const name = i18n::tr(look.key, look.fallback);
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
    return true;
}

bool restageMine(GameState& screen, mine::MineLevel const& level, std::map<std::pair<int, int>, int> const& variants) {
    auto* m = dynamic_cast<MineState*>(&screen);
    if (!m) return false;
    m->restage(level, variants);
    return true;
}

}  // namespace game
