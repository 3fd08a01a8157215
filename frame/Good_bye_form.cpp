#include "frame/Good_bye_form.h"

#include "core/frame/shown_name.h"
#include "frame/window_registry.h"
#include "platform/controls.h"
#include "platform/design_fonts.h"
#include "platform/design_table.h"
#include "platform/geometry.h"
#include "platform/image_control.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace corvanta {

namespace {

using kind = control_kind;

// The client area, in twips.
constexpr int client_width = 9600;
constexpr int client_height = 5085;

constexpr int teal_background = 0x008080;
constexpr int light_grey_button = 0xC0C0C0;

constexpr font_design label_font = {"Comic Sans MS", 14.25};

} // namespace

Good_bye_form::Good_bye_form(app_context& app) : form(app, window_names::goodbye) {
    // A fixed border with only the close box.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("  Corvanta"));
    setWindowIcon(context.platform.pictures.icon(QStringLiteral(":/pictures/window_icon.svg")));
    setFont(window_default_font());

    auto* client = new QWidget(this);
    set_back_color(*client, QColor::fromRgb(teal_background));
    client->setAutoFillBackground(true);
    client->setFixedSize(twips(client_width), twips(client_height));
    setCentralWidget(client);
    setFixedSize(client->size());

    // clang-format off
    design_table table;
    table.add({
        // Given its picture by the Load.
        {.type = kind::image, .width = client_width, .height = client_height, .visible = true,
         .bind = into(background_picture)},
        // A player's name is shown as typed: the label reads no markup.
        {.left = 600, .top = 600, .fore = design_colors::white, .font = label_font,
         .auto_size = true, .visible = true, .bind = into(goodbye_label)},
        {.left = 600, .top = 1320, .text = "Hope you enjoyed playing!",
         .fore = design_colors::white, .font = label_font, .auto_size = true, .visible = true,
         .bind = into(enjoy_label)},
        {.type = kind::button, .left = 4320, .top = 4080, .width = 975, .height = 375,
         .text = "Exit", .back = light_grey_button, .font = {"Arial", 9.75}, .visible = true,
         .bind = into(CONTINUE_COMMAND)},
    });
    // clang-format on
    table.build(client, context.platform.pictures);

    // Enter presses the button that has the focus, so the keyboard alone can leave.
    CONTINUE_COMMAND->setAutoDefault(true);
    CONTINUE_COMMAND->setFocus();
    connect(CONTINUE_COMMAND, &QPushButton::clicked, this, &Good_bye_form::CONTINUE_COMMAND_click);
}

void Good_bye_form::form_load() {
    background_picture->set_picture(QStringLiteral(":/pictures/good_bye_background.svg"));
    // A long name is shortened so that the line ends inside the window.
    const named_line goodbye{QStringLiteral("Goodbye, "),
                             shown_name(context.state.player_first_name), QStringLiteral("!!!")};
    goodbye_label->setText(caption_within(
        *goodbye_label, goodbye, goodbye_label->parentWidget()->width() - goodbye_label->x()));
    goodbye_label->adjustSize();
    center_form(*this, center_lift::lifted);
}

void Good_bye_form::CONTINUE_COMMAND_click() {
    context.registry.end_program();
}

bool Good_bye_form::form_query_unload() {
    // The close box ends the program as the Exit button does; the registry then closes every
    // other window without asking it.
    context.registry.end_program();
    return true;
}

} // namespace corvanta
