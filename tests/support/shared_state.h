// The process-wide state tests read (the random generator, the language, the
// interface scale) is set to one known value before every test and again
// after it, so each test holds alone, in any order and in a shuffled run of
// its whole program. A program registers the resets of the layers it links.
#pragma once

#include <cstdint>

namespace testsupport {

// The seed the shared random generator starts every test from.
inline constexpr std::uint32_t kTestSeed = 20240611u;

using SharedStateReset = void (*)();
// Adds a reset run around every test; meant for a static initialiser.
// Returns true.
bool addSharedStateReset(SharedStateReset reset);
// Runs every reset added (the generator's first).
void resetSharedState();

}  // namespace testsupport
