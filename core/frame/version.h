// The program's version, as the splash and the about window show it ("3.0"). It is set in one
// place: the project version of the top CMakeLists.txt.
#pragma once

#include <QString>

namespace corvanta {

QString program_version();

} // namespace corvanta
