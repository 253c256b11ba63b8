/*
 * Takes the program from the command line to its exit code: language, single-instance lock, save
 * folder, window and renderer come first, then a loop of events, update and drawing, then one
 * shared shutdown. Refusals before the loop return 1 at once, except a saved game that cannot be
 * loaded, which skips the loop but still runs the shutdown. Signals only set a flag that the loop
 * reads, so they end the run by the same path as a normal quit. The window's size and place travel
 * from one run to the next through the settings store. Teardown order matters: the game view goes
 * before gfx, then the renderer, the window and SDL itself.
 */
#include "main/app.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <unistd.h>

#include "game/view/game_view.h"
#include "game/states/state_by_name.h"
#include "game/states/states.h"
#include "gfx/canvas.h"
#include "gfx/fonts.h"
#include "gfx/input.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "main/command_line.h"
#include "main/game_start.h"
#include "main/renderer_choice.h"
#include "platform/fs.h"
#include "platform/kv_store.h"
#include "platform/paths.h"
#include "platform/single_instance.h"

#ifndef TARROWBY_REVISION
// Fallback for a build that defines no revision; it appears only in the start line on the console.
#define TARROWBY_REVISION "0000000"
#endif

namespace app {

namespace {

// Written by the signal handler and read once per frame by run(). sig_atomic_t with volatile is
// the type the language lets a handler write; nothing sets it back to 0.
volatile std::sig_atomic_t g_quitRequested = 0;

void onTerminationSignal(int) { g_quitRequested = 1; }

// Ends the process with exitCode if tearing down hangs: sleeps through
// signals, then exits without destructors.
void startShutdownWatchdog(int seconds, int exitCode) {
    // Detached because nobody waits for it: if teardown finishes in time, the process ends and
    // takes the thread along. Both values are captured by copy, since the calling function has
    // returned long before they are used.
    std::thread([seconds, exitCode] {
        timespec left{seconds, 0};
        // nanosleep writes the unslept rest back into left, so an interrupted wait goes on with
        // the remainder instead of starting over.
        while (nanosleep(&left, &left) != 0 && errno == EINTR) {
        }
        std::fprintf(stderr, "Aufraeumen dauert zu lange — beende hart.\n");
        // _exit does not flush stdio, so all output streams are flushed by hand first.
        std::fflush(nullptr);
        _exit(exitCode);
    }).detach();
}

// Frame times are in milliseconds. Ten frames or fewer print nothing, which also keeps the
// indexing and divisions below away from an empty list.
void printStats(std::vector<float> const& times, long long drawCalls, float elapsed) {
    if (times.size() <= 10) return;
    std::vector<float> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    size_t n = sorted.size();
    double sum = 0.0;
    for (float t : sorted) sum += t;
    double mean = sum / static_cast<double>(n);
    // With an even count this is the upper of the two middle values: 60 frames give index 30, the
    // 31st fastest.
    double median = sorted[n / 2];
    // The frame time at the 99 % mark. 200 frames give index 198, the second slowest; up to 100
    // frames the index is n - 1, so the value equals the slowest frame.
    double worst1 = sorted[n * 99 / 100];
    double worst = sorted[n - 1];
    std::printf("--- Bildstatistik ---------------------------------------\n");
    std::printf("Bilder      %zu in %.1f s\n", n, static_cast<double>(elapsed));
    std::printf("Mittel      %.2f ms  (%.0f fps)\n", mean, 1000.0 / mean);
    std::printf("Median      %.2f ms  (%.0f fps)\n", median, 1000.0 / median);
    std::printf("1 %% schlecht %.2f ms  (%.0f fps)\n", worst1, 1000.0 / worst1);
    std::printf("schlechtest %.2f ms\n", worst);
    std::printf("Zeichenaufrufe je Bild  %.0f\n", static_cast<double>(drawCalls) / static_cast<double>(n));
}

// A stored window position is kept only when its title bar lies on a display.
bool positionOnSomeDisplay(SDL_Window* window) {
    int px = 0, py = 0;
    SDL_GetWindowPosition(window, &px, &py);
    int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; ++i) {
        SDL_Rect b;
        // A display that cannot be read is skipped, so with no readable display the answer is
        // false and the caller centres the window.
        if (SDL_GetDisplayBounds(i, &b) != 0) continue;
        if (titleBarOnDisplay(px, py, Box{b.x, b.y, b.w, b.h})) return true;
    }
    return false;
}

// The box around every display whose bounds can be read; none when no
// display answers.
std::optional<Box> displaysBox() {
    std::optional<Box> box;
    int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; ++i) {
        SDL_Rect b;
        if (SDL_GetDisplayBounds(i, &b) != 0 || b.w <= 0 || b.h <= 0) continue;
        if (!box) {
            box = Box{b.x, b.y, b.w, b.h};
            continue;
        }
        // In 64 bits: the far edges of two displays may lie beyond int.
        using Wide = long long;
        // Displays left of or above the main one have negative origins, so the near corner needs a
        // minimum too. Example: 1920×1080 at (0,0) and 1280×1024 at (-1280,0) give x from -1280 to
        // 1920, a box of 3200×1080.
        Wide x0 = std::min<Wide>(box->x, b.x), y0 = std::min<Wide>(box->y, b.y);
        Wide x1 = std::max(Wide{box->x} + box->w, Wide{b.x} + b.w);
        Wide y1 = std::max(Wide{box->y} + box->h, Wide{b.y} + b.h);
        // The near corner is the smaller of two ints and fits again; only the width and height can
        // outgrow int and are capped.
        box = Box{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(std::min<Wide>(x1 - x0, INT_MAX)),
                  static_cast<int>(std::min<Wide>(y1 - y0, INT_MAX))};
    }
    return box;
}

