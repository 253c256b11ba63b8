// A visit to one of the three mines: the screen runs a mine visit, turns a
// tap into the visit's step toward that cell (on the player's own cell, the
// use of the vein there), its undo, its buttons and the popup's close, opens
// the goblin fights the visit asks for and hands their ends back, and draws.
// Keys do nothing here.
#include "game/states/mine_state.h"

#include <cmath>
#include <memory>
#include <utility>

#include "core/rng.h"
#include "game/combat_outcome.h"
#include "game/mine/mine_visit.h"
#include "game/states/requested_screen.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/mine_draw.h"
#include "gfx/input.h"

namespace game {

namespace {

using mine::MinePhase;

class MineState : public GameState, public MineScreen {
public:
    MineState(GameView& view, int kind) : view(view), kind(kind) {}

    char const* name() const override { return "Mine"; }

    int mineKind() const override { return kind; }
    mine::MineVisit& mineVisit() override { return visit; }
    mine::MineVisit const& mineVisit() const override { return visit; }

    void onEnter() override {
        view.soundManager.playMusic("mine");
        visit = mine::startMineVisit(view, kind);
        view.soundManager.play("ui_open");
    }

    void onExit() override { view.soundManager.playMusic("game"); }

    void update(float dt) override {
        clocks.animTime += dt;
        clocks.effectTimer = visit.effectShown ? clocks.effectTimer + dt : 0.0f;
        act(mine::advanceMineVisit(view, visit, core::rng(), dt));
    }

    bool onTouch(input::MotionEvent const& event) override {
        if (event.action != input::kActionUp) return true;
        float const x = event.x(), y = event.y();
        // Buttons act where the last frame showed them: none before the first.
        MineLayout const& lay = drawn;
        if (visit.effectShown) {
            if (lay.effectCloseBtn.contains(x, y)) {
                mine::closeMineEffect(visit);
                clocks.effectTimer = 0.0f;
                view.soundManager.play("btn_click");
            }
            return true;
        }
        switch (visit.phase) {
            case MinePhase::Intro: mine::endMineIntro(visit); break;
            case MinePhase::Play: playTap(lay, x, y); break;
            case MinePhase::Loot:
                if (lay.collectBtn.contains(x, y)) act(mine::collectMineLoot(view, visit, core::rng()));
                break;
            case MinePhase::Complete:
            case MinePhase::Ejected:
                if (lay.leaveBtn.contains(x, y)) act({mine::leaveMine(view, visit), {}});
                break;
            default: break;
        }
        return true;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        drawn = mineLayout(visit, view.viewWidth, view.viewHeight);
        drawMineVisit(canvas, paint, view, view.healFlashRise, visit, clocks, view.viewWidth, view.viewHeight);
    }

    GameView& view;
    int const kind;  // 0 copper, 1 silver, anything else gold
    mine::MineVisit visit;

private:
    MineClocks clocks;
    MineLayout drawn;  // as the last frame laid it out

    void playTap(MineLayout const& buttons, float x, float y) {
        if (buttons.undoBtn.contains(x, y)) {
            mine::undoMineStep(visit);
            return;
        }
        if (buttons.quitBtn.contains(x, y)) {
            view.states.pop();
            return;
        }
        if (drawn.cellSize <= 0.0f) drawn = mineLayout(visit, view.viewWidth, view.viewHeight);
        MineLayout const& lay = drawn;
        // One step toward the tapped point along its longer offset from the
        // player's centre, unless it lies within the dead zone on both axes.
        float const dx = x - (lay.boardX + (static_cast<float>(visit.playerX) + 0.5f) * lay.cellSize);
        float const dy = y - (lay.boardY + (static_cast<float>(visit.playerY) + 0.5f) * lay.cellSize);
        float const deadZone = 0.2f * lay.cellSize;
        if (!(std::abs(dx) > deadZone || std::abs(dy) > deadZone)) {
            act(mine::reopenVeinRest(visit));  // using the vein underfoot again, should it keep a rest
            return;
        }
        if (std::abs(dx) > std::abs(dy))
            act(mine::stepMine(view, visit, core::rng(), dx > 0 ? 1 : -1, 0));
        else
            act(mine::stepMine(view, visit, core::rng(), 0, dy > 0 ? 1 : -1));
    }

    // Plays the outcome's sounds, opens the fight it asks for and closes the
    // screen when the visit is over.
    void act(mine::MineOutcome const& outcome) {
        playOutcomeSounds(view, outcome.rule);
        if (outcome.fight.wanted) openFight(outcome.fight);
        if (outcome.rule.finished) view.states.pop();
    }

    void openFight(mine::MineFight const& fight) {
        auto settle = [this, fight](FightEnd end) {
            mine::settleMineFight(view, visit, core::rng(), fight, end);
        };
        view.states.push(makeCombatState(view, fight.name, fight.maxHp, fight.damage, fight.colour, EnemyType::Goblin,
                                         fight.level, false, [settle] { settle(FightEnd::Win); },
                                         [settle] { settle(FightEnd::Flee); }, [settle] { settle(FightEnd::Lose); }));
    }
};

}  // namespace

std::unique_ptr<GameState> makeMineState(GameView& view, int mineKind) {
    return std::make_unique<MineState>(view, mineKind);
}

}  // namespace game
