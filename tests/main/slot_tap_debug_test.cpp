// The slot screen's tap line through the real binary: with TARROW_DEBUG_TAP
// set, every finger that goes down in the slot list names the hand row it
// landed on, or -1; fingers in the backup list and its dialog print nothing.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/fs.h"
#include "platform/kv_store.h"
#include "support/run_binary.h"
#include "support/temp_home.h"

namespace {

using testsupport::RunOptions;
using testsupport::canDriveAWindow;

// The load-mode screen at 1280 x 720 (the layout of the screen's own tests).
constexpr int kRowX = 700;
int rowMiddle(int j) { return static_cast<int>(189.0f + 82.8f * static_cast<float>(j)); }
constexpr int kBackupsX = 870;
constexpr int kAllBackupsY = 520;
constexpr int kListRowY = 106;                      // the first backup row
constexpr int kCancelX = 640, kCancelY = 448;       // the restore dialog's cancel button

int count(std::string const& text, std::string const& part) {
    int n = 0;
    for (std::size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + part.size())) ++n;
    return n;
}

// A game in slot 0 with one backup on disk, so that its list has a row to
// tap; the run loads it, as a scene run without a slot keeps to saves of
// its own.
std::string dataHomeWithABackup() {
    std::string const home = testsupport::makeTempDir("data");
    std::string const dir = home + "/Tarrowby/slot_backups/slot_0";
    EXPECT_TRUE(platform::fs::ensureDir(dir));
    std::ofstream(dir + "/1700000000000_4_save.bak") << "# Sicherung\ns0_exists=true\ns0_day_count=4\n";
    platform::Prefs saves = platform::openSaves(home + "/Tarrowby");
    saves.putBool("s0_exists", true);
    saves.putInt("s0_day_count", 4);
    EXPECT_TRUE(saves.commit());
    return home;
}

TEST(SlotTapDebugTest, EveryFingerDownInTheSlotListPrintsItsRow) {
    if (!canDriveAWindow()) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    // A state report after a press shows the frame loop has taken it in
    // (and has drawn the frame after it before the next press arrives), also
    // for presses that print nothing.
    std::string clicks;
    int reports = 0;
    auto click = [&](int x, int y) {
        clicks += "xdotool mousemove --window \"$w\" " + std::to_string(x) + " " + std::to_string(y) + " click 1 && ";
    };
    auto key = [&](char const* name) { clicks += std::string("xdotool key --window \"$w\" ") + name + " && "; };
    auto settle = [&] {
        key("F11");
        clicks += "await 'Zustand  ' " + std::to_string(++reports) + " && ";
    };
    settle();
    click(kRowX, rowMiddle(3));  // the empty automatic row: -1
    settle();
    click(kRowX, 110);  // the title: -1
    settle();
    click(640, kAllBackupsY);  // all backups: -1, the list opens
    settle();
    click(400, kListRowY);  // the restore dialog opens
    settle();
    click(kCancelX, kCancelY);  // and closes
    settle();
    key("Escape");  // the list closes
    settle();
    click(kBackupsX, rowMiddle(0));  // row 0's backups button: 0
    settle();
    click(400, kListRowY);
    settle();
    key("Escape");
    key("Escape");
    settle();
    click(kRowX, rowMiddle(1));  // row 1: 1, a new game starts there
    settle();

    std::string const script =
        testsupport::kScriptedGameStart + "xdotool mousemove --window \"$w\" 20 20 && " +
        clicks + testsupport::kScriptedGameEnd;
    RunOptions o;
    o.wrapper = testsupport::scriptUnderXvfb(script);
    o.env = {"SDL_RENDER_DRIVER=software", "TARROW_DEBUG_TAP=1"};
    o.workDir = testsupport::makeTempDir("work");
    o.dataHome = dataHomeWithABackup();
    // The run length only bounds a run whose presses never arrive.
    o.args = {"--load", "0", "--state", "laden", "--seconds", "120", "--window", "1280", "720"};
    auto const r = testsupport::runGame(o);
    ASSERT_EQ(r.status, 0) << r.err;

    std::string const expected =
        "[TAP] Finger auf Platz -1\n[TAP] Finger auf Platz -1\n[TAP] Finger auf Platz -1\n"
        "[TAP] Finger auf Platz 0\n[TAP] Finger auf Platz 1\n";
    std::string taps;
    for (std::size_t pos = r.out.find("[TAP]"); pos != std::string::npos; pos = r.out.find("[TAP]", pos + 1))
        taps += r.out.substr(pos, r.out.find('\n', pos) + 1 - pos);
    EXPECT_EQ(taps, expected) << r.out;
    EXPECT_EQ(count(r.out, "Zustand  SlotSelect (Stapel 2)"), reports - 1) << r.out;
    EXPECT_EQ(count(r.out, "Zustand  Playing (Stapel 1)"), 1) << "row 1 started a game: " << r.out;
}

}  // namespace
