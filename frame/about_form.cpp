/*
 * Builds a borderless window of one picture and three captions that closes on a click. The
 * constructor creates the controls and connects them; form_load then places the window and
 * supplies the picture. Clicks arrive by two paths, the picture's own signal and an event filter
 * on the labels, and both end in about_form_click, which has the registry unload the window.
 */
#include "frame/about_form.h"

#include "core/frame/version.h"
#include "frame/chalk_board.h"
#include "frame/window_registry.h"
#include "platform/controls.h"
#include "platform/design_fonts.h"
#include "platform/design_table.h"
#include "platform/geometry.h"
#include "platform/image_control.h"

#include <QIcon>
#include <QMouseEvent>

namespace corvanta {

namespace {

using namespace design_colors;

} // namespace

about_form::about_form(app_context& app) : form(app, window_names::about) {
    // No border and no title bar, and no place in the task bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral(" About Corvanta"));
    setWindowIcon(context.platform.pictures.icon(QStringLiteral(":/pictures/window_icon.svg")));
    setFont(window_default_font());

    // Given its picture by the Load.
    background = chalk_board_client(*this, context.platform.pictures);
    background->setObjectName(QStringLiteral("background"));

    // clang-format off
    design_table table;
    table.add({
        {.name = "Label4", .left = 1200, .top = 600, .width = 6735, .height = 495,
         .text = "Brevander Software's", .fore = white, .font = chalk_font(15.75), .visible = true,
         .bind = into(Label4)},
        {.name = "Label1", .left = 480, .top = 1080, .width = 7335, .height = 975,
         .text = " Corvanta", .fore = white, .font = chalk_font(27.75),
         .align = Qt::AlignHCenter | Qt::AlignTop, .visible = true, .bind = into(Label1)},
        {.name = "Label5", .left = 1320, .top = 2280, .width = 3255, .height = 255,
         .fore = white, .font = chalk_font(9.75, bold), .visible = true, .bind = into(Label5)},
    });
    // clang-format on
    table.build(background, context.platform.pictures);
    // The version is known only at run time, so its table row has no text. This must follow build,
    // which fills the Label5 pointer.
    Label5->set_caption(QStringLiteral("Version ") + program_version());

    // Connected after the picture exists; the labels lie over it and need the filter below for
    // their own clicks.
    connect(background, &image_control::clicked, this, &about_form::about_form_click);
    // The labels answer their own clicks, so that none reaches the background behind them.
    for (label_control* label : {Label4, Label1, Label5})
        label->installEventFilter(this);
}

void about_form::form_load() {
    center_form(*this, center_lift::lifted);
    background->set_picture(QStringLiteral(":/pictures/chalk_board_splash.svg"));
}

void about_form::about_form_click() {
    context.registry.unload(this);
}

bool about_form::eventFilter(QObject* watched, QEvent* event) {
    // One gesture object sees the presses, double clicks and releases of the three labels, because
    // a click is made up of more than one event and cannot be judged from a single one.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const bool click = label_clicks_.is_click(*static_cast<QMouseEvent*>(event),
                                                  *static_cast<QWidget*>(watched));
        // A click on the version does nothing.
        if (click && watched != Label5)
            about_form_click();
        // The event ends here even when it was no click or fell on the version. Passed on, a click
        // on the version could reach the picture behind and close the window.
        return true;
    }
    default:
        // Other events, such as painting, keep their normal handling.
        return form::eventFilter(watched, event);
    }
}

} // namespace corvanta
