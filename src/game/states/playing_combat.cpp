// Fights on the play screen: the predator or night mob that reaches the
// player opens the combat screen, whose outcome callbacks settle the fight
// by the model's rules; and the blows at a tapped deer, struck on the play
// screen itself.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/rng.h"
#include "game/combat_outcome.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/creature.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr float kFightReachTiles = 1.8f;

float tilesBetween(float ax, float ay, float bx, float by, float t) { return std::hypot(ax - bx, ay - by) / t; }

}  // namespace

bool PlayingState::startPredatorCombat() {
    if (!view.world || !view.player) return false;
    World& world = *view.world;
    Player const& player = *view.player;
    float const t = static_cast<float>(world.tileSize);
    auto inReach = [&](float x, float y) {
        return tilesBetween(x, y, player.pixelX, player.pixelY, t) <= kFightReachTiles;
    };
    auto firstWild = [&](auto const& list) -> Creature* {
        for (auto const& c : list)
            if (!c->dead && inReach(c->pixelX, c->pixelY)) return c.get();
        return nullptr;
    };
    auto firstMob = [&](auto const& list) -> decltype(list.front().get()) {
        for (auto const& m : list)
            if (m->active() && inReach(m->pixelX, m->pixelY)) return m.get();
        return nullptr;
    };

    Creature* wild = firstWild(world.wolves);
    if (!wild) wild = firstWild(world.bears);
    if (!wild) wild = firstWild(world.boars);
    Skeleton* skeleton = nullptr;
    Zombie* zombie = nullptr;
    if (!wild && view.darknessEnabled) {
        skeleton = firstMob(world.skeletons);
        if (!skeleton) zombie = firstMob(world.zombies);
    }
    if (!wild && !skeleton && !zombie) wild = firstWild(world.beavers);

    std::unique_ptr<GameState> fight;
    if (wild) {
        Creature* c = wild;
        auto settle = [this, c](FightEnd o) { return [this, c, o] { act(settleWildFight(view, core::rng(), c, o)); }; };
        bool const first = c->hunting();
        std::string name;
        std::uint32_t colour = 0;
        EnemyType type = EnemyType::Wolf;
        switch (c->kind) {
        case CreatureKind::Wolf:
            name = i18n::tr("prey.wolf", "Wolf");
            colour = 0xff645a50u;
            type = EnemyType::Wolf;
            break;
        case CreatureKind::Bear:
            name = i18n::tr("prey.grizzly", "Grizzly");
            colour = 0xff643c1eu;
            type = EnemyType::Bear;
            break;
        case CreatureKind::Boar:
            name = i18n::tr("prey.tusker", "Keiler");
            colour = 0xff4b3c32u;
            type = EnemyType::Boar;
            break;
        case CreatureKind::Beaver:
        case CreatureKind::Deer:
            name = i18n::tr("prey.beaver", "Biber");
            colour = 0xff784b28u;
            type = EnemyType::Beaver;
            break;
        }
        fight = makeCombatState(view, name, c->scaledMaxHealth(), c->scaledDamage(), colour, type, c->level, first,
                                settle(FightEnd::Win), settle(FightEnd::Flee), settle(FightEnd::Lose));
    } else if (skeleton) {
        Skeleton* m = skeleton;
        auto settle = [this, m](FightEnd o) {
            return [this, m, o] { act(settleSkeletonFight(view, core::rng(), m, o)); };
        };
        fight = makeCombatState(view, i18n::tr("prey.skeleton", "Skelett"), 25, 8, 0xffe6e1c8u, EnemyType::Skeleton,
                                1, true, settle(FightEnd::Win), settle(FightEnd::Flee), settle(FightEnd::Lose));
    } else if (zombie) {
        Zombie* m = zombie;
        auto settle = [this, m](FightEnd o) {
            return [this, m, o] { act(settleZombieFight(view, core::rng(), m, o)); };
        };
        fight = makeCombatState(view, i18n::tr("prey.zombie", "Zombie"), 60, 12, 0xff82b46eu, EnemyType::Zombie, 2,
                                true, settle(FightEnd::Win), settle(FightEnd::Flee), settle(FightEnd::Lose));
    } else {
        return false;
    }
    view.states.push(std::move(fight));
    return true;
}

void PlayingState::performAttackDeer(Creature* deer) {
    if (!deer) return;
    RuleOutcome const outcome = strikeDeer(view, core::rng(), *deer);
    if (outcome.finished) deerTarget = nullptr;
    act(outcome);
}

}  // namespace game
