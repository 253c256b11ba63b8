// Text drawing and measuring: cache keys, colour glyphs, right-to-left
// layout, wrapping, the debug report and a sample picture of all scripts.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "gfx/bitmap.h"
#include "gfx/fonts.h"
#include "gfx/gfx_test_env.h"
#include "gfx/text.h"
#include "i18n/german_words.h"
#include "i18n/i18n.h"
#include "support/probe.h"
#include "support/temp_home.h"

namespace {

using gfxtest::at;
using gfxtest::Env;
using BitmapPtr = std::unique_ptr<gfx::Bitmap>;

gfx::Paint textPaint(float size, std::uint32_t colour = 0xffffffffu) {
    gfx::Paint p;
    p.textSize = size;
    p.color = colour;
    return p;
}

// Ink bounds of a picture: {x0, y0, x1, y1} of the pixels with alpha > 64,
// or {-1, ...} when there are none.
struct Box {
    int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
};
Box inkBox(std::vector<std::uint32_t> const& px, int w, int h) {
    Box b;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (gfx::alphaOf(at(px, w, x, y)) <= 64) continue;
            if (b.x0 < 0) {
                b = {x, y, x, y};
            } else {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
            }
        }
    return b;
}

template <class Fn>
std::vector<std::uint32_t> drawInto(int w, int h, Fn const& fn) {
    BitmapPtr bm(gfx::Bitmap::create(w, h));
    if (!bm) return {};
    {
        gfx::Canvas c = bm->beginDraw();
        fn(c);
    }
    return bm->readPixels();
}

TEST(TextTest, NothingBeforeInitOrForEmptyText) {
    gfx::Paint p = textPaint(12);
    EXPECT_EQ(p.measureText("Hallo"), 0.0f);
    auto fm = p.fontMetrics();
    EXPECT_EQ(fm.ascent, 0.0f);
    EXPECT_EQ(fm.descent, 0.0f);
    Env env;
    EXPECT_EQ(p.measureText(""), 0.0f);
    gfx::Paint negative = textPaint(-4);  // not the default size
    EXPECT_EQ(negative.measureText("Hallo"), 0.0f);
    int before = gfx::cachedTextures();
    auto px = drawInto(100, 40, [&](gfx::Canvas& c) {
        c.drawText("", 10, 20, p);
        c.save();
        c.scale(0.05f, 0.05f);  // pixel size 0.6: too small to draw
        c.drawText("Hallo", 10, 20, p);
        c.restore();
    });
    EXPECT_EQ(inkBox(px, 100, 40).x0, -1);
    EXPECT_EQ(gfx::cachedTextures(), before);
}

TEST(TextTest, SizesShareAnEntryPerQuarterPixel) {
    Env env;
    std::string text = "Die Ernte dieses Jahres war reich an Weizen, Mais und Kuerbissen aller Art";
    BitmapPtr bm(gfx::Bitmap::create(200, 50));
    gfx::Canvas c = bm->beginDraw();
    int before = gfx::cachedTextures();
    c.drawText(text, 0, 30, textPaint(12.0f));
    c.drawText(text, 0, 30, textPaint(12.1f));
    EXPECT_EQ(gfx::cachedTextures(), before + 1);
    c.drawText(text, 0, 30, textPaint(12.2f));
    EXPECT_EQ(gfx::cachedTextures(), before + 2);
    c.drawText(text, 0, 30, textPaint(12.0f, 0xff00ff00u));  // a white mask serves every colour
    EXPECT_EQ(gfx::cachedTextures(), before + 2);
    gfx::Paint bold = textPaint(12.0f);
    bold.bold = true;
    c.drawText(text, 0, 30, bold);
    EXPECT_EQ(gfx::cachedTextures(), before + 3);

    float w12 = textPaint(12.0f).measureText(text);
    float w121 = textPaint(12.1f).measureText(text);
    float w122 = textPaint(12.2f).measureText(text);
    EXPECT_GT(w12, 300.0f);
    EXPECT_EQ(w121, w12);  // the 12.0 width, not a layout at 12.1
    EXPECT_GT(w122, w12);
    EXPECT_GT(bold.measureText(text), w12);
}

