// The chicken coop and the barns drawn through the object dispatch at tile
// size 48, checked by probing read-back pixels in the middle of rectangles
// that nothing drawn later covers, and by scanning for the edges that move.
#include "game/view/world_object_draw_barns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/items/item_type.h"
#include "game/view/calendar_colours.h"
#include "game/view/object_draw_probe.h"
#include "game/view/world_draw.h"
#include "game/view/world_object_draw.h"
#include "game/world/calendar.h"
#include "game/world/world.h"
#include "gfx/paint.h"

namespace {

using game::ItemType;
using game::ObjectType;
using game::Season;
using game::WorldObject;
using gfxtest::over;
using objecttest::kBack;
using objecttest::kS;
using objecttest::Picture;

// Turns a wanted sine into a clock. A clock of kPi / 8 makes sin(4 t) = sin(pi / 2) = 1, the top
// of the pig's tail wiggle, and CountersPulse adds 2 kPi / 2.5, one whole period of sin(2.5 t), to
// lift a negative clock above 0 without changing the sine.
constexpr float kPi = 3.14159265f;

// One animal of a setup, placed and posed by hand.
struct Beast {
    // Fractions of the 5 x 5 tile enclosure, not tiles: P() turns 0.5 and 0.4 into the point (1.5,
    // 5.0) tiles from the anchor. Hens ignore both, as make() gives a chicken no place and hen()
    // finds it by its slot.
    float penX = 0.5f;
    float penY = 0.4f;
    // The motion tests treat 1 (eating) and 2 (drinking) as standing still and any other value as
    // walking, so 0 and 3 both bob and swing their legs. Hens take no state.
    int state = 0;  // moveState
    bool right = false;
    // Read by make() for a coop only. With this default an empty {} in a beast list already stands
    // for a white hen, which is why many coop rows write just {{}}.
    ItemType hen = ItemType::CHICKEN_WHITE;
    // Read by make() for a horse stable only; cows and pigs get their colour from their place in
    // the list instead.
    game::HorseColor coat = game::HorseColor::BROWN;
};

// What a row sets on its object.
struct Kit {
    // The rows below fill a Kit with designated initializers, which C++ accepts only in the order
    // of declaration. Moving a field breaks rows that name it beside its neighbours, while a field
    // added with a default leaves them compiling.
    ObjectType type = ObjectType::COW_BARN;
    // Above 0 the probes expect the building site with its scaffold and progress bar; at 0 or
    // below, the finished building. The row with -2 holds the lower side of that rule.
    int daysLeft = 0;
    // The order matters: a beast's index picks the hen's slot, the cow's or pig's colour and the
    // phase of an animal's motion. That is why rows about a second animal put a plain one before
    // it.
    std::vector<Beast> beasts = {};
    // Decides where the animals show. Without troughs there is no enclosure and one animal stands
    // in front of the barn or looks out of it; with troughs the ground and fence appear and the
    // animals are expected in there, none in front.
    bool troughs = false;
    // Hay and water default to 0, so a row that only sets troughs gets the dark, empty boxes and
    // the dull labels. Rows about filled troughs must give both amounts themselves.
    int hay = 0;
    int water = 0;
    int stock = 0;  // eggs, milk, pork or wool
    float clock = 0.0f;
    // This, the season and the snow are not stored on the object by make(). They go to the draw
    // call as arguments, so a caller has to pass the Kit along with the object made from it.
    bool near = true;
    Season season = Season::Summer;
    float snow = 0.0f;
    int level = 1;
    int sheepMilk = 0;
};

// Builds the object a row describes in three steps: the plain fields, one animal per Beast in the
// list that belongs to the type, and then the stores and the enclosure. The caller owns the
// result, and the draw calls only borrow it for the length of the rendering.
std::unique_ptr<WorldObject> make(Kit const& k) {
    auto o = std::make_unique<WorldObject>(k.type, 2, 5);
    o->constructionDaysLeft = k.daysLeft;
    o->animClock = k.clock;
    // Works on the PenAnimal part that cows, pigs, sheep and horses have in common, so one lambda
    // poses the four kinds. What only one kind has, such as the horse's coat, is set after the
    // call.
    auto place = [](game::PenAnimal& a, Beast const& b) {
        a.penX = b.penX;
        a.penY = b.penY;
        a.moveState = b.state;
        a.facingRight = b.right;
    };
    for (Beast const& b : k.beasts) {
        // Chosen by the building's type, not by anything in the Beast, so the same list of beasts
        // can fill a cow barn, a pig barn, a sheep pen or a stable. The motion and picture tests
        // use that.
        switch (k.type) {
        case ObjectType::CHICKEN_COOP:
            o->chickens.emplace_back();
            o->chickens.back().chickenType = b.hen;
            break;
        case ObjectType::COW_BARN: place(o->cows.emplace_back(), b); break;
        case ObjectType::PIG_BARN: place(o->pigs.emplace_back(), b); break;
        case ObjectType::SHEEP_PEN: place(o->sheep.emplace_back(), b); break;
        case ObjectType::HORSE_STABLE:
            place(o->horses.emplace_back(), b);
            o->horses.back().color = b.coat;
            break;
        default: break;
        }
    }
    // The one number goes into four stores whatever the type is. A stable with stock = 5 therefore
    // holds eggs, milk, pork and wool, and the row "no counter over the stable" can check that
    // none of them is shown there.
    o->eggsStored = k.stock;
    o->milkStored = k.stock;
    o->porkStored = k.stock;
    o->woolStored = k.stock;
    // Kept apart from stock because the sheep pen has two counters side by side. Setting one and
    // leaving the other at 0 shows that each depends on its own store.
    o->sheepMilkStored = k.sheepMilk;
    // Only the building's own group: a drawer reading another's shows it.
    auto pen = [&](bool& troughs, int& hay, int& water, int& level) {
        // Takes references to the object's fields, so these lines write straight into the object
        // that the switch below picks.
        troughs = k.troughs;
        hay = k.hay;
        water = k.water;
        level = k.level;
    };
    switch (k.type) {
    // The four penned types get the Kit's values; a coop falls to the default and keeps whatever
    // its pen group was constructed with, even if a row sets hay or water.
    case ObjectType::COW_BARN: pen(o->pen.troughs, o->pen.hay, o->pen.water, o->pen.level); break;
    case ObjectType::PIG_BARN: pen(o->pen.troughs, o->pen.hay, o->pen.water, o->pen.level); break;
    case ObjectType::SHEEP_PEN: pen(o->pen.troughs, o->pen.hay, o->pen.water, o->pen.level); break;
    case ObjectType::HORSE_STABLE: pen(o->pen.troughs, o->pen.hay, o->pen.water, o->pen.level); break;
    default: break;
    }
    return o;
}

// 7 x 11 tiles with the anchor at tile (1, 1.5): the barns' scaffold and
// enclosure from one tile left of the anchor to four right and eight down,
// and the counters above.
Picture drawn(WorldObject const& o, Kit const& k, std::string const& keepAs = "") {
    // With the anchor at (1, 1.5) the picture runs from -1 to 6 tiles across and from -1.5 to 9.5
    // down, counted from the anchor. The counters at about -0.45 and the scaffold's lower edge at
    // 8 both fall inside it, and probe points left of or above the anchor are simply negative.
    return objecttest::render(
        7, 11, 1.0f, 1.5f,
        [&](gfx::Canvas& canvas, gfx::Paint& paint, float ax, float ay) {
            // Goes through the dispatch rather than a single drawer, so a probe also covers the
            // choice of drawer by type. PaintLeftAtFillAndLeft compares this path with the direct
            // calls.
            game::drawWorldObject(o, canvas, paint, ax, ay, kS, 0.0f, 1.0f, k.season, k.snow, false, k.near);
        },
        keepAs);
}

// Makes a throwaway object for the one picture; it lives until the end of the full expression, so
// it outlasts the rendering. Use the overload above when the same object has to be drawn more than
// once.
Picture drawn(Kit const& k, std::string const& keepAs = "") { return drawn(*make(k), k, keepAs); }

// Google Test builds a new fixture for every test, so no test sees the drawing environment of
// another. The tests draw only after asserting that the renderer exists, since a failed ASSERT
// leaves the test body at once.
class BarnsDrawTest : public ::testing::Test {
protected:
    gfxtest::Env env{false, 64, 64};
};

// Points in tiles from the anchor's corner.
struct Pt {
    // The common currency of the helpers below: whatever unit a drawer thinks in, a point ends up
    // in tiles from the anchor, which is what Picture::tile, pixelX and pixelY are given.
    float x, y;
};
// The coop is 2 tiles wide, so fractions of it double: W(0.3, 0.6) is (0.6, 1.2) tiles, or about
// 29 and 58 pixels from the anchor at tile size 48.
Pt W(float a, float b) { return {2.0f * a, 2.0f * b}; }           // the coop's unit
// A barn is 3 tiles wide: B(0.8, 0.63) is (2.4, 1.89) tiles. A negative fraction is allowed and
// lies above the anchor, as in the probe at B(0.5, -0.035) for the top of the roof.
Pt B(float a, float b) { return {3.0f * a, 3.0f * b}; }           // a barn's unit
// The enclosure is 5 tiles wide, starts one tile left of the barn and begins where the barn's 3
// tiles end. P(0, 0) is (-1, 3) and P(1, 1) is (4, 8), so the rails at the fractions 0 and 1 sit
// right on its border.
Pt P(float a, float b) { return {-1.0f + 5.0f * a, 3.0f + 5.0f * b}; }  // the enclosure's
// Hen slot k's point plus (a, b) hen units of 0.2 tiles.
Pt hen(int k, float a, float b) {
    // Fractions of the coop's 2 tiles. The first two slots are the windows, the other four a row
    // in the yard. For example hen(0, -0.1, -0.35) is (0.56 - 0.02, 0.8 - 0.07) = (0.54, 0.73)
    // tiles, a point on the first hen's head. The index is not checked, so k has to stay within 0
    // to 5.
    constexpr float kSlots[6][2] = {{0.28f, 0.4f}, {0.72f, 0.4f}, {0.16f, 0.86f},
                                    {0.37f, 0.86f}, {0.63f, 0.86f}, {0.84f, 0.86f}};
    return {2.0f * kSlots[k][0] + 0.2f * a, 2.0f * kSlots[k][1] + 0.2f * b};
}
// A figure's point in its unit u (tiles), about an animal at (penX, penY),
// mirrored when it faces right.
Pt fig(Beast const& beast, float u, float a, float b) {
    // Only the sideways offset changes sign for an animal facing right. With the point at (1.5,
    // 5.0) and u = 0.15, the offset (-2, -1) gives (1.2, 4.85) facing left and (1.8, 4.85) facing
    // right, so a row can use the same a and b for both ways.
    Pt const p = P(beast.penX, beast.penY);
    return {p.x + (beast.right ? -a : a) * u, p.y + b * u};
}
// The four units are in tiles. At tile size 48 they come to 7.2, 6.72, 6.24 and 5.76 pixels, so
// 0.1 u is less than a pixel: a probe on a thin part such as a glint or nostril has little room to
// move before it hits an edge.
constexpr float kCowU = 0.15f;
constexpr float kPigU = 0.14f;
constexpr float kSheepU = 0.13f;
constexpr float kHorseU = 0.12f;
// The cow's head frame: hu = 0.45 u about hx = px - 4.3 u, from its top y0
// (in u below the animal's point).
Pt cowHead(Beast const& beast, float y0, float a, float b) {
    // Head offsets are in hu, 0.0675 tiles or 3.24 pixels, and are turned into u before fig()
    // mirrors them, so the head turns with the body. With y0 = -2.6 the head point (-3.5, 3.0)
    // becomes -5.875 u across and -1.25 u down from the animal's point.
    return fig(beast, kCowU, -4.3f + 0.45f * a, y0 + 0.45f * b);
}

// Water of n units in the trough: the blue at its alpha over the box.
std::uint32_t waterAt(int n, std::uint32_t box = 0xff553714u) {
    // The alpha grows by 3 per unit and stops at 240: 1 gives 183, 5 gives 195, 20 gives 240, and
    // 500 gives 240 as well. It describes a trough with water in it; for 0 or less the rows expect
    // a plain dark colour instead. The default box is the wood of the cow, pig and sheep troughs,
    // and the paddock passes its own.
    return over(gfx::withAlpha(0x3c8cd2u, 180 + std::min(3 * n, 60)), box);
}

// A point on the water (hay: true, the hay) trough, in fractions of its
// width and height.
Pt trough(bool hay, float a, float b) {
    // Both boxes are 0.95 x 0.28 tiles with their top at 7.34. The water box starts at -0.8 and
    // the hay box at 2.8 tiles across, so trough(false, 0.7, 0.7) is about (-0.135, 7.536). A
    // negative b reaches above the box, where Texts looks for the labels.
    float const tw = 0.95f, th = 0.28f;
    float const tx = -1.0f + (hay ? 0.76f : 0.04f) * 5.0f;
    float const ty = 3.0f + 5.0f - 0.66f;
    return {tx + a * tw, ty + b * th};
}

}  // namespace

