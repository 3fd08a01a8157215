// The one random generator of the game: reseedable, numbers in [0, 1).
#pragma once

#include <cstdint>
#include <random>

namespace corvanta {

class random_service {
public:
    virtual ~random_service() = default;
    // Reseeding from the same value gives the same numbers again.
    virtual void reseed(float seed) = 0;
    // The next number, 0 <= x < 1.
    virtual float next() = 0;
};

class standard_random final : public random_service {
public:
    standard_random();
    void reseed(float seed) override;
    float next() override;

private:
    std::mt19937 engine_;
};

} // namespace corvanta
