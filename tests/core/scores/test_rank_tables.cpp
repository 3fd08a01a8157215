// The rule that ranks a score in the table of its game kind, just below, on and just above each
// threshold; the captions of the ladders naming those thresholds; the rank names that differ from
// their ladder rows.
#include "core/scores/rank_tables.h"

#include <QTest>

using namespace corvanta;

// Looks scores up with rank_for_score in the table that ranks_of_game_kind picks for the kind of
// game, and checks the ranks 0 to 7 around each threshold. A threshold belongs to the rank it
// opens: 799 is still rank 0 and 800 is rank 1. The other slots check that the ladder captions
// agree with the thresholds in the same tables, and which name rank_name gives for a rank, also
// outside 0 to 7.
class test_rank_tables : public QObject {
    Q_OBJECT

private slots:
    void ranks_of_scores_data() {
        QTest::addColumn<bool>("time_trial");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rank");
        // Puts the value and rank into the row's name, so a failure shows which score went wrong,
        // and fills in the game kind. trial does the same for the other table.
        const auto ten = [](double value, int rank) {
            QTest::addRow("ten problems: %g is rank %d", value, rank) << false << value << rank;
        };
        const auto trial = [](double value, int rank) {
            QTest::addRow("time trial: %g is rank %d", value, rank) << true << value << rank;
        };
        ten(0, 0);
        ten(1, 0);
        ten(799, 0);
        ten(800, 1);
        ten(801, 1);
        ten(899, 1);
        ten(900, 2);
        ten(901, 2);
        ten(999, 2);
        ten(1000, 3);
        ten(1001, 3);
        ten(1099, 3);
        ten(1100, 4);
        ten(1101, 4);
        ten(1149, 4);
        ten(1150, 5);
        ten(1151, 5);
        ten(1199, 5);
        ten(1200, 6);
        ten(1201, 6);
        ten(1229, 6);
        ten(1230, 7);
        ten(1231, 7);
        // The top rank has no upper end, so a score far above 1230 stays at 7.
        ten(32767, 7);

        trial(0, 0);
        trial(1, 0);
        trial(149, 0);
        trial(150, 1);
        trial(151, 1);
        trial(299, 1);
        trial(300, 2);
        trial(301, 2);
        trial(449, 2);
        trial(450, 3);
        trial(451, 3);
        trial(599, 3);
        trial(600, 4);
        trial(601, 4);
        trial(749, 4);
        trial(750, 5);
        trial(751, 5);
        trial(999, 5);
        trial(1000, 6);
        trial(1001, 6);
        // This score reaches the top rank with ten problems but only rank 6 here, so picking the
        // wrong table would show.
        trial(1230, 6);
        trial(1249, 6);
        trial(1250, 7);
        trial(1251, 7);

        // Averages are ranked unrounded.
        ten(799.9, 0);
        ten(1000.5, 3);
        // Rounded first, this would be 1230 and rank 7; in the same way 799.9 would become 800,
        // and 149.5 would become 150.
        ten(1229.99, 6);
        trial(149.5, 0);
        // A damaged line can give a negative score.
        ten(-40, 0);
    }
    void ranks_of_scores() {
        QFETCH(bool, time_trial);
        QFETCH(double, value);
        QFETCH(int, rank);
        QCOMPARE(rank_for_score(ranks_of_game_kind(time_trial), value), rank);
    }

    void each_caption_names_its_threshold_data() {
        QTest::addColumn<bool>("time_trial");
        QTest::newRow("ten problems") << false;
        QTest::newRow("time trial") << true;
    }
    void each_caption_names_its_threshold() {
        QFETCH(bool, time_trial);
        for (const rank_row& row : ranks_of_game_kind(time_trial)) {
            const QString caption = QString::fromUtf8(row.ladder_caption);
            // The number, three blanks, the rank's word.
            const QStringList parts = caption.trimmed().split(QStringLiteral("   "));
            // Checked before at(0) is used, and with the caption in the message, since a wrong
            // number of blanks leaves one part or several.
            QVERIFY2(parts.size() == 2, qPrintable(caption));
            // The caption is text of its own beside the number, so changing a threshold without
            // its caption, or the other way round, fails here.
            QCOMPARE(parts.at(0), QString::number(row.threshold));
            // Looks at the untrimmed caption, because trimmed() has taken the leading blank away
            // from the parts.
            QVERIFY2(caption.startsWith(QLatin1Char(' ')), qPrintable(caption));
        }
    }

    void names_of_ranks_data() {
        QTest::addColumn<int>("rank");
        QTest::addColumn<QString>("name");
        QTest::newRow("the bottom rank") << 0 << "novice";
        QTest::newRow("LEARNER's name") << 1 << "player";
        QTest::newRow("a name of two words") << 4 << "math pro";
        QTest::newRow("the top rank, with its capital") << 7 << "Omnimath";
        // Ranks outside the table are drawn to the nearest end: -1 gives the name of rank 0 and 8
        // that of rank 7.
        QTest::newRow("below the bottom rank") << -1 << "novice";
        QTest::newRow("above the top rank") << 8 << "Omnimath";
    }
    void names_of_ranks() {
        QFETCH(int, rank);
        QFETCH(QString, name);
        QCOMPARE(rank_name(rank), name);
    }
};

QTEST_GUILESS_MAIN(test_rank_tables)
#include "test_rank_tables.moc"
