/*
 * Carries out the player's quest actions on the game model and answers with banners or a sound.
 * Both ways of handing in share handInQuest, which lets the quest manager settle the trade before
 * the achievements see the new counts. The giver's way then brings new offers and recipe unlocks.
 * The hand-ins need a player in the model.
 */
#include "game/quest_hand_in.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/game_model.h"
#include "game/quest_manager.h"
#include "game/recipe_book.h"
#include "i18n/i18n.h"

namespace game {

namespace {
constexpr std::uint32_t kRecipeBannerColour = 0xffb464ffu;
constexpr std::uint32_t kAcceptedColour = 0xff3cc864u;
constexpr std::uint32_t kAlreadyColour = 0xffb4963cu;
constexpr std::uint32_t kListFullColour = 0xffdc6428u;
constexpr std::uint32_t kGivenUpColour = 0xffc88c3cu;
}  // namespace

bool handInQuest(GameModel& model, Quest const& quest) {
    if (!model.quests.handIn(quest, *model.player, model.hud)) return false;
    // Must follow handIn, which raises completed and pays the coins; read earlier, both
    // achievements would get the old numbers.
    model.achievements.onQuestCompleted(model.quests.completed);
    model.achievements.onCoinsChanged(model.player->itemCount(ItemType::COIN));
    return true;
}

bool handInAtGiver(GameModel& model, Quest const& quest) {
    if (!handInQuest(model, quest)) return false;
    // The hand-in has removed the quest from the active list and this call clears the offers, so a
    // reference into either list is no longer valid; nothing below reads it.
    model.quests.generateOffered();
    if (!model.recipeBook) return true;
    for (std::string const& name : model.recipeBook->checkQuestUnlocks(model.quests.completed))
        model.hud.showBanner("📿 " + i18n::tr("quest.recipe_unlocked", "Rezept freigeschaltet: {{a}}!", {{"a", name}}),
                             kRecipeBannerColour);
    return true;
}

RuleOutcome handInFromLog(GameModel& model, Quest const& quest) {
    RuleOutcome outcome;
    if (handInQuest(model, quest)) outcome.playSound("complete");
    return outcome;
}

bool acceptQuest(GameModel& model, Quest const& quest) {
    QuestManager& quests = model.quests;
    // accept refuses a known id too, but with the same false as for a full list. Asking first lets
    // each case have its own banner.
    bool const taken = std::any_of(quests.active.begin(), quests.active.end(),
                                   [&](Quest const& a) { return a.id == quest.id; });
    if (taken) {
        model.hud.showBanner(i18n::tr("quest.already", "Auftrag bereits aktiv."), kAlreadyColour);
        return false;
    }
    if (!quests.accept(quest)) {
        model.hud.showBanner(i18n::tr("quest.list_full", "Auftragsliste voll! (höchstens {{a}})",
                                      {{"a", std::to_string(QuestManager::kMaxActive)}}),
                             kListFullColour);
        return false;
    }
    model.hud.showBanner(i18n::tr("quest.accepted", "Auftrag angenommen!"), kAcceptedColour);
    return true;
}

void giveUpQuest(GameModel& model, Quest const& quest) {
    model.quests.cancelActive(quest);
    model.hud.showBanner(i18n::tr("questlog.given_up", "Auftrag aufgegeben."), kGivenUpColour);
}

}  // namespace game
