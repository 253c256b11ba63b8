/*
 * Drives a whole game view through its life: the first resize builds world and player, a reset
 * starts the game over, and saving, thumbnails and the text dump read the state in between. Tests
 * that need a player or a world call onResize first, because a view without a size has neither.
 * Those that make pictures also set up the graphics environment beforehand. Results are checked on
 * the view's own members or on the files it writes.
 */
#include "game/view/game_view.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "gfx/gfx_test_env.h"
#include "game/states/state_by_name.h"
#include "game/states/states.h"
#include "platform/fs.h"
#include "support/temp_home.h"

namespace {

TEST(GameViewTest, FirstResizeFixesTheTileSizeAndBuildsTheGame) {
    struct Case { float w, h; int tile; float unit; };
    // The larger heights fit a sixteenth, cut to a whole number: 720 / 16 = 45, 1080 / 16 = 67.5,
    // so 67. For 200 that would be 12, but 24 is expected, so small views get bigger tiles. The
    // units equal tile * 4 / 45, for example 24 * 4 / 45 = 2.1333.
    for (Case c : {Case{300, 200, 24, 2.1333334f}, Case{1280, 720, 45, 4.0f}, Case{1920, 1080, 67, 5.9555554f}}) {
        // A new view per case, since the tile size is settled by a view's first resize.
        game::GameView view(game::makeSplashState);
        EXPECT_EQ(view.cat.x, 384.0f);
        EXPECT_EQ(view.cat.y, 384.0f);
        EXPECT_TRUE(view.particles.empty());
        view.onResize(c.w, c.h);
        EXPECT_EQ(view.tileSize, c.tile);
        EXPECT_FLOAT_EQ(view.uiUnit, c.unit);
        ASSERT_TRUE(view.world);
        ASSERT_TRUE(view.player);
        EXPECT_EQ(view.world->width, 240);
        EXPECT_EQ(view.player->tileX, 13);
        EXPECT_EQ(view.player->pixelY, 8.0f * c.tile);
        EXPECT_STREQ(view.states.top()->name(), "Splash");
        EXPECT_EQ(view.camera.x, 0.0f) << "the first resize leaves the camera";
        EXPECT_EQ(view.camera.y, 0.0f);

        // Later sizes keep the tile size, recompute the unit and centre the
        // camera on the player.
        view.player->pixelX = 100.0f * c.tile;
        view.player->pixelY = 90.0f * c.tile;
        view.onResize(800, 600);
        EXPECT_EQ(view.tileSize, c.tile);
        EXPECT_FLOAT_EQ(view.uiUnit, c.unit);
        EXPECT_EQ(view.viewWidth, 800);
        EXPECT_EQ(view.states.size(), 1);
        // The expected camera is computed on a bare map with the same extent and tile size,
        // without copying the view's world.
        game::World const map(240, 240, c.tile, game::World::BareGround{});
        game::Camera expected;
        expected.centerOn(map, view.player->pixelX, view.player->pixelY, 800, 600);
        EXPECT_EQ(view.camera.x, expected.x);
        EXPECT_EQ(view.camera.y, expected.y);
        EXPECT_GT(view.camera.x, 0.0f);
    }
}

// What dumpState prints to standard output.
std::string dumpOf(game::GameView const& view) {
    std::string path = testsupport::makeTempDir("dump") + "/out.txt";
    // Text still buffered for the real output has to leave before descriptor 1 is redirected, or
    // it would end up in the file.
    std::fflush(stdout);
    // A duplicate of the real standard output, needed to put descriptor 1 back afterwards.
    int keep = ::dup(1);
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return "";
    ::dup2(::fileno(file), 1);
    view.dumpState();
    // Flushed while descriptor 1 still points at the file; any later, the dump would go to the
    // real output and the file would miss it.
    std::fflush(stdout);
    ::dup2(keep, 1);
    ::close(keep);
    std::fclose(file);
    std::string text;
    platform::fs::readFile(path, &text);
    return text;
}

TEST(GameViewTest, StateDump) {
    game::GameView bare;
    EXPECT_EQ(dumpOf(bare), "--- Zustand ---------------------------------------------\nZustand  - (Stapel 0)\n")
        << "no figure, world, bag or skill lines without a game";

    game::GameView view(game::makeSplashState);
    view.onResize(1280, 720);
    std::string text = dumpOf(view);
    EXPECT_NE(text.find("Rucksack (leer)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Koennen  \n"), std::string::npos) << "no skill above level 1" << text;

    // One item of each of 30 types, more than the bag line prints: it stops after 24 entries and
    // adds an ellipsis.
    for (int t = 1; t <= 30; ++t) view.player->addItem(static_cast<game::ItemType>(t), 1);
    // 20 * 5 * 5 = 500 points, which the dump is expected to show as level 5.
    view.player->skills.get(game::SkillType::FISHING).xp = 20 * 5 * 5;
    text = dumpOf(view);
    // Searching backwards from position 0 can match only there, so this tests how the text begins.
    EXPECT_EQ(text.rfind("--- Zustand ", 0), 0u);
    EXPECT_NE(text.find("Figur    Feld (13,8)"), std::string::npos);
    EXPECT_NE(text.find("Welt     Tag 1  "), std::string::npos);
    EXPECT_NE(text.find("Zustand  Splash (Stapel 1)"), std::string::npos);
    size_t line = text.find("Rucksack ");
    ASSERT_NE(line, std::string::npos);
    // Cut down to the bag's own line, so that signs elsewhere in the dump are not counted as
    // entries.
    std::string bag = text.substr(line, text.find('\n', line) - line);
    EXPECT_NE(bag.find("…"), std::string::npos);
    size_t entries = 0;
    for (size_t p = bag.find("×"); p != std::string::npos; p = bag.find("×", p + 1)) ++entries;
    EXPECT_EQ(entries, 24u);
    line = text.find("Koennen  ");
    ASSERT_NE(line, std::string::npos);
    // Compared through to the end of the text, so the skill line must also be the last one.
    EXPECT_EQ(text.substr(line), "Koennen  " + game::skillName(game::SkillType::FISHING) + " 5 \n");
}

TEST(GameViewTest, ThumbnailKeepsTheViewsProportions) {
    gfxtest::Env env;
    ASSERT_TRUE(env.renderer);
    game::GameView view;
    view.onResize(1280, 720);
    std::string dir = testsupport::makeTempDir("thumb");
    ASSERT_TRUE(view.captureThumbnail(dir + "/t.png", 320));
    std::ifstream f(dir + "/t.png", std::ios::binary);
    // The first 24 bytes of a PNG reach to the end of its size fields: width in bytes 16 to 19,
    // height in 20 to 23, high byte first. The low two bytes hold 320 and 180, the latter from 320
    // * 720 / 1280.
    unsigned char h[24] = {};
    f.read(reinterpret_cast<char*>(h), 24);
    EXPECT_EQ((h[18] << 8) | h[19], 320);
    EXPECT_EQ((h[22] << 8) | h[23], 180);

    // A view narrower than the picture is drawn at 1:1: a one-pixel-wide
    // view gave a picture 320 times its height (every save took minutes).
    for (auto [w, h] : {std::pair{1, 768}, {2, 2}, {200, 100}}) {
        game::GameView narrow;
        narrow.onResize(static_cast<float>(w), static_cast<float>(h));
        ASSERT_TRUE(narrow.captureThumbnail(dir + "/n.png", 320)) << w;
        std::ifstream n(dir + "/n.png", std::ios::binary);
        unsigned char h_[24] = {};
        n.read(reinterpret_cast<char*>(h_), 24);
        // All four bytes are read here, so an oversized picture cannot pass by matching in its low
        // bytes alone.
        EXPECT_EQ((h_[16] << 24) | (h_[17] << 16) | (h_[18] << 8) | h_[19], w);
        EXPECT_EQ((h_[20] << 24) | (h_[21] << 16) | (h_[22] << 8) | h_[23], h);
    }

    game::GameView unsized;
    // Without a size there is nothing to draw: the call reports failure and leaves no file behind.
    EXPECT_FALSE(unsized.captureThumbnail(dir + "/u.png", 320));
    EXPECT_FALSE(platform::fs::isFile(dir + "/u.png"));
}

TEST(GameViewTest, ASaveOverAnEarlierOnePutsAPictureOfThePlayScreenBesideTheBackup) {
    gfxtest::Env env;
    ASSERT_TRUE(env.renderer);
    // A new data directory, so the backup count below starts from nothing.
    game::GameView view(testsupport::makeTempDir("data"), nullptr);
    view.onResize(1280, 720);
    view.resetWorld();
    view.states.replaceAll(game::makePlayingState(view));
    view.update(0.016f);
    ASSERT_TRUE(view.saveManager.save(view, view.timeOfDay, 0, ""));
    // The first save finds no earlier one to keep; the second turns it into a backup, hence
    // exactly one in the list.
    ASSERT_TRUE(view.saveManager.save(view, view.timeOfDay, 0, ""));
    std::vector<game::BackupInfo> const backups = view.saveManager.backups.listBackups(0);
    ASSERT_EQ(backups.size(), 1u);
    std::ifstream f(backups[0].thumbnailPath(), std::ios::binary);
    unsigned char h[24] = {};
    f.read(reinterpret_cast<char*>(h), 24);
    EXPECT_EQ((h[18] << 8) | h[19], 320);
    EXPECT_EQ((h[22] << 8) | h[23], 180);
}

TEST(GameViewTest, KnownSceneGivesTheStartGift) {
    game::GameView view;
    view.onResize(1280, 720);
    // An unknown name yields null and must not hand out the gift, which the coin count of 0
    // confirms.
    EXPECT_EQ(game::makeStateByName(view, "nix"), nullptr);
    EXPECT_EQ(view.player->itemCount(game::ItemType::COIN), 0);
    // The returned screen is dropped at once; what matters is the gift left in the player's bag.
    game::makeStateByName(view, "menu");
    EXPECT_EQ(view.player->itemCount(game::ItemType::COIN), 5000);
    EXPECT_EQ(view.player->itemCount(game::ItemType::WOOD), 5);
    // Pins the number of known names, so adding or removing a scene means changing this figure
    // too.
    EXPECT_EQ(game::stateNames().size(), 69u);
    EXPECT_TRUE(game::stateNameKnown("laden_npc"));
    // Names are matched with regard to case.
    EXPECT_FALSE(game::stateNameKnown("Laden_npc"));
}

TEST(GameViewTest, PlayScreenIsFoundOnTheStack) {
    game::GameView view;
    view.onResize(640, 480);
    EXPECT_FALSE(game::isPlaying(view));
    view.states.replaceAll(game::makePlayingState(view));
    view.update(0.016f);
    EXPECT_TRUE(game::isPlaying(view));
}

TEST(GameViewTest, AResetLeavesNothingOfTheGameBefore) {
    game::GameView view;
    ASSERT_EQ(view.quests.offered.size(), 4u);  // the first offers come with the view
    EXPECT_EQ(view.tutorial.pickedIndex, -1);
    EXPECT_TRUE(view.tutorial.expanded);
    EXPECT_FALSE(view.tutorial.hidden);

    view.onResize(640, 480);
    view.resetWorld();
    // A game on day 3 with a hand job, a board job, an active quest, an
    // achievement, an absence waiting to be replayed and flying chips.
    view.hud.day = 3;
    // These setup steps are asserted because a job or quest that was refused would make the
    // emptiness checks after the reset pass for no reason.
    ASSERT_TRUE(view.craftManager.enqueue(&view.itemRegistry.recipes[0], game::CraftingStation::HAND, 0));
    game::BoardJob job;
    job.type = game::JobType::AUTO_WATER;
    ASSERT_TRUE(view.jobBoard.addJob(job, 0));
    ASSERT_TRUE(view.quests.accept(view.quests.offered[0]));
    view.quests.completed = 2;
    ASSERT_TRUE(view.achievements.unlock("first_hut"));
    view.achievements.counters["wood_chopper"] = 7;
    view.saveManager.secondsSinceSave = 5000.0f;
    view.particles.emplace_back(1.0f, 2.0f, 0.0f, 0.0f, 0xffffffffu, 3.0f, 3.0f, 1.0f);

    // The second reset is the one under test; the first merely provided a game to fill.
    view.resetWorld();
    EXPECT_EQ(view.hud.day, 1);
    EXPECT_FALSE(view.craftManager.hasAnyJob());
    EXPECT_TRUE(view.jobBoard.jobs.empty());
    EXPECT_TRUE(view.quests.active.empty());
    EXPECT_EQ(view.quests.completed, 0);
    EXPECT_EQ(view.quests.offered.size(), 4u);
    EXPECT_TRUE(view.achievements.unlocked.empty());
    EXPECT_TRUE(view.achievements.counters.empty());
    EXPECT_EQ(view.saveManager.secondsSinceSave, 0.0f);
    EXPECT_TRUE(view.particles.empty());
    ASSERT_EQ(view.hud.log.entries.size(), 4u);
    // The new log entries must carry day 1. A reset that wrote them before turning the day back
    // from 3 would fail here.
    for (auto const& entry : view.hud.log.entries) EXPECT_EQ(entry.day, 1) << entry.text;
}

}  // namespace
