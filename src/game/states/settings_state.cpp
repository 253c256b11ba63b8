// The player's stored settings and the settings screen: four sliders, the
// day-night switch, the language row, deleting all saves and the close
// button. Whatever way the screen is left, the settings are stored.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/strings.h"
#include "game/banner_colours.h"
#include "game/gui/fit_text.h"
#include "game/gui/rect.h"
#include "game/gui/ui_scale.h"
#include "game/states/states.h"
#include "game/view/boxed_line.h"
#include "game/view/game_view.h"
#include "game/view/panel_screen.h"
#include "game/view/screen_close.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"
#include "platform/kv_store.h"
#include "platform/paths.h"

namespace game {

namespace {

// The range of the interface factor. The slider's middle gives exactly 1.0, and loadSettings
// clamps a stored factor into the same range.
constexpr float kMinScale = 0.75f;
constexpr float kMaxScale = 1.25f;
constexpr float kMinDayLength = 300.0f;   // 5 minutes
constexpr float kMaxDayLength = 5400.0f;  // 90 minutes

constexpr int kSliderCount = 4;
// The values index sliderRects and give the rows from top to bottom. A new slider needs a value
// here, a higher kSliderCount and a case in applySlider, shownValue and sliderLabel, whose last
// branches otherwise treat it as the day length or ignore it.
enum Slider : int { kMusic = 0, kEffects = 1, kInterfaceSize = 2, kDayLength = 3 };


// A rectangle filled in one colour and outlined in another.
void drawBox(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::uint32_t fill, std::uint32_t stroke,
             float strokeWidth) {
    paint.style = gfx::Paint::Fill;
    paint.color = fill;
    canvas.drawRect(r.x, r.y, r.x + r.w, r.y + r.h, paint);
    paint.style = gfx::Paint::Stroke;
    paint.strokeWidth = strokeWidth;
    paint.color = stroke;
    canvas.drawRect(r.x, r.y, r.x + r.w, r.y + r.h, paint);
    // Only the style is put back. The colour is still the outline's, so a caller sets its own
    // before it draws on.
    paint.style = gfx::Paint::Fill;
}

// The shown name of a language code: its own name, or the code when the
// game does not list it.
std::string nativeName(std::string const& code) {
    for (i18n::Language const& language : i18n::languages())
        if (language.code == code) return language.nativeName;
    return code;
}

// A slider position 0..1 as the percentage it shows.
std::string percent(float v) { return core::str(std::clamp(static_cast<int>(std::lround(100.0f * v)), 0, 100)) + " %"; }

// Sliders act while the finger is down, buttons when it lifts. Each change goes straight into the
// running game (the sound manager, UiScale or the view), and draw reads it back from there, so the
// screen holds no copy of a setting that could drift from the real one.
class SettingsState : public PanelScreen {
public:
    explicit SettingsState(GameView& view) : PanelScreen(view) {}

    char const* name() const override { return "Settings"; }
    void onEnter() override { view.soundManager.play("ui_open"); }
    // The one place in this class where changes reach the store; until then they live only in
    // memory.
    void onExit() override { saveSettings(view); }
    void update(float) override {}


