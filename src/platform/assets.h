// The program's binary assets (fonts and logos), carried scrambled inside the
// executable. A file under $TARROWBY_ASSET_DIR/assets/<name> replaces the
// embedded asset of that name. Loaded assets stay in memory for the run.
#pragma once

#include <string>

namespace assets {

// The asset's bytes; an unknown name gives a shared empty string (and a
// line on standard error). The reference stays valid for the whole run.
std::string const& blob(std::string const& name);
// True when the name is one of the embedded entries (overrides not consulted).
bool has(std::string const& name);
// Writes the font assets to <cache>/fonts, rewriting a file only when its size
// differs; returns that directory, or "" when it could not be prepared or a
// font could not be written.
std::string materializeFonts();

}  // namespace assets
