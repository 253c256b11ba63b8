// Every way the game saves, taken from each start that once put one game
// over another or an older save over a newer one: a game continued after a
// switch of games, an older copy loaded, new games over a used store, a game
// whose row was deleted, two saves the clock cannot order, a game over after
// a switch, scene runs with and without a loaded slot, a game quit by a
// window close, SIGTERM or the end of --seconds (the last two by the real
// binary) before another game is played, a close refused twice on a full
// disk, and a backup restored beside a later automatic copy. For each, which
// slots of the player's store the save wrote and which game every slot holds
// afterwards; a scene run writes none.
#include <csignal>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/items/item_type.h"
#include "game/save_backup.h"
#include "game/save_header.h"
#include "game/save_slot.h"
#include "game/save_test_game.h"
#include "game/states/playing_state.h"
#include "game/states/screen_shots.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "i18n/i18n.h"
#include "main/command_line.h"
#include "main/game_start.h"
#include "platform/fs.h"
#include "platform/kv_store.h"
#include "support/blocked_store.h"
#include "support/run_binary.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;
using savetest::coinsIn;

constexpr int kW = 1280, kH = 720;

enum class Path { F5, PauseSave, PauseTeleport, PauseToMenu, HouseDoor, ExitDialog, Timer, DayChange };
constexpr Path kPaths[] = {Path::F5,       Path::PauseSave,  Path::PauseTeleport, Path::PauseToMenu,
                           Path::HouseDoor, Path::ExitDialog, Path::Timer,         Path::DayChange};

char const* nameOf(Path path) {
    switch (path) {
        case Path::F5: return "F5";
        case Path::PauseSave: return "pause: Speichern";
        case Path::PauseTeleport: return "pause: Teleport";
        case Path::PauseToMenu: return "pause: Zum Hauptmenü";
        case Path::HouseDoor: return "the house door";
        case Path::ExitDialog: return "the exit dialog";
        case Path::Timer: return "the minute's automatic save";
        case Path::DayChange: return "the day change";
    }
    return "?";
}

// Whether the path saves the slot in use alone, as the player asked.
bool savedByHand(Path path) {
    return path == Path::F5 || path == Path::PauseSave || path == Path::PauseTeleport || path == Path::HouseDoor;
}

// The player's store as a test reads it: each slot's entries, off the disk.
using Slots = std::map<int, std::map<std::string, std::string>>;

Slots slotsOnDisk(std::string const& folder) {
    platform::Prefs const disk = platform::openSaves(folder);
    Slots out;
    for (int slot = 0; slot <= 3; ++slot)
        for (auto const& [key, value] : disk.entriesWithPrefix(game::slotPrefix(slot))) out[slot].emplace(key, value);
    return out;
}

// The slots whose entries differ between two looks at the store.
std::set<int> writtenBetween(Slots const& before, Slots const& after) {
    std::set<int> written;
    for (int slot = 0; slot <= 3; ++slot) {
        auto const b = before.find(slot), a = after.find(slot);
        bool const same = (b == before.end()) == (a == after.end()) && (b == before.end() || b->second == a->second);
        if (!same) written.insert(slot);
    }
    return written;
}

// How each start is set up: the games in the player's store (a letter for
// each, with its coins) and how the running game is started.
enum class Start { ContinuedAfterASwitch, OlderCopyLoaded, OlderCopyBesideFullRows, NewGameOverAFullStore,
                   NewGameBesideAFreeSlot, NewGameAfterOneClosedUnsaved, RowDeletedThenContinued,
                   TwoSavesInOneSecond, ClockSetBack, GameOverAfterASwitch, SceneWithoutLoad, SceneOverSlotOne,
                   ClosedThenAnotherGame, SigtermThenAnotherGame, SecondsUpThenAnotherGame,
                   ClosedInSlotThreeThenAnotherGame, SigtermInSlotThreeThenAnotherGame,
                   SecondsUpInSlotThreeThenAnotherGame, ClosedTwiceOnAFullDisk, RestoredThenContinued,
                   RestoredThenAutomaticLoaded };

