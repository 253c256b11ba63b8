/*
 * Runs the rabbits, wild chickens, horses and wild sheep for a frame. Each run function hands the
 * player's pixel position to the world's critters, which do the moving, and turns what comes back
 * into experience, items and banners. The horse update's outcome is read by comparing the herd
 * before and after it. Catching the sheep takes two steps: a press in catchWildSheepAt only marks
 * it as caught, and a later runWildSheep gives the reward. Without a player or a world these
 * functions do nothing.
 */
#include "game/catching.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/banner_colours.h"
#include "game/game_model.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/world/count_limits.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr std::uint32_t kCaughtColour = 0xffffc850u;
constexpr std::uint32_t kRoosterColour = kLevelUpColour;
constexpr std::uint32_t kRoosterGoneColour = 0xffc88c1eu;
constexpr int kTrapCatchXp = 25;
constexpr int kTrapEscapeXp = 8;
constexpr std::uint32_t kRareHorseColour = kLevelUpColour;
constexpr std::uint32_t kRareHorseGoneColour = 0xffb48c50u;
constexpr std::uint32_t kSheepSpottedColour = 0xff505050u;
constexpr std::uint32_t kSheepEscapedColour = 0xff8c8278u;
constexpr std::uint32_t kSheepCaughtColour = 0xffffdc64u;
constexpr int kSheepReach = 2;  // tiles, as far as a horse is caught from

// A caught horse no longer counts as living, so a catch and a disappearance look the same here;
// caughtSpottedHorse tells them apart.
bool livingSpottedHorse(World const& world) {
    return std::any_of(world.critters.horses.begin(), world.critters.horses.end(),
                       [](Horse const& h) { return h.color == HorseColor::SPOTTED && !h.caught; });
}

bool caughtSpottedHorse(World const& world) {
    return std::any_of(world.critters.horses.begin(), world.critters.horses.end(),
                       [](Horse const& h) { return h.color == HorseColor::SPOTTED && h.caught; });
}

}  // namespace

bool playerSpedUp(Player const& player) { return player.coffeeTimer > 0.0f || player.hasBuff(BuffType::SPEED_BOOST); }

void runRabbits(GameModel& game, float dt) {
    if (!game.player || !game.world) return;
    Player& player = *game.player;
    // The catch chance is read once for the whole update, so a level gained in the loop counts
    // from the next frame on. A result of 1 is a catch and any other an escape: one of each gives
    // 25 + 8 = 33 experience.
    for (int result : game.world->critters.updateAnimals(game.world->surroundings(), game.world->rng, dt, player.pixelX,
                                                         player.pixelY, player.skills.huntingCatchChance())) {
        std::string const levelUp =
            player.skills.addXp(SkillType::HUNTING, result == 1 ? kTrapCatchXp : kTrapEscapeXp);
        if (!levelUp.empty()) game.hud.showBanner("🌟 " + levelUp, kLevelUpColour);
    }
}

void runWildChickens(GameModel& game, float dt) {
    if (!game.player || !game.world) return;
    Player& player = *game.player;
    Critters::WildChickenUpdate const u = game.world->critters.updateWildChickens(
        game.world->surroundings(), game.world->rng, dt, player.pixelX, player.pixelY);
    if (u.goldenSpawned)
        game.hud.showBanner(i18n::tr("chicken.golden_spawned", "🐓 Goldener Rüde aufgetaucht! (5 Min.)"), kRoosterColour);
    if (u.goldenEscaped)
        game.hud.showBanner(i18n::tr("chicken.golden_escaped", "🐓 Der Rüde ist entwischt!"), kRoosterGoneColour);
    // Each entry is one chicken, so two caught in the same frame give two items and two banners.
    for (ChickenColor colour : u.caught) {
        ItemType const item = chickenItemType(colour);
        player.addItem(item, 1);
        if (item == ItemType::CHICKEN_GOLDEN) game.achievements.onItemCollected(ItemType::CHICKEN_GOLDEN, 1);
        game.hud.showBanner(
            i18n::tr("animal.caught", "{{icon}} {{what}} gefangen!", {{"icon", itemInfo(item).icon}, {"what", itemName(item)}}),
            kCaughtColour);
    }
}

void runHorses(GameModel& game, float dt) {
    if (!game.player || !game.world) return;
    World& world = *game.world;
    // Has to be read before the update, which may add, remove or catch the horse.
    bool const before = livingSpottedHorse(world);
    world.critters.updateHorses(world.surroundings(), world.rng, dt, game.player->pixelX, game.player->pixelY);
    bool const after = livingSpottedHorse(world);
    if (!before && after)
        game.hud.showBanner(i18n::tr("horse.rare_spawned", "🌟🐴 Aschenpubbel ist aufgetaucht! (5 Min.)"),
                            kRareHorseColour);
    else if (before && !after && !caughtSpottedHorse(world))
        game.hud.showBanner(i18n::tr("horse.rare_gone", "🐴 Aschenpubbel ist wieder verschwunden..."),
                            kRareHorseGoneColour);
}

void runWildSheep(GameModel& game, float dt) {
    if (!game.player || !game.world) return;
    Player& player = *game.player;
    // The speed state is passed afresh each frame, so a boost that runs out counts from the next
    // update.
    Critters::WildSheepUpdate const u = game.world->critters.updateWildSheep(
        game.world->surroundings(), game.world->rng, dt, player.pixelX, player.pixelY, playerSpedUp(player));
    if (u.spotted)
        game.hud.showBanner(i18n::tr("sheep.schnuggel_spotted", "🐑 Schnuggel wurde gesichtet! (Nur mit Tempo-Rausch fangbar)"),
                            kSheepSpottedColour);
    if (u.escaped)
        game.hud.showBanner(i18n::tr("sheep.schnuggel_escaped", "🐑 Schnuggel ist entkommen..."), kSheepEscapedColour);
    // The item, the tally and the banner are given here and not at the press, so the reward has a
    // single place.
    if (u.caught) {
        player.addItem(ItemType::SHEEP_WHITE, 1);
        player.schnuggelCount = countUp(player.schnuggelCount, 1, kMaxTally);
        game.hud.showBanner(i18n::tr("sheep.schnuggel_caught", "🐑 Schnuggel gefangen! Gibt doppelte Wolle im Stall!"),
                            kSheepCaughtColour);
    }
}

bool catchWildSheepAt(GameModel& game, float sx, float sy) {
    if (!game.player || !game.world) return false;
    World& world = *game.world;
    // A borrowed pointer, null while there is no wild sheep; the critters keep the ownership.
    WildSheep* sheep = world.critters.wildSheep.get();
    // A sheep already marked stays in place until an update deals with it, so a second press must
    // not catch it again.
    if (!sheep || sheep->caught || sheep->gone) return false;
    // The press is in screen pixels and the sheep stands on the map, so the test needs the
    // camera's offset.
    if (!sheep->hitTest(sx, sy, game.camera.x, game.camera.y)) return false;
    Player const& player = *game.player;
    // A press that hits the sheep without the speed or out of reach returns false and stays free
    // for other uses.
    if (!playerSpedUp(player)) return false;
    // Each axis is measured on its own, so the reach is a square of 5 x 5 tiles: a sheep 2 across
    // and 2 down is within it, one 3 across is not.
    if (std::abs(sheep->tileX - player.tileX) > kSheepReach || std::abs(sheep->tileY - player.tileY) > kSheepReach)
        return false;
    sheep->caught = true;
    return true;
}

}  // namespace game
