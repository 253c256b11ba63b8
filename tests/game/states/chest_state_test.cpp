// The chest screen: its layout at 1280 x 720 and in a portrait view, the
// amount popup and what its buttons move, scrolling each column on its own,
// taps and keys.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/chest_rules.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"
#include "panel_screen_fixture.h"
#include "play_screen_probes.h"
#include "screen_shots.h"
#include "support/temp_home.h"
#include "text_ink.h"

namespace {

using game::ItemType;

constexpr std::uint32_t kFill = 0xff140e06u;
constexpr std::uint32_t kLeftFill = 0xff233219u;
constexpr std::uint32_t kLeftBorder = 0xff5a963cu;
constexpr std::uint32_t kRightFill = 0xff32230fu;
constexpr std::uint32_t kRightBorder = 0xffaa823cu;
constexpr std::uint32_t kPopupFill = 0xff161008u;
constexpr std::uint32_t kOk = 0xff284b20u;
constexpr std::uint32_t kCancel = 0xff502018u;

// At 1280 x 720 u is 7.68 and t 4. The panel spans x 38.4 to 1241.6 and y
// 28.8 to 691.2, its content starting at y 118.464. The left half is 597.76
// wide; the list band runs from y 168.384 to 683.52 and row i lies from y
// 168.384 + 57.6 i - offset, 49.92 high, from x 49.92 to 620.64 on the left
// and from x 651.68 to 1222.4 on the right.
constexpr int kW = 1280, kH = 720;
constexpr float kU = 7.68f;
constexpr float kContentTop = 118.464f;
constexpr float kListTop = 168.384f;
constexpr float kStep = 57.6f;
constexpr float kRowH = 49.92f;
constexpr float kLeftX = 49.92f;
constexpr float kRightX = 651.68f;
constexpr float kRowW = 570.72f;
// The popup box: (128, 266.4), 1024 x 187.2; its buttons are 52.416 high
// from y 381.984.
constexpr float kPopupX = 128.0f;
constexpr float kPopupY = 266.4f;
constexpr float kButtonTop = 381.984f;

float rowTop(int i, float offset = 0.0f) { return kListTop + kStep * static_cast<float>(i) - offset; }

struct ChestScreenTest : screentest::PanelScreenTest {
    game::WorldObject* chest = nullptr;

    void SetUp() override {
        PanelScreenTest::SetUp();
        i18n::setLanguage("de");
        ASSERT_EQ(view.uiUnit, 4.0f);
        view.world = std::make_unique<game::World>(32, 32, view.tileSize, game::World::BareGround{});
        player().inventory.clear();
        chest = view.world->objects.add(game::ObjectType::CHEST, 5, 6);
        ASSERT_NE(chest, nullptr);
    }

