#include "game/view/world_object_draw_machines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/view/object_draw_probe.h"
#include "game/view/object_pictures.h"
#include "game/view/world_draw.h"
#include "game/view/world_object_draw.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "i18n/i18n.h"

namespace {

using game::ObjectType;
using game::Season;
using game::WorldObject;
using gfxtest::over;

constexpr int kS = 48;
constexpr float kF = 0.1f * kS;   // the cabinets' unit
constexpr float kU = kS / 12.0f;  // the socket bench's unit
constexpr float kD = 2.0f * kS;   // the mine entrance's unit
constexpr int kW = 6 * kS;        // every single-object picture
constexpr int kH = 6 * kS;
constexpr float kAx = 2.0f * kS;  // where its anchor tile's corner lies
constexpr float kAy = 3.5f * kS;
constexpr std::uint32_t kBack = 0xff204020u;

struct Picture {
    std::vector<std::uint32_t> px;
    int w = 0;
    int h = 0;
    std::uint32_t at(int x, int y) const { return gfxtest::at(px, w, x, y); }
    std::uint32_t atF(float x, float y) const {
        return at(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    }
    // Pixels in the box [x0, x1) x [y0, y1) that are `colour` give or take 2.
    int count(float x0, float y0, float x1, float y1, std::uint32_t colour) const {
        int n = 0;
        for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
            for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x)
                if (x >= 0 && y >= 0 && x < w && y < h && gfxtest::channelDiff(at(x, y), colour) <= 2) ++n;
        return n;
    }
    // Pixels of the box that show text in `colour` at half coverage or more
    // over the background (small texts have few fully covered pixels).
    int inked(float x0, float y0, float x1, float y1, std::uint32_t colour) const {
        int n = 0;
        for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
            for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) {
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                for (int a = 128; a <= 255; a += 4) {
                    std::uint32_t const blend = over(static_cast<std::uint32_t>(a) << 24 | (colour & 0xffffffu), kBack);
                    if (gfxtest::channelDiff(at(x, y), blend) <= 4) {
                        ++n;
                        break;
                    }
                }
            }
        return n;
    }
    // True when the rows y0 .. y1 - 1 are alike in both pictures.
    bool sameRows(Picture const& other, int y0, int y1) const {
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < w; ++x)
                if (at(x, y) != other.at(x, y)) return false;
        return true;
    }
};

// Drawn over `back`; every drawer must leave the paint filling and
// left-aligned (checked by the shared picture helper).
Picture render(int w, int h, std::function<void(gfx::Canvas&, gfx::Paint&)> const& draw, char const* keepAs = nullptr,
               std::uint32_t back = kBack) {
    objtest::Picture drawn = objtest::render(w, h, back, draw, keepAs);
    Picture pic;
    pic.px = std::move(drawn.px);
    pic.w = drawn.w;
    pic.h = drawn.h;
    return pic;
}

// One object through the object dispatch, its anchor's corner at (kAx, kAy).
Picture drawn(WorldObject const& o, char const* keepAs = nullptr, float s = kS, int w = kW, int h = kH,
              float ax = kAx, float ay = kAy) {
    return render(w, h, [&](gfx::Canvas& c, gfx::Paint& p) {
        game::drawWorldObject(o, c, p, ax, ay, s, 0.0f, 1.0f, Season::Summer, 0.0f, false, false);
    }, keepAs);
}

std::unique_ptr<WorldObject> object(ObjectType type, float clock, int stage = 0) {
    auto o = std::make_unique<WorldObject>(type, 10, 10);
    o->animClock = clock;
    o->growthStage = stage;  // also past the constructor's clamp: any value must draw
    return o;
}

class MachinesDrawTest : public ::testing::Test {
protected:
    void SetUp() override { i18n::setLanguage("de"); }
    void TearDown() override { i18n::setLanguage("de"); }
    gfxtest::Env env{false, 64, 64};
};

// Screen rows of a height of `up` tenths of a tile above the anchor tile's
// bottom edge, in the single-object pictures.
int rowAt(float up) { return static_cast<int>(std::floor(kAy + kS - up * kF)); }
float centreX() { return kAx + 0.5f * kS; }

// How a row of the probe table places its rectangle: about the centre line
// and above the ground line in tenths of a tile (cabinets, trophy, job board,
// teleporter: a..b across from the centre, c..d above the ground); in
// twelfths of a tile from the anchor's corner (socket bench); in units of two
// tiles from half a tile above the anchor's corner (mine entrance).
enum class Frame { Upright, Bench, Mine };

struct Probe {
    ObjectType type;
    float clock;
    int stage;  // the mine kind
    Frame frame;
    float a, b, c, d;
    std::uint32_t want;      // blended over the layers below, if translucent
    std::uint32_t below[3];  // what lies under it over the background, bottom first
    char const* what;
};

constexpr ObjectType kArcadeT = ObjectType::ARCADE;
constexpr ObjectType kSlotT = ObjectType::SLOT_MACHINE;
constexpr ObjectType kFuseT = ObjectType::MORRIS_MACHINE;
constexpr ObjectType kBallT = ObjectType::BASKETBALL_MACHINE;
constexpr ObjectType kBenchT = ObjectType::SOCKET_BENCH;
constexpr ObjectType kMineT = ObjectType::MINE_ENTRANCE;
constexpr ObjectType kTrophyT = ObjectType::TROPHY_STATUE;
constexpr ObjectType kBoardT = ObjectType::JOB_BOARD;
constexpr ObjectType kPortT = ObjectType::TELEPORTER;
constexpr Frame kUp = Frame::Upright;

