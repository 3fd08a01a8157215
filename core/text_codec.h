// Decoding lines of the game's text files: UTF-8, or Windows-1252 for a file written by a
// Windows editor in its own code page.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace corvanta {

QString decode_line(const QByteArray& bytes);

// Splits a file's bytes into lines at LF, dropping a CR before it; a last line without an end
// is kept. `ended_cleanly` tells whether the bytes end in CR LF (or are empty).
struct split_lines {
    QList<QByteArray> lines;
    bool ended_cleanly = true;
};
split_lines split_into_lines(const QByteArray& bytes);

} // namespace corvanta
