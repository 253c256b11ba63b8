// Whole-program runs of the real binary: exit status, console and files.
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fs.h"
#include "platform/kv_store.h"
#include "platform/single_instance.h"
#include "support/blocked_store.h"
#include "support/run_binary.h"
#include "support/temp_home.h"

namespace {

using testsupport::runGame;
using testsupport::RunOptions;
using testsupport::RunResult;

bool contains(std::string const& text, std::string const& part) { return text.find(part) != std::string::npos; }

int countLines(std::string const& text, std::string const& prefix) {
    int n = 0;
    size_t pos = 0;
    while ((pos = text.find(prefix, pos)) != std::string::npos) {
        ++n;
        pos += prefix.size();
    }
    return n;
}

// PNG width and height from the IHDR chunk.
std::pair<int, int> pngSize(std::string const& path) {
    std::ifstream f(path, std::ios::binary);
    unsigned char h[24] = {};
    f.read(reinterpret_cast<char*>(h), 24);
    auto be = [&](int o) { return (h[o] << 24) | (h[o + 1] << 16) | (h[o + 2] << 8) | h[o + 3]; };
    return {be(16), be(20)};
}

TEST(AppTest, HelpPrintsAndCreatesNothing) {
    RunOptions o;
    o.dataHome = testsupport::makeTempDir("data");
    o.args = {"--play", "--help", "--bogus"};
    auto r = runGame(o);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("Tarrowby 1.0.8 (Bau 2733)\n", 0), 0u);
    EXPECT_EQ(countLines(r.out, "\n"), 18);
    EXPECT_TRUE(platform::fs::listDir(o.dataHome).empty());
}

TEST(AppTest, SceneListAndUnknownSceneWorkWhileAnotherInstanceRuns) {
    RunOptions o;
    o.dataHome = testsupport::makeTempDir("data");
    platform::SingleInstance holder(o.dataHome + "/Tarrowby/.lock");
    ASSERT_TRUE(holder.acquired());

    o.args = {"--state", "?"};
    auto r = runGame(o);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("Bekannte Schirme fuer --state:\n  menu\n  pause\n", 0), 0u);
    EXPECT_EQ(countLines(r.out, "\n  "), 69);
    EXPECT_TRUE(contains(r.out, "  ruestung\n"));

    o.args = {"--state", "Menu"};
    r = runGame(o);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Unbekannter Schirm: Menu (--state ? listet sie)\n");
}

TEST(AppTest, SecondInstanceIsRefusedWithTheHoldersPid) {
    RunOptions o;
    o.dataHome = testsupport::makeTempDir("data");
    platform::SingleInstance holder(o.dataHome + "/Tarrowby/.lock");
    ASSERT_TRUE(holder.acquired());
    o.args = {"--headless"};
    auto r = runGame(o);
    EXPECT_EQ(r.status, 1);
    std::string pid = std::to_string(::getpid());
    EXPECT_EQ(r.err.rfind("Tarrowby läuft bereits (Prozess " + pid + ")\nEs kann immer nur ein Spiel laufen", 0), 0u)
        << r.err;
    EXPECT_EQ(r.out, "");
}

TEST(AppTest, HeadlessRunWritesOnePngOfTheWindowSize) {
    RunOptions o;
    o.dataHome = testsupport::makeTempDir("data");
    o.workDir = testsupport::makeTempDir("work");
    o.args = {"--headless", "--window", "640", "360", "--png", "out.png"};
    auto r = runGame(o);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "Tarrowby 1.0.8 (Bau 2733), portiert aus "));
    EXPECT_TRUE(contains(r.out, "SDL-Videotreiber: dummy\n"));
    EXPECT_TRUE(contains(r.out, "Spielstaende: " + o.dataHome + "/Tarrowby\n"));
    EXPECT_TRUE(contains(r.out, "SDL-Renderer: software"));
    EXPECT_TRUE(contains(r.out, "Schriftfamilien: DejaVu Sans,"));
    EXPECT_TRUE(contains(r.out, "geschrieben: out.png\n"));
    EXPECT_FALSE(contains(r.out, "Erster Start"));
    EXPECT_FALSE(contains(r.out, "Beim Beenden automatisch gesichert."));
    // One true word about the renderer: the CPU draws, with no vsync.
    EXPECT_TRUE(contains(r.err, "Keine Grafikbeschleunigung — weiter auf der CPU: "));
    EXPECT_TRUE(contains(r.out, "SDL-Renderer: software, VSync AUS — keine Grafikbeschleunigung\n")) << r.out;
    EXPECT_FALSE(contains(r.err, "VSync")) << r.err;
    EXPECT_EQ(pngSize(o.workDir + "/out.png"), std::make_pair(640, 360));
    // A headless run stores nothing about its window.
    platform::Prefs settings = platform::openSettings(o.dataHome + "/Tarrowby");
    EXPECT_FALSE(settings.has("window_w"));
}