// Colours at the centres of rectangles (or of their uncovered parts). At
// clock 0 every sine is 0: the arcade screen's brightness is 0.85, the slot
// reels' 170, the teleporter's pulses 0.5, the lamps in their even state.
constexpr Probe kProbes[] = {
    {kArcadeT, 0, 0, kUp, -2.5f, 2.5f, 2, 0, 0xff32283cu, {}, "arcade foot"},
    {kArcadeT, 0, 0, kUp, -1.5f, 1.5f, 5, 2, 0xff281e32u, {}, "arcade neck"},
    {kArcadeT, 0, 0, kUp, -3, 3, 9, 8.5f, 0xff502878u, {}, "arcade body"},
    {kArcadeT, 0, 0, kUp, -3.8f, -3, 16, 5, 0xff643796u, {}, "arcade left strip"},
    {kArcadeT, 0, 0, kUp, 3, 3.8f, 16, 5, 0xff3c1e5au, {}, "arcade right strip"},
    {kArcadeT, 0, 0, kUp, -3, -2.5f, 15, 9, 0xff1e1923u, {}, "arcade bezel"},
    {kArcadeT, 0, 0, kUp, -2.5f, -1.5f, 14.5f, 13.5f, 0xff33aa44u, {}, "arcade screen at brightness 0.85"},
    {kArcadeT, 0, 0, kUp, -0.8f, 0.8f, 7.8f, 6.5f, 0xff2d2337u, {}, "arcade panel"},
    {kArcadeT, 0, 0, kUp, -2, -0.8f, 7.8f, 6.5f, 0xffdc3232u, {}, "arcade red button"},
    {kArcadeT, 0, 0, kUp, 0.8f, 2, 7.8f, 6.5f, 0xff32c832u, {}, "arcade green button"},
    {kArcadeT, 0, 0, kUp, -3.8f, -3, 17.5f, 16, 0xffdcb41eu, {}, "arcade trim"},
    {kArcadeT, 0, 0, kUp, -3, -2, 17.2f, 16.3f, 0xffff5050u, {}, "arcade red lamp, bright"},
    {kArcadeT, 0, 0, kUp, -0.5f, 0.5f, 17.2f, 16.3f, 0xff286428u, {}, "arcade green lamp, dark"},
    {kArcadeT, 0, 0, kUp, 2, 3, 17.2f, 16.3f, 0xff5050ffu, {}, "arcade blue lamp, bright"},
    {kArcadeT, 0.24f, 0, kUp, -3, -2, 17.2f, 16.3f, 0xffff5050u, {}, "arcade red lamp before 0.25 s"},
    {kArcadeT, 0.26f, 0, kUp, -3, -2, 17.2f, 16.3f, 0xff642828u, {}, "arcade red lamp after 0.25 s"},
    {kArcadeT, 0.26f, 0, kUp, -0.5f, 0.5f, 17.2f, 16.3f, 0xff50ff50u, {}, "arcade green lamp after 0.25 s"},
    {kArcadeT, 0.26f, 0, kUp, 2, 3, 17.2f, 16.3f, 0xff282864u, {}, "arcade blue lamp after 0.25 s"},
    {kArcadeT, 0, 0, kUp, 3.2f, 3.5f, 7, 6, 0xffc8b428u, {}, "arcade coin slot"},
    {kArcadeT, 0, 0, kUp, 2.8f, 3.2f, 6.8f, 6.2f, 0xffa08c1eu, {}, "arcade coin opening"},

    {kSlotT, 0, 0, kUp, -2.5f, 2.5f, 2, 0, 0xff3c1e1eu, {}, "slot foot"},
    {kSlotT, 0, 0, kUp, -1.5f, 1.5f, 5, 2, 0xff321919u, {}, "slot neck"},
    {kSlotT, 0, 0, kUp, -3, 3, 9, 8.5f, 0xffa01e1eu, {}, "slot body"},
    {kSlotT, 0, 0, kUp, -3.8f, -3, 16, 5, 0xffbe3232u, {}, "slot left strip"},
    {kSlotT, 0, 0, kUp, 3, 3.8f, 16, 14, 0xff781414u, {}, "slot right strip"},
    {kSlotT, 0, 0, kUp, -3, 3, 10, 9, 0xff1e1919u, {}, "slot bezel"},
    {kSlotT, 0, 0, kUp, -2.7f, -1.1f, 14.5f, 14, 0xffaaaa99u, {}, "slot reel 0 lit at 170"},
    {kSlotT, 0, 0, kUp, 1.1f, 2.7f, 14.5f, 14, 0xffaaaa99u, {}, "slot reel 2"},
    {kSlotT, 0, 0, kUp, -3, -1, 8.5f, 5.5f, 0xff371e1eu, {}, "slot payout tray"},
    {kSlotT, 0, 0, kUp, 3.2f, 3.6f, 13, 7, 0xff505050u, {}, "slot lever"},
    {kSlotT, 0, 0, kUp, 2.9f, 3.9f, 14, 13, 0xffdc3232u, {}, "slot lever knob"},
    {kSlotT, 0, 0, kUp, -1, -0.5f, 7.5f, 6.5f, 0xffc8b428u, {}, "slot coin slot"},
    {kSlotT, 0, 0, kUp, -0.5f, 0.5f, 7.3f, 6.7f, 0xffa08c1eu, {}, "slot coin opening"},
    {kSlotT, 0, 0, kUp, -3.8f, -3, 17.5f, 16, 0xffdcb41eu, {}, "slot trim"},
    {kSlotT, 0, 0, kUp, -3, -2, 17.2f, 16.3f, 0xffffdc32u, {}, "slot outer lamp, bright"},
    {kSlotT, 0, 0, kUp, -0.5f, 0.5f, 17.2f, 16.3f, 0xff645014u, {}, "slot centre lamp, dark"},
    {kSlotT, 0.19f, 0, kUp, 2, 3, 17.2f, 16.3f, 0xffffdc32u, {}, "slot outer lamp before 0.2 s"},
    {kSlotT, 0.21f, 0, kUp, 2, 3, 17.2f, 16.3f, 0xff645014u, {}, "slot outer lamp after 0.2 s"},
    {kSlotT, 0.21f, 0, kUp, -0.5f, 0.5f, 17.2f, 16.3f, 0xffffdc32u, {}, "slot centre lamp after 0.2 s"},

    {kFuseT, 0, 0, kUp, -2.5f, 2.5f, 2, 0, 0xff3c4637u, {}, "fuse foot"},
    {kFuseT, 0, 0, kUp, -1.5f, 1.5f, 5, 2, 0xff323c2du, {}, "fuse neck"},
    {kFuseT, 0, 0, kUp, -3, 3, 7, 6.5f, 0xff3c502du, {}, "fuse body"},
    {kFuseT, 0, 0, kUp, -3.8f, -3, 16, 5, 0xff4b6437u, {}, "fuse left strip"},
    {kFuseT, 0, 0, kUp, 3, 3.8f, 16, 5, 0xff2d3c23u, {}, "fuse right strip"},
    {kFuseT, 0, 0, kUp, -3, -2.7f, 15, 7, 0xff141912u, {}, "fuse bezel"},
    {kFuseT, 0, 0, kUp, 2.24f, 2.7f, 14.7f, 7.3f, 0xff283223u, {}, "fuse screen"},
    {kFuseT, 0, 0, kUp, -2.2f, -1.15f, 14, 12.95f, 0xff374130u, {}, "fuse cell 0, opened"},
    {kFuseT, 0, 0, kUp, 0.06f, 1.11f, 14, 12.95f, 0xff506441u, {}, "fuse cell 2, covered"},
    {kFuseT, 0, 0, kUp, -0.8075f, -0.2825f, 12.6075f, 12.0825f, 0xff1e1e1eu, {}, "fuse cell 5, the bomb"},
    {kFuseT, 0, 0, kUp, 0.06f, 0.5f, 11.74f, 10.69f, 0xff505f46u, {}, "fuse cell 10, flagged"},
    {kFuseT, 0, 0, kUp, -3, 3, 6.5f, 5, 0xff324128u, {}, "fuse panel"},
    {kFuseT, 0, 0, kUp, -3.8f, 3.8f, 17.5f, 17.2f, 0xff507832u, {}, "fuse trim"},
    {kFuseT, 0, 0, kUp, -2.5f, -1.5f, 17.2f, 16.3f, 0xffc83c28u, {}, "fuse left lamp, bright"},
    {kFuseT, 0.32f, 0, kUp, 1.5f, 2.5f, 17.2f, 16.3f, 0xff501e14u, {}, "fuse right lamp before 1/3 s"},
    {kFuseT, 0.34f, 0, kUp, 1.5f, 2.5f, 17.2f, 16.3f, 0xffc83c28u, {}, "fuse right lamp after 1/3 s"},
    {kFuseT, 0.34f, 0, kUp, -2.5f, -1.5f, 17.2f, 16.3f, 0xff501e14u, {}, "fuse left lamp after 1/3 s"},

    {kBallT, 0, 0, kUp, -2.5f, 2.5f, 2, 0, 0xff463728u, {}, "basketball foot"},
    {kBallT, 0, 0, kUp, -1.5f, 1.5f, 5, 2, 0xff3c2d1eu, {}, "basketball neck"},
    {kBallT, 0, 0, kUp, -3, 3, 7, 6.5f, 0xff8c4619u, {}, "basketball body"},
    {kBallT, 0, 0, kUp, -3.8f, -3, 16, 5, 0xffaa5a23u, {}, "basketball left strip"},
    {kBallT, 0, 0, kUp, 3, 3.8f, 16, 5, 0xff643212u, {}, "basketball right strip"},
    {kBallT, 0, 0, kUp, -3, -2.7f, 15, 7, 0xff140f0au, {}, "basketball bezel"},
    {kBallT, 0, 0, kUp, -2.5f, 2.5f, 9, 7.5f, 0xff64411eu, {}, "basketball floor"},
    {kBallT, 0, 0, kUp, -2.5f, 2.5f, 14.5f, 9, 0xff322316u, {}, "basketball back wall"},
    {kBallT, 0, 0, kUp, 1.8f, 2.2f, 13, 10.5f, 0xffc8c8d2u, {}, "basketball backboard"},
    {kBallT, 0, 0, kUp, 0.5f, 1.8f, 11.5f, 11.2f, 0xffdc501eu, {}, "basketball rim"},
    {kBallT, 0, 0, kUp, -1.1f, -0.7f, 10.4f, 10, 0xffdc781eu, {}, "basketball ball"},
    {kBallT, 0, 0, kUp, -1.55f, -1.2f, 10.85f, 10.5f, 0xfff5a03cu, {}, "basketball ball highlight"},
    {kBallT, 0, 0, kUp, -1.1f, -0.9f, 10.55f, 10.45f, 0xff321905u, {}, "basketball seam"},
    {kBallT, 0.5235988f, 0, kUp, -1.4f, -1.0f, 9.4f, 9.0f, 0xffdc781eu, {}, "basketball ball bobbed down"},
    {kBallT, 0.5235988f, 0, kUp, -1.2f, -0.8f, 11.4f, 11.0f, 0xff322316u, {}, "the wall where it was"},
    {kBallT, 0, 0, kUp, -3, -0.8f, 6.5f, 5, 0xff643719u, {}, "basketball panel"},
    {kBallT, 0, 0, kUp, -0.8f, 0.8f, 6.2f, 5.3f, 0xffdc501eu, {}, "basketball button"},
    {kBallT, 0, 0, kUp, -3.8f, 3.8f, 17.5f, 17.2f, 0xffc8641eu, {}, "basketball trim"},
    {kBallT, 0, 0, kUp, -2.5f, -1.5f, 17.2f, 16.3f, 0xffffb428u, {}, "basketball left lamp, bright"},
    {kBallT, 0, 0, kUp, 1.5f, 2.5f, 17.2f, 16.3f, 0xff783c0fu, {}, "basketball right lamp, dark"},

    {kBenchT, 0, 0, Frame::Bench, 5, 19, 22, 24, 0x28000000u, {}, "bench shadow"},
    {kBenchT, 0, 0, Frame::Bench, 2, 4, 18, 23, 0xff32302du, {}, "bench left leg"},
    {kBenchT, 0, 0, Frame::Bench, 20, 22, 18, 23, 0xff32302du, {}, "bench right leg"},
    {kBenchT, 0, 0, Frame::Bench, 18, 24, 14, 17, 0xff413e3au, {}, "bench table top"},
    {kBenchT, 0, 0, Frame::Bench, 5, 19, 17, 18, 0xff32302du, {}, "bench front edge"},
    {kBenchT, 0, 0, Frame::Bench, 8, 16, 11, 15, 0xff4b4844u, {}, "bench setting block"},
    {kBenchT, 0, 0, Frame::Bench, 7, 17, 9.5f, 11, 0xff55524eu, {}, "bench plate"},
    {kBenchT, 0, 0, Frame::Bench, 4, 7, 9, 10.5f, 0xff504d49u, {}, "bench clamp"},
    {kBenchT, 0, 0, Frame::Bench, 7, 17, 8.5f, 9.5f, 0xff64625cu, {}, "bench bar"},
    {kBenchT, 0, 0, Frame::Bench, 12.25f, 12.75f, 4.75f, 5.25f, 0x593c64ffu, {0xff2850dcu}, "blue gem, glow 89"},
    {kBenchT, 0, 0, Frame::Bench, 16.25f, 16.5f, 7.25f, 7.5f, 0x4428ff50u, {}, "green glow 68"},
    {kBenchT, 0, 0, Frame::Bench, 7.5f, 7.75f, 7.25f, 7.5f, 0x41ff503cu, {}, "red glow 65"},
    {kBenchT, 0.3141593f, 0, Frame::Bench, 7.5f, 7.75f, 7.25f, 7.5f, 0x5aff503cu, {}, "red glow at its brightest"},

    {kMineT, 0, 0, Frame::Mine, 0.05f, 0.25f, 0.45f, 0.95f, 0xff5f5037u, {}, "hill"},
    {kMineT, 0, 0, Frame::Mine, 0.1f, 0.2f, 0.15f, 0.4f, 0xff50442du, {}, "hill, second layer"},
    {kMineT, 0, 0, Frame::Mine, 0.2f, 0.25f, 0.12f, 0.22f, 0xff463c26u, {}, "hill, third layer"},
    {kMineT, 0, 0, Frame::Mine, 0.36f, 0.39f, 0.0f, 0.12f, 0xff3c3420u, {}, "hill top"},
    {kMineT, 0, 0, Frame::Mine, 0.25f, 0.35f, 0.02f, 0.1f, 0xff468232u, {}, "grass tuft"},
    {kMineT, 0, 0, Frame::Mine, 0.29f, 0.35f, 0.8f, 0.88f, 0xff0f0c08u, {}, "tunnel mouth"},
    {kMineT, 0, 0, Frame::Mine, 0.25f, 0.29f, 0.34f, 0.95f, 0xff6e6450u, {}, "left post"},
    {kMineT, 0, 0, Frame::Mine, 0.29f, 0.71f, 0.3f, 0.36f, 0xff6e6450u, {}, "lintel"},
    {kMineT, 0, 0, Frame::Mine, 0.35f, 0.38f, 0.88f, 0.92f, 0xff504b46u, {}, "rail"},
    {kMineT, 0, 0, Frame::Mine, 0.33f, 0.67f, 0.98f, 1.0f, 0xff644623u, {}, "sleeper"},
    {kMineT, 0, 0, Frame::Mine, 0.67f, 0.69f, 0.64f, 0.66f, 0x57dc5528u, {0xff0f0c08u}, "copper glow, outer layer"},
    {kMineT, 0, 1, Frame::Mine, 0.67f, 0.69f, 0.64f, 0.66f, 0x57b9cddcu, {0xff0f0c08u}, "silver glow"},
    {kMineT, 0, 2, Frame::Mine, 0.67f, 0.69f, 0.64f, 0.66f, 0x57f08c3cu, {0xff0f0c08u}, "gold glow"},
    {kMineT, 0, 5, Frame::Mine, 0.67f, 0.69f, 0.64f, 0.66f, 0x57f08c3cu, {0xff0f0c08u}, "kind 5 glows like gold"},
    {kMineT, 0, -1, Frame::Mine, 0.67f, 0.69f, 0.64f, 0.66f, 0x57f08c3cu, {0xff0f0c08u}, "kind -1 too"},

    {kTrophyT, 0, 0, kUp, -4, -2.5f, 2.8f, 0.5f, 0xff787369u, {}, "pedestal"},
    {kTrophyT, 0, 0, kUp, -1, 4, 4, 3, 0xff918c82u, {}, "pedestal top"},
    {kTrophyT, 0, 0, kUp, -3.8f, -2, 3.8f, 3.2f, 0xffa09b91u, {}, "pedestal highlight"},
    {kTrophyT, 0, 0, kUp, -4.2f, 4.2f, 0.5f, 0, 0xff5a554bu, {}, "pedestal foot line"},
    {kTrophyT, 0, 0, kUp, -0.8f, 0.8f, 7, 5, 0xffb49628u, {}, "stem"},
    {kTrophyT, 0, 0, kUp, -2, 2, 5, 4, 0xffc8aa32u, {}, "collar"},
    {kTrophyT, 0, 0, kUp, 1.5f, 3, 12, 9, 0xfff0c832u, {}, "cup"},
    {kTrophyT, 0, 0, kUp, -2.5f, 2.5f, 9, 7, 0xffd2af28u, {}, "lower cup"},
    {kTrophyT, 0, 0, kUp, -3.2f, 3.2f, 14.5f, 13.5f, 0xffffe150u, {}, "rim"},
    {kTrophyT, 0, 0, kUp, 1, 2.2f, 13.5f, 12, 0xffa0821eu, {}, "inside"},
    {kTrophyT, 0, 0, kUp, -2.8f, -1.5f, 13, 10, 0xfffff08cu, {}, "shine"},
    {kTrophyT, 0, 0, kUp, -4.5f, -4, 12, 9, 0xffdcb92du, {}, "left handle"},
    {kTrophyT, 0, 0, kUp, 3, 4.5f, 13, 12, 0xffdcb92du, {}, "right handle, top"},
    {kTrophyT, 0, 0, kUp, 3, 4.5f, 9, 8, 0xffdcb92du, {}, "right handle, bottom"},
    {kTrophyT, 0, 0, kUp, -1.9f, -1.5f, 2.8f, 1.5f, 0xffdc2832u, {}, "red gem"},
    {kTrophyT, 0, 0, kUp, 0, 0.5f, 2.8f, 1.5f, 0xff2850dcu, {}, "blue gem"},
    {kTrophyT, 0, 0, kUp, 2, 2.5f, 2.8f, 1.5f, 0xff1eb43cu, {}, "green gem"},
    {kTrophyT, 0, 0, kUp, -0.8f, 0.8f, 12.5f, 10.5f, 0xffffffb4u, {}, "emblem at 0 s"},
    {kTrophyT, 0.5f, 0, kUp, -0.8f, 0.8f, 12.5f, 10.5f, 0xffffdc3cu, {}, "emblem at 0.5 s"},
    {kTrophyT, 1.0f, 0, kUp, -0.8f, 0.8f, 12.5f, 10.5f, 0xffffc828u, {}, "emblem at 1 s"},
    {kTrophyT, 1.5f, 0, kUp, -0.8f, 0.8f, 12.5f, 10.5f, 0xffffffb4u, {}, "emblem at 1.5 s"},
    {kTrophyT, 0, 0, kUp, -3, -2.5f, 15, 14.5f, 0xffffffc8u, {}, "left glint at step 0"},

    {kBoardT, 0, 0, kUp, -0.3f, 0.8f, 5.5f, 0.8f, 0xff64411eu, {}, "post"},
    {kBoardT, 0, 0, kUp, -1.2f, -0.3f, 5.5f, 0.8f, 0xff7d552du, {}, "post, lit side"},
    {kBoardT, 0, 0, kUp, 0.8f, 1.2f, 5.5f, 0.8f, 0xff4b3216u, {}, "post, shaded side"},
    {kBoardT, 0, 0, kUp, -2, 2, 0.8f, 0, 0xff553719u, {}, "post foot"},
    {kBoardT, 0, 0, kUp, -4.8f, 5.2f, 6, 5.5f, 0xff3c2d14u, {}, "board shadow"},
    {kBoardT, 0, 0, kUp, -4.5f, -3, 10.5f, 6.5f, 0xffa58750u, {}, "board"},
    {kBoardT, 0, 0, kUp, -1, 0.5f, 15, 13, 0xffb99b5fu, {}, "upper band"},
    {kBoardT, 0, 0, kUp, 3, 5, 15.5f, 15, 0xff5a3c1cu, {}, "frame, top"},
    {kBoardT, 0, 0, kUp, -5, 5, 6.5f, 6, 0xff5a3c1cu, {}, "frame, bottom"},
    {kBoardT, 0, 0, kUp, -5, -4.5f, 15.5f, 6, 0xff5a3c1cu, {}, "frame, left"},
    {kBoardT, 0, 0, kUp, -4, -3.5f, 14.5f, 11, 0xfff0ebd7u, {}, "first note"},
    {kBoardT, 0, 0, kUp, 3.5f, 4, 14, 11.5f, 0xffebe4c8u, {}, "second note"},
    {kBoardT, 0, 0, kUp, -3, 2, 8.5f, 7.5f, 0xfff5f0dcu, {}, "third note"},
    {kBoardT, 0, 0, kUp, 2.5f, 4, 9.5f, 7, 0xfff0e6beu, {}, "fourth note"},
    {kBoardT, 0, 0, kUp, -3.5f, -1.5f, 13.5f, 13.2f, 0xff325aa0u, {}, "blue writing"},
    {kBoardT, 0, 0, kUp, 1, 3.5f, 13.2f, 12.9f, 0xffa03232u, {}, "red writing"},
    {kBoardT, 0, 0, kUp, -2.5f, 1.5f, 9.5f, 9.2f, 0xff28823cu, {}, "green writing"},
    {kBoardT, 0, 0, kUp, -2.5f, -2, 14.8f, 14.3f, 0xffdc2d2du, {}, "red pin"},
    {kBoardT, 0, 0, kUp, 2, 2.5f, 14.3f, 13.8f, 0xff2d2dc8u, {}, "blue pin"},
    {kBoardT, 0, 0, kUp, -0.5f, 0, 10.8f, 10.3f, 0xffdcb400u, {}, "yellow pin"},
    {kBoardT, 0, 0, kUp, 3, 3.5f, 10.3f, 9.8f, 0xff2db42du, {}, "green pin"},

    {kPortT, 0, 0, kUp, -5, -4.5f, 1.3f, 0.9f, 0xff322d48u, {}, "platform slab"},
    {kPortT, 0, 0, kUp, -4.1f, -2.2f, 1.8f, 0.3f, 0xff484164u, {}, "platform inner"},
    {kPortT, 0, 0, kUp, -2.2f, 2.2f, 1.8f, 0.3f, 0xff5f5587u, {}, "platform centre"},
    {kPortT, 0, 0, kUp, -3, 3, 2.2f, 1.9f, 0xff8273b4u, {}, "platform top edge"},
    {kPortT, 0, 0, kUp, -3, 3, 0.3f, 0, 0xff8273b4u, {}, "platform bottom edge"},
    {kPortT, 0, 0, kUp, -4.9f, -4.1f, 2.1f, 1.3f, 0xffa091c8u, {}, "left upper stud"},
    {kPortT, 0, 0, kUp, 4.1f, 4.9f, 0.9f, 0.1f, 0xffa091c8u, {}, "right lower stud"},
    {kPortT, 0, 0, kUp, 2.7f, 3.7f, 6.5f, 5.5f, 0xc8e3a0ffu, {}, "ring square at 0 degrees"},
    {kPortT, 0, 0, kUp, -3.7f, -2.7f, 6.5f, 5.5f, 0xc8e3a0ffu, {}, "ring square at 180 degrees"},
    {kPortT, 0, 0, kUp, -3, -2.3f, 5, 3, 0xc87314e3u, {}, "portal glow"},
    {kPortT, 0, 0, kUp, -2.3f, -1.6f, 6, 4, 0xe6080412u, {0xc87314e3u}, "portal"},
    {kPortT, 0, 0, kUp, -1.6f, -1, 8.5f, 3, 0xaa37c8edu, {0xc87314e3u, 0xe6080412u}, "swirl"},
    {kPortT, 0, 0, kUp, -1, 1, 8, 6.5f, 0xf005030eu, {0xc87314e3u, 0xe6080412u, 0xaa37c8edu}, "core"},
    {kPortT, 0, 0, kUp, -0.5f, 0.5f, 6.5f, 5.3f, 0xffd9edffu, {}, "spark"},
    {kPortT, 0, 0, kUp, -1, 1, 12, 9.5f, 0x8ca0d7ffu, {}, "lowest beam segment, alpha 140"},
    {kPortT, 0, 0, kUp, -0.7f, 0.7f, 20.4f, 17.9f, 0x67a0d7ffu, {}, "fourth beam segment, alpha 103"},
};

