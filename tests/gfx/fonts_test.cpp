/*
 * Checks that the font module registers the fonts it carries, falls back to Sans without them, and
 * that its family list can show the game's texts and colour glyphs. Each test hands a body to
 * inFontChild, which runs it in a child process and returns the body's string, then a "--stderr--"
 * line and whatever was written to standard error; the parent compares the whole. Bodies choose
 * the fontconfig set-up before font::init, since init registers into the configuration current at
 * that moment. The text checks then go through layoutFor, which reads the family list afresh on
 * every call.
 */
#include "gfx/fonts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include "gfx/text.h"
#include "platform/asset_test_support.h"
#include "platform/fs.h"
#include "support/child_process.h"
#include "support/temp_home.h"

namespace {

// Runs body in a fresh process with standard error captured, the font module
// reset and no font files in the cache yet (or, with blockedCache, no way to
// write them).
std::string inFontChild(std::function<std::string()> const& body, bool blockedCache = false) {
    // The body's failures have to travel in its returned string, because the parent sees nothing
    // else of the child but standard error.
    return testsupport::inChildCapturingStderr([&] {
        font::shutdown();
        // Stays in scope until body has built its result, so font::init inside the body meets this
        // cache directory.
        testsupport::FontCacheDir fonts(blockedCache);
        return body();
    });
}

// Makes fontconfig see no installed fonts at all, so that only what
// font::init registers is found. The system's rule that scales bitmap
// fonts (the colour glyphs) to the asked size is kept.
void useNoInstalledFonts() {
    // With no dir element in the file, fontconfig has no directory to scan. The cache goes to the
    // same temporary directory, away from the user's own.
    std::string dir = testsupport::makeTempDir("fontconfig");
    std::string file = dir + "/fonts.conf";
    platform::fs::writeAtomic(file,
                              "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                              "<fontconfig>\n  <cachedir>" + dir + "/cache</cachedir>\n"
                              "  <include ignore_missing=\"yes\">/etc/fonts/conf.d/10-scale-bitmap-fonts.conf</include>\n"
                              "</fontconfig>\n");
    // Must run before font::init: fonts added to an application's set belong to one configuration,
    // and replacing the current one afterwards would lose them.
    FcConfig* config = FcConfigCreate();
    FcConfigParseAndLoad(config, reinterpret_cast<FcChar8 const*>(file.c_str()), FcTrue);
    FcConfigBuildFonts(config);
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);  // the current configuration holds its own reference
    // Drops pango's default font map, so that the next layout creates one on the configuration
    // just installed and not on fonts seen earlier.
    pango_cairo_font_map_set_default(nullptr);
}

// Counts the fonts of a family in the current configuration. FcFontList merges results that agree
// in all listed properties, so with FC_FILE in the set, two files of one family count as two.
int fontsWithFamily(char const* family) {
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FILE, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    int n = set ? set->nfont : 0;
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return n;
}

