// The play screen's purely visual weather and trace records: cloud shadows,
// rain streaks and snowflakes, falling leaves and prints in the snow. They
// live in the play screen only and are never saved.
#pragma once

#include <cstdint>

namespace game {

struct Cloud {
    float x = 0.0f;  // world pixels, top-left
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float speed = 0.0f;  // pixels a second to the right
    float alpha = 0.0f;  // 0..1
};

// A rain streak or a snowflake, in screen pixels.
struct Drop {
    float x = 0.0f;
    float y = 0.0f;
    float vx = 0.0f;  // pixels a second
    float vy = 0.0f;
    float length = 0.0f;  // rain: streak length; snow: flake size
    float alpha = 0.0f;   // 0..1
};

struct Leaf {
    float x = 0.0f;  // world pixels
    float y = 0.0f;
    float phase = 0.0f;  // radians
    std::uint32_t color = 0xffc8641eu;
    float rotation = 0.0f;  // degrees
    float fallSpeed = 0.0f;
    float swayAmplitude = 0.0f;  // pixels a second
    float swayFrequency = 0.0f;  // radians a second
    float spin = 0.0f;           // degrees a second, negative anticlockwise
    float scale = 1.0f;
};

struct Footprint {
    float x = 0.0f;  // world pixels
    float y = 0.0f;
    float life = 0.0f;   // seconds left
    bool small = false;  // a wolf's print
};

}  // namespace game