    bool onTouch(input::MotionEvent const& event) override {
        float const x = event.x();
        float const y = event.y();
        switch (event.action) {
            case input::kActionDown:
                // This gives the button its pressed look only. Whether the screen closes depends
                // on where the finger lifts, which release tests anew.
                backPressed = backRect.contains(x, y);
                for (int i = 0; i < kSliderCount; ++i) {
                    if (!sliderRects[i].contains(x, y)) continue;
                    // The first row hit owns the drag until the finger lifts or the touch is
                    // cancelled. The value jumps to the finger at once, so a plain tap on the row
                    // sets it too.
                    dragSlider = i;
                    applySlider(i, x);
                    break;
                }
                break;
            case input::kActionMove:
                // Only x counts here, so the finger may drift above or below the row and still
                // steer the same slider.
                if (dragSlider >= 0) applySlider(dragSlider, x);
                break;
            case input::kActionUp:
                release(x, y);
                break;
            case input::kActionCancel:
                // A cancelled touch keeps what a drag already set and taps nothing.
                backPressed = false;
                dragSlider = -1;
                break;
            default:
                break;
        }
        // Every touch counts as handled, also one beside the panel.
        return true;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        float const W = view.viewWidth;
        float const H = view.viewHeight;
        float const t = view.uiUnit;
        // One hundredth of the shorter side, 7.2 in a view of 1280 by 720. Nearly all sizes below
        // are multiples of it, and unitS must give the same number.
        float const s = std::min(W, H) / 100.0f;

        paint.style = gfx::Paint::Fill;
        paint.align = gfx::Paint::Left;
        paint.color = 0xe1080e14u;
        canvas.drawRect(0.0f, 0.0f, W, H, paint);

        // The panel shrinks its rows, gaps and bands, not its fixed margins,
        // until it fits the view's height.
        float const pw = W < H ? 0.9f * W : std::min(1.1f * H, 0.6f * W);
        float rowH = 9.0f * s, gap = 1.6f * s, band = 6.0f * s, titleBand = 8.0f * s;
        auto contentHeight = [&] {
            // The seven row steps stand for the four sliders, the night row, the language row and
            // one more; the bands leave room for the buttons. The 2 s and 4 s are the fixed
            // margins that do not shrink.
            return band + titleBand + 2.0f * s + 7.0f * (rowH + gap) + band + gap + band + 4.0f * s;
        };
        // With the heights above this is 107.8 s. A landscape view is 100 s high and allows 96 s,
        // so k becomes 96 / 107.8, about 0.89. A portrait view of 720 by 1280 allows about 170 s
        // and keeps k at 1.
        float c = contentHeight();
        float k = 1.0f;
        if (c > 0.96f * H) {
            k = 0.96f * H / c;
            rowH *= k;
            gap *= k;
            band *= k;
            titleBand *= k;
            c = contentHeight();
        }
        // The cap is still needed after shrinking: the fixed 6 s keep their size, so the landscape
        // sum comes to about 96.7 s, a little over the 96 s allowed.
        float const ph = std::min(c, 0.96f * H);
        float const px = (W - pw) / 2.0f;
        float const py = (H - ph) / 2.0f;
        drawBox(canvas, paint, {px, py, pw, ph}, 0xff0a1016u, 0xff3c6e96u, 0.75f * s);
        paint.color = 0xff5096c8u;
        canvas.drawRect(px + s, py + s, px + pw - s, py + 1.75f * s, paint);

        paint.color = 0xff96cdf0u;
        paint.textSize = 5.0f * s;
        float const floor = gui::smallestTextSize(viewScale());
        boxed::paintLine(canvas, paint, {px + s, py + 1.75f * s, pw - 2.0f * s, 9.25f * s * k},
                         i18n::tr("settings.title", "⚙  Einstellungen"), px + 3.0f * s, py + 8.0f * s * k, floor);
        float const line = py + 11.0f * s * k;
        paint.color = 0x503c6e96u;
        canvas.drawRect(px + 2.0f * s, line, px + pw - 2.0f * s, line + t, paint);

        float const rx = px + 2.0f * s;
        float const rw = pw - 4.0f * s;
        // 10.6 is the unshrunk row of 9 plus the gap of 1.6, so this has to change together with
        // rowH and gap, or the rows overlap or drift apart.
        float const step = 10.6f * s * k;
        float const y0 = line + 2.5f * s;
        for (int i = 0; i < kSliderCount; ++i) {
            sliderRects[i] = {rx, y0 + static_cast<float>(i) * step, rw, rowH};
            drawSlider(canvas, paint, i, sliderRects[i], s);
        }
        // Places 4, 5 and 6 follow the slider places 0 to 3. A further slider would have to push
        // these three down.
        nightRect = {rx, y0 + 4.0f * step, rw, rowH};
        drawNightRow(canvas, paint, nightRect, s);
        languageRect = {rx, y0 + 5.0f * step, rw, rowH};
        drawLanguageRow(canvas, paint, languageRect, s);

        float const buttonH = 6.0f * s * k;
        deleteAllRect = {rx, y0 + 6.0f * step, rw, buttonH};
        // Once armed, the button changes both its colours and its text, because the next tap on it
        // deletes.
        drawBox(canvas, paint, deleteAllRect, deleteAllArmed ? 0xff8c140au : 0xff46140fu, 0xffdc3c28u, 0.6f * s);
        std::string const& deleteText = deleteAllArmed
                                            ? i18n::tr("settings.delete_all_confirm", "WIRKLICH ALLES LÖSCHEN? (Tippen)")
                                            : i18n::tr("settings.delete_all", "⚠ Alle Spielstände löschen");
        gui::fitTextSize(paint, deleteText, 0.38f * buttonH, 0.92f * rw, 0.18f * buttonH);
        paint.color = deleteAllArmed ? 0xffff503cu : 0xffdc9682u;
        paint.align = gfx::Paint::Center;
        boxed::paintLine(canvas, paint, deleteAllRect, deleteText, rx + rw / 2.0f, deleteAllRect.y + 0.65f * buttonH,
                         floor);

        backRect = {rx, deleteAllRect.y + buttonH + 1.6f * s * k, rw, buttonH};
        drawBox(canvas, paint, backRect, backPressed ? 0xff28465fu : 0xff162634u, 0xff5a96c8u, 0.5f * s);
        paint.color = 0xffc8e1f5u;
        paint.textSize = 3.0f * s * k;
        paint.align = gfx::Paint::Center;
        boxed::paintLine(canvas, paint, backRect, i18n::tr("settings.back", "↩  Zurück"), rx + rw / 2.0f,
                         backRect.y + 0.68f * buttonH, floor);
        // Puts the alignment back, so that whatever draws next with this paint does not inherit
        // the centring.
        paint.align = gfx::Paint::Left;
    }

private:
    // Must match the s of draw: position takes off the same 2 s margins that drawSlider leaves at
    // both ends of the track.
    float unitS() const { return std::min(view.viewWidth, view.viewHeight) / 100.0f; }

