#include "platform/qt_sound.h"

namespace corvanta {

void qt_sound_service::play(const QString&) {}

void qt_sound_service::beep() {}

} // namespace corvanta
