/*
 * Breaks a help text at blanks by counting characters, then splits it into the lines to print.
 */
#include "core/frame/print_layout.h"

#include <QRegularExpression>

namespace corvanta {

QString break_for_printing(const QString& text) {
    QString result;
    // A break needs over 70 counted characters and adds two, so this room suffices.
    result.reserve(text.size() + text.size() / print_line_count_limit * 2);
    int counter = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('\r'))
            counter = 0;
        if (counter > print_line_count_limit && c == QLatin1Char(' ')) {
            result += QStringLiteral("\r\n");
            counter = 0;
        }
        result += c;
        ++counter;
    }
    return result;
}

QStringList printed_lines(const QString& broken_text) {
    // CR LF stands first so that the pair ends one line, not two.
    static const QRegularExpression line_end(QStringLiteral("\r\n|\r|\n"));
    return broken_text.split(line_end);
}

QStringList topic_print_lines(const QString& title, const QString& text) {
    QStringList lines = {title, QString()};
    lines += printed_lines(break_for_printing(text));
    return lines;
}

} // namespace corvanta