    // The slider's position 0..1 under the pointer at x.
    float position(int i, float x) const {
        gui::Rect const& r = sliderRects[i];
        float const s = unitS();
        // The track starts 2 s inside the row and ends 2 s before its right edge. With s = 7.2 and
        // a row 600 wide at x = 100 it starts at 114.4 and is 571.2 long, so a finger at x = 400
        // gives 285.6 / 571.2 = 0.5. Beyond either end the clamp holds 0 or 1.
        float const offset = x - (r.x + 2.0f * s);
        float const span = r.w - 4.0f * s;
        // A row narrower than its margins would make the span zero or negative; this avoids
        // dividing by it.
        if (span < 1.0f) return std::clamp(offset, 0.0f, 1.0f);
        return std::clamp(offset / span, 0.0f, 1.0f);
    }

    void applySlider(int i, float x) {
        float const p = position(i, x);
        switch (i) {
            case kMusic:
                view.soundManager.applyMusicVolume(p);
                break;
            case kEffects:
                view.soundManager.sfxVolume = p;
                break;
            case kInterfaceSize:
                // The factor belongs to UiScale and not to the view, so it takes effect wherever
                // UiScale is read.
                UiScale::globalScaleFactor = kMinScale + (kMaxScale - kMinScale) * p;
                break;
            // At position 0.5 the sum is 300 + 2550 = 2850 seconds, or 47.5 minutes, which rounds
            // to 48 minutes and is set as 2880 seconds. The knob therefore moves in steps of one
            // minute while it is dragged.
            case kDayLength:
                // Whole minutes only.
                view.setDayLength(std::round((kMinDayLength + (kMaxDayLength - kMinDayLength) * p) / 60.0f) * 60.0f);
                break;
            default:
                break;
        }
    }

    // The slider's shown position 0..1.
    float shownValue(int i) const {
        switch (i) {
            case kMusic:
                return view.soundManager.musicVolume;
            case kEffects:
                return view.soundManager.sfxVolume;
            case kInterfaceSize:
                // The reverse of applySlider's formula. The 2 is one divided by the range of 0.5,
                // so it must change with kMinScale or kMaxScale. A factor of 1.0 gives 0.5 and is
                // shown as 50 %.
                return (UiScale::globalScaleFactor - kMinScale) * 2.0f;
            default:
                // Day length is the remaining case: 2400 seconds give 2100 / 5100, about 0.41.
                return (view.dayLength - kMinDayLength) / (kMaxDayLength - kMinDayLength);
        }
    }

