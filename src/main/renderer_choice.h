// Which SDL renderer the game draws with: OpenGL on a graphics card, SDL's
// software renderer where OpenGL would only run on the CPU.
#pragma once

#include <string>

namespace app {

enum class RendererKind {
    Accelerated,  // SDL's first accelerated renderer (or the one SDL_RENDER_DRIVER names)
    Software,     // SDL's software renderer, presented without OpenGL
};

struct RendererChoice {
    RendererKind kind = RendererKind::Accelerated;
    std::string reason;  // for the console, in German
};

// True when a GL_RENDERER string names one of Mesa's CPU rasterisers
// (llvmpipe, softpipe, swrast), whatever its case.
bool isCpuRasteriser(std::string const& glRenderer);

// requestedDriver: SDL_RENDER_DRIVER from the environment, empty when unset;
// glRenderer: GL_RENDERER of a probe context, empty when none could be made.
// A requested driver is always respected. OpenGL on a CPU rasteriser shares
// the cores with the game and blends more slowly than the software
// renderer presented straight to the window, so that is taken instead.
RendererChoice chooseRenderer(std::string const& requestedDriver, std::string const& glRenderer);

// GL_RENDERER of a small hidden OpenGL window's context; empty when the
// video driver makes none (the dummy driver, a display without GL). Needs
// SDL's video subsystem.
std::string probeGlRenderer();

}  // namespace app
