// The minimap's object glyphs: each kind as a few rectangles given in
// fractions of its cell, drawn in order. Kinds without a picture of their
// own fill the cell in their colour.
#include <span>

#include "game/hud.h"
#include "game/view/hud_draw.h"
#include "game/view/kind_looks.h"
#include "game/view/hud_minimap_paint.h"

namespace game {

namespace minimap {

namespace {

// Zero can serve as a marker because as a colour it is fully transparent and would paint nothing.
constexpr std::uint32_t kKindColour = 0;  // the part takes the kind's minimap colour

// x0..x1 of the cell's width, y0..y1 of its height, y downwards.
struct Part {
    // Alpha, red, green, blue from the top byte down, or kKindColour. The fractions may leave
    // 0..1: negative y0 reaches above the cell and values up to 2 reach into the next ones.
    std::uint32_t colour;
    float x0, x1, y0, y1;
};

using O = ObjectType;

// The tables are static, so the returned span stays valid after the call; a plain local array
// would leave it dangling. Within a table the order is the painting order, back to front. Kinds
// that share a table differ through the parts marked kKindColour, if at all.
std::span<Part const> glyphParts(ObjectType kind) {
    switch (kind) {
    case O::TREE: {
        // The crown runs down to .62 and covers the trunk's top, which starts at .55, so no gap
        // shows between them. In a 10 pixel cell the trunk spans 4.2 to 5.8, which the pixel sink
        // rounds to 4 and 6, two pixels.
        static constexpr Part k[] = {{0xff643e19u, .42f, .58f, .55f, 1.f},
                                     {0xff206920u, .18f, .82f, .1f, .62f},
                                     {0xff328c2du, .28f, .72f, .05f, .45f},
                                     {0xff50af41u, .35f, .55f, .08f, .28f}};
        return k;
    }
    case O::FIR_TREE: {
        // Three tiers, .76, .56 and .32 of the cell wide from the bottom up. Each higher tier
        // overlaps the one below it and has to come later, or the wider one would cut off its
        // lower edge.
        static constexpr Part k[] = {{0xff643e19u, .44f, .56f, .72f, 1.f},
                                     {0xff1e5f1eu, .12f, .88f, .4f, .75f},
                                     {0xff267326u, .22f, .78f, .2f, .5f},
                                     {0xff308730u, .34f, .66f, .02f, .28f},
                                     {0xff46a541u, .4f, .52f, .04f, .16f}};
        return k;
    }
    case O::BIRCH_TREE: {
        // The dark band on the trunk is .03 of the cell high. A 20 pixel cell gives 13 to 13.6,
        // rounded to one row; in a 10 pixel cell 6.5 and 6.8 both round to 7 and the band drops
        // out of the pixel picture.
        static constexpr Part k[] = {{0xffebe6dcu, .44f, .56f, .55f, 1.f},
                                     {0xff231e19u, .42f, .58f, .65f, .68f},
                                     {0xffaadc64u, .18f, .82f, .1f, .55f},
                                     {0xffc8f082u, .28f, .55f, .15f, .38f}};
        return k;
    }
    case O::OAK_TREE: {
        static constexpr Part k[] = {{0xff553216u, .4f, .6f, .62f, 1.f},
                                     {0xff326e28u, .06f, .94f, .1f, .62f},
                                     {0xff4b8c37u, .16f, .84f, .04f, .5f},
                                     {0xff64aa46u, .3f, .55f, .08f, .28f}};
        return k;
    }
    case O::MAPLE_TREE: {
        static constexpr Part k[] = {{0xff824b23u, .43f, .57f, .6f, 1.f},
                                     {0xffdc5023u, .14f, .86f, .1f, .62f},
                                     {0xffff8232u, .24f, .76f, .04f, .45f},
                                     {0xffffc850u, .34f, .55f, .1f, .28f}};
        return k;
    }
    case O::WEEPING_WILLOW: {
        // The hanging strands are .04 of the cell wide, a full pixel from a cell width of 25 on.
        // In narrower cells some vanish: at 10 pixels the first spans 1.6 to 2.0 and both edges
        // round to 2.
        static constexpr Part k[] = {{0xff8c6941u, .44f, .56f, .55f, 1.f},  {0xff9bc382u, .1f, .9f, .1f, .5f},
                                     {0xff7da564u, .16f, .2f, .5f, .85f},   {0xff7da564u, .32f, .36f, .55f, .85f},
                                     {0xff7da564u, .48f, .52f, .55f, .9f},  {0xff7da564u, .64f, .68f, .55f, .85f},
                                     {0xff7da564u, .8f, .84f, .5f, .85f}};
        return k;
    }
    case O::FRUIT_TREE_CHERRY:
    case O::FRUIT_TREE_PLUM: {
        // The trunk is shared and the crown takes the kind's colour, which is all that tells the
        // two trees apart on the map.
        static constexpr Part k[] = {{0xff5a3c19u, .4f, .6f, .5f, 1.f}, {kKindColour, .15f, .85f, 0.f, .55f}};
        return k;
    }
    case O::BUSH: {
        // Both red parts lie within the upper leaf rectangle, .2 to .8 by .15 to .6, so they have
        // to come after it to be seen.
        static constexpr Part k[] = {{0xff287820u, .08f, .92f, .35f, .9f},
                                     {0xff3a942eu, .2f, .8f, .15f, .6f},
                                     {0xffd22d2du, .28f, .4f, .42f, .52f},
                                     {0xffd22d2du, .58f, .68f, .38f, .48f}};
        return k;
    }
    case O::SILVER_ROCK:
    case O::GOLD_ROCK: {
        // The first part is black at alpha 100 and sits lower than the stone, which leaves a
        // darkened strip from .75 to .86. The last is white at alpha 120 and lightens the stone's
        // own colour: a channel of 100 becomes 52 + 120 = 172. Painted before the stone it would
        // be covered.
        static constexpr Part k[] = {{0x64000000u, .22f, .78f, .44f, .86f},
                                     {kKindColour, .22f, .78f, .32f, .75f},
                                     {0x78ffffffu, .28f, .48f, .34f, .48f}};
        return k;
    }
    case O::WILD_WHEAT: {
        // The stalks come first and each ear ends .01 below the top of its stalk, so the two join
        // without a gap.
        static constexpr Part k[] = {{0xffaa9130u, .2f, .28f, .45f, .92f},  {0xffaa9130u, .46f, .54f, .42f, .92f},
                                     {0xffaa9130u, .7f, .78f, .45f, .92f},  {0xffd7b93au, .16f, .32f, .12f, .46f},
                                     {0xffd7b93au, .42f, .58f, .1f, .43f},  {0xffd7b93au, .66f, .82f, .12f, .46f}};
        return k;
    }
    case O::WILD_CARROT: {
        // The root starts at .44, over the leaves that end at .48, and narrows from .28 to .16 of
        // the width for the tip.
        static constexpr Part k[] = {{0xff379630u, .28f, .72f, .05f, .48f},
                                     {0xffd26419u, .36f, .64f, .44f, .82f},
                                     {0xffbe5212u, .42f, .58f, .78f, .92f}};
        return k;
    }
    case O::WILD_POTATO: {
        static constexpr Part k[] = {{0xff32842cu, .12f, .88f, .28f, .82f},
                                     {0xff449e3cu, .22f, .78f, .14f, .52f},
                                     {0xffa25fc3u, .4f, .6f, .04f, .18f}};
        return k;
    }
    case O::MUSHROOM_AMANITA: {
        // The same stem and two-step cap as the table below, plus two pale spots. The spots lie
        // inside the lower cap part and have to follow it.
        static constexpr Part k[] = {{0xfff5ebd7u, .42f, .58f, .55f, .92f}, {kKindColour, .22f, .78f, .3f, .58f},
                                     {kKindColour, .3f, .7f, .18f, .32f},   {0xfff5f0dcu, .34f, .42f, .32f, .42f},
                                     {0xfff5f0dcu, .55f, .63f, .36f, .46f}};
        return k;
    }
    case O::MUSHROOM_BOLETE:
    case O::MUSHROOM_CHANTERELLE: {
        // The narrower upper part overlaps the lower by .02 so that the cap reads as one rounded
        // shape.
        static constexpr Part k[] = {{0xfff5ebd7u, .42f, .58f, .55f, .92f},
                                     {kKindColour, .22f, .78f, .3f, .58f},
                                     {kKindColour, .3f, .7f, .18f, .32f}};
        return k;
    }
    case O::FLOWER_BLUE:
    case O::FLOWER_WHITE: {
        // The centre lies wholly inside the petals, so it comes last. The petals take the kind's
        // colour, which tells the two flowers apart.
        static constexpr Part k[] = {{0xff37872cu, .46f, .54f, .48f, .92f},
                                     {kKindColour, .22f, .78f, .1f, .52f},
                                     {0xfff0d728u, .38f, .62f, .2f, .42f}};
        return k;
    }
    case O::HUT: {
        // The roof spans the full cell, .1 wider than the walls on each side, and overlaps their
        // top from .35 to .4.
        static constexpr Part k[] = {{0xff9b6437u, .1f, .9f, .35f, .95f},
                                     {0xffb44b23u, 0.f, 1.f, .1f, .4f},
                                     {0xff553412u, .4f, .6f, .55f, .95f}};
        return k;
    }
    case O::HOUSE: {
        static constexpr Part k[] = {{0xffb99155u, .1f, .9f, .25f, .9f},
                                     {0xffa04128u, 0.f, 1.f, .1f, .3f},
                                     {0xff6e4623u, .38f, .62f, .55f, .9f}};
        return k;
    }
    case O::WORKBENCH: {
        static constexpr Part k[] = {{0xffa06430u, .08f, .92f, .3f, .85f}, {0xffc89b50u, .08f, .92f, .28f, .42f}};
        return k;
    }
    case O::FURNACE: {
        // Two nested fills over the body: the brighter one is inside the darker, so swapping them
        // would hide it.
        static constexpr Part k[] = {{0xff505050u, .1f, .9f, .15f, .9f},
                                     {0xffe66912u, .28f, .72f, .55f, .82f},
                                     {0xffffc837u, .38f, .62f, .62f, .76f}};
        return k;
    }
    case O::CHEST: {
        static constexpr Part k[] = {{0xff875520u, .1f, .9f, .4f, .88f},
                                     {0xffbe9432u, .1f, .9f, .28f, .46f},
                                     {0xffd7ac20u, .42f, .58f, .5f, .64f}};
        return k;
    }
    case O::TRAP: {
        // A frame with an open middle: between .4 and .55 of the height and .25 and .75 of the
        // width nothing is painted, and the ground shows through.
        static constexpr Part k[] = {{0xff6e441cu, .15f, .85f, .55f, .88f},
                                     {0xff94642eu, .15f, .85f, .3f, .4f},
                                     {0xff94642eu, .15f, .25f, .4f, .56f},
                                     {0xff94642eu, .75f, .85f, .4f, .56f}};
        return k;
    }
    case O::TEXTILE_BENCH: {
        static constexpr Part k[] = {{0xff875226u, .08f, .92f, .45f, .85f},
                                     {0xffa06432u, .08f, .92f, .38f, .5f},
                                     {0xff5078c8u, .12f, .6f, .1f, .4f},
                                     {0xffc85050u, .65f, .88f, .18f, .38f}};
        return k;
    }
    case O::WELL: {
        static constexpr Part k[] = {{0xff6e645fu, .1f, .9f, .4f, .88f},
                                     {0xff325aa0u, .28f, .72f, .52f, .82f},
                                     {0xff785028u, .08f, .92f, .28f, .42f}};
        return k;
    }
    case O::BLACKSMITH: {
        static constexpr Part k[] = {{0xff504b46u, .08f, .92f, .2f, .88f}, {0xffd25014u, .12f, .55f, .55f, .82f}};
        return k;
    }
    case O::CAMPFIRE: {
        // The flame comes after the stones, and its bright tip, from .08, reaches above the wider
        // flame that begins at .15.
        static constexpr Part k[] = {{0xff786e64u, .2f, .8f, .6f, .9f},   {0xff786e64u, .1f, .25f, .4f, .65f},
                                     {0xff786e64u, .75f, .9f, .4f, .65f}, {0xffe66e14u, .35f, .65f, .15f, .55f},
                                     {0xffffd232u, .42f, .58f, .08f, .28f}};
        return k;
    }
    case O::CHICKEN_COOP: {
        static constexpr Part k[] = {{0xff825523u, .05f, .95f, .2f, .85f},
                                     {0xff50320fu, .05f, .95f, .12f, .24f},
                                     {0xffdcbe50u, .08f, .92f, .72f, .84f}};
        return k;
    }
    case O::COW_BARN: {
        static constexpr Part k[] = {{0xff782619u, .05f, .95f, .22f, .88f}, {0xff3c2812u, .05f, .95f, .1f, .26f}};
        return k;
    }
    case O::PIG_BARN: {
        static constexpr Part k[] = {{0xff8c785fu, .05f, .95f, .22f, .88f}, {0xff554128u, .05f, .95f, .1f, .26f}};
        return k;
    }
    case O::HORSE_STABLE: {
        static constexpr Part k[] = {{0xff825f2du, .05f, .95f, .22f, .88f}, {0xffaa8c32u, .05f, .95f, .08f, .26f}};
        return k;
    }
    case O::SHEEP_PEN: {
        static constexpr Part k[] = {{0xff8c6937u, .1f, .9f, .25f, 1.f}, {0xffb4963cu, .05f, .95f, 0.f, .3f}};
        return k;
    }
    case O::CARPENTER: {
        // The two grey parts cross, one taller and one wider, and together make a rough disc; the
        // dark part in their middle has to come last.
        static constexpr Part k[] = {{0xff8a5526u, .08f, .92f, .52f, .88f}, {0xffa86c34u, .04f, .96f, .38f, .54f},
                                     {0xffb9bec8u, .3f, .7f, .08f, .36f},   {0xffb9bec8u, .22f, .78f, .14f, .3f},
                                     {0xff50555fu, .43f, .57f, .16f, .28f}};
        return k;
    }
    case O::ROASTERY: {
        static constexpr Part k[] = {{0xff4e443au, .1f, .9f, .15f, .85f}, {0xff945c1cu, .35f, .85f, .25f, .7f}};
        return k;
    }
    case O::JEWELRY_BENCH: {
        static constexpr Part k[] = {{0xff642da0u, .1f, .9f, .35f, .85f}, {0xffdcaaffu, .38f, .62f, .18f, .38f}};
        return k;
    }
    case O::ALCHEMY_BENCH: {
        static constexpr Part k[] = {{0xff3ca050u, .1f, .9f, .4f, .9f}, {0xff323237u, .3f, .7f, .1f, .5f}};
        return k;
    }
    case O::SHOP_NPC: {
        // Shares its two rectangles with the next two kinds; the colours alone differ, so a change
        // of shape has to be made in all three tables to keep them alike.
        static constexpr Part k[] = {{0xffb48228u, .1f, .9f, .3f, .8f}, {0xffe6be32u, .1f, .9f, .18f, .32f}};
        return k;
    }
    case O::COOK_NPC: {
        static constexpr Part k[] = {{0xffb44628u, .1f, .9f, .3f, .8f}, {0xffdc5a37u, .1f, .9f, .18f, .32f}};
        return k;
    }
    case O::ARMORER_NPC: {
        static constexpr Part k[] = {{0xff555a64u, .1f, .9f, .3f, .8f}, {0xffb4becdu, .1f, .9f, .18f, .32f}};
        return k;
    }
    case O::WOOD_NPC: {
        static constexpr Part k[] = {{0xff328c2du, .1f, .9f, .2f, .9f}};
        return k;
    }
    case O::QUEST_ROBOT: {
        static constexpr Part k[] = {{0xff505f76u, .28f, .72f, .2f, .8f}, {0xff28c8a0u, .36f, .64f, .32f, .56f}};
        return k;
    }
    case O::JEWELER_NPC: {
        static constexpr Part k[] = {{0xff8232b4u, .25f, .75f, .25f, .75f}, {0xffdc28dcu, .38f, .62f, .35f, .65f}};
        return k;
    }
    case O::TELEPORTER: {
        // Nested squares, each inset by a further .1: in a 20 pixel cell they are 12, 8 and 4
        // pixels wide. Any other order would hide the smaller ones.
        static constexpr Part k[] = {{0xff3c325au, .2f, .8f, .2f, .8f},
                                     {0xffa064ffu, .3f, .7f, .3f, .7f},
                                     {0xff28c8ffu, .4f, .6f, .4f, .6f}};
        return k;
    }
    case O::ARCADE: {
        // The same two rectangles as the next kind, told apart by colour.
        static constexpr Part k[] = {{0xff502878u, .25f, .75f, .15f, .85f}, {0xff3cc850u, .32f, .68f, .25f, .5f}};
        return k;
    }
    case O::SLOT_MACHINE: {
        static constexpr Part k[] = {{0xffa01e1eu, .25f, .75f, .15f, .85f}, {0xffffdc32u, .32f, .68f, .25f, .5f}};
        return k;
    }
    case O::MORRIS_MACHINE: {
        static constexpr Part k[] = {{0xff3c502du, .2f, .8f, .15f, .85f}, {0xff50643cu, .3f, .7f, .3f, .7f}};
        return k;
    }
    case O::BASKETBALL_MACHINE: {
        static constexpr Part k[] = {{0xff8c4619u, .2f, .8f, .15f, .85f}, {0xffdc781eu, .35f, .65f, .3f, .55f}};
        return k;
    }
    case O::TROPHY_STATUE: {
        static constexpr Part k[] = {{0xff787369u, .15f, .85f, .6f, .9f}, {0xfff0c832u, .25f, .75f, .1f, .6f}};
        return k;
    }
    case O::LOOT_BAG: {
        static constexpr Part k[] = {{0xffc8a028u, .2f, .8f, .2f, .8f}};
        return k;
    }
    case O::GOLD_SPRINKLER: {
        static constexpr Part k[] = {{0xff50b4f0u, .35f, .65f, .15f, 1.f}, {0xff50b4f0u, .2f, .8f, 0.f, .25f}};
        return k;
    }
    case O::FENCE:
    case O::FENCE_CORNER: {
        // Posts and rail share one colour. In a 20 pixel cell the posts span 2 to 5 and 15 to 18,
        // and the rail 8 to 12 of the height. A corner uses the same picture as a straight piece.
        static constexpr Part k[] = {{kKindColour, .1f, .25f, .2f, 1.f},
                                     {kKindColour, .75f, .9f, .2f, 1.f},
                                     {kKindColour, .1f, .9f, .4f, .6f}};
        return k;
    }
    case O::GATE: {
        // The leaf fills the space from post to post, .2 to .8, with no overlap, so the order of
        // the parts does not matter here.
        static constexpr Part k[] = {{0xff64461eu, .05f, .2f, .15f, 1.f},
                                     {0xff64461eu, .8f, .95f, .15f, 1.f},
                                     {0xff64461eu, .2f, .8f, .3f, .85f}};
        return k;
    }
    case O::BEAR_TRAP: {
        static constexpr Part k[] = {{0xff645a50u, .1f, .9f, .1f, .9f}, {0xff824b28u, .3f, .7f, .3f, .7f}};
        return k;
    }
    case O::JOB_BOARD: {
        static constexpr Part k[] = {{0xffb4965au, .15f, .85f, .1f, .6f},
                                     {0xff6e4b28u, .25f, .35f, .1f, 1.f},
                                     {0xff6e4b28u, .65f, .75f, .1f, 1.f}};
        return k;
    }
    case O::BEE_HIVE: {
        static constexpr Part k[] = {{0xffc8aa50u, .15f, .85f, .3f, .9f}, {0xff8c642du, .1f, .9f, .2f, .35f}};
        return k;
    }
    case O::FISH_TRAP_SALMON:
    case O::FISH_TRAP_CRAB: {
        // One part in the kind's colour. It is inset, unlike the full cell that the default case
        // leads to.
        static constexpr Part k[] = {{kKindColour, .2f, .8f, .3f, .9f}};
        return k;
    }
    case O::MINE_ENTRANCE: {  // two cells wide and tall
        // Fractions up to 2 reach the cells to the right and below: with 10 pixel cells it covers
        // 20 by 18 pixels. paintPicture tests the object's own cell against the disc, so the other
        // cells may cross the rim.
        static constexpr Part k[] = {{0xff645032u, 0.f, 2.f, .2f, 2.f}};
        return k;
    }
    case O::SOCKET_BENCH: {  // two cells wide
        // As with the entry above, x1 = 2 carries the fill across the cell to the right.
        static constexpr Part k[] = {{0xffb48c3cu, 0.f, 2.f, .3f, 1.f}};
        return k;
    }
    case O::STUMP: {
        static constexpr Part k[] = {{0xff50371eu, .3f, .7f, .6f, 1.f}};
        return k;
    }
    case O::WINDMILL: {  // the tower reaches well above its cell; the sails follow in paintGlyph
        // Negative fractions go up from the cell's top. With a 10 pixel cell the tower runs from
        // 15 above it to 10 below, 25 in all, and the cap from 18 to 14 above, overlapping the
        // tower by 1.
        static constexpr Part k[] = {{0xfff5ebc8u, .3f, .7f, -1.5f, 1.f}, {0xff8c3c28u, .2f, .8f, -1.8f, -1.4f}};
        return k;
    }
    case O::TORCH: {
        static constexpr Part k[] = {{0xff503219u, .45f, .55f, .4f, .95f}, {0xffffb43cu, .35f, .65f, .2f, .45f}};
        return k;
    }
    case O::BONFIRE: {
        static constexpr Part k[] = {{0xff82786eu, .15f, .85f, .7f, .95f}, {0xffff9628u, .3f, .7f, .35f, .7f}};
        return k;
    }
    default:
        // An empty span tells paintGlyph to fill the whole cell in the kind's colour, so a kind
        // without a table still shows up.
        return {};
    }
}

}  // namespace

// Scales the parts to the cell whose top left corner is (x, y) and sends them to the sink in table
// order. Width and height scale separately, so the cell need not be square. Nothing is clipped
// here; that is up to the sink and the caller.
void paintGlyph(RectSink& sink, ObjectType kind, float x, float y, float cellW, float cellH) {
    std::uint32_t const kindColour = kindLooks(kind).minimap;
    std::span<Part const> const parts = glyphParts(kind);
    if (parts.empty()) {
        sink.fill(x, y, x + cellW, y + cellH, kindColour);
        return;
    }
    // For a cell at x = 40 that is 10 wide, a part from .2 to .8 becomes 42 to 48. The marker is
    // replaced here by the kind's own colour, looked up once above.
    for (Part const& p : parts)
        sink.fill(x + p.x0 * cellW, y + p.y0 * cellH, x + p.x1 * cellW, y + p.y1 * cellH,
                  p.colour == kKindColour ? kindColour : p.colour);
    if (kind == ObjectType::WINDMILL) {
        // Sails: a cross of two lines one pixel thick, each 0.6 of the cell's
        // width long, round the hub at the top of the tower.
        constexpr std::uint32_t kSails = 0xff3c2314u;
        // The arms use the cell's width in both directions, so the cross keeps equal arms in a
        // cell that is not square. For y = 40 and a 10 by 10 cell the hub is at 28 and each arm 3
        // long; the flat sail spans 27.5 to 28.5, which the pixel sink rounds to the single row
        // 28. Drawn after the parts, or the tower and its cap would cover it.
        float const hx = x + 0.5f * cellW;
        float const hy = y - 1.2f * cellH;
        float const arm = 0.3f * cellW;
        sink.fill(hx - arm, hy - 0.5f, hx + arm, hy + 0.5f, kSails);
        sink.fill(hx - 0.5f, hy - arm, hx + 0.5f, hy + arm, kSails);
    }
}

}  // namespace minimap

// Runs the same glyph code on a canvas instead of the pixel picture, so a changed table shows in
// both places. The cell is given in canvas coordinates, and neither the disc test nor the plain
// square for cells under 3 pixels applies here.
void drawMinimapObject(gfx::Canvas& canvas, gfx::Paint& paint, ObjectType kind, float x, float y, float cellW,
                       float cellH) {
    minimap::CanvasSink sink(canvas, paint);
    minimap::paintGlyph(sink, kind, x, y, cellW, cellH);
}

}  // namespace game
