#include "frame/Good_bye_form.h"

#include "frame/window_registry.h"
#include "platform/controls.h"
#include "platform/design_fonts.h"
#include "platform/geometry.h"
#include "platform/image_control.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace corvanta {

namespace {

// The design, in twips.
constexpr int client_width = 9600;
constexpr int client_height = 5085;
constexpr int label_left = 600;
constexpr int goodbye_top = 600;
constexpr int enjoy_top = 1320;
constexpr int exit_left = 4320;
constexpr int exit_top = 4080;
constexpr int exit_width = 975;
constexpr int exit_height = 375;

const QColor teal_background(0, 128, 128);
const QColor light_grey_button(192, 192, 192);

// A player's name is shown as typed: the label reads no markup.
label_control* white_label(QWidget* parent, const QString& text, int top) {
    auto* label = new label_control(parent);
    label->setText(text);
    label->setFont(design_font(QStringLiteral("Comic Sans MS"), 14.25));
    set_fore_color(*label, Qt::white);
    label->move(twips(label_left), twips(top));
    label->adjustSize();
    return label;
}

} // namespace

Good_bye_form::Good_bye_form(app_context& app) : form(app, window_names::goodbye) {
    // A fixed border with only the close box.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("  Corvanta"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/window_icon.svg")));
    setFont(window_default_font());

    auto* client = new QWidget(this);
    set_back_color(*client, teal_background);
    client->setAutoFillBackground(true);
    client->setFixedSize(twips(client_width), twips(client_height));
    setCentralWidget(client);
    setFixedSize(client->size());

    // Given its picture by the Load.
    background_picture = new image_control(context.platform.pictures, client);
    background_picture->setGeometry(client->rect());

    goodbye_label = white_label(client, QString(), goodbye_top);
    enjoy_label = white_label(client, QStringLiteral("Hope you enjoyed playing!"), enjoy_top);

    CONTINUE_COMMAND = new QPushButton(QStringLiteral("Exit"), client);
    CONTINUE_COMMAND->setGeometry(twips(exit_left), twips(exit_top), twips(exit_width),
                                  twips(exit_height));
    CONTINUE_COMMAND->setFont(design_font(QStringLiteral("Arial"), 9.75));
    set_back_color(*CONTINUE_COMMAND, light_grey_button);
    // Enter presses the button that has the focus, so the keyboard alone can leave.
    CONTINUE_COMMAND->setAutoDefault(true);
    CONTINUE_COMMAND->setFocus();
    connect(CONTINUE_COMMAND, &QPushButton::clicked, this, &Good_bye_form::CONTINUE_COMMAND_click);
}

void Good_bye_form::form_load() {
    background_picture->set_picture(QStringLiteral(":/pictures/good_bye_background.svg"));
    goodbye_label->setText(QStringLiteral("Goodbye, ") + context.state.player_first_name +
                           QStringLiteral("!!!"));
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