// Without SDL_AUDIODRIVER the game picks the driver itself. On a machine
// without a sound card (CI) that must not fill the console with alsa-lib's
// errors: one line says the sound is off.
TEST(AppTest, NoSoundCardGivesOneQuietLine) {
    RunOptions o;
    o.dummyAudio = false;
    o.args = {"--headless", "--window", "320", "200"};
    auto r = runGame(o);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(contains(r.err, "ALSA lib")) << r.err;
    EXPECT_LE(countLines(r.err, "Ton aus"), 1) << r.err;
}

TEST(AppTest, PlayRunForFixedTimeWithStats) {
    RunOptions o;
    o.args = {"--play", "--seconds", "1", "--novsync", "--stats", "--window", "320", "200"};
    auto r = runGame(o);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "--- Bildstatistik ---------------------------------------\n"));
    for (char const* line : {"Bilder      ", "Mittel      ", "Median      ", "1 % schlecht ", "schlechtest ",
                             "Zeichenaufrufe je Bild  "})
        EXPECT_TRUE(contains(r.out, line)) << line;
    // --novsync: no vsync fallback line
    EXPECT_FALSE(contains(r.err, "VSync nicht verfuegbar"));
}

TEST(AppTest, AnExitFromPlaySavesAutomaticallyAndTheNextStartLoadsThatSlot) {
    RunOptions o;
    o.dataHome = testsupport::makeTempDir("data");
    o.args = {"--play", "--seconds", "0.5", "--window", "320", "200"};
    auto r = runGame(o);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "\nBeim Beenden automatisch gesichert.\n")) << r.out;
    std::string const dir = o.dataHome + "/Tarrowby";
    int day = 0;
    {
        // Saved late in the day and 2000 s ago.
        platform::Prefs saves = platform::openSaves(dir);
        ASSERT_TRUE(saves.getBool("s3_exists", false));
        day = saves.getInt("s3_day_count", 0);
        saves.putFloat("s3_day_timer", 2000.0f);
        saves.putInt("s3_timestamp", static_cast<int>(std::time(nullptr)) - 2000);
        ASSERT_TRUE(saves.commit());
    }

    o.args = {"--load", "3", "--seconds", "0.5", "--window", "320", "200"};
    r = runGame(o);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "\nSpielstand 3 geladen: Figur auf Kachel 13,8 (Pixel ")) << r.out;
    EXPECT_FALSE(contains(r.out, "neu angelegt")) << "the stored size is the start size";
    EXPECT_TRUE(contains(r.out, "\nBeim Beenden automatisch gesichert.\n")) << r.out;
    // The play screen went on from the saved time of day and replayed the
    // absence from there: 4000 s make one day of 2400 s and 1600 s of the
    // next, which the exit saved.
    platform::Prefs const saved = platform::openSaves(dir);
    float const dayTimer = saved.getFloat("s3_day_timer", 0.0f);
    EXPECT_GE(dayTimer, 1600.0f);
    EXPECT_LT(dayTimer, 1700.0f);
    EXPECT_EQ(saved.getInt("s3_day_count", 0), day + 1);
    // The load backed the slot up; the second exit's save did too, with a picture.
    std::vector<std::string> reasons;
    for (std::string const& name : platform::fs::listDir(dir + "/slot_backups/slot_3"))
        reasons.push_back(name.substr(name.rfind('_') + 1));
    std::sort(reasons.begin(), reasons.end());
    EXPECT_EQ(reasons, (std::vector<std::string>{"autosave.bak", "autosave.png", "premigration.bak"}));
}

// A new game played and left in a data home of its own (o.dataHome), which
// saves it into slot 0 and the automatic slot; the path of its saves store.
std::string savesOfANewGame(RunOptions& o) {
    o.dataHome = testsupport::makeTempDir("data");
    o.args = {"--play", "--headless", "--window", "320", "200"};
    RunResult const r = runGame(o);
    EXPECT_EQ(r.status, 0) << r.err;
    return o.dataHome + "/Tarrowby/saves.dat";
}

// A scene run is a look at one screen: whether over a loaded slot or a new
// game, it leaves the saves as they were, where its exit used to put the
// staged coins and items into the automatic slot.
TEST(AppTest, SceneRunsLeaveTheSavesAsTheyWere) {
    RunOptions o;
    std::string const saves = savesOfANewGame(o);
    std::string before;
    ASSERT_TRUE(platform::fs::readFile(saves, &before));
    ASSERT_FALSE(before.empty());
    std::vector<std::vector<std::string>> const runs = {
        {"--load", "3", "--state", "einstellungen"},
        {"--load", "3", "--state", "felder"},
        {"--state", "mine"},
        {"--state", "hausinnen"},
    };
    for (auto const& run : runs) {
        o.args = run;
        for (char const* arg : {"--headless", "--window", "320", "200"}) o.args.push_back(arg);
        RunResult const r = runGame(o);
        std::string const shown = run[0] + " " + run[1];
        ASSERT_EQ(r.status, 0) << shown << ": " << r.err;
        EXPECT_FALSE(contains(r.out, "automatisch gesichert")) << shown << ": " << r.out;
        std::string after;
        ASSERT_TRUE(platform::fs::readFile(saves, &after));
        EXPECT_TRUE(after == before) << shown << ": saves.dat changed";
    }
}

