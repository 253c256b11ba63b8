// Trees, plants and rocks drawn through the object dispatch at tile size 48,
// checked by probing read-back pixels in the middle of opaque rectangles.
#include "game/view/world_object_draw_nature.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/view/world_draw.h"
#include "game/view/world_object_draw.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"

namespace {

using gfxtest::over;
using game::ObjectType;
using game::Season;
using game::WorldObject;

constexpr int kS = 48;
constexpr std::uint32_t kBack = 0xff8a9a5au;  // a colour no drawer uses
// The anchor tile's corner in the 6 x 6-tile pictures: room for the
// tallest crown above it and the widest on both sides.
constexpr float kAx = 2.0f * kS;
constexpr float kAy = 4.0f * kS;

struct Picture {
    std::vector<std::uint32_t> px;
    int w = 0;
    int h = 0;
    std::uint32_t at(int x, int y) const { return gfxtest::at(px, w, x, y); }
    // A point given in tiles from the anchor tile's corner.
    std::uint32_t tile(float tx, float ty) const {
        return at(static_cast<int>(std::floor(kAx + tx * kS)), static_cast<int>(std::floor(kAy + ty * kS)));
    }
    bool blank() const {
        for (std::uint32_t p : px)
            if (p != kBack) return false;
        return true;
    }
};

struct Weather {
    Season season = Season::Summer;
    float snow = 0.0f;
    float wind = 0.0f;
    float windDir = 1.0f;
};

Picture render(int w, int h, std::function<void(gfx::Canvas&, gfx::Paint&)> const& draw,
               std::string const& keepAs = "") {
    Picture pic;
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(w, h));
    if (!bitmap) return pic;
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        canvas.drawColor(kBack);
        gfx::Paint paint;
        draw(canvas, paint);
    }
    if (!keepAs.empty()) gfxtest::keepPicture(*bitmap, keepAs);
    pic.px = bitmap->readPixels();
    pic.w = w;
    pic.h = h;
    return pic;
}

// The object through the dispatch, its anchor's corner at (kAx, kAy).
Picture drawn(WorldObject const& o, Weather const& weather = {}) {
    return render(6 * kS, 6 * kS, [&](gfx::Canvas& canvas, gfx::Paint& paint) {
        game::drawWorldObject(o, canvas, paint, kAx, kAy, kS, weather.wind, weather.windDir, weather.season,
                              weather.snow, false, false);
    });
}

// An object as the map holds it: kind, growth stage, hits left (-1: full),
// looks variant and clock.
std::unique_ptr<WorldObject> make(ObjectType type, int stage = 4, int hits = -1, int variant = 0,
                                  float clock = 0.0f) {
    auto o = std::make_unique<WorldObject>(type, 2, 4, hits, stage);
    o->variant = variant;
    o->animClock = clock;
    if (hits >= 0) o->hitsLeft = hits;
    return o;
}

class NatureDrawTest : public ::testing::Test {
protected:
    gfxtest::Env env{false, 64, 64};
};

