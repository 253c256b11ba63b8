// A whole panel built from the kit, as an inventory-like screen lays it out:
// measured, laid out, drawn into a bitmap, written as PNG and touched.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/gui/button.h"
#include "game/gui/chip_bar.h"
#include "game/gui/gui_test_env.h"
#include "game/gui/hotbar.h"
#include "game/gui/label.h"
#include "game/gui/scroll_grid.h"
#include "game/gui/view.h"
#include "game/items/item_type.h"
#include "gfx/input.h"
#include "support/temp_home.h"

namespace {

using namespace game::gui;
using game::ItemType;

// The screen size serves both as the layout box and as the bitmap size, so widget coordinates can
// be used directly as pixel positions.
constexpr int kW = 960;
constexpr int kH = 540;

// Owns the widget tree through root; the raw pointers are borrowed from it and live as long as it
// does. The callbacks capture this, so a Panel must stay where it was built. Each callback adds a
// line to journal, which lets a test check both which widget reacted and in what order.
struct Panel {
    Column root;
    Label* title = nullptr;
    ChipBar* chips = nullptr;
    ScrollGrid* grid = nullptr;
    Hotbar* hotbar = nullptr;
    Button* sort = nullptr;
    Button* drop = nullptr;
    Button* close = nullptr;
    std::vector<std::string> journal;

    Panel() {
        root.spacing = 6;
        title = root.add(std::make_unique<Label>("Rucksack"));
        title->color = 0xffdcbe50u;
        title->marginX = 10;
        chips = root.add(std::make_unique<ChipBar>());
        for (char const* name : {"Alle", "Werkzeug", "Saat", "Ernte", "Erz", "Holz", "Essen", "Edelsteine"})
            chips->chips.push_back({name, ""});
        chips->onSelect = [this](int i) { journal.push_back("chip " + std::to_string(i)); };
        grid = root.add(std::make_unique<ScrollGrid>());
        grid->marginX = 10;
        ItemType const kinds[] = {ItemType::WOOD,   ItemType::STONE,  ItemType::AXE,     ItemType::PICKAXE,
                                  ItemType::HOE,    ItemType::WHEAT,  ItemType::CARROT,  ItemType::POTATO,
                                  ItemType::FLOUR,  ItemType::BERRY,  ItemType::FLINT,   ItemType::PLANK,
                                  ItemType::COIN,   ItemType::HAY,    ItemType::ONION,   ItemType::GARLIC,
                                  ItemType::ACORN,  ItemType::FIBER,  ItemType::LEEK,    ItemType::CHOCOLATE};
        int n = 0;
        for (ItemType t : kinds) {
            ScrollGrid::Item it;
            it.icon = game::itemInfo(t).icon;
            it.text = game::itemInfo(t).nameDe;
            it.count = std::to_string(n * 3 + 1);
            it.fill = 0xff2a2214u;
            it.border = 0xff5a4a28u;
            // Marks the third item, which the drawing test looks up again as cellRects[2].
            it.selected = n == 2;
            grid->items.push_back(it);
            ++n;
        }
        grid->onItemTap = [this](int i) { journal.push_back("item " + std::to_string(i)); };
        hotbar = root.add(std::make_unique<Hotbar>());
        hotbar->marginX = 10;
        hotbar->activeSlot = 0;
        hotbar->selectedSlot = 3;
        hotbar->onSlotTap = [this](int i) { journal.push_back("slot " + std::to_string(i)); };
        hotbar->drawSlot = [](gfx::Canvas& c, gfx::Paint& p, float x, float y, float w, float h, int slot) {
            ItemType const inSlot[] = {ItemType::AXE, ItemType::HOE, ItemType::WATERING_CAN, ItemType::PICKAXE};
            // The bar calls this for all eight slots but inSlot has four entries, so this check
            // has to come before the lookup.
            if (slot >= 4) return;
            p.color = 0xffffffffu;
            p.textSize = 0.5f * h;
            p.align = gfx::Paint::Center;
            c.drawText(game::itemInfo(inSlot[slot]).icon, x + w / 2, y + 0.7f * h, p);
            p.align = gfx::Paint::Left;
        };
        auto* row = root.add(std::make_unique<Row>());
        row->spacing = 8;
        row->marginX = 10;
        // fixedSize runs along the parent's direction: here it is the row's height in the column,
        // while the 160 of the close button is a width in the row.
        row->fixedSize = 50;
        sort = row->add(std::make_unique<Button>("Sortieren"));
        sort->weight = 1;
        sort->onClick = [this] { journal.push_back("sort"); };
        drop = row->add(std::make_unique<Button>("Wegwerfen"));
        drop->weight = 1;
        drop->enabled = false;
        close = row->add(std::make_unique<Button>("Schließen"));
        close->fixedSize = 160;
        close->fillColor = 0xff78231cu;
        close->borderColor = 0xffb43228u;
        close->onClick = [this] { journal.push_back("close"); };
        root.add(std::make_unique<Spacer>(4, 0));
    }

