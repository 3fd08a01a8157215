// The sign-in rules: which typed names may sign in as new players and with what message the
// others are refused, what the name box keeps of a name too long for it, and what a known
// player's sign-in takes from the player's records.
#include "core/frame/sign_in_rules.h"

#include <QTest>

using namespace corvanta;

// Checks the sign-in functions against tables of rows, with no window involved. QTest calls a
// method whose name ends in _data first, then runs the method of the bare name once for each row.
// The name tests feed text to refuse_new_name and fit_name_edit, and send accepted names through a
// score line and back. The player tests condense records with history_of and apply the result to a
// shared_state that already holds its start values. No row depends on another, since each run
// builds its own values.
Q_DECLARE_METATYPE(std::optional<new_name_fault>)

namespace {

// The level is a code two below the level's number, as the rows further down show: -1 is level
// one, 3 is level five and 7 is level nine. Date and score are fixed because no test that uses
// this helper looks at them.
score_record record(const char* name, int level, bool time_trial) {
    return score_record{QString::fromUtf8(name), QStringLiteral("03-05-2000"), level, time_trial,
                        500};
}

// Each letter is one code point and one UTF-16 unit, so in text made of these alone the number of
// characters, the QString size and the cursor position agree.
QString letters(qsizetype count) {
    return QString(count, QLatin1Char('a'));
}

} // namespace

