// The panel frame: geometry in landscape and portrait, the drawn frame read
// back from the software renderer, scrolling, and the touch rules of the
// close and move buttons with their sounds.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/states/requested_screen.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"
#include "game/gui/ui_scale.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "game/gui/gui_test_env.h"
#include "gfx/gfx_test_env.h"
#include "gfx/input.h"

namespace {

using game::OverlayPanel;

using guitest::Picture;

Picture render(int w, int h, std::uint32_t background, std::function<void(gfx::Canvas&, gfx::Paint&)> const& fn,
               std::string const& keepAs = "") {
    return guitest::draw(w, h, fn, background, keepAs);
}

std::uint32_t at(Picture const& pic, float x, float y) { return pic.at(static_cast<int>(x), static_cast<int>(y)); }

bool near(std::uint32_t p, std::uint32_t q, int tol = 3) { return gfxtest::channelDiff(p, q) <= tol; }

// Samples the effect voices would play right now; true when any is not silent.
bool soundPlaying(game::SoundManager& sound) {
    std::vector<int16_t> buf(512);
    sound.mix(buf.data(), static_cast<int>(buf.size()));
    for (int16_t s : buf)
        if (s != 0) return true;
    return false;
}

// A screen that is nothing but a panel, as the panel screens use it.
class PanelScreen : public game::GameState {
public:
    PanelScreen(game::GameView& view, OverlayPanel::Config config, game::WorldObject* object)
        : view(view), panel(view, std::move(config)), object(object) {}
    void update(float) override {}
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        panel.drawPanel(canvas, paint);
        panel.beginScroll(canvas);
        panel.endScroll(canvas, panel.y + panel.h + overhang);
    }
    bool onTouch(input::MotionEvent const& e) override { return game::handlePanelTouch(view, panel, e, object); }
    void onEnter() override { panel.playOpenSound(); }
    char const* name() const override { return "PanelScreen"; }

    game::GameView& view;
    OverlayPanel panel;
    game::WorldObject* object;
    float overhang = 0;  // how far the body reaches below the panel
};

class OverlayPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(env.renderer, nullptr);
        setView(1000, 600);
        view.uiUnit = 4.0f;
    }

    void setView(float w, float h) {
        view.viewWidth = w;
        view.viewHeight = h;
    }

    void layout(OverlayPanel& panel) {
        render(static_cast<int>(view.viewWidth), static_cast<int>(view.viewHeight), 0xff000000u,
               [&](gfx::Canvas& c, gfx::Paint& p) { panel.drawPanel(c, p); });
    }

    // Pushes a panel screen and lays it out; its body is `extra` pixels
    // taller than the panel.
    PanelScreen* pushScreen(OverlayPanel::Config config, float extra, game::WorldObject* object = nullptr) {
        auto owned = std::make_unique<PanelScreen>(view, std::move(config), object);
        PanelScreen* screen = owned.get();
        view.states.push(std::move(owned));
        screen->overhang = extra;
        render(static_cast<int>(view.viewWidth), static_cast<int>(view.viewHeight), 0xff000000u,
               [&](gfx::Canvas& c, gfx::Paint& p) { screen->draw(c, p); });
        return screen;
    }

    bool touch(int action, float x, float y) { return view.states.onTouch(input::MotionEvent(action, x, y)); }

    gfxtest::Env env;
    game::GameView view;
};