// How a start's game A, loaded from its slot and played on, was quit before
// the running game: in the window (closed, or refused on a full disk, saved
// and refused again) or by the real binary.
enum class Ending { None, Close, FullDiskTwice, Sigterm, SecondsUp };

Ending endingOf(Start start) {
    switch (start) {
        case Start::ClosedThenAnotherGame:
        case Start::ClosedInSlotThreeThenAnotherGame: return Ending::Close;
        case Start::SigtermThenAnotherGame:
        case Start::SigtermInSlotThreeThenAnotherGame: return Ending::Sigterm;
        case Start::SecondsUpThenAnotherGame:
        case Start::SecondsUpInSlotThreeThenAnotherGame: return Ending::SecondsUp;
        case Start::ClosedTwiceOnAFullDisk: return Ending::FullDiskTwice;
        default: return Ending::None;
    }
}

// Whether game A played in the automatic slot alone, every row used.
bool inSlotThree(Start start) {
    return start == Start::ClosedInSlotThreeThenAnotherGame || start == Start::SigtermInSlotThreeThenAnotherGame ||
           start == Start::SecondsUpInSlotThreeThenAnotherGame;
}

// A start with the words that name it in a failure.
struct Named {
    Start start;
    char const* name;
};

struct Expectation {
    std::set<int> written;
    std::string after;  // the game each slot holds, slots 0 to 3: its letter, '-' for none
    std::set<int> writtenInTheRunsCopy = {};  // a scene run over a loaded slot: the slots of its copy the save wrote
};

class SavingPathsTest : public ::testing::Test {
protected:
    gfxtest::Env env;
    std::string players = testsupport::makeTempDir("data");
    std::map<std::string, char> letters;  // game identity -> letter
    // A start with an ending: game A's slot as its quit left it.
    std::map<std::string, std::string> quitState;

    void SetUp() override {
        ASSERT_TRUE(env.renderer);
        i18n::setLanguage("de");
    }
    void TearDown() override { game::clearQuitRequest(); }

