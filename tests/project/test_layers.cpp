// The layers depend downwards only. Every include of every source file is checked against the
// rule of its folder: core/ includes only core/, Qt Core, the C++ standard library and the POSIX
// headers of its file calls; platform/ nothing of the windows or the program; frame/ nothing of
// game/, scores/ or app/; game/ and scores/ not each other; the tests of a layer what that layer
// may, plus their fakes and harness.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// One row of the table that `layer_violation` checks against. The lists differ in what empty
// means: an empty `may_include` allows none of our folders, while an empty `qt_modules` or
// `system_headers` sets no limit.
struct layer_rule {
    const char* folder;                   // relative to the source root, without its slash
    // Each entry is matched as a prefix of the include. The closing slash keeps "core/" from
    // matching a folder whose name merely begins with "core".
    std::vector<const char*> may_include; // our folders (with their slash) or single headers
    std::vector<const char*> qt_modules;  // the Qt modules it may include; empty: any
    // The headers of neither Qt nor ours that it may include; empty: any.
    QStringList system_headers = {};
};

// The core's system headers: the C++20 standard library (the C library's headers among them in
// their <cname> form), and the POSIX calls by which the game's files are checked to be regular
// files and written through to the disk.
QStringList core_system_headers() {
    // The C library is listed only in its <cname> form, so <cstring> passes and <string.h> is
    // refused.
    QStringList headers =
        QStringLiteral(
            "algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat "
            "charconv chrono cinttypes climits clocale cmath codecvt compare complex concepts "
            "condition_variable coroutine csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib "
            "cstring ctime cuchar cwchar cwctype deque exception execution filesystem format "
            "forward_list fstream functional future initializer_list iomanip ios iosfwd iostream "
            "istream iterator latch limits list locale map memory memory_resource mutex new "
            "numbers numeric optional ostream queue random ranges ratio regex scoped_allocator "
            "semaphore set shared_mutex source_location span sstream stack stdexcept stop_token "
            "streambuf string string_view syncstream system_error thread tuple type_traits "
            "typeindex typeinfo unordered_map unordered_set utility valarray variant vector "
            "version")
            .split(QLatin1Char(' '));
    // The POSIX headers are allowed one by one; another, such as <sys/socket.h>, is refused until
    // it is added here.
    headers << QStringLiteral("fcntl.h") << QStringLiteral("sys/stat.h")
            << QStringLiteral("unistd.h");
    return headers;
}

// The folders our quoted includes start with; tests' fakes and harness sit under tests/.
const std::vector<const char*> our_folders = {"core/", "platform/", "frame/", "game/",   "scores/",
                                              "app/",  "tools/",    "fakes/", "harness/"};

// Built once, at the first call, and kept for the life of the program. `rule_for` returns pointers
// into this vector, so it must stay constant.
const std::vector<layer_rule>& layer_rules() {
    static const std::vector<layer_rule> rules = {
        {"core", {"core/"}, {"QtCore"}, core_system_headers()},
        {"platform", {"core/", "platform/"}, {}},
        {"frame", {"core/", "platform/", "frame/"}, {}},
        {"game", {"core/", "platform/", "frame/", "game/"}, {}},
        {"scores", {"core/", "platform/", "frame/", "scores/"}, {}},
        {"app", {"core/", "platform/", "frame/", "game/", "scores/", "app/"}, {}},
        {"tools", {"core/"}, {"QtCore"}},
        // The shared builders of game files are plain Qt Core; nothing else of tests/ is.
        {"tests/core", {"core/", "fakes/game_files.h"}, {"QtCore", "QtTest"}},
        {"tests/platform", {"core/", "platform/", "fakes/"}, {}},
        {"tests/fakes", {"core/", "platform/", "fakes/"}, {}},
        {"tests/tools", {"core/", "platform/", "fakes/"}, {}},
        {"tests/frame", {"core/", "platform/", "frame/", "fakes/", "harness/"}, {}},
        {"tests/game", {"core/", "platform/", "frame/", "game/", "fakes/", "harness/"}, {}},
        {"tests/scores", {"core/", "platform/", "frame/", "scores/", "fakes/", "harness/"}, {}},
        {"tests/harness", {"core/", "platform/", "frame/", "app/", "fakes/", "harness/"}, {}},
        {"tests/project", our_folders, {}},
        {"tests/bench", our_folders, {}},
        // The fuzz build is the core alone, so its targets stand on Qt Core.
        {"tests/fuzz", {"core/"}, {"QtCore"}},
    };
    return rules;
}

// Compares whole names, as module names need; `starts_with_any` below is its counterpart for
// folders.
bool is_any_of(const QString& text, const std::vector<const char*>& names) {
    return std::any_of(names.begin(), names.end(),
                       [&text](const char* name) { return text == QLatin1String(name); });
}

