// The combat screen: one dice fight in a modal panel. The fight's rules are
// the model's (combat_rules); the screen routes taps to them, plays what they
// return, and at the end runs exactly one outcome callback and takes itself
// off the stack.
#include <memory>
#include <utility>

#include "core/rng.h"
#include "game/combat_rules.h"
#include "game/states/requested_screen.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"

namespace game {

namespace {

OverlayPanel::Config panelConfig() {
    OverlayPanel::Config c;
    c.widthFrac = 0.9f;
    c.widthFracPortrait = 0.96f;
    c.heightFrac = 0.8f;
    c.heightFracPortrait = -1.0f;
    c.centerVertically = true;
    c.topFrac = 0.04f;
    c.dimAlpha = 220;
    c.fillColor = 0xff0f0c14u;
    c.borderColor = 0xff8c3c3cu;
    c.innerBorder = true;
    c.showClose = false;
    c.closeColor = 0xff78231cu;
    c.closePressedColor = 0xffb43228u;
    c.closeGlyphColor = 0xffffffffu;
    c.showMove = false;
    c.moveColor = 0xff1c4182u;
    c.titleColor = 0xffdcbe50u;
    c.centerTitle = false;
    c.subtitleColor = 0xff8296b9u;
    c.openSound = "combat_start";
    c.closeSound = "ui_close";
    c.shadow = 0.0f;
    c.rawUnit = false;
    return c;
}

class CombatState : public GameState {
public:
    CombatState(GameView& view, CombatSetup setup)
        : setup(std::move(setup)),
          fight(newCombat(this->setup.enemyName, this->setup.maxHp, this->setup.damage, this->setup.color,
                          this->setup.type, this->setup.level, this->setup.enemyFirst)),
          view_(view),
          panel_(view, panelConfig()) {}

    char const* name() const override { return "Combat"; }

    void onEnter() override {
        panel_.playOpenSound();
        beginCombat(view_, fight);
    }

    void update(float dt) override {
        if (ended_) return;
        RuleOutcome const outcome = stepCombat(view_, core::rng(), fight, dt);
        playOutcomeSounds(view_, outcome);
        if (outcome.finished) end();
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override { panel_.drawPanel(canvas, paint); }

    bool onTouch(input::MotionEvent const& event) override {
        if (event.action != input::kActionDown || ended_) return true;
        if (skipCombatRoll(fight)) return true;
        CombatChoice const choice = combatButtonAt(fight, event.x(), event.y());
        playOutcomeSounds(view_, chooseCombat(view_, core::rng(), fight, choice));
        return true;
    }

    CombatSetup const setup;
    Combat fight;

private:
    // Exactly one callback, while this screen still stands; then it leaves
    // the stack wherever it is, so a game-over screen pushed over a lost
    // fight stays.
    void end() {
        ended_ = true;
        std::function<void()> const* callback = &setup.onFlee;
        if (fight.phase == CombatPhase::Won) callback = &setup.onWin;
        if (fight.phase == CombatPhase::Lost) callback = &setup.onLose;
        if (*callback) (*callback)();
        view_.states.remove(this);
    }

    GameView& view_;
    OverlayPanel panel_;
    bool ended_ = false;
};

}  // namespace

std::unique_ptr<GameState> makeCombatState(GameView& view, std::string const& enemyName, int maxHp, int damage,
                                           unsigned color, EnemyType type, int level, bool enemyFirst,
                                           std::function<void()> onWin, std::function<void()> onFlee,
                                           std::function<void()> onLose) {
    CombatSetup setup;
    setup.enemyName = enemyName;
    setup.maxHp = maxHp < 1 ? 1 : maxHp;
    setup.damage = damage < 1 ? 1 : damage;
    setup.color = color;
    setup.type = type;
    setup.level = level;
    setup.enemyFirst = enemyFirst;
    setup.onWin = std::move(onWin);
    setup.onFlee = std::move(onFlee);
    setup.onLose = std::move(onLose);
    return std::make_unique<CombatState>(view, std::move(setup));
}

CombatSetup const* combatOf(GameState const& screen) {
    auto const* fight = dynamic_cast<CombatState const*>(&screen);
    return fight ? &fight->setup : nullptr;
}

Combat* fightOf(GameState& screen) {
    auto* state = dynamic_cast<CombatState*>(&screen);
    return state ? &state->fight : nullptr;
}

}  // namespace game