TEST_F(OverlayPanelTest, DefaultsAndStateBeforeTheFirstDraw) {
    OverlayPanel::Config config;
    EXPECT_FLOAT_EQ(config.widthFrac, 0.88f);
    EXPECT_FLOAT_EQ(config.widthFracPortrait, 0.96f);
    EXPECT_FLOAT_EQ(config.heightFrac, 0.92f);
    EXPECT_FLOAT_EQ(config.heightFracPortrait, -1.0f);
    EXPECT_FLOAT_EQ(config.topFrac, 0.04f);
    EXPECT_EQ(config.dimAlpha, 180);
    EXPECT_EQ(config.fillColor, 0xff140f08u);
    EXPECT_EQ(config.borderColor, 0xff8c6428u);
    EXPECT_TRUE(config.innerBorder);
    EXPECT_TRUE(config.showClose);
    EXPECT_FALSE(config.showMove);
    EXPECT_EQ(config.openSound, "");
    EXPECT_EQ(config.closeSound, "ui_close");
    EXPECT_FLOAT_EQ(config.shadow, 0.0f);
    EXPECT_FALSE(config.rawUnit);

    config.title = "Titel";
    config.subtitle = "Unterzeile";
    OverlayPanel panel(view, config);
    EXPECT_EQ(panel.title, "Titel");
    EXPECT_EQ(panel.subtitle, "Unterzeile");
    EXPECT_EQ(panel.closeSound, "ui_close");
    for (float v : {panel.x, panel.y, panel.w, panel.h, panel.closeX, panel.closeY, panel.closeSize, panel.moveX,
                    panel.moveY, panel.moveW, panel.moveH, panel.contentTop, panel.scrollOffset, panel.maxScroll})
        EXPECT_EQ(v, 0.0f);
    EXPECT_FALSE(panel.closePressed || panel.movePressed || panel.touchDown || panel.dragging || panel.scrolled);
    EXPECT_FLOAT_EQ(panel.ui.unit, 0.01f);  // the sizing of a 1 x 1 view
}

TEST_F(OverlayPanelTest, GeometryInLandscapeAndPortrait) {
    struct Case {
        char const* what;
        float W, H;
        float heightFrac, heightFracPortrait;
        bool center;
        float x, y, w, h, closeSize;
        bool narrow;
    };
    // Landscape 1000 x 600 has u = 6; portrait 600 x 1000 has u = 10.
    Case const cases[] = {
        {"default", 1000, 600, 0.92f, -1, false, 60, 24, 880, 552, 33.12f, false},
        {"0.35 becomes 0.63", 1000, 600, 0.35f, -1, false, 60, 24, 880, 378, 24, false},
        {"0.5 becomes 0.85", 1000, 600, 0.5f, -1, false, 60, 24, 880, 510, 30.6f, false},
        {"0.55 stays", 1000, 600, 0.55f, -1, false, 60, 24, 880, 330, 24, false},
        {"centred", 1000, 600, 0.5f, -1, true, 60, 45, 880, 510, 30.6f, false},
        {"portrait, no short-height rule", 600, 1000, 0.35f, -1, false, 12, 40, 576, 350, 40, true},
        {"portrait, own height", 600, 1000, 0.35f, 0.7f, false, 12, 40, 576, 700, 42, true},
        {"portrait, zero means landscape height", 600, 1000, 0.5f, 0, true, 12, 250, 576, 500, 40, true},
        {"capped at 7 u", 600, 1000, 0.35f, 1.5f, false, 12, 40, 576, 1500, 70, true},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        setView(c.W, c.H);
        OverlayPanel::Config config;
        config.heightFrac = c.heightFrac;
        config.heightFracPortrait = c.heightFracPortrait;
        config.centerVertically = c.center;
        OverlayPanel panel(view, config);
        layout(panel);
        EXPECT_NEAR(panel.x, c.x, 1e-3);
        EXPECT_NEAR(panel.y, c.y, 1e-3);
        EXPECT_NEAR(panel.w, c.w, 1e-3);
        EXPECT_NEAR(panel.h, c.h, 1e-3);
        EXPECT_NEAR(panel.closeSize, c.closeSize, 1e-3);
        EXPECT_NEAR(panel.widthUnit, c.w / 100, 1e-4);
        EXPECT_EQ(panel.portrait, c.W < c.H);
        EXPECT_EQ(panel.narrow, c.narrow);
    }
}

