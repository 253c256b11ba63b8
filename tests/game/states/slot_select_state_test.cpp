// The save slot screen at 1280 x 720 (its unit s is 7.2) over a grey stand-in
// for the screen below. Load mode: the panel 540 x 601.2 at (370, 59.4), rows
// 511.2 x 72 from (384.4, 153), one every 82.8; each row's backups button
// (36 square) at x 852.4 and its delete button at x 812.8, 18 below the row's
// top; all backups at y 484.2, the close button at y 567, 43.2 high. Save
// mode: the panel at y 124.2, rows from y 253.8, delete buttons at x 852.4,
// the close button at y 502.2.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/strings.h"
#include "game/player.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "platform/fs.h"
#include "platform/kv_store.h"
#include "play_screen_probes.h"
#include "support/blocked_store.h"
#include "support/temp_home.h"

namespace {

constexpr int kW = 1280, kH = 720;
constexpr std::uint32_t kGrey = 0xff808080u;
constexpr std::uint32_t kPanel = 0xff0c1408u;
constexpr std::uint32_t kInfo = 0xffffe650u;
constexpr std::uint32_t kFailure = 0xffdc5a3cu;

// Load mode.
float rowTop(int j) { return 153.0f + 82.8f * static_cast<float>(j); }
float rowMiddle(int j) { return rowTop(j) + 36.0f; }
constexpr float kRowTapX = 700.0f;
constexpr float kDeleteX = 830.8f;
constexpr float kBackupsX = 870.4f;
constexpr float kAllBackupsY = 520.2f;
constexpr float kBackY = 588.6f;
// Save mode.
float saveRowTop(int j) { return 253.8f + 82.8f * static_cast<float>(j); }
float saveRowMiddle(int j) { return saveRowTop(j) + 36.0f; }
constexpr float kSaveDeleteX = 870.4f;
constexpr float kSaveBackY = 523.8f;
// The backup list: rows 835.2 x 54 from (222.4, 79.2), one every 58.32; the
// list area ends at 669.6; thumbnails 81 x 39.6 at x 969.4, 7.2 below a
// row's top; the close button 28.8 square at (1036, 39.6).
float listRowTop(int i) { return 79.2f + 58.32f * static_cast<float>(i); }
float listRowMiddle(int i) { return listRowTop(i) + 27.0f; }
constexpr float kListCloseX = 1050.0f, kListCloseY = 54.0f;
// The restore dialog: targets 273.6 x 66.96 at y 333.216 from x 218.8, one
// every 280.8; the cancel button below them at y 414.576.
float targetMiddle(int i) { return 355.6f + 280.8f * static_cast<float>(i); }
constexpr float kTargetY = 366.7f;
constexpr float kRestoreCancelY = 448.0f;
// The delete dialog: 648 x 302.4 at (316, 208.8); cancel and delete 306 x
// 66.528 at y 437.472, x 326.8 and 640.
constexpr float kDialogCancelX = 479.8f, kDialogDeleteX = 793.0f, kDialogButtonY = 470.7f;

class Below : public game::GameState {
public:
    void update(float) override {}
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        paint.color = kGrey;
        // Larger than any view: a thumbnail draws the stack scaled down.
        canvas.drawRect(0.0f, 0.0f, 4000.0f, 4000.0f, paint);
    }
    bool onTouch(input::MotionEvent const&) override { return true; }
    char const* name() const override { return "Below"; }
};

std::uint32_t at(std::vector<std::uint32_t> const& px, float x, float y) {
    return gfxtest::at(px, kW, static_cast<int>(x), static_cast<int>(y));
}

// A filled picture of w x h in one colour.
void writePicture(std::string const& path, std::uint32_t colour, int w = 32, int h = 18) {
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(w, h));
    ASSERT_TRUE(bitmap);
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        canvas.drawColor(colour);
    }
    ASSERT_TRUE(bitmap->writePng(path));
}

// The first and last column of the box holding a pixel that stands out from
// the background bg.
std::pair<int, int> inkColumns(std::vector<std::uint32_t> const& px, std::uint32_t bg, int x0, int y0, int x1,
                               int y1) {
    int first = -1, last = -1;
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y)
            if (gfxtest::channelDiff(gfxtest::at(px, kW, x, y), bg) > 48) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

// A text the screen should show: drawn alone on its background, it gives the
// same pixels in its box as on the screen.
struct TextProbe {
    std::string text;
    float x, baseline, size;
    int align;
    std::uint32_t colour, bg;
    int x0, y0, x1, y1;  // the box compared
    std::uint32_t shadow = 0;  // drawn first, 2.88 px right and down, when not 0
};

void expectText(std::vector<std::uint32_t> const& px, TextProbe const& p) {
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kW, kH));
    ASSERT_TRUE(bitmap);
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        canvas.drawColor(p.bg);
        gfx::Paint paint;
        paint.textSize = p.size;
        paint.align = p.align;
        if (p.shadow) {
            paint.color = p.shadow;
            canvas.drawText(p.text, p.x + 2.88f, p.baseline + 2.88f, paint);
        }
        paint.color = p.colour;
        paint.align = p.align;
        canvas.drawText(p.text, p.x, p.baseline, paint);
    }
    std::vector<std::uint32_t> const reference = bitmap->readPixels();
    ASSERT_GE(inkColumns(reference, p.bg, p.x0, p.y0, p.x1, p.y1).first, 0) << p.text << ": the box misses the text";
    // The count and the box of the pixels that differ, to find them.
    int differing = 0;
    int left = kW, top = kH, right = -1, bottom = -1;
    for (int y = p.y0; y < p.y1; ++y)
        for (int x = p.x0; x < p.x1; ++x) {
            if (gfxtest::channelDiff(gfxtest::at(px, kW, x, y), gfxtest::at(reference, kW, x, y)) <= 24) continue;
            ++differing;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    EXPECT_EQ(differing, 0) << p.text << ": differs in (" << left << ", " << top << ")-(" << right << ", " << bottom
                            << ")";
}

void expectTexts(std::vector<std::uint32_t> const& px, std::vector<TextProbe> const& probes) {
    for (TextProbe const& p : probes) expectText(px, p);
}

int iy(float y) { return static_cast<int>(y); }

struct SlotScreenTest : ::testing::Test {
    gfxtest::Env env;
    std::string dataDir = testsupport::makeTempDir("data");
    game::GameView view{dataDir, nullptr};

    void SetUp() override {
        ASSERT_TRUE(env.renderer);
        i18n::forceLanguage("de");
        view.onResize(static_cast<float>(kW), static_cast<float>(kH));
        game::SoundManagerProbe::holdStill(view.soundManager);
        view.states.push(std::make_unique<Below>());
    }

    void open(bool saveMode) {
        view.states.push(game::makeSlotSelectState(view, saveMode));
        draw();
    }
    std::string top() const { return view.states.top() ? view.states.top()->name() : "-"; }
    std::vector<std::string> sounds() { return game::SoundManagerProbe::playing(view.soundManager); }
    void silence() { game::SoundManagerProbe::silence(view.soundManager); }
    void tap(float x, float y) {
        view.onTouch(input::MotionEvent(0, x, y));
        view.onTouch(input::MotionEvent(1, x, y));
    }
    // Draws a frame, which lays the screen out for the next touch.
    std::vector<std::uint32_t> draw(char const* keepAs = nullptr) {
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(kW, kH));
        if (!bitmap) return {};
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            gfx::Paint paint;
            view.draw(canvas, paint);
        }
        if (keepAs) gfxtest::keepPicture(*bitmap, keepAs);
        return bitmap->readPixels();
    }
    std::string lastBanner() const { return view.hud.banners.empty() ? "" : view.hud.banners.back().text; }
    std::uint32_t lastBannerColour() const { return view.hud.banners.empty() ? 0 : view.hud.banners.back().colour; }

    // A real save of the running game on day `day`.
    void save(int slot, int day, std::string const& name, float dayTimer = 700.0f) {
        view.hud.day = day;
        ASSERT_TRUE(view.saveManager.save(view, dayTimer, slot, name));
    }
    // Only the entries the rows read.
    void fakeSave(int slot, std::string const& name, int day) {
        std::string const p = "s" + std::to_string(slot) + "_";
        platform::Prefs& store = view.saveManager.store();
        store.putBool(p + "exists", true);
        store.putString(p + "name", name);
        store.putString(p + "date", "0" + std::to_string(slot + 1) + ".02.2030 10:0" + std::to_string(slot));
        store.putInt(p + "day_count", day);
        ASSERT_TRUE(store.commit());
    }
    // A backup file of the slot written by hand, with a picture when colour
    // is not 0.
    std::string writeBackup(int slot, long long ms, int day, std::string const& reason, std::string const& body,
                            std::uint32_t colour = 0) {
        std::string const stem = view.saveManager.backups.slotDir(slot) + "/" + std::to_string(ms) + "_" +
                                 std::to_string(day) + "_" + reason;
        std::ofstream(stem + ".bak") << "# Sicherung\n" << body;
        if (colour) writePicture(stem + ".png", colour);
        return stem;
    }
    static std::string coinsAndGear(int slot, int coins, std::string const& gear = "") {
        std::string const p = "s" + std::to_string(slot) + "_";
        return p + "exists=true\n" + p + "inventory=WOOD,12|COIN," + std::to_string(coins) + "\n" + p +
               "equipment=" + gear + "\n";
    }
};