// One row per probe: the setup, a point and the colour found there. kBack
// means nothing is drawn there.
TEST_F(BarnsDrawTest, ProbeTable) {
    // Nothing can be drawn without a renderer, and an ASSERT stops the test here instead of
    // letting hundreds of rows fail after it.
    ASSERT_NE(env.renderer, nullptr);
    struct Probe {
        // Printed on a mismatch. The rows of the table share one test, so this text is what tells
        // which of them failed.
        char const* what;
        Kit setup;
        Pt at;
        // A whole ARGB pixel. Plain shapes are compared bit for bit, so the point must lie in a
        // flat area: a pixel on a smoothed edge would be a mixture and match neither neighbour.
        std::uint32_t want;
        // Last and false by default, so that only the rows for water, glints, faint posts and snow
        // veils have to mention it.
        bool blended = false;  // an alpha blend: two steps of slack for rounding
    };
    constexpr ObjectType C = ObjectType::CHICKEN_COOP;
    constexpr ObjectType K = ObjectType::COW_BARN;
    Kit const coop{.type = C};
    Kit const barn{.type = K};
    // The walker, eater and drinker stand on the same spot, (1.5, 5.0) tiles, and differ only in
    // state or direction. A probe point can thus be carried from one pose to another, and a change
    // of colour there comes from the pose alone.
    Beast const walker{0.5f, 0.4f, 0, false};
    Beast const walkerRight{0.5f, 0.4f, 0, true};
    Beast const eater{0.5f, 0.4f, 1, false};
    Beast const drinker{0.5f, 0.4f, 2, false};
    // An enclosure with nobody in it, so the ground, fence and trough probes cannot hit an animal.
    Kit const pen{.type = K, .troughs = true, .hay = 5, .water = 5};
    Kit const oneCow{.type = K, .beasts = {walker}, .troughs = true, .hay = 5, .water = 5};
    // The looked-at cow stands second in the list and so gets index 1 and the black colours. The
    // first one is placed at (0.2, 0.2), that is (0, 4) tiles, clear of the walker at (1.5, 5.0).
    Kit const blackCow{.type = K, .beasts = {{0.2f, 0.2f, 0, false}, walker}, .troughs = true};
    Kit const rightCow{.type = K, .beasts = {walkerRight}, .troughs = true};
    Kit const eating{.type = K, .beasts = {eater}, .troughs = true};
    Kit const drinking{.type = K, .beasts = {drinker}, .troughs = true};
    // No troughs on purpose: only then does the barn show a cow standing before its wall.
    Kit const cowInFront{.type = K, .beasts = {walker}};
    // With the clock at 0 a walking cow neither bobs nor swings; the head's
    // top is 2.6 u above its point walking and 0.6 u below it grazing.
    float const walkTop = -2.6f, grazeTop = 0.6f;
    // The cow's body colour, the white of its markings and the bare ground of its enclosure. Where
    // a row says that no cow is there, the wanted colour is the ground, because the enclosure
    // itself is still drawn.
    std::uint32_t const brown = 0xff523920u;
    std::uint32_t const white = 0xffe0dad0u;
    std::uint32_t const earth = 0xff6c4826u;
    // The scaffold's colour at alpha 0x3c over the empty background. It comes from the same
    // blending helper as the water, and its rows set the blended flag to allow for rounding.
    std::uint32_t const faintPost = over(0x3cc8a028u, kBack);

    constexpr ObjectType G = ObjectType::PIG_BARN;
    constexpr ObjectType S = ObjectType::SHEEP_PEN;
    constexpr ObjectType H = ObjectType::HORSE_STABLE;
    Kit const sty{.type = G};
    Kit const sheepBarn{.type = S};
    Kit const stable{.type = H};
    // Hay and water are filled so that this one setup serves the ground, the rails and both
    // troughs of the pig pen.
    Kit const mud{.type = G, .troughs = true, .hay = 5, .water = 5};
    Kit const onePig{.type = G, .beasts = {walker}, .troughs = true};
    // The same arrangement as for the black cow: the pig under the probe is number 1 and takes the
    // darker colours, the one at (0.2, 0.2) is number 0 and must stay light.
    Kit const twoPigs{.type = G, .beasts = {{0.2f, 0.2f, 0, false}, walker}, .troughs = true};
    Kit const rooting{.type = G, .beasts = {eater}, .troughs = true};
    Kit const pigDrinking{.type = G, .beasts = {drinker}, .troughs = true};
    // The tail's wiggle at its highest (sin 4t = 1) while the pig roots.
    Kit const rootingTailUp{.type = G, .beasts = {eater}, .troughs = true, .clock = kPi / 8.0f};
    std::uint32_t const pink = 0xfff0beaau;
    std::uint32_t const mudGround = 0xff5f4123u;
    // The pig's head line hy: 1.2 u above its point walking, 1.3 u below it
    // rooting (at clock 0).
    auto pigHead = [](Beast const& beast, float hy, float a, float b) { return fig(beast, kPigU, a, hy + b); };
    // The two head lines follow from the formula in PigSheepHorseMotion: eating adds H = 2.5 + 0.3
    // sin(...) to the walking line, and at clock 0 for animal 0 the sine is 0, so -1.2 + 2.5 =
    // 1.3.
    float const pigWalk = -1.2f, pigRoot = 1.3f;

    Kit const meadow{.type = S, .troughs = true, .hay = 5, .water = 5};
    Kit const oneSheep{.type = S, .beasts = {walker}, .troughs = true};
    Kit const grazingSheep{.type = S, .beasts = {eater}, .troughs = true};
    Kit const drinkingSheep{.type = S, .beasts = {drinker}, .troughs = true};
    // The wanted grass is worked out with the game's own season function instead of being written
    // down, so these probes check that the meadow passes through it with the right season and
    // snow, and they follow along when the season colours change. The last argument has to equal
    // the snow of the row that uses the colour: 0, 0.6 and 0.2 here.
    std::uint32_t const summerGrass =
        game::season::modulateTileColor(0xff5a7634u, game::TileType::Grass, Season::Summer, 0.0f, 0.0f);
    std::uint32_t const winterGrass =
        game::season::modulateTileColor(0xff5a7634u, game::TileType::Grass, Season::Winter, 0.0f, 0.6f);
    std::uint32_t const autumnGrass =
        game::season::modulateTileColor(0xff5a7634u, game::TileType::Grass, Season::Autumn, 0.0f, 0.2f);
    // The sheep's head top y0: 2 u above its point walking, 1 u below it
    // grazing (at clock 0).
    auto sheepHead = [](Beast const& beast, float y0, float a, float b) { return fig(beast, kSheepU, a, y0 + b); };
    // As with the pig, the grazing value is the walking one plus the lowering at clock 0: -2.0 +
    // 3.0 = 1.0.
    float const sheepWalk = -2.0f, sheepGraze = 1.0f;

    Kit const paddock{.type = H, .troughs = true, .hay = 5, .water = 5};
    Kit const oneHorse{.type = H, .beasts = {walker}, .troughs = true};
    // Copies the walker and changes its coat and state, so the horse stays on the walker's spot
    // and the rows can go on using fig(walker, ...) for their points. Values outside the
    // enumeration pass through as they are, which the rows with 9 and -2 need.
    auto coat = [&](game::HorseColor c, int state = 0, Season season = Season::Summer) {
        Beast b = walker;
        b.coat = c;
        b.state = state;
        return Kit{.type = H, .beasts = {b}, .troughs = true, .season = season};
    };
    // Hay and water are left at 0 here. That lets the rows for the empty paddock troughs use it
    // too, with Summer and no snow.
    auto paddockIn = [](Season season, float snow) {
        return Kit{.type = H, .troughs = true, .season = season, .snow = snow};
    };
    // Expected for HorseColor::BROWN and also for coats outside the enumeration.
    std::uint32_t const bay = 0xffa06e3cu;
    std::uint32_t const green = 0xff557332u;
    // Many rows come in pairs on one point: hen(0, -0.1, -0.35) shows the window pane without a
    // hen and the hen's head with one. A progress bar is held between two points: with one of six
    // days left it is green at 0.75 B and dark at 0.85 B, so its end lies between them. When a
    // drawing order changes, look for rows whose point is now covered by something drawn later.
    Probe const kProbes[] = {
        // The built coop, unit W = 2 tiles.
        {"yard", coop, W(0.25f, 0.875f), 0xffb99b5au},
        {"coop wall", coop, W(0.3f, 0.6f), 0xff825523u},
        {"left wall corner", coop, W(0.1f, 0.6f), 0xff644119u},
        {"right wall corner", coop, W(0.9f, 0.6f), 0xff644119u},
        {"lowest roof step", coop, W(0.03f, 0.2f), 0xff50320fu},
        {"top roof step", coop, W(0.5f, 0.05f), 0xff50320fu},
        {"nothing above the roof", coop, W(0.5f, 0.0f), kBack},
        {"eave", coop, W(0.5f, 0.155f), 0xff6e4b1eu},
        {"left window", coop, W(0.22f, 0.34f), 0xffdcc382u},
        {"right window", coop, W(0.78f, 0.46f), 0xffdcc382u},
        {"window bar across", coop, W(0.22f, 0.395f), 0xff5a3712u},
        {"window bar down", coop, W(0.285f, 0.33f), 0xff5a3712u},
        {"right window bar down", coop, W(0.725f, 0.33f), 0xff5a3712u},
        {"door frame", coop, W(0.425f, 0.6f), 0xff5a3712u},
        {"door", coop, W(0.47f, 0.6f), 0xff8c5a1eu},
        {"door knob", coop, W(0.555f, 0.635f), 0xffc8aa3cu},
        {"fence top rail", coop, W(0.25f, 0.77f), 0xffa06e32u},
        {"first picket", coop, W(0.055f, 0.9f), 0xffa06e32u},
        {"last picket", coop, W(0.975f, 0.9f), 0xffa06e32u},
        {"upper yard rail", coop, W(0.25f, 0.835f), 0xffa06e32u},
        {"lower yard rail", coop, W(0.75f, 0.915f), 0xffa06e32u},
        {"no hen at the window", coop, hen(0, -0.1f, -0.35f), 0xffdcc382u},
        {"a white hen's head", {.type = C, .beasts = {{}}}, hen(0, -0.1f, -0.35f), 0xffebe1cdu},
        {"its wing", {.type = C, .beasts = {{}}}, hen(0, 0.27f, 0.05f), 0xffc3b9a5u},
        {"its tail", {.type = C, .beasts = {{}}}, hen(0, -0.42f, -0.05f), 0xffc3b9a5u},
        {"its beak", {.type = C, .beasts = {{}}}, hen(0, 0.26f, -0.35f), 0xffdca51eu},
        {"its comb", {.type = C, .beasts = {{}}}, hen(0, 0.0f, -0.62f), 0xffd22828u},
        {"its leg", {.type = C, .beasts = {{}}}, hen(0, 0.09f, 0.45f), 0xffc89b28u},
        {"a red hen", {.type = C, .beasts = {{.hen = ItemType::CHICKEN_RED}}}, hen(0, -0.1f, -0.35f), 0xffb94632u},
        {"a black hen's wing", {.type = C, .beasts = {{.hen = ItemType::CHICKEN_BLACK}}}, hen(0, 0.27f, 0.05f),
         0xff191614u},
        {"the golden rooster", {.type = C, .beasts = {{.hen = ItemType::CHICKEN_GOLDEN}}}, hen(0, -0.1f, -0.35f),
         0xffd7af1eu},
        {"any other item is white", {.type = C, .beasts = {{.hen = ItemType::EGG}}}, hen(0, -0.1f, -0.35f),
         0xffebe1cdu},
        {"second hen in the other window",
         {.type = C, .beasts = {{}, {.hen = ItemType::CHICKEN_RED}}}, hen(1, -0.1f, -0.35f), 0xffb94632u},
        {"fourth hen in the yard",
         {.type = C, .beasts = {{}, {}, {}, {.hen = ItemType::CHICKEN_GOLDEN}}}, hen(3, -0.1f, -0.35f),
         0xffd7af1eu},
        {"sixth hen in the yard",
         {.type = C, .beasts = {{}, {}, {}, {}, {}, {.hen = ItemType::CHICKEN_BLACK}}}, hen(5, -0.1f, -0.35f),
         0xff2d2a28u},
        {"hens in Winter and far", {.type = C, .beasts = {{}}, .near = false, .season = Season::Winter},
         hen(0, -0.1f, -0.35f), 0xffebe1cdu},

        // The coop's site, two of five days left, unit W.
        {"coop scaffold, left", {.type = C, .daysLeft = 2}, W(0.01f, 0.5f), 0xffc8a028u},
        {"coop scaffold, top", {.type = C, .daysLeft = 2}, W(0.5f, 0.01f), 0xffc8a028u},
        {"coop scaffold, right", {.type = C, .daysLeft = 2}, W(0.995f, 0.5f), 0xffc8a028u},
        {"coop scaffold, bottom", {.type = C, .daysLeft = 2}, W(0.5f, 0.995f), 0xffc8a028u},
        {"coop slab", {.type = C, .daysLeft = 2}, W(0.2f, 0.9f), 0xffb49b5au},
        {"first coop post", {.type = C, .daysLeft = 2}, W(0.09f, 0.5f), 0xff8c5f1eu},
        {"middle coop post", {.type = C, .daysLeft = 2}, W(0.48f, 0.5f), 0xff8c5f1eu},
        {"last coop post", {.type = C, .daysLeft = 2}, W(0.91f, 0.5f), 0xff8c5f1eu},
        {"open between coop posts", {.type = C, .daysLeft = 2}, W(0.3f, 0.4f), kBack},
        {"upper coop beam", {.type = C, .daysLeft = 2}, W(0.3f, 0.18f), 0xff8c5f1eu},
        {"lower coop beam", {.type = C, .daysLeft = 2}, W(0.3f, 0.51f), 0xff8c5f1eu},
        {"coop outline", {.type = C, .daysLeft = 2}, W(0.04f, 0.6f), 0xff503c14u},
        {"3 of 5 days: bar filled to 0.58", {.type = C, .daysLeft = 2}, W(0.12f, 0.05f), 0xff50c850u},
        {"3 of 5 days: the rest dark", {.type = C, .daysLeft = 2}, W(0.88f, 0.05f), 0xff3c3c3cu},
        {"no hens on the site", {.type = C, .daysLeft = 2, .beasts = {{}}}, hen(0, -0.1f, -0.35f), kBack},
        {"no days left: the coop", {.type = C, .daysLeft = 0}, W(0.3f, 0.6f), 0xff825523u},

        // The cow barn's site, unit B = 3 tiles, and its scaffold in tiles.
        {"barn scaffold, left", {.type = K, .daysLeft = 3}, {-0.97f, 4.0f}, 0xffc8a028u},
        {"barn scaffold, right", {.type = K, .daysLeft = 3}, {3.97f, 4.0f}, 0xffc8a028u},
        {"barn scaffold, top", {.type = K, .daysLeft = 3}, {-0.5f, 0.03f}, 0xffc8a028u},
        {"barn scaffold, bottom", {.type = K, .daysLeft = 3}, {-0.88f, 7.97f}, 0xffc8a028u},
        {"second ground post", {.type = K, .daysLeft = 3}, {-0.79f, 7.91f}, faintPost, true},
        {"between ground posts", {.type = K, .daysLeft = 3}, {-0.85f, 7.91f}, kBack},
        {"last ground post", {.type = K, .daysLeft = 3}, {3.89f, 7.91f}, faintPost, true},
        {"barn slab", {.type = K, .daysLeft = 3}, B(0.2f, 0.9f), 0xffa07846u},
        {"first barn post", {.type = K, .daysLeft = 3}, B(0.07f, 0.6f), 0xff78501cu},
        {"fourth barn post", {.type = K, .daysLeft = 3}, B(0.82f, 0.6f), 0xff78501cu},
        {"open between barn posts", {.type = K, .daysLeft = 3}, B(0.2f, 0.6f), kBack},
        {"upper barn beam", {.type = K, .daysLeft = 3}, B(0.2f, 0.125f), 0xff78501cu},
        {"lower barn beam", {.type = K, .daysLeft = 3}, B(0.2f, 0.485f), 0xff78501cu},
        {"barn outline", {.type = K, .daysLeft = 3}, B(0.03f, 0.6f), 0xff46320fu},
        {"4 of 7 days: bar filled to 0.56", {.type = K, .daysLeft = 3}, B(0.1f, 0.05f), 0xff50c850u},
        {"4 of 7 days: the rest dark", {.type = K, .daysLeft = 3}, B(0.9f, 0.05f), 0xff323232u},
        {"6 of 7 days", {.type = K, .daysLeft = 1}, B(0.8f, 0.05f), 0xff50c850u},
        {"6 of 7 days: the end dark", {.type = K, .daysLeft = 1}, B(0.9f, 0.05f), 0xff323232u},
        {"7 days left: empty bar", {.type = K, .daysLeft = 7}, B(0.1f, 0.05f), 0xff323232u},
        {"more days than the build takes: empty", {.type = K, .daysLeft = 12}, B(0.1f, 0.05f), 0xff323232u},
        {"no enclosure on the site", {.type = K, .daysLeft = 3, .troughs = true}, P(0.5f, 0.4f), kBack},
        {"no cow on the site", {.type = K, .daysLeft = 3, .beasts = {walker}}, B(0.25f, 0.7f), kBack},
        {"days below 0: built", {.type = K, .daysLeft = -2}, B(0.8f, 0.63f), 0xff963223u},

        // The built cow barn, unit B.
        {"ground strip", barn, B(0.5f, 0.9f), 0xff9b7341u},
        {"red wall", barn, B(0.8f, 0.63f), 0xff963223u},
        {"plank line", barn, B(0.8f, 0.584f), 0xff782619u},
        {"left corner post", barn, B(0.07f, 0.5f), 0xff5a3c14u},
        {"right corner post", barn, B(0.93f, 0.5f), 0xff5a3c14u},
        {"lowest roof step", barn, B(0.03f, 0.19f), 0xff3c2812u},
        {"top roof step", barn, B(0.5f, 0.0f), 0xff3c2812u},
        {"roof 0.04 B above y", barn, B(0.5f, -0.035f), 0xff3c2812u},
        {"nothing higher", barn, B(0.5f, -0.05f), kBack},
        {"lower shade line", barn, B(0.03f, 0.146f), 0xff2d1e0au},
        {"upper shade line", barn, B(0.1f, 0.086f), 0xff2d1e0au},
        {"door", barn, B(0.4f, 0.57f), 0xff553716u},
        {"door board down", barn, B(0.5f, 0.75f), 0xff462d0fu},
        {"door board across", barn, B(0.4f, 0.637f), 0xff462d0fu},
        {"upper left stud", barn, B(0.365f, 0.545f), 0xffaa8732u},
        {"lower right stud", barn, B(0.635f, 0.715f), 0xffaa8732u},
        {"window", barn, B(0.14f, 0.38f), 0xffd2af50u},
        {"window's top bar", barn, B(0.14f, 0.29f), 0xff8c6428u},
        {"left window's middle bar", barn, B(0.19f, 0.4f), 0xff8c6428u},
        {"right window's middle bar", barn, B(0.81f, 0.4f), 0xff8c6428u},
        {"no cows: no cow in front", barn, B(0.3f, 0.7f), 0xff963223u},
        {"no enclosure without troughs", barn, P(0.5f, 0.4f), kBack},
        {"cow in front", cowInFront, B(0.3f, 0.7f), 0xff372819u},
        {"its head", cowInFront, B(0.15f, 0.58f), 0xff372819u},
        {"its leg", cowInFront, B(0.24f, 0.77f), 0xff372819u},
        {"its middle leg", cowInFront, B(0.32f, 0.77f), 0xff372819u},
        {"its patch", cowInFront, B(0.3f, 0.61f), 0xffdcd7d2u},
        {"its rear patch", cowInFront, B(0.41f, 0.635f), 0xffdcd7d2u},
        {"cow in front in Winter, far away",
         {.type = K, .beasts = {walker}, .near = false, .season = Season::Winter}, B(0.3f, 0.7f), 0xff372819u},
        {"no cow in front with an enclosure", oneCow, B(0.3f, 0.7f), 0xff963223u},

        // The enclosure, unit P = 5 tiles, from (x - 1, y + 3) tiles.
        {"earth", pen, P(0.5f, 0.4f), earth},
        {"first strip", pen, P(0.2f, 0.2275f), 0xff7d5832u},
        {"second strip", pen, P(0.65f, 0.488f), 0xff7d5832u},
        {"third strip", pen, P(0.3f, 0.6675f), 0xff7d5832u},
        {"fourth strip", pen, P(0.7f, 0.2865f), 0xff7d5832u},
        {"no fence along the top", pen, P(0.5f, 0.005f), earth},
        {"left rail", pen, P(0.0f, 0.3f), 0xff946026u},
        {"left rail, lower segment", pen, P(0.0f, 0.65f), 0xff946026u},
        {"right rail", pen, P(1.0f, 0.3f), 0xff946026u},
        {"upper bottom rail", pen, P(0.25f, 0.8f), 0xffb27a34u},
        {"lower bottom rail", pen, P(0.7f, 0.92f), 0xffb27a34u},
        {"rail up to the gate", pen, P(0.36f, 0.8f), 0xffb27a34u},
        {"gate opening", pen, P(0.45f, 0.8f), earth},
        {"gate opening, lower rail", pen, P(0.55f, 0.92f), earth},
        {"left gate post", pen, P(0.38f, 0.72f), 0xffa57332u},
        {"right gate post", pen, P(0.62f, 0.72f), 0xffa57332u},
        {"gate posts from 0.7 P", pen, P(0.38f, 0.69f), earth},
        {"bottom post", pen, P(0.19f, 0.77f), 0xff946026u},
        {"other bottom post", pen, P(0.81f, 0.77f), 0xff946026u},
        {"bottom posts from 0.75 P", pen, P(0.19f, 0.74f), earth},
        {"water box", pen, trough(false, 0.02f, 0.6f), 0xff553714u},
        {"water rim", pen, trough(false, 0.5f, 0.09f), 0xff37230au},
        {"water 5: alpha 195", pen, trough(false, 0.7f, 0.7f), waterAt(5), true},
        {"water 1: alpha 183", {.type = K, .troughs = true, .water = 1}, trough(false, 0.7f, 0.7f), waterAt(1), true},
        {"water 10: alpha 210", {.type = K, .troughs = true, .water = 10}, trough(false, 0.7f, 0.7f), waterAt(10),
         true},
        {"water 20: alpha 240", {.type = K, .troughs = true, .water = 20}, trough(false, 0.7f, 0.7f), waterAt(20),
         true},
        {"water 500: still 240", {.type = K, .troughs = true, .water = 500}, trough(false, 0.7f, 0.7f), waterAt(20),
         true},
        {"glint at clock 0", pen, trough(false, 0.3f, 0.33f), over(0x78b4dcffu, waterAt(5)), true},
        {"glint moved at sine 1", {.type = K, .troughs = true, .water = 5, .clock = kPi / 5.6f},
         trough(false, 0.21f, 0.33f), waterAt(5), true},
        {"glint's new place", {.type = K, .troughs = true, .water = 5, .clock = kPi / 5.6f},
         trough(false, 0.5f, 0.33f), over(0x78b4dcffu, waterAt(5)), true},
        {"no water: dark", {.type = K, .troughs = true}, trough(false, 0.3f, 0.33f), 0xff2d1c08u},
        {"water below 0: dark", {.type = K, .troughs = true, .water = -4}, trough(false, 0.7f, 0.7f), 0xff2d1c08u},
        {"hay box", pen, trough(true, 0.02f, 0.6f), 0xff644119u},
        {"hay rim", pen, trough(true, 0.5f, 0.09f), 0xff462a0eu},
        {"hay", pen, trough(true, 0.3f, 0.7f), 0xffcdaa37u},
        {"first tuft", pen, trough(true, 0.17f, 0.4f), 0xffebcd50u},
        {"middle tuft", pen, trough(true, 0.5f, 0.4f), 0xffebcd50u},
        {"last tuft", pen, trough(true, 0.79f, 0.38f), 0xffebcd50u},
        {"no hay: dark", {.type = K, .troughs = true}, trough(true, 0.3f, 0.7f), 0xff321e0au},
        {"no hay: no tuft", {.type = K, .troughs = true}, trough(true, 0.17f, 0.4f), 0xff321e0au},

        // A brown cow (index 0) walking left at clock 0, u = 0.15 tiles.
        {"body", oneCow, fig(walker, kCowU, -2.0f, -1.0f), brown},
        {"front marking", oneCow, fig(walker, kCowU, 0.25f, -0.3f), white},
        {"rear marking", oneCow, fig(walker, kCowU, 1.9f, 0.0f), white},
        {"tail", oneCow, fig(walker, kCowU, 3.4f, 0.3f), 0xff412a12u},
        {"tuft", oneCow, fig(walker, kCowU, 3.75f, -0.6f), 0xff412a12u},
        {"front leg", oneCow, fig(walker, kCowU, -2.45f, 2.2f), 0xff412b14u},
        {"rear leg", oneCow, fig(walker, kCowU, 2.55f, 2.6f), 0xff412b14u},
        {"hoof", oneCow, fig(walker, kCowU, -2.45f, 3.3f), 0xff23190au},
        {"udder", oneCow, fig(walker, kCowU, 2.05f, 2.05f), 0xffd7a5a0u},
        {"head", oneCow, cowHead(walker, walkTop, -3.5f, 3.0f), brown},
        {"outer ear", oneCow, cowHead(walker, walkTop, -5.25f, 1.25f), 0xff5f4123u},
        {"inner ear", oneCow, cowHead(walker, walkTop, -4.25f, 0.25f), 0xffbe826eu},
        {"other inner ear", oneCow, cowHead(walker, walkTop, 4.25f, 0.25f), 0xffbe826eu},
        {"blaze", oneCow, cowHead(walker, walkTop, 0.0f, 1.0f), white},
        {"eye", oneCow, cowHead(walker, walkTop, -2.25f, 2.25f), 0xff0f0c08u},
        {"glint", oneCow, cowHead(walker, walkTop, -2.5f, 1.8f), 0xffdcdcdcu},
        {"other glint", oneCow, cowHead(walker, walkTop, 2.0f, 1.8f), 0xffdcdcdcu},
        {"muzzle", oneCow, cowHead(walker, walkTop, -2.5f, 4.5f), 0xffa87650u},
        {"nostril", oneCow, cowHead(walker, walkTop, -1.3f, 4.5f), 0xff502d1cu},
        {"mouth", oneCow, cowHead(walker, walkTop, 0.0f, 5.65f), 0xff3c2312u},
        {"no fodder walking", oneCow, cowHead(walker, walkTop, 4.75f, 4.9f), brown},
        {"facing right: the body mirrored", rightCow, fig(walkerRight, kCowU, -2.0f, -1.0f), brown},
        {"facing right: the head on the right", rightCow, cowHead(walkerRight, walkTop, -3.5f, 3.0f), brown},
        {"facing right: the tail on the left", rightCow, fig(walkerRight, kCowU, 3.4f, 0.3f), 0xff412a12u},
        {"facing right: the marking mirrored", rightCow, fig(walkerRight, kCowU, 1.9f, 0.0f), white},
        {"second cow black", blackCow, fig(walker, kCowU, -2.0f, -1.0f), 0xff1e1a1cu},
        {"its tail", blackCow, fig(walker, kCowU, 3.4f, 0.3f), 0xff141012u},
        {"its leg", blackCow, fig(walker, kCowU, -2.45f, 2.2f), 0xff161214u},
        {"its marking", blackCow, fig(walker, kCowU, -1.0f, -0.5f), white},
        {"its rear marking", blackCow, fig(walker, kCowU, 1.3f, 0.0f), white},
        {"its face", blackCow, cowHead(walker, walkTop, 3.25f, 5.0f), white},
        {"first cow still brown", blackCow, fig({0.2f, 0.2f, 0, false}, kCowU, -2.0f, -1.0f), brown},
        {"grazing: the back raised 0.8 u", eating, fig(eater, kCowU, -1.5f, -2.2f), brown},
        {"grazing: the head lowered", eating, cowHead(eater, grazeTop, -3.5f, 3.0f), brown},
        {"grazing: fodder at the mouth", eating, cowHead(eater, grazeTop, 4.75f, 4.9f), 0xff50a028u},
        {"grazing: fodder's lower tuft", eating, cowHead(eater, grazeTop, 3.0f, 5.6f), 0xff50a028u},
        {"drinking: the head lowered", drinking, cowHead(drinker, grazeTop, -3.5f, 3.0f), brown},
        {"drinking: no fodder", drinking, cowHead(drinker, grazeTop, 4.75f, 4.9f), 0xff412b14u},
        {"player far: no cows", {.type = K, .beasts = {walker}, .troughs = true, .near = false},
         fig(walker, kCowU, -2.0f, -1.0f), earth},
        {"Winter: no cows", {.type = K, .beasts = {walker}, .troughs = true, .season = Season::Winter},
         fig(walker, kCowU, -2.0f, -1.0f), earth},
        {"Winter: the troughs stay", {.type = K, .beasts = {walker}, .troughs = true, .hay = 2,
                                      .season = Season::Winter},
         trough(true, 0.3f, 0.7f), 0xffcdaa37u},

        // The pig barn's sty, unit B.
        {"sty ground strip", sty, B(0.5f, 0.9f), 0xff916e41u},
        {"sty wall", sty, B(0.8f, 0.63f), 0xffa08c73u},
        {"sty plank line", sty, B(0.8f, 0.584f), 0xff8c785fu},
        {"sty corner post", sty, B(0.07f, 0.5f), 0xff644b28u},
        {"sty roof to the edge", sty, B(0.01f, 0.19f), 0xff554128u},
        {"sty's top step", sty, B(0.5f, 0.05f), 0xff554128u},
        {"three steps only", sty, B(0.5f, 0.0f), kBack},
        {"sty's lower shade", sty, B(0.01f, 0.146f), 0xff413019u},
        {"sty's upper shade", sty, B(0.1f, 0.086f), 0xff413019u},
        {"sty door", sty, B(0.4f, 0.55f), 0xff6e4b23u},
        {"lintel", sty, B(0.4f, 0.45f), 0xff5f3e1cu},
        {"sty board down, over the lintel", sty, B(0.5f, 0.44f), 0xff503412u},
        {"sty board across", sty, B(0.4f, 0.607f), 0xff503412u},
        {"sty upper stud", sty, B(0.365f, 0.515f), 0xffaa8732u},
        {"sty lower stud", sty, B(0.635f, 0.715f), 0xffaa8732u},
        {"sty window", sty, B(0.15f, 0.4f), 0xffb4a06eu},
        {"sty window's top bar", sty, B(0.15f, 0.33f), 0xff785f37u},
        {"sty window's middle bar", sty, B(0.2f, 0.4f), 0xff785f37u},
        {"other sty window's bar", sty, B(0.8f, 0.4f), 0xff785f37u},
        {"no pigs: no pig in front", sty, B(0.3f, 0.7f), 0xffa08c73u},
        {"pig in front", {.type = G, .beasts = {walker}}, B(0.3f, 0.7f), 0xffc89b8cu},
        {"its snout", {.type = G, .beasts = {walker}}, B(0.15f, 0.58f), 0xffe6af9bu},
        {"its leg", {.type = G, .beasts = {walker}}, B(0.24f, 0.75f), 0xffb48778u},
        {"its hind leg", {.type = G, .beasts = {walker}}, B(0.4f, 0.75f), 0xffb48778u},
        {"pig in front in Winter, far", {.type = G, .beasts = {walker}, .near = false, .season = Season::Winter},
         B(0.3f, 0.7f), 0xffc89b8cu},
        {"no pig in front with an enclosure", onePig, B(0.3f, 0.7f), 0xffa08c73u},
        {"sty site: 3 of 6 days", {.type = G, .daysLeft = 3}, B(0.1f, 0.05f), 0xff50c850u},
        {"sty site: half the bar", {.type = G, .daysLeft = 3}, B(0.9f, 0.05f), 0xff323232u},
        {"sty site: 5 of 6 days", {.type = G, .daysLeft = 1}, B(0.75f, 0.05f), 0xff50c850u},
        {"sty site: the end dark", {.type = G, .daysLeft = 1}, B(0.85f, 0.05f), 0xff323232u},
        {"sty site: ground posts", {.type = G, .daysLeft = 1}, {-0.79f, 7.91f}, faintPost, true},
        {"sty site: slab", {.type = G, .daysLeft = 1}, B(0.2f, 0.9f), 0xffa07846u},

        // The muddy enclosure.
        {"mud", mud, P(0.5f, 0.15f), mudGround},
        {"first streak", mud, P(0.2f, 0.26f), 0xff50371eu},
        {"second streak", mud, P(0.7f, 0.51f), 0xff50371eu},
        {"third streak", mud, P(0.3f, 0.69f), 0xff50371eu},
        {"puddle", mud, P(0.45f, 0.4f), 0xff463019u},
        {"no earth strips", mud, P(0.7f, 0.2865f), mudGround},
        {"pig pen's rail", mud, P(0.0f, 0.3f), 0xff946026u},
        {"pig pen's gate post", mud, P(0.38f, 0.72f), 0xffa57332u},
        {"pig pen's hay", mud, trough(true, 0.3f, 0.7f), 0xffcdaa37u},
        {"pig pen's water", mud, trough(false, 0.7f, 0.7f), waterAt(5), true},

        // A pig (index 0) walking left at clock 0, u = 0.14 tiles.
        {"pig body", onePig, fig(walker, kPigU, -1.0f, 0.0f), pink},
        {"pig's upper back", onePig, fig(walker, kPigU, 1.5f, -2.0f), pink},
        {"nothing above the back", onePig, fig(walker, kPigU, 1.5f, -2.4f), mudGround},
        {"pig's belly", onePig, fig(walker, kPigU, 0.0f, 1.9f), 0xfffad2c3u},
        {"pig's rump", onePig, fig(walker, kPigU, 3.4f, 0.0f), pink},
        {"curly tail", onePig, fig(walker, kPigU, 3.65f, -0.7f), 0xffebaf9bu},
        {"tail's top curl", onePig, fig(walker, kPigU, 3.6f, -1.7f), 0xffebaf9bu},
        {"pig's front leg", onePig, fig(walker, kPigU, -2.4f, 2.3f), 0xffe6af9bu},
        {"pig's hoof", onePig, fig(walker, kPigU, -2.4f, 2.85f), 0xff3c2819u},
        {"pig's head", onePig, pigHead(walker, pigWalk, -4.2f, 1.0f), pink},
        {"pig's forehead", onePig, pigHead(walker, pigWalk, -4.6f, -0.8f), pink},
        {"pig's ear", onePig, pigHead(walker, pigWalk, -3.6f, -1.65f), 0xffe1a591u},
        {"pig's inner ear", onePig, pigHead(walker, pigWalk, -3.7f, -1.25f), 0xfff5c8b9u},
        {"pig's eye", onePig, pigHead(walker, pigWalk, -4.2f, 0.2f), 0xff0c0a08u},
        {"pig's glint", onePig, pigHead(walker, pigWalk, -4.25f, -0.1f), 0xffdcdcdcu},
        {"snout", onePig, pigHead(walker, pigWalk, -5.9f, 0.4f), 0xfff5c3afu},
        {"snout disc", onePig, pigHead(walker, pigWalk, -6.35f, 0.65f), 0xffeeb9a5u},
        {"nostril", onePig, pigHead(walker, pigWalk, -6.35f, 0.4f), 0xffaa6e5au},
        {"pig's mouth", onePig, pigHead(walker, pigWalk, -5.7f, 1.28f), 0xffa06450u},
        {"facing right", {.type = G, .beasts = {walkerRight}, .troughs = true},
         pigHead(walkerRight, pigWalk, -4.2f, 1.0f), pink},
        {"second pig darker", twoPigs, fig(walker, kPigU, -1.0f, 0.0f), 0xffebb4a0u},
        {"its belly", twoPigs, fig(walker, kPigU, 0.0f, 1.9f), 0xfff5c8b9u},
        {"its leg", twoPigs, fig(walker, kPigU, -2.4f, 2.3f), 0xffe1a894u},
        {"first pig still light", twoPigs, fig({0.2f, 0.2f, 0, false}, kPigU, -1.0f, 0.0f), pink},
        {"rooting: the head dropped", rooting, pigHead(eater, pigRoot, -4.2f, 1.0f), pink},
        {"rooting: fodder at the snout", rooting, pigHead(eater, pigRoot, -6.55f, 1.0f), 0xffb4a028u},
        {"rooting: the back unchanged", rooting, fig(eater, kPigU, 1.5f, -2.0f), pink},
        {"drinking: no fodder", pigDrinking, pigHead(drinker, pigRoot, -6.55f, 1.0f), mudGround},
        {"tail down at clock 0", rooting, fig(eater, kPigU, 3.65f, -0.2f), mudGround},
        {"tail up while rooting", rootingTailUp, fig(eater, kPigU, 3.65f, -0.2f), 0xffebaf9bu},
        {"pigs far away: none", {.type = G, .beasts = {walker}, .troughs = true, .near = false},
         fig(walker, kPigU, 1.5f, -2.0f), mudGround},
        {"pigs in Winter: none", {.type = G, .beasts = {walker}, .troughs = true, .season = Season::Winter},
         fig(walker, kPigU, 1.5f, -2.0f), mudGround},

        // The sheep pen's barn, unit B.
        {"sheep barn ground", sheepBarn, B(0.5f, 0.9f), 0xff917d50u},
        {"sheep barn wall", sheepBarn, B(0.8f, 0.63f), 0xff8c6937u},
        {"sheep barn plank", sheepBarn, B(0.8f, 0.584f), 0xff735528u},
        {"sheep barn corner", sheepBarn, B(0.07f, 0.5f), 0xff55411eu},
        {"straw roof", sheepBarn, B(0.03f, 0.19f), 0xffb4963cu},
        {"straw roof's top", sheepBarn, B(0.5f, 0.0f), 0xffb4963cu},
        {"straw roof's shade", sheepBarn, B(0.03f, 0.146f), 0xff967828u},
        {"sheep barn door", sheepBarn, B(0.4f, 0.57f), 0xff64461eu},
        {"sheep barn board", sheepBarn, B(0.5f, 0.75f), 0xff503716u},
        {"sheep barn board across", sheepBarn, B(0.4f, 0.637f), 0xff503716u},
        {"sheep barn stud", sheepBarn, B(0.365f, 0.545f), 0xffa08232u},
        {"no lower studs", sheepBarn, B(0.365f, 0.715f), 0xff64461eu},
        {"sheep barn window", sheepBarn, B(0.14f, 0.38f), 0xffbeaf64u},
        {"no top bar", sheepBarn, B(0.14f, 0.29f), 0xffbeaf64u},
        {"sheep barn window bar", sheepBarn, B(0.19f, 0.4f), 0xff785f28u},
        {"other sheep barn window bar", sheepBarn, B(0.81f, 0.4f), 0xff785f28u},
        {"sheep in front", {.type = S, .beasts = {walker}}, B(0.3f, 0.68f), 0xffdcd7cdu},
        {"its head", {.type = S, .beasts = {walker}}, B(0.18f, 0.53f), 0xffdcd7cdu},
        {"its leg", {.type = S, .beasts = {walker}}, B(0.26f, 0.77f), 0xffb4afa5u},
        {"no sheep in front with an enclosure", oneSheep, B(0.3f, 0.68f), 0xff8c6937u},
        {"sheep site: scaffold", {.type = S, .daysLeft = 2}, {-0.97f, 4.0f}, 0xffb4b43cu},
        {"sheep site: no ground posts", {.type = S, .daysLeft = 2}, {-0.79f, 7.91f}, kBack},
        {"sheep site: 5 of 6 days", {.type = S, .daysLeft = 1}, B(0.75f, 0.05f), 0xff50c850u},
        {"sheep site: the rest", {.type = S, .daysLeft = 1}, B(0.85f, 0.05f), 0xff323232u},

        // The meadow.
        {"summer meadow", meadow, P(0.5f, 0.4f), summerGrass},
        {"grass strip", meadow, P(0.2f, 0.2275f), 0xff69873cu},
        {"third grass strip", meadow, P(0.3f, 0.6675f), 0xff69873cu},
        {"three strips only", meadow, P(0.7f, 0.2865f), summerGrass},
        {"autumn meadow", {.type = S, .troughs = true, .season = Season::Autumn, .snow = 0.2f}, P(0.5f, 0.4f),
         autumnGrass},
        {"winter meadow under snow", {.type = S, .troughs = true, .season = Season::Winter, .snow = 0.6f},
         P(0.5f, 0.4f), winterGrass},
        {"no strips in Winter", {.type = S, .troughs = true, .season = Season::Winter, .snow = 0.6f},
         P(0.2f, 0.2275f), winterGrass},
        {"winter troughs stay", {.type = S, .troughs = true, .hay = 2, .season = Season::Winter, .snow = 0.6f},
         trough(true, 0.3f, 0.7f), 0xffcdaa37u},
        {"meadow fence", meadow, P(0.0f, 0.3f), 0xff946026u},

        // A sheep walking left at clock 0, u = 0.13 tiles.
        {"fleece", oneSheep, fig(walker, kSheepU, -1.0f, 0.5f), 0xffebe6d7u},
        {"front tuft", oneSheep, fig(walker, kSheepU, -1.4f, -2.0f), 0xfff5f0e4u},
        {"rear tuft", oneSheep, fig(walker, kSheepU, 1.2f, -1.9f), 0xfff5f0e4u},
        {"fleece end", oneSheep, fig(walker, kSheepU, 3.1f, 0.0f), 0xffdad4c6u},
        {"sheep's tail", oneSheep, fig(walker, kSheepU, 3.6f, -0.9f), 0xffe1dccdu},
        {"sheep's leg", oneSheep, fig(walker, kSheepU, -1.9f, 2.5f), 0xff32281eu},
        {"sheep's hoof", oneSheep, fig(walker, kSheepU, -1.9f, 3.2f), 0xff1e190fu},
        {"sheep's head", oneSheep, sheepHead(walker, sheepWalk, -4.0f, 0.5f), 0xff3c3228u},
        {"sheep's ear", oneSheep, sheepHead(walker, sheepWalk, -6.4f, 1.1f), 0xff372d23u},
        {"sheep's inner ear", oneSheep, sheepHead(walker, sheepWalk, -6.0f, 0.75f), 0xffa07364u},
        {"other inner ear", oneSheep, sheepHead(walker, sheepWalk, -2.0f, 0.75f), 0xffa07364u},
        {"wool cap", oneSheep, sheepHead(walker, sheepWalk, -4.0f, -0.4f), 0xffebe6d7u},
        {"sheep's eye", oneSheep, sheepHead(walker, sheepWalk, -5.0f, 1.3f), 0xff0f0c08u},
        {"sheep's glint", oneSheep, sheepHead(walker, sheepWalk, -5.0f, 1.05f), 0xffdcdcdcu},
        {"sheep's muzzle", oneSheep, sheepHead(walker, sheepWalk, -4.0f, 1.9f), 0xff8c6446u},
        {"sheep's nostril", oneSheep, sheepHead(walker, sheepWalk, -4.5f, 2.25f), 0xff46301eu},
        {"sheep's mouth", oneSheep, sheepHead(walker, sheepWalk, -4.0f, 2.68f), 0xff2d2319u},
        {"grazing: head lowered", grazingSheep, sheepHead(eater, sheepGraze, -4.0f, 0.5f), 0xff3c3228u},
        {"grazing: fodder", grazingSheep, sheepHead(eater, sheepGraze, -2.4f, 2.45f), 0xff50a028u},
        {"drinking: head lowered alike", drinkingSheep, sheepHead(drinker, sheepGraze, -4.0f, 0.5f), 0xff3c3228u},
        {"drinking: no fodder", drinkingSheep, sheepHead(drinker, sheepGraze, -2.4f, 2.45f), 0xff3c3228u},
        {"sheep in Winter: none", {.type = S, .beasts = {walker}, .troughs = true, .season = Season::Winter},
         fig(walker, kSheepU, -1.0f, 0.5f), game::season::modulateTileColor(0xff5a7634u, game::TileType::Grass,
                                                                             Season::Winter, 0.0f, 0.0f)},
        {"sheep far away: none", {.type = S, .beasts = {walker}, .troughs = true, .near = false},
         fig(walker, kSheepU, -1.0f, 0.5f), summerGrass},

        // The horse stable, unit B.
        {"stable ground", stable, B(0.5f, 0.9f), 0xff916e37u},
        {"stable wall", stable, B(0.8f, 0.63f), 0xff825f2du},
        {"stable plank", stable, B(0.8f, 0.584f), 0xff69481eu},
        {"stable corner", stable, B(0.07f, 0.5f), 0xff503712u},
        {"golden roof to the edge", stable, B(0.01f, 0.19f), 0xffaa8c32u},
        {"golden roof's top", stable, B(0.5f, 0.0f), 0xffaa8c32u},
        {"narrower top step", stable, B(0.28f, 0.0f), kBack},
        {"stable roof shade", stable, B(0.01f, 0.146f), 0xff8c6e23u},
        {"stable door", stable, B(0.4f, 0.5f), 0xff503714u},
        {"open lower half", stable, B(0.4f, 0.7f), 0xff191208u},
        {"stable board down", stable, B(0.5f, 0.55f), 0xff412a0eu},
        {"stable board across", stable, B(0.4f, 0.527f), 0xff412a0eu},
        {"stable stud", stable, B(0.325f, 0.485f), 0xffa0822du},
        {"other stable stud", stable, B(0.675f, 0.485f), 0xffa0822du},
        {"stable window", stable, B(0.14f, 0.4f), 0xffb4963cu},
        {"window ends at 0.44", stable, B(0.14f, 0.45f), 0xff825f2du},
        {"stable window bar", stable, B(0.19f, 0.4f), 0xff785a23u},
        {"horseshoe", stable, B(0.5f, 0.355f), 0xffc8aa46u},
        {"horseshoe's arm", stable, B(0.435f, 0.4f), 0xffc8aa46u},
        {"horseshoe's other arm", stable, B(0.565f, 0.4f), 0xffc8aa46u},
        {"inside the horseshoe", stable, B(0.5f, 0.4f), 0xff825f2du},
        {"no horses: the dark doorway", stable, B(0.46f, 0.64f), 0xff191208u},
        {"horse looking out", {.type = H, .beasts = {walker}}, B(0.46f, 0.64f), 0xff322312u},
        {"its muzzle", {.type = H, .beasts = {walker}}, B(0.35f, 0.53f), 0xff322312u},
        {"its ear", {.type = H, .beasts = {walker}}, B(0.365f, 0.49f), 0xff322312u},
        {"no horse looking out with a paddock", oneHorse, B(0.46f, 0.64f), 0xff191208u},
        {"stable site: scaffold", {.type = H, .daysLeft = 4}, {-0.97f, 4.0f}, 0xffb49632u},
        {"stable site: ground post", {.type = H, .daysLeft = 4}, {-0.79f, 7.91f}, over(0x3cb49632u, kBack), true},
        {"stable site: slab", {.type = H, .daysLeft = 4}, B(0.2f, 0.9f), 0xff8c6e3cu},
        {"stable site: post", {.type = H, .daysLeft = 4}, B(0.07f, 0.6f), 0xff6e4b19u},
        {"stable site: beam", {.type = H, .daysLeft = 4}, B(0.2f, 0.125f), 0xff6e4b19u},
        {"stable site: outline", {.type = H, .daysLeft = 4}, B(0.03f, 0.6f), 0xff3c280cu},
        {"stable site: 4 of 8 days", {.type = H, .daysLeft = 4}, B(0.1f, 0.05f), 0xff50c850u},
        {"stable site: 7 of 8 days", {.type = H, .daysLeft = 1}, B(0.82f, 0.05f), 0xff50c850u},
        {"stable site: the end dark", {.type = H, .daysLeft = 1}, B(0.88f, 0.05f), 0xff323232u},

        // The paddock and its fence.
        {"summer paddock", paddock, P(0.5f, 0.4f), green},
        {"first patch", paddock, P(0.19f, 0.215f), 0xff64823cu},
        {"second patch", paddock, P(0.6f, 0.515f), 0xff64823cu},
        {"third patch", paddock, P(0.3f, 0.715f), 0xff64823cu},
        {"no earth strips", paddock, P(0.7f, 0.2865f), green},
        {"autumn paddock", paddockIn(Season::Autumn, 0.0f), P(0.5f, 0.4f), 0xff786437u},
        {"autumn patch", paddockIn(Season::Autumn, 0.0f), P(0.19f, 0.215f), 0xff877341u},
        {"snow 0.3: no veil yet", paddockIn(Season::Spring, 0.3f), P(0.5f, 0.4f), green},
        {"snow 0.4 in Spring: green, veil 40", paddockIn(Season::Spring, 0.4f), P(0.5f, 0.4f),
         over(0x28ffffffu, green), true},
        {"its patch veiled", paddockIn(Season::Spring, 0.4f), P(0.19f, 0.215f), over(0x28ffffffu, 0xff64823cu),
         true},
        {"snow 0.5 in Autumn: brown, veil 50", paddockIn(Season::Autumn, 0.5f), P(0.5f, 0.4f),
         over(0x32ffffffu, 0xff786437u), true},
        {"snow 0.6: grey, veil 60", paddockIn(Season::Winter, 0.6f), P(0.5f, 0.4f), over(0x3cffffffu, 0xff8c877du),
         true},
        {"its patch", paddockIn(Season::Winter, 0.6f), P(0.19f, 0.215f), over(0x3cffffffu, 0xff9b968cu), true},
        {"snow 0.6 in Autumn: grey too", paddockIn(Season::Autumn, 0.6f), P(0.5f, 0.4f),
         over(0x3cffffffu, 0xff8c877du), true},
        {"snow 1.0: veil 100", paddockIn(Season::Spring, 1.0f), P(0.5f, 0.4f), over(0x64ffffffu, 0xff8c877du), true},
        {"paddock rail", paddock, P(0.0f, 0.3f), 0xff8c5a23u},
        {"paddock's right rail", paddock, P(1.0f, 0.6f), 0xff8c5a23u},
        {"paddock's bottom rail", paddock, P(0.25f, 0.8f), 0xffaa7630u},
        {"paddock's gate post at 0.36", paddock, P(0.37f, 0.8f), 0xffa06e2du},
        {"paddock's gate opening", paddock, P(0.45f, 0.8f), green},
        {"paddock's right gate post", paddock, P(0.64f, 0.72f), 0xffa06e2du},
        {"paddock's bottom post at 0.18", paddock, P(0.172f, 0.77f), 0xff8c5a23u},
        {"paddock water box", paddock, trough(false, 0.02f, 0.6f), 0xff503212u},
        {"paddock water rim", paddock, trough(false, 0.5f, 0.09f), 0xff322008u},
        {"paddock water", paddock, trough(false, 0.7f, 0.7f), waterAt(5, 0xff503212u), true},
        {"paddock without water", paddockIn(Season::Summer, 0.0f), trough(false, 0.7f, 0.7f), 0xff2a1a06u},
        {"paddock hay box", paddock, trough(true, 0.02f, 0.6f), 0xff5f3c16u},
        {"paddock hay rim", paddock, trough(true, 0.5f, 0.09f), 0xff41260au},
        {"paddock hay", paddock, trough(true, 0.3f, 0.7f), 0xffc8a532u},
        {"paddock straw", paddock, trough(true, 0.17f, 0.4f), 0xffe6c84bu},
        {"paddock without hay", paddockIn(Season::Summer, 0.0f), trough(true, 0.3f, 0.7f), 0xff301c08u},

        // A bay (BROWN) horse walking left at clock 0, u = 0.12 tiles.
        {"horse body", oneHorse, fig(walker, kHorseU, 1.0f, 0.0f), bay},
        {"horse's back", oneHorse, fig(walker, kHorseU, 1.0f, -1.8f), bay},
        {"nothing above the horse's back", oneHorse, fig(walker, kHorseU, 1.0f, -2.3f), green},
        {"no spots on a bay", oneHorse, fig(walker, kHorseU, -1.0f, -0.2f), bay},
        {"horse's leg", oneHorse, fig(walker, kHorseU, -2.6f, 2.5f), 0xff785028u},
        {"horse's hind leg", oneHorse, fig(walker, kHorseU, 1.2f, 2.5f), 0xff785028u},
        {"horse's hoof", oneHorse, fig(walker, kHorseU, -2.6f, 4.05f), 0xff23190au},
        {"neck", oneHorse, fig(walker, kHorseU, -4.15f, -2.0f), bay},
        {"horse's head", oneHorse, fig(walker, kHorseU, -5.5f, -4.5f), bay},
        {"the head's lower edge", oneHorse, fig(walker, kHorseU, -5.5f, -3.7f), bay},
        {"horse's muzzle", oneHorse, fig(walker, kHorseU, -7.0f, -4.3f), 0xffb37b42u},
        {"horse's eye", oneHorse, fig(walker, kHorseU, -4.65f, -4.85f), 0xff0f0c08u},
        {"horse's ear", oneHorse, fig(walker, kHorseU, -4.4f, -5.8f), bay},
        {"mane", oneHorse, fig(walker, kHorseU, -3.3f, -3.0f), 0xff64411eu},
        {"tail", oneHorse, fig(walker, kHorseU, 3.6f, -0.5f), 0xff64411eu},
        {"tail's end", oneHorse, fig(walker, kHorseU, 4.5f, 1.0f), 0xff64411eu},
        {"facing right", {.type = H, .beasts = {walkerRight}, .troughs = true},
         fig(walkerRight, kHorseU, -7.0f, -4.3f), 0xffb37b42u},
        {"black horse", coat(game::HorseColor::BLACK), fig(walker, kHorseU, 1.0f, 0.0f), 0xff231e1cu},
        {"its white mane", coat(game::HorseColor::BLACK), fig(walker, kHorseU, -3.3f, -3.0f), 0xffe6e1dcu},
        {"its legs", coat(game::HorseColor::BLACK), fig(walker, kHorseU, -2.6f, 2.5f), 0xff1c1816u},
        {"its muzzle a little lighter", coat(game::HorseColor::BLACK), fig(walker, kHorseU, -7.0f, -4.3f),
         0xff27211eu},
        {"white horse", coat(game::HorseColor::WHITE), fig(walker, kHorseU, 1.0f, 0.0f), 0xfff5f2eeu},
        {"its muzzle held to white", coat(game::HorseColor::WHITE), fig(walker, kHorseU, -7.0f, -4.3f),
         0xffffffffu},
        {"its golden mane", coat(game::HorseColor::WHITE), fig(walker, kHorseU, -3.3f, -3.0f), 0xffdcb95au},
        {"spotted horse", coat(game::HorseColor::SPOTTED), fig(walker, kHorseU, 1.0f, -0.8f), 0xfff0eeebu},
        {"its first spot", coat(game::HorseColor::SPOTTED), fig(walker, kHorseU, -1.0f, -0.2f), 0xff282623u},
        {"its second spot", coat(game::HorseColor::SPOTTED), fig(walker, kHorseU, 1.75f, 0.2f), 0xff282623u},
        {"its legs", coat(game::HorseColor::SPOTTED), fig(walker, kHorseU, -2.6f, 2.5f), 0xffc8c3beu},
        {"a colour out of range: bay", coat(static_cast<game::HorseColor>(9)), fig(walker, kHorseU, 1.0f, 0.0f),
         bay},
        {"and bay legs", coat(static_cast<game::HorseColor>(-2)), fig(walker, kHorseU, -2.6f, 2.5f), 0xff785028u},
        {"eating: the head lifted", coat(game::HorseColor::BROWN, 1), fig(walker, kHorseU, -5.5f, -7.2f), bay},
        {"eating: below the lifted head", coat(game::HorseColor::BROWN, 1), fig(walker, kHorseU, -5.5f, -4.2f),
         green},
        {"eating: the muzzle lifted", coat(game::HorseColor::BROWN, 1), fig(walker, kHorseU, -7.0f, -6.3f),
         0xffb37b42u},
        {"drinking: lifted alike", coat(game::HorseColor::BROWN, 2), fig(walker, kHorseU, -7.0f, -6.3f),
         0xffb37b42u},
        {"horses in Winter", coat(game::HorseColor::BROWN, 0, Season::Winter), fig(walker, kHorseU, 1.0f, 0.0f),
         bay},
        {"horses far away: none", {.type = H, .beasts = {walker}, .troughs = true, .near = false},
         fig(walker, kHorseU, 1.0f, 0.0f), green},
    };
    // Rows are independent: one picture per probe, even where neighbours share a setup. A failed
    // row is reported and the loop goes on, so one run lists the bad rows together.
    for (Probe const& p : kProbes) {
        Picture const pic = drawn(p.setup);
        // Checked before the first read, since the step from tiles to pixels relies on 48 pixels
        // to a tile. Seven tiles make 336 pixels.
        ASSERT_EQ(pic.w, 7 * kS);
        std::uint32_t const got = pic.tile(p.at.x, p.at.y);
        // Solid colours must match exactly; letting blended ones pass within 2 keeps the test free
        // of the way a backend rounds alpha, while a wrong water or snow alpha still shows.
        if (p.blended)
            EXPECT_TRUE(objecttest::near(got, p.want, 2))
                << p.what << std::hex << ": got " << got << ", want " << p.want;
        else
            EXPECT_EQ(got, p.want) << p.what << std::hex << ": got " << got << ", want " << p.want;
    }
}

