// Saving a game into a slot and loading it back, without a window: the slot
// header, the backups and pictures around a save, the automatic save, and
// what a load changes before and after the entries.
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/coop_stable_rules.h"
#include "game/craft_manager.h"
#include "game/day_change.h"
#include "game/game_model.h"
#include "game/gear_sheet.h"
#include "game/items/item_type.h"
#include "game/save_header.h"
#include "game/save_test_game.h"
#include "game/world/count_limits.h"
#include "game/world/guard_dog.h"
#include "game/world/world.h"
#include "i18n/i18n.h"
#include "platform/fs.h"
#include "platform/kv_store.h"
#include "support/blocked_store.h"
#include "support/temp_home.h"

namespace {

using game::GameModel;
using game::ItemType;
using game::SaveManager;
using platform::Prefs;

using savetest::Game;

void useUtc() {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
}

TEST(SaveHeaderTest, TheHeaderHoldsTheCalendarSnowZoomAndTheMomentOfTheSave) {
    useUtc();
    Game g;
    g.hud.day = 12;
    g.hud.dayFraction = 0.4f;
    g.hud.minimapZoom = 6;
    g.world->weather.snow.cover = 0.35f;
    g.player->addItem(ItemType::COIN, 3450);
    Prefs& store = g.saveManager.store();
    game::SlotWriter slot(store, 2);
    game::writeHeaderEntries(slot, *g.world, g.hud, *g.player, {1700000000, 960.5f, "", 2400.0f});
    std::map<std::string, std::string> const header = {
        {"s2_save_version", "2"},
        {"s2_map_cols", "240"},
        {"s2_map_rows", "240"},
        {"s2_exists", "true"},
        {"s2_name", "Tag 12  \u00b7  3450G"},
        {"s2_date", "14.11.2023 22:13"},
        {"s2_day_count", "12"},
        {"s2_day_timer", "960.5"},
        {"s2_day_length", "2400"},
        {"s2_timestamp", "1700000000"},
        {"s2_day_progress", "0.4"},
        {"s2_snow_coverage", "0.35"},
        {"s2_minimap_zoom", "6"},
    };
    EXPECT_EQ(g.inMemory("s2_"), header);

    g.hud.day = 3;
    g.player->removeItem(ItemType::COIN, 3450);
    game::writeHeaderEntries(slot, *g.world, g.hud, *g.player, {1700000000, 0.0f, ""});
    EXPECT_EQ(store.getString("s2_name", ""), "Tag 3  \u00b7  0G");
    game::writeHeaderEntries(slot, *g.world, g.hud, *g.player, {1700000000, 0.0f, "Hof am See"});
    EXPECT_EQ(store.getString("s2_name", ""), "Hof am See");
}

// The store keeps the German default name whatever the language; the slot
// screen shows it in the language in use, and any other name as given.
TEST(SaveHeaderTest, ADefaultNameIsStoredInGermanAndShownInTheLanguageInUse) {
    Game g;
    g.hud.day = 3;
    g.player->addItem(ItemType::COIN, 250);
    i18n::setLanguage("en");
    game::SlotWriter slot(g.saveManager.store(), 1);
    game::writeHeaderEntries(slot, *g.world, g.hud, *g.player, {1700000000, 0.0f, ""});
    std::string const stored = g.saveManager.store().getString("s1_name", "");
    EXPECT_EQ(stored, "Tag 3  \u00b7  250G");

    struct Case {
        char const* language;
        char const* shown;
    };
    for (Case const c : {Case{"en", "Day 3  \u00b7  250G"}, Case{"fi", "P\u00e4iv\u00e4 3  \u00b7  250G"},
                         Case{"ja", "3\u65e5\u76ee  \u00b7  250G"}, Case{"de", "Tag 3  \u00b7  250G"}}) {
        i18n::setLanguage(c.language);
        EXPECT_EQ(game::shownSaveName(stored), c.shown) << c.language;
    }
    i18n::setLanguage("en");
    EXPECT_EQ(game::shownSaveName(game::defaultSaveName(2147483647, 0)), "Day 2147483647  \u00b7  0G");
    // Names a player could give that only look like a default one.
    for (char const* given : {"Hof am See", "", "Tag 3", "Tag 3  \u00b7  250", "Tag 3  \u00b7  250G!", "Tag x  \u00b7  250G",
                              "Tag   \u00b7  G", "Tag 3 \u00b7 250G", "tag 3  \u00b7  250G", " Tag 3  \u00b7  250G",
                              "Tag -3  \u00b7  250G"})
        EXPECT_EQ(game::shownSaveName(given), given);
    i18n::setLanguage("de");
}

TEST(SaveHeaderTest, ReadingTakesDefaultsForWhatIsMissingBadOrOutOfRange) {
    Game g;
    Prefs& store = g.saveManager.store();
    game::SlotReader const slot(store, 1);
    struct Case {
        char const* entry;
        char const* value;
        int day;
        game::Season season;
        int zoom;
        float snow;
    };
    // The HUD's zoom before each read is 7, no step: a missing zoom keeps it, snapped.
    Case const cases[] = {
        {"day_count", "41", 41, game::Season::Autumn, 6, 0.0f},
        {"day_count", "abc", 1, game::Season::Spring, 6, 0.0f},
        {"day_count", "0", 1, game::Season::Spring, 6, 0.0f},
        {"day_count", "2000000", 1, game::Season::Spring, 6, 0.0f},
        {"minimap_zoom", "2", 1, game::Season::Spring, 1, 0.0f},
        {"minimap_zoom", "4", 1, game::Season::Spring, 3, 0.0f},
        {"minimap_zoom", "9", 1, game::Season::Spring, 6, 0.0f},
        {"minimap_zoom", "25", 1, game::Season::Spring, 20, 0.0f},
        {"minimap_zoom", "100", 1, game::Season::Spring, 30, 0.0f},
        {"minimap_zoom", "-5", 1, game::Season::Spring, 1, 0.0f},
        {"minimap_zoom", "viel", 1, game::Season::Spring, 6, 0.0f},
        {"snow_coverage", "0.75", 1, game::Season::Spring, 6, 0.75f},
        {"snow_coverage", "3", 1, game::Season::Spring, 6, 0.0f},
    };
    for (Case const& c : cases) {
        store.removePrefix("s1_");
        store.putString(std::string("s1_") + c.entry, c.value);
        g.hud.day = 99;
        g.hud.minimapZoom = 7;
        g.world->weather.snow.cover = 0.5f;
        g.world->day = 99;
        g.world->season = game::Season::Winter;
        game::readHeaderEntries(slot, g.hud, *g.world, nullptr);
        std::string const what = std::string(c.entry) + "=" + c.value;
        EXPECT_EQ(g.hud.day, c.day) << what;
        EXPECT_EQ(g.world->day, c.day) << what;
        EXPECT_EQ(g.world->season, c.season) << what;
        EXPECT_EQ(g.hud.minimapZoom, c.zoom) << what;
        EXPECT_EQ(g.world->weather.snow.cover, c.snow) << what;
        EXPECT_EQ(g.hud.dayFraction, 0.0f) << what;
    }

    float dayTimer = -1.0f;
    for (auto [value, read] : {std::pair{"1234.5", 1234.5f}, {"-3", 0.0f}, {"1e9", 0.0f}, {"", 0.0f}}) {
        store.putString("s1_day_timer", value);
        game::readHeaderEntries(slot, g.hud, *g.world, &dayTimer);
        EXPECT_EQ(dayTimer, read) << value;
    }
    // The day length the clock ran under: 0, no record, when it is missing
    // or no day the game runs.
    float dayLength = -1.0f;
    game::readHeaderEntries(slot, g.hud, *g.world, &dayTimer, &dayLength);
    EXPECT_EQ(dayLength, 0.0f) << "missing";
    for (auto [value, read] : {std::pair{"300", 300.0f}, {"5400", 5400.0f}, {"60", 60.0f}, {"59", 0.0f},
                               {"5401", 0.0f}, {"-300", 0.0f}, {"nan", 0.0f}, {"inf", 0.0f}, {"", 0.0f}}) {
        store.putString("s1_day_length", value);
        game::readHeaderEntries(slot, g.hud, *g.world, &dayTimer, &dayLength);
        EXPECT_EQ(dayLength, read) << value;
    }
}

TEST(SaveTest, AFirstSaveMakesNoBackupALaterOneBacksUpTheSlotWithAPictureBesideIt) {
    Game g;
    g.hud.day = 5;
    g.player->addItem(ItemType::COIN, 20);
    ASSERT_TRUE(g.saveManager.save(g, 100.0f, 1, ""));
    EXPECT_TRUE(g.saveManager.backups.listBackups(1).empty());
    EXPECT_TRUE(g.pictures.empty());
    EXPECT_EQ(g.onDisk("s1_"), g.inMemory("s1_")) << "committed";
    EXPECT_EQ(g.onDisk("s1_").at("s1_name"), "Tag 5  \u00b7  20G");

    g.saveManager.store().putString("s1_jobs", "ALT;1");  // an entry of an older format
    g.hud.day = 6;
    ASSERT_TRUE(g.saveManager.save(g, 200.0f, 1, "Zweiter"));
    std::vector<game::BackupInfo> const backups = g.saveManager.backups.listBackups(1);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].reason, "save");
    EXPECT_EQ(backups[0].day, 5) << "the slot as it was before this save";
    ASSERT_EQ(g.pictures.size(), 1u);
    EXPECT_EQ(g.pictures[0], std::make_pair(backups[0].thumbnailPath() + ".tmp", 320)) << "renamed when whole";
    EXPECT_TRUE(platform::fs::isFile(backups[0].thumbnailPath()));
    std::string backupText;
    ASSERT_TRUE(platform::fs::readFile(backups[0].path, &backupText));
    EXPECT_NE(backupText.find("s1_name=Tag 5"), std::string::npos) << backupText;
    EXPECT_EQ(g.onDisk("s1_").at("s1_name"), "Zweiter");
    EXPECT_EQ(g.onDisk("s1_").at("s1_jobs"), "ALT;1") << "a save removes nothing";

    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 3, ""));
    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 3, ""));
    ASSERT_EQ(g.saveManager.backups.listBackups(3).size(), 1u);
    EXPECT_EQ(g.saveManager.backups.listBackups(3)[0].reason, "autosave");
    EXPECT_EQ(g.pictures.size(), 2u);
}

