// The main menu between games, over a slowly drifting piece of a generated
// world; and the process-wide quit request that its quit button, Escape and
// the play screen's confirmed quit set.
#include "game/states/menu_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/rng.h"
#include "core/version.h"
#include "game/banner_colours.h"
#include "game/gui/rect.h"
#include "game/states/logo_badge.h"
#include "game/states/states.h"
#include "game/view/boxed_line.h"
#include "game/view/game_view.h"
#include "game/view/hud_draw.h"
#include "game/view/world_draw.h"
#include "game/world/world.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// Stays set until clearQuitRequest(); setting it does not close anything by itself.
bool gQuitRequested = false;

constexpr float kTwoPi = 6.28318530718f;
constexpr int kBackdropTiles = 80;
constexpr int kMoteLimit = 25;
// In field order: sides of 1.2 to 3.2 units, up to 8 px/s to either side, 20 to 60 px/s upwards, 4
// to 7 seconds of life. The last value equals the longest life, so a mote's fade starts at full
// strength at most; one born with 4 seconds starts at alpha 83.
constexpr RisingMoteKind kRising{1.2f, 2.0f, 16.0f, 20.0f, 40.0f, 4.0f, 3.0f, 7.0f};

enum Action : int { kContinue = 0, kChooseSlot = 1, kSettings = 2, kQuit = 4 };

struct ButtonKind {
    char const* key;
    char const* fallback;
    char const* icon;
    int action;
    bool primary;
};

// The continue row comes first and only when a save exists.
constexpr ButtonKind kButtons[] = {
    {"menu.continue", "Weiterspielen", "▶", kContinue, true},
    {"menu.load_game", "Spielstand wählen", "💾", kChooseSlot, false},
    {"menu.settings", "Einstellungen", "⚙", kSettings, false},
    {"menu.quit", "Beenden", "✕", kQuit, false},
};

float uniform() { return core::rng().nextFloat(); }

// The parts are not masked: a value above 255 would spill into the neighbouring channel, so
// callers must keep within 0 to 255.
std::uint32_t rgb(int r, int g, int b) {
    return 0xff000000u | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 |
           static_cast<std::uint32_t>(b);
}

std::uint32_t withAlpha(int alpha, std::uint32_t colour) {
    return static_cast<std::uint32_t>(std::clamp(alpha, 0, 255)) << 24 | (colour & 0xffffffu);
}

// onEnter() picks the buttons, draw() gives each its box for the current frame, and onTouch()
// tests against those boxes and hands the action to run(). Since the boxes are rewritten with each
// frame, a button can be hit where it stands even while it is still sliding in.
class MenuState : public GameState {
public:
    struct Btn {
        char const* key;
        char const* fallback;
        char const* icon;
        int action;
        bool primary;
        gui::Rect box;  // as last drawn
    };

    // An empty banner means that the menu has nothing to say on entering.
    explicit MenuState(GameView& view, std::string banner = {}, std::uint32_t colour = 0)
        : view_(view), banner_(std::move(banner)), bannerColour_(colour) {}

    void onEnter() override {
        view_.soundManager.playMusic("title");
        // What the game left on its banner line stays with the game; the menu
        // shows only what is said to it.
        view_.hud.dropBanners();
        // Must come after dropBanners(), which would otherwise throw this message away too.
        if (!banner_.empty()) view_.hud.showBanner(banner_, bannerColour_);
        time_ = 0.0f;
        fade_ = 0.0f;
        pressed_ = -1;
        // Fixed for the menu's life: a save made or deleted on the slot screen
        // shows only in the next menu.
        buttons_.clear();
        // A negative slot means that there is no save. Without one the continue row is left out
        // and the slot choice becomes the first button, which is also the one Enter runs.
        bool const haveSave = view_.saveManager.mostRecentSlot() >= 0;
        for (ButtonKind const& kind : kButtons)
            if (kind.action != kContinue || haveSave)
                buttons_.push_back(Btn{kind.key, kind.fallback, kind.icon, kind.action, kind.primary, {}});
        // The backdrop is generated once and kept if the state is entered again; only the drift
        // gets a new course.
        if (!world_) world_ = makeMenuBackdrop(view_.viewWidth);
        drift_.redraw();
    }