// A coop draws its first six hens only: a golden seventh leaves no gold
// anywhere, and the picture is that of the first six.
TEST_F(BarnsDrawTest, CoopShowsSixHens) {
    // The picture comparison below would also hold for two empty pictures, which is why this test
    // ends by looking at the hens themselves.
    ASSERT_NE(env.renderer, nullptr);
    // Six value-initialised beasts, hence six white hens.
    Kit six{.type = ObjectType::CHICKEN_COOP, .beasts = std::vector<Beast>(6)};
    Kit seven = six;
    // Golden because no other part of these pictures is expected in that colour, so a single such
    // pixel gives the seventh hen away.
    seven.beasts.push_back({.hen = ItemType::CHICKEN_GOLDEN});
    Picture const a = drawn(six);
    Picture const b = drawn(seven);
    // Compares the pictures pixel by pixel. It catches a seventh hen drawn anywhere, also one
    // hidden partly behind another or lying outside the slots.
    EXPECT_EQ(a.px, b.px);
    int gold = 0;
    // The comparison yields 0 or 1, so this counts the golden pixels. It tells a seventh hen apart
    // from other reasons for which the two pictures may differ.
    for (std::uint32_t p : b.px) gold += p == 0xffd7af1eu;
    EXPECT_EQ(gold, 0);
    // Shows that the six slots are really filled, with the white head at the same offset in every
    // slot.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(a.tile(hen(k, -0.1f, -0.35f).x, hen(k, -0.1f, -0.35f).y), 0xffebe1cdu) << k;
}

