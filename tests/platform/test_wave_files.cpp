// The committed wave files: one per cue and nothing else, each a 16-bit PCM file that Qt plays
// to its end (short, with its trailing silence), all equally loud, and all made again byte for
// byte by tools/make_sounds.sh.
#include "fakes/fake_sound.h"
#include "platform/qt_sound.h"
#include "platform/shared_module.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>

using namespace corvanta;

namespace {

// An unset variable gives an empty string, so the path becomes "/resources/sounds"; the name
// comparison against the cue list then fails unless that folder happens to hold the same files.
QString sounds_folder() {
    return qEnvironmentVariable("CORVANTA_SOURCE_DIR") + QStringLiteral("/resources/sounds");
}

// Every file under a folder, by its path relative to the folder.
QStringList files_under(const QString& folder) {
    QStringList names;
    QDirIterator found(folder, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        names << QDir(folder).relativeFilePath(found.next());
    // The iterator promises no order. Sorting makes two lists from different folders comparable
    // entry by entry.
    names.sort();
    return names;
}

// The zeros are what a file that cannot be opened, or one without a "fmt " chunk, leaves behind,
// so the caller's checks on encoding and bits also catch an unreadable file.
struct wave {
    int encoding = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    QList<qint16> samples; // 16-bit files only
};

// Walks the chunks of the file one by one and takes what it needs from "fmt " and "data"; other
// chunks are stepped over by their size.
wave read_wave(const QString& path) {
    wave result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QByteArray bytes = file.readAll();
    // The first 12 bytes are "RIFF", the overall size and "WAVE". Each chunk then starts with an
    // 8-byte header, a 4-byte id and a 4-byte size, and the loop ends when no full header is left.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const char* body = bytes.constData() + at + 8;
        if (id == "fmt ") {
            // Offsets within the chunk body: encoding at 0, channels at 2, rate at 4, bits per
            // sample at 14. Bytes 8 to 13 hold the byte rate and block size, which no test here
            // uses.
            result.encoding = qFromLittleEndian<quint16>(body);
            result.channels = qFromLittleEndian<quint16>(body + 2);
            result.rate = int(qFromLittleEndian<quint32>(body + 4));
            result.bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data" && result.bits == 16) {
            // The first bound drops an odd last byte: a size of 5 gives samples at 0 and 2 only.
            // The second keeps the reading inside the file when the chunk claims more bytes than
            // follow. Since bits must already be 16, "fmt " has to come before "data".
            for (qsizetype i = 0; i + 1 < size && at + 8 + i + 1 < bytes.size(); i += 2)
                result.samples << qFromLittleEndian<qint16>(body + i);
        }
        // Chunks are padded to an even length, and the padding byte is not part of the size. A
        // body of 5 bytes moves the position by 8 + 5 + 1 = 14; without the padding the next id
        // would be read one byte early.
        at += 8 + size + size % 2;
    }
    return result;
}

// Counts back from the end and stops at the first sample that is not exactly 0, so even a value of
// 1 ends the silence. A list of zeros gives its full length, an empty list 0.
qsizetype trailing_zeros(const QList<qint16>& samples) {
    qsizetype count = 0;
    while (count < samples.size() && samples[samples.size() - 1 - count] == 0)
        ++count;
    return count;
}

// The RMS level in dB of full scale of the sounding part, before the trailing silence.
double loudness_db(const wave& sound) {
    // The silence is left out because it would lower the mean: 0.1 s of sound followed by 0.3 s of
    // zeros would measure about 6 dB too quiet.
    const qsizetype sounding = sound.samples.size() - trailing_zeros(sound.samples);
    double sum = 0;
    for (qsizetype i = 0; i < sounding; ++i)
        sum += double(sound.samples[i]) * sound.samples[i];
    // The factor is 10 and not 20 because the mean is of squares. A steady 16384 gives 0.25 of
    // full scale squared, about -6 dB. The max avoids dividing by zero for a file of silence,
    // which then comes out as minus infinity.
    return 10 * std::log10(sum / std::max<qsizetype>(sounding, 1) / (32768.0 * 32768.0));
}

} // namespace

class test_wave_files : public QObject {
    Q_OBJECT

private slots:
    void there_is_one_file_for_each_cue() {
        fake_sound sound;
        shared_module module(sound);
        // The methods are called through member pointers, and the fake keeps the names they ask
        // for. A new cue must be added to this list, or its file counts as one too many in the
        // comparison.
        for (auto cue :
             {&shared_module::play_pop_sound, &shared_module::play_tada_sound,
              &shared_module::play_cheer_sound, &shared_module::play_good_sound,
              &shared_module::play_yes_sound, &shared_module::play_click_sound,
              &shared_module::play_correct_sound, &shared_module::play_error_sound,
              &shared_module::play_promotion_sound, &shared_module::play_applause_sound,
              &shared_module::play_great_job_sound, &shared_module::play_excellent_sound})
            (module.*cue)();
        QStringList expected = sound.played;
        // Expected besides the names recorded from the cue methods. A name that is in the list
        // twice would fail the comparison, because a folder yields each path once.
        expected << "builtin/beep.wav"
                 << "builtin/default.wav";
        expected.sort();
        QCOMPARE(files_under(sounds_folder()), expected);
    }