    void update(float dt) override {
        // The play screen runs the banners while it is there.
        if (!isPlaying(view_)) view_.hud.advanceBanners(dt);
        time_ += dt;
        // Reaches 1 after about 0.45 seconds and stays there.
        fade_ = std::min(1.0f, fade_ + 2.2f * dt);
        if (world_) drift_.step(*world_, dt, view_.viewWidth, view_.viewHeight);
        moteTimer_ += dt;
        // At most one mote per update. The timer keeps running while the limit is reached, so the
        // next mote is born in the update after one has died, without another wait of a quarter
        // second.
        if (moteTimer_ >= 0.25f && static_cast<int>(motes_.size()) < kMoteLimit) {
            moteTimer_ = 0.0f;
            motes_.push_back(risingMote(kRising, view_.viewWidth, view_.viewHeight, view_.uiUnit));
        }
        updateMotes(&motes_, dt);
    }

    // Painted from back to front: the world, a dark film that keeps the text readable, the motes,
    // then title, badge, texts and buttons.
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        float const w = view_.viewWidth;
        float const h = view_.viewHeight;
        float const t = view_.uiUnit;
        float const m = std::min(w, h);

        if (world_) {
            // Clipped as on the play screen: the map runs on past the edges.
            canvas.save();
            canvas.clipRect(0.0f, 0.0f, w, h);
            drawWorld(*world_, WorldSight{drift_.camera}, canvas, paint);
            canvas.restore();
        } else
            canvas.drawColor(0xff0d1f0au);
        paint.style = gfx::Paint::Fill;
        paint.color = 0xc3050f05u;
        canvas.drawRect(0.0f, 0.0f, w, h, paint);
        drawMotes(canvas, paint, motes_);

        float const titleSize = 0.085f * m;
        float const titleW = titleWidth(paint, titleSize);
        // The title sits right of the middle to make room for the badge at its left.
        float const cx = 0.5f * w + 0.7f * titleSize;
        {
            // The letters of the name, their glow and outline bob within a
            // band of their own.
            float const pad = 0.3f * titleSize;
            // The 3 t above and below leave room for the bobbing, which is at most 2.5 t as
            // drawTitle() is given t as its bob. The inner braces end the box before the badge is
            // drawn.
            auto box = gui::textBox(canvas, {cx - titleW / 2.0f - pad, 0.22f * h - 1.2f * titleSize - 3.0f * t,
                                             titleW + 2.0f * pad, 1.6f * titleSize + 6.0f * t});
            drawTitle(canvas, paint, cx, 0.22f * h, titleSize, time_, 255, t);
        }
        // The badge is 1.2 title sizes wide, and its right edge ends up 0.44 title sizes before
        // the first letter: 0.2 from the x given here and 0.24 from the gap drawAppIconLeft()
        // keeps itself.
        drawAppIconLeft(canvas, paint, cx - titleW / 2.0f - 0.2f * titleSize, 0.22f * h - 0.35f * titleSize,
                        1.2f * titleSize, static_cast<int>(255.0f * fade_));

        int const a = std::clamp(static_cast<int>(255.0f * fade_), 0, 255);
        paint.align = gfx::Paint::Center;
        paint.textSize = 0.025f * m;
        paint.color = withAlpha(a, 0x967841u);
        float const floor = gui::smallestTextSize(UiScale(w, h, t));
        // One box for the tag line and both lines of the warning. It ends at 0.378 h + 0.01 m,
        // just below the baseline of the last of them.
        gui::Rect const lines{0.02f * w, 0.3f * h - 0.035f * m, 0.96f * w, 0.078f * h + 0.045f * m};
        boxed::paintLine(canvas, paint, lines, i18n::tr("menu.tagline", "Baue deine Farm von Grund auf"), 0.5f * w,
                         0.3f * h, floor);