// One row per probe: the object, the weather, a point in tiles from the
// anchor's corner and the colour found there. Points lie in the middle of a
// rectangle that nothing drawn later covers; kBack means nothing is drawn
// there. Tiles: ground line 1, middle column 0.5 (a fruit tree's 1).
TEST_F(NatureDrawTest, ProbeTable) {
    ASSERT_NE(env.renderer, nullptr);
    struct Probe {
        char const* what;
        ObjectType type;
        int stage;
        int hits;
        int variant;
        float clock;
        Weather weather;
        float tx;
        float ty;
        std::uint32_t want;
        bool blended;  // the colour is an alpha blend: a step of slack
    };
    Weather const spring{Season::Spring};
    Weather const summer{Season::Summer};
    Weather const autumn{Season::Autumn};
    Weather const winter{Season::Winter};
    auto snowy = [](Season season, float snow) { return Weather{season, snow}; };
    // Mushroom clocks at which the cap's bob is 0 for kinds 0, 1, 2.
    float const bolete0 = (3.14159265f - 1.7f) / 1.2f;
    float const chanterelle0 = (6.2831853f - 3.4f) / 1.2f;
    constexpr ObjectType T = ObjectType::TREE;

    Probe const kProbes[] = {
        // Common tree, grown (stage 4: size 1.3, crown 2.34 x 2.6 tiles,
        // top at -1.6, trunk half-width 0.304, trunk top 0.168).
        {"tree highlight", T, 4, -1, 0, 0, summer, 0.079f, -1.08f, 0xff78dc60u, false},
        {"tree highlight, variant 2", T, 4, -1, 2, 0, spring, 0.079f, -1.08f, 0xff88e460u, false},
        {"autumn crown, variant 1", T, 4, -1, 1, 0, autumn, 0.079f, -1.08f, 0xffe68c37u, false},
        {"winter boughs", T, 4, -1, 0, 0, winter, 0.079f, -1.08f, 0xff9b8c70u, false},
        {"crown body edge", T, 4, -1, 0, 0, summer, 1.576f, -0.17f, 0xff409834u, false},
        {"bare crown 0.82 as wide", T, 4, -1, 0, 0, winter, 1.576f, -0.17f, kBack, false},
        {"trunk", T, 4, 7, 0, 0, summer, 0.348f, 0.9f, 0xff734820u, false},
        {"trunk shade", T, 4, 7, 0, 0, summer, 0.652f, 0.9f, 0xff503012u, false},
        {"no snow up to 0.15", T, 4, -1, 0, 0, snowy(Season::Winter, 0.15f), 0.5f, -1.55f, 0xff6e5f4bu, false},
        {"snow on the crown", T, 4, -1, 0, 0, snowy(Season::Summer, 0.5f), 0.5f, -1.55f,
         over(0x52e6ebf2u, 0xff307828u), true},
        {"snow alpha capped at 200", T, 4, -1, 0, 0, snowy(Season::Summer, 1.0f), 0.5f, -1.55f,
         over(0xc8e6ebf2u, 0xff307828u), true},

        // Fir, grown (size 1.3): the top tier's light band, all year.
        {"fir", ObjectType::FIR_TREE, 4, -1, 0, 0, summer, 0.5f, -1.253f, 0xff2c7630u, false},
        {"fir in winter", ObjectType::FIR_TREE, 4, -1, 0, 0, winter, 0.5f, -1.253f, 0xff2c7630u, false},

        // Stump, on twelfths of the tile.
        {"stump", ObjectType::STUMP, 4, -1, 0, 0, summer, 0.5f, 0.833f, 0xff644623u, false},
        {"stump cut face", ObjectType::STUMP, 4, -1, 0, 0, summer, 0.354f, 0.6875f, 0xff825f32u, false},
        {"stump shadow", ObjectType::STUMP, 4, -1, 0, 0, summer, 0.5f, 0.958f, over(0x28000000u, kBack), true},

        // Rocks: the grey rock's highlight and crack, the ore rocks' third
        // vein patch and first glint.
        {"rock highlight", ObjectType::ROCK, 4, -1, 0, 0, summer, 0.364f, 0.469f, 0xffc4c8c0u, false},
        {"rock crack", ObjectType::ROCK, 4, -1, 0, 0, summer, 0.601f, 0.68f, 0xff64645au, false},
        {"copper vein", ObjectType::COPPER_ROCK, 4, -1, 0, 0, summer, 0.7f, 0.502f, 0xffc86e28u, false},
        {"silver vein", ObjectType::SILVER_ROCK, 4, -1, 0, 0, summer, 0.7f, 0.502f, 0xffafbcd0u, false},
        {"gold vein", ObjectType::GOLD_ROCK, 4, -1, 0, 0, summer, 0.7f, 0.502f, 0xffdcb91eu, false},
        {"crack over the vein", ObjectType::GOLD_ROCK, 4, -1, 0, 0, summer, 0.64f, 0.502f, 0xff28241eu, false},
        {"gold glint", ObjectType::GOLD_ROCK, 4, -1, 0, 0, summer, 0.397f, 0.382f, 0xffffe146u, false},
        {"copper body", ObjectType::COPPER_ROCK, 4, -1, 0, 0, summer, 0.5f, 0.78f, 0xff5f5a55u, false},

        // Bush (ground line 0.92): the third berry, the berries by season,
        // the smaller and redder bush of fewer hits, its own snow.
        {"third berry", ObjectType::BUSH, 4, 3, 0, 0, summer, 0.5f, 0.42f, 0xffd83030u, false},
        {"autumn berry", ObjectType::BUSH, 4, 3, 0, 0, autumn, 0.26f, 0.56f, 0xffb43c1eu, false},
        {"winter berry", ObjectType::BUSH, 4, 3, 0, 0, winter, 0.26f, 0.56f, 0xffd83030u, false},
        {"two hits: inner lobe, no third berry", ObjectType::BUSH, 4, 2, 0, 0, summer, 0.5f, 0.42f, 0xff438c28u,
         false},
        {"one hit: no inner lobes", ObjectType::BUSH, 4, 1, 0, 0, summer, 0.5f, 0.42f, kBack, false},
        {"outer lobe", ObjectType::BUSH, 4, 3, 0, 0, summer, 0.3f, 0.87f, 0xff2c8024u, false},
        {"one hit: redder lobe", ObjectType::BUSH, 4, 1, 0, 0, summer, 0.3f, 0.87f, 0xff548024u, false},
        {"outer lobe's edge", ObjectType::BUSH, 4, 3, 0, 0, summer, 0.2f, 0.87f, 0xff2c8024u, false},
        {"one hit: 0.55 as wide", ObjectType::BUSH, 4, 1, 0, 0, summer, 0.2f, 0.87f, kBack, false},
        {"bush under snow", ObjectType::BUSH, 4, 3, 0, 0, snowy(Season::Summer, 1.0f), 0.5f, 0.27f,
         over(0xbee6ebf2u, 0xff348c28u), true},
        {"no bush snow at 0.2", ObjectType::BUSH, 4, 3, 0, 0, snowy(Season::Summer, 0.2f), 0.5f, 0.27f, 0xff348c28u,
         false},

        // Wild crops.
        {"wheat ear", ObjectType::WILD_WHEAT, 4, -1, 0, 0, summer, 0.5f, 0.27f, 0xffdcbe3cu, false},
        {"wheat stem", ObjectType::WILD_WHEAT, 4, -1, 0, 0, summer, 0.22f, 0.66f, 0xffb49b37u, false},
        {"carrot root, variant 0", ObjectType::WILD_CARROT, 4, -1, 0, 0, summer, 0.37f, 0.73f, 0xffdc7823u, false},
        {"carrot root, variant 2", ObjectType::WILD_CARROT, 4, -1, 2, 0, summer, 0.53f, 0.73f, 0xffdc7823u, false},
        {"carrot moves with variant", ObjectType::WILD_CARROT, 4, -1, 2, 0, summer, 0.37f, 0.73f, kBack, false},
        {"potato flower", ObjectType::WILD_POTATO, 4, -1, 0, 0, summer, 0.5f, 0.14f, 0xffdcb4f0u, false},
        {"potato leaves", ObjectType::WILD_POTATO, 4, -1, 0, 0, summer, 0.5f, 0.65f, 0xff378c32u, false},

        // Mushrooms at a clock where the cap does not bob (cap line 0.6375).
        {"amanita dot", ObjectType::MUSHROOM_AMANITA, 4, -1, 0, 0, summer, 0.5f, 0.672f, 0xfff5f0dcu, false},
        {"amanita cap", ObjectType::MUSHROOM_AMANITA, 4, -1, 0, 0, summer, 0.625f, 0.669f, 0xffdc3228u, false},
        {"amanita rim", ObjectType::MUSHROOM_AMANITA, 4, -1, 0, 0, summer, 0.625f, 0.719f, 0xffaa140fu, false},
        {"stem", ObjectType::MUSHROOM_AMANITA, 4, -1, 0, 0, summer, 0.45f, 0.8875f, 0xfff5ebd7u, false},
        {"stem shade", ObjectType::MUSHROOM_AMANITA, 4, -1, 0, 0, summer, 0.55f, 0.8875f, 0xffc8bea5u, false},
        {"bolete: no dots", ObjectType::MUSHROOM_BOLETE, 4, -1, 0, bolete0, summer, 0.5f, 0.672f, 0xff8c5a32u,
         false},
        {"bolete cap", ObjectType::MUSHROOM_BOLETE, 4, -1, 0, bolete0, summer, 0.625f, 0.669f, 0xff8c5a32u, false},
        {"chanterelle cap", ObjectType::MUSHROOM_CHANTERELLE, 4, -1, 0, chanterelle0, summer, 0.625f, 0.669f,
         0xfff0b43cu, false},

        // Flowers (ground 0.72) in the column 0.35 + 0.12 variant.
        {"red flower, variant 0", ObjectType::FLOWER_RED, 4, -1, 0, 0, summer, 0.35f, 0.43f, 0xfffff064u, false},
        {"red petal", ObjectType::FLOWER_RED, 4, -1, 0, 0, summer, 0.5f, 0.465f, 0xffdc3737u, false},
        {"white highlight, variant 1", ObjectType::FLOWER_WHITE, 4, -1, 1, 0, summer, 0.33f, 0.49f, 0xfff5f5f5u,
         false},
        {"blue flower, variant 2", ObjectType::FLOWER_BLUE, 4, -1, 2, 0, summer, 0.59f, 0.43f, 0xfffff064u, false},
        {"blue petal", ObjectType::FLOWER_BLUE, 4, -1, 2, 0, summer, 0.74f, 0.465f, 0xff3c64d2u, false},
        {"yellow petal", ObjectType::FLOWER_YELLOW, 4, -1, 1, 0, summer, 0.62f, 0.465f, 0xffdcbe1eu, false},

        // Banded trees. Oak at stage 4 is 1.4: crown top at -2.059 (1.3
        // would put it at -1.84, 1.5 at -2.28).
        {"oak crown top", ObjectType::OAK_TREE, 4, -1, 0, 0, summer, 0.5f, -2.0f, 0xff326e28u, false},
        {"above the oak", ObjectType::OAK_TREE, 4, -1, 0, 0, summer, 0.5f, -2.12f, kBack, false},
        {"oak at stage 3", ObjectType::OAK_TREE, 3, -1, 0, 0, summer, 0.5f, -1.1f, 0xff326e28u, false},
        {"above the stage-3 oak", ObjectType::OAK_TREE, 3, -1, 0, 0, summer, 0.5f, -1.25f, kBack, false},
        {"oak in autumn", ObjectType::OAK_TREE, 4, -1, 0, 0, autumn, 0.5f, -2.0f, 0xffc8781eu, false},
        {"oak in winter", ObjectType::OAK_TREE, 4, -1, 0, 0, winter, 0.5f, -2.0f, 0xff326e28u, false},
        {"oak root flare", ObjectType::OAK_TREE, 4, -1, 0, 0, summer, -0.2f, 0.92f, 0xff37200eu, false},
        // Maple at stage 4 is 1.32: crown top at -1.672 (1.3: -1.631).
        {"maple crown top", ObjectType::MAPLE_TREE, 4, -1, 0, 0, summer, 0.5f, -1.65f, 0xff50aa3cu, false},
        {"above the maple", ObjectType::MAPLE_TREE, 4, -1, 0, 0, summer, 0.5f, -1.7f, kBack, false},
        {"maple in spring", ObjectType::MAPLE_TREE, 4, -1, 0, 0, spring, 0.5f, -1.52f, 0xffa0dc5au, false},
        {"maple in autumn", ObjectType::MAPLE_TREE, 4, -1, 0, 0, autumn, 0.5f, -1.52f, 0xffdc5023u, false},
        {"maple in winter", ObjectType::MAPLE_TREE, 4, -1, 0, 0, winter, 0.5f, -1.52f, 0xff96643cu, false},
        {"maple's fallen leaf", ObjectType::MAPLE_TREE, 4, -1, 0, 0, autumn, 0.437f, 0.942f, 0xffdc641eu, false},
        {"maple trunk", ObjectType::MAPLE_TREE, 4, -1, 0, 0, summer, 0.437f, 0.942f, 0xff824b23u, false},
        {"birch", ObjectType::BIRCH_TREE, 4, -1, 0, 0, summer, 0.5f, -1.334f, 0xffaadc64u, false},
        {"birch in winter", ObjectType::BIRCH_TREE, 4, -1, 0, 0, winter, 0.5f, -1.334f, 0xffaadc64u, false},
        {"birch in autumn", ObjectType::BIRCH_TREE, 4, -1, 0, 0, autumn, 0.5f, -1.334f, 0xffe6c83cu, false},
        {"birch bark mark", ObjectType::BIRCH_TREE, 4, -1, 0, 0, summer, 0.438f, 0.069f, 0xff231e19u, false},
        {"birch bark", ObjectType::BIRCH_TREE, 4, -1, 0, 0, summer, 0.438f, 0.3f, 0xffebe6dcu, false},
        {"willow", ObjectType::WEEPING_WILLOW, 4, -1, 0, 0, spring, 0.5f, -1.66f, 0xff9bc382u, false},
        {"willow in autumn", ObjectType::WEEPING_WILLOW, 4, -1, 0, 0, autumn, 0.5f, -1.66f, 0xff9bc382u, false},
        {"willow in winter", ObjectType::WEEPING_WILLOW, 4, -1, 0, 0, winter, 0.5f, -1.66f, 0xff9bc382u, false},
        {"snow on the birch", ObjectType::BIRCH_TREE, 4, -1, 0, 0, snowy(Season::Winter, 0.6f), 0.5f, -1.44f,
         over(0x6ef0f5fau, 0xffaadc64u), true},

        // Fruit trees, centred on their two tiles (column 1, ground 1).
        {"seedling mound", ObjectType::FRUIT_TREE_APPLE, 0, -1, 0, 0, summer, 1.0f, 0.9f, 0xff785028u, false},
        {"dry seedling's drop", ObjectType::FRUIT_TREE_APPLE, 0, -1, 0, 0, summer, 1.0f, 0.025f, 0xff64a0dcu, false},
        {"sapling crown", ObjectType::FRUIT_TREE_PEAR, 1, -1, 0, 0, summer, 1.4f, 0.1f, 0xff37872du, false},
        {"dry sapling's drop", ObjectType::FRUIT_TREE_PEAR, 1, -1, 0, 0, summer, 1.0f, -0.775f, 0xff64a0dcu, false},
        {"grown crown", ObjectType::FRUIT_TREE_PLUM, 2, -1, 0, 0, winter, 1.0f, -1.6f, 0xff307828u, false},
        {"grown trunk", ObjectType::FRUIT_TREE_PLUM, 2, -1, 0, 0, autumn, 0.95f, 0.9f, 0xff734820u, false},
    };
    for (Probe const& p : kProbes) {
        auto o = make(p.type, p.stage, p.hits, p.variant, p.clock);
        Picture const pic = drawn(*o, p.weather);
        ASSERT_FALSE(pic.px.empty());
        std::uint32_t const got = pic.tile(p.tx, p.ty);
        if (p.blended) {
            EXPECT_LE(gfxtest::channelDiff(got, p.want), 2) << p.what << std::hex << ": " << got << " " << p.want;
        } else {
            EXPECT_EQ(got, p.want) << p.what << std::hex << ": " << got << " " << p.want;
        }
    }
}

