// Every scene of the scene table, drawn in every language, at 1280x720 and
// upright at 720x1280, with the text report on: every text is drawn inside
// the box it belongs to, and none may still be German, reach past the
// picture's edge or past its box, lie over another text of its screen, or
// (at 1280x720) be too small to read. One language and orientation a test,
// so each runs in a process of its own and a failure names both; each scene
// starts from a fresh game, as the binary's scene rows do.
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "game/states/state_by_name.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "support/temp_home.h"

namespace {

struct Orientation {
    char const* name;
    int width;
    int height;
};

constexpr Orientation kLandscape{"Landscape", 1280, 720};
constexpr Orientation kPortrait{"Portrait", 720, 1280};

// Findings the game still shows, each with its reason: a scene and the
// text the entry names, by its translation key (the entry's text starts
// with the key's text in the test's language, up to the first placeholder,
// or holds it after an icon) or, for a text made by the code (a number, a
// price, an icon), the text itself. Remove a line once its finding is gone.
struct KnownFinding {
    char const* scene;
    char const* key;   // a catalogue key, or null
    char const* text;  // a text no catalogue holds, or null
    char const* reason;
};

// What the screens still show before every text has its box and its fit;
// each row names its scene and its text.
std::vector<KnownFinding> const kKnownFindings = {
    {"ausruestung", "character.all_gear", nullptr, "not yet fitted to its place"},
    {"ausruestung", "item.silver_bow", nullptr, "not yet fitted to its place"},
    {"ausruestung", "item.silver_sword", nullptr, "not yet fitted to its place"},
    {"bienen", "ach.cat.gather", nullptr, "drawn in no box yet"},
    {"bienen", "basket.win_banner", nullptr, "drawn in no box yet"},
    {"bienen", "farmtile.harvest", nullptr, "drawn in no box yet"},
    {"bienen", "hive.collect", nullptr, "drawn in no box yet"},
    {"bienen", "hive.colonies", nullptr, "drawn in no box yet"},
    {"bienen", "hive.colony", nullptr, "drawn in no box yet"},
    {"bienen", "hive.empty", nullptr, "drawn in no box yet"},
    {"bienen", "hive.honey", nullptr, "drawn in no box yet"},
    {"bienen", "hive.in_stock", nullptr, "drawn in no box yet"},
    {"bienen", "hive.skill_level", nullptr, "drawn in no box yet"},
    {"bienen", "hive.title", nullptr, "not yet fitted to its place"},
    {"bienen", "inv.title", nullptr, "drawn in no box yet"},
    {"erfolge", "achievements.locked", nullptr, "not yet fitted to its place"},
    {"gehege", "sprite.hay", nullptr, "not yet fitted to its place"},
    {"gehege", "sprite.water", nullptr, "not yet fitted to its place"},
    {"hai", "ach.first_teleporter.name", nullptr, "not yet fitted to its place"},
    {"hai", "item.teleporter", nullptr, "not yet fitted to its place"},
    {"hai", "sprite.sign_fuse", nullptr, "not yet fitted to its place"},
    {"haus", "farmtile.move", nullptr, "drawn in no box yet"},
    {"haus", "house.enter", nullptr, "drawn in no box yet"},
    {"hausinnen", "house.exit", nullptr, "drawn in no box yet"},
    {"hausinnen", "house.furniture", nullptr, "drawn in no box yet"},
    {"hausinnen", "house.your_home", nullptr, "drawn in no box yet"},
    {"hausinnen", "item.furniture_bed", nullptr, "drawn in no box yet"},
    {"hausinnen", "item.furniture_bookshelf", nullptr, "drawn in no box yet"},
    {"hausinnen", "item.furniture_chair", nullptr, "drawn in no box yet"},
    {"hausinnen", "item.furniture_lamp", nullptr, "drawn in no box yet"},
    {"hausinnen", "item.furniture_rug", nullptr, "drawn in no box yet"},
    {"hausinnen", "item.furniture_stove", nullptr, "drawn in no box yet"},
    {"hausinnen", "item.furniture_table", nullptr, "drawn in no box yet"},
    {"hausinnen", "item.furniture_wardrobe", nullptr, "drawn in no box yet"},
    {"huehnerstall", "coop.count", nullptr, "drawn in no box yet"},
    {"huehnerstall", "coop.egg_table", nullptr, "drawn in no box yet"},
    {"huehnerstall", "coop.levelup", nullptr, "drawn in no box yet"},
    {"huehnerstall", "hive.empty", nullptr, "drawn in no box yet"},
    {"huehnerstall", "pen.skill_line", nullptr, "drawn in no box yet"},
    {"kuhstall", "backup.slot.n", nullptr, "drawn in no box yet"},
    {"kuhstall", "barn.bonus_milk", nullptr, "drawn in no box yet"},
    {"kuhstall", "barn.cows", nullptr, "drawn in no box yet"},
    {"kuhstall", "barn.level_line", nullptr, "drawn in no box yet"},
    {"kuhstall", "barn.milk_collected", nullptr, "drawn in no box yet"},
    {"kuhstall", "barn.milk_per_day", nullptr, "drawn in no box yet"},
    {"kuhstall", "barn.milk_table", nullptr, "drawn in no box yet"},
    {"kuhstall", "barn.miss_bonus_milk", nullptr, "drawn in no box yet"},
    {"kuhstall", "barn.trough_heading", nullptr, "drawn in no box yet"},
    {"kuhstall", "barn.trough_hint", nullptr, "drawn in no box yet"},
    {"kuhstall", "coop.levelup", nullptr, "drawn in no box yet"},
    {"kuhstall", "hive.empty", nullptr, "drawn in no box yet"},
    {"kuhstall", "pen.fed_double_xp", nullptr, "drawn in no box yet"},
    {"kuhstall", "pen.skill_line", nullptr, "drawn in no box yet"},
    {"kuhstall", "pen.trough_double_xp", nullptr, "drawn in no box yet"},
    {"pferdestall", "barn.bonus_milk", nullptr, "drawn in no box yet"},
    {"pferdestall", "barn.level_line", nullptr, "drawn in no box yet"},
    {"pferdestall", "barn.trough_heading", nullptr, "drawn in no box yet"},
    {"pferdestall", "coop.levelup", nullptr, "drawn in no box yet"},
    {"pferdestall", "hive.empty", nullptr, "drawn in no box yet"},
    {"pferdestall", "job.discount", nullptr, "drawn in no box yet"},
    {"pferdestall", "pen.fed_double_xp", nullptr, "drawn in no box yet"},
    {"pferdestall", "pen.skill_line", nullptr, "drawn in no box yet"},
    {"pferdestall", "pen.trough_double_xp", nullptr, "drawn in no box yet"},
    {"pferdestall", "stable.bonus", nullptr, "drawn in no box yet"},
    {"pferdestall", "stable.horses", nullptr, "drawn in no box yet"},
    {"pferdestall", "stable.level_line", nullptr, "drawn in no box yet"},
    {"pferdestall", "stable.per_level", nullptr, "drawn in no box yet"},
    {"pferdestall", "stable.trough_heading", nullptr, "drawn in no box yet"},
    {"pferdestall", "stable.trough_hint", nullptr, "drawn in no box yet"},
    {"schafstall", "barn.bonus_milk", nullptr, "drawn in no box yet"},
    {"schafstall", "barn.level_line", nullptr, "drawn in no box yet"},
    {"schafstall", "barn.miss_bonus_milk", nullptr, "drawn in no box yet"},
    {"schafstall", "barn.trough_heading", nullptr, "drawn in no box yet"},
    {"schafstall", "coop.levelup", nullptr, "drawn in no box yet"},
    {"schafstall", "hive.empty", nullptr, "drawn in no box yet"},
    {"schafstall", "job.discount", nullptr, "drawn in no box yet"},
    {"schafstall", "pen.skill_line", nullptr, "drawn in no box yet"},
    {"schafstall", "pen.trough_double_xp", nullptr, "drawn in no box yet"},
    {"schafstall", "pigbarn.bonus", nullptr, "drawn in no box yet"},
    {"schafstall", "sheep.bonus", nullptr, "drawn in no box yet"},
    {"schafstall", "sheep.count", nullptr, "drawn in no box yet"},
    {"schafstall", "sheep.table", nullptr, "drawn in no box yet"},
    {"schweinestall", "barn.bonus_milk", nullptr, "drawn in no box yet"},
    {"schweinestall", "barn.level_line", nullptr, "drawn in no box yet"},
    {"schweinestall", "barn.miss_bonus_milk", nullptr, "drawn in no box yet"},
    {"schweinestall", "barn.trough_heading", nullptr, "drawn in no box yet"},
    {"schweinestall", "coop.levelup", nullptr, "drawn in no box yet"},
    {"schweinestall", "hive.empty", nullptr, "drawn in no box yet"},
    {"schweinestall", "job.discount", nullptr, "drawn in no box yet"},
    {"schweinestall", "pen.fed_double_xp", nullptr, "drawn in no box yet"},
    {"schweinestall", "pen.skill_line", nullptr, "drawn in no box yet"},
    {"schweinestall", "pen.trough_double_xp", nullptr, "drawn in no box yet"},
    {"schweinestall", "pigbarn.bonus", nullptr, "drawn in no box yet"},
    {"schweinestall", "pigbarn.pigs", nullptr, "drawn in no box yet"},
    {"schweinestall", "pigbarn.pork_table", nullptr, "drawn in no box yet"},
    {"schweinestall", "pigbarn.trough_hint", nullptr, "drawn in no box yet"},
    {"sockelbank", "socket.no_gear", nullptr, "not yet fitted to its place"},
    {"sockelbank", "socket.subtitle", nullptr, "not yet fitted to its place"},
    {"abwehr", nullptr, "⚡", "drawn in no box yet"},
    {"gesperrt", nullptr, "5", "not yet fitted to its place"},
    {"gesperrt", nullptr, "5010", "not yet fitted to its place"},
    {"gesperrt", nullptr, "6", "not yet fitted to its place"},
    {"gesperrt", nullptr, "7", "not yet fitted to its place"},
    {"gesperrt", nullptr, "8", "not yet fitted to its place"},
    {"gesperrt", nullptr, "🔒12", "not yet fitted to its place"},
    {"gesperrt", nullptr, "🔒15", "not yet fitted to its place"},
    {"gesperrt", nullptr, "🔒20", "not yet fitted to its place"},
    {"gesperrt", nullptr, "🔒30", "not yet fitted to its place"},
    {"gesperrt", nullptr, "🔒5", "not yet fitted to its place"},
    {"hai", nullptr, "1", "not yet fitted to its place"},
    {"hai", nullptr, "ARCADE", "not yet fitted to its place"},
    {"hai", nullptr, "SLOTS", "not yet fitted to its place"},
    {"hausinnen", nullptr, "×5", "drawn in no box yet"},
    {"hausinnen", nullptr, "▼", "drawn in no box yet"},
    {"hausinnen", nullptr, "🛏 Bed", "drawn in no box yet"},
    {"hausinnen", nullptr, "🛏 Lit", "drawn in no box yet"},
    {"hausinnen", nullptr, "🛏 Pat", "drawn in no box yet"},
    {"hausinnen", nullptr, "🛏 床", "drawn in no box yet"},
    {"hausinnen", nullptr, "🟫 Rug", "drawn in no box yet"},
    {"huhn", nullptr, "✦", "not yet fitted to its place"},
    {"inventar", nullptr, "5", "not yet fitted to its place"},
    {"inventar", nullptr, "5010", "not yet fitted to its place"},
    {"inventar", nullptr, "6", "not yet fitted to its place"},
    {"inventar", nullptr, "7", "not yet fitted to its place"},
    {"inventar", nullptr, "8", "not yet fitted to its place"},
    {"inventar", nullptr, "🔒12", "not yet fitted to its place"},
    {"inventar", nullptr, "🔒15", "not yet fitted to its place"},
    {"inventar", nullptr, "🔒20", "not yet fitted to its place"},
    {"inventar", nullptr, "🔒30", "not yet fitted to its place"},
    {"inventar", nullptr, "🔒5", "not yet fitted to its place"},
    {"reh", nullptr, "⚔", "drawn in no box yet"},
    {"vielebauten", nullptr, "⚒", "not yet fitted to its place"},
    {"zaun", nullptr, "5", "not yet fitted to its place"},
    {"zaun", nullptr, "5010", "not yet fitted to its place"},
    {"zaun", nullptr, "6", "not yet fitted to its place"},
    {"zaun", nullptr, "7", "not yet fitted to its place"},
    {"zaun", nullptr, "8", "not yet fitted to its place"},
    {"zaun", nullptr, "🔒12", "not yet fitted to its place"},
    {"zaun", nullptr, "🔒15", "not yet fitted to its place"},
    {"zaun", nullptr, "🔒20", "not yet fitted to its place"},
    {"zaun", nullptr, "🔒30", "not yet fitted to its place"},
    {"zaun", nullptr, "🔒5", "not yet fitted to its place"},
};

// The text an entry names: between its first two quotes.
std::string namedText(std::string const& entry) {
    if (entry.empty() || entry[0] != '"') return {};
    std::size_t const end = entry.find('"', 1);
    return end == std::string::npos ? std::string() : entry.substr(1, end - 1);
}

bool excused(std::string const& scene, std::string const& entry) {
    std::string const text = namedText(entry);
    for (KnownFinding const& known : kKnownFindings) {
        if (scene != known.scene) continue;
        if (known.text && text == known.text) return true;
        if (!known.key) continue;
        std::string shown = i18n::tr(known.key, "");
        shown = shown.substr(0, shown.find("{{"));
        if (shown.empty()) continue;
        if (text.rfind(shown, 0) == 0 || (shown.size() >= 4 && text.find(shown) != std::string::npos)) return true;
    }
    return false;
}

std::vector<std::string> languageCodes() {
    std::vector<std::string> codes;
    for (i18n::Language const& language : i18n::languages()) codes.push_back(language.code);
    return codes;
}

// Switches the report on for one test and off again afterwards, so the rest
// of the program's tests draw without it.
struct TextReportOn {
    TextReportOn() { gfx::setTextReport(true); }
    ~TextReportOn() { gfx::setTextReport(false); }
    TextReportOn(TextReportOn const&) = delete;
    TextReportOn& operator=(TextReportOn const&) = delete;
};

// While it lives, the game finds no sound driver and runs silently.
struct NoSoundDevice {
    NoSoundDevice() { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "keiner", SDL_HINT_OVERRIDE); }
    ~NoSoundDevice() { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
    NoSoundDevice(NoSoundDevice const&) = delete;
    NoSoundDevice& operator=(NoSoundDevice const&) = delete;
};

std::string joined(std::vector<std::string> const& entries) {
    std::string out;
    for (std::string const& e : entries) out += "\n    " + e;
    return out;
}

using Param = std::tuple<std::string, Orientation>;

class SceneTextReport : public ::testing::TestWithParam<Param> {};

TEST_P(SceneTextReport, EveryTextReadableInsideItsBox) {
    std::string const& language = std::get<0>(GetParam());
    Orientation const size = std::get<1>(GetParam());
    gfxtest::Env env(false, size.width, size.height);
    ASSERT_TRUE(env.renderer);
    TextReportOn report;
    i18n::forceLanguage(language);
    ASSERT_EQ(i18n::currentLanguage(), language);

    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(size.width, size.height));
    ASSERT_TRUE(bitmap);
    gfx::Paint paint;
    // Silent: a fresh game a scene would open the sound device and render
    // the music each time, which the report does not need.
    NoSoundDevice silent;
    std::vector<std::string> names = game::stateNames();
    names.insert(names.begin(), "");  // the play screen alone, as after --play
    for (std::string const& name : names) {
        std::string const scene = name.empty() ? "(play screen)" : name;
        // A fresh game for each scene, as the binary starts one.
        game::GameView view(testsupport::makeTempDir("data"), nullptr);
        view.onResize(static_cast<float>(size.width), static_cast<float>(size.height));
        view.resetWorld();
        view.states.replaceAll(game::makePlayingState(view));
        if (!name.empty()) {
            // Only a scene staged on the play screen may open no screen.
            auto screen = game::makeStateByName(view, name);
            EXPECT_EQ(screen == nullptr, game::sceneOnPlayScreen(name)) << scene << (screen ? " opens" : " makes no")
                                                                         << " screen";
            if (screen) view.states.push(std::move(screen));
        }
        // Half a second, as a player first sees it: slides and fades settle.
        for (int frame = 0; frame < 10; ++frame) view.update(0.05f);
        gfx::beginOverflowFrame();
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            view.draw(canvas, paint);
        }
        gfx::endOverflowFrame();
        std::string const where = scene + " (" + language + ", " + std::to_string(size.width) + "x" +
                                  std::to_string(size.height) + ")";
        EXPECT_GT(gfx::textsDrawnLastFrame(), 0) << where << " draws no text";
        std::vector<std::string> unboxed;
        for (std::string const& entry : gfx::unboxedLastFrame()) {
            if (!excused(scene, entry)) unboxed.push_back(entry);
        }
        EXPECT_TRUE(unboxed.empty()) << where << " draws texts outside any box:" << joined(unboxed);
        EXPECT_TRUE(gfx::untranslatedLastFrame().empty())
            << where << " shows German text:"
            << joined({gfx::untranslatedLastFrame().begin(), gfx::untranslatedLastFrame().end()});
        std::vector<std::string> findings;
        for (std::string const& entry : gfx::overflowsLastFrame()) {
            if (!excused(scene, entry)) findings.push_back(entry);
        }
        EXPECT_TRUE(findings.empty()) << where << " draws text out of place:" << joined(findings);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, SceneTextReport,
                         ::testing::Combine(::testing::ValuesIn(languageCodes()),
                                            ::testing::Values(kLandscape, kPortrait)),
                         [](::testing::TestParamInfo<Param> const& info) {
                             return std::get<0>(info.param) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
