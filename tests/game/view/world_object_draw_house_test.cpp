// The house, the windmill and the bee hive drawn through the object dispatch
// at tile size 48, checked by probing read-back pixels in the middle of
// rectangles that nothing drawn later covers.
#include "game/view/world_object_draw_house.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/items/item_type.h"
#include "game/view/calendar_colours.h"
#include "game/view/object_draw_probe.h"
#include "game/view/world_draw.h"
#include "game/world/calendar.h"
#include "game/world/house_furniture.h"
#include "game/world/world.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/paint.h"
#include "gfx/text.h"
#include "i18n/i18n.h"

namespace {

using game::ObjectType;
using game::Season;
using game::WorldObject;
using gfxtest::over;
using objecttest::kBack;
using objecttest::kS;
using objecttest::Picture;
using objecttest::Weather;

constexpr float kPi = 3.14159265f;

// What a row sets on its object.
struct Kit {
    ObjectType type = ObjectType::HOUSE;
    int daysLeft = 0;
    int stoves = 0;
    int flour = 0;
    int bees = 0;
    int honey = 0;
    float clock = 0.0f;
};

std::unique_ptr<WorldObject> make(Kit const& setup) {
    auto o = std::make_unique<WorldObject>(setup.type, 2, 5);
    o->constructionDaysLeft = setup.daysLeft;
    for (int i = 0; i < setup.stoves; ++i) {
        game::HouseFurniture stove;
        stove.type = game::ItemType::FURNITURE_STOVE;
        stove.x = 2 * i;
        o->furniture.push_back(stove);
    }
    o->flourStored = setup.flour;
    o->beeCount = setup.bees;
    o->honeyStored = setup.honey;
    o->animClock = setup.clock;
    return o;
}

// 8 x 9 tiles with the anchor at tile (2, 5): room for the windmill's sails
// and counter above and on both sides.
Picture drawn(WorldObject const& o, Weather const& weather = {}, std::string const& keepAs = "") {
    return objecttest::render(
        8, 9, 2.0f, 5.0f,
        [&](gfx::Canvas& canvas, gfx::Paint& paint, float ax, float ay) {
            objecttest::drawAt(o, canvas, paint, ax, ay, weather);
        },
        keepAs);
}

class HouseDrawTest : public ::testing::Test {
protected:
    gfxtest::Env env{false, 64, 64};
};

}  // namespace