// A failed save leaves its slot in memory as the disk holds it: a later
// commit never carries it over what the disk holds.
TEST(SaveTest, AFailedCommitIsReportedAndLeavesTheSlotAsTheDiskHoldsIt) {
    Game g;
    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 1, "Stall"));
    ASSERT_TRUE(testsupport::blockStoreCommits(g.dataDir));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(g.saveManager.save(g, 0.0f, 0, "Hof"));
    EXPECT_FALSE(g.saveManager.save(g, 0.0f, 1, "Scheune"));
    std::string const err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Warnung: Spielstand 0"), std::string::npos) << err;
    EXPECT_NE(err.find("Warnung: Spielstand 1"), std::string::npos) << err;
    EXPECT_EQ(err.find("nimmt ihn mit"), std::string::npos) << "no later save takes it along: " << err;
    EXPECT_FALSE(g.saveManager.hasSave(0)) << "in memory";
    EXPECT_EQ(g.inMemory("s1_"), g.onDisk("s1_"));

    ASSERT_TRUE(testsupport::unblockStoreCommits(g.dataDir));
    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 2, ""));
    EXPECT_TRUE(g.onDisk("s0_").empty()) << "the next commit does not take it along";
    EXPECT_EQ(g.onDisk("s1_").at("s1_name"), "Stall");
}

TEST(AutoSaveTest, ADeadPlayerIsNeverSaved) {
    for (auto [health, alive] : {std::pair{0, true}, {50, false}}) {
        Game g;
        ASSERT_TRUE(g.saveManager.save(g, 0.0f, 3, "vorher"));
        std::string const before = g.file();
        std::map<std::string, std::string> const entries = g.inMemory("");
        g.player->health = health;
        g.player->alive = alive;
        EXPECT_FALSE(g.saveManager.autoSave(g, 10.0f));
        EXPECT_EQ(g.inMemory(""), entries);
        EXPECT_EQ(g.file(), before) << "no commit";
        EXPECT_TRUE(g.saveManager.backups.listBackups(3).empty());
    }
}

TEST(AutoSaveTest, TheAutomaticSlotGetsTheGameAndTheSlotInUseIsNoted) {
    Game g;
    g.saveSlot = 1;
    g.hud.day = 8;
    EXPECT_TRUE(g.saveManager.autoSave(g, 321.0f));
    EXPECT_EQ(g.saveSlot, 1);
    std::map<std::string, std::string> const disk = g.onDisk("");
    EXPECT_EQ(disk.at("s3_name"), "Auto-Speichern");
    EXPECT_EQ(disk.at("s3_day_count"), "8");
    EXPECT_EQ(disk.at("s3_day_timer"), "321");
    EXPECT_EQ(disk.at("s3_source_slot"), "1") << "among the slot's own entries, in its commit";
    EXPECT_EQ(disk.at("auto_save_source_slot"), "1");
    EXPECT_EQ(disk.at("s3_game_id"), g.gameId);
    // The slot in use held no save: the game takes its row with this save,
    // in the same commit, numbered before the automatic copy.
    EXPECT_EQ(disk.at("s1_exists"), "true");
    EXPECT_EQ(disk.at("s1_game_id"), g.gameId);
    EXPECT_EQ(disk.at("s1_name"), "Tag 8  ·  0G");
    EXPECT_EQ(disk.at("s1_save_seq"), "1");
    EXPECT_EQ(disk.at("s3_save_seq"), "2");
    EXPECT_EQ(disk.at("save_seq"), "2");
    EXPECT_EQ(g.saveManager.mostRecentSlot(), 3);
    EXPECT_TRUE(g.saveManager.backups.listBackups(1).empty()) << "an empty slot has nothing to back up";

    // With its row held, the next automatic save writes the automatic slot alone.
    std::map<std::string, std::string> const row = g.onDisk("s1_");
    g.hud.day = 9;
    EXPECT_TRUE(g.saveManager.autoSave(g, 10.0f));
    EXPECT_EQ(g.onDisk("s1_"), row);
    EXPECT_EQ(g.onDisk("s3_").at("s3_save_seq"), "3");

    ASSERT_TRUE(testsupport::blockStoreCommits(g.dataDir));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(g.saveManager.autoSave(g, 0.0f)) << "nothing reached the disk";
    testing::internal::GetCapturedStderr();
}

