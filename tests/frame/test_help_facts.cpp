// Every number fact in the texts a child reads (the glossary and help topics, the clue texts, the
// level-one definitions) is checked by computing it, and so are the game's own figures that the
// help topics name. Facts are found by the forms they are written in: a kind of number with a list
// ("Every prime number up to 99: 2, 3, 5, ..."), "the factors of N are ...", "2 x 2 x 2 = 8",
// "5 ÷ 2 = 2 with a remainder of 1", "N has K factors", "the distance between A and B is D",
// "N - the first ..."; a fact written later in one of these forms is checked too, and a list whose
// kind cannot be told fails rather than pass unchecked.
#include "core/game/combat.h"
#include "core/game/level_table.h"
#include "core/game/scoring.h"
#include "core/numbers/number_facts.h"
#include "core/scores/rank_tables.h"
#include "core/scores/score_summary.h"
#include "fakes/game_files.h"
#include "frame/form.h"
#include "frame/window_registry.h"
#include "harness/test_app.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

using namespace corvanta;

namespace {

using predicate = std::function<bool(int)>;

// Far beyond every number the texts name: "the first" and "the largest" are sought up to here.
constexpr int search_limit = 10000;

// A kind of number as the texts name it: "prime", "even numbers", "one-digit counting numbers",
// "consecutive square numbers", "not two-digit numbers".
struct number_kind {
    // The words as the text wrote them, capitals included. Faults quote them, and check_complete
    // looks for them after "The ".
    QString phrase;
    // Says whether a number is of the kind, leaving out any "not" and any order between members; a
    // caller has to look at `negated` and `relation` itself.
    predicate has;
    int bound = 0; // no member lies above it; 0 when the kind goes on for ever
    // Set when the text says "not". `has` keeps its positive sense, so a number breaks the claim
    // exactly when has(n) == negated.
    bool negated = false;
    // Constrains neighbours in a list, not single numbers, so only check_kind_list reads it.
    enum class order { any, consecutive, non_consecutive } relation = order::any;

    // Both ends are included, and the result is empty when `from` is above `to`. The neighbours 2
    // and 3 rely on this: members(3, 2) finds nothing between them.
    QList<int> members(int from, int to) const {
        QList<int> found;
        for (int n = from; n <= to; ++n) {
            if (has(n))
                found.append(n);
        }
        return found;
    }
    // The members a text can list: all of a bounded kind, else those up to the search limit.
    QList<int> all_members() const { return members(1, bound ? bound : search_limit); }
    std::optional<int> first() const {
        const QList<int> found = all_members();
        return found.isEmpty() ? std::nullopt : std::optional<int>(found.first());
    }
    // A kind without a bound has no last member. Without this test "even" would give 10000, which
    // is only where the search stopped.
    std::optional<int> last() const {
        const QList<int> found = all_members();
        return !bound || found.isEmpty() ? std::nullopt : std::optional<int>(found.last());
    }
};

// A row of the vocabulary: the word in lower case and singular, its test, and its largest member,
// or 0 when it has none.
struct kind_word {
    const char* word;
    predicate has;
    int bound;
};

// Both the pattern and kind_of read this table, so a new word needs only a row here. Its bound
// must be its true largest member, since last() and the completeness check look no further than
// that.
const QList<kind_word>& kind_words() {
    static const QList<kind_word> words = {
        {"non-prime", [](int n) { return n >= 1 && !is_prime(n); }, 0},
        {"one-digit", [](int n) { return n >= 1 && n <= 9; }, 9},
        {"two-digit", [](int n) { return n >= 10 && n <= 99; }, 99},
        {"three-digit", [](int n) { return n >= 100 && n <= 999; }, 999},
        {"composite", is_composite, 0},
        {"prime", is_prime, 0},
        {"odd", is_odd, 0},
        {"even", is_even, 0},
        {"square", is_square, 0},
        {"cube", is_cube, 0},
        {"counting", [](int n) { return n >= 1; }, 0},
        {"level", [](int n) { return n >= 1 && n <= level_count; }, level_count},
    };
    return words;
}

// "non-prime|one-digit|...": the kind words as a pattern, each with `ending` after it.
QString kind_word_pattern(const QString& ending = QString()) {
    // The words go into the pattern unescaped, so a word with a character that has a meaning in
    // patterns would change what is matched.
    QStringList alternatives;
    for (const kind_word& word : kind_words())
        alternatives.append(QString::fromUtf8(word.word) + ending);
    return alternatives.join(QLatin1Char('|'));
}

// Group 1 holds "not", group 2 the order word and group 3 the kind words. "not two-digit numbers"
// gives "not ", nothing and "two-digit"; "odd prime numbers" gives "odd prime" in group 3. At
// least one kind word is required, so "numbers" alone is no kind.
const QRegularExpression& kind_pattern() {
    static const QRegularExpression pattern = [] {
        // The plural ending lets "primes" and "cubes" match; kind_of takes the ending off again
        // before it looks a word up.
        const QString word = kind_word_pattern(QStringLiteral("s?"));
        return QRegularExpression(
            QStringLiteral(R"(\b(not (?:an? )?)?(?:(non-consecutive|consecutive) )?)"
                           R"(((?:%1)(?: (?:%1))*)(?: numbers?)?\b)")
                .arg(word),
            QRegularExpression::CaseInsensitiveOption);
    }();
    return pattern;
}

// Turns a successful match of kind_pattern into a kind. Several words narrow each other:
// "one-digit prime" needs both tests and so has the members 2, 3, 5 and 7.
number_kind kind_of(const QRegularExpressionMatch& match) {
    number_kind kind;
    kind.phrase = match.captured(0);
    kind.negated = match.hasCaptured(1);
    const QString relation = match.captured(2).toLower();
    if (relation == QLatin1String("consecutive"))
        kind.relation = number_kind::order::consecutive;
    else if (relation == QLatin1String("non-consecutive"))
        kind.relation = number_kind::order::non_consecutive;
    QList<predicate> all;
    for (QString word : match.captured(3).toLower().split(QLatin1Char(' '))) {
        // No word in the table ends in "s", so the chop can only remove a plural ending.
        if (word.endsWith(QLatin1Char('s')))
            word.chop(1);
        for (const kind_word& known : kind_words()) {
            if (word == QLatin1String(known.word)) {
                all.append(known.has);
                // The smallest bound wins, and 0 counts as no bound: "prime" with "one-digit"
                // gives 9, whichever of the two comes first.
                if (known.bound && (!kind.bound || known.bound < kind.bound))
                    kind.bound = known.bound;
            }
        }
    }
    // The list is captured by copy because the kind outlives this function. An empty list would
    // accept every number, but the pattern lets no match through without a kind word.
    kind.has = [all](int n) {
        return std::all_of(all.begin(), all.end(), [n](const predicate& p) { return p(n); });
    };
    return kind;
}

// The first kind named in a text, or none.
std::optional<number_kind> first_kind_in(const QString& text) {
    // Only the leftmost kind counts. "ODD numbers are the counting numbers that are not even" is
    // therefore a sentence about odd numbers.
    const QRegularExpressionMatch match = kind_pattern().match(text);
    return match.hasMatch() ? std::optional<number_kind>(kind_of(match)) : std::nullopt;
}

// A phrase that is a kind and nothing else ("odd prime number").
std::optional<number_kind> kind_named(const QString& phrase) {
    const QRegularExpressionMatch match = kind_pattern().match(phrase);
    // The pattern is not anchored, so the match has to start at 0 and cover the whole phrase.
    // Otherwise "prime number with 4 factors" would pass as just "prime number".
    if (!match.hasMatch() || match.capturedStart() != 0 || match.capturedLength() != phrase.size())
        return std::nullopt;
    return kind_of(match);
}

// "4", "four", "ten": a count written in digits or in words.
std::optional<int> count_in(const QString& word) {
    // toInt also gives 0 for text that is no number, so the flag is what tells a written "0" from
    // a word.
    bool is_number = false;
    const int n = word.toInt(&is_number);
    if (is_number)
        return n;
    static const QStringList words = {"zero",  "one",   "two",  "three", "four",   "five",  "six",
                                      "seven", "eight", "nine", "ten",   "eleven", "twelve"};
    // A word's place in the list is its value, so "four" gives 4. A word that is not there, such
    // as "many" or "thirteen", gives no count.
    const qsizetype index = words.indexOf(word.toLower());
    return index < 0 ? std::nullopt : std::optional<int>(static_cast<int>(index));
}

QString listed(const QList<int>& numbers) {
    QStringList parts;
    for (int n : numbers)
        parts.append(QString::number(n));
    return parts.join(QStringLiteral(", "));
}

// Takes each run of digits as one number and ignores what stands between, so "1, 2 and 12" gives
// 1, 2 and 12.
QList<int> numbers_in(const QString& text) {
    QList<int> numbers;
    static const QRegularExpression digits(QStringLiteral(R"(\d+)"));
    for (const QRegularExpressionMatch& match : digits.globalMatch(text))
        numbers.append(match.captured(0).toInt());
    return numbers;
}

// Stops multiplying once the value passes the search limit and then returns 10001, whatever the
// true power: power(3, 4) is 81, while power(11, 4) would be 14641 and gives 10001. This avoids
// overflow, and results are only exact up to the limit.
int power(int base, int exponent) {
    long long value = 1;
    for (int i = 0; i < exponent && value <= search_limit; ++i)
        value *= base;
    return value > search_limit ? search_limit + 1 : static_cast<int>(value);
}

// The sentences of a text: a line that ends in a colon goes on in the next line, and so does a
// line followed by an indented one; a blank line, a line end otherwise and . ! ? ; end one.
QStringList sentences_of(const QString& text) {
    // Works in two passes: first the lines that belong together are joined with single blanks,
    // then each joined part is split at its closing marks. A heading and its list, "Every prime
    // number up to 20:" and "2, 3, 5", thus reach the checks as one sentence.
    QStringList joined;
    QString current;
    const QStringList lines = QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        current += (current.isEmpty() ? QString() : QStringLiteral(" ")) + line;
        // A blank line never goes on, and an indented line only carries on the one before it if it
        // holds some text.
        const bool goes_on = !line.isEmpty() &&
                             (line.endsWith(QLatin1Char(':')) ||
                              (i + 1 < lines.size() && lines[i + 1].startsWith(QLatin1Char(' ')) &&
                               !lines[i + 1].trimmed().isEmpty()));
        if (!goes_on) {
            if (!current.isEmpty())
                joined.append(current);
            current.clear();
        }
    }
    QStringList sentences;
    // The mark is only looked back at, so it stays with its sentence and just the blanks are
    // dropped. A mark with no blank after it splits nothing.
    static const QRegularExpression end(QStringLiteral(R"((?<=[.!?;])\s+)"));
    for (const QString& part : joined)
        sentences.append(part.split(end, Qt::SkipEmptyParts));
    return sentences;
}

