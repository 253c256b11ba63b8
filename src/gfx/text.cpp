// Text: pango layouts rendered by cairo into cached white (or colour)
// textures, measured widths, line wrapping and the debug text report.
#include "gfx/text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <unordered_map>
#include <vector>

#include <pango/pangocairo.h>

#include "gfx/canvas.h"
#include "gfx/fonts.h"
#include "gfx/texture_cache.h"
#include "i18n/german_words.h"
#include "i18n/i18n.h"

namespace gfx {

std::uint32_t const kColorGlyphs[] = {
    0x23F1, 0x23F3, 0x2600, 0x2615, 0x2620, 0x2692, 0x2694, 0x2699,
    0x26A0, 0x26A1, 0x26CF, 0x26F0, 0x26F8, 0x2705, 0x270B, 0x2728,
    0x274C, 0x2764, 0x2B1B, 0x2B1C, 0x2B50, 0x1F0CF, 0x1F198, 0x1F300,
    0x1F305, 0x1F307, 0x1F309, 0x1F30A, 0x1F319, 0x1F31F, 0x1F327, 0x1F32C,
    0x1F32D, 0x1F330, 0x1F331, 0x1F332, 0x1F333, 0x1F338, 0x1F33E, 0x1F33F,
    0x1F340, 0x1F344, 0x1F34B, 0x1F34E, 0x1F350, 0x1F352, 0x1F353, 0x1F355,
    0x1F356, 0x1F35A, 0x1F35D, 0x1F35E, 0x1F363, 0x1F36B, 0x1F36E, 0x1F36F,
    0x1F372, 0x1F373, 0x1F375, 0x1F37D, 0x1F382, 0x1F392, 0x1F39A, 0x1F3A3,
    0x1F3A9, 0x1F3AE, 0x1F3B0, 0x1F3B5, 0x1F3C5, 0x1F3C6, 0x1F3D5, 0x1F3D7,
    0x1F3D9, 0x1F3E0, 0x1F3EA, 0x1F3F9, 0x1F404, 0x1F407, 0x1F411, 0x1F413,
    0x1F414, 0x1F415, 0x1F416, 0x1F417, 0x1F41D, 0x1F41F, 0x1F420, 0x1F421,
    0x1F431, 0x1F434, 0x1F437, 0x1F43A, 0x1F43B, 0x1F451, 0x1F452, 0x1F455,
    0x1F456, 0x1F458, 0x1F462, 0x1F464, 0x1F468, 0x1F477, 0x1F480, 0x1F48D,
    0x1F48E, 0x1F49B, 0x1F4A1, 0x1F4A2, 0x1F4A3, 0x1F4A5, 0x1F4A6, 0x1F4A7,
    0x1F4AA, 0x1F4B0, 0x1F4BA, 0x1F4BE, 0x1F4C8, 0x1F4CA, 0x1F4CB, 0x1F4CC,
    0x1F4DA, 0x1F4DC, 0x1F4E6, 0x1F4FF, 0x1F504, 0x1F50A, 0x1F50D, 0x1F512,
    0x1F513, 0x1F514, 0x1F518, 0x1F525, 0x1F527, 0x1F528, 0x1F52E, 0x1F534,
    0x1F535, 0x1F536, 0x1F537, 0x1F538, 0x1F552, 0x1F56F, 0x1F5D1, 0x1F5FA,
    0x1F63C, 0x1F6AA, 0x1F6CF, 0x1F6D2, 0x1F6E1, 0x1F7E0, 0x1F7E1, 0x1F7E2,
    0x1F7E3, 0x1F7EB, 0x1F916, 0x1F940, 0x1F947, 0x1F954, 0x1F955, 0x1F957,
    0x1F958, 0x1F95A, 0x1F95B, 0x1F95E, 0x1F95F, 0x1F963, 0x1F967, 0x1F968,
    0x1F969, 0x1F980, 0x1F988, 0x1F98A, 0x1F98C, 0x1F9AB, 0x1F9B4, 0x1F9B7,
    0x1F9BE, 0x1F9C0, 0x1F9C4, 0x1F9C5, 0x1F9C8, 0x1F9DF, 0x1F9E2, 0x1F9E3,
    0x1F9E4, 0x1F9E5, 0x1F9E6, 0x1F9E8, 0x1F9EA, 0x1F9F1, 0x1F9F5, 0x1F9F6,
    0x1FA84, 0x1FA8F, 0x1FA91, 0x1FA93, 0x1FA99, 0x1FA9A, 0x1FAA2, 0x1FAA3,
    0x1FAA4, 0x1FAA8, 0x1FAB5, 0x1FABF, 0x1FAD0, 0x1FAD5, 0x1FAD8,
};
std::size_t const kColorGlyphCount = sizeof(kColorGlyphs) / sizeof(kColorGlyphs[0]);

bool isColorGlyph(std::uint32_t cp) {
    return std::binary_search(kColorGlyphs, kColorGlyphs + kColorGlyphCount, cp);
}

namespace {

constexpr std::size_t kWidthCacheLimit = 8192;

std::unordered_map<std::string, float>* g_widths = nullptr;

std::set<std::string> g_overflowThisFrame;
std::set<std::string> g_overflowLastFrame;
std::set<std::string> g_untranslatedThisFrame;
std::set<std::string> g_untranslatedLastFrame;
int g_translationCheckOff = 0;
// Texts the report saw in this frame, and those drawn outside any box;
// the same counts of the last frame.
int g_drawnCountThisFrame = 0;
int g_unboxedCountThisFrame = 0;
int g_drawnCountLastFrame = 0;
int g_unboxedCountLastFrame = 0;
std::set<std::string> g_unboxedThisFrame;
std::set<std::string> g_unboxedLastFrame;
// Set by endOverflowFrame: what is drawn after it and before the next
// begin (a thumbnail taken during an update) belongs to no frame and is
// dropped there; otherwise begin ends the frame drawn since the last begin.
bool g_frameEnded = false;

// Rectangles in picture pixels.
struct Box {
    float l = 0, t = 0, r = 0, b = 0;
    bool empty() const { return r <= l || b <= t; }
};

Box intersect(Box const& a, Box const& b) {
    return {std::max(a.l, b.l), std::max(a.t, b.t), std::min(a.r, b.r), std::min(a.b, b.b)};
}

// The boxes of the live TextBox guards, innermost last.
std::vector<Box> g_textBoxes;

// A text drawn in this frame that no opaque fill has covered since: its
// letters' band (cap height to a little below the baseline), as it shows.
struct DrawnText {
    std::string text;
    Box band;
    int layer;
    bool boxed;  // drawn inside a TextBox: placed for a button, row or label area
    Box box;     // the innermost TextBox; empty when unboxed
};
std::vector<DrawnText> g_drawnThisFrame;
// Screens drawn on top of each other hide what lies under their panels; a
// fill over a text of its own screen hides a text the screen meant to show.
int g_textLayer = 0;

// A button or card drawn in this frame, in picture pixels: its whole box,
// the part of it that shows (within the clip, not under an opaque fill drawn
// since) and the layer of its screen.
struct Control {
    Box box;
    Box shown;
    int layer;
};
std::vector<Control> g_controlsThisFrame;

// Whether a text's letters' band lies over a control it is not drawn for:
// its own label (or a card's line) is drawn in a box inside the control.
// Touching edges and a pixel's rounding do not count.
bool drawnFor(Box const& textBox, Box const& control) {
    return !textBox.empty() && textBox.l >= control.l - 1 && textBox.t >= control.t - 1 &&
           textBox.r <= control.r + 1 && textBox.b <= control.b + 1;
}

bool liesOverControl(Box const& band, Box const& textBox, Control const& c) {
    Box const both = intersect(band, c.shown);
    if (both.r - both.l <= 1.0f || both.b - both.t <= 1.0f) return false;
    return !drawnFor(textBox, c.box);
}

void reportOverControl(std::string const& text, Box const& band, Box const& control) {
    char line[768];
    std::snprintf(line, sizeof line,
                  "\"%s\"  x %.0f..%.0f  y %.0f..%.0f  liegt über einem Bedienfeld  x %.0f..%.0f  y %.0f..%.0f  "
                  "(Sprache %s)",
                  text.c_str(), static_cast<double>(band.l), static_cast<double>(band.r), static_cast<double>(band.t),
                  static_cast<double>(band.b), static_cast<double>(control.l), static_cast<double>(control.r),
                  static_cast<double>(control.t), static_cast<double>(control.b), i18n::currentLanguage().c_str());
    g_overflowThisFrame.insert(line);
}

// The smallest size in pixels a text may be drawn at in a picture of at
// least 1280x720, across or upright.
constexpr double kSmallestReadable = 9.0;

bool checksTextSize(float width, float height) {
    return std::min(width, height) >= 720.0f && std::max(width, height) >= 1280.0f;
}

// One UTF-8 sequence at pos; advances pos. Stray continuation bytes are
// their own code points; a sequence cut off by the end returns what was read.
std::uint32_t nextCodepoint(std::string const& text, std::size_t& pos) {
    auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0xC0) return lead;
    int more;
    std::uint32_t cp;
    if (lead < 0xE0) {
        more = 1;
        cp = lead & 0x1Fu;
    } else if (lead < 0xF0) {
        more = 2;
        cp = lead & 0x0Fu;
    } else {
        more = 3;
        cp = lead & 0x07u;
    }
    while (more-- > 0 && pos < text.size()) cp = (cp << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3Fu);
    return cp;
}

// Whether some non-ASCII code point of the text satisfies pred.
template <class Pred>
bool anyCodepoint(std::string const& text, Pred pred) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            continue;
        }
        if (pred(nextCodepoint(text, pos))) return true;
    }
    return false;
}