    // The games before the run, written as play writes them.
    void prepare(Start start) {
        savetest::Game g(players);
        auto play = [&](char letter, int coins) {
            g.gameId = game::newGameId();
            letters[g.gameId] = letter;
            g.player->removeItem(ItemType::COIN, g.player->itemCount(ItemType::COIN));
            g.player->addItem(ItemType::COIN, coins);
        };
        auto saveInto = [&](int slot) {
            g.saveSlot = slot;
            ASSERT_TRUE(g.saveManager.save(g, 600.0f, slot, ""));
        };
        // Game A's automatic save at 300 coins, then a save by hand at 500
        // into slot 0.
        auto handSaveAfterAutomatic = [&] {
            play('A', 300);
            saveInto(0);
            ASSERT_TRUE(g.saveManager.autoSave(g, 600.0f));
            g.player->addItem(ItemType::COIN, 200);
            saveInto(0);
        };
        switch (start) {
            case Start::ContinuedAfterASwitch:
            case Start::GameOverAfterASwitch:
                // Game A played over a minute in slot 0, then game B from
                // slot 1 left for the menu: the menu continues B.
                play('A', 111);
                saveInto(0);
                ASSERT_TRUE(g.saveManager.autoSave(g, 600.0f));
                play('B', 222);
                saveInto(1);
                ASSERT_TRUE(g.saveManager.saveGame(g, 600.0f, game::SaveKind::ToMenu));
                break;
            case Start::OlderCopyLoaded:
            case Start::OlderCopyBesideFullRows: {
                if (start == Start::OlderCopyBesideFullRows) {
                    play('B', 222);
                    saveInto(1);
                    play('C', 333);
                    saveInto(2);
                }
                // Saved by hand after the last automatic save, which the
                // game did not live to renew.
                handSaveAfterAutomatic();
                platform::Prefs& store = g.saveManager.store();
                store.putInt("s3_timestamp", store.getInt("s0_timestamp", 0) - 100);
                ASSERT_TRUE(store.commit());
                break;
            }
            case Start::NewGameOverAFullStore:
            case Start::NewGameBesideAFreeSlot:
            case Start::SceneWithoutLoad:
                // Game A in slot 0 and the automatic slot; B and C beside it
                // where the start wants the hand slots used.
                if (start == Start::NewGameOverAFullStore) {
                    play('B', 222);
                    saveInto(1);
                }
                if (start != Start::SceneWithoutLoad) {
                    play('C', 333);
                    saveInto(2);
                }
                play('A', 111);
                saveInto(0);
                ASSERT_TRUE(g.saveManager.autoSave(g, 600.0f));
                break;
            case Start::NewGameAfterOneClosedUnsaved:
                // A new game on the slot screen's first row, closed before
                // any save by hand; continued, saved with F5 and closed.
                play('A', 111);
                g.saveSlot = 0;
                ASSERT_TRUE(g.saveManager.saveGame(g, 600.0f, game::SaveKind::Automatic));
                ASSERT_TRUE(g.loadSavedGame(g.saveManager.mostRecentSlot()));
                ASSERT_EQ(g.saveSlot, 0);
                ASSERT_TRUE(g.saveManager.saveGame(g, 600.0f, game::SaveKind::ByHand));
                ASSERT_TRUE(g.saveManager.saveGame(g, 600.0f, game::SaveKind::Automatic));
                break;
            case Start::RowDeletedThenContinued:
                play('B', 222);
                saveInto(0);
                play('A', 111);
                saveInto(1);
                ASSERT_TRUE(g.saveManager.autoSave(g, 600.0f));
                ASSERT_TRUE(g.saveManager.deleteSlot(1));
                break;
            case Start::TwoSavesInOneSecond:
            case Start::ClockSetBack: {
                // The minute's automatic save, then F5 after a short walk,
                // and the game ended there: the hand save is the newer one,
                // in the same second as the automatic one or an hour before
                // it by the clock.
                handSaveAfterAutomatic();
                platform::Prefs& store = g.saveManager.store();
                int const back = start == Start::ClockSetBack ? 3600 : 0;
                store.putInt("s0_timestamp", store.getInt("s3_timestamp", 0) - back);
                ASSERT_TRUE(store.commit());
                break;
            }
            case Start::SceneOverSlotOne:
            case Start::ClosedThenAnotherGame:
            case Start::SigtermThenAnotherGame:
            case Start::SecondsUpThenAnotherGame:
            case Start::ClosedTwiceOnAFullDisk:
                play('A', 111);
                saveInto(0);
                ASSERT_TRUE(g.saveManager.autoSave(g, 600.0f));
                play('B', 222);
                saveInto(1);
                break;
            case Start::ClosedInSlotThreeThenAnotherGame:
            case Start::SigtermInSlotThreeThenAnotherGame:
            case Start::SecondsUpInSlotThreeThenAnotherGame:
                // Every row used: game A plays in the automatic slot alone.
                play('B', 222);
                saveInto(0);
                play('C', 333);
                saveInto(1);
                play('D', 444);
                saveInto(2);
                play('A', 111);
                g.saveSlot = 3;
                ASSERT_TRUE(g.saveManager.autoSave(g, 600.0f));
                break;
            case Start::RestoredThenContinued:
            case Start::RestoredThenAutomaticLoaded: {
                // Game A saved by hand at 50 coins and at 100 (which backs
                // the 50 up), played on to 150 in the automatic slot; B in
                // row 1. The backup at 50 is restored into row 0.
                play('A', 50);
                saveInto(0);
                g.player->addItem(ItemType::COIN, 50);
                saveInto(0);
                g.player->addItem(ItemType::COIN, 50);
                ASSERT_TRUE(g.saveManager.autoSave(g, 600.0f));
                std::string const a = g.gameId;
                play('B', 222);
                saveInto(1);
                std::vector<game::BackupInfo> const backups = g.saveManager.backups.listBackups(0);
                ASSERT_EQ(backups.size(), 1u);
                ASSERT_EQ(g.saveManager.backups.previewCoins(backups[0]), 50);
                ASSERT_EQ(g.saveManager.restoreBackup(backups[0], 0), game::RestoreResult::Restored);
                ASSERT_EQ(g.saveManager.store().getString("s0_game_id", ""), a);
                break;
            }
        }
    }

