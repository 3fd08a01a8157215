// The problem being answered: on levels one and two a number whose properties the boxes must
// find, on the others a bank record with its answer, its clues and the five answer choices.
#pragma once

#include "core/game/answer_choices.h"
#include "core/numbers/number_facts.h"

#include <QList>
#include <QString>

namespace corvanta {

struct game_problem {
    number_properties properties; // levels one and two
    QString text;                 // the bank record's text
    int answer = 0;               // the bank record's answer
    QList<int> clues;             // the clue texts (explanations 1 to 16) the text asks for
    answer_choice_set choices;    // the five squares' numbers and the square of the answer
};

} // namespace corvanta
