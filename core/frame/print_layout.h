// How a help topic is laid out on paper: its title, an empty line, then its text broken into
// printed lines by counting characters.
#pragma once

#include <QString>
#include <QStringList>

namespace corvanta {

// A blank that comes after more than this many counted characters starts a new printed line.
constexpr int print_line_count_limit = 70;

// The text with a CR LF put before every blank that comes after more than 70 characters counted
// since the last CR or the last inserted break. The CR, the LF after it and a blank carried to
// a new line are counted too; line breaks already in the text stay, and a line without such a
// blank stays whole, however long.
QString break_for_printing(const QString& text);

// The printed lines of a text broken for printing: a new line at each CR LF (or a lone CR or
// LF). An empty text is one empty line.
QStringList printed_lines(const QString& broken_text);

// What the printer gets for a topic, line by line: the title, an empty line, then the text's
// printed lines.
QStringList topic_print_lines(const QString& title, const QString& text);

} // namespace corvanta
