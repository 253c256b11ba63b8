// What the animal building panels' tests share: a 1280 x 720 view over a bare
// world with an empty backpack and a flat screen below, drawing a frame,
// taps, the banners posted and the sounds started.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/player.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"
#include "play_screen_probes.h"
#include "support/temp_home.h"
#include "text_ink.h"

namespace pentest {

constexpr int kW = 1280, kH = 720;
// At 1280 x 720 the unit u is 7.68 and the view's unit t is 4.
constexpr float kU = 7.68f;
constexpr std::uint32_t kBelow = 0xff3c78c8u;
constexpr std::uint32_t kInfo = 0xffffe650u;

class Below : public game::GameState {
public:
    void update(float) override {}
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        paint.color = kBelow;
        canvas.drawRect(0.0f, 0.0f, static_cast<float>(kW), static_cast<float>(kH), paint);
    }
    bool onTouch(input::MotionEvent const&) override { return true; }
    char const* name() const override { return "Below"; }
};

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
        view.states.push(std::make_unique<Below>());
    }

    game::Player& player() { return *view.player; }
    game::World& world() { return *view.world; }

    // A finished building of the kind at (10, 10).
    game::WorldObject* building(game::ObjectType type, int daysLeft = 0) {
        game::WorldObject* o = world().addObject(type, 10, 10);
        if (o) o->constructionDaysLeft = daysLeft;
        return o;
    }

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

    // The text drawn at that place, size and alignment in the area.
    void expectText(std::vector<std::uint32_t> const& px, std::string const& text, float x, float baseline, float size,
                    int align, std::uint32_t colour, inktest::Area area) {
        inktest::expectText(px, kW, kH, {text, x, baseline, size, align, colour}, area);
    }
};

}  // namespace pentest
