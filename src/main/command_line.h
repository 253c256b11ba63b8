// The start-up configuration taken from the command line, and the fixed
// rules for the first window.
#pragma once

#include <optional>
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
    // The word after --load when it is no slot number; the program refuses
    // to start rather than load slot 0 for it.
    std::optional<std::string> badLoadSlot;
};

// Left to right; an option that lacks its values is ignored, unknown words
// are passed over, numbers that are not numbers read as 0 (but see
// badLoadSlot).
Options parseCommandLine(int argc, char const* const* argv);
std::string helpText();
// The console line for a refused --load word.
std::string badLoadSlotText(std::string const& word);
// The console line for a store file that is there but cannot be read: it is
// left alone and nothing is saved into it during this run.
std::string unreadableStoreText(std::string const& path);

struct Size {
    int width;
    int height;
};
// The window size of a first start on a desktop of dw x dh pixels.
Size firstStartSize(int dw, int dh);

struct Box {
    int x;
    int y;
    int w;
    int h;
};
// A stored window size is used when it is at least 1000 x 680 and the
// displays can hold it: no larger than the box around them all (`displays`,
// none when unknown) nor than the 16384 pixels a window may have.
bool storedSizeUsable(int w, int h, std::optional<Box> displays);
// Whether the title bar of a window at (px, py) lies on the display: its
// point 80 pixels in from the left edge, allowing 8 pixels above the top.
bool titleBarOnDisplay(int px, int py, Box display);

// The name of the next F12 screenshot: the --png path or "tarrow-shot", "-",
// a number and ".png". The number follows *lastNumber, passing over every
// name that is taken, so no earlier picture is replaced; *lastNumber is set
// to the number used.
std::string nextScreenshotName(std::string const& pngPath, int* lastNumber);

}  // namespace app