// One row per probe: the object, the wind, a point in units of the
// building's width (house 3 tiles, hive 2, windmill 1) from the anchor
// tile's corner, and the colour found there. kBack means nothing is drawn
// there.
TEST_F(HouseDrawTest, ProbeTable) {
    ASSERT_NE(env.renderer, nullptr);
    struct Probe {
        char const* what;
        Kit setup;
        float wind;
        float fx;
        float fy;
        std::uint32_t want;
        bool blended;  // an alpha blend: two steps of slack for the renderer's rounding
    };
    constexpr ObjectType H = ObjectType::HOUSE;
    constexpr ObjectType B = ObjectType::BEE_HIVE;
    constexpr ObjectType W = ObjectType::WINDMILL;
    Kit const house{H};
    Kit const stove{H, 0, 1};
    std::uint32_t const glass = 0xffaad2f0u;
    // Clocks at which the window light's sine is 0.5 and -1.
    float const glowHalf = (kPi / 6.0f) / 0.8f;
    float const glowLow = (1.5f * kPi) / 0.8f;
    Probe const kProbes[] = {
        // The built house, unit H = 3 tiles.
        {"plinth", house, 0, 0.2f, 0.9f, 0xff8c6e3cu, false},
        {"plinth edge below the wall", house, 0, 0.2f, 0.825f, 0xff785a2du, false},
        {"wall", house, 0, 0.3f, 0.68f, 0xffb99155u, false},
        {"left corner post", house, 0, 0.065f, 0.5f, 0xff825f32u, false},
        {"right corner post", house, 0, 0.935f, 0.5f, 0xff825f32u, false},
        {"lowest roof layer", house, 0, 0.03f, 0.21f, 0xffa04128u, false},
        {"top roof layer", house, 0, 0.5f, 0.01f, 0xffa04128u, false},
        {"shade on the lowest layer", house, 0, 0.03f, 0.1675f, 0xff782d1cu, false},
        {"shade on the second layer", house, 0, 0.5f, 0.1075f, 0xff782d1cu, false},
        {"chimney", house, 0, 0.78f, 0.05f, 0xff8c5037u, false},
        {"chimney joint", house, 0, 0.78f, -0.015f, 0xff6e3c26u, false},
        {"chimney cap", house, 0, 0.81f, -0.06f, 0xff5a321eu, false},
        {"door leaf", house, 0, 0.45f, 0.7f, 0xff6e4623u, false},
        {"door split", house, 0, 0.5f, 0.7f, 0xff5f3c1cu, false},
        {"door jamb", house, 0, 0.4f, 0.7f, 0xff5a3719u, false},
        {"lintel", house, 0, 0.5f, 0.51f, 0xff5a3719u, false},
        {"door knob", house, 0, 0.57f, 0.665f, 0xffc8af3cu, false},
        {"doorstep", house, 0, 0.4f, 0.84f, 0xff966437u, false},
        {"step line", house, 0, 0.5f, 0.84f, 0xff82552du, false},
        {"left lower pane", house, 0, 0.25f, 0.445f, glass, false},
        {"right lower pane", house, 0, 0.72f, 0.46f, glass, false},
        {"mullion", house, 0, 0.22f, 0.39f, 0xff825f32u, false},
        {"transom", house, 0, 0.16f, 0.42f, 0xff825f32u, false},
        {"left glow at clock 0: alpha 30", house, 0, 0.17f, 0.385f, over(0x1effdc8cu, glass), true},
        {"right glow", house, 0, 0.83f, 0.385f, over(0x1effdc8cu, glass), true},
        {"glow at sine 0.5: alpha 37", {H, 0, 0, 0, 0, 0, glowHalf}, 0, 0.25f, 0.385f, over(0x25ffdc8cu, glass), true},
        {"glow at its lowest: alpha 15", {H, 0, 0, 0, 0, 0, glowLow}, 0, 0.25f, 0.385f, over(0x0fffdc8cu, glass), true},
        {"flower box", house, 0, 0.22f, 0.53f, 0xff644623u, false},
        {"tuft", house, 0, 0.16f, 0.5f, 0xff3c8c32u, false},
        {"red flower", house, 0, 0.16f, 0.47f, 0xfff05050u, false},
        {"yellow flower", house, 0, 0.22f, 0.46f, 0xfff0dc3cu, false},
        {"violet flower", house, 0, 0.28f, 0.47f, 0xffc864dcu, false},
        {"no smoke without a stove", house, 0, 0.85f, -0.1f, kBack, false},
        {"first puff at clock 0", stove, 0, 0.85f, -0.1f, over(0xb4d2d2dcu, kBack), true},
        {"second puff half way up", stove, 0, 0.86f, -0.16f, over(0x69c8c8d7u, kBack), true},
        {"first puff at clock 1", {H, 0, 1, 0, 0, 0, 1.0f}, 0, 0.86f, -0.14f, over(0x90d2d2dcu, kBack), true},

        // The house site with one day left, unit H.
        {"scaffold, left", {H, 1}, 0, 0.01f, 0.5f, 0xffc8a028u, false},
        {"scaffold, bottom", {H, 1}, 0, 0.5f, 0.99f, 0xffc8a028u, false},
        {"scaffold, right", {H, 1}, 0, 0.99f, 0.5f, 0xffc8a028u, false},
        {"floor plank", {H, 1}, 0, 0.2f, 0.9f, 0xffa07846u, false},
        {"first post", {H, 1}, 0, 0.07f, 0.3f, 0xff78501cu, false},
        {"fourth post", {H, 1}, 0, 0.82f, 0.3f, 0xff78501cu, false},
        {"open between posts", {H, 1}, 0, 0.2f, 0.3f, kBack, false},
        {"upper beam", {H, 1}, 0, 0.2f, 0.125f, 0xff78501cu, false},
        {"lower beam", {H, 1}, 0, 0.2f, 0.485f, 0xff78501cu, false},
        {"one day left: bar half full", {H, 1}, 0, 0.1f, 0.03f, 0xff50c850u, false},
        {"one day left: the rest dark", {H, 1}, 0, 0.9f, 0.03f, 0xff323232u, false},
        {"three days left: empty bar", {H, 3}, 0, 0.1f, 0.03f, 0xff323232u, false},
        {"no roof on the site", {H, 1}, 0, 0.5f, -0.02f, kBack, false},
        {"no smoke on the site", {H, 1, 1}, 0, 0.85f, -0.1f, kBack, false},
        {"no days left: built", {H, -2}, 0, 0.3f, 0.68f, 0xffb99155u, false},

        // The hive, unit D = 2 tiles; no bees.
        {"stand", {B}, 0, 0.1f, 0.9f, 0xff825f2du, false},
        {"lower box", {B}, 0, 0.25f, 0.78f, 0xffc8aa50u, false},
        {"lower band", {B}, 0, 0.25f, 0.69f, 0xffb49641u, false},
        {"upper box", {B}, 0, 0.2f, 0.36f, 0xffd2b45au, false},
        {"upper band", {B}, 0, 0.2f, 0.43f, 0xffbea04bu, false},
        {"hive roof", {B}, 0, 0.1f, 0.28f, 0xff8c642du, false},
        {"roof top", {B}, 0, 0.5f, 0.21f, 0xff785523u, false},
        {"entrance", {B}, 0, 0.5f, 0.795f, 0xff321e0au, false},
        {"landing board", {B}, 0, 0.5f, 0.85f, 0xffa07837u, false},
        {"hive site: first post", {B, 2}, 0, 0.11f, 0.5f, 0xff78501cu, false},
        {"hive site: middle post", {B, 2}, 0, 0.48f, 0.5f, 0xff78501cu, false},
        {"hive site: last post", {B, 2}, 0, 0.85f, 0.5f, 0xff78501cu, false},
        {"hive site: no beams", {B, 2}, 0, 0.3f, 0.125f, kBack, false},
        {"hive site: scaffold", {B, 2}, 0, 0.015f, 0.5f, 0xffc8a028u, false},
        {"hive site: floor", {B, 2}, 0, 0.3f, 0.9f, 0xffa07846u, false},
        {"two of three days left: a third", {B, 2}, 0, 0.1f, 0.03f, 0xff50c850u, false},
        {"two of three days left: no more", {B, 2}, 0, 0.9f, 0.03f, 0xff323232u, false},

        // The windmill in tiles, at clock 0 (sails upright and level).
        {"ground shadow", {W}, 0, 0.2f, 2.95f, over(0x46000000u, kBack), true},
        {"stone base", {W}, 0, 0.5f, 2.4f, 0xff6e645au, false},
        {"base joint", {W}, 0, 0.5f, 2.27f, 0xff554e46u, false},
        {"door", {W}, 0, 1.25f, 2.6f, 0xff462d19u, false},
        {"door inside", {W}, 0, 1.4f, 2.6f, 0xff28190cu, false},
        {"door knob", {W}, 0, 1.675f, 2.525f, 0xffdcb43cu, false},
        {"lowest tower band", {W}, 0, 0.56f, 1.5f, 0xfff5f0dcu, false},
        {"the band above is narrower", {W}, 0, 0.56f, 1.0f, kBack, false},
        {"window pane", {W}, 0, 1.6f, 0.33f, 0xffffdc64u, false},
        {"window frame", {W}, 0, 1.64f, 0.33f, 0xff281e14u, false},
        {"window bar", {W}, 0, 1.6f, 0.41f, 0xff503c1eu, false},
        {"cap, left half", {W}, 0, 0.8f, -2.18f, 0xff8c3c28u, false},
        {"cap, right half", {W}, 0, 2.2f, -2.18f, 0xffb45537u, false},
        {"eave", {W}, 0, 0.45f, -2.0f, 0xff5f2d19u, false},
        {"hub", {W}, 0, 1.76f, -0.84f, 0xff3c2819u, false},
        {"hub ring", {W}, 0, 1.63f, -0.97f, 0xff785028u, false},
        {"hub centre", {W}, 0, 1.5f, -1.1f, 0xffdcb43cu, false},
        {"upper spar", {W}, 0, 1.5f, -3.0f, 0xff3c2312u, false},
        {"upper sail", {W}, 0, 1.7f, -3.0f, 0xfff5f0e1u, false},
        {"batten", {W}, 0, 1.75f, -3.0f, 0xffb4af9bu, false},
        {"sail outline", {W}, 0, 1.92f, -3.0f, 0xff462814u, false},
        {"third slat", {W}, 0, 1.7f, -2.4332f, 0xffb4af9bu, false},
        {"right arm's sail below its spar", {W}, 0, 3.0f, -0.78f, 0xfff5f0e1u, false},
        {"lower arm's sail left of its spar", {W}, 0, 1.32f, 0.0f, 0xfff5f0e1u, false},
    };
    for (Probe const& p : kProbes) {
        std::unique_ptr<WorldObject> const o = make(p.setup);
        Weather weather;
        weather.wind = p.wind;
        Picture const pic = drawn(*o, weather);
        float const unit = p.setup.type == H ? 3.0f : p.setup.type == B ? 2.0f : 1.0f;
        std::uint32_t const got = pic.tile(p.fx * unit, p.fy * unit);
        if (p.blended)
            EXPECT_LE(gfxtest::channelDiff(got, p.want), 2) << p.what << std::hex << ": " << got << " want " << p.want;
        else
            EXPECT_EQ(got, p.want) << p.what << std::hex << ": " << got << " want " << p.want;
    }
}

