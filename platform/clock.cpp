/*
 * Reads the local time and date through Qt; the seconds start again from zero at midnight, so a
 * difference taken across it is negative.
 */
#include "platform/clock.h"

#include <QDateTime>

namespace corvanta {

float system_clock::seconds_since_midnight() const {
    const QTime now = QTime::currentTime();
    return static_cast<float>(now.msecsSinceStartOfDay()) / 1000.0f;
}

QString system_clock::today_text() const {
    return QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"));
}

} // namespace corvanta
