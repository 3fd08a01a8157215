/*
 * Splits a file into lines as raw bytes and decodes a line separately, trying UTF-8 first and
 * falling back to Windows-1252 when the bytes are not valid UTF-8. The encoding is therefore
 * chosen for each call, not for a whole file.
 */
#include "core/text_codec.h"

#include <QStringDecoder>

namespace corvanta {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F; the five unassigned codes map to
// themselves.
constexpr char16_t cp1252_high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decode_cp1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Byte 0x80 becomes U+20AC through the table; 0xE9 lies outside it and keeps its value as
        // U+00E9.
        text.append(byte >= 0x80 && byte < 0xA0 ? QChar(cp1252_high[byte - 0x80])
                                                : QChar(char16_t(byte)));
    }
    return text;
}

} // namespace

QString decode_line(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end count as an error instead of waiting for more
    // bytes.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The conversion runs when the result becomes a QString, so hasError can be asked only after
    // this line.
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return decode_cp1252(bytes);
    return text;
}

split_lines split_into_lines(const QByteArray& bytes) {
    split_lines result;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) {
            result.lines.append(bytes.mid(start));
            break;
        }
        qsizetype stop = end;
        // The first test keeps an empty line from looking at a byte before its own start.
        if (stop > start && bytes.at(stop - 1) == '\r')
            --stop;
        result.lines.append(bytes.mid(start, stop - start));
        start = end + 1;
    }
    // "a\r\nb" gives two lines and false; "a\r\n" gives one line and true, with no empty line
    // added.
    result.ended_cleanly = bytes.isEmpty() || bytes.endsWith("\r\n");
    return result;
}

} // namespace corvanta
