// The combat screen: one dice fight in a modal panel, with the two fighters,
// the enemy's sprite, the dice and blows in the middle arena, the log, the
// rising numbers, the four buttons and the end overlays. The fight's rules
// are the model's (combat_rules); the screen routes taps to them, plays what
// they return, and at the end runs exactly one outcome callback and takes
// itself off the stack. The enemies' sprites are combat_sprites'. The layout
// is the screen's own: drawing stores the button corners the taps are tested
// against (so the first tap acts only after the first frame) and the
// fighters' middles, where the fight's tags start rising.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/rng.h"
#include "core/strings.h"
#include "game/combat_rules.h"
#include "game/gui/fit_text.h"
#include "game/gui/text_box.h"
#include "game/max_health.h"
#include "game/states/combat_layout.h"
#include "game/states/combat_state.h"
#include "game/states/combat_sprites.h"
#include "game/states/panel_styles.h"
#include "game/states/requested_screen.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"
#include "game/view/paint_shapes.h"
#include "game/view/player_figure.h"
#include "gfx/color.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// The fade in drawMiddle divides by the same 1.2, written out there, so the two have to be changed
// together.
constexpr float kTextLife = 1.2f;   // seconds a floating text shows
// Over a full life of 1.2 seconds a text climbs about 72 pixels, whatever the size of the panel.
constexpr float kTextRise = 60.0f;  // pixels a second
// overBody gives the right colour only as long as this is the colour the panel's body is painted
// in.
constexpr std::uint32_t kBody = 0xff0f0c14u;

using combat_sprites::Look;
using combat_sprites::lookOf;

// A translucent fill laid on the panel's opaque body, as the one opaque
// colour it gives there: the software renderer blends every translucent
// pixel, and the fighters' boxes and the status box cover a third of the
// panel.
std::uint32_t overBody(std::uint32_t colour) {
    int const a = gfx::alphaOf(colour);
    // A weighted mean of source and body, where adding 127 rounds to the nearest value. For
    // 0x501e325a the alpha is 80, so red becomes (30 * 80 + 15 * 175 + 127) / 255 = 20.
    auto mix = [a](int s, int d) { return (s * a + d * (255 - a) + 127) / 255; };
    return gfx::rgb(mix(gfx::redOf(colour), gfx::redOf(kBody)), mix(gfx::greenOf(colour), gfx::greenOf(kBody)),
                    mix(gfx::blueOf(colour), gfx::blueOf(kBody)));
}


// Puts the style back to fill at the end, because the circles and other shapes drawn after it rely
// on that without setting it. The stroke width and the colour stay changed.
void line(gfx::Canvas& canvas, gfx::Paint& paint, float x0, float y0, float x1, float y1, std::uint32_t colour,
          float width) {
    paint.style = gfx::Paint::Stroke;
    paint.strokeWidth = width;
    paint.color = colour;
    canvas.drawLine(x0, y0, x1, y1, paint);
    paint.style = gfx::Paint::Fill;
}

// Sets everything the line depends on, so no caller inherits a size or style. Bold is switched off
// again afterwards, but the alignment stays, which is why draw() resets it at the end.
void text(gfx::Canvas& canvas, gfx::Paint& paint, std::string const& s, float x, float y, float size,
          std::uint32_t colour, int align = gfx::Paint::Center, bool bold = false) {
    paint.style = gfx::Paint::Fill;
    paint.textSize = size;
    paint.color = colour;
    paint.align = align;
    paint.bold = bold;
    canvas.drawText(s, x, y, paint);
    paint.bold = false;
}

// The same line drawn for its box (a card, a button, the arena): shrunk
// from size toward floor, then cut with "…", while it is wider than the box.
void text(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& box, std::string const& s, float x, float y,
          float size, float floor, std::uint32_t colour, int align = gfx::Paint::Center, bool bold = false) {
    // Kept in a variable so that the box still applies while the line is drawn below.
    auto guard = gui::textBox(canvas, box);
    // Has to be set before the fitting, since bold text has other widths than plain text.
    paint.bold = bold;
    // The line may fill 96 % of the box's width. On a small panel the readable floor can exceed
    // the wished size, and the smaller of the two is then used: a size of 8 with a floor of 9 is
    // fitted with a floor of 8.
    std::string const shown = gui::fitLabel(paint, s, size, 0.96f * box.w, std::min(size, floor));
    // Draws at the size the fitting left in the paint, not at the size asked for.
    text(canvas, paint, shown, x, y, paint.textSize, colour, align, bold);
}

// Runs one fight by passing time and taps to the combat rules and showing the state they leave
// behind. update() and onTouch() change the fight and then collect its tags; draw() only reads the
// fight, but writes the button corners and anchors into the layout that taps and tags use. The
// fight's end is handled in update() alone, through end(), and from then on neither update() nor
// onTouch() touches the fight.
class CombatState : public GameState, public CombatScreen {
public:
    // The parameter has been moved from by the time the fight is built, so the fight reads the
    // member setup_ instead.
    CombatState(GameView& view, CombatSetup setup)
        : setup_(std::move(setup)),
          fight_(newCombat(setup_.enemyName, setup_.maxHp, setup_.damage, setup_.color, setup_.type, setup_.level,
                           setup_.enemyFirst)),
          view_(view),
          panel_(view, panelStyle(PanelStyle::Combat)) {}

    char const* name() const override { return "Combat"; }

    // Tags that the start of the fight leaves behind are collected at once, so the first update()
    // finds only those of its own step.
    void onEnter() override {
        panel_.playOpenSound();
        beginCombat(view_, fight_);
        takeCombatTags(layout_, fight_);
    }