// Encodes one code point as one to four bytes: the lead byte tells the length and each following
// byte carries six bits. U+26CF takes the three-byte branch: 0x26CF >> 12 is 2, giving E2, then
// 0x1B gives 9B and 0x0F gives 8F.
std::string utf8(std::uint32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

// The caller owns the returned layout and releases it with g_object_unref. The family list is the
// one in force now, so calling this before font::init tests the plain Sans fallback.
PangoLayout* layoutFor(cairo_t* cr, std::string const& text, double px) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* desc = pango_font_description_from_string("");
    pango_font_description_set_family(desc, font::familyName());
    // An absolute size is in device units and ignores the screen's dots per inch: 16 px becomes 16
    // * 1024 pango units, whatever the machine.
    pango_font_description_set_absolute_size(desc, px * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    // The layout keeps its own copy of the description, so this one can go at once.
    pango_font_description_free(desc);
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

// Glyphs pango could not find in any font of the family list.
int unknownGlyphs(std::string const& text) {
    // Nothing is drawn here. The surface exists because a layout needs a cairo context, so 4 by 4
    // pixels do for any text.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = layoutFor(cr, text, 16);
    int unknown = pango_layout_get_unknown_glyphs_count(layout);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return unknown;
}

// "key = text" lines of a catalogue file, with its escapes resolved.
std::vector<std::string> catalogueTexts(std::string const& path) {
    std::string data;
    platform::fs::readFile(path, &data);
    std::vector<std::string> texts;
    size_t pos = 0;
    while (pos < data.size()) {
        size_t end = data.find('\n', pos);
        // A last line without a newline still counts. pos then ends up past the data, which stops
        // the loop.
        if (end == std::string::npos) end = data.size();
        std::string line = data.substr(pos, end - pos);
        pos = end + 1;
        size_t eq = line.find(" = ");
        // The first " = " separates key and text, so later ones stay part of the text. A '#' marks
        // a comment in the first column alone.
        if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
        // Skips the three characters of the separator: in "k = abc" eq is 1 and the text starts at
        // 4.
        std::string raw = line.substr(eq + 3), text;
        for (size_t i = 0; i < raw.size(); ++i) {
            // A backslash at the very end has nothing to escape and is kept as it is.
            if (raw[i] == '\\' && i + 1 < raw.size()) {
                char c = raw[++i];
                // Characters other than n, t and s stand for themselves, so a doubled backslash
                // yields one.
                text += c == 'n' ? '\n' : c == 't' ? '\t' : c == 's' ? ' ' : c;
            } else {
                text += raw[i];
            }
        }
        texts.push_back(text);
    }
    return texts;
}

TEST(FontsTest, AllThreeFamiliesComeFromThePack) {
    std::string out = inFontChild([] {
        useNoInstalledFonts();
        // Read before init to show that the list starts out as plain Sans.
        std::string r = std::string("before=") + font::familyName() + "\n";
        font::init();
        r += std::string(font::familyName()) + "\n";
        r += std::string("glyphs=") + (font::glyphFontReady() ? "1" : "0") + "\n";
        return r;
    });
    // The order matters, as pango tries the families from left to right: the pack's three come
    // first and the system's Sans last. Nothing after the marker means init gave no warning.
    EXPECT_EQ(out, "before=Sans\nDejaVu Sans,Corvane Farm Glyphs,Corvane Farm CJK,Sans\nglyphs=1\n--stderr--\n");
}

TEST(FontsTest, InitRunsOnceUntilShutdown) {
    std::string out = inFontChild([] {
        useNoInstalledFonts();
        font::init();
        font::init();
        // Taken after two init calls in a row, and still one font per family.
        std::string r = "registered=" + std::to_string(fontsWithFamily("Corvane Farm Glyphs")) + "," +
                        std::to_string(fontsWithFamily("Corvane Farm CJK")) + "," +
                        std::to_string(fontsWithFamily("DejaVu Sans")) + "\n";
        font::shutdown();
        r += std::string(font::familyName()) + " glyphs=" + (font::glyphFontReady() ? "1" : "0") + "\n";
        // Shutdown must leave the module able to start again, with the same list as the first
        // time.
        font::init();
        r += std::string(font::familyName()) + "\n";
        return r;
    });
    EXPECT_EQ(out,
              "registered=1,1,1\nSans glyphs=0\nDejaVu Sans,Corvane Farm Glyphs,Corvane Farm CJK,Sans\n--stderr--\n");
}

TEST(FontsTest, MissingFontsAreReportedAndSansRemains) {
    std::string out = inFontChild(
        [] {
            // No cache directory to write the fonts to, no installed fonts.
            useNoInstalledFonts();
            font::init();
            return std::string(font::familyName()) + " glyphs=" + (font::glyphFontReady() ? "1" : "0") + "\n";
        },
        true);
    // All three warnings are expected, in the order emoji, CJK, base font, and the list stays at
    // Sans alone.
    EXPECT_EQ(out,
              "Sans glyphs=0\n--stderr--\n"
              "[font] Emoji-Subset fehlt — Symbole erscheinen als Kaestchen\n"
              "[font] CJK-Subset fehlt — ja/zh/ko erscheinen als Kaestchen\n"
              "[font] Grundschrift fehlt — es wird die des Systems genutzt\n");
}

TEST(FontsTest, InstalledDejaVuSansCountsWhenThePackCannotBeWritten) {
    if (!platform::fs::isFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) GTEST_SKIP() << "no DejaVu Sans";
    std::string out = inFontChild(
        [] {
            // The system's own fontconfig set-up, with a fresh configuration
            // in case the parent registered the pack's fonts already.
            FcConfig* system = FcInitLoadConfigAndFonts();
            // Setting the configuration takes a reference of its own, so the local one is released
            // right after.
            FcConfigSetCurrent(system);
            FcConfigDestroy(system);
            pango_cairo_font_map_set_default(nullptr);
            font::init();
            return std::string(font::familyName()) + "\n";
        },
        true);
    // The base font's warning is absent here: the installed DejaVu Sans takes that place in the
    // list, while the other two families have no substitute.
    EXPECT_EQ(out,
              "DejaVu Sans,Sans\n--stderr--\n"
              "[font] Emoji-Subset fehlt — Symbole erscheinen als Kaestchen\n"
              "[font] CJK-Subset fehlt — ja/zh/ko erscheinen als Kaestchen\n");
}

// Every text of every catalogue, the language names and every colour glyph
// find a glyph in the three embedded fonts alone.
TEST(FontsTest, EmbeddedFontsCoverTheGamesTexts) {
    std::string out = inFontChild([] {
        useNoInstalledFonts();
        font::init();
        std::string r;
        std::string dir = std::string(TARROWBY_SOURCE_DIR) + "/data/i18n";
        int checked = 0;
        for (std::string const& name : platform::fs::listDir(dir)) {
            // The length test comes first because size() - 4 is unsigned and would wrap round for
            // shorter names, making substr throw.
            if (name.size() < 4 || name.substr(name.size() - 4) != ".txt") continue;
            std::vector<std::string> texts = catalogueTexts(dir + "/" + name);
            // The language names are checked as one text, the raw file, instead of the values
            // after " = ".
            if (name == "languages.txt") {
                std::string data;
                platform::fs::readFile(dir + "/" + name, &data);
                texts = {data};
            }
            for (std::string const& text : texts) {
                ++checked;
                if (int n = unknownGlyphs(text)) r += name + ": " + std::to_string(n) + " missing in \"" + text + "\"\n";
            }
        }
        // Without this floor an empty or misplaced directory would pass, having checked nothing.
        if (checked < 20) r += "only " + std::to_string(checked) + " texts found\n";
        for (std::size_t i = 0; i < gfx::kColorGlyphCount; ++i) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "U+%04X", gfx::kColorGlyphs[i]);
            if (unknownGlyphs(utf8(gfx::kColorGlyphs[i]))) r += std::string("no glyph for ") + hex + "\n";
        }
        return r;
    });
    EXPECT_EQ(out, "--stderr--\n");
}