    // Opens the screen and draws it once; its opening sound stays to be read.
    std::vector<std::uint32_t> open(char const* keepAs = nullptr) {
        view.states.push(game::makeChestState(view, chest));
        return draw(keepAs);
    }
    int stored(ItemType type) const {
        auto it = chest->storage.find(type);
        return it == chest->storage.end() ? -1 : it->second;
    }
    std::vector<std::string> bannerTexts() const {
        std::vector<std::string> texts;
        for (auto const& b : view.hud.banners) texts.push_back(b.text);
        return texts;
    }
    // The popup's buttons for n options: (x, width) of each.
    static std::vector<std::pair<float, float>> popupButtons(int n) {
        float const bw = (1024.0f - 4 * kU - static_cast<float>(n - 1) * kU) / static_cast<float>(n);
        std::vector<std::pair<float, float>> out;
        for (int i = 0; i < n; ++i) out.emplace_back(kPopupX + 2 * kU + static_cast<float>(i) * (bw + kU), bw);
        return out;
    }
    void tapPopupButton(int i, int n) {
        auto const b = popupButtons(n)[static_cast<std::size_t>(i)];
        tap(b.first + b.second / 2, kButtonTop + 26.0f);
    }
    // Taps the left column at y and puts the one item of that row into the
    // chest through "Alles": which item the row held. The item goes back
    // before the next frame, so the lists keep their lengths and offsets.
    ItemType storeLeftRowAt(float y) {
        tap(300.0f, y);
        draw();
        std::map<ItemType, int> before = chest->storage;
        tapPopupButton(1, 3);
        ItemType moved = game::kNoItem;
        for (auto const& [type, n] : chest->storage)
            if (before[type] != n) moved = type;
        if (moved != game::kNoItem) {
            chest->storage.erase(moved);
            player().addItem(moved, 1);
        }
        return moved;
    }
};

TEST_F(ChestScreenTest, LayoutWithEntriesOnTheLeftAndAnEmptyChest) {
    player().addItem(ItemType::WOOD, 30);
    player().addItem(ItemType::STONE, 4);
    player().addItem(ItemType::ONION, 2);
    std::vector<std::uint32_t> px = open("chest_landscape.png");
    ASSERT_FALSE(px.empty());
    EXPECT_EQ(sounds(), std::vector<std::string>{"chest_open"});

    // The panel edge to edge, no title of the frame's own: only the
    // screen's, one unit above the content.
    EXPECT_EQ(at(px, 42.0f, 680.0f), kFill);
    EXPECT_EQ(at(px, 1238.0f, 680.0f), kFill);
    EXPECT_NE(at(px, 36.0f, 680.0f), kFill);
    EXPECT_NE(at(px, 1244.0f, 680.0f), kFill);
    EXPECT_NE(at(px, 640.0f, 26.0f), kFill);
    inktest::expectText(px, kW, kH, {"📦 Kiste (5, 6)", 38.4f + 2 * kU, kContentTop - kU, 4 * kU, 0, 0xffdcbe50u},
                        {45, 40, 800, 124});
    inktest::expectText(px, kW, kH, {"Spieler-Inventar", 38.4f + 2 * kU, kContentTop + 5 * kU, 2.25f * kU, 0,
                                     0xff8cb46eu},
                        {45, 128, 620, 166});
    inktest::expectText(px, kW, kH, {"Kiste", 659.2f, kContentTop + 5 * kU, 2.25f * kU, 0, 0xff8cb46eu},
                        {645, 128, 1230, 166});
    // The divider, t wide at the split, from 1.5u below the content top.
    EXPECT_EQ(at(px, 636.0f, 400.0f), 0xff5a411eu);
    EXPECT_EQ(at(px, 636.0f, 125.0f), kFill);

    // Rows in name order: Holz, Stein, Zwiebel, each 6.5u high, u apart.
    char const* const labels[] = {"🌲 Holz  ×30", "⛰ Stein  ×4", "🧅 Zwiebel  ×2"};
    for (int i = 0; i < 3; ++i) {
        float const y = rowTop(i);
        EXPECT_EQ(at(px, 600.0f, y + 4.0f), kLeftFill) << i;
        EXPECT_EQ(at(px, 600.0f, y + kRowH - 4.0f), kLeftFill) << i;
        EXPECT_EQ(at(px, kLeftX, y + 25.0f), kLeftBorder) << i;
        EXPECT_EQ(at(px, 600.0f, y + kRowH + 4.0f), kFill) << i;
        inktest::expectText(px, kW, kH, {labels[i], kLeftX + 10.0f, y + 0.65f * kRowH, 2.1f * kU, 0, 0xffffffffu},
                            {54, static_cast<int>(y) + 3, 616, static_cast<int>(y + kRowH) - 2});
    }
    EXPECT_EQ(at(px, 600.0f, rowTop(3) + 4.0f), kFill);
    inktest::expectText(px, kW, kH, {"(leer)", 659.2f, kListTop + 4 * kU, 2 * kU, 0, 0xff4b3c23u},
                        {645, 170, 1230, 240});

    // The chest's rows on the right in their own colours; the backpack
    // empty shows "(leer)" on the left.
    player().inventory.clear();
    chest->storage[ItemType::FLOUR] = 7;
    px = draw();
    EXPECT_EQ(at(px, 700.0f, rowTop(0) + 4.0f), kRightFill);
    EXPECT_EQ(at(px, kRightX, rowTop(0) + 25.0f), kRightBorder);
    EXPECT_EQ(at(px, 1218.0f, rowTop(0) + 4.0f), kRightFill);
    EXPECT_EQ(at(px, 1225.0f, rowTop(0) + 4.0f), kFill);
    inktest::expectText(px, kW, kH, {"🌾 Mehl  ×7", kRightX + 10.0f, rowTop(0) + 0.65f * kRowH, 2.1f * kU, 0,
                                     0xffebcd82u},
                        {656, static_cast<int>(rowTop(0)) + 3, 1218, static_cast<int>(rowTop(0) + kRowH) - 2});
    inktest::expectText(px, kW, kH, {"(leer)", 57.6f, kListTop + 4 * kU, 2 * kU, 0, 0xff4b3c23u}, {45, 170, 620, 240});
}

// The label as it fits `room`: whole characters off the end while at least
// 4 bytes remain and it is still too wide with "…" after it.
std::string shortened(std::string label, float room, float size) {
    gfx::Paint paint;
    paint.textSize = size;
    if (paint.measureText(label) <= room) return label;
    while (label.size() >= 4 && paint.measureText(label + "…") > room) {
        std::size_t n = 1;
        while ((static_cast<unsigned char>(label[label.size() - n]) & 0xc0u) == 0x80u) ++n;
        label.erase(label.size() - n);
    }
    return label + "…";
}

TEST_F(ChestScreenTest, LongNamesEndInAnEllipsisInAPortraitViewWithTheCountOnASecondLine) {
    player().addItem(ItemType::POTION_SPEED, 5);
    chest->storage[ItemType::DEER_GLOVES] = 12;
    std::vector<std::uint32_t> const wide = open("chest_long_names_landscape.png");
    // In landscape the whole label and the count share one line.
    inktest::expectText(wide, kW, kH,
                        {"🧪 Trank der Schnelligkeit  ×5", kLeftX + 10.0f, rowTop(0) + 0.65f * kRowH, 2.1f * kU, 0,
                         0xffffffffu},
                        {54, static_cast<int>(rowTop(0)) + 3, 616, static_cast<int>(rowTop(0) + kRowH) - 2});

    // 720 x 1280: u is 12.8 and t still 4; the panel is 698.4 wide from x
    // 10.8 with its content from y 204.656, so the rows start at y 287.856,
    // 83.2 high, 300.4 wide from x 30 and 376.8; labels get 280.4 at 26.88.
    view.onResize(720.0f, 1280.0f);
    ASSERT_EQ(view.uiUnit, 4.0f);
    std::vector<std::uint32_t> const px = screentest::drawView(view, 720, 1280, "chest_portrait.png");
    ASSERT_FALSE(px.empty());
    float const size = 2.1f * 12.8f;
    float const top = 287.856f;
    float const rowH = 83.2f;
    struct Row {
        char const* label;
        char const* count;
        float x;
        std::uint32_t colour;
    };
    for (Row r : {Row{"🧪 Trank der Schnelligkeit", "×5", 30.0f, 0xffffffffu},
                  Row{"🧤 Hirschlederhandschuhe", "×12", 376.8f, 0xffebcd82u}}) {
        std::string const shown = shortened(r.label, 280.4f, size);
        EXPECT_NE(shown, r.label) << "too long for the row";
        EXPECT_EQ(shown.substr(shown.size() - 3), "…");
        int const x0 = static_cast<int>(r.x) + 4;
        int const x1 = static_cast<int>(r.x + 300.4f) - 2;
        inktest::expectText(px, 720, 1280, {shown, r.x + 10.0f, top + 0.42f * rowH, size, 0, r.colour},
                            {x0, static_cast<int>(top) + 3, x1, static_cast<int>(top + 0.5f * rowH)});
        inktest::expectText(px, 720, 1280, {r.count, r.x + 10.0f, top + 0.82f * rowH, 0.8f * size, 0, 0xffc8c878u},
                            {x0, static_cast<int>(top + 0.5f * rowH), x1, static_cast<int>(top + rowH) - 2});
    }
}

TEST_F(ChestScreenTest, ThePopupOffersTheAmountsThereAre) {
    struct Case {
        int count;
        std::vector<std::uint32_t> fills;  // of the buttons, left to right
    };
    for (Case const& c : {Case{3, {kOk, kOk, kCancel}}, Case{7, {kOk, kOk, kOk, kCancel}},
                          Case{10, {kOk, kOk, kOk, kOk, kCancel}}, Case{40, {kOk, kOk, kOk, kOk, kCancel}}}) {
        SCOPED_TRACE(c.count);
        player().inventory.clear();
        player().addItem(ItemType::WOOD, c.count);
        if (top() != "Chest") open();
        draw();
        tap(300.0f, rowTop(0) + 20.0f);
        std::vector<std::uint32_t> const px = draw(c.count == 10 ? "chest_popup.png" : nullptr);
        ASSERT_FALSE(px.empty());
        int const n = static_cast<int>(c.fills.size());
        std::vector<std::pair<float, float>> const buttons = popupButtons(n);
        for (int i = 0; i < n; ++i) {
            auto const [x, bw] = buttons[static_cast<std::size_t>(i)];
            EXPECT_EQ(at(px, x + 4.0f, kButtonTop + 4.0f), c.fills[static_cast<std::size_t>(i)]) << i;
            EXPECT_EQ(at(px, x + bw - 4.0f, kButtonTop + 48.0f), c.fills[static_cast<std::size_t>(i)]) << i;
            EXPECT_EQ(at(px, x - 4.0f, kButtonTop + 4.0f), kPopupFill) << i;
        }
        EXPECT_EQ(at(px, buttons.back().first + buttons.back().second + 4.0f, kButtonTop + 4.0f), kPopupFill);
        EXPECT_EQ(at(px, 640.0f, kButtonTop - 4.0f), kPopupFill);
        inktest::expectText(px, kW, kH,
                            {"🌲 Holz ×" + std::to_string(c.count) + " — in Kiste legen", kPopupX + 2 * kU,
                             kPopupY + 4.5f * kU, 2.25f * kU, 0, 0xffdcbe50u},
                            {132, 270, 1148, 378});
        // The veil lies over the panel round the box as it would over all.
        EXPECT_LE(gfxtest::channelDiff(at(px, 640.0f, 660.0f), gfxtest::over(0xa0000000u, kFill)), 1);
        EXPECT_LE(gfxtest::channelDiff(at(px, 300.0f, rowTop(0) + 4.0f), gfxtest::over(0xa0000000u, kLeftFill)), 1);
        tapPopupButton(n - 1, n);  // cancel
        EXPECT_EQ(player().itemCount(ItemType::WOOD), c.count);
        EXPECT_EQ(at(draw(), 300.0f, rowTop(0) + 4.0f), kLeftFill) << "closed";
    }
}

TEST_F(ChestScreenTest, PopupButtonsMoveTheirAmountSilently) {
    struct Case {
        char const* what;
        bool fromChest;
        int held, inChest;
        int button, buttons;
        int heldAfter, inChestAfter;  // -1: no chest entry
        char const* banner;
    };
    Case const cases[] = {
        {"×1 in", false, 12, -1, 0, 5, 11, 1, "🌲 ×1 in Kiste gelegt"},
        {"×5 in", false, 12, 3, 1, 5, 7, 8, "🌲 ×5 in Kiste gelegt"},
        {"×10 in", false, 12, 3, 2, 5, 2, 13, "🌲 ×10 in Kiste gelegt"},
        {"all in", false, 7, -1, 2, 4, 0, 7, "🌲 ×7 in Kiste gelegt"},
        {"×5 out", true, 0, 7, 1, 4, 5, 2, "🌲 ×5 aus Kiste genommen"},
        {"all out erases the entry", true, 1, 3, 1, 3, 4, -1, "🌲 ×3 aus Kiste genommen"},
        {"cancel", true, 1, 3, 2, 3, 1, 3, nullptr},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        player().inventory.clear();
        if (c.held > 0) player().addItem(ItemType::WOOD, c.held);
        chest->storage.clear();
        if (c.inChest >= 0) chest->storage[ItemType::WOOD] = c.inChest;
        view.hud.reset();
        if (top() != "Chest") open();
        draw();
        game::SoundManagerProbe::silence(view.soundManager);
        tap(c.fromChest ? 900.0f : 300.0f, rowTop(0) + 20.0f);
        draw();
        tapPopupButton(c.button, c.buttons);
        EXPECT_EQ(player().itemCount(ItemType::WOOD), c.heldAfter);
        EXPECT_EQ(stored(ItemType::WOOD), c.inChestAfter);
        EXPECT_EQ(bannerTexts(), c.banner ? std::vector<std::string>{c.banner} : std::vector<std::string>{});
        EXPECT_TRUE(sounds().empty());
        std::vector<std::uint32_t> const px = draw();
        EXPECT_EQ(at(px, 900.0f, rowTop(0) + 4.0f), c.inChestAfter > 0 ? kRightFill : kFill);
        EXPECT_EQ(at(px, 300.0f, rowTop(0) + 4.0f), c.heldAfter > 0 ? kLeftFill : kFill) << "the popup is closed";
    }
}

TEST_F(ChestScreenTest, ThePopupKeepsItsCountAndMovesWhatIsLeft) {
    player().addItem(ItemType::WOOD, 10);
    open();
    tap(300.0f, rowTop(0) + 20.0f);
    draw();
    player().removeItem(ItemType::WOOD, 8);
    std::vector<std::uint32_t> const px = draw();
    inktest::expectText(px, kW, kH,
                        {"🌲 Holz ×10 — in Kiste legen", kPopupX + 2 * kU, kPopupY + 4.5f * kU, 2.25f * kU, 0,
                         0xffdcbe50u},
                        {132, 270, 1148, 378});
    tapPopupButton(1, 5);  // ×5
    EXPECT_EQ(player().itemCount(ItemType::WOOD), 0);
    EXPECT_EQ(stored(ItemType::WOOD), 2);

    // Nothing left to move: nothing changes and nothing is told.
    player().addItem(ItemType::WOOD, 3);
    draw();
    tap(300.0f, rowTop(0) + 20.0f);
    draw();
    player().removeItem(ItemType::WOOD, 3);
    view.hud.reset();
    draw();
    tapPopupButton(1, 3);  // Alles
    EXPECT_EQ(stored(ItemType::WOOD), 2);
    EXPECT_TRUE(view.hud.banners.empty());
}

TEST_F(ChestScreenTest, ThePopupClosesOnATapOutsideAndOnEscapeBeforeTheScreenDoes) {
    player().addItem(ItemType::WOOD, 10);
    open();
    game::SoundManagerProbe::silence(view.soundManager);
    auto popupShown = [&] { return at(draw(), 640.0f, kButtonTop - 4.0f) == kPopupFill; };
    tap(300.0f, rowTop(0) + 20.0f);
    ASSERT_TRUE(popupShown());
    tap(kPopupX + 100.0f, kPopupY + 60.0f);  // in the box, on no button
    EXPECT_TRUE(popupShown());
    touch(input::kActionDown, 60.0f, 600.0f);  // only a release acts
    touch(input::kActionMove, 60.0f, 500.0f);
    EXPECT_TRUE(popupShown());
    touch(input::kActionUp, 60.0f, 600.0f);  // outside the box
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(player().itemCount(ItemType::WOOD), 10);

    tap(300.0f, rowTop(0) + 20.0f);
    ASSERT_TRUE(popupShown());
    EXPECT_FALSE(view.onKeyDown(input::kKeyEnter));
    EXPECT_TRUE(view.onKeyDown(input::kKeyEscape));
    EXPECT_EQ(top(), "Chest");
    EXPECT_FALSE(popupShown());
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(view.onKeyDown(input::kKeyBack));
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
}

TEST_F(ChestScreenTest, TapsDragsAndThePanelButtons) {
    player().addItem(ItemType::WOOD, 10);
    open();
    auto popupShown = [&] { return at(draw(), 640.0f, kButtonTop - 4.0f) == kPopupFill; };
    float const y = rowTop(0) + 20.0f;
    // A release 18 px from its press is still a tap; 22 px is not.
    touch(input::kActionDown, 300.0f, y);
    touch(input::kActionUp, 300.0f, y + 18.0f);
    EXPECT_TRUE(popupShown());
    view.onKeyDown(input::kKeyEscape);
    touch(input::kActionDown, 300.0f, y + 22.0f);
    touch(input::kActionUp, 300.0f, y);
    EXPECT_FALSE(popupShown());
    // Past 4t the press drags, and the release presses nothing.
    touch(input::kActionDown, 300.0f, y);
    touch(input::kActionMove, 300.0f, y + 17.0f);
    touch(input::kActionMove, 300.0f, y);
    touch(input::kActionUp, 300.0f, y);
    EXPECT_FALSE(popupShown());
    touch(input::kActionDown, 1185.0f, 60.0f);
    touch(input::kActionMove, 1185.0f, 80.0f);
    touch(input::kActionUp, 1185.0f, 60.0f);
    EXPECT_EQ(top(), "Chest") << "the close button after a drag";

    // The close button's square is 39.744 wide at (1165.76, 40.32); the
    // move button ends 24.064 left of it.
    game::SoundManagerProbe::silence(view.soundManager);
    tap(1185.0f, 60.0f);
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    open();
    tap(1135.0f, 60.0f);
    EXPECT_EQ(top(), "Building") << "moving the chest";
}

// Twenty entries on the left (one each, so every popup offers ×1, Alles and
// Abbrechen) go 636.864 beyond the band; the chest's two fit.
struct ChestScrollTest : ChestScreenTest {
    std::vector<ItemType> order;  // the left column's items, top to bottom