// The centre of a probe's rectangle in the picture.
void probeCentre(Probe const& p, float& px, float& py) {
    float const mx = 0.5f * (p.a + p.b), my = 0.5f * (p.c + p.d);
    switch (p.frame) {
    case Frame::Upright:
        px = kAx + 0.5f * kS + mx * kF;
        py = kAy + kS - my * kF;
        return;
    case Frame::Bench:
        px = kAx + mx * kU;
        py = kAy + my * kU;
        return;
    case Frame::Mine:
        px = kAx + mx * kD;
        py = kAy - 0.5f * kS + my * kD;
        return;
    }
}

TEST_F(MachinesDrawTest, ProbesFromTheTable) {
    ASSERT_NE(env.renderer, nullptr);
    for (Probe const& p : kProbes) {
        Picture const pic = drawn(*object(p.type, p.clock, p.stage));
        ASSERT_EQ(pic.w, kW);
        float px = 0, py = 0;
        probeCentre(p, px, py);
        std::uint32_t want = kBack;
        int layers = 2;  // a step per blend, give or take
        for (std::uint32_t layer : p.below) {
            if (layer == 0) break;
            want = over(layer, want);
            ++layers;
        }
        want = over(p.want, want);
        std::uint32_t const got = pic.atF(px, py);
        EXPECT_LE(gfxtest::channelDiff(got, want), layers) << p.what << ": got " << std::hex << got << " want " << want;
    }
}

