// The character sheet at 1280 x 720 (and once in portrait): the header,
// paperdoll and grid by their pixels, and selecting, wearing and taking off
// by touch, with dragging, the wheel and the keys.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/item_instance.h"
#include "game/player.h"
#include "game/states/states.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "panel_screen_fixture.h"
#include "text_report_scene.h"
#include "support/gear_pieces.h"
#include "text_ink.h"

namespace {

using game::EquipSlot;
using game::ItemType;
using inktest::Area;
using inktest::Text;
using testsupport::gearPiece;

constexpr int kW = screentest::kPanelW, kH = screentest::kPanelH;

// Panel 1177.6 x 662.4 at (51.2, 28.8); interface unit 7.68, the game
// view's unit 4 (tile 45 / 11.25). The content starts under the close
// button: top + border 3.84 + u + button 39.744 + 5u.
constexpr float kPx = 51.2f, kPy = 28.8f, kPw = 1177.6f, kPh = 662.4f, kU = 7.68f, kT = 4.0f;
constexpr float kTop = kPy + 0.5f * kU + kU + 39.744f + 5 * kU;
constexpr float kYB = kTop + 6.5f * kU;
constexpr float kRegionH = kPy + kPh - kYB - 1.5f * kU;
// Paperdoll: cells of side kC from (kGx, kGy), u apart.
constexpr float kDollW = 0.47f * kPw;
constexpr float kC = (kRegionH - 7.5f * kU) / 4;
constexpr float kGx = kPx + (kDollW - 3 * kC - 2 * kU) / 2, kGy = kYB + kU;
// Grid: two columns of kCard cards, kG apart, below a 2u heading.
constexpr float kGridX = kPx + kDollW + kT, kGridW = kPw - kDollW - 1.5f * kU;
constexpr float kCardTop = kYB + 2 * kU, kCardH = kRegionH - 2 * kU;
constexpr float kG = 0.75f * kU, kCard = 17 * kU;

constexpr std::uint32_t kPanelFill = 0xff0e0a06u, kEmptyCell = 0xff14120eu, kDimOutline = 0xff37322au;
constexpr std::uint32_t kPlainCard = 0xff161410u;

struct Cell {
    float x, y;
};
Cell cellAt(int row, int col) {
    return {kGx + static_cast<float>(col) * (kC + kU), kGy + static_cast<float>(row) * (kC + kU)};
}
// The card of entry i at a scroll offset.
Cell cardAt(int i, float offset = 0) {
    return {kGridX + kG + static_cast<float>(i % 2) * (kCard + kG),
            kCardTop + kG + static_cast<float>(i / 2) * (kCard + kG) - offset};
}
// Where the gap under the first card row lies at a scroll offset.
float rowGapY(float offset) { return kCardTop + kG + kCard + kG / 2 - offset; }

Area around(float x0, float y0, float x1, float y1) {
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
}

struct CharacterStateTest : screentest::PanelScreenTest {
    void SetUp() override {
        PanelScreenTest::SetUp();
        if (HasFatalFailure()) return;
        player().bag.clear();
        player().equipment.clear();
        player().inventory.clear();
        player().recalcStats();
    }
    void open(char const* keepAs = nullptr) {
        view.states.push(game::makeCharacterState(view));
        px = draw(keepAs);
    }
    void tapAndDraw(float x, float y) {
        tap(x, y);
        px = draw();
    }
    void tapCell(int row, int col) {
        Cell const c = cellAt(row, col);
        tapAndDraw(c.x + kC / 2, c.y + kC / 2);
    }
    void expectText(Text const& t, Area a) { inktest::expectText(px, kW, kH, t, a); }
    // A centred line of the paperdoll or the grid, searched in its own band.
    void expectCentred(std::string const& s, float x, float w, float baseline, float size, std::uint32_t colour) {
        expectText({s, x + w / 2, baseline, size, gfx::Paint::Center, colour},
                   around(x + 2 * kT, baseline - 1.2f * size, x + w - 2 * kT, baseline + 0.25f * size));
    }
    std::vector<std::uint32_t> px;
};

TEST_F(CharacterStateTest, AnEmptyGameShowsRatingZeroTwelveDimSlotsAndAnEmptyBag) {
    open("character_empty.png");
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(top(), "Character");
    EXPECT_EQ(at(px, kPx + 20, kPy + kPh - 6), kPanelFill);
    EXPECT_LE(gfxtest::channelDiff(at(px, 20, 20), gfxtest::over(0xd2000000u, screentest::kGrey)), 2);
    EXPECT_LE(gfxtest::channelDiff(at(px, kPx + 20, 6), gfxtest::over(0xd2000000u, screentest::kGrey)), 2);

    // The rating box in grey, then the five stat lines on its baseline.
    EXPECT_EQ(at(px, kPx + 2 * kU, kTop + 2 * kU), 0xffa09b91u);
    float const base = kTop + 3.24f * kU, size = 2 * kU;
    expectText({"Wertung: 0", kPx + 3 * kU, base, size, gfx::Paint::Left, 0xffa09b91u},
               around(kPx + 2 * kU + kT, kTop + kT, kPx + 24 * kU - kT, kTop + 4.5f * kU - kT));
    std::array<Text, 5> lines{{{"⚡0 Tempo", 0, base, size, gfx::Paint::Left, 0xffffdc32u},
                               {"💪0 Stärke", 0, base, size, gfx::Paint::Left, 0xffff823cu},
                               {"🛡0 Rüstung (0%)", 0, base, size, gfx::Paint::Left, 0xff8cb4dcu},
                               {"❤0 Leben", 0, base, size, gfx::Paint::Left, 0xffff5050u},
                               {"🍀0 Glück", 0, base, size, gfx::Paint::Left, 0xff50c850u}}};
    gfx::Paint measure;
    measure.textSize = size;
    float x = kPx + 26.5f * kU;
    for (Text& l : lines) {
        l.x = x;
        float const w = measure.measureText(l.text);
        expectText(l, around(x - kU, base - 2.5f * kU, x + w + kU, base + kU));
        x += w + 2.5f * kU;
    }

    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            Cell const cell = cellAt(r, c);
            EXPECT_EQ(at(px, cell.x + 0.1f * kC, cell.y + 0.5f * kC), kEmptyCell) << r << "," << c;
            EXPECT_EQ(at(px, cell.x, cell.y + 0.5f * kC), kDimOutline) << r << "," << c;
        }
    Cell const ringRight = cellAt(3, 2);
    expectCentred("Ring rechts", ringRight.x, kC, ringRight.y + 0.88f * kC, 0.144f * kC, 0xff4b412du);
    expectCentred("Platz antippen → Auswahl", kPx, kDollW, kGy + 4 * (kC + kU) + 1.25f * kU, 1.25f * kU,
                  0xff786437u);
    expectCentred("Alle Ausrüstungsteile", kGridX, kGridW, kYB + 1.5f * kU, 1.5f * kU, 0xffb4963cu);
    expectCentred("Tasche leer", kGridX, kGridW, kCardTop + 0.35f * kCardH, 2 * kU, 0xff50462du);
}

