// Reading the game's text files: their lines, one at a time in fixed memory, and the decoding of
// a line (UTF-8, or Windows-1252 for a file written by a Windows editor in its own code page).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

namespace corvanta {

// Every character of the bytes, a leading U+FEFF included: a name may begin with one.
QString decode_line(QByteArrayView bytes);

// The bytes at the start of a file that foreign_encoding looks at.
constexpr qsizetype encoding_mark_bytes = 4;

// The encoding of a file whose start shows one the game does not read: "UTF-32" or "UTF-16" for
// their byte order marks, and "UTF-16" for such text without a mark (its first two characters
// ASCII ones, each beside a NUL byte, which no line of the game's files holds). Empty for any
// other start, a UTF-8 mark included.
QString foreign_encoding(QByteArrayView file_start);
// The same for what a device open for reading holds at its position, which stays where it is.
QString foreign_encoding(QIODevice& device);

// The reason given for a file in that encoding, the same wherever it is met.
QString foreign_encoding_reason(const QString& encoding);

// The lines of a device open for reading, in the order of the file. A line ends at CR LF, LF or
// CR alone; a last line without an end is a line too. A UTF-8 byte order mark at the very start
// is not part of the first line. A line longer than the limit is not kept: its bytes are passed
// over, and it is given as an empty line that is too long. The reader holds one piece of the
// file and one line at most, whatever the file's size.
class line_reader {
public:
    line_reader(QIODevice& device, qsizetype max_line_bytes);

    struct line {
        QByteArrayView bytes; // without its end; valid until the next call
        bool too_long = false;
    };
    // The next line; false at the end of the device, or when it cannot be read (error()).
    bool next(line& out);

    // The device's reason when a read failed; empty otherwise.
    const QString& error() const { return error_; }

private:
    bool fill();

    QIODevice& device_;
    const qsizetype max_line_bytes_;
    QByteArray buffer_;
    qsizetype begin_ = 0; // the unread bytes are buffer_[begin_, end_)
    qsizetype end_ = 0;
    bool at_start_ = true;
    bool at_end_ = false;
    bool skip_lf_ = false; // the last line ended in CR at the end of the piece
    QString error_;
};

} // namespace corvanta