// Hit notches: one per hit taken, 0.09 tiles apart from 0.08 above the
// ground line up, only on trees of stage 2 and more. A TREE has 7 hits from
// stage 4 and 5 before; one made at stage 4 (as the map's trees are) starts
// with its kind's 5 hits and so shows two notches from the start.
TEST_F(NatureDrawTest, HitNotches) {
    ASSERT_NE(env.renderer, nullptr);
    struct Case {
        ObjectType type;
        int stage;
        int hits;
        int notches;
    };
    Case const kCases[] = {
        {ObjectType::TREE, 4, 7, 0}, {ObjectType::TREE, 4, 5, 2}, {ObjectType::TREE, 4, 1, 6},
        {ObjectType::TREE, 4, -1, 2}, {ObjectType::TREE, 3, 3, 2}, {ObjectType::TREE, 2, 4, 1},
        {ObjectType::TREE, 1, 2, 0}, {ObjectType::TREE, 0, 1, 0}, {ObjectType::FIR_TREE, 4, 5, 2},
        {ObjectType::FIR_TREE, 1, 1, 0},
    };
    constexpr std::uint32_t kNotch = 0xffc88c3cu;
    for (Case const& c : kCases) {
        auto o = make(c.type, c.stage, c.hits);
        Picture const pic = drawn(*o);
        // Notch centres from the ground up (the fir's start 0.06 up), in
        // the trunk's left half; the place of one more shows bark.
        float const first = c.type == ObjectType::FIR_TREE ? 0.06f : 0.08f;
        for (int i = 0; i <= c.notches; ++i) {
            float const y = 1.0f - first - 0.09f * static_cast<float>(i);
            std::uint32_t const got = pic.tile(0.48f, y);
            if (i < c.notches) {
                EXPECT_EQ(got, kNotch) << static_cast<int>(c.type) << " stage " << c.stage << " hits " << c.hits
                                       << " notch " << i;
            } else {
                EXPECT_NE(got, kNotch) << static_cast<int>(c.type) << " stage " << c.stage << " hits " << c.hits;
            }
        }
    }
}