TEST_F(SlotScreenTest, LoadModeShowsFourRowsWithTheFurthestHandSlotToContinue) {
    // Slots 1 and 2 tie on day 9: the lower one is offered; the automatic
    // slot is further on but never offered.
    fakeSave(1, "", 9);
    fakeSave(2, "Zweiter", 9);
    fakeSave(3, "egal", 20);
    writeBackup(0, 1000, 1, "save", "");
    writeBackup(3, 2000, 1, "save", "");
    silence();
    open(false);
    EXPECT_EQ(top(), "SlotSelect");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_open"});
    std::vector<std::uint32_t> const px = draw("slots_load.png");
    ASSERT_FALSE(px.empty());

    EXPECT_LE(gfxtest::channelDiff(at(px, 5, 5), gfxtest::over(0xdc081206u, kGrey)), 2) << "the dim";
    EXPECT_EQ(at(px, 366, 300), at(px, 5, 5)) << "left of the panel";
    EXPECT_EQ(at(px, 370, 300), 0xff508232u) << "its border";
    EXPECT_EQ(at(px, 600, 63), kPanel) << "the panel from y 59.4";
    EXPECT_EQ(at(px, 600, 69), 0xff64b437u) << "its accent strip";
    EXPECT_EQ(at(px, 600, 640), kPanel) << "down to y 660.6";
    EXPECT_EQ(at(px, 600, 664), at(px, 5, 5));

    std::uint32_t const emptyFill = gfxtest::over(0x5019230fu, kPanel);
    std::uint32_t const fills[] = {emptyFill, 0xff203a26u, 0xff1c341cu, 0xff1c341cu};
    std::uint32_t const boxes[] = {gfxtest::over(0x3c1e2814u, emptyFill), 0xff234123u, 0xff234123u, 0xff234123u};
    for (int j = 0; j < 4; ++j) {
        EXPECT_LE(gfxtest::channelDiff(at(px, 790, rowTop(j) + 64), fills[j]), 2) << j;
        EXPECT_LE(gfxtest::channelDiff(at(px, 395, rowTop(j) + 64), boxes[j]), 2) << j;
        EXPECT_LE(gfxtest::channelDiff(at(px, 856, rowTop(j) + 20), gfxtest::over(0xa0192d46u, fills[j])), 2)
            << "every row has its backups button: " << j;
        bool const deletable = j == 1 || j == 2;
        EXPECT_EQ(gfxtest::channelDiff(at(px, 816, rowTop(j) + 20), gfxtest::over(0xa05a1914u, fills[j])) <= 2,
                  deletable)
            << j;
    }
    EXPECT_EQ(at(px, 640, rowTop(1) + 1), 0xff64c850u) << "the highlighted row's broad border";
    EXPECT_EQ(at(px, 640, rowTop(2) + 1), 0xff4b9b4bu);
    EXPECT_EQ(at(px, 640, rowTop(2) + 3), 0xff1c341cu) << "a thinner one";

    std::uint32_t const hl = 0xff203a26u, used = 0xff1c341cu;
    expectTexts(px, {
        {"💾  Spielstand wählen", 391.6f, 117.0f, 36.0f, 0, 0xff9bd755u, kPanel, 375, 76, 900, 136, 0x320a2805u},
        {"Neues Spiel starten", 485.2f, rowTop(0) + 44.64f, 24.48f, 0, 0xff6e8250u, emptyFill, 480,
         iy(rowTop(0)) + 20, 800, iy(rowTop(0)) + 52},
        {"Tag 9", 485.2f, rowTop(1) + 28.8f, 27.36f, 0, 0xffdcd2b4u, hl, 480, iy(rowTop(1)) + 4, 660,
         iy(rowTop(1)) + 33},
        {"▶ Weiterspielen", 809.2f, rowTop(1) + 25.2f, 17.28f, 2, 0xff64dc50u, hl, 662, iy(rowTop(1)) + 5, 811,
         iy(rowTop(1)) + 31},
        {"02.02.2030 10:01", 485.2f, rowTop(1) + 54.0f, 20.16f, 0, 0xff82b478u, hl, 480, iy(rowTop(1)) + 37, 800,
         iy(rowTop(1)) + 62},
        {"Zweiter", 485.2f, rowTop(2) + 28.8f, 27.36f, 0, 0xffdcd2b4u, used, 480, iy(rowTop(2)) + 4, 800,
         iy(rowTop(2)) + 33},
        {"Auto-Speichern", 485.2f, rowTop(3) + 28.8f, 27.36f, 0, 0xffdcd2b4u, used, 480, iy(rowTop(3)) + 4, 800,
         iy(rowTop(3)) + 33},
        {"🛡  Alle Sicherungen (2)", 398.8f, 484.2f + 44.64f, 27.36f, 0, 0xffe6be5au, 0xff121c28u, 390, 492, 890,
         550},
        {"↩  Zurück", 640.0f, 567.0f + 29.376f, 21.6f, 1, 0xffc8dcaau, 0xff1e2d16u, 390, 570, 890, 606},
    });
    // The automatic row empty, and a save that no row offers to continue.
    view.saveManager.deleteSlot(3);
    view.saveManager.deleteSlot(1);
    view.saveManager.deleteSlot(2);
    fakeSave(0, "Hof", 2);
    std::vector<std::uint32_t> const later = draw();
    EXPECT_EQ(at(later, 790, rowTop(0) + 64), hl) << "the only save is offered";
    expectText(later, {"Automatisch — noch leer", 485.2f, rowTop(3) + 44.64f, 24.48f, 0, 0xff6e8250u, emptyFill, 480,
                       iy(rowTop(3)) + 20, 800, iy(rowTop(3)) + 52});
}

// The all-backups count is taken again only when the backups changed, and
// then at once: an autosave of the game below, made while the screen is
// open, shows in the next frame.
TEST_F(SlotScreenTest, TheAllBackupsCountFollowsASaveMadeWhileTheScreenIsOpen) {
    // A save backs up what the slot held before it.
    save(1, 3, "Erster");
    save(1, 3, "Erster");
    ASSERT_EQ(view.saveManager.backups.listAllBackups().size(), 1u);
    open(false);
    auto box = [&](std::vector<std::uint32_t> const& px) {
        std::vector<std::uint32_t> out;
        for (int y = 492; y < 550; ++y)
            for (int x = 390; x < 890; ++x) out.push_back(at(px, x, y));
        return out;
    };
    std::vector<std::uint32_t> const one = box(draw());
    EXPECT_EQ(box(draw()), one) << "nothing changed, the same count";
    std::uint64_t const before = view.saveManager.backups.changes();
    save(1, 4, "Erster");
    EXPECT_GT(view.saveManager.backups.changes(), before);
    std::vector<std::uint32_t> const two = box(draw());
    EXPECT_NE(two, one) << "the count moved from 1 to 2";
    std::vector<game::BackupInfo> const all = view.saveManager.backups.listAllBackups();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(view.saveManager.backups.remove(all.back()));
    EXPECT_EQ(box(draw()), one) << "back to 1 after a removal";
}

