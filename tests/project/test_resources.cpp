// The resources the windows show: every file listed in resources.qrc is built in and valid (an
// SVG that Qt renders, a text that is not empty), every resource the program's sources name is
// listed, and every picture of every window, as its Load leaves it, can be drawn. A missing
// picture would otherwise draw nothing, and a missing text show an empty box, without a word.
#include "core/files/problem_bank.h"
#include "core/files/score_file.h"
#include "frame/form.h"
#include "harness/test_app.h"
#include "platform/image_control.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

using namespace corvanta;

namespace {

QString source_root() {
    return qEnvironmentVariable("CORVANTA_SOURCE_DIR");
}

// The resource paths that resources.qrc lists, such as ":/pictures/flask.svg".
QStringList listed_resources() {
    QFile file(source_root() + QStringLiteral("/resources/resources.qrc"));
    // An unreadable list gives no paths, which the tests notice by their check for more than ten.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList paths;
    QString prefix;
    QXmlStreamReader xml(&file);
    // readNextStartElement also returns false at an end tag, so atEnd is what decides whether the
    // document is over. Tokens that start no element are skipped below. An XML error also counts
    // as the end, and the paths read so far are returned.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("qresource")) {
            // The prefix holds for every file element until the next qresource. With its slash
            // made certain, "/pictures" and "/pictures/" give the same paths, and a missing prefix
            // becomes "/".
            prefix = xml.attributes().value(QLatin1String("prefix")).toString();
            if (!prefix.endsWith(QLatin1Char('/')))
                prefix += QLatin1Char('/');
        } else if (xml.name() == QLatin1String("file")) {
            // Must be read before readElementText, which moves the reader past the start tag that
            // holds the attributes.
            const QString alias = xml.attributes().value(QLatin1String("alias")).toString();
            const QString name = xml.readElementText();
            // An alias replaces the file name in the built-in path. With the prefix "/" and no
            // alias, "pictures/flask.svg" becomes ":/pictures/flask.svg".
            paths.append(QLatin1Char(':') + prefix + (alias.isEmpty() ? name : alias));
        }
    }
    return paths;
}

// Why the resource is not fit to be shown; empty when it is.
QString resource_fault(const QString& path) {
    // A path that starts with ":/" is opened from the resources built into the test program, not
    // from the source folder.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("is not built into the program");
    const QByteArray bytes = file.readAll();
    if (path.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer renderer(bytes);
        // An SVG can parse and still have a default size without width or height, so both are
        // checked.
        if (!renderer.isValid() || renderer.defaultSize().isEmpty())
            return QStringLiteral("is not an SVG picture that Qt can draw");
    } else if (path.endsWith(QLatin1String(".txt"))) {
        QStringDecoder utf8(QStringConverter::Utf8);
        const QString text = utf8.decode(bytes);
        // The decoder knows of bad bytes only after decode has run. An invalid text is reported as
        // such before it can be judged empty.
        if (utf8.hasError())
            return QStringLiteral("is not UTF-8 text");
        if (text.trimmed().isEmpty())
            return QStringLiteral("is an empty text");
    } else if (path.endsWith(QLatin1String(".wav"))) {
        // Bytes 4 to 7 between the two marks hold the file's size, so they are not compared. Only
        // the header is examined here, not the sound.
        if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
            return QStringLiteral("is not a wave file");
    } else if (bytes.isEmpty()) {
        return QStringLiteral("is empty");
    }
    return {};
}

