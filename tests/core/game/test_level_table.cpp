// The level table and the captions built from a level and a game kind.
#include "core/game/level_table.h"

#include <QTest>

using namespace corvanta;

// The level code is two less than the level a player sees: -1 is level one and 7 is level nine.
// Tests that take a code use the first form, while the expected captions use the second.
class test_level_table : public QObject {
    Q_OBJECT

private slots:
    void rows_data() {
        QTest::addColumn<int>("level_code");
        QTest::addColumn<int>("pick_range");
        QTest::addColumn<int>("time_trial_seconds");
        QTest::addColumn<bool>("combat_offered");
        QTest::addColumn<bool>("uses_bank");
        QTest::newRow("level one") << -1 << 99 << 30 << false << false;
        QTest::newRow("level two") << 0 << 99 << 30 << false << false;
        QTest::newRow("level three") << 1 << 116 << 120 << false << true;
        QTest::newRow("level four") << 2 << 116 << 120 << true << true;
        QTest::newRow("level five") << 3 << 361 << 120 << false << true;
        QTest::newRow("level six") << 4 << 361 << 120 << true << true;
        QTest::newRow("level seven") << 5 << 1007 << 120 << false << true;
        QTest::newRow("level eight") << 6 << 1007 << 120 << true << true;
        QTest::newRow("level nine") << 7 << 1007 << 120 << true << true;
        // A code outside -1 to 7 falls back to level one and not to the nearest level, so 8 gives
        // the range 99 and 30 seconds instead of level nine's 1007 and 120.
        QTest::newRow("one past level nine is level one") << 8 << 99 << 30 << false << false;
        QTest::newRow("a large damaged code is level one") << 32767 << 99 << 30 << false << false;
        QTest::newRow("below level one is level one") << -2 << 99 << 30 << false << false;
    }
    void rows() {
        QFETCH(int, level_code);
        QFETCH(int, pick_range);
        QFETCH(int, time_trial_seconds);
        QFETCH(bool, combat_offered);
        QFETCH(bool, uses_bank);
        // The corvanta:: prefix is needed because QFETCH has declared a local variable with the
        // same name, which hides the function.
        QCOMPARE(corvanta::pick_range(level_code), pick_range);
        QCOMPARE(corvanta::time_trial_seconds(level_code), time_trial_seconds);
        QCOMPARE(corvanta::combat_offered(level_code), combat_offered);
        QCOMPARE(uses_problem_bank(level_code), uses_bank);
        // Level nine alone allows more time, 8 seconds to answer and 15 to steal. An invalid code
        // such as 8 gets the ordinary 5 and 10, in line with its fallback to level one.
        QCOMPARE(answer_time_limit(level_code), level_code == 7 ? 8 : 5);
        QCOMPARE(steal_time_limit(level_code), level_code == 7 ? 15 : 10);
        // The row that comes back carries the corrected code and not the one passed in.
        QCOMPARE(level_of(level_code).level_code, playable_level_code(level_code));
    }

    void rows_are_in_menu_order() {
        int expected = lowest_level_code;
        // QCOMPARE evaluates its arguments once, so the counter moves on by one for each row. A
        // gap, a duplicate or a swapped pair fails here, and rows missing at the end fail in the
        // check after the loop.
        for (const level_row& row : level_table())
            QCOMPARE(row.level_code, expected++);
        QCOMPARE(expected, highest_level_code + 1);
        // These captions are compared to the letter, with their double blank, the missing blank
        // before a dash, and "1 to 10" beside "1-100".
        QCOMPARE(QString::fromUtf8(level_of(2).menu_caption),
                 QStringLiteral("level four - numbers 1 to 10  word problems no clues"));
        QCOMPARE(QString::fromUtf8(level_of(5).menu_caption),
                 QStringLiteral("level seven- numbers 1-100 word problems with clues"));
    }