TEST(TextTest, ColourGlyphsGetOneTexturePerColour) {
    Env env;
    EXPECT_EQ(gfx::kColorGlyphCount, 207u);
    EXPECT_TRUE(std::is_sorted(gfx::kColorGlyphs, gfx::kColorGlyphs + gfx::kColorGlyphCount));
    EXPECT_TRUE(gfx::isColorGlyph(0x2615));
    EXPECT_TRUE(gfx::isColorGlyph(0x1FAD8));
    EXPECT_FALSE(gfx::isColorGlyph(0x1F33D));
    BitmapPtr bm(gfx::Bitmap::create(200, 50));
    gfx::Canvas c = bm->beginDraw();
    int before = gfx::cachedTextures();
    c.drawText("\u2615 Kaffee", 0, 30, textPaint(14, 0xffff0000u));
    c.drawText("\u2615 Kaffee", 0, 30, textPaint(14, 0x80ff0000u));  // same colour, other opacity
    EXPECT_EQ(gfx::cachedTextures(), before + 1);
    c.drawText("\u2615 Kaffee", 0, 30, textPaint(14, 0xff0000ffu));
    EXPECT_EQ(gfx::cachedTextures(), before + 2);
    c.drawText("\U0001F33D Mais", 0, 30, textPaint(14, 0xffff0000u));
    c.drawText("\U0001F33D Mais", 0, 30, textPaint(14, 0xff0000ffu));
    EXPECT_EQ(gfx::cachedTextures(), before + 3);
}

TEST(TextTest, ColourGlyphShowsItsOwnColours) {
    Env env;
    if (!font::glyphFontReady()) GTEST_SKIP() << "no glyph font";
    // Drawn in blue, the star stays yellow: it is not tinted.
    gfx::Paint blue = textPaint(40, 0xff0000ffu);
    auto px = drawInto(60, 60, [&](gfx::Canvas& c) { c.drawText("\u2B50", 5, 45, blue); });
    int yellow = 0;
    for (auto p : px) yellow += gfx::redOf(p) > 200 && gfx::greenOf(p) > 150 && gfx::blueOf(p) < 100;
    EXPECT_GT(yellow, 200);
    // At half opacity it fades as a whole.
    blue.color = 0x800000ffu;
    auto faded = drawInto(60, 60, [&](gfx::Canvas& c) { c.drawText("\u2B50", 5, 45, blue); });
    int maxAlpha = 0;
    for (auto p : faded) maxAlpha = std::max(maxAlpha, gfx::alphaOf(p));
    EXPECT_NEAR(maxAlpha, 128, 2);
}

TEST(TextTest, AlignmentAndBaseline) {
    Env env;
    gfx::Paint p = textPaint(20);
    float advance = p.measureText("HHH");
    ASSERT_GT(advance, 20.0f);
    int leftInk = -1;
    for (int align : {gfx::Paint::Left, gfx::Paint::Center, gfx::Paint::Right}) {
        p.align = align;
        auto px = drawInto(200, 60, [&](gfx::Canvas& c) { c.drawText("HHH", 100, 40, p); });
        Box b = inkBox(px, 200, 60);
        if (align == gfx::Paint::Left) {
            leftInk = b.x0;
            EXPECT_NEAR(b.x0, 100, 4);  // the letter's side bearing
        }
        float shift = align == gfx::Paint::Left ? 0 : align == gfx::Paint::Center ? advance / 2 : advance;
        EXPECT_NEAR(b.x0, leftInk - shift, 1) << align;
        EXPECT_NEAR(b.x1 - b.x0, advance, 5) << align;
        EXPECT_EQ(b.y1, 39) << align;  // H sits on the baseline
        EXPECT_NEAR(b.y0, 40 - 0.73 * 20, 2) << align;  // cap height of DejaVu Sans
    }
}

TEST(TextTest, ScaledTextKeepsItsLocalSizeAndPlace) {
    Env env;
    gfx::Paint p = textPaint(10);
    auto plain = drawInto(200, 80, [&](gfx::Canvas& c) { c.drawText("HHH", 20, 60, p); });
    auto scaled = drawInto(200, 80, [&](gfx::Canvas& c) {
        c.scale(2, 2);
        c.drawText("HHH", 10, 30, p);
    });
    Box a = inkBox(plain, 200, 80), b = inkBox(scaled, 200, 80);
    EXPECT_NEAR(b.x0, 20, 3);
    EXPECT_EQ(b.y1, 59);
    EXPECT_NEAR(b.x1 - b.x0, 2 * (a.x1 - a.x0), 4);  // laid out at 20 px, not stretched from 10
    EXPECT_NEAR(b.y1 - b.y0, 2 * (a.y1 - a.y0), 3);
}

