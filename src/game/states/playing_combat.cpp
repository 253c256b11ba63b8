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
    // The first in reach of the kinds with this turn, kinds in row order.
    auto firstWild = [&](FightTurn turn) -> Creature* {
        for (int k = 0; k < kCreatureKindCount; ++k) {
            auto const kind = static_cast<CreatureKind>(k);
            if (creatureKind(kind).fightTurn != turn) continue;
            for (auto const& c : world.wildlife.all())
                if (c->kind == kind && !c->dead && inReach(c->pixelX, c->pixelY)) return c.get();
        }
        return nullptr;
    };
    auto firstMob = [&](NightMobKind kind) -> NightMob* {
        for (auto const& m : world.nightMobs.all())
            if (m->stats.kind == kind && m->active() && inReach(m->pixelX, m->pixelY)) return m.get();
        return nullptr;
    };

    Creature* wild = firstWild(FightTurn::BeforeNightMobs);
    NightMob* skeleton = nullptr;
    NightMob* zombie = nullptr;
    if (!wild && view.darknessEnabled) {
        skeleton = firstMob(NightMobKind::Skeleton);
        if (!skeleton) zombie = firstMob(NightMobKind::Zombie);
    }
    if (!wild && !skeleton && !zombie) wild = firstWild(FightTurn::AfterNightMobs);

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
        NightMob* m = skeleton;
        auto settle = [this, m](FightEnd o) {
            return [this, m, o] { act(settleSkeletonFight(view, core::rng(), m, o)); };
        };
        fight = makeCombatState(view, i18n::tr("prey.skeleton", "Skelett"), 25, 8, 0xffe6e1c8u, EnemyType::Skeleton,
                                1, true, settle(FightEnd::Win), settle(FightEnd::Flee), settle(FightEnd::Lose));
    } else if (zombie) {
        NightMob* m = zombie;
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