// The colour glyphs come out in colour and scaled to the text size (the
// emoji font holds one bitmap size only), Latin, CJK and Arabic beside them.
TEST(FontsTest, ColourGlyphsDrawInColourAtTheTextSize) {
    // Made in the parent, so that both processes know the path: the child writes the pictures
    // there and the parent can copy them afterwards.
    std::string pictures = testsupport::makeTempDir("pictures");
    std::string out = inFontChild([&] {
        useNoInstalledFonts();
        font::init();
        std::string r;
        struct Case {
            char const* text;
            bool colour;
        };
        Case const cases[] = {
            {"\xF0\x9F\x8C\xBE", true},   // U+1F33E ear of rice
            {"\xF0\x9F\xAA\x8F", true},   // U+1FA8F shovel (drawn for the game)
            {"\xE2\x9B\x8F", true},       // U+26CF pick
            {"Hg", false},
            {"\xE6\x97\xA5\xE6\x9C\xAC", false},  // Japanese
            {"\xED\x95\x9C", false},              // Korean
        };
        int index = 0;
        for (Case const& c : cases) {
            constexpr int kSize = 96;
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize * 2, kSize);
            cairo_t* cr = cairo_create(surface);
            // White ink keeps red, green and blue equal even on smoothed edges, so a difference
            // between channels can come only from a colour font.
            cairo_set_source_rgb(cr, 1, 1, 1);
            PangoLayout* layout = layoutFor(cr, c.text, 32);
            cairo_move_to(cr, 8, 8);
            pango_cairo_show_layout(cr, layout);
            // Pending drawing must reach the memory before the pixels are read directly.
            cairo_surface_flush(surface);
            unsigned char const* data = cairo_image_surface_get_data(surface);
            int stride = cairo_image_surface_get_stride(surface);
            // The start values lie outside the picture, so the first inked pixel replaces both.
            // With no ink bottom - top is -97, and the height check stays quiet.
            int colourful = 0, inked = 0, top = kSize, bottom = -1;
            for (int y = 0; y < kSize; ++y) {
                for (int x = 0; x < kSize * 2; ++x) {
                    // ARGB32 pixels are 32-bit words in the machine's byte order with alpha on
                    // top. Rows are stepped by stride, which may be wider than the pixels need.
                    std::uint32_t px = *reinterpret_cast<std::uint32_t const*>(data + y * stride + x * 4);
                    int a = px >> 24, red = (px >> 16) & 255, green = (px >> 8) & 255, blue = px & 255;
                    if (a < 128) continue;
                    ++inked;
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    // A pixel of 200, 150, 60 has a spread of 140 and counts as coloured; a grey
                    // one has 0.
                    if (std::max({red, green, blue}) - std::min({red, green, blue}) > 40) ++colourful;
                }
            }
            std::string name = std::string("case ") + std::to_string(index) + ": ";
            if (inked < 40) r += name + "nothing drawn\n";
            // The text is set at 32 px, so this allows one and a half times that. A bitmap glyph
            // left at a larger original size fails here.
            if (bottom - top > 48) r += name + "too tall (" + std::to_string(bottom - top) + " px)\n";
            if (c.colour && colourful < 30) r += name + "not in colour\n";
            if (!c.colour && colourful > 0) r += name + "coloured\n";
            if (pango_layout_get_unknown_glyphs_count(layout)) r += name + "unknown glyph\n";
            // The number in the name is what the parent's copy loop counts through, 0 to 5 for the
            // six cases.
            cairo_surface_write_to_png(surface, (pictures + "/glyph" + std::to_string(index) + ".png").c_str());
            g_object_unref(layout);
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
            ++index;
        }
        return r;
    });
    EXPECT_EQ(out, "--stderr--\n");
    if (char const* keep = std::getenv("TARROWBY_TEST_PICTURES"))
        for (int i = 0; i < 6; ++i) {
            std::string png;
            platform::fs::readFile(pictures + "/glyph" + std::to_string(i) + ".png", &png);
            platform::fs::writeAtomic(std::string(keep) + "/font_glyph" + std::to_string(i) + ".png", png);
        }
}

}  // namespace