// The elapsed build time fills the bar from its left end: the rightmost
// green pixel on a row above the label.
TEST_F(HouseDrawTest, ProgressBarFillsOverTheBuildTime) {
    ASSERT_NE(env.renderer, nullptr);
    struct Row {
        ObjectType type;
        int daysLeft;
        float filled;  // of the bar's 0.88
    };
    Row const kRows[] = {
        {ObjectType::HOUSE, 1, 0.5f},    {ObjectType::HOUSE, 2, 0.0f},           {ObjectType::HOUSE, 3, 0.0f},
        {ObjectType::HOUSE, 40, 0.0f},   {ObjectType::BEE_HIVE, 1, 2.0f / 3.0f}, {ObjectType::BEE_HIVE, 2, 1.0f / 3.0f},
        {ObjectType::BEE_HIVE, 3, 0.0f},
    };
    for (Row const& r : kRows) {
        Picture const pic = drawn(*make({r.type, r.daysLeft}));
        float const unit = r.type == ObjectType::HOUSE ? 3.0f * kS : 2.0f * kS;
        int const y = pic.pixelY(0.026f * unit / kS);
        int right = -1;
        for (int x = 0; x < pic.w; ++x)
            if (pic.at(x, y) == 0xff50c850u) right = x;
        if (r.filled == 0.0f) {
            EXPECT_EQ(right, -1) << static_cast<int>(r.type) << " " << r.daysLeft;
            continue;
        }
        float const want = pic.ax + (0.06f + 0.88f * r.filled) * unit;
        EXPECT_NEAR(static_cast<float>(right) + 1.0f, want, 1.0f) << static_cast<int>(r.type) << " " << r.daysLeft;
    }
}