TEST_F(CharacterStateTest, ASlotTappedSelectsAndFiltersAndTappedAgainClearsTheSelection) {
    player().inventory = {{ItemType::HAT, 1}};
    open();
    tapCell(3, 2);
    Cell const cell = cellAt(3, 2);
    EXPECT_EQ(at(px, cell.x + 0.1f * kC, cell.y + 0.5f * kC), 0xff002626u);
    EXPECT_EQ(at(px, cell.x, cell.y + 0.5f * kC), 0xff00e6e6u);
    expectCentred("Ring rechts", cell.x, kC, cell.y + 0.88f * kC, 0.144f * kC, 0xff00d2d2u);
    expectCentred("Nochmal tippen → ablegen", kPx, kDollW, kGy + 4 * (kC + kU) + 1.25f * kU, 1.25f * kU,
                  0xff786437u);
    expectCentred("Ring rechts: verfügbar", kGridX, kGridW, kYB + 1.5f * kU, 1.5f * kU, 0xffb4963cu);
    expectCentred("Keine Ring rechts-Teile", kGridX, kGridW, kCardTop + 0.35f * kCardH, 2 * kU, 0xff50462du);

    tapCell(3, 2);
    EXPECT_EQ(at(px, cell.x + 0.1f * kC, cell.y + 0.5f * kC), kEmptyCell);
    expectCentred("Alle Ausrüstungsteile", kGridX, kGridW, kYB + 1.5f * kU, 1.5f * kU, 0xffb4963cu);
    EXPECT_EQ(at(px, cardAt(0).x + 4, cardAt(0).y + 0.5f * kCard), kPlainCard);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(player().itemCount(ItemType::HAT), 1);
}