// `start` and `end` are places in the sentence, with `end` just past the last character, so the
// text before and after a list can be cut out with them.
struct number_list {
    qsizetype start = 0;
    qsizetype end = 0;
    QList<int> members;
};

// Lists of numbers: three or more joined by commas and a last "and" or "or", or two joined by
// "and" where "are" or a colon shows them to be a list ("its factors are 1 and 7", "9 and 100
// are not ...").
QList<number_list> lists_in(const QString& sentence) {
    // The guards at both ends keep fractions and halves of numbers out: in "1, 2, 34/5" the match
    // falls back to "1, 2" and takes neither 34 nor its 3. One comma is enough for a match.
    static const QRegularExpression many(
        QStringLiteral(R"((?<![\d/])\d+(?:, \d+)+(?:,? (?:and|or) \d+)?(?![\d/]))"));
    static const QRegularExpression pair(
        QStringLiteral(R"((?<![\d/])\d+ (?:and|or) \d+(?![\d/]))"));
    static const QRegularExpression introduced(QStringLiteral(R"((?:\bare|:)\s*$)"));
    QList<number_list> lists;
    for (const QRegularExpressionMatch& match : many.globalMatch(sentence))
        lists.append({match.capturedStart(), match.capturedEnd(), numbers_in(match.captured(0))});
    for (const QRegularExpressionMatch& match : pair.globalMatch(sentence)) {
        // The pair pattern also finds "6 and 12" at the end of "1, 2, 3, 6 and 12". Such an
        // overlap is skipped, or the tail would be checked again as a list of its own.
        const bool inside = std::any_of(lists.begin(), lists.end(), [&](const number_list& list) {
            return match.capturedStart() < list.end && match.capturedEnd() > list.start;
        });
        if (inside)
            continue;
        // In "the product of 3 and 5 is 15" neither side shows a list, so the pair is left to
        // check_statements.
        if (introduced.match(sentence.left(match.capturedStart())).hasMatch() ||
            sentence.mid(match.capturedEnd()).startsWith(QLatin1String(" are")))
            lists.append(
                {match.capturedStart(), match.capturedEnd(), numbers_in(match.captured(0))});
    }
    return lists;
}

// Reads one text's facts and collects what is wrong with them, each naming the text and the
// sentence that says it.
class fact_checker {
public:
    explicit fact_checker(QString name) : name_(std::move(name)) {}

    // Each sentence goes through all four checks, and a sentence can collect several faults.
    QStringList check(const QString& text) {
        std::optional<number_kind> last_kind;
        for (const QString& sentence : sentences_of(text)) {
            sentence_ = sentence;
            const std::optional<number_kind> own = first_kind_in(sentence);
            // A sentence that names no kind takes the last one named before it. In "Two-digit
            // numbers have 2 digits. They run from 10 to 100." the second sentence is judged as
            // being about two-digit numbers.
            const std::optional<number_kind> kind = own ? own : last_kind;
            check_lists(kind);
            check_equations();
            check_statements(kind);
            check_benchmark();
            if (own)
                last_kind = own;
        }
        return faults_;
    }

private:
    void fault(const QString& what) {
        // The three texts are filled in by one call, so a percent sign with a digit inside a
        // quoted sentence is not taken for a place to fill.
        faults_.append(QStringLiteral("%1: %2, in \"%3\"").arg(name_, what, sentence_));
    }

