// The game's three fonts: writes them from the asset pack to the cache
// directory, registers them with fontconfig and builds the family list that
// every text layout asks pango for.
#pragma once

namespace font {

// Registers the font files and builds the family list; runs its body once
// until shutdown(). Missing families are reported on standard error.
void init();
// Comma-separated family list for pango, e.g.
// "DejaVu Sans,Corvane Farm Glyphs,Corvane Farm CJK,Sans"; "Sans" before init().
char const* familyName();
// True when the family "Corvane Farm Glyphs" was found by init().
bool glyphFontReady();
// Forgets the family list and the present flags; fonts stay registered.
void shutdown();

}  // namespace font