// A falling tree turns about its base by fallProgress x fallDir x 90
// degrees, without sway or notches.
TEST_F(NatureDrawTest, FallingTree) {
    ASSERT_NE(env.renderer, nullptr);
    auto tree = make(ObjectType::TREE, 4, 5);
    Picture const standing = drawn(*tree);
    EXPECT_EQ(standing.tile(0.42f, 0.92f), 0xffc88c3cu) << "the notch of a standing tree";

    tree->falling = true;
    tree->fallProgress = 1.0f;
    tree->fallDir = 1.0f;
    Picture const felled = drawn(*tree);
    // A quarter turn clockwise: the trunk lies to the right along the ground
    // line, its dark right half now below it.
    EXPECT_EQ(felled.tile(0.9f, 0.95f), 0xff734820u);
    EXPECT_EQ(felled.tile(0.9f, 1.05f), 0xff503012u);
    EXPECT_EQ(felled.tile(0.42f, 0.92f), kBack) << "no notches while falling";
    EXPECT_EQ(felled.tile(0.5f, -1.0f), kBack) << "nothing left upright";

    Weather windy;
    windy.wind = 1.0f;
    EXPECT_EQ(drawn(*tree, windy).px, felled.px) << "no sway while falling";

    tree->fallDir = -1.0f;
    tree->fallProgress = 0.5f;
    Picture const leaning = drawn(*tree);
    EXPECT_EQ(leaning.tile(0.5f, -1.5f), kBack);
    EXPECT_NE(leaning.tile(-0.5f, -0.5f), kBack) << "half way over to the left";
}