// Only the fuse machine's two lamps blink; its mine field and the whole job
// board are the same in every frame.
TEST_F(MachinesDrawTest, StillPictures) {
    ASSERT_NE(env.renderer, nullptr);
    Picture const fuse0 = drawn(*object(ObjectType::MORRIS_MACHINE, 0.0f));
    Picture const fuse1 = drawn(*object(ObjectType::MORRIS_MACHINE, 37.3f));
    ASSERT_EQ(fuse0.w, kW);
    EXPECT_TRUE(fuse0.sameRows(fuse1, rowAt(16.0f), kH)) << "everything below the marquee";
    EXPECT_FALSE(fuse0.sameRows(fuse1, rowAt(17.2f), rowAt(16.3f))) << "the lamps changed";

    Picture const board = drawn(*object(ObjectType::JOB_BOARD, 0.0f));
    for (float clock : {0.37f, 12.34f, 99.9f})
        EXPECT_TRUE(board.sameRows(drawn(*object(ObjectType::JOB_BOARD, clock)), 0, kH)) << clock;
}

// Every mine kind other than copper and silver is drawn and named like gold;
// the three names differ and stand centred over the hill in their colour.
TEST_F(MachinesDrawTest, MineKindsAndNames) {
    ASSERT_NE(env.renderer, nullptr);
    float const top = kAy - 0.5f * kS;
    int const nameTop = static_cast<int>(top - 0.05f * kS - 0.3f * kS);
    int const nameBottom = static_cast<int>(top - 0.05f * kS);
    for (float clock : {0.0f, 1.7f}) {
        Picture const gold = drawn(*object(ObjectType::MINE_ENTRANCE, clock, 2));
        ASSERT_EQ(gold.w, kW);
        for (int kind : {5, -1, 3, 1000})
            EXPECT_TRUE(gold.sameRows(drawn(*object(ObjectType::MINE_ENTRANCE, clock, kind)), 0, kH)) << kind;
    }
    Picture pics[3];
    for (int kind = 0; kind < 3; ++kind) {
        pics[kind] = drawn(*object(ObjectType::MINE_ENTRANCE, 0.0f, kind));
        int left = kW, right = -1, n = 0;
        for (int y = nameTop; y < nameBottom; ++y)
            for (int x = 0; x < kW; ++x)
                if (pics[kind].inked(x, y, x + 1, y + 1, 0xffc8b478u) != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    ++n;
                }
        EXPECT_GT(n, 20) << kind;
        EXPECT_NEAR(0.5f * static_cast<float>(left + right), kAx + kS, 2.0f) << kind;
    }
    EXPECT_FALSE(pics[0].sameRows(pics[1], nameTop, nameBottom));
    EXPECT_FALSE(pics[1].sameRows(pics[2], nameTop, nameBottom));
    EXPECT_FALSE(pics[0].sameRows(pics[2], nameTop, nameBottom));
    i18n::setLanguage("en");
    EXPECT_FALSE(pics[0].sameRows(drawn(*object(ObjectType::MINE_ENTRANCE, 0.0f, 0)), nameTop, nameBottom))
        << "the names are translated";
}