// Which slots each kind of save writes. A game that saves only on request
// (a scene run) gets the slot in use when the player asks and nothing else;
// a fresh game is a real one again.
TEST(AutoSaveTest, EachKindOfSaveWritesItsSlotsAndAStagedGameOnlyWhatIsAsked) {
    using game::SaveKind;
    struct Case {
        SaveKind kind;
        bool staged;
        std::vector<int> written;
        bool automaticName;  // slot 3, when written, is named "Auto-Speichern", else by default
    };
    Case const cases[] = {
        {SaveKind::ByHand, false, {1}, false},    {SaveKind::ToMenu, false, {1, 3}, false},
        {SaveKind::Quitting, false, {1, 3}, true}, {SaveKind::Automatic, false, {1, 3}, true},
        {SaveKind::ByHand, true, {1}, false},     {SaveKind::ToMenu, true, {1}, false},
        {SaveKind::Quitting, true, {1}, false},   {SaveKind::Automatic, true, {}, false},
    };
    for (Case const& c : cases) {
        Game g;
        g.hud.day = 3;
        g.saveSlot = 1;
        g.savesOnRequestOnly = c.staged;
        EXPECT_EQ(g.saveManager.saveGame(g, 321.0f, c.kind), !c.written.empty() || !c.staged)
            << static_cast<int>(c.kind) << c.staged;
        std::vector<int> written;
        for (int slot = 0; slot <= 3; ++slot)
            if (g.saveManager.hasSave(slot)) written.push_back(slot);
        EXPECT_EQ(written, c.written) << static_cast<int>(c.kind) << c.staged;
        if (c.written.empty()) {
            EXPECT_FALSE(platform::fs::isFile(g.dataDir + "/saves.dat")) << "no commit";
        }
        if (g.saveManager.hasSave(3)) {
            std::map<std::string, std::string> const automatic = g.onDisk("s3_");
            EXPECT_EQ(automatic.at("s3_name"), c.automaticName ? "Auto-Speichern" : "Tag 3  ·  0G")
                << static_cast<int>(c.kind);
            EXPECT_EQ(automatic.at("s3_source_slot"), "1") << static_cast<int>(c.kind);
        }
    }

    Game g;
    g.savesOnRequestOnly = true;
    g.resetWorld();
    EXPECT_FALSE(g.savesOnRequestOnly);
    EXPECT_TRUE(g.saveManager.saveGame(g, 10.0f, SaveKind::Automatic));
    EXPECT_TRUE(g.saveManager.hasSave(3));
}

// Where a loaded game saves on. A hand slot is its own. The automatic slot
// passes on to the hand slot its game came from while that slot is empty, or
// holds the same game and no later save of it. A game with no row of its own
// (its row taken by another game, a newer save there, a store from before
// games had an identity, a source that is no hand slot, anything unreadable)
// takes the first empty hand slot, and stays in the automatic slot only when
// every hand slot is used.
TEST(LoadSavedGameTest, TheAutomaticSlotSavesOnIntoItsOwnRowElseAFreeOne) {
    struct Case {
        char const* what;
        std::map<std::string, std::string> changes;  // over slots 0, 1 and 3 saved from slot 1, in that order
        int loaded;
        int savesInto;
    };
    std::string const other = "0123456789abcdef";
    std::map<std::string, std::string> const full = {{"s2_exists", "true"}};
    auto with = [&full](std::map<std::string, std::string> changes) {
        changes.insert(full.begin(), full.end());
        return changes;
    };
    Case const cases[] = {
        {"the same game, saved by hand before", {}, 3, 1},
        {"the same second", {{"s1_timestamp", "1000"}}, 3, 1},
        {"a later stamp by hand, but saved before", {{"s1_timestamp", "1001"}}, 3, 1},
        {"a later save by hand", {{"s1_save_seq", "9"}}, 3, 2},
        {"slots without numbers, a later stamp by hand",
         {{"s1_timestamp", "1001"}, {"s1_save_seq", ""}, {"s3_save_seq", ""}}, 3, 2},
        {"slots without numbers, the automatic slot's stamp later", {{"s1_save_seq", ""}, {"s3_save_seq", ""}}, 3, 1},
        {"the hand slot without a number, a later stamp there", {{"s1_timestamp", "1001"}, {"s1_save_seq", ""}}, 3, 1},
        {"the automatic slot without a number, its stamp later", {{"s3_save_seq", ""}}, 3, 2},
        {"equal numbers, the stamps", {{"s1_save_seq", "3"}, {"s1_timestamp", "1001"}}, 3, 2},
        {"a later save by hand, every row used", with({{"s1_save_seq", "9"}}), 3, 3},
        {"another game in the hand slot", {{"s1_game_id", other}}, 3, 2},
        {"another game in the hand slot, every row used", with({{"s1_game_id", other}}), 3, 3},
        {"no identity in the hand slot", {{"s1_game_id", ""}}, 3, 2},
        {"a store from before identities", {{"s1_game_id", ""}, {"s3_game_id", ""}}, 3, 2},
        {"an identity that is none", {{"s1_game_id", "x"}, {"s3_game_id", "x"}}, 3, 2},
        {"the hand slot deleted", {{"s1_exists", "false"}}, 3, 1},
        {"the hand slot deleted, an earlier row free too", {{"s1_exists", "false"}, {"s0_exists", ""}}, 3, 1},
        {"no source", {{"s3_source_slot", ""}}, 3, 2},
        {"no source, every row used", with({{"s3_source_slot", ""}}), 3, 3},
        {"the source the automatic slot", {{"s3_source_slot", "3"}}, 3, 2},
        {"the source the automatic slot, every row used", with({{"s3_source_slot", "3"}}), 3, 3},
        {"a source past the slots", {{"s3_source_slot", "7"}}, 3, 2},
        {"a negative source", {{"s3_source_slot", "-1"}}, 3, 2},
        {"a source that is no number", {{"s3_source_slot", "eins"}}, 3, 2},
        {"a source past int", {{"s3_source_slot", "99999999999"}}, 3, 2},
        {"only the old top-level key", {{"s3_source_slot", ""}, {"auto_save_source_slot", "1"}}, 3, 2},
        {"source slot 0, another game there", {{"s3_source_slot", "0"}, {"s0_game_id", other}}, 3, 2},
        {"source slot 2, empty", {{"s3_source_slot", "2"}}, 3, 2},
        {"a hand slot loaded", {}, 1, 1},
        {"another hand slot loaded", {}, 0, 0},
    };
    for (Case const& c : cases) {
        Game g;
        g.saveSlot = 1;
        for (int slot : {0, 1, 3}) ASSERT_TRUE(g.saveManager.save(g, 0.0f, slot, ""));
        for (int slot : {0, 1}) g.saveManager.store().putString(game::slotPrefix(slot) + "timestamp", "999");
        g.saveManager.store().putString("s3_timestamp", "1000");
        for (auto const& [key, value] : c.changes) {
            if (value.empty())
                g.saveManager.store().removePrefix(key);
            else
                g.saveManager.store().putString(key, value);
        }
        EXPECT_EQ(g.saveManager.slotToSaveInto(c.loaded), c.savesInto) << c.what;
    }
}