        // Also decides where the buttons start: drawButtons() begins lower while the warning is
        // shown.
        bool const tampered = view_.saveManager.tampered();
        if (tampered) {
            paint.textSize = 0.02f * m;
            paint.color = withAlpha(a, 0xd2785au);
            boxed::paintLine(canvas, paint, lines, i18n::tr("save.unreadable", "⚠ Ein Spielstand ließ sich nicht lesen."),
                             0.5f * w, 0.345f * h, floor);
            paint.textSize = 0.016f * m;
            paint.color = withAlpha(static_cast<int>(200.0f * fade_), 0xaa8c78u);
            boxed::paintLine(canvas, paint, lines,
                             i18n::tr("save.unreadable_hint", "Er wurde beiseitegelegt, nicht gelöscht."), 0.5f * w,
                             0.378f * h, floor);
        }
        paint.align = gfx::Paint::Left;

        drawButtons(canvas, paint, tampered);

        // The footer keeps a readable size in small windows. For a view 720 high v is 12, with the
        // version's baseline at 705.6 and the upper line's at 687.
        float const v = std::max(12.0f, 0.014f * m);
        paint.align = gfx::Paint::Center;
        paint.color = 0xe6ffffffu;
        paint.textSize = std::max(11.0f, 0.013f * m);
        gui::Rect const footer{0.0f, h - 4.2f * v, w, 4.2f * v};
        boxed::paintLine(canvas, paint, footer, "By Orrin Pellam", 0.5f * w, h - 1.2f * v - 1.55f * v, 0.0f);
        paint.textSize = v;
        boxed::paintLine(canvas, paint, footer,
                         std::string("v") + core::kVersion + " · Build " + std::to_string(core::kBuild), 0.5f * w,
                         h - 1.2f * v, 0.0f);
        paint.align = gfx::Paint::Left;
        // Between games the menu runs the banner line, shown while no screen
        // it opened lies over it.
        if (!isPlaying(view_) && view_.states.top() == this) drawBanners(view_.hud, canvas, paint, w, t, {});
    }

    bool onTouch(input::MotionEvent const& e) override {
        float const x = e.x();
        float const y = e.y();
        // A press only remembers its button. The action runs on release, and only if the finger is
        // still on the same button; sliding off before letting go calls it off.
        if (e.action == input::kActionDown) {
            pressed_ = -1;
            for (std::size_t i = 0; i < buttons_.size(); ++i)
                if (buttons_[i].box.contains(x, y)) {
                    pressed_ = static_cast<int>(i);
                    break;
                }
        } else if (e.action == input::kActionUp) {
            int const down = pressed_;
            // Cleared before run(), so the button is not drawn as pressed when a screen opened by
            // it closes again. run() comes last, as it may replace all states, this one included.
            pressed_ = -1;
            if (down >= 0 && down < static_cast<int>(buttons_.size()) &&
                buttons_[static_cast<std::size_t>(down)].box.contains(x, y))
                run(buttons_[static_cast<std::size_t>(down)].action);
        }
        return true;
    }

    bool onKeyDown(int key) override {
        if (key == input::kKeyEscape) {
            requestQuit();
            return true;
        }
        // Enter takes the first row: continue when there is a save, otherwise the slot choice.
        if (key == input::kKeyEnter && !buttons_.empty()) {
            run(buttons_.front().action);
            return true;
        }
        return false;
    }

    char const* name() const override { return "Menu"; }