// The resources that the sources of the program name: every ":/..." path, and every bare
// picture or text file name, which the design tables look for under :/pictures/ and :/texts/.
// Names built at run time ("explanation_%1.txt") and the game folder's own files are left out.
QMap<QString, QString> named_resources() {
    // Takes only literals without white space, so sentences shown to the player are not mistaken
    // for file names.
    static const QRegularExpression literal(QStringLiteral("\"([^\"\\s]+)\""));
    const QSet<QString> game_folder_files = {QString::fromLatin1(score_file::default_name),
                                             QString::fromLatin1(problem_bank::default_name)};
    // A resource named in several places keeps the last place found, which is enough to point to
    // one in the message.
    QMap<QString, QString> named; // resource path -> where it is named
    for (const char* top : {"app", "core", "platform", "frame", "game", "scores"}) {
        QDirIterator found(source_root() + QLatin1Char('/') + QLatin1String(top),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (found.hasNext()) {
            const QString path = found.next();
            QFile source(path);
            if (!source.open(QIODevice::ReadOnly))
                continue;
            const QString file = QDir(source_root()).relativeFilePath(path);
            int line_number = 0;
            while (!source.atEnd()) {
                ++line_number;
                const QString line = QString::fromUtf8(source.readLine());
                // One line can name several resources, so every literal in it is examined.
                for (auto match = literal.globalMatch(line); match.hasNext();) {
                    QString name = match.next().captured(1);
                    if (name.contains(QLatin1Char('%')) || game_folder_files.contains(name))
                        continue;
                    // Drops the three letters "qrc", so that "qrc:/texts/a.txt" becomes
                    // ":/texts/a.txt", the form in which listed_resources gives its paths.
                    if (name.startsWith(QLatin1String("qrc:/")))
                        name.remove(0, 3);
                    QString resource;
                    // A path that ends in a slash is only the beginning of a name, such as
                    // ":/pictures/", and is no resource itself. Literals that fit none of the
                    // three forms leave the resource empty and are not recorded.
                    if (name.startsWith(QLatin1String(":/")) && !name.endsWith(QLatin1Char('/')))
                        resource = name;
                    else if (name.endsWith(QLatin1String(".svg")) &&
                             !name.contains(QLatin1Char('/')))
                        resource = QStringLiteral(":/pictures/") + name;
                    else if (name.endsWith(QLatin1String(".txt")) &&
                             !name.contains(QLatin1Char('/')))
                        resource = QStringLiteral(":/texts/") + name;
                    if (!resource.isEmpty())
                        named.insert(resource, QStringLiteral("%1:%2").arg(file).arg(line_number));
                }
            }
        }
    }
    return named;
}

} // namespace

class test_resources : public QObject {
    Q_OBJECT

private slots:
    void every_listed_resource_is_fit_to_show_data() {
        QTest::addColumn<QString>("path");
        const QStringList paths = listed_resources();
        // A list that could not be read or parsed would make no rows and so test nothing; this
        // check makes that a failure.
        QVERIFY2(paths.size() > 10, "resources/resources.qrc lists the resources");
        for (const QString& path : paths)
            QTest::newRow(qPrintable(path)) << path;
    }
    void every_listed_resource_is_fit_to_show() {
        QFETCH(QString, path);
        const QString fault = resource_fault(path);
        QVERIFY2(fault.isEmpty(), qPrintable(path + QLatin1Char(' ') + fault));
    }

    void every_resource_the_sources_name_is_listed() {
        const QStringList listed = listed_resources();
        const QMap<QString, QString> named = named_resources();
        QVERIFY(named.size() > 10);
        QStringList missing;
        // Works in one direction only: a listed resource that no source names is not reported. The
        // key is the resource path and the value the place that names it.
        for (auto it = named.cbegin(); it != named.cend(); ++it) {
            if (!listed.contains(it.key()))
                missing.append(it.value() + QStringLiteral(": ") + it.key());
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("named but not in resources.qrc:\n") +
                                               missing.join(QLatin1Char('\n'))));
    }

    void every_picture_of_every_window_can_be_drawn_data() {
        QTest::addColumn<QString>("window");
        for (const QString& name :
             {window_names::startup, window_names::sign_in, window_names::game,
              window_names::scores, window_names::glossary, window_names::about,
              window_names::goodbye})
            QTest::newRow(qPrintable(name)) << name;
    }
    void every_picture_of_every_window_can_be_drawn() {
        QFETCH(QString, window);
        test_app app;
        ready_every_window(app);
        form* shown = app.registry.show(window);
        QVERIFY(shown);

        QStringList pictures;
        for (const picture_widget* picture : shown->findChildren<picture_widget*>())
            pictures.append(picture->picture());
        pictures.removeAll(QString());
        for (const QString& picture : pictures)
            QVERIFY2(app.pictures.is_valid(picture), qPrintable(picture));
    }
};

// Starts a full application and not only a core one, because the tests create real windows.
QTEST_MAIN(test_resources)
#include "test_resources.moc"
