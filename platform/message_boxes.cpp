/*
 * Shows a modal Qt message box set up from a numeric button code and turns the pressed button into
 * a numeric answer. The call blocks until the box closes.
 */
#include "platform/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace corvanta {

QString displayed_text(const QString& text) {
    QString shown = text;
    // Pairs go first: "a\r\nb" then gives one line break, where replacing single CRs first would
    // give two.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

int qt_message_boxes::show(const QString& text, int buttons, const QString& title) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    // Texts name players, paths and the system's reasons: markup in them is shown as typed.
    box.setTextFormat(Qt::PlainText);
    box.setText(displayed_text(text));
    box.setWindowModality(Qt::ApplicationModal);

    const bool yes_no = buttons == yes_no_exclamation || buttons == yes_no_question_default_no;
    switch (buttons) {
    case yes_no_question_default_no:
        box.setIcon(QMessageBox::Question);
        break;
    case ok_information:
        box.setIcon(QMessageBox::Information);
        break;
    // The two exclamation codes end here, and so does any code not listed, which also gets a lone
    // OK button.
    default:
        box.setIcon(QMessageBox::Warning);
        break;
    }
    if (yes_no) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(buttons == yes_no_question_default_no ? QMessageBox::No
                                                                   : QMessageBox::Yes);
        // Escape or closing the window counts as No, even where Yes is the default button.
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }

    const int pressed = box.exec();
    // With OK alone, every way of closing the box gives the same answer.
    if (!yes_no)
        return answer_ok;
    return pressed == QMessageBox::Yes ? answer_yes : answer_no;
}

} // namespace corvanta