// The smoke follows the stove alone: two stoves smoke like one, other
// furniture not at all, and the site never.
TEST_F(HouseDrawTest, SmokeOnlyWithAStove) {
    ASSERT_NE(env.renderer, nullptr);
    Picture const none = drawn(*make({ObjectType::HOUSE, 0, 0, 0, 0, 0, 2.5f}));
    Picture const one = drawn(*make({ObjectType::HOUSE, 0, 1, 0, 0, 0, 2.5f}));
    Picture const two = drawn(*make({ObjectType::HOUSE, 0, 2, 0, 0, 0, 2.5f}));
    EXPECT_EQ(one.px, two.px);
    EXPECT_NE(one.px, none.px);

    std::unique_ptr<WorldObject> bed = make({ObjectType::HOUSE, 0, 0, 0, 0, 0, 2.5f});
    game::HouseFurniture piece;
    piece.type = game::ItemType::FURNITURE_BED;
    bed->furniture.push_back(piece);
    EXPECT_EQ(drawn(*bed).px, none.px);

    // Only the air above the chimney changes.
    int changed = 0, outside = 0;
    for (int y = 0; y < one.h; ++y) {
        for (int x = 0; x < one.w; ++x) {
            if (one.at(x, y) == none.at(x, y)) continue;
            ++changed;
            bool const aboveChimney = x >= one.pixelX(3.0f * 0.73f) && x <= one.pixelX(3.0f * 0.91f) &&
                                      y >= one.pixelY(3.0f * -0.31f) && y <= one.pixelY(3.0f * -0.05f);
            if (!aboveChimney) ++outside;
        }
    }
    EXPECT_GT(changed, 100);
    EXPECT_EQ(outside, 0);

    EXPECT_EQ(drawn(*make({ObjectType::HOUSE, 1, 2, 0, 0, 0, 2.5f})).px,
              drawn(*make({ObjectType::HOUSE, 1, 0, 0, 0, 0, 2.5f})).px);
}

// Season and snow leave the house alone; only the dispatch's band shows.
TEST_F(HouseDrawTest, SeasonAndSnowChangeOnlyTheSnowBand) {
    ASSERT_NE(env.renderer, nullptr);
    std::unique_ptr<WorldObject> const house = make({ObjectType::HOUSE});
    Picture const summer = drawn(*house, {0.0f, Season::Summer, 0.0f});
    for (Season season : {Season::Spring, Season::Autumn, Season::Winter})
        EXPECT_EQ(drawn(*house, {0.0f, season, 0.25f}).px, summer.px) << static_cast<int>(season);

    Picture const snowy = drawn(*house, {0.0f, Season::Winter, 0.8f});
    // The band: three tiles wide centred on the anchor column, its top
    // 0.08 tiles below two tiles above the anchor, 0.8 x 0.15 tiles high.
    int inBand = 0, outside = 0;
    for (int y = 0; y < snowy.h; ++y) {
        for (int x = 0; x < snowy.w; ++x) {
            bool const band = x >= snowy.pixelX(-1.0f) - 1 && x <= snowy.pixelX(2.0f) &&
                              y >= snowy.pixelY(-1.92f) - 1 && y <= snowy.pixelY(-1.92f + 0.12f);
            if (snowy.at(x, y) == summer.at(x, y)) continue;
            if (band)
                ++inBand;
            else
                ++outside;
        }
    }
    EXPECT_GT(inBand, 3 * kS * 4);
    EXPECT_EQ(outside, 0);
}