    void update(float dt) override {
        // After the end no step may run, or a finished fight could call its callback a second
        // time.
        if (ended_) return;
        // Older texts age before the new tags are taken in, so a fresh text keeps its full life in
        // its first frame.
        ageCombatTexts(layout_, dt);
        RuleOutcome const outcome = stepCombat(view_, core::rng(), fight_, dt);
        takeCombatTags(layout_, fight_);
        playOutcomeSounds(view_, outcome);
        // Comes last, because end() takes this screen off the stack.
        if (outcome.finished) end();
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        float const top = panel_.drawPanel(canvas, paint);
        // Without a player only the empty panel is shown. The drawing below dereferences the
        // player without asking again, so this test has to stay ahead of it.
        if (!view_.player) return;
        float const px = panel_.x, py = panel_.y, pw = panel_.w, ph = panel_.h;
        // One unit is a hundredth of the panel's shorter side; nearly all sizes on this screen are
        // multiples of it.
        float const u = std::min(pw, ph) / 100.0f;
        // Covers both the clip and the shake, which are undone together by restoreToCount below.
        int const saved = canvas.save();
        // A shaken frame never spills over the border.
        float const b = std::ceil(panel_.ui.borderWidth);
        // Set before the shake moves the canvas, so the clip stays still while the contents move.
        canvas.clipRect(px + b, py + b, px + pw - b, py + ph - b);
        if (fight_.shakeTimer > 0.0f) {
            // Shifts the picture by up to 1.5 units sideways and half as much vertically, anew on
            // each frame. The stored button corners do not include the shift, so the touch areas
            // hold still.
            float const dx = (core::rng().nextFloat() - 0.5f) * 3.0f * u;
            canvas.translate(dx, dx / 2.0f);
        }
        float const y0 = top + u;
        float const bottom = panel_.portrait ? drawPortraitFighters(canvas, paint, px, pw, y0, u)
                                             : drawLandscapeFighters(canvas, paint, px, pw, y0, u);
        // Needs the fighters' lower edge as its own top, so it follows them. The end overlay comes
        // after the buttons because its veil has to cover them too.
        drawMiddle(canvas, paint, px, py, pw, ph, bottom, u);
        drawButtons(canvas, paint, px, py, pw, ph, u);
        drawEndOverlay(canvas, paint, px, py, pw, ph, u);
        canvas.restoreToCount(saved);
        // The texts leave their own alignment in the shared paint, so it is set back to left for
        // whatever is drawn next.
        paint.align = gfx::Paint::Left;
    }

    // Returns true on every path, so the screen claims each touch, also those beside the panel and
    // those after the fight has ended.
    bool onTouch(input::MotionEvent const& event) override {
        if (event.action != input::kActionDown || ended_) return true;
        // A tap that cuts a roll short is used up by that and does not also press the button under
        // it.
        if (skipCombatRoll(fight_)) return true;
        // A tap beside the buttons is passed on as None; whether a choice counts at this moment is
        // left to the rules.
        CombatChoice const choice = combatButtonAt(layout_, event.x(), event.y());
        RuleOutcome const outcome = chooseCombat(view_, core::rng(), fight_, choice);
        takeCombatTags(layout_, fight_);
        // Only the sounds of the outcome are used here. If the tap decides the fight, the screen
        // still closes through update().
        playOutcomeSounds(view_, outcome);
        return true;
    }

    CombatSetup const& setup() const override { return setup_; }
    // Hands out the running fight itself and no copy, so a change made through it takes effect at
    // the next step. The same goes for layout().
    Combat& fight() override { return fight_; }
    Combat const& fight() const override { return fight_; }
    CombatLayout& layout() override { return layout_; }
    CombatLayout const& layout() const override { return layout_; }

private:
    // Declared ahead of fight_, because members are initialised in the order of declaration and
    // fight_ is built from this one.
    CombatSetup const setup_;
    Combat fight_;
    CombatLayout layout_;

    // Exactly one callback, while this screen still stands; then it leaves
    // the stack wherever it is, so a game-over screen pushed over a lost
    // fight stays.
    void end() {
        // Set before the callback runs, so an update or a touch that reaches this screen meanwhile
        // does nothing.
        ended_ = true;
        // Fleeing is the default: any phase other than Won or Lost ends with onFlee.
        std::function<void()> const* callback = &setup_.onFlee;
        if (fight_.phase == CombatPhase::Won) callback = &setup_.onWin;
        if (fight_.phase == CombatPhase::Lost) callback = &setup_.onLose;
        // An empty std::function would throw when called, so a callback that was not given is
        // skipped. The call comes before the removal because the callback is stored inside this
        // object.
        if (*callback) (*callback)();
        view_.states.remove(this);
    }

    // Does not check for null; in draw() the test at the top covers the callers.
    Player& player() { return *view_.player; }

    std::string levelText(int level) const { return "Lv." + std::to_string(level); }
    // The smallest size a fitted line shrinks to: 9 px at 1280x720.
    float readable() const { return 0.0125f * std::min(view_.viewWidth, view_.viewHeight); }
    std::string weaponText() const {
        return fight_.weapon == kNoItem ? i18n::tr("combat.no_weapon_short", "Keine Waffe") : itemName(fight_.weapon);
    }
    // Only choice 0, the one the arena shows as a strike, makes the sprite tremble. In 0.8 seconds
    // the sine passes through 20 radians, a little over three swings, each up to one unit wide to
    // either side.
    float enemyShake(float u) const {
        if (fight_.phase != CombatPhase::EnemyAction || fight_.enemyChoice != 0) return 0.0f;
        return std::sin(fight_.actionTimer / 0.8f * 20.0f) * u;
    }
    // The player faces the enemy, on the right.
    void drawFigure(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float u) {
        // A copy, so turning the figure to the right here leaves the player's own facing as it
        // was.
        PlayerPose pose = poseOf(player());
        pose.facing = FaceDir::RIGHT;
        drawPlayer(player(), pose, view_.healFlashRise, canvas, paint, x,
                   y + std::sin(2.5f * fight_.animTime) * 0.3f * u, 0.72f * u);
    }

