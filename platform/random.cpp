#include "platform/random.h"

#include <bit>

namespace corvanta {

standard_random::standard_random() : engine_(std::random_device{}()) {}

void standard_random::reseed(float seed) {
    // The bits of the float, so that seeds a fraction of a second apart differ.
    engine_.seed(std::bit_cast<std::uint32_t>(seed));
}

float standard_random::next() {
    // 24 random bits fill a float's mantissa exactly, so the result never rounds up to 1.
    const std::uint32_t bits = engine_() >> 8;
    return static_cast<float>(bits) / 16777216.0f;
}

} // namespace corvanta