// The titles ARCADE, SLOTS and BASKET and the teleporter's price are fixed
// texts; the fuse machine's title, the trophy's and the board's signs and
// the teleporter's name come from the catalogue.
TEST_F(MachinesDrawTest, FixedAndTranslatedTexts) {
    ASSERT_NE(env.renderer, nullptr);
    struct Text {
        ObjectType type;
        float baseline;  // tenths of a tile above the ground line
        float size;      // in pixels
        std::uint32_t colour;
        bool fixed;
    };
    Text const kTexts[] = {
        {ObjectType::ARCADE, 18.5f, 3.0f * kF, 0xffffdc3cu, true},
        {ObjectType::SLOT_MACHINE, 18.5f, 2.5f * kF, 0xffffdc3cu, true},
        {ObjectType::BASKETBALL_MACHINE, 18.5f, 1.8f * kF, 0xffffc83cu, true},
        {ObjectType::MORRIS_MACHINE, 18.5f, 2.2f * kF, 0xffffe650u, false},
        {ObjectType::TROPHY_STATUE, 15.5f, 2.0f * kF, 0xffffe650u, false},
        {ObjectType::JOB_BOARD, 15.8f, 2.2f * kF, 0xff372312u, true},  // "JOBS" in both languages
        {ObjectType::TELEPORTER, 30.0f, 0.19f * kS, 0xff50d2ffu, true},
        {ObjectType::TELEPORTER, 34.0f, 0.22f * kS, 0xffbe9bffu, true},  // "Teleporter" in both
    };
    for (Text const& t : kTexts) {
        int const y0 = static_cast<int>(kAy + kS - t.baseline * kF - 0.8f * t.size);
        int const y1 = rowAt(t.baseline) + 1;
        i18n::setLanguage("de");
        Picture const de = drawn(*object(t.type, 0.0f));
        i18n::setLanguage("en");
        Picture const en = drawn(*object(t.type, 0.0f));
        EXPECT_GT(de.inked(0, static_cast<float>(y0), kW, static_cast<float>(y1), t.colour), 5)
            << static_cast<int>(t.type) << " at " << t.baseline;
        EXPECT_EQ(de.sameRows(en, y0, y1), t.fixed) << static_cast<int>(t.type) << " at " << t.baseline;
    }
    i18n::setLanguage("xx");  // no catalogue at all
    Picture const xx = drawn(*object(ObjectType::TELEPORTER, 0.0f));
    i18n::setLanguage("de");
    Picture const de = drawn(*object(ObjectType::TELEPORTER, 0.0f));
    EXPECT_TRUE(xx.sameRows(de, 0, kH));
}