TEST_F(SlotScreenTest, SaveModeShowsTheHandSlotsAndTheRunningGame) {
    view.hud.day = 3;
    view.player->inventory.clear();
    view.player->addItem(game::ItemType::COIN, 250);
    fakeSave(0, "Hof", 4);
    fakeSave(3, "Auto", 5);
    open(true);
    std::vector<std::uint32_t> const px = draw("slots_save.png");
    EXPECT_EQ(at(px, 600, 128), kPanel) << "the panel from y 124.2";
    EXPECT_EQ(at(px, 600, 590), kPanel) << "down to y 595.8";
    EXPECT_EQ(at(px, 600, 599), at(px, 5, 5));
    EXPECT_EQ(at(px, 790, saveRowTop(0) + 64), 0xff1c341cu) << "saved, never highlighted in save mode";
    EXPECT_LE(gfxtest::channelDiff(at(px, 874, saveRowTop(0) + 20), gfxtest::over(0xa05a1914u, 0xff1c341cu)), 2)
        << "its delete button where the backups button would be";
    EXPECT_EQ(at(px, 836, saveRowTop(0) + 20), 0xff1c341cu) << "no backups button";
    EXPECT_EQ(at(px, 600, saveRowTop(3) - 5), kPanel);
    EXPECT_EQ(at(px, 600, saveRowTop(3) + 5), 0xff1e2d16u) << "three rows, then the close button";
    EXPECT_EQ(at(px, 600, 555), kPanel) << "and no button for all backups";

    std::uint32_t const emptyFill = gfxtest::over(0x5019230fu, kPanel);
    expectTexts(px, {
        {"💾  Spielstand speichern", 391.6f, 181.8f, 36.0f, 0, 0xff9bd755u, kPanel, 375, 140, 900, 200, 0x320a2805u},
        {"Aktueller Stand:  Tag 3  ·  250G", 640.0f, 236.52f, 23.04f, 1, 0xffdcc864u, kPanel, 380, 214, 900, 244},
        {"Hof", 485.2f, saveRowTop(0) + 28.8f, 27.36f, 0, 0xffdcd2b4u, 0xff1c341cu, 480, iy(saveRowTop(0)) + 4, 800,
         iy(saveRowTop(0)) + 33},
        {"Hier speichern", 485.2f, saveRowTop(1) + 44.64f, 24.48f, 0, 0xff6e8250u, emptyFill, 480,
         iy(saveRowTop(1)) + 20, 800, iy(saveRowTop(1)) + 52},
    });

    // Closing: the close button, Escape and Back.
    silence();
    tap(640.0f, kSaveBackY);
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    for (int key : {input::kKeyEscape, input::kKeyBack}) {
        open(true);
        EXPECT_FALSE(view.onKeyDown(input::kKeyEnter));
        EXPECT_TRUE(view.onKeyDown(key));
        EXPECT_EQ(top(), "Below") << key;
    }
}

TEST_F(SlotScreenTest, SavingIntoASlotNamesItByDayAndCoinsAndCloses) {
    view.hud.day = 6;
    view.player->inventory.clear();
    view.player->addItem(game::ItemType::COIN, 40);
    view.saveSlot = 0;
    open(true);
    silence();
    tap(kRowTapX, saveRowMiddle(2));
    EXPECT_EQ(view.saveSlot, 2);
    game::SlotInfo const info = view.saveManager.slotInfo(2);
    EXPECT_TRUE(info.exists);
    EXPECT_EQ(info.name, "Tag 6  ·  40G");
    EXPECT_TRUE(platform::openSaves(dataDir).getBool("s2_exists", false)) << "committed";
    EXPECT_EQ(sounds(), std::vector<std::string>{"complete"});
    EXPECT_EQ(lastBanner(), "💾 Gespeichert");
    EXPECT_EQ(lastBannerColour(), kInfo);
    EXPECT_EQ(top(), "Below");

    // A commit that fails leaves the screen open with the failure shown.
    ASSERT_TRUE(platform::fs::ensureDir(view.saveManager.savePath() + ".tmp/blocked"));
    open(true);
    silence();
    view.hud.banners.clear();
    testing::internal::CaptureStderr();
    tap(kRowTapX, saveRowMiddle(1));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(view.saveSlot, 2) << "the game stays in the row it played in";
    ASSERT_EQ(view.hud.banners.size(), 1u);
    EXPECT_EQ(lastBanner(), "⚠ Speichern fehlgeschlagen!");
    EXPECT_EQ(lastBannerColour(), kFailure);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(top(), "SlotSelect");
}

// An F2 save into another game's row that is refused (that game's backup
// cannot be written) leaves the game in the row it played in: F5 saves on
// there, the other game stays, and F9 reads the game's own row back.
TEST_F(SlotScreenTest, ARefusedSaveIntoAnotherGamesRowLeavesTheGameInItsOwn) {
    view.saveSlot = 2;
    view.player->addItem(game::ItemType::COIN, 40);
    ASSERT_TRUE(view.saveManager.saveGame(view, 700.0f, game::SaveKind::ByHand));
    std::string const ours = view.gameId;
    fakeSave(0, "Anderes Spiel", 7);
    ASSERT_TRUE(testsupport::blockSlotBackups(dataDir, 0));
    open(true);
    testing::internal::CaptureStderr();
    tap(kRowTapX, saveRowMiddle(0));
    std::string const err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("slot_backups/slot_0"), std::string::npos) << err;
    EXPECT_EQ(lastBanner(), "⚠ Speichern fehlgeschlagen!");
    EXPECT_EQ(top(), "SlotSelect");
    EXPECT_EQ(view.saveSlot, 2);
    EXPECT_EQ(view.quickLoadSlot(), 2);

    view.player->addItem(game::ItemType::COIN, 5);
    int const coins = view.player->itemCount(game::ItemType::COIN);
    ASSERT_TRUE(view.saveManager.saveGame(view, 800.0f, game::SaveKind::ByHand)) << "F5";
    EXPECT_EQ(platform::openSaves(dataDir).getString("s0_name", ""), "Anderes Spiel");
    EXPECT_EQ(platform::openSaves(dataDir).getString("s2_game_id", ""), ours);
    ASSERT_TRUE(view.loadSavedGame(view.quickLoadSlot())) << "F9";
    EXPECT_EQ(view.gameId, ours);
    EXPECT_EQ(view.player->itemCount(game::ItemType::COIN), coins);
}

// A save named by its day and coins keeps the German name in the store and
// shows it in the language in use; a name given stays as given.
TEST_F(SlotScreenTest, ADefaultNameShowsInTheLanguageInUseAndAGivenOneAsGiven) {
    view.player->inventory.clear();
    view.player->addItem(game::ItemType::COIN, 40);
    save(0, 6, "");
    save(1, 2, "Mauerprobe");
    EXPECT_EQ(view.saveManager.slotInfo(0).name, "Tag 6  \u00b7  40G");
    i18n::forceLanguage("en");
    gfx::setTextReport(true);
    open(false);
    gfx::beginOverflowFrame();
    std::vector<std::uint32_t> const px = draw();
    gfx::endOverflowFrame();
    gfx::setTextReport(false);
    std::vector<std::string> const german(gfx::untranslatedLastFrame().begin(), gfx::untranslatedLastFrame().end());
    EXPECT_TRUE(german.empty()) << german.front();
    std::uint32_t const hl = 0xff203a26u, used = 0xff1c341cu;
    expectTexts(px, {
        {"Day 6  \u00b7  40G", 485.2f, rowTop(0) + 28.8f, 27.36f, 0, 0xffdcd2b4u, hl, 480, iy(rowTop(0)) + 4, 660,
         iy(rowTop(0)) + 33},
        {"Mauerprobe", 485.2f, rowTop(1) + 28.8f, 27.36f, 0, 0xffdcd2b4u, used, 480, iy(rowTop(1)) + 4, 800,
         iy(rowTop(1)) + 33},
    });
    EXPECT_EQ(view.saveManager.slotInfo(0).name, "Tag 6  \u00b7  40G") << "the store keeps its name";
}

