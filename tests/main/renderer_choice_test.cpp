/*
 * Checks how a requested driver name and an OpenGL renderer string lead to a renderer kind and a
 * German reason. A request decides by itself; without one, the name of a CPU rasteriser gives
 * Software, and a graphics card or an empty string gives Accelerated. Both inputs are plain
 * strings, so the table needs neither a window nor a graphics card.
 */
#include "main/renderer_choice.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using app::RendererKind;

TEST(RendererChoiceTest, CpuRasterisersTakeTheSoftwareRendererAndCardsKeepOpenGl) {
    struct Case {
        char const* requested;
        char const* glRenderer;
        RendererKind kind;
        char const* reasonPart;
    };
    // The AMD row contains "LLVM 15.0.6" yet stays Accelerated, so matching on "llvm" alone would
    // break it. "LLVMPIPE" and the request "Software" pin that case is ignored.
    Case const cases[] = {
        {"", "llvmpipe (LLVM 15.0.6, 256 bits)", RendererKind::Software, "llvmpipe (LLVM 15.0.6, 256 bits)"},
        {"", "softpipe", RendererKind::Software, "auf der CPU"},
        {"", "Software Rasterizer (SWRAST)", RendererKind::Software, "(Software Rasterizer (SWRAST))"},
        {"", "LLVMPIPE", RendererKind::Software, "auf der CPU"},
        {"", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", RendererKind::Accelerated, "Grafikkarte (AMD"},
        {"", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", RendererKind::Accelerated, "Grafikkarte"},
        {"", "NVIDIA GeForce GTX 1060/PCIe/SSE2", RendererKind::Accelerated, "Grafikkarte"},
        // No context to ask: SDL's own order decides, its failure falls back.
        {"", "", RendererKind::Accelerated, "kein OpenGL"},
        // What the environment asks for is what the game takes.
        {"software", "NVIDIA GeForce GTX 1060/PCIe/SSE2", RendererKind::Software, "SDL_RENDER_DRIVER=software"},
        {"Software", "", RendererKind::Software, "verlangt"},
        {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", RendererKind::Accelerated, "SDL_RENDER_DRIVER=opengl"},
        {"opengles2", "", RendererKind::Accelerated, "verlangt"},
    };
    for (Case const& c : cases) {
        app::RendererChoice const choice = app::chooseRenderer(c.requested, c.glRenderer);
        // All rows share one test, so the message names both inputs, and EXPECT lets the remaining
        // rows run after a mismatch.
        EXPECT_EQ(choice.kind, c.kind) << c.requested << " / " << c.glRenderer;
        EXPECT_NE(choice.reason.find(c.reasonPart), std::string::npos) << choice.reason;
    }
}

}  // namespace