// Each drawer leaves the shared paint filling and left-aligned, whatever it
// was given.
TEST_F(MachinesDrawTest, PaintLeftAsFound) {
    ASSERT_NE(env.renderer, nullptr);
    using Drawer = void (*)(WorldObject const&, gfx::Canvas&, gfx::Paint&, float, float, float);
    struct Row {
        ObjectType type;
        Drawer draw;
    };
    Row const kRows[] = {
        {ObjectType::ARCADE, game::drawArcade},
        {ObjectType::SLOT_MACHINE, game::drawSlotMachine},
        {ObjectType::MORRIS_MACHINE, game::drawMorrisMachine},
        {ObjectType::BASKETBALL_MACHINE, game::drawBasketballMachine},
        {ObjectType::SOCKET_BENCH, game::drawSocketBench},
        {ObjectType::MINE_ENTRANCE, game::drawMineEntrance},
        {ObjectType::TROPHY_STATUE, game::drawTrophyStatue},
        {ObjectType::JOB_BOARD, game::drawJobBoard},
        {ObjectType::TELEPORTER, game::drawTeleporter},
    };
    for (Row const& r : kRows) {
        auto const o = object(r.type, 0.0f);
        Picture const direct = render(kW, kH, [&](gfx::Canvas& c, gfx::Paint& p) {
            p.align = gfx::Paint::Right;
            p.style = gfx::Paint::Stroke;
            r.draw(*o, c, p, kAx, kAy, kS);
            EXPECT_EQ(p.align, gfx::Paint::Left) << static_cast<int>(r.type);
            EXPECT_EQ(p.style, gfx::Paint::Fill) << static_cast<int>(r.type);
            EXPECT_EQ(c.depth(), 0) << static_cast<int>(r.type);
        });
        EXPECT_TRUE(direct.sameRows(drawn(*o), 0, kH)) << "the dispatch adds nothing: " << static_cast<int>(r.type);
    }
}