// The fir has 1, 2, 3 or 4 tiers by growth stage, each with one highlight
// in its upper part: counted as bands of rows that show the highlight.
TEST_F(NatureDrawTest, FirTiers) {
    ASSERT_NE(env.renderer, nullptr);
    int const tiers[] = {1, 2, 3, 3, 4};
    for (int stage = 0; stage <= 4; ++stage) {
        auto fir = make(ObjectType::FIR_TREE, stage);
        Picture const pic = drawn(*fir, Weather{Season::Winter});
        int bands = 0;
        bool in = false;
        for (int y = 0; y < pic.h; ++y) {
            bool lit = false;
            for (int x = 0; x < pic.w && !lit; ++x) lit = pic.at(x, y) == 0xff60b458u;
            bands += lit && !in ? 1 : 0;
            in = lit;
        }
        EXPECT_EQ(bands, tiers[stage]) << "stage " << stage;
    }
}

// Eight fruits on a ripe tree in its kind's colours, none after the harvest
// or on younger trees; a stage beyond ripe draws nothing. A watered young
// tree has no drop mark.
TEST_F(NatureDrawTest, FruitTrees) {
    ASSERT_NE(env.renderer, nullptr);
    float const kFruit[8][2] = {{-0.5f, 0.4f}, {0.3f, 0.35f}, {-0.2f, 0.65f}, {0.55f, 0.6f},
                                {-0.6f, 0.75f}, {0.1f, 0.85f}, {0.45f, 0.8f}, {-0.35f, 0.55f}};
    struct Kind {
        ObjectType type;
        std::uint32_t fruit;
        std::uint32_t highlight;
    };
    Kind const kKinds[] = {
        {ObjectType::FRUIT_TREE_APPLE, 0xffc8281eu, 0xfff03c28u},
        {ObjectType::FRUIT_TREE_PEAR, 0xffb4c832u, 0xffd2e650u},
        {ObjectType::FRUIT_TREE_CHERRY, 0xffa01428u, 0xffc81e32u},
        {ObjectType::FRUIT_TREE_PLUM, 0xff64288cu, 0xff823caau},
    };
    auto fruitPixels = [](Picture const& pic, std::uint32_t fruit) {
        int n = 0;
        for (std::uint32_t p : pic.px) n += p == fruit ? 1 : 0;
        return n;
    };
    for (Kind const& k : kKinds) {
        auto tree = make(k.type, 3);
        tree->animClock = 2.0f;
        Picture const ripe = drawn(*tree, Weather{Season::Winter, 1.0f});
        for (auto const& f : kFruit) {
            // Fruit centres: column 1 + 0.95 a, row -1.7 + 2.5 v, bobbing
            // by 0.01 at most; the fruit is 0.09 each way.
            float const fx = 1.0f + 0.95f * f[0];
            float const fy = -1.7f + 2.5f * f[1];
            EXPECT_EQ(ripe.tile(fx, fy + 0.045f), k.fruit) << static_cast<int>(k.type) << " " << f[0];
            EXPECT_EQ(ripe.tile(fx, fy - 0.06f), k.highlight) << static_cast<int>(k.type) << " " << f[0];
        }
        tree->growthStage = 2;
        EXPECT_EQ(fruitPixels(drawn(*tree), k.fruit), 0) << "harvested";
    }

    auto apple = make(ObjectType::FRUIT_TREE_APPLE, 0);
    apple->fruitWatered = true;
    EXPECT_EQ(drawn(*apple).tile(1.0f, 0.025f), kBack) << "watered seedling";
    apple->growthStage = 1;
    EXPECT_EQ(drawn(*apple).tile(1.0f, -0.775f), kBack) << "watered sapling";
    apple->fruitWatered = false;
    EXPECT_EQ(drawn(*apple).tile(1.0f, -0.775f), 0xff64a0dcu) << "0.2 tiles above the sapling's crown";
    for (int stage : {4, 5, -1}) {
        apple->growthStage = stage;
        EXPECT_TRUE(drawn(*apple).blank()) << "stage " << stage;
    }
}