TEST_F(OverlayPanelTest, ButtonsTitleLinesAndTheUnit) {
    // 1000 x 600, u = 6, t = 4: border b = min(3, 6) = 3.
    OverlayPanel::Config config;
    config.showMove = true;
    OverlayPanel panel(view, config);
    layout(panel);
    EXPECT_NEAR(panel.closeX, 60 + 880 - 33.12f - 3 * 8.8f, 1e-3);
    EXPECT_NEAR(panel.closeY, 24 + 3 + 6, 1e-3);
    EXPECT_NEAR(panel.moveH, panel.closeSize, 1e-4);
    EXPECT_NEAR(panel.moveY, panel.closeY, 1e-4);
    EXPECT_NEAR(panel.moveX, panel.closeX - panel.moveW - 2 * 8.8f, 1e-3);
    EXPECT_GT(panel.moveW, 0.6f * panel.closeSize);  // the label's width and the padding
    // No title, no subtitle: the title line and the next one, 2.5 u each.
    EXPECT_NEAR(panel.contentTop, panel.closeY + panel.closeSize + 30, 1e-3);

    config.showClose = false;
    config.showMove = false;
    config.title = "Titel";
    config.subtitle = "Zweite Zeile";
    OverlayPanel bare(view, config);
    layout(bare);
    EXPECT_EQ(bare.closeX, 0.0f);
    EXPECT_NEAR(bare.contentTop, 24 + 3 + 6 + 15 + 15 + 15, 1e-3);

    // The player's size factor scales the unit, unless the panel asks for the raw unit.
    float const before = game::UiScale::globalScaleFactor;
    game::UiScale::globalScaleFactor = 0.75f;
    OverlayPanel scaled(view, OverlayPanel::Config{});
    layout(scaled);
    EXPECT_NEAR(scaled.ui.unit, 4.5f, 1e-4);
    EXPECT_NEAR(scaled.closeSize, 31.5f, 1e-3);  // 7 u is below 0.06 h here
    OverlayPanel::Config raw;
    raw.rawUnit = true;
    OverlayPanel unscaled(view, raw);
    layout(unscaled);
    EXPECT_NEAR(unscaled.ui.unit, 6.0f, 1e-4);
    EXPECT_NEAR(unscaled.closeSize, 33.12f, 1e-3);
    EXPECT_FLOAT_EQ(game::UiScale::globalScaleFactor, 0.75f);
    game::UiScale::globalScaleFactor = before;
}

