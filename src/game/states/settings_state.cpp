// The player's stored settings.
#include <algorithm>

#include "game/view/game_view.h"
#include "game/states/states.h"
#include "game/gui/ui_scale.h"
#include "i18n/i18n.h"
#include "platform/kv_store.h"
#include "platform/paths.h"

namespace game {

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

}  // namespace game
