// The in-game menu over the play screen, which keeps running below it:
// resume, save, achievements, a way home to the nearest hut or workbench,
// save and leave for the main menu, and the two volume sliders.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/strings.h"
#include "game/banner_colours.h"
#include "game/gui/rect.h"
#include "game/gui/ui_scale.h"
#include "game/states/states.h"
#include "game/teleporters.h"
#include "game/view/boxed_line.h"
#include "game/view/game_view.h"
#include "game/view/paint_shapes.h"
#include "game/view/panel_screen.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

// Both the time the save message stays and the divisor of its fade in draw, so a longer time also
// fades more slowly.
constexpr float kSavedSeconds = 1.5f;
constexpr int kSliderSteps = 20;  // 5 % each

// The numbers serve neither as indexes nor as an order: each button carries its action and run
// switches on the name, so the gap before 5 has no effect here.
enum class PauseAction : int { Resume = 0, Save = 1, Achievements = 2, Teleport = 3, ToMenu = 5 };

// One volume control. The value runs from 0 to 1, and the music flag decides in setFromTouch which
// volume it drives. The track has no width until drawSliderRow has placed it.
struct Slider {
    bool music = false;
    std::string label;
    char const* icon = "";
    float value = 0.0f;
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;  // the track, from the last draw
};

struct PauseButton {
    PauseAction action = PauseAction::Resume;
    std::string label;
    gui::Rect box;  // from the last draw
};

// The bounds are strict and sit between the 5 % steps: 35 % is the first value in the middle
// colour and 70 % the first in the upper one.
std::uint32_t trackFillColour(float value) {
    if (value > 0.66f) return 0xff3cb446u;
    if (value > 0.33f) return 0xffa0b432u;
    return 0xffbe6428u;
}

// Keeps its buttons and sliders as lists that draw lays out and press searches, so each control is
// touched where it was last drawn. Sliders act for as long as they are dragged, buttons at once on
// the press.
class PausedState : public PanelScreen {
public:
    explicit PausedState(GameView& view) : PanelScreen(view, nullptr) {
        auto button = [](PauseAction action, std::string const& label) {
            PauseButton b;
            b.action = action;
            b.label = label;
            return b;
        };
        // The order of these calls is the order from top to bottom on the screen. The labels are
        // translated once, here, while the headings are looked up again with each draw.
        buttons.push_back(button(PauseAction::Resume, i18n::tr("pause.resume", "Weiterspielen")));
        buttons.push_back(button(PauseAction::Save, i18n::tr("pause.save", "Speichern")));
        buttons.push_back(button(PauseAction::Achievements, i18n::tr("pause.achievements", "🏆 Erfolge")));
        buttons.push_back(button(PauseAction::Teleport, i18n::tr("pause.teleport", "🏠 Teleport")));
        buttons.push_back(button(PauseAction::ToMenu, i18n::tr("pause.to_menu", "Zum Hauptmenü")));

        // The sliders start from the sound manager's present volumes, so opening the menu changes
        // nothing that is heard.
        Slider music;
        music.music = true;
        music.label = i18n::tr("pause.music", "Musik");
        music.icon = "🎵";
        music.value = view.soundManager.musicVolume;
        sliders.push_back(music);
        Slider effects;
        effects.label = i18n::tr("pause.sfx", "Effekte");
        effects.icon = "🔊";
        effects.value = view.soundManager.sfxVolume;
        sliders.push_back(effects);
    }

    char const* name() const override { return "Paused"; }

    void update(float dt) override {
        // Stops at exactly zero, which is how draw knows that the message is over.
        if (savedTimer > 0.0f) savedTimer = std::max(0.0f, savedTimer - dt);
    }

    // Closes silently, as the resume button does.