// Stores the geometry that run() reads at the next start. A fullscreen window returns before
// anything is written, so the last windowed geometry stays in the store.
void storeWindowGeometry(SDL_Window* window) {
    platform::Prefs prefs = platform::openSettings(paths::dataDir());
    Uint32 flags = SDL_GetWindowFlags(window);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) return;
    bool maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    // The stored size is meant to be that of the normal window, so the window is restored before
    // it is measured. The maximized state was read beforehand and goes into its own key.
    if (maximized) SDL_RestoreWindow(window);
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    int top = 0, left = 0, bottom = 0, right = 0;
    // SDL reports the corner of the client area; taking off the borders gives the outer corner. A
    // client area at (100,130) with a left border of 1 and a top one of 30 is stored as (99,100).
    // Without known borders the position is stored as reported.
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0) {
        x -= left;
        y -= top;
    }
    // The same limits as the minimum size set in run(). If either side is smaller, none of the
    // keys is changed, so position, size and maximized state always belong together.
    if (w < 1000 || h < 680) return;
    prefs.putInt("window_x", x);
    prefs.putInt("window_y", y);
    prefs.putInt("window_w", w);
    prefs.putInt("window_h", h);
    prefs.putBool("window_maximized", maximized);
    prefs.commit();
}

void takeScreenshot(game::GameView& view, Options const& options, int outputWidth) {
    // Static, so the count lasts across calls and nextScreenshotName can carry on from the
    // previous picture.
    static int shotIndex = 0;
    std::string name = nextScreenshotName(options.pngPath, &shotIndex);
    if (view.captureThumbnail(name, outputWidth)) {
        std::printf("Bildschirmfoto: %s\n", name.c_str());
    } else {
        std::fprintf(stderr, "Bildschirmfoto fehlgeschlagen\n");
    }
    std::fflush(stdout);
}

}  // namespace