bool starts_with_any(const QString& text, const std::vector<const char*>& prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(), [&text](const char* prefix) {
        return text.startsWith(QLatin1String(prefix));
    });
}

// Builds the list for a message: QtCore and QtTest become "QtCore and QtTest".
QString joined(const std::vector<const char*>& names) {
    QStringList list;
    for (const char* name : names)
        list.append(QLatin1String(name));
    return list.join(QStringLiteral(" and "));
}

// The rule of the deepest folder that holds the file.
const layer_rule* rule_for(const QString& file) {
    // Keeps the longest matching folder, so the order of the table does not matter and a rule for
    // a subfolder would take precedence over its parent's. Null when no rule covers the file.
    const layer_rule* found = nullptr;
    for (const layer_rule& rule : layer_rules()) {
        // The slash is added so that only whole folder names match. "tests/core/x.cpp" does not
        // fall under "core", because the match is made from the start of the path.
        const QString folder = QLatin1String(rule.folder) + QLatin1Char('/');
        if (file.startsWith(folder) && (!found || qstrlen(rule.folder) > qstrlen(found->folder)))
            found = &rule;
    }
    return found;
}

// The Qt module a header belongs to, such as "QtGui" for <QColor>; empty when it is not Qt's.
QString qt_module_of(const QString& header) {
    // Asked of Qt once, since this function runs for a great many includes.
    static const QString headers = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    // A header written with its module, such as <QtGui/QColor>, gives the answer in its own name,
    // without a look at the disk.
    if (header.startsWith(QLatin1String("Qt")) && header.contains(QLatin1Char('/')))
        return header.section(QLatin1Char('/'), 0, 0);
    if (!header.startsWith(QLatin1Char('Q')))
        return {};
    // A bare <QColor> does not tell its module, so each Qt folder of the installation is searched
    // for a file of that name; it is found as QtGui/QColor.
    const QStringList modules = QDir(headers).entryList({QStringLiteral("Qt*")}, QDir::Dirs);
    for (const QString& module : modules) {
        if (QFile::exists(headers + QLatin1Char('/') + module + QLatin1Char('/') + header))
            return module;
    }
    // A name that begins with Q but is in no module, such as <QStirng>, ends here as not Qt's. It
    // is then judged as a system header, which a folder with a list of those refuses.
    return {};
}

// Why `file` may not include `header`; empty when it may. `quoted` is an include in quotes,
// `beside` tells whether a file of that name stands in the including file's folder.
QString layer_violation(const QString& file, const QString& header, bool quoted, bool beside) {
    // The checks run from the most specific to the least: our folders, then other quoted files,
    // then Qt's modules, then system headers. Each stage settles the includes it recognizes, so a
    // later one sees only what is left.
    const layer_rule* rule = rule_for(file);
    // A folder without a rule is itself a violation, so a new folder cannot join the tree
    // unchecked.
    if (!rule)
        return QStringLiteral("the folder has no layer rule; add one to test_layers.cpp");

    const QString folder = QLatin1String(rule->folder);
    // Tested before the kind of quotes, so one of our headers in angle brackets is held to the
    // same rule.
    if (starts_with_any(header, our_folders)) {
        if (starts_with_any(header, rule->may_include))
            return {};
        return QStringLiteral("%1/ may not include %2").arg(folder, header);
    }
    // A quoted include outside our folders has to be a neighbour of the file. The .moc files are
    // the exception: the build generates them, so they need not stand beside the source.
    if (quoted) {
        if (beside || header.endsWith(QLatin1String(".moc")))
            return {};
        return QStringLiteral("\"%1\" is neither beside the file nor under a layer's folder")
            .arg(header);
    }
    const QString module = qt_module_of(header);
    if (module.isEmpty()) {
        // Only a rule with a list limits these headers. In the present table that is the core's
        // rule; elsewhere any system header passes.
        if (rule->system_headers.isEmpty() || rule->system_headers.contains(header))
            return {};
        return QStringLiteral("%1/ may include, beyond ours and Qt's, only the C++ standard "
                              "library and the system headers its rule lists; <%2> is not "
                              "among them")
            .arg(folder, header);
    }
    // For <QColor> in core/ the module is QtGui, which is not in the list {QtCore}, so the include
    // is refused.
    if (rule->qt_modules.empty() || is_any_of(module, rule->qt_modules))
        return {};
    return QStringLiteral("%1/ may use only %2 of Qt, and <%3> is %4")
        .arg(folder, joined(rule->qt_modules), header, module);
}

