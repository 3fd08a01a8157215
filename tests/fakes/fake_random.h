// Random numbers from a script, then from a fixed cycle; records the seeds it was given.
#pragma once

#include "platform/random.h"

#include <QList>
#include <QQueue>

namespace corvanta {

class fake_random final : public random_service {
public:
    void reseed(float seed) override { seeds.append(seed); }
    float next() override {
        if (!script.isEmpty())
            return script.dequeue();
        fallback = fallback + 0.37f;
        if (fallback >= 1.0f)
            fallback -= 1.0f;
        return fallback;
    }

    QQueue<float> script;
    QList<float> seeds;
    float fallback = 0.0f;
};

} // namespace corvanta