// The cow's moving edges, found by scanning: the head's top on its centre
// line, the back's top behind the head and the first leg's foot. Walking
// cows bob and swing their legs; a grazing or drinking one stands still,
// its back raised 0.8 u and its head lowered by 4 u + 0.5 u sin(3.8 t + 1.5 i).
TEST_F(BarnsDrawTest, CowMotion) {
    // The expected positions are worked out again here from the clock and the cow's index, so a
    // change to an amplitude, speed or phase in the drawer has to be made in the formulas below
    // too.
    ASSERT_NE(env.renderer, nullptr);
    struct Row {
        // States 0 and 3 are both in the table, since anything but 1 and 2 counts as walking.
        int state;
        float clock;
        int index;  // which of two cows is looked at
    };
    // The clocks are uneven on purpose of the formulas below: at clock 0 the sines of cow 0 vanish
    // and a missing movement would not show. Both indices occur, which brings in the phase terms
    // with i.
    Row const kRows[] = {{0, 0.3f, 0}, {0, 1.1f, 1}, {3, 2.0f, 0}, {1, 0.3f, 0}, {1, 0.9f, 1},
                         {2, 0.3f, 1}, {1, 2.6f, 0}, {2, 1.7f, 0}};
    // 7.2 pixels, the cow's unit on the picture. The formulas stay in u and are multiplied by this
    // only when compared with a pixel row.
    float const u = kCowU * kS;
    for (Row const& r : kRows) {
        // Both cows get the state of the row, but they stand apart so that the columns scanned
        // below meet the chosen one. Its place in the list also fixes its colours and its phase.
        Beast const spots[2] = {{0.3f, 0.3f, r.state, false}, {0.6f, 0.55f, r.state, false}};
        Picture const pic = drawn({.type = ObjectType::COW_BARN, .beasts = {spots[0], spots[1]}, .troughs = true,
                                   .clock = r.clock});
        float const t = r.clock, i = static_cast<float>(r.index);
        bool const still = r.state == 1 || r.state == 2;
        // The bob of the whole animal in u, positive downwards. For state 0, clock 0.3 and cow 0
        // it is 0.25 sin(1.44) = 0.248 u, about 1.8 pixels, well above the tolerance of one pixel.
        float const b = still ? 0.0f : 0.25f * std::sin(4.8f * t + 1.9f * i);
        // The swing of the legs in u: one leg gets +L and the other -L. In the same row it is 0.5
        // sin(1.5) = 0.499 u, about 3.6 pixels.
        float const L = still ? 0.0f : 0.5f * std::sin(5.0f * t + 2.2f * i);
        // How far the head goes down. For state 1, clock 0.3 and cow 0 it is 4 + 0.5 sin(1.14) =
        // 4.454 u, which puts the head's top at -2.6 - 0.8 + 4.454 = 1.054 u, about 7.6 pixels
        // below the animal's point.
        float const H = still ? 4.0f + 0.5f * std::sin(3.8f * t + 1.5f * i) : 0.0f;
        // The raised back of a still cow, taken off both the back's and the head's row because up
        // is negative.
        float const E = still ? 0.8f : 0.0f;
        // Index 1 is the black cow, so the colours searched for have to follow the index or the
        // scans would find nothing.
        std::uint32_t const body = r.index == 1 ? 0xff1e1a1cu : 0xff523920u;
        std::uint32_t const leg = r.index == 1 ? 0xff161214u : 0xff412b14u;
        Pt const at = P(spots[r.index].penX, spots[r.index].penY);
        // The animal's point in pixels, from which the columns and rows below are counted. Both
        // cows face left, so offsets can be added without mirroring.
        int const px = pic.pixelX(at.x), py = pic.pixelY(at.y);
        // The first row from above (or the last from below) in a colour.
        auto firstRow = [&](int x, std::function<bool(std::uint32_t)> const& is, int from, int to) {
            // Returns -1000 when the colour is missing in the range. That is far from any expected
            // row, so a part that was not drawn fails the EXPECT_NEAR instead of passing by
            // chance.
            for (int y = from; y < to; ++y)
                if (is(pic.at(x, y))) return y;
            return -1000;
        };
        // Scans upwards from the end of the range, so the first hit is the lowest row of the
        // colour. It has the same -1000 for not found.
        auto lastRow = [&](int x, std::uint32_t colour, int from, int to) {
            for (int y = to - 1; y >= from; --y)
                if (pic.at(x, y) == colour) return y;
            return -1000;
        };
        std::string const where = "state " + std::to_string(r.state) + " clock " + std::to_string(r.clock) +
                                  " cow " + std::to_string(r.index);
        // On the head's centre line the black cow's white face starts a
        // fraction of a pixel below the top.
        auto headOrFace = [&](std::uint32_t p) { return p == body || p == 0xffe0dad0u; };
        // floor and not a bare cast, because a cast rounds negative numbers towards 0: -4.3 x 7.2
        // = -30.96 has to become column -31, not -30.
        int const hx = px + static_cast<int>(std::floor(-4.3f * u));
        // The range runs from 64 pixels above the point to 48 below, enough for both poses: a
        // walking head's top is near -19 pixels, a lowered one a few pixels below 0. The allowed
        // pixel covers the rounding of the edge.
        EXPECT_NEAR(firstRow(hx, headOrFace, py - 4 * kS / 3, py + kS), py + (-2.6f + b - E + H) * u, 1.0f)
            << "head top, " << where;
        int const back = px + static_cast<int>(std::floor(-1.5f * u));
        // Looks only above the animal's point, so a lowered head or the legs cannot be taken for
        // the back. The column at -1.5 u lies behind the head.
        EXPECT_NEAR(firstRow(back, [&](std::uint32_t p) { return p == body; }, py - kS, py),
                    py + (-1.5f + b - E) * u, 1.0f)
            << "back, " << where;
        // The leg's colour ends where its hoof begins: the front hoof moves
        // with +L, the rear one with -L. The front leg is clear of the head
        // only while the cow walks; the rear leg right of the udder always.
        if (!still) {
            int const front = px + static_cast<int>(std::floor(-2.3f * u));
            // The hoof starts at 3 + b + L below the point, and the last row still in the leg's
            // colour is the one above it, hence - 1. At state 0, clock 0.3, cow 0 that is (3 +
            // 0.248 + 0.499) x 7.2 - 1, about 26 pixels down.
            EXPECT_NEAR(lastRow(front, leg, py, py + kS), py + (3.0f + b + L) * u - 1.0f, 1.0f)
                << "front leg, " << where;
        }
        int const rear = px + static_cast<int>(std::floor(2.7f * u));
        // The minus before L is what shows that the legs swing against each other. In the same row
        // the rear leg ends about 19 pixels down while the front one reaches 26; a drawer moving
        // both the same way fails here or above.
        EXPECT_NEAR(lastRow(rear, leg, py, py + kS), py + (3.0f + b - L) * u - 1.0f, 1.0f) << "rear leg, " << where;
    }
}