// The pause screen's way to the main menu saves the game in play; in a
// scene run that loads no slot, that is the staged game, and it goes to the
// run's own store, never over the player's slot 0 and automatic slot.
TEST(AppTest, ASceneRunsWayToTheMenuLeavesThePlayersSavesAlone) {
    if (!testsupport::canDriveAWindow()) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    RunOptions o;
    std::string const saves = savesOfANewGame(o);
    std::string before;
    ASSERT_TRUE(platform::fs::readFile(saves, &before));

    // The pause panel's last button, "Zum Hauptmenü", at 1280 x 720.
    std::string const script = testsupport::kScriptedGameStart +
                               "xdotool mousemove --window \"$w\" 20 20 && xdotool key --window \"$w\" F11 && "
                               "await 'Zustand  Paused' 1 && "
                               "xdotool mousemove --window \"$w\" 640 552 click 1 && "
                               "xdotool key --window \"$w\" F11 && await 'Zustand  Menu' 1 && " +
                               testsupport::kScriptedGameEnd;
    o.wrapper = testsupport::scriptUnderXvfb(script);
    o.env = {"SDL_RENDER_DRIVER=software"};
    o.workDir = testsupport::makeTempDir("work");
    o.args = {"--state", "pause", "--seconds", "60", "--window", "1280", "720"};
    RunResult const r = runGame(o);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(contains(r.out, "Zustand  Menu")) << r.out;
    std::string after;
    ASSERT_TRUE(platform::fs::readFile(saves, &after));
    EXPECT_TRUE(after == before) << "saves.dat changed";
    EXPECT_FALSE(platform::fs::isDir(o.dataHome + "/Tarrowby/slot_backups/slot_0") &&
                 !platform::fs::listDir(o.dataHome + "/Tarrowby/slot_backups/slot_0").empty())
        << "a backup of the player's slot 0 was taken";
}

// A quit whose save cannot reach the disk is no success: the warning line,
// then status 1.
TEST(AppTest, AQuitWhoseSaveFailedEndsWithStatusOne) {
    RunOptions o;
    o.dataHome = testsupport::makeTempDir("data");
    ASSERT_TRUE(testsupport::blockStoreCommits(o.dataHome + "/Tarrowby"));
    o.args = {"--play", "--window", "320", "200"};
    o.signalOnOutput = "Schriftfamilien: ";
    o.signal = SIGTERM;
    RunResult const r = runGame(o);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(contains(r.err, "Warnung: Spielstand 0 ließ sich nicht speichern")) << r.err;
    EXPECT_FALSE(contains(r.out, "automatisch gesichert")) << r.out;
    EXPECT_FALSE(platform::fs::isFile(o.dataHome + "/Tarrowby/saves.dat"));
}

// Every file below `folder` by its path there, with its bytes.
std::map<std::string, std::string> filesBelow(std::string const& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::string const path = it->path().string();
        platform::fs::readFile(path, &files[path.substr(folder.size())]);
    }
    return files;
}