TEST_F(OverlayPanelTest, DrawsVeilBodyBorderButtonsAndShadow) {
    // 400 x 300: u = 3, b = 1.5; panel (24, 12) 352 x 276.
    setView(400, 300);
    OverlayPanel::Config config;
    config.showMove = true;
    config.shadow = 2;  // 3 px
    config.title = "Truhe";
    OverlayPanel panel(view, config);
    gfx::Paint after;
    Picture pic = render(400, 300, 0xffffffffu, [&](gfx::Canvas& c, gfx::Paint& p) {
        p.align = gfx::Paint::Right;
        panel.drawPanel(c, p);
        after = p;
    }, "panel_frame.png");
    ASSERT_FALSE(pic.px.empty());
    ASSERT_NEAR(panel.x, 24, 1e-3);
    ASSERT_NEAR(panel.y, 12, 1e-3);

    EXPECT_TRUE(near(at(pic, 5, 5), 0xff4b4b4bu));               // black veil of alpha 180 over white
    EXPECT_TRUE(near(at(pic, 24 + 352 + 1, 12 + 276 + 1), 0xff333333u));  // shadow over the veil
    EXPECT_TRUE(near(at(pic, 24 + 352 + 1, 12 + 1), 0xff4b4b4bu));        // the shadow starts 3 px lower
    EXPECT_EQ(at(pic, 24, 150), 0xff8c6428u);                    // left border bar
    EXPECT_EQ(at(pic, 375, 150), 0xff8c6428u);                   // right border bar
    EXPECT_EQ(at(pic, 200, 12), 0xff8c6428u);                    // top border bar
    EXPECT_EQ(at(pic, 200, 287), 0xff8c6428u);                   // bottom border bar
    EXPECT_EQ(at(pic, 200, 250), 0xff140f08u);                   // body
    EXPECT_EQ(at(pic, panel.closeX + 1, panel.closeY + 1), 0xff78231cu);
    EXPECT_EQ(at(pic, panel.moveX + 1, panel.moveY + 1), 0xff1c4182u);
    // The white cross inside the close button, around its middle.
    int cross = 0;
    float crossX = 0, crossY = 0;
    for (int yy = static_cast<int>(panel.closeY); yy < static_cast<int>(panel.closeY + panel.closeSize); ++yy)
        for (int xx = static_cast<int>(panel.closeX); xx < static_cast<int>(panel.closeX + panel.closeSize); ++xx)
            if (near(at(pic, xx, yy), 0xffffffffu, 100)) {
                ++cross;
                crossX += static_cast<float>(xx) + 0.5f;
                crossY += static_cast<float>(yy) + 0.5f;
            }
    ASSERT_GT(cross, 4);
    EXPECT_NEAR(crossX / static_cast<float>(cross), panel.closeX + panel.closeSize / 2, 1.5);
    EXPECT_NEAR(crossY / static_cast<float>(cross), panel.closeY + panel.closeSize / 2, 3);
    // The title in its colour, left-aligned at x + 2 u.
    int titlePixels = 0;
    float titleLeft = 1e9f;
    float baseline = panel.closeY + panel.closeSize + 7.5f;
    for (int yy = static_cast<int>(baseline - 12); yy < static_cast<int>(baseline + 3); ++yy)
        for (int xx = 26; xx < 370; ++xx)
            if (near(at(pic, xx, yy), 0xffdcbe50u, 40)) {
                ++titlePixels;
                titleLeft = std::min(titleLeft, static_cast<float>(xx));
            }
    EXPECT_GT(titlePixels, 20);
    EXPECT_NEAR(titleLeft, 24 + 6, 3);
    EXPECT_EQ(after.align, gfx::Paint::Left);
    EXPECT_EQ(after.style, gfx::Paint::Fill);
    EXPECT_NEAR(after.textSize, 12, 1e-4);  // the title was the last text

    // Pressed buttons, a centred title and an outline on the edge.
    panel.closePressed = true;
    panel.movePressed = true;
    panel.centerTitle = true;
    panel.innerBorder = false;
    pic = render(400, 300, 0xffffffffu, [&](gfx::Canvas& c, gfx::Paint& p) { panel.drawPanel(c, p); });
    EXPECT_EQ(at(pic, panel.closeX + 1, panel.closeY + 1), 0xffb43228u);
    EXPECT_EQ(at(pic, panel.moveX + 1, panel.moveY + 1), 0xff285aaau);
    EXPECT_TRUE(near(at(pic, 24, 150), 0xff8c6428u, 60));  // the outline lies on the edge
    EXPECT_EQ(at(pic, 27, 150), 0xff140f08u);
    float sum = 0;
    int n = 0;
    for (int yy = static_cast<int>(baseline - 12); yy < static_cast<int>(baseline + 3); ++yy)
        for (int xx = 26; xx < 370; ++xx)
            if (near(at(pic, xx, yy), 0xffdcbe50u, 40)) {
                sum += static_cast<float>(xx);
                ++n;
            }
    ASSERT_GT(n, 20);
    EXPECT_NEAR(sum / static_cast<float>(n), 200, 8);
}

