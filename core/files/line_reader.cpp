#include "core/files/line_reader.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace corvanta {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F; the five unassigned codes map to
// themselves.
constexpr char16_t cp1252_high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decode_cp1252(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text.append(byte >= 0x80 && byte < 0xA0 ? QChar(cp1252_high[byte - 0x80])
                                                : QChar(char16_t(byte)));
    }
    return text;
}

bool is_ascii(QByteArrayView bytes) {
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// A piece of the file: large enough that a read costs little per line.
constexpr qsizetype piece_bytes = 64 * 1024;
constexpr QByteArrayView utf8_mark = "\xEF\xBB\xBF";

} // namespace

QString decode_line(QByteArrayView bytes) {
    // Most names and problems are plain ASCII, which needs no decoder.
    if (is_ascii(bytes))
        return QString::fromLatin1(bytes);
    // The file's mark is dropped by the line reader; a mark inside a line is a character.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return decode_cp1252(bytes);
    return text;
}

QString foreign_encoding(QByteArrayView file_start) {
    const auto byte = [&file_start](qsizetype i) -> int {
        return i < file_start.size() ? static_cast<unsigned char>(file_start.at(i)) : -1;
    };
    const auto ascii = [&byte](qsizetype i) { return byte(i) > 0 && byte(i) < 0x80; };
    if (file_start.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)) ||
        file_start.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return QStringLiteral("UTF-32");
    if (file_start.startsWith("\xFF\xFE") || file_start.startsWith("\xFE\xFF"))
        return QStringLiteral("UTF-16");
    const bool little_end = ascii(0) && byte(1) == 0 && ascii(2) && byte(3) == 0;
    const bool big_end = byte(0) == 0 && ascii(1) && byte(2) == 0 && ascii(3);
    if (little_end || big_end)
        return QStringLiteral("UTF-16");
    return {};
}

QString foreign_encoding(QIODevice& device) {
    return foreign_encoding(device.peek(encoding_mark_bytes));
}

QString foreign_encoding_reason(const QString& encoding) {
    return QStringLiteral("It is written in %1, an encoding the game does not read; the game's "
                          "files are plain text (UTF-8).")
        .arg(encoding);
}

line_reader::line_reader(QIODevice& device, qsizetype max_line_bytes)
    : device_(device), max_line_bytes_(max_line_bytes) {
    // A small file needs no more than itself.
    const qint64 piece = std::clamp<qint64>(device.bytesAvailable(), 256, piece_bytes);
    buffer_.resize(piece + max_line_bytes_ + 1);
}

// Moves the unread bytes to the front and reads a piece after them; false when nothing more
// came.
bool line_reader::fill() {
    if (at_end_)
        return false;
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.constData() + begin_,
                     static_cast<std::size_t>(end_ - begin_));
        end_ -= begin_;
        begin_ = 0;
    }
    const qint64 got = device_.read(buffer_.data() + end_, buffer_.size() - end_);
    if (got < 0)
        error_ = device_.errorString();
    if (got <= 0) {
        at_end_ = true;
        return false;
    }
    end_ += got;
    if (skip_lf_) {
        skip_lf_ = false;
        if (buffer_.at(begin_) == '\n')
            ++begin_;
    }
    return true;
}

bool line_reader::next(line& out) {
    if (at_start_) {
        // The mark may arrive a byte at a time from a slow device.
        while (end_ - begin_ < utf8_mark.size() && fill()) {
        }
        at_start_ = false;
        if (QByteArrayView(buffer_.constData() + begin_, end_ - begin_).startsWith(utf8_mark))
            begin_ += utf8_mark.size();
    }
    bool too_long = false;
    qsizetype scanned = begin_; // the bytes before it hold no line end
    while (true) {
        const char* from = buffer_.constData() + scanned;
        const char* to = buffer_.constData() + end_;
        // The C library's search is the quick one: look for LF, then for a CR before it.
        const auto* lf = static_cast<const char*>(std::memchr(from, '\n', to - from));
        const char* line_end = lf != nullptr ? lf : to;
        const auto* cr = static_cast<const char*>(std::memchr(from, '\r', line_end - from));
        const char* stop = cr != nullptr ? cr : line_end;
        if (stop < to) {
            const qsizetype length = stop - (buffer_.constData() + begin_);
            out.too_long = too_long || length > max_line_bytes_;
            out.bytes = out.too_long ? QByteArrayView()
                                     : QByteArrayView(buffer_.constData() + begin_, length);
            begin_ += length + 1;
            if (*stop == '\r') {
                if (begin_ < end_) {
                    if (buffer_.at(begin_) == '\n')
                        ++begin_;
                } else {
                    skip_lf_ = true;
                }
            }
            return true;
        }
        // No end yet: a line past the limit is passed over, its bytes let go.
        if (end_ - begin_ > max_line_bytes_) {
            too_long = true;
            begin_ = end_;
        }
        scanned = end_;
        const qsizetype kept = end_ - begin_;
        if (!fill()) {
            if (kept == 0 && !too_long)
                return false;
            out.too_long = too_long;
            out.bytes =
                too_long ? QByteArrayView() : QByteArrayView(buffer_.constData() + begin_, kept);
            begin_ = end_;
            return true;
        }
        scanned = begin_ + kept;
    }
}

} // namespace corvanta