// A scene over a player's slot plays it from a copy of the player's store
// in a folder of the run's own: the door's save, F5, F9 and then the exit
// save (a loaded game saves on its own again) all go there, and the
// player's saves and backups stay as they were, byte for byte.
TEST(AppTest, ASceneOverAPlayersSlotSavesOnlyIntoACopyOfTheStore) {
    if (!testsupport::canDriveAWindow()) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    RunOptions o;
    std::string const saves = savesOfANewGame(o);
    std::string const players = o.dataHome + "/Tarrowby";
    o.args = {"--load", "3", "--headless", "--window", "320", "200"};  // played once more: backups
    ASSERT_EQ(runGame(o).status, 0);
    std::string before;
    ASSERT_TRUE(platform::fs::readFile(saves, &before));
    auto const backupsBefore = filesBelow(players + "/slot_backups");
    ASSERT_FALSE(backupsBefore.empty());

    // Escape leaves the room as its door "Rausgehen" does, saving on the way.
    std::string const script =
        testsupport::kScriptedGameStart +
        "xdotool mousemove --window \"$w\" 20 20 && xdotool key --window \"$w\" F11 && await 'Zustand  ' 1 && "
        "xdotool key --window \"$w\" Escape F11 && await 'Zustand  Playing (Stapel 1)' 1 && "
        "xdotool key --window \"$w\" F5 F11 && await 'Zustand  ' 3 && "
        "xdotool key --window \"$w\" F9 F11 && await 'Zustand  ' 4; "
        "cmp -s \"$(sed -n 's/^Spielstaende: //p' game.out)/saves.dat\" \"$XDG_DATA_HOME/Tarrowby/saves.dat\"; "
        "echo \"cmp $?\" >run-store.txt; " +
        testsupport::kScriptedGameEnd;
    o.wrapper = testsupport::scriptUnderXvfb(script);
    std::string const tmp = testsupport::makeTempDir("tmp");
    o.env = {"SDL_RENDER_DRIVER=software", "TMPDIR=" + tmp};
    o.workDir = testsupport::makeTempDir("work");
    o.args = {"--state", "hausinnen", "--load", "3", "--seconds", "120", "--window", "1280", "720"};
    RunResult const r = runGame(o);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(countLines(r.out, "Zustand  "), 4) << r.out;
    EXPECT_TRUE(contains(r.out, "\nSpielstaende: " + tmp + "/tarrowby-scene-")) << r.out;
    EXPECT_TRUE(contains(r.out, "\nSpielstand 3 geladen: Figur auf Kachel ")) << r.out;
    EXPECT_TRUE(contains(r.out, "\nBeim Beenden automatisch gesichert.\n")) << r.out;
    std::string runStore;
    platform::fs::readFile(o.workDir + "/run-store.txt", &runStore);
    EXPECT_EQ(runStore, "cmp 1\n") << "the run's copy of the store took the saves";

    std::string after;
    ASSERT_TRUE(platform::fs::readFile(saves, &after));
    EXPECT_TRUE(after == before) << "saves.dat changed";
    EXPECT_TRUE(filesBelow(players + "/slot_backups") == backupsBefore) << "the backups changed";
    EXPECT_TRUE(platform::fs::listDir(tmp).empty()) << "the run's folder is gone";
}

// A scene run that was killed leaves its folder behind: the next scene run
// removes it, and keeps the folder of a run that still runs.
TEST(AppTest, ASceneRunRemovesTheFoldersOfKilledRunsAndKeepsLiveOnes) {
    std::string const tmp = testsupport::makeTempDir("tmp");
    RunOptions o;
    o.env = {"TMPDIR=" + tmp};
    o.args = {"--state", "felder", "--seconds", "60", "--window", "320", "200"};
    o.signalOnOutput = "Schriftfamilien: ";
    o.signal = SIGKILL;
    RunResult r = runGame(o);
    ASSERT_EQ(r.status, 128 + SIGKILL) << r.err;
    std::vector<std::string> const killed = platform::fs::listDir(tmp);
    ASSERT_EQ(killed.size(), 1u);
    EXPECT_TRUE(contains(r.out, "Spielstaende: " + tmp + "/" + killed[0] + "\n")) << r.out;

    // This process holds a live one.
    std::string const tmpBefore = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    ::setenv("TMPDIR", tmp.c_str(), 1);
    platform::fs::TempDir live("scene");
    if (tmpBefore.empty()) ::unsetenv("TMPDIR");
    else ::setenv("TMPDIR", tmpBefore.c_str(), 1);
    ASSERT_FALSE(live.path().empty());

    o.signalOnOutput.clear();
    o.args = {"--state", "felder", "--headless", "--window", "320", "200"};
    r = runGame(o);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(platform::fs::listDir(tmp), std::vector<std::string>{live.path().substr(tmp.size() + 1)});
}

TEST(AppTest, ShortRunRecordsNoStats) {
    RunOptions o;
    o.args = {"--seconds", "0.3", "--stats", "--novsync", "--window", "320", "200"};
    auto r = runGame(o);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(contains(r.out, "Bildstatistik"));
}

TEST(AppTest, TerminationSignalsEndInAnOrderlyWay) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        RunOptions o;
        o.args = {"--window", "320", "200", "--png", "last.png"};
        o.workDir = testsupport::makeTempDir("work");
        o.signalOnOutput = "Schriftfamilien: ";  // the frame loop is about to start
        o.signal = sig;
        auto r = runGame(o);
        EXPECT_EQ(r.status, 0) << "signal " << sig << ": " << r.err;
        EXPECT_TRUE(platform::fs::isFile(o.workDir + "/last.png")) << "signal " << sig;
    }
}