TEST_F(OverlayPanelTest, ScrollClipsShiftsAndClamps) {
    setView(400, 300);
    OverlayPanel panel(view, OverlayPanel::Config{});
    panel.scrollOffset = 20;
    Picture pic = render(400, 300, 0xffffffffu, [&](gfx::Canvas& c, gfx::Paint& p) {
        panel.drawPanel(c, p);
        int depth = c.depth();
        panel.beginScroll(c);
        p.color = 0xff00ff00u;
        c.drawRect(0, 0, 400, 300 + 20, p);  // everything, clipped to the body
        p.color = 0xffff0000u;
        c.drawRect(100, panel.contentTop + 50, 110, panel.contentTop + 60, p);  // a marker 20 px higher
        panel.endScroll(c, panel.y + panel.h + 100);
        EXPECT_EQ(c.depth(), depth);
    });
    float const clipTop = panel.contentTop - 7.5f;
    EXPECT_EQ(at(pic, 200, clipTop - 2), 0xff140f08u);
    EXPECT_EQ(at(pic, 200, clipTop + 2), 0xff00ff00u);
    EXPECT_TRUE(near(at(pic, 10, 150), 0xff4b4b4bu));  // the veil beside the panel
    EXPECT_NE(at(pic, 200, panel.y + panel.h + 2), 0xff00ff00u);
    EXPECT_EQ(at(pic, 105, panel.contentTop + 35), 0xffff0000u);
    EXPECT_NE(at(pic, 105, panel.contentTop + 55), 0xffff0000u);
    EXPECT_FLOAT_EQ(panel.maxScroll, 100);
    EXPECT_FLOAT_EQ(panel.scrollOffset, 20);

    // A body shorter than the panel cannot scroll; offsets out of range are pulled back.
    struct Case {
        float offset, bottomBelowPanel, maxScroll, after;
    };
    for (Case c : {Case{20, -50, 0, 0}, Case{-5, 100, 100, 0}, Case{150, 100, 100, 100}, Case{60, 100, 100, 60}}) {
        panel.scrollOffset = c.offset;
        render(400, 300, 0xff000000u, [&](gfx::Canvas& cv, gfx::Paint&) {
            panel.beginScroll(cv);
            panel.endScroll(cv, panel.y + panel.h + c.bottomBelowPanel);
        });
        EXPECT_FLOAT_EQ(panel.maxScroll, c.maxScroll);
        EXPECT_FLOAT_EQ(panel.scrollOffset, c.after);
    }
}

TEST_F(OverlayPanelTest, CloseFiresOnlyForAPressAndReleaseOnTheButton) {
    PanelScreen* screen = pushScreen(OverlayPanel::Config{}, 0);
    OverlayPanel& p = screen->panel;
    float const cx = p.closeX + p.closeSize / 2, cy = p.closeY + p.closeSize / 2;
    float const ox = p.x + p.w / 2, oy = p.y + p.h / 2;

    // Down on close, up outside: stays open; the release goes to the screen.
    EXPECT_TRUE(touch(0, cx, cy));
    EXPECT_TRUE(p.closePressed);
    EXPECT_FALSE(touch(1, ox, oy));
    EXPECT_FALSE(p.closePressed);
    // Down outside, up on close: stays open.
    EXPECT_TRUE(touch(0, ox, oy));
    EXPECT_FALSE(p.closePressed);
    EXPECT_FALSE(touch(1, cx, cy));
    ASSERT_EQ(view.states.top(), screen);
    // The edges of the square count.
    EXPECT_TRUE(touch(0, p.closeX, p.closeY));
    EXPECT_TRUE(p.closePressed);
    EXPECT_TRUE(touch(0, cx, cy));
    EXPECT_FALSE(soundPlaying(view.soundManager));
    EXPECT_TRUE(touch(1, p.closeX + p.closeSize, p.closeY + p.closeSize));
    EXPECT_TRUE(view.states.empty());
    EXPECT_TRUE(soundPlaying(view.soundManager));  // "ui_close"
}

TEST_F(OverlayPanelTest, TheReleaseOfTheOpeningTapIsSwallowed) {
    // Straight to the screen: the stack has a guard of its own for fresh screens.
    PanelScreen* screen = pushScreen(OverlayPanel::Config{}, 0);
    OverlayPanel& p = screen->panel;
    p.closePressed = true;  // even a stale press does not let it through
    EXPECT_TRUE(screen->onTouch(input::MotionEvent(1, p.closeX + 1, p.closeY + 1)));
    EXPECT_TRUE(screen->onTouch(input::MotionEvent(1, p.x + 10, p.y + p.h - 10)));
    EXPECT_EQ(view.states.top(), screen);
    EXPECT_FALSE(p.touchDown);
    // Other actions are taken and do nothing.
    EXPECT_TRUE(screen->onTouch(input::MotionEvent(5, p.closeX + 1, p.closeY + 1)));
    EXPECT_TRUE(screen->onTouch(input::MotionEvent(3, p.closeX + 1, p.closeY + 1)));
    EXPECT_EQ(view.states.top(), screen);
    // After a down, an up elsewhere is the screen's.
    EXPECT_TRUE(screen->onTouch(input::MotionEvent(0, p.x + 10, p.y + p.h - 10)));
    EXPECT_FALSE(screen->onTouch(input::MotionEvent(1, p.x + 10, p.y + p.h - 10)));
}