TEST_F(SlotScreenTest, LoadModeRowsLoadStartOrExplain) {
    save(1, 12, "Hof", 1234.0f);
    std::string stored;
    ASSERT_TRUE(platform::fs::readFile(view.saveManager.savePath(), &stored));

    // The empty automatic slot only says so.
    open(false);
    silence();
    tap(kRowTapX, rowMiddle(3));
    EXPECT_EQ(lastBanner(), "Dieser Platz ist leer.");
    EXPECT_EQ(lastBannerColour(), kInfo);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(top(), "SlotSelect");

    // A used slot is loaded into a fresh game and played; the new play screen
    // goes on from the saved time of day and replays the time away from there.
    view.hud.day = 30;
    tap(kRowTapX, rowMiddle(1));
    EXPECT_EQ(top(), "Playing");
    EXPECT_EQ(view.states.size(), 1) << "the whole stack was replaced";
    EXPECT_EQ(view.saveSlot, 1);
    EXPECT_EQ(view.hud.day, 12);
    EXPECT_EQ(sounds(), std::vector<std::string>{"complete"});
    view.update(0.01f);
    EXPECT_GE(view.timeOfDay, 1234.01f) << "the saved clock";
    EXPECT_LT(view.timeOfDay, 1294.0f) << "the saved clock and the seconds since the save";

    // An empty hand slot starts a new game there and writes nothing.
    view.states.push(game::makeSlotSelectState(view, false));
    draw();
    silence();
    tap(kRowTapX, rowMiddle(2));
    EXPECT_EQ(top(), "Playing");
    EXPECT_EQ(view.states.size(), 1);
    EXPECT_EQ(view.saveSlot, 2);
    EXPECT_EQ(view.hud.day, 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"complete"});
    EXPECT_FALSE(view.saveManager.hasSave(2));
    view.update(0.01f);
    EXPECT_NEAR(view.timeOfDay, 600.01f, 0.001f) << "a new game starts its day at 600 s, whatever was played before";
    std::string after;
    ASSERT_TRUE(platform::fs::readFile(view.saveManager.savePath(), &after));
    EXPECT_EQ(after, stored) << "the store was not written";
}

TEST_F(SlotScreenTest, TwoTapsOnTheDeleteButtonWithinThreeSecondsDelete) {
    fakeSave(0, "Eins", 2);
    fakeSave(1, "Zwei", 3);
    open(false);
    struct Step {
        char const* what;
        std::function<void()> act;
        int armed;  // the row drawn armed, -1 none
        bool slot0, slot1;
        char const* sound;
    };
    Step const steps[] = {
        {"first tap arms", [&] { tap(kDeleteX, rowMiddle(0)); }, 0, true, true, "btn_click"},
        {"3 s later it is still armed", [&] { view.update(3.0f); }, 0, true, true, nullptr},
        {"then it expires", [&] { view.update(0.02f); }, -1, true, true, nullptr},
        {"so the next tap only arms", [&] { tap(kDeleteX, rowMiddle(0)); }, 0, true, true, "btn_click"},
        {"another row's button moves the arm", [&] { tap(kDeleteX, rowMiddle(1)); }, 1, true, true, "btn_click"},
        {"a tap on a row disarms", [&] { tap(kRowTapX, rowMiddle(3)); }, -1, true, true, nullptr},
        {"arm again", [&] { tap(kDeleteX, rowMiddle(0)); }, 0, true, true, "btn_click"},
        {"the backups button leaves the arm", [&] { tap(kBackupsX, rowMiddle(2)); view.onKeyDown(input::kKeyEscape); },
         0, true, true, nullptr},
        {"the second tap within 3 s deletes", [&] { view.update(2.9f); tap(kDeleteX, rowMiddle(0)); }, -1, false,
         true, "ui_close"},
    };
    for (Step const& step : steps) {
        silence();
        step.act();
        std::vector<std::uint32_t> const px = draw();
        for (int j = 0; j < 2; ++j) {
            bool const used = j == 0 ? step.slot0 : step.slot1;
            std::uint32_t const fill = step.armed == j ? 0xff500f0fu
                                                        : (used ? (j == 1 ? 0xff203a26u : 0xff1c341cu)
                                                                : gfxtest::over(0x5019230fu, kPanel));
            EXPECT_LE(gfxtest::channelDiff(at(px, 790, rowTop(j) + 64), fill), 1) << step.what << ", row " << j;
        }
        EXPECT_EQ(view.saveManager.hasSave(0), step.slot0) << step.what;
        EXPECT_EQ(view.saveManager.hasSave(1), step.slot1) << step.what;
        if (step.sound) {
            ASSERT_FALSE(sounds().empty()) << step.what;
            EXPECT_EQ(sounds().back(), step.sound) << step.what;
        }
    }
    EXPECT_FALSE(platform::openSaves(dataDir).has("s0_exists")) << "committed";
    EXPECT_EQ(top(), "SlotSelect");

    // The armed row asks for the second tap, in red from the row's text
    // column to half a unit before the delete button at 812.8.
    tap(kDeleteX, rowMiddle(1));
    std::vector<std::uint32_t> const armed = draw();
    auto const [first, last] = inkColumns(armed, 0xff500f0fu, 480, iy(rowTop(1)) + 14, 812, iy(rowTop(1)) + 58);
    EXPECT_NEAR(first, 487, 3);
    EXPECT_GT(last, 700);
    EXPECT_LE(last, 809);
    int red = 0;
    for (int y = iy(rowTop(1)) + 14; y < iy(rowTop(1)) + 58; ++y)
        for (int x = 480; x < 812; ++x) red += gfxtest::channelDiff(gfxtest::at(armed, kW, x, y), 0xffff6e6eu) <= 1;
    EXPECT_GT(red, 50);

    // A failed commit is reported; in memory the slot is gone.
    ASSERT_TRUE(platform::fs::ensureDir(view.saveManager.savePath() + ".tmp/blocked"));
    view.hud.banners.clear();
    testing::internal::CaptureStderr();
    tap(kDeleteX, rowMiddle(1));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(lastBanner(), "⚠ Löschen fehlgeschlagen!");
    EXPECT_EQ(lastBannerColour(), kFailure);
    EXPECT_TRUE(platform::openSaves(dataDir).has("s1_exists"));
}

// A delete the disk refuses says so over the slot screen the menu opened,
// for the banner's time and once; standard error names the row as the
// screen does.
TEST_F(SlotScreenTest, ARefusedDeleteIsShownOverTheScreenTheMenuOpened) {
    fakeSave(0, "Eins", 2);
    view.states.replaceAll(game::makeMenuState(view));
    open(false);
    ASSERT_TRUE(testsupport::blockStoreCommits(dataDir));
    auto failedInk = [](std::vector<std::uint32_t> const& px) {
        return std::count(px.begin(), px.end(), kFailure);
    };
    EXPECT_EQ(failedInk(draw()), 0);

    testing::internal::CaptureStderr();
    tap(kDeleteX, rowMiddle(0));
    tap(kDeleteX, rowMiddle(0));
    std::string const err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(view.saveManager.hasSave(0));
    EXPECT_NE(err.find("Platz 1 ließ sich nicht löschen"), std::string::npos) << err;
    EXPECT_EQ(top(), "SlotSelect");
    view.update(0.5f);
    EXPECT_GT(failedInk(draw("slots_delete_refused.png")), 100) << "the line over the slot screen";
    view.update(3.0f);
    EXPECT_EQ(failedInk(draw()), 0) << "gone after its time, and not again";
    EXPECT_TRUE(testsupport::unblockStoreCommits(dataDir));
}

