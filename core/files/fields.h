// The fields of one line of the game's text files (the score file and the problem bank): texts
// between double quotes, commas, plain fields, and the two forms of a number written there.
#pragma once

#include <QByteArrayView>

#include <optional>

namespace corvanta {

// Reads a line's fields from its start, one at a time; each reader says in what order and with
// what between them. Nothing is copied: every field is a view into the line.
class field_reader {
public:
    explicit field_reader(QByteArrayView line) : line_(line) {}

    // The text between a double quote here and the next one, which holds no quote; the reader
    // moves past the closing quote. Nothing, and no move, when no quoted text stands here.
    std::optional<QByteArrayView> quoted() {
        if (pos_ >= line_.size() || line_.at(pos_) != '"')
            return std::nullopt;
        const qsizetype close = line_.indexOf('"', pos_ + 1);
        if (close < 0)
            return std::nullopt;
        const QByteArrayView text = line_.sliced(pos_ + 1, close - pos_ - 1);
        pos_ = close + 1;
        return text;
    }

    // Everything from here up to the next comma or the end of the line, blanks included.
    QByteArrayView plain() {
        const qsizetype comma = line_.indexOf(',', pos_);
        const qsizetype end = comma < 0 ? line_.size() : comma;
        const QByteArrayView text = line_.sliced(pos_, end - pos_);
        pos_ = end;
        return text;
    }

    // Whether a comma stands here; the reader moves past it.
    bool comma() {
        if (pos_ >= line_.size() || line_.at(pos_) != ',')
            return false;
        ++pos_;
        return true;
    }

    // Passes over blanks and tabs.
    void skip_blanks() {
        while (pos_ < line_.size() && (line_.at(pos_) == ' ' || line_.at(pos_) == '\t'))
            ++pos_;
    }

    bool at_end() const { return pos_ == line_.size(); }

    // What is left of the line from here.
    QByteArrayView rest() const { return line_.sliced(pos_); }

private:
    QByteArrayView line_;
    qsizetype pos_ = 0;
};

// A whole number's value stays at this bound (or its negative) once it passes it: every range
// the readers check lies far within, so past it the exact value no longer matters, and a run of
// digits of any length cannot overflow.
constexpr int whole_number_bound = 1'000'000;

// The whole field as an optional sign and decimal digits, at least one; nothing for any other
// field. The value saturates at whole_number_bound.
std::optional<int> whole_number(QByteArrayView field);

// The whole field as an optional sign, digits with at most one decimal point (at least one
// digit), and an optional exponent (E or e, an optional sign, digits), read whatever the locale;
// nothing for any other field or for a number beyond a double's range.
std::optional<double> decimal_number(QByteArrayView field);

} // namespace corvanta
