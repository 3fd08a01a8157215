#include "core/frame/sign_in_rules.h"

#include "core/frame/shown_name.h"
#include "core/game/level_table.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

namespace corvanta {

namespace {

bool holds_line_break(const QString& name) {
    for (const QChar c : name) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

// A blank, another space or a zero-width character: the name would seem to begin with nothing.
bool begins_with_blank(const QString& name) {
    // Two units hold the first character, whether it takes one or a pair.
    const char32_t first =
        QStringView(name).first(std::min<qsizetype>(name.size(), 2)).toUcs4().front();
    return QChar::isSpace(first) || QChar::category(first) == QChar::Other_Format;
}

} // namespace

std::optional<name_refusal> refuse_new_name(const QString& name, const QStringList& known_names) {
    const QString name_title = QStringLiteral("Name");
    if (name.isEmpty())
        return name_refusal{new_name_fault::empty,
                            QStringLiteral("You must enter your name to play!"), name_title};
    // A name that the score file cannot keep between its quotes, on one line, would break every
    // record of the player.
    if (name.contains(QLatin1Char('"')))
        return name_refusal{new_name_fault::holds_quote,
                            QStringLiteral("Sorry, a name cannot have the \" mark in it.  "
                                           "Please type your name without it."),
                            name_title};
    // A line break cannot be typed, only pasted.
    if (holds_line_break(name))
        return name_refusal{
            new_name_fault::holds_line_break,
            QStringLiteral("Sorry, a name must fit on one line.  Please type your name again."),
            name_title};
    // Pasted too; the player cannot see them, so the name is typed again rather than mended.
    if (holds_hidden_character(name))
        return name_refusal{new_name_fault::holds_hidden_character,
                            QStringLiteral("Sorry, a name cannot have hidden characters in it.  "
                                           "Please type your name again."),
                            name_title};
    if (begins_with_blank(name))
        return name_refusal{new_name_fault::begins_with_blank,
                            QStringLiteral("Sorry, a name cannot begin with a space.  Please "
                                           "type your name again, starting with its first "
                                           "letter."),
                            name_title};
    const QString wanted = name.toLower();
    for (const QString& known : known_names) {
        if (known.toLower() == wanted)
            return name_refusal{new_name_fault::first_name_in_use,
                                QStringLiteral("Sorry, your first name is already being used by "
                                               "another player.  Please enter your first and "
                                               "last name."),
                                QStringLiteral("Name Error")};
    }
    return std::nullopt;
}

name_edit fit_name_edit(const QString& before, const QString& after, qsizetype cursor) {
    if (character_count(after) <= max_name_length)
        return {after, cursor};
    // The edit changed what lies between the start and the end that both texts share.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head &&
           before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    // Never between the two halves of a pair.
    if (head > 0 && after.at(head - 1).isHighSurrogate())
        --head;
    if (tail > 0 && after.at(after.size() - tail).isLowSurrogate())
        --tail;
    const QString kept_head = after.first(head);
    const QString kept_tail = after.last(tail);
    const qsizetype room =
        max_name_length - character_count(kept_head) - character_count(kept_tail);
    if (room < 0) {
        // The name was too long before the edit too (set whole): its first characters stay.
        const QString kept = whole_characters_within(after, max_name_length);
        return {kept, std::min(cursor, kept.size())};
    }
    QString kept = whole_characters_within(after.first(after.size() - tail),
                                           character_count(kept_head) + room);
    // The added text may begin with a mark for the last letter before it: then none of it fits.
    if (kept.size() < head)
        kept = kept_head;
    return {kept + kept_tail, kept.size()};
}

QStringList in_alphabetical_order(const QStringList& names) {
    // The bare C locale would put every accented letter after z.
    const QLocale here;
    QCollator order(here.language() == QLocale::C ? QLocale(QLocale::English) : here);
    order.setCaseSensitivity(Qt::CaseInsensitive);
    // A key per name, made once: comparing keys is much cheaper than comparing names.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names)
        keys.push_back(order.sortKey(name));
    std::vector<qsizetype> at(static_cast<std::size_t>(names.size()));
    std::iota(at.begin(), at.end(), 0);
    std::stable_sort(at.begin(), at.end(), [&keys](qsizetype a, qsizetype b) {
        return keys[static_cast<std::size_t>(a)].compare(keys[static_cast<std::size_t>(b)]) < 0;
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const qsizetype i : at)
        sorted.append(names.at(i));
    return sorted;
}

void restore_known_player(shared_state& state, const player_history& history) {
    state.games_played = history.games_played;
    if (history.has_played_time_trial)
        state.has_played_time_trial = true;
    if (!history.newest)
        return;
    set_game_kind(state, history.newest->is_time_trial_game ? time_trial_game : ten_problem_game);
    if (is_known_level_code(history.newest->level_code))
        state.level_code = history.newest->level_code;
}

} // namespace corvanta
