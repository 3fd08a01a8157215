// The two rank tables, their captions and names, and the rule that ranks a score.
#include "core/scores/rank_tables.h"

#include <QTest>

using namespace corvanta;

class test_rank_tables : public QObject {
    Q_OBJECT

private slots:
    void ranks_of_scores_data() {
        QTest::addColumn<bool>("time_trial");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rank");
        QTest::newRow("ten problems: 0 is NOVICE") << false << 0.0 << 0;
        const int ten_problem_thresholds[] = {800, 900, 1000, 1100, 1150, 1200, 1230};
        const int time_trial_thresholds[] = {150, 300, 450, 600, 750, 1000, 1250};
        for (int rank = 1; rank < rank_count; ++rank) {
            const int ten = ten_problem_thresholds[rank - 1];
            const int trial = time_trial_thresholds[rank - 1];
            QTest::addRow("ten problems: exactly %d", ten) << false << double(ten) << rank;
            QTest::addRow("ten problems: %d", ten - 1) << false << double(ten - 1) << rank - 1;
            QTest::addRow("time trial: exactly %d", trial) << true << double(trial) << rank;
            QTest::addRow("time trial: %d", trial - 1) << true << double(trial - 1) << rank - 1;
        }
        QTest::newRow("ten problems: above 1230") << false << 1231.0 << 7;
        QTest::newRow("ten problems: the largest score") << false << 32767.0 << 7;
        QTest::newRow("time trial: 1230 is not yet the top") << true << 1230.0 << 6;
        QTest::newRow("time trial: above 1250") << true << 1251.0 << 7;
        QTest::newRow("an average just below a threshold") << false << 799.9 << 0;
        QTest::newRow("an average just above a threshold") << false << 1000.5 << 3;
        QTest::newRow("a damaged negative score") << false << -40.0 << 0;
    }
    void ranks_of_scores() {
        QFETCH(bool, time_trial);
        QFETCH(double, value);
        QFETCH(int, rank);
        QCOMPARE(rank_for_score(ranks_of_game_kind(time_trial), value), rank);
    }

    void captions_and_names_data() {
        QTest::addColumn<int>("rank");
        QTest::addColumn<QString>("ten_problem_caption");
        QTest::addColumn<QString>("time_trial_caption");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "   0   NOVICE"
                           << "   0   NOVICE"
                           << "novice";
        QTest::newRow("1") << 1 << "  800   LEARNER"
                           << "  150   LEARNER"
                           << "player";
        QTest::newRow("2") << 2 << "  900   VETERAN"
                           << "  300   VETERAN"
                           << "veteran";
        QTest::newRow("3") << 3 << "  1000   CALCULATOR"
                           << "    450   CALCULATOR"
                           << "calculator";
        QTest::newRow("4") << 4 << "  1100   MATH PRO"
                           << "    600   MATH PRO"
                           << "math pro";
        QTest::newRow("5") << 5 << "  1150   MATH WHIZ"
                           << "    750   MATH WHIZ"
                           << "math whiz";
        QTest::newRow("6") << 6 << "  1200   MATH GENIUS"
                           << "  1000   MATH GENIUS"
                           << "math genius";
        QTest::newRow("7") << 7 << "  1230   OMNIMATH"
                           << "  1250   OMNIMAT"
                           << "Omnimath";
    }
    void captions_and_names() {
        QFETCH(int, rank);
        QFETCH(QString, ten_problem_caption);
        QFETCH(QString, time_trial_caption);
        QFETCH(QString, name);
        const auto row = static_cast<std::size_t>(rank);
        QCOMPARE(QString::fromUtf8(ten_problem_ranks()[row].ladder_caption), ten_problem_caption);
        QCOMPARE(QString::fromUtf8(time_trial_ranks()[row].ladder_caption), time_trial_caption);
        QCOMPARE(rank_names()[row], name);
        QCOMPARE(rank_name(rank), name);
    }
};

QTEST_GUILESS_MAIN(test_rank_tables)
#include "test_rank_tables.moc"
