// The font families that the windows' designs name, mapped to the fonts that Debian installs in
// their place, and the design's point sizes, which keep their pixel size at any font setting, as
// do the check boxes' tick boxes.
#pragma once

#include <QFont>
#include <QString>

class QStyle;

namespace corvanta {

// Arial, Times New Roman and Comic Sans MS become Liberation Sans, Liberation Serif and
// Comic Neue; MS Sans Serif, the windows' dialog font, becomes Liberation Sans too.
QString installed_family(const QString& design_family);

enum font_style : unsigned { plain = 0, bold = 1, italic = 2 };

// The windows are laid out in pixels, their fonts designed in points at 96 logical dpi. A design
// font keeps the pixel size it has there whatever the screen's logical dpi (a larger font
// setting makes that more than 96), so that every caption fits its control as designed: its
// point size is scaled by 96 / the logical dpi, and at 96 dpi nothing changes at all.
QFont design_font(const QString& design_family, double points, unsigned style = plain);
void set_design_points(QFont& font, double points);

// The style of a check box of a design: the application's, with the tick box and its spacing at
// their sizes of 96 dpi too, which a larger font setting would grow past the designed width.
QStyle* design_check_box_style();

// The default font of a window that gives a control no font of its own: a design font.
QFont window_default_font();

// That same font at the screen's own font setting, which grows with the setting: the splash
// measures a caption in it to find out whether large fonts are set.
QFont font_setting_probe_font();

} // namespace corvanta