    // Game A loaded from its slot, played on, and quit as the start says: the
    // quit saves it into its row and the automatic slot, or into the
    // automatic slot alone where it plays there, and writes nothing else.
    // `home` is the data home whose "Tarrowby" folder is `players`.
    void endGameA(Start start, std::string const& home) {
        Ending const ending = endingOf(start);
        if (ending == Ending::None) return;
        int const slot = inSlotThree(start) ? 3 : 0;
        Slots const before = slotsOnDisk(players);
        if (ending == Ending::Sigterm || ending == Ending::SecondsUp) {
            testsupport::RunOptions o;
            o.dataHome = home;
            o.args = {"--load", std::to_string(slot), "--window", "320", "200"};
            if (ending == Ending::SecondsUp) {
                o.args.insert(o.args.end(), {"--seconds", "1"});
            } else {
                o.signalOnOutput = "Schriftfamilien: ";  // the window is up; the load follows
                o.signal = SIGTERM;
            }
            testsupport::RunResult const r = testsupport::runGame(o);
            ASSERT_EQ(r.status, 0) << r.err;
            EXPECT_NE(r.out.find("\nBeim Beenden automatisch gesichert.\n"), std::string::npos) << r.out;
        } else {
            auto view = std::make_unique<game::GameView>(players, nullptr);
            view->onResize(static_cast<float>(kW), static_cast<float>(kH));
            ASSERT_TRUE(view->loadSavedGame(slot));
            view->states.replaceAll(game::makePlayingState(*view));
            draw(*view);
            view->player->addItem(ItemType::COIN, 50);
            app::QuitSaving quit;
            if (ending == Ending::FullDiskTwice) {
                // Refused on a full disk; room again and F5; played on, and
                // refused again on a full disk before the close that saves.
                ASSERT_TRUE(testsupport::blockStoreCommits(players));
                testing::internal::CaptureStderr();
                EXPECT_FALSE(quit.onClose(*view)) << "the first full-disk close";
                testing::internal::GetCapturedStderr();
                ASSERT_TRUE(testsupport::unblockStoreCommits(players));
                draw(*view);
                view->onKeyDown(input::kKeyF5);
                view->player->addItem(ItemType::COIN, 50);
                ASSERT_TRUE(testsupport::blockStoreCommits(players));
                testing::internal::CaptureStderr();
                EXPECT_FALSE(quit.onClose(*view)) << "a full-disk close after a save that reached the disk";
                testing::internal::GetCapturedStderr();
                ASSERT_TRUE(testsupport::unblockStoreCommits(players));
            }
            EXPECT_TRUE(quit.onClose(*view));
            EXPECT_TRUE(quit.atShutdown(*view));
        }
        Slots const after = slotsOnDisk(players);
        std::set<int> const quitWrote = slot == 3 ? std::set<int>{3} : std::set<int>{0, 3};
        EXPECT_EQ(writtenBetween(before, after), quitWrote) << "the quit's save";
        quitState = after.count(slot) ? after.at(slot) : std::map<std::string, std::string>{};
        if (slot == 0) {
            // The row and the automatic slot hold the same state of A.
            EXPECT_EQ(after.at(0).at("s0_day_timer"), after.at(3).at("s3_day_timer"));
            EXPECT_EQ(coinsIn(after.at(0), 0), coinsIn(after.at(3), 3));
        }
    }