TEST(TextTest, FontMetrics) {
    Env env;
    auto fm = textPaint(20).fontMetrics();
    EXPECT_LT(fm.ascent, -15.0f);
    EXPECT_GT(fm.descent, 3.0f);
    EXPECT_FLOAT_EQ(fm.top, 1.08f * fm.ascent);
    EXPECT_FLOAT_EQ(fm.bottom, 1.08f * fm.descent);
    EXPECT_EQ(fm.leading, 0.0f);
}

TEST(TextTest, RightToLeftHasItsOwnEntryAndKeepsCodeBuiltTextsLeftToRight) {
    Env env;
    i18n::setLanguage("de");
    ASSERT_FALSE(i18n::currentIsRtl());
    gfx::Paint p = textPaint(30);
    // A price sum the code builds has no right-to-left letter: right to
    // left its numbers would trade places ("G×0 = 0 G 2"), so it is laid
    // out as in German, in an entry of its own.
    std::string const sum = "2 G\u00d70 = 0 G";
    int before = gfx::cachedTextures();
    auto ltr = drawInto(260, 60, [&](gfx::Canvas& c) { c.drawText(sum, 10, 45, p); });
    i18n::setLanguage("he");
    ASSERT_TRUE(i18n::currentIsRtl());
    auto rtl = drawInto(260, 60, [&](gfx::Canvas& c) { c.drawText(sum, 10, 45, p); });
    EXPECT_EQ(gfx::cachedTextures(), before + 2);
    i18n::setLanguage("de");
    ASSERT_EQ(ltr.size(), rtl.size());
    EXPECT_TRUE(ltr == rtl);
    EXPECT_GE(inkBox(rtl, 260, 60).x0, 0);
}

// Where an emoji lands in a line: left to right the leading emoji stands
// left of the text, right to left it stands right of it, where a
// right-to-left reader starts. The text is tinted red, so the emoji's own
// colours tell its pixels apart.
TEST(TextTest, RightToLeftPutsTheLeadingEmojiWhereReadingStarts) {
    Env env;
    gfx::Paint p = textPaint(30, 0xffff0000u);
    // Mean column of the emoji's pixels minus that of the red text's.
    auto emojiRightOfText = [](std::vector<std::uint32_t> const& px, int w, int h) {
        double emojiSum = 0, textSum = 0;
        int emojiN = 0, textN = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint32_t const c = at(px, w, x, y);
                int const a = gfx::alphaOf(c), r = (c >> 16) & 0xff, g = (c >> 8) & 0xff, b = c & 0xff;
                if (a < 160) continue;
                if (g > 110 || b > 110) {
                    emojiSum += x;
                    ++emojiN;
                } else if (r > 110) {
                    textSum += x;
                    ++textN;
                }
            }
        EXPECT_GT(emojiN, 20);
        EXPECT_GT(textN, 20);
        return emojiN > 0 && textN > 0 && emojiSum / emojiN > textSum / textN;
    };
    struct Case {
        char const* language;
        std::string text;
        bool emojiRight;
    };
    i18n::setLanguage("ar");
    std::string const eggs = i18n::tr("day.eggs_in_coop", "🥚 +{{n}} Eier im Stall! Geh sie einsammeln.",
                                      {{"n", "12"}});
    i18n::setLanguage("he");
    std::string const eggsHe = i18n::tr("day.eggs_in_coop", "🥚 +{{n}} Eier im Stall! Geh sie einsammeln.",
                                        {{"n", "12"}});
    // A line that starts in Latin letters runs left to right in German and
    // right to left in Hebrew; one without any right-to-left letter stays
    // left to right everywhere.
    std::string const mixed = "\U0001F33E Lv 3 \u05e8\u05de\u05d4";
    for (Case const& c : {Case{"de", mixed, false}, Case{"he", mixed, true}, Case{"ar", eggs, true},
                          Case{"he", eggsHe, true}, Case{"de", "\U0001F33E 12", false},
                          Case{"ar", "\U0001F33E 12", false}}) {
        i18n::setLanguage(c.language);
        float const width = p.measureText(c.text);
        int const w = static_cast<int>(width) + 40;
        auto px = drawInto(w, 60, [&](gfx::Canvas& canvas) { canvas.drawText(c.text, 20, 42, p); });
        EXPECT_EQ(emojiRightOfText(px, w, 60), c.emojiRight) << c.language << " " << c.text;
    }
    i18n::setLanguage("de");
}