    std::string valueText(int i) const {
        // Three sliders show their position as a percentage; the day length shows its real value
        // instead, so 2400 seconds read as 40 minutes.
        if (i != kDayLength) return percent(shownValue(i));
        return i18n::tr("settings.minutes", "{{n}} min",
                        {{"n", core::str(static_cast<int>(std::lround(view.dayLength / 60.0f)))}});
    }

    // Returns a reference, so the strings i18n::tr hands back here must outlive the call.
    static std::string const& sliderLabel(int i) {
        switch (i) {
            case kMusic:
                return i18n::tr("settings.music", "Musik");
            case kEffects:
                return i18n::tr("settings.sfx", "Klänge");
            case kInterfaceSize:
                return i18n::tr("settings.ui_scale", "Oberflächengröße");
            default:
                return i18n::tr("settings.day_length", "Tageslänge");
        }
    }

    void drawSlider(gfx::Canvas& canvas, gfx::Paint& paint, int i, gui::Rect const& r, float s) const {
        drawBox(canvas, paint, r, 0xff14202cu, 0xff4678a0u, 0.5f * s);
        paint.textSize = 0.3f * r.h;
        paint.color = 0xffc8e1f5u;
        std::string const label = i == kInterfaceSize ? "🔍 " + sliderLabel(i) : sliderLabel(i);
        twoEnds(canvas, paint, r, label, valueText(i), r.y + 0.36f * r.h, s);

        // loadSettings takes the effects volume as it is stored, so a value outside 0..1 can
        // arrive here. The clamp keeps the knob on its track.
        float const v = std::clamp(shownValue(i), 0.0f, 1.0f);
        float const left = r.x + 2.0f * s;
        float const width = r.w - 4.0f * s;
        float const top = r.y + 0.66f * r.h;
        float const th = 0.14f * r.h;
        float const knobX = left + v * width;
        paint.color = 0xff0e161eu;
        canvas.drawRect(left, top, left + width, top + th, paint);
        paint.color = 0xff3c82b4u;
        canvas.drawRect(left, top, knobX, top + th, paint);
        paint.color = 0xffa0d7ffu;
        // The knob is centred on the track: it stands out by 0.8 of the track's height above and
        // below, and by 1.1 s to each side of its position.
        canvas.drawRect(knobX - 1.1f * s, top - 0.8f * th, knobX + 1.1f * s, top + 1.8f * th, paint);
    }

    void drawNightRow(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, float s) const {
        drawBox(canvas, paint, r, 0xff14202cu, 0xff4678a0u, 0.5f * s);
        paint.textSize = 0.34f * r.h;
        paint.color = 0xffc8e1f5u;
        // The text's box stops 11.5 s before the row's right edge: 2 s of margin, 9 s of switch
        // and 0.5 s of space between them.
        boxed::paintLine(canvas, paint, {r.x, r.y, r.w - 11.5f * s, r.h}, i18n::tr("settings.night", "Tag-Nacht-Zyklus"),
                         r.x + 2.0f * s, r.y + 0.6f * r.h, gui::smallestTextSize(viewScale()));

        bool const on = view.darknessEnabled;
        float const sh = 0.42f * r.h;
        float const right = r.x + r.w - 2.0f * s;
        float const left = right - 9.0f * s;
        float const top = r.y + (r.h - sh) / 2.0f;
        paint.color = on ? 0xff287846u : 0xff32373cu;
        canvas.drawRect(left, top, right, top + sh, paint);
        // The knob's 0.86 and twice the inset of 0.07 add up to the switch's full height, so the
        // rim is equally wide on all sides.
        float const knob = 0.86f * sh;
        float const inset = 0.07f * sh;
        float const knobLeft = on ? right - inset - knob : left + inset;
        paint.color = on ? 0xff78eb96u : 0xff78828cu;
        canvas.drawRect(knobLeft, top + inset, knobLeft + knob, top + inset + knob, paint);
    }

