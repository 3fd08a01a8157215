// How a player's name is put on screen, and which characters are not text in a name. The score
// file may hold names typed before the sign-in refused such characters, or edited by hand: on
// screen, whatever they hold that is not text is marked, never obeyed.
#pragma once

#include <QString>

#include <limits>

namespace corvanta {

// A character that is not text in a name: a control character (NUL, tab, bell, escape, DEL, the
// C1 controls), a line or paragraph separator, an embedding, override or isolate of the writing
// direction, a noncharacter, or half of a surrogate pair. Joiners and non-joiners, the marks of
// the writing direction and characters newer than Qt's Unicode tables are text.
bool is_hidden_character(char32_t code_point);

// Whether `text` holds a hidden character; a surrogate without its other half is one.
bool holds_hidden_character(const QString& text);

// What the screen shows in place of a hidden character.
inline constexpr char16_t hidden_character_mark = u'\uFFFD';

// The characters (code points) of `text`: a pair of surrogates is one, and so is half of one.
qsizetype character_count(const QString& text);

// The longest start of `text` of at most `limit` characters that ends between two whole
// characters as a reader sees them: a letter with its combining marks, an emoji with its
// modifiers and joined parts, a flag.
QString whole_characters_within(const QString& text, qsizetype limit);

// The name as the screen shows it: each hidden character becomes the mark; a name that shows
// nothing (blanks and zero-width characters alone) reads "(3 spaces)"; a name of more than
// `limit` characters keeps its whole characters up to the limit and ends in an ellipsis.
QString shown_name(const QString& name, qsizetype limit = std::numeric_limits<qsizetype>::max());

// A line that speaks to a player by name ("Well Done, Ann!!!"): the name between two fixed texts,
// kept apart so that a window can shorten a long name and keep the rest whole.
struct named_line {
    QString before;
    QString name; // as shown_name shows it
    QString after;

    QString text() const { return before + name + after; }
    bool operator==(const named_line&) const = default;
};

} // namespace corvanta
