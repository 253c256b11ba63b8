#include "game/quest_hand_in.h"

#include <cstdint>

#include "game/game_model.h"
#include "game/quest_manager.h"
#include "game/recipe_book.h"
#include "i18n/i18n.h"

namespace game {

namespace {
constexpr std::uint32_t kRecipeBannerColour = 0xffb464ffu;
}

bool handInQuest(GameModel& model, Quest const& quest) {
    if (!model.quests.handIn(quest, *model.player, model.hud)) return false;
    model.achievements.onQuestCompleted(model.quests.completed);
    model.achievements.onCoinsChanged(model.player->itemCount(ItemType::COIN));
    return true;
}

bool handInAtGiver(GameModel& model, Quest const& quest) {
    if (!handInQuest(model, quest)) return false;
    model.quests.generateOffered();
    if (!model.recipeBook) return true;
    for (std::string const& name : model.recipeBook->checkQuestUnlocks(model.quests.completed))
        model.hud.showBanner("📿 " + i18n::tr("quest.recipe_unlocked", "Rezept freigeschaltet: {{a}}!", {{"a", name}}),
                             kRecipeBannerColour);
    return true;
}

}  // namespace game