TEST(TextTest, WrapText) {
    Env env;
    gfx::Paint p = textPaint(14);
    auto w = [&](char const* s) { return p.measureText(s); };
    using Lines = std::vector<std::string>;
    struct Case {
        char const* text;
        float maxWidth;
        Lines want;
    };
    Case const cases[] = {
        {"", 100, {}},
        {"eins", 0, {}},
        {"eins", -3, {}},
        {"  eins zwei", 1000, {"eins zwei"}},  // leading spaces vanish
        {"eins  zwei", 1000, {"eins  zwei"}},  // runs of spaces stay
        {"eins zwei ", 1000, {"eins zwei "}},  // so does a trailing one
        {"eins zwei drei", w("eins zwei") + 0.5f, {"eins zwei", "drei"}},
        {"eins  zwei", w("eins ") + 0.5f, {"eins ", "zwei"}},  // the break keeps the space that ended the line
        {"eins\nzwei", 1000, {"eins\nzwei"}},  // only spaces separate words
        {"WWW", 1, {"W", "W", "W"}},             // a code point wider than the line stands alone
        {"\u00e4\u00e4\u00e4\u00e4\u00e4", w("\u00e4\u00e4") + 0.5f,
         {"\u00e4\u00e4", "\u00e4\u00e4", "\u00e4"}},
        {"aaaaaa b", w("aaaa") + 0.5f, {"aaaa", "aa b"}},  // the last chunk takes the next word
    };
    for (auto const& c : cases) EXPECT_EQ(gfx::wrapText(p, c.text, c.maxWidth), c.want) << '"' << c.text << '"';

    // A long word splits between code points, never inside one.
    std::string word = "Gr\u00fc\u00dfe\u65e5\u672c\U0001F33D\u00fcberall\u00e4\u00f6\u00fc";
    float max = w("Gr\u00fc");
    Lines lines = gfx::wrapText(p, word, max);
    ASSERT_GT(lines.size(), 2u);
    std::string joined;
    for (auto const& l : lines) {
        joined += l;
        EXPECT_LE(p.measureText(l), max) << l;
        ASSERT_FALSE(l.empty());
        EXPECT_NE(static_cast<unsigned char>(l[0]) & 0xC0, 0x80) << "line starts inside a sequence: " << l;
    }
    EXPECT_EQ(joined, word);
}

// The report reads TARROW_DEBUG_TEXT once per process, so the report cases
// run in a fresh process: this binary again, with only the named probe
// below selected. Returns what the probe wrote to standard error, after
// "count=<n>\n" with dumpOverflows' result.
std::string runProbe(char const* probe, bool debugText) {
    return testsupport::runProbe(debugText ? "TARROW_DEBUG_TEXT=1" : "env -u TARROW_DEBUG_TEXT",
                                 std::string("TextReportProbe.") + probe, "2>&1 >/dev/null")
        .text;
}

// Probes: they only run when started by runProbe (see test_main.cpp).
class TextReportProbe : public ::testing::Test {
protected:
    static void finish() {
        gfx::beginOverflowFrame();
        int count = gfx::dumpOverflows();
        std::fprintf(stderr, "count=%d\n", count);
    }
};

TEST_F(TextReportProbe, Overflow) {
    Env env;
    gfx::Paint p = textPaint(16);
    BitmapPtr wide(gfx::Bitmap::create(800, 600));
    {
        gfx::Canvas c = wide->beginDraw();
        c.drawText("Halb draussen", 760, 100, p);
        c.drawText("Ganz drinnen", 100, 100, p);
        c.save();
        c.clipRect(0, 0, 800, 600);
        c.drawText("Geschnitten", 760, 200, p);  // clipped: not recorded
        c.restore();
        c.save();
        c.scale(0.01f, 0.01f);
        c.drawText("Winzig", 90000, 100, p);  // too small to draw: not recorded
        c.restore();
    }
    BitmapPtr narrow(gfx::Bitmap::create(320, 200));
    {
        gfx::Canvas c = narrow->beginDraw();
        c.drawText("Schmales Bild", 300, 100, p);  // canvas under 400 px: not recorded
    }
    i18n::setLanguage("en");
    {
        gfx::Canvas c = wide->beginDraw();
        c.drawText("Stra\u00dfe", 10, 50, p);
        gfx::TranslationCheckOff off;
        c.drawText("Fu\u00dfweg", 10, 80, p);
    }
    i18n::setLanguage("de");
    finish();
}