private:
    void drawButtons(gfx::Canvas& canvas, gfx::Paint& paint, bool tampered) {
        float const w = view_.viewWidth;
        float const h = view_.viewHeight;
        float const t = view_.uiUnit;
        float const m = std::min(w, h);
        float const bh = 0.072f * m;
        float const bw = std::min(0.6f * m, 0.38f * w);
        float const step = 1.28f * bh;
        // The gap after the last button does not count. Four buttons make 4.84 button heights,
        // which is about 0.35 of the view's shorter side.
        float const column = static_cast<float>(buttons_.size()) * step - 0.28f * bh;
        float top = (tampered ? 0.43f : 0.36f) * h;
        // On a short window the column moves up to end 8 t above the bottom,
        // but never above the tag line.
        if (top + column > h - 8.0f * t) top = std::max(h - 8.0f * t - column, 0.3f * h);
        // Swings between 0 and 1 and makes the primary button's green pulse.
        float const q = 0.5f * std::sin(3.2f * time_) + 0.5f;

        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            Btn const& button = buttons_[i];
            // A reference into the list, so that the position computed here is the one onTouch()
            // tests.
            gui::Rect& b = buttons_[i].box;
            bool const down = pressed_ == static_cast<int>(i);
            // Each button slides in from half a view to the right, a little
            // after the one above it.
            float const p = std::clamp((fade_ - 0.08f * static_cast<float>(i)) * 2.0f, 0.0f, 1.0f);
            // At p = 0 the offset is half the view's width. easeOutBack() dips below 0 first, so
            // the button backs off to about 0.55 w before it comes in.
            b = {(1.0f - easeOutBack(p)) * 0.5f * w + (w - bw) / 2.0f, top + static_cast<float>(i) * step, bw, bh};

            // Left unset on purpose of the branches below: each of them must assign all three
            // colours. The stroke has a default, which only the primary button replaces.
            std::uint32_t fill, border, text;
            float stroke = 1.5f * t;
            if (button.primary) {
                fill = down ? 0xff0f3c19u : rgb(0x19, static_cast<int>(80.0f * q) + 80, 0x28);
                // 155 q + 100 spans 100 to 255; the clamp keeps it inside its channel, as rgb()
                // does not mask.
                border = rgb(0x32, std::clamp(static_cast<int>(155.0f * q) + 100, 0, 255), 0x3c);
                text = down ? 0xff82e68cu : 0xffa5ffafu;
                stroke = 2.5f * t;
            } else if (button.action == kChooseSlot) {
                fill = down ? 0xff1c2a14u : 0xff283a20u;
                border = 0xff46823cu;
                text = down ? 0xffb9b9b9u : 0xffd7d7d7u;
            } else {
                fill = down ? 0xff23180cu : 0xff322212u;
                border = 0xff644a28u;
                text = down ? 0xff96845fu : 0xffbca57du;
            }
            paint.style = gfx::Paint::Fill;
            paint.color = fill;
            canvas.drawRect(b.x, b.y, b.x + bw, b.y + bh, paint);
            paint.style = gfx::Paint::Stroke;
            paint.strokeWidth = stroke;
            paint.color = border;
            canvas.drawRect(b.x, b.y, b.x + bw, b.y + bh, paint);
            paint.style = gfx::Paint::Fill;

            paint.color = text;
            paint.textSize = 0.42f * bh;
            paint.align = gfx::Paint::Left;
            auto box = gui::textBox(canvas, b);
            canvas.drawText(button.icon, b.x + 0.35f * bh, b.y + 0.66f * bh, paint);
            std::string const& label = i18n::tr(button.key, button.fallback);
            float const room = bw - 2.2f * bh;
            float const labelW = paint.measureText(label);
            // Long translations are shrunk to the room: 500 wide in 440 gives a factor of 0.88.
            // The icon is already drawn by then and keeps its size.
            if (labelW > room && room > 0.0f) paint.textSize *= room / labelW;
            paint.align = gfx::Paint::Center;
            canvas.drawText(label, b.x + 0.5f * bw + 0.2f * bh, b.y + 0.66f * bh, paint);
            paint.align = gfx::Paint::Left;
        }
    }

    void run(int action) {
        switch (action) {
        case kContinue:
            continueGame();
            break;
        case kChooseSlot:
            view_.states.push(makeSlotSelectState(view_, false));
            break;
        case kSettings:
            view_.states.push(makeSettingsState(view_));
            break;
        case kQuit:
            requestQuit();
            break;
        default:
            break;
        }
    }

    void continueGame() {
        // Asked again rather than remembered from onEnter(), because the save may have been
        // deleted on the slot screen while the button stayed.
        int const slot = view_.saveManager.mostRecentSlot();
        if (slot < 0) return;
        if (view_.loadSavedGame(slot)) {
            // Needs the world and player that loadSavedGame() has just put into the view, so it
            // cannot move ahead of the load. After replaceAll() the method returns without
            // touching the menu again.
            view_.achievements.retroCheck(*view_.world, *view_.player);
            view_.states.replaceAll(makePlayingState(view_));
            return;
        }
        // The menu stays over the game the view held.
        view_.hud.showBanner(i18n::tr("slots.load_failed", "Spielstand ließ sich nicht lesen."), kFailureColour);
    }

    GameView& view_;
    std::string const banner_;
    std::uint32_t const bannerColour_;
    // Filled in onEnter(); the index of a button here is what pressed_ holds.
    std::vector<Btn> buttons_;
    // Null until the first onEnter(); draw() then falls back to a plain colour and update() leaves
    // the drift alone.
    std::unique_ptr<World> world_;
    MenuDrift drift_;
    std::vector<Mote> motes_;
    float time_ = 0.0f;
    float fade_ = 0.0f;  // badge, tag line, warning and buttons, 0 to 1
    // Seconds since the last mote was born.
    float moteTimer_ = 0.0f;
    int pressed_ = -1;  // the button under the current touch
};

}  // namespace

