// Text helpers beside the canvas: line wrapping, the colour-glyph table and
// the debug report of overflowing and untranslated texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace gfx {

class Paint;

// Sorted code points that make a text render in its own glyph colours.
extern std::uint32_t const kColorGlyphs[];
extern std::size_t const kColorGlyphCount;
bool isColorGlyph(std::uint32_t codepoint);

// Breaks text into lines no wider than maxWidth (measured with paint) where
// it can; only spaces separate words, overlong words are split between code
// points. Empty text or maxWidth <= 0 gives no lines.
std::vector<std::string> wrapText(Paint const& paint, std::string const& text, float maxWidth);

// Rotates the per-frame report sets; the main loop calls it before drawing.
void beginOverflowFrame();
// Prints the last frame's overflow and untranslated records to standard
// error; returns how many lines were printed.
int dumpOverflows();
// Entries in the last frame's untranslated set.
int untranslatedCount();
// The last frame's records themselves, for tests that run scenes in-process.
std::set<std::string> const& overflowsLastFrame();
std::set<std::string> const& untranslatedLastFrame();
// Turns the report on or off for the rest of the run, whatever
// TARROW_DEBUG_TEXT says.
void setTextReport(bool on);

// While one is alive, untranslated texts are not recorded.
class TranslationCheckOff {
public:
    TranslationCheckOff();
    ~TranslationCheckOff();
    TranslationCheckOff(TranslationCheckOff const&) = delete;
    TranslationCheckOff& operator=(TranslationCheckOff const&) = delete;
};

}  // namespace gfx
