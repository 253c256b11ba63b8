// The splash screen's clock and motes, kept apart from the screen so that its
// timing runs without a window.
#pragma once

#include <vector>

#include "game/states/logo_badge.h"

namespace game {

struct SplashTimeline {
    static constexpr float kDuration = 2.8f;
    static constexpr float kBurstAt = 1.0f;
    static constexpr int kBurstMotes = 24;
    static constexpr int kMoteLimit = 35;  // rising motes stop while this many motes exist

    float elapsed = 0.0f;
    float moteTimer = 0.0f;  // since the last rising mote
    bool burstDone = false;
    std::vector<Mote> motes;

    // One frame in a view of w x h pixels with interface unit t. Returns
    // false, having done nothing else, once the splash has run its time.
    bool update(float dt, float w, float h, float t);
    // A touch-down or a key: the next update ends the splash.
    void skip() { elapsed = kDuration; }
};

}  // namespace game