// The store numbers its saves: every slot written takes the next number,
// in the order of the writes, and the counter never falls behind a slot's
// number, whatever an edit or a restored backup left.
TEST(SaveNumberTest, EverySaveTakesTheNextNumberAfterAllInTheStore) {
    Game g;
    g.saveSlot = 1;
    ASSERT_TRUE(g.saveManager.saveGame(g, 1.0f, game::SaveKind::ToMenu));
    EXPECT_EQ(g.onDisk("s1_").at("s1_save_seq"), "1");
    EXPECT_EQ(g.onDisk("s3_").at("s3_save_seq"), "2") << "written after the hand slot";
    ASSERT_TRUE(g.saveManager.saveGame(g, 1.0f, game::SaveKind::ByHand));
    EXPECT_EQ(g.onDisk("s1_").at("s1_save_seq"), "3");
    EXPECT_TRUE(g.saveManager.savedAfter(1, 3));
    EXPECT_FALSE(g.saveManager.savedAfter(3, 1));

    struct Case {
        char const* what;
        std::map<std::string, std::string> store;
        std::string next;  // the number the next save of slot 0 takes
    };
    Case const cases[] = {
        {"no counter", {{"save_seq", ""}}, "4"},
        {"a counter that is no number", {{"save_seq", "drei"}}, "4"},
        {"a negative counter", {{"save_seq", "-50"}}, "4"},
        {"a counter behind a slot's number", {{"save_seq", "1"}, {"s2_exists", "true"}, {"s2_save_seq", "40"}}, "41"},
        {"a counter ahead", {{"save_seq", "100"}}, "101"},
        {"a slot's number that is none", {{"s3_save_seq", "99999999999"}}, "4"},
        {"a counter at the top of int", {{"save_seq", "2147483647"}}, "2147483647"},
    };
    for (Case const& c : cases) {
        Game h;
        h.saveSlot = 1;
        ASSERT_TRUE(h.saveManager.saveGame(h, 1.0f, game::SaveKind::ToMenu));
        ASSERT_TRUE(h.saveManager.saveGame(h, 1.0f, game::SaveKind::ByHand));
        for (auto const& [key, value] : c.store) {
            if (value.empty())
                h.saveManager.store().removePrefix(key);
            else
                h.saveManager.store().putString(key, value);
        }
        ASSERT_TRUE(h.saveManager.save(h, 1.0f, 0, "")) << c.what;
        EXPECT_EQ(h.onDisk("s0_").at("s0_save_seq"), c.next) << c.what;
        EXPECT_EQ(h.onDisk("save_seq").at("save_seq"), c.next) << c.what;
    }
}

// Which save is newer follows the order of the saves, not the clock: two
// saves in one second, and a clock set back an hour between them. The game
// plays from slot 0; its automatic save comes first, then a save by hand,
// and the game ends there. The continue and the automatic slot's game both
// find the hand save the newer one, so the older copy never goes over it.
TEST(SaveNumberTest, TheLaterSaveIsNewerWithinOneSecondAndWithTheClockSetBack) {
    for (int clockBack : {0, 3600}) {
        std::string const dir = testsupport::makeTempDir("data");
        {
            Game g(dir);
            g.saveSlot = 0;
            ASSERT_TRUE(g.saveManager.save(g, 1.0f, 0, ""));
            g.player->addItem(ItemType::WOOD, 5);
            ASSERT_TRUE(g.saveManager.saveGame(g, 2.0f, game::SaveKind::Automatic));
            g.player->addItem(ItemType::WOOD, 5);
            ASSERT_TRUE(g.saveManager.saveGame(g, 3.0f, game::SaveKind::ByHand));
            Prefs& store = g.saveManager.store();
            int const stamp = store.getInt("s3_timestamp", 0);
            store.putInt("s0_timestamp", stamp - clockBack);
            ASSERT_TRUE(store.commit());
        }
        Game g(dir);
        EXPECT_EQ(g.saveManager.mostRecentSlot(), 0) << clockBack;
        EXPECT_EQ(g.saveManager.slotToSaveInto(3), 1) << clockBack << ": the older copy takes a row of its own";
        ASSERT_TRUE(g.loadSavedGame(g.saveManager.mostRecentSlot()));
        EXPECT_EQ(g.player->itemCount(ItemType::WOOD), 10) << clockBack;
    }
}

// Game over goes on with the dead player's own game: its newest save, even
// when another game's save is newer; another game only when this one has
// none.
TEST(SaveNumberTest, TheNewestSaveOfOneGame) {
    Game g;
    std::string const a = g.gameId;
    g.saveSlot = 0;
    ASSERT_TRUE(g.saveManager.saveGame(g, 1.0f, game::SaveKind::ToMenu));
    g.resetWorld();
    std::string const b = g.gameId;
    g.saveSlot = 1;
    ASSERT_TRUE(g.saveManager.saveGame(g, 1.0f, game::SaveKind::ByHand));
    ASSERT_TRUE(g.saveManager.saveGame(g, 1.0f, game::SaveKind::Automatic));
    EXPECT_EQ(g.saveManager.mostRecentSlot(), 3);
    EXPECT_EQ(g.saveManager.mostRecentSlotOf(b), 3);
    EXPECT_EQ(g.saveManager.mostRecentSlotOf(a), 0);
    EXPECT_EQ(g.saveManager.mostRecentSlotOf("0123456789abcdef"), -1);
}