// The pig's, the sheep's and the horse's moving edges, found by scanning a
// column for the first (or last) row in a colour: the head's top, the back,
// the tail or mane, and a leg's end above its hoof. Walking animals bob and
// swing their legs; eating or drinking ones stand still with the head moved
// by H (the pig and the sheep lower it, the horse lifts it by parts of H).
// The pig's tail and the horse's mane and tail move all the time.
TEST_F(BarnsDrawTest, PigSheepHorseMotion) {
    // Works like CowMotion, but the edges are listed as data, so the three kinds share one scan.
    // To test another edge, add an entry to the list of its kind.
    ASSERT_NE(env.renderer, nullptr);
    struct Row {
        ObjectType type;
        int state;
        float clock;
        int index;
    };
    // Each kind has walking, eating and drinking rows and both indices. State 3 stands for walking
    // once more.
    Row const kRows[] = {
        {ObjectType::PIG_BARN, 0, 0.3f, 0},     {ObjectType::PIG_BARN, 3, 1.1f, 1},
        {ObjectType::PIG_BARN, 1, 0.3f, 0},     {ObjectType::PIG_BARN, 2, 2.2f, 1},
        {ObjectType::PIG_BARN, 1, 1.7f, 1},     {ObjectType::SHEEP_PEN, 0, 0.3f, 0},
        {ObjectType::SHEEP_PEN, 0, 1.4f, 1},    {ObjectType::SHEEP_PEN, 1, 0.3f, 0},
        {ObjectType::SHEEP_PEN, 2, 2.6f, 1},    {ObjectType::HORSE_STABLE, 0, 0.3f, 0},
        {ObjectType::HORSE_STABLE, 3, 1.3f, 1}, {ObjectType::HORSE_STABLE, 1, 0.3f, 0},
        {ObjectType::HORSE_STABLE, 2, 2.4f, 1}, {ObjectType::HORSE_STABLE, 1, 4.0f, 1},
    };
    // A column (in u from the animal's point), the colour looked for, the
    // expected row (in u below the point) and whether the colour's last row
    // is meant (a leg above its hoof) rather than its first.
    struct Edge {
        char const* what;
        // In u from the animal's point, positive to the right. It is added as it stands, which
        // works because the animals in this test face left.
        float column;
        std::uint32_t colour;
        // Holds the place of the edge itself; the step of one row for a last row is taken off in
        // the comparison, so entries need not allow for it.
        float row;
        bool last = false;
    };
    for (Row const& r : kRows) {
        Beast const spots[2] = {{0.3f, 0.3f, r.state, false}, {0.62f, 0.55f, r.state, false}};
        Picture const pic = drawn({.type = r.type, .beasts = {spots[0], spots[1]}, .troughs = true,
                                   .clock = r.clock});
        float const t = r.clock, i = static_cast<float>(r.index);
        // Sets b and L to 0 in each branch below and switches H on; H is 0 for a walking animal.
        bool const still = r.state == 1 || r.state == 2;
        // Used for the pigs only: the second pig has darker colours, while sheep look alike and
        // both horses have the default coat.
        bool const odd = r.index % 2 == 1;
        std::vector<Edge> edges;
        float u = 0.0f;
        if (r.type == ObjectType::PIG_BARN) {
            u = kPigU;
            // b, L, H and T are in the pig's own unit and have their own speeds. T has no still
            // case, since the tail goes on wiggling while the pig eats or drinks.
            float const b = still ? 0.0f : 0.15f * std::sin(5.2f * t + 1.9f * i);
            float const L = still ? 0.0f : 0.25f * std::sin(6.0f * t + 2.2f * i);
            float const H = still ? 2.5f + 0.3f * std::sin(3.8f * t + 1.5f * i) : 0.0f;
            float const T = 0.3f * std::sin(4.0f * t + i);
            std::uint32_t const body = odd ? 0xffebb4a0u : 0xfff0beaau;
            std::uint32_t const leg = odd ? 0xffe1a894u : 0xffe6af9bu;
            // The head's top is 0.6 u above its head line. For state 1, clock 0.3, pig 0: H = 2.5
            // + 0.3 sin(1.14) = 2.773, so the row is -1.2 + 2.773 - 0.6 = 0.973 u, about 6.5
            // pixels below the point.
            edges = {{"head top", -5.25f, body, -1.2f + b + H - 0.6f},
                     {"back", 1.5f, body, -2.1f + b},
                     {"tail top", 3.6f, 0xffebaf9bu, -2.0f + T + b},
                     {"first leg", -2.4f, leg, 2.6f + b + L, true},
                     {"second leg", -1.1f, leg, 2.6f + b - L, true}};
        } else if (r.type == ObjectType::SHEEP_PEN) {
            u = kSheepU;
            float const b = still ? 0.0f : 0.2f * std::sin(4.8f * t + 1.9f * i);
            float const L = still ? 0.0f : 0.4f * std::sin(5.0f * t + 2.2f * i);
            float const H = still ? 3.0f + 0.5f * std::sin(3.8f * t + 1.5f * i) : 0.0f;
            // The sheep's head moves by the whole of H. For state 1, clock 0.3, sheep 0 that is
            // -2.0 + 3.454 = 1.454 u, about 9 pixels below the point. The fleece only bobs, so a
            // still sheep keeps its top at -1.8 u.
            edges = {{"head top", -5.4f, 0xff3c3228u, -2.0f + b + H},
                     {"fleece top", 2.5f, 0xffebe6d7u, -1.8f + b},
                     {"front leg", -1.9f, 0xff32281eu, 3.0f + b + L, true},
                     {"rear leg", 2.3f, 0xff32281eu, 3.0f + b - L, true}};
        } else {
            u = kHorseU;
            float const b = still ? 0.0f : 0.3f * std::sin(4.0f * t + 2.0f * i);
            float const L = still ? 0.0f : 0.6f * std::sin(5.5f * t + 1.8f * i);
            // For the horse H is an amount of lifting, and the head's top goes up by half of it.
            // For state 1, clock 0.3, horse 0: H = 4 + 0.4 sin(1.05) = 4.347, so the top is at
            // -5.5 - 2.174 = -7.674 u, about 44 pixels above the point.
            float const H = still ? 4.0f + 0.4f * std::sin(3.5f * t + i) : 0.0f;
            // M moves the mane and T on the next line the tail. Neither looks at the state, so
            // these two edges are on the move in eating and drinking rows as well.
            float const M = 0.3f * std::sin(2.5f * t + 1.5f * i);
            float const T = 0.6f * std::sin(2.0f * t + i);
            edges = {{"head top", -6.2f, 0xffa06e3cu, -5.5f + b - 0.5f * H},
                     {"mane top", -3.3f, 0xff64411eu, -5.5f + b + M},
                     {"tail top", 3.6f, 0xff64411eu, -1.0f + b + T},
                     {"back", 1.0f, 0xffa06e3cu, -2.0f + b},
                     {"front leg", -2.6f, 0xff785028u, 3.8f + b + L, true},
                     {"rear leg", 2.6f, 0xff785028u, 3.8f + b - L, true}};
        }
        Pt const at = P(spots[r.index].penX, spots[r.index].penY);
        int const py = pic.pixelY(at.y);
        for (Edge const& e : edges) {
            // The column is turned into tiles first and then into a pixel, together with the
            // animal's place, so that it is rounded once only.
            int const x = pic.pixelX(at.x + e.column * u);
            int found = -1000;
            // One tile up and down. The highest edge looked for is the lifted horse's head, at
            // most 7.7 u or about 44 pixels up, so it still fits; a larger lift or unit would need
            // a wider range.
            for (int y = py - kS; y < py + kS; ++y) {
                if (pic.at(x, y) != e.colour) continue;
                found = y;
                // For a first row the scan stops at once. For a last row it runs on and found ends
                // as the lowest match, so the colour must not come again further down the column.
                if (!e.last) break;
            }
            // A first row lies where the edge rounds to; a last row one above.
            float const want = static_cast<float>(py) + e.row * u * kS - (e.last ? 1.0f : 0.0f);
            EXPECT_NEAR(static_cast<float>(found), want, 1.0f)
                << static_cast<int>(r.type) << " state " << r.state << " clock " << r.clock << " animal "
                << r.index << ": " << e.what;
        }
    }
}

