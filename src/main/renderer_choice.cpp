/*
 * Decides between SDL's accelerated and software renderer and words the reason for the console.
 * probeGlRenderer reads the renderer's name from a short-lived context, and chooseRenderer weighs
 * that name against the requested driver without calling SDL itself.
 */
#include "main/renderer_choice.h"

#include <algorithm>
#include <cctype>

#include <SDL.h>

namespace app {

namespace {

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

bool isCpuRasteriser(std::string const& glRenderer) {
    std::string const name = lowered(glRenderer);
    for (char const* rasteriser : {"llvmpipe", "softpipe", "swrast"})
        if (name.find(rasteriser) != std::string::npos) return true;
    return false;
}

RendererChoice chooseRenderer(std::string const& requestedDriver, std::string const& glRenderer) {
    if (!requestedDriver.empty()) {
        // Only "software", in any case, selects the software renderer; every other requested name
        // counts as accelerated, whatever the probe reported.
        RendererKind const kind =
            lowered(requestedDriver) == "software" ? RendererKind::Software : RendererKind::Accelerated;
        return {kind, "SDL_RENDER_DRIVER=" + requestedDriver + " verlangt"};
    }
    if (glRenderer.empty()) return {RendererKind::Accelerated, "kein OpenGL-Kontext zum Prüfen"};
    if (isCpuRasteriser(glRenderer))
        return {RendererKind::Software, "OpenGL rechnet auf der CPU (" + glRenderer + ")"};
    return {RendererKind::Accelerated, "Grafikkarte (" + glRenderer + ")"};
}

std::string probeGlRenderer() {
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 16, 16,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) return {};
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
        using GetString = unsigned char const* (*)(unsigned);
        constexpr unsigned kGlRenderer = 0x1F01;
        // Needs the context that SDL_GL_CreateContext has just made current. The text belongs to
        // OpenGL, so it is copied into name before the context is deleted.
        if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
            if (unsigned char const* text = get(kGlRenderer)) name = reinterpret_cast<char const*>(text);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(window);
    // A failed probe is an ordinary result, so its error text must not linger for a later
    // SDL_GetError.
    SDL_ClearError();
    return name;
}

}  // namespace app