// A store written before slots kept their game's identity: slot 1 and the
// automatic slot hold the game, the top-level key names slot 1. Continuing
// the automatic slot cannot tell slot 1's game for its own, so it takes the
// free slot 0 rather than risk another game; a hand slot's game loads and
// saves as it did, and takes an identity with its next save.
TEST(LoadSavedGameTest, AStoreFromBeforeIdentitiesLoadsAndSavesAsItDid) {
    std::string const dir = testsupport::makeTempDir("data");
    {
        Game g(dir);
        g.saveSlot = 1;
        g.player->addItem(ItemType::WOOD, 28);
        ASSERT_TRUE(g.saveManager.save(g, 700.0f, 1, ""));
        ASSERT_TRUE(g.saveManager.autoSave(g, 800.0f));
        Prefs& store = g.saveManager.store();
        for (char const* key : {"s1_game_id", "s3_game_id", "s3_source_slot"}) store.removePrefix(key);
        ASSERT_TRUE(store.commit());
    }
    Game g(dir);
    ASSERT_TRUE(g.loadSavedGame(3));
    EXPECT_EQ(g.player->itemCount(ItemType::WOOD), 28);
    EXPECT_EQ(g.saveSlot, 0) << "no row known to be its own: the first free one";
    std::map<std::string, std::string> const slot1 = g.onDisk("s1_");
    ASSERT_TRUE(g.saveManager.saveGame(g, g.timeOfDay, game::SaveKind::ByHand));
    EXPECT_EQ(g.onDisk("s1_"), slot1) << "slot 1 untouched";
    EXPECT_EQ(g.onDisk("s0_").at("s0_game_id"), g.gameId);
    EXPECT_EQ(g.onDisk("s0_").at("s0_inventory"), slot1.at("s1_inventory"));

    ASSERT_TRUE(g.loadSavedGame(1));
    EXPECT_EQ(g.saveSlot, 1);
    EXPECT_EQ(g.player->itemCount(ItemType::WOOD), 28);
    ASSERT_TRUE(g.saveManager.saveGame(g, g.timeOfDay, game::SaveKind::ByHand));
    EXPECT_EQ(g.onDisk("s1_").at("s1_game_id"), g.gameId);
}

// A new game (--play) takes the first hand slot without a save; with all
// three used it saves into the automatic slot only.
TEST(LoadSavedGameTest, ANewGameTakesTheFirstEmptyHandSlot) {
    Game g;
    std::string const first = g.gameId;
    g.startNewGame();
    EXPECT_EQ(g.saveSlot, 0);
    EXPECT_NE(g.gameId, first) << "a new game is a new identity";
    EXPECT_TRUE(game::isGameId(g.gameId));
    for (int slot : {0, 2}) ASSERT_TRUE(g.saveManager.save(g, 0.0f, slot, ""));
    g.startNewGame();
    EXPECT_EQ(g.saveSlot, 1);
    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 1, ""));
    g.startNewGame();
    EXPECT_EQ(g.saveSlot, 3);
    ASSERT_TRUE(g.saveManager.deleteSlot(0));
    g.startNewGame();
    EXPECT_EQ(g.saveSlot, 0);
}

// Slot 1 holds the game at 28 wood; the automatic save took it on to 56.
// Continuing the newest game, the automatic one, plays on in slot 1, so the
// next save by hand brings slot 1 up to date.
TEST(LoadSavedGameTest, AGameContinuedFromTheAutomaticSlotIsSavedIntoItsHandSlot) {
    std::string const dir = testsupport::makeTempDir("data");
    {
        Game g(dir);
        g.saveSlot = 1;
        g.player->addItem(ItemType::WOOD, 28);
        ASSERT_TRUE(g.saveManager.save(g, 700.0f, 1, ""));
        g.player->addItem(ItemType::WOOD, 28);
        ASSERT_TRUE(g.saveManager.autoSave(g, 800.0f));
    }
    Game g(dir);
    int const newest = g.saveManager.mostRecentSlot();
    ASSERT_EQ(newest, 3);
    ASSERT_TRUE(g.loadSavedGame(newest));
    EXPECT_EQ(g.player->itemCount(ItemType::WOOD), 56);
    EXPECT_EQ(g.timeOfDay, 800.0f);
    EXPECT_EQ(g.saveSlot, 1);
    ASSERT_TRUE(g.saveManager.save(g, g.timeOfDay, g.saveSlot, ""));
    Game again(dir);
    ASSERT_TRUE(again.loadSavedGame(1));
    EXPECT_EQ(again.player->itemCount(ItemType::WOOD), 56);

    EXPECT_FALSE(g.loadSavedGame(2)) << "an empty slot";
    EXPECT_EQ(g.saveSlot, 1) << "the running game stays as it was";
    EXPECT_EQ(g.player->itemCount(ItemType::WOOD), 56);
}

// F9 reads back the game that was continued: the automatic slot, while its
// hand slot still holds the older game, then the hand slot once the game has
// been saved there; a hand slot's game reads its own slot, and a new game
// none until it has saved: its row may hold another game.
TEST(LoadSavedGameTest, QuickLoadReadsTheContinuedGameUntilItIsSavedIntoItsSlot) {
    std::string const dir = testsupport::makeTempDir("data");
    Game g(dir);
    g.saveSlot = 1;
    EXPECT_EQ(g.quickLoadSlot(), -1) << "a new game";
    g.player->addItem(ItemType::WOOD, 28);
    ASSERT_TRUE(g.saveManager.save(g, 700.0f, 1, ""));
    g.player->addItem(ItemType::WOOD, 28);
    ASSERT_TRUE(g.saveManager.autoSave(g, 800.0f));

    ASSERT_TRUE(g.loadSavedGame(3));
    EXPECT_EQ(g.saveSlot, 1);
    EXPECT_EQ(g.quickLoadSlot(), 3);
    ASSERT_TRUE(g.saveManager.autoSave(g, 850.0f));
    EXPECT_EQ(g.quickLoadSlot(), 3) << "an automatic save is not the slot's own";
    ASSERT_TRUE(g.loadSavedGame(g.quickLoadSlot()));
    EXPECT_EQ(g.player->itemCount(ItemType::WOOD), 56) << "the continued game, not slot 1's older one";

    ASSERT_TRUE(g.saveManager.save(g, 900.0f, g.saveSlot, ""));
    EXPECT_EQ(g.quickLoadSlot(), 1);
    ASSERT_TRUE(g.loadSavedGame(1));
    EXPECT_EQ(g.quickLoadSlot(), 1);
    g.resetWorld();
    EXPECT_EQ(g.quickLoadSlot(), -1) << "a new game in slot 1, which holds the game before it";
}