TEST(AppTest, FirstStartAndStoredGeometry) {
    RunOptions o;
    o.dataHome = testsupport::makeTempDir("data");
    o.args = {"--seconds", "0.2"};
    auto r = runGame(o);
    ASSERT_EQ(r.status, 0) << r.err;
    // The dummy display is 1024x768.
    EXPECT_TRUE(contains(r.out, "Erster Start: Bildschirm 1024×768 → Fenster 942×626\n")) << r.out;
    {
        // 942x626 is below the smallest size worth keeping.
        platform::Prefs settings = platform::openSettings(o.dataHome + "/Tarrowby");
        EXPECT_FALSE(settings.has("window_w"));
        settings.putInt("window_w", 1000);
        settings.putInt("window_h", 680);
        settings.putInt("window_x", 5);
        settings.putInt("window_y", 7);
        ASSERT_TRUE(settings.commit());
    }
    r = runGame(o);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(contains(r.out, "Erster Start"));
    platform::Prefs settings = platform::openSettings(o.dataHome + "/Tarrowby");
    EXPECT_EQ(settings.getInt("window_w", 0), 1000);
    EXPECT_EQ(settings.getInt("window_h", 0), 680);
    EXPECT_FALSE(settings.getBool("window_maximized", true));

    // A stored size just below the limit falls back to the first-start rule.
    settings.putInt("window_h", 679);
    ASSERT_TRUE(settings.commit());
    r = runGame(o);
    EXPECT_TRUE(contains(r.out, "Erster Start"));
}

TEST(AppTest, RunsInARealWindowUnderXvfb) {
    if (!platform::fs::isFile(testsupport::kXvfbRun)) GTEST_SKIP() << "xvfb-run is not installed";
    RunOptions o;
    o.wrapper = testsupport::xvfbRun("-screen 0 1920x1080x24");
    o.env = {"SDL_RENDER_DRIVER=software"};
    o.workDir = testsupport::makeTempDir("work");
    o.args = {"--seconds", "0.5", "--png", "x.png"};
    auto r = runGame(o);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "SDL-Videotreiber: x11\n"));
    EXPECT_TRUE(contains(r.out, "Erster Start: Bildschirm 1920×1080 → Fenster 1000×680\n")) << r.out;
    EXPECT_EQ(pngSize(o.workDir + "/x.png"), std::make_pair(1000, 680));
}

}  // namespace

TEST(AppTest, UnderXvfbOpenGlOnTheCpuGivesWayToTheSoftwareRenderer) {
    if (!platform::fs::isFile(testsupport::kXvfbRun)) GTEST_SKIP() << "xvfb-run is not installed";
    struct Case {
        char const* env;  // an SDL_RENDER_DRIVER entry, or none
        char const* line;
    };
    // Xvfb has no graphics card: its OpenGL is one of Mesa's CPU rasterisers.
    Case const cases[] = {
        {nullptr, "SDL-Renderer: software, VSync AUS — OpenGL rechnet auf der CPU ("},
        {nullptr, "), ohne OpenGL ins Fenster\n"},
        {"SDL_RENDER_DRIVER=opengl", "SDL-Renderer: opengl (beschleunigt), VSync AUS — SDL_RENDER_DRIVER=opengl verlangt\n"},
        {"SDL_RENDER_DRIVER=software",
         "SDL-Renderer: software, VSync AUS — SDL_RENDER_DRIVER=software verlangt, ohne OpenGL ins Fenster\n"},
        // The environment's word on presenting wins over the game's.
        {"SDL_FRAMEBUFFER_ACCELERATION=1", "), über OpenGL ins Fenster\n"},
    };
    for (Case const& c : cases) {
        RunOptions o;
        o.wrapper = testsupport::xvfbRun();
        if (c.env) o.env = {c.env};
        o.args = {"--seconds", "0.3", "--novsync"};
        auto r = runGame(o);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(contains(r.out, c.line)) << r.out;
    }
}

namespace {

// A run under Xvfb in which `script` drives the game, which it starts as "$@".
RunOptions scriptedUnderXvfb(std::string const& script) {
    RunOptions o;
    o.wrapper = testsupport::xvfbRun();
    o.wrapper.insert(o.wrapper.end(), {"/bin/sh", "-c", script, "sh"});
    o.env = {"SDL_RENDER_DRIVER=software"};
    o.workDir = testsupport::makeTempDir("work");
    return o;
}

TEST(AppTest, FunctionKeysUnderXvfb) {
    if (!testsupport::canDriveAWindow()) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    // The game runs as "$@" with its console in files. The script waits for
    // each effect before the next key (a loaded machine may take seconds per
    // step), ends the game with SIGTERM and hands on its console and status.
    std::string const script = testsupport::kScriptedGameStart +
        "xdotool key --window \"$w\" F12 && await 'Bildschirmfoto: ' 1 && "
        "xdotool key --window \"$w\" F12 && await 'Bildschirmfoto: ' 2 && "
        "xdotool key --window \"$w\" F11 && await 'Zustand  ' 1; " +
        testsupport::kScriptedGameEnd;
    RunOptions o = scriptedUnderXvfb(script);
    // A picture of an earlier run is not replaced: the numbers go round it.
    std::ofstream(o.workDir + "/tarrow-shot-2.png") << "an earlier run";
    // The run length only bounds a run whose keys never arrive.
    o.args = {"--seconds", "90", "--window", "400", "300"};
    auto r = runGame(o);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "Bildschirmfoto: tarrow-shot-1.png\n")) << r.out;
    EXPECT_TRUE(contains(r.out, "Bildschirmfoto: tarrow-shot-3.png\n")) << r.out;
    EXPECT_TRUE(contains(r.out, "--- Zustand ---")) << r.out;
    EXPECT_TRUE(contains(r.out, "Zustand  Splash (Stapel 1)\n")) << r.out;
    EXPECT_EQ(pngSize(o.workDir + "/tarrow-shot-1.png"), std::make_pair(400, 300));
    EXPECT_EQ(pngSize(o.workDir + "/tarrow-shot-3.png"), std::make_pair(400, 300));
    std::string earlier;
    platform::fs::readFile(o.workDir + "/tarrow-shot-2.png", &earlier);
    EXPECT_EQ(earlier, "an earlier run");
}

}  // namespace