// One bee per colony, at most four, each on its own loop about the upper
// half of the hive.
TEST_F(HouseDrawTest, OneBeePerColony) {
    ASSERT_NE(env.renderer, nullptr);
    float const t = 2.0f;  // a clock at which the four bees are apart
    auto centre = [&](int i) {
        float const fi = static_cast<float>(i);
        float const bx = 0.5f + 0.3f * std::sin((0.4f * fi + 1.5f) * t + 1.5f * fi);
        float const by = 0.3f + 0.25f * std::cos((1.2f + 0.3f * fi) * t + 2.0f * fi);
        return std::pair<float, float>{2.0f * bx, 2.0f * by};  // in tiles
    };
    // The body right of the stripe and below the wings.
    auto beeAt = [&](Picture const& pic, int i) {
        auto [cx, cy] = centre(i);
        return pic.tile(cx + 0.026f, cy + 0.016f) == 0xfff0d228u;
    };
    for (int colonies : {-1, 0, 1, 2, 3, 4, 5, 9}) {
        Picture const pic = drawn(*make({ObjectType::BEE_HIVE, 0, 0, 0, colonies, 0, t}));
        int const shown = colonies < 0 ? 0 : colonies > 4 ? 4 : colonies;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(beeAt(pic, i), i < shown) << colonies << " colonies, bee " << i;
        int yellow = 0;
        for (std::uint32_t p : pic.px) yellow += p == 0xfff0d228u;
        EXPECT_EQ(yellow > 0, shown > 0) << colonies;
    }
    Picture const four = drawn(*make({ObjectType::BEE_HIVE, 0, 0, 0, 4, 0, t}));
    for (int colonies : {5, 9}) EXPECT_EQ(drawn(*make({ObjectType::BEE_HIVE, 0, 0, 0, colonies, 0, t})).px, four.px);
    // The bees fly: a later clock moves them.
    Picture const now = drawn(*make({ObjectType::BEE_HIVE, 0, 0, 0, 2, 0, t}));
    Picture const later = drawn(*make({ObjectType::BEE_HIVE, 0, 0, 0, 2, 0, t + 0.5f}));
    EXPECT_NE(now.px, later.px);
}

// The windmill's sails at the angle speed x clock: the upper arm's spar is
// found along the turned arm, 1.5 tiles out from the hub.
TEST_F(HouseDrawTest, SailsTurnWithTheWind) {
    ASSERT_NE(env.renderer, nullptr);
    struct Row {
        float wind;
        float clock;
        float radians;  // the expected angle
    };
    Row const kRows[] = {
        {0.0f, 1.0f, 0.6f},    // calm air still turns them
        {-1.0f, 1.0f, 0.6f},   // as does a negative wind
        {0.5f, 0.3f, 0.63f},   // 2.1 rad/s
        {1.0f, 0.2f, 0.72f},   // 3.6 rad/s
        {1.2f, 0.25f, 1.05f},  // 4.2 rad/s, the most
        {3.0f, 0.25f, 1.05f},  // no faster above 1.2
        {0.0f, 95.0f, 57.0f},  // from the clock, however long it ran
    };
    for (Row const& r : kRows) {
        Picture const pic = drawn(*make({ObjectType::WINDMILL, 0, 0, 0, 0, 0, r.clock}), {r.wind});
        float const dx = std::sin(r.radians), dy = -std::cos(r.radians);
        float const hx = 1.5f, hy = -1.1f;
        EXPECT_EQ(pic.tile(hx + 1.5f * dx, hy + 1.5f * dy), 0xff3c2312u) << r.wind << " " << r.clock;
        // The cloth lies on the clockwise side of the spar.
        float const sx = hx + 1.1f * dx + 0.15f * -dy, sy = hy + 1.1f * dy + 0.15f * dx;
        EXPECT_EQ(pic.tile(sx, sy), 0xfff5f0e1u) << r.wind << " " << r.clock;
    }
    EXPECT_FLOAT_EQ(game::windmillSailSpeed(-0.5f), 0.6f);
    EXPECT_FLOAT_EQ(game::windmillSailSpeed(0.0f), 0.6f);
    EXPECT_FLOAT_EQ(game::windmillSailSpeed(1.0f), 3.6f);
    EXPECT_FLOAT_EQ(game::windmillSailSpeed(2.0f), 4.2f);
}