std::unique_ptr<World> makeMenuBackdrop(float viewWidth) {
    // About 18 tiles fit across the view. A width of 1280 gives tiles of 71 px and a world 5680 px
    // wide, more than four views to drift over; the lower limit of 8 keeps the tile size usable in
    // tiny windows.
    int const tile = std::max(8, static_cast<int>(viewWidth / 18.0f));
    return std::make_unique<World>(kBackdropTiles, kBackdropTiles, tile);
}

// Chooses a course for the next 3 to 7 seconds, at 14 to 34 px/s in a random direction. The camera
// is left where it is, so a new course does not make the picture jump.
void MenuDrift::redraw() {
    timer = 0.0f;
    nextTurn = 3.0f + 4.0f * uniform();
    float const speed = 14.0f + 20.0f * uniform();
    float const angle = kTwoPi * uniform();
    vx = std::cos(angle) * speed;
    vy = std::sin(angle) * speed;
}

void MenuDrift::step(World const& world, float dt, float viewW, float viewH) {
    // The farthest the camera may go with the view still inside the world, 5680 - 1280 = 4400 in
    // the example of makeMenuBackdrop(). A world smaller than the view gives 0, which keeps the
    // range valid for the clamp and holds the camera at the edge.
    float const maxX = std::max(0.0f, static_cast<float>(world.width * world.tileSize) - viewW);
    float const maxY = std::max(0.0f, static_cast<float>(world.height * world.tileSize) - viewH);
    camera.x = std::clamp(camera.x + vx * dt, 0.0f, maxX);
    camera.y = std::clamp(camera.y + vy * dt, 0.0f, maxY);
    // Tested after the clamp, so reaching an edge turns the course back on that axis alone. A new
    // course that points outwards at an edge is turned round in the same way by the next step.
    if (camera.x <= 0.0f || camera.x >= maxX) vx = -vx;
    if (camera.y <= 0.0f || camera.y >= maxY) vy = -vy;
    timer += dt;
    if (timer >= nextTurn) redraw();
}

std::unique_ptr<GameState> makeMenuState(GameView& view) { return std::make_unique<MenuState>(view); }

// Same menu, but with a message that onEnter() puts on the banner line in the given colour.
std::unique_ptr<GameState> makeMenuStateTelling(GameView& view, std::string banner, std::uint32_t colour) {
    return std::make_unique<MenuState>(view, std::move(banner), colour);
}

// Reading the request does not clear it, so it can be asked repeatedly with the same answer.
bool menuQuitRequested() { return gQuitRequested; }

void requestQuit() { gQuitRequested = true; }

void clearQuitRequest() { gQuitRequested = false; }

}  // namespace game
