/*
 * Turns what the world's horses and wild sheep do in a frame into banners and rewards. For the
 * horses it compares the herd before and after its update; for the sheep it reads the flags the
 * update returns. A tap only marks the sheep as caught, and the reward is paid in the frame whose
 * update reports the catch. The tap and the sheep's update share one speed test, so both judge a
 * sped-up player alike.
 */
#include "game/states/playing_roaming.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/saturate.h"
#include "game/banner_colours.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/view/game_view.h"
#include "game/world/count_limits.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr std::uint32_t kRareHorseColour = kLevelUpColour;
constexpr std::uint32_t kRareHorseGoneColour = 0xffb48c50u;
constexpr std::uint32_t kSheepSpottedColour = 0xff505050u;
constexpr std::uint32_t kSheepEscapedColour = 0xff8c8278u;
constexpr std::uint32_t kSheepCaughtColour = 0xffffdc64u;
constexpr int kSheepReach = 2;  // tiles, as far as a horse is caught from

bool livingSpottedHorse(World const& world) {
    return std::any_of(world.horses.begin(), world.horses.end(),
                       [](Horse const& h) { return h.color == HorseColor::SPOTTED && !h.caught; });
}

bool caughtSpottedHorse(World const& world) {
    return std::any_of(world.horses.begin(), world.horses.end(),
                       [](Horse const& h) { return h.color == HorseColor::SPOTTED && h.caught; });
}

}  // namespace

bool playerSpedUp(Player const& player) { return player.coffeeTimer > 0.0f || player.hasBuff(BuffType::SPEED_BOOST); }

void runHorses(GameView& view, float dt) {
    if (!view.player || !view.world) return;
    World& world = *view.world;
    // The herd is sampled on both sides of its update, and a difference between the two samples is
    // the event to announce.
    bool const before = livingSpottedHorse(world);
    world.updateHorses(dt, view.player->pixelX, view.player->pixelY);
    bool const after = livingSpottedHorse(world);
    // A living spotted horse can drop out of the second sample by being caught as well as by
    // leaving, so the farewell also requires that no caught one is in the list.
    if (!before && after)
        view.hud.showBanner(i18n::tr("horse.rare_spawned", "🌟🐴 Aschenpubbel ist aufgetaucht! (5 Min.)"),
                            kRareHorseColour);
    else if (before && !after && !caughtSpottedHorse(world))
        view.hud.showBanner(i18n::tr("horse.rare_gone", "🐴 Aschenpubbel ist wieder verschwunden..."),
                            kRareHorseGoneColour);
}

void runWildSheep(GameView& view, float dt) {
    if (!view.player || !view.world) return;
    Player& player = *view.player;
    World::WildSheepUpdate const u =
        view.world->updateWildSheep(dt, player.pixelX, player.pixelY, playerSpedUp(player));
    if (u.spotted)
        view.hud.showBanner(i18n::tr("sheep.schnuggel_spotted", "🐑 Schnuggel wurde gesichtet! (Nur mit Tempo-Rausch fangbar)"),
                            kSheepSpottedColour);
    if (u.escaped)
        view.hud.showBanner(i18n::tr("sheep.schnuggel_escaped", "🐑 Schnuggel ist entkommen..."), kSheepEscapedColour);
    if (u.caught) {
        player.addItem(ItemType::SHEEP_WHITE, 1);
        player.schnuggelCount = countUp(player.schnuggelCount, 1, kMaxTally);
        view.hud.showBanner(i18n::tr("sheep.schnuggel_caught", "🐑 Schnuggel gefangen! Gibt doppelte Wolle im Stall!"),
                            kSheepCaughtColour);
    }
}

bool catchWildSheepAt(GameView& view, float sx, float sy) {
    if (!view.player || !view.world) return false;
    World& world = *view.world;
    WildSheep* sheep = world.wildSheep.get();
    if (!sheep || sheep->caught || sheep->gone) return false;
    if (!sheep->hitTest(sx, sy, world.cameraX, world.cameraY)) return false;
    Player const& player = *view.player;
    if (!playerSpedUp(player)) return false;
    // The reach is a square, not a circle: from tile (10, 10) a sheep at (12, 12) can be caught,
    // one at (13, 10) cannot.
    if (std::abs(sheep->tileX - player.tileX) > kSheepReach || std::abs(sheep->tileY - player.tileY) > kSheepReach)
        return false;
    // Nothing is paid here, or the sheep would be counted twice once the update reports it. The
    // refusals above return false, which leaves the press to the caller.
    sheep->caught = true;
    return true;
}

}  // namespace game
