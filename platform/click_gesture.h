// Which mouse releases are Clicks. A Click is the release of the left button over the control it
// was pressed on. The second press of a double click, which Qt reports as a double click in place
// of a press, begins no new gesture: it is no press for the handlers, and its release is no Click,
// wherever it lands (on the control just clicked, or on a window that the first click uncovered).
// So a double click is one Click, as the window system sends it: press, release, double click,
// release.
#pragma once

#include <Qt>

class QMouseEvent;
class QWidget;

namespace corvanta {

class click_gesture {
public:
    // Follows one mouse event of `control`; true for the release that is its Click.
    bool is_click(const QMouseEvent& event, const QWidget& control);

private:
    // The buttons whose press that is held now is the second half of a double click.
    Qt::MouseButtons second_presses_;
};

} // namespace corvanta
