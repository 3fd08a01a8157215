// The clock: seconds since midnight and today's date, as the game reads them.
#pragma once

#include <QString>

namespace corvanta {

class clock_service {
public:
    virtual ~clock_service() = default;
    // Single precision on purpose: elapsed times are differences of these readings.
    virtual float seconds_since_midnight() const = 0;
    // Today's date as "MM-DD-YYYY".
    virtual QString today_text() const = 0;
};

class system_clock final : public clock_service {
public:
    float seconds_since_midnight() const override;
    QString today_text() const override;
};

} // namespace corvanta