    // The number a benchmark line is about ("12 - the first number with 6 factors: ...").
    std::optional<int> entry_number() const {
        static const QRegularExpression entry(QStringLiteral(R"(^(\d+) - )"));
        const QRegularExpressionMatch match = entry.match(sentence_);
        return match.hasMatch() ? std::optional<int>(match.captured(1).toInt()) : std::nullopt;
    }

    // The factor check comes first and claims its lists. Otherwise "its factors are 1 and 7", in a
    // passage about primes, would be read as a list of primes and 1 would be reported.
    void check_lists(const std::optional<number_kind>& kind) {
        for (const number_list& list : lists_in(sentence_)) {
            const QString before = sentence_.left(list.start);
            if (!check_factor_list(list, before))
                check_kind_list(list, kind);
        }
    }

    // "The factors of 12 are 1, 2, 3, 4, 6 and 12", "its factors are 1 and 7", "with 8
    // factors: 1, 2, ...": the whole factor list of its number, in order.
    bool check_factor_list(const number_list& list, const QString& before) {
        // These three patterns end at the start of the list, so the words count only when they
        // lead straight into it.
        static const QRegularExpression of_n(QStringLiteral(R"(\bfactors of (\d+) are\s*$)"));
        static const QRegularExpression are(QStringLiteral(R"(\bfactors are\s*$)"));
        static const QRegularExpression counted(QStringLiteral(R"(\b(\w+) factors:\s*$)"));
        static const QRegularExpression subject(QStringLiteral(R"(\b(\d+) has )"));
        // Returns true when the list was read as a factor list, even if it proved wrong, and false
        // to hand it on to check_kind_list.
        std::optional<int> number;
        std::optional<int> count;
        // Three wordings are tried in turn. The one with a count is passed over when the words
        // before the list name a kind, so "its prime factors: 2, 3" is treated as a list of
        // primes.
        const QRegularExpressionMatch named = of_n.match(before);
        const QRegularExpressionMatch numbered = counted.match(before);
        if (named.hasMatch())
            number = named.captured(1).toInt();
        else if (numbered.hasMatch() && !first_kind_in(before))
            count = count_in(numbered.captured(1));
        else if (!are.match(before).hasMatch())
            return false;
        // If the wording itself names no number, it is sought at the head of a benchmark line,
        // then in "N has", and last in the list. "24 - the first number with 8 factors: 1, 2, ..."
        // is settled here as 24.
        if (!number)
            number = entry_number();
        if (const QRegularExpressionMatch match = subject.match(before);
            !number && match.hasMatch())
            number = match.captured(1).toInt();
        // A number is its own largest factor, so the last member stands for it: "1 and 7" must be
        // the factors of 7. Lists from lists_in have at least two members, so there is a last one.
        if (!number)
            number = list.members.last();
        // The comparison below goes by order as well as by content, so the right factors in the
        // wrong order are also a fault.
        const std::vector<int> all = factors_of(*number);
        const QList<int> factors(all.begin(), all.end());
        if (list.members != factors)
            fault(QStringLiteral("the factors of %1 are %2, not %3")
                      .arg(*number)
                      .arg(listed(factors), listed(list.members)));
        // Independent of the check above: "with 7 factors" before the eight factors of 24 has the
        // right list but the wrong count. A word that is no count leaves this out.
        if (count && *count != list.members.size())
            fault(QStringLiteral("%1 factors are named, %2 listed")
                      .arg(*count)
                      .arg(list.members.size()));
        return true;
    }

    // Checks order, then membership, then gaps between neighbours, and last whether the list is
    // complete. The checks do not stop at the first fault, so one wrong number can be reported in
    // several ways.
    void check_kind_list(const number_list& list, const std::optional<number_kind>& kind) {
        const QList<int>& members = list.members;
        // Passing such a list silently would leave its numbers unchecked, so "Examples: 3, 5 and
        // 7" with no kind named earlier is a fault.
        if (!kind) {
            fault(QStringLiteral("the list %1 names no kind of number").arg(listed(members)));
            return;
        }
        for (qsizetype i = 1; i < members.size(); ++i) {
            // The order is strict, so a number written twice is caught here too.
            if (members[i] <= members[i - 1])
                fault(QStringLiteral("%1 comes after %2 in the list")
                          .arg(members[i])
                          .arg(members[i - 1]));
        }
        for (int n : members) {
            // For "9 and 100 are not two-digit numbers" `negated` is true and has() is false for
            // both, so neither is a fault; 50 in that list would be.
            if (kind->has(n) == kind->negated)
                fault(QStringLiteral("%1 is %2of the kind \"%3\"")
                          .arg(n)
                          .arg(kind->negated ? QString() : QStringLiteral("not "), kind->phrase));
        }
        // What is not of a kind has no neighbours or full list to compare with, so a negated list
        // ends here.
        if (kind->negated)
            return;
        for (qsizetype i = 1; i < members.size(); ++i) {
            // The numbers of the kind strictly between two neighbours. For the squares 4 and 16
            // the search runs from 5 to 15 and finds 9, which breaks "consecutive";
            // "non-consecutive" needs at least one between each pair.
            const QList<int> between = kind->members(members[i - 1] + 1, members[i] - 1);
            if (kind->relation == number_kind::order::consecutive && !between.isEmpty())
                fault(QStringLiteral("%1 comes between %2 and %3")
                          .arg(listed(between))
                          .arg(members[i - 1])
                          .arg(members[i]));
            if (kind->relation == number_kind::order::non_consecutive && between.isEmpty())
                fault(QStringLiteral("%1 and %2 are next to each other")
                          .arg(members[i - 1])
                          .arg(members[i]));
        }
        check_complete(members, *kind);
    }