    // measure has to come first, since it sets the fixedSize and weight values that layout uses to
    // divide the space. Call it again after any change to visibility or sizes.
    void arrange(game::UiScale const& ui) {
        root.measure(ui, kW, kH);
        root.layout(0, 0, kW, kH);
    }
    bool touch(int action, float x, float y) { return root.onTouch(input::MotionEvent(action, x, y)); }
};

class GuiPanel : public ::testing::Test {
protected:
    guitest::Env env;
    game::UiScale ui{kW, kH, 4};  // u = 5.76
};

TEST_F(GuiPanel, LaysOutTheColumn) {
    Panel p;
    p.arrange(ui);
    float u = ui.unit;
    EXPECT_FLOAT_EQ(p.title->height, 4 * u);
    EXPECT_FLOAT_EQ(p.chips->height, ui.buttonHeight);
    // The chip bar starts below the title and one spacing: 23.04 + 6 = 29.04.
    EXPECT_FLOAT_EQ(p.chips->y, 4 * u + 6);
    // The grid was given no size of its own, so measure made it the child that takes the rest.
    EXPECT_FLOAT_EQ(p.grid->weight, 1);
    // Hotbar: slots of (940 - 3.5u) / 8 wide, at most 12 % of 540 high.
    EXPECT_FLOAT_EQ(p.hotbar->height, 0.12f * kH);
    // marginX is taken off both sides: 960 - 2 * 10 = 940.
    EXPECT_FLOAT_EQ(p.hotbar->x, 10);
    EXPECT_FLOAT_EQ(p.hotbar->width, 940);
    // The grid takes what is left; the spacer closes the column.
    float fixed = 4 * u + ui.buttonHeight + 0.12f * kH + 50 + 4;
    // Six children have five gaps of 6 between them.
    EXPECT_NEAR(p.grid->height, kH - fixed - 5 * 6, 1e-3);
    EXPECT_FLOAT_EQ(p.close->width, 160);
    // The close button's 160 and two gaps of 8 come off first; the two weighted buttons share the
    // remaining 764, so each gets 382.
    EXPECT_FLOAT_EQ(p.sort->width, (940 - 160 - 16) / 2.0f);
    EXPECT_FLOAT_EQ(p.close->x + p.close->width, 950);
    // The spacer is 4 high, so its end must meet the bottom of the screen, with nothing lost or
    // overlapping.
    EXPECT_NEAR(p.root.children.back()->y + 4, kH, 1e-3);
}

TEST_F(GuiPanel, DrawsAndWritesAPng) {
    ASSERT_TRUE(env.ready());
    Panel p;
    p.arrange(ui);
    // A press on the close button that is still held shows darkened.
    EXPECT_TRUE(p.touch(0, p.close->x + 20, p.close->y + 20));
    auto draw = [&](gfx::Canvas& c, gfx::Paint& paint) { p.root.draw(c, paint, ui); };
    auto pic = guitest::draw(kW, kH, draw, 0xff140f08u, "panel.png");
    ASSERT_EQ(pic.px.size(), static_cast<std::size_t>(kW * kH));

    // Reads the pixel at a fraction of a widget's box. The buttons are sampled near the left and
    // upper side, at 0.05 and 0.2, to get the fill rather than the caption or border; for the sort
    // button that is about 19 px in.
    auto inside = [&](View const* v, float fx, float fy) {
        return pic.at(static_cast<int>(v->x + fx * v->width), static_cast<int>(v->y + fy * v->height));
    };
    EXPECT_TRUE(guitest::Picture::near(inside(p.sort, 0.05f, 0.2f), p.sort->fillColor));
    EXPECT_TRUE(guitest::Picture::near(inside(p.drop, 0.05f, 0.2f), p.drop->disabledFillColor));
    EXPECT_TRUE(guitest::Picture::near(inside(p.close, 0.05f, 0.2f), game::gui::pressedShade(p.close->fillColor)));
    // The title's margin of 10 leaves this corner uncovered, so the background shows.
    EXPECT_TRUE(guitest::Picture::near(pic.at(5, 5), 0xff140f08u));
    // The selected grid cell and the first chip.
    auto const& cell = p.grid->cellRects[2];
    EXPECT_TRUE(guitest::Picture::near(
        pic.at(static_cast<int>(cell.x + cell.w - 5), static_cast<int>(cell.y + cell.h / 2)), 0xff326432u));
    // No chip has been tapped, so the selected fill here shows that a new bar starts with its
    // first chip chosen.
    auto const& chip = p.chips->chipRects[0];
    EXPECT_TRUE(
        guitest::Picture::near(pic.at(static_cast<int>(chip.x + 6), static_cast<int>(chip.y + 6)), p.chips->selectedFill));
    // The title in its colour on the left.
    EXPECT_GT(pic.count(10, 0, 200, static_cast<int>(p.title->height), 0xffdcbe50u, 24), 20);

    // The written file reads back with the same pixels.
    std::string path = testsupport::makeTempDir("panel") + "/panel.png";
    ASSERT_TRUE(pic.bitmap->writePng(path));
    // loadPng hands over ownership, and the unique_ptr frees the bitmap.
    std::unique_ptr<gfx::Bitmap> back(gfx::Bitmap::loadPng(path));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), kW);
    auto again = back->readPixels();
    // The loop below indexes both arrays by the size of again, so a mismatch has to end the test
    // here.
    ASSERT_EQ(again.size(), pic.px.size());
    int differing = 0;
    for (std::size_t i = 0; i < again.size(); ++i)
        if (!guitest::Picture::near(again[i], pic.px[i], 1)) ++differing;
    EXPECT_EQ(differing, 0);
}