namespace {

TEST(AppTest, StoredPositionOffEveryDisplayIsCentred) {
    if (!platform::fs::isFile(testsupport::kXvfbRun)) GTEST_SKIP() << "xvfb-run is not installed";
    RunOptions o;
    o.wrapper = testsupport::xvfbRun("-screen 0 1920x1080x24");
    o.env = {"SDL_RENDER_DRIVER=software"};
    o.dataHome = testsupport::makeTempDir("data");
    {
        platform::Prefs settings = platform::openSettings(o.dataHome + "/Tarrowby");
        settings.putInt("window_w", 1100);
        settings.putInt("window_h", 700);
        settings.putInt("window_x", 40000);
        settings.putInt("window_y", 100);
        ASSERT_TRUE(settings.commit());
    }
    o.args = {"--seconds", "0.3"};
    auto r = runGame(o);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "Fensterplatz lag auf keinem Schirm — wieder mittig.\n")) << r.out;
    platform::Prefs settings = platform::openSettings(o.dataHome + "/Tarrowby");
    EXPECT_EQ(settings.getInt("window_w", 0), 1100);
    EXPECT_LT(settings.getInt("window_x", 40000), 1920);
}

TEST(AppTest, EscapeOnTheMainMenuEndsTheProgramInTheUsualWay) {
    if (!testsupport::canDriveAWindow()) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    // The game runs as "$@" without a time limit. Escape goes to its window
    // until it has ended: the first one the splash takes as any key, a later
    // one reaches the menu, the only screen that quits on it.
    char const* script =
        "\"$@\" & pid=$!; "
        "w=$(xdotool search --sync --name '^Tarrowby$' | head -n 1); "
        "xdotool windowfocus --sync \"$w\"; "
        "while kill -0 $pid 2>/dev/null; do xdotool key --window \"$w\" Escape 2>/dev/null; sleep 0.3; done; "
        "wait $pid";
    RunOptions o = scriptedUnderXvfb(script);
    o.args = {"--window", "400", "300", "--png", "end.png"};
    auto r = runGame(o);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "geschrieben: end.png\n")) << r.out;
    EXPECT_FALSE(contains(r.out, "Beim Beenden automatisch gesichert."));
    EXPECT_EQ(pngSize(o.workDir + "/end.png"), std::make_pair(400, 300));
}

}  // namespace