    // A list that says what it covers holds all of it: "from 4 to 35", "up to 99", "the first
    // 10", "The one-digit counting numbers are ...".
    void check_complete(const QList<int>& members, const number_kind& kind) {
        static const QRegularExpression from_to(QStringLiteral(R"(\bfrom (\d+) to (\d+)\b)"));
        static const QRegularExpression up_to(QStringLiteral(R"(\bup to (\d+)\b)"));
        static const QRegularExpression first(QStringLiteral(R"(\bfirst(?: (\w+))?\b)"),
                                              QRegularExpression::CaseInsensitiveOption);
        // The whole sentence is searched, not just the words before the list. When several
        // wordings occur, a range goes before "up to", and that before "first".
        const QRegularExpressionMatch range = from_to.match(sentence_);
        const QRegularExpressionMatch bound = up_to.match(sentence_);
        const QRegularExpressionMatch start = first.match(sentence_);
        // Stays empty when the sentence makes no claim to be complete, as with a few examples;
        // then nothing more is asked of the list.
        std::optional<QList<int>> whole;
        if (range.hasMatch()) {
            whole = kind.members(range.captured(1).toInt(), range.captured(2).toInt());
        } else if (bound.hasMatch()) {
            whole = kind.members(1, bound.captured(1).toInt());
        } else if (start.hasMatch()) {
            // "the first 10" must have ten members. In "the first prime numbers" the word is no
            // count, so the list may have any length as long as it begins at the start of the
            // kind.
            const std::optional<int> count = count_in(start.captured(1));
            if (count && *count != members.size())
                fault(QStringLiteral("the first %1 are named, %2 listed")
                          .arg(*count)
                          .arg(members.size()));
            whole = kind.all_members().mid(0, members.size());
        } else if (sentence_.startsWith(QStringLiteral("The ") + kind.phrase +
                                            QStringLiteral(" are"),
                                        Qt::CaseInsensitive)) {
            // A bounded kind has to be listed in full, which is what -1 takes. A kind that goes on
            // for ever can only be held to its beginning, for as many members as the text lists.
            whole = kind.all_members().mid(0, kind.bound ? -1 : members.size());
        }
        if (whole && members != *whole)
            fault(QStringLiteral("the list should be %1").arg(listed(*whole)));
    }

    // Finds each chain of numbers and signs with a result, works it out and compares. Group 2
    // holds everything after the first number, which `step` then takes apart.
    void check_equations() {
        static const QRegularExpression equation(QStringLiteral(
            R"((?<![\d/])(\d+)((?:\s*[x×+÷-]\s*\d+)+)\s*=\s*(\d+)(?: with a remainder of (\d+))?)"));
        static const QRegularExpression step(QStringLiteral(R"(\s*([x×+÷-])\s*(\d+))"));
        for (const QRegularExpressionMatch& match : equation.globalMatch(sentence_)) {
            QList<int> operands{match.captured(1).toInt()};
            QSet<QString> operations;
            for (const QRegularExpressionMatch& part : step.globalMatch(match.captured(2))) {
                // Both multiplication signs count as one operation, so a line that uses the two
                // together is not refused as mixed.
                operations.insert(part.captured(1) == QStringLiteral("×") ? QStringLiteral("x")
                                                                          : part.captured(1));
                operands.append(part.captured(2).toInt());
            }
            const int result = match.captured(3).toInt();
            // Without the words about a remainder this is 0, so a plain division claims to come
            // out even: "7 ÷ 2 = 3" fails because 3 x 2 + 0 is 6.
            const int remainder = match.captured(4).toInt();
            const QString said = match.captured(0);
            // Terms are worked out from left to right with one operation. "2 + 3 x 4" would come
            // out as 20 that way, so mixed signs are reported instead of computed.
            if (operations.size() != 1) {
                fault(QStringLiteral("\"%1\" mixes operations the check does not read").arg(said));
                continue;
            }
            const QString operation = *operations.begin();
            long long value = operands.first();
            bool right = true;
            if (operation == QStringLiteral("÷")) {
                // The remainder must be smaller than the divisor. "7 ÷ 2 = 2 with a remainder of
                // 3" adds up, since 2 x 2 + 3 = 7, but is still wrong.
                right = operands.size() == 2 && operands[1] > 0 &&
                        operands[0] == result * operands[1] + remainder && remainder < operands[1];
            } else {
                for (qsizetype i = 1; i < operands.size(); ++i) {
                    if (operation == QLatin1String("x"))
                        value *= operands[i];
                    else if (operation == QLatin1String("+"))
                        value += operands[i];
                    else
                        value -= operands[i];
                }
                // A remainder belongs to division alone, so naming one after any other operation
                // makes the line wrong even if the result fits.
                right = value == result && !match.hasCaptured(4);
            }
            if (!right)
                fault(QStringLiteral("\"%1\" is wrong").arg(said));
        }
    }