// What the running game holds beyond its save (a guard dog bought since,
// chips in the air, a teleport asked for, staged riches) does not outlive a
// load: the game is the one a load into a fresh game gives.
TEST(LoadSavedGameTest, NothingOfTheRunningGameOutlivesALoad) {
    std::string const dir = testsupport::makeTempDir("data");
    Game g(dir);
    g.saveSlot = 1;
    g.hud.day = 4;
    ASSERT_TRUE(g.saveManager.save(g, 900.0f, 1, ""));

    int const coins = g.player->itemCount(ItemType::COIN);
    g.player->hasGuardDog = true;
    g.world->guardDog = std::make_unique<game::GuardDog>(20, 10, g.world->surroundings(), g.world->wildlife);
    g.player->addItem(ItemType::COIN, 5000);
    g.particles.emplace_back(10.0f, 10.0f, 1.0f, 1.0f, 0xffffffffu, 2.0f, 2.0f, 1.0f);
    g.requestTeleport(40, 40);
    g.hud.day = 9;
    g.timeOfDay = 100.0f;
    g.savesOnRequestOnly = true;
    ASSERT_TRUE(g.loadSavedGame(1));
    EXPECT_FALSE(g.player->hasGuardDog);
    EXPECT_EQ(g.world->guardDog, nullptr);
    EXPECT_EQ(g.player->itemCount(ItemType::COIN), coins);
    EXPECT_TRUE(g.particles.empty());
    int x = 0, y = 0;
    EXPECT_FALSE(g.takeTeleportRequest(&x, &y));
    EXPECT_EQ(g.hud.day, 4);
    EXPECT_EQ(g.timeOfDay, 900.0f);
    EXPECT_FALSE(g.savesOnRequestOnly);
    EXPECT_EQ(g.saveSlot, 1);

    // Saved again, it holds what a game loaded at the start of a run holds.
    Game fresh(dir);
    fresh.resetWorld();
    ASSERT_TRUE(fresh.saveManager.load(fresh, 1, &fresh.timeOfDay));
    auto resaved = [](Game& game) {
        EXPECT_TRUE(game.saveManager.save(game, game.timeOfDay, 2, ""));
        std::map<std::string, std::string> entries = game.inMemory("s2_");
        entries.erase("s2_date");
        entries.erase("s2_timestamp");
        return entries;
    };
    EXPECT_EQ(resaved(g), resaved(fresh));
}

TEST(LoadTest, TheTimeSinceTheSaveIsSetBeforeTheSlotIsLookedAt) {
    Game g;
    long long const now = std::time(nullptr);
    Prefs& store = g.saveManager.store();
    store.putInt("s0_timestamp", static_cast<int>(now - 3600));
    store.putInt("s0_day_count", 9);
    g.hud.day = 4;
    EXPECT_FALSE(g.saveManager.load(g, 0, nullptr)) << "no exists entry";
    EXPECT_NEAR(g.saveManager.secondsSinceSave, 3600.0f, 5.0f);
    EXPECT_EQ(g.hud.day, 4) << "nothing else changed";
    EXPECT_TRUE(g.saveManager.backups.listBackups(0).empty());

    store.putInt("s0_timestamp", static_cast<int>(now + 500));
    g.saveManager.load(g, 0, nullptr);
    EXPECT_EQ(g.saveManager.secondsSinceSave, 0.0f) << "a stamp in the future";
    store.putInt("s0_timestamp", -20);
    g.saveManager.secondsSinceSave = 7.0f;
    g.saveManager.load(g, 0, nullptr);
    EXPECT_EQ(g.saveManager.secondsSinceSave, 0.0f) << "no stamp";

    // The play screen takes the absence once.
    store.putInt("s0_timestamp", static_cast<int>(now - 7200));
    store.putBool("s0_exists", true);
    ASSERT_TRUE(g.saveManager.load(g, 0, nullptr));
    EXPECT_NEAR(g.saveManager.takeSecondsSinceSave(), 7200.0f, 5.0f);
    EXPECT_EQ(g.saveManager.takeSecondsSinceSave(), 0.0f);
}

TEST(LoadTest, ALoadBacksTheSlotUpWithoutAPictureAndNeverWritesTheStore) {
    Game g;
    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 2, "Hof"));
    g.saveManager.store().putString("s2_name", "nur im Speicher");
    std::string const before = g.file();
    ASSERT_TRUE(g.saveManager.load(g, 2, nullptr));
    std::vector<game::BackupInfo> const backups = g.saveManager.backups.listBackups(2);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].reason, "premigration");
    EXPECT_FALSE(platform::fs::isFile(backups[0].thumbnailPath()));
    EXPECT_TRUE(g.pictures.empty());
    EXPECT_EQ(g.file(), before);
    EXPECT_EQ(g.saveManager.store().getString("s2_name", ""), "nur im Speicher");
}

// Loading one slot again and again (F9, continuing, --load) keeps one copy
// of what it holds: the backups of earlier saves are not pushed out by
// copies of the same entries. A slot that changed since gets its backup.
TEST(LoadTest, LoadsOfAnUnchangedSlotAddNoSecondBackup) {
    Game g;
    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 1, "erster"));
    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 1, "zweiter"));
    ASSERT_EQ(g.saveManager.backups.listBackups(1).size(), 1u) << "the first save, kept by the second";
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(g.saveManager.load(g, 1, nullptr));
    std::vector<game::BackupInfo> backups = g.saveManager.backups.listBackups(1);
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_EQ(backups[0].reason, "premigration");
    EXPECT_EQ(backups[1].reason, "save");

    // The slot changed: the next load keeps what it holds now.
    g.saveManager.store().putString("s1_name", "dritter");
    ASSERT_TRUE(g.saveManager.load(g, 1, nullptr));
    ASSERT_TRUE(g.saveManager.load(g, 1, nullptr));
    backups = g.saveManager.backups.listBackups(1);
    ASSERT_EQ(backups.size(), 3u);
    EXPECT_EQ(backups[0].reason, "premigration");

    // A save's own backup holding what the slot holds counts as well.
    g.saveManager.store().removePrefix("s2_");
    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 2, "vierter"));
    g.saveManager.backups.snapshot(2, "save", g.saveManager.store());
    ASSERT_TRUE(g.saveManager.load(g, 2, nullptr));
    backups = g.saveManager.backups.listBackups(2);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].reason, "save");
}

