// Seeds that make a generator's next draws fall where a test wants them: a
// list of wishes, one per draw in order, each a test on the raw 32-bit draw
// (a uniform draw is its top 24 bits times 2^-24). The search tries seeds
// from 1 up, so the wishes should not be too unlikely together.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace testdraws {

using Wish = std::function<bool(std::uint32_t)>;

inline float uniform(std::uint32_t raw) { return static_cast<float>(raw >> 8) * 0x1p-24f; }

inline Wish any() {
    return [](std::uint32_t) { return true; };
}
inline Wish below(float x) {
    return [x](std::uint32_t r) { return uniform(r) < x; };
}
inline Wish atLeast(float x) {
    return [x](std::uint32_t r) { return uniform(r) >= x; };
}
inline Wish between(float lo, float hi) {
    return [lo, hi](std::uint32_t r) { return uniform(r) >= lo && uniform(r) < hi; };
}
// A raw draw that picks `index` of n candidates (draw modulo n).
inline Wish picks(std::uint32_t index, std::uint32_t n) {
    return [index, n](std::uint32_t r) { return r % n == index; };
}
inline Wish odd() {
    return [](std::uint32_t r) { return (r & 1u) != 0; };
}
inline Wish even() {
    return [](std::uint32_t r) { return (r & 1u) == 0; };
}
// The low two bits of the raw draw.
inline Wish lowBits(std::uint32_t bits) {
    return [bits](std::uint32_t r) { return (r & 3u) == bits; };
}

inline std::uint32_t seedFor(std::vector<Wish> const& wishes) {
    for (std::uint32_t seed = 1; seed < 4'000'000; ++seed) {
        std::mt19937 mt(seed);
        bool ok = true;
        for (Wish const& w : wishes)
            if (!w(static_cast<std::uint32_t>(mt()))) {
                ok = false;
                break;
            }
        if (ok) return seed;
    }
    ADD_FAILURE() << "no seed gives these draws";
    return 0;
}

}  // namespace testdraws