// Every slot worn in mixed tiers, the right ring slot selected: the header
// totals, the cells' tier colours and the grid's comparisons with the worn
// ring (total 12, a gem included).
TEST_F(CharacterStateTest, AFullWornSetShowsTiersTotalsAndComparisons) {
    auto& eq = player().equipment;
    eq[EquipSlot::HEAD] = gearPiece(ItemType::HAT, {0, 20, 0, 0});            // tier 2
    eq[EquipSlot::CHEST] = gearPiece(ItemType::SHIRT, {0, 30, 40, 0});        // tier 4
    eq[EquipSlot::LEGS] = gearPiece(ItemType::PANTS, {0, 0, 5, 0});           // tier 1
    eq[EquipSlot::FEET] = gearPiece(ItemType::BOOTS, {0, 0, 0, 0});           // tier 0
    eq[EquipSlot::WEAPON] = gearPiece(ItemType::SWORD, {10, 90, 0, 0});       // tier 5, not armour
    eq[EquipSlot::SCARF] = gearPiece(ItemType::WOOL_SCARF, {0, 0, 0, 140});   // tier 6
    eq[EquipSlot::NECK] = gearPiece(ItemType::COPPER_NECKLACE, {0, 0, 3, 0}); // tier 1
    eq[EquipSlot::HANDS] = gearPiece(ItemType::LEATHER_GLOVES, {0, 0, 0, 38});
    eq[EquipSlot::BRACER] = gearPiece(ItemType::LEATHER_BRACER, {0, 0, 0, 1});
    eq[EquipSlot::OFFHAND] = gearPiece(ItemType::WOODEN_BUCKLER, {0, 0, 0, 1});
    eq[EquipSlot::RING_LEFT] = gearPiece(ItemType::COPPER_RING, {1, 0, 0, 0});
    auto ring = gearPiece(ItemType::SILVER_RING, {2, 0, 0, 0}, 1);
    ring->sockets[0] = gearPiece(ItemType::RUBY, {});  // strength 5 by default
    ring->sockets[0]->stats = {0, 5, 0, 5};
    eq[EquipSlot::RING_RIGHT] = ring;
    player().recalcStats();
    ASSERT_EQ(player().defense, 50);
    // The bag: Goldring 12 (as strong), Kupferring 20; then the plain Goldring.
    player().bag = {gearPiece(ItemType::GOLD_RING, {12, 0, 0, 0}), gearPiece(ItemType::COPPER_RING, {0, 0, 0, 20})};
    player().inventory = {{ItemType::GOLD_RING, 1}};
    open();
    tapCell(3, 2);
    px = draw("character_full_set.png");

    std::uint32_t const rating = player().statTotal >= 200 ? 0xffffb914u : 0xffa028f0u;
    ASSERT_GE(player().statTotal, 120);
    EXPECT_EQ(at(px, kPx + 2 * kU, kTop + 2 * kU), rating);
    gfx::Paint measure;
    measure.textSize = 2 * kU;
    float x = kPx + 26.5f * kU;
    x += measure.measureText("⚡" + std::to_string(player().speed) + " Tempo") + 2.5f * kU;
    x += measure.measureText("💪" + std::to_string(player().strength) + " Stärke") + 2.5f * kU;
    float const w = measure.measureText("🛡50 Rüstung (33%)");
    expectText({"🛡50 Rüstung (33%)", x, kTop + 3.24f * kU, 2 * kU, gfx::Paint::Left, 0xff8cb4dcu},
               around(x - kU, kTop + 0.74f * kU, x + w + kU, kTop + 4.24f * kU));

    struct Worn {
        int row, col;
        std::uint32_t fill, accent;
        bool thick;
    };
    for (Worn const& c : {Worn{0, 1, 0xff081e0cu, 0xff1ebe3cu, false}, Worn{1, 1, 0xff1e0a28u, 0xffa028f0u, true},
                          Worn{2, 1, 0xff1c1a18u, 0xffb4afaau, false}, Worn{3, 1, kEmptyCell, kDimOutline, false},
                          Worn{2, 0, 0xff2d2305u, 0xffffb914u, true}, Worn{0, 0, 0xff321905u, 0xffff7814u, true}}) {
        Cell const cell = cellAt(c.row, c.col);
        EXPECT_EQ(at(px, cell.x + 0.1f * kC, cell.y + 0.5f * kC), c.fill) << c.row << "," << c.col;
        EXPECT_EQ(at(px, cell.x, cell.y + 0.5f * kC), c.accent) << c.row << "," << c.col;
        // The thick outline reaches 5 px in, the thin one 2.
        EXPECT_EQ(at(px, cell.x + 3.5f, cell.y + 0.5f * kC), c.thick ? c.accent : c.fill) << c.row << "," << c.col;
    }
    Cell const head = cellAt(0, 1);
    expectText({"2★", head.x + 0.04f * kC, head.y + 0.198f * kC, 0.18f * kC, gfx::Paint::Left, 0xff1ebe3cu},
               around(head.x + 3, head.y + 3, head.x + 0.5f * kC, head.y + 0.25f * kC));

    expectCentred("Ring rechts: verfügbar", kGridX, kGridW, kYB + 1.5f * kU, 1.5f * kU, 0xffb4963cu);
    // Comparison corner of each card: nothing, +8 in green, -12 in red.
    auto corner = [](Cell c) { return around(c.x + 0.5f * kCard, c.y + 0.02f * kCard, c.x + 0.98f * kCard, c.y + 0.165f * kCard); };
    Cell const same = cardAt(0), better = cardAt(1), plain = cardAt(2);
    EXPECT_EQ(inktest::inkBox(px, kW, corner(same), at(px, same.x + 0.5f * kCard, same.y + 0.02f * kCard)).x0, -1);
    expectText({"+8", better.x + 0.96f * kCard, better.y + 0.14f * kCard, 0.13f * kCard, gfx::Paint::Right, 0xff28c83cu},
               corner(better));
    expectText({"-12", plain.x + 0.96f * kCard, plain.y + 0.14f * kCard, 0.13f * kCard, gfx::Paint::Right, 0xffdc3c28u},
               corner(plain));
    EXPECT_EQ(at(px, plain.x + 4, plain.y + 0.5f * kCard), kPlainCard);
}