    void game_kind_names_data() {
        QTest::addColumn<bool>("combat");
        QTest::addColumn<bool>("time_trial");
        QTest::addColumn<QString>("name");
        QTest::newRow("ten-problem") << false << false << "Ten Problem Game";
        QTest::newRow("time trial") << false << true << "Time Trial Game";
        QTest::newRow("Combat!") << true << false << "Combat Game";
        // Both flags may be set at once, and then Combat! decides the name.
        QTest::newRow("Combat! over a time-trial flag") << true << true << "Combat Game";
    }
    void game_kind_names() {
        QFETCH(bool, combat);
        QFETCH(bool, time_trial);
        QFETCH(QString, name);
        QCOMPARE(game_kind_name(combat, time_trial), name);
    }

    void window_captions_data() {
        QTest::addColumn<int>("level_code");
        QTest::addColumn<bool>("combat");
        QTest::addColumn<QString>("first_name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        // The parts of the title are set apart by 26 blanks. The Combat! title has a shorter gap
        // after the level: 11 blanks plus the one that begins " Players".
        const QString wide(26, QLatin1Char(' '));
        QTest::newRow("a ten-problem game on level three")
            << 1 << false << "Player"
            << "Ten Problem Game"
            << "Corvanta - Level 3" + wide + "Player Playing" + wide + "Ten Problem Game";
        // An empty name leaves its place empty, but the blank before "Playing" stays.
        QTest::newRow("a time trial on level one with an empty first name")
            << -1 << false << ""
            << "Time Trial Game"
            << "Corvanta - Level 1" + wide + " Playing" + wide + "Time Trial Game";
        // Only the name is shortened, with an ellipsis to mark the cut, so the game kind at the
        // end of the title is kept however long the name is.
        QTest::newRow("a first name of a million characters is cut in the title bar")
            << 0 << false << QString(1'000'000, QLatin1Char('N')) << "Ten Problem Game"
            << "Corvanta - Level 2" + wide + QString(caption_name_limit, QLatin1Char('N')) +
                   QChar(0x2026) + " Playing" + wide + "Ten Problem Game";
        // The emoji takes two UTF-16 units, and the limit falls between them. The pair is kept
        // whole, so the shortened name is one unit longer than the limit before its ellipsis.
        QTest::newRow("an emoji at the cut is not halved")
            << 0 << false << QString(caption_name_limit - 1, QLatin1Char('N')) + "😀N"
            << "Ten Problem Game"
            << "Corvanta - Level 2" + wide + QString(caption_name_limit - 1, QLatin1Char('N')) +
                   "😀" + QChar(0x2026) + " Playing" + wide + "Ten Problem Game";
        // U+202E would reverse the display order of the text after it. It is swapped for the
        // replacement character U+FFFD, so the name keeps its length and the rest of the title
        // reads normally.
        QTest::newRow("a right-to-left override in the name is not obeyed")
            << 1 << false << "Dan\u202Eexe"
            << "Ten Problem Game"
            << "Corvanta - Level 3" + wide + "Dan\uFFFDexe Playing" + wide + "Ten Problem Game";
        QTest::newRow("Combat! on level nine: no player name")
            << 7 << true << "Player"
            << "Combat Game"
            << "Corvanta - Level 9" + QString(11, QLatin1Char(' ')) + " Players P and Q Playing" +
                   wide + "Combat Game";
    }
    void window_captions() {
        QFETCH(int, level_code);
        QFETCH(bool, combat);
        QFETCH(QString, first_name);
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QCOMPARE(game_window_caption(level_code, combat, first_name, kind), caption);
    }

    // The window title writes "Level 3" with a single blank, so the two captions cannot share one
    // piece of text.
    void level_caption_has_two_blanks() {
        QCOMPARE(game_level_caption(1), QStringLiteral("Level  3"));
        QCOMPARE(game_level_caption(7), QStringLiteral("Level  9"));
    }
};

QTEST_GUILESS_MAIN(test_level_table)
#include "test_level_table.moc"
