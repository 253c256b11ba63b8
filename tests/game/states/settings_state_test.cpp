#include <gtest/gtest.h>

#include "game/view/game_view.h"
#include "game/states/states.h"
#include "game/gui/ui_scale.h"
#include "i18n/i18n.h"
#include "platform/fs.h"
#include "platform/kv_store.h"
#include "platform/paths.h"

namespace {

TEST(SettingsTest, StoredSettingsAreAppliedWithTheirLimits) {
    {
        platform::Prefs prefs = platform::openSettings(paths::dataDir());
        prefs.putFloat("music_volume", 0.5f);
        prefs.putFloat("sfx_volume", 0.25f);
        prefs.putFloat("ui_scale", 3.0f);
        prefs.putString("language", "fr");
        prefs.putBool("virtual_stick", true);
        prefs.putBool("night_system", false);
        prefs.putFloat("day_length_sec", 100.0f);
        prefs.putBool("tutorial_expanded", false);
        prefs.putBool("tutorial_dismissed", true);
        ASSERT_TRUE(prefs.commit());
    }
    game::GameView view;
    i18n::forceLanguage("");
    game::loadSettings(view);
    EXPECT_FLOAT_EQ(view.soundManager.sfxVolume, 0.25f);
    EXPECT_FLOAT_EQ(game::UiScale::globalScaleFactor, 1.25f);
    EXPECT_EQ(i18n::currentLanguage(), "fr");
    EXPECT_TRUE(view.virtualStick);
    EXPECT_FALSE(view.darknessEnabled);
    EXPECT_FLOAT_EQ(view.dayLength, 300.0f);
    EXPECT_FALSE(view.tutorial.expanded);
    EXPECT_TRUE(view.tutorial.hidden);

    // A language forced on the command line wins over the stored one.
    i18n::forceLanguage("en");
    game::loadSettings(view);
    EXPECT_EQ(i18n::currentLanguage(), "en");
    game::UiScale::globalScaleFactor = 1.0f;
}

TEST(SettingsTest, SavedSettingsLoadBackAndKeepTheLanguageInUse) {
    {
        game::GameView view;
        view.soundManager.musicVolume = 0.6f;
        view.soundManager.sfxVolume = 0.2f;
        game::UiScale::globalScaleFactor = 0.8f;
        i18n::forceLanguage("en");  // forced, and stored all the same
        view.virtualStick = true;
        view.darknessEnabled = false;
        view.dayLength = 600.0f;
        view.tutorial.expanded = false;
        view.tutorial.hidden = true;
        game::saveSettings(view);
    }
    game::UiScale::globalScaleFactor = 1.0f;
    i18n::forceLanguage("");
    i18n::setLanguage("de");
    game::GameView view;
    game::loadSettings(view);
    EXPECT_FLOAT_EQ(view.soundManager.musicVolume, 0.6f);
    EXPECT_FLOAT_EQ(view.soundManager.sfxVolume, 0.2f);
    EXPECT_FLOAT_EQ(game::UiScale::globalScaleFactor, 0.8f);
    EXPECT_EQ(i18n::currentLanguage(), "en");
    EXPECT_TRUE(view.virtualStick);
    EXPECT_FALSE(view.darknessEnabled);
    EXPECT_FLOAT_EQ(view.dayLength, 600.0f);
    EXPECT_FALSE(view.tutorial.expanded);
    EXPECT_TRUE(view.tutorial.hidden);
    game::UiScale::globalScaleFactor = 1.0f;
}

TEST(SettingsTest, DefaultsWithoutAStore) {
    platform::fs::remove(paths::dataDir() + "/settings.dat");
    game::GameView view;
    game::loadSettings(view);
    EXPECT_FLOAT_EQ(view.soundManager.sfxVolume, 0.75f);
    EXPECT_FLOAT_EQ(view.soundManager.musicVolume, 0.15f);
    EXPECT_TRUE(view.darknessEnabled);
    EXPECT_FLOAT_EQ(view.dayLength, 2400.0f);
    EXPECT_TRUE(view.tutorial.expanded);
}

}  // namespace