// Below wind 0.02 nothing sways unless a tree was hit less than 0.55 s ago;
// in wind everything that sways moves with the clock.
TEST_F(NatureDrawTest, SwayOnlyInWindOrAfterAHit) {
    ASSERT_NE(env.renderer, nullptr);
    ObjectType const kSwaying[] = {
        ObjectType::TREE,        ObjectType::FIR_TREE,         ObjectType::BUSH,
        ObjectType::WILD_WHEAT,  ObjectType::FLOWER_RED,       ObjectType::BIRCH_TREE,
        ObjectType::OAK_TREE,    ObjectType::MAPLE_TREE,       ObjectType::FRUIT_TREE_CHERRY,
    };
    Weather calm;
    calm.wind = 0.019f;
    Weather windy;
    windy.wind = 0.6f;
    for (ObjectType type : kSwaying) {
        // A ripe fruit tree's fruits bob even in still air: the grown one.
        auto o = make(type, type == ObjectType::FRUIT_TREE_CHERRY ? 2 : 4, -1, 0, 0.3f);
        Picture const still = drawn(*o);
        EXPECT_EQ(drawn(*o, calm).px, still.px) << static_cast<int>(type);
        o->animClock = 1.7f;
        EXPECT_EQ(drawn(*o).px, still.px) << "no clock-driven motion in still air " << static_cast<int>(type);
        EXPECT_NE(drawn(*o, windy).px, still.px) << static_cast<int>(type);
    }
    for (ObjectType type : {ObjectType::TREE, ObjectType::OAK_TREE, ObjectType::FRUIT_TREE_APPLE}) {
        auto tree = make(type, type == ObjectType::FRUIT_TREE_APPLE ? 2 : 4);
        Picture const still = drawn(*tree);
        tree->wobbleTimer = 0.3f;
        tree->wobbleDir = -1.0f;
        EXPECT_NE(drawn(*tree, calm).px, still.px) << "shaking after a hit " << static_cast<int>(type);
        tree->wobbleTimer = 0.0f;
        EXPECT_EQ(drawn(*tree, calm).px, still.px) << static_cast<int>(type);
    }
}

// In still air the willow's crown stands while its strands swing.
TEST_F(NatureDrawTest, WillowStrandsSwingInStillAir) {
    ASSERT_NE(env.renderer, nullptr);
    auto willow = make(ObjectType::WEEPING_WILLOW, 4, -1, 0, 0.0f);
    Picture const a = drawn(*willow);
    willow->animClock = 1.0f;
    Picture const b = drawn(*willow);
    EXPECT_NE(a.px, b.px);
    // Crown from -1.717 to the trunk top -0.573, strands from -0.745 down:
    // the crown above the strands is the same in both.
    int const crownBottom = static_cast<int>(kAy - 0.8f * kS);
    for (int y = 0; y < crownBottom; ++y)
        for (int x = 0; x < a.w; ++x) ASSERT_EQ(a.at(x, y), b.at(x, y)) << x << "," << y;
    // The strands' lowest pieces hang down to 0.1 H (0.286 tiles) above
    // the ground, below the crown and over the trunk.
    auto strandPixels = [](Picture const& pic) {
        int n = 0;
        int const y = static_cast<int>(kAy + 0.6f * kS);
        for (int x = 0; x < pic.w; ++x) n += pic.at(x, y) == 0xff7da564u ? 1 : 0;
        return n;
    };
    EXPECT_GT(strandPixels(a), 10);
    EXPECT_GT(strandPixels(b), 10);
}

