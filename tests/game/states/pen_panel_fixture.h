// What the animal building panels' tests share: a 1280 x 720 view over a bare
// world with an empty backpack and a flat screen below, drawing a frame,
// taps, the banners posted and the sounds started.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/gui/fit_text.h"
#include "game/player.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "play_screen_probes.h"
#include "screen_shots.h"
#include "support/temp_home.h"
#include "text_ink.h"

namespace pentest {

constexpr int kW = 1280, kH = 720;
// At 1280 x 720 the unit u is 7.68 and the view's unit t is 4.
constexpr float kU = 7.68f;
constexpr std::uint32_t kInfo = 0xffffe650u;
// A slot's level badge, 0.28 x 0.196 of the slot's side S: its label
// starts 0.25u in, at 0.154 S or as much smaller as it needs to fit the
// badge less 0.25u each side, and is centred on the badge's height.
struct BadgeLabel {
    float size, baseline;  // the baseline below the slot's top
};
inline BadgeLabel badgeLabel(std::string const& label, float S) {
    gfx::Paint paint;
    float const size = game::gui::fitTextSize(paint, label, 0.154f * S, 0.28f * S - 0.5f * kU,
                                              std::min(0.154f * S, game::gui::kReadablePanelUnits * kU));
    return {size, 0.098f * S + 0.35f * size};
}

inline std::uint32_t at(std::vector<std::uint32_t> const& px, float x, float y) {
    return gfxtest::at(px, kW, static_cast<int>(x), static_cast<int>(y));
}

// Pixels of the box [x0, x1) x [y0, y1) within one step per channel of the colour.
inline int countNear(std::vector<std::uint32_t> const& px, std::uint32_t colour, float x0, float y0, float x1,
                     float y1) {
    int n = 0;
    for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
        for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x)
            if (gfxtest::channelDiff(gfxtest::at(px, kW, x, y), colour) <= 1) ++n;
    return n;
}

struct PenPanelTest : ::testing::Test {
    gfxtest::Env env;
    game::GameView view{testsupport::makeTempDir("data"), nullptr};

    void SetUp() override {
        ASSERT_TRUE(env.renderer);
        i18n::setLanguage("de");
        view.onResize(static_cast<float>(kW), static_cast<float>(kH));
        view.world = std::make_unique<game::World>(32, 32, view.tileSize, game::World::BareGround{});
        player().inventory.clear();
        player().tileX = player().tileY = 3;
        game::SoundManagerProbe::holdStill(view.soundManager);
        view.states.push(std::make_unique<screentest::GreyScreen>("Below"));
    }

    game::Player& player() { return *view.player; }
    game::World& world() { return *view.world; }

    // A finished building of the kind at (10, 10).
    game::WorldObject* building(game::ObjectType type) {
        game::WorldObject* o = world().objects.add(type, 10, 10);
        if (o) o->constructionDaysLeft = 0;
        return o;
    }

    std::vector<std::uint32_t> draw(char const* keepAs = nullptr) { return screentest::drawView(view, kW, kH, keepAs); }
    std::string top() const { return view.states.top() ? view.states.top()->name() : ""; }
    void touch(int action, float x, float y) { view.onTouch(input::MotionEvent(action, x, y)); }
    void tap(float x, float y) {
        touch(input::kActionDown, x, y);
        touch(input::kActionUp, x, y);
    }
    std::vector<std::string> sounds() { return game::SoundManagerProbe::playing(view.soundManager); }
    void silence() { game::SoundManagerProbe::silence(view.soundManager); }
    // The last banner's text and colour; empty when none was posted.
    std::string lastBanner() const { return view.hud.banners.empty() ? "" : view.hud.banners.back().text; }
    std::uint32_t lastBannerColour() const { return view.hud.banners.empty() ? 0u : view.hud.banners.back().colour; }
    std::size_t bannerCount() const { return view.hud.banners.size(); }

    // Lines centred on the view, each alone in its band of rows y0..y1, left
    // of the scroll bar along the body's right edge.
    struct CentredLine {
        char const* text;
        float baseline, size;
        std::uint32_t colour;
        int y0, y1;
    };
    void expectLines(std::vector<std::uint32_t> const& px, std::initializer_list<CentredLine> lines) {
        for (CentredLine const& l : lines)
            expectText(px, l.text, kW / 2.0f, l.baseline, l.size, gfx::Paint::Center, l.colour,
                       {100, l.y0, 1168, l.y1});
    }

    // The text drawn at that place, size and alignment in the area.
    void expectText(std::vector<std::uint32_t> const& px, std::string const& text, float x, float baseline, float size,
                    int align, std::uint32_t colour, inktest::Area area) {
        inktest::expectText(px, kW, kH, {text, x, baseline, size, align, colour}, area);
    }
    // The same, and drawn alone the text inks nothing below the area's
    // bottom: it shows whole above it.
    void expectWholeText(std::vector<std::uint32_t> const& px, std::string const& text, float x, float baseline,
                         float size, int align, std::uint32_t colour, inktest::Area area) {
        expectText(px, text, x, baseline, size, align, colour, area);
        inktest::Area const below{area.x0, area.y0, area.x1, kH};
        inktest::Box const alone = inktest::referenceBox(kW, kH, {text, x, baseline, size, align, colour}, below,
                                                         gfxtest::at(px, kW, area.x0, area.y0));
        EXPECT_LT(alone.y1, area.y1) << text << ": reaches below " << area.y1;
    }

    // One frame drawn with the text report on: the entries that name a text
    // starting with `text`, out of its box, over another or too small to
    // read, or drawn in no box at all.
    std::vector<std::string> reportAbout(std::string const& text) {
        gfx::setTextReport(true);
        gfx::beginOverflowFrame();
        draw();
        gfx::endOverflowFrame();
        gfx::setTextReport(false);
        std::vector<std::string> found;
        for (auto const* entries : {&gfx::overflowsLastFrame(), &gfx::unboxedLastFrame()})
            for (std::string const& entry : *entries)
                if (entry.rfind("\"" + text, 0) == 0) found.push_back(entry);
        return found;
    }
};

using PanelFactory = std::unique_ptr<game::GameState> (*)(game::GameView&, game::WorldObject*);

// The panel of one finished building of the kind, opened by make.
template <game::ObjectType Kind, PanelFactory Make>
struct BuildingPanelTest : PenPanelTest {
    game::WorldObject* subject = nullptr;

    void SetUp() override {
        PenPanelTest::SetUp();
        subject = building(Kind);
        ASSERT_NE(subject, nullptr);
    }
    // Pushes the panel and draws its first frame.
    std::vector<std::uint32_t> open(char const* keepAs = nullptr) {
        view.states.push(Make(view, subject));
        return draw(keepAs);
    }
};

}  // namespace pentest