    // The command line (or the menu) that starts the running game.
    app::Options options(Start start) const {
        app::Options o;
        switch (start) {
            case Start::ContinuedAfterASwitch:
            case Start::RowDeletedThenContinued:
            case Start::TwoSavesInOneSecond:
            case Start::ClockSetBack:
            case Start::GameOverAfterASwitch: break;  // the menu
            case Start::OlderCopyLoaded:
            case Start::OlderCopyBesideFullRows: o.loadSlot = 3; break;
            case Start::NewGameOverAFullStore:
            case Start::NewGameBesideAFreeSlot:
            case Start::NewGameAfterOneClosedUnsaved: o.play = true; break;
            case Start::SceneWithoutLoad: o.sceneName = "felder"; break;
            case Start::SceneOverSlotOne:
                o.sceneName = "felder";
                o.loadSlot = 1;
                break;
            // Another game, from its row.
            case Start::ClosedThenAnotherGame:
            case Start::SigtermThenAnotherGame:
            case Start::SecondsUpThenAnotherGame:
            case Start::ClosedTwiceOnAFullDisk: o.loadSlot = 1; break;
            case Start::ClosedInSlotThreeThenAnotherGame:
            case Start::SigtermInSlotThreeThenAnotherGame:
            case Start::SecondsUpInSlotThreeThenAnotherGame: o.loadSlot = 0; break;
            case Start::RestoredThenContinued: break;  // the menu
            case Start::RestoredThenAutomaticLoaded: o.loadSlot = 3; break;
        }
        return o;
    }

    static Expectation expected(Start start, Path path) {
        bool const byHand = savedByHand(path);
        bool const withAutomatic = path == Path::PauseToMenu || path == Path::ExitDialog;
        // A game in a row that holds its save: the row by hand, both with
        // the way out, the automatic slot alone of the game's own accord.
        auto ownRow = [&](int row, std::string const& byHandAfter, std::string const& after) -> Expectation {
            if (byHand) return {{row}, byHandAfter};
            if (withAutomatic) return {{row, 3}, after};
            return {{3}, after};
        };
        // A game whose row is still empty: every save writes the row, and
        // any but one by hand the automatic slot too.
        auto emptyRow = [&](int row, std::string const& byHandAfter, std::string const& after) -> Expectation {
            if (byHand) return {{row}, byHandAfter};
            return {{row, 3}, after};
        };
        switch (start) {
            case Start::ContinuedAfterASwitch: return ownRow(1, "AB-B", "AB-B");
            case Start::OlderCopyLoaded: return emptyRow(1, "AA-A", "AA-A");
            case Start::OlderCopyBesideFullRows: return {{3}, "ABCA"};
            case Start::NewGameOverAFullStore: return {{3}, "ABCN"};
            case Start::NewGameBesideAFreeSlot: return emptyRow(1, "ANCA", "ANCN");
            case Start::NewGameAfterOneClosedUnsaved: return emptyRow(1, "AN-A", "AN-N");
            case Start::RowDeletedThenContinued: return emptyRow(1, "BA-A", "BA-A");
            case Start::TwoSavesInOneSecond:
            case Start::ClockSetBack: return ownRow(0, "A--A", "A--A");
            case Start::GameOverAfterASwitch: return ownRow(0, "AB-B", "AB-A");
            case Start::SceneWithoutLoad: return {{}, "A--A"};
            case Start::SceneOverSlotOne:
                return {{}, "AB-A", byHand || withAutomatic ? std::set<int>{1} : std::set<int>{}};
            case Start::ClosedThenAnotherGame:
            case Start::SigtermThenAnotherGame:
            case Start::SecondsUpThenAnotherGame:
            case Start::ClosedTwiceOnAFullDisk: return ownRow(1, "AB-A", "AB-B");
            case Start::ClosedInSlotThreeThenAnotherGame:
            case Start::SigtermInSlotThreeThenAnotherGame:
            case Start::SecondsUpInSlotThreeThenAnotherGame: return ownRow(0, "BCDA", "BCDB");
            case Start::RestoredThenContinued: return ownRow(0, "AB-A", "AB-A");
            case Start::RestoredThenAutomaticLoaded: return emptyRow(2, "ABAA", "ABAA");
        }
        return {};
    }

