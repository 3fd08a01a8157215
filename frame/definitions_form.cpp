/*
 * Shows one help topic at a time in a window that holds a text box for each topic, and prints the
 * shown topic on request. The constructor builds and fills the boxes; form_load then picks one by
 * the shared state's topic index, reveals it and records its number in shown_topic_. Printing
 * depends on that number, so the Load has to come first. The printed text is read back from the
 * box, and the OK button closes the window through the registry.
 */
#include "frame/definitions_form.h"

#include "core/frame/print_layout.h"
#include "frame/help_texts.h"
#include "frame/window_registry.h"
#include "platform/controls.h"
#include "platform/design_fonts.h"
#include "platform/design_table.h"
#include "platform/geometry.h"
#include "platform/message_boxes.h"

#include <QIcon>
#include <QPlainTextEdit>
#include <QPushButton>

namespace corvanta {

namespace {

using kind = control_kind;

// The design, in twips: the window's place and client size, and its default font.
constexpr int form_left = 2820;
constexpr int form_top = 1695;
constexpr int client_width = 5925;
constexpr int client_height = 5145;
const QString form_font_family = QStringLiteral("MS Sans Serif");
constexpr double form_font_points = 8.25;

// Where Load puts the shown text box, in pixels, and its font size.
const QRect shown_box(32, 47, 337, 251);
constexpr double shown_box_points = 12;

} // namespace

definitions_form::definitions_form(app_context& app) : form(app, window_names::glossary) {
    // A sizable border with the minimize button and the close box, no maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(glossary_menu_caption));
    setWindowIcon(context.platform.pictures.icon(QStringLiteral(":/pictures/window_icon.svg")));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // Child widgets without a font of their own inherit this one, so it is set on their parent
    // before they are built.
    client->setFont(design_font(form_font_family, form_font_points));
    setCentralWidget(client);
    // Larger shows more of the window's background; smaller would cut the text and the buttons.
    client->setMinimumSize(twips(client_width), twips(client_height));
    resize(twips(client_width), twips(client_height));
    move(twips(form_left), twips(form_top));

    // clang-format off
    design_table table;
    table.add({
        {.name = "hand_icon_image", .type = kind::image, .width = 480, .height = 480,
         .text = "hand_icon_image.svg", .bind = into(hand_icon_image)},
        {.name = "definition_label", .left = 420, .top = 225, .text = "Term",
         .font = {"Times New Roman", 18, bold}, .auto_size = true, .visible = true,
         .bind = into(definition_label)},
        {.name = "Command2", .type = kind::button, .left = 1440, .top = 4680, .width = 675,
         .height = 375, .text = "Print", .visible = true, .bind = into(Command2)},
        {.name = "ok_button", .type = kind::button, .left = 3600, .top = 4680, .width = 765,
         .height = 390, .text = "OK", .visible = true, .bind = into(ok_button)},
    });
    // clang-format on
    // Load moves the one it shows; hidden, their place does not matter.
    table.add_array(control_design{.name = "explanation",
                                   .type = kind::multi_line_text_box,
                                   .width = client_width,
                                   .height = client_height,
                                   .read_only = true},
                    explanation, 1, help_topic_count);
    // The loop and the connections below use pointers that build fills in, so they cannot move
    // above it.
    table.build(client, context.platform.pictures);

    // The topic's number is itself the index into the boxes. form_load and explanation_text use
    // the same numbering, so the three must change together.
    for (const help_topic& topic : help_topics()) {
        QPlainTextEdit* box = explanation[static_cast<std::size_t>(topic.number)];
        box->setPlainText(displayed_text(help_topic_text(topic.number)));
        box->setVerticalScrollBarPolicy(topic.scrolls ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
    }

    connect(ok_button, &QPushButton::clicked, this, &definitions_form::ok_button_click);
    connect(Command2, &QPushButton::clicked, this, &definitions_form::Command2_click);
}

void definitions_form::form_load() {
    const help_topic& topic = help_topic_of(context.state.topic_index);
    // The number of the topic actually found is kept, not the index in the shared state. Printing
    // then stays with the topic on screen even if the state changes while the window is open.
    shown_topic_ = topic.number;
    definition_label->set_caption(QString::fromUtf8(topic.title));

    QPlainTextEdit* box = explanation[static_cast<std::size_t>(topic.number)];
    // A copy of the box's font is resized and set back, so the family and style stay as designed
    // and only the size changes.
    QFont font = box->font();
    set_design_points(font, shown_box_points);
    box->setFont(font);
    // This rectangle is already in pixels, unlike the design values in twips, and replaces the
    // placeholder size given in the constructor.
    box->setGeometry(shown_box);
    box->show();
    // The keys scroll the text; a stray Enter or blank never prints.
    box->setFocus();

    ok_button->setCursor(context.platform.pictures.hand_pointer());
    // Replaces the general glossary caption set by the constructor with the topic's own.
    setWindowTitle(help_topic_caption(topic.number));
}

QString definitions_form::explanation_text(int topic) const {
    // A number that is no topic gives an empty text and never reaches the array.
    if (!is_help_topic(topic))
        return QString();
    return help_topic_text_from(
        explanation[static_cast<std::size_t>(topic)]->toPlainText().toUtf8());
}

void definitions_form::ok_button_click() {
    // The click sounds whatever the Sound setting says.
    context.module.play_click_sound();
    // Kept last: the handler uses nothing of the form once it has been unloaded.
    context.registry.unload(this);
}

void definitions_form::Command2_click() {
    const QString title = QString::fromUtf8(help_topic_of(shown_topic_).title);
    printer_service& printer = context.platform.printer;
    // The title and the text are laid out together as one list of lines, which is sent to the
    // printer in order.
    for (const QString& line : topic_print_lines(title, explanation_text(shown_topic_))) {
        // Empty lines have their own printer call, so the spacing between paragraphs is kept on
        // paper.
        if (line.isEmpty())
            printer.print_empty_line();
        else
            printer.print_line(line);
    }
    // The lines are sent without checking each one; the outcome of the whole document is read
    // once, here. Success shows no message, and a failure leaves the window open so that Print can
    // be clicked again.
    const print_result result = printer.end_document();
    if (result.ok())
        return;
    // Passing both values to one arg call fills the two places in a single pass, so a percent sign
    // and digit inside the title or the error text is not taken for a place to fill.
    context.platform.messages.show(
        QStringLiteral("\"%1\" could not be printed.\n\n%2\n\nNothing was printed. When the "
                       "printer is ready, click Print again.")
            .arg(title, result.error),
        ok_exclamation, QStringLiteral("Print"));
}

} // namespace corvanta
