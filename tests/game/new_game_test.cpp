// A new game started after another one in the same run: every part of the
// game model is as in a game the program has just built, except what
// belongs to the player's set-up rather than to a game (the settings, the
// HUD's panels, the tutorial panel's fold and close, the slots on disk).
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/craft_manager.h"
#include "game/crafting_rules.h"
#include "game/game_model.h"
#include "game/gathering_rules.h"
#include "game/play_step.h"
#include "game/quest_hand_in.h"
#include "game/save_format.h"
#include "game/save_header.h"
#include "game/world/world.h"
#include "platform/kv_store.h"
#include "support/temp_home.h"

namespace {

using game::GameModel;
using game::ItemType;
using game::ObjectType;

// The player's set-up, which a game started by the program takes too.
void applySetup(GameModel& game) {
    game.tileSize = 40;
    game.dayLength = 1200.0f;
    game.darknessEnabled = false;
}

// Fells normal trees by hand, the nearest first, until the bag holds enough
// wood for two rounds of planks; their chips fly into the particles.
void fellTrees(GameModel& game) {
    game::Player& player = *game.player;
    for (int felled = 0; felled < 6 && player.itemCount(ItemType::WOOD) < 6; ++felled) {
        game::WorldObject* tree = nullptr;
        long best = 0;
        for (auto const& o : game.world->objects.all()) {
            if (!o || o->type != ObjectType::TREE || o->falling || o->x() < 1) continue;
            long const dx = o->x() - player.tileX, dy = o->y() - player.tileY;
            if (!tree || dx * dx + dy * dy < best) {
                tree = o.get();
                best = dx * dx + dy * dy;
            }
        }
        ASSERT_NE(tree, nullptr) << "the start world has normal trees";
        player.tileX = tree->x() - 1;
        player.tileY = tree->y();
        player.pixelX = static_cast<float>(player.tileX * game.tileSize);
        player.pixelY = static_cast<float>(player.tileY * game.tileSize);
        game::GatheringProgress progress;
        progress.targetX = tree->x();
        progress.targetY = tree->y();
        for (int swing = 0; swing < 200; ++swing) {
            game::WorldObject* at = game.world->objects.objectAt(progress.targetX, progress.targetY);
            if (!at || at->falling) break;
            if (game::resolveSwing(game, core::rng(), progress, *at).finished) break;
        }
    }
}

// A little of a game in slot 0, touching every part of the model: trees
// felled, planks made by hand with one more on the way, a quest handed in
// that lifts the savings past a thousand coins, another quest taken,
// a job ordered, a day gone by, the game saved, the tutorial followed and
// paged, the HUD's panels and banners used, the cat walked, the camera
// moved, and requests left waiting.
void play(GameModel& game) {
    game::Player& player = *game.player;
    fellTrees(game);
    ASSERT_GE(player.itemCount(ItemType::WOOD), 2);

    game::CraftingRecipe const* planks = game.itemRegistry.recipeFor(ItemType::PLANK);
    ASSERT_NE(planks, nullptr);
    game::startCrafting(game, game.craftManager, *planks, game::CraftingStation::HAND, 1);
    for (int frame = 0; frame < 600 && game.craftManager.hasAnyJob(); ++frame)
        game::advanceCrafting(game, core::rng(), 0.5f);
    ASSERT_GT(player.itemCount(ItemType::PLANK), 1);
    ASSERT_EQ(game::startCrafting(game, game.craftManager, *planks, game::CraftingStation::HAND, 1).started, 1);

    game::Quest const quest = game.quests.offered.front();
    ASSERT_TRUE(game::acceptQuest(game, quest));
    for (game::QuestRequirement const& r : quest.requirements) player.addItem(r.item, r.count);
    // Savings that the reward lifts past a thousand coins, an achievement.
    if (int const coins = player.itemCount(ItemType::COIN); coins < 1000) player.addItem(ItemType::COIN, 1000 - coins);
    ASSERT_TRUE(game::handInAtGiver(game, quest));
    game.quests.accept(game.quests.offered.front());
    game.recipeBook->unlockShopRecipe(game.itemRegistry.recipeFor(ItemType::AXE));

    game::PlayClock clock;
    clock.timeOfDay = game.timeOfDay;
    game::advancePlay(game, clock, game.dayLengthInUse(), {});
    game::advancePlay(game, clock, 100.0f, {});
    ASSERT_GE(game.hud.day, 2) << "a day went by";

    game::BoardJob job;
    job.type = game::JobType::AUTO_TREASURE;
    job.mode = game::RepeatMode::INFINITE;
    ASSERT_TRUE(game.jobBoard.addJob(job, 0));

    ASSERT_TRUE(game.saveManager.save(game, game.timeOfDay, 0, ""));

    game::TutorialScene const scene{player, *game.world, game.saveManager, game.saveSlot};
    game.tutorial.evaluate(scene);
    ASSERT_EQ(game.tutorial.shownIndex(scene), 2) << "wood and planks done: the bench is next";
    game.tutorial.showNext(scene);
    game.tutorial.expanded = false;
    game.tutorial.hidden = true;

    game.hud.farmMode = true;
    game.hud.skillsOpen = true;
    game.hud.skillsScroll = 40.0f;
    game.hud.minimapZoom = 6;
    game.hud.minimapPanX = 3.0f;
    game.hud.minimapPanY = -2.0f;
    game.hud.showFps = true;
    game.hud.showBanner("Hallo", 0xffffffffu);
    game.hud.showBanner("Noch eins", 0xffffffffu);
    for (int frame = 0; frame < 70; ++frame) game.hud.update(1.0f / 60.0f);

    for (int frame = 0; frame < 30; ++frame) game.cat.update(0.1f, player.pixelX, player.pixelY, *game.world);
    game.camera.centerOn(*game.world, player.pixelX, player.pixelY, 1280.0f, 720.0f);

    game.requestFarmAction(20, 9, game::FarmAction::Till, game::kNoItem);
    game.requestTeleport(30, 31);
    game.pendingTimeOfDay = 900.0f;
    game.savesOnRequestOnly = true;
    game.loadedFromSlot = 0;
    game.savedForQuit = true;
    game.saveManager.secondsSinceSave = 75.0f;
}

// One save group of the game as the slot would hold it.
std::string groupText(GameModel& game,
                      void (*write)(game::SlotWriter&, GameModel const&, game::SaveStamp const&)) {
    platform::Prefs scratch(testsupport::makeTempDir("group") + "/scratch.dat", platform::Prefs::PLAIN);
    game::SlotWriter slot(scratch, 0);
    write(slot, game, game::SaveStamp{});
    std::string text;
    for (auto const& [key, value] : scratch.entriesWithPrefix("s0_")) text += key + "=" + value + "\n";
    return text;
}

std::string numbers(std::vector<double> const& values) {
    std::string text;
    char buf[32];
    for (double v : values) {
        std::snprintf(buf, sizeof buf, "%g ", v);
        text += buf;
    }
    return text;
}

enum class Expect {
    Fresh,  // as in a game the program has just built
    Kept,   // as the player left it in the game before
    Drawn,  // drawn anew: differs from the game before, and `holds`
    Data,   // the game's own tables, which no play changes: as in a built game
};

struct Row {
    char const* member;
    Expect expect;
    // The part in a comparable form; only Kept rows are also read from a
    // model that has never started a game.
    std::function<std::string(GameModel&)> value;
    std::function<bool(std::string const&)> holds = nullptr;
};

std::vector<Row> const& rows() {
    using E = Expect;
    static std::vector<Row> const kRows = {
        {"saveSlot (the slot screen picks it before the reset)", E::Kept,
         [](GameModel& g) { return std::to_string(g.saveSlot); }},
        {"gameId", E::Drawn, [](GameModel& g) { return g.gameId; },
         [](std::string const& id) { return game::isGameId(id); }},
        {"loadedFromSlot", E::Fresh, [](GameModel& g) { return std::to_string(g.loadedFromSlot); }},
        {"savesOnRequestOnly", E::Fresh, [](GameModel& g) { return std::to_string(g.savesOnRequestOnly); }},
        {"savedForQuit", E::Fresh, [](GameModel& g) { return std::to_string(g.savedForQuit); }},
        {"timeOfDay", E::Fresh, [](GameModel& g) { return numbers({g.timeOfDay}); }},
        {"pendingTimeOfDay", E::Fresh, [](GameModel& g) { return numbers({g.pendingTimeOfDay}); }},
        {"darknessEnabled (setting)", E::Kept, [](GameModel& g) { return std::to_string(g.darknessEnabled); }},
        {"dayLength (setting)", E::Kept, [](GameModel& g) { return numbers({g.dayLength}); }},
        {"tileSize (the window's)", E::Kept, [](GameModel& g) { return std::to_string(g.tileSize); }},
        {"itemRegistry", E::Data,
         [](GameModel& g) {
             std::string text;
             for (int s = 0; s < game::kCraftingStationCount; ++s)
                 text += std::to_string(g.itemRegistry.recipesFor(static_cast<game::CraftingStation>(s)).size()) + " ";
             return text;
         }},
        {"recipeBook", E::Fresh,
         [](GameModel& g) {
             game::RecipeBook const& b = *g.recipeBook;
             std::string text;
             for (auto const& names : {b.unlockedShopRecipeNames(), b.unlockedQuestRecipeNames(),
                                       b.unlockedJewelerRecipeNames(), b.unlockedWoodRecipeNames()}) {
                 for (auto const& n : names) text += n + ",";
                 text += "|";
             }
             return text + std::to_string(b.unlockedFor(game::CraftingStation::HAND).size());
         }},
        {"world", E::Fresh,
         [](GameModel& g) {
             return std::to_string(g.world->width) + "x" + std::to_string(g.world->height) + " " +
                    std::to_string(g.world->objects.all().size()) + " objects\n" +
                    groupText(g, game::writeWorldGroup);
         }},
        {"camera", E::Fresh, [](GameModel& g) { return numbers({g.camera.x, g.camera.y}); }},
        {"player", E::Fresh,
         [](GameModel& g) {
             return std::to_string(g.player->tileX) + "," + std::to_string(g.player->tileY) + "\n" +
                    groupText(g, game::writePlayerGroup);
         }},
        {"hud.log", E::Fresh, [](GameModel& g) { return g.hud.log.serialize(); }},
        {"hud.day, hud.dayFraction", E::Fresh,
         [](GameModel& g) { return numbers({static_cast<double>(g.hud.day), g.hud.dayFraction}); }},
        {"hud banners (queued and on screen)", E::Fresh,
         [](GameModel& g) {
             std::string text = std::to_string(g.hud.banners.size()) + " queued; ";
             return g.hud.bannerTimer > 0.0f ? text + "showing " + g.hud.bannerText : text + "none showing";
         }},
        {"hud.farmMode", E::Kept, [](GameModel& g) { return std::to_string(g.hud.farmMode); }},
        {"hud skills panel", E::Kept,
         [](GameModel& g) { return std::to_string(g.hud.skillsOpen) + numbers({g.hud.skillsScroll}); }},
        {"hud minimap", E::Kept,
         [](GameModel& g) { return numbers({double(g.hud.minimapZoom), g.hud.minimapPanX, g.hud.minimapPanY}); }},
        {"hud.showFps and the frame counters", E::Kept,
         [](GameModel& g) {
             return numbers({double(g.hud.showFps), double(g.hud.fps), double(g.hud.frameCount), g.hud.fpsClock,
                             g.hud.clock});
         }},
        {"cat", E::Fresh,
         [](GameModel& g) {
             return numbers({g.cat.x, g.cat.y, g.cat.animTime, double(g.cat.walking), double(g.cat.facingLeft)});
         }},
        {"tutorial progress and paging", E::Fresh,
         [](GameModel& g) {
             // Read on a copy: the step shown is what the new game's state
             // earns, from the progress the reset left.
             game::Tutorial tutorial = g.tutorial;
             game::TutorialScene const scene{*g.player, *g.world, g.saveManager, g.saveSlot};
             return "done " + std::to_string(tutorial.doneMask) + ", picked " + std::to_string(tutorial.pickedIndex) +
                    ", shows step " + std::to_string(tutorial.shownIndex(scene));
         }},
        {"tutorial panel folded and closed (settings)", E::Kept,
         [](GameModel& g) { return std::to_string(g.tutorial.expanded) + std::to_string(g.tutorial.hidden); }},
        {"craftManager", E::Fresh,
         [](GameModel& g) {
             game::CraftJobTexts const texts = game::saveCraftJobs(g.craftManager, *g.world);
             return std::to_string(g.craftManager.hasAnyJob()) + " " + texts.craftJobs + "|" + texts.pendingJobs;
         }},
        {"achievements", E::Fresh,
         [](GameModel& g) { return g.achievements.serializeUnlocked() + "/" + g.achievements.serializeCounters(); }},
        {"quests", E::Fresh,
         [](GameModel& g) {
             // The offers are drawn at random: their number and ids.
             std::string text = g.quests.serializeActive() + " completed " + std::to_string(g.quests.completed) +
                                " next id " + std::to_string(g.quests.nextId) + " offers";
             for (game::Quest const& q : g.quests.offered) text += " " + std::to_string(q.id);
             return text;
         }},
        {"jobBoard", E::Fresh, [](GameModel& g) { return g.jobBoard.serialize(); }},
        {"saveManager.secondsSinceSave", E::Fresh,
         [](GameModel& g) { return numbers({g.saveManager.secondsSinceSave}); }},
        {"saveManager's slots on disk", E::Kept,
         [](GameModel& g) {
             std::string text;
             for (int slot = 0; slot <= game::SaveManager::kAutoSlot; ++slot)
                 text += std::to_string(g.saveManager.hasSave(slot));
             return text;
         }},
        {"particles", E::Fresh, [](GameModel& g) { return std::to_string(g.particles.size()); }},
        {"farm action request", E::Fresh,
         [](GameModel& g) {
             return g.farmRequestPending ? "waiting at " + std::to_string(g.farmRequestX) + "," +
                                               std::to_string(g.farmRequestY)
                                         : std::string("none");
         }},
        {"teleport request", E::Fresh,
         [](GameModel& g) {
             return g.teleportPending ? "waiting to " + std::to_string(g.teleportX) + "," + std::to_string(g.teleportY)
                                      : std::string("none");
         }},
    };
    return kRows;
}

TEST(NewGameTest, ANewGameAfterAPlayedOneIsAFreshGameInTheSameSetUp) {
    GameModel game(testsupport::makeTempDir("played"));
    applySetup(game);
    game.resetWorld();
    ASSERT_NO_FATAL_FAILURE(play(game));

    // A new game in the empty hand slot 1, as the slot screen starts one.
    game.saveSlot = 1;
    std::vector<std::string> before;
    for (Row const& row : rows()) before.push_back(row.value(game));
    game.resetWorld();

    GameModel fresh(testsupport::makeTempDir("fresh"));
    applySetup(fresh);
    fresh.resetWorld();
    GameModel untouched(testsupport::makeTempDir("untouched"));

    for (std::size_t i = 0; i < rows().size(); ++i) {
        Row const& row = rows()[i];
        std::string const now = row.value(game);
        switch (row.expect) {
            case Expect::Fresh: {
                std::string const want = row.value(fresh);
                EXPECT_NE(before[i], want) << row.member << ": the play left it as a new game has it";
                EXPECT_EQ(now, want) << row.member;
                break;
            }
            case Expect::Kept:
                EXPECT_NE(before[i], row.value(untouched)) << row.member << ": the play left it as it starts";
                EXPECT_EQ(now, before[i]) << row.member;
                break;
            case Expect::Drawn:
                EXPECT_NE(now, before[i]) << row.member;
                EXPECT_TRUE(row.holds(now)) << row.member << ": " << now;
                break;
            case Expect::Data:
                EXPECT_EQ(now, row.value(fresh)) << row.member;
                break;
        }
    }
}

}  // namespace
