// The random source as the game's rules see it: one generator, reseeded from the clock, giving
// numbers in [0, 1). The platform's random service implements it; tests script it.
#pragma once

namespace corvanta {

class chance {
public:
    virtual ~chance() = default;
    // Reseeding from the same value gives the same numbers again.
    virtual void reseed(float seed) = 0;
    // The next number, 0 <= x < 1.
    virtual float next() = 0;
};

// The largest integer not above `count` times the next number: 0 to count - 1, each equally
// likely.
int draw_below(chance& source, int count);

} // namespace corvanta
