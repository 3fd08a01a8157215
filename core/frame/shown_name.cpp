#include "core/frame/shown_name.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace corvanta {

namespace {

// The character that starts at `at`, and how many units it takes.
struct character {
    char32_t code_point;
    qsizetype units;
};

character character_at(const QString& text, qsizetype at) {
    const QChar unit = text.at(at);
    if (unit.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(unit, text.at(at + 1)), 2};
    return {unit.unicode(), 1};
}

// Blanks and zero-width characters alone draw nothing, so such a name would be an empty row.
bool shows_nothing(const QString& name) {
    if (name.isEmpty())
        return false;
    for (qsizetype at = 0; at < name.size();) {
        const character c = character_at(name, at);
        if (is_hidden_character(c.code_point))
            return false; // it shows as the mark
        if (!QChar::isSpace(c.code_point) && QChar::category(c.code_point) != QChar::Other_Format)
            return false;
        at += c.units;
    }
    return true;
}

} // namespace

bool is_hidden_character(char32_t code_point) {
    const char32_t c = code_point;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return true;
    // A line break inside a name would put the rest of it on a line of its own.
    if (c == 0x2028 || c == 0x2029)
        return true;
    // They turn the name and what follows it round: "!!!" before the name, letters reversed.
    if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069))
        return true;
    if (c >= 0xD800 && c <= 0xDFFF)
        return true;
    if ((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE)
        return true;
    return c > 0x10FFFF;
}

bool holds_hidden_character(const QString& text) {
    for (qsizetype at = 0; at < text.size();) {
        const character c = character_at(text, at);
        if (is_hidden_character(c.code_point))
            return true;
        at += c.units;
    }
    return false;
}

qsizetype character_count(const QString& text) {
    qsizetype count = 0;
    for (qsizetype at = 0; at < text.size(); ++count)
        at += character_at(text, at).units;
    return count;
}

QString whole_characters_within(const QString& text, qsizetype limit) {
    if (limit <= 0)
        return {};
    // A character takes at most two units.
    if (text.size() <= limit || character_count(text) <= limit)
        return text;
    // The boundaries up to `limit` characters depend on what stands before them and on the one
    // character after them: two units more than the longest start is enough to read, however
    // long the text.
    const qsizetype read = std::min(text.size(), 2 * std::min(limit, text.size()) + 2);
    const QString start = text.first(read);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, start);
    qsizetype kept = 0;
    qsizetype characters = 0;
    for (qsizetype next = graphemes.toNextBoundary(); next > 0 && next < read;
         next = graphemes.toNextBoundary()) {
        characters += character_count(start.sliced(kept, next - kept));
        if (characters > limit)
            break;
        kept = next;
    }
    return text.first(kept);
}

QString shown_name(const QString& name, qsizetype limit) {
    if (shows_nothing(name)) {
        const qsizetype blanks = character_count(name);
        return blanks == 1 ? QStringLiteral("(1 space)")
                           : QStringLiteral("(%1 spaces)").arg(blanks);
    }
    const QString kept = whole_characters_within(name, limit);
    // Most names show as they are: they are shared, not copied.
    if (kept.size() == name.size() && !holds_hidden_character(name))
        return name;
    QString shown;
    shown.reserve(kept.size() + 1);
    for (qsizetype at = 0; at < kept.size();) {
        const character c = character_at(kept, at);
        if (is_hidden_character(c.code_point))
            shown += QChar(hidden_character_mark);
        else
            shown += QStringView(kept).sliced(at, c.units);
        at += c.units;
    }
    if (kept.size() < name.size())
        shown += QChar(0x2026);
    return shown;
}

} // namespace corvanta