    // Returns the bottom of the fighters.
    float drawLandscapeFighters(gfx::Canvas& canvas, gfx::Paint& paint, float px, float pw, float y0, float u) {
        // The two cards leave "VS" room between them, a unit on each side.
        paint.textSize = 3.5f * u;
        // Together with the size above this is how "VS" is drawn further down; measured in another
        // size or weight, the gap would not fit it.
        paint.bold = false;
        float const gap = std::max(1.5f * u, paint.measureText("VS") + 2.0f * u);
        // With u = 1, pw = 160 and a "VS" 5 wide the gap is 7 and each card 75. The cards then
        // span 1.5 to 76.5 and 83.5 to 158.5, which leaves 1.5 at either border.
        float const w = (pw - 3.0f * u - gap) / 2.0f;
        // Deep enough for the weapon or hint line under the health bar.
        float const h = 19.5f * u;
        float const pl = px + 1.5f * u;
        float const el = pl + w + gap;
        // The fills go through overBody and are opaque, while the outlines stay translucent and
        // blend over both fill and body.
        shapes::fillBox(canvas, paint, overBody(0x501e325au), pl, y0, pl + w, y0 + h);
        shapes::outlineBox(canvas, paint, 0x643c64b4u, 0.3f * u, pl, y0, pl + w, y0 + h);
        shapes::fillBox(canvas, paint, overBody(0x505a1e1eu), el, y0, el + w, y0 + h);
        shapes::outlineBox(canvas, paint, 0x64b43c3cu, 0.3f * u, el, y0, el + w, y0 + h);
        gui::reportControl(canvas, {pl, y0, w, h});
        gui::reportControl(canvas, {el, y0, w, h});
        float const cx = pl + w / 2.0f;
        float const ex = el + w / 2.0f;
        Player& p = player();

        // From the top: the figure (feet at most 11u down), the name, the
        // level line, the health bar and the weapon, each clear of the next.
        drawFigure(canvas, paint, cx - 3.0f * u, y0 + 0.5f * u, 5.0f / 6.0f * u);
        // The middle of the card's top edge, stored anew on each frame, so new tags follow a
        // changed layout while texts already rising keep their path.
        layout_.playerAnchor = {cx, y0};
        labelLine(canvas, paint, i18n::tr("combat.player", "Spieler"), cx, y0 + 12.6f * u, 2.5f * u, 0xffc8d2e6u,
                  pl, y0 + 10.2f * u, pl + w, y0 + 13.25f * u);
        labelLine(canvas, paint, levelText(p.skills.level(SkillType::COMBAT)), cx, y0 + 14.5f * u, 1.8f * u,
                  0xff8cb4ffu, pl, y0 + 12.8f * u, pl + w, y0 + 14.95f * u);
        // The bar spans 14.9 to 16.5 units, and the weapon line's box starts at 16.6, just below
        // it.
        drawHpBar(canvas, paint, cx, y0 + 14.9f * u, 0.85f * w, 1.6f * u, u, p.health, maxHealth(p), true);
        text(canvas, paint, {pl, y0 + 16.6f * u, w, h - 16.6f * u}, weaponText(), cx, y0 + 18.5f * u, 1.8f * u,
             readable(), 0xffb4a078u);

        // The bobbing of the whole sprite runs on the enemy's own timer; the movements inside a
        // sprite use animTime.
        float const bob = std::sin(2.0f * fight_.enemyAnimTime) * 0.2f * u;
        drawEnemySprite(canvas, paint, ex + enemyShake(u), y0 + 0.5f * u + bob, 0.55f * u);
        layout_.enemyAnchor = {ex, y0};
        // The kind's table row supplies both the colour of the name and the hint that stands where
        // the player's card names the weapon.
        Look const& look = lookOf(fight_.type);
        float const nameY = y0 + 12.6f * u;
        labelLine(canvas, paint, fight_.enemyName, ex, nameY, 2.5f * u, look.nameColour,
                  el, y0 + 10.2f * u, el + w, y0 + 13.25f * u);
        labelLine(canvas, paint, levelText(fight_.level), ex, y0 + 14.5f * u, 1.8f * u, 0xffffffdcu,
                  el, y0 + 12.8f * u, el + w, y0 + 14.95f * u);
        float const barTop = y0 + 14.9f * u;
        drawHpBar(canvas, paint, ex, barTop, 0.85f * w, 1.6f * u, u, fight_.enemyHp, fight_.maxHp, false);
        text(canvas, paint, {el, y0 + 16.6f * u, w, h - 16.6f * u}, i18n::tr(look.hintKey, look.hint), ex,
             y0 + 18.5f * u, 1.8f * u, readable(), 0xffa08c78u);

        // The size is also the floor, so the letters are not shrunk; the gap was measured to hold
        // them.
        text(canvas, paint, {pl + w, y0, gap, h}, "VS", px + pw / 2.0f, y0 + 8.1f * u, 3.5f * u, 3.5f * u, 0xffc83c3cu);
        return y0 + h;
    }

    // Stacks the cards: the player's takes the first 14 units from y0, the enemy's runs from 19.5
    // to 33.5, and the 5.5 units between them hold "VS". The return value is the enemy card's
    // lower edge, where the arena begins.
    float drawPortraitFighters(gfx::Canvas& canvas, gfx::Paint& paint, float px, float pw, float y0, float u) {
        float const left = px + u;
        float const right = px + pw - u;
        float const rw = pw - 2.0f * u;
        float const h = 14.0f * u;
        float const er = y0 + 19.5f * u;
        shapes::fillBox(canvas, paint, overBody(0x501e325au), left, y0, right, y0 + h);
        shapes::outlineBox(canvas, paint, 0x643c64b4u, 0.4f * u, left, y0, right, y0 + h);
        shapes::fillBox(canvas, paint, overBody(0x505a1e1eu), left, er, right, er + h);
        shapes::outlineBox(canvas, paint, 0x64b43c3cu, 0.4f * u, left, er, right, er + h);
        gui::reportControl(canvas, {left, y0, rw, h});
        gui::reportControl(canvas, {left, er, rw, h});
        Player& p = player();

        drawFigure(canvas, paint, px + 3.45f * u, y0 + 1.6f * u, u);
        float const tx = px + 12.0f * u;
        gui::Rect const playerText{tx, y0, right - tx - u, h};
        text(canvas, paint, playerText,
             i18n::tr("combat.player", "Spieler") + " " + levelText(p.skills.level(SkillType::COMBAT)), tx,
             y0 + 4.0f * u, 3.5f * u, readable(), 0xffc8d2e6u, gfx::Paint::Left);
        float const barR = right - 2.0f * u;
        // drawHpBar wants the bar's middle and width, so the two edges tx and barR are converted
        // here.
        drawHpBar(canvas, paint, (tx + barR) / 2.0f, y0 + 5.5f * u, barR - tx, 2.8f * u, u, p.health, maxHealth(p),
                  true);
        text(canvas, paint, playerText, weaponText(), tx, y0 + 12.0f * u, 2.8f * u, readable(), 0xffb4a078u,
             gfx::Paint::Left);
        // The cards lie one above the other, so the anchors are set apart sideways, at 30 % and 70
        // % of the width, to keep the two fighters' rising texts from running into each other.
        layout_.playerAnchor = {left + 0.3f * rw, y0};

        float const mid = px + pw / 2.0f;
        float const vsY = y0 + 17.5f * u;
        // The two rules lie 2 units above the baseline, about half the height of the letters, and
        // stop 7 units from the middle to leave room for the word.
        line(canvas, paint, left, vsY - 2.0f * u, mid - 7.0f * u, vsY - 2.0f * u, 0x50c83c3cu, 0.4f * u);
        line(canvas, paint, mid + 7.0f * u, vsY - 2.0f * u, right, vsY - 2.0f * u, 0x50c83c3cu, 0.4f * u);
        text(canvas, paint, {left, vsY - 5.5f * u, rw, 7.0f * u}, "VS", mid, vsY, 5.0f * u, 5.0f * u, 0xffc83c3cu);

        float const bob = std::sin(2.0f * fight_.enemyAnimTime) * 0.3f * u;
        // An animal is 12 * 1.6 * 0.55 = 10.56 units wide here. Centred 5.3 units from the card's
        // right edge it just fits inside, and the enemy's text box below ends at 10.6 units to
        // clear it.
        drawEnemySprite(canvas, paint, right - 5.3f * u + enemyShake(u), er + 1.376f * u + bob, 0.55f * u);
        Look const& look = lookOf(fight_.type);
        float const ex = px + 3.0f * u;
        // Left of the enemy's figure.
        gui::Rect const enemyText{ex, er, right - 10.6f * u - ex, h};
        text(canvas, paint, enemyText, fight_.enemyName + " " + levelText(fight_.level), ex, er + 4.0f * u, 3.5f * u,
             readable(), look.nameColour, gfx::Paint::Left);
        // The bar stops 12 units from the edge, leaving a little more room than the text does,
        // since the sprite trembles sideways during a strike.
        float const ebarR = right - 12.0f * u;
        drawHpBar(canvas, paint, (ex + ebarR) / 2.0f, er + 5.5f * u, ebarR - ex, 2.8f * u, u, fight_.enemyHp,
                  fight_.maxHp, false);
        text(canvas, paint, enemyText, i18n::tr(look.hintKey, look.hint), ex, er + 11.5f * u, 2.2f * u, readable(),
             0xffa08c78u, gfx::Paint::Left);
        layout_.enemyAnchor = {left + 0.7f * rw, er};
        return er + h;
    }

