// The chalkboard of the splash and the about window: a borderless window whose client area is
// the picture, its captions in chalk-white Comic Sans MS.
#pragma once

#include "platform/design_fonts.h"
#include "platform/design_table.h"

class QMainWindow;

namespace corvanta {

class image_control;
class picture_cache;

constexpr font_design chalk_font(double points, unsigned style = plain) {
    return {"Comic Sans MS", points, style};
}

// The window's client area: a picture of the chalkboard's designed size (8040 x 4260 twips), to
// which the window keeps its size. It has no picture until it is given one.
image_control* chalk_board_client(QMainWindow& window, picture_cache& pictures);

} // namespace corvanta
