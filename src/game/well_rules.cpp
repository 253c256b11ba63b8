/*
 * Counts the sprinklers a well reaches and those that depend on it alone, and holds the well in
 * place while there are any of the latter.
 */
#include "game/well_rules.h"

#include <string>

#include "game/banner_colours.h"
#include "game/game_model.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace game {

WellSprinklers wellSprinklers(World const& world, WorldObject const& well) {
    WellSprinklers out;
    for (auto const& o : world.objects.all()) {
        // A radius of 0 marks an object that is no sprinkler.
        if (world.objects.sprinklerRadius(o->type) == 0 || !ObjectStore::wellReaches(well, o->x(), o->y())) continue;
        ++out.reached;
        // The well is passed along so that it does not count as its own substitute. With three
        // sprinklers reached and one shared with a second well, reached is 3 and orphans is 2.
        if (!world.objects.wellInReach(o->x(), o->y(), &well)) ++out.orphans;
    }
    return out;
}

RuleOutcome holdWellForSprinklers(GameModel& game, WorldObject const& well) {
    RuleOutcome out;
    int const orphans = wellSprinklers(*game.world, well).orphans;
    if (orphans == 0) return out;
    game.hud.showBanner("⚠ " + i18n::tr("well.orphan_warning",
                                        "{{a}} Sprinkler bräuchte(n) diesen Brunnen — erst einen zweiten Brunnen bauen!",
                                        {{"a", std::to_string(orphans)}}),
                        kInfoColour);
    out.playSound("ui_close");
    out.handled = true;
    return out;
}

}  // namespace game
