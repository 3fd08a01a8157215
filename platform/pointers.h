// The mouse pointers: the hand over what may be clicked, no-drop, and the hourglass.
#pragma once

#include <QCursor>

namespace corvanta {

QCursor hand_pointer();
QCursor no_drop_pointer();
QCursor hourglass_pointer();

// A control's pointer says whether it may be clicked; these read it back.
bool has_hand_pointer(const QWidget& control);

} // namespace corvanta
