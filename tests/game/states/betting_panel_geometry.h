// Where the coin games' shared panel lies in a 1280 x 720 view: 1126.4 x
// 633.6 at (76.8, 43.2) with u = 7.68, its border 3.84 and its close button
// 38.016 square, three hundredths of the width in from the right edge.
#pragma once

namespace screentest {

constexpr float kBetPanelX = 76.8f, kBetPanelY = 43.2f, kBetPanelW = 1126.4f, kBetPanelH = 633.6f;
constexpr float kBetUnit = 7.68f;
constexpr float kBetCloseSize = 38.016f;
constexpr float kBetCloseX = kBetPanelX + kBetPanelW - 0.03f * kBetPanelW - kBetCloseSize / 2.0f;
constexpr float kBetCloseY = kBetPanelY + 3.84f + kBetUnit + kBetCloseSize / 2.0f;

}  // namespace screentest