// Returns 0 for the help text, the list of scenes and a run that ended well, otherwise 1. Early
// returns after SDL_Init must undo by hand what SDL has built so far, as window and renderer are
// raw pointers.
int run(int argc, char** argv) {
    Options options = parseCommandLine(argc, argv);
    // Tested before the error, so a request for help wins over a faulty option on the same line.
    if (options.help) {
        std::fputs(helpText().c_str(), stdout);
        return 0;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "%s\n", options.error.c_str());
        return 1;
    }
    // Must come before the first tr() call, which is the lock message below.
    i18n::forceLanguage(options.language);

    // Done before the lock is taken, so listing the scenes or mistyping one gives its answer even
    // while a game is running.
    if (!options.sceneName.empty()) {
        std::vector<std::string> names = game::stateNames();
        if (options.sceneName == "?") {
            std::printf("Bekannte Schirme fuer --state:\n");
            for (auto const& n : names) std::printf("  %s\n", n.c_str());
            return 0;
        }
        if (!game::stateNameKnown(options.sceneName)) {
            std::fprintf(stderr, "Unbekannter Schirm: %s (--state ? listet sie)\n", options.sceneName.c_str());
            return 1;
        }
    }

    // A local of run(), so it lives until the function returns, after the last save. It is taken
    // before the save folder is chosen and the settings are opened.
    platform::SingleInstance lock(paths::dataDir() + "/.lock");
    if (!lock.acquired()) {
        std::string suffix;
        // The process number is added only when it is known to be positive, for example " (Prozess
        // 4711)" with the German text.
        if (lock.holderPid() > 0)
            suffix = " (" + i18n::tr("instance.pid", "Prozess {{n}}", {{"n", std::to_string(lock.holderPid())}}) + ")";
        std::string title = i18n::tr("instance.title", "Tarrowby läuft bereits") + suffix;
        std::string body = i18n::tr("instance.body",
                                    "Es kann immer nur ein Spiel laufen — sonst überschreiben sich die Spielstände "
                                    "gegenseitig.");
        // Printed first, so the reason reaches the console even where no message box can be shown.
        // SDL allows this box before SDL_Init.
        std::fprintf(stderr, "%s\n%s\n", title.c_str(), body.c_str());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), body.c_str(), nullptr);
        return 1;
    }

    // A scene run stages a game to look at: its saves, its scenes' round
    // trips included, go to a store of the run's own (over a copy of the
    // player's with --load), gone when the run ends, and never near the
    // player's games.
    std::optional<platform::fs::TempDir> sceneSaves;
    // sceneSaves is declared outside the call and before the view, so a temporary folder placed in
    // it outlives the game that writes there.
    std::string const savesFolder = savesFolderFor(options, paths::dataDir(), sceneSaves);
    if (savesFolder.empty()) {
        std::fprintf(stderr, "Kein eigener Ordner fuer die Spielstaende des Schirms: %s\n", std::strerror(errno));
        return 1;
    }

    std::signal(SIGTERM, onTerminationSignal);
    std::signal(SIGINT, onTerminationSignal);
    std::signal(SIGHUP, onTerminationSignal);

    // Keeps SDL from installing its own handlers for SIGINT and SIGTERM. Their SDL_QUIT events
    // would go through quitSaving.onClose(), which can keep the game running, while our flag ends
    // the loop without asking. The hint counts only if set before SDL_Init.
    SDL_SetHint("SDL_NO_SIGNAL_HANDLERS", "1");
    // Textures take their scaling mode when they are created, so this has to be set before any
    // exist.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    std::printf("Tarrowby %s (Bau %d), portiert aus %s\n", kVersion, kBuild, TARROWBY_REVISION);
    std::printf("SDL-Videotreiber: %s\n", SDL_GetCurrentVideoDriver());
    std::printf("Spielstaende: %s\n", savesFolder.c_str());

    Uint32 windowFlags = SDL_WINDOW_RESIZABLE | (options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (options.fullscreen) windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

    // Settings come from the player's data folder even when a scene run keeps its saves elsewhere.
    platform::Prefs startSettings = platform::openSettings(paths::dataDir());
    if (startSettings.unreadable())
        std::fprintf(stderr, "%s\n", unreadableStoreText(paths::dataDir() + "/settings.dat").c_str());
    SDL_DisplayMode desktop{};
    bool desktopKnown = SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0;

    int posX = SDL_WINDOWPOS_CENTERED, posY = SDL_WINDOWPOS_CENTERED;
    int width = options.windowWidth, height = options.windowHeight;
    bool maximized = false;
    // A size the displays cannot hold would make every start fail or crawl:
    // one asked for on the command line is replaced as a stored one is.
    bool useStoredOrFirstSize = !options.headless && !options.windowGiven;
    if (!options.headless && options.windowGiven && !sizeFitsDisplays(width, height, displaysBox())) {
        std::printf("%s\n", oversizedWindowText(width, height).c_str());
        useStoredOrFirstSize = true;
    }
    if (useStoredOrFirstSize) {
        int storedW = startSettings.getInt("window_w", 0);
        int storedH = startSettings.getInt("window_h", 0);
        // After an oversized command-line size the stored one is not consulted: the run goes
        // straight to the first-start size, or to 1280×720 if the desktop size is unknown. Missing
        // keys read as 0.
        if (!options.windowGiven && storedSizeUsable(storedW, storedH, displaysBox())) {
            width = storedW;
            height = storedH;
            // Without a stored position the centred marker stays in place, and the display check
            // after window creation is skipped.
            posX = startSettings.getInt("window_x", SDL_WINDOWPOS_CENTERED);
            posY = startSettings.getInt("window_y", SDL_WINDOWPOS_CENTERED);
            maximized = startSettings.getBool("window_maximized", false);
        } else if (desktopKnown) {
            Size s = firstStartSize(desktop.w, desktop.h);
            width = s.width;
            height = s.height;
            std::printf("Erster Start: Bildschirm %d×%d → Fenster %d×%d\n", desktop.w, desktop.h, width, height);
        } else {
            width = 1280;
            height = 720;
        }
    }

    // A driver named in the environment decides alone and OpenGL is not probed; an empty variable
    // counts as unset.
    char const* requestedDriver = SDL_getenv("SDL_RENDER_DRIVER");
    RendererChoice choice = requestedDriver && *requestedDriver ? chooseRenderer(requestedDriver, "")
                                                                : chooseRenderer("", probeGlRenderer());
    // Without OpenGL between the software renderer and the window; SDL reads
    // this when it makes the window's picture, and a value set in the
    // environment still wins.
    if (choice.kind == RendererKind::Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    SDL_Window* window = SDL_CreateWindow("Tarrowby", posX, posY, width, height, windowFlags);
    if (!window) {
        std::fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    if (!options.headless) {
        // The minimum never exceeds the chosen size, so a window asked for at 900×600 is not
        // enlarged, while one of 1280×720 can shrink to 1000×680.
        SDL_SetWindowMinimumSize(window, std::min(width, 1000), std::min(height, 680));
        if (maximized) SDL_MaximizeWindow(window);
        // The check reads the position from the window itself, so it can only run once the window
        // exists. It catches a place stored for a display that is no longer connected.
        if (posX != static_cast<int>(SDL_WINDOWPOS_CENTERED) && !positionOnSomeDisplay(window)) {
            SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
            std::printf("Fensterplatz lag auf keinem Schirm — wieder mittig.\n");
        }
    }

    // Acceleration and vsync are asked for separately, so the console names
    // the one that is missing: a software renderer is no vsync failure.
    Uint32 const vsyncFlag = options.noVsync ? 0u : static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC);
    SDL_Renderer* renderer = nullptr;
    if (choice.kind == RendererKind::Accelerated) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
        // The second try drops only vsync. If it works, the frame loop paces itself; if it fails
        // too, the software renderer takes over.
        if (!renderer && vsyncFlag) {
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
            if (renderer) std::fprintf(stderr, "VSync nicht verfuegbar — weiter ohne\n");
        }
        if (!renderer) {
            std::fprintf(stderr, "Keine Grafikbeschleunigung — weiter auf der CPU: %s\n", SDL_GetError());
            // Updated so that the console line and the presenting text below describe the renderer
            // really used.
            choice = {RendererKind::Software, "keine Grafikbeschleunigung"};
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "SDL_CreateRenderer: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // A software renderer only imitates vsync (with the dummy driver not even
    // that), so it runs without and the frame loop below keeps the pace.
    if (!(info.flags & SDL_RENDERER_ACCELERATED) && (info.flags & SDL_RENDERER_PRESENTVSYNC) &&
        SDL_RenderSetVSync(renderer, 0) == 0)
        SDL_GetRendererInfo(renderer, &info);
    // Taken from what the renderer reports, not from what was asked for, because the frame loop
    // sleeps only when this is false.
    bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_DisplayMode mode{};
    // Stays at 60 when the display gives no refresh rate, which SDL reports as 0; dividing by that
    // would break the frame period. 60 Hz gives 16.67 ms, 144 Hz gives 6.94 ms.
    int refresh = 60;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0)
        refresh = mode.refresh_rate;
    double framePeriodMs = 1000.0 / refresh;
    // How the software renderer's picture reaches a real window: SDL's
    // choice, unless the hint (ours or the environment's) says otherwise.
    std::string presenting;
    // SDL returns null when no video driver is active, and a std::string must not be built from
    // null.
    std::string const videoDriver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (choice.kind == RendererKind::Software && videoDriver != "dummy" && videoDriver != "offscreen")
        presenting = SDL_GetHintBoolean(SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_TRUE) ? ", über OpenGL ins Fenster"
                                                                                   : ", ohne OpenGL ins Fenster";
    std::printf("SDL-Renderer: %s%s, VSync %s — %s%s\n", info.name,
                (info.flags & SDL_RENDERER_ACCELERATED) ? " (beschleunigt)" : "", vsync ? "an" : "AUS",
                choice.reason.c_str(), presenting.c_str());
    std::fflush(stdout);

    // gfx and the gamepad are started before the game view and shut down after it.
    gfx::init(renderer, 1.0);
    input::padInit();
    std::printf("Schriftfamilien: %s\n", font::familyName());
    std::fflush(stdout);

    auto view = std::make_unique<game::GameView>(savesFolder, game::makeSplashState);
    if (view->saveManager.store().unreadable())
        std::fprintf(stderr, "%s\n", unreadableStoreText(savesFolder + "/saves.dat").c_str());
    game::loadSettings(*view);
    // The last query wins: drawing uses the renderer's output size in pixels, which can differ
    // from the window size.
    int outW = width, outH = height;
    SDL_GetWindowSize(window, &outW, &outH);
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    view->onResize(static_cast<float>(outW), static_cast<float>(outH));

    // A slot that cannot be loaded ends the run like a refused command line:
    // a fresh game played in its place would put its exit save over slot 3.
    bool const loadRefused = !startAskedGame(*view, options);

    // The frame loop.
    double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // Taken after all set-up, so loading time does not count into the first frame.
    Uint64 last = SDL_GetPerformanceCounter();
    float elapsed = 0.0f;
    std::vector<float> frameTimes;
    long long drawCallSum = 0;
    gfx::Paint paint;
    // A refused load skips the loop but not the shutdown, so window, sound and renderer are still
    // released.
    bool running = !loadRefused;
    QuitSaving quitSaving;
    while (running) {
        // Sets the value afresh each pass; the checks below only ever lower it. A pass that turns
        // it false still updates and draws its frame before the loop ends.
        running = g_quitRequested == 0;
        // New each frame: it gathers the button presses and releases of this frame's events, which
        // are delivered after the event loop.
        input::Pad pad;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (input::padHandleEvent(e, pad)) continue;
            switch (e.type) {
                case SDL_QUIT:
                    // onClose() decides: while it returns false, the window stays open and the
                    // game goes on.
                    if (quitSaving.onClose(*view)) running = false;
                    break;
                case SDL_WINDOWEVENT:
                    // SDL may send both events for one resize, so onResize() can run twice with
                    // the same size.
                    if (e.window.event == SDL_WINDOWEVENT_RESIZED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                        SDL_GetRendererOutputSize(renderer, &outW, &outH);
                        view->onResize(static_cast<float>(outW), static_cast<float>(outH));
                    }
                    break;
                case SDL_KEYDOWN:
                    // Held keys repeat; without this F3 would flicker and onKeyDown() would see
                    // many presses instead of one.
                    if (e.key.repeat) break;
                    if (e.key.keysym.sym == SDLK_F3) {
                        view->hud.showFps = !view->hud.showFps;
                    } else if (e.key.keysym.sym == SDLK_F11) {
                        view->dumpState();
                        std::fflush(stdout);  // a console piped to a file sees it now
                    } else if (e.key.keysym.sym == SDLK_F12) {
                        takeScreenshot(*view, options, outW);
                    } else if (int code = input::keycodeFromKeysym(e.key.keysym)) {
                        view->onKeyDown(code);
                    }
                    break;
                case SDL_KEYUP:
                    if (int code = input::keycodeFromKeysym(e.key.keysym)) view->onKeyUp(code);
                    break;
                case SDL_MOUSEMOTION:
                    // The mouse plays the part of a finger: movement counts only while the left
                    // button is down.
                    if (e.motion.state & SDL_BUTTON_LMASK)
                        view->onTouch(input::MotionEvent(input::kActionMove, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT)
                        view->onTouch(input::MotionEvent(input::kActionDown, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                    else if (e.button.button == SDL_BUTTON_RIGHT)
                        view->onRightClick(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT)
                        view->onTouch(input::MotionEvent(input::kActionUp, static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                    break;
                case SDL_MOUSEWHEEL: {
                    int mx = 0, my = 0;
                    SDL_GetMouseState(&mx, &my);
                    float amount = static_cast<float>(e.wheel.y);
                    // The view gets the wheel first; only a scroll it does not take moves the
                    // skills panel, by 24 units per notch, so two notches make 48.
                    if (!view->onScroll(amount, static_cast<float>(mx), static_cast<float>(my)))
                        view->hud.scrollSkillsPanel(amount * 24.0f, view->hudLayout.skillsMaxScroll);
                    break;
                }
                default:
                    break;
            }
        }
        // Gamepad buttons use the same path as keys. Presses go before releases, so a button
        // tapped within one frame still arrives as down, then up.
        for (int code : pad.pressed) view->onKeyDown(code);
        for (int code : pad.released) view->onKeyUp(code);
        input::padPoll(pad);
        if (pad.connected) view->joystick.setPadAxis(pad.axisX, pad.axisY);
        if (game::menuQuitRequested()) running = false;

        Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(static_cast<double>(now - last) / frequency);
        // After a stall the game advances by at most 50 ms: a pause of 300 ms slows it down
        // instead of making it jump. The run time and the statistics count this capped value as
        // well.
        if (dt > 0.05f) dt = 0.05f;
        elapsed += dt;
        if (options.seconds > 0.0f && elapsed >= options.seconds) running = false;
        // Frames of the first half second stay out, so slow ones right after the start do not
        // colour the figures.
        if (options.stats && elapsed > 0.5f) frameTimes.push_back(dt * 1000.0f);

        view->update(dt);

        gfx::beginFrame();
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        gfx::beginOverflowFrame();
        SDL_RenderClear(renderer);
        {
            // The block ends the canvas's life before the overflow frame is closed and the picture
            // is presented.
            gfx::Canvas canvas(renderer, static_cast<float>(outW), static_cast<float>(outH));
            view->draw(canvas, paint);
        }
        gfx::endOverflowFrame();
        SDL_RenderPresent(renderer);
        if (options.stats) drawCallSum += gfx::drawCalls();
        // A headless run draws exactly one frame, then goes on to the shutdown, where the picture
        // asked for is written.
        if (options.headless) break;

        // Paces the loop only when vsync does not and the player has not switched it off. At 60 Hz
        // a frame that took 5 ms leaves 11.67 ms and sleeps 11, since SDL_Delay takes whole
        // milliseconds.
        if (!vsync && !options.noVsync) {
            double remaining =
                framePeriodMs - static_cast<double>(SDL_GetPerformanceCounter() - now) * 1000.0 / frequency;
            if (remaining > 1.0) SDL_Delay(static_cast<Uint32>(remaining));
        }
        // The start of this frame, not its end, so the next step covers both the work and the
        // sleep.
        last = now;
    }

    // Shut-down.
    if (options.stats && !loadRefused) printStats(frameTimes, drawCallSum, elapsed);
    // A game that did not reach the disk fails the run, after the warning.
    bool const saved = quitSaving.atShutdown(*view);
    // A picture asked for and not written fails the run.
    int exitCode = loadRefused || !saved ? 1 : 0;
    // Has to happen while the view and the renderer still exist, so it comes before any teardown.
    if (!options.pngPath.empty() && !loadRefused) {
        if (view->captureThumbnail(options.pngPath, outW)) {
            std::printf("geschrieben: %s\n", options.pngPath.c_str());
        } else {
            std::fprintf(stderr, "PNG liess sich nicht schreiben\n");
            exitCode = 1;
        }
    }
    if (!options.headless && !loadRefused) storeWindowGeometry(window);
    std::fflush(stdout);
    // Armed only after the save, the picture and the geometry are done, so a slow disk does not
    // cut them short. From here the rest of the teardown has five seconds.
    startShutdownWatchdog(5, exitCode);
    gfx::dumpOverflows();
    view->soundManager.shutdown();
    // If the sound did not close in time, the remaining teardown is not attempted. _exit skips
    // destructors and flushing, so the streams and the temporary save folder are dealt with by
    // hand first.
    if (view->soundManager.closeTimedOut) {
        std::fflush(nullptr);
        if (sceneSaves) sceneSaves->removeNow();
        _exit(exitCode);
    }
    // The game goes first: its screens and the minimap hold textures, which
    // must be freed while the renderer still exists.
    view.reset();
    input::padShutdown();
    gfx::shutdown();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    frameTimes.clear();
    return exitCode;
}

}  // namespace app
