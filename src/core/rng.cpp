/*
 * Seeds the engine with one 32-bit draw from std::random_device.
 */
#include "core/rng.h"

namespace core {

Rng::Rng() : engine_(std::random_device("default")()) {}

Rng& rng() {
    static Rng instance;
    return instance;
}

}  // namespace core