    bool onTouch(input::MotionEvent const& e) override {
        float const px = e.x();
        float const py = e.y();
        switch (e.action) {
            case input::kActionDown:
                press(px, py);
                break;
            case input::kActionMove:
                if (dragSlider >= 0) setFromTouch(dragSlider, px);
                break;
            case input::kActionUp:
            case input::kActionCancel:
                // Release and cancel end a drag alike: the last position is kept and the settings
                // are saved once, here, and not with each move. Without a drag there is nothing to
                // do, as buttons have already acted on the press.
                if (dragSlider >= 0) {
                    setFromTouch(dragSlider, px);
                    saveSettings(view);
                    dragSlider = -1;
                }
                break;
            default:
                break;
        }
        return true;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        float const W = view.viewWidth;
        float const H = view.viewHeight;
        UiScale const ui(W, H, view.uiUnit);
        float const lw = ui.lineWidth;

        shapes::fillBox(canvas, paint, 0xa0000000u, 0.0f, 0.0f, W, H);

        // The panel's width, and the unit for nearly all measures below. A portrait view of 1080
        // by 1920 gives 918, the same view turned on its side 702; a square one counts as
        // landscape.
        float const L = H > W ? 0.85f * W : 0.65f * std::min(W, H);
        float const n = static_cast<float>(sliders.size());
        // 0.12 L a slider, 0.098 L a button and 0.288 L for headings and margins: two sliders and
        // five buttons make 1.018 L. The last button ends at 0.96 L, which leaves the 0.058 L that
        // the save message fills. Changed spacings below must be carried over into this sum.
        float const panelH = 0.12f * L * n + 0.288f * L + 0.098f * L * static_cast<float>(buttons.size());
        float const left = (W - L) / 2.0f;
        float const top = (H - panelH) / 2.0f;
        float const bottom = top + panelH;
        shapes::fillBox(canvas, paint, 0xff1e140au, left, top, left + L, bottom);
        shapes::innerFrame(canvas, paint, 0xffa07832u, ui.borderWidth, left, top, left + L, bottom);

        float const floor = gui::smallestTextSize(ui);
        boxed::line(canvas, paint, {left + 0.04f * L, top, 0.92f * L, 0.1f * L}, i18n::tr("pause.title", "Pause"),
                    left + L / 2.0f, top + 0.08f * L, 0.06f * L, 0xffffffffu, gfx::Paint::Center, floor);
        boxed::line(canvas, paint, {left + 0.04f * L, top + 0.1f * L, 0.92f * L, 0.062f * L},
                    i18n::tr("pause.volume", "🎚  Lautstärke"), left + 0.08f * L, top + 0.148f * L, 0.036f * L,
                    0xb4c8aa64u, gfx::Paint::Left, floor);

        float const firstRow = top + 0.208f * L;
        for (std::size_t i = 0; i < sliders.size(); ++i)
            drawSliderRow(canvas, paint, sliders[i], left, firstRow + 0.12f * L * static_cast<float>(i), L, lw, floor);

        float by = firstRow + 0.12f * L * n + 0.04f * L;
        for (PauseButton& b : buttons) {
            // The box is stored before drawButton reads it, and press tests touches against it
            // later. A height of 0.08 L in a pitch of 0.098 L leaves a gap of 0.018 L.
            b.box = {(W - 0.75f * L) / 2.0f, by, 0.75f * L, 0.08f * L};
            drawButton(canvas, paint, b, L, lw, floor);
            by += 0.098f * L;
        }

        if (savedTimer > 0.0f) {
            // The message fades evenly: with 0.75 of 1.5 seconds left the alpha is 127. It is
            // clamped as a signed number before the cast, since a negative one would turn into a
            // huge unsigned value.
            auto const alpha = static_cast<std::uint32_t>(
                std::clamp(static_cast<int>(savedTimer / kSavedSeconds * 255.0f), 0, 255));
            // The failure colour loses its own alpha byte here, because the fading alpha is put
            // into those bits when the line is drawn.
            std::uint32_t const rgb = saveFailed ? (kFailureColour & 0xffffffu) : 0x64dc64u;
            std::string const& line = saveFailed ? i18n::tr("save.failed", "⚠ Speichern fehlgeschlagen!")
                                                 : i18n::tr("pause.saved", "Gespeichert!");
            // Inside the panel, under the last button: below the panel it
            // would lie over the hotbar's item label of the play screen.
            boxed::line(canvas, paint, {left, bottom - 0.058f * L, L, 0.058f * L}, line, W / 2.0f,
                        bottom - 0.018f * L, 0.04f * L, alpha << 24 | rgb, gfx::Paint::Center, floor);
        }
    }

private:
    // Sliders are tried before buttons and with 4 units of reach on each side, as the track is
    // thin for a finger. Where a slider's reach overlaps a button, the slider wins. The value
    // jumps to the touched spot at once, before any move.
    void press(float px, float py) {
        dragSlider = -1;
        float const reach = 4.0f * view.uiUnit;
        for (std::size_t i = 0; i < sliders.size(); ++i) {
            Slider const& s = sliders[i];
            if (px < s.x - reach || px > s.x + s.w + reach || py < s.y - reach || py > s.y + s.h + reach) continue;
            dragSlider = static_cast<int>(i);
            setFromTouch(dragSlider, px);
            return;
        }
        for (PauseButton const& b : buttons) {
            if (!b.box.contains(px, py)) continue;
            // Comes last on purpose: the action can take this menu off the state stack, so nothing
            // after it should use the menu's members.
            run(b.action);
            return;
        }
    }

