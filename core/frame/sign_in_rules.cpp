#include "core/frame/sign_in_rules.h"

#include "core/game/level_table.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

namespace corvanta {

std::optional<name_refusal> refuse_new_name(const QString& name, const QStringList& known_names) {
    const QString name_title = QStringLiteral("Name");
    if (name.isEmpty())
        return name_refusal{new_name_fault::empty,
                            QStringLiteral("You must enter your name to play!"), name_title};
    // A name that the score file cannot keep between its quotes, on one line, would break every
    // record of the player.
    if (!unwritable_reason(score_record{name, QString(), -1, false, 0}).isEmpty()) {
        if (name.contains(QLatin1Char('"')))
            return name_refusal{new_name_fault::holds_quote,
                                QStringLiteral("Sorry, a name cannot have the \" mark in it.  "
                                               "Please type your name without it."),
                                name_title};
        // A line break cannot be typed, only pasted.
        return name_refusal{
            new_name_fault::holds_line_break,
            QStringLiteral("Sorry, a name must fit on one line.  Please type your name again."),
            name_title};
    }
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