// Cues: a drinking sheep is a grazing one without its fodder, and a horse
// looks the same eating or drinking (neither has a cue of its own). At a few
// clocks, facing either way.
TEST_F(BarnsDrawTest, DrinkingSheepAndHorsesHaveNoCues) {
    // Compares whole pictures, so a stray mark or fodder is found wherever it is drawn and not
    // only at a probed point.
    ASSERT_NE(env.renderer, nullptr);
    // Clock 0 and two others, so that a cue that shows only during part of a movement has less
    // chance to slip through.
    for (float clock : {0.0f, 0.7f, 2.3f}) {
        for (bool right : {false, true}) {
            // Both poses get the same filled troughs, clock and place. The state is the only thing
            // that differs, so whatever differs in the pictures comes from it.
            auto pose = [&](ObjectType type, int state) {
                return drawn({.type = type, .beasts = {{0.4f, 0.5f, state, right}}, .troughs = true, .hay = 3,
                              .water = 3, .clock = clock});
            };
            Picture const grazing = pose(ObjectType::SHEEP_PEN, 1);
            Picture const drinking = pose(ObjectType::SHEEP_PEN, 2);
            int differing = 0;
            for (std::size_t k = 0; k < grazing.px.size(); ++k) {
                if (grazing.px[k] == drinking.px[k]) continue;
                ++differing;
                // A differing pixel must be the exact fodder green in the grazing picture. A moved
                // head or a mark on the drinking sheep would bring other colours there.
                EXPECT_EQ(grazing.px[k], 0xff50a028u) << "clock " << clock << ", pixel " << k;
            }
            // Without this the loop would also pass if the grazing sheep had lost its fodder and
            // the two pictures were the same.
            EXPECT_GT(differing, 0) << "the fodder, clock " << clock;
            // Eating and drinking horses have to match in every pixel: the head is lifted alike
            // and no cue is drawn for either.
            EXPECT_EQ(pose(ObjectType::HORSE_STABLE, 1).px, pose(ObjectType::HORSE_STABLE, 2).px)
                << "clock " << clock;
        }
    }
}