class test_sign_in_rules : public QObject {
    Q_OBJECT

private slots:
    // The rows with two faults fix which one is told: a quote before a line break or a hidden
    // character, a hidden character before a leading blank, and a leading blank before a name in
    // use. Rows with a single fault cannot show that order.
    void new_names_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("known");
        QTest::addColumn<std::optional<new_name_fault>>("fault");
        // Ann is not the first entry and Émile is not plain ASCII, so the rows can tell a search
        // of the whole list from a look at its first name, and Unicode case rules from rules for A
        // to Z alone.
        const QStringList known = {"Sam Lee", "Ann", "Émile"};
        // Left empty on purpose: no expected fault means that the name is accepted.
        const std::optional<new_name_fault> signs_in;
        QTest::newRow("empty text") << "" << known << std::optional(new_name_fault::empty);
        QTest::newRow("empty text, no known players")
            << "" << QStringList() << std::optional(new_name_fault::empty);
        QTest::newRow("a text of blanks alone")
            << "   " << known << std::optional(new_name_fault::begins_with_blank);
        QTest::newRow("a leading blank")
            << " Mary" << known << std::optional(new_name_fault::begins_with_blank);
        QTest::newRow("a leading no-break space")
            << "\u00A0Mary" << known << std::optional(new_name_fault::begins_with_blank);
        // U+200B is a format character in Unicode and not white space, so a test for white space
        // alone would let this name through looking just like Mary.
        QTest::newRow("a leading zero-width space")
            << "\u200BMary" << known << std::optional(new_name_fault::begins_with_blank);
        QTest::newRow("a known name after a leading blank: the blank is told")
            << " Ann" << known << std::optional(new_name_fault::begins_with_blank);
        QTest::newRow("the first known name in other letter case")
            << "sAM lEE" << known << std::optional(new_name_fault::first_name_in_use);
        QTest::newRow("a later known name in other letter case")
            << "ANN" << known << std::optional(new_name_fault::first_name_in_use);
        QTest::newRow("an accented known name in capitals")
            << "ÉMILE" << known << std::optional(new_name_fault::first_name_in_use);
        QTest::newRow("the same name exactly")
            << "Ann" << known << std::optional(new_name_fault::first_name_in_use);
        // This row and the next two are accepted because names are compared whole, apart from
        // letter case. Sam can sign in beside Sam Lee, although the refusal message speaks of a
        // first name.
        QTest::newRow("a known name with one more blank") << "Sam  Lee" << known << signs_in;
        QTest::newRow("a known name with a trailing blank") << "Ann " << known << signs_in;
        QTest::newRow("the first word of a known name") << "Sam" << known << signs_in;
        QTest::newRow("no known players") << "Ann" << QStringList() << signs_in;
        QTest::newRow("a double quote")
            << "Sam \"Ace\" Lee" << known << std::optional(new_name_fault::holds_quote);
        QTest::newRow("a pasted line feed")
            << "Sam\nLee" << known << std::optional(new_name_fault::holds_line_break);
        QTest::newRow("a pasted carriage return")
            << "Sam\rLee" << known << std::optional(new_name_fault::holds_line_break);
        QTest::newRow("a quote and a line break: the quote is told")
            << "\"Sam\"\nLee" << known << std::optional(new_name_fault::holds_quote);
        // U+2028 and U+2029 end a line without being control characters. They are told as line
        // breaks, not as hidden characters.
        QTest::newRow("a pasted line separator")
            << "Sam\u2028Lee" << known << std::optional(new_name_fault::holds_line_break);
        QTest::newRow("a pasted paragraph separator")
            << "Sam\u2029" << known << std::optional(new_name_fault::holds_line_break);
        const std::optional hidden(new_name_fault::holds_hidden_character);
        QTest::newRow("a tab") << "Sam\tLee" << known << hidden;
        QTest::newRow("a bell") << "Sam\aLee" << known << hidden;
        QTest::newRow("an escape sequence") << "\x1b[31mSam" << known << hidden;
        // The text is joined from parts because a plain literal is read as a C string and would
        // end at the NUL. That would leave Ann, a known name, which is refused for a different
        // fault.
        QTest::newRow("a NUL, which the list would show as a blank")
            << QStringLiteral("Ann") + QChar(0) + QStringLiteral("Lee") << known << hidden;
        QTest::newRow("DEL") << "Sam\x7f" << known << hidden;
        QTest::newRow("a C1 control") << "Sam\u009bLee" << known << hidden;
        // The override and the joiners accepted further down share the Unicode category of format
        // characters. The rule therefore has to pick out the ones that reorder text and cannot
        // refuse the whole category.
        QTest::newRow("a right-to-left override") << "Dan\u202Eexe Kay" << known << hidden;
        QTest::newRow("a left-to-right embedding") << "\u202ADan" << known << hidden;
        QTest::newRow("a first-strong isolate") << "Dan\u2068Kay\u2069" << known << hidden;
        QTest::newRow("a noncharacter") << "Sam\uFFFF" << known << hidden;
        // A lone surrogate cannot be written as an escape in a literal, so QChar supplies it. Each
        // half alone is refused, while the two together make the emoji accepted below.
        QTest::newRow("the first half of an emoji")
            << QStringLiteral("Sam") + QChar(0xD83D) << known << hidden;
        QTest::newRow("the second half of an emoji")
            << QChar(0xDE00) + QStringLiteral("Sam") << known << hidden;
        QTest::newRow("a control before a quote: the quote is told")
            << "\tSam \"Ace\"" << known << std::optional(new_name_fault::holds_quote);
        QTest::newRow("a control before a leading blank: the control is told")
            << " Sam\t" << known << hidden;
        QTest::newRow("letters of other scripts") << "Ирина Éva-Løvén" << known << signs_in;
        QTest::newRow("a comma is kept") << "Lee, Sam" << known << signs_in;
        QTest::newRow("an emoji") << "Sam 😀" << known << signs_in;
        QTest::newRow("a family joined by zero-width joiners")
            << "Sam 👨\u200D👩\u200D👧" << known << signs_in;
        QTest::newRow("a flag and a skin tone") << "Eva 🇫🇷👍🏽" << known << signs_in;
        QTest::newRow("a combining accent") << "Zoe\u0301" << known << signs_in;
        QTest::newRow("a zero-width non-joiner in a Persian name")
            << "\u0645\u06CC\u200C\u0646\u0627" << known << signs_in;
        QTest::newRow("a Hebrew name with its right-to-left mark")
            << "\u05D3\u05DF\u200F" << known << signs_in;
        // When the tables do not know a character it counts as unassigned, and is still accepted.
        // U+FFFF above has the same general category but is refused, so the category alone cannot
        // decide.
        QTest::newRow("a character newer than the program's Unicode tables")
            << "Sam \U0001FAE8" << known << signs_in;
        // 199 letters and an emoji are 200 characters but 201 UTF-16 units, so comparing the
        // QString size with the limit would refuse a name that the box lets the player type.
        QTest::newRow("the longest name the box keeps, an emoji last")
            << letters(max_name_length - 1) + QStringLiteral("😀") << known << signs_in;
    }
    void new_names() {
        QFETCH(QString, name);
        QFETCH(QStringList, known);
        QFETCH(std::optional<new_name_fault>, fault);
        const std::optional<name_refusal> refusal = refuse_new_name(name, known);
        // This has to come first. QCOMPARE leaves the method when it fails, so past this line a
        // missing refusal means an accepted row, and a refusal means that fault holds a value.
        QCOMPARE(refusal.has_value(), fault.has_value());
        if (!refusal) {
            // Every game of the player can be recorded, and reads back under the same name.
            const score_record game{name, QStringLiteral("12-31-2000"), 7, true, 1234};
            QCOMPARE(unwritable_reason(game), QString());
            QByteArray line = format_score_record(game);
            // The parser is given the line without the two bytes that end it. The whole record is
            // compared afterwards, so a name changed on the way fails the test even when the line
            // still parses.
            line.chop(2);
            QCOMPARE(parse_score_line(line), std::optional(game));
            return;
        }
        QCOMPARE(refusal->fault, *fault);
        // A failed check in here returns from the lambda only; the failure is recorded and the
        // calling case goes on to its own check.
        const auto in_the_style_of_the_others = [&refusal] {
            QVERIFY(refusal->message.startsWith(QStringLiteral("Sorry, ")));
            QVERIFY(refusal->message.contains(QStringLiteral(".  Please ")));
            QVERIFY(refusal->message.endsWith(QLatin1Char('.')));
            QCOMPARE(refusal->title, QStringLiteral("Name"));
        };
        // Wording is compared in full for two faults and by telling words for the others. A first
        // name in use is the one fault with the title Name Error.
        switch (*fault) {
        case new_name_fault::empty:
            QCOMPARE(refusal->message, QStringLiteral("You must enter your name to play!"));
            QCOMPARE(refusal->title, QStringLiteral("Name"));
            break;
        case new_name_fault::first_name_in_use:
            QCOMPARE(refusal->message,
                     QStringLiteral("Sorry, your first name is already being used by another "
                                    "player.  Please enter your first and last name."));
            QCOMPARE(refusal->title, QStringLiteral("Name Error"));
            break;
        case new_name_fault::holds_quote:
            QVERIFY(refusal->message.contains(QLatin1Char('"')));
            QCOMPARE(refusal->title, QStringLiteral("Name"));
            break;
        case new_name_fault::holds_line_break:
            // A pasted line break is not something the player typed: the message says "one line".
            QVERIFY(!refusal->message.contains(QLatin1Char('"')));
            QVERIFY(refusal->message.contains(QStringLiteral("one line")));
            QCOMPARE(refusal->title, QStringLiteral("Name"));
            break;
        case new_name_fault::holds_hidden_character:
            in_the_style_of_the_others();
            QVERIFY(refusal->message.contains(QStringLiteral("hidden")));
            break;
        case new_name_fault::begins_with_blank:
            in_the_style_of_the_others();
            QVERIFY(refusal->message.contains(QStringLiteral("begin with a space")));
            break;
        }
    }

    // The limit of 200 counts code points, while the cursor counts UTF-16 units, so an emoji takes
    // one place but moves the cursor by two. What does not fit is dropped by whole visible
    // characters: 196 letters and a family of five code points make 201, so the entire family goes
    // and the cursor falls from 204 to 196.
    void the_name_box_keeps_whole_characters_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("kept_cursor");
        const QString full = letters(max_name_length);
        const QString one_short = letters(max_name_length - 1);
        QTest::newRow("a short name") << "An"
                                      << "Ann" << 3 << "Ann" << 3;
        QTest::newRow("199 letters and an emoji: all of it")
            << one_short << one_short + "😀" << 201 << one_short + "😀" << 201;
        QTest::newRow("200 letters, then an emoji: the emoji is left out")
            << full << full + "😀" << 202 << full << 200;
        QTest::newRow("199 letters, then an emoji with a skin tone: left out whole")
            << one_short << one_short + "👍🏽" << 203 << one_short << 199;
        QTest::newRow("199 letters, then a flag: left out whole")
            << one_short << one_short + "🇫🇷" << 203 << one_short << 199;
        QTest::newRow("196 letters, then a family of five characters: left out whole")
            << letters(196) << letters(196) + "👨\u200D👩\u200D👧" << 204 << letters(196) << 196;
        QTest::newRow("199 letters, then an accented e in two characters: both left out")
            << one_short << one_short + "e\u0301" << 201 << one_short << 199;
        // Here the e was already in the box and only the accent is new, so only the accent gives
        // way. In the row above both arrive together and leave together.
        QTest::newRow("199 letters and e, then its accent: the accent is left out")
            << one_short + "e" << one_short + "e\u0301" << 201 << one_short + "e" << 200;
        QTest::newRow("a paste of 300 characters keeps 200")
            << "" << QString(300, QChar(0x20AC)) << 300 << QString(max_name_length, QChar(0x20AC))
            << 200;
        // The new text is shortened, not the end of the name; cutting the tail instead would lose
        // two old letters. Nothing of the paste fits, so the cursor goes back to 100, where the
        // paste began.
        QTest::newRow("a paste in the middle of a full name leaves it as it was")
            << full << letters(100) + "XY" + letters(100) << 102 << full << 100;
        // 198 old letters leave room for two more, so X and Y stay and Z goes. The cursor stands
        // after the kept part, at 99 + 2 = 101.
        QTest::newRow("a paste in the middle keeps what fits, and the end of the name")
            << letters(198) << letters(99) + "XYZ" + letters(99) << 102
            << letters(99) + "XY" + letters(99) << 101;
        QTest::newRow("two emoji pasted in the middle, room for one")
            << one_short << letters(100) + "😀😀" + letters(99) << 104
            << letters(100) + "😀" + letters(99) << 102;
        // Both emoji start with the same surrogate. Comparing old and new text unit by unit would
        // place the start of the edit inside the pair, and half a character could be kept.
        QTest::newRow("an emoji replaced by two that share its first half")
            << one_short + "😀" << one_short + "😁😁" << 203 << one_short + "😁" << 201;
        QTest::newRow("a name too long from the start keeps its first 200")
            << "" << letters(250) << 250 << full << 200;
    }
    // The cursor is checked along with the text, since the right text with a wrong cursor would
    // send the next typed letter to the wrong place.
    void the_name_box_keeps_whole_characters() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, cursor);
        QFETCH(QString, kept);
        QFETCH(int, kept_cursor);
        const name_edit edit = fit_name_edit(before, after, cursor);
        QCOMPARE(edit.text, kept);
        QCOMPARE(edit.cursor, kept_cursor);
    }

    void the_list_order_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("no known players") << QStringList() << QStringList();
        QTest::newRow("capitals do not sort before small letters")
            << QStringList{"Zoe", "amy", "Bob"} << QStringList{"amy", "Bob", "Zoe"};
        // By code value É comes after Z, so a plain comparison would list Émile last.
        QTest::newRow("accented letters sort with their plain letters")
            << QStringList{"Zoe", "Émile", "Adam"} << QStringList{"Adam", "Émile", "Zoe"};
        QTest::newRow("a dozen names in no order")
            << QStringList{"Kim", "ada", "Lou", "Eli", "bo",  "Ivy",
                           "Cal", "jo",  "Gus", "Dee", "Hal", "fay"}
            << QStringList{"ada", "bo",  "Cal", "Dee", "Eli", "fay",
                           "Gus", "Hal", "Ivy", "jo",  "Kim", "Lou"};
        QTest::newRow("names differing only in case are both listed")
            << QStringList{"sam lee", "Ann", "Sam Lee"} << QStringList{"Ann", "sam lee", "Sam Lee"};
        // Together with the row above this shows a stable sort: the two spellings compare equal
        // and come out in the order they went in, whichever that was.
        QTest::newRow("names that sort equal keep their order")
            << QStringList{"Sam Lee", "Ann", "sam lee"} << QStringList{"Ann", "Sam Lee", "sam lee"};
    }
    void the_list_order() {
        QFETCH(QStringList, names);
        QFETCH(QStringList, listed);
        QCOMPARE(in_alphabetical_order(names), listed);
    }

    // Records run from oldest to newest. The last one under the chosen name gives the level and
    // the kind of game, their number gives the games played, and a single time trial among them
    // sets the mark. In the first row Ann has two records, the later a time trial with code 3;
    // Bob's record between them counts for nothing.
    void a_known_player_is_restored_data() {
        QTest::addColumn<std::vector<score_record>>("records");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("level_code");
        QTest::addColumn<bool>("time_trial");
        QTest::addColumn<int>("games_played");
        QTest::addColumn<bool>("has_played_time_trial");
        QTest::newRow("newest game a time trial on level five")
            << std::vector{record("Ann", 1, false), record("Bob", 0, false), record("Ann", 3, true)}
            << "Ann" << 3 << true << 2 << true;
        QTest::newRow("three ten-problem games")
            << std::vector{record("Ben Ray", -1, false), record("Ben Ray", 0, false),
                           record("Ben Ray", 1, false)}
            << "Ben Ray" << 1 << false << 3 << false;
        // The kind of game and the mark can come from different records: the newest game switches
        // the time trial off, yet the older one still sets the mark.
        QTest::newRow("a ten-problem game after a time trial")
            << std::vector{record("Cy", 2, true), record("Cy", 4, false)} << "Cy" << 4 << false << 2
            << true;
        QTest::newRow("level nine")
            << std::vector{record("Dee", 7, true)} << "Dee" << 7 << true << 1 << true;
        // Both other spellings are time trials and one is the newest record of all, so counting
        // either would change the expected values.
        QTest::newRow("other case and other blanks are other players")
            << std::vector{record("ann", 5, true), record("Ann", 2, false), record("Ann ", 6, true)}
            << "Ann" << 2 << false << 1 << false;
        // Only the level is passed over; the kind of game and the count are still taken from the
        // record.
        QTest::newRow("a level the game does not have keeps level one")
            << std::vector{record("Fay", 12, true)} << "Fay" << -1 << true << 1 << true;
        QTest::newRow("no record of the player keeps the start values")
            << std::vector{record("Gus", 3, true)} << "Hal" << -1 << false << 0 << false;
    }
    void a_known_player_is_restored() {
        QFETCH(std::vector<score_record>, records);
        QFETCH(QString, chosen);
        QFETCH(int, level_code);
        QFETCH(bool, time_trial);
        QFETCH(int, games_played);
        QFETCH(bool, has_played_time_trial);
        shared_state state;
        // The start values must be in place before the restore, because it leaves alone what the
        // history does not supply, as the rows for Fay and Hal expect.
        set_start_values(state);
        restore_known_player(state, history_of(records, chosen));
        QCOMPARE(state.level_code, level_code);
        // The kind of game is held in three flags and a code, which have to agree after the
        // restore.
        QCOMPARE(state.is_time_trial_game, time_trial);
        QCOMPARE(state.is_ten_problem_game, !time_trial);
        QCOMPARE(state.game_kind, int(time_trial ? time_trial_game : ten_problem_game));
        QVERIFY(!state.is_combat_game);
        QCOMPARE(state.games_played, games_played);
        QCOMPARE(state.has_played_time_trial, has_played_time_trial);
    }

    // A restore can set the mark but must not clear it. Ann's only record is a ten-problem game,
    // and the mark set beforehand survives it.
    void a_time_trial_played_earlier_in_the_run_stays_marked() {
        shared_state state;
        set_start_values(state);
        state.has_played_time_trial = true;
        restore_known_player(state, history_of({record("Ann", 1, false)}, QStringLiteral("Ann")));
        QVERIFY(state.has_played_time_trial);
        QCOMPARE(state.games_played, 1);
    }
};

// Runs on QCoreApplication alone, so no display is needed. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(test_sign_in_rules)
#include "test_sign_in_rules.moc"