    // A centred line in the area the card keeps for it.
    static void labelLine(gfx::Canvas& canvas, gfx::Paint& paint, std::string const& s, float cx, float baseline,
                          float size, std::uint32_t colour, float l, float t, float r, float b) {
        // The size is passed as the floor too, so a long name is not made smaller but cut with
        // "…".
        text(canvas, paint, {l, t, r - l, b - t}, s, cx, baseline, size, size, colour);
    }

    void drawHpBar(gfx::Canvas& canvas, gfx::Paint& paint, float cx, float y, float w, float h, float u, int hp,
                   int max, bool isPlayer) {
        float const l = cx - w / 2.0f;
        shapes::fillBox(canvas, paint, 0xff280f0fu, l, y, l + w, y + h);
        // A maximum below 1 counts as 1, which avoids a division by zero. Health below zero gives
        // an empty bar and health above the maximum a full one, while the numbers on the bar are
        // shown as they are.
        float const f = std::clamp(static_cast<float>(hp) / static_cast<float>(std::max(1, max)), 0.0f, 1.0f);
        std::uint32_t colour = 0;
        if (isPlayer)
            colour = f > 0.5f ? 0xff3cb43cu : f > 0.25f ? 0xffdcb41eu : 0xffc82828u;
        else
            colour = f > 0.5f ? 0xffc83228u : f > 0.25f ? 0xffdc821eu : 0xff641e1eu;
        if (f > 0.0f) shapes::fillBox(canvas, paint, colour, l, y, l + w * f, y + h);
        // The numbers stand a little taller than the bar they label.
        text(canvas, paint, {l, y - 0.5f * u, w, h + u}, std::to_string(hp) + "/" + std::to_string(max), cx, y + h - 0.2f * u, 1.6f * u,
             1.6f * u, 0xffffffffu);
    }

