// The player's stored settings and the screen that changes them; so far the
// screen can only be opened and closed.
#include <algorithm>
#include <cstdio>

#include "game/view/game_view.h"
#include "game/states/dimmed_screen.h"
#include "game/states/states.h"
#include "game/gui/ui_scale.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "i18n/i18n.h"
#include "platform/kv_store.h"
#include "platform/paths.h"

namespace game {

namespace {

// Dims the menu below it until Escape or Back closes it again.
class SettingsState : public DimmedScreen {
public:
    explicit SettingsState(GameView& view) : DimmedScreen(view, "Settings", false) {}
};

}  // namespace

std::unique_ptr<GameState> makeSettingsState(GameView& view) { return std::make_unique<SettingsState>(view); }

void loadSettings(GameView& view) {
    platform::Prefs prefs = platform::openSettings(paths::dataDir());
    view.soundManager.applyMusicVolume(prefs.getFloat("music_volume", 0.15f));
    view.soundManager.sfxVolume = prefs.getFloat("sfx_volume", 0.75f);
    UiScale::globalScaleFactor = std::clamp(prefs.getFloat("ui_scale", 1.0f), 0.75f, 1.25f);
    std::string language = prefs.getString("language", "");
    if (!language.empty() && !i18n::languageForced()) i18n::setLanguage(language);
    view.virtualStick = prefs.getBool("virtual_stick", false);
    view.darknessEnabled = prefs.getBool("night_system", true);
    view.dayLength = std::clamp(prefs.getFloat("day_length_sec", 2400.0f), 300.0f, 5400.0f);
    view.tutorial.expanded = prefs.getBool("tutorial_expanded", true);
    view.tutorial.hidden = prefs.getBool("tutorial_dismissed", false);
}

void saveSettings(GameView& view) {
    platform::Prefs prefs = platform::openSettings(paths::dataDir());
    prefs.putFloat("music_volume", view.soundManager.musicVolume);
    prefs.putFloat("sfx_volume", view.soundManager.sfxVolume);
    prefs.putFloat("ui_scale", UiScale::globalScaleFactor);
    // The language in use, also when the command line forced it.
    prefs.putString("language", i18n::currentLanguage());
    prefs.putBool("virtual_stick", view.virtualStick);
    prefs.putBool("night_system", view.darknessEnabled);
    prefs.putFloat("day_length_sec", view.dayLength);
    prefs.putBool("tutorial_expanded", view.tutorial.expanded);
    prefs.putBool("tutorial_dismissed", view.tutorial.hidden);
    if (!prefs.commit())
        std::fprintf(stderr, "Warnung: Einstellungen nicht gespeichert — %s wurde nicht geschrieben.\n",
                     prefs.path().c_str());
}

}  // namespace game
