// The pixel editor's "Fertig" through a real clipboard: the game runs under
// Xvfb, a press marks a block of pixels, a press on "Fertig" copies, and
// another client of the display reads what the game put there.
#include <algorithm>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "support/run_binary.h"
#include "support/temp_home.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

TEST(PixelEditorClipboardTest, FertigPutsTheMarkedPixelsOnTheDisplaysClipboard) {
    if (!testsupport::canDriveAWindow()) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    // The editor's frame in a 1280x720 window: tiles of 45 pixels give a
    // 180 x 157 image, drawn s times larger from (left, top).
    float const tile = std::max(24.0f, static_cast<float>(std::min(kWidth, kHeight)) * 0.0625f);
    int const imageW = static_cast<int>(4.0f * tile), imageH = static_cast<int>(3.5f * tile);
    float const s = std::min(0.82f * kHeight / static_cast<float>(imageH), kWidth / static_cast<float>(imageW));
    float const left = (kWidth - static_cast<float>(imageW) * s) / 2.0f, top = 0.02f * kHeight;
    // A press in the middle of image pixel (10, 10) marks the block 8..12.
    int const pressX = static_cast<int>(left + 10.5f * s), pressY = static_cast<int>(top + 10.5f * s);
    // "Fertig": right of the middle, below the hint line under the image.
    float const buttonTop = top + static_cast<float>(imageH) * s + s + 0.01f * kHeight;
    int const doneX = static_cast<int>(kWidth - 0.18f * kWidth - s + 0.09f * kWidth);
    int const doneY = static_cast<int>(buttonTop + 0.025f * kHeight);

    char steps[1200];
    // A state report shows the frame loop has the pointer before the
    // presses; then the clipboard is read until the copy shows, each read
    // asking the game (the owner) anew, with a generous deadline.
    std::snprintf(steps, sizeof steps,
                  "xdotool mousemove --window \"$w\" %d %d key --window \"$w\" F11 && await 'Zustand  ' 1 && "
                  "xdotool click 1 && xdotool mousemove --window \"$w\" %d %d click 1 && "
                  "n=0; until \"$CLIP_READER\" > clip.txt && grep -q MARKED clip.txt; do "
                  "  n=$((n+1)); [ $n -lt 600 ] || break; sleep 0.05; done; "
                  "echo '[CLIP]'; cat clip.txt; echo '[/CLIP]'; ",
                  pressX, pressY, doneX, doneY);
    testsupport::RunOptions o;
    o.wrapper = testsupport::scriptUnderXvfb(testsupport::kScriptedGameStart + steps + testsupport::kScriptedGameEnd);
    o.env = {"SDL_RENDER_DRIVER=software", std::string("CLIP_READER=") + TARROWBY_CLIPBOARD_READER};
    o.workDir = testsupport::makeTempDir("work");
    // The run length only bounds a run whose presses never arrive.
    o.args = {"--state", "pixeleditor", "--seconds", "90", "--window", std::to_string(kWidth),
              std::to_string(kHeight)};
    testsupport::RunResult const r = testsupport::runGame(o);
    ASSERT_EQ(r.status, 0) << r.err;

    std::string expected = "[CLIP]\nMARKED 25 PIXELS:\n";
    for (int y = 8; y <= 12; ++y)
        for (int x = 8; x <= 12; ++x) expected += "(" + std::to_string(x) + "," + std::to_string(y) + ")\n";
    expected += "[/CLIP]\n";
    EXPECT_NE(r.out.find(expected), std::string::npos) << r.out;
}

}  // namespace