    void drawLanguageRow(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, float s) const {
        drawBox(canvas, paint, r, 0xff14202cu, 0xff4678a0u, 0.5f * s);
        paint.textSize = 0.34f * r.h;
        paint.color = 0xffc8e1f5u;
        twoEnds(canvas, paint, r, i18n::tr("settings.language", "Sprache"), nativeName(i18n::currentLanguage()),
                r.y + 0.6f * r.h, s);
    }

    // A row's name from the left and its value from the right, at the
    // paint's size, each fitted into its share of the row: the value keeps
    // its width, the name the rest.
    void twoEnds(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::string const& name,
                 std::string const& value, float baseline, float s) const {
        // The size is read before any text is drawn, so both ends start from what the caller set,
        // whatever drawing the name does to the paint.
        float const size = paint.textSize;
        float const floor = gui::smallestTextSize(viewScale());
        float const inner = r.w - 4.0f * s;
        // The value gets at most half the inner width, and the name's box ends 1.5 s before it.
        // With s = 7.2, a row 600 wide and a value 100 wide, the name's box is 600 - 14.4 - 100 -
        // 10.8 = 474.8 wide, its left margin included.
        float const valueW = std::min(paint.measureText(value), 0.5f * inner);
        boxed::line(canvas, paint, {r.x, r.y, r.w - 2.0f * s - valueW - 1.5f * s, r.h}, name, r.x + 2.0f * s,
                    baseline, size, paint.color, gfx::Paint::Left, floor);
        boxed::line(canvas, paint, {r.right() - 2.0f * s - valueW, r.y, valueW + 2.0f * s, r.h}, value,
                    r.right() - 2.0f * s, baseline, size, 0xff8cc8ffu, gfx::Paint::Right, floor);
    }

    void release(float x, float y) {
        backPressed = false;
        // The end of a drag is dealt with first, so a finger that slid from a slider onto a button
        // taps nothing there.
        if (dragSlider >= 0) {
            dragSlider = -1;
            return;
        }
        if (deleteAllRect.contains(x, y)) {
            // Deleting takes two taps on this button: the first only arms it, the second does the
            // work.
            if (!deleteAllArmed) {
                deleteAllArmed = true;
                view.soundManager.play("btn_click");
            } else {
                deleteAll();
            }
            return;
        }
        // A tap that gets this far landed outside the delete button and takes the arming back, so
        // the warning cannot wait for a later stray tap.
        deleteAllArmed = false;
        if (backRect.contains(x, y)) {
            view.soundManager.play(kCloseSound);
            // No member is used after the pop, so it does not matter here whether the stack drops
            // this screen at once or later.
            view.states.pop();
        } else if (nightRect.contains(x, y)) {
            view.darknessEnabled = !view.darknessEnabled;
            view.soundManager.play("btn_click");
        } else if (languageRect.contains(x, y)) {
            view.soundManager.play("btn_click");
            // The language screen goes on top and this one stays below it. Labels are looked up in
            // each draw, so a newly chosen language shows as soon as this screen is drawn again.
            view.states.push(makeLanguageState(view));
        }
    }

    void deleteAll() {
        // Disarmed before anything is deleted, so after a failure a new try takes two taps again.
        deleteAllArmed = false;
        // Every slot is tried, also after a failure, so that as much goes as
        // the disk allows; the slots' backups stay. It failed only where a
        // save is left.
        bool allGone = true;
        // The loop includes kAutoSlot itself, so that must stay the highest slot number.
        for (int slot = 0; slot <= SaveManager::kAutoSlot; ++slot) {
            view.saveManager.deleteSlot(slot);
            // Once one save is left, hasSave is no longer asked, but deleteSlot stands in its own
            // statement and still runs for the remaining slots.
            allGone = allGone && !view.saveManager.hasSave(slot);
        }
        if (!allGone) {
            // The saves may still be on disk: the player stays here and can try again.
            view.hud.showBanner(i18n::tr("settings.delete_failed", "⚠ Löschen fehlgeschlagen!"), kFailureColour);
            return;
        }
        view.soundManager.play("ui_close");
        // The whole stack is replaced, not just this screen, so no state from before the deletion
        // stays below the menu. The message travels with the new menu, because this screen will
        // not be there to show it.
        view.states.replaceAll(
            makeMenuStateTelling(view, i18n::tr("settings.deleted_all", "Alle Spielstände gelöscht"), kInfoColour));
    }