    void check_statements(const std::optional<number_kind>& kind) {
        // "8 is even", "1 is not prime", "7 is odd and prime", "0 is not a counting number".
        static const QRegularExpression is_kind(
            QStringLiteral(R"(\b(\d+) is (?=(?:not )?(?:an? )?(?:%1)\b))")
                .arg(kind_word_pattern()));
        static const QRegularExpression article(QStringLiteral(R"(^an? )"));
        for (const QRegularExpressionMatch& match : is_kind.globalMatch(sentence_)) {
            const int n = match.captured(1).toInt();
            QString rest = sentence_.mid(match.capturedEnd());
            static const QRegularExpression stop(QStringLiteral(R"([,.:;]| so | because )"));
            // Keeps only the claim itself: "odd and prime, because it has 2 factors" becomes "odd
            // and prime".
            rest = rest.left(rest.indexOf(stop) < 0 ? rest.size() : rest.indexOf(stop));
            const bool negated = rest.startsWith(QLatin1String("not "));
            if (negated)
                rest = rest.mid(4);
            // A leading "not" has been taken off and applies to each part: "8 is not odd and
            // prime" needs 8 to fail both. Each part must be a kind and nothing more, or it is
            // reported as unreadable.
            for (QString part : rest.split(QStringLiteral(" and "))) {
                part.remove(article);
                const std::optional<number_kind> named = kind_named(part.trimmed());
                if (!named)
                    fault(QStringLiteral("\"%1 is %2\" names no kind the check knows")
                              .arg(n)
                              .arg(part));
                else if (named->has(n) == negated)
                    fault(QStringLiteral("%1 is %2%3")
                              .arg(n)
                              .arg(negated ? QString() : QStringLiteral("not "), named->phrase));
            }
        }
        each_match(R"(\b(\d+) is (not )?a factor of (\d+))", [&](const QRegularExpressionMatch& m) {
            const int a = m.captured(1).toInt();
            const int b = m.captured(3).toInt();
            // The claim is wrong when "divides" and "not" are both there or both missing. For "5
            // is a factor of 12", 12 leaves 2 when divided by 5 and no "not" is written, so it is
            // a fault.
            if ((b % a == 0) == m.hasCaptured(2))
                fault(QStringLiteral("%1 is %2a factor of %3")
                          .arg(a)
                          .arg(m.hasCaptured(2) ? QString() : QStringLiteral("not "))
                          .arg(b));
        });
        // "48 has 10 factors", "9 has only 1 digit", "the 10 factors of 48".
        each_match(R"(\b(\d+) has (?:only |exactly )?(\w+) (factor|digit)s?\b)",
                   [&](const QRegularExpressionMatch& m) {
                       const int n = m.captured(1).toInt();
                       // An unreadable count gives no value, which is unequal to every real count.
                       // "48 has many factors" is therefore reported and not passed over.
                       const std::optional<int> said = count_in(m.captured(2));
                       const int real = m.captured(3) == QLatin1String("factor")
                                            ? factor_count(n)
                                            : static_cast<int>(QString::number(n).size());
                       if (said != real)
                           fault(
                               QStringLiteral("%1 has %2 %3s").arg(n).arg(real).arg(m.captured(3)));
                   });
        // Needs a word between "the" and "factors", so "the factors of 12" is left to the list
        // check. A word that is no count is a fault here as well.
        each_match(R"(\bthe (\w+) factors of (\d+))", [&](const QRegularExpressionMatch& m) {
            const int n = m.captured(2).toInt();
            if (count_in(m.captured(1)) != factor_count(n))
                fault(QStringLiteral("%1 has %2 factors").arg(n).arg(factor_count(n)));
        });
        // "The square of 3 is 9", "the cube of 2 is 8".
        each_match(R"(\b[Tt]he (square|cube) of (\d+) is (\d+))", [&](const QRegularExpressionMatch&
                                                                          m) {
            const int base = m.captured(2).toInt();
            const int real = power(base, m.captured(1) == QLatin1String("square") ? 2 : 3);
            if (real != m.captured(3).toInt())
                fault(QStringLiteral("the %1 of %2 is %3").arg(m.captured(1)).arg(base).arg(real));
        });
        // "The product of 2 and 5 is 10", "12 is the product of 3 and 4".
        const auto product_or_sum = [&](const QString& what, int a, int b, int said) {
            const int real = what == QLatin1String("product") ? a * b : a + b;
            if (real != said)
                fault(
                    QStringLiteral("the %1 of %2 and %3 is %4").arg(what).arg(a).arg(b).arg(real));
        };
        each_match(R"(\b[Tt]he (product|sum) of (\d+) and (\d+) is (\d+))",
                   [&](const QRegularExpressionMatch& m) {
                       product_or_sum(m.captured(1), m.captured(2).toInt(), m.captured(3).toInt(),
                                      m.captured(4).toInt());
                   });
        each_match(R"(\b(\d+) is the (product|sum) of (\d+) and (\d+))",
                   [&](const QRegularExpressionMatch& m) {
                       product_or_sum(m.captured(2), m.captured(3).toInt(), m.captured(4).toInt(),
                                      m.captured(1).toInt());
                   });
        // "The distance between 4 and 6 is 6 - 4 = 2": the larger take away the smaller.
        each_match(R"(\bdistance between (\d+) and (\d+) is (?:(\d+) - (\d+) = )?(\d+))",
                   [&](const QRegularExpressionMatch& m) {
                       const int a = m.captured(1).toInt();
                       const int b = m.captured(2).toInt();
                       // The result is compared without regard to direction; the subtraction, if
                       // one is written out, is judged separately below. "4 - 6 = 2" passes here
                       // and fails there, as 4 is not the larger number.
                       if (std::abs(a - b) != m.captured(5).toInt())
                           fault(QStringLiteral("the distance between %1 and %2 is %3")
                                     .arg(a)
                                     .arg(b)
                                     .arg(std::abs(a - b)));
                       if (m.hasCaptured(3) && (m.captured(3).toInt() != std::max(a, b) ||
                                                m.captured(4).toInt() != std::min(a, b)))
                           fault(QStringLiteral("a distance is the larger number take away the "
                                                "smaller"));
                   });
        // "4 is a distance of 2 from 2 and from 6".
        each_match(R"(\b(\d+) is a distance of (\d+) from (\d+)(?: and from (\d+))?)",
                   [&](const QRegularExpressionMatch& m) {
                       const int n = m.captured(1).toInt();
                       // The second "and from" is optional. For "4 is a distance of 2 from 2 and
                       // from 6" both |4 - 2| and |4 - 6| have to be 2.
                       for (int group : {3, 4}) {
                           if (!m.hasCaptured(group))
                               continue;
                           const int other = m.captured(group).toInt();
                           if (std::abs(n - other) != m.captured(2).toInt())
                               fault(QStringLiteral("%1 is a distance of %2 from %3")
                                         .arg(n)
                                         .arg(std::abs(n - other))
                                         .arg(other));
                       }
                   });
        // "1/5 of 100 = 20".
        each_match(R"(\b(\d+)/(\d+) of (\d+) (?:is|=) (\d+))",
                   [&](const QRegularExpressionMatch& m) {
                       const int top = m.captured(1).toInt();
                       const int bottom = m.captured(2).toInt();
                       const int whole = m.captured(3).toInt();
                       // Multiplied crosswise, so no rounding in a division can hide a mistake.
                       // For "3/10 of 100 = 3" this compares 100 x 3 = 300 with 3 x 10 = 30.
                       if (bottom == 0 || whole * top != m.captured(4).toInt() * bottom)
                           fault(QStringLiteral("\"%1\" is wrong").arg(m.captured(0)));
                   });
        // A number that stands for the sentence's kind: "like 7", "2 comes between 1 and 3".
        each_match(R"(\b(?:like|such as) (\d+)\b)", [&](const QRegularExpressionMatch& m) {
            const int n = m.captured(1).toInt();
            // The kind may come from an earlier sentence; if there is none at all, the example
            // cannot be judged and is reported.
            if (!kind)
                fault(QStringLiteral("\"%1\" names no kind of number").arg(m.captured(0)));
            else if (!kind->has(n))
                fault(QStringLiteral("%1 is not of the kind \"%2\"").arg(n).arg(kind->phrase));
        });
        each_match(R"(\b(\d+) comes between (\d+) and (\d+))", [&](const QRegularExpressionMatch&
                                                                       m) {
            const int n = m.captured(1).toInt();
            const int low = std::min(m.captured(2).toInt(), m.captured(3).toInt());
            const int high = std::max(m.captured(2).toInt(), m.captured(3).toInt());
            // Both ends are excluded. If a kind is known, the number must be of that kind too, but
            // with no kind the position alone decides.
            if (n <= low || n >= high || (kind && !kind->has(n)))
                fault(
                    QStringLiteral("%1 does not come between %2 and %3").arg(n).arg(low).arg(high));
        });
        // "They run from 10 to 99", "greater than 9 and less than 100": a kind's first and last.
        const auto bounds = [&](int first, int last) {
            // Only a kind with a largest member can run "from" and "to", so such a claim about,
            // say, even numbers is itself a fault.
            if (!kind || !kind->last()) {
                fault(QStringLiteral("a range of no bounded kind of number"));
                return;
            }
            if (kind->first() != first || kind->last() != last)
                fault(QStringLiteral("%1 run from %2 to %3")
                          .arg(kind->phrase)
                          .arg(kind->first().value_or(0))
                          .arg(*kind->last()));
        };
        each_match(R"(\brun from (\d+) to (\d+))", [&](const QRegularExpressionMatch& m) {
            bounds(m.captured(1).toInt(), m.captured(2).toInt());
        });
        each_match(R"(\bgreater than (\d+) and less than (\d+))",
                   [&](const QRegularExpressionMatch& m) {
                       // "Greater than 9 and less than 100" leaves its ends out while `bounds`
                       // takes them in, so the pair becomes 10 and 99.
                       bounds(m.captured(1).toInt() + 1, m.captured(2).toInt() - 1);
                   });
    }

