/*
 * Returns the version text the build supplies as the macro CORVANTA_VERSION.
 */
#include "core/frame/version.h"

namespace corvanta {

QString program_version() {
    return QStringLiteral(CORVANTA_VERSION);
}

} // namespace corvanta