    void setFromTouch(int index, float px) {
        Slider& s = sliders[static_cast<std::size_t>(index)];
        // A track that has not been drawn yet has no width, and the division below would be by
        // zero.
        if (s.w <= 0.0f) return;
        // Touches beyond the ends count as 0 or 1, so a drag may overshoot the track. With x = 200
        // and w = 400 a touch at 333 gives 0.3325, which is 6.65 steps, rounded to 7 and stored as
        // 0.35.
        float const share = std::clamp((px - s.x) / s.w, 0.0f, 1.0f);
        s.value = static_cast<float>(std::lround(share * kSliderSteps)) / kSliderSteps;
        if (s.music)
            view.soundManager.applyMusicVolume(s.value);
        else
            view.soundManager.sfxVolume = s.value;
    }

    void run(PauseAction action) {
        switch (action) {
            case PauseAction::Resume:
                view.states.pop();
                break;
            case PauseAction::Save:
                // The menu stays open after saving and shows the result itself; resuming and a
                // finished teleport close it.
                showSaveResult(saveIntoSlotInUse());
                break;
            case PauseAction::Achievements:
                view.states.push(makeAchievementState(view));
                break;
            case PauseAction::Teleport:
                teleportHome();
                break;
            case PauseAction::ToMenu:
                leaveForMenu();
                break;
        }
    }

    // A game whose row did not reach the disk is not left behind; one whose
    // copy in the automatic slot did not is, and the menu says so.
    void leaveForMenu() {
        // Starts as false, so that the plain menu opens only if saveGame reports success for the
        // automatic slot too. If the save itself fails, the player stays in the game and reads the
        // message here. In the mixed case the message travels with the new menu, since replaceAll
        // removes this one.
        bool everySlot = false;
        if (!view.saveManager.saveGame(view, view.timeOfDay, SaveKind::ToMenu, &everySlot)) {
            showSaveResult(false);
            return;
        }
        if (everySlot)
            view.states.replaceAll(makeMenuState(view));
        else
            view.states.replaceAll(
                makeMenuStateTelling(view, i18n::tr("save.failed", "⚠ Speichern fehlgeschlagen!"), kFailureColour));
    }

    bool saveIntoSlotInUse() { return view.saveManager.saveGame(view, view.timeOfDay, SaveKind::ByHand); }

    void showSaveResult(bool ok) {
        saveFailed = !ok;
        // Sets the full time again, so a second save during the fade shows its own result at full
        // strength.
        savedTimer = kSavedSeconds;
    }

    void teleportHome() {
        // The game:: prefix is needed: the member of the same name hides the free function, and
        // the bare call would not compile. If the trip is not finished the menu stays open.
        if (game::teleportHome(view).finished) view.states.pop();
    }

