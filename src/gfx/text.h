// Text helpers beside the canvas: line wrapping, the colour-glyph table and
// the debug report of overflowing and untranslated texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace gfx {

class Canvas;
class Paint;

// Sorted code points that make a text render in its own glyph colours.
extern std::uint32_t const kColorGlyphs[];
extern std::size_t const kColorGlyphCount;
bool isColorGlyph(std::uint32_t codepoint);

// Breaks text into lines no wider than maxWidth (measured with paint) where
// it can; only spaces separate words, overlong words are split between code
// points. Empty text or maxWidth <= 0 gives no lines.
std::vector<std::string> wrapText(Paint const& paint, std::string const& text, float maxWidth);

// A frame of the report. begin ends the frame drawn since the last begin
// (what was drawn after an end belongs to no frame and is dropped) and
// starts the next; the main loop calls begin before drawing and end after.
void beginOverflowFrame();
void endOverflowFrame();
// The next screen of the stack starts drawing: for the report, a fill that
// hides a text drawn by an earlier screen covers it on purpose.
void beginTextLayer();
// Prints the last frame's overflow and untranslated records to standard
// error, with the report on first a line counting its texts and those drawn
// outside any box, then the latter; returns how many overflow and
// untranslated lines were printed.
int dumpOverflows();
// Entries in the last frame's untranslated set.
int untranslatedCount();
// The last frame's records themselves, for tests that run scenes in-process.
std::set<std::string> const& overflowsLastFrame();
std::set<std::string> const& untranslatedLastFrame();
// How many texts the last frame drew where they show, and those of them
// drawn outside any TextBox (text, place and language).
int textsDrawnLastFrame();
std::set<std::string> const& unboxedLastFrame();
// Turns the report on or off for the rest of the run, whatever
// TARROW_DEBUG_TEXT says.
void setTextReport(bool on);

// The box a text is drawn for (a button, a row, a label area, a panel
// body): while one is alive, the report names every text that reaches past
// it. Boxes nest; the innermost counts. The corners are the canvas's local
// units, mapped to the picture when the box is made.
class TextBox {
public:
    TextBox(Canvas const& canvas, float l, float t, float r, float b);
    ~TextBox();
    TextBox(TextBox const&) = delete;
    TextBox& operator=(TextBox const&) = delete;

private:
    bool pushed_ = false;
};

// While one is alive, untranslated texts are not recorded.
class TranslationCheckOff {
public:
    TranslationCheckOff();
    ~TranslationCheckOff();
    TranslationCheckOff(TranslationCheckOff const&) = delete;
    TranslationCheckOff& operator=(TranslationCheckOff const&) = delete;
};

}  // namespace gfx
