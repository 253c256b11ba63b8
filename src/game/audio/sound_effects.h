// Helpers of the synthesised sound effects (the recipes themselves are
// members of game::SoundManager).
#pragma once

namespace game {

constexpr int kEffectCount = 37;

// One noise value in [-1, 1) from the generator the slot reels share. It is
// created on first use and keeps its position for the rest of the process,
// so every "slot_stop" render sounds a little different. Main thread only.
float noiseSample();

}  // namespace game