// Texts by their colours, where they belong: the site's days, the level
// sign, the counters, the trough labels, the coop's sign and the drinking
// mark.
TEST_F(BarnsDrawTest, Texts) {
    // Letters are smoothed and their shapes depend on the font, so this test does not probe single
    // pixels. It asks whether a box holds at least one pixel of a kind of colour.
    ASSERT_NE(env.renderer, nullptr);
    // Takes one channel out of an ARGB pixel as a signed number, with shift 16 for red, 8 for
    // green and 0 for blue, so that differences between channels can go below 0.
    auto ch = [](std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 255u); };
    auto white = [&](std::uint32_t p) { return ch(p, 16) > 0xd0 && ch(p, 8) > 0xd0 && ch(p, 0) > 0xd0; };
    // Strong blue with little red. The earth behind the label has more red than blue, so it cannot
    // pass.
    auto blue = [&](std::uint32_t p) { return ch(p, 0) > 0xc0 && ch(p, 16) < 0x90; };
    // A narrow band around one colour, since a grey has no strong channel to go by. The empty
    // label has to be told from both the earth and the blue of a filled one.
    auto grey = [&](std::uint32_t p) {
        return std::abs(ch(p, 16) - 0x50) < 10 && std::abs(ch(p, 8) - 0x5a) < 10 && std::abs(ch(p, 0) - 0x64) < 10;
    };
    auto yellow = [&](std::uint32_t p) { return ch(p, 16) > 0xc8 && ch(p, 8) > 0xa8 && ch(p, 0) < 0x60; };
    auto dullHay = [&](std::uint32_t p) {
        return std::abs(ch(p, 16) - 0x6e) < 8 && std::abs(ch(p, 8) - 0x55) < 8 && std::abs(ch(p, 0) - 0x2a) < 8;
    };
    // Loose lower limits, because the counters are drawn half transparent over the background and
    // pulse with the clock.
    auto milk = [&](std::uint32_t p) { return ch(p, 0) > 0xb0 && ch(p, 8) > 0xb0 && ch(p, 16) > 0xa0; };
    // The small "~" is mostly edge: its pixels are the blue blended a little
    // way into the earth, whose blue lies far below its red.
    auto drink = [&](std::uint32_t p) { return ch(p, 0) > ch(p, 16); };
    // For rows that want nothing at all in a box. It only makes sense where the box lies outside
    // the building and its enclosure, as anything painted there would count.
    auto any = [](std::uint32_t p) { return p != kBack; };
    // The hen's comb in the colour emoji; no painted part of the coop is red.
    auto emojiRed = [&](std::uint32_t p) { return ch(p, 16) > 0xc0 && ch(p, 8) < 0x80; };
    auto pork = [&](std::uint32_t p) { return ch(p, 16) > 0xc0 && ch(p, 16) - ch(p, 0) > 0x40 && ch(p, 8) < 0xb8; };
    // Wool and sheep milk are both pale. Wool is told by its blue lying at least 0x18 below its
    // red, the milk by high blue and green.
    auto wool = [&](std::uint32_t p) { return ch(p, 16) > 0xb8 && ch(p, 8) > 0xb8 && ch(p, 0) + 0x18 < ch(p, 16); };
    auto sheepMilk = [&](std::uint32_t p) { return ch(p, 0) > 0xb0 && ch(p, 8) > 0xc0; };
    auto stableSign = [&](std::uint32_t p) {
        return ch(p, 16) > 0xe8 && ch(p, 8) > 0xe0 && ch(p, 0) > 0xa0 && ch(p, 0) < 0xe0;
    };
    // A box, a test for a colour and whether that colour should be found in it. Rows for something
    // absent use the same box as those for its presence where they can, so a wrong box would show
    // in the row that expects a hit.
    struct Row {
        char const* what;
        Kit setup;
        Pt from, to;  // tiles from the anchor
        std::function<bool(std::uint32_t)> colour;
        bool shown;
    };
    constexpr ObjectType C = ObjectType::CHICKEN_COOP;
    constexpr ObjectType K = ObjectType::COW_BARN;
    // Above the roof's top at -0.12 tiles.
    Pt const counterFrom{-0.5f, -0.45f}, counterTo{3.5f, -0.13f};
    // The coop is only 2 tiles wide and has a lower roof than the barns, so its box is narrower
    // and may reach closer to the anchor's row.
    Pt const coopCounterFrom{0.0f, -0.45f}, coopCounterTo{2.0f, -0.05f};
    // Negative fractions of the trough's height: the box covers about 6.98 to 7.31 tiles down,
    // just above the trough's top at 7.34, so the water and the hay themselves stay out of it.
    Pt const waterLabelFrom = trough(false, 0.0f, -1.3f), waterLabelTo = trough(false, 1.0f, -0.1f);
    Pt const hayLabelFrom = trough(true, 0.0f, -1.3f), hayLabelTo = trough(true, 1.0f, -0.1f);
    Beast const drinker{0.5f, 0.4f, 2, false};
    Beast const eater{0.5f, 0.4f, 1, false};
    // Above the lowered head: hx = px - 4.3 u, the mark's baseline 2 hu
    // above the head's top at 0.6 u.
    Pt const markFrom = fig(drinker, kCowU, -6.0f, -1.8f), markTo = fig(drinker, kCowU, -2.6f, 0.55f);
    // The pig's mark: baseline 1.5 u above its head line, 6 u ahead.
    Pt const pigMarkFrom = fig(drinker, kPigU, -8.0f, -1.8f), pigMarkTo = fig(drinker, kPigU, -4.0f, -0.1f);
    // Over the sheep's lowered head, where a mark would stand.
    Pt const sheepMarkFrom = fig(drinker, kSheepU, -7.0f, -1.5f), sheepMarkTo = fig(drinker, kSheepU, -1.0f, 0.9f);
    // The two boxes are one tile wide around 0.9 and 2.1 tiles, that is 0.3 B and 0.7 B, and do
    // not touch. A pixel in one can therefore not come from the other counter.
    Pt const woolFrom{0.4f, -0.45f}, woolTo{1.4f, -0.13f}, sheepMilkFrom{1.6f, -0.45f}, sheepMilkTo{2.6f, -0.13f};
    constexpr ObjectType G = ObjectType::PIG_BARN;
    constexpr ObjectType S = ObjectType::SHEEP_PEN;
    constexpr ObjectType H = ObjectType::HORSE_STABLE;
    // The rows that want false matter as much as the others: no counter at an empty store or on a
    // site, no mark for a rooting pig or a drinking sheep, and no blue in the label of an empty
    // trough.
    Row const kRows[] = {
        {"barn site label", {.type = K, .daysLeft = 3}, B(0.3f, 0.0f), B(0.7f, 0.1f), white, true},
        {"coop site label", {.type = C, .daysLeft = 3}, W(0.2f, 0.0f), W(0.8f, 0.12f), white, true},
        {"level sign", {.type = K}, B(0.3f, 0.25f), B(0.7f, 0.34f), white, true},
        {"no sign on the site", {.type = K, .daysLeft = 2}, B(0.3f, 0.25f), B(0.7f, 0.34f), white, false},
        {"milk counter", {.type = K, .stock = 3}, counterFrom, counterTo, milk, true},
        {"no milk, no counter", {.type = K}, counterFrom, counterTo, any, false},
        {"no counter on the site", {.type = K, .daysLeft = 1, .stock = 3}, counterFrom, counterTo, any, false},
        {"egg counter", {.type = C, .stock = 5}, coopCounterFrom, coopCounterTo, yellow, true},
        {"no eggs, no counter", {.type = C}, coopCounterFrom, coopCounterTo, any, false},
        {"coop sign's red", {.type = C}, W(0.4f, 0.8f), W(0.6f, 0.96f), emojiRed, true},
        {"water label blue", {.type = K, .troughs = true, .water = 5}, waterLabelFrom, waterLabelTo, blue, true},
        {"water label grey when empty", {.type = K, .troughs = true}, waterLabelFrom, waterLabelTo, grey, true},
        {"no blue when empty", {.type = K, .troughs = true}, waterLabelFrom, waterLabelTo, blue, false},
        {"hay label bright", {.type = K, .troughs = true, .hay = 5}, hayLabelFrom, hayLabelTo, yellow, true},
        {"hay label dull when empty", {.type = K, .troughs = true}, hayLabelFrom, hayLabelTo, dullHay, true},
        {"no labels without troughs", {.type = K}, waterLabelFrom, waterLabelTo, any, false},
        {"drinking mark", {.type = K, .beasts = {drinker}, .troughs = true}, markFrom, markTo, drink, true},
        {"no mark while eating", {.type = K, .beasts = {eater}, .troughs = true}, markFrom, markTo, drink, false},
        {"pork counter", {.type = G, .stock = 4}, counterFrom, counterTo, pork, true},
        {"no pork, no counter", {.type = G}, counterFrom, counterTo, any, false},
        {"sty's level sign", {.type = G}, B(0.3f, 0.25f), B(0.7f, 0.34f), white, true},
        {"pig drinking: its mark", {.type = G, .beasts = {drinker}, .troughs = true}, pigMarkFrom, pigMarkTo, drink,
         true},
        {"pig rooting: no mark", {.type = G, .beasts = {eater}, .troughs = true}, pigMarkFrom, pigMarkTo, drink,
         false},
        {"wool counter at 0.3 B", {.type = S, .stock = 3}, woolFrom, woolTo, wool, true},
        {"no milk counter without sheep milk", {.type = S, .stock = 3}, sheepMilkFrom, sheepMilkTo, any, false},
        {"sheep milk counter at 0.7 B", {.type = S, .sheepMilk = 3}, sheepMilkFrom, sheepMilkTo, sheepMilk, true},
        {"no wool counter without wool", {.type = S, .sheepMilk = 3}, woolFrom, woolTo, any, false},
        {"both: wool", {.type = S, .stock = 2, .sheepMilk = 2}, woolFrom, woolTo, wool, true},
        {"both: sheep milk", {.type = S, .stock = 2, .sheepMilk = 2}, sheepMilkFrom, sheepMilkTo, sheepMilk, true},
        {"sheep drinking: no mark", {.type = S, .beasts = {drinker}, .troughs = true}, sheepMarkFrom, sheepMarkTo,
         drink, false},
        {"sheep pen's hay label in Winter",
         {.type = S, .troughs = true, .hay = 4, .season = Season::Winter, .snow = 0.6f}, hayLabelFrom, hayLabelTo,
         yellow, true},
        {"stable sign at 0.27 B", {.type = H}, B(0.3f, 0.15f), B(0.7f, 0.27f), stableSign, true},
        {"nothing of it below", {.type = H}, B(0.3f, 0.28f), B(0.7f, 0.335f), stableSign, false},
        {"no counter over the stable", {.type = H, .stock = 5, .sheepMilk = 5}, counterFrom, counterTo, any, false},
        {"paddock's hay label", {.type = H, .troughs = true, .hay = 4}, hayLabelFrom, hayLabelTo, yellow, true},
        {"paddock's water label", {.type = H, .troughs = true, .water = 4}, waterLabelFrom, waterLabelTo, blue, true},
    };
    for (Row const& r : kRows) {
        Picture const pic = drawn(r.setup);
        // Turns the count into a yes or no before comparing, so neither the size nor the thickness
        // of the letters matters.
        EXPECT_EQ(pic.count(r.from.x, r.from.y, r.to.x, r.to.y, r.colour) > 0, r.shown) << r.what;
    }
}

// The counters pulse: the strongest pixel of a counter is its colour at
// alpha int((sin(2.5 t) x 0.25 + 0.75) x 200), never below 120.
TEST_F(BarnsDrawTest, CountersPulse) {
    // Holds the alpha from both sides: one pixel must come close to the full colour, and none may
    // stand out from the background more than that.
    ASSERT_NE(env.renderer, nullptr);
    struct Row {
        ObjectType type;
        bool sheepMilk;  // the sheep pen's milk rather than its wool
        std::uint32_t rgb;
        // The value wanted for sin(2.5 t). The clock is worked back from it below, so the rows can
        // name the points of the pulse directly.
        float sine;
        // Worked out by hand: sine 1 gives 1.0 x 200 = 200 and 0 gives 0.75 x 200 = 150. At -1 the
        // product is 0.5 x 200 = 100 and the lower limit lifts it to 120; -0.6 gives (0.75 - 0.15)
        // x 200 = 120, just where the limit begins to act.
        int alpha;
        float x0, x1;  // the counter's box across, in tiles
    };
    constexpr ObjectType K = ObjectType::COW_BARN, C = ObjectType::CHICKEN_COOP;
    constexpr ObjectType G = ObjectType::PIG_BARN, S = ObjectType::SHEEP_PEN;
    // Buildings with one counter are searched over 4 tiles. The sheep pen's rows take narrow
    // boxes, because the pale colours of its two counters are close enough to disturb each other's
    // measurement.
    Row const kRows[] = {
        {K, false, 0xc8ebffu, 1.0f, 200, -0.5f, 3.5f},  {K, false, 0xc8ebffu, -1.0f, 120, -0.5f, 3.5f},
        {K, false, 0xc8ebffu, 0.0f, 150, -0.5f, 3.5f},  {K, false, 0xc8ebffu, -0.6f, 120, -0.5f, 3.5f},
        {C, false, 0xffe650u, 1.0f, 200, -0.5f, 3.5f},  {C, false, 0xffe650u, -1.0f, 120, -0.5f, 3.5f},
        {G, false, 0xffb496u, 1.0f, 200, -0.5f, 3.5f},  {G, false, 0xffb496u, 0.0f, 150, -0.5f, 3.5f},
        {S, false, 0xf0ebd2u, 1.0f, 200, 0.4f, 1.4f},   {S, true, 0xdcf0ffu, 1.0f, 200, 1.6f, 2.6f},
        {S, false, 0xf0ebd2u, -1.0f, 120, 0.4f, 1.4f},  {S, true, 0xdcf0ffu, -1.0f, 120, 1.6f, 2.6f},
    };
    for (Row const& r : kRows) {
        // asin gives a negative time for a negative sine, and adding one period of 2 pi / 2.5
        // makes it positive. For -1: -0.628 + 2.513 = 1.885, and sin(2.5 x 1.885) is -1 again.
        float const clock = std::asin(r.sine) / 2.5f + (r.sine < 0.0f ? 2.0f * kPi / 2.5f : 0.0f);
        // Both sheep stores are full, so each counter has its neighbour.
        Picture const pic = drawn({.type = r.type, .stock = 4, .clock = clock, .sheepMilk = 4});
        // What a pixel wholly covered by a letter looks like: the counter's colour at the row's
        // alpha over the empty background.
        std::uint32_t const full = over(gfx::withAlpha(r.rgb, r.alpha), kBack);
        // Starts above any possible difference, so an empty box leaves it huge and fails the check
        // on it.
        int best = 1 << 30;
        int far = 0;
        // Stops at -0.13 tiles, just above the barns' highest roof edge, so that no roof pixel can
        // count as the strongest one.
        for (int y = pic.pixelY(-0.45f); y < pic.pixelY(-0.13f); ++y) {
            for (int x = pic.pixelX(r.x0); x < pic.pixelX(r.x1); ++x) {
                std::uint32_t const p = pic.at(x, y);
                // The smallest distance from the full colour says that some letter pixel reaches
                // it; the largest distance from the background, on the next line, says how strong
                // the counter gets at most.
                best = std::min(best, gfxtest::channelDiff(p, full));
                far = std::max(far, gfxtest::channelDiff(p, kBack));
            }
        }
        EXPECT_LE(best, 2) << static_cast<int>(r.type) << " " << r.sheepMilk << " sine " << r.sine;
        // Smoothed letter edges are weaker than the full colour and pass. Anything stronger, such
        // as an alpha that is too high or a shadow, goes beyond the limit; the 2 allows for
        // rounding.
        EXPECT_LE(far, gfxtest::channelDiff(full, kBack) + 2)
            << static_cast<int>(r.type) << " " << r.sheepMilk << " sine " << r.sine;
    }
}