TEST_F(OverlayPanelTest, DragScrollsBeyondTwelvePixels) {
    PanelScreen* screen = pushScreen(OverlayPanel::Config{}, 100);
    OverlayPanel& p = screen->panel;
    ASSERT_FLOAT_EQ(p.maxScroll, 100);
    float const x = p.x + p.w / 2, y = p.y + p.h / 2;

    EXPECT_TRUE(touch(0, x, y));
    EXPECT_TRUE(touch(2, x, y - 12));
    EXPECT_FALSE(p.dragging);
    EXPECT_FLOAT_EQ(p.scrollOffset, 0);
    EXPECT_FALSE(touch(1, x, y - 12));  // still a tap: the screen's own hit tests take it

    EXPECT_TRUE(touch(0, x, y));
    EXPECT_TRUE(touch(2, x, y - 13));
    EXPECT_TRUE(p.dragging && p.scrolled);
    EXPECT_FLOAT_EQ(p.scrollOffset, 13);
    EXPECT_TRUE(touch(2, x, y - 5));  // once dragging, every move follows the pointer
    EXPECT_FLOAT_EQ(p.scrollOffset, 5);
    EXPECT_TRUE(touch(2, x, y - 400));
    EXPECT_FLOAT_EQ(p.scrollOffset, 100);
    EXPECT_TRUE(touch(1, x, y - 400));  // ends the drag, consumed
    EXPECT_FALSE(p.dragging || p.scrolled);

    // A new drag starts from the current offset.
    EXPECT_TRUE(touch(0, x, y));
    EXPECT_TRUE(touch(2, x, y + 30));
    EXPECT_FLOAT_EQ(p.scrollOffset, 70);
    EXPECT_TRUE(touch(2, x, y + 500));
    EXPECT_FLOAT_EQ(p.scrollOffset, 0);
    EXPECT_TRUE(touch(1, x, y + 500));
}

TEST_F(OverlayPanelTest, TheWheelScrollsTheBodyByTheListsStepWithinItsRange) {
    PanelScreen* screen = pushScreen(OverlayPanel::Config{}, 100);
    OverlayPanel& p = screen->panel;
    ASSERT_FLOAT_EQ(p.maxScroll, 100);
    struct Step {
        float amount;
        float offset;
    };
    for (Step s : {Step{-1, 48}, Step{-1, 96}, Step{-1, 100}, Step{0.5f, 76}, Step{3, 0}}) {
        p.onWheel(s.amount);
        EXPECT_FLOAT_EQ(p.scrollOffset, s.offset) << s.amount;
    }
}

TEST_F(OverlayPanelTest, AReleaseOnCloseAfterScrollingDoesNotClose) {
    PanelScreen* screen = pushScreen(OverlayPanel::Config{}, 100);
    OverlayPanel& p = screen->panel;
    float const cx = p.closeX + p.closeSize / 2, cy = p.closeY + p.closeSize / 2;
    EXPECT_TRUE(touch(0, cx, cy));
    EXPECT_TRUE(touch(2, cx, cy + 40));
    EXPECT_TRUE(p.scrolled);
    EXPECT_TRUE(touch(2, cx, cy));
    EXPECT_TRUE(touch(1, cx, cy));
    EXPECT_EQ(view.states.top(), screen);
    EXPECT_FALSE(soundPlaying(view.soundManager));
}