// The flour counter: only for flour above 0, its shadow one pixel right and
// down of the text, its size pulsing with the clock.
TEST_F(HouseDrawTest, FlourCounter) {
    ASSERT_NE(env.renderer, nullptr);
    // With the sails at 45 degrees (an eighth of a turn at 0.6 rad/s) the
    // air above the cap is clear.
    auto counter = [&](int flour, float clock) {
        return drawn(*make({ObjectType::WINDMILL, 0, 0, flour, 0, 0, clock}), {0.0f});
    };
    auto bright = [](std::uint32_t p) { return objecttest::near(p, 0xfffff0b4u, 12); };
    float const eighth = (kPi / 4.0f) / 0.6f;
    float const quarter = (kPi / 2.0f) / 0.6f;  // the four arms look the same a quarter turn on
    // Box of the counter: 1.6 tiles either side of the centre line, from
    // 4.2 tiles above the anchor's row to 3.2.
    float const x0 = -0.1f, x1 = 3.1f, y0 = -4.2f, y1 = -3.2f;

    Picture const empty = counter(0, eighth);
    EXPECT_EQ(empty.count(x0, y0, x1, y1, [](std::uint32_t p) { return p != kBack; }), 0);

    Picture const twelve = counter(12, eighth);
    int const lit = twelve.count(x0, y0, x1, y1, bright);
    EXPECT_GT(lit, 10);
    // Every fully lit pixel has its shadow or more text one pixel down and
    // right: the dark copy shows where the light one does not cover it.
    int shadowed = 0;
    for (int y = twelve.pixelY(y0); y < twelve.pixelY(y1); ++y) {
        for (int x = twelve.pixelX(x0); x < twelve.pixelX(x1); ++x) {
            if (!bright(twelve.at(x, y))) continue;
            std::uint32_t const below = twelve.at(x + 1, y + 1);
            EXPECT_NE(below, kBack) << x << "," << y;
            if (objecttest::near(below, over(0xdc000000u, kBack), 12)) ++shadowed;
        }
    }
    EXPECT_GT(shadowed, 3);

    // Wider the higher the pulse's sine, read a few quarter turns apart; the
    // width of all that is drawn, emoji and shadow included.
    auto width = [&](Picture const& pic) {
        int lo = pic.w, hi = -1;
        for (int y = pic.pixelY(y0); y < pic.pixelY(y1); ++y)
            for (int x = pic.pixelX(x0); x < pic.pixelX(x1); ++x)
                if (pic.at(x, y) != kBack) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
        return hi - lo;
    };
    float best = eighth, worst = eighth;
    float bestSine = -2.0f, worstSine = 2.0f;
    for (int k = 0; k < 4; ++k) {
        float const c = eighth + quarter * static_cast<float>(k);
        float const sine = std::sin(3.0f * c);
        if (sine > bestSine) {
            bestSine = sine;
            best = c;
        }
        if (sine < worstSine) {
            worstSine = sine;
            worst = c;
        }
    }
    ASSERT_GT(bestSine, 0.6f);
    ASSERT_LT(worstSine, -0.6f);
    float const wide = static_cast<float>(width(counter(12, best)));
    float const narrow = static_cast<float>(width(counter(12, worst)));
    float const ratio = (0.85f + 0.15f * bestSine) / (0.85f + 0.15f * worstSine);
    EXPECT_NEAR(wide / narrow, ratio, 0.12f);
}

// The house's, the hive's and the counters' texts, by their colours,
// where they belong.
TEST_F(HouseDrawTest, Texts) {
    ASSERT_NE(env.renderer, nullptr);
    // Small texts cover few pixels fully: each is told by what its colour
    // does to the backdrop and the wood behind it.
    auto channelOf = [](std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 255u); };
    auto dark = [&](std::uint32_t p) { return channelOf(p, 16) < 0x70; };
    auto honey = [&](std::uint32_t p) { return channelOf(p, 16) > 0xc0 && channelOf(p, 0) < 0x60; };
    auto white = [&](std::uint32_t p) {
        return channelOf(p, 16) > 0xd0 && channelOf(p, 8) > 0xd0 && channelOf(p, 0) > 0xd0;
    };
    struct Row {
        char const* what;
        Kit setup;
        float x0, y0, x1, y1;  // tiles from the anchor
        std::function<bool(std::uint32_t)> colour;
        bool shown;
    };
    Row const kRows[] = {
        {"house name", {ObjectType::HOUSE}, 1.0f, 2.6f, 2.0f, 2.95f, dark, true},
        {"site label", {ObjectType::HOUSE, 2}, 0.9f, 0.0f, 2.1f, 0.45f, white, true},
        {"no label on the house", {ObjectType::HOUSE}, 0.9f, 0.0f, 2.1f, 0.45f, white, false},
        {"hive name", {ObjectType::BEE_HIVE}, 0.6f, 1.8f, 1.4f, 2.05f, dark, true},
        {"honey", {ObjectType::BEE_HIVE, 0, 0, 0, 0, 7}, 0.5f, -0.1f, 1.5f, 0.35f, honey, true},
        {"no honey", {ObjectType::BEE_HIVE}, 0.5f, -0.1f, 1.5f, 0.35f, honey, false},
        {"hive site label", {ObjectType::BEE_HIVE, 3, 0, 0, 0, 7}, 0.4f, 0.0f, 1.6f, 0.35f, white, true},
    };
    for (Row const& r : kRows) {
        Picture const pic = drawn(*make(r.setup));
        EXPECT_EQ(pic.count(r.x0, r.y0, r.x1, r.y1, r.colour) > 0, r.shown) << r.what;
    }
    EXPECT_EQ(drawn(*make({ObjectType::BEE_HIVE, 3, 0, 0, 0, 7})).px, drawn(*make({ObjectType::BEE_HIVE, 3})).px)
        << "no honey on the site";
}

