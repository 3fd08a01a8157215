/*
 * Supplies two of Qt's stock pointers and takes any bitmap cursor for the hand, which works
 * because stock shapes never report BitmapCursor.
 */
#include "platform/pointers.h"

#include <QWidget>

namespace corvanta {

QCursor no_drop_pointer() {
    return QCursor(Qt::ForbiddenCursor);
}

QCursor hourglass_pointer() {
    return QCursor(Qt::WaitCursor);
}

bool has_hand_pointer(const QWidget& control) {
    return control.cursor().shape() == Qt::BitmapCursor;
}

} // namespace corvanta