    std::string holdings(Slots const& slots) const {
        std::string out;
        for (int slot = 0; slot <= 3; ++slot) {
            auto const s = slots.find(slot);
            if (s == slots.end() || s->second.count(game::slotPrefix(slot) + "exists") == 0) {
                out += '-';
                continue;
            }
            auto const id = s->second.find(game::slotPrefix(slot) + "game_id");
            auto const letter = id == s->second.end() ? letters.end() : letters.find(id->second);
            out += letter == letters.end() ? '?' : letter->second;
        }
        return out;
    }

    // The running game as the start asks: the menu's continue, a game over
    // in a game loaded on the slot screen, or the command line's game.
    static void begin(game::GameView& view, Start start, app::Options const& o) {
        switch (start) {
            case Start::ContinuedAfterASwitch:
            case Start::RowDeletedThenContinued:
            case Start::TwoSavesInOneSecond:
            case Start::ClockSetBack:
            case Start::RestoredThenContinued:
                ASSERT_TRUE(view.loadSavedGame(view.saveManager.mostRecentSlot()));
                view.states.replaceAll(game::makePlayingState(view));
                return;
            case Start::GameOverAfterASwitch: {
                // Game A loaded from its row, and dead within a minute.
                ASSERT_TRUE(view.loadSavedGame(0));
                view.states.replaceAll(game::makePlayingState(view));
                view.player->health = 0;
                for (int i = 0; i < 40 && std::string(view.states.top()->name()) != "GameOver"; ++i)
                    view.update(1.0f / 60.0f);
                ASSERT_STREQ(view.states.top()->name(), "GameOver");
                draw(view);
                view.onKeyDown(input::kKeyEnter);
                ASSERT_STREQ(view.states.top()->name(), "Playing");
                return;
            }
            default:
                ASSERT_TRUE(app::startAskedGame(view, o));
                return;
        }
    }

    static void tap(game::GameView& view, float x, float y) {
        view.onTouch(input::MotionEvent(0, x, y));
        view.onTouch(input::MotionEvent(1, x, y));
    }
    static void draw(game::GameView& view) { screentest::drawView(view, kW, kH); }

    // The pause screen's buttons: 351 x 37.44 from x 464.5, tops 45.864
    // apart from y 350.172 in a 1280 x 720 view.
    static void pressPauseButton(game::GameView& view, int index) {
        view.states.push(game::makePausedState(view));
        draw(view);
        tap(view, 640.0f, 350.172f + 45.864f * static_cast<float>(index) + 18.72f);
    }

    static void take(game::GameView& view, Path path) {
        game::Player& player = *view.player;
        game::World& world = *view.world;
        draw(view);
        switch (path) {
            case Path::F5: view.onKeyDown(input::kKeyF5); break;
            case Path::PauseSave: pressPauseButton(view, 1); break;
            case Path::PauseTeleport:
                if (game::WorldObject* bench = world.objects.add(game::ObjectType::WORKBENCH, player.tileX + 4, player.tileY))
                    bench->constructionDaysLeft = 0;
                pressPauseButton(view, 3);
                break;
            case Path::PauseToMenu: pressPauseButton(view, 4); break;
            case Path::HouseDoor: {
                game::WorldObject* house = world.objects.add(game::ObjectType::HOUSE, player.tileX + 6, player.tileY + 6);
                ASSERT_TRUE(house);
                house->constructionDaysLeft = 0;
                view.states.push(game::makeHouseInteriorState(view, house));
                draw(view);
                view.onKeyDown(input::kKeyEscape);
                break;
            }
            case Path::ExitDialog: {
                game::gui::Rect const button = view.hudLayout.exitBtn;
                tap(view, button.x + button.w / 2.0f, button.y + button.h / 2.0f);
                draw(view);
                auto* play = dynamic_cast<game::PlayingState*>(view.states.top());
                ASSERT_TRUE(play && play->exitDialogOpen);
                auto const& b = play->exitButtons;
                tap(view, b.saveX + b.width / 2.0f, b.top + b.height / 2.0f);
                EXPECT_TRUE(game::menuQuitRequested());
                break;
            }
            case Path::Timer: view.update(61.0f); break;
            case Path::DayChange: {
                int const day = view.hud.day;
                view.pendingTimeOfDay = view.dayLengthInUse() - 0.5f;
                view.update(0.1f);
                view.update(1.0f);
                EXPECT_EQ(view.hud.day, day + 1);
                break;
            }
        }
    }