namespace {

// A refused command line ends at once with its line and status 1, before
// the game makes its folder or opens a window.
TEST(AppTest, BadCommandLinesEndWithALineAndStatusOne) {
    std::vector<std::vector<std::string>> const lines = {
        {"--load", "x"},          {"--load"},           {"--load", "-1"},           {"--load", "4"},
        {"--window", "abc", "def"}, {"--window", "0", "0"}, {"--seconds", "abc"},    {"--seconds", "-1"},
        {"--seconds", "nan"},     {"--seconds", "inf"}, {"--seconds", "1e30"}, {"--lang", "xx"},
        {"--lang", ""},           {"--png", ""},        {"--state", ""},
    };
    for (auto const& args : lines) {
        RunOptions o;
        o.dataHome = testsupport::makeTempDir("data");
        o.args = args;
        o.timeoutMs = 30000;
        auto r = runGame(o);
        std::string const shown = args[0] + (args.size() > 1 ? " " + args[1] : std::string());
        EXPECT_EQ(r.status, 1) << shown;
        EXPECT_EQ(r.err.rfind(args[0] + " braucht ", 0), 0u) << shown << ": " << r.err;
        EXPECT_EQ(countLines(r.err, "\n"), 1) << shown << ": " << r.err;
        EXPECT_EQ(r.out, "") << shown;
        EXPECT_TRUE(platform::fs::listDir(o.dataHome).empty()) << shown;
    }
    RunOptions o;
    o.args = {"--load", "x"};
    EXPECT_EQ(runGame(o).err, "--load braucht eine Spielstandnummer (0-2 von Hand, 3 automatisch), nicht \"x\".\n");
    o.args = {"--lang", "xx"};
    EXPECT_EQ(runGame(o).err, "--lang braucht einen bekannten Sprachcode (de, en, fr, es, it, pt, nl, pl, cs, hu, ro, sv, "
                              "da, fi, el, tr, ru, ja, zh, ko, ar, he), nicht \"xx\".\n");
    o.args = {"--png", ""};
    EXPECT_EQ(runGame(o).err, "--png braucht einen Dateinamen, nicht \"\".\n");
}

// An option the game does not know ends the run as a bad value does, with a
// line naming it, before anything is created.
TEST(AppTest, AnUnknownOptionEndsWithALineNamingItAndStatusOne) {
    for (char const* word : {"--bogus", "-play", "spielen"}) {
        RunOptions o;
        o.dataHome = testsupport::makeTempDir("data");
        o.args = {"--play", word, "--seconds", "0.3"};
        o.timeoutMs = 30000;
        auto r = runGame(o);
        EXPECT_EQ(r.status, 1) << word;
        EXPECT_EQ(r.err, std::string("Unbekannte Option: ") + word + " (--help listet die Optionen).\n") << word;
        EXPECT_EQ(r.out, "") << word;
        EXPECT_TRUE(platform::fs::listDir(o.dataHome).empty()) << word;
    }
}

// A picture that was asked for and could not be written fails the run.
TEST(AppTest, APngThatCannotBeWrittenEndsWithStatusOne) {
    RunOptions o;
    o.workDir = testsupport::makeTempDir("work");
    o.args = {"--headless", "--window", "320", "200", "--png", "no/such/folder/out.png"};
    auto r = runGame(o);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(contains(r.err, "PNG liess sich nicht schreiben\n")) << r.err;
}

// The same rule as for a stored size: a window no display can hold is not
// made (16384 x 16384 drew for half a minute without reaching its end).
TEST(AppTest, AWindowSizeNoDisplayCanHoldTakesTheFirstStartSize) {
    RunOptions o;
    o.dataHome = testsupport::makeTempDir("data");
    o.args = {"--window", "16384", "16384", "--seconds", "0.3"};
    o.timeoutMs = 60000;
    auto r = runGame(o);
    ASSERT_EQ(r.status, 0) << r.err;
    // The dummy display is 1024x768.
    EXPECT_TRUE(contains(r.out, "--window 16384 16384: so gross ist kein Bildschirm")) << r.out;
    EXPECT_TRUE(contains(r.out, "Erster Start: Bildschirm 1024×768 → Fenster 942×626\n")) << r.out;
}

// A slot that is not there is not loaded, though it bears a stamp from long
// ago, and no fresh game is played in its place: its exit save would go over
// the automatic slot, which keeps its game.
TEST(AppTest, ALoadOfAnEmptySlotEndsWithStatusOneAndSavesNothing) {
    RunOptions o;
    o.dataHome = testsupport::makeTempDir("data");
    std::string const dir = o.dataHome + "/Tarrowby";
    {
        platform::Prefs saves = platform::openSaves(dir);
        saves.putInt("s1_timestamp", static_cast<int>(std::time(nullptr)) - 5000);
        saves.putBool("s3_exists", true);
        saves.putInt("s3_day_count", 7);
        ASSERT_TRUE(saves.commit());
    }
    o.workDir = testsupport::makeTempDir("work");
    o.args = {"--load", "1", "--seconds", "0.5", "--window", "320", "200", "--png", "out.png"};
    auto r = runGame(o);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(contains(r.err, "Spielstand 1 liess sich nicht laden.\n")) << r.err;
    EXPECT_FALSE(contains(r.out, "Beim Beenden automatisch gesichert.")) << r.out;
    EXPECT_FALSE(platform::fs::isFile(o.workDir + "/out.png"));
    platform::Prefs const saved = platform::openSaves(dir);
    EXPECT_EQ(saved.getInt("s3_day_count", 0), 7);
    EXPECT_FALSE(saved.has("s1_exists"));
}

TEST(AppTest, StoredSizeTheDisplayCannotHoldIsDropped) {
    // 16385 x 700 used to make every start fail until the file was deleted.
    for (auto [w, h] : {std::pair{16385, 700}, {1100, 700}}) {  // the dummy display is 1024x768
        RunOptions o;
        o.dataHome = testsupport::makeTempDir("data");
        {
            platform::Prefs settings = platform::openSettings(o.dataHome + "/Tarrowby");
            settings.putInt("window_w", w);
            settings.putInt("window_h", h);
            settings.putInt("window_x", 2147483600);  // and a position near the end of int
            settings.putInt("window_y", 10);
            ASSERT_TRUE(settings.commit());
        }
        o.args = {"--seconds", "0.2"};
        auto r = runGame(o);
        ASSERT_EQ(r.status, 0) << w << "x" << h << ": " << r.err;
        EXPECT_TRUE(contains(r.out, "Erster Start: Bildschirm 1024×768 → Fenster 942×626\n")) << r.out;
    }
}

TEST(AppTest, UnreadableStoresAreLeftAloneAndReportedOnce) {
    // Unreadable for the game while its folder stays writable. As root the
    // game runs as another user, since root reads any file.
    bool root = ::geteuid() == 0;
    if (root && !platform::fs::isFile("/usr/bin/setpriv")) GTEST_SKIP() << "setpriv is not installed";
    RunOptions o;
    o.dataHome = testsupport::makeTempDir("data");
    o.cacheHome = testsupport::makeTempDir("cache");
    o.workDir = testsupport::makeTempDir("work");
    std::string dir = o.dataHome + "/Tarrowby";
    {
        platform::Prefs settings = platform::openSettings(dir);
        settings.putFloat("music_volume", 0.5f);
        settings.putInt("window_w", 1000);
        settings.putInt("window_h", 680);
        ASSERT_TRUE(settings.commit());
        platform::Prefs saves = platform::openSaves(dir);
        saves.putBool("s0_exists", true);
        ASSERT_TRUE(saves.commit());
    }
    std::string settingsBefore, savesBefore;
    platform::fs::readFile(dir + "/settings.dat", &settingsBefore);
    platform::fs::readFile(dir + "/saves.dat", &savesBefore);
    for (std::string const& d : {o.dataHome, dir, o.cacheHome, o.workDir}) ::chmod(d.c_str(), 0777);
    for (char const* f : {"/settings.dat", "/saves.dat"}) ::chmod((dir + f).c_str(), root ? 0600 : 0000);
    if (root) {
        ::chmod(testsupport::tempRoot().c_str(), 0711);
        o.wrapper = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        o.env = {"SDL_VIDEODRIVER=dummy"};
    }
    o.args = {"--play", "--seconds", "0.3", "--window", "1000", "700"};
    auto r = runGame(o);
    if (root) ::chmod(testsupport::tempRoot().c_str(), 0700);
    for (char const* f : {"/settings.dat", "/saves.dat"}) ::chmod((dir + f).c_str(), 0600);
    // The game played could not be saved at exit: the warning, then status 1.
    ASSERT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(contains(r.err, "Warnung: Spielstand 0 ließ sich nicht speichern")) << r.err;
    std::string const tail = " laesst sich nicht lesen — die Datei bleibt unberuehrt, in diesem Lauf wird nichts darin "
                             "gespeichert.\n";
    EXPECT_EQ(countLines(r.err, dir + "/settings.dat" + tail), 1) << r.err;
    EXPECT_EQ(countLines(r.err, dir + "/saves.dat" + tail), 1) << r.err;
    std::string settingsAfter, savesAfter;
    platform::fs::readFile(dir + "/settings.dat", &settingsAfter);
    platform::fs::readFile(dir + "/saves.dat", &savesAfter);
    EXPECT_EQ(settingsAfter, settingsBefore);
    EXPECT_EQ(savesAfter, savesBefore);
}

}  // namespace

