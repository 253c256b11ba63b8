// The start-up configuration taken from the command line, and the fixed
// rules for the first window.
#pragma once

#include <string>

#include "core/version.h"

namespace app {

inline constexpr char const* kVersion = core::kVersion;
inline constexpr int kBuild = core::kBuild;

struct Options {
    bool fullscreen = false;
    bool headless = false;
    bool play = false;
    int loadSlot = -1;
    std::string sceneName;
    float seconds = 0.0f;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool windowGiven = false;
    std::string pngPath;
    std::string language;
    bool stats = false;
    bool noVsync = false;
    bool help = false;  // --help was seen; nothing after it was examined
};

// Left to right; an option that lacks its values is ignored, unknown words
// are passed over, numbers that are not numbers read as 0.
Options parseCommandLine(int argc, char const* const* argv);
std::string helpText();

struct Size {
    int width;
    int height;
};
// The window size of a first start on a desktop of dw x dh pixels.
Size firstStartSize(int dw, int dh);

}  // namespace app