    // Fills the space between the fighters and the buttons. The box ends 21 units above the
    // panel's bottom and the buttons start at 17, so 4 units stay free. The status, the animation
    // and the log are drawn in that order and the rising texts last, over all of them.
    void drawMiddle(gfx::Canvas& canvas, gfx::Paint& paint, float px, float py, float pw, float ph, float fighters,
                    float u) {
        float const l = px + 2.0f * u;
        float const r = px + pw - 2.0f * u;
        float const t = fighters + u;
        float const b = py + ph - 21.0f * u;
        float const boxH = b - t;
        float const cx = px + pw / 2.0f;
        shapes::fillBox(canvas, paint, overBody(0x283c281eu), l, t, r, b);
        shapes::outlineBox(canvas, paint, 0x3c8c3c3cu, 0.4f * u, l, t, r, b);

        // Stays empty once the fight is won, lost or fled, and then no status line is drawn; the
        // end overlay speaks instead.
        std::string status;
        std::uint32_t colour = 0;
        switch (fight_.phase) {
        case CombatPhase::Choose:
            status = i18n::tr("combat.your_turn", "Dein Zug");
            colour = 0xff50dc50u;
            break;
        case CombatPhase::PlayerRoll:
            // While the die is still tumbling the text must not give the result away, so the
            // number appears only when rolling is over.
            status = fight_.rolling ? i18n::tr("combat.you_roll", "Du würfelst …")
                                   : i18n::tr("combat.your_roll", "Dein Wurf: {{a}}",
                                              {{"a", std::to_string(fight_.playerDice)}});
            colour = 0xffdcc850u;
            break;
        case CombatPhase::PlayerAction:
            status = "…";
            colour = 0xffdc5050u;
            break;
        case CombatPhase::EnemyRoll:
            status = fight_.rolling
                         ? i18n::tr("combat.enemy_rolls", "Gegner würfelt …")
                         : i18n::tr("combat.enemy_roll", "Gegner: {{a}}", {{"a", std::to_string(fight_.enemyDice)}});
            colour = 0xffdc6450u;
            break;
        // Deciding and acting show the same line, so the text does not flicker between the two
        // phases.
        case CombatPhase::EnemyDecide:
        case CombatPhase::EnemyAction:
            status = fight_.enemyName + " …";
            colour = 0xffdc5050u;
            break;
        default:
            break;
        }
        gui::Rect const arena{l, t, r - l, b - t};
        auto arenaBox = gui::textBox(canvas, arena);
        if (!status.empty()) text(canvas, paint, arena, status, cx, t + 4.5f * u, 3.5f * u, readable(), colour);

        // The animations centre on a point 40 % down the box, which leaves the lower part to the
        // log.
        drawArenaAnimations(canvas, paint, px, pw, cx, t + 0.4f * boxH, boxH, u);

        // The number of characters a log line may have, reckoned at 1.2 units each over 85 % of
        // the panel's width. A panel 160 units wide gives 113, and a very narrow one still gets
        // 15.
        int const n = std::max(15, static_cast<int>(pw * 0.85f / (1.2f * u)));
        // One opacity per line, the newest strongest. The four entries match the limit of 4 below,
        // so showing more lines needs more entries here.
        int const alphas[] = {150, 120, 90, 60};
        int const shown = static_cast<int>(std::min<std::size_t>(4, fight_.log.size()));
        for (int i = 0; i < shown; ++i) {
            // Counts back from the end of the log, so the newest entry stands at the bottom and
            // older ones above it. The index cannot run below zero because shown is at most the
            // log's size.
            std::string const& entry = fight_.log[fight_.log.size() - 1 - static_cast<std::size_t>(i)];
            text(canvas, paint, core::cutAfter(entry, n), cx, b - 1.5f * u - 4.8f * u * static_cast<float>(i), 3.8f * u,
                 gfx::withAlpha(0xd2d2beu, alphas[i]));
        }

        // The rising words start over the fighters' cards: the panel is theirs.
        auto floatBox = gui::textBox(canvas, {px, py, pw, ph});
        for (CombatLayout::FloatingText const& f : layout_.floatingTexts) {
            // Fades in step with the remaining life: 0.6 seconds left give 127. The clamp also
            // covers a life above 1.2.
            int const a = std::clamp(static_cast<int>(f.life / 1.2f * 255.0f), 0, 255);
            float const size = (f.bold ? 5.0f : 3.5f) * u;
            // The outline: the text in black shifted by half the 0.6u stroke
            // to each side, under the coloured text.
            float const o = 0.3f * u;
            for (float dx : {-o, o})
                for (float dy : {-o, o})
                    text(canvas, paint, f.text, f.x + dx, f.y + dy, size, gfx::withAlpha(0xff000000u, a),
                         gfx::Paint::Center, f.bold);
            text(canvas, paint, f.text, f.x, f.y, size, gfx::withAlpha(f.color, a), gfx::Paint::Center, f.bold);
        }
    }