    // The rectangles are set by draw and read by the touch code, so touches are measured against
    // the layout last drawn.
    gui::Rect sliderRects[kSliderCount];
    gui::Rect nightRect;
    gui::Rect languageRect;
    gui::Rect backRect;
    gui::Rect deleteAllRect;
    bool deleteAllArmed = false;
    bool backPressed = false;
    // The index of the slider being dragged, or -1 for none.
    int dragSlider = -1;
};

}  // namespace

std::unique_ptr<GameState> makeSettingsState(GameView& view) { return std::make_unique<SettingsState>(view); }

void loadSettings(GameView& view) {
    platform::Prefs prefs = platform::openSettings(paths::dataDir());
    // The keys and types here must match those in saveSettings; a key missing from the store
    // yields the default given beside it.
    view.soundManager.applyMusicVolume(prefs.getFloat("music_volume", 0.15f));
    view.soundManager.sfxVolume = prefs.getFloat("sfx_volume", 0.75f);
    // Clamped because the store may hold anything: a stored 3.0 becomes 1.25.
    UiScale::globalScaleFactor = std::clamp(prefs.getFloat("ui_scale", 1.0f), kMinScale, kMaxScale);
    std::string language = prefs.getString("language", "");
    if (!language.empty() && !i18n::knownLanguage(language)) {
        // A store written by hand: the language stays the one chosen at start.
        std::fprintf(stderr, "Gespeicherte Sprache \"%s\" ist unbekannt, es bleibt \"%s\" (bekannt: %s).\n",
                     language.c_str(), i18n::currentLanguage().c_str(), i18n::knownLanguageCodes().c_str());
    } else if (!language.empty() && !i18n::languageForced()) {
        // A language forced at start wins over the stored one, so the stored one is applied only
        // without it.
        i18n::setLanguage(language);
    }
    view.virtualStick = prefs.getBool("virtual_stick", false);
    view.darknessEnabled = prefs.getBool("night_system", true);
    // Set directly and not through setDayLength, and not rounded: a stored 2430 stays 2430 seconds
    // and is shown as 41 minutes.
    view.dayLength = std::clamp(prefs.getFloat("day_length_sec", 2400.0f), kMinDayLength, kMaxDayLength);
    view.tutorial.expanded = prefs.getBool("tutorial_expanded", true);
    view.tutorial.hidden = prefs.getBool("tutorial_dismissed", false);
}

void saveSettings(GameView& view) {
    platform::Prefs prefs = platform::openSettings(paths::dataDir());
    prefs.putFloat("music_volume", view.soundManager.musicVolume);
    prefs.putFloat("sfx_volume", view.soundManager.sfxVolume);
    prefs.putFloat("ui_scale", UiScale::globalScaleFactor);
    // The language in use, also when the command line forced it.
    // Only one of the 22 is stored; any other would be refused at the next start.
    prefs.putString("language", i18n::knownLanguage(i18n::currentLanguage()) ? i18n::currentLanguage() : "");
    prefs.putBool("virtual_stick", view.virtualStick);
    prefs.putBool("night_system", view.darknessEnabled);
    prefs.putFloat("day_length_sec", view.dayLength);
    prefs.putBool("tutorial_expanded", view.tutorial.expanded);
    prefs.putBool("tutorial_dismissed", view.tutorial.hidden);
    // A failed write is only reported. The settings stay in force for the running game, since they
    // live in the view, the sound manager and UiScale.
    if (!prefs.commit())
        std::fprintf(stderr, "Warnung: Einstellungen nicht gespeichert — %s wurde nicht geschrieben.\n",
                     prefs.path().c_str());
}

}  // namespace game
