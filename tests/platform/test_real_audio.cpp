// The cues really sound: a private PulseAudio server with a null sink stands in for the
// speakers, a recording of its monitor shows what the program played, and how long it was heard
// shows that a new cue cuts the one before while the beep does not. Sinks that come and go stand
// for devices unplugged and plugged in: the cues go on on the device left, or on the one found.
#include "fakes/message_capture.h"
#include "platform/qt_sound.h"

#include <QAudioDevice>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>
#include <sys/prctl.h>

using namespace corvanta;

namespace {

const QString sink = QStringLiteral("corvanta_test");
// The null sink hands what it plays to its monitor late; this much more recording covers it.
constexpr double sink_delay_seconds = 2.5;

// Children of the test die with it, so that a crashed test leaves no server behind.
void die_with_parent() {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
}

struct run_result {
    bool ok = false;
    QString output;
};

run_result run(const QString& program, const QStringList& arguments, int timeout_ms = 10000) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(timeout_ms)) {
        process.kill();
        process.waitForFinished(2000);
        return {false, QStringLiteral("%1 did not finish in time").arg(program)};
    }
    const QString output = QString::fromLocal8Bit(process.readAll());
    return {process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, output};
}

void stop_process(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// One figure of `sox FILE -n stat`, such as "RMS     amplitude".
double sox_figure(const QString& stat_output, const QString& label) {
    const QRegularExpression line(QRegularExpression::escape(label) +
                                  QStringLiteral(":\\s*(-?[0-9.]+)"));
    const QRegularExpressionMatch match = line.match(stat_output);
    return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
}

// A second sink, standing for a device that comes and goes beside the first.
const QString spare_sink = QStringLiteral("corvanta_spare");

bool pactl(const QStringList& arguments) {
    return run(QStringLiteral("pactl"), arguments).ok;
}

bool sink_exists(const QString& name) {
    const run_result sinks = run(QStringLiteral("pactl"), {"list", "short", "sinks"});
    return sinks.ok && sinks.output.split('\n')
                               .filter(QRegularExpression(QStringLiteral("^\\d+\\s+") +
                                                          QRegularExpression::escape(name) +
                                                          QStringLiteral("\\s")))
                               .size() == 1;
}

bool add_sink(const QString& name) {
    return pactl({"load-module", "module-null-sink", "sink_name=" + name});
}

// Unloads the module that made the sink, as unplugging takes a device away.
bool remove_sink(const QString& name) {
    const run_result modules = run(QStringLiteral("pactl"), {"list", "short", "modules"});
    const QRegularExpression line(QStringLiteral("^(\\d+)\\s+module-null-sink\\s+sink_name=") +
                                      QRegularExpression::escape(name) + QStringLiteral("(\\s|$)"),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(modules.output);
    return modules.ok && match.hasMatch() && pactl({"unload-module", match.captured(1)});
}

QByteArray qt_default_output() {
    return QMediaDevices::defaultAudioOutput().id();
}

} // namespace

class test_real_audio : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    QProcess server_;

private slots:
    void initTestCase() {
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (pulseaudio.isEmpty()) {
            // The test command installs PulseAudio, so under CI its absence is a fault.
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                QFAIL("PulseAudio is not installed (Debian packages pulseaudio and "
                      "pulseaudio-utils), although CI=true says the test command installed it");
            QSKIP("PulseAudio is not installed (Debian packages pulseaudio and pulseaudio-utils), "
                  "so the cues cannot be recorded");
        }
        for (const char* tool : {"pactl", "parecord", "sox"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                     qPrintable(QStringLiteral("The real-audio test needs %1 (Debian packages "
                                               "pulseaudio-utils and sox)")
                                    .arg(QString::fromLatin1(tool))));
        QVERIFY(home_.isValid());

        const QString socket = home_.filePath(QStringLiteral("native"));
        QFile script(home_.filePath(QStringLiteral("server.pa")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("load-module module-null-sink sink_name=%1\n"
                                    "set-default-sink %1\n"
                                    "load-module module-native-protocol-unix auth-anonymous=1 "
                                    "socket=%2\n")
                         .arg(sink, socket)
                         .toLocal8Bit());
        script.close();
        const QString runtime = home_.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(
            QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        // Everything the server keeps goes into the temporary folder; as root (as in CI) it
        // runs as a user's server, which is all the test needs.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home_.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath("config"));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), home_.filePath("state"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + home_.filePath("no-bus"));
        environment.remove(QStringLiteral("PULSE_SERVER"));
        environment.remove(QStringLiteral("DISPLAY"));
        server_.setProcessEnvironment(environment);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.setChildProcessModifier(die_with_parent);
        server_.start(pulseaudio, {"-n", "-F", script.fileName(), "--daemonize=no",
                                   "--system=false", "--exit-idle-time=-1", "--use-pid-file=no",
                                   "--realtime=no", "--high-priority=no", "--log-target=stderr"});
        QVERIFY2(server_.waitForStarted(10000), qPrintable(server_.errorString()));

        qputenv("PULSE_SERVER", QByteArray("unix:") + QFile::encodeName(socket));
        bool answering = false;
        const QDeadlineTimer deadline(20000);
        while (!answering && !deadline.hasExpired() && server_.state() == QProcess::Running) {
            answering = QFile::exists(socket) && run(QStringLiteral("pactl"), {"info"}, 3000).ok;
            if (!answering)
                server_.waitForFinished(100); // returns at once should the server die
        }
        QVERIFY2(answering,
                 qPrintable(QStringLiteral("The private PulseAudio server did not start:\n") +
                            QString::fromLocal8Bit(server_.readAll())));
    }

    void cleanupTestCase() { stop_process(server_); }

    // Whatever a test did to the devices, the next one starts with the test sink alone, and
    // Qt's default output is that sink.
    void cleanup() {
        if (!sink_exists(sink))
            QVERIFY(add_sink(sink));
        QVERIFY(pactl({"set-default-sink", sink}));
        if (sink_exists(spare_sink))
            QVERIFY(remove_sink(spare_sink));
        QTRY_COMPARE_WITH_TIMEOUT(qt_default_output(), sink.toUtf8(), 10000);
    }

    // The counterpart of a machine without sound: with a device, nothing is said about it.
    void a_sound_device_is_found() {
        const message_capture capture;
        const game_folder folder(home_.path());
        const qt_sound_service sound(folder);
        QVERIFY(sound.has_output());
        QVERIFY2(!capture.messages().contains(no_sound_device_line),
                 qPrintable(capture.messages().join('\n')));
    }

    void cues_are_heard_data() {
        QTest::addColumn<QString>("device");    // "kept", "unplugged" or "found later"
        QTest::addColumn<QStringList>("steps"); // wave files to play, or "beep"
        QTest::addColumn<double>("shortest");   // seconds from the first sound to the last
        QTest::addColumn<double>("longest");
        QTest::newRow("the pop cue") << "kept" << QStringList{"pop.wav"} << 0.03 << 0.5;
        QTest::newRow("the click cue") << "kept" << QStringList{"Musica.wav"} << 0.15 << 0.8;
        QTest::newRow("a missing file plays the default sound")
            << "kept" << QStringList{"tada.wav"} << 0.3 << 1.0;
        QTest::newRow("a second cue cuts the cheer short")
            << "kept" << QStringList{"cheer.wav", "pop.wav"} << 0.03 << 0.5;
        QTest::newRow("the beep leaves the applause going")
            << "kept" << QStringList{"5applaus.wav", "beep"} << 2.5 << 3.8;
        QTest::newRow("the device unplugged, the next cue plays on the one left")
            << "unplugged" << QStringList{"Musica.wav"} << 0.15 << 0.8;
        QTest::newRow("a device found after the start is heard")
            << "found later" << QStringList{"Musica.wav"} << 0.15 << 0.8;
    }
    void cues_are_heard() {
        QFETCH(QString, device);
        QFETCH(QStringList, steps);
        QFETCH(double, shortest);
        QFETCH(double, longest);

        // The game's folder, with every cue file but tada.wav.
        const QString game = home_.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(game));
        const QDir sounds(qEnvironmentVariable("CORVANTA_SOURCE_DIR") + "/resources/sounds");
        for (const QString name : {"pop.wav", "Musica.wav", "cheer.wav", "5applaus.wav"})
            QVERIFY2(QFile::copy(sounds.filePath(name), game + '/' + name), qPrintable(name));

        const game_folder folder(game);
        std::optional<qt_sound_service> sound;
        QString heard_on = sink;
        if (device == QStringLiteral("kept")) {
            sound.emplace(folder);
        } else if (device == QStringLiteral("unplugged")) {
            // Made for the test sink, with a cue played on it; then the sink goes.
            QVERIFY(add_sink(spare_sink));
            sound.emplace(folder);
            QCOMPARE(sound->output_device().id(), sink.toUtf8());
            sound->play(QStringLiteral("pop.wav"));
            QTest::qWait(300); // the cue under way on the sink when it goes
            QVERIFY(remove_sink(sink));
            QTRY_COMPARE_WITH_TIMEOUT(qt_default_output(), spare_sink.toUtf8(), 10000);
            heard_on = spare_sink;
        } else {
            QVERIFY(remove_sink(sink));
            QTRY_VERIFY_WITH_TIMEOUT(qt_default_output().isEmpty(), 10000);
            {
                const message_capture capture;
                sound.emplace(folder);
                sound->play(QStringLiteral("pop.wav"));
                QVERIFY(!sound->has_output());
                QCOMPARE(capture.messages(), QStringList{no_sound_device_line});
            }
            QVERIFY(add_sink(sink));
            QTRY_COMPARE_WITH_TIMEOUT(qt_default_output(), sink.toUtf8(), 10000);
        }

        const QString recording = game + QStringLiteral("/recording.wav");
        QProcess recorder;
        recorder.setProcessChannelMode(QProcess::MergedChannels);
        recorder.setChildProcessModifier(die_with_parent);
        // Without a short latency the recording of a null sink's monitor comes out silent.
        recorder.start(QStringLiteral("parecord"),
                       {"--latency-msec=20", "--device=" + heard_on + ".monitor",
                        "--file-format=wav", recording});
        QVERIFY2(recorder.waitForStarted(10000), qPrintable(recorder.errorString()));
        // The recording runs once silence is arriving from the monitor.
        const QDeadlineTimer deadline(10000);
        while (QFileInfo(recording).size() < 8192 && !deadline.hasExpired() &&
               recorder.state() == QProcess::Running)
            recorder.waitForFinished(20);
        QVERIFY2(QFileInfo(recording).size() >= 8192,
                 qPrintable("parecord is not recording:\n" + recorder.readAll()));

        for (const QString& step : steps) {
            if (step == QStringLiteral("beep"))
                sound->beep();
            else
                sound->play(step);
        }
        // Real time for the sound to play and pass through the sink.
        QTest::qWait(int((longest + sink_delay_seconds) * 1000));
        stop_process(recorder);

        const run_result whole = run(QStringLiteral("sox"), {recording, "-n", "stat"});
        QVERIFY2(whole.ok, qPrintable(whole.output));
        const double peak = sox_figure(whole.output, QStringLiteral("Maximum amplitude"));
        const double rms = sox_figure(whole.output, QStringLiteral("RMS     amplitude"));
        QVERIFY2(peak > 0.05 && rms > 0.002,
                 qPrintable(QStringLiteral("Hardly any sound was recorded:\n") + whole.output));

        const run_result heard =
            run(QStringLiteral("sox"), {recording, "-n", "silence", "1", "0.005", "-50d", "reverse",
                                        "silence", "1", "0.005", "-50d", "reverse", "stat"});
        QVERIFY2(heard.ok, qPrintable(heard.output));
        const double seconds = sox_figure(heard.output, QStringLiteral("Length (seconds)"));
        QVERIFY2(seconds >= shortest && seconds <= longest,
                 qPrintable(QStringLiteral("Sound was heard for %1 s, expected %2 to %3 s")
                                .arg(seconds)
                                .arg(shortest)
                                .arg(longest)));
    }
};

QTEST_GUILESS_MAIN(test_real_audio)
#include "test_real_audio.moc"
