// The splash screen: the title grows in over rising motes, bursts, and after
// 2.8 s (or at once after a tap or a key) gives way to the main menu.
#include "game/states/splash_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/rng.h"
#include "game/gui/fit_text.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/text.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr float kTwoPi = 6.28318530718f;

float uniform() { return core::rng().nextFloat(); }

// Born just below the bottom edge, they climb a few pixels and fall back.
constexpr RisingMoteKind kRising{1.5f, 2.5f, 20.0f, 30.0f, 60.0f, 3.0f, 3.0f, 6.0f};

// Adds kBurstMotes motes at the title's position without checking kMoteLimit. They still count
// towards it, so a burst can hold back the rising motes until enough have died.
void burst(std::vector<Mote>* motes, float w, float h, float t) {
    constexpr std::uint32_t kBurst[6] = {0xffff5050u, 0xffffb428u, 0xfffff03cu,
                                         0xff50dc50u, 0xff3cb4ffu, 0xffb450ffu};
    for (int i = 0; i < SplashTimeline::kBurstMotes; ++i) {
        // Even spacing: 24 motes stand 15 degrees apart, and only speed, size, life and colour are
        // random.
        float const angle = kTwoPi * static_cast<float>(i) / static_cast<float>(SplashTimeline::kBurstMotes);
        Mote m;
        float const speed = 80.0f + 120.0f * uniform();
        m.size = (1.5f + 3.0f * uniform()) * t;
        m.x = 0.5f * w;
        m.y = 0.42f * h;
        m.vx = std::cos(angle) * speed;
        // Screen y grows downwards, so the 40 lifts the whole ring: at speed 80 the mote aimed
        // straight up starts at -120, the one aimed straight down at 40.
        m.vy = std::sin(angle) * speed - 40.0f;
        m.life = 0.8f + 0.8f * uniform();
        m.maxLife = 1.6f;
        m.color = kBurst[core::rng().next() % 6u];
        motes->push_back(m);
    }
}

// Scales the alpha and puts it in the top byte, so rgb must leave that byte zero and the product
// must stay within 0 to 255. For example, 0.5 of 190 gives alpha 95.
std::uint32_t faded(float amount, int full, std::uint32_t rgb) {
    return static_cast<std::uint32_t>(static_cast<int>(static_cast<float>(full) * amount)) << 24 | rgb;
}

class SplashState : public GameState {
public:
    explicit SplashState(GameView& view) : view_(view) {}

    void onEnter() override { view_.soundManager.playMusic("title"); }

    void update(float dt) override {
        // Skipping also ends here, on the next update, so the input handlers never replace the
        // state themselves. Nothing in this object is touched after the replacement.
        if (!timeline_.update(dt, view_.viewWidth, view_.viewHeight, view_.uiUnit))
            view_.states.replace(makeMenuState(view_));
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        float const w = view_.viewWidth;
        float const h = view_.viewHeight;
        float const m = std::min(w, h);
        float const e = timeline_.elapsed;

        canvas.drawColor(0xff0a1908u);
        // Overlapping panes, so the middle ends up lightest.
        paint.style = gfx::Paint::Fill;
        paint.color = 0x0c286414u;
        // At a width of 1000 the side insets are 240, 160, 80 and 0 pixels, with half of each at
        // top and bottom.
        for (int n = 3; n >= 0; --n) {
            float const g = 0.08f * static_cast<float>(n) * w;
            canvas.drawRect(g, g / 2.0f, w - g, h - g / 2.0f, paint);
        }
        drawMotes(canvas, paint, timeline_.motes);

        float const scale = easeOutBack(e);
        if (scale > 0.01f) {
            // Full opacity comes at about 0.71 s; at 0.5 s the alpha is 178.
            int const titleAlpha = e < 0.0f ? 0 : static_cast<int>(255.0f * std::min(1.0f, 1.4f * e));
            float const size = 0.11f * m * scale;
            float const width = titleWidth(paint, size);
            // Right of the centre, so that badge and title together are centred.
            float const cx = 0.5f * w + 0.7f * size;
            drawTitle(canvas, paint, cx, 0.42f * h, size, e, titleAlpha, view_.uiUnit);
            // The badge's 1.2 sizes and the gap of 0.2 make 1.4, and half of that is the 0.7 in
            // cx, so these factors must change together.
            drawAppIconLeft(canvas, paint, cx - width / 2.0f - 0.2f * size, 0.42f * h - 0.35f * size, 1.2f * size,
                            static_cast<int>(255.0f * easeOut(e / 0.85f)));
        }

        paint.align = gfx::Paint::Center;
        // The input passes zero at 1.0 s, together with the burst, and reaches 1 at 1.7 s.
        float const maker = easeOut((e - 1.0f) / 0.7f);
        if (maker > 0.0f) {
            paint.textSize = 0.035f * m;
            paint.color = faded(maker, 190, 0xa08c55u);
            // The line rises into place from 0.07 m below its resting height; the text box follows
            // y.
            float const y = 0.55f * h + (1.0f - maker) * 0.07f * m;
            gfx::TextBox box(canvas, 0.0f, y - 0.05f * m, w, y + 0.02f * m);
            canvas.drawText("Corvane Software", 0.5f * w, y, paint);
        }
        // Runs from 1.8 s to 2.3 s, which leaves the hint half a second at full strength.
        float const hint = easeOut((e - 1.8f) * 2.0f);
        if (hint > 0.0f) {
            paint.textSize = 0.025f * m;
            paint.color = faded(hint, 100, 0x788c64u);
            std::string const skip = i18n::tr("splash.skip", "Zum Überspringen klicken");
            // Translations differ in length, so a long one is fitted to 96 % of the width.
            gui::scaleTextToWidth(paint, skip, 0.025f * m, 0.96f * w);
            gfx::TextBox box(canvas, 0.0f, 0.88f * h - 0.035f * m, w, 0.88f * h + 0.012f * m);
            canvas.drawText(skip, 0.5f * w, 0.88f * h, paint);
        }
        // The paint belongs to the caller, so the centring is undone.
        paint.align = gfx::Paint::Left;
    }

    bool onTouch(input::MotionEvent const& e) override {
        if (e.action == input::kActionDown) timeline_.skip();
        return true;
    }

    bool onKeyDown(int) override {
        timeline_.skip();
        return true;
    }

    char const* name() const override { return "Splash"; }

private:
    GameView& view_;
    SplashTimeline timeline_;
};

}  // namespace

bool SplashTimeline::update(float dt, float w, float h, float t) {
    elapsed += dt;
    if (elapsed >= kDuration) return false;
    // The timer is not reduced by the interval, and keeps growing while the
    // limit holds, so a mote follows at once when one dies.
    moteTimer += dt;
    // At 0.05 s a frame the timer passes the limit on the fourth frame, at 0.20, so motes come
    // every 0.20 s.
    if (moteTimer >= 0.18f && static_cast<int>(motes.size()) < kMoteLimit) {
        moteTimer = 0.0f;
        motes.push_back(risingMote(kRising, w, h, t));
    }
    // The time condition stays true after the first burst, so the flag keeps it to one.
    if (!burstDone && elapsed >= kBurstAt) {
        burstDone = true;
        burst(&motes, w, h, t);
    }
    updateMotes(&motes, dt);
    return true;
}

std::unique_ptr<GameState> makeSplashState(GameView& view) { return std::make_unique<SplashState>(view); }

}  // namespace game
