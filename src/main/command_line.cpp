/*
 * Turns the argument list into an Options value and settles the size, position and naming
 * questions around the window and its screenshots. parseCommandLine walks the words from left to
 * right and passes numeric ones to small readers, which write their target only when they accept
 * the word. A rejected word becomes a German sentence in Options::error, and everything read
 * before it falls back to the defaults. The window functions are plain arithmetic on the numbers
 * passed in, while nextScreenshotName asks the file system and keeps its count in the caller's
 * variable.
 */
#include "main/command_line.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/strings.h"
#include "i18n/i18n.h"
#include "platform/fs.h"

namespace app {

namespace {

// What each option with values takes, as its refusal says it.
constexpr char const* kLoadWants = "--load braucht eine Spielstandnummer (0-2 von Hand, 3 automatisch)";
constexpr char const* kWindowWants = "--window braucht Breite und Hoehe in Pixeln (ganze Zahlen ab 1)";
constexpr char const* kSecondsWants = "--seconds braucht eine Sekundenzahl ueber 0 bis 86400";
constexpr char const* kPngWants = "--png braucht einen Dateinamen";
constexpr char const* kStateWants = "--state braucht einen Schirmnamen (--state ? listet sie)";

// Put together on each call, because the list of codes comes from i18n and not from a literal as
// in the texts above.
std::string langWants() { return "--lang braucht einen bekannten Sprachcode (" + i18n::knownLanguageCodes() + ")"; }

// The texts above end without punctuation so that either the rejected word or a bare full stop can
// follow.
std::string refusal(char const* wants, std::string const& given) { return std::string(wants) + ", nicht \"" + given + "\"."; }
std::string missing(char const* wants) { return std::string(wants) + "."; }

// Since negative numbers are refused, the default of -1 in Options::loadSlot can only mean that no
// slot was asked for.
bool readSlot(char const* word, int* slot) {
    int n = 0;
    if (!core::toInt(word, &n) || n < 0 || n > 3) return false;
    *slot = n;
    return true;
}

bool readPixels(char const* word, int* pixels) {
    int n = 0;
    if (!core::toInt(word, &n) || n < 1) return false;
    *pixels = n;
    return true;
}

// The finite test is needed for NaN: both comparisons after it are false for NaN and would let it
// through. Exactly 86400 is accepted, 0 is not.
bool readSeconds(char const* word, float* seconds) {
    float f = 0.0f;
    if (!core::toFloat(word, &f) || !std::isfinite(f) || f <= 0.0f || f > kLongestRun) return false;
    *seconds = f;
    return true;
}

}  // namespace

Options parseCommandLine(int argc, char const* const* argv) {
    Options o;
    // Starts at 1 to pass over the program name. An option that takes values moves i itself, so
    // its value is never examined as an option: "--png --stats" makes "--stats" the file name.
    for (int i = 1; i < argc && o.error.empty(); ++i) {
        char const* a = argv[i];
        // Both are worked out before i moves, so they count from the option itself. With argc 3
        // and the option at 1, one is true and two is false, and "--window 800" is refused as
        // incomplete.
        bool one = i + 1 < argc;
        bool two = i + 2 < argc;
        auto takeWord = [&](std::string* value) {
            if (one)
                *value = argv[++i];
            else
                o.error = std::string(a) + " braucht einen Wert (--help listet die Optionen).";
        };
        // Returns past the reset at the end, so options read before --help keep their values.
        // After a refused option the loop has already ended and --help is not reached.
        if (!std::strcmp(a, "--help")) {
            o.help = true;
            return o;
        } else if (!std::strcmp(a, "--fullscreen")) {
            o.fullscreen = true;
        } else if (!std::strcmp(a, "--headless")) {
            o.headless = true;
        } else if (!std::strcmp(a, "--play")) {
            o.play = true;
        } else if (!std::strcmp(a, "--load")) {
            if (!one)
                o.error = missing(kLoadWants);
            else if (char const* word = argv[++i]; !readSlot(word, &o.loadSlot))
                o.error = refusal(kLoadWants, word);
        } else if (!std::strcmp(a, "--seconds")) {
            if (!one)
                o.error = missing(kSecondsWants);
            else if (char const* word = argv[++i]; !readSeconds(word, &o.seconds))
                o.error = refusal(kSecondsWants, word);
        } else if (!std::strcmp(a, "--window")) {
            if (!two) {
                o.error = missing(kWindowWants);
            } else {
                char const* w = argv[++i];
                char const* h = argv[++i];
                // A good width is stored even when the height then fails, as in "--window 800 x";
                // the reset after the loop takes it back.
                if (readPixels(w, &o.windowWidth) && readPixels(h, &o.windowHeight))
                    o.windowGiven = true;
                else
                    o.error = refusal(kWindowWants, std::string(w) + " " + h);
            }
        } else if (!std::strcmp(a, "--state")) {
            takeWord(&o.sceneName);
            // The error is tested first so that the message for a missing word is not replaced. An
            // empty word has to be refused here because an empty sceneName means elsewhere that no
            // scene was asked for.
            if (o.error.empty() && o.sceneName.empty()) o.error = refusal(kStateWants, o.sceneName);
        } else if (!std::strcmp(a, "--png")) {
            takeWord(&o.pngPath);
            if (o.error.empty() && o.pngPath.empty()) o.error = refusal(kPngWants, o.pngPath);
        } else if (!std::strcmp(a, "--lang")) {
            takeWord(&o.language);
            if (o.error.empty() && !i18n::knownLanguage(o.language)) o.error = refusal(langWants().c_str(), o.language);
        } else if (!std::strcmp(a, "--stats")) {
            o.stats = true;
        } else if (!std::strcmp(a, "--novsync")) {
            o.noVsync = true;
        } else {
            o.error = std::string("Unbekannte Option: ") + a + " (--help listet die Optionen).";
        }
    }
    if (!o.error.empty()) {
        // Nothing of a refused command line is acted on.
        std::string error = std::move(o.error);
        // The message is moved out beforehand, because this assignment clears the error along with
        // all other fields.
        o = Options{};
        o.error = std::move(error);
    }
    return o;
}

std::string helpText() {
    char head[64];
    std::snprintf(head, sizeof head, "Tarrowby %s (Bau %d)\n", kVersion, kBuild);
    return std::string(head) +
           "\n"
           "  --fullscreen        im Vollbild starten\n"
           "  --window B H        Fenstergroesse (Vorgabe 1280×720)\n"
           "  --lang CODE         Sprache erzwingen (de, en, …)\n"
           "  --headless          ohne Fenster starten, ein Bild zeichnen, beenden\n"
           "  --play              Titelbild und Menue ueberspringen, neues Spiel im ersten freien Platz\n"
           "                      (alle belegt: nur im automatischen, den das naechste andere Spiel ersetzt)\n"
           "  --seconds N         nach N Sekunden von selbst beenden (fuer Tests)\n"
           "  --state NAME        einen Schirm direkt oeffnen (--state ? listet sie); speichert nur in eigene,\n"
           "                      danach geloeschte Spielstaende (mit --load N: Platz N aus einer Kopie)\n"
           "  --load N            Spielstand N laden (0-2 von Hand, 3 automatisch)\n"
           "  --png DATEI         danach ein Bildschirmfoto schreiben\n"
           "  --stats             Bildzeiten messen und am Ende auswerten\n"
           "  --novsync           ohne VSync starten (Kontrollmessung)\n"
           "  --help              diese Hilfe\n"
           "\n"
           "Im Spiel: F3 Bildrate · F5 speichern · F9 laden · F11 Zustand · F12 Foto\n";
}

std::string unreadableStoreText(std::string const& path) {
    return path +
           " laesst sich nicht lesen — die Datei bleibt unberuehrt, in diesem Lauf wird nichts darin gespeichert.";
}

// Aims at about 40 % of the desktop's width in a 1.503:1 shape, with 1000 x 680 as the lower bound
// and 92 % of the desktop as the upper one, which wins. 3840 x 2160 gives 1547 x 1029; 1920 x 1080
// gives 773 x 514, raised to 1000 x 680. On 1024 x 768 the width is cut to 942 and the height
// follows as 626.
Size firstStartSize(int dw, int dh) {
    int w0 = static_cast<int>(static_cast<float>(dw) * 0.403f);
    int maxW = static_cast<int>(static_cast<float>(dw) * 0.92f);
    int maxH = static_cast<int>(static_cast<float>(dh) * 0.92f);
    int width = std::max(1000, w0);
    int height;
    if (width <= maxW) {
        height = std::max(680, static_cast<int>(static_cast<float>(w0) / 1.503f));
    } else {
        width = maxW;
        height = static_cast<int>(static_cast<float>(maxW) / 1.503f);
    }
    // Checked after the width, because the height is only settled by then. On 1280 x 720 the width
    // of 1000 fits, but 680 exceeds 662, so the result is 994 x 662.
    if (maxH < height) {
        height = maxH;
        width = static_cast<int>(static_cast<float>(maxH) * 1.503f);
    }
    return {std::min(width, dw), std::min(height, dh)};
}

bool sizeFitsDisplays(int w, int h, std::optional<Box> displays) {
    constexpr int kLargestWindow = 16384;  // SDL refuses anything wider or taller
    if (w > kLargestWindow || h > kLargestWindow) return false;
    return !displays || (w <= displays->w && h <= displays->h);
}

bool storedSizeUsable(int w, int h, std::optional<Box> displays) {
    return w >= 1000 && h >= 680 && sizeFitsDisplays(w, h, displays);
}

std::string oversizedWindowText(int w, int h) {
    return "--window " + std::to_string(w) + " " + std::to_string(h) +
           ": so gross ist kein Bildschirm — das Fenster bekommt die Groesse eines ersten Starts.";
}

bool titleBarOnDisplay(int px, int py, Box display) {
    // In 64 bits: a stored position may lie anywhere in int.
    long long x = static_cast<long long>(px) + 80;
    long long y = py;
    long long left = display.x, top = display.y;
    // The right and bottom edges are exclusive. On a 1920 x 1080 display at (0, 0), px may run
    // from -80 to 1839 and py from -8 to 1079.
    return x >= left && x < left + display.w && y >= top - 8 && y < top + display.h;
}

std::string nextScreenshotName(std::string const& pngPath, int* lastNumber) {
    std::string const base = pngPath.empty() ? std::string("tarrow-shot") : pngPath;
    // The limit is tested before n is raised, so the increment cannot overflow. An ending in the
    // --png path is kept as part of the base: "a.png" with *lastNumber 0 first tries
    // "a.png-1.png".
    for (int n = *lastNumber; n < INT_MAX;) {
        ++n;
        std::string name = base + "-" + std::to_string(n) + ".png";
        // A folder of that name counts as taken too, since a picture could not be written there.
        if (platform::fs::isFile(name) || platform::fs::isDir(name)) continue;
        *lastNumber = n;
        return name;
    }
    // Every number is taken: write over the last one rather than not at all.
    *lastNumber = INT_MAX;
    return base + "-" + std::to_string(INT_MAX) + ".png";
}

}  // namespace app