// The cap of a mushroom bobs with the clock; the amanita alone has dots.
TEST_F(NatureDrawTest, MushroomsBob) {
    ASSERT_NE(env.renderer, nullptr);
    for (ObjectType type :
         {ObjectType::MUSHROOM_AMANITA, ObjectType::MUSHROOM_BOLETE, ObjectType::MUSHROOM_CHANTERELLE}) {
        auto m = make(type, 4, -1, 0, 0.0f);
        Picture const a = drawn(*m);
        m->animClock = 1.3f;
        EXPECT_NE(drawn(*m).px, a.px) << static_cast<int>(type);
        int dots = 0;
        for (std::uint32_t p : a.px) dots += p == 0xfff5f0dcu ? 1 : 0;
        EXPECT_EQ(dots > 0, type == ObjectType::MUSHROOM_AMANITA) << static_cast<int>(type);
    }
}

// Objects the draw pass hands over from beyond the view cost no draw call,
// while one whose crown or fallen trunk reaches into the picture from
// outside still shows it.
TEST_F(NatureDrawTest, OutOfSightDrawsNothing) {
    ASSERT_NE(env.renderer, nullptr);
    Weather windy;
    windy.wind = 1.0f;
    windy.windDir = 1.0f;
    auto callsAt = [&](WorldObject const& o, float tx, float ty) {
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(6 * kS, 6 * kS));
        gfx::Canvas canvas = bitmap->beginDraw();
        gfx::Paint paint;
        gfx::beginFrame();
        game::drawWorldObject(o, canvas, paint, tx * kS, ty * kS, kS, windy.wind, windy.windDir, windy.season,
                              windy.snow, false, false);
        return gfx::drawCalls();
    };
    for (int t = 0; t < game::kObjectTypeCount; ++t) {
        auto const type = static_cast<ObjectType>(t);
        bool const mine = t <= 2 || (t >= 7 && t <= 24) || (t >= 45 && t <= 48) || type == ObjectType::STUMP;
        if (!mine) continue;
        auto o = make(type, game::isFruitTree(type) ? 3 : 4);
        EXPECT_GT(callsAt(*o, 2.0f, 4.0f), 0) << t;
        EXPECT_EQ(callsAt(*o, -5.5f, 2.0f), 0) << t;
        EXPECT_EQ(callsAt(*o, 2.0f, 10.5f), 0) << t;
        EXPECT_EQ(callsAt(*o, 11.5f, 2.0f), 0) << t;
        EXPECT_EQ(callsAt(*o, 2.0f, -3.5f), 0) << t;
    }
    // Just below the picture a grown tree's crown still rises into it; from
    // four rows further down it cannot, nor can a rock from the next row.
    auto tree = make(ObjectType::TREE, 4);
    EXPECT_GT(callsAt(*tree, 2.0f, 6.0f), 0);
    EXPECT_EQ(callsAt(*tree, 2.0f, 9.0f), 0);
    auto rock = make(ObjectType::ROCK);
    EXPECT_EQ(callsAt(*rock, 2.0f, 6.1f), 0);
    EXPECT_GT(callsAt(*rock, 2.0f, 5.5f), 0);
    // A willow anchored two tiles left of the picture swings its strands
    // into it; a tree felled to the right lies across it.
    auto willow = make(ObjectType::WEEPING_WILLOW, 4);
    Picture const strands = render(6 * kS, 6 * kS, [&](gfx::Canvas& canvas, gfx::Paint& paint) {
        game::drawWorldObject(*willow, canvas, paint, -2.0f * kS, 3.0f * kS, kS, 1.0f, 1.0f, Season::Summer, 0.0f,
                              false, false);
    });
    EXPECT_FALSE(strands.blank());
    auto felled = make(ObjectType::TREE, 4);
    felled->falling = true;
    felled->fallProgress = 1.0f;
    Picture const trunk = render(6 * kS, 6 * kS, [&](gfx::Canvas& canvas, gfx::Paint& paint) {
        game::drawWorldObject(*felled, canvas, paint, -2.5f * kS, 3.0f * kS, kS, 0.0f, 1.0f, Season::Summer, 0.0f,
                              false, false);
    });
    EXPECT_FALSE(trunk.blank());
}