// At 1280x720 (tiles of 45 pixels) the hive's name was 6.3 pixels high,
// under the readable floor.
TEST_F(HouseDrawTest, TheHivesNameIsBigEnoughToReadAt1280x720) {
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(1280, 720));
    ASSERT_TRUE(bitmap);
    std::unique_ptr<WorldObject> const hive = make({ObjectType::BEE_HIVE});
    gfx::setTextReport(true);
    gfx::beginOverflowFrame();
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        gfx::Paint paint;
        gfx::TextBox const map(canvas, 0, 0, 1280, 720);
        game::drawBeeHive(*hive, canvas, paint, 600, 300, 45);
    }
    gfx::endOverflowFrame();
    gfx::setTextReport(false);
    std::string const name = "\"" + i18n::tr("hive.title", "Bienenstock") + "\"";
    for (std::string const& entry : gfx::overflowsLastFrame()) EXPECT_EQ(entry.find(name), std::string::npos) << entry;
    EXPECT_GT(gfx::textsDrawnLastFrame(), 0);
}

// Each drawer sets its own style and leaves the paint at fill and left
// alignment, whatever it was given.
TEST_F(HouseDrawTest, PaintLeftAtFillAndLeft) {
    ASSERT_NE(env.renderer, nullptr);
    using Draw = std::function<void(WorldObject const&, gfx::Canvas&, gfx::Paint&, float, float)>;
    struct Row {
        Kit setup;
        Draw draw;
    };
    Row const kRows[] = {
        {{ObjectType::HOUSE, 0, 1},
         [](WorldObject const& o, gfx::Canvas& c, gfx::Paint& p, float x, float y) {
             game::drawHouse(o, c, p, x, y, kS, Season::Summer, 0.0f);
         }},
        {{ObjectType::HOUSE, 2},
         [](WorldObject const& o, gfx::Canvas& c, gfx::Paint& p, float x, float y) {
             game::drawHouse(o, c, p, x, y, kS, Season::Summer, 0.0f);
         }},
        {{ObjectType::WINDMILL, 0, 0, 5, 0, 0, 0.3f},
         [](WorldObject const& o, gfx::Canvas& c, gfx::Paint& p, float x, float y) {
             game::drawWindmill(o, c, p, x, y, kS, 0.0f);
         }},
        {{ObjectType::WINDMILL, 0, 0, 0, 0, 0, 0.3f},
         [](WorldObject const& o, gfx::Canvas& c, gfx::Paint& p, float x, float y) {
             game::drawWindmill(o, c, p, x, y, kS, 0.0f);
         }},
        {{ObjectType::BEE_HIVE, 0, 0, 0, 3, 4},
         [](WorldObject const& o, gfx::Canvas& c, gfx::Paint& p, float x, float y) {
             game::drawBeeHive(o, c, p, x, y, kS);
         }},
        {{ObjectType::BEE_HIVE, 1},
         [](WorldObject const& o, gfx::Canvas& c, gfx::Paint& p, float x, float y) {
             game::drawBeeHive(o, c, p, x, y, kS);
         }},
    };
    for (Row const& r : kRows) {
        std::unique_ptr<WorldObject> const o = make(r.setup);
        gfx::Paint after;
        Picture const direct =
            objecttest::render(8, 9, 2.0f, 5.0f, [&](gfx::Canvas& c, gfx::Paint& p, float x, float y) {
                p.style = gfx::Paint::Stroke;
                p.strokeWidth = 3.0f;
                p.align = gfx::Paint::Right;
                r.draw(*o, c, p, x, y);
                after = p;
            });
        EXPECT_EQ(after.style, gfx::Paint::Fill) << static_cast<int>(r.setup.type);
        EXPECT_EQ(after.align, gfx::Paint::Left) << static_cast<int>(r.setup.type);
        EXPECT_EQ(direct.px, drawn(*o).px) << static_cast<int>(r.setup.type);
    }
}

// Pictures for a person to look at, not a check: run by hand with
// TARROWBY_PROBE=1 TARROWBY_TEST_PICTURES=<folder> and the filter
// HousePicturesProbe.*.
using HousePicturesProbe = HouseDrawTest;

