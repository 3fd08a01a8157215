// The mouse pointers: no-drop and the hourglass, and reading a control's pointer back. The hand
// over what may be clicked is made from its picture by the picture cache.
#pragma once

#include <QCursor>

namespace corvanta {

QCursor no_drop_pointer();
QCursor hourglass_pointer();

// A control's pointer says whether it may be clicked; these read it back.
bool has_hand_pointer(const QWidget& control);

} // namespace corvanta
