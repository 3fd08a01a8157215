// The one random generator of the game: reseedable, numbers in [0, 1).
#pragma once

#include "core/game/chance.h"

#include <cstdint>
#include <random>

namespace corvanta {

// The windows hand the game's rules this service as their random source.
using random_service = chance;

class standard_random final : public random_service {
public:
    standard_random();
    void reseed(float seed) override;
    float next() override;

private:
    std::mt19937 engine_;
};

} // namespace corvanta
