// The font families that the windows' designs name, mapped to the fonts that Debian installs in
// their place.
#pragma once

#include <QFont>
#include <QString>

namespace corvanta {

// Arial, Times New Roman and Comic Sans MS become Liberation Sans, Liberation Serif and
// Comic Neue; MS Sans Serif, the windows' dialog font, becomes Liberation Sans too.
QString installed_family(const QString& design_family);

enum font_style : unsigned { plain = 0, bold = 1, italic = 2 };

QFont design_font(const QString& design_family, double points, unsigned style = plain);

// The default font of a window that gives a control no font of its own.
QFont window_default_font();

} // namespace corvanta