    // Draws one row and writes the track's place into the slider on the way, which is why the
    // slider is not const, unlike the button in drawButton.
    static void drawSliderRow(gfx::Canvas& canvas, gfx::Paint& paint, Slider& s, float left, float rowTop, float L,
                              float lw, float floor) {
        shapes::fillBox(canvas, paint, 0x5014230cu, left + 0.04f * L, rowTop, left + 0.96f * L, rowTop + 0.1f * L);
        // The name ends before the track, the percentage inside the row.
        boxed::line(canvas, paint, {left + 0.04f * L, rowTop, 0.37f * L, 0.1f * L},
                    std::string(s.icon) + "  " + s.label, left + 0.08f * L, rowTop + 0.055f * L, 0.035f * L,
                    0xffd2b98cu, gfx::Paint::Left, floor);

        s.x = left + 0.426f * L;
        s.y = rowTop + 0.0325f * L;
        s.w = 0.414f * L;
        s.h = 0.035f * L;
        shapes::fillBox(canvas, paint, 0xff19120au, s.x, s.y, s.x + s.w, s.y + s.h);
        float const fillEnd = s.x + s.value * s.w;
        if (s.value > 0.0f) shapes::fillBox(canvas, paint, trackFillColour(s.value), s.x, s.y, fillEnd, s.y + s.h);
        shapes::outlineBox(canvas, paint, 0xff825f2du, lw, s.x, s.y, s.x + s.w, s.y + s.h);
        float const knobW = 0.015f * L;
        // Half the knob's width is taken off to centre it on the end of the fill; the clamp then
        // keeps it within the track at 0 and 100 %.
        float const knobX = std::clamp(fillEnd - 0.0075f * L, s.x, s.x + s.w - knobW);
        shapes::fillBox(canvas, paint, 0xffd2b98cu, knobX, s.y - lw, knobX + knobW, s.y + s.h + lw);

        // The box takes what the row has left: the track ends at 0.84 L, so it runs from 0.86 L to
        // 0.96 L. The percentage is rounded because steps such as 0.35 have no exact float value
        // and could be cut to one less.
        boxed::line(canvas, paint, {s.x + s.w + 0.02f * L, rowTop, left + 0.96f * L - s.x - s.w - 0.02f * L, 0.1f * L},
                    core::str(static_cast<int>(std::lround(100.0f * s.value))) + "%", s.x + s.w + 0.04f * L,
                    rowTop + 0.06f * L, 0.028f * L, 0xff967846u, gfx::Paint::Left, floor);
    }

    static void drawButton(gfx::Canvas& canvas, gfx::Paint& paint, PauseButton const& b, float L, float lw,
                           float floor) {
        std::uint32_t fill = 0xff3c5028u, outline = 0xff648c3cu;
        if (b.action == PauseAction::Save) {
            fill = 0xff32506eu;
            outline = 0xff5a8cb4u;
        } else if (b.action == PauseAction::Achievements) {
            fill = 0xff5a4614u;
            outline = 0xffc8aa32u;
        }
        gui::Rect const& r = b.box;
        shapes::fillBox(canvas, paint, fill, r.x, r.y, r.right(), r.bottom());
        shapes::outlineBox(canvas, paint, outline, lw, r.x, r.y, r.right(), r.bottom());
        boxed::line(canvas, paint, {r.x + 0.02f * L, r.y, r.w - 0.04f * L, r.h}, b.label, r.x + r.w / 2.0f,
                    r.y + 0.052f * L, 0.04f * L, 0xffffffffu, gfx::Paint::Center, floor);
    }

    std::vector<PauseButton> buttons;
    std::vector<Slider> sliders;
    // Index into sliders while one is dragged, -1 otherwise.
    int dragSlider = -1;
    float savedTimer = 0.0f;
    bool saveFailed = false;  // the fading line reports a failed commit
};

}  // namespace

std::unique_ptr<GameState> makePausedState(GameView& view) { return std::make_unique<PausedState>(view); }

}  // namespace game
