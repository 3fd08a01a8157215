// Designed twips to pixels, and the centring of a window on the screen, lifted or not.
#pragma once

#include <cmath>

class QWidget;

namespace corvanta {

// The windows' designs are in twips; at the small-fonts setting this program requires (the
// splash checks it), 15 twips make a pixel.
constexpr int twips_per_pixel = 15;

inline int twips(int value) {
    return static_cast<int>(std::lround(static_cast<double>(value) / twips_per_pixel));
}

enum class center_lift { none, lifted };

// Left = (screen width - window width) / 2, Top = (screen height - window height) / 2, lifted
// by 200 twips where asked.
void center_form(QWidget& window, center_lift lift);

} // namespace corvanta