    // Every path from each start: the start's store made once (the quits of
    // the real binary take a second each), each path on a copy of it.
    void takeEveryPath(std::initializer_list<Named> starts) {
        for (auto const& [start, startName] : starts) {
            takeEveryPathFrom(start, startName);
            if (HasFatalFailure()) return;
        }
    }
    void takeEveryPathFrom(Start start, char const* startName) {
        std::string const home = testsupport::makeTempDir("home");
        players = home + "/Tarrowby";
        ASSERT_TRUE(platform::fs::ensureDir(players));
        letters.clear();
        quitState.clear();
        prepare(start);
        if (HasFatalFailure()) return;
        endGameA(start, home);
        if (HasFatalFailure()) return;
        std::string storeBefore;
        ASSERT_TRUE(platform::fs::readFile(players + "/saves.dat", &storeBefore));
        for (Path const path : kPaths) {
            std::string const what = std::string(startName) + ", " + nameOf(path);
            players = testsupport::makeTempDir("data");
            ASSERT_TRUE(platform::fs::writeAtomic(players + "/saves.dat", storeBefore));
            Slots const before = slotsOnDisk(players);

            app::Options const o = options(start);
            std::optional<platform::fs::TempDir> own;
            std::string const folder = app::savesFolderFor(o, players, own);
            ASSERT_FALSE(folder.empty());
            auto view = std::make_unique<game::GameView>(folder, nullptr);
            view->onResize(static_cast<float>(kW), static_cast<float>(kH));
            begin(*view, start, o);
            if (HasFatalFailure()) return;
            if (letters.count(view->gameId) == 0) letters[view->gameId] = 'N';
            take(*view, path);
            view.reset();

            Slots const after = slotsOnDisk(players);
            Expectation const e = expected(start, path);
            EXPECT_EQ(writtenBetween(before, after), e.written) << what;
            if (start == Start::SceneOverSlotOne) {
                // The run played slot 1's game from its copy of the store.
                Slots const copy = slotsOnDisk(folder);
                EXPECT_EQ(writtenBetween(before, copy), e.writtenInTheRunsCopy) << what << ": the run's copy";
                EXPECT_EQ(holdings(copy), "AB-A") << what << ": the run's copy";
            }
            EXPECT_EQ(holdings(after), e.after) << what;
            if (start == Start::OlderCopyLoaded || start == Start::OlderCopyBesideFullRows ||
                start == Start::TwoSavesInOneSecond || start == Start::ClockSetBack) {
                EXPECT_EQ(coinsIn(after.at(0), 0), 500) << what << ": the newer save";
            }
            bool const automatic = !savedByHand(path);
            if (endingOf(start) != Ending::None && !inSlotThree(start)) {
                // Game A's row holds A as it was quit, which no save of the
                // other game touched.
                EXPECT_EQ(after.at(0), quitState) << what << ": A's row";
                int const quitCoins =
                    endingOf(start) == Ending::Close ? 161 : endingOf(start) == Ending::FullDiskTwice ? 211 : 111;
                EXPECT_EQ(coinsIn(after.at(0), 0), quitCoins) << what;
            }
            if (inSlotThree(start)) {
                if (!automatic) {
                    EXPECT_EQ(after.at(3), quitState) << what << ": A in slot 3";
                } else {
                    // The other game's automatic save took slot 3; its
                    // newest backup keeps A as it was quit.
                    game::SaveBackupManager const backups(players);
                    std::vector<game::BackupInfo> const kept = backups.listBackups(3);
                    game::SaveBackupManager::SlotEntries entries;
                    ASSERT_FALSE(kept.empty()) << what;
                    ASSERT_EQ(backups.readForRestore(kept.front(), entries), game::RestoreResult::Restored) << what;
                    std::map<std::string, std::string> keptState;
                    for (auto const& [name, value] : entries) keptState.emplace("s3_" + name, value);
                    EXPECT_EQ(keptState, quitState) << what << ": slot 3's newest backup";
                }
            }
            if (start == Start::RestoredThenContinued || start == Start::RestoredThenAutomaticLoaded) {
                EXPECT_EQ(coinsIn(after.at(0), 0), 50) << what << ": the restored row";
                if (start == Start::RestoredThenContinued && automatic) {
                    EXPECT_EQ(coinsIn(after.at(3), 3), 50) << what << ": the restored game goes on";
                }
                if (start == Start::RestoredThenAutomaticLoaded) {
                    EXPECT_EQ(coinsIn(after.at(2), 2), 150) << what << ": the automatic copy in a row of its own";
                }
            }
            if (start == Start::SceneWithoutLoad || start == Start::SceneOverSlotOne) {
                std::string storeAfter;
                ASSERT_TRUE(platform::fs::readFile(players + "/saves.dat", &storeAfter));
                EXPECT_TRUE(storeAfter == storeBefore) << what << ": the player's store changed";
                EXPECT_FALSE(own->path().empty());
            }
        }
    }
};