// Buttons can be touched straight after layout, but slots, cells and chips are found through
// rectangles that exist only after a draw. That is why the panel is drawn before the first tap.
TEST_F(GuiPanel, TouchesReachTheRightWidget) {
    ASSERT_TRUE(env.ready());
    Panel p;
    p.arrange(ui);
    gfx::Canvas canvas(env.renderer, kW, kH);
    gfx::Paint paint;
    p.root.draw(canvas, paint, ui);

    // Press and release at the same point. The results are ignored on purpose, as the journal
    // shows who reacted.
    auto tap = [&](float x, float y) {
        p.touch(0, x, y);
        p.touch(1, x, y);
    };
    tap(p.sort->x + 5, p.sort->y + 5);
    tap(p.drop->x + 5, p.drop->y + 5);  // disabled: nobody takes it
    auto const& cell = p.grid->cellRects[4];
    tap(cell.x + 5, cell.y + 5);
    auto const& slot = p.hotbar->slotRects[6];
    tap(slot.x + 5, slot.y + 5);
    auto const& chip = p.chips->chipRects[2];
    tap(chip.x + 5, chip.y + 5);
    tap(p.close->x + 5, p.close->y + 5);
    EXPECT_EQ(p.journal, (std::vector<std::string>{"sort", "item 4", "slot 6", "chip 2", "close"}));

    // Hidden widgets give their room to the grid and take no touches.
    float gridBefore = p.grid->height;
    // The bar keeps its old slotRects and fixedSize while hidden; the lines below use both, the
    // first to aim the tap and the second for the height set free.
    p.hotbar->visible = false;
    p.arrange(ui);
    // The grid gains the bar's 64.8 and also the spacing of 6 that went with it, 70.8 in all.
    EXPECT_NEAR(p.grid->height, gridBefore + p.hotbar->fixedSize + 6, 1e-3);
    // Draws again so that the grid's cells match its new height before the tap.
    p.root.draw(canvas, paint, ui);
    p.journal.clear();
    tap(slot.x + 5, slot.y + 5);
    // The grid now covers this spot and may log an item, so only entries from a slot are ruled
    // out.
    for (std::string const& entry : p.journal) EXPECT_EQ(entry.rfind("slot", 0), std::string::npos) << entry;
}

}  // namespace
