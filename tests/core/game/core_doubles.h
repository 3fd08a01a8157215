// Test doubles for the game's rules: a random source that gives the numbers it is told, and a
// clock reading that tests move on by hand.
#pragma once

#include "core/game/chance.h"

#include <QList>
#include <QQueue>

#include <random>

namespace corvanta {

// Numbers from the script, then `after_script` for ever; records the seeds it was given.
class scripted_chance final : public chance {
public:
    void reseed(float seed) override { seeds.append(seed); }
    float next() override {
        ++draws;
        return script.isEmpty() ? after_script : script.dequeue();
    }

    // The number that makes draw_below(count) give `value` (0 to count - 1).
    static float giving(int value, int count) { return static_cast<float>((value + 0.5) / count); }

    QQueue<float> script;
    float after_script = 0.0f;
    QList<float> seeds;
    int draws = 0;
};

// A generator that looks random and always gives the same numbers.
class seeded_chance final : public chance {
public:
    void reseed(float) override {}
    float next() override {
        return static_cast<float>(engine_() - engine_.min()) /
               static_cast<float>(engine_.max() - engine_.min() + 1.0);
    }

private:
    std::minstd_rand engine_{12345};
};

// Seconds since midnight, as the game's clock gives them; kept exact between readings.
struct test_clock {
    double seconds = 36000.0;
    float now() const { return static_cast<float>(seconds); }
    void advance(double by) {
        seconds += by;
        if (seconds >= 86400.0)
            seconds -= 86400.0;
    }
};

} // namespace corvanta