// Escape or Back with a row's delete button armed disarms it, with the
// closing sound, and the screen stays; the next one closes the screen. A
// backup list opened over the arm closes before it.
TEST_F(SlotScreenTest, EscapeAndBackDisarmTheDeleteButtonBeforeTheyClose) {
    fakeSave(0, "Eins", 2);
    auto armedDrawn = [&] {
        return gfxtest::channelDiff(at(draw(), 790, rowTop(0) + 64), 0xff500f0fu) <= 1;
    };
    for (int key : {input::kKeyEscape, input::kKeyBack}) {
        open(false);
        tap(kDeleteX, rowMiddle(0));
        ASSERT_TRUE(armedDrawn()) << key;
        silence();
        EXPECT_TRUE(view.onKeyDown(key)) << key;
        EXPECT_EQ(top(), "SlotSelect") << key;
        EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"}) << key;
        EXPECT_FALSE(armedDrawn()) << key;
        // Disarmed: the next tap on the button only arms it again.
        tap(kDeleteX, rowMiddle(0));
        EXPECT_TRUE(view.saveManager.hasSave(0)) << key;
        EXPECT_TRUE(armedDrawn()) << key;
        EXPECT_TRUE(view.onKeyDown(key)) << key;
        EXPECT_TRUE(view.onKeyDown(key)) << key;
        EXPECT_EQ(top(), "Below") << key;
    }

    open(false);
    tap(kDeleteX, rowMiddle(0));
    tap(kBackupsX, rowMiddle(0));
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_EQ(top(), "SlotSelect");
    EXPECT_TRUE(armedDrawn()) << "the list closed, the arm kept";
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_EQ(top(), "SlotSelect");
    EXPECT_FALSE(armedDrawn());
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_EQ(top(), "Below");
    EXPECT_TRUE(view.saveManager.hasSave(0));
}

// The armed row's prompt ends before the row's icon buttons, in German (it
// ran under the ✕) and in Finnish (it ran out of the panel).
TEST_F(SlotScreenTest, TheArmedRowsPromptStaysInItsRowBeforeTheButtons) {
    fakeSave(0, "Eins", 2);
    fakeSave(1, "Zwei", 3);
    struct Case {
        char const* language;
        char const* prompt;
    };
    for (Case const c : {Case{"de", "Löschen? Nochmal tippen!"}, Case{"fi", "Poistetaanko? Napauta uudelleen!"}}) {
        i18n::forceLanguage(c.language);
        open(false);
        tap(kDeleteX, rowMiddle(1));
        gfx::setTextReport(true);
        gfx::beginOverflowFrame();
        draw();
        gfx::endOverflowFrame();
        std::vector<std::string> entries(gfx::overflowsLastFrame().begin(), gfx::overflowsLastFrame().end());
        entries.insert(entries.end(), gfx::unboxedLastFrame().begin(), gfx::unboxedLastFrame().end());
        gfx::setTextReport(false);
        // The prompt, cut or not, starts with its first word.
        std::string const first = std::string(c.prompt).substr(0, 6);
        for (std::string const& e : entries)
            EXPECT_EQ(e.find("\"" + first), std::string::npos) << c.language << ": " << e;
        // The first disarms the row, the second closes the screen.
        view.onKeyDown(input::kKeyEscape);
        view.onKeyDown(input::kKeyEscape);
    }
}

TEST_F(SlotScreenTest, HoldingAUsedRowAsksBeforeDeleting) {
    fakeSave(1, "", 7);
    fakeSave(3, "Auto", 8);
    writeBackup(1, 5000, 6, "save", coinsAndGear(1, 90));
    open(false);

    // Held 0.7 s: the dialog opens, and the lifting finger presses nothing
    // in it, even over its delete button.
    view.onTouch(input::MotionEvent(0, kRowTapX, rowMiddle(1)));
    view.update(0.69f);
    EXPECT_NE(at(draw(), 330, 300), 0xff20120cu) << "not yet";
    view.update(0.02f);
    std::vector<std::uint32_t> px = draw("slots_delete_dialog.png");
    EXPECT_EQ(at(px, 330, 300), 0xff20120cu) << "the dialog";
    EXPECT_EQ(at(px, 330, 460), 0xff372a1cu) << "its cancel button";
    EXPECT_EQ(at(px, 645, 460), 0xff781c16u) << "its delete button";
    EXPECT_LE(gfxtest::channelDiff(at(px, 5, 5), gfxtest::over(0xb4000000u, gfxtest::over(0xdc081206u, kGrey))), 2);
    expectTexts(px, {
        {"⚠  Spielstand löschen?", 640.0f, 275.328f, 42.336f, 1, 0xfff0b478u, 0xff20120cu, 320, 222, 960, 286},
        {"Platz 2 — Tag 7", 640.0f, 329.76f, 36.288f, 1, 0xffdcc8a0u, 0xff20120cu, 320, 296, 960, 338},
        {"02.02.2030 10:01", 640.0f, 366.048f, 30.24f, 1, 0xffb48c64u, 0xff20120cu, 320, 340, 960, 374},
        {"Abbrechen", kDialogCancelX, 437.472f + 43.243f, 27.942f, 1, 0xffdcc396u, 0xff372a1cu, 330, 445, 630, 500},
        {"Ja, löschen", kDialogDeleteX, 437.472f + 43.243f, 27.942f, 1, 0xffffdcd2u, 0xff781c16u, 643, 445, 943,
         500},
    });
    silence();
    view.onTouch(input::MotionEvent(2, kDialogDeleteX, kDialogButtonY));
    view.onTouch(input::MotionEvent(1, kDialogDeleteX, kDialogButtonY));
    EXPECT_TRUE(view.saveManager.hasSave(1));
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(at(draw(), 330, 300), 0xff20120cu) << "still open";

    // Anywhere but the delete button closes it.
    tap(kDialogCancelX, kDialogButtonY);
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    EXPECT_TRUE(view.saveManager.hasSave(1));
    EXPECT_NE(at(draw(), 330, 300), 0xff20120cu);

    // Asked again, the delete button deletes; the slot's backups stay
    // reachable from its row and from the list of all, the deleted state's
    // own (no game of this run played it) first.
    view.onTouch(input::MotionEvent(0, kRowTapX, rowMiddle(1)));
    view.update(0.7f);
    view.onTouch(input::MotionEvent(1, kRowTapX, rowMiddle(1)));
    draw();
    silence();
    tap(kDialogDeleteX, kDialogButtonY);
    EXPECT_FALSE(view.saveManager.hasSave(1));
    EXPECT_FALSE(platform::openSaves(dataDir).has("s1_exists"));
    EXPECT_EQ(lastBanner(), "Platz 2 gelöscht");
    EXPECT_EQ(lastBannerColour(), kInfo);
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    EXPECT_EQ(top(), "SlotSelect");
    std::vector<game::BackupInfo> const kept = view.saveManager.backups.listBackups(1);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].reasonLabel(), "Vor Löschen");
    EXPECT_EQ(kept[0].day, 7);
    for (float x : {kBackupsX, 640.0f}) {
        tap(x, x == kBackupsX ? rowMiddle(1) : kAllBackupsY);
        std::vector<std::uint32_t> const list = draw();
        EXPECT_EQ(at(list, 400, listRowTop(0) + 2), 0xff16202du) << "a row in the list";
        EXPECT_EQ(at(list, 400, listRowTop(1) + 2), 0xff121a26u) << "and a second";
        EXPECT_EQ(at(list, 400, listRowTop(2) + 2), 0xff0f161eu) << "only two";
        EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    }

    // A held row that is left, or that is the automatic one, asks nothing.
    fakeSave(1, "", 7);
    draw();
    view.onTouch(input::MotionEvent(0, kRowTapX, rowMiddle(1)));
    view.onTouch(input::MotionEvent(2, kRowTapX, rowTop(2) + 5));
    view.update(1.0f);
    view.onTouch(input::MotionEvent(0, kRowTapX, rowMiddle(3)));
    view.update(1.0f);
    EXPECT_NE(at(draw(), 330, 300), 0xff20120cu);
    // With the delete dialog open Escape and Back cancel it, as its cancel
    // button does, and the screen stays: the finger still on the row lifts
    // on nothing, so the slot is neither deleted nor loaded. The next one
    // closes the screen.
    view.onTouch(input::MotionEvent(3, kRowTapX, rowMiddle(3)));
    for (int key : {input::kKeyEscape, input::kKeyBack}) {
        view.onTouch(input::MotionEvent(0, kRowTapX, rowMiddle(1)));
        view.update(0.7f);
        ASSERT_EQ(at(draw(), 330, 300), 0xff20120cu) << key;
        silence();
        EXPECT_TRUE(view.onKeyDown(key)) << key;
        EXPECT_EQ(top(), "SlotSelect") << key;
        EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"}) << key;
        EXPECT_NE(at(draw(), 330, 300), 0xff20120cu) << key;
        view.onTouch(input::MotionEvent(1, kRowTapX, rowMiddle(1)));
        EXPECT_EQ(top(), "SlotSelect") << key << ": the lift loaded nothing";
        EXPECT_TRUE(view.saveManager.hasSave(1)) << key;
    }
    silence();
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
}

