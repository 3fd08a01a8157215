/*
 * Builds a window's controls from rows of design data. The rows are collected first and then
 * walked in order: each gets its parent, a control of its kind, its font, colours, place, text and
 * state, and is last handed to the row's bind function. A named picture box can be the parent of
 * later rows, so its row must stand before those of the controls inside it. Qt's parent widgets
 * own the controls made here. Places are given in twips and turned into pixels on the way.
 */
#include "platform/design_table.h"

#include "platform/controls.h"
#include "platform/design_fonts.h"
#include "platform/geometry.h"
#include "platform/image_control.h"
#include "platform/line_control.h"
#include "platform/pointers.h"
#include "platform/shape_control.h"

#include <QCheckBox>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace corvanta {

namespace {

using design_colors::no_color;

QColor color_of(int rgb) {
    // fromRgb ignores the alpha bits, so a plain 0xRRGGBB value gives an opaque colour.
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

QWidget* make_control(const control_design& design, QWidget* parent, picture_cache& pictures) {
    switch (design.type) {
    case control_kind::label: {
        auto* label = new label_control(parent);
        label->auto_size = design.auto_size;
        // A label that sizes itself must widen with its text instead of breaking it; one of fixed
        // size wraps within its designed width.
        label->setWordWrap(!design.auto_size);
        label->setAlignment(design.align);
        return label;
    }
    case control_kind::plain_label: {
        auto* label = new QLabel(parent);
        label->setWordWrap(!design.auto_size);
        label->setAlignment(design.align);
        return label;
    }
    case control_kind::image:
        return new image_control(pictures, parent);
    case control_kind::image_button:
        return new image_button(pictures, parent);
    case control_kind::shape:
        return new shape_control(parent);
    case control_kind::line:
        return new line_control(parent);
    case control_kind::check_box: {
        auto* box = new QCheckBox(parent);
        // The box stands to the right of its caption.
        box->setLayoutDirection(Qt::RightToLeft);
        // setStyle does not take ownership, so the check boxes can all share one style object.
        box->setStyle(design_check_box_style());
        return box;
    }
    case control_kind::text_box:
        return new QLineEdit(parent);
    case control_kind::multi_line_text_box: {
        auto* box = new QPlainTextEdit(parent);
        box->setReadOnly(design.read_only);
        // No scroll bars and hardly any margin: a clue fills its two lines of the designed box.
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->document()->setDocumentMargin(2);
        return box;
    }
    case control_kind::button:
        return new QPushButton(parent);
    case control_kind::list_box:
        return new QListWidget(parent);
    case control_kind::picture_box:
        return new picture_box(pictures, parent);
    }
    return nullptr;
}

void set_text(QWidget& control, const control_design& design) {
    if (!design.text)
        return;
    const QString text = QString::fromUtf8(design.text);
    // What the row's text means depends on the kind of control: a caption for labels, check boxes
    // and buttons, the contents of a one-line box, a file under :/pictures/ for a picture, and a
    // file under :/texts/ for a multi-line box.
    const QString picture = QStringLiteral(":/pictures/") + text;
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        label->setText(text);
        // The size depends on the font, so apply_design sets the font before it calls set_text.
        // The geometry is set earlier too, or it would undo this size.
        if (design.auto_size)
            label->adjustSize();
    } else if (auto* image = qobject_cast<picture_widget*>(&control)) {
        image->set_picture(picture);
    } else if (auto* check = qobject_cast<QCheckBox*>(&control))
        check->setText(text);
    else if (auto* button = qobject_cast<QPushButton*>(&control))
        button->setText(text);
    else if (auto* line = qobject_cast<QLineEdit*>(&control))
        line->setText(text);
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(&control))
        lines->setPlainText(resource_text(text));
}

void apply_design(QWidget& control, const control_design& design) {
    // A negative index marks a control that stands alone and keeps its plain name. Name "square"
    // with index 3 gives "square_3".
    if (design.name)
        control.setObjectName(
            design.index < 0
                ? QString::fromUtf8(design.name)
                : QStringLiteral("%1_%2").arg(QString::fromUtf8(design.name)).arg(design.index));
    if (design.font.family)
        control.setFont(design_font(QString::fromUtf8(design.font.family), design.font.points,
                                    design.font.style));
    if (design.fore != no_color)
        set_fore_color(control, color_of(design.fore));
    if (design.back != no_color)
        set_back_color(control, color_of(design.back));
    // Limited to these kinds because the flag is written either way: picture_box turns its own
    // filling on in its constructor, and a row that is not opaque would turn it off again.
    if (qobject_cast<QLabel*>(&control) || qobject_cast<QCheckBox*>(&control))
        set_back_opaque(control, design.opaque);

    // For a line the four numbers are two end points, not a place and a size: left and top give
    // the first, width and height the second.
    if (auto* line = qobject_cast<line_control*>(&control)) {
        line->set_line_width(design.border_width);
        line->set_color(color_of(design.fore));
        line->set_points(QPointF(design.left, design.top) / twips_per_pixel,
                         QPointF(design.width, design.height) / twips_per_pixel);
    } else {
        control.setGeometry(twips(design.left), twips(design.top), twips(design.width),
                            twips(design.height));
    }
    if (auto* shape = qobject_cast<shape_control*>(&control)) {
        if (design.back != no_color)
            shape->set_fill_color(color_of(design.back));
        // A shape takes its border from the fore colour and its filling from the back colour; with
        // no fore colour the border is transparent.
        shape->set_border(design.fore == no_color ? QColor(Qt::transparent) : color_of(design.fore),
                          design.border_width,
                          design.border_centred ? border_place::centred : border_place::inside);
    }

    // A label that sizes itself takes its size from its caption.
    set_text(control, design);
    if (design.mouse == design_pointer::no_drop)
        control.setCursor(no_drop_pointer());
    control.setEnabled(design.enabled);
    // Set for visible controls too, since a child made in a window that is already on screen stays
    // hidden until it is shown.
    control.setVisible(design.visible);
}

} // namespace

design_table& design_table::add(std::initializer_list<control_design> rows) {
    rows_.insert(rows_.end(), rows.begin(), rows.end());
    return *this;
}

void design_table::build(QWidget* client, picture_cache& pictures) const {
    QHash<QString, QWidget*> containers;
    // The order of the rows is also the stacking order: of controls with the same parent, a later
    // one lies above an earlier one.
    for (const control_design& design : rows_) {
        // A row without a container goes straight into the client. A container name not yet in the
        // hash comes back as null, so the assertion requires the picture box's row to come first.
        QWidget* parent =
            design.container ? containers.value(QString::fromUtf8(design.container)) : client;
        Q_ASSERT(parent);
        QWidget* control = make_control(design, parent, pictures);
        apply_design(*control, design);
        if (design.type == control_kind::picture_box && design.name)
            containers.insert(QString::fromUtf8(design.name), control);
        // Called last, so the function receives a control that already has its name, place, text
        // and state.
        if (design.bind)
            design.bind(control);
    }
}

QString resource_text(const QString& file) {
    QFile source(QStringLiteral(":/texts/") + file);
    if (!source.open(QIODevice::ReadOnly)) {
        qWarning("The text %s is not among the resources", qUtf8Printable(source.fileName()));
        return QString();
    }
    // Trimming takes the line break at the end of the file away, which would otherwise add an
    // empty line to the box.
    return QString::fromUtf8(source.readAll()).trimmed();
}

} // namespace corvanta
