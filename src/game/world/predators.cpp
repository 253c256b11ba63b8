// The farm's small mishaps of the night: a fox or marten at a coop, a bear
// at a hive, the cat at the stores, geese on a fresh field. Each is rolled
// once a day from the world's generator; every random pick is one raw draw
// modulo the number of candidates.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/items/item_type.h"
#include "game/world/barn_day.h"
#include "game/world/ground.h"
#include "game/world/object_store.h"
#include "game/world/tile_key.h"
#include "i18n/i18n.h"

namespace game {

namespace {

using OT = ObjectType;

constexpr float kFoxChance = 0.02f;
constexpr float kBearChance = 0.03f;
constexpr float kCatChance = 0.03f;
constexpr float kGeeseChance = 0.015f;
constexpr int kGeeseMinDaysLeft = 3;  // a crop about to come up is left alone

// One store the cat can take a unit from, with its text as the message
// shows it.
struct CatTarget {
    // Points straight into the world object, so taking a unit needs no second look-up; valid only
    // while that object lives.
    int* store;
    std::string what;
};

// Fills the target for an object type that has a store. The result must be checked before the
// target is used: an empty store returns false with the target already overwritten, and any other
// type leaves it as it was.
bool catTargetOf(WorldObject& o, CatTarget& target) {
    switch (o.type) {
    case OT::CHICKEN_COOP: target = {&o.eggsStored, i18n::tr("predator.cat_egg", "🥚 1 Ei")}; break;
    case OT::COW_BARN: target = {&o.milkStored, i18n::tr("predator.cat_milk", "🥛 1 Milch")}; break;
    case OT::BEE_HIVE: target = {&o.honeyStored, i18n::tr("predator.cat_honey", "🍯 1 Honig")}; break;
    case OT::PIG_BARN: target = {&o.porkStored, i18n::tr("predator.cat_meat", "🥩 1 Fleisch")}; break;
    default: return false;
    }
    // At least one unit must be there, which keeps the later decrement from going below zero.
    return *target.store >= 1;
}

}  // namespace

// The four chance draws are made on every call, in this order, and further draws follow only on a
// hit. Adding or moving a draw therefore shifts the outcome of everything rolled after it. The
// events are independent, so one call returns between zero and four messages.
std::vector<std::string> rollPredatorEvents(ObjectStore& objects, std::map<std::uint64_t, FarmTile>& farmTiles,
                                            Ground& ground, core::Rng& rng) {
    std::vector<std::string> messages;

    if (rng.nextFloat() < kFoxChance) {
        std::vector<WorldObject*> coops;
        for (auto const& o : objects.all())
            if (o->type == OT::CHICKEN_COOP && o->isConstructed()) coops.push_back(o.get());
        // Without a finished coop there is nothing to pick from, and the visit passes without a
        // message.
        if (!coops.empty()) {
            WorldObject& coop = *coops[static_cast<std::size_t>(rng.nextInt(static_cast<int>(coops.size())))];
            // Drawn before the chickens are looked at, because the message for an empty coop names
            // the thief too.
            std::string const thief =
                rng.nextBool() ? i18n::tr("predator.fox", "Fuchs") : i18n::tr("predator.marten", "Marder");
            if (coop.chickens.empty()) {
                messages.push_back(i18n::tr("predator.no_chicken",
                                            "🦊 Ein {{who}} schlich um den Stall… aber kein Huhn da! 🐔❌",
                                            {{"who", thief}}));
            } else {
                auto const bird = coop.chickens.begin() + rng.nextInt(static_cast<int>(coop.chickens.size()));
                // Copied out first, since the erase makes the iterator invalid.
                int const level = bird->level;
                coop.chickens.erase(bird);
                messages.push_back(i18n::tr("predator.stole_chicken", "🦊 Ein {{who}} hat ein Huhn (Stufe {{lv}}) geholt!",
                                            {{"who", thief}, {"lv", std::to_string(level)}}));
            }
        }
    }

    if (rng.nextFloat() < kBearChance) {
        std::vector<WorldObject*> hives;
        for (auto const& o : objects.all())
            if (o->type == OT::BEE_HIVE && o->isConstructed()) hives.push_back(o.get());
        if (!hives.empty()) {
            WorldObject& hive = *hives[static_cast<std::size_t>(rng.nextInt(static_cast<int>(hives.size())))];
            if (hive.honeyStored < 1) {
                messages.push_back(
                    i18n::tr("predator.no_honey", "🐻 Ein Bär wollte Honig klauen… aber es war keiner da! 🍯❌"));
            } else {
                // The low two bits give 0 to 3, so the bear wants 2 to 5 units. Wanting 5 from a
                // hive with 3 takes 3 and leaves 0, and the message reports the 3.
                int const wanted = 2 + static_cast<int>(rng.next() & 3u);
                int const taken = std::min(hive.honeyStored, wanted);
                hive.honeyStored -= taken;
                messages.push_back(i18n::tr("predator.stole_honey", "🐻 Ein Bär hat {{n}} Honig aus dem Bienenstock geklaut!",
                                            {{"n", std::to_string(taken)}}));
            }
        }
    }

    if (rng.nextFloat() < kCatChance) {
        std::vector<CatTarget> targets;
        // One scratch target serves the whole loop; each hit is copied into the list.
        CatTarget target{};
        for (auto const& o : objects.all())
            if (catTargetOf(*o, target)) targets.push_back(target);
        // Unlike the fox and the bear, the cat leaves a message even when no object has a store.
        if (targets.empty()) {
            messages.push_back(i18n::tr("predator.cat_nothing", "🐱 Putzi schnüffelt herum… findet aber nichts! 😼"));
        } else {
            CatTarget const& pick =
                targets[static_cast<std::size_t>(rng.nextInt(static_cast<int>(targets.size())))];
            --*pick.store;
            messages.push_back(i18n::tr("predator.cat", "🐱 Putzi hat {{what}} stibitzt!", {{"what", pick.what}}));
        }
    }

    if (rng.nextFloat() < kGeeseChance) {
        std::vector<std::pair<std::uint64_t, FarmTile*>> plots;
        // The pointers into the map stay good because no plot is inserted or erased before the
        // pick is used.
        for (auto& [key, plot] : farmTiles)
            if (plot.state == FarmState::PLANTED && plot.daysLeft >= kGeeseMinDaysLeft) plots.emplace_back(key, &plot);
        if (!plots.empty()) {
            auto const& [key, plot] =
                plots[static_cast<std::size_t>(rng.nextInt(static_cast<int>(plots.size())))];
            // The name has to be read before the crop is cleared below; a planted plot without a
            // crop item gets the generic word.
            std::string const what =
                plot->crop == kNoItem ? i18n::tr("crop.generic", "Pflanze") : itemName(plot->crop);
            // The plot's record and the ground tile are reset together, so both show bare tilled
            // soil.
            plot->state = FarmState::TILLED;
            plot->crop = kNoItem;
            plot->daysLeft = 0;
            ground.setTile(tileKeyX(key), tileKeyY(key), TileType::Tilled);  // the setter skips a plot off the map
            messages.push_back(i18n::tr("predator.geese", "🪿 Gänse haben {{what}} vom Feld gestohlen!", {{"what", what}}));
        }
    }
    return messages;
}

}  // namespace game