bool hasColorGlyph(std::string const& text) {
    return anyCodepoint(text, [](std::uint32_t cp) { return cp > 127 && isColorGlyph(cp); });
}

// A letter of a right-to-left script (Hebrew, Arabic and their neighbours).
bool hasRightToLeftLetter(std::string const& text) {
    return anyCodepoint(text, [](std::uint32_t cp) {
        return (cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF) ||
               (cp >= 0x10800 && cp <= 0x10FFF) || (cp >= 0x1E800 && cp <= 0x1EFFF);
    });
}

// Key of a text at a pixel size: sizes that round to the same quarter pixel
// share an entry. Written into out (reused to spare allocations).
void textKey(std::string& out, std::string const& text, double pixelSize, bool bold) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "|%d%c%c", static_cast<int>(std::lround(4.0 * pixelSize)), bold ? 'b' : 'n',
                  i18n::currentIsRtl() ? 'r' : 'l');
    out.assign(text);
    out.append(suffix);
}

PangoLayout* makeLayout(cairo_t* cr, std::string const& text, double pixelSize, bool bold) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoContext* ctx = pango_layout_get_context(layout);
    // Grey antialiasing only: the texture is a mask tinted at draw time, so
    // sub-pixel colour fringes from the desktop's font settings must not leak in.
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(ctx, opts);
    cairo_font_options_destroy(opts);
    // Right to left for the texts of a right-to-left language. A text with
    // no right-to-left letter at all (a number, a price sum such as
    // "2 G×0 = 0 G", a count "1×") is built by the code, not translated:
    // laid out right to left its numbers would trade places.
    if (i18n::currentIsRtl() && hasRightToLeftLetter(text)) {
        pango_layout_set_auto_dir(layout, FALSE);
        pango_context_set_base_dir(ctx, PANGO_DIRECTION_RTL);
    }
    pango_layout_context_changed(layout);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, font::familyName());
    pango_font_description_set_weight(desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // pango refuses a negative size and would lay the text out at its
    // default size instead; a size below zero measures as nothing.
    pango_font_description_set_absolute_size(desc, std::max(0.0, pixelSize) * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

// -1 until set: then TARROW_DEBUG_TEXT decides, once.
int g_textReport = -1;

bool textReportOn() {
    if (g_textReport < 0) g_textReport = std::getenv("TARROW_DEBUG_TEXT") != nullptr ? 1 : 0;
    return g_textReport == 1;
}

bool debugTextOverflow() { return textReportOn(); }

bool debugTextUntranslated() { return textReportOn(); }

}  // namespace

void Canvas::drawText(std::string const& text, float x, float y, Paint const& paint) {
    if (text.empty() || !renderer_) return;
    Mat const& m = state_.transform;
    float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    double scale = deviceScale();
    double px = (sx + sy) / 2.0 * paint.textSize * scale;
    if (px < 1.0) return;
    bool coloured = hasColorGlyph(text);
    static std::string key;
    textKey(key, text, px, paint.bold);
    if (coloured) {
        char colour[16];
        std::snprintf(colour, sizeof colour, "|%06x", static_cast<unsigned>(paint.color & 0x00ffffffu));
        key.append(colour);
    }
    Cached* entry = detail::cacheFind(key);
    if (!entry) {
        cairo_t* measure = detail::measureContext();
        if (!measure) return;
        PangoLayout* layout = makeLayout(measure, text, px, paint.bold);
        PangoRectangle ink, logical;
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        int baseline = pango_layout_get_baseline(layout) / PANGO_SCALE;
        g_object_unref(layout);
        int w = std::max(1, ink.width + 4), h = std::max(1, logical.height + 4);
        cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(surf);
        if (coloured) {
            cairo_set_source_rgb(cr, redOf(paint.color) / 255.0, greenOf(paint.color) / 255.0, blueOf(paint.color) / 255.0);
        } else {
            cairo_set_source_rgb(cr, 1, 1, 1);
        }
        cairo_move_to(cr, 2 - ink.x, 2);
        PangoLayout* shown = makeLayout(cr, text, px, paint.bold);
        pango_cairo_show_layout(cr, shown);
        g_object_unref(shown);
        cairo_destroy(cr);
        Cached made;
        made.texture = detail::textureFromSurface(surf);
        made.width = w;
        made.height = h;
        made.baseline = static_cast<float>(baseline + 2);
        made.advance = static_cast<float>(logical.width);
        made.coloured = coloured;
        cairo_surface_destroy(surf);
        entry = detail::cacheInsert(key, made);
    }
    if (!entry->texture) return;
    float k = sx <= 1e-6f ? 1.0f : 1.0f / sx;
    k = static_cast<float>(k / scale);
    float advance = entry->advance * k;
    if (paint.align == Paint::Center) {
        x -= advance / 2.0f;
    } else if (paint.align == Paint::Right) {
        x -= advance;
    }
    float top = y - entry->baseline * k;
    float texH = entry->height * k;
    std::uint32_t colour = entry->coloured ? (paint.color | 0x00ffffffu) : paint.color;
    blitMask(entry->texture, x, top, entry->width * k, texH, colour);
    reportOverflow(text, x, top, advance, texH);
    reportUntranslated(text);
    reportPlacement(text, x, top + 2.0f * k, advance, texH - 4.0f * k, y, px, paint.color);
}

float Paint::measureText(std::string const& text) const {
    cairo_t* measure = detail::measureContext();
    if (text.empty() || !measure) return 0.0f;
    if (!g_widths) g_widths = new std::unordered_map<std::string, float>();
    static std::string key;
    textKey(key, text, textSize, bold);
    auto it = g_widths->find(key);
    if (it != g_widths->end()) return it->second;
    if (g_widths->size() > kWidthCacheLimit) g_widths->clear();
    PangoLayout* layout = makeLayout(measure, text, textSize, bold);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    float width = static_cast<float>(logical.width);
    g_widths->emplace(key, width);
    return width;
}

Paint::FontMetrics Paint::fontMetrics() const {
    FontMetrics fm;
    cairo_t* measure = detail::measureContext();
    if (!measure) return fm;
    PangoLayout* layout = makeLayout(measure, "Hg", textSize, bold);
    PangoFontMetrics* metrics =
        pango_context_get_metrics(pango_layout_get_context(layout), pango_layout_get_font_description(layout), nullptr);
    float ascent = static_cast<float>(pango_font_metrics_get_ascent(metrics)) / PANGO_SCALE;
    float descent = static_cast<float>(pango_font_metrics_get_descent(metrics)) / PANGO_SCALE;
    pango_font_metrics_unref(metrics);
    g_object_unref(layout);
    fm.top = -1.08f * ascent;
    fm.ascent = -ascent;
    fm.descent = descent;
    fm.bottom = 1.08f * descent;
    fm.leading = 0.0f;
    return fm;
}

std::vector<std::string> wrapText(Paint const& paint, std::string const& text, float maxWidth) {
    std::vector<std::string> lines;
    if (text.empty() || maxWidth <= 0) return lines;
    std::string line;
    std::size_t pos = 0;
    while (true) {
        std::size_t space = text.find(' ', pos);
        std::string word = text.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
        std::string candidate = line.empty() ? word : line + " " + word;
        if (line.empty() || paint.measureText(candidate) <= maxWidth) {
            line = std::move(candidate);
        } else {
            lines.push_back(std::move(line));
            line = std::move(word);
        }
        if (paint.measureText(line) > maxWidth) {
            // One word wider than the line: split it between code points.
            std::string chunk;
            std::size_t i = 0;
            while (i < line.size()) {
                std::size_t start = i;
                nextCodepoint(line, i);
                std::string cp = line.substr(start, i - start);
                if (chunk.empty()) {
                    chunk = cp;
                } else if (paint.measureText(chunk + cp) <= maxWidth) {
                    chunk += cp;
                } else {
                    lines.push_back(std::move(chunk));
                    chunk = cp;
                }
            }
            line = std::move(chunk);
        }
        if (space == std::string::npos) break;
        pos = space + 1;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

void Canvas::reportOverflow(std::string const& text, float x, float y, float w, float h) {
    if (!debugTextOverflow() || state_.clipOn || width_ < 400.0f) return;
    Mat const& m = state_.transform;
    float x0 = m.a * x + m.c * y + m.e, y0 = m.b * x + m.d * y + m.f;
    float x1 = x0 + w * std::hypot(m.a, m.b), y1 = y0 + h * std::hypot(m.c, m.d);
    if (x0 >= -1 && y0 >= -1 && x1 <= width_ + 1 && y1 <= height_ + 1) return;
    char line[512];
    std::snprintf(line, sizeof line, "\"%s\"  x %.0f..%.0f  y %.0f..%.0f  (Bild %.0fx%.0f)", text.c_str(),
                  static_cast<double>(x0), static_cast<double>(x1), static_cast<double>(y0), static_cast<double>(y1),
                  static_cast<double>(width_), static_cast<double>(height_));
    g_overflowThisFrame.insert(line);
}

void Canvas::reportUntranslated(std::string const& text) {
    if (!debugTextUntranslated() || g_translationCheckOff >= 1) return;
    // Besides a whole German text, a German word inside a text put together
    // from parts, named, as the text may be long.
    std::string word;
    if (!i18n::looksUntranslated(text)) {
        word = i18n::germanWordIn(text);
        if (word.empty()) return;
    }
    std::string entry = "\"" + text + "\" (Sprache " + i18n::currentLanguage();
    if (!word.empty()) entry += ", Wort " + word;
    g_untranslatedThisFrame.insert(entry + ")");
}

TextBox::TextBox(Canvas const& canvas, float l, float t, float r, float b) {
    if (!debugTextOverflow()) return;
    Canvas::Mat const& m = canvas.matrix();
    float x0 = m.a * l + m.c * t + m.e, y0 = m.b * l + m.d * t + m.f;
    float x1 = m.a * r + m.c * b + m.e, y1 = m.b * r + m.d * b + m.f;
    g_textBoxes.push_back({std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)});
    pushed_ = true;
}

TextBox::~TextBox() {
    if (pushed_ && !g_textBoxes.empty()) g_textBoxes.pop_back();
}

void Canvas::reportPlacement(std::string const& text, float x, float top, float w, float h, float baseline,
                             double pixels, std::uint32_t argb) {
    if (!debugTextOverflow() || width_ < 400.0f || alphaOf(argb) == 0) return;
    Mat const& m = state_.transform;
    float const sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    float const x0 = m.a * x + m.c * top + m.e, y0 = m.b * x + m.d * top + m.f;
    Box const logical{x0, y0, x0 + w * sx, y0 + h * sy};
    Box const picture{0, 0, width_, height_};
    Box const shown = state_.clipOn ? intersect(picture, {static_cast<float>(state_.clip.x),
                                                          static_cast<float>(state_.clip.y),
                                                          static_cast<float>(state_.clip.x + state_.clip.w),
                                                          static_cast<float>(state_.clip.y + state_.clip.h)})
                                    : picture;
    if (intersect(logical, shown).empty()) return;
    std::string const language = i18n::currentLanguage();
    char line[768];

    ++g_drawnCountThisFrame;
    if (g_textBoxes.empty()) {
        ++g_unboxedCountThisFrame;
        std::snprintf(line, sizeof line, "\"%s\"  x %.0f..%.0f  y %.0f..%.0f  (Sprache %s)", text.c_str(),
                      static_cast<double>(logical.l), static_cast<double>(logical.r), static_cast<double>(logical.t),
                      static_cast<double>(logical.b), language.c_str());
        g_unboxedThisFrame.insert(line);
    } else {
        Box const& box = g_textBoxes.back();
        if (logical.l < box.l - 1 || logical.t < box.t - 1 || logical.r > box.r + 1 || logical.b > box.b + 1) {
            std::snprintf(line, sizeof line,
                          "\"%s\"  x %.0f..%.0f  y %.0f..%.0f  ragt aus seinem Feld  x %.0f..%.0f  y %.0f..%.0f  "
                          "(Sprache %s)",
                          text.c_str(), static_cast<double>(logical.l), static_cast<double>(logical.r),
                          static_cast<double>(logical.t), static_cast<double>(logical.b), static_cast<double>(box.l),
                          static_cast<double>(box.r), static_cast<double>(box.t), static_cast<double>(box.b),
                          language.c_str());
            g_overflowThisFrame.insert(line);
        }
    }

    // A twentieth of a pixel below the floor is rounding, not a choice.
    if (pixels < kSmallestReadable - 0.05 && checksTextSize(width_, height_)) {
        std::snprintf(line, sizeof line, "\"%s\"  %.1f px hoch, unter %.0f px  y %.0f  (Sprache %s)", text.c_str(),
                      pixels, kSmallestReadable, static_cast<double>(y0), language.c_str());
        g_overflowThisFrame.insert(line);
    }

    // The letters' band: from about the capitals' height above the baseline
    // to a little below it, so lines set close together do not count.
    float const by = m.b * x + m.d * baseline + m.f;
    float const px = static_cast<float>(pixels);
    Box band = intersect({logical.l, by - 0.7f * px, logical.r, by + 0.1f * px}, shown);
    if (band.empty()) return;
    bool const boxed = !g_textBoxes.empty();
    for (DrawnText const& other : g_drawnThisFrame) {
        // Every two texts of one screen must stay apart; a screen drawn over
        // another lays its panels over what lies below.
        if (other.layer != g_textLayer) continue;
        if (other.text == text) continue;  // a shadow or an outline of itself
        // Letters of one word set one by one touch their neighbours: an
        // overlap counts from a third of the narrower text's width and half
        // of the lower one's height.
        Box const both = intersect(band, other.band);
        float const narrower = std::min(band.r - band.l, other.band.r - other.band.l);
        float const lower = std::min(band.b - band.t, other.band.b - other.band.t);
        if (both.r - both.l <= std::max(1.0f, narrower / 3.0f) || both.b - both.t <= std::max(1.0f, lower / 2.0f))
            continue;
        std::snprintf(line, sizeof line,
                      "\"%s\"  x %.0f..%.0f  y %.0f..%.0f  liegt über \"%s\"  x %.0f..%.0f  y %.0f..%.0f  (Sprache %s)",
                      text.c_str(), static_cast<double>(band.l), static_cast<double>(band.r),
                      static_cast<double>(band.t), static_cast<double>(band.b), other.text.c_str(),
                      static_cast<double>(other.band.l), static_cast<double>(other.band.r),
                      static_cast<double>(other.band.t), static_cast<double>(other.band.b), language.c_str());
        g_overflowThisFrame.insert(line);
    }
    Box const textBox = boxed ? g_textBoxes.back() : Box{};
    // A control of this screen, or of one below that still shows, unless
    // the text is drawn for a control of its own screen, which lies over it.
    bool const onOwnControl = std::any_of(g_controlsThisFrame.begin(), g_controlsThisFrame.end(), [&](Control const& c) {
        return c.layer == g_textLayer && drawnFor(textBox, c.box);
    });
    for (Control const& control : g_controlsThisFrame)
        if ((control.layer == g_textLayer || (control.layer < g_textLayer && !onOwnControl)) &&
            liesOverControl(band, textBox, control))
            reportOverControl(text, band, control.shown);
    g_drawnThisFrame.push_back({text, band, g_textLayer, boxed, textBox});
}

void Canvas::reportControl(float left, float top, float right, float bottom) {
    if (!debugTextOverflow() || width_ < 400.0f) return;
    Mat const& m = state_.transform;
    float const x0 = m.a * left + m.c * top + m.e, y0 = m.b * left + m.d * top + m.f;
    float const x1 = m.a * right + m.c * bottom + m.e, y1 = m.b * right + m.d * bottom + m.f;
    Box const whole{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    Box picture{0, 0, width_, height_};
    if (state_.clipOn)
        picture = intersect(picture, {static_cast<float>(state_.clip.x), static_cast<float>(state_.clip.y),
                                      static_cast<float>(state_.clip.x + state_.clip.w),
                                      static_cast<float>(state_.clip.y + state_.clip.h)});
    Control const control{whole, intersect(whole, picture), g_textLayer};
    if (control.shown.empty()) return;
    // Texts of this screen drawn before it: the control lies over them.
    for (DrawnText const& drawn : g_drawnThisFrame)
        if (drawn.layer == g_textLayer && liesOverControl(drawn.band, drawn.box, control))
            reportOverControl(drawn.text, drawn.band, control.shown);
    g_controlsThisFrame.push_back(control);
}

void Canvas::reportCover(float left, float top, float right, float bottom) {
    if ((g_drawnThisFrame.empty() && g_controlsThisFrame.empty()) || width_ < 400.0f) return;
    Box cover{left, top, right, bottom};
    if (state_.clipOn) {
        cover = intersect(cover, {static_cast<float>(state_.clip.x), static_cast<float>(state_.clip.y),
                                  static_cast<float>(state_.clip.x + state_.clip.w),
                                  static_cast<float>(state_.clip.y + state_.clip.h)});
    }
    if (cover.empty()) return;
    // A fill across a whole side of a control (a panel over the HUD's
    // buttons) leaves the rest of it showing; one over most of it hides it.
    std::erase_if(g_controlsThisFrame, [&](Control& control) {
        Box& b = control.shown;
        Box const over = intersect(b, cover);
        if (over.empty()) return false;
        if ((over.r - over.l) * (over.b - over.t) >= 0.7f * (b.r - b.l) * (b.b - b.t)) return true;
        if (over.l <= b.l && over.r >= b.r) {
            if (over.t <= b.t) b.t = over.b;
            if (over.b >= b.b) b.b = over.t;
        } else if (over.t <= b.t && over.b >= b.b) {
            if (over.l <= b.l) b.l = over.r;
            if (over.r >= b.r) b.r = over.l;
        }
        return b.empty();
    });
    std::erase_if(g_drawnThisFrame, [&](DrawnText const& drawn) {
        // Hidden: the fill lies over most of the letters' band.
        Box const& b = drawn.band;
        Box const over = intersect(b, cover);
        if (over.empty() || (over.r - over.l) * (over.b - over.t) < 0.7f * (b.r - b.l) * (b.b - b.t)) return false;
        if (drawn.layer == g_textLayer && drawn.boxed) {
            char line[768];
            std::snprintf(line, sizeof line,
                          "\"%s\"  x %.0f..%.0f  y %.0f..%.0f  verdeckt von einer Fläche  x %.0f..%.0f  y %.0f..%.0f  "
                          "(Sprache %s)",
                          drawn.text.c_str(), static_cast<double>(b.l), static_cast<double>(b.r),
                          static_cast<double>(b.t), static_cast<double>(b.b), static_cast<double>(cover.l),
                          static_cast<double>(cover.r), static_cast<double>(cover.t), static_cast<double>(cover.b),
                          i18n::currentLanguage().c_str());
            g_overflowThisFrame.insert(line);
        }
        return true;
    });
}

void beginTextLayer() { ++g_textLayer; }

namespace {

void clearThisFrame() {
    g_drawnThisFrame.clear();
    g_controlsThisFrame.clear();
    g_textLayer = 0;
    g_overflowThisFrame.clear();
    g_untranslatedThisFrame.clear();
    g_unboxedThisFrame.clear();
    g_drawnCountThisFrame = 0;
    g_unboxedCountThisFrame = 0;
}

}  // namespace

void beginOverflowFrame() {
    if (!g_frameEnded) endOverflowFrame();
    clearThisFrame();
    g_frameEnded = false;
}

void endOverflowFrame() {
    g_overflowLastFrame = std::move(g_overflowThisFrame);
    g_untranslatedLastFrame = std::move(g_untranslatedThisFrame);
    g_unboxedLastFrame = std::move(g_unboxedThisFrame);
    g_drawnCountLastFrame = g_drawnCountThisFrame;
    g_unboxedCountLastFrame = g_unboxedCountThisFrame;
    clearThisFrame();
    g_frameEnded = true;
}

int dumpOverflows() {
    int printed = 0;
    if (textReportOn()) {
        std::fprintf(stderr, "[TEXTE] gezeichnet=%d ohne_kasten=%d\n", g_drawnCountLastFrame, g_unboxedCountLastFrame);
        for (auto const& entry : g_unboxedLastFrame) std::fprintf(stderr, "[TEXT-OHNE-KASTEN] %s\n", entry.c_str());
    }
    for (auto const& entry : g_overflowLastFrame) {
        std::fprintf(stderr, "[TEXT-UEBERLAUF] %s\n", entry.c_str());
        ++printed;
    }
    for (auto const& entry : g_untranslatedLastFrame) {
        std::fprintf(stderr, "[NICHT-UEBERSETZT] %s\n", entry.c_str());
        ++printed;
    }
    return printed;
}

int untranslatedCount() { return static_cast<int>(g_untranslatedLastFrame.size()); }

std::set<std::string> const& overflowsLastFrame() { return g_overflowLastFrame; }

std::set<std::string> const& untranslatedLastFrame() { return g_untranslatedLastFrame; }

int textsDrawnLastFrame() { return g_drawnCountLastFrame; }

std::set<std::string> const& unboxedLastFrame() { return g_unboxedLastFrame; }

void setTextReport(bool on) { g_textReport = on ? 1 : 0; }

TranslationCheckOff::TranslationCheckOff() { ++g_translationCheckOff; }
TranslationCheckOff::~TranslationCheckOff() { --g_translationCheckOff; }

}  // namespace gfx