    // Draws the moving part of the arena for the current phase, driven by the fight's timers, so
    // it keeps no state of its own. The player's strike runs from left to right and the enemy's
    // from right to left, matching the side each stands on. Phases after the fight draw nothing.
    void drawArenaAnimations(gfx::Canvas& canvas, gfx::Paint& paint, float panelX, float panelW, float cx, float cy,
                             float boxH, float u) {
        float const xL = panelX + 4.0f * u;
        float const xR = panelX + panelW - 4.0f * u;
        // Progress of the current blow from 0 to 1 over 0.8 seconds. A timer running on past that
        // is held at 1, where the slashes have faded out completely.
        float const t = std::clamp(fight_.actionTimer / 0.8f, 0.0f, 1.0f);
        (void)boxH;
        switch (fight_.phase) {
        case CombatPhase::Choose: {
            // The prompt breathes between an alpha of 32 and 80, so it stays fainter than the
            // status line.
            int const a = static_cast<int>((0.7f + 0.3f * std::sin(3.0f * fight_.animTime)) * 80.0f);
            text(canvas, paint, {panelX, cy - 4.0f * u, panelW, 8.0f * u}, i18n::tr("combat.choose", "Wähle eine Aktion"),
                 cx, cy + 1.4f * u, 4.0f * u, readable(), gfx::withAlpha(0x50c850u, a));
            break;
        }
        case CombatPhase::PlayerRoll:
        case CombatPhase::EnemyRoll:
            drawDie(canvas, paint, cx, cy, u);
            break;
        case CombatPhase::PlayerAction:
            if (fight_.action == CombatAction::Attack) {
                // Three parallel strokes travel together from the left edge to the right and fade
                // on the way; the third, brighter one lies between the other two and over them.
                float const x = xL + (xR - xL) * t;
                int const a = static_cast<int>((1.0f - t) * 255.0f);
                line(canvas, paint, x - 8.0f * u, cy - 5.0f * u, x, cy + 3.0f * u, gfx::withAlpha(0xffdc50u, a),
                     2.5f * u);
                line(canvas, paint, x - 6.0f * u, cy - 6.0f * u, x + 2.0f * u, cy + 2.0f * u,
                     gfx::withAlpha(0xffdc50u, a), 2.5f * u);
                line(canvas, paint, x - 7.0f * u, cy - 5.5f * u, x + u, cy + 2.5f * u,
                     gfx::withAlpha(0xfff078u, static_cast<int>((1.0f - t) * 200.0f)), 3.0f * u);
                if (t > 0.2f) {
                    int const sa = static_cast<int>((1.0f - t) * 220.0f);
                    for (int i = 0; i < 6; ++i) {
                        // The sparks get new places on each frame, which makes them flicker; their
                        // square of 8 units follows the slash.
                        float const sx = x + (core::rng().nextFloat() - 0.5f) * 8.0f * u;
                        float const sy = cy + (core::rng().nextFloat() - 0.5f) * 8.0f * u;
                        shapes::fillBox(canvas, paint, gfx::withAlpha(0xffffc8u, sa), sx, sy, sx + 0.6f * u, sy + 0.6f * u);
                    }
                }
                if (t > 0.7f) {
                    // The hit lights up only in the last stretch, rising from 0 at t = 0.7 to 180
                    // at t = 1, just as the slash arrives at the enemy's side.
                    int const fa = static_cast<int>((t - 0.7f) / 0.3f * 180.0f);
                    // Sets the colour alone and relies on the fill style that line() has restored.
                    paint.color = gfx::withAlpha(0xffc864u, fa);
                    canvas.drawCircle(xR, cy, 5.0f * u, paint);
                }
            } else if (fight_.action == CombatAction::Block) {
                // The shield pulses between 0.7 and 1 times its size while its alpha sinks from
                // 200 to 120; the word below it stays opaque.
                drawShield(canvas, paint, cx, cy, u * (0.85f + 0.15f * std::sin(14.0f * t)),
                           static_cast<int>((1.0f - 0.4f * t) * 200.0f), 0x3264c8u, 0xb4d2ffu);
                text(canvas, paint, i18n::tr("combat.block_tag", "BLOCK"), cx, cy + 9.0f * u, 5.0f * u,
                     gfx::withAlpha(0xdcf0ffu, 255));
            } else {
                // Every action other than Attack and Block comes here. The streaks move to the
                // left, each one lower, further back and fainter than the one before: at t = 0 the
                // first has an alpha of 220 and the eighth about 96.
                for (int i = 0; i < 8; ++i) {
                    float const f = static_cast<float>(i);
                    int const a = static_cast<int>((1.0f - t) * 220.0f * (1.0f - 0.08f * f));
                    float const y = cy - 6.0f * u + f * 1.6f * u;
                    float const x = xR - t * 20.0f * u - f * 2.0f * u;
                    line(canvas, paint, x - 10.0f * u, y, x, y, gfx::withAlpha(0xc8c8c8u, a), 0.4f * u);
                }
                // Dust along the ground: the puffs move left faster than the streaks, up to 30
                // units against 20, and grow as they fade.
                for (int i = 0; i < 5; ++i) {
                    float const f = static_cast<float>(i);
                    int const a = static_cast<int>((1.0f - t) * 220.0f * (1.0f - 0.15f * f));
                    paint.color = gfx::withAlpha(0xa09682u, a);
                    canvas.drawCircle(xR - t * 30.0f * u - f * 3.0f * u, cy + 6.0f * u, (1.0f + t + 0.3f * f) * u,
                                      paint);
                }
            }
            break;
        case CombatPhase::EnemyAction:
            // Choice 0 is the strike, the same value that makes the sprite tremble in
            // enemyShake(); any other choice shows the shield.
            if (fight_.enemyChoice == 0) {
                float const x = xR + (xL - xR) * t;
                int const a = static_cast<int>((1.0f - t) * 255.0f);
                for (int i = 0; i < 3; ++i) {
                    // Sets the three strokes 2.5 units apart, with the middle one on x.
                    float const o = (static_cast<float>(i) - 1.0f) * 2.5f * u;
                    line(canvas, paint, x + 4.0f * u + o, cy - 5.0f * u, x - 2.0f * u + o, cy + 5.0f * u,
                         gfx::withAlpha(0xffc850u, a), 2.5f * u);
                }
                if (t > 0.5f) {
                    // Unlike the player's sparks these grow stronger towards the end, from 0 at t
                    // = 0.5 to 255 at t = 1, since they stay at the player's side, where the blow
                    // lands.
                    int const sa = static_cast<int>((t - 0.5f) * 2.0f * 255.0f);
                    for (int i = 0; i < 5; ++i) {
                        float const sx = xL + (core::rng().nextFloat() - 0.5f) * 8.0f * u;
                        float const sy = cy + (core::rng().nextFloat() - 0.5f) * 8.0f * u;
                        shapes::fillBox(canvas, paint, gfx::withAlpha(0xffc83cu, sa), sx, sy, sx + 0.6f * u, sy + 0.6f * u);
                    }
                }
                if (t > 0.7f) {
                    // Reaches an alpha of only 60, a far weaker flash than the one for the
                    // player's hit.
                    paint.color = gfx::withAlpha(0xffb428u, static_cast<int>((t - 0.7f) / 0.3f * 60.0f));
                    canvas.drawCircle(xL, cy, 6.0f * u, paint);
                }
            } else {
                int const a = static_cast<int>((1.0f - 0.4f * t) * 180.0f);
                // Body and inner colour are the same, which tells drawShield to leave the inner
                // box out.
                drawShield(canvas, paint, cx, cy, u, a, 0x8c4628u, 0x8c4628u);
                text(canvas, paint, i18n::tr("combat.block_tag", "BLOCK"), cx, cy + 9.0f * u, 5.0f * u,
                     gfx::withAlpha(0xdca064u, 255));
            }
            break;
        default:
            break;
        }
    }

    // A shield 10 units wide at (cx, cy), s pixels a unit.
    void drawShield(gfx::Canvas& canvas, gfx::Paint& paint, float cx, float cy, float s, int alpha,
                    std::uint32_t body, std::uint32_t inner) {
        std::uint32_t const b = gfx::withAlpha(body, alpha);
        std::uint32_t const i = gfx::withAlpha(inner, alpha);
        // Three boxes of 10, 7 and 3 units in width, one below the other, give the tapering
        // outline. They touch without overlapping, so the translucent colour stays even.
        shapes::fillBox(canvas, paint, b, cx - 5.0f * s, cy - 6.0f * s, cx + 5.0f * s, cy + 2.0f * s);
        shapes::fillBox(canvas, paint, b, cx - 3.5f * s, cy + 2.0f * s, cx + 3.5f * s, cy + 4.5f * s);
        shapes::fillBox(canvas, paint, b, cx - 1.5f * s, cy + 4.5f * s, cx + 1.5f * s, cy + 6.0f * s);
        // In the body's own colour a second translucent box would still show as a denser patch, so
        // it is skipped.
        if (inner != body) shapes::fillBox(canvas, paint, i, cx - 3.0f * s, cy - 4.0f * s, cx + 3.0f * s, cy + 1.5f * s);
    }