TEST_F(TextReportProbe, LastFrameOnly) {
    Env env;
    BitmapPtr wide(gfx::Bitmap::create(800, 600));
    gfx::Canvas c = wide->beginDraw();
    c.drawText("Vorletztes Bild", -50, 100, textPaint(16));
    gfx::beginOverflowFrame();
    c.drawText("Letztes Bild", -50, 100, textPaint(16));
    gfx::endOverflowFrame();
    // Drawn after the frame ended (a thumbnail): in no frame's report.
    c.drawText("Danach", -50, 200, textPaint(16));
    std::fprintf(stderr, "count=%d\n", gfx::dumpOverflows());
}

TEST(TextTest, OverflowAndUntranslatedReport) {
    std::string out = runProbe("Overflow", true);
    EXPECT_NE(out.find("count=2\n"), std::string::npos) << out;
    std::size_t overflow = out.find("[TEXT-UEBERLAUF] \"Halb draussen\"  x 760..");
    ASSERT_NE(overflow, std::string::npos) << out;
    EXPECT_EQ(out.substr(out.find('\n', overflow) - 16, 16), "  (Bild 800x600)") << out;
    EXPECT_NE(out.find("  y "), std::string::npos) << out;
    std::size_t untranslated = out.find("[NICHT-UEBERSETZT] \"Stra\u00dfe\" (Sprache en)\n");
    EXPECT_NE(untranslated, std::string::npos) << out;
    EXPECT_LT(overflow, untranslated);
    // The texts in no box (all of them here) are listed apart.
    std::string reported;
    for (std::size_t at = 0, end; at < out.size(); at = end + 1) {
        end = out.find('\n', at);
        if (end == std::string::npos) end = out.size();
        std::string const line = out.substr(at, end - at);
        if (line.rfind("[TEXT-UEBERLAUF]", 0) == 0 || line.rfind("[NICHT-UEBERSETZT]", 0) == 0) reported += line + "\n";
    }
    EXPECT_NE(out.find("[TEXT-OHNE-KASTEN] \"Ganz drinnen\""), std::string::npos) << out;
    for (char const* absent : {"drinnen", "Geschnitten", "Winzig", "Schmales", "Fu\u00dfweg"})
        EXPECT_EQ(reported.find(absent), std::string::npos) << absent << "\n" << out;
}

// Besides whole German texts, the report finds a word only German writes
// inside a text put together from parts, and names it; a word the language
// in use writes too, a name it keeps, short words, numbers and emoji pass.
TEST(TextTest, TheReportFindsAGermanWordInsideAComposedText) {
    Env env;
    gfx::setTextReport(true);
    BitmapPtr wide(gfx::Bitmap::create(800, 600));
    auto reported = [&](char const* language, std::vector<std::string> const& texts) {
        i18n::setLanguage(language);
        gfx::beginOverflowFrame();
        {
            gfx::Canvas c = wide->beginDraw();
            float y = 20;
            for (std::string const& text : texts) c.drawText(text, 10, y += 20, textPaint(12));
        }
        gfx::endOverflowFrame();
        return std::vector<std::string>(gfx::untranslatedLastFrame().begin(), gfx::untranslatedLastFrame().end());
    };
    std::vector<std::string> const drawn = {
        "Field tilled \u26a1Hacke", "Field tilled \u26a1Hoe",  "Tag 12  \u00b7  3450G",  "Day 12  \u00b7  3450G",
        "\U0001F431 Putzi pinched 1 egg!", "Ei Ei Ei", "3Spaten4",  "hacke Spatenstich", "Stra\u00dfe",
    };
    EXPECT_EQ(reported("en", drawn), (std::vector<std::string>{
                                         "\"3Spaten4\" (Sprache en, Wort Spaten)",
                                         "\"Field tilled \u26a1Hacke\" (Sprache en, Wort Hacke)",
                                         "\"Stra\u00dfe\" (Sprache en)",
                                         "\"Tag 12  \u00b7  3450G\" (Sprache en, Wort Tag)",
                                     }));
    // Danish writes "tag" too; Japanese sets a Latin word among its own.
    EXPECT_EQ(reported("da", {"Tag 12  \u00b7  3450G"}), std::vector<std::string>{});
    EXPECT_EQ(reported("ja", {"\u7551\u3092\u8015\u3057\u305fHacke"}),
              std::vector<std::string>{"\"\u7551\u3092\u8015\u3057\u305fHacke\" (Sprache ja, Wort Hacke)"});
    // German itself, and a language without a catalogue, have nothing to find.
    EXPECT_EQ(reported("de", drawn), std::vector<std::string>{});
    EXPECT_EQ(reported("xx", {"Field tilled \u26a1Hacke"}), std::vector<std::string>{});
    gfx::setTextReport(false);
    i18n::setLanguage("de");
}