TEST_F(CharacterStateTest, TheSelectedSlotTappedAgainTakesItsPieceOffAndKeepsTheScroll) {
    auto hat = gearPiece(ItemType::BEAR_HAT, {0, 3, 0, 0});
    player().equipment[EquipSlot::HEAD] = hat;
    player().recalcStats();
    for (int i = 0; i < 12; ++i) player().bag.push_back(gearPiece(ItemType::HAT, {i, 0, 0, 0}));
    open();
    tapCell(0, 1);
    view.onScroll(-1.0f, kGridX + 50, kCardTop + 50);
    px = draw();
    EXPECT_EQ(at(px, kGridX + kG + 20, rowGapY(48)), kPanelFill);
    tapCell(0, 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    EXPECT_EQ(player().equipment.count(EquipSlot::HEAD), 0u);
    EXPECT_EQ(player().bag.back(), hat);
    EXPECT_EQ(player().strength, 0);
    EXPECT_EQ(at(px, cellAt(0, 1).x + 0.1f * kC, cellAt(0, 1).y + 0.5f * kC), kEmptyCell);
    expectCentred("Alle Ausrüstungsteile", kGridX, kGridW, kYB + 1.5f * kU, 1.5f * kU, 0xffb4963cu);
    EXPECT_EQ(at(px, kGridX + kG + 20, rowGapY(48)), kPanelFill);
}

TEST_F(CharacterStateTest, APlainWeaponWornShowsTierZeroAndComesBackAsAPiece) {
    player().inventory = {{ItemType::SWORD, 2}};
    player().health = 100;
    open();
    Cell const card = cardAt(0);
    tapAndDraw(card.x + 0.5f * kCard, card.y + 0.5f * kCard);
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_open"});
    EXPECT_EQ(player().itemCount(ItemType::SWORD), 1);
    ASSERT_TRUE(player().equipment[EquipSlot::WEAPON]);
    Cell const weapon = cellAt(2, 0);
    EXPECT_EQ(at(px, weapon.x, weapon.y + 0.5f * kC), kDimOutline);
    EXPECT_EQ(at(px, weapon.x + 0.1f * kC, weapon.y + 0.5f * kC), kEmptyCell);
    expectText({"0★", weapon.x + 0.04f * kC, weapon.y + 0.198f * kC, 0.18f * kC, gfx::Paint::Left, kDimOutline},
               around(weapon.x + 3, weapon.y + 3, weapon.x + 0.5f * kC, weapon.y + 0.25f * kC));

    tapCell(2, 0);
    tapCell(2, 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    EXPECT_EQ(player().itemCount(ItemType::SWORD), 1);
    // The piece first, as "0★", then the plain swords as "Basis".
    Cell const first = cardAt(0), second = cardAt(1);
    expectText({"0★", first.x + 0.06f * kCard, first.y + 0.221f * kCard, 0.17f * kCard, gfx::Paint::Left, kDimOutline},
               around(first.x + 3, first.y + 3, first.x + 0.5f * kCard, first.y + 0.27f * kCard));
    expectText({"Basis", second.x + 0.06f * kCard, second.y + 0.221f * kCard, 0.17f * kCard, gfx::Paint::Left,
                0xff645a46u},
               around(second.x + 3, second.y + 3, second.x + 0.5f * kCard, second.y + 0.27f * kCard));
}

TEST_F(CharacterStateTest, ADragScrollsWithoutWearingAndACardUnderTheHeadingTakesTaps) {
    for (int i = 0; i < 12; ++i) player().bag.push_back(gearPiece(ItemType::HAT, {i + 1, 0, 0, 0}));
    open();
    Cell const card = cardAt(2);
    touch(input::kActionDown, card.x + 40, card.y + 60);
    touch(input::kActionMove, card.x + 40, card.y + 30);
    touch(input::kActionMove, card.x + 40, card.y);
    touch(input::kActionUp, card.x + 40, card.y);
    px = draw();
    EXPECT_TRUE(player().equipment.empty());
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(at(px, kGridX + kG + 20, rowGapY(60)), kPanelFill);

    // The first card now reaches up under the heading; its hidden part takes a tap.
    Cell const first = cardAt(0, 60);
    ASSERT_LT(first.y, kCardTop);
    ASSERT_GT(first.y + kCard, kCardTop);
    std::size_t const before = player().bag.size();
    tapAndDraw(first.x + 20, kYB + kU);
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_open"});
    ASSERT_TRUE(player().equipment[EquipSlot::HEAD]);
    EXPECT_EQ(player().bag.size(), before - 1);
    // The equip reset the scroll.
    EXPECT_EQ(at(px, kGridX + kG + 20, rowGapY(0)), kPanelFill);
}

TEST_F(CharacterStateTest, TheWheelMovesTheGrid48PixelsAndEscapeCloses) {
    for (int i = 0; i < 12; ++i) player().bag.push_back(gearPiece(ItemType::HAT, {}));
    open();
    EXPECT_EQ(at(px, kGridX + kG + 20, rowGapY(0)), kPanelFill);
    EXPECT_TRUE(view.onScroll(-1.0f, 10, 10));
    px = draw();
    EXPECT_EQ(at(px, kGridX + kG + 20, rowGapY(48)), kPanelFill);
    EXPECT_NE(at(px, kGridX + kG + 20, rowGapY(0)), kPanelFill);

    EXPECT_FALSE(view.onKeyDown(input::kKeyEnter));
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    EXPECT_EQ(top(), "Below");
}

// Portrait: three columns of cards under the paperdoll. The paperdoll takes
// 4/3 of the panel width, so the grid has room only on a tall view.
TEST_F(CharacterStateTest, PortraitLaysThreeColumnsUnderThePaperdoll) {
    for (int i = 0; i < 5; ++i) player().inventory[static_cast<ItemType>(static_cast<int>(ItemType::SWORD) + i)] = 1;
    view.onResize(720.0f, 1600.0f);
    view.states.push(game::makeCharacterState(view));
    std::vector<std::uint32_t> const p = screentest::drawView(view, 720, 1600, "character_portrait.png");
    // Runs of card fill at least 100 px long: one per card on a row (text
    // and icons split a card into shorter pieces only).
    int most = 0;
    for (int y = 800; y < 1560; y += 2) {
        int runs = 0, length = 0;
        for (int x = 0; x <= 720; ++x) {
            if (x < 720 && gfxtest::at(p, 720, x, y) == kPlainCard) {
                ++length;
                continue;
            }
            if (length >= 100) ++runs;
            length = 0;
        }
        most = std::max(most, runs);
    }
    EXPECT_EQ(most, 3);
}


// The sheet of a fresh game (plain weapons in the bag): upright at 720x1280
// the grid and its heading stand inside the panel under a paperdoll that
// gives them room, and at 1280x720 a card cut by the grid's foot keeps its
// name in its card.
TEST(CharacterTextsTest, EveryTextInsideItsCellCardOrThePanel) {
    for (char const* language : {"de", "it", "ar"}) {
        for (auto const& [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
            texttest::ReportedScene shown(w, h, language);
            shown.open("ausruestung");
            std::vector<std::string> const found = shown.report();
            EXPECT_TRUE(found.empty()) << language << " " << w << "x" << h << texttest::joined(found);
        }
    }
}

// Upright the paperdoll's cells shrink so that the grid keeps its heading
// and a row of cards: the first card's fill shows above the panel's foot.
TEST_F(CharacterStateTest, UprightTheGridKeepsARowOfCardsInsideThePanel) {
    player().inventory[ItemType::SWORD] = 1;
    view.onResize(720.0f, 1280.0f);
    view.states.push(game::makeCharacterState(view));
    std::vector<std::uint32_t> const p = screentest::drawView(view, 720, 1280, "character_upright.png");
    int lowest = -1;
    for (int y = 0; y < 1280; ++y)
        if (gfxtest::at(p, 720, 100, y) == kPlainCard) lowest = y;
    ASSERT_NE(lowest, -1) << "no card in sight";
    EXPECT_LT(lowest, 1223) << "the card ends above the panel's border";
}

}  // namespace