    // Shows the fight's current face as a large number with pips in the corners. The offset for
    // the tumbling goes into x and y first, so the shadow, the face, the number and the pips all
    // move together.
    void drawDie(gfx::Canvas& canvas, gfx::Paint& paint, float cx, float cy, float u) {
        float x = cx;
        float y = cy;
        if (fight_.rolling) {
            // The two axes swing at different rates, so the die wanders about instead of sliding
            // along one line.
            x += 2.0f * u * std::sin(30.0f * fight_.diceTimer);
            y += 1.5f * u * std::cos(25.0f * fight_.diceTimer);
        }
        // Half the edge length, so the die is 14 units wide.
        float const h = 7.0f * u;
        shapes::fillBox(canvas, paint, 0x78000000u, x - h + u, y - h + u, x + h + u, y + h + u);
        shapes::fillBox(canvas, paint, 0xfff5f0e6u, x - h, y - h, x + h, y + h);
        shapes::outlineBox(canvas, paint, 0xff3c3228u, 0.5f * u, x - h, y - h, x + h, y + h);
        text(canvas, paint, {x - h, y - h, 2.0f * h, 2.0f * h}, std::to_string(fight_.diceFace), x, y + 3.0f * u,
             8.4f * u, 8.4f * u, 0xff1e1914u);
        auto pip = [&](float px, float py) {
            shapes::fillBox(canvas, paint, 0xffb43228u, px - 0.6f * u, py - 0.6f * u, px + 0.6f * u, py + 0.6f * u);
        };
        float const o = h - 2.0f * u;
        // The pips are only a hint and the number tells the exact face: 1 has none, 2 and 3 have
        // two on a diagonal, and 4 and above have all four corners.
        if (fight_.diceFace > 1) {
            pip(x - o, y - o);
            pip(x + o, y + o);
        }
        if (fight_.diceFace > 3) {
            pip(x + o, y - o);
            pip(x - o, y + o);
        }
        if (!fight_.rolling) {
            std::uint32_t const tint = fight_.playerDice == 6   ? 0x3cffd700u
                                       : fight_.playerDice == 5 ? 0x3c64c864u
                                       : fight_.playerDice == 1 ? 0x3cc83c28u
                                                               : 0x3cb4b4a0u;
            shapes::fillBox(canvas, paint, tint, x - h, y - h, x + h, y + h);
        }
    }

    // Places the four buttons and stores their corners and size for combatButtonAt(), so what is
    // drawn and what can be tapped come from the same numbers. This runs on each draw that has a
    // player, also while the buttons are greyed out.
    void drawButtons(gfx::Canvas& canvas, gfx::Paint& paint, float panelX, float panelY, float panelW, float panelH,
                     float u) {
        layout_.btnW = 0.22f * panelW;
        layout_.btnH = 12.0f * u;
        // Four buttons of 22 % leave 12 % for five equal gaps. On a panel 1000 wide a button is
        // 220 and a gap 24, so the left edges lie at 24, 268, 512 and 756.
        float const gap = (panelW - 4.0f * layout_.btnW) / 5.0f;
        float const top = panelY + panelH - 17.0f * u;
        layout_.attackBtn = {panelX + gap, top};
        layout_.blockBtn = {panelX + 2.0f * gap + layout_.btnW, top};
        layout_.healBtn = {panelX + 3.0f * gap + 2.0f * layout_.btnW, top};
        layout_.fleeBtn = {panelX + 4.0f * gap + 3.0f * layout_.btnW, top};

        // Governs attack, block and flee; healing follows the preview's own canHeal. The grey look
        // is only drawn: a tap on such a button still reaches the rules as its choice.
        bool const active = fight_.phase == CombatPhase::Choose;
        CombatPreview const p = combatPreview(fight_, player());
        // With food the label is its icon and the expected healing, such as +20~; without food it
        // is a dash.
        std::string const heal = p.food == kNoItem ? std::string("—")
                                                   : std::string(itemInfo(p.food).icon) + "+" +
                                                         std::to_string(p.heal) + "~";
        struct Button {
            CombatLayout::Point corner;
            std::string label;
            std::string numbers;
            bool on;
            std::uint32_t fillOn, fillOff, labelOn, labelOff;
        };
        Button const buttons[] = {
            {layout_.attackBtn, i18n::tr("combat.attack", "Angriff"),
             std::to_string(p.hit) + " % | +" + std::to_string(p.bonus), active, 0xffc8412du, 0xff502823u, 0xffffc8a0u,
             0xff78645au},
            {layout_.blockBtn, i18n::tr("combat.block", "Block"), std::to_string(p.block) + " %", active, 0xff2d5ab4u,
             0xff232d50u, 0xffa0c8ffu, 0xff5a6478u},
            {layout_.healBtn, i18n::tr("combat.heal", "Heilen"), heal, p.canHeal, 0xffb43282u, 0xff3c1e32u, 0xffffb4e6u,
             0xff64505au},
            {layout_.fleeBtn, i18n::tr("combat.flee", "Fliehen"), std::to_string(p.flee) + " %", active, 0xff2d9641u,
             0xff234628u, 0xffb4ffb4u, 0xff5a785au},
        };
        float const w = layout_.btnW;
        float const h = layout_.btnH;
        float const bevel = 0.5f * u;
        // The light strips at the top and left and the dark ones at the bottom and right make the
        // button look raised; a greyed one gets both at half strength. The left strip starts below
        // the top one and the right strip ends above the bottom one, so the translucent strips do
        // not double in those two corners.
        for (Button const& b : buttons) {
            float const l = b.corner.x;
            float const t = b.corner.y;
            shapes::fillBox(canvas, paint, b.on ? b.fillOn : b.fillOff, l, t, l + w, t + h);
            std::uint32_t const light = b.on ? 0x64ffffffu : 0x32ffffffu;
            std::uint32_t const dark = b.on ? 0x78000000u : 0x3c000000u;
            shapes::fillBox(canvas, paint, light, l, t, l + w, t + bevel);
            shapes::fillBox(canvas, paint, light, l, t + bevel, l + bevel, t + h);
            shapes::fillBox(canvas, paint, dark, l, t + h - bevel, l + w, t + h);
            shapes::fillBox(canvas, paint, dark, l + w - bevel, t, l + w, t + h - bevel);
            std::uint32_t const label = b.on ? b.labelOn : b.labelOff;
            gui::Rect const face{l, t, w, h};
            gui::reportControl(canvas, face);
            text(canvas, paint, face, b.label, l + w / 2.0f, t + 0.42f * h, 3.2f * u, readable(), label);
            // The numbers use the label's colour at lower opacity, so they step back behind the
            // name of the action.
            text(canvas, paint, face, b.numbers, l + w / 2.0f, t + 0.75f * h, 2.2f * u, readable(),
                 gfx::withAlpha(label, b.on ? 0xc8 : 0x64));
        }
    }