// Every kind of the two families in every season, calm and in wind, bare
// and under snow: each draws in its cell, and the sheets are kept for a look
// with TARROWBY_TEST_PICTURES.
TEST_F(NatureDrawTest, SheetsOfEveryKind) {
    ASSERT_NE(env.renderer, nullptr);
    struct Cell {
        ObjectType type;
        int stage;
        int hits;
        bool falling;
    };
    std::vector<Cell> cells;
    for (int t = 0; t < game::kObjectTypeCount; ++t) {
        auto const type = static_cast<ObjectType>(t);
        bool const mine = t <= 2 || (t >= 7 && t <= 24) || (t >= 45 && t <= 48) || type == ObjectType::STUMP;
        if (mine) cells.push_back({type, game::isFruitTree(type) ? 3 : 4, -1, false});
    }
    for (int stage = 0; stage < 4; ++stage) cells.push_back({ObjectType::TREE, stage, -1, false});
    for (int stage = 0; stage < 4; ++stage) cells.push_back({ObjectType::FIR_TREE, stage, -1, false});
    for (int stage = 0; stage < 3; ++stage) cells.push_back({ObjectType::FRUIT_TREE_APPLE, stage, -1, false});
    cells.push_back({ObjectType::BUSH, 4, 2, false});
    cells.push_back({ObjectType::BUSH, 4, 1, false});
    cells.push_back({ObjectType::TREE, 4, 3, false});
    cells.push_back({ObjectType::TREE, 4, -1, true});
    ASSERT_EQ(cells.size(), 26u + 15u);

    struct Sheet {
        char const* name;
        Weather weather;
    };
    Sheet const kSheets[] = {
        {"nature_spring.png", {Season::Spring, 0.0f, 0.0f, 1.0f}},
        {"nature_summer.png", {Season::Summer, 0.0f, 0.0f, 1.0f}},
        {"nature_autumn.png", {Season::Autumn, 0.0f, 0.0f, 1.0f}},
        {"nature_winter.png", {Season::Winter, 0.0f, 0.0f, 1.0f}},
        {"nature_snow.png", {Season::Winter, 1.0f, 0.0f, 1.0f}},
        {"nature_wind.png", {Season::Summer, 0.0f, 0.8f, -1.0f}},
    };
    int const cols = 8;
    int const rows = (static_cast<int>(cells.size()) + cols - 1) / cols;
    int const cw = 4 * kS;
    int const ch = 5 * kS;
    for (Sheet const& sheet : kSheets) {
        Picture const pic = render(cols * cw, rows * ch, [&](gfx::Canvas& canvas, gfx::Paint& paint) {
            for (std::size_t i = 0; i < cells.size(); ++i) {
                Cell const& c = cells[i];
                WorldObject o(c.type, static_cast<int>(i), 3, c.hits, c.stage);
                o.variant = static_cast<int>(i % 3);
                o.animClock = 0.4f * static_cast<float>(i);
                o.falling = c.falling;
                o.fallProgress = 0.4f;
                float const cx = static_cast<float>(static_cast<int>(i) % cols * cw);
                float const cy = static_cast<float>(static_cast<int>(i) / cols * ch);
                float const ax = cx + (game::isFruitTree(c.type) ? 1.0f : 1.5f) * kS;
                game::drawWorldObject(o, canvas, paint, ax, cy + 4.0f * kS, kS, sheet.weather.wind,
                                      sheet.weather.windDir, sheet.weather.season, sheet.weather.snow, false,
                                      false);
            }
        }, sheet.name);
        ASSERT_FALSE(pic.px.empty());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            int const x0 = static_cast<int>(i) % cols * cw;
            int const y0 = static_cast<int>(i) / cols * ch;
            int drawnPixels = 0;
            for (int y = y0; y < y0 + ch; ++y)
                for (int x = x0; x < x0 + cw; ++x) drawnPixels += pic.at(x, y) != kBack ? 1 : 0;
            EXPECT_GT(drawnPixels, 30) << sheet.name << " cell " << i << " kind " << static_cast<int>(cells[i].type);
        }
    }
}

// The start view of a new game: the generated trees, rocks and plants are
// drawn over the ground, each standing in its anchor's column.
TEST_F(NatureDrawTest, StartViewOfANewGame) {
    game::WorldSight sight;
    ASSERT_NE(env.renderer, nullptr);
    constexpr int kW = 1280;
    constexpr int kH = 720;
    game::World world(240, 240, kS);
    sight.camera.centerOn(world, 13.0f * kS, 8.0f * kS, kW, kH);
    world.wind.strength = 0.0f;
    world.wind.gust = 0.0f;
    Picture const pic = render(kW, kH, [&](gfx::Canvas& canvas, gfx::Paint& paint) {
        game::drawWorld(world, sight, canvas, paint);
    }, "nature_start_view.png");
    ASSERT_FALSE(pic.px.empty());
    int trees = 0;
    int seen = 0;
    for (game::WorldObject const* o : game::lastDrawList()) {
        if (o->type != ObjectType::TREE || o->growthStage != 4) continue;
        ++trees;
        // The trunk's left half, a third of a tile above the ground line.
        float const x = static_cast<float>(o->x()) * kS - sight.camera.x + 0.4f * kS;
        float const y = static_cast<float>(o->y()) * kS - sight.camera.y + 0.7f * kS;
        if (x < 0 || y < 0 || x >= kW || y >= kH) continue;
        std::uint32_t const p = pic.at(static_cast<int>(x), static_cast<int>(y));
        // Another object drawn later (lower on the map) may stand in front.
        seen += p == 0xff734820u ? 1 : 0;
    }
    EXPECT_GT(trees, 0);
    EXPECT_GT(seen, 0);
}

}  // namespace
