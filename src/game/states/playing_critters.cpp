/*
 * Hands the frame time and the player's position to the world's animal updates and turns what they
 * report into experience, backpack items and banners. Both functions return at once without a
 * player or a world. They keep no state between frames, so each report has to be used up in the
 * call that receives it.
 */
#include "game/states/playing_critters.h"

#include <cstdint>
#include <string>

#include "game/banner_colours.h"
#include "game/items/item_type.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr std::uint32_t kCaughtColour = 0xffffc850u;
constexpr std::uint32_t kRoosterColour = kLevelUpColour;
constexpr std::uint32_t kRoosterGoneColour = 0xffc88c1eu;
constexpr int kTrapCatchXp = 25;
constexpr int kTrapEscapeXp = 8;

}  // namespace

void runRabbits(GameView& view, float dt) {
    if (!view.player || !view.world) return;
    Player& player = *view.player;
    // A result of 1 earns the catch experience; any other value earns the escape experience.
    for (int result : view.world->updateAnimals(dt, player.pixelX, player.pixelY, player.skills.huntingCatchChance())) {
        std::string const levelUp =
            player.skills.addXp(SkillType::HUNTING, result == 1 ? kTrapCatchXp : kTrapEscapeXp);
        // An empty text means there is nothing to announce.
        if (!levelUp.empty()) view.hud.showBanner("🌟 " + levelUp, kLevelUpColour);
    }
}

void runWildChickens(GameView& view, float dt) {
    if (!view.player || !view.world) return;
    Player& player = *view.player;
    World::WildChickenUpdate const u = view.world->updateWildChickens(dt, player.pixelX, player.pixelY);
    // The two rooster flags are tested separately, so one frame can show both banners.
    if (u.goldenSpawned)
        view.hud.showBanner(i18n::tr("chicken.golden_spawned", "🐓 Goldener Rüde aufgetaucht! (5 Min.)"), kRoosterColour);
    if (u.goldenEscaped)
        view.hud.showBanner(i18n::tr("chicken.golden_escaped", "🐓 Der Rüde ist entwischt!"), kRoosterGoneColour);
    for (ChickenColor colour : u.caught) {
        ItemType const item = chickenItemType(colour);
        player.addItem(item, 1);
        // Only the golden chicken is reported to the achievements; the other colours just reach
        // the backpack.
        if (item == ItemType::CHICKEN_GOLDEN) view.achievements.onItemCollected(ItemType::CHICKEN_GOLDEN, 1);
        view.hud.showBanner(
            i18n::tr("animal.caught", "{{icon}} {{what}} gefangen!", {{"icon", itemInfo(item).icon}, {"what", itemName(item)}}),
            kCaughtColour);
    }
}

}  // namespace game