TEST_F(SlotScreenTest, HoldingAnEmptyRowOpensNothingAndItsReleaseActsAsATap) {
    view.hud.day = 4;
    open(true);
    view.onTouch(input::MotionEvent(0, kRowTapX, saveRowMiddle(0)));
    view.update(1.5f);
    EXPECT_NE(at(draw(), 330, 300), 0xff20120cu);
    view.onTouch(input::MotionEvent(1, kRowTapX, saveRowMiddle(0)));
    EXPECT_TRUE(view.saveManager.hasSave(0)) << "saved as by a tap";
    EXPECT_EQ(top(), "Below");

    // A used row held in save mode asks, too; a deletion that cannot be
    // committed says so instead of its success.
    open(true);
    view.onTouch(input::MotionEvent(0, kRowTapX, saveRowMiddle(0)));
    view.update(0.7f);
    EXPECT_EQ(at(draw(), 330, 300), 0xff20120cu);
    view.onTouch(input::MotionEvent(1, kRowTapX, saveRowMiddle(0)));
    ASSERT_TRUE(platform::fs::ensureDir(view.saveManager.savePath() + ".tmp/blocked"));
    view.hud.banners.clear();
    testing::internal::CaptureStderr();
    tap(kDialogDeleteX, kDialogButtonY);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(view.hud.banners.size(), 1u);
    EXPECT_EQ(lastBanner(), "⚠ Löschen fehlgeschlagen!");
    EXPECT_EQ(lastBannerColour(), kFailure);
    EXPECT_NE(at(draw(), 330, 300), 0xff20120cu) << "the dialog closed";
    EXPECT_EQ(top(), "SlotSelect");
}

TEST_F(SlotScreenTest, TheDeleteDialogShrinksALongNameToFit) {
    fakeSave(0, "Ein sehr langer Name für einen Hof am See", 2);
    open(false);
    view.onTouch(input::MotionEvent(0, kRowTapX, rowMiddle(0)));
    view.update(0.7f);
    std::vector<std::uint32_t> const px = draw();
    std::pair<int, int> const ink = inkColumns(px, 0xff20120cu, 320, 300, 960, 338);
    EXPECT_GE(ink.first, 640 - 292) << "within 0.9 of the dialog's width";
    EXPECT_LE(ink.second, 640 + 292);
    EXPECT_GT(ink.second - ink.first, 500) << "shrunk only as far as needed";
}

// Three backups of slot 0, newest first: one with its picture, one from a
// load without one, one whose file holds no entry of its slot.
struct BackupListTest : SlotScreenTest {
    game::BackupInfo newest, middle, oldest;

    void SetUp() override {
        SlotScreenTest::SetUp();
        std::string const p = writeBackup(0, 1700000000000LL, 7, "save",
                                          coinsAndGear(0, 350, "CHEST:X,3,0,5,1,0,0;HEAD:Y,2,2,2,2,0,0"), 0xff3366ccu);
        newest = {1700000000000LL, 7, "save", p + ".bak", 0};
        middle = {1690000000000LL, 5, "premigration", writeBackup(0, 1690000000000LL, 5, "premigration",
                                                                 coinsAndGear(0, 80)) + ".bak", 0};
        oldest = {1680000000000LL, 3, "pre-restore", writeBackup(0, 1680000000000LL, 3, "pre-restore", "") + ".bak",
                  0};
        open(false);
    }
};

TEST_F(BackupListTest, ASlotsListShowsEachBackupWithItsPictureAndPreview) {
    silence();
    tap(kBackupsX, rowMiddle(0));
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_open"});
    std::vector<std::uint32_t> const px = draw("slots_backup_list.png");
    EXPECT_EQ(at(px, 215, 300), 0xff0f161eu) << "the list panel from x 208";
    EXPECT_EQ(at(px, 640, 678), 0xff0f161eu) << "down to y 684";
    EXPECT_EQ(at(px, 1045, 45), 0xff3c1212u) << "its close button";
    EXPECT_EQ(at(px, 400, listRowTop(0) + 2), 0xff16202du);
    EXPECT_EQ(at(px, 400, listRowTop(1) + 2), 0xff121a26u);
    EXPECT_EQ(at(px, 400, listRowTop(2) + 2), 0xff16202du);
    EXPECT_EQ(at(px, 400, listRowTop(3) + 2), 0xff0f161eu) << "three rows";
    EXPECT_LE(gfxtest::channelDiff(at(px, 224, listRowMiddle(1)), gfxtest::over(0x3cdc8c28u, 0xff121a26u)), 1)
        << "the stripe of a backup made by a load";
    EXPECT_EQ(at(px, 224, listRowMiddle(0)), 0xff16202du);
    EXPECT_EQ(at(px, 1010, listRowTop(0) + 27), 0xff3366ccu) << "the picture";
    EXPECT_EQ(at(px, 969, listRowTop(0) + 27), 0xff3c5064u) << "its outline";
    EXPECT_EQ(at(px, 975, listRowTop(1) + 10), 0xff232d3cu) << "no picture: the placeholder";

    std::uint32_t const even = 0xff16202du, odd = 0xff121a26u;
    int const r0 = iy(listRowTop(0)), r1 = iy(listRowTop(1));
    expectTexts(px, {
        {"🕒  Sicherungen für Platz 1", 640.0f, 61.92f, 16.2f, 1, 0xffaac8ebu, 0xff0f161eu, 220, 40, 1030, 70},
        {newest.dateLabel() + "  ·  Tag 7", 233.2f, listRowTop(0) + 16.74f, 14.04f, 0, 0xffdce6f0u, even, 228,
         r0 + 2, 960, r0 + 20},
        {"[Platz 1]  Speichern", 233.2f, listRowTop(0) + 30.78f, 11.88f, 0, 0xff82c88cu, even, 228, r0 + 21, 960,
         r0 + 34},
        {"🪙 350  ·  ⚔ 17", 233.2f, listRowTop(0) + 45.9f, 11.88f, 0, 0xffffd750u, even, 228, r0 + 35, 960, r0 + 52},
        {"[Platz 1]  Vor Update", 233.2f, listRowTop(1) + 30.78f, 11.88f, 0, 0xffe6aa50u, odd, 232, r1 + 21, 960,
         r1 + 34},
        {"🪙 80  ·  ⚔ 0", 233.2f, listRowTop(1) + 45.9f, 11.88f, 0, 0xffffd750u, odd, 232, r1 + 35, 960, r1 + 52},
        {"—", 1009.9f, listRowTop(1) + 7.2f + 19.8f + 5.544f, 15.84f, 1, 0xff506478u, 0xff232d3cu, 970, r1 + 8, 1050,
         r1 + 46},
    });

    // The close button closes the list.
    silence();
    tap(kListCloseX, kListCloseY);
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    EXPECT_LE(gfxtest::channelDiff(at(draw(), 215, 300), gfxtest::over(0xdc081206u, kGrey)), 2)
        << "the slot list again";
}