// At 0 s both glints show, the left at its first step, the right at its
// second; each climbs one tenth of a tile per step and is gone for the rest
// of its cycle.
TEST_F(MachinesDrawTest, TrophyGlints) {
    ASSERT_NE(env.renderer, nullptr);
    constexpr std::uint32_t kGlint = 0xffffffc8u;
    auto glintAt = [&](Picture const& pic, float l, float up) {
        return pic.count(centreX() + l * kF, kAy + kS - (up + 0.5f) * kF, centreX() + (l + 0.5f) * kF,
                         kAy + kS - up * kF, kGlint);
    };
    Picture const start = drawn(*object(ObjectType::TROPHY_STATUE, 0.0f));
    EXPECT_GT(glintAt(start, -3.0f, 14.5f), 0) << "left, step 0";
    EXPECT_GT(glintAt(start, 2.5f, 16.5f), 0) << "right, step 1";
    // A quarter second on the left glint has climbed into the sign's letters
    // and the right one above them.
    Picture const later = drawn(*object(ObjectType::TROPHY_STATUE, 0.25f));
    EXPECT_EQ(glintAt(later, -3.0f, 14.5f), 0);
    EXPECT_GT(glintAt(later, 2.5f, 17.5f), 0) << "right, step 2";
    Picture const gone = drawn(*object(ObjectType::TROPHY_STATUE, 0.75f));  // steps 3 and 3
    EXPECT_EQ(gone.count(0, 0, kW, kH, kGlint), 0);
}

// The ring turns about the portal's middle: at a quarter turn its squares
// lie where they lay at 0 s, at an eighth they sit on the diagonals.
TEST_F(MachinesDrawTest, TeleporterRingTurns) {
    ASSERT_NE(env.renderer, nullptr);
    float const pivotY = kAy + kS - 6.0f * kF;
    auto differs = [&](float clock) {
        Picture const pic = drawn(*object(ObjectType::TELEPORTER, clock));
        // Where a square sits after an eighth of a turn, under the portal,
        // against a place on the same column that no square reaches.
        float const x = centreX() + 2.263f * kF;
        return pic.atF(x, pivotY + 2.263f * kF) != pic.atF(x, pivotY);
    };
    EXPECT_FALSE(differs(0.0f));
    EXPECT_TRUE(differs(1.125f)) << "40 x 1.125 = 45 degrees";
    Picture const quarter = drawn(*object(ObjectType::TELEPORTER, 2.25f));
    float const p1 = 0.5f + 0.5f * std::sin(2.8f * 2.25f);
    std::uint32_t const ring = static_cast<std::uint32_t>(static_cast<int>(160.0f + 80.0f * p1)) << 24 |
                               static_cast<std::uint32_t>(static_cast<int>(200.0f + 55.0f * p1)) << 16 | 0xa0ffu;
    EXPECT_LE(gfxtest::channelDiff(quarter.atF(centreX() + 3.2f * kF, pivotY), over(ring, kBack)), 2);
    EXPECT_LE(gfxtest::channelDiff(quarter.atF(centreX() - 3.2f * kF, pivotY), over(ring, kBack)), 2);
}

// A sparkle of alpha 5 or less is not drawn at all, its core included; a
// larger alpha counts as 255; the core is 0.8 of it in white.
TEST_F(MachinesDrawTest, SparkleAlphas) {
    ASSERT_NE(env.renderer, nullptr);
    auto calls = [&](int alpha) {
        std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(100, 100));
        gfx::Canvas canvas = bitmap->beginDraw();
        gfx::Paint paint;
        gfx::beginFrame();
        game::drawSparkle(canvas, paint, 50.0f, 50.0f, 20.0f, 0x112233u, alpha);
        return gfx::drawCalls();
    };
    EXPECT_EQ(calls(-3), 0);
    EXPECT_EQ(calls(5), 0);
    EXPECT_EQ(calls(6), 3);
    auto sparkle = [&](int alpha) {
        return render(100, 100, [&](gfx::Canvas& c, gfx::Paint& p) {
            game::drawSparkle(c, p, 50.0f, 50.0f, 20.0f, 0x112233u, alpha);
        });
    };
    Picture const strong = sparkle(300);
    EXPECT_EQ(strong.at(65, 50), 0xff112233u) << "horizontal bar";
    EXPECT_EQ(strong.at(50, 35), 0xff112233u) << "vertical bar";
    EXPECT_EQ(strong.at(50, 53), 0xff112233u) << "outside the core";
    EXPECT_LE(gfxtest::channelDiff(strong.at(50, 50), over(0xccffffffu, 0xff112233u)), 1) << "core 204";
    EXPECT_EQ(strong.at(65, 60), kBack);
    Picture const faint = sparkle(100);
    std::uint32_t const bars = over(0x64112233u, over(0x64112233u, kBack));
    EXPECT_LE(gfxtest::channelDiff(faint.at(50, 50), over(0x50ffffffu, bars)), 3) << "core 80 over both bars";
}