    // "12 - the first number with 6 factors", "7 - the largest one-digit prime number", "25 -
    // the first square of a prime number greater than 3", "20 - the first number that is 1/5 of
    // a three-digit number".
    void check_benchmark() {
        // The description ends at a colon or at the end of the sentence, so a factor list after
        // the colon is not part of the claim; check_lists deals with that.
        static const QRegularExpression entry(
            QStringLiteral(R"(^(\d+) - the (first|largest) ([^:]+?)\s*(?::|$))"));
        const QRegularExpressionMatch match = entry.match(sentence_);
        if (!match.hasMatch())
            return;
        const int n = match.captured(1).toInt();
        const QString description = match.captured(3);
        const std::optional<predicate> has = described(description);
        // An entry whose wording is not understood fails, so a new form of benchmark cannot slip
        // in unchecked.
        if (!has) {
            fault(QStringLiteral("\"%1\" is no claim the check can read").arg(description));
            return;
        }
        if (!(*has)(n)) {
            fault(QStringLiteral("%1 is not a %2").arg(n).arg(description));
            return;
        }
        const bool first = match.captured(2) == QLatin1String("first");
        // For "first" all smaller numbers are tried, for "largest" the greater ones below the
        // search limit. Given "8 - the first number with exactly 4 factors", the loop stops at 6,
        // whose factors are 1, 2, 3 and 6; one counterexample is enough.
        for (int m = first ? 1 : n + 1; m < (first ? n : search_limit); ++m) {
            if ((*has)(m)) {
                fault(QStringLiteral("%1 is a %2 too").arg(m).arg(description));
                return;
            }
        }
    }

    // Turns the words after "first" or "largest" into a test for a single number. It knows a count
    // of factors, a power, a fraction of a kind and a plain kind; other wordings give no test.
    static std::optional<predicate> described(const QString& description) {
        static const QRegularExpression with_factors(
            QStringLiteral(R"(^number with (?:exactly )?(\w+) factors$)"));
        static const QRegularExpression power_of(
            QStringLiteral(R"(^(square|cube|(\w+) power) of an? (.+?)(?: greater than (\d+))?$)"));
        static const QRegularExpression part_of(
            QStringLiteral(R"(^number that is (?:exactly )?(\d+)/(\d+) of an? (.+)$)"));
        if (const QRegularExpressionMatch m = with_factors.match(description); m.hasMatch()) {
            const std::optional<int> count = count_in(m.captured(1));
            if (!count)
                return std::nullopt;
            return [count](int n) { return factor_count(n) == *count; };
        }
        if (const QRegularExpressionMatch m = power_of.match(description); m.hasMatch()) {
            // The place of each word is its exponent, with two empty entries filling places 0 and
            // 1. An unknown ordinal gives -1 and is turned away below, together with a base that
            // is no kind.
            static const QStringList ordinals = {"",       "",      "second", "third",
                                                 "fourth", "fifth", "sixth"};
            const int exponent = m.captured(1) == QLatin1String("square") ? 2
                                 : m.captured(1) == QLatin1String("cube")
                                     ? 3
                                     : static_cast<int>(ordinals.indexOf(m.captured(2)));
            const std::optional<number_kind> base = kind_named(m.captured(3));
            if (exponent < 2 || !base)
                return std::nullopt;
            // Without "greater than" this is 0 and the bases start at 1. With "greater than 3"
            // they start at 4, so the first prime base is 5 and the first square is 25.
            const int above = m.captured(4).toInt();
            return [exponent, base, above](int n) {
                // Powers grow with the base, so the search can end once one passes n. For n up to
                // the search limit, the capped 10001 from power() also ends it.
                for (int b = above + 1; power(b, exponent) <= n; ++b) {
                    if (base->has(b) && power(b, exponent) == n)
                        return true;
                }
                return false;
            };
        }
        if (const QRegularExpressionMatch m = part_of.match(description); m.hasMatch()) {
            const int top = m.captured(1).toInt();
            const int bottom = m.captured(2).toInt();
            const std::optional<number_kind> whole = kind_named(m.captured(3));
            if (!whole || bottom == 0)
                return std::nullopt;
            return [top, bottom, whole](int n) {
                // Works back from the part to the whole, which has to be a whole number: 20 as 1/5
                // gives 20 x 5 / 1 = 100, the first three-digit number, while 19 gives 95.
                return n * bottom % top == 0 && whole->has(n * bottom / top);
            };
        }
        if (const std::optional<number_kind> kind = kind_named(description))
            return kind->has;
        return std::nullopt;
    }

    // Runs `act` on each match in the current sentence. The pattern is read as UTF-8 and compiled
    // anew on every call.
    template <class action> void each_match(const char* pattern, action&& act) {
        const QRegularExpression expression(QString::fromUtf8(pattern));
        for (const QRegularExpressionMatch& match : expression.globalMatch(sentence_))
            act(match);
    }

    QString name_;
    // The sentence being checked. check() sets it before it calls the others, since they and
    // fault() read it from here.
    QString sentence_;
    // Grows over all sentences and is not cleared, so a checker serves for one text.
    QStringList faults_;
};

// Makes a new checker for each text, so neither faults nor the last named kind carry over from one
// text to the next.
QStringList faults_in(const QString& name, const QString& text) {
    return fact_checker(name).check(text);
}

// Every text under :/texts/, as the program reads it.
QList<std::pair<QString, QString>> game_texts() {
    QList<std::pair<QString, QString>> texts;
    const QDir folder(QStringLiteral(":/texts"));
    // Sorted by name, so the test rows keep a fixed order. Subfolders are not searched, and a file
    // that cannot be opened is left out.
    for (const QString& name :
         folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            texts.append({name, QString::fromUtf8(file.readAll())});
    }
    return texts;
}

// Gives an empty text for an unknown name; the_games_figures_hold then fails because its pattern
// finds nothing.
QString text_named(const QString& name) {
    for (const auto& [file, text] : game_texts()) {
        if (file == name)
            return text;
    }
    return QString();
}

// "4, 6, 8 and 9": the levels that pass `test`, as the texts list them.
QString levels_listed(const std::function<bool(int)>& test, const QString& last_joint) {
    QStringList levels;
    for (const level_row& row : level_table()) {
        // The level a player sees is the code plus 2: code 2 is level 4 and code 7 is level 9.
        if (test(row.level_code))
            levels.append(QString::number(row.level_code + 2));
    }
    // The last level is taken off to be joined by its own word, so at least one level must pass
    // the test.
    const QString last = levels.takeLast();
    return levels.join(QStringLiteral(", ")) + last_joint + last;
}

} // namespace

