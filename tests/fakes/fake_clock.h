// A clock that tells the time it is set to.
#pragma once

#include "platform/clock.h"

namespace corvanta {

class fake_clock final : public clock_service {
public:
    float seconds_since_midnight() const override { return seconds; }
    QString today_text() const override { return today; }

    float seconds = 36000.0f;
    QString today = QStringLiteral("03-05-2000");
};

} // namespace corvanta