TEST(LoadTest, TheWorldIsBuiltAgainOnlyForAnotherSize) {
    struct Case {
        char const* what;
        std::map<std::string, std::string> size;  // besides "exists"
        int worldBefore;
        int worldAfter;
    };
    Case const cases[] = {
        {"no stored size, the player beyond tile 119", {{"px_tile_x", "150"}, {"px_tile_y", "20"}}, 120, 240},
        {"no stored size, the player within the old map", {{"px_tile_x", "100"}, {"px_tile_y", "119"}}, 240, 120},
        {"a size of 0 counts as none", {{"map_cols", "0"}, {"map_rows", "240"}, {"px_tile_y", "120"}}, 240, 240},
        {"the stored size", {{"map_cols", "240"}, {"map_rows", "240"}}, 240, 240},
        {"a size beyond the map limits", {{"map_cols", "5000"}, {"map_rows", "240"}}, 120, 240},
        {"a negative size", {{"map_cols", "-1"}, {"map_rows", "-1"}}, 240, 240},
        {"a size below the map limits", {{"map_cols", "79"}, {"map_rows", "100"}}, 120, 240},
    };
    for (Case const& c : cases) {
        Game g;
        g.world = std::make_unique<game::World>(c.worldBefore, c.worldBefore, g.tileSize, game::World::BareGround{});
        game::World const* const before = g.world.get();
        Prefs& store = g.saveManager.store();
        store.putBool("s0_exists", true);
        for (auto const& [entry, value] : c.size) store.putString("s0_" + entry, value);
        testing::internal::CaptureStdout();
        ASSERT_TRUE(g.saveManager.load(g, 0, nullptr)) << c.what;
        std::string const out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(g.world->width, c.worldAfter) << c.what;
        EXPECT_EQ(g.world->height, c.worldAfter) << c.what;
        if (c.worldBefore == c.worldAfter) {
            EXPECT_EQ(g.world.get(), before) << c.what;
            EXPECT_EQ(out, "") << c.what;
        } else {
            std::string const n = std::to_string(c.worldAfter);
            EXPECT_EQ(out, "Spielstand: Welt auf " + n + "\u00d7" + n + " neu angelegt.\n") << c.what;
        }
    }
}

TEST(LoadTest, TheClosingStepsMakeTheLoadedPlayerAndWorldConsistent) {
    Game g;
    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 1, ""));
    // A slot whose health lies above what its (no) gear allows, with the
    // hotbar selection outside the hotbar.
    g.put(1, {{"px_health", "130"}, {"px_active_slot", "12"}, {"hotbar_row", "9"}, {"px_tile_x", "100"},
         {"px_tile_y", "50"}, {"px_pixel_x", "4800"}, {"px_pixel_y", "2400"}});

    ASSERT_FALSE(g.recipeBook->registry.shopRecipes.empty());
    g.recipeBook->unlockShopRecipe(&g.recipeBook->registry.shopRecipes[0].recipe);
    game::Player& p = *g.player;
    p.life = 20;  // as if gear of 20 life were worn, which the loaded player does not wear
    game::World& w = *g.world;
    w.ground.ensureWalkCache();
    w.objects.ensureGrid();
    w.objects.isSprinkled(0, 0);
    std::uint64_t const ground = w.ground.groundStamp();
    ASSERT_TRUE(g.saveManager.load(g, 1, nullptr));
    EXPECT_TRUE(g.recipeBook->shopUnlocked.empty()) << "the unlocks are reset";
    EXPECT_EQ(p.life, 0) << "stats recomputed";
    EXPECT_EQ(p.health, 100) << "capped at 100 + life";
    EXPECT_EQ(p.activeSlot, 0);
    EXPECT_EQ(p.hotbarRow, 0);
    EXPECT_FALSE(w.cacheState().walk);
    EXPECT_FALSE(w.cacheState().objectGrid);
    EXPECT_FALSE(w.cacheState().sprinklers);
    EXPECT_NE(w.ground.groundStamp(), ground);
    EXPECT_EQ(g.camera.x, 100.0f * 48.0f + 24.0f - 640.0f) << "the player in the middle of the view";
    EXPECT_EQ(g.camera.y, 50.0f * 48.0f + 24.0f - 360.0f);

    g.put(1, {{"px_active_slot", "7"}, {"hotbar_row", "4"}, {"px_health", "60"}});
    ASSERT_TRUE(g.saveManager.load(g, 1, nullptr));
    EXPECT_EQ(p.activeSlot, 7) << "a slot within the row stays";
    EXPECT_EQ(p.hotbarRow, 4);
    EXPECT_EQ(p.health, 60);
}

TEST(LoadTest, ASavedGameComesBackIntoAFreshGame) {
    useUtc();
    std::string const dir = testsupport::makeTempDir("data");
    std::string date;
    {
        Game g(dir);
        g.world = std::make_unique<game::World>(200, 160, g.tileSize, game::World::BareGround{});
        g.hud.day = 27;
        g.hud.dayFraction = 0.625f;
        g.hud.minimapZoom = 12;
        g.world->weather.snow.cover = 0.5f;
        ASSERT_TRUE(g.saveManager.save(g, 1500.25f, 2, "Mein Hof"));
        date = g.saveManager.slotInfo(2).date;
    }
    Game fresh(dir);
    // What the load does not read may hold anything.
    fresh.saveManager.store().putString("s2_save_version", "99");
    float dayTimer = 0.0f;
    ASSERT_TRUE(fresh.saveManager.load(fresh, 2, &dayTimer));
    EXPECT_EQ(fresh.hud.day, 27);
    EXPECT_EQ(fresh.world->day, 27);
    EXPECT_EQ(fresh.world->season, game::Season::Summer);
    EXPECT_EQ(dayTimer, 1500.25f);
    EXPECT_EQ(fresh.hud.dayFraction, 0.625f);
    EXPECT_EQ(fresh.hud.minimapZoom, 12);
    EXPECT_EQ(fresh.world->weather.snow.cover, 0.5f);
    EXPECT_EQ(fresh.world->width, 200);
    EXPECT_EQ(fresh.world->height, 160);
    EXPECT_LT(fresh.saveManager.secondsSinceSave, 5.0f);

    game::SlotInfo const info = fresh.saveManager.slotInfo(2);
    EXPECT_EQ(info.name, "Mein Hof");
    EXPECT_EQ(info.dayCount, 27);
    EXPECT_EQ(date.size(), 16u) << date;
    EXPECT_EQ(info.date, date);
}

}  // namespace

