// The farm tile screen's test fixture: a view of 1280 x 720 over a bare
// 32 x 32 world with a flat screen below, and the probes the screen's tests
// read its rows, banners, sounds and requests through.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_model.h"
#include "game/items/item_type.h"
#include "game/states/farm_tile_state.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/tile_key.h"
#include "game/world/world.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"
#include "play_screen_probes.h"
#include "screen_shots.h"
#include "support/temp_home.h"

namespace farmtiletest {

using game::FarmAction;
using game::FarmState;
using game::FarmTile;
using game::FarmTileRow;
using game::ItemType;
using game::ObjectType;
using game::TileType;

constexpr int kW = 1280, kH = 720;
constexpr std::uint32_t kBelowColour = 0xff3c78c8u;
constexpr std::uint32_t kInfoBanner = 0xffffe650u;
constexpr std::uint32_t kPanelFill = 0xff120e06u;
constexpr float kFrame = 1.0f / 60.0f;

// At 1280 x 720 the unit u is 7.68 and t is 4. A row is 73.728 high and the
// rows lie 85.248 apart from 9u below the panel's top, under the close
// square; the panel is 896 wide from x 192, and n rows make it
// n x 85.248 + 99.84 high, centred, at most 612 (then the list scrolls and
// the footer is 2.5u).
constexpr float kU = 7.68f;
constexpr float kRowH = 73.728f;
constexpr float kStep = 85.248f;

// What lies below: one flat colour.
class Below : public game::GameState {
public:
    void update(float) override {}
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        paint.color = kBelowColour;
        canvas.drawRect(0.0f, 0.0f, static_cast<float>(kW), static_cast<float>(kH), paint);
    }
    bool onTouch(input::MotionEvent const&) override { return true; }
    char const* name() const override { return "Below"; }
};

inline std::uint32_t at(std::vector<std::uint32_t> const& px, float x, float y) {
    return gfxtest::at(px, kW, static_cast<int>(x), static_cast<int>(y));
}

// Pixels of the area within one step per channel of the colour.
inline int countNear(std::vector<std::uint32_t> const& px, std::uint32_t colour, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (gfxtest::channelDiff(gfxtest::at(px, kW, x, y), colour) <= 1) ++n;
    return n;
}

// A view of 1280 x 720 over a bare 32 x 32 world, the player on (3, 3) with
// empty hands and an empty backpack, a flat screen below.
struct FarmTileScreenTest : ::testing::Test {
    gfxtest::Env env;
    game::GameView view{testsupport::makeTempDir("data"), nullptr};

    void SetUp() override {
        ASSERT_TRUE(env.renderer);
        i18n::setLanguage("de");
        view.onResize(static_cast<float>(kW), static_cast<float>(kH));
        ASSERT_EQ(view.tileSize, 45);
        view.world = std::make_unique<game::World>(32, 32, view.tileSize, game::World::BareGround{});
        player().inventory.clear();
        player().hotbar.fill(game::kNoItem);
        player().tileX = player().tileY = 3;
        game::SoundManagerProbe::holdStill(view.soundManager);
        view.states.push(std::make_unique<Below>());
    }

    game::Player& player() { return *view.player; }
    game::World& world() { return *view.world; }
    FarmTile& plot(int x, int y) { return world().farmTiles[game::tileKey(x, y)]; }
    bool hasPlot(int x, int y) const { return view.world->farmTiles.count(game::tileKey(x, y)) == 1; }
    // A plot with its ground as the day step sets it.
    void field(int x, int y, FarmState state, ItemType crop, int daysLeft, int growDays, int waterDays) {
        FarmTile& p = plot(x, y);
        p.state = state;
        p.crop = crop;
        p.daysLeft = daysLeft;
        p.growDays = growDays;
        p.waterDays = waterDays;
        world().refreshFarmTiles();
    }

    // Opens the screen of tile (x, y) and draws it once; the sounds of
    // opening are gone afterwards.
    std::vector<std::uint32_t> open(int x, int y, char const* keepAs = nullptr) {
        view.states.push(game::makeFarmTileState(view, x, y));
        std::vector<std::uint32_t> px = draw(keepAs);
        game::SoundManagerProbe::silence(view.soundManager);
        return px;
    }
    std::vector<std::uint32_t> draw(char const* keepAs = nullptr) { return screentest::drawView(view, kW, kH, keepAs); }
    std::string top() const { return view.states.top() ? view.states.top()->name() : ""; }
    std::vector<FarmTileRow> rows() const {
        auto const* farm = dynamic_cast<game::FarmTileScreen const*>(view.states.top());
        return farm ? farm->rows() : std::vector<FarmTileRow>{};
    }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (FarmTileRow const& r : rows()) out.push_back(r.label);
        return out;
    }
    std::vector<bool> acting() const {
        std::vector<bool> out;
        for (FarmTileRow const& r : rows()) out.push_back(r.acts);
        return out;
    }
    void touch(int action, float x, float y) { view.onTouch(input::MotionEvent(action, x, y)); }
    void tap(float x, float y) {
        touch(0, x, y);
        touch(1, x, y);
    }
    void tapRow(std::size_t i) {
        std::vector<FarmTileRow> const r = rows();
        ASSERT_LT(i, r.size());
        tap(r[i].x + r[i].w / 2.0f, r[i].y + r[i].h / 2.0f);
    }
    std::vector<std::string> sounds() { return game::SoundManagerProbe::playing(view.soundManager); }
    int banners(std::string const& text) const {
        int n = 0;
        for (auto const& e : view.hud.log.entries)
            if (e.text == text && e.colour == kInfoBanner) ++n;
        return n;
    }
    int bannerCount() const { return static_cast<int>(view.hud.log.entries.size()); }

    struct Request {
        bool posted = false;
        int x = 0, y = 0;
        FarmAction action = FarmAction::Till;
        ItemType seed = game::kNoItem;
    };
    Request request() {
        Request r;
        r.posted = view.takeFarmActionRequest(&r.x, &r.y, &r.action, &r.seed);
        return r;
    }
};

}  // namespace farmtiletest