// The two lights circling the blue gem show even at their faintest (3 t
// at three quarters of a turn: alphas 65 and 39).
TEST_F(MachinesDrawTest, CirclingSparklesAlwaysShow) {
    ASSERT_NE(env.renderer, nullptr);
    float const s = 480.0f, u = s / 12.0f;
    float const t = 1.5707964f;
    Picture const pic = drawn(*object(ObjectType::SOCKET_BENCH, t), nullptr, s, 1000, 1000, 0.0f, 0.0f);
    ASSERT_EQ(pic.w, 1000);
    float const theta = 1.8f * t;
    float const x1 = 12.0f * u + 3.0f * u * std::cos(theta), y1 = u + 1.2f * u * std::sin(theta);
    float const x2 = 12.0f * u - 2.1f * u * std::cos(theta), y2 = 2.0f * u - 0.9f * u * std::sin(theta);
    std::uint32_t const first = over(0x34ffffffu, over(0x41fffad2u, over(0x41fffad2u, kBack)));
    std::uint32_t const second = over(0x1fffffffu, over(0x27ffdcffu, over(0x27ffdcffu, kBack)));
    EXPECT_LE(gfxtest::channelDiff(pic.atF(x1, y1), first), 3) << std::hex << pic.atF(x1, y1);
    EXPECT_LE(gfxtest::channelDiff(pic.atF(x2, y2), second), 3) << std::hex << pic.atF(x2, y2);
}

// Kinds whose drawers come with their families' own branches and are not on
// this one yet, one line per family as the dispatch groups them: each still
// shows only the generic extras. Strike a family's line when its drawers
// arrive; with the list empty the test below covers all 86 kinds.
std::set<ObjectType> const& drawersStillToCome() {
    static std::set<ObjectType> const kinds = {};
    return kinds;
}

// A fresh object at snow 0 without ranges gets no generic extra on or below
// its anchor tile's top edge (the name signs stand above it), so whatever is
// drawn there comes from the kind's own drawer. Kinds that grow are tried at
// a few stages: a fruit tree knows no stage 4, the constructor's default.
bool hasItsDrawer(ObjectType type) {
    for (int stage : {-1, 3, 0}) {
        WorldObject o(type, 10, 10);
        o.animClock = 0.5f;
        if (stage >= 0) o.growthStage = stage;
        Picture const pic = drawn(o);
        for (int y = static_cast<int>(kAy); y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (pic.at(x, y) != kBack) return true;
    }
    return false;
}

TEST_F(MachinesDrawTest, EveryKindHasItsDrawer) {
    ASSERT_NE(env.renderer, nullptr);
    int waiting = 0;
    for (int t = 0; t < game::kObjectTypeCount; ++t) {
        ObjectType const type = static_cast<ObjectType>(t);
        if (drawersStillToCome().count(type) != 0) {
            waiting += hasItsDrawer(type) ? 0 : 1;
            continue;
        }
        EXPECT_TRUE(hasItsDrawer(type)) << "kind " << t << " shows only the generic extras";
    }
    if (waiting > 0) std::printf("%d kinds still wait for their drawers\n", waiting);
}

// Neither the start view of a new game nor its village square shows a kind
// drawn only by its generic extras.
TEST_F(MachinesDrawTest, NewGameViewsHaveNoBareKinds) {
    game::WorldSight sight;
    ASSERT_NE(env.renderer, nullptr);
    game::World world(240, 240, kS);
    std::set<ObjectType> seen;
    struct View {
        int tileX, tileY;
    };
    for (View v : {View{13, 8}, View{120, 120}}) {
        sight.camera.centerOn(world, static_cast<float>(v.tileX * kS), static_cast<float>(v.tileY * kS), 1280.0f, 720.0f);
        game::TileRange const r = game::visibleTiles(world, sight.camera, 1280.0f, 720.0f);
        for (auto const& o : world.objects.all())
            if (o->x() >= r.x0 && o->x() < r.x1 && o->y() >= r.y0 && o->y() < r.y1) seen.insert(o->type);
    }
    EXPECT_GT(seen.count(ObjectType::ARCADE), 0u) << "the village square is in view";
    for (ObjectType type : seen) {
        if (drawersStillToCome().count(type) != 0) continue;
        EXPECT_TRUE(hasItsDrawer(type)) << "kind " << static_cast<int>(type);
    }
}

// Pictures for a person to look at, not a check: run by hand with
// TARROWBY_PROBE=1 TARROWBY_TEST_PICTURES=<folder> and the filter
// MachinesPicturesProbe.*.
using MachinesPicturesProbe = MachinesDrawTest;

// Pictures to look at (kept with TARROWBY_TEST_PICTURES): the village
// square of a new game with its four machines, the trophy, the job board and
// the teleporter; a socket bench; the three mine entrances at night.
TEST_F(MachinesPicturesProbe, Pictures) {
    game::WorldSight sight;
    ASSERT_NE(env.renderer, nullptr);
    auto world = std::make_unique<game::World>(240, 240, kS);
    world->weather.wind.strength = 0.3f;
    for (auto const& o : world->objects.all()) o->animClock = 1.3f;
    sight.camera.centerOn(*world, 120.0f * kS, 120.0f * kS, 1280.0f, 720.0f);
    Picture square = render(1280, 720, [&](gfx::Canvas& c, gfx::Paint& p) { game::drawWorld(*world, sight, c, p); },
                            "machines_village_square.png");
    ASSERT_EQ(square.w, 1280);

    Picture bench = drawn(*object(ObjectType::SOCKET_BENCH, 0.8f), "machines_socket_bench.png", 2.0f * kS, 5 * kS,
                          11 * kS / 2, kS / 2, 1.2f * kS);
    ASSERT_EQ(bench.w, 5 * kS);

    Picture mines = render(7 * kS, 3 * kS, [&](gfx::Canvas& c, gfx::Paint& p) {
        for (int kind = 0; kind < 3; ++kind) {
            auto const mine = object(ObjectType::MINE_ENTRANCE, 2.0f + kind, kind);
            game::drawWorldObject(*mine, c, p, (0.25f + 2.25f * kind) * kS, 1.0f * kS, kS, 0.0f, 1.0f, Season::Summer,
                                  0.0f, false, false);
        }
        objecttest::drawNight(c, 0.6f, {});
    }, "machines_mines_night.png", 0xff4a7a3au);
    ASSERT_EQ(mines.w, 7 * kS);
}

}  // namespace