namespace {

// Every number the game counts up stops where the save reader's range ends:
// a save at the top of its ranges means the same after a day of play, a save
// and a load, where the day used to come back as 1 and the rest as 0.
TEST(LoadTest, ASaveAtTheTopOfItsRangesKeepsItsMeaningThroughADayASaveAndALoad) {
    Game g;
    g.hud.day = game::kMaxDay;
    g.world->day = game::kMaxDay;
    g.world->rng = core::Rng(7);
    game::Player& p = *g.player;
    p.addItem(ItemType::COIN, 100000);
    p.skills.get(game::SkillType::MANAGEMENT).xp = game::kMaxTally;
    p.skills.get(game::SkillType::FISHING).xp = game::kMaxTally;
    p.schnuggelCount = game::kMaxTally;
    p.shopSpent["klimperhannes"] = game::kMaxTally;
    p.addShopSpent("klimperhannes", 50);
    game::BoardJob fishing;
    fishing.type = game::JobType::AUTO_FISH;
    fishing.mode = game::RepeatMode::INFINITE;
    g.jobBoard.jobs = {fishing};
    // Half the cows past their lifespan die each day; of twenty some live on.
    for (int i = 0; i < 10; ++i) {
        game::WorldObject* barn = g.world->objects.add(game::ObjectType::COW_BARN, 10 + 8 * i, 40);
        barn->constructionDaysLeft = 0;
        for (int n = 0; n < 2; ++n) {
            game::BarnCow cow;
            cow.ageDays = game::kMaxDays;
            barn->cows.push_back(cow);
        }
    }
    game::Chicken hen(30, 30, game::ChickenColor::WHITE, g.world->surroundings(), true);
    hen.level = 20;
    hen.xp = game::kMaxTally;
    g.world->herd.roamingChickens.push_back(hen);

    float timeOfDay = 1000.0f;
    game::startNextDay(g, timeOfDay);
    g.world->herd.roamingChickens[0].update(10.0f, 0.0f, 0.0f);
    ASSERT_EQ(g.jobBoard.jobs.size(), 1u) << "the job ran and was paid";
    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 0, ""));

    Game loaded(g.dataDir);
    ASSERT_TRUE(loaded.saveManager.load(loaded, 0, nullptr));
    EXPECT_EQ(loaded.hud.day, game::kMaxDay);
    EXPECT_EQ(loaded.player->skills.get(game::SkillType::MANAGEMENT).xp, game::kMaxTally);
    EXPECT_EQ(loaded.player->skills.get(game::SkillType::FISHING).xp, game::kMaxTally);
    EXPECT_EQ(loaded.player->schnuggelCount, game::kMaxTally);
    EXPECT_EQ(loaded.player->shopSpent["klimperhannes"], game::kMaxTally);
    ASSERT_EQ(loaded.world->herd.roamingChickens.size(), 1u);
    EXPECT_EQ(loaded.world->herd.roamingChickens[0].xp, game::kMaxTally);
    int cows = 0;
    for (auto const& o : loaded.world->objects.all())
        for (game::BarnCow const& cow : o->cows) {
            EXPECT_EQ(cow.ageDays, game::kMaxDays);
            ++cows;
        }
    EXPECT_GT(cows, 0);
}

// Play stops where a load stops reading: a bag of loose pieces at its limit
// takes no worn piece off, a carrying bag at its limit takes no animal out
// of its building, and the catch-up over a closed game runs no more jobs
// than a queue's slots. What such play leaves is saved and loaded whole.
TEST(LoadTest, PlayAtTheLimitsOfTheBagsAndQueuesLoadsBackWhole) {
    Game g;
    game::Player& p = *g.player;
    for (std::size_t i = 0; i + 1 < game::kMaxBagPieces; ++i)
        p.bag.push_back(game::makeItemInstance(ItemType::WOOL_HAT, {static_cast<int>(i % 40), 0, 0, 0}));
    p.equipment[game::EquipSlot::RING_LEFT] = game::makeItemInstance(ItemType::GOLD_RING, {0, 0, 0, 3});
    p.equipment[game::EquipSlot::HEAD] = game::makeItemInstance(ItemType::HAT, {0, 0, 2, 0});
    game::takeOffGear(g, game::EquipSlot::RING_LEFT);
    game::takeOffGear(g, game::EquipSlot::HEAD);
    ASSERT_EQ(p.bag.size(), game::kMaxBagPieces);
    ASSERT_TRUE(p.equipment.contains(game::EquipSlot::HEAD)) << "no room left for the hat";

    game::WorldObject* coop = g.world->objects.add(game::ObjectType::CHICKEN_COOP, 20, 20);
    coop->constructionDaysLeft = 0;
    coop->chickens.resize(2);
    p.chickenBag.resize(game::kMaxCarriedAnimals - 1);
    EXPECT_EQ(game::tapCoopSlot(g, *coop, 0), game::PenTap::TakenOut);
    EXPECT_EQ(game::tapCoopSlot(g, *coop, 0), game::PenTap::Nothing);
    ASSERT_EQ(p.chickenBag.size(), game::kMaxCarriedAnimals);
    ASSERT_EQ(coop->chickens.size(), 1u);

    game::CraftingRecipe const* planks =
        game::recipeForJob(g.itemRegistry, ItemType::PLANK, game::CraftingStation::HAND);
    ASSERT_NE(planks, nullptr);
    for (int i = 0; i < game::CraftManager::kMaxSlots; ++i)
        g.craftManager.enqueueRestored(planks, game::CraftingStation::HAND, 0.0f);
    for (int i = 0; i < 3; ++i) g.craftManager.enqueuePending(planks, game::CraftingStation::HAND);
    g.craftManager.simulateOffline(planks->craftSeconds / 2, p.bagRoom());
    ASSERT_EQ(g.craftManager.usedSlots(game::CraftingStation::HAND), game::CraftManager::kMaxSlots);

    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 1, ""));
    Game loaded(g.dataDir);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(loaded.saveManager.load(loaded, 1, nullptr));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "nothing left out";
    game::Player const& q = *loaded.player;
    ASSERT_EQ(q.bag.size(), p.bag.size());
    for (std::size_t i = 0; i < p.bag.size(); i += 997) EXPECT_EQ(q.bag[i]->serialize(), p.bag[i]->serialize()) << i;
    EXPECT_EQ(q.bag.back()->type, ItemType::GOLD_RING);
    ASSERT_EQ(q.equipment.size(), 1u);
    EXPECT_EQ(q.equipment.at(game::EquipSlot::HEAD)->type, ItemType::HAT);
    EXPECT_EQ(q.chickenBag.size(), game::kMaxCarriedAnimals);
    EXPECT_EQ(loaded.craftManager.usedSlots(game::CraftingStation::HAND), game::CraftManager::kMaxSlots);
    EXPECT_EQ(loaded.craftManager.pendingCount(game::CraftingStation::HAND), 3);
}

// What a hand-made slot holds beyond play is left out, and the load says so
// once, with the count.
TEST(LoadTest, ALoadSaysOnceHowManyRecordsItLeftOut) {
    Game g;
    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 1, ""));
    std::string board;
    for (int i = 0; i < 30; ++i) board += (i ? ";" : "") + std::string("AUTO_WATER|ONCE|1|0|0");
    g.put(1, {{"objects", "TREE,5,5,1,4,0|TREE,5,5,1,4,0|TREE,5,5,1,4,0"}, {"job_board", board}});

    testing::internal::CaptureStdout();
    ASSERT_TRUE(g.saveManager.load(g, 1, nullptr));
    std::string const out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Spielstand 1: 28 Einträge über dem, was das Spiel selbst anlegt, nicht gelesen.\n");
    EXPECT_EQ(g.jobBoard.jobs.size(), 4u) << "MANAGEMENT level 0 allows four";

    ASSERT_TRUE(g.saveManager.save(g, 0.0f, 1, ""));
    testing::internal::CaptureStdout();
    ASSERT_TRUE(g.saveManager.load(g, 1, nullptr));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "a slot the game wrote loads whole";
}

}  // namespace
