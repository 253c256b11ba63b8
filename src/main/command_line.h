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
    // The console line refusing the command line, empty when it is fine: an
    // unknown option, an option without its values, or a value outside what
    // the option takes. The program ends with it rather than start on a guess.
    std::string error;
};

inline constexpr float kLongestRun = 86400.0f;  // --seconds: one day at most

// Left to right, up to --help or the first refused option (see error).
Options parseCommandLine(int argc, char const* const* argv);
std::string helpText();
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
// The displays can hold a window of w x h: it is no larger than the box
// around them all (`displays`, none when unknown) nor than the 16384 pixels
// a window may have.
bool sizeFitsDisplays(int w, int h, std::optional<Box> displays);
// A stored window size is used when it is at least 1000 x 680 and the
// displays can hold it.
bool storedSizeUsable(int w, int h, std::optional<Box> displays);
// The console line for a --window size the displays cannot hold.
std::string oversizedWindowText(int w, int h);
// Whether the title bar of a window at (px, py) lies on the display: its
// point 80 pixels in from the left edge, allowing 8 pixels above the top.
bool titleBarOnDisplay(int px, int py, Box display);

// The name of the next F12 screenshot: the --png path or "tarrow-shot", "-",
// a number and ".png". The number follows *lastNumber, passing over every
// name that is taken, so no earlier picture is replaced; *lastNumber is set
// to the number used.
std::string nextScreenshotName(std::string const& pngPath, int* lastNumber);

}  // namespace app