TEST_F(BackupListTest, PicturesAndPreviewsAreReadOncePerOpeningFailuresIncluded) {
    tap(kBackupsX, rowMiddle(0));
    std::vector<std::uint32_t> const first = draw();
    // Changed on disk after the first frame: this opening keeps what it read.
    writeBackup(0, 1700000000000LL, 7, "save", coinsAndGear(0, 999, "CHEST:X,3,0,5,1,0,0;HEAD:Y,2,2,2,2,0,0"),
                0xffcc3333u);
    writePicture(middle.thumbnailPath(), 0xff33cc33u);
    std::vector<std::uint32_t> const second = draw();
    EXPECT_EQ(at(second, 1010, listRowTop(0) + 27), 0xff3366ccu);
    EXPECT_EQ(at(second, 975, listRowTop(1) + 10), 0xff232d3cu) << "a failed picture is not tried again";
    EXPECT_EQ(second, first);

    // The next opening reads them again.
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    draw();
    tap(kBackupsX, rowMiddle(0));
    std::vector<std::uint32_t> const reopened = draw();
    EXPECT_EQ(at(reopened, 1010, listRowTop(0) + 27), 0xffcc3333u);
    EXPECT_EQ(at(reopened, 1010, listRowTop(1) + 27), 0xff33cc33u);
    int const r0 = iy(listRowTop(0));
    expectText(reopened, {"🪙 999  ·  ⚔ 17", 233.2f, listRowTop(0) + 45.9f, 11.88f, 0, 0xffffd750u, 0xff16202du, 228,
                          r0 + 35, 960, r0 + 52});
}

TEST_F(BackupListTest, TheListOfAllSlotsAndAnEmptyList) {
    writeBackup(3, 1695000000000LL, 11, "autosave", coinsAndGear(3, 5), 0xff996633u);
    tap(640.0f, kAllBackupsY);
    std::vector<std::uint32_t> px = draw("slots_all_backups.png");
    EXPECT_EQ(at(px, 1010, listRowTop(0) + 27), 0xff3366ccu);
    EXPECT_EQ(at(px, 1010, listRowTop(1) + 27), 0xff996633u) << "the automatic slot's, between slot 0's";
    EXPECT_EQ(at(px, 400, listRowTop(3) + 2), 0xff121a26u);
    EXPECT_EQ(at(px, 400, listRowTop(4) + 2), 0xff0f161eu);
    int const r1 = iy(listRowTop(1));
    expectTexts(px, {
        {"🛡  Alle Sicherungen (4)", 640.0f, 61.92f, 16.2f, 1, 0xffaac8ebu, 0xff0f161eu, 220, 40, 1030, 70},
        {"[Auto]  Auto-Save", 233.2f, listRowTop(1) + 30.78f, 11.88f, 0, 0xff78aadcu, 0xff121a26u, 232, r1 + 21, 960,
         r1 + 34},
    });

    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    draw();
    tap(kBackupsX, rowMiddle(2));
    px = draw();
    EXPECT_EQ(at(px, 400, listRowTop(0) + 2), 0xff0f161eu);
    expectTexts(px, {
        {"🕒  Sicherungen für Platz 3", 640.0f, 61.92f, 16.2f, 1, 0xffaac8ebu, 0xff0f161eu, 220, 40, 1030, 70},
        {"Keine Sicherungen vorhanden", 640.0f, 374.4f, 14.4f, 1, 0xff8ca0b4u, 0xff0f161eu, 220, 350, 1030, 390},
    });
}

TEST_F(BackupListTest, RestoringFailsOrCancelsAndEscapeClosesOneThingAtATime) {
    tap(kBackupsX, rowMiddle(0));
    draw();
    silence();
    tap(400.0f, listRowMiddle(2));
    EXPECT_EQ(sounds(), std::vector<std::string>{"btn_click"});
    std::vector<std::uint32_t> px = draw("slots_restore_dialog.png");
    EXPECT_EQ(at(px, 220, 150), 0xff121922u) << "the dialog";
    EXPECT_EQ(at(px, 222, 340), 0xff1e4682u) << "a target";
    EXPECT_EQ(at(px, 222, 420), 0xff2a2a32u) << "cancel";
    expectTexts(px, {
        {"Wo soll die Sicherung hin?", 640.0f, 190.368f, 49.104f, 1, 0xffb4dcffu, 0xff121922u, 215, 140, 1065, 202},
        {oldest.dateLabel() + "  ·  Tag 3", 640.0f, 243.936f, 40.176f, 1, 0xffe6ebf5u, 0xff121922u, 215, 208, 1065,
         254},
        {"[Platz 1]  Vor Wiederherstellen", 640.0f, 284.112f, 33.48f, 1, 0xffb48c64u, 0xff121922u, 215, 259, 1065,
         292},
        {"Platz 2", targetMiddle(1), 376.74f, 26.784f, 1, 0xffdcebffu, 0xff1e4682u, 505, 338, 768, 397},
        {"Abbrechen", 640.0f, 458.1f, 26.784f, 1, 0xffdcdce6u, 0xff2a2a32u, 224, 419, 1057, 478},
    });

    // Only a release on a button counts.
    silence();
    tap(640.0f, 160.0f);
    view.onTouch(input::MotionEvent(0, targetMiddle(0), kTargetY));
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(at(draw(), 220, 150), 0xff121922u);
    view.onTouch(input::MotionEvent(1, 640.0f, kRestoreCancelY));
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    EXPECT_EQ(at(draw(), 400, listRowTop(0) + 2), 0xff16202du) << "the list stays";

    // A file without an entry of its slot cannot be restored: the dialog
    // closes, the list stays and slot 1 is untouched.
    tap(400.0f, listRowMiddle(2));
    draw();
    silence();
    tap(targetMiddle(0), kTargetY);
    EXPECT_EQ(lastBanner(), "⚠ Sicherung beschädigt oder unvollständig — nicht wiederhergestellt");
    EXPECT_EQ(lastBannerColour(), kFailure);
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(view.saveManager.hasSave(0));
    px = draw();
    EXPECT_NE(at(px, 220, 150), 0xff121922u);
    EXPECT_EQ(at(px, 400, listRowTop(0) + 2), 0xff16202du);

    // Escape: the dialog, then the list, then the screen.
    tap(400.0f, listRowMiddle(0));
    ASSERT_EQ(at(draw(), 220, 150), 0xff121922u);
    char const* const shown[] = {"list", "slots", "below"};
    for (char const* what : shown) {
        silence();
        EXPECT_TRUE(view.onKeyDown(input::kKeyEscape)) << what;
        EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"}) << what;
        if (std::string(what) == "below") break;
        px = draw();
        EXPECT_NE(at(px, 220, 150), 0xff121922u) << what;
        EXPECT_EQ(at(px, 400, listRowTop(0) + 2) == 0xff16202du, std::string(what) == "list") << what;
    }
    EXPECT_EQ(top(), "Below");
}