// The folder comes from the environment, so the tree can be read wherever the test runs. Unset, it
// gives an empty string, which is why the tree test looks for core/ there before it starts.
QString source_root() {
    return qEnvironmentVariable("CORVANTA_SOURCE_DIR");
}

} // namespace

class test_layers : public QObject {
    Q_OBJECT

private slots:
    // Examples that test the rules themselves, refusals as well as permissions. Without them a
    // mistake that allowed everything would go unnoticed, as the tree test would simply find no
    // violations.
    void the_rules_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("quoted");
        QTest::addColumn<bool>("allowed");
        // The files need not exist: `layer_violation` reads a file's path only as text. Bare Qt
        // headers, however, are looked up in the Qt installation.
        const auto row = [](const char* name, const char* file, const char* header, bool quoted,
                            bool allowed) {
            QTest::newRow(name) << QString::fromLatin1(file) << QString::fromLatin1(header)
                                << quoted << allowed;
        };
        row("core on core", "core/files/score_file.cpp", "core/files/line_reader.h", true, true);
        row("core on a window", "core/files/score_file.cpp", "frame/form.h", true, false);
        row("core on the platform", "core/game/level_table.h", "platform/clock.h", true, false);
        row("core on Qt Core", "core/files/score_file.cpp", "QRegularExpression", false, true);
        row("core on Qt Core by module", "core/x.h", "QtCore/QString", false, true);
        // These two rows take different ways to the same refusal: the bare name is searched for on
        // disk, the one with its module is read from the text.
        row("core on Qt Gui", "core/x.cpp", "QColor", false, false);
        row("core on Qt Gui by module", "core/x.cpp", "QtGui/QColor", false, false);
        row("core on Qt Widgets", "core/x.cpp", "QWidget", false, false);
        row("core on the standard library", "core/x.cpp", "optional", false, true);
        row("core on a standard header it does not use yet", "core/x.cpp", "span", false, true);
        row("core on the C library as C++ has it", "core/x.cpp", "cstring", false, true);
        // Refused although <cstring> in the row above is allowed: the list holds the C++ form
        // only.
        row("core on the C library's own header", "core/x.cpp", "string.h", false, false);
        row("core on the regular-file check", "core/files/regular_file.cpp", "sys/stat.h", false,
            true);
        row("core on the flags of open", "core/files/regular_file.cpp", "fcntl.h", false, true);
        row("core on fsync", "core/files/score_file.cpp", "unistd.h", false, true);
        row("core on X11", "core/x.cpp", "X11/Xlib.h", false, false);
        row("core on curl", "core/x.cpp", "curl/curl.h", false, false);
        // No Qt module holds this name, so it is refused as an unlisted system header and not as a
        // wrong module.
        row("core on a misspelt Qt header", "core/x.cpp", "QStirng", false, false);
        // From here on, files in subfolders of core/ show that the rule of core/ reaches all the
        // way down.
        row("core/files on sockets", "core/files/x.cpp", "sys/socket.h", false, false);
        row("core/numbers on X11", "core/numbers/x.cpp", "X11/Xlib.h", false, false);
        row("core/game on Qt Gui", "core/game/x.h", "QtGui/QColor", false, false);
        row("core/scores on curl", "core/scores/x.cpp", "curl/curl.h", false, false);
        row("core/frame on Qt Widgets", "core/frame/x.cpp", "QWidget", false, false);
        // The tests of the core have their own rule, which lists no system headers and so sets no
        // limit on them.
        row("a core test on a POSIX header", "tests/core/files/test_x.cpp", "sys/stat.h", false,
            true);
        row("platform on core", "platform/clock.h", "core/frame/shared_state.h", true, true);
        row("platform on Qt Widgets", "platform/controls.cpp", "QLabel", false, true);
        row("platform on a window", "platform/x.cpp", "frame/app_context.h", true, false);
        row("platform on the program", "platform/x.cpp", "app/windows.h", true, false);
        row("frame on the platform", "frame/name_form.cpp", "platform/pointers.h", true, true);
        row("frame on the game screen", "frame/x.cpp", "game/number_prop_form.h", true, false);
        row("frame on the scores screen", "frame/x.cpp", "scores/x.h", true, false);
        row("game on the frame", "game/x.cpp", "frame/window_registry.h", true, true);
        row("game on the scores screen", "game/x.cpp", "scores/show_scores_form.h", true, false);
        row("scores on the game screen", "scores/x.cpp", "game/number_prop_form.h", true, false);
        row("the program on every window", "app/windows.cpp", "game/number_prop_form.h", true,
            true);
        row("a tool on core", "tools/bank_generator/main.cpp", "core/numbers/clue_words.h", true,
            true);
        row("a tool on Qt Gui", "tools/bank_generator/main.cpp", "QFont", false, false);
        // Allowed only because `the_rules` reports this one header as standing beside the file.
        row("a tool's header beside it", "tools/bank_generator/main.cpp", "bank_layout.h", true,
            true);
        row("a header found nowhere", "frame/x.cpp", "nowhere.h", true, false);
        row("a test's moc file", "tests/core/test_x.cpp", "test_x.moc", true, true);
        row("a core test on Qt Test", "tests/core/test_x.cpp", "QTest", false, true);
        // The rule names this single header, so it passes while the next row, another header of
        // fakes/, is refused.
        row("a core test on the game files", "tests/core/test_x.cpp", "fakes/game_files.h", true,
            true);
        row("a core test on a platform fake", "tests/core/test_x.cpp", "fakes/fake_sound.h", true,
            false);
        row("a core test on the harness", "tests/core/test_x.cpp", "harness/test_app.h", true,
            false);
        row("a core test on Qt Widgets", "tests/core/test_x.cpp", "QWidget", false, false);
        row("a platform test on a fake", "tests/platform/test_x.cpp", "fakes/fake_sound.h", true,
            true);
        row("a platform test on the harness", "tests/platform/test_x.cpp", "harness/test_app.h",
            true, false);
        row("a window test on the harness", "tests/frame/test_x.cpp", "harness/test_app.h", true,
            true);
        row("a game test on the scores screen", "tests/game/test_x.cpp", "scores/x.h", true, false);
        // Even a core/ header is refused here, because the missing rule is noticed before the
        // header is looked at.
        row("a folder without a rule", "docs/x.cpp", "core/x.h", true, false);
    }
    void the_rules() {
        QFETCH(QString, file);
        QFETCH(QString, header);
        QFETCH(bool, quoted);
        QFETCH(bool, allowed);
        // Stands in for the look at the disk, since the example files do not exist. This is the
        // only header treated as a neighbour, so "nowhere.h" is refused.
        const bool beside = header == QLatin1String("bank_layout.h");
        const QString why = layer_violation(file, header, quoted, beside);
        // An unexpected refusal prints its reason; an unexpected permission has none, so the
        // message says "allowed".
        QVERIFY2(why.isEmpty() == allowed,
                 qPrintable(why.isEmpty() ? QStringLiteral("allowed") : why));
    }

    // Reads the include lines as text, without compiling, so an include is checked even where the
    // preprocessor would skip it.
    void every_include_of_the_tree_keeps_the_rules() {
        const QString root = source_root();
        QVERIFY2(QDir(root + QStringLiteral("/core")).exists(),
                 "CORVANTA_SOURCE_DIR must name the sources");
        // The first group is the opening quote or bracket, the second the header's name. Blanks
        // may stand before and after the #, while a line that starts with a comment sign does not
        // match.
        static const QRegularExpression include(
            QStringLiteral("^\\s*#\\s*include\\s*([<\"])([^>\"]+)[>\"]"));
        QStringList violations;
        int files = 0;
        // "tests" has no rule of its own, so each file under it must lie in a subfolder that has
        // one.
        for (const char* top :
             {"app", "core", "platform", "frame", "game", "scores", "tools", "tests"}) {
            QDirIterator found(root + QLatin1Char('/') + QLatin1String(top),
                               {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                               QDirIterator::Subdirectories);
            while (found.hasNext()) {
                const QString path = found.next();
                // The rules name folders relative to the root, so the path is cut down to that
                // form, such as core/files/score_file.cpp, before it is matched.
                const QString file = QDir(root).relativeFilePath(path);
                QFile source(path);
                QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(file));
                ++files;
                int line_number = 0;
                while (!source.atEnd()) {
                    // Counted from 1 and before any line is skipped, so that the message points to
                    // the line an editor shows.
                    ++line_number;
                    const QString line = QString::fromUtf8(source.readLine());
                    const QRegularExpressionMatch match = include.match(line);
                    if (!match.hasMatch())
                        continue;
                    const QString header = match.captured(2);
                    const bool quoted = match.captured(1) == QLatin1String("\"");
                    // The name is looked up from the including file's own folder, as the compiler
                    // does first for a quoted include.
                    const bool beside = QFileInfo(path).dir().exists(header);
                    const QString why = layer_violation(file, header, quoted, beside);
                    if (!why.isEmpty())
                        violations.append(
                            QStringLiteral("%1:%2: %3").arg(file).arg(line_number).arg(why));
                }
            }
        }
        // A walk that found hardly any files would also find no violations; this keeps such a run
        // from passing.
        QVERIFY(files > 50);
        // The violations are reported together, one to a line with file and line number, so one
        // run shows all that has to be changed.
        QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QLatin1Char('\n'))));
    }
};

// No window is opened here, so the test runs with a plain QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(test_layers)
#include "test_layers.moc"