// Kept for a look: the house site and the built house with smoke, the
// windmill in calm air and in wind 1 with flour, hives with 0, 2 and 4
// colonies.
TEST_F(HousePicturesProbe, Pictures) {
    ASSERT_NE(env.renderer, nullptr);
    drawn(*make({ObjectType::HOUSE, 1}), {}, "house_site.png");
    drawn(*make({ObjectType::HOUSE, 0, 1, 0, 0, 0, 0.7f}), {}, "house_smoke.png");
    drawn(*make({ObjectType::HOUSE, 0, 1, 0, 0, 0, 0.7f}), {0.0f, Season::Winter, 0.9f}, "house_snow.png");
    drawn(*make({ObjectType::WINDMILL, 0, 0, 12, 0, 0, 0.7f}), {0.0f}, "windmill_w0.png");
    drawn(*make({ObjectType::WINDMILL, 0, 0, 12, 0, 0, 0.7f}), {1.0f}, "windmill_w1.png");
    drawn(*make({ObjectType::BEE_HIVE, 2}), {}, "hive_site.png");
    drawn(*make({ObjectType::BEE_HIVE, 0, 0, 0, 0, 0, 0.7f}), {}, "hive_0.png");
    drawn(*make({ObjectType::BEE_HIVE, 0, 0, 0, 2, 5, 0.7f}), {}, "hive_2.png");
    drawn(*make({ObjectType::BEE_HIVE, 0, 0, 0, 4, 5, 0.7f}), {}, "hive_4.png");
}

// The buildings and props on a small farm through the world's draw pass, by
// day and at night, kept for a look: each stands where its anchor says and
// the pass draws them in anchor-row order (the hive in front of the house).
TEST_F(HouseDrawTest, SmallFarmThroughTheWorldPass) {
    game::WorldSight sight;
    ASSERT_NE(env.renderer, nullptr);
    game::World world(24, 16, kS, game::World::BareGround{});
    world.weather.wind.strength = 0.6f;
    auto put = [&](ObjectType type, int x, int y) {
        game::WorldObject* o = world.objects.add(type, x, y);
        if (o) o->animClock = 1.3f;
        return o;
    };
    game::WorldObject* house = put(ObjectType::HOUSE, 2, 4);
    ASSERT_NE(house, nullptr);
    house->constructionDaysLeft = 0;
    game::HouseFurniture stove;
    stove.type = game::ItemType::FURNITURE_STOVE;
    house->furniture.push_back(stove);
    game::WorldObject* site = put(ObjectType::HOUSE, 17, 4);
    ASSERT_NE(site, nullptr);
    site->constructionDaysLeft = 1;
    game::WorldObject* mill = put(ObjectType::WINDMILL, 8, 4);
    ASSERT_NE(mill, nullptr);
    mill->flourStored = 7;
    game::WorldObject* hive = put(ObjectType::BEE_HIVE, 3, 6);
    ASSERT_NE(hive, nullptr);
    hive->constructionDaysLeft = 0;
    hive->beeCount = 3;
    hive->honeyStored = 2;
    ObjectType const kProps[] = {ObjectType::TORCH,
                                 ObjectType::BONFIRE,
                                 ObjectType::LANTERN_IRON,
                                 ObjectType::LANTERN_GOLD,
                                 ObjectType::SPRINKLER,
                                 ObjectType::COPPER_SPRINKLER,
                                 ObjectType::SILVER_SPRINKLER,
                                 ObjectType::BRASS_SPRINKLER,
                                 ObjectType::GOLD_SPRINKLER,
                                 ObjectType::LOOT_BAG};
    for (int i = 0; i < 10; ++i) {
        game::WorldObject* o = put(kProps[i], 2 + 2 * i, 12);
        ASSERT_NE(o, nullptr) << i;
        if (kProps[i] == ObjectType::LOOT_BAG) o->loot[game::ItemType::WOOD] = 4;
    }

    float const saved = game::night::currentDarkness;
    for (float darkness : {0.0f, 1.0f}) {
        game::night::currentDarkness = darkness;
        Picture const pic = objecttest::render(
            24, 16, 0.0f, 0.0f,
            [&](gfx::Canvas& canvas, gfx::Paint& paint, float, float) {
                game::drawWorld(world, sight, canvas, paint);
                if (darkness > 0.0f) {
                    std::vector<std::pair<WorldObject const*, std::pair<float, float>>> lights;
                    for (auto const& o : world.objects.all())
                        lights.push_back({o.get(), {static_cast<float>(o->x() * kS), static_cast<float>(o->y() * kS)}});
                    objecttest::drawNight(canvas, darkness, lights);
                }
            },
            darkness > 0.0f ? "farm_night.png" : "farm_day.png");
        if (darkness > 0.0f) continue;
        EXPECT_EQ(pic.tile(2.0f + 3.0f * 0.3f, 4.0f + 3.0f * 0.3f), 0xffb99155u) << "house wall above the hive";
        EXPECT_EQ(pic.tile(3.0f + 2.0f * 0.5f, 6.0f + 2.0f * 0.795f), 0xff321e0au) << "hive entrance";
        EXPECT_EQ(pic.tile(8.0f + 0.5f, 4.0f + 2.4f), 0xff6e645au) << "windmill base";
        EXPECT_EQ(pic.tile(17.0f + 3.0f * 0.07f, 4.0f + 3.0f * 0.3f), 0xff78501cu) << "site post";
        EXPECT_EQ(pic.tile(2.0f + 0.47f, 12.5f), 0xff503219u) << "torch stick";
    }
    game::night::currentDarkness = saved;
}