TEST(TextTest, ReportCoversTheFrameBeforeTheLastRotation) {
    std::string out = runProbe("LastFrameOnly", true);
    EXPECT_NE(out.find("count=1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("[TEXTE] gezeichnet=1 ohne_kasten=1\n[TEXT-OHNE-KASTEN] \"Letztes Bild\""), std::string::npos)
        << out;
    EXPECT_NE(out.find("\"Letztes Bild\""), std::string::npos) << out;
    EXPECT_EQ(out.find("Vorletztes"), std::string::npos) << out;
    EXPECT_EQ(out.find("Danach"), std::string::npos) << out;
}

TEST(TextTest, ReportIsOffWithoutTheVariable) {
    std::string out = runProbe("Overflow", false);
    EXPECT_NE(out.find("count=0\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("[TEXT-UEBERLAUF]"), std::string::npos) << out;
}

// The report on, in this process, for one test.
struct ReportOn {
    ReportOn() { gfx::setTextReport(true); }
    ~ReportOn() { gfx::setTextReport(false); }
    ReportOn(ReportOn const&) = delete;
    ReportOn& operator=(ReportOn const&) = delete;
};

// Entries of the last frame that name `text` first and hold `what`.
int entriesFor(std::string const& text, std::string const& what) {
    int n = 0;
    for (std::string const& e : gfx::overflowsLastFrame())
        if (e.rfind("\"" + text + "\"", 0) == 0 && e.find(what) != std::string::npos) ++n;
    return n;
}

// The text an entry of the report names first.
std::string namedIn(std::string const& entry) {
    std::size_t const end = entry.find('"', 1);
    return entry.size() > 1 && entry[0] == '"' && end != std::string::npos ? entry.substr(1, end - 1) : std::string();
}

TEST(TextTest, ReportNamesTextsPastTheirBoxOverOtherTextsHiddenOrTooSmall) {
    Env env(false, 1280, 720);
    ReportOn on;
    BitmapPtr bm(gfx::Bitmap::create(1280, 720));
    gfx::Paint const p = textPaint(16);
    gfx::beginOverflowFrame();
    {
        gfx::Canvas c = bm->beginDraw();
        {
            gfx::TextBox box(c, 100, 100, 160, 130);
            c.drawText("Viel zu lang", 105, 120, p);
        }
        {
            gfx::TextBox box(c, 100, 200, 400, 230);
            c.drawText("Passt", 105, 220, p);
        }
        // A box in local units: the translation carries it along.
        c.save();
        c.translate(300, 0);
        {
            gfx::TextBox box(c, 100, 200, 400, 230);
            c.drawText("Verschoben", 105, 220, p);
        }
        c.restore();
        // Boxes nest: the inner one counts.
        {
            gfx::TextBox outer(c, 0, 250, 1280, 300);
            gfx::TextBox inner(c, 100, 250, 130, 300);
            c.drawText("Innen zu schmal", 105, 280, p);
        }
        // Overlaps count between any two texts of one screen, boxed or not;
        // a text outside any box is counted as such.
        c.drawText("Welt eins", 100, 350, p);
        c.drawText("Welt zwei", 105, 352, p);
        gfx::Paint fill;
        fill.color = 0xff000000u;
        {
            gfx::TextBox screen(c, 0, 380, 1280, 520);
            c.drawText("Erster", 500, 400, p);
            c.drawText("Zweiter", 510, 404, p);
            c.drawText("Schatten", 800, 400, p);  // its own shadow does not count
            c.drawText("Schatten", 801, 401, p);
            c.drawText("Darunter", 500, 450, p);
            c.drawText("Nebenan", 500, 480, p);  // a line below: no overlap
            c.drawText("Verdeckt", 800, 500, p);
            c.drawRect(790, 480, 900, 510, fill);  // this screen hides its own text
            c.drawText("Frei", 1000, 500, p);
        }
        gfx::beginTextLayer();
        c.drawRect(990, 480, 1100, 510, fill);  // a screen on top hides it: fine
        // A screen on top may lay its texts over those of the one below.
        c.drawText("Oben", 502, 402, p);
        c.drawText("Winzig", 100, 600, textPaint(8));
        c.drawText("Lesbar", 100, 650, textPaint(9));
    }
    gfx::endOverflowFrame();
    EXPECT_EQ(entriesFor("Viel zu lang", "ragt aus seinem Feld  x 100..160  y 100..130"), 1);
    EXPECT_EQ(entriesFor("Innen zu schmal", "ragt aus seinem Feld  x 100..130"), 1);
    EXPECT_EQ(entriesFor("Zweiter", "liegt über \"Erster\""), 1);
    EXPECT_EQ(entriesFor("Verdeckt", "verdeckt von einer Fläche"), 1);
    EXPECT_EQ(entriesFor("Winzig", "8.0 px hoch, unter 9 px"), 1);
    EXPECT_EQ(entriesFor("Welt zwei", "liegt über \"Welt eins\""), 1);
    for (char const* fine :
         {"Passt", "Verschoben", "Welt eins", "Erster", "Schatten", "Darunter", "Nebenan", "Frei", "Oben", "Lesbar"})
        EXPECT_EQ(entriesFor(fine, ""), 0) << fine;
    EXPECT_EQ(gfx::overflowsLastFrame().size(), 6u);
    // Every text drawn where it shows is counted; five of them in no box.
    EXPECT_EQ(gfx::textsDrawnLastFrame(), 17);
    std::vector<std::string> unboxed;
    for (std::string const& e : gfx::unboxedLastFrame()) unboxed.push_back(namedIn(e));
    EXPECT_EQ(unboxed, (std::vector<std::string>{"Lesbar", "Oben", "Welt eins", "Welt zwei", "Winzig"}));
    for (std::string const& e : gfx::overflowsLastFrame()) EXPECT_NE(e.find("(Sprache de)"), std::string::npos) << e;
}

// A text lying over a button or card it is not drawn for is named,
// whichever of the two comes first; its own label, a line in a box inside
// it, a text only touching its edge and a text over a control that an
// opaque fill has since hidden are not.
TEST(TextTest, ReportNamesTextsOverControlsTheyAreNotDrawnFor) {
    Env env(false, 1280, 720);
    ReportOn on;
    BitmapPtr bm(gfx::Bitmap::create(1280, 720));
    gfx::Paint const p = textPaint(16);
    gfx::Paint fill;
    fill.color = 0xff000000u;
    gfx::beginOverflowFrame();
    {
        gfx::Canvas c = bm->beginDraw();
        gfx::TextBox screen(c, 0, 0, 1280, 720);
        c.reportControl(100, 100, 300, 140);
        {
            gfx::TextBox label(c, 100, 100, 300, 140);
            c.drawText("Knopf", 110, 125, p);
        }
        {
            gfx::TextBox line(c, 110, 104, 290, 136);  // a line of a card, in its own box
            c.drawText("Karte", 200, 125, p);
        }
        c.drawText("Darüber", 250, 125, p);  // of the screen's box, over the button's right end
        c.drawText("Darunter", 110, 158, p);  // its letters start below the button
        // A text the button drawn after it comes to lie over.
        c.drawText("Zuerst", 410, 125, p);
        c.reportControl(400, 100, 600, 140);
        // Drawn in a box of its own that is wider than the button.
        {
            gfx::TextBox wide(c, 650, 100, 1000, 140);
            c.reportControl(700, 100, 800, 140);
            c.drawText("Breit", 690, 125, p);
        }
        c.reportControl(100, 300, 300, 340);
        c.reportControl(100, 400, 300, 440);
        // A screen on top: its texts over a button that still shows count,
        // over one it has hidden under its own fill do not; a button of its
        // own drawn over a text below hides that text on purpose.
        gfx::beginTextLayer();
        c.drawText("Oben", 150, 325, p);
        c.drawRect(90, 390, 310, 450, fill);
        c.drawText("Verdeckt", 150, 425, p);
        c.reportControl(380, 110, 420, 130);
    }
    gfx::endOverflowFrame();
    std::string const over = "liegt über einem Bedienfeld";
    EXPECT_EQ(entriesFor("Darüber", over + "  x 100..300  y 100..140"), 1);
    EXPECT_EQ(entriesFor("Zuerst", over + "  x 400..600  y 100..140"), 1);
    EXPECT_EQ(entriesFor("Breit", over + "  x 700..800"), 1);
    EXPECT_EQ(entriesFor("Oben", over + "  x 100..300  y 300..340"), 1);
    for (char const* fine : {"Knopf", "Karte", "Darunter", "Verdeckt"}) EXPECT_EQ(entriesFor(fine, ""), 0) << fine;
    EXPECT_EQ(gfx::overflowsLastFrame().size(), 4u);
}

// The size floor holds for pictures of at least 1280x720, across or upright
// (9 pixels are as small in a tall window as in a wide one); smaller
// pictures are not held to it.
TEST(TextTest, SmallTextsCountInPicturesOfAtLeast1280x720EitherWay) {
    Env env;
    ReportOn on;
    struct Case {
        int w, h;
        bool checked;
    };
    for (Case const k : {Case{1280, 720, true}, Case{720, 1280, true}, Case{1920, 1080, true}, Case{1080, 1920, true},
                         Case{800, 600, false}, Case{600, 1280, false}, Case{1280, 600, false}}) {
        BitmapPtr bm(gfx::Bitmap::create(k.w, k.h));
        gfx::beginOverflowFrame();
        {
            gfx::Canvas c = bm->beginDraw();
            c.drawText("Winzig", 100, 300, textPaint(8));
            c.drawText("Lesbar", 100, 400, textPaint(9));
        }
        gfx::beginOverflowFrame();
        EXPECT_EQ(entriesFor("Winzig", "8.0 px hoch, unter 9 px"), k.checked ? 1 : 0) << k.w << "x" << k.h;
        EXPECT_EQ(entriesFor("Lesbar", ""), 0) << k.w << "x" << k.h;
    }
}

TEST(TextTest, SteadyScreenMakesNoNewTextTexture) {
    Env env;
    BitmapPtr bm(gfx::Bitmap::create(300, 200));
    auto screen = [&] {
        gfx::beginFrame();
        gfx::Canvas c = bm->beginDraw();
        c.drawColor(0xff000000u);
        for (int i = 0; i < 8; ++i) {
            gfx::Paint p = textPaint(12 + i, 0xff000000u | static_cast<std::uint32_t>(i * 0x203040));
            p.align = i % 3;
            c.drawText("Zeile " + std::to_string(i) + " \u2615", 150, 20.0f + 22 * i, p);
            (void)p.measureText("Zeile " + std::to_string(i));
        }
    };
    screen();
    int entries = gfx::cachedTextures();
    auto made = gfx::detail::texturesCreated();
    screen();
    screen();
    EXPECT_EQ(gfx::cachedTextures(), entries);
    EXPECT_EQ(gfx::detail::texturesCreated(), made);
}

TEST(TextTest, SampleOfAllScriptsLooksRight) {
    Env env;
    BitmapPtr bm(gfx::Bitmap::create(520, 330));
    struct Line {
        char const* text;
        bool rtl;
    };
    Line const lines[] = {
        {"Tarrowby: Latin text, 0123456789", false},
        {"Gr\u00fc\u00dfe aus \u00dcbersee: \u00e4\u00f6\u00fc \u00c4\u00d6\u00dc \u00df", false},
        {"\U0001F33D \U0001F414 \u2615 \u2B50 \U0001FA93 \U0001F41F Ernte", false},
        {"\u65e5\u672c\u8a9e\u306e\u30c6\u30ad\u30b9\u30c8", false},
        {"\ud55c\uad6d\uc5b4 \ud14d\uc2a4\ud2b8", false},
        {"\u4e2d\u6587\u6587\u672c", false},
        {"\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645!", true},
        {"\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd!", true},
    };
    std::vector<Box> boxes;
    {
        gfx::Canvas c = bm->beginDraw();
        c.drawColor(0xff283040u);
        float y = 34;
        for (auto const& line : lines) {
            i18n::setLanguage(line.rtl ? (line.text[0] == '\xd7' ? "he" : "ar") : "de");
            gfx::Paint p = textPaint(22, 0xfff0f0e0u);
            if (line.rtl) {
                p.align = gfx::Paint::Right;
                c.drawText(line.text, 505, y, p);
            } else {
                c.drawText(line.text, 15, y, p);
            }
            y += 38;
        }
        i18n::setLanguage("de");
    }
    gfxtest::keepPicture(*bm, "text_sample.png");
    std::string path = testsupport::makeTempDir("sample") + "/text_sample.png";
    EXPECT_TRUE(bm->writePng(path));
    auto px = bm->readPixels();
    // Every line left ink in its band (no empty line from a missing font).
    for (int i = 0; i < 8; ++i) {
        int y0 = 34 + 38 * i - 26, lit = 0;
        for (int y = y0; y < y0 + 34; ++y)
            for (int x = 0; x < 520; ++x) lit += gfx::redOf(at(px, 520, x, y)) > 150;
        EXPECT_GT(lit, 100) << "line " << i;
    }
}

}  // namespace