TEST_F(SavingPathsTest, EverySaveWritesOnlyTheSlotsOfItsOwnGame) {
    takeEveryPath({
        {Start::ContinuedAfterASwitch, "a game continued after a switch"},
        {Start::OlderCopyLoaded, "an older copy loaded beside an empty row"},
        {Start::OlderCopyBesideFullRows, "an older copy loaded beside three used rows"},
        {Start::NewGameOverAFullStore, "a new game over a full store"},
        {Start::NewGameBesideAFreeSlot, "a new game beside a free slot"},
        {Start::NewGameAfterOneClosedUnsaved, "a new game closed unsaved, continued, then a second new game"},
        {Start::RowDeletedThenContinued, "a game whose row was deleted, continued"},
        {Start::TwoSavesInOneSecond, "two saves in one second, continued"},
        {Start::ClockSetBack, "a clock set back between two saves, continued"},
        {Start::GameOverAfterASwitch, "game over after a switch of games"},
        {Start::SceneWithoutLoad, "a scene run without --load"},
        {Start::SceneOverSlotOne, "a scene run with --load 1"},
    });
}

// Every quit saves the game into its own row and the automatic slot (into
// the automatic slot once when it plays there alone), so the next game's
// saves take nothing of it; a close refused on a full disk keeps the game
// open again after a save that reached the disk.
TEST_F(SavingPathsTest, EveryQuitKeepsTheGameInItsRowWhenAnotherGameIsPlayed) {
    takeEveryPath({
        {Start::ClosedThenAnotherGame, "a game from its row played on, closed, then another game"},
        {Start::SigtermThenAnotherGame, "a game from its row played on, ended by SIGTERM, then another game"},
        {Start::SecondsUpThenAnotherGame, "a game from its row played on until --seconds, then another game"},
        {Start::ClosedInSlotThreeThenAnotherGame, "a game in slot 3 alone played on, closed, then another game"},
        {Start::SigtermInSlotThreeThenAnotherGame,
         "a game in slot 3 alone played on, ended by SIGTERM, then another game"},
        {Start::SecondsUpInSlotThreeThenAnotherGame,
         "a game in slot 3 alone played on until --seconds, then another game"},
        {Start::ClosedTwiceOnAFullDisk,
         "a close on a full disk, room, F5, a second full-disk close, a close, then another game"},
    });
}

// A restored row is its game's newest save: "Weiterspielen" continues it,
// and the automatic slot's older-played copy takes a row of its own.
TEST_F(SavingPathsTest, ARestoredBackupStaysTheNewestSaveOfItsGame) {
    takeEveryPath({
        {Start::RestoredThenContinued, "a backup restored beside a later automatic copy, continued"},
        {Start::RestoredThenAutomaticLoaded,
         "a backup restored beside a later automatic copy, the automatic slot loaded"},
    });
}

}  // namespace