    void SetUp() override {
        ChestScreenTest::SetUp();
        for (int t = 1; t <= 20; ++t) player().addItem(static_cast<ItemType>(t), 1);
        for (game::StockRow const& r : game::stockByName(player().inventory)) order.push_back(r.type);
        ASSERT_EQ(order.size(), 20u);
        chest->storage[ItemType::FLOUR] = 3;
        chest->storage[ItemType::WHEAT] = 4;
        open();
    }
    void drag(float x, std::vector<float> const& ys) {
        touch(input::kActionDown, x, ys.front());
        for (std::size_t i = 1; i < ys.size(); ++i) touch(input::kActionMove, x, ys[i]);
        touch(input::kActionUp, x, ys.back());
        draw();
    }
    // The left row under y at the given offset.
    ItemType expectedAt(float y, float offset) const {
        return order[static_cast<std::size_t>((y - kListTop + offset) / kStep)];
    }
};

TEST_F(ChestScrollTest, EachColumnDragsWithinItsOwnRange) {
    EXPECT_EQ(storeLeftRowAt(200.0f), expectedAt(200.0f, 0.0f));
    // 100 up: 10 px stays a press, the rest drags.
    drag(300.0f, {400.0f, 390.0f, 300.0f});
    EXPECT_EQ(storeLeftRowAt(200.0f), expectedAt(200.0f, 100.0f));
    // Far past the end stops at the last row, u above the band's end.
    drag(300.0f, {650.0f, 600.0f, 200.0f, 170.0f});
    drag(300.0f, {650.0f, 400.0f, 200.0f, 170.0f});
    EXPECT_EQ(storeLeftRowAt(670.0f), order.back());
    std::vector<std::uint32_t> px = draw();
    EXPECT_EQ(at(px, 600.0f, 672.0f), kLeftFill);
    EXPECT_EQ(at(px, 600.0f, 678.0f), kFill);

    // The chest's column fits: a drag leaves it where it is.
    drag(900.0f, {400.0f, 300.0f, 200.0f});
    px = draw();
    EXPECT_EQ(at(px, 900.0f, rowTop(0) + 4.0f), kRightFill);
    EXPECT_EQ(at(px, 900.0f, rowTop(0) - 4.0f), kFill);
    // And back down to the start on the left.
    drag(300.0f, {200.0f, 900.0f});
    drag(300.0f, {200.0f, 900.0f});
    EXPECT_EQ(storeLeftRowAt(200.0f), expectedAt(200.0f, 0.0f));
}

TEST_F(ChestScrollTest, AFlingGoesOnAfterTheReleaseWithinItsLimits) {
    struct Case {
        char const* what;
        std::vector<float> ys;  // the drag
        int updates;            // frames of 0.05 s afterwards
        float offset;           // where the list stops
    };
    Case const cases[] = {
        // 100 dragged, the last move 1 px: 30 px/s is below the fling.
        {"too slow to fling", {400.0f, 301.0f, 300.0f}, 10, 100.0f},
        // 200 dragged, the last move 200 px: 6000 px/s held to 3000, of
        // which one frame goes 150 further.
        {"held to 3000", {600.0f, 400.0f}, 1, 350.0f},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        drag(300.0f, c.ys);
        for (int i = 0; i < c.updates; ++i) view.update(0.05f);
        draw();
        EXPECT_EQ(storeLeftRowAt(200.0f), expectedAt(200.0f, c.offset));
        // Back to the top for the next case.
        drag(300.0f, {200.0f, 1000.0f});
        for (int i = 0; i < 40; ++i) view.update(0.05f);
    }
    // A hard fling towards the end stops at it.
    drag(300.0f, {600.0f, 500.0f, 300.0f});
    for (int i = 0; i < 60; ++i) view.update(0.05f);
    draw();
    EXPECT_EQ(storeLeftRowAt(670.0f), order.back());
}

// Until the next update takes the screen away, a chest gone leaves the
// frame alone and taps move nothing.
TEST_F(ChestScreenTest, AChestTakenAwayWhileOpenTakesTheScreenWithIt) {
    player().addItem(ItemType::WOOD, 10);
    open();
    sounds();
    tap(300.0f, rowTop(0) + 20.0f);
    draw();
    view.world->objects.remove(chest);
    chest = nullptr;
    std::vector<std::uint32_t> const px = draw();
    ASSERT_FALSE(px.empty());
    EXPECT_EQ(at(px, 300.0f, rowTop(0) + 4.0f), kFill);
    EXPECT_EQ(at(px, 640.0f, kButtonTop - 4.0f), kFill) << "no popup";
    tapPopupButton(0, 5);
    tap(300.0f, rowTop(0) + 20.0f);
    EXPECT_EQ(player().itemCount(ItemType::WOOD), 10);
    view.update(0.016f);
    EXPECT_EQ(top(), "Below");
    EXPECT_TRUE(sounds().empty()) << "silently";
}

}  // namespace