    // Lays the result over the whole panel once the fight is over and draws nothing in other
    // phases. The texts sit at fixed shares of the panel's height, so they do not depend on which
    // fighters' layout was used.
    void drawEndOverlay(gfx::Canvas& canvas, gfx::Paint& paint, float px, float py, float pw, float ph, float u) {
        float const cx = px + pw / 2.0f;
        auto panelBox = gui::textBox(canvas, {px, py, pw, ph});
        if (fight_.phase == CombatPhase::Won) {
            // The veil deepens over half a second: an endTimer of 0.25 gives 75, and from 0.5 on
            // it stays at 150.
            int const veil = static_cast<int>(std::min(150.0f, fight_.endTimer * 2.0f * 150.0f));
            shapes::fillBox(canvas, paint, gfx::withAlpha(0xff000000u, veil), px, py, px + pw, py + ph);
            // Runs between 0.6 and 1 and drives the size of the word as well as its opacity, so it
            // swells and brightens together.
            float const pulse = 0.8f + 0.2f * std::sin(6.0f * fight_.endTimer);
            std::string const win = i18n::tr("combat.win", "SIEG!");
            float const y = py + 0.45f * ph;
            // The same word in black, one unit to the right and down, drawn first so that it lies
            // behind as a shadow.
            text(canvas, paint, win, cx + u, y + u, 10.0f * u * pulse,
                 gfx::withAlpha(0xff000000u, static_cast<int>(pulse * 100.0f)), gfx::Paint::Center, true);
            text(canvas, paint, win, cx, y, 10.0f * u * pulse, gfx::withAlpha(0xffd700u, gfx::channel(pulse * 255.0f)),
                 gfx::Paint::Center, true);
            text(canvas, paint, i18n::tr("combat.defeated", "{{a}} besiegt!", {{"a", fight_.enemyName}}), cx,
                 py + 0.55f * ph, 3.0f * u, 0xffc8c8b4u);
        } else if (fight_.phase == CombatPhase::Lost) {
            // Fades in within the same half second as for a victory, but to a denser 180 and in
            // dark red.
            int const veil = static_cast<int>(std::min(180.0f, fight_.endTimer * 2.0f * 180.0f));
            shapes::fillBox(canvas, paint, gfx::withAlpha(0x280000u, veil), px, py, px + pw, py + ph);
            text(canvas, paint, i18n::tr("combat.lose", "NIEDERLAGE"), cx, py + 0.45f * ph, 9.0f * u, 0xdcc81e1eu,
                 gfx::Paint::Center, true);
            text(canvas, paint, i18n::tr("combat.lost_to", "{{a}} hat dich besiegt …", {{"a", fight_.enemyName}}), cx,
                 py + 0.55f * ph, 3.0f * u, 0xffc8a0a0u);
        } else if (fight_.phase == CombatPhase::Fled) {
            // A flight gets no veil, so the panel stays visible behind the word.
            text(canvas, paint, i18n::tr("combat.fled", "Geflohen!"), cx, py + 0.5f * ph, 8.0f * u, 0xa0b4dcb4u,
                 gfx::Paint::Center, true);
        }
    }

    void drawEnemySprite(gfx::Canvas& canvas, gfx::Paint& paint, float x, float y, float scale) {
        combat_sprites::drawEnemy(canvas, paint, fight_, x, y, scale);
    }

    GameView& view_;
    OverlayPanel panel_;
    // Set once by end() and never cleared; update() and onTouch() check it first.
    bool ended_ = false;
};

}  // namespace

// Packs the arguments into a CombatSetup, which the screen then owns along with the callbacks.
// Health and damage below 1 are raised to 1, so a bad value cannot start a fight with an enemy
// that has no health. Any of the callbacks may be empty, as end() tests the one it picks.
std::unique_ptr<GameState> makeCombatState(GameView& view, std::string const& enemyName, int maxHp, int damage,
                                           unsigned color, EnemyType type, int level, bool enemyFirst,
                                           std::function<void()> onWin, std::function<void()> onFlee,
                                           std::function<void()> onLose) {
    CombatSetup setup;
    setup.enemyName = enemyName;
    setup.maxHp = maxHp < 1 ? 1 : maxHp;
    setup.damage = damage < 1 ? 1 : damage;
    setup.color = color;
    setup.type = type;
    setup.level = level;
    setup.enemyFirst = enemyFirst;
    setup.onWin = std::move(onWin);
    setup.onFlee = std::move(onFlee);
    setup.onLose = std::move(onLose);
    return std::make_unique<CombatState>(view, std::move(setup));
}

CombatChoice combatButtonAt(CombatLayout const& layout, float x, float y) {
    // Written as a negated comparison so that a width that is not a number is turned away along
    // with zero and negative ones.
    if (!(layout.btnW > 0.0f)) return CombatChoice::None;
    struct Button {
        // Refers to the corners in the layout without copying them, which is fine as the table
        // lives only for this call.
        CombatLayout::Point const& corner;
        CombatChoice choice;
    };
    Button const buttons[] = {{layout.attackBtn, CombatChoice::Attack},
                              {layout.blockBtn, CombatChoice::Block},
                              {layout.healBtn, CombatChoice::Heal},
                              {layout.fleeBtn, CombatChoice::Flee}};
    // The corners come from the last draw, and the first button that contains the point wins.
    for (Button const& b : buttons)
        if (gui::Rect{b.corner.x, b.corner.y, layout.btnW, layout.btnH}.contains(x, y)) return b.choice;
    return CombatChoice::None;
}

// Has to run after each step that may add tags, or they would show up late. The texts are moved
// out of the tags and the list is then cleared, so each tag rises only once.
void takeCombatTags(CombatLayout& layout, Combat& fight) {
    for (CombatTag& tag : fight.tags) {
        CombatLayout::Point const& anchor = tag.overPlayer ? layout.playerAnchor : layout.enemyAnchor;
        // The jitter is taken as an offset from 10 pixels left of the anchor: a value of 4 puts
        // the text 6 pixels to the left, and 10 puts it on the anchor.
        float const x = tag.jittered ? anchor.x + tag.jitter - 10.0f : anchor.x;
        layout.floatingTexts.push_back({std::move(tag.text), tag.color, tag.bold, x, anchor.y, kTextLife});
    }
    fight.tags.clear();
}

// A step of 0.1 seconds lifts each text by 6 pixels and takes 0.1 from its life.
void ageCombatTexts(CombatLayout& layout, float dt) {
    for (CombatLayout::FloatingText& t : layout.floatingTexts) {
        t.life -= dt;
        t.y -= kTextRise * dt;
    }
    // Removes the spent texts only after the loop, so the list does not change while it is being
    // walked. A text whose life has just reached zero goes as well.
    std::erase_if(layout.floatingTexts, [](CombatLayout::FloatingText const& t) { return t.life <= 0.0f; });
}

}  // namespace game
