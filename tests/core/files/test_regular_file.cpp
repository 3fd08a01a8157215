// Opening the game's files: only regular files are opened, a missing file is made only where
// nothing stands, and the open itself (not only a check before it) refuses to make a file through
// a link.
#include "core/files/regular_file.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

using namespace corvanta;

// Puts one kind of object at a path in a fresh folder, then checks how that path is classified and
// what comes of opening it. Each row names the object, the open mode, the expected kind and a
// piece of the expected reason; the slot runs once per row and builds its folders anew, so rows
// share nothing. The kind is checked before the open, because an append can make the file and so
// change the answer.
Q_DECLARE_METATYPE(file_kind)

class test_regular_file : public QObject {
    Q_OBJECT

private slots:
    void what_is_opened_data() {
        QTest::addColumn<QString>("in_its_place");
        QTest::addColumn<bool>("appends"); // else reads
        QTest::addColumn<file_kind>("kind");
        QTest::addColumn<QString>("reason"); // part of the reason; empty: it opens
        QTest::newRow("a missing file is made")
            << "missing" << true << file_kind::missing << QString();
        // The expected text comes from strerror, so the row does not depend on how the platform
        // words ENOENT.
        QTest::newRow("a missing file is not made by a read")
            << "missing" << false << file_kind::missing
            << QString::fromLocal8Bit(std::strerror(ENOENT));
        QTest::newRow("a link to a missing file, appended to")
            << "dangling" << true << file_kind::dangling_link << "a file that does not exist.";
        QTest::newRow("a link to a missing file, read")
            << "dangling" << false << file_kind::dangling_link << "a file that does not exist.";
        // A link is judged by its target: here that is a regular file, so the append goes through
        // the link.
        QTest::newRow("a link to a regular file, appended to")
            << "link" << true << file_kind::regular << QString();
        QTest::newRow("a named pipe, read")
            << "pipe" << false << file_kind::pipe << "It is a named pipe, not an ordinary file";
        QTest::newRow("a named pipe, appended to")
            << "pipe" << true << file_kind::pipe << "It is a named pipe, not an ordinary file";
        QTest::newRow("a link to /dev/null, appended to")
            << "/dev/null" << true << file_kind::device
            << "It is a link to /dev/null (a device), not an ordinary file";
        QTest::newRow("a folder") << "folder" << true << file_kind::folder
                                  << "A folder of that name stands in the file's place.";
    }
    void what_is_opened() {
        QFETCH(QString, in_its_place);
        QFETCH(bool, appends);
        QFETCH(file_kind, kind);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        // Link targets live in a second folder, outside the one that holds the path under test.
        QTemporaryDir elsewhere;
        const QString path = folder.filePath(QStringLiteral("kovra.txt"));
        const QString target = elsewhere.filePath(QStringLiteral("kept.txt"));
        if (in_its_place == QStringLiteral("dangling")) {
            // A link can be made before its target exists; nothing creates the target here, which
            // leaves it dangling.
            QVERIFY(QFile::link(target, path));
        } else if (in_its_place == QStringLiteral("link")) {
            QFile kept(target);
            QVERIFY(kept.open(QIODevice::WriteOnly));
            QVERIFY(QFile::link(target, path));
        } else if (in_its_place == QStringLiteral("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (in_its_place == QStringLiteral("folder")) {
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("kovra.txt")));
        } else if (in_its_place.startsWith(QLatin1Char('/'))) {
            QVERIFY(QFile::link(in_its_place, path));
        }
        QCOMPARE(kind_of_file(path), kind);

        QFile file(path);
        const QString opened = open_regular_file(
            file, appends ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::ReadOnly);
        // Every text contains the empty string, so on rows that should open this check passes
        // whatever came back. The comparison of isEmpty() below is what demands an empty answer
        // there.
        QVERIFY2(opened.contains(reason), qPrintable(opened));
        QCOMPARE(opened.isEmpty(), reason.isEmpty());
        QCOMPARE(file.isOpen(), reason.isEmpty());
        if (file.isOpen() && appends) {
            // "line\n" is 5 bytes and the file was missing or empty, so its size must then be 5.
            // The close comes first because QFile buffers its writes. For the link row QFileInfo
            // follows the link and gives the target's size.
            QCOMPARE(file.write("line\n"), qint64(5));
            file.close();
            QCOMPARE(QFileInfo(path).size(), qint64(5));
        }
        // Nothing is ever made through a link.
        if (in_its_place == QStringLiteral("dangling"))
            QVERIFY(!QFileInfo::exists(target));
    }
};

QTEST_GUILESS_MAIN(test_regular_file)
#include "test_regular_file.moc"
