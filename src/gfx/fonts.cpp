/*
 * Registers the game's font files with fontconfig and works out the family list that text layouts
 * hand to pango. Initialisation goes in a fixed order: start fontconfig, add the files, tell
 * pango's font map, and only then ask which families exist, since the answers decide both the list
 * and the glyph flag. All results sit in one static state that the accessors read and shutdown
 * clears, so a later start builds them afresh.
 */
#include "gfx/fonts.h"

#include <cstdio>
#include <string>

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "platform/assets.h"

namespace font {

namespace {

struct State {
    bool ready = false;
    std::string families;
    bool glyphPresent = false;
    bool cjkPresent = false;
};

State& state() {
    static State s;
    return s;
}

// Registered in this order, from the directory assets::materializeFonts fills.
constexpr char const* kFontFiles[] = {"DejaVuSans.ttf", "CorvaneFarmGlyphs.ttf", "CorvaneFarmCJK.ttf"};

// True when fontconfig lists a font whose family (any of its family names)
// is exactly `name`; a font found only by substitution does not count.
bool haveFamily(char const* name) {
    // With a null configuration FcFontList searches the current one, so a family installed on the
    // system counts as present just like one added from the game's files.
    FcPattern* pattern = FcNameParse(reinterpret_cast<FcChar8 const*>(name));
    if (!pattern) return false;
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = objects ? FcFontList(nullptr, pattern, objects) : nullptr;
    bool found = false;
    for (int i = 0; fonts && i < fonts->nfont && !found; ++i) {
        FcChar8* family = nullptr;
        // A font can carry several family names, so the index k runs until fontconfig reports no
        // match. The string belongs to the pattern and must not be freed here.
        for (int k = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &family) == FcResultMatch; ++k) {
            if (std::string(reinterpret_cast<char const*>(family)) == name) {
                found = true;
                break;
            }
        }
    }
    if (fonts) FcFontSetDestroy(fonts);
    if (objects) FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace

void init() {
    State& s = state();
    if (s.ready) return;
    // Set before the work starts, so a failed start is not tried again on the next call; only
    // shutdown() opens the way for another attempt.
    s.ready = true;

    if (!FcInit()) {
        std::fprintf(stderr, "[font] fontconfig laesst sich nicht starten\n");
        s.families = "Sans";
        return;
    }

    std::string dir = assets::materializeFonts();
    if (!dir.empty()) {
        FcConfig* config = FcConfigGetCurrent();
        for (char const* file : kFontFiles) {
            std::string path = dir + "/" + file;
            if (!FcConfigAppFontAddFile(config, reinterpret_cast<FcChar8 const*>(path.c_str())))
                std::fprintf(stderr, "[font] %s liess sich nicht anmelden\n", path.c_str());
        }
        // Layouts made before this point would not see the new fonts.
        PangoFontMap* map = pango_cairo_font_map_get_default();
        if (map && PANGO_IS_FC_FONT_MAP(map)) pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(map));
    }

    s.glyphPresent = haveFamily("Corvane Farm Glyphs");
    s.cjkPresent = haveFamily("Corvane Farm CJK");
    bool basePresent = haveFamily("DejaVu Sans");

    if (!s.glyphPresent) std::fprintf(stderr, "[font] Emoji-Subset fehlt — Symbole erscheinen als Kaestchen\n");
    if (!s.cjkPresent) std::fprintf(stderr, "[font] CJK-Subset fehlt — ja/zh/ko erscheinen als Kaestchen\n");
    if (!basePresent) std::fprintf(stderr, "[font] Grundschrift fehlt — es wird die des Systems genutzt\n");

    // Pango tries the families from left to right, so ordinary text comes from the base font and
    // the later ones fill in what it lacks. Without the CJK font the list is "DejaVu Sans,Corvane
    // Farm Glyphs,Sans".
    s.families.clear();
    if (basePresent) s.families += "DejaVu Sans,";
    if (s.glyphPresent) s.families += "Corvane Farm Glyphs,";
    if (s.cjkPresent) s.families += "Corvane Farm CJK,";
    s.families += "Sans";
}

// The pointer refers to the stored string, so it must not be kept across shutdown().
char const* familyName() {
    State const& s = state();
    return s.families.empty() ? "Sans" : s.families.c_str();
}

bool glyphFontReady() { return state().glyphPresent; }

void shutdown() {
    State& s = state();
    s.ready = false;
    s.families.clear();
    s.glyphPresent = false;
    s.cjkPresent = false;
}

}  // namespace font