TEST_F(OverlayPanelTest, MoveOpensThePlacementScreenForTheObject) {
    game::WorldObject barn(game::ObjectType::COW_BARN, 10, 12);
    OverlayPanel::Config config;
    config.showMove = true;

    // Without an object the move button does nothing, even when shown and hit.
    PanelScreen* screen = pushScreen(config, 0, nullptr);
    OverlayPanel& p = screen->panel;
    ASSERT_GT(p.moveW, 0);
    float const mx = p.moveX + p.moveW / 2, my = p.moveY + p.moveH / 2;
    EXPECT_TRUE(touch(0, mx, my));
    EXPECT_TRUE(p.movePressed);
    EXPECT_FALSE(touch(1, mx, my));
    EXPECT_EQ(view.states.top(), screen);
    EXPECT_FALSE(p.handleMove(mx, my, nullptr));

    // With one: down outside and up on the button does not fire either.
    screen->object = &barn;
    EXPECT_TRUE(touch(0, p.x + 20, p.y + p.h - 20));
    EXPECT_FALSE(touch(1, mx, my));
    EXPECT_EQ(view.states.top(), screen);

    EXPECT_TRUE(touch(0, mx, my));
    EXPECT_TRUE(touch(1, mx, my));
    ASSERT_EQ(view.states.size(), 1);
    ASSERT_NE(view.states.top(), nullptr);
    EXPECT_STREQ(view.states.top()->name(), "Building");
    EXPECT_TRUE(soundPlaying(view.soundManager));  // the close sound
    view.states.flushDeleted();

    // Escape leaves the placement mode of a move without changing anything.
    EXPECT_TRUE(view.states.onKeyDown(input::kKeyEscape));
    EXPECT_TRUE(view.states.empty());
}

TEST_F(OverlayPanelTest, MoveButtonNeedsShowMove) {
    game::WorldObject well(game::ObjectType::WELL, 3, 3);
    OverlayPanel panel(view, OverlayPanel::Config{});
    layout(panel);
    panel.moveX = 0;
    panel.moveY = 0;
    panel.moveW = 50;
    panel.moveH = 50;
    panel.checkPressedDown(10, 10);
    EXPECT_FALSE(panel.movePressed);
    EXPECT_FALSE(panel.handleMove(10, 10, &well));
}

TEST_F(OverlayPanelTest, BeforeTheFirstDrawATapAtTheCornerHitsNeitherButton) {
    game::WorldObject well(game::ObjectType::WELL, 3, 3);
    OverlayPanel::Config config;
    config.showMove = true;
    auto owned = std::make_unique<PanelScreen>(view, config, &well);
    PanelScreen* screen = owned.get();
    view.states.push(std::move(owned));
    OverlayPanel& p = screen->panel;  // not drawn: both buttons are all zero

    p.checkPressedDown(0, 0);
    EXPECT_FALSE(p.closePressed);
    EXPECT_FALSE(p.movePressed);
    EXPECT_FALSE(p.handleClose(0, 0));
    EXPECT_FALSE(p.handleMove(0, 0, &well));
    EXPECT_EQ(view.states.top(), screen);
}

TEST_F(OverlayPanelTest, OpenAndCloseSounds) {
    ASSERT_TRUE(view.soundManager.hasOutput());
    OverlayPanel silent(view, OverlayPanel::Config{});
    silent.playOpenSound();
    EXPECT_FALSE(soundPlaying(view.soundManager));

    OverlayPanel::Config config;
    config.openSound = "ui_open";
    view.states.push(std::make_unique<PanelScreen>(view, config, nullptr));  // onEnter plays it
    EXPECT_TRUE(soundPlaying(view.soundManager));
    std::vector<int16_t> rest(game::SoundManager::kSampleRate);
    view.soundManager.mix(rest.data(), static_cast<int>(rest.size()));  // play it out
    ASSERT_FALSE(soundPlaying(view.soundManager));

    // A panel without a close sound closes quietly.
    config.openSound.clear();
    config.closeSound.clear();
    PanelScreen* quiet = pushScreen(config, 0);
    float const cx = quiet->panel.closeX + 1, cy = quiet->panel.closeY + 1;
    EXPECT_TRUE(touch(0, cx, cy));
    EXPECT_TRUE(touch(1, cx, cy));
    EXPECT_EQ(view.states.size(), 1);
    EXPECT_FALSE(soundPlaying(view.soundManager));
}

}  // namespace