TEST_F(SlotScreenTest, DragsScrollTheListAndTapsPickTheRowUnderThem) {
    // 30 backups of slot 2, newest first B29 .. B0; they say the slot holds
    // no save, so a restored one is copied but cannot be played.
    for (int i = 0; i < 30; ++i)
        writeBackup(2, 1000 + i, i, "save",
                    "s2_exists=false\ns2_name=B" + std::to_string(i) + "\ns2_save_version=2\ns2_timestamp=1\n");
    open(false);
    struct Case {
        char const* how;
        std::function<void()> scroll;
        float tapY;
        int target;
        char const* picked;
    };
    Case const cases[] = {
        {"a tap", [] {}, listRowMiddle(3), 0, "B26"},
        {"a drag of 100 px up",
         [&] {
             view.onTouch(input::MotionEvent(0, 400.0f, listRowMiddle(5)));
             for (int step = 1; step <= 4; ++step)
                 view.onTouch(input::MotionEvent(2, 400.0f, listRowMiddle(5) - 25.0f * static_cast<float>(step)));
             view.onTouch(input::MotionEvent(1, 400.0f, listRowMiddle(5) - 100.0f));
             EXPECT_NE(at(draw(), 220, 150), 0xff121922u) << "the drag opened nothing";
         },
         listRowMiddle(0), 1, "B27"},
        {"a wheel step down", [&] { EXPECT_TRUE(view.onScroll(-1.0f, 400.0f, 300.0f)); }, listRowMiddle(0), 2,
         "B28"},
        {"wheeled to the end", [&] { view.onScroll(-100.0f, 400.0f, 300.0f); }, 669.6f - 27.0f, 0, "B0"},
    };
    for (Case const& c : cases) {
        view.hud.banners.clear();
        tap(kBackupsX, rowMiddle(2));
        draw();
        c.scroll();
        draw();
        tap(400.0f, c.tapY);
        draw();
        silence();
        tap(targetMiddle(c.target), kTargetY);
        std::string const key = "s" + std::to_string(c.target) + "_name";
        EXPECT_EQ(view.saveManager.store().getString(key, ""), c.picked) << c.how;
        ASSERT_EQ(view.hud.banners.size(), 2u) << c.how;
        EXPECT_EQ(view.hud.banners[0].text, "↺ In Platz " + std::to_string(c.target + 1) + " wiederhergestellt");
        EXPECT_EQ(view.hud.banners[0].colour, kInfo);
        EXPECT_EQ(view.hud.banners[1].text, "Spielstand ließ sich nicht lesen.") << c.how;
        EXPECT_EQ(view.hud.banners[1].colour, kFailure);
        EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"}) << c.how;
        EXPECT_EQ(view.saveSlot, 0) << "the running game stays, and so does its slot";
        EXPECT_EQ(top(), "SlotSelect") << "the failed load keeps the screen, its list closed";
        EXPECT_NE(at(draw(), 215, 300), 0xff0f161eu) << c.how;
    }
}

TEST_F(SlotScreenTest, ARestoredBackupIsPlayedInItsNewSlot) {
    save(0, 5, "Alt");
    save(0, 9, "Neu");
    open(false);
    tap(kBackupsX, rowMiddle(0));
    std::vector<std::uint32_t> const px = draw();
    EXPECT_EQ(at(px, 1010, listRowTop(0) + 27), kGrey) << "the picture taken with the save";
    EXPECT_EQ(at(px, 400, listRowTop(1) + 2), 0xff0f161eu) << "one backup: the first save had nothing to keep";
    tap(400.0f, listRowMiddle(0));
    draw();
    silence();
    tap(targetMiddle(2), kTargetY);
    EXPECT_EQ(lastBanner(), "↺ In Platz 3 wiederhergestellt") << "shown over the loaded game";
    EXPECT_EQ(lastBannerColour(), kInfo);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"ui_close", "complete"}));
    EXPECT_EQ(top(), "Playing");
    EXPECT_EQ(view.states.size(), 1);
    EXPECT_EQ(view.saveSlot, 2);
    EXPECT_EQ(view.hud.day, 5);
    EXPECT_EQ(view.saveManager.slotInfo(2).name, "Alt");
    EXPECT_EQ(view.saveManager.slotInfo(0).name, "Neu");
}

// A row restored from the oldest of its 80 backups holds just that backup's
// state until it changes again: the screen's load right after the restore
// and a later F9 write no copy of it, so the chosen backup stays listed; the
// row's next save backs it up as ever.
TEST_F(SlotScreenTest, TheLoadsOfARestoredRowKeepItsBackupAndAddNone) {
    for (int day = 1; day <= 81; ++day) save(0, day, "");
    std::vector<game::BackupInfo> const before = view.saveManager.backups.listBackups(0);
    ASSERT_EQ(before.size(), 80u);
    game::BackupInfo const oldest = before.back();
    ASSERT_EQ(oldest.day, 1);
    auto listed = [&] {
        std::vector<std::string> paths;
        for (game::BackupInfo const& b : view.saveManager.backups.listBackups(0)) paths.push_back(b.path);
        return paths;
    };

    open(false);
    tap(kBackupsX, rowMiddle(0));
    draw();
    view.onScroll(-100000.0f, 640.0f, 400.0f);
    draw();
    tap(400.0f, 669.6f - 27.0f);  // the list's last row, scrolled to the bottom
    draw();
    tap(targetMiddle(0), kTargetY);
    ASSERT_EQ(top(), "Playing");
    ASSERT_EQ(view.hud.day, 1) << "the oldest backup's game";
    std::vector<std::string> const restored = listed();
    EXPECT_EQ(restored.size(), 80u);
    EXPECT_EQ(std::count(restored.begin(), restored.end(), oldest.path), 1) << "the chosen backup stays";
    for (game::BackupInfo const& b : view.saveManager.backups.listBackups(0))
        EXPECT_NE(b.reason, "premigration") << "the load copied the restored row";

    view.update(1.0f / 60.0f);
    ASSERT_TRUE(view.onKeyDown(input::kKeyF9));
    EXPECT_EQ(listed(), restored) << "F9 of the restored row copies nothing either";

    // Once the row changed, its load backs it up as ever.
    view.hud.day = 2;
    ASSERT_TRUE(view.saveManager.save(view, 700.0f, 0, ""));
    ASSERT_TRUE(view.loadSavedGame(0));
    EXPECT_EQ(view.saveManager.backups.listBackups(0).front().reason, "premigration");
}

// A backup cut off by a full disk or a copy is refused: nothing is written,
// and the list, over the main menu where no banner shows, says why on its row.
TEST_F(SlotScreenTest, ADamagedBackupIsRefusedAndItsRowSaysWhy) {
    save(0, 5, "Alt");
    save(0, 9, "Neu");
    game::BackupInfo const backup = view.saveManager.backups.listBackups(0).at(0);
    std::string whole;
    ASSERT_TRUE(platform::fs::readFile(backup.path, &whole));
    std::ofstream(backup.path, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 2);
    std::string const saves = [&] {
        std::string text;
        platform::fs::readFile(view.saveManager.savePath(), &text);
        return text;
    }();

    open(false);
    tap(kBackupsX, rowMiddle(0));
    draw();
    int const r0 = iy(listRowTop(0));
    std::string const why = "⚠ Sicherung beschädigt oder unvollständig — nicht wiederhergestellt";
    for (int target : {1, 0}) {
        view.hud.banners.clear();
        tap(400.0f, listRowMiddle(0));
        draw();
        silence();
        tap(targetMiddle(target), kTargetY);
        EXPECT_EQ(lastBanner(), why) << target;
        EXPECT_EQ(lastBannerColour(), kFailure) << target;
        EXPECT_TRUE(sounds().empty()) << target;
        EXPECT_EQ(top(), "SlotSelect") << target;
        std::vector<std::uint32_t> const px = draw(target == 1 ? "slots_backup_refused.png" : nullptr);
        EXPECT_NE(at(px, 220, 150), 0xff121922u) << "the dialog closed";
        expectTexts(px, {
            {"[Platz 1]  Speichern", 233.2f, listRowTop(0) + 30.78f, 11.88f, 0, 0xff82c88cu, 0xff16202du, 228,
             r0 + 21, 960, r0 + 34},
            {why, 233.2f, listRowTop(0) + 45.9f, 11.88f, 0, kFailure, 0xff16202du, 228, r0 + 35, 960, r0 + 52},
        });
    }
    EXPECT_FALSE(view.saveManager.hasSave(1));
    EXPECT_EQ(view.saveManager.slotInfo(0).name, "Neu");
    std::string after;
    ASSERT_TRUE(platform::fs::readFile(view.saveManager.savePath(), &after));
    EXPECT_EQ(after, saves) << "the store was not written";
    EXPECT_TRUE(view.saveManager.backups.listBackups(1).empty()) << "no pre-restore backups";
    EXPECT_EQ(view.saveManager.backups.listBackups(0).size(), 1u);

    // Opened again, the list reads the file afresh and shows its preview.
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    draw();
    tap(kBackupsX, rowMiddle(0));
    std::string const preview = "🪙 " + std::to_string(view.saveManager.backups.previewCoins(backup)) + "  ·  ⚔ " +
                                std::to_string(view.saveManager.backups.previewCharRating(backup));
    expectText(draw(), {preview, 233.2f, listRowTop(0) + 45.9f, 11.88f, 0, 0xffffd750u, 0xff16202du, 228,
                        r0 + 35, 960, r0 + 52});
}

}  // namespace
