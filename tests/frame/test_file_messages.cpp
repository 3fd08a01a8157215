// The start-up's word on the score file: one message for each fault, with the advice that fits
// it, whatever the combination of what making sure of the file and reading it found.
#include "core/files/score_file.h"
#include "fakes/fake_message_boxes.h"
#include "fakes/game_files.h"
#include "frame/file_messages.h"

#include <QTest>

using namespace corvanta;

Q_DECLARE_METATYPE(score_file_fault)

class test_file_messages : public QObject {
    Q_OBJECT

private slots:
    void one_message_per_fault_data() {
        QTest::addColumn<score_file_fault>("fault");
        QTest::addColumn<QString>("read_error"); // "-" when the read was not tried
        QTest::addColumn<int>("skipped");
        QTest::addColumn<QStringList>("first_lines");
        QTest::addColumn<QString>("advice");
        QTest::newRow("sound") << score_file_fault::none << QString() << 0 << QStringList{}
                               << QString();
        QTest::newRow("read-only, read fine")
            << score_file_fault::not_writable << QString() << 0
            << QStringList{"The score file can be read but not written:"}
            << "The old scores are there and their players are listed, but new games cannot be "
               "recorded until the file may be written.";
        QTest::newRow("read-only, with damaged lines")
            << score_file_fault::not_writable << QString() << 3
            << QStringList{"The score file can be read but not written:",
                           "3 lines of the score file could not be read:"}
            << "Those lines stay untouched in the file, and the games on them are not counted.";
        QTest::newRow("neither readable nor writable")
            << score_file_fault::not_writable << "Permission denied" << 0
            << QStringList{"The score file can be neither read nor written:"}
            << "no scores can be kept or looked up";
        QTest::newRow("writable but unreadable")
            << score_file_fault::none << "Permission denied" << 0
            << QStringList{"The score file could not be read:"} << "new games are recorded";
        QTest::newRow("cannot be created")
            << score_file_fault::cannot_create << "-" << 0
            << QStringList{"The score file could not be created:"} << "no scores can be kept";
        QTest::newRow("a folder in its place") << score_file_fault::not_a_file << "-" << 0
                                               << QStringList{"The score file cannot be used:"}
                                               << "Move or rename what stands in its place";
        QTest::newRow("one damaged line")
            << score_file_fault::none << QString() << 1
            << QStringList{"One line of the score file could not be read:"}
            << "That line stays untouched in the file, and the game on it is not counted.";
    }
    void one_message_per_fault() {
        QFETCH(score_file_fault, fault);
        QFETCH(QString, read_error);
        QFETCH(int, skipped);
        QFETCH(QStringList, first_lines);
        QFETCH(QString, advice);
        temporary_game_folder files;
        const score_file file(files.folder().score_file_path());
        fake_message_boxes messages;
        const score_pass pass{skipped, read_error};
        report_score_file_at_start(messages, file, score_file_check{fault, QStringLiteral("why")},
                                   read_error == QStringLiteral("-") ? nullptr : &pass);

        QCOMPARE(messages.shown.size(), first_lines.size());
        for (qsizetype i = 0; i < first_lines.size(); ++i) {
            const QStringList lines = messages.shown.at(i).text.split('\n');
            QCOMPARE(lines.at(0), first_lines.at(i));
            QCOMPARE(lines.at(1), QDir::toNativeSeparators(file.path()));
            QCOMPARE(messages.shown.at(i).title, QStringLiteral("Score File"));
        }
        if (!advice.isEmpty())
            QVERIFY2(messages.shown.first().text.contains(advice) ||
                         messages.shown.last().text.contains(advice),
                     qPrintable(messages.shown.last().text));
    }
};

QTEST_GUILESS_MAIN(test_file_messages)
#include "test_file_messages.moc"