namespace {

TEST(AppTest, AForcedLanguageWinsOverTheStoredOneAndIsStoredWhenTheSettingsClose) {
    if (!testsupport::canDriveAWindow()) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    // The game opens on the settings screen; the script waits for it, closes
    // it with Escape, waits for the play screen and ends the game.
    std::string const script = testsupport::kScriptedGameStart +
        "xdotool key --window \"$w\" F11 && await 'Zustand  Settings (Stapel 2)' 1 && "
        "xdotool key --window \"$w\" Escape F11 && await 'Zustand  Playing (Stapel 1)' 1; " +
        testsupport::kScriptedGameEnd;
    RunOptions o = scriptedUnderXvfb(script);
    o.dataHome = testsupport::makeTempDir("data");
    {
        platform::Prefs settings = platform::openSettings(o.dataHome + "/Tarrowby");
        settings.putString("language", "de");
        ASSERT_TRUE(settings.commit());
    }
    o.args = {"--lang", "en", "--state", "einstellungen", "--seconds", "90", "--window", "400", "300"};
    auto r = runGame(o);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "Zustand  Playing (Stapel 1)\n")) << r.out;
    EXPECT_TRUE(contains(r.out, "  Spring  ")) << "the season in English: " << r.out;
    EXPECT_EQ(platform::openSettings(o.dataHome + "/Tarrowby").getString("language", ""), "en");
}

}  // namespace
