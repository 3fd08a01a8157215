// A window's design as data: a design table holds one row per control (its kind, container,
// place and size in twips, caption, picture or text file, colours, font, pointer and visibility),
// and its builder makes every control, places it and binds it to the window's member. Every
// window's controls come from one such table: the splash, sign-in, goodbye and about windows,
// the glossary, the game screen and the scores screen. A control array takes one row and the
// list of what differs between its elements.
#pragma once

#include <QPointF>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

namespace corvanta {

class picture_cache;

enum class control_kind {
    label,               // label_control: reports the mouse, shows any text as plain text
    plain_label,         // QLabel: a caption of the program's own that answers no mouse event
    image,               // image_control
    image_button,        // image_button
    shape,               // shape_control
    line,                // line_control
    check_box,           // QCheckBox, its box to the right of its caption
    text_box,            // QLineEdit
    multi_line_text_box, // QPlainTextEdit without scroll bars
    button,              // QPushButton
    list_box,            // QListWidget
    picture_box,         // picture_box, a container for the rows that name it
};

enum class design_pointer { normal, no_drop };

// Colours as 0xRRGGBB; no_color keeps the control's own.
namespace design_colors {
constexpr int no_color = -1;
constexpr int black = 0x000000;
constexpr int white = 0xFFFFFF;
constexpr int red = 0xFF0000;
constexpr int green = 0x00FF00;
constexpr int blue = 0x0000FF;
constexpr int yellow = 0xFFFF00;
constexpr int cyan = 0x00FFFF;
constexpr int magenta = 0xFF00FF;
} // namespace design_colors

// The alignment a QLabel has of its own: the caption at the left, in the middle of its height.
constexpr Qt::Alignment label_alignment = Qt::AlignLeft | Qt::AlignVCenter;

struct font_design {
    const char* family = nullptr; // the window's font when null
    double points = 0;
    unsigned style = 0; // font_style bits of platform/design_fonts.h
};

// One control of the design. Positions and sizes are designed twips; a line gives its two end
// points instead (left, top to width, height). The order of the table is the stacking order,
// back to front, within each container; Qt draws later siblings over earlier ones.
struct control_design {
    // The control's object name (with its index, for an element of a control array), or none.
    // Rows are placed inside a picture box by naming it as their container, so only a named
    // picture box can hold others.
    const char* name = nullptr;
    int index = -1; // element of a control array
    control_kind type = control_kind::label;
    const char* container = nullptr; // a picture box of the table; the client area otherwise
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // The caption, the contents of a text box, a picture under :/pictures/, or, for a multi-line
    // text box, a text file under :/texts/.
    const char* text = nullptr;
    int fore = design_colors::no_color;
    int back = design_colors::no_color;
    bool opaque = false; // a label or check box paints its background
    font_design font = {};
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool auto_size = false; // a label sized to its caption
    bool read_only = false;
    int border_width = 0; // shapes: 0 draws no border; lines: the pen width in pixels
    // Shapes: the border centred on the edge of the bounds, half outside, as a thick outline is
    // drawn; otherwise all of it lies inside them.
    bool border_centred = false;
    design_pointer mouse = design_pointer::normal;
    bool visible = false;
    bool enabled = true;
    std::function<void(QWidget*)> bind = {}; // hands the made control to the window
};

// Binds a row to a member of the window: the member gets the control, of its own type.
template <class control> std::function<void(QWidget*)> into(control*& member) {
    return [&member](QWidget* widget) {
        member = qobject_cast<control*>(widget);
        Q_ASSERT(member);
    };
}

class design_table {
public:
    design_table& add(std::initializer_list<control_design> rows);

    // A control array: one row per index from `first` to `last`, each a copy of `row` with that
    // index, bound to that element of `members`, and then changed by `vary` (its position, say).
    template <class control, std::size_t size>
    design_table& add_array(const control_design& row, std::array<control*, size>& members,
                            int first, int last,
                            const std::function<void(control_design&, int)>& vary = {}) {
        for (int i = first; i <= last; ++i) {
            control_design element = row;
            element.index = i;
            element.bind = into(members[static_cast<std::size_t>(i)]);
            if (vary)
                vary(element, i);
            rows_.push_back(std::move(element));
        }
        return *this;
    }

    // Makes every control in table order, in `client` or in its picture box, and binds it.
    // Pictures are drawn by `pictures`, which must outlive the controls.
    void build(QWidget* client, picture_cache& pictures) const;

    const std::vector<control_design>& rows() const { return rows_; }

private:
    std::vector<control_design> rows_;
};

// The text of a file under :/texts/, without leading and trailing white space; empty when there
// is no such file.
QString resource_text(const QString& file);

} // namespace corvanta
