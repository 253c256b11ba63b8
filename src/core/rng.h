// The process-wide random generator and the draw operations every game rule uses.
#pragma once

#include <cstdint>
#include <random>

namespace core {

// One MT19937 engine. Every operation takes exactly one 32-bit draw, except
// nextInt over an empty range, which takes none, so fixed seeds reproduce.
class Rng {
public:
    Rng();  // seeded from the operating system's random source
    explicit Rng(uint32_t seed) : engine_(seed) {}

    uint32_t next() { return static_cast<uint32_t>(engine_()); }
    float nextFloat() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }
    int nextInt(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint32_t>(n)); }
    int nextInt(int lo, int hi) { return hi < lo ? lo : lo + nextInt(hi - lo + 1); }
    bool nextBool() { return (next() & 1u) != 0; }

    std::mt19937& engine() { return engine_; }

private:
    std::mt19937 engine_;
};

// Created on first use; main thread only.
Rng& rng();

}  // namespace core