class test_help_facts : public QObject {
    Q_OBJECT

private slots:
    void every_number_fact_holds_data() {
        QTest::addColumn<QString>("text");
        const auto texts = game_texts();
        // Fails outright if no text is found; otherwise the test would have no file to check.
        QVERIFY(!texts.isEmpty());
        for (const auto& [name, text] : texts)
            QTest::newRow(qPrintable(name)) << text;
    }
    void every_number_fact_holds() {
        QFETCH(QString, text);
        // The row's name is the file name, so each fault says which text it comes from.
        const QStringList faults = faults_in(QString::fromUtf8(QTest::currentDataTag()), text);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The check itself: each wrong fact is caught and named, a right one passes.
    void the_check_finds_wrong_facts_data() {
        QTest::addColumn<QString>("text");
        // A part of the message that must appear, not the whole of it; an empty string means that
        // the text must have no faults.
        QTest::addColumn<QString>("fault");
        // The 9 causes two faults, one for its kind and one for the complete list. The row only
        // asks for the first.
        QTest::newRow("a 9 among the primes")
            << "Every prime number up to 20:\n2, 3, 5, 7, 9, 11, 13, 17, 19"
            << "9 is not of the kind \"prime number\"";
        // Every number listed is prime and in order, so only the claim "up to 20" reveals that 7
        // is missing.
        QTest::newRow("a prime left out") << "Every prime number up to 20:\n2, 3, 5, 11, 13, 17, 19"
                                          << "the list should be 2, 3, 5, 7, 11, 13, 17, 19";
        // Ten numbers are listed as promised, so the count passes and only the comparison with 1
        // to 10 finds the gap.
        QTest::newRow("the first ten counting numbers with a gap")
            << "The first 10 counting numbers:\n1, 2, 3, 4, 6, 7, 8, 9, 10, 11"
            << "the list should be 1, 2, 3, 4, 5, 6, 7, 8, 9, 10";
        QTest::newRow("a factor left out") << "The factors of 12 are 1, 2, 3, 6 and 12."
                                           << "the factors of 12 are 1, 2, 3, 4, 6, 12";
        // The statement about the cube is right and only the sum in brackets is wrong, which shows
        // that both are read from one sentence.
        QTest::newRow("a wrong multiplication") << "The cube of 2 is 8 (2 x 2 x 2 = 9)."
                                                << "\"2 x 2 x 2 = 9\" is wrong";
        QTest::newRow("a wrong remainder") << "7 ÷ 2 = 3 with a remainder of 2."
                                           << "\"7 ÷ 2 = 3 with a remainder of 2\" is wrong";
        QTest::newRow("a division that leaves a remainder") << "For example, 7 ÷ 2 = 3."
                                                            << "\"7 ÷ 2 = 3\" is wrong";
        QTest::newRow("a wrong count of factors") << "So 48 has 9 factors."
                                                  << "48 has 10 factors";
        QTest::newRow("a wrong count before a factor list")
            << "24 - the first number with 7 factors:\n      1, 2, 3, 4, 6, 8, 12 and 24"
            << "7 factors are named, 8 listed";
        // The factor list of 8 is correct; the fault lies in "first" alone.
        QTest::newRow("a first that is not the first")
            << "8 - the first number with exactly 4 factors: 1, 2, 4 and 8"
            << "6 is a number with exactly 4 factors too";
        QTest::newRow("a largest that is not the largest")
            << "5 - the largest one-digit prime number"
            << "7 is a one-digit prime number too";
        QTest::newRow("a wrong square") << "The square of 3 is 6."
                                        << "the square of 3 is 9";
        QTest::newRow("a wrong product") << "So 12 is the product of 3 and 5."
                                         << "the product of 3 and 5 is 15";
        QTest::newRow("a number that is no factor")
            << "12 ÷ 5 = 2 with a remainder of 2, so 5 is a factor of 12."
            << "5 is not a factor of 12";
        QTest::newRow("a wrong distance") << "The distance between 4 and 9 is 4."
                                          << "the distance between 4 and 9 is 5";
        QTest::newRow("a distance taken the wrong way")
            << "The distance between 4 and 6 is 4 - 6 = 2."
            << "the larger number take away";
        QTest::newRow("an odd number called even") << "For example, 7 is even."
                                                   << "7 is not even";
        QTest::newRow("consecutive numbers with a gap")
            << "1, 4 and 16 are consecutive square numbers."
            << "9 comes between 4 and 16";
        QTest::newRow("non-consecutive numbers next to each other")
            << "2, 3 and 9 are non-consecutive counting numbers."
            << "2 and 3 are next to each other";
        QTest::newRow("a list of no kind") << "Examples: 3, 5 and 7"
                                           << "names no kind";
        QTest::newRow("an example of the wrong kind")
            << "ODD numbers are the counting numbers that are not even, like 8."
            << "8 is not of the kind \"ODD numbers\"";
        // The range stands in a sentence that names no kind, so this row also depends on the kind
        // being carried over from the sentence before.
        QTest::newRow("a wrong range")
            << "Two-digit numbers have 2 digits. They run from 10 to 100."
            << "run from 10 to 99";
        QTest::newRow("a wrong fraction") << "3/10 of 100 = 3"
                                          << "\"3/10 of 100 = 3\" is wrong";
        // Guards against false alarms: a range, a factor list, a division with a remainder and a
        // "not" pair stand side by side and all have to pass.
        QTest::newRow("right facts") << "Every even number from 2 to 10:\n2, 4, 6, 8, 10\n"
                                        "The factors of 6 are 1, 2, 3 and 6. 6 ÷ 4 = 1 with a "
                                        "remainder of 2. 9 and 100 are not two-digit numbers."
                                     << "";
    }
    void the_check_finds_wrong_facts() {
        QFETCH(QString, text);
        QFETCH(QString, fault);
        const QStringList faults = faults_in(QStringLiteral("example.txt"), text);
        if (fault.isEmpty()) {
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
            return;
        }
        // all_of is also true for an empty list; it is any_of below that fails when a wrong fact
        // was not noticed.
        const bool named = std::all_of(faults.begin(), faults.end(), [](const QString& f) {
            return f.startsWith(QLatin1String("example.txt: "));
        });
        const bool found = std::any_of(faults.begin(), faults.end(),
                                       [&fault](const QString& f) { return f.contains(fault); });
        QVERIFY2(named && found, qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The game's own figures where the help topics name them.
    void the_games_figures_hold_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("pattern");
        // One figure for each group of the pattern, in the same order, taken from the game's own
        // functions and constants. Changing a rule without its help topic therefore fails here.
        QTest::addColumn<QStringList>("figures");
        const auto number = [](int n) { return QString::number(n); };
        QTest::newRow("most a problem earns") << "help_topic_17.txt"
                                              << R"(worth at most (\d+) points plus the time bonus)"
                                              << QStringList{number(full_problem_score)};
        QTest::newRow("after one incorrect solution")
            << "help_topic_17.txt"
            << R"(After 1 incorrect solution, you can get at most (\d+))"
            << QStringList{number(halved(full_problem_score))};
        // Halved in two steps, as the second wrong solution halves what the first one left, with
        // any rounding happening each time.
        QTest::newRow("after two incorrect solutions")
            << "help_topic_17.txt"
            << R"(After 2 incorrect solutions, you can get at most (\d+))"
            << QStringList{number(halved(halved(full_problem_score)))};
        QTest::newRow("games in the average")
            << "help_topic_17.txt"
            << R"(After more than (\d+) games, only the last (\d+) count)"
            << QStringList{number(score_tally::games_averaged),
                           number(score_tally::games_averaged)};
        // Code -1 stands for level 1 and code 1 for level 3. The latter is converted to minutes by
        // whole-number division, as the topic gives minutes there.
        QTest::newRow("time trial lengths")
            << "help_topic_20.txt"
            << R"(You have (\d+) seconds on levels 1 and 2, and (\d+) minutes on the other levels)"
            << QStringList{number(time_trial_seconds(-1)), number(time_trial_seconds(1) / 60)};
        QTest::newRow("Combat! levels")
            << "help_topic_21.txt"
            << R"(only available on Levels ([\d, and]+)\.)"
            << QStringList{levels_listed(combat_offered, QStringLiteral(" and "))};
        QTest::newRow("Combat! level choice")
            << "help_topic_21.txt"
            << R"(Choose level ([\d, or]+) from the Level menu)"
            << QStringList{levels_listed(combat_offered, QStringLiteral(" or "))};
        // Code 2 is level 4, which here stands for levels 4, 6 and 8, and code 7 is level 9;
        // the_games_figures_hold checks that codes 4 and 6 have the same limits as code 2.
        QTest::newRow("Combat! answer time")
            << "help_topic_21.txt"
            << R"(time limit to solve the problem\. It is (\d+) seconds \((\d+) on level 9\))"
            << QStringList{number(answer_time_limit(2)), number(answer_time_limit(7))};
        QTest::newRow("Combat! steal time")
            << "help_topic_21.txt"
            << R"(within the steal time: (\d+) seconds \((\d+) on level 9\))"
            << QStringList{number(steal_time_limit(2)), number(steal_time_limit(7))};
        QTest::newRow("Combat! winning score") << "help_topic_21.txt"
                                               << R"(first player to reach (\d+) points wins)"
                                               << QStringList{number(winning_combat_score)};
    }
    void the_games_figures_hold() {
        QFETCH(QString, file);
        QFETCH(QString, pattern);
        QFETCH(QStringList, figures);
        // The Combat! topic gives one answer and one steal time for levels 4, 6 and 8.
        for (int level_code : {4, 6}) {
            QCOMPARE(answer_time_limit(level_code), answer_time_limit(2));
            QCOMPARE(steal_time_limit(level_code), steal_time_limit(2));
        }
        // Line ends become blanks so that a pattern can match a sentence that is broken over two
        // lines.
        const QString text = QString(text_named(file)).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
        QVERIFY2(match.hasMatch(), qPrintable(file + QStringLiteral(": no \"") + pattern + '"'));
        // The first captured text is the whole match and is dropped; the groups that remain must
        // equal the figures in number and order.
        QCOMPARE(match.capturedTexts().mid(1), figures);
    }

    // "a score of 1230 in a Ten Problem Game earns the rank 'Omnimath'", by the rank tables.
    void rank_examples_match_the_rank_tables() {
        static const QRegularExpression example(QStringLiteral(
            R"(a score of (\d+) in a (Ten Problem Game|Time Trial Game) earns the rank '([^']+)')"));
        // Counted because the loop passes without a single check when no text holds an example in
        // this wording.
        int examples = 0;
        for (const auto& [file, text] : game_texts()) {
            for (const QRegularExpressionMatch& m : example.globalMatch(text)) {
                ++examples;
                const bool time_trial = m.captured(2) == QLatin1String("Time Trial Game");
                const int rank =
                    rank_for_score(ranks_of_game_kind(time_trial), m.captured(1).toDouble());
                QVERIFY2(rank_name(rank).compare(m.captured(3), Qt::CaseInsensitive) == 0,
                         qPrintable(file + QStringLiteral(": ") + m.captured(0) +
                                    QStringLiteral(" (the tables give ") + rank_name(rank) + ')'));
            }
        }
        QVERIFY2(examples > 0, "the scoring topic gives no rank example");
    }

    // Menu items and buttons that a topic names in quotes are on the game screen.
    void named_menu_items_and_buttons_exist() {
        test_app app;
        register_all_windows(app);
        set_start_values(app.state);
        // The player's name and the file below are in place before the game window is shown, so
        // the window opens as it would for a signed-in player.
        app.state.player_full_name = QStringLiteral("Ada Lovelace");
        app.state.player_first_name = QStringLiteral("Ada");
        app.files.write(QStringLiteral("numbp2.dat"), bank_of(1020));
        form* game = app.registry.show(window_names::game);
        QVERIFY(game);

        // The items of each menu under the menu's title. Titles and items are compared exactly as
        // the actions hold them.
        QHash<QString, QStringList> menus;
        for (QAction* top : game->findChild<QMenuBar*>()->actions()) {
            if (top->menu()) {
                for (QAction* item : top->menu()->actions())
                    menus[top->text()].append(item->text());
            }
        }
        QStringList captions;
        for (QAbstractButton* button : game->findChildren<QAbstractButton*>())
            captions.append(button->text());
        // Labels count as well as buttons, so a control that a topic calls a button may show its
        // caption in a label.
        for (QLabel* label : game->findChildren<QLabel*>())
            captions.append(label->text());

        // The `rx` delimiter is needed because the pattern itself contains a closing bracket
        // followed by a quote, which would end a plain raw string early.
        static const QRegularExpression menu_item(
            QStringLiteral(R"rx("([^"]+)" (?:under|from) the (\w+) menu)rx"));
        static const QRegularExpression button(QStringLiteral(R"rx(the "([^"]+)" button)rx"));
        int named = 0;
        for (const auto& [file, text] : game_texts()) {
            for (const QRegularExpressionMatch& m : menu_item.globalMatch(text)) {
                ++named;
                // A menu that does not exist gives an empty list, so a wrong menu name fails in
                // the same way as a wrong item.
                QVERIFY2(menus.value(m.captured(2)).contains(m.captured(1)),
                         qPrintable(file + QStringLiteral(": ") + m.captured(0)));
            }
            for (const QRegularExpressionMatch& m : button.globalMatch(text)) {
                ++named;
                QVERIFY2(captions.contains(m.captured(1)),
                         qPrintable(file + QStringLiteral(": ") + m.captured(0)));
            }
        }
        // At least one name must have been found, or a change in how the topics word them would
        // leave this test with nothing to check.
        QVERIFY(named > 0);
    }
};

QTEST_MAIN(test_help_facts)
#include "test_help_facts.moc"