    void every_file_plays_to_its_end_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("longest"); // seconds of sound before the trailing silence
        for (const QString& name : files_under(sounds_folder())) {
            // The name picks the limit: under 4 seconds of sound for these two, under 2 seconds
            // for every other file.
            const bool long_one = name == "5applaus.wav" || name == "cheer.wav";
            QTest::newRow(qPrintable(name)) << name << (long_one ? 4.0 : 2.0);
        }
    }
    void every_file_plays_to_its_end() {
        QFETCH(QString, name);
        QFETCH(double, longest);
        const QString path = sounds_folder() + '/' + name;
        const wave sound = read_wave(path);
        // Encoding 1 is PCM. A file that could not be read has 0 here and leaves the test at this
        // line, before its rate is used as a divisor.
        QCOMPARE(sound.encoding, 1);
        QCOMPARE(sound.bits, 16);
        QCOMPARE(sound.channels, 1);
        QVERIFY(is_playable_wave_file(path));

        // Qt cuts off the end of a short sound; about 0.3 s of silence keeps that from the sound.
        const double silence = double(trailing_zeros(sound.samples)) / sound.rate;
        // At 22050 samples a second, for example, the limits mean between 6174 and 8820 zero
        // samples at the end.
        QVERIFY2(silence >= 0.28 && silence <= 0.4, qPrintable(QString::number(silence)));
        // Samples divided by rate are seconds only because the file was found to have one channel.
        // With 22050 samples at that same rate, 6615 of them trailing zeros, the sound lasts 1.0 -
        // 0.3 = 0.7 s.
        const double sounding = double(sound.samples.size()) / sound.rate - silence;
        QVERIFY2(sounding > 0.03 && sounding < longest, qPrintable(QString::number(sounding)));
    }

    void all_files_are_equally_loud() {
        // The map sorts by level, so its first and last keys are the quietest and loudest files.
        // Files of exactly equal level share one entry, which leaves the spread unchanged.
        QMap<double, QString> by_loudness;
        for (const QString& name : files_under(sounds_folder()))
            by_loudness.insert(loudness_db(read_wave(sounds_folder() + '/' + name)), name);
        const double spread = by_loudness.lastKey() - by_loudness.firstKey();
        QVERIFY2(spread <= 1.0, qPrintable(QStringLiteral("%1 at %2 dB, %3 at %4 dB")
                                               .arg(by_loudness.first())
                                               .arg(by_loudness.firstKey())
                                               .arg(by_loudness.last())
                                               .arg(by_loudness.lastKey())));
    }

    void the_script_makes_the_same_files_again() {
        for (const char* tool : {"sox", "espeak-ng"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP("tools/make_sounds.sh needs the Debian packages sox and espeak-ng");
        // Declared before the process, so it is destroyed after it: the folder is removed only
        // once the process object is gone.
        QTemporaryDir output;
        QProcess script;
        // Puts the script's errors in the same stream as its output, so that the readAll below
        // shows both when the script fails.
        script.setProcessChannelMode(QProcess::MergedChannels);
        script.start(
            QStringLiteral("bash"),
            {qEnvironmentVariable("CORVANTA_SOURCE_DIR") + "/tools/make_sounds.sh", output.path()});
        QVERIFY(script.waitForStarted(10000));
        // Allows three minutes. On a timeout the script is killed before the check below, which
        // leaves the function when it fails.
        const bool finished = script.waitForFinished(180000);
        if (!finished)
            script.kill();
        QVERIFY2(finished && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0,
                 script.readAll().constData());

        const QStringList committed = files_under(sounds_folder());
        // Comparing the names first catches files that the script makes too many or too few; the
        // loop can then look for every committed name in the output folder.
        QCOMPARE(files_under(output.path()), committed);
        for (const QString& name : committed) {
            QFile made(output.filePath(name));
            QFile kept(sounds_folder() + '/' + name);
            QVERIFY(made.open(QIODevice::ReadOnly) && kept.open(QIODevice::ReadOnly));
            QVERIFY2(made.readAll() == kept.readAll(),
                     qPrintable(name + " differs from what tools/make_sounds.sh makes"));
        }
    }
};

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(test_wave_files)
#include "test_wave_files.moc"
