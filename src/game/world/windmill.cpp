// Windmills: grinding wheat into flour frame by frame and for time the game
// was closed, the mill's levels, and the mill workers' daily round.
#include <algorithm>
#include <cmath>

#include "core/saturate.h"
#include "game/player.h"
#include "game/world/count_limits.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr float kCalmFactor = 0.4f;
constexpr float kWindFactor = 1.75f;  // added at full wind
constexpr float kStrongestWind = 1.2f;

}  // namespace

// Still air grinds at 0.4 of the nominal pace, half wind at 1.275 and full wind at 2.15.
float windmillWindFactor(float windStrength) { return kCalmFactor + kWindFactor * windStrength; }

void World::advanceWindmill(WorldObject& mill, float dt) {
    // A mill without wheat or with a full flour store gathers no progress, but keeps what it had
    // for when it can grind again.
    if (mill.wheatStored <= 0 || mill.flourStored >= mill.windmillCapacity()) return;
    float const s = std::clamp(weather.wind.effectiveStrength(), 0.0f, kStrongestWind);
    // Progress counts in grains: at 10 seconds a grain and half wind, a frame of 0.1 seconds adds
    // 0.01275.
    mill.grindProgress += dt / mill.windmillGrindSeconds() * windmillWindFactor(s);
    // One long frame may finish several grains, so wheat and room are checked again before each;
    // the fraction left over carries on.
    while (mill.grindProgress >= 1.0f && mill.wheatStored > 0 && mill.flourStored < mill.windmillCapacity()) {
        --mill.wheatStored;
        ++mill.flourStored;
        mill.grindProgress -= 1.0f;
        // The bonus may fill the store to the brim, never beyond.
        if (mill.flourStored < mill.windmillCapacity() && rng.nextFloat() < mill.windmillBonusChance())
            ++mill.flourStored;
        // Experience counts wheat ground, so a bonus flour earns none.
        grantWindmillXp(mill, 1);
    }
}

void World::grantWindmillXp(WorldObject& mill, int n) {
    if (mill.windmillLevel >= kTopWindmillLevel || n <= 0) return;
    // A negative stored value counts as 0, and the sum saturates instead of overflowing.
    mill.windmillXp = core::addSaturated(std::max(0, mill.windmillXp), n);
    // A large n from time away can pass several levels at once: twice the cost of a level plus 5
    // gives two levels and leaves 5, unless the top level is reached first.
    while (mill.windmillXp >= kWindmillXpPerLevel && mill.windmillLevel < kTopWindmillLevel) {
        mill.windmillXp -= kWindmillXpPerLevel;
        ++mill.windmillLevel;
    }
    if (mill.windmillLevel >= kTopWindmillLevel) {
        mill.windmillLevel = kTopWindmillLevel;
        mill.windmillXp = 0;
    }
}

void World::simulateWindmillsOffline(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0.0f)) return;
    for (auto const& o : objects.all()) {
        if (o->type != ObjectType::WINDMILL || o->wheatStored <= 0) continue;
        WorldObject& mill = *o;
        // In double, so that a long absence cannot overflow the count.
        double const ground = std::floor(static_cast<double>(seconds) / mill.windmillGrindSeconds());
        int const room = mill.windmillCapacity() - mill.flourStored;
        // The scarcest of wheat, time and room decides: 600 seconds at 20 a grain allow 30, but
        // with 50 wheat and room for 12 only 12 are ground. Neither wind nor bonus plays a part
        // here, and an overfull store gives a negative count that is skipped below.
        int const n = static_cast<int>(std::min({static_cast<double>(mill.wheatStored), ground,
                                                 static_cast<double>(room)}));
        if (n <= 0) continue;
        mill.wheatStored -= n;
        mill.flourStored += n;
        grantWindmillXp(mill, n);
    }
}

int World::processWindmillWorkers(Player& player) {
    int handedOver = 0;
    for (auto const& o : objects.all()) {
        if (o->type != ObjectType::WINDMILL) continue;
        WorldObject& mill = *o;
        int free = mill.windmillCapacity() - mill.wheatStored;
        if (free > 0) {
            int n = std::min(player.itemCount(ItemType::WHEAT), free);
            // Wheat enters the mill only if it really left the player. Mills are served in list
            // order, so early ones may take all of it.
            if (n > 0 && player.removeItem(ItemType::WHEAT, n)) mill.wheatStored += n;
        }
        if (mill.flourStored > 0) {
            {
                // The inner block ends the reason's life once the flour is handed over, before the
                // next mill's wheat is taken.
                Player::Reason reason(player, i18n::tr("log.milled", "gemahlen"));
                player.addItem(ItemType::FLOUR, mill.flourStored);
            }
            handedOver += mill.flourStored;
            mill.flourStored = 0;
        }
    }
    return handedOver;
}

}  // namespace game
