// Modal message boxes over QMessageBox. A box is asked for by one number that gives its buttons,
// its icon and its default button together, and answers with the number of the button pressed:
// plain numbers that the windows compare and the recording fake keeps and scripts as they are.
#pragma once

#include <QString>

class QWidget;

namespace corvanta {

// Button codes: the buttons, the icon and the default button in one number.
enum message_buttons : int {
    ok_exclamation = 48,
    yes_no_exclamation = 52,
    ok_information = 64,
    yes_no_question_default_no = 292,
};

// Answers: the button that was pressed.
enum message_answer : int {
    answer_ok = 1,
    answer_yes = 6,
    answer_no = 7,
};

class message_box_service {
public:
    virtual ~message_box_service() = default;
    // Shows the box and waits for the answer. The text is kept exactly and shown as plain text
    // (never as markup); CRs become line breaks only on screen.
    virtual int show(const QString& text, int buttons, const QString& title) = 0;
};

class qt_message_boxes final : public message_box_service {
public:
    int show(const QString& text, int buttons, const QString& title) override;
};

// Qt breaks lines only at LF; texts written with CR alone would show as one line.
QString displayed_text(const QString& text);

} // namespace corvanta