// The level sign of the cow barn, the pig barn and the sheep pen stands 8
// pixels above 0.39 B at every tile size, the stable's at 0.27 B: the bottom
// of its bright letters lies on that line.
TEST_F(BarnsDrawTest, LevelSignLiftIsEightPixels) {
    // One tile size could not tell 8 pixels from a fraction of a tile, so the sign is measured at
    // three sizes.
    ASSERT_NE(env.renderer, nullptr);
    ObjectType const kTypes[] = {ObjectType::COW_BARN, ObjectType::PIG_BARN, ObjectType::SHEEP_PEN,
                                 ObjectType::HORSE_STABLE};
    // For the three barns the line comes to 34.1, 48.2 and 66.9 pixels below the anchor. If the
    // lift grew with the tile it would be right at 48 at best and off by some pixels at the other
    // sizes.
    float const kSizes[] = {36.0f, 48.0f, 64.0f};
    for (ObjectType type : kTypes) {
        for (float s : kSizes) {
            auto o = make({.type = type, .level = 7});
            Picture const pic =
                objecttest::render(7, 7, 1.0f, 1.5f, [&](gfx::Canvas& c, gfx::Paint& p, float ax, float ay) {
                    // Only the building is drawn at size s; the picture keeps its tiles of kS. At
                    // s = 64 the barn is 192 pixels wide from the anchor at 48, which still fits
                    // into the 336 pixels of the picture.
                    game::drawWorldObject(*o, c, p, ax, ay, s, 0.0f, 1.0f, Season::Summer, 0.0f, false, false);
                });
            float const B = 3.0f * s;
            // The pixel helpers of the picture count in tiles of kS and would be wrong here, so
            // the search works from the anchor's pixel and the barn's own size B.
            int const ax = static_cast<int>(pic.ax), ay = static_cast<int>(pic.ay);
            // Stays -1 if no bright pixel is found, and the check below then fails, as the wanted
            // row lies well under the top of the picture.
            int lowest = -1;
            // The upper half of the building and its middle 40 percent across, which holds the
            // sign but leaves out the windows at the sides.
            for (int y = ay; y < ay + static_cast<int>(0.5f * B); ++y) {
                for (int x = ax + static_cast<int>(0.3f * B); x < ax + static_cast<int>(0.7f * B); ++x) {
                    // Mostly covered letter pixels: green far above the wood's.
                    if (((pic.at(x, y) >> 8) & 255u) > 0xc0) lowest = y;
                }
            }
            float const want = type == ObjectType::HORSE_STABLE ? 0.27f * B : 0.39f * B - 8.0f;
            // lowest is the index of a row, and the letters end at its lower edge, hence + 1. The
            // tolerance of 1.5 takes in the smoothing at the foot of the letters.
            EXPECT_NEAR(static_cast<float>(lowest + 1), static_cast<float>(ay) + want, 1.5f)
                << static_cast<int>(type) << " at tile size " << s;
        }
    }
}

// Each drawer sets its own style and leaves the paint at fill and left
// alignment, whatever it was given; drawn directly it gives the dispatch's
// picture.
TEST_F(BarnsDrawTest, PaintLeftAtFillAndLeft) {
    // The paint is shared by whatever is drawn after the building, so a drawer that left it at
    // stroke or centred text would spoil the next object.
    ASSERT_NE(env.renderer, nullptr);
    // Drinking and facing right, which brings in the drinking mark of the cow and the pig as well
    // as the mirrored figure.
    Beast const drinker{0.5f, 0.4f, 2, true};
    // Building sites, barns with and without enclosure, and filled stores, since these take
    // different ways through a drawer and each has to leave the paint in order at its end.
    Kit const kKits[] = {
        {.type = ObjectType::CHICKEN_COOP, .beasts = {{}}, .stock = 3},
        {.type = ObjectType::CHICKEN_COOP, .daysLeft = 2},
        {.type = ObjectType::COW_BARN, .beasts = {drinker}, .troughs = true, .hay = 1, .water = 1, .stock = 2},
        {.type = ObjectType::COW_BARN, .daysLeft = 2},
        {.type = ObjectType::PIG_BARN, .beasts = {drinker}, .troughs = true, .stock = 2},
        {.type = ObjectType::PIG_BARN, .beasts = {drinker}},
        {.type = ObjectType::SHEEP_PEN, .beasts = {drinker}, .troughs = true, .stock = 2, .sheepMilk = 1},
        {.type = ObjectType::SHEEP_PEN, .daysLeft = 3},
        {.type = ObjectType::HORSE_STABLE, .beasts = {drinker}, .troughs = true, .snow = 0.7f},
        {.type = ObjectType::HORSE_STABLE, .beasts = {drinker}},
    };
    for (Kit const& k : kKits) {
        std::unique_ptr<WorldObject> const o = make(k);
        // Lives outside the lambda, because the paint handed to it is only in reach during the
        // rendering.
        gfx::Paint after;
        Picture const direct =
            objecttest::render(7, 11, 1.0f, 1.5f, [&](gfx::Canvas& c, gfx::Paint& p, float x, float y) {
                // Set wrong on purpose: a drawer that relies on the paint's defaults gives
                // outlines or shifted text, and the comparison of the pictures at the end shows
                // it.
                p.style = gfx::Paint::Stroke;
                p.strokeWidth = 3.0f;
                p.align = gfx::Paint::Right;
                switch (k.type) {
                // The coop's drawer has no argument for the player being near, as its hens show at
                // any distance.
                case ObjectType::CHICKEN_COOP: game::drawChickenCoop(*o, c, p, x, y, kS, k.season, k.snow); break;
                case ObjectType::COW_BARN: game::drawCowBarn(*o, c, p, x, y, kS, k.season, k.snow, k.near); break;
                case ObjectType::PIG_BARN: game::drawPigBarn(*o, c, p, x, y, kS, k.season, k.snow, k.near); break;
                case ObjectType::SHEEP_PEN: game::drawSheepPen(*o, c, p, x, y, kS, k.season, k.snow, k.near); break;
                default: game::drawHorseStable(*o, c, p, x, y, kS, k.season, k.snow, k.near); break;
                }
                // Copied as the last step, so it holds what the drawer left behind.
                after = p;
            });
        EXPECT_EQ(after.style, gfx::Paint::Fill) << static_cast<int>(k.type) << " " << k.daysLeft;
        EXPECT_EQ(after.align, gfx::Paint::Left) << static_cast<int>(k.type) << " " << k.daysLeft;
        // Draws the same object again through the dispatch, which gets an ordinary paint. Equal
        // pictures show both that the dispatch passes its arguments on rightly and that the drawer
        // did not depend on the paint it was given.
        EXPECT_EQ(direct.px, drawn(*o, k).px) << static_cast<int>(k.type) << " " << k.daysLeft;
    }
}

// Through the world's pass: the animals walk in the enclosure of the barn
// near the player and not in the far one's; the coop's hens show at both.
// In Winter the cows stay in, the horses stay out.
TEST_F(BarnsDrawTest, NearPlayerThroughTheWorldPass) {
    // Here nothing passes a near flag: it has to come out of the player's tile in the world's
    // pass, unlike in the tests above.
    game::WorldSight sight;
    ASSERT_NE(env.renderer, nullptr);
    game::World world(40, 12, kS, game::World::BareGround{});
    // Takes any list whose animals have the pen fields, so it serves cows and horses. State 1
    // keeps the animal still, so the bob cannot shift the probed points.
    auto stock = [](auto& list) {
        auto& a = list.emplace_back();
        a.penX = 0.5f;
        a.penY = 0.4f;
        a.moveState = 1;
        a.facingRight = false;
    };
    auto barn = [&](ObjectType type, int x) {
        WorldObject* o = world.objects.add(type, x, 1);
        // Set to 0 so that the building counts as finished, whatever the number of days was when
        // it was added.
        o->constructionDaysLeft = 0;
        o->pen.troughs = true;
        // Both lists are filled whatever the type; the drawer is expected to take only its own, as
        // the probes look for cow colours at the barns and horse colours at the stable.
        stock(o->cows);
        stock(o->horses);
        return o;
    };
    auto coop = [&](int x) {
        // Row 9 is where the enclosures end: a barn at row 1 has its own from row 4 to 9. The coop
        // then takes rows 9 to 11 of the 12.
        WorldObject* o = world.objects.add(ObjectType::CHICKEN_COOP, x, 9);
        o->constructionDaysLeft = 0;
        o->chickens.emplace_back().chickenType = ItemType::CHICKEN_RED;
    };
    // The enclosures of the barn at 2 and the stable at 8 cover columns 1 to 6 and 7 to 12, so
    // they do not overlap.
    barn(ObjectType::COW_BARN, 2);
    barn(ObjectType::HORSE_STABLE, 8);
    barn(ObjectType::COW_BARN, 30);
    coop(2);
    coop(30);
    // On the upper edge of the first barn's enclosure and 26 columns from the barn at 30.
    sight.playerTileX = 4;
    sight.playerTileY = 4;
    // The grazing cow's raised back and the eating horse's back, at the
    // enclosure's middle; the hen's head in the first window.
    Beast const animal{0.5f, 0.4f, 1, false};
    // These points are relative to a building's anchor; the building's tile is added when they are
    // read.
    Pt const cowBack = fig(animal, kCowU, -1.5f, -2.2f);
    Pt const horseBack = fig(animal, kHorseU, 1.0f, -1.8f);
    Pt const henHead = hen(0, -0.1f, -0.35f);
    // The same world is drawn twice with only its season changed, so a difference between the two
    // pictures is due to the season.
    for (Season season : {Season::Summer, Season::Winter}) {
        world.season = season;
        // With the anchor at (0, 0) the picture's tiles are the world's tiles, which is why the
        // buildings' columns and rows can be added straight to the probe points.
        Picture const pic = objecttest::render(
            40, 12, 0.0f, 0.0f, [&](gfx::Canvas& c, gfx::Paint& p, float, float) { game::drawWorld(world, sight, c, p); });
        bool const winter = season == Season::Winter;
        // Where the cow is missing the earth of the enclosure shows, so this also proves that the
        // enclosure itself stays in Winter.
        EXPECT_EQ(pic.tile(2.0f + cowBack.x, 1.0f + cowBack.y), winter ? 0xff6c4826u : 0xff523920u)
            << "near barn, winter " << winter;
        EXPECT_EQ(pic.tile(30.0f + cowBack.x, 1.0f + cowBack.y), 0xff6c4826u) << "far barn, winter " << winter;
        // The stable is drawn like the cow barns, yet its horse is expected in both seasons, so
        // the rule for Winter cannot sit in the code common to them.
        EXPECT_EQ(pic.tile(8.0f + horseBack.x, 1.0f + horseBack.y), 0xffa06e3cu) << "near stable, winter " << winter;
        EXPECT_EQ(pic.tile(2.0f + henHead.x, 9.0f + henHead.y), 0xffb94632u) << "near coop, winter " << winter;
        EXPECT_EQ(pic.tile(30.0f + henHead.x, 9.0f + henHead.y), 0xffb94632u) << "far coop, winter " << winter;
    }
}

// Pictures for a person to look at, not a check: run by hand with
// TARROWBY_PROBE=1 TARROWBY_TEST_PICTURES=<folder> and the filter
// BarnsPicturesProbe.*.
using BarnsPicturesProbe = BarnsDrawTest;

// Kept for a look: each building under construction, built without
// enclosure, built with the enclosure and three animals walking, eating and
// drinking (facing both ways), in Summer, Autumn and in Winter under snow.
TEST_F(BarnsPicturesProbe, Pictures) {
    // There are no expectations on the pictures below, so apart from this line the test can only
    // fail by crashing.
    ASSERT_NE(env.renderer, nullptr);
    constexpr ObjectType C = ObjectType::CHICKEN_COOP;
    constexpr ObjectType K = ObjectType::COW_BARN;
    std::vector<Beast> hens = {{.hen = ItemType::CHICKEN_WHITE}, {.hen = ItemType::CHICKEN_RED},
                               {.hen = ItemType::CHICKEN_BLACK}, {.hen = ItemType::CHICKEN_GOLDEN},
                               {.hen = ItemType::CHICKEN_WHITE}, {.hen = ItemType::CHICKEN_RED}};
    // The eating one is placed at the height of the troughs beside the hay box, facing it, and the
    // drinking one by the water box, so the pictures show the poses where they belong. The same
    // three serve the other kinds of building.
    std::vector<Beast> cows = {{0.3f, 0.3f, 0, true}, {0.75f, 0.84f, 1, true}, {0.2f, 0.84f, 2, false}};
    // The returned picture is dropped; the file name handed on to the renderer is the point of
    // these calls. Names must differ, or a later picture takes the place of an earlier one.
    drawn({.type = C, .daysLeft = 2}, "coop_site.png");
    drawn({.type = C, .beasts = hens, .stock = 7, .clock = 0.6f}, "coop_hens.png");
    drawn({.type = K, .daysLeft = 3}, "cow_barn_site.png");
    drawn({.type = K, .beasts = cows, .stock = 4, .clock = 0.6f, .level = 3}, "cow_barn.png");
    drawn({.type = K, .beasts = cows, .troughs = true, .hay = 3, .water = 6, .stock = 4, .clock = 0.6f},
          "cow_barn_pen.png");
    // Another clock than in the picture before, so the two also show the animals at different
    // moments of their movement.
    drawn({.type = K, .beasts = cows, .troughs = true, .clock = 1.3f}, "cow_barn_pen_empty_troughs.png");
    drawn({.type = K, .beasts = cows, .troughs = true, .hay = 3, .water = 6, .clock = 0.6f, .season = Season::Winter,
           .snow = 0.6f},
          "cow_barn_winter.png");
    drawn({.type = C, .beasts = hens, .stock = 2, .season = Season::Winter, .snow = 0.6f}, "coop_winter.png");
    struct Kind {
        ObjectType type;
        char const* name;
    };
    for (Kind kind : {Kind{ObjectType::PIG_BARN, "pig_barn"}, Kind{ObjectType::SHEEP_PEN, "sheep_pen"},
                      Kind{ObjectType::HORSE_STABLE, "horse_stable"}}) {
        std::string const name = kind.name;
        std::vector<Beast> three = cows;
        // The coats are given to the animals of every kind, but make() passes them on for the
        // stable only, so the pigs and sheep are not affected.
        three[1].coat = game::HorseColor::SPOTTED;
        three[2].coat = game::HorseColor::BLACK;
        drawn({.type = kind.type, .daysLeft = 3}, name + "_site.png");
        drawn({.type = kind.type, .beasts = three, .stock = 4, .clock = 0.6f, .level = 2, .sheepMilk = 2},
              name + ".png");
        for (Season season : {Season::Summer, Season::Autumn, Season::Winter}) {
            bool const winter = season == Season::Winter;
            float const snow = winter ? 0.6f : 0.0f;
            // Three pictures for each kind: the plain name is Summer, and the suffix tells Autumn
            // and Winter apart. Snow is set in Winter only, so the Autumn picture shows the
            // season's own ground colour.
            drawn({.type = kind.type, .beasts = three, .troughs = true, .hay = 3, .water = 6, .stock = 4,
                   .clock = 0.6f, .season = season, .snow = snow, .sheepMilk = 2},
                  name + (winter ? "_pen_winter.png" : season == Season::Autumn ? "_pen_autumn.png" : "_pen.png"));
        }
    }
}
